#include "reports/ui/game_log_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <exception>

#include "base/index.h"
#include "base/numtext.h"
#include "base/record_file.h"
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
#include "storage/schedule_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ui {

namespace {

using base::Ix;
using platform::Q;

// The box searches leave the team chosen in their team list current (0 for all teams), as the windows
// opened from them and the main menu's logo find it; a chosen team is left in slot 1, where it is loaded.
void LeaveSearchedTeam(Program& p, int team) {
  if (team > 0) {
    ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p, team);
  } else {
    ZQLOADTEAM::LeaveCurrentTeam(p, team);
  }
}

constexpr int kLogTwips = 15;

// Whether the roster window is shown.
bool RosterShown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "ZQROSTER" && w->isVisible()) return true;
  return false;
}

platform::FlexGrid* MakeLogGrid(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* grid = new platform::FlexGrid(parent);
  grid->setObjectName(name);
  grid->setGeometry(x / kLogTwips, y / kLogTwips, w / kLogTwips, h / kLogTwips);
  grid->SetRows(1);
  grid->SetFixedRows(1);
  // The caption row on the colour of the main window's season-mode label.
  grid->SetFixedColors(MainSeasonModeLabelBack(grid->palette().button().color()),
                       grid->palette().buttonText().color());
  return grid;
}

// A command button at its designed place and size in twips.
QPushButton* LogButton(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h) {
  QPushButton* b = platform::Button(parent, name, caption, x / kLogTwips, y / kLogTwips, w / kLogTwips);
  b->resize(b->width(), h / kLogTwips);
  return b;
}

QLineEdit* MinimumBox(QWidget* parent, const QString& name, const char* caption, int x, int y) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry((x - 480) / kLogTwips, y / kLogTwips, 460 / kLogTwips, 285 / kLogTwips);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(x / kLogTwips, y / kLogTwips, 600 / kLogTwips, 285 / kLogTwips);
  return box;
}

// The first grid row of a listed line: row 1 is always there, empty and hidden.
constexpr int kFirstLineRow = 2;

// The grid laid out with `captions` and `widths` (twips), its hidden row 1, and a row per listed line.
void ShowRows(platform::FlexGrid& grid, const std::vector<std::string>& captions,
              const std::vector<int>& widths, const std::vector<gamelogs::LogRow>& rows) {
  grid.setUpdatesEnabled(false);
  grid.ClearTexts();
  grid.SetCols(static_cast<int>(captions.size()));
  grid.SetRows(static_cast<int>(rows.size()) + kFirstLineRow);
  grid.setRowHidden(1, true);
  for (std::size_t c = 0; c < captions.size(); ++c) {
    grid.SetTextMatrix(0, static_cast<int>(c), captions[c]);
    grid.SetColWidthTwips(static_cast<int>(c), c < widths.size() ? widths[c] : 0);
    grid.setColumnHidden(static_cast<int>(c), c < widths.size() && widths[c] == 0);
  }
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].cells.size() && c < captions.size(); ++c)
      grid.SetTextMatrix(static_cast<int>(r) + kFirstLineRow, static_cast<int>(c), rows[r].cells[c]);
  grid.setUpdatesEnabled(true);
}

// Whether the router shows a report of `kind` in the report viewer, a window of the program shown over
// the logs: when it closes, the logs window becomes active again and runs its activation.
bool ShownInReportViewer(const Program& p, ReportKind kind) {
  return reports::ReportOutputCode(p, kind) == 0;
}

// The report file written and shown by the router; a file that cannot be written is told. True when
// the report viewer showed it.
bool ShowReport(Program& p, const std::vector<std::string>& lines, ReportKind key) {
  try {
    reports::WriteReportFile(p, lines);
  } catch (const base::FileError& e) {
    p.prompts->Message(std::string("The report could not be written: ") + e.what(), "Report");
    return false;
  }
  p.reports.ReportType = key;
  ZQMAINMENU::StatReportXXX(p);
  return ShownInReportViewer(p, key);
}

