#include "gamescreen/ui/zqgameplan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <cmath>
#include <string>

#include "folders/strategy_pictures.h"
#include "gamescreen/strategy/computer_game_plan.h"
#include "gamescreen/ui/compact_grid.h"
#include "gamescreen/ui/zqdefense_picture.h"
#include "gamescreen/ui/zqgameplanteamchoose.h"
#include "platform/fixed_font.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "platform/scale_with_window.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

using platform::Q;

using platform::Button;
using platform::CssColor;
using platform::Frame;
using platform::Label;

QComboBox* Combo(QWidget* parent, const char* name, const QStringList& items, int x, int y, int w) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems(items);
  c->setGeometry(x, y, w, 24);
  return c;
}

// An adjustment bar of a frame: bar `index`, its label and tool tip, in row `row` of the frame.
struct BarPlace {
  int index;
  const char* label;
  const char* tip;
};

}  // namespace

ZQGAMEPLAN::ZQGAMEPLAN(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQGAMEPLAN");
  setWindowTitle("Veltro! Ruduvadodu Game Plan");
  resize(900, 620);

  Frame2 = Frame(this, "Frame2", "", 10, 5, 880, 570);
  TeamLabel = new QLabel(Frame2);
  TeamLabel->setObjectName("TeamLabel");
  TeamLabel->setTextFormat(Qt::PlainText);
  TeamLabel->setGeometry(10, 18, 400, 30);
  TeamLabel->setAutoFillBackground(true);
  QFont big = TeamLabel->font();
  big.setPointSize(14);
  big.setBold(true);
  TeamLabel->setFont(big);
  LogoImage = new QLabel(Frame2);
  LogoImage->setObjectName("LogoImage");
  LogoImage->setGeometry(740, 12, 40, 40);
  LogoImage->setScaledContents(true);
  CoachImage = new QLabel(Frame2);
  CoachImage->setObjectName("CoachImage");
  CoachImage->setGeometry(800, 12, 60, 90);
  CoachImage->setScaledContents(true);

  GamePlanList = new QListWidget(Frame2);
  GamePlanList->setObjectName("GamePlanList");
  GamePlanList->setGeometry(10, 55, 260, 200);
  GamePlanList->setFont(platform::FixedColumnFont());
  GamePlanList->setToolTip("Double-click to change opponent for a game plan.");
  Command4 = Button(Frame2, "Command4", "Clear Player Defense", 10, 262, 260);

  // The three frames of adjustment bars, top to bottom.
  const std::vector<BarPlace> offense = {{0, "Fastbreak", nullptr}, {1, "Drive", nullptr},
                                         {2, "Inside", nullptr},    {3, "Outside", nullptr},
                                         {4, "Three", nullptr},     {15, "Crash Boards", nullptr}};
  const std::vector<BarPlace> coverages = {{5, "Off", "Play 'off' poor shooters."},
                                           {6, "Loose", "Play 'loose' against poor shooters."},
                                           {7, "Tight", "Play 'tight' against good shooters."},
                                           {8, "Deny", "Deny the ball to good shooters."},
                                           {9, "Foul", nullptr}};
  const std::vector<BarPlace> defense = {{10, "Press/Trap", nullptr},   {11, "Inside Help", nullptr},
                                         {12, "Outside Help", nullptr}, {13, "Use Zones", nullptr},
                                         {14, "Double", nullptr},       {16, "Crash Boards", nullptr}};
  auto placeBars = [this](QGroupBox* frame, const std::vector<BarPlace>& bars) {
    int y = 22;
    for (const BarPlace& b : bars) {
      QLabel* label = Label(frame, b.label, 10, y, 80);
      if (b.tip) label->setToolTip(b.tip);
      auto* bar = new QScrollBar(Qt::Horizontal, frame);
      bar->setObjectName(QString("OffScroll_%1").arg(b.index));
      bar->setRange(0, 4);
      bar->setPageStep(1);
      bar->setGeometry(90, y + 2, 85, 16);
      OffScroll[static_cast<std::size_t>(b.index)] = bar;
      y += 26;
    }
    return y;
  };
  QGroupBox* offFrame =
      Frame(Frame2, "OffAdjustmentsFrame", "Off Adjustments (least..most)", 280, 55, 185, 215);
  const int paceY = placeBars(offFrame, offense);
  Label(offFrame, "Overall Pace", 10, paceY + 4, 80);
  OverallPaceList = Combo(offFrame, "OverallPaceList", {"Very Slow", "Slow", "Average", "Fast", "Very Fast"},
                          90, paceY + 2, 85);
  OverallPaceList->setToolTip(" Set Team Pace Of Play To Slower Or Faster Than Real Life. ");
  QGroupBox* coverFrame =
      Frame(Frame2, "DefCoveragesFrame", "Def Coverages (least..most)", 475, 105, 185, 185);
  const int checkY = placeBars(coverFrame, coverages);
  ComputerMatchupCheck = new QCheckBox("Computer Set Matchups", coverFrame);
  ComputerMatchupCheck->setObjectName("ComputerMatchupCheck");
  ComputerMatchupCheck->setToolTip(" Computer Set Man Defensive Matchups ");
  ComputerMatchupCheck->setGeometry(10, checkY + 2, 170, 22);
  QGroupBox* defFrame =
      Frame(Frame2, "DefAdjustmentsFrame", "Def Adjustments (least..most)", 670, 105, 185, 185);
  placeBars(defFrame, defense);

  QGroupBox* frame9 = Frame(Frame2, "Frame9", "Specific Player Coverage vs Next Opponent", 10, 295, 860, 265);
  Label(frame9, "Default Usage", 10, 23, 90);
  DefaultUsageList = Combo(frame9, "DefaultUsageList", {"25%", "50%", "75%", "100%"}, 100, 20, 80);
  DefaultUsageList->setToolTip(" Select a default setting for how often the selected defense is applied. ");
  Label(frame9, "Click grid to modify defense.", 200, 23, 250);
  Grid = new platform::FlexGrid(frame9);
  Grid->setObjectName("Grid");
  Grid->setGeometry(10, 50, 840, 205);
  UseCompactGrid(*Grid);

  Command2 = Button(this, "Command2", "&Computer Game Plan", 580, 584, 190);
  Command1 = Button(this, "Command1", "&Ok", 780, 584, 110);
  Label(this, "Rotations and depth charts are also exported as part of the game plan.", 10, 587, 540);

  connect(GamePlanList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ChoosePlan(GamePlanList->row(item)); });
  connect(GamePlanList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ChangeOpponent(GamePlanList->row(item)); });
  connect(Grid, &platform::FlexGrid::CellPressed, this, [this](int row, int column) {
    ::ZQGAMEPLAN::GridClick(p_, view_, row, column);
    DisplayGrid();
  });
  for (int i = 0; i < ::ZQGAMEPLAN::kAdjustmentBars; ++i) {
    connect(OffScroll[static_cast<std::size_t>(i)], &QScrollBar::valueChanged, this,
            [this, i](int value) { ::ZQGAMEPLAN::SetAdjustmentBar(p_, i, value); });
  }
  connect(DefaultUsageList, &QComboBox::activated, this, [this](int row) {
    ::ZQGAMEPLAN::SetDefaultUsage(p_, row);
    DisplayGrid();
  });
  connect(Command4, &QPushButton::clicked, this, [this] {
    ::ZQGAMEPLAN::ClearPlayerDefense(p_);
    DisplayGrid();
  });
  connect(ComputerMatchupCheck, &QCheckBox::clicked, this,
          [this](bool checked) { ::ZQGAMEPLAN::ComputerMatchupsClick(p_, checked ? 1 : 0); });
  connect(Command2, &QPushButton::clicked, this, [this] {
    ::ZQGAMEPLAN::ComputerGamePlan(p_);
    DisplayGamePlan();
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    ::ZQGAMEPLAN::Ok(p_, OverallPaceList->currentIndex(), ComputerMatchupCheck->isChecked() ? 1 : 0);
    accept();
  });

  SetWindowTexture(*this, p_);
  new platform::ScaleWithWindow(this);
}

