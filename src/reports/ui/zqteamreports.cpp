#include "reports/ui/zqteamreports.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/fixed_font.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "platform/scale_with_window.h"
#include "program/program.h"
#include "reports/team/team_stat_grid.h"
#include "shell/ui/window_texture.h"

namespace ui {
namespace {

using platform::Q;

constexpr int kTeamReportsTwips = 15;
constexpr int kTeamSideGridWidth = 300;  // pixels, the roster list's and the other small grids'
// The right edge of the statistics grid and of the game list, whose header and lines of 113 fixed-column
// characters it gives room to beside the small grids, with the list's scroll bar.
constexpr int kRightEdge = 1180;

QString TeamColours(std::int32_t fore, std::int32_t back) {
  return "color: " + platform::CssColor(fore) + "; background-color: " + platform::CssColor(back) + ";";
}

// The list's rows become `texts`, the row `current` chosen (-1: none).
void SetTeamReportRows(QListWidget* list, const std::vector<std::string>& texts, int current) {
  const QSignalBlocker blocker(list);
  bool same = list->count() == static_cast<int>(texts.size());
  for (int r = 0; same && r < list->count(); ++r)
    same = list->item(r)->text() == Q(texts[static_cast<std::size_t>(r)]);
  if (!same) {
    list->clear();
    for (const std::string& text : texts) list->addItem(Q(text));
  }
  list->setCurrentRow(current);
}

void DrawTeamGrid(platform::FlexGrid* grid, const ::ZQTEAMREPORTS::GridModel& m) {
  const QSignalBlocker blocker(grid);
  grid->SetRows(m.Rows());
  grid->SetCols(m.Cols());
  grid->SetFixedRows(std::min(1, m.Rows()));
  grid->ClearTexts();
  grid->SetTexts(m.cells);
  for (int c = 0; c < m.Cols(); ++c) {
    grid->setColumnHidden(c, m.Width(c) == 0);
    if (m.Width(c) > 0) grid->SetColWidthTwips(c, m.Width(c));
    if (QTableWidgetItem* cell = grid->item(0, c)) {
      cell->setBackground(platform::StoredColor(m.FixedBack));
      cell->setForeground(platform::StoredColor(m.FixedFore));
    }
  }
}

void ShowTeamPicture(QLabel* image, const std::string& path) {
  QPixmap picture;
  if (!path.empty()) picture.load(Q(path));
  if (picture.isNull()) {
    image->clear();
    return;
  }
  image->setPixmap(picture.scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QLabel* TeamReportsLabel(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(x, y, w, h);
  return label;
}

platform::FlexGrid* TeamReportsGrid(QWidget* parent, const char* name) {
  auto* grid = new platform::FlexGrid(parent);
  grid->setObjectName(name);
  grid->setWordWrap(false);
  grid->verticalHeader()->setDefaultSectionSize(18);
  return grid;
}

}  // namespace

ZQTEAMREPORTS::ZQTEAMREPORTS(Program& p, QWidget* parent)
    : QDialog(parent),
      p_(p),
      logic_(p, ::ZQTEAMREPORTS::Measures{(kTeamSideGridWidth - 4) * kTeamReportsTwips,
                                          (kTeamSideGridWidth - 4) * kTeamReportsTwips}) {
  setObjectName("ZQTEAMREPORTS");
  setWindowTitle("Veltro! Ruduvadodu Team Reports");
  TakeOwnerIcon(*this);
  SetWindowTexture(*this, p_);
  resize(kRightEdge + 8, 664);
  BuildControls();
  logic_.Form_Load();
  Draw();
  new platform::ScaleWithWindow(this);  // ReSize1
}

void ZQTEAMREPORTS::BuildControls() {
  TeamList = new QListWidget(this);
  TeamList->setObjectName("TeamList");
  TeamList->setGeometry(8, 8, 190, 330);
  connect(TeamList, &QListWidget::currentRowChanged, this,
          [this](int row) { Act([&] { logic_.TeamList_Click(row); }); });

  SeasonModeLabel = TeamReportsLabel(this, "SeasonModeLabel", 8, 344, 190, 20);
  SeasonModeLabel->setAlignment(Qt::AlignCenter);

  Frame2 = platform::Frame(this, "Frame2", "Statistics", 8, 368, 190, 50);
  RealOption = new QRadioButton("Real", Frame2);
  RealOption->setObjectName("RealOption");
  RealOption->setGeometry(10, 20, 80, 22);
  ComputerOption = new QRadioButton("Replay", Frame2);
  ComputerOption->setObjectName("ComputerOption");
  ComputerOption->setGeometry(100, 20, 80, 22);
  connect(RealOption, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Act([&] { logic_.RealOption_Click(); });
  });
  connect(ComputerOption, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Act([&] { logic_.ComputerOption_Click(); });
  });