// The box of a logged game shown; true when the report viewer showed it.
bool ShowSearchedBox(Program& p, gamelogs::LogWindow window, int result, const std::string& boxFile) {
  return gamelogs::ShowLoggedBoxScore(p, window, result, boxFile) && ShownInReportViewer(p, ReportKind::Box);
}

void FillTeamCombo(const Program& p, QComboBox& list, std::vector<int>& listTeam) {
  const QSignalBlocker blocker(list);
  list.clear();
  list.addItem("All Teams");
  listTeam = {0};
  for (int t : gamelogs::TeamsByName(p)) {
    listTeam.push_back(t);
    list.addItem(Q(p.league.Teams[Ix(t)].City.str()));
  }
}

}  // namespace

// ---- Box Search: Players ---------------------------------------------------------------------------

ZQPLAYERGAMELOGS::ZQPLAYERGAMELOGS(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQPLAYERGAMELOGS");
  setWindowTitle("Box Search: Players");
  setFont(QFont("Arial", 9));
  resize(11925 / kLogTwips, 8220 / kLogTwips);
  SetWindowTexture(*this, p);
  Grid = MakeLogGrid(this, "Grid", 90, 90, 11715, 6090);
  platform::Label(this, "Double click to view box.", 3195 / kLogTwips, 6255 / kLogTwips, 200);
  Frame1 = platform::Frame(this, "Frame1", "Search Filter and Minimums", 90 / kLogTwips, 6570 / kLogTwips,
                           9960 / kLogTwips, 1545 / kLogTwips);
  platform::Label(Frame1, "Teams", 60 / kLogTwips, 315 / kLogTwips, 50);
  TeamList = new QComboBox(Frame1);
  TeamList->setObjectName("TeamList");
  TeamList->setGeometry(900 / kLogTwips, 315 / kLogTwips, 1950 / kLogTwips, 22);
  platform::Label(Frame1, "Player", 60 / kLogTwips, 720 / kLogTwips, 50);
  PlayerList = new QComboBox(Frame1);
  PlayerList->setObjectName("PlayerList");
  PlayerList->setGeometry(900 / kLogTwips, 720 / kLogTwips, 1950 / kLogTwips, 22);
  const struct {
    const char* name;
    const char* caption;
    int row, column;
  } boxes[::ZQPLAYERGAMELOGS::kMinimums] = {
      {"PTSText", "Pts", 1, 1}, {"STText", "ST", 1, 2},   {"FGAtext", "FGA", 1, 3}, {"FTAText", "FTA", 1, 4},
      {"F3AText", "F3A", 1, 5}, {"RebText", "Reb", 2, 1}, {"BKText", "BK", 2, 2},   {"FGMText", "FGM", 2, 3},
      {"FTMText", "FTG", 2, 4}, {"F3MText", "F3M", 2, 5}, {"AstText", "Ast", 3, 1}, {"TOText", "TO", 3, 2},
      {"PFText", "PF", 3, 3}};
  const int lefts[6] = {0, 3420, 4590, 6075, 7425, 8730};
  const int tops[4] = {0, 315, 630, 945};
  for (int m = 0; m < ::ZQPLAYERGAMELOGS::kMinimums; ++m)
    MinimumBoxes[Ix(m)] =
        MinimumBox(Frame1, boxes[m].name, boxes[m].caption, lefts[boxes[m].column], tops[boxes[m].row]);
  Command3 = LogButton(Frame1, "Command3", "&Clear Filter", 7470, 1035, 1815, 420);
  Command1 = LogButton(this, "Command1", "E&xit", 10350, 6570, 1365, 465);
  Command4 = LogButton(this, "Command4", "View/Print", 10350, 7110, 1365, 465);
  Command2 = LogButton(this, "Command2", "&Refresh", 10350, 7650, 1365, 465);

  new platform::ScaleWithWindow(this);  // ReSize1

  connect(TeamList, &QComboBox::currentIndexChanged, this, &ZQPLAYERGAMELOGS::TeamList_Click);
  connect(Command1, &QPushButton::clicked, this, &QDialog::hide);
  connect(Command2, &QPushButton::clicked, this, &ZQPLAYERGAMELOGS::Refresh);
  connect(Command3, &QPushButton::clicked, this, [this] {
    for (QLineEdit* box : MinimumBoxes) box->clear();
  });
  connect(Command4, &QPushButton::clicked, this, &ZQPLAYERGAMELOGS::ViewPrint);
  connect(Grid, &platform::FlexGrid::CellPressed, this, [this](int row, int column) {
    if (row < kFirstLineRow) CaptionPressed(column);
  });
  connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Grid_DblClick(row); });
  // Until the first search the grid's columns have no captions.
  captions_.assign(::ZQPLAYERGAMELOGS::Captions().size(), std::string());
  widths_ = gamelogs::ScaledWidths(::ZQPLAYERGAMELOGS::BaseWidths(), 12000);
  FillGrid();
}

