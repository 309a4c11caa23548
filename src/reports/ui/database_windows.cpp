#include "reports/ui/database_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QString>
#include <exception>

#include "base/index.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "dashboard/click_actions.h"
#include "dashboard/images.h"
#include "dashboard/ui/news_view.h"
#include "platform/choice_controls.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "platform/scale_with_window.h"
#include "platform/wait_cursor.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"
#include "storage/setup_file.h"

namespace ui {

namespace {

using base::Ix;
using platform::Q;

QLineEdit* DatabaseBox(QWidget* parent, const char* name, const char* caption, int x, int y, int w,
                       int length) {
  platform::Label(parent, caption, x - 70, y + 2, 68)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMaxLength(length);
  box->setGeometry(x, y, w, 22);
  return box;
}

void FillGrid(platform::FlexGrid& grid, const std::vector<std::string>& headers,
              const std::vector<int>& widths, const std::vector<std::vector<std::string>>& rows) {
  grid.setUpdatesEnabled(false);
  grid.ClearTexts();
  grid.SetCols(static_cast<int>(headers.size()));
  grid.SetRows(static_cast<int>(rows.size()) + 1);
  for (std::size_t c = 0; c < headers.size(); ++c) {
    grid.SetTextMatrix(0, static_cast<int>(c), headers[c]);
    grid.SetColWidthTwips(static_cast<int>(c), widths[c]);
    grid.setColumnHidden(static_cast<int>(c), widths[c] == 0);
  }
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size() && c < headers.size(); ++c)
      grid.SetTextMatrix(static_cast<int>(r + 1), static_cast<int>(c), rows[r][c]);
  grid.setUpdatesEnabled(true);
}

}  // namespace

// ---- The database viewer ---------------------------------------------------------------------------