  Frame1 = platform::Frame(this, "Frame1", "Build Report", 8, 424, 190, 50);
  OneTeamOption = new QRadioButton("One Team", Frame1);
  OneTeamOption->setObjectName("OneTeamOption");
  OneTeamOption->setGeometry(10, 20, 85, 22);
  AllTeamsOption = new QRadioButton("All Teams", Frame1);
  AllTeamsOption->setObjectName("AllTeamsOption");
  AllTeamsOption->setGeometry(100, 20, 85, 22);
  connect(OneTeamOption, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Act([&] { logic_.OneTeamOption_Click(); });
  });
  connect(AllTeamsOption, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Act([&] { logic_.AllTeamsOption_Click(); });
  });

  Command2 = platform::Button(this, "Command2", "View/Print", 8, 482, 190);
  // The hourglass and the locked grids and game list last while every team is shown in turn, not while
  // the report is shown.
  logic_.ShowAllTeamsBusy = [this](bool busy) {
    if (busy) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
    for (QWidget* control :
         {static_cast<QWidget*>(Grid), static_cast<QWidget*>(RosterGrid), static_cast<QWidget*>(BoxList)})
      control->setEnabled(!busy);
  };
  // The logic activates the window again once the report viewer closes.
  connect(Command2, &QPushButton::clicked, this, [this] { Act([&] { logic_.Command2_Click(); }); });
  ViewPrintGameScoreCommand =
      platform::Button(this, "ViewPrintGameScoreCommand", "View/Print Scores", 8, 514, 190);
  connect(ViewPrintGameScoreCommand, &QPushButton::clicked, this,
          [this] { Act([&] { logic_.ViewPrintGameScoreCommand_Click(); }); });
  Command1 = platform::Button(this, "Command1", "&Ok", 8, 630, 190);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  // The panel behind the team's labels, in the team's colours.
  Picture1 = new QWidget(this);
  Picture1->setObjectName("Picture1");
  Picture1->setGeometry(206, 8, kRightEdge - 206, 76);
  Picture1->setAutoFillBackground(true);
  LogoImage = TeamReportsLabel(Picture1, "LogoImage", 4, 4, 68, 68);
  TeamLabel = TeamReportsLabel(Picture1, "TeamLabel", 80, 6, 620, 26);
  QFont big = TeamLabel->font();
  big.setPointSize(13);
  big.setBold(true);
  TeamLabel->setFont(big);
  AbbrevLabel = TeamReportsLabel(Picture1, "AbbrevLabel", 80, 44, 50, 20);
  AbbrevLabel->setAlignment(Qt::AlignCenter);
  RecordLabel = TeamReportsLabel(Picture1, "RecordLabel", 140, 44, 200, 20);
  CoachLabel = TeamReportsLabel(Picture1, "CoachLabel", 350, 44, 300, 20);
  CoachImage = TeamReportsLabel(Picture1, "CoachImage", 714, 4, 68, 68);
  CoachImage->hide();

  SSTab1 = new QTabBar(this);
  SSTab1->setObjectName("SSTab1");
  SSTab1->setGeometry(206, 90, kRightEdge - 206, 26);
  for (const char* caption : ::ZQTEAMREPORTS::kStatTabCaptions) SSTab1->addTab(caption);
  connect(SSTab1, &QTabBar::currentChanged, this,
          [this](int tab) { Act([&] { logic_.SSTab1_Click(tab); }); });
  Grid = TeamReportsGrid(this, "Grid");
  Grid->setGeometry(206, 116, kRightEdge - 206, 280);
  connect(Grid, &platform::FlexGrid::CellPressed, this,
          [this](int row, int col) { Act([&] { logic_.Grid_Click(row, col); }); });

  TeamTab = new QTabWidget(this);
  TeamTab->setObjectName("TeamTab");
  TeamTab->setGeometry(206, 402, kTeamSideGridWidth + 8, 254);
  const auto page = [this](const char* caption, const char* name) {
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(2, 2, 2, 2);
    platform::FlexGrid* grid = TeamReportsGrid(holder, name);
    layout->addWidget(grid);
    TeamTab->addTab(holder, caption);
    return grid;
  };
  RosterGrid = page("Roster", "RosterGrid");
  TeamGrid = page("Team", "TeamGrid");
  HighGrid = page("Highs", "HighGrid");
  LowGrid = page("Lows", "LowGrid");
  for (platform::FlexGrid* g : {TeamGrid, HighGrid, LowGrid})
    g->setFont(platform::FixedColumnFont(9.75, QFont::Bold));
  connect(TeamTab, &QTabWidget::currentChanged, this, [this](int tab) { logic_.TeamTab_Click(tab); });
  connect(RosterGrid, &platform::FlexGrid::CellPressed, this, [this](int row, int) {
    ActThenReturn([&] {
      if (logic_.RosterGrid_Click(row) && ShowPlayerCard) ShowPlayerCard(p_, this);
    });
  });

  const int listLeft = 206 + kTeamSideGridWidth + 16;
  HeaderLabel = TeamReportsLabel(this, "HeaderLabel", listLeft, 402, kRightEdge - listLeft, 18);
  const QFont small = platform::FixedColumnFont(7);
  HeaderLabel->setFont(small);
  HeaderLabel->setText("Date");
  BoxList = new QListWidget(this);
  BoxList->setObjectName("BoxList");
  BoxList->setGeometry(listLeft, 420, kRightEdge - listLeft, 236);
  BoxList->setFont(small);
  BoxList->setToolTip("Double Click game to view box.");
  connect(BoxList, &QListWidget::currentRowChanged, this, [this](int row) { logic_.BoxList_Click(row); });
  connect(BoxList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const int row = BoxList->row(item);
    ActThenReturn([&] { logic_.BoxList_DblClick(row); });
  });
}