void ZQPLAYERGAMELOGS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

void ZQPLAYERGAMELOGS::Activate() {
  TakeOwnerIcon(*this);
  ZQLOAD::LoadScores(p_);
  FillTeamCombo(p_, *TeamList, listTeam_);
  TeamList->setCurrentIndex(0);
  TeamList_Click(0);
}

void ZQPLAYERGAMELOGS::TeamList_Click(int item) {
  const QSignalBlocker blocker(PlayerList);
  PlayerList->clear();
  listPlayerSlot_ = {0};
  if (item < 1 || Ix(item) >= listTeam_.size()) {
    LeaveSearchedTeam(p_, 0);
    return;
  }
  const int team = listTeam_[Ix(item)];
  LeaveSearchedTeam(p_, team);
  ZQLOADTEAM::LoadTeam(p_, gamelogs::kChosenTeamSlot, team);
  PlayerList->addItem("All Players");
  for (const auto& entry : ::ZQPLAYERGAMELOGS::PlayerItems(p_, team)) {
    listPlayerSlot_.push_back(entry.place);
    PlayerList->addItem(Q(entry.caption));
  }
  PlayerList->setCurrentIndex(0);
}

void ZQPLAYERGAMELOGS::Refresh() {
  const platform::WaitCursor wait;
  ::ZQPLAYERGAMELOGS::Filter filter;
  const int item = TeamList->currentIndex();
  filter.team = item >= 1 && Ix(item) < listTeam_.size() ? listTeam_[Ix(item)] : 0;
  const int playerItem = PlayerList->currentIndex();
  if (filter.team > 0 && playerItem >= 1 && Ix(playerItem) < listPlayerSlot_.size())
    filter.player = p_.teamSlots.Player(gamelogs::kChosenTeamSlot, listPlayerSlot_[Ix(playerItem)]).PlayerId;
  for (int m = 0; m < ::ZQPLAYERGAMELOGS::kMinimums; ++m)
    filter.minimums[Ix(m)] = MinimumBoxes[Ix(m)]->text().toStdString();
  gamelogs::LogSearch search = ::ZQPLAYERGAMELOGS::Search(p_, filter);
  rows_ = std::move(search.rows);
  captions_ = ::ZQPLAYERGAMELOGS::Captions();
  widths_ = gamelogs::ScaledWidths(::ZQPLAYERGAMELOGS::BaseWidths(), frameGeometry().width() * kLogTwips);
  // The window tells nothing: a game whose box file cannot be read lists no line, and the list ends at
  // its last row.
  FillGrid();
}

void ZQPLAYERGAMELOGS::FillGrid() { ShowRows(*Grid, captions_, widths_, rows_); }

void ZQPLAYERGAMELOGS::CaptionPressed(int column) {
  const bool ascending = gridSortOrder_ == 2;
  gamelogs::SortRows(rows_, column, ascending);
  gridSortOrder_ = ascending ? 1 : 2;
  FillGrid();
}