void ZQGAMEPLAN::ShowFor(Program& p, QWidget* parent) {
  ZQGAMEPLAN window(p, parent);
  window.exec();
}

void ZQGAMEPLAN::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  Refresh();
}

void ZQGAMEPLAN::Refresh() {
  Grid->clear();
  Grid->SetRows(0);
  {
    const QSignalBlocker quiet(DefaultUsageList);
    DefaultUsageList->setCurrentIndex(
        p_.strategy.DefaultUsage >= 0 && p_.strategy.DefaultUsage <= 3 ? p_.strategy.DefaultUsage : -1);
  }
  // Outside a game every plan can be chosen and cleared; in a game only the plan shown.
  const bool outsideGame = !p_.session.flags.GameInProgress;
  Command4->setEnabled(outsideGame);
  GamePlanList->setEnabled(outsideGame);
  FillPlanList();
  DisplayGamePlan();
}

void ZQGAMEPLAN::FillPlanList() {
  const std::vector<std::string> items = ::ZQGAMEPLAN::Activate(p_);
  GamePlanList->clear();
  for (const std::string& item : items) GamePlanList->addItem(Q(item));
}

void ZQGAMEPLAN::DisplayGamePlan() {
  Frame2->setTitle(Q(::ZQGAMEPLAN::DisplayGamePlan(p_)));
  const int team = p_.strategy.PlanTeam;
  if (team >= 1 && team <= kLeagueTeams) {
    const TeamRecord& t = p_.league.Teams[static_cast<std::size_t>(team)];
    TeamLabel->setText(Q(t.City.trimmed()));
    TeamLabel->setStyleSheet(QString("color: %1; background-color: %2;")
                                 .arg(CssColor(t.RoadForeColor), CssColor(t.RoadBackColor)));
  } else {
    TeamLabel->clear();
  }
  DisplayPictures();
  ComputerMatchupCheck->setChecked(::ZQGAMEPLAN::ComputerMatchupsChecked(p_) == 1);
  OverallPaceList->setCurrentIndex(::ZQGAMEPLAN::OverallPaceRow(p_));
  // The bars show the plan's values without writing them back: a stored value beyond the bar stays
  // until the bar is moved.
  for (int i = 0; i < ::ZQGAMEPLAN::kAdjustmentBars; ++i) {
    QScrollBar* bar = OffScroll[static_cast<std::size_t>(i)];
    const QSignalBlocker quiet(bar);
    bar->setValue(::ZQGAMEPLAN::AdjustmentBar(p_, i));
  }
  DisplayGrid();
}

