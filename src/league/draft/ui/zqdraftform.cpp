#include "league/draft/ui/zqdraftform.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <algorithm>
#include <exception>

#include "base/numtext.h"
#include "cards/ui/zqcsv.h"
#include "cards/ui/zqplayercard.h"
#include "league/draft/computer_choice.h"
#include "league/draft/draft_pool.h"
#include "league/draft/draft_reports.h"
#include "league/draft/player_tools.h"
#include "league/draft/ui/zqdrafteligibility.h"
#include "league/draft/ui/zqdraftgeneralmanagers.h"
#include "league/draft/ui/zqdraftorder.h"
#include "league/transactions/teams_by_name.h"
#include "league/transactions/transactions_window.h"
#include "platform/choice_controls.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "shell/ui/window_texture.h"
#include "storage/draft_files.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"
#include "storage/setup_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ui {

namespace room_logic = ::ZQDRAFTFORM;
using platform::Q;

namespace {

constexpr TeamSlot kCurrentTeamSlot{1};  // the slot that holds the team left current

QComboBox* Entries(QWidget* parent, const char* name, const std::vector<std::string>& entries, int x, int y,
                   int w) {
  QComboBox* list = platform::DropDown(parent, name, entries, x, y, w);
  return list;
}

QLineEdit* Box(QWidget* parent, const char* name, int maxLength, int x, int y, int w,
               const char* tip = nullptr) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMaxLength(maxLength);
  box->setGeometry(x, y, w, 22);
  if (tip != nullptr) box->setToolTip(tip);
  return box;
}

void SetChecked(QRadioButton* option) {
  option->setChecked(true);
  emit option->clicked(true);
}

}  // namespace

