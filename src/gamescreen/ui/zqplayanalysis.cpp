#include "gamescreen/ui/zqplayanalysis.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "cards/ui/zqplayercard.h"
#include "gamescreen/ui/compact_grid.h"
#include "gamescreen/ui/tool_controls.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

namespace pa = ::ZqPlayAnalysis;
using platform::Frame;
using platform::Label;
using tool::Combo;
using tool::Fill;
using tool::NamedLabel;
using tool::Q;

using base::Ix;

// The lists' vocabulary, in list order.
const std::vector<std::string> kLocationItems{"Inside", "Outside", "Three"};
const std::vector<std::string> kOpenItems{"0", "*", "**", "***", "Ball"};
const std::vector<std::string> kUsageItems{std::string(14, '-'), "!", "!!", "!!!"};
const std::vector<std::string> kDefUsageItems{std::string(17, '-'), "!", "!!", "!!!"};
const std::vector<std::string> kPressureItems{"None", "Halfcourt Trap", "Halfcourt Pressure",
                                              "Fullcourt Trap", "Fullcourt Pressure"};
const std::vector<std::string> kHelpItems{"Normal", "Inside", "Outside", "Strong Inside", "Strong Outside"};
const std::vector<std::string> kPaceItems{"Very Slow", "Slow", "Normal", "Fast", "Very Fast"};
const std::vector<std::string> kDoubleItems{"Double None", "Double All"};
constexpr std::array<pa::PlayTabKind, 5> kTabs{pa::PlayTabKind::Play, pa::PlayTabKind::Inside,
                                               pa::PlayTabKind::Outside, pa::PlayTabKind::Three,
                                               pa::PlayTabKind::Drive};

std::vector<std::string> EnergyItems() {
  std::vector<std::string> items;
  for (int i = 0; i <= 100; ++i) items.push_back(pa::EnergyItem(i));
  return items;
}

std::vector<std::string> CoverageItems() {
  return {pa::kCoverageNames.begin() + 1, pa::kCoverageNames.end()};
}

std::string SlotName(const char* name, int k) { return std::string(name) + "_" + std::to_string(k); }

platform::FlexGrid* Grid(QWidget* parent, const char* name, int rows, int cols, int x, int y, int w, int h) {
  auto* g = new platform::FlexGrid(parent);
  g->setObjectName(name);
  UseCompactGrid(*g);
  g->setGeometry(x, y, w, h);
  g->SetRows(rows);
  g->SetCols(cols);
  g->SetFixedRows(1);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int r = 0; r < rows; ++r) g->setRowHeight(r, h * 15 / 6 / 15);  // a sixth of the height
  return g;
}

// Heading cells in the offense team's colours.
void ColourHeadings(platform::FlexGrid* grid, std::int32_t back, std::int32_t fore) {
  const QColor b(back & 0xff, (back >> 8) & 0xff, (back >> 16) & 0xff);
  const QColor f(fore & 0xff, (fore >> 8) & 0xff, (fore >> 16) & 0xff);
  for (int c = 0; c < grid->Cols(); ++c) {
    if (QTableWidgetItem* cell = grid->item(0, c)) {
      cell->setBackground(b);
      cell->setForeground(f);
    }
  }
}

void DrawGrid(platform::FlexGrid* grid, const auto& cells) {
  for (std::size_t r = 0; r < cells.size(); ++r) {
    for (std::size_t c = 0; c < cells[r].size(); ++c)
      grid->SetTextMatrix(static_cast<int>(r), static_cast<int>(c), cells[r][c]);
  }
}

}  // namespace

ZqPlayAnalysis::ZqPlayAnalysis(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqPlayAnalysis");
  ShowPlayerCard = [](Program& q, int player, QWidget* owner) {
    q.roster.SelectedPlayer = static_cast<std::int16_t>(player);
    ui::ShowPlayerCard(q, owner);
  };
  setWindowTitle("Veltro! Ruduvadodu Play Analysis");
  resize(1000, 800);
  SetWindowTexture(*this, p_, kDefaultTextureFile);  // this window's own picture, not TextureFile's
  TakeOwnerIcon(*this);
  BuildTeamRows();
  BuildStrategyFrames();
  BuildResults();
  pa::Form_Load(p_, w_);
  Draw();
}

ZqPlayAnalysis& ZqPlayAnalysis::For(Program& p, QWidget* owner) {
  return tool::Kept<ZqPlayAnalysis>(p, owner);
}
void ZqPlayAnalysis::ShowFor(Program& p, QWidget* owner) { For(p, owner).ShowModal(); }