ZQVIEWDATAPLAYER::ZQVIEWDATAPLAYER(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQVIEWDATAPLAYER");
  setWindowTitle("Veltro! Ruduvadodu Database ");
  setFont(QFont("Arial", 9));
  resize(1100, 700);
  SetWindowTexture(*this, p);
  loading_ = true;
  platform::Label(this, "Report", 8, 10, 50);
  ReportList = platform::DropDown(this, "ReportList", {}, 60, 8, 170);
  platform::Label(this, "Stats", 240, 10, 40);
  Zlist = platform::DropDown(this, "Zlist", {"Real Stats", "Replay Stats"}, 280, 8, 110);
  Zlist->setCurrentIndex(0);
  platform::Label(this, "Teams", 400, 10, 45);
  TeamList = platform::DropDown(this, "TeamList", {}, 445, 8, 170);
  platform::Label(this, "Positions", 625, 10, 60);
  PositionList = platform::DropDown(
      this, "PositionList",
      {"All Positions", "Point Guard", "Shooting Guard", "Small Forward", "Power Forward", "Center"}, 690, 8,
      120);
  PositionList->setCurrentIndex(0);
  platform::Label(this, "Minimum", 820, 10, 60);
  std::vector<std::string> minimums(::ZQVIEWDATAPLAYER::kMinimums.begin(),
                                    ::ZQVIEWDATAPLAYER::kMinimums.end());
  MinimumList = platform::DropDown(this, "MinimumList", minimums, 880, 8, 110);
  MinimumList->setCurrentIndex(0);
  FirstNameText = DatabaseBox(this, "FirstNameText", "First Name", 80, 38, 100, 15);
  LastNameText = DatabaseBox(this, "LastNameText", "Last Name", 260, 38, 100, 15);
  CollegeText = DatabaseBox(this, "CollegeText", "College", 440, 38, 100, 15);
  FirstYearText = DatabaseBox(this, "FirstYearText", "Years", 600, 38, 45, 4);
  LastYearText = DatabaseBox(this, "LastYearText", "to", 680, 38, 45, 4);
  YearCheck = platform::CheckBox(this, "YearCheck", "Year", 740, 38, 55);
  PositionCheck = platform::CheckBox(this, "PositionCheck", "Position", 795, 38, 75);
  CollegeCheck = platform::CheckBox(this, "CollegeCheck", "College", 870, 38, 70);
  AgeCheck = platform::CheckBox(this, "AgeCheck", "Age", 940, 38, 50);
  SalaryCheck = platform::CheckBox(this, "SalaryCheck", "Salary", 990, 38, 70);
  FreeAgentCheck = platform::CheckBox(this, "FreeAgentCheck", "Free Agents", 8, 64, 100);
  RefreshCommand = platform::Button(this, "RefreshCommand", "&Refresh", 120, 62, 90);
  SeasonModeLabel = platform::Label(this, "Regular Season", 220, 66, 130);
  SeasonModeLabel->setObjectName("SeasonModeLabel");
  platform::Label(this, "Print Max", 360, 66, 60);
  PrintMaxList =
      platform::DropDown(this, "PrintMaxList",
                         {"All", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, 420, 62, 70);
  PrintMaxList->setCurrentIndex(0);
  PrintCommand = platform::Button(this, "PrintCommand", "View/Print", 500, 62, 90);
  CsvCommand = platform::Button(this, "CsvCommand", "CSV", 595, 62, 60);
  CsvCommand->setToolTip(" Export Current List To A CSV File ");
  PreferencesCommand = platform::Button(this, "PreferencesCommand", "&Layout", 660, 62, 80);
  ExitCommand = platform::Button(this, "ExitCommand", "Cancel", 745, 62, 80);
  LeagueLogoImage = platform::Label(this, "", 840, 58, 34);
  LeagueLogoImage->setObjectName("LeagueLogoImage");
  LeagueLogoImage->setFixedHeight(34);
  LeagueLogoImage->setScaledContents(true);
  LeagueLogoImage->hide();
  DATAgrid = new platform::FlexGrid(this);
  DATAgrid->setObjectName("DATAgrid");
  DATAgrid->setGeometry(8, 96, 1084, 596);
  DATAgrid->SetRows(1);
  DATAgrid->SetFixedRows(1);
  SetCsvWindow({});
  // The layout editor is made once and kept for the next opening.
  SetLayoutEditor([this](Program& p, QWidget* owner) {
    if (editor_ == nullptr) editor_ = new ZQVIEWDATAPREFERENCES(p, owner);
    editor_->SetCurrentKeyReport(CurrentKeyReport());
    editor_->ShowModal();
  });

  connect(ReportList, &QComboBox::currentIndexChanged, this, [this](int position) {
    if (position >= 0) p_.settings.QXsetup.PlayerViewLayout = static_cast<std::uint8_t>(position + 1);
    RefreshReport();
  });
  connect(TeamList, &QComboBox::currentIndexChanged, this, [this](int position) {
    p_.settings.QXsetup.PlayerViewTeam = static_cast<std::int16_t>(std::max(position, 0));
    RefreshReport();
  });
  for (QComboBox* list : {Zlist, PositionList, MinimumList})
    connect(list, &QComboBox::currentIndexChanged, this, [this](int) { RefreshReport(); });
  for (QCheckBox* box : {YearCheck, PositionCheck, CollegeCheck, AgeCheck, SalaryCheck, FreeAgentCheck})
    connect(box, &QCheckBox::toggled, this, [this](bool) { RefreshReport(); });
  connect(RefreshCommand, &QPushButton::clicked, this, &ZQVIEWDATAPLAYER::RefreshReport);
  // Cancel, View/Print and Layout write the settings record as it stands, its stored league folder kept.
  connect(ExitCommand, &QPushButton::clicked, this, [this] {
    ZQLOAD::WriteSetupAsHeld(p_);
    hide();
  });
  connect(PrintCommand, &QPushButton::clicked, this, &ZQVIEWDATAPLAYER::Print);
  connect(CsvCommand, &QPushButton::clicked, this, [this] {
    if (csv_) csv_(p_, this);
  });
  connect(PreferencesCommand, &QPushButton::clicked, this, [this] {
    if (!layout_) return;
    // A default report raised to 9 keeps the editor's lists from refusing it while the editor loads.
    raisedKeyReport_ = std::max(CurrentKeyReport(), 9);
    ZQLOAD::WriteSetupAsHeld(p_);
    layout_(p_, this);
    raisedKeyReport_ = 0;
    Activate();
  });
  connect(DATAgrid, &platform::FlexGrid::CellPressed, this, [this](int row, int column) {
    if (row <= 0)
      HeaderPressed(column);
    else
      dataRow_ = row;
  });
  connect(DATAgrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { RowDoubleClicked(row); });
  loading_ = false;
}

int ZQVIEWDATAPLAYER::CurrentKeyReport() const {
  return raisedKeyReport_ > 0 ? raisedKeyReport_ : ReportList->currentIndex() + 1;
}

void ZQVIEWDATAPLAYER::SetPlayerCard(DatabaseHook hook) { card_ = std::move(hook); }
void ZQVIEWDATAPLAYER::SetCsvWindow(DatabaseHook hook) {
  csv_ = std::move(hook);
  CsvCommand->setEnabled(static_cast<bool>(csv_));
}
void ZQVIEWDATAPLAYER::SetLayoutEditor(DatabaseHook hook) {
  layout_ = std::move(hook);
  PreferencesCommand->setEnabled(static_cast<bool>(layout_));
}

void ZQVIEWDATAPLAYER::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

void ZQVIEWDATAPLAYER::Activate() {
  TakeOwnerIcon(*this);
  DisplayLeagueLogo();
  ZQLOAD::LoadSetup(p_);
  const QColor labelBack = MainCurrentLabelBack(palette().color(QPalette::Window));
  DATAgrid->SetFixedColors(labelBack, DATAgrid->palette().color(QPalette::ButtonText));
  const bool playoffs = p_.league.LeagueRules.PlayoffModule == 1;
  SeasonModeLabel->setText(playoffs ? "Playoffs" : "Regular Season");
  SeasonModeLabel->setStyleSheet(
      QString("background-color: %1;").arg(playoffs ? QColor(255, 0, 0).name() : labelBack.name()));
  // Each restored list refreshes the grid, as the user's choice of its entry would.
  SetupRecord& s = p_.settings.QXsetup;
  {
    const QSignalBlocker a(ReportList);
    ReportList->clear();
    for (int n = 1; n <= 100; ++n) ReportList->addItem(Q(s.PlayerViewLayoutNames[n].str()));
    if (s.PlayerViewLayout == 0 || s.PlayerViewLayout > 100) s.PlayerViewLayout = 1;
    ReportList->setCurrentIndex(s.PlayerViewLayout - 1);
  }
  RefreshReport();
  {
    const QSignalBlocker b(TeamList);
    choices_ = ::ZQVIEWDATAPLAYER::TeamListItems(p_);
    TeamList->clear();
    for (const std::string& item : choices_.items) TeamList->addItem(Q(item));
    if (s.PlayerViewTeam < 0 || s.PlayerViewTeam > 36) s.PlayerViewTeam = 0;
    TeamList->setCurrentIndex(s.PlayerViewTeam);
  }
  RefreshReport();
}

void ZQVIEWDATAPLAYER::DisplayLeagueLogo() {
  LeagueLogoImage->hide();
  LeagueLogoImage->resize(LeagueLogoImage->height(), LeagueLogoImage->height());
  LeagueLogoImage->clear();
  const QPixmap logo = LoadDashboardPicture(::ZQMAINMENU::LeagueLogoPath(p_));
  if (logo.isNull()) return;
  LeagueLogoImage->setPixmap(logo);
  LeagueLogoImage->show();
}

void ZQVIEWDATAPLAYER::RefreshReport() {
  if (loading_) return;
  ::ZQVIEWDATAPLAYER::Filter f;
  f.report = std::max(ReportList->currentIndex() + 1, 1);
  f.statSet = Zlist->currentIndex() + 1;
  f.teamChoice = std::max(TeamList->currentIndex(), 0);
  f.freeAgents = FreeAgentCheck->isChecked();
  f.position = std::max(PositionList->currentIndex(), 0);
  f.minimum = MinimumList->currentText().toStdString();
  f.firstName = FirstNameText->text().toStdString();
  f.lastName = LastNameText->text().toStdString();
  f.college = CollegeText->text().toStdString();
  f.firstYear = FirstYearText->text().toStdString();
  f.lastYear = LastYearText->text().toStdString();
  f.display = {YearCheck->isChecked(), PositionCheck->isChecked(), CollegeCheck->isChecked(),
               AgeCheck->isChecked(), SalaryCheck->isChecked()};
  ::ZQVIEWDATAPLAYER::Grid grid;
  {
    const platform::WaitCursor wait;
    grid = ::ZQVIEWDATAPLAYER::RefreshReport(p_, f, choices_);
  }
  if (!grid.message.empty()) {
    p_.prompts->Message(grid.message, grid.title);
    return;
  }
  grid_ = std::move(grid);
  dataRow_ = 0;
  ShowGrid();
}

void ZQVIEWDATAPLAYER::ShowGrid() {
  std::vector<std::string> headers;
  std::vector<int> widths;
  for (const auto& c : grid_.columns) {
    headers.push_back(c.header);
    widths.push_back(c.width);
  }
  FillGrid(*DATAgrid, headers, widths, grid_.rows);
}

void ZQVIEWDATAPLAYER::HeaderPressed(int column) {
  ::ZQVIEWDATAPLAYER::HeaderClick(p_, grid_, std::max(ReportList->currentIndex() + 1, 1), column, dataRow_,
                                  sortToggle_);
  ShowGrid();
}

void ZQVIEWDATAPLAYER::RowDoubleClicked(int row) {
  if (!card_ || row < 1 || Ix(row - 1) >= grid_.rows.size() || grid_.rows[Ix(row - 1)].size() < 2) return;
  // The first player of the row's name.
  const int entry = ::ZQVIEWDATAPLAYER::RowPlayer(p_, grid_.rows[Ix(row - 1)][1]);
  if (entry == 0) return;
  ::ZQVIEWDATAPLAYER::LoadRowPlayer(p_, entry);
  card_(p_, this);
  Activate();
}

void ZQVIEWDATAPLAYER::Print() {
  ZQLOAD::WriteSetupAsHeld(p_);
  const int printMax = static_cast<int>(numtext::Val(PrintMaxList->currentText().toStdString()));
  const std::string name = grid_.columns.size() > 1 ? grid_.columns[1].header : std::string();
  try {
    reports::WriteReportFile(p_, ::ZQVIEWDATAPLAYER::PrintLines(grid_, name, printMax));
  } catch (const base::FileError& e) {
    p_.prompts->Message(std::string("The report could not be written: ") + e.what(), "Database");
    return;
  }
  // The return from the report does not show this window anew, so it keeps its lists and grid.
  p_.reports.ReportType = ReportKind::Database;
  ::ZQMAINMENU::StatReportXXX(p_);
}

// ---- The layout editor -----------------------------------------------------------------------------

ZQVIEWDATAPREFERENCES::ZQVIEWDATAPREFERENCES(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  namespace L = ::ZQVIEWDATAPREFERENCES;
  setObjectName("ZQVIEWDATAPREFERENCES");
  setWindowTitle("Report Layout");
  setFont(QFont("Arial", 9));
  resize(640, 520);
  TakeOwnerIcon(*this);
  QWidget* modify = platform::Frame(this, "Frame1", "Modify Report", 8, 8, 624, 64);
  ReportList = platform::DropDown(modify, "ReportList", {}, 8, 24, 220);
  platform::Label(modify, "Report Name", 240, 26, 80)->setObjectName("Label8");
  ReportText = new QLineEdit(modify);
  ReportText->setObjectName("ReportText");
  ReportText->setMaxLength(20);
  ReportText->setGeometry(325, 24, 180, 22);
  Command1 = platform::Button(modify, "Command1", "&Ok", 520, 22, 90);
  QWidget* available = platform::Frame(this, "Frame2", "Available Columns", 8, 80, 300, 330);
  const char* names[L::kLists] = {"MainList", "PerGameList",  "Per48List",   "HomeList",   "RoadList",
                                  "HIlist",   "ShootingList", "SpecialList", "RatingsList"};
  const char* captions[L::kLists] = {"All Categories", "Per Game", "Per 48 Minutes", "At Home", "On Road",
                                     "High Games",     "Shooting", "Special Stats",  "Ratings"};
  for (int l = 0; l < L::kLists; ++l) {
    platform::Label(available, captions[l], 8, 24 + 33 * l, 100);
    CategoryLists[Ix(l)] = platform::DropDown(
        available, names[l], L::CategoryList(p, static_cast<L::List>(l)), 110, 22 + 33 * l, 180);
    connect(CategoryLists[Ix(l)], &QComboBox::activated, this, [this, l](int) {
      if (L::ChooseCategory(p_, editor_, static_cast<L::List>(l),
                            CategoryLists[Ix(l)]->currentText().toStdString()))
        DisplayKeyReport();
    });
  }
  platform::Label(this,
                  "To enter a statistic, highlight the column at left and click on a statistic from above.",
                  8, 420, 620)
      ->setObjectName("Label10");
  platform::Label(this, "Column/Statistic", 320, 84, 120)->setObjectName("Label12");
  ColumnList = new platform::FlexGrid(this);
  ColumnList->setObjectName("ColumnList");
  ColumnList->setGeometry(320, 104, 310, 306);
  ColumnList->SetCols(1);
  ColumnList->SetRows(L::kEditedSlots);
  ColumnList->SetColWidthTwips(0, 3000);
  DELETECommand2 = platform::Button(this, "DELETECommand2", "Delete Column", 320, 450, 120);
  // The window's decoration picture; the program ships none, so it stays empty.
  auto* image2 = new QLabel(this);
  image2->setObjectName("Image2");
  image2->setGeometry(460, 440, 120, 70);

  connect(ReportList, &QComboBox::activated, this, [this](int position) {
    L::ChooseReport(p_, editor_, position + 1);
    ReportText->setText(Q(p_.settings.QXsetup.PlayerViewLayoutNames[editor_.report].rtrimmed()));
    DisplayKeyReport();
  });
  connect(ReportText, &QLineEdit::editingFinished, this,
          [this] { L::Rename(p_, editor_, ReportText->text().toStdString()); });
  connect(ColumnList, &platform::FlexGrid::CellPressed, this,
          [this](int row, int) { L::ChooseSlot(p_, editor_, row); });
  connect(DELETECommand2, &QPushButton::clicked, this, [this] {
    L::DeleteColumn(p_, editor_);
    DisplayKeyReport();
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    L::Rename(p_, editor_, ReportText->text().toStdString());
    ZQLOAD::WriteSetupAsHeld(p_);
    hide();
  });
  new platform::ScaleWithWindow(this);
}

void ZQVIEWDATAPREFERENCES::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

void ZQVIEWDATAPREFERENCES::closeEvent(QCloseEvent* event) {
  editor_.selectedSlot = 0;
  ReportText->clear();
  for (QComboBox* list : CategoryLists)
    if (list->count() > 0) list->setCurrentIndex(0);
  QDialog::closeEvent(event);
}

void ZQVIEWDATAPREFERENCES::Activate() {
  // The record is written as it stands: the stored last league folder is not replaced.
  ZQLOAD::WriteSetupAsHeld(p_);
  const int last = p_.settings.QXsetup.PlayerViewLayout;
  if (last >= 1 && last <= 100) {
    ::ZQVIEWDATAPREFERENCES::ChooseReport(p_, editor_, last);
    ReportText->setText(Q(p_.settings.QXsetup.PlayerViewLayoutNames[editor_.report].rtrimmed()));
  }
  const QSignalBlocker blocker(ReportList);
  ReportList->clear();
  for (const std::string& item : ::ZQVIEWDATAPREFERENCES::ReportItems(p_)) ReportList->addItem(Q(item));
  ReportList->setCurrentIndex(-1);
  DisplayKeyReport();
}

void ZQVIEWDATAPREFERENCES::DisplayKeyReport() {
  const std::vector<std::string> rows = ::ZQVIEWDATAPREFERENCES::DisplayKeyReport(p_, editor_);
  ColumnList->ClearTexts();
  for (std::size_t r = 0; r < rows.size(); ++r) ColumnList->SetTextMatrix(static_cast<int>(r), 0, rows[r]);
}

// ---- The player search -----------------------------------------------------------------------------

ZQPLAYERSEARCH::ZQPLAYERSEARCH(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQPLAYERSEARCH");
  setWindowTitle("Player Search");
  setFont(QFont("Arial", 9));
  resize(900, 600);
  SetWindowTexture(*this, p);
  TakeOwnerIcon(*this);
  QWidget* frame = platform::Frame(this, "Frame1", "Search Filter", 8, 8, 884, 96);
  FirstText = DatabaseBox(frame, "FirstText", "First Name", 80, 20, 110, 15);
  LastText = DatabaseBox(frame, "LastText", "Last Name", 270, 20, 110, 15);
  CollegeText = DatabaseBox(frame, "CollegeText", "College", 460, 20, 130, 25);
  YearStartText = DatabaseBox(frame, "YearStartText", "Year", 80, 52, 45, 4);
  platform::Label(frame, "-", 128, 54, 8);
  YearEndText = DatabaseBox(frame, "YearEndText", "", 140, 52, 45, 4);
  AgeStartText = DatabaseBox(frame, "AgeStartText", "Age", 270, 52, 35, 3);
  platform::Label(frame, "-", 308, 54, 8);
  AgeEndText = DatabaseBox(frame, "AgeEndText", "", 320, 52, 35, 3);
  GText = DatabaseBox(frame, "GText", "G", 440, 52, 40, 4);
  GText->setToolTip("Minimum Games");
  Mintext = DatabaseBox(frame, "Mintext", "Min", 530, 52, 40, 4);
  Mintext->setToolTip(" Minimum Minutes Average ");
  RebText = DatabaseBox(frame, "RebText", "Reb", 620, 52, 40, 4);
  RebText->setToolTip(" Minimum Rebound Average ");
  AstText = DatabaseBox(frame, "AstText", "Ast", 710, 52, 40, 4);
  AstText->setToolTip(" Minimum Assist Average ");
  PTSText = DatabaseBox(frame, "PTSText", "Pts", 800, 52, 40, 4);
  PTSText->setToolTip(" Minimum Scoring Average ");
  ClearCommand = platform::Button(this, "ClearCommand", "Clear", 8, 112, 80);
  Command2 = platform::Button(this, "Command2", "&Search", 96, 112, 80);
  Command1 = platform::Button(this, "Command1", "E&xit", 184, 112, 80);
  platform::Label(this, "Double-click to view player stats and ratings.", 280, 116, 320)
      ->setObjectName("Label3");
  Grid = new platform::FlexGrid(this);
  Grid->setObjectName("Grid");
  Grid->setGeometry(8, 144, 884, 448);
  Grid->SetRows(1);
  Grid->SetFixedRows(1);
  ShowRows();

  connect(ClearCommand, &QPushButton::clicked, this, [this] {
    for (QLineEdit* box : {FirstText, LastText, CollegeText, YearStartText, YearEndText, AgeStartText,
                           AgeEndText, GText, Mintext, RebText, AstText, PTSText})
      box->clear();
  });
  connect(Command2, &QPushButton::clicked, this, &ZQPLAYERSEARCH::Search);
  connect(Command1, &QPushButton::clicked, this, &QDialog::hide);
  connect(Grid, &platform::FlexGrid::CellPressed, this, [this](int row, int column) {
    if (row > 1) return;
    const bool right = QApplication::mouseButtons() & Qt::RightButton;
    ::ZQPLAYERSEARCH::SortRows(rows_, column, ::ZQPLAYERSEARCH::SortsAscending(column, right));
    ShowRows();
  });
  connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    if (!card_ || row < 1 || Ix(row - 1) >= rows_.size()) return;
    const int player = static_cast<int>(numtext::CLng(numtext::Val(rows_[Ix(row - 1)][0])));
    if (player == 0) return;
    ::ZQMAINMENU::DashboardWindows windows;
    windows.ShowPlayerCard = [this](Program& p) { card_(p, this); };
    // The player passes to the card through record 1 of the "VIEWPLAYER" file of the program folder.
    ::ZQMAINMENU::OpenPlayerCard(p_, player, windows, "VIEWPLAYER");
  });
  new platform::ScaleWithWindow(this);
}