ZQDRAFTFORM::ZQDRAFTFORM(Program& p, QWidget* parent)
    : QDialog(parent), p_(p), runModal_([](QDialog&, const std::function<void()>& show) { show(); }) {
  setObjectName("ZQDRAFTFORM");
  setWindowTitle("Veltro! Ruduvadodu Draft");
  setFixedSize(1000, 700);
  MenuBar = new QMenuBar(this);
  MenuBar->setObjectName("MenuBar");
  MenuBar->setGeometry(0, 0, 1000, 24);
  QMenu* tools = MenuBar->addMenu("&Tools");
  tools->setObjectName("TOOLS");
  SetDraftEligibilityMenu = tools->addAction("Draft Eligibility Rules");
  SetDraftEligibilityMenu->setObjectName("SetDraftEligibilityMenu");
  DELETEPARTIALPLAYERS = tools->addAction("&Delete Partial Players");
  DELETEPARTIALPLAYERS->setObjectName("DELETEPARTIALPLAYERS");

  // The draft specifications, the team drafting and the commands.
  QGroupBox* specs = platform::Frame(this, "Frame1", "Draft Specifications", 10, 30, 180, 74);
  QGroupBox* pause = platform::Frame(this, "Frame2", "Pause", 200, 30, 160, 96);
  for (int i = 1; i <= 2; ++i) {
    auto* option = new QRadioButton(i == 1 ? "Manual Draft" : "Round-By-Round", specs);
    option->setObjectName(QString("DraftOption%1").arg(i));
    option->setGeometry(12, 20 + 24 * (i - 1), 160, 22);
    DraftOption[static_cast<std::size_t>(i)] = option;
    connect(option, &QRadioButton::clicked, this, [this, i] { ChooseMode(i); });
  }
  const char* pauses[4] = {"", "After Each Pick", "After Each Round", "After Draft"};
  for (int i = 1; i <= 3; ++i) {
    auto* option = new QRadioButton(pauses[i], pause);
    option->setObjectName(QString("PauseOption%1").arg(i));
    option->setGeometry(12, 20 + 24 * (i - 1), 140, 22);
    PauseOption[static_cast<std::size_t>(i)] = option;
    connect(option, &QRadioButton::clicked, this,
            [this, i] { p_.sideFiles.DraftSettings.at(1).PauseMode = static_cast<std::uint8_t>(i); });
  }
  platform::Label(this, "Draft Team", 370, 30, 100)->setObjectName("Label11");
  TeamList = Entries(this, "TeamList", {}, 370, 52, 200);
  PickLabel = platform::Label(this, "On The Clock", 580, 30, 200);
  PickLabel->setObjectName("PickLabel");
  TeamLabel = platform::Label(this, "", 580, 52, 200);
  TeamLabel->setObjectName("TeamLabel");
  TeamLabel->setAutoFillBackground(true);
  ContinueCommand = platform::Button(this, "ContinueCommand", "&Continue Draft", 370, 84, 130);
  Command5 = platform::Button(this, "Command5", "&Computer Suggest", 510, 84, 130);
  Command2 = platform::Button(this, "Command2", "Modify Draft &Order", 650, 84, 130);
  Command3 = platform::Button(this, "Command3", "&General Managers", 790, 84, 130);
  Command1 = platform::Button(this, "Command1", "Exit", 930, 84, 60);

  // The chosen player.
  PlayerFrame = platform::Frame(this, "PlayerFrame", "Player", 790, 130, 200, 400);
  RatingsGrid = new platform::FlexGrid(PlayerFrame);
  RatingsGrid->setObjectName("RatingsGrid");
  RatingsGrid->setGeometry(8, 22, 184, 300);
  RatingsGrid->horizontalHeader()->hide();
  DraftCommand = platform::Button(PlayerFrame, "DraftCommand", "&Draft", 8, 330, 184);
  Command4 = platform::Button(PlayerFrame, "Command4", "&View", 8, 362, 90);
  Command8 = platform::Button(PlayerFrame, "Command8", "Delete", 102, 362, 90);

  // The free agents.
  Frame4 = platform::Frame(this, "Frame4", "Free Agent Display", 10, 130, 770, 560);
  platform::Label(Frame4, "Display", 8, 20, 60)->setObjectName("Label3");
  DisplayList = Entries(Frame4, "DisplayList", room_logic::DisplayEntries(), 8, 40, 130);
  platform::Label(Frame4, "Position", 146, 20, 60)->setObjectName("Label1");
  PositionList = Entries(Frame4, "PositionList", room_logic::PositionEntries(p_), 146, 40, 130);
  platform::Label(Frame4, "Minimum", 284, 20, 60)->setObjectName("Label2");
  MinimumList = Entries(Frame4, "MinimumList", room_logic::MinimumEntries(), 284, 40, 120);
  platform::Label(Frame4, "Name", 412, 20, 60)->setObjectName("Label7");
  SearchText = Box(Frame4, "SearchText", 15, 412, 40, 110, " Last,First ");
  platform::Label(Frame4, "Team", 530, 20, 40)->setObjectName("Label6");
  OriginalTeamText = Box(Frame4, "OriginalTeamText", 3, 530, 40, 40, " Original Team ");
  platform::Label(Frame4, "College", 578, 20, 50)->setObjectName("Label8");
  CollegeText = Box(Frame4, "CollegeText", 3, 578, 40, 40);
  platform::Label(Frame4, "Year", 626, 20, 40)->setObjectName("Label9");
  FirstYearText = Box(Frame4, "FirstYearText", 4, 626, 40, 50);
  platform::Label(Frame4, "-", 678, 40, 8)->setObjectName("Label10");
  LastYearText = Box(Frame4, "LastYearText", 4, 688, 40, 50);
  TendexCheck = platform::CheckBox(Frame4, "TendexCheck", "Tendex", 8, 68, 80);
  PerCheck = platform::CheckBox(Frame4, "PerCheck", "PER", 92, 68, 60);
  OverallRatingCheck = platform::CheckBox(Frame4, "OverallRatingCheck", "Rating", 156, 68, 70);
  SalaryCheck = platform::CheckBox(Frame4, "SalaryCheck", "Salary", 230, 68, 70);
  CollegeCheck = platform::CheckBox(Frame4, "CollegeCheck", "College", 304, 68, 80);
  Command6 = platform::Button(Frame4, "Command6", "&Refresh", 400, 66, 80);
  Command7 = platform::Button(Frame4, "Command7", "View/Print", 488, 66, 90);
  CsvCommand = platform::Button(Frame4, "CsvCommand", "CSV", 586, 66, 60);
  CsvCommand->setToolTip(" Save draft list to a csv file. ");
  HeaderGrid = new platform::FlexGrid(Frame4);
  HeaderGrid->setObjectName("HeaderGrid");
  HeaderGrid->setGeometry(8, 98, 754, 26);
  HeaderGrid->horizontalHeader()->hide();
  HeaderGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HeaderGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid = new platform::FlexGrid(Frame4);
  Grid->setObjectName("Grid");
  Grid->setGeometry(8, 124, 754, 428);
  Grid->horizontalHeader()->hide();

  // The reports.
  QGroupBox* report = platform::Frame(this, "Frame5", "View Draft Report", 790, 536, 200, 70);
  ViewPicksList = Entries(report, "ViewPicksList", {}, 8, 20, 184);
  ViewPicksList->setToolTip("View Team Picks");
  platform::Label(report, "Click a team to view draft picks.", 8, 46, 184)->setObjectName("Label4");
  QGroupBox* snapshot = platform::Frame(this, "Frame6", "Team Snapshot", 790, 610, 200, 80);
  ViewTeamList = Entries(snapshot, "ViewTeamList", {}, 8, 20, 184);
  QLabel* heading = platform::Label(snapshot, room_logic::kSnapshotHeading, 8, 44, 184);
  heading->setObjectName("Label5");
  heading->setFont(QFont("Courier New", 8));
  RosterList = new QListWidget(snapshot);
  RosterList->setObjectName("RosterList");
  RosterList->setGeometry(8, 62, 184, 14);
  RosterList->setFont(QFont("Courier New", 8));

  setCardWindow({});
  setCsvWindow({});

  connect(TeamList, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!filling_) TeamListClick(index);
  });
  connect(DraftCommand, &QPushButton::clicked, this, &ZQDRAFTFORM::DraftCommandClick);
  connect(ContinueCommand, &QPushButton::clicked, this, &ZQDRAFTFORM::ContinueCommandClick);
  connect(Command1, &QPushButton::clicked, this, &ZQDRAFTFORM::Command1Click);
  connect(Command2, &QPushButton::clicked, this, &ZQDRAFTFORM::Command2Click);
  connect(Command3, &QPushButton::clicked, this, &ZQDRAFTFORM::Command3Click);
  connect(Command5, &QPushButton::clicked, this, &ZQDRAFTFORM::Command5Click);
  connect(Command4, &QPushButton::clicked, this, &ZQDRAFTFORM::Command4Click);
  connect(Command7, &QPushButton::clicked, this, &ZQDRAFTFORM::Command7Click);
  connect(Command6, &QPushButton::clicked, this, &ZQDRAFTFORM::DisplayAgents);
  connect(Command8, &QPushButton::clicked, this, [this] {
    Guarded([this] {
      if (room_logic::DeletePlayer(p_, room_)) DisplayAgents();
    });
  });
  connect(CsvCommand, &QPushButton::clicked, this, [this] {
    if (!csv_) return;
    std::vector<std::vector<std::string>> cells{grid_.headings};
    for (const auto& row : grid_.rows) cells.push_back(row);
    std::vector<int> widths;
    for (int c = 0; c < Grid->Cols(); ++c)
      widths.push_back(Grid->isColumnHidden(c) ? 0 : Grid->columnWidth(c) * 15);
    csv_(p_, this, cells, widths);
  });
  connect(DisplayList, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) p_.sideFiles.DraftSettings.at(1).DisplayChoice = static_cast<std::uint8_t>(index);
    DisplayAgents();
  });
  connect(PositionList, &QComboBox::currentIndexChanged, this, &ZQDRAFTFORM::DisplayAgents);
  connect(MinimumList, &QComboBox::currentIndexChanged, this, &ZQDRAFTFORM::DisplayAgents);
  for (QCheckBox* check : {TendexCheck, PerCheck, OverallRatingCheck, SalaryCheck, CollegeCheck})
    connect(check, &QCheckBox::toggled, this, &ZQDRAFTFORM::DisplayAgents);
  connect(SearchText, &QLineEdit::textChanged, this, &ZQDRAFTFORM::DisplayAgents);
  connect(HeaderGrid, &platform::FlexGrid::CellPressed, this, [this](int, int col) { SortByHeading(col); });
  connect(Grid, &platform::FlexGrid::CellPressed, this, [this](int row, int col) {
    currentColumn_ = col;
    currentRow_ = row;
    room_.SelectedPlayer = room_logic::RowPlayer(grid_, row - 1);
    DisplayPlayer();
  });
  Grid->viewport()->installEventFilter(this);
  connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int, int) { Command4Click(); });
  connect(ViewPicksList, &QComboBox::activated, this, &ZQDRAFTFORM::ViewPicksListClick);
  connect(ViewTeamList, &QComboBox::activated, this, &ZQDRAFTFORM::ViewTeamListClick);
  connect(SetDraftEligibilityMenu, &QAction::triggered, this, [this] {
    if (eligibility_ == nullptr) eligibility_ = new ZqDraftEligibility(p_, this);
    RunChild(*eligibility_);
    DisplayAgents();
    Activate();
  });
  connect(DELETEPARTIALPLAYERS, &QAction::triggered, this, [this] {
    Guarded([this] {
      if (room_logic::DeletePartialPlayers(p_, room_)) DisplayAgents();
    });
  });

  // Load: the pool is loaded at the first activation; the saved choices come back.
  SetWindowTexture(*this, p_);
  p_.draft.DraftPoolLoaded = false;
  room_.SkipAgentDisplay = true;
  DisplayList->setCurrentIndex(0);
  PositionList->setCurrentIndex(0);
  MinimumList->setCurrentIndex(0);
  const SetupRecord& s = p_.settings.QXsetup;
  if (s.DraftDisplay < DisplayList->count() && s.DraftMinimum < MinimumList->count() &&
      s.DraftPosition < PositionList->count()) {
    DisplayList->setCurrentIndex(s.DraftDisplay);
    MinimumList->setCurrentIndex(s.DraftMinimum);
    PositionList->setCurrentIndex(s.DraftPosition);
    TendexCheck->setChecked(s.DraftTendex == 1);
    SalaryCheck->setChecked(s.DraftSalary == 1);
    OverallRatingCheck->setChecked(s.DraftRating == 1);
    PerCheck->setChecked(s.DraftPer == 1);
  }
  room_.SkipAgentDisplay = false;
}