void ZQPLAYERGAMELOGS::Grid_DblClick(int row) {
  if (row < kFirstLineRow || Ix(row - kFirstLineRow) >= rows_.size()) return;
  if (ShowSearchedBox(p_, gamelogs::LogWindow::Players, rows_[Ix(row - kFirstLineRow)].result, ""))
    Activate();
}

void ZQPLAYERGAMELOGS::ViewPrint() {
  if (ShowReport(p_, ::ZQPLAYERGAMELOGS::ReportLines(rows_, widths_, captions_), ReportKind::GameLogs))
    Activate();
}

// ---- Box Search: Teams -----------------------------------------------------------------------------

ZqTeamGameLogs::ZqTeamGameLogs(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqTeamGameLogs");
  setWindowTitle("Box Search: Teams");
  setFont(QFont("Arial", 9));
  resize(11925 / kLogTwips, 9540 / kLogTwips);
  SetWindowTexture(*this, p);
  Grid = MakeLogGrid(this, "Grid", 90, 90, 11715, 6090);
  platform::Label(this, "Double click to view box.", 3195 / kLogTwips, 6255 / kLogTwips, 200);
  Frame1 = platform::Frame(this, "Frame1", "Search Filter and Minimums", 180 / kLogTwips, 6570 / kLogTwips,
                           9780 / kLogTwips, 2850 / kLogTwips);
  platform::Label(Frame1, "Teams", 60 / kLogTwips, 495 / kLogTwips, 50);
  TeamList = new QComboBox(Frame1);
  TeamList->setObjectName("TeamList");
  TeamList->setGeometry(900 / kLogTwips, 495 / kLogTwips, 1860 / kLogTwips, 22);
  platform::Label(Frame1, "One Team", 3960 / kLogTwips, 180 / kLogTwips, 80);
  platform::Label(Frame1, "Both Teams", 7020 / kLogTwips, 225 / kLogTwips, 80);
  // The boxes by Minimum: column of the set (0 first, 1 second) and row.
  const struct {
    const char* name;
    const char* caption;
    int column, row;
  } boxes[::ZqTeamGameLogs::kMinimums] = {
      {"PTSText", "Pts", 0, 0}, {"RebText", "Reb", 0, 1}, {"AstText", "Ast", 0, 2}, {"STText", "ST", 0, 3},
      {"BKText", "BK", 0, 4},   {"TOText", "TO", 0, 5},   {"FGAtext", "FGA", 1, 0}, {"FGMText", "FGM", 1, 1},
      {"PFText", "PF", 1, 2},   {"FTAText", "FTA", 1, 3}, {"FTMText", "FTG", 1, 4}, {"F3AText", "F3A", 1, 5},
      {"F3MText", "F3M", 1, 6}};
  const int tops[7] = {495, 810, 1125, 1440, 1755, 2070, 2385};
  const int lefts[2][2] = {{3465, 4770}, {7155, 8460}};
  for (int set = 0; set <= 1; ++set)
    for (int m = 0; m < ::ZqTeamGameLogs::kMinimums; ++m)
      MinimumBoxes[Ix(set)][Ix(m)] =
          MinimumBox(Frame1, QString("%1_%2").arg(boxes[m].name).arg(set), boxes[m].caption,
                     lefts[set][boxes[m].column], tops[boxes[m].row]);
  Command1 = LogButton(this, "Command1", "E&xit", 10170, 6615, 1545, 510);
  Command3 = LogButton(this, "Command3", "&Clear Filter", 10170, 7380, 1545, 510);
  Command4 = LogButton(this, "Command4", "View/Print/Disk", 10170, 8145, 1545, 510);
  Command2 = LogButton(this, "Command2", "&Refresh", 10170, 8910, 1545, 510);

  new platform::ScaleWithWindow(this);  // ReSize1, ReSize2

  connect(TeamList, &QComboBox::currentIndexChanged, this, [this](int item) {
    const int team = item >= 1 && Ix(item) < listTeam_.size() ? listTeam_[Ix(item)] : 0;
    LeaveSearchedTeam(p_, team);
    if (team > 0) ZQLOADTEAM::LoadTeam(p_, gamelogs::kChosenTeamSlot, team);
  });
  connect(Command1, &QPushButton::clicked, this, &QDialog::hide);
  connect(Command2, &QPushButton::clicked, this, &ZqTeamGameLogs::Refresh);
  connect(Command3, &QPushButton::clicked, this, [this] {
    for (auto& set : MinimumBoxes)
      for (QLineEdit* box : set) box->clear();
  });
  connect(Command4, &QPushButton::clicked, this, &ZqTeamGameLogs::ViewPrint);
  connect(Grid, &platform::FlexGrid::CellPressed, this, [this](int row, int column) {
    if (row < kFirstLineRow) CaptionPressed(column);
  });
  connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Grid_DblClick(row); });
  // Until the first search the grid's columns have no captions.
  captions_.assign(::ZqTeamGameLogs::Captions().size(), std::string());
  widths_ = ::ZqTeamGameLogs::SearchWidths(p_, 12000);
  FillGrid();
}