void ZQTEAMREPORTS::ShowModal() { exec(); }

void ZQTEAMREPORTS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Act([&] { logic_.Form_Activate(); });
}

void ZQTEAMREPORTS::reject() { Command1_Click(); }

void ZQTEAMREPORTS::Command1_Click() {
  logic_.Command1_Click();
  QDialog::done(QDialog::Accepted);
}

void ZQTEAMREPORTS::Act(const std::function<void()>& act) {
  act();
  Draw();
}

void ZQTEAMREPORTS::ActThenReturn(const std::function<void()>& act) {
  act();
  Draw();
  Act([&] { logic_.Form_Activate(); });
}

void ZQTEAMREPORTS::Draw() {
  const ::ZQTEAMREPORTS::View& v = logic_.view();
  SetTeamReportRows(TeamList, v.TeamList, v.TeamListIndex);
  {
    const QSignalBlocker blocker(SSTab1);
    SSTab1->setCurrentIndex(v.Tab);
  }
  {
    const QSignalBlocker blocker(TeamTab);
    TeamTab->setCurrentIndex(v.TeamTab);
  }
  for (QRadioButton* option : {RealOption, ComputerOption, OneTeamOption, AllTeamsOption})
    option->blockSignals(true);
  (v.RealOption ? RealOption : ComputerOption)->setChecked(true);
  (v.OneTeamOption ? OneTeamOption : AllTeamsOption)->setChecked(true);
  for (QRadioButton* option : {RealOption, ComputerOption, OneTeamOption, AllTeamsOption})
    option->blockSignals(false);

  DrawTeamGrid(Grid, v.Grid);
  DrawTeamGrid(RosterGrid, v.RosterGrid);
  RosterGrid->setStyleSheet(
      "QTableWidget { background-color: " + platform::CssColor(v.RosterGrid.OutsideBack) + "; }");
  DrawTeamGrid(TeamGrid, v.TeamGrid);
  DrawTeamGrid(HighGrid, v.HighGrid);
  DrawTeamGrid(LowGrid, v.LowGrid);
  SetTeamReportRows(BoxList, v.BoxList, v.BoxListIndex);

  TeamLabel->setText(Q(v.TeamLabel));
  RecordLabel->setText(Q(v.RecordLabel));
  CoachLabel->setText(Q(v.CoachLabel));
  AbbrevLabel->setText(Q(v.AbbrevLabel));
  HeaderLabel->setText(Q(v.HeaderLabel));
  const QString colours = TeamColours(v.LabelFore, v.LabelBack);
  Picture1->setStyleSheet("QWidget#Picture1 { background-color: " + platform::CssColor(v.LabelBack) + "; }");
  TeamLabel->setStyleSheet(colours);
  HeaderLabel->setStyleSheet(colours);
  RecordLabel->setStyleSheet("color: " + platform::CssColor(v.LabelFore) + ";");
  CoachLabel->setStyleSheet("color: " + platform::CssColor(v.LabelFore) + ";");
  AbbrevLabel->setStyleSheet(TeamColours(v.LabelBack, v.LabelFore));
  ShowTeamPicture(LogoImage, v.LogoPicture);
  ShowTeamPicture(CoachImage, v.CoachPicture);
  CoachImage->setVisible(!v.CoachPicture.empty());
  SeasonModeLabel->setText(v.Playoffs ? "Playoffs" : "Regular Season");
  SeasonModeLabel->setStyleSheet(v.Playoffs ? "background-color: rgb(255, 0, 0);" : "");
}

}  // namespace ui