void ZQDRAFTFORM::setCardWindow(CardWindow card) {
  card_ = std::move(card);
  Command4->setEnabled(static_cast<bool>(card_));
}

void ZQDRAFTFORM::setCsvWindow(CsvWindow csv) {
  csv_ = std::move(csv);
  CsvCommand->setEnabled(static_cast<bool>(csv_));
}

void ZQDRAFTFORM::Guarded(const std::function<void()>& act) {
  try {
    act();
  } catch (const std::exception& e) {
    p_.prompts->Message(e.what(), "Veltro! Ruduvadodu Draft");
  }
}

void ZQDRAFTFORM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

void ZQDRAFTFORM::Activate() {
  TakeOwnerIcon(*this);
  Guarded([this] { ZQLOAD::LoadDraftFiles(p_); });
  DraftSettingsRecord& settings = p_.sideFiles.DraftSettings.at(1);
  PickLabel->clear();
  room_.SelectedPlayer = 0;
  room_.TeamOrder = ZqTransactions::TeamsByName(p_);
  filling_ = true;
  for (QComboBox* list : {TeamList, ViewPicksList, ViewTeamList}) {
    list->clear();
    for (int t : room_.TeamOrder) list->addItem(Q(ZqTransactions::ListName(p_, t)));
    list->setCurrentIndex(-1);
  }
  filling_ = false;
  if (settings.PauseMode < 1 || settings.PauseMode > 3) settings.PauseMode = 3;
  SetChecked(PauseOption[settings.PauseMode]);
  if (!p_.draft.DraftPoolLoaded) {
    Guarded([this] { room_logic::LoadAgents(p_, room_); });
    DisplayAgents();
  }
  room_.SkipAgentDisplay = false;
  if (settings.DraftMode != 1 && settings.DraftMode != 2) settings.DraftMode = 1;
  if (settings.DraftMode == 1) {
    SetChecked(DraftOption[1]);
    const int team = p_.draft.DraftPickTeam;
    const auto at = std::find(room_.TeamOrder.begin(), room_.TeamOrder.end(), team);
    if (team > 0 && at != room_.TeamOrder.end()) {
      ShowClockTeam(team, false);
      TeamList->setCurrentIndex(static_cast<int>(at - room_.TeamOrder.begin()));
    }
  } else {
    SetChecked(DraftOption[2]);
  }
}