void ZqTeamGameLogs::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

void ZqTeamGameLogs::Activate() {
  TakeOwnerIcon(*this);
  ZQLOAD::LoadScores(p_);
  FillTeamCombo(p_, *TeamList, listTeam_);
  TeamList->setCurrentIndex(0);
  LeaveSearchedTeam(p_, 0);
}

void ZqTeamGameLogs::Refresh() {
  const platform::WaitCursor wait;
  ::ZqTeamGameLogs::Filter filter;
  const int item = TeamList->currentIndex();
  filter.team = item >= 1 && Ix(item) < listTeam_.size() ? listTeam_[Ix(item)] : 0;
  for (int m = 0; m < ::ZqTeamGameLogs::kMinimums; ++m) {
    filter.oneTeam[Ix(m)] = MinimumBoxes[0][Ix(m)]->text().toStdString();
    filter.bothTeams[Ix(m)] = MinimumBoxes[1][Ix(m)]->text().toStdString();
  }
  gamelogs::LogSearch search = ::ZqTeamGameLogs::Search(p_, filter);
  rows_ = std::move(search.rows);
  captions_ = ::ZqTeamGameLogs::Captions();
  widths_ = ::ZqTeamGameLogs::SearchWidths(p_, frameGeometry().width() * kLogTwips);
  FillGrid();
  const std::string note = gamelogs::SearchNote(search);
  if (!note.empty()) p_.prompts->Message(note, "Box Search: Teams");
}

void ZqTeamGameLogs::FillGrid() { ShowRows(*Grid, captions_, widths_, rows_); }

void ZqTeamGameLogs::CaptionPressed(int column) {
  const bool ascending = gridSortOrder_ == 2;
  gamelogs::SortRows(rows_, column, ascending);
  gridSortOrder_ = ascending ? 1 : 2;
  FillGrid();
}

void ZqTeamGameLogs::Grid_DblClick(int row) {
  if (row < kFirstLineRow || Ix(row - kFirstLineRow) >= rows_.size()) return;
  if (ShowSearchedBox(p_, gamelogs::LogWindow::Teams, rows_[Ix(row - kFirstLineRow)].result, "")) Activate();
}

void ZqTeamGameLogs::ViewPrint() {
  if (ShowReport(p_, ::ZqTeamGameLogs::ReportLines(rows_, widths_, captions_), ReportKind::GameLogs))
    Activate();
}

// ---- Team vs Team Game Logs ------------------------------------------------------------------------