void ZQPLAYERSEARCH::closeEvent(QCloseEvent* event) {
  for (QLineEdit* box : {FirstText, LastText, CollegeText, YearStartText, YearEndText, AgeStartText,
                         AgeEndText, GText, Mintext, RebText, AstText, PTSText})
    box->clear();
  rows_.clear();
  ShowRows();
  QDialog::closeEvent(event);
}

void ZQPLAYERSEARCH::SetPlayerCard(DatabaseHook hook) { card_ = std::move(hook); }

void ZQPLAYERSEARCH::Search() {
  ::ZQPLAYERSEARCH::Criteria c;
  c.first = FirstText->text().toStdString();
  c.last = LastText->text().toStdString();
  c.college = CollegeText->text().toStdString();
  c.yearStart = YearStartText->text().toStdString();
  c.yearEnd = YearEndText->text().toStdString();
  c.ageStart = AgeStartText->text().toStdString();
  c.ageEnd = AgeEndText->text().toStdString();
  c.games = GText->text().toStdString();
  c.minutes = Mintext->text().toStdString();
  c.rebounds = RebText->text().toStdString();
  c.assists = AstText->text().toStdString();
  c.points = PTSText->text().toStdString();
  {
    const platform::WaitCursor wait;
    // The list starts with an empty, hidden row; being empty it stays first in the search's sort by name.
    rows_.assign(1, std::vector<std::string>(::ZQPLAYERSEARCH::Captions().size()));
    const std::vector<std::vector<std::string>> found = ::ZQPLAYERSEARCH::Search(p_, c);
    rows_.insert(rows_.end(), found.begin(), found.end());
  }
  ShowRows();
}

void ZQPLAYERSEARCH::ShowRows() {
  const int width = Grid->width() * 15;
  const int quarter = numtext::CLng(width * 0.25), fifth = numtext::CLng(width * 0.2);
  const int w = (width - quarter - fifth - 280) / 8;
  const std::vector<int> widths = {0, quarter, w, w, w, fifth, w, w, w, w, w};
  FillGrid(*Grid, ::ZQPLAYERSEARCH::Captions(), widths, rows_);
  // The empty row goes wherever a sort puts it and is never seen.
  for (std::size_t r = 0; r < rows_.size(); ++r)
    Grid->setRowHidden(static_cast<int>(r + 1), rows_[r][0].empty());
}

}  // namespace ui