void ZQDRAFTFORM::ChooseMode(int mode) {
  TeamList->setEnabled(mode == 1);
  ContinueCommand->setEnabled(mode == 2);
  // Round by round, "&Draft" makes only a human pick on the clock.
  DraftCommand->setEnabled(mode == 1 || room_.HumanPickOnClock);
  p_.sideFiles.DraftSettings.at(1).DraftMode = static_cast<std::uint8_t>(mode);
}

void ZQDRAFTFORM::ShowClockTeam(int team, bool reversed) {
  if (team < 1 || team > kLeagueTeams) return;
  const TeamRecord& t = p_.league.Teams.at(static_cast<std::size_t>(team));
  const std::int32_t text = reversed ? t.HomeBackColor : t.HomeForeColor;
  const std::int32_t back = reversed ? t.HomeForeColor : t.HomeBackColor;
  TeamLabel->setText(Q(t.City.rtrimmed()));
  TeamLabel->setStyleSheet("color: " + platform::CssColor(text) +
                           "; background-color: " + platform::CssColor(back) + ";");
  TeamLabel->repaint();
}

void ZQDRAFTFORM::TeamListClick(int index) {
  if (index < 0 || index >= static_cast<int>(room_.TeamOrder.size())) return;
  const int team = room_.TeamOrder[static_cast<std::size_t>(index)];
  p_.draft.DraftPickTeam = static_cast<std::int16_t>(team);
  ShowClockTeam(team, true);
  // The team picked stays current in slot 1 for the windows opened after the room.
  ::ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p_, team);
  p_.teamSlots.SlotTeam[kCurrentTeamSlot] = static_cast<std::int16_t>(team);
  if (p_.league.Teams.at(static_cast<std::size_t>(team)).InUse == 1)
    Guarded([this, team] { ZQLOADTEAM::LoadTeam(p_, kCurrentTeamSlot, team); });
}