void ZQGAMEPLAN::DisplayGrid() {
  view_ = ::ZQGAMEPLAN::DisplayGrid(p_);
  Grid->clear();
  const int rows = static_cast<int>(view_.Cells.size());
  // A plan without an opponent shows no grid at all.
  const bool shown = p_.strategy.ShownOpponent != 0;
  Grid->setEnabled(shown);
  if (!shown) {
    Grid->SetRows(0);
    return;
  }
  Grid->SetRows(rows);
  Grid->SetCols(14);
  Grid->SetFixedRows(1);
  Grid->SetFixedCols(7);
  Grid->SetTexts(view_.Cells);
  const int w = static_cast<int>(std::lround((Grid->WidthTwips() - 1600) * 0.0833));
  Grid->SetColWidthTwips(0, 300);
  Grid->SetColWidthTwips(1, 1200);
  for (int c = 2; c <= 12; ++c) Grid->SetColWidthTwips(c, w);
  Grid->SetColWidthTwips(13, w + 100);
}

void ZQGAMEPLAN::DisplayPictures() {
  const int team = p_.strategy.PlanTeam;
  CoachImage->resize(static_cast<int>(CoachImage->height() * 0.666), CoachImage->height());
  const QPixmap coach = LoadStrategyPicture(::ZQDEFENSE::CoachPictureFile(p_, team));
  CoachImage->setPixmap(coach);
  CoachImage->setVisible(!coach.isNull());
  const QPixmap logo = LoadStrategyPicture(::ZQDEFENSE::LogoFile(p_, team));
  LogoImage->setPixmap(logo);
  LogoImage->setVisible(!logo.isNull());
}

void ZQGAMEPLAN::ChoosePlan(int position) {
  ::ZQGAMEPLAN::ChoosePlan(p_, position);
  DisplayGamePlan();
}

void ZQGAMEPLAN::ChangeOpponent(int position) {
  if (!::ZQGAMEPLAN::ChangeOpponentAllowed(p_, position)) return;
  if (!TeamChoose) TeamChoose = new ZqGamePlanTeamChoose(p_, this);
  TeamChoose->exec();
  FillPlanList();
  const int plan = p_.strategy.CurrentPlan;
  GamePlanList->setCurrentRow(plan);
  ChoosePlan(plan);
}

}  // namespace ui