ZqTeamVsTeam::ZqTeamVsTeam(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqTeamVsTeam");
  setWindowTitle("Team vs Team Game Logs");
  setFont(QFont("Arial", 9));
  resize(17610 / kLogTwips, 10005 / kLogTwips);
  TeamList = new QListWidget(this);
  TeamList->setObjectName("TeamList");
  TeamList->setSelectionMode(QAbstractItemView::MultiSelection);
  TeamList->setGeometry(45 / kLogTwips, 90 / kLogTwips, 2355 / kLogTwips, 9210 / kLogTwips);
  ClearCommand = LogButton(this, "ClearCommand", "Clear", 90, 9495, 1050, 420);
  SelectAllCommand = LogButton(this, "SelectAllCommand", "Select All", 1305, 9495, 1050, 420);
  Grid = MakeLogGrid(this, "Grid", 2565, 90, 14910, 4380);
  SumGrid = MakeLogGrid(this, "SumGrid", 2565, 4635, 10815, 5280);
  QFont gridFont("Arial");
  gridFont.setPointSizeF(9.75);
  Grid->setFont(gridFont);
  SumGrid->setFont(gridFont);
  QFont bold = gridFont;
  bold.setBold(true);
  QLabel* label =
      platform::Label(this, "Games Must Include:", 14265 / kLogTwips, 6030 / kLogTwips, 3210 / kLogTwips);
  label->setObjectName("Label1");
  label->resize(label->width(), 285 / kLogTwips);
  label->setFont(bold);
  MustIncludeList = new QComboBox(this);
  MustIncludeList->setObjectName("MustIncludeList");
  MustIncludeList->setGeometry(14220 / kLogTwips, 6300 / kLogTwips, 2805 / kLogTwips, 24);
  MustIncludeList->setFont(bold);
  // A flat back colour: the style's own combo box paints a gradient over it.
  MustIncludeList->setStyleSheet(
      "QComboBox { background-color: " + platform::CssColor(255 + 256 * 255 + 65536 * 192) +
      "; border: 1px solid gray; }");
  RefreshCommand = LogButton(this, "RefreshCommand", "Refresh", 14940, 7425, 1320, 510);
  ViewPrintCommand = LogButton(this, "ViewPrintCommand", "View/Print", 14940, 8235, 1320, 510);
  CloseCommand = LogButton(this, "CloseCommand", "Close", 14940, 9045, 1320, 510);
  for (QPushButton* b : {RefreshCommand, ViewPrintCommand, CloseCommand}) b->setFont(bold);

  new platform::ScaleWithWindow(this);  // ReSize1

  const double gridWidth = 14910, sumWidth = 10815;
  const double gridShares[8] = {0.075, 0.045, 0.13, 0.13, 0.13, 0.13, 0.13, 0.99};
  const double sumShares[7] = {0.18, 0.18, 0.18, 0.18, 0.12, 0, 0};
  Grid->SetCols(8);
  SumGrid->SetCols(7);
  for (int c = 0; c < 8; ++c) {
    Grid->SetColWidthTwips(c, numtext::CLng(gridShares[c] * gridWidth));
    Grid->SetTextMatrix(0, c, ::ZqTeamVsTeam::GridCaptions()[Ix(c)]);
  }
  for (int c = 0; c < 7; ++c) {
    SumGrid->SetColWidthTwips(c, numtext::CLng(sumShares[c] * sumWidth));
    SumGrid->SetTextMatrix(0, c, ::ZqTeamVsTeam::SumCaptions()[Ix(c)]);
    SumGrid->setColumnHidden(c, sumShares[c] == 0);
  }

  connect(SelectAllCommand, &QPushButton::clicked, TeamList, &QListWidget::selectAll);
  connect(ClearCommand, &QPushButton::clicked, this, &ZqTeamVsTeam::Clear);
  connect(CloseCommand, &QPushButton::clicked, this, [this] {
    ClearGrids();
    hide();
  });
  connect(RefreshCommand, &QPushButton::clicked, this, &ZqTeamVsTeam::Refresh);
  connect(ViewPrintCommand, &QPushButton::clicked, this, &ZqTeamVsTeam::ViewPrint);
  connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Grid_DblClick(row); });
}