room_logic::AgentChoices ZQDRAFTFORM::Choices() const {
  room_logic::AgentChoices c;
  c.display = std::max(0, DisplayList->currentIndex());
  c.position = std::max(0, PositionList->currentIndex());
  c.minimum = std::max(0, MinimumList->currentIndex());
  c.positionText = PositionList->currentText().toStdString();
  c.search = SearchText->text().toStdString();
  c.originalTeam = OriginalTeamText->text().toStdString();
  c.college = CollegeText->text().toStdString();
  c.firstYear = FirstYearText->text().toStdString();
  c.lastYear = LastYearText->text().toStdString();
  c.tendex = TendexCheck->isChecked();
  c.per = PerCheck->isChecked();
  c.rating = OverallRatingCheck->isChecked();
  c.salary = SalaryCheck->isChecked();
  c.collegeColumn = CollegeCheck->isChecked();
  return c;
}

void ZQDRAFTFORM::DisplayAgents() {
  if (room_.SkipAgentDisplay) return;
  // The list is rebuilt hidden, under the hourglass.
  Grid->hide();
  setCursor(Qt::WaitCursor);
  Guarded([this] { grid_ = room_logic::DisplayAgents(p_, Choices()); });
  const int cols = static_cast<int>(grid_.headings.size());
  if (currentColumn_ >= cols) currentColumn_ = 0;
  room_logic::SortAgents(grid_, currentColumn_, true);
  const double scale = Grid->WidthTwips() / 12500.0;
  HeaderGrid->clear();
  HeaderGrid->SetRows(1);
  HeaderGrid->SetCols(cols);
  HeaderGrid->SetFixedRows(1);
  Grid->SetCols(cols);
  for (int c = 0; c < cols; ++c) {
    const int twips = numtext::CInt(grid_.widths[static_cast<std::size_t>(c)] * scale);
    for (platform::FlexGrid* g : {HeaderGrid, Grid}) {
      g->SetColWidthTwips(c, twips);
      g->setColumnHidden(c, twips == 0);
    }
    HeaderGrid->SetTextMatrix(0, c, grid_.headings[static_cast<std::size_t>(c)]);
  }
  HeaderGrid->SetFixedColors(MainCurrentLabelBack(HeaderGrid->palette().button().color()), Qt::black);
  FillGrid();
  currentRow_ = 0;  // the grid was cut to its heading row
  Grid->show();
  unsetCursor();
}

void ZQDRAFTFORM::FillGrid() {
  const int cols = static_cast<int>(grid_.headings.size());
  Grid->clear();
  Grid->SetRows(static_cast<int>(grid_.rows.size()) + 1);
  Grid->SetCols(cols);
  Grid->SetFixedRows(1);
  Grid->setRowHeight(0, 0);
  std::vector<std::vector<std::string>> texts{grid_.headings};
  texts.insert(texts.end(), grid_.rows.begin(), grid_.rows.end());
  Grid->SetTexts(texts);
}