void ZqPlayAnalysis::BuildTeamRows() {
  QGroupBox* offense = Frame(this, "OffenseTeamFrame", "Offensive Team", 10, 5, 250, 52);
  OffenseTeamList = Combo(offense, "OffenseTeamList", 10, 22, 230);
  QGroupBox* defense = Frame(this, "DefenseTeamFrame", "Defensive Team", 600, 5, 250, 52);
  DefenseTeamList = Combo(defense, "DefenseTeamList", 10, 22, 230);
  for (Side side : kSides) {
    const std::string name = SlotName("TeamLabel", SideNumber(side));
    TeamLabel[Ix(SideNumber(side))] = NamedLabel(this, name.c_str(), "", side == Side::Visitor ? 270 : 860,
                                                 24, side == Side::Visitor ? 320 : 130, 24);
  }
  Label(this, "Location", 200, 60, 85);
  Label(this, " Open Status", 290, 60, 75);
  Label(this, "Strength", 370, 60, 65);
  Label(this, " Usage Penalty Status ", 440, 60, 150);
  Label(this, "Strength", 800, 60, 65);
  Label(this, "Usage", 870, 60, 110);
  for (int k = 1; k <= 5; ++k) {
    const int y = 80 + 28 * (k - 1);
    const std::string pos = SlotName("PosLabel", k);
    PosLabel[Ix(k)] = NamedLabel(this, pos.c_str(), "", 10, y + 2, 28);
    DefPosLabel[Ix(k)] = NamedLabel(this, SlotName("DefPosLabel", k).c_str(), "", 605, y + 2, 30);
    auto make = [&](SlotCombos& combos, const char* name, int x, int w) {
      combos[Ix(k)] = Combo(this, SlotName(name, k).c_str(), x, y, w);
    };
    make(OffensePlayerList, "OffensePlayerList", 40, 155);
    make(LocationList, "LocationList", 200, 85);
    make(OpenList, "OpenList", 290, 75);
    make(TiredList, "TiredList", 370, 65);
    make(UsageList, "UsageList", 440, 140);
    make(DefensePlayerList, "DefensePlayerList", 640, 155);
    make(DefTiredList, "DefTiredList", 800, 65);
    make(DefUsageList, "DefUsageList", 870, 110);
    auto on = [this, k](QComboBox* list, void (*act)(Program&, pa::AnalysisWindow&, int, int)) {
      connect(list, &QComboBox::activated, this,
              [this, k, act](int row) { Act([=, this] { act(p_, w_, k, row); }); });
    };
    on(OffensePlayerList[Ix(k)], pa::OffensePlayerList_Click);
    on(LocationList[Ix(k)], pa::LocationList_Click);
    on(OpenList[Ix(k)], pa::OpenList_Click);
    on(TiredList[Ix(k)], pa::TiredList_Click);
    on(UsageList[Ix(k)], pa::UsageList_Click);
    on(DefensePlayerList[Ix(k)], pa::DefensePlayerList_Click);
    on(DefTiredList[Ix(k)], pa::DefTiredList_Click);
    on(DefUsageList[Ix(k)], pa::DefUsageList_Click);
  }
  Label(this, "Offense Pace", 10, 224, 90);
  PaceList = Combo(this, "PaceList", 100, 222, 120);
  NewCourtSetupCommand = platform::Button(this, "NewCourtSetupCommand", "New Court Setup", 240, 220, 160);
  NewCourtSetupCommand->setToolTip(" Display A New Random Court Situation. ");

  auto team = [this](QComboBox* list, void (*act)(Program&, pa::AnalysisWindow&, int)) {
    connect(list, &QComboBox::activated, this,
            [this, act](int row) { Act([=, this] { act(p_, w_, row); }); });
  };
  team(OffenseTeamList, pa::OffenseTeamList_Click);
  team(DefenseTeamList, pa::DefenseTeamList_Click);
  team(PaceList, pa::PaceList_Click);
  connect(NewCourtSetupCommand, &QPushButton::clicked, this,
          [this] { Act([this] { pa::NewCourtSetupCommand_Click(p_, w_); }); });
}