void ZqTeamVsTeam::ClearGrids() {
  Grid->SetRows(1);
  SumGrid->SetRows(1);
  listing_ = {};
}

void ZqTeamVsTeam::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

void ZqTeamVsTeam::Activate() {
  TakeOwnerIcon(*this);
  listTeam_ = ::ZqTeamVsTeam::ListTeam(p_);
  TeamList->clear();
  MustIncludeList->clear();
  MustIncludeList->addItem(QString(99, '-'));
  for (int t : listTeam_) {
    const QString name = Q(p_.league.Teams[Ix(t)].City.trimmed());
    TeamList->addItem(name);
    MustIncludeList->addItem(name);
  }
  MustIncludeList->setCurrentIndex(0);
  const int rosterTeam = ::ZqTeamVsTeam::RosterTeam(p_, RosterShown());
  if (const int row = SelectTeam(rosterTeam); row >= 0) MustIncludeList->setCurrentIndex(row + 1);
  if (p_.session.flags.GameInProgress) {
    for (Side side : kSides) SelectTeam(p_.teamSlots.SlotTeam[side]);
    Refresh();
  }
}

void ZqTeamVsTeam::Clear() {
  TeamList->clearSelection();
  SelectTeam(::ZqTeamVsTeam::RosterTeam(p_, RosterShown()));
}

int ZqTeamVsTeam::SelectTeam(int team) {
  if (team <= 0) return -1;
  for (std::size_t i = 0; i < listTeam_.size(); ++i) {
    if (listTeam_[i] != team) continue;
    TeamList->item(static_cast<int>(i))->setSelected(true);
    return static_cast<int>(i);
  }
  return -1;
}

void ZqTeamVsTeam::Refresh() {
  std::vector<int> selected;
  for (int i = 0; i < TeamList->count(); ++i)
    if (TeamList->item(i)->isSelected() && Ix(i) < listTeam_.size()) selected.push_back(listTeam_[Ix(i)]);
  const int must = MustIncludeList->currentIndex();
  const int mustInclude = must >= 1 && Ix(must - 1) < listTeam_.size() ? listTeam_[Ix(must - 1)] : 0;
  ::ZqTeamVsTeam::Listing listing;
  {
    const platform::WaitCursor wait;
    listing = ::ZqTeamVsTeam::Search(p_, selected, mustInclude, listTeam_);
  }
  if (listing.title == "Invalid Selection!") {
    p_.prompts->Message(listing.message, listing.title);
    return;
  }
  listing_ = std::move(listing);
  Grid->SetRows(static_cast<int>(listing_.games.size()) + 1);
  for (std::size_t r = 0; r < listing_.games.size(); ++r)
    for (std::size_t c = 0; c < listing_.games[r].cells.size(); ++c)
      Grid->SetTextMatrix(static_cast<int>(r + 1), static_cast<int>(c), listing_.games[r].cells[c]);
  SumGrid->SetRows(static_cast<int>(listing_.pairs.size()) + 1);
  for (std::size_t r = 0; r < listing_.pairs.size(); ++r)
    for (std::size_t c = 0; c < listing_.pairs[r].size(); ++c)
      SumGrid->SetTextMatrix(static_cast<int>(r + 1), static_cast<int>(c), listing_.pairs[r][c]);
  if (!listing_.message.empty()) p_.prompts->Message(listing_.message, listing_.title);
}

void ZqTeamVsTeam::Grid_DblClick(int row) {
  if (row < 1 || Ix(row - 1) >= listing_.games.size()) return;
  if (ShowSearchedBox(p_, gamelogs::LogWindow::TeamVsTeam, 0, listing_.games[Ix(row - 1)].boxFile))
    Activate();
}

void ZqTeamVsTeam::ViewPrint() {
  if (ShowReport(p_, ::ZqTeamVsTeam::ReportLines(listing_), ReportKind::TeamVersusGameLogs)) Activate();
}

}  // namespace ui