void ZQDRAFTFORM::SortByHeading(int heading) {
  if (heading < 0 || heading >= static_cast<int>(grid_.headings.size())) return;
  const room_logic::SortOrder order = room_logic::HeaderClick(room_, grid_, heading);
  currentColumn_ = order.column;
  room_logic::SortAgents(grid_, order.column, order.descending);
  FillGrid();
}

void ZQDRAFTFORM::DisplayPlayer() {
  const PlayerRecord player = room_logic::PanelPlayer(p_, room_);
  PlayerFrame->setTitle(Q(room_logic::PanelCaption(p_, player)));
  RatingsGrid->clear();
  RatingsGrid->SetRows(15);
  RatingsGrid->SetCols(2);
  RatingsGrid->SetFixedCols(1);
  RatingsGrid->SetColWidthTwips(0, 1500);
  RatingsGrid->SetColWidthTwips(1, 450);
  const auto rows = room_logic::RatingRows(player);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    RatingsGrid->SetTextMatrix(r, 0, rows[static_cast<std::size_t>(r)].first);
    RatingsGrid->SetTextMatrix(r, 1, std::to_string(rows[static_cast<std::size_t>(r)].second));
  }
}

void ZQDRAFTFORM::ShowRun(const room_logic::PickRun& run) {
  if (!run.pickLabel.empty()) PickLabel->setText(Q(run.pickLabel));
  if (run.clockTeam > 0) ShowClockTeam(run.clockTeam, false);
  // A run that ends because no pick is open leaves "&Draft" as it was.
  if (p_.sideFiles.DraftSettings.at(1).DraftMode == 2 && run.draftEnabled)
    DraftCommand->setEnabled(*run.draftEnabled);
  DisplayAgents();
}

void ZQDRAFTFORM::ContinueCommandClick() {
  Guarded([this] { ShowRun(room_logic::ContinueCommand(p_, room_)); });
  DisplayPlayer();
}

void ZQDRAFTFORM::DraftCommandClick() {
  Guarded([this] {
    const room_logic::PickRun run = room_logic::DraftCommand(p_, room_);
    if (!run.ran) return;
    ShowRun(run);
    DisplayPlayer();
    // Two clicks on the heading last clicked (the first one before any) sort the list again by it, in
    // the direction it had.
    const int heading = room_.SortColumn;
    SortByHeading(heading);
    SortByHeading(heading);
  });
}

void ZQDRAFTFORM::Command5Click() {
  if (p_.draft.DraftPickTeam == 0) {
    p_.prompts->Message("You must specify a team!", "You must specify a team!");
    return;
  }
  Guarded([this] { room_.SelectedPlayer = room_logic::ComputerSuggestPlayer(p_, room_); });
  DisplayPlayer();
}

void ZQDRAFTFORM::RunChild(QDialog& window) {
  runModal_(window, [&window] { window.exec(); });
}

void ZQDRAFTFORM::Command2Click() {
  Guarded([this] { ZQLOAD::SaveDraftFiles(p_); });
  RunChild(DraftOrderWindow(p_, this));
  Guarded([this] { ZQLOAD::LoadDraftFiles(p_); });
  DisplayAgents();
  Activate();
}

void ZQDRAFTFORM::Command3Click() {
  Guarded([this] { ZQLOAD::SaveDraftFiles(p_); });
  room_.SkipAgentDisplay = true;
  if (managers_ == nullptr) managers_ = new ZQDRAFTGENERALMANAGERS(p_, this);
  RunChild(*managers_);
  Guarded([this] { ZQLOAD::LoadDraftFiles(p_); });
  Activate();
}

void ZQDRAFTFORM::Command4Click() {
  Guarded([this] { ZQLOAD::SaveDraftFiles(p_); });
  if (room_.SelectedPlayer == 0) {
    p_.prompts->Message("You must specify a player!", "You must specify a player!");
    return;
  }
  if (!card_) return;
  const int chosen = room_.SelectedPlayer;
  card_(p_, this, room_logic::PanelPlayer(p_, room_));
  room_.SelectedPlayer = chosen;
  Guarded([this] { ZQLOAD::LoadDraftFiles(p_); });
}

void ZQDRAFTFORM::Command7Click() {
  std::vector<int> widths;
  for (int c = 0; c < Grid->Cols(); ++c)
    widths.push_back(Grid->isColumnHidden(c) ? 0 : Grid->columnWidth(c) * 15);
  Guarded([this, &widths] {
    ZQLOAD::SaveSetup(p_);
    reports::WriteReportFile(p_, room_logic::FreeAgentListLines(grid_, widths));
    p_.reports.ReportType = ReportKind::Database;
    ZQMAINMENU::StatReportXXX(p_);
  });
}