void ZqPlayAnalysis::BuildStrategyFrames() {
  QGroupBox* defense = Frame(this, "DefenseFrame", "Defense", 10, 258, 198, 112);
  Label(defense, "Type", 10, 24, 58);
  TypeList = Combo(defense, "TypeList", 70, 22, 120);
  Label(defense, "Pressure", 10, 52, 58);
  PressureList = Combo(defense, "PressureList", 70, 50, 120);
  Label(defense, "Help", 10, 80, 58);
  HelpList = Combo(defense, "HelpList", 70, 78, 120);
  auto choice = [this](QComboBox* list, void (*act)(Program&, pa::AnalysisWindow&, int)) {
    connect(list, &QComboBox::activated, this,
            [this, act](int row) { Act([=, this] { act(p_, w_, row); }); });
  };
  choice(TypeList, pa::TypeList_Click);
  choice(PressureList, pa::PressureList_Click);
  choice(HelpList, pa::HelpList_Click);

  static constexpr std::array<const char*, 3> kCoverageNames{"InsideList", "OutsideList", "ThreeList"};
  static constexpr std::array<const char*, 3> kDoubleNames{"DoubleInList", "DoubleOutList",
                                                           "DoubleThreeList"};
  static constexpr std::array<const char*, 3> kWords{"Inside", "Outside", "Three"};
  // Three lists abreast, each wide enough for "Double None".
  QGroupBox* coverage = Frame(this, "GlobalCoverageFrame", "Global Coverage", 212, 258, 292, 56);
  QGroupBox* doubles = Frame(this, "GlobalDoubleTeamsFrame", "Global Double Teams", 212, 316, 292, 56);
  for (int kind = 0; kind < 3; ++kind) {
    const int x = 6 + 94 * kind;
    Label(coverage, kWords[Ix(kind)], x, 16, 92);
    Label(doubles, kWords[Ix(kind)], x, 16, 92);
    CoverageLists[Ix(kind)] = Combo(coverage, kCoverageNames[Ix(kind)], x, 32, 92);
    DoubleLists[Ix(kind)] = Combo(doubles, kDoubleNames[Ix(kind)], x, 32, 92);
    connect(CoverageLists[Ix(kind)], &QComboBox::activated, this,
            [this, kind](int row) { Act([=, this] { pa::CoverageList_Click(p_, w_, kind, row); }); });
    connect(DoubleLists[Ix(kind)], &QComboBox::activated, this,
            [this, kind](int row) { Act([=, this] { pa::DoubleList_Click(p_, w_, kind, row); }); });
  }

  DefGrid = Grid(this, "DefGrid", 7, 6, 510, 258, 480, 150);
  DefGrid->setRowHidden(1, true);
  for (int c = 0; c < 6; ++c) DefGrid->SetColWidthTwips(c, 480 * 15 / 6);
  connect(DefGrid, &platform::FlexGrid::CellPressed, this,
          [this](int row, int col) { Act([=, this] { pa::DefGrid_Click(p_, w_, row, col); }); });

  QGroupBox* matchups = Frame(this, "MatchupsFrame", "Defensive Matchups", 10, 412, 492, 170);
  Label(matchups, "Drag to switch defenders.", 10, 20, 300);
  OffenseMatchupList = tool::List(matchups, "OffenseMatchupList", 10, 42, 140, 118);
  DefenseMatchupList = tool::List(matchups, "DefenseMatchupList", 155, 42, 170, 118);
  DefenseMatchupList->viewport()->installEventFilter(this);
  MatchByPositionCommand =
      platform::Button(matchups, "MatchByPositionCommand", "Match By Position", 332, 42, 150);
  ComputerSuggestMatchupsCommand =
      platform::Button(matchups, "ComputerSuggestMatchupsCommand", "Computer Suggest", 332, 74, 150);
  ComputerMatchupCheck = new QCheckBox("Computer Matchups", matchups);
  ComputerMatchupCheck->setObjectName("ComputerMatchupCheck");
  ComputerMatchupCheck->setToolTip(" Computer Set Man Defensive Matchups ");
  ComputerMatchupCheck->setGeometry(332, 108, 150, 22);
  connect(MatchByPositionCommand, &QPushButton::clicked, this,
          [this] { Act([this] { pa::MatchByPositionCommand_Click(p_, w_); }); });
  connect(ComputerSuggestMatchupsCommand, &QPushButton::clicked, this,
          [this] { Act([this] { pa::ComputerSuggestMatchupsCommand_Click(p_, w_); }); });

  // Shown as the game's strategy window shows them; the analysis reads none of them.
  QGroupBox* special =
      Frame(this, "SpecialStrategyFrame", "Special Strategy (less than two minutes)", 510, 412, 480, 134);
  static constexpr std::array<std::pair<const char*, const char*>, 6> kChecks{{
      {"TimeoutAfterScoreCheck", "Timeout After Score"},
      {"TimeoutAfterOpponentPossesionCheck", "Timeout After Opp Possesion"},
      {"QuickShotCheck", "Quick Shot"},
      {"LastShotCheck", "Last Shot"},
      {"NoFoulsCheck", "No Fouls"},
      {"StealFoulCheck", "Steal/Foul"},
  }};
  for (std::size_t i = 0; i < kChecks.size(); ++i) {
    auto* check = new QCheckBox(kChecks[i].second, special);
    check->setObjectName(kChecks[i].first);
    check->setGeometry(10 + 230 * static_cast<int>(i % 2), 22 + 26 * static_cast<int>(i / 2), 225, 22);
  }
  Label(special, "Quick Foul", 10, 104, 80);
  QComboBox* quickFoul = Combo(special, "QuickFoulList", 90, 102, 140);
  quickFoul->addItems({"None", "Poor Shooter", "Any Shooter"});
}