void ZQDRAFTFORM::ViewPicksListClick(int index) {
  if (index < 0 || index >= static_cast<int>(room_.TeamOrder.size())) return;
  const int team = room_.TeamOrder[static_cast<std::size_t>(index)];
  Guarded([this, team] {
    reports::WriteReportFile(p_, room_logic::DraftReportLines(p_, team));
    dashboard::HoldPaint(p_);
    p_.reports.ReportType = ReportKind::DraftLog;
    ZQMAINMENU::StatReportXXX(p_);
    dashboard::ReleasePaint(p_);
  });
}

void ZQDRAFTFORM::ViewTeamListClick(int index) {
  if (index < 0 || index >= static_cast<int>(room_.TeamOrder.size())) return;
  const int team = room_.TeamOrder[static_cast<std::size_t>(index)];
  RosterList->clear();
  Guarded([this, team] {
    for (const std::string& line : room_logic::TeamSnapshotLines(p_, team)) RosterList->addItem(Q(line));
  });
}

void ZQDRAFTFORM::reject() { Command1Click(); }

bool ZQDRAFTFORM::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Grid->viewport() && event->type() == QEvent::MouseButtonPress &&
      !Grid->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isValid()) {
    // The heading row's pool-index cell is empty: no player.
    room_.SelectedPlayer = room_logic::RowPlayer(grid_, currentRow_ - 1);
    DisplayPlayer();
  }
  return QDialog::eventFilter(watched, event);
}

void ZQDRAFTFORM::Command1Click() {
  p_.draft.DraftPickTeam = 0;
  p_.draft.DraftPoolLoaded = false;
  room_.HumanPickOnClock = false;
  room_.DraftRound = room_.DraftPick = 0;
  DraftSettingsRecord& settings = p_.sideFiles.DraftSettings.at(1);
  settings.DraftMode = DraftOption[2]->isChecked() ? 2 : 1;
  Guarded([this] { ZQLOAD::SaveDraftFiles(p_); });
  SetupRecord& s = p_.settings.QXsetup;
  s.DraftDisplay = static_cast<std::uint8_t>(std::max(0, DisplayList->currentIndex()));
  s.DraftMinimum = static_cast<std::uint8_t>(std::max(0, MinimumList->currentIndex()));
  s.DraftPosition = static_cast<std::uint8_t>(std::max(0, PositionList->currentIndex()));
  s.DraftTendex = TendexCheck->isChecked() ? 1 : 0;
  s.DraftSalary = SalaryCheck->isChecked() ? 1 : 0;
  s.DraftRating = OverallRatingCheck->isChecked() ? 1 : 0;
  s.DraftPer = PerCheck->isChecked() ? 1 : 0;
  Guarded([this] { ZQLOAD::SaveSetup(p_); });
  done(QDialog::Accepted);
}

void ShowDraftRoom(Program& p, QWidget* owner, const ModalRunner& runModal, int draftPickTeam) {
  p.draft.DraftPickTeam = static_cast<std::int16_t>(draftPickTeam);
  // One room for the whole run, kept by the outermost window, whichever window opens it.
  QWidget* home = owner;
  while (home != nullptr && home->parentWidget() != nullptr) home = home->parentWidget();
  ZQDRAFTFORM* room =
      home != nullptr ? home->findChild<ZQDRAFTFORM*>("ZQDRAFTFORM", Qt::FindDirectChildrenOnly) : nullptr;
  if (room == nullptr) {
    room = new ZQDRAFTFORM(p, home);
    // "&View" and a row's double-click show the chosen player's card, the card alone in slot 1.
    room->setCardWindow([](Program& q, QWidget* cardOwner, const PlayerRecord& player) {
      ::ZQDRAFTFORM::PutViewedPlayer(q, player);
      ShowPlayerCard(q, TeamSlot{1}, ::ZQLOADTEAM::CurrentTeamLeft(q).Team, cardOwner);
    });
  }
  room->setModalRunner(runModal);
  room->setCsvWindow(
      [runModal](Program& q, QWidget* owner, const std::vector<std::vector<std::string>>& cells,
                 const std::vector<int>& widths) { ShowCsvWindow(q, owner, runModal, cells, widths); });
  runModal(*room, [room] { room->exec(); });
}

}  // namespace ui