void ZqPlayAnalysis::BuildResults() {
  PlayTab = new QTabBar(this);
  PlayTab->setObjectName("PlayTab");
  for (const char* caption : {"Play", "Inside", "Outside", "Three", "Drive"}) PlayTab->addTab(caption);
  PlayTab->setGeometry(10, 592, 400, 28);
  connect(PlayTab, &QTabBar::currentChanged, this,
          [this](int tab) { Act([=, this] { pa::PlayTab_Click(p_, w_, kTabs.at(Ix(tab))); }); });
  ResultGrid = Grid(this, "ResultGrid", 6, 7, 10, 620, 640, 152);
  const int width = 640 * 15;
  static constexpr std::array<double, 7> kShares{0.08, 0.18, 0.15, 0.15, 0.15, 0.15, 0.15};
  for (int c = 0; c < 7; ++c) ResultGrid->SetColWidthTwips(c, numtext::CLng(kShares[Ix(c)] * width));
  connect(ResultGrid, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int) { ResultGrid_DblClick(row); });
  LineupWarningLabel = NamedLabel(this, "LineupWarningLabel", "Invalid Lineups!", 660, 620, 330, 24);
  LineupWarningLabel->setStyleSheet("color: red; font-weight: bold;");
  NamedLabel(this, "NeutralCourtLabel",
             "Play analysis results are estimates based on games played on a neutral court.", 10, 776, 700);
  ExitCommand = platform::Button(this, "ExitCommand", "Exit", 880, 764, 100);
  connect(ExitCommand, &QPushButton::clicked, this, [this] {
    pa::ExitCommand_Click(p_, w_);
    accept();
  });
}

void ZqPlayAnalysis::Open() {
  MadeAgainAfterClose();
  pa::Show(p_, w_);
  Draw();
  show();
}

void ZqPlayAnalysis::ShowModal() {
  MadeAgainAfterClose();
  pa::Show(p_, w_);
  Draw();
  exec();
}

void ZqPlayAnalysis::MadeAgainAfterClose() {
  if (!closedByTitleBar_) return;
  closedByTitleBar_ = false;
  w_ = ::ZqPlayAnalysis::AnalysisWindow{};
  pa::Form_Load(p_, w_);
}

void ZqPlayAnalysis::closeEvent(QCloseEvent* event) {
  closedByTitleBar_ = true;
  QDialog::closeEvent(event);
}

void ZqPlayAnalysis::reject() {
  if (w_.Shown) pa::ExitCommand_Click(p_, w_);
  QDialog::reject();
}

void ZqPlayAnalysis::Act(const std::function<void()>& act) {
  act();
  Draw();
}

void ZqPlayAnalysis::ResultGrid_DblClick(int row) {
  const int player = pa::ResultGrid_DblClick(p_, w_, row);
  // The header row and an empty court slot name no player: no card.
  if (player != 0 && ShowPlayerCard) ShowPlayerCard(p_, player, this);
  // Back from the card: the window keeps everything.
  pa::Form_Activate(p_, w_);
  Draw();
}

bool ZqPlayAnalysis::eventFilter(QObject* watched, QEvent* event) {
  if (watched == DefenseMatchupList->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
    if (!DefenseMatchupList->isEnabled()) return true;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const int row = DefenseMatchupList->indexAt(mouse->position().toPoint()).row();
    if (event->type() == QEvent::MouseButtonPress) {
      pa::DefenseMatchupList_MouseDown(p_, w_, row);
    } else {
      Act([=, this] { pa::DefenseMatchupList_MouseUp(p_, w_, row); });
    }
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ZqPlayAnalysis::Draw() {
  Fill(OffenseTeamList, w_.TeamItems, w_.OffenseTeamIndex);
  Fill(DefenseTeamList, w_.TeamItems, w_.DefenseTeamIndex);
  for (Side side : kSides) {
    QLabel* label = TeamLabel[Ix(SideNumber(side))];
    label->setText(Q(w_.TeamLabel[Ix(SideNumber(side))]));
    // Until a team is loaded, the window's own colours.
    const bool loaded = w_.TeamLabelShowsTeam[Ix(SideNumber(side))];
    label->setStyleSheet(loaded ? QString("background-color: %1; color: %2;")
                                      .arg(platform::CssColor(w_.TeamLabelBack[Ix(SideNumber(side))]),
                                           platform::CssColor(w_.TeamLabelFore[Ix(SideNumber(side))]))
                                : QString());
  }
  static const std::vector<std::string> kEnergy = EnergyItems();
  for (int k = 1; k <= 5; ++k) {
    PosLabel[Ix(k)]->setText(Q(p_.settings.PositionAbbrev[Ix(k)]));
    DefPosLabel[Ix(k)]->setText(Q(p_.settings.PositionAbbrev[Ix(k)]));
    Fill(OffensePlayerList[Ix(k)], w_.OffensePlayerItems[Ix(k)], w_.OffensePlayerIndex[Ix(k)]);
    Fill(DefensePlayerList[Ix(k)], w_.DefensePlayerItems[Ix(k)], w_.DefensePlayerIndex[Ix(k)]);
    Fill(LocationList[Ix(k)], kLocationItems, w_.LocationIndex[Ix(k)]);
    Fill(OpenList[Ix(k)], kOpenItems, w_.OpenIndex[Ix(k)]);
    Fill(TiredList[Ix(k)], kEnergy, w_.TiredIndex[Ix(k)]);
    Fill(UsageList[Ix(k)], kUsageItems, w_.UsageIndex[Ix(k)]);
    Fill(DefTiredList[Ix(k)], kEnergy, w_.DefTiredIndex[Ix(k)]);
    Fill(DefUsageList[Ix(k)], kDefUsageItems, w_.DefUsageIndex[Ix(k)]);
  }
  Fill(TypeList, w_.TypeItems, w_.TypeIndex);
  Fill(PressureList, kPressureItems, w_.PressureIndex);
  Fill(HelpList, kHelpItems, w_.HelpIndex);
  Fill(PaceList, kPaceItems, w_.PaceIndex);
  static const std::vector<std::string> kCoverage = CoverageItems();
  const std::array<int, 3> coverage{w_.InsideIndex, w_.OutsideIndex, w_.ThreeIndex};
  const std::array<int, 3> doubles{w_.DoubleInIndex, w_.DoubleOutIndex, w_.DoubleThreeIndex};
  for (std::size_t kind = 0; kind < 3; ++kind) {
    Fill(CoverageLists[kind], kCoverage, coverage[kind]);
    Fill(DoubleLists[kind], kDoubleItems, doubles[kind]);
  }
  DrawGrid(DefGrid, w_.DefGrid);
  DrawGrid(ResultGrid, w_.ResultGrid);
  // The headings take the offense label's colours once the offense is loaded.
  if (w_.TeamLabelShowsTeam[1]) {
    ColourHeadings(DefGrid, w_.TeamLabelBack[1], w_.TeamLabelFore[1]);
    ColourHeadings(ResultGrid, w_.TeamLabelBack[1], w_.TeamLabelFore[1]);
  }
  LineupWarningLabel->setText(Q(w_.LineupWarning));
  LineupWarningLabel->setVisible(w_.LineupWarningVisible);
  Fill(OffenseMatchupList, w_.OffenseMatchupList, -1);
  Fill(DefenseMatchupList, w_.DefenseMatchupList, -1);
  DefenseMatchupList->setEnabled(w_.DefenseMatchupListEnabled);
  MatchByPositionCommand->setEnabled(w_.MatchByPositionEnabled);
  ComputerSuggestMatchupsCommand->setEnabled(w_.ComputerSuggestEnabled);
  {
    const QSignalBlocker quiet(PlayTab);
    for (std::size_t t = 0; t < kTabs.size(); ++t) {
      if (kTabs[t] == w_.PlayTab) PlayTab->setCurrentIndex(static_cast<int>(t));
    }
  }
}

}  // namespace ui
