#include "gamescreen/ui/zqdefense.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <cmath>
#include <memory>
#include <string>

#include "folders/strategy_pictures.h"
#include "gamescreen/strategy/matchups.h"
#include "gamescreen/strategy/offense_grids.h"
#include "gamescreen/ui/compact_grid.h"
#include "gamescreen/ui/zqdefense_picture.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "platform/scale_with_window.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

using ::ZQDEFENSE::StrategyList;

using platform::Q;

using platform::Button;
using platform::CssColor;
using platform::Frame;
using platform::Label;

QComboBox* Combo(QWidget* parent, const char* name, int x, int y, int w) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setGeometry(x, y, w, 24);
  return c;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, int x, int y, int w) {
  auto* c = new QCheckBox(caption, parent);
  c->setObjectName(name);
  c->setGeometry(x, y, w, 22);
  return c;
}

platform::FlexGrid* NewGrid(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* g = new platform::FlexGrid(parent);
  g->setObjectName(name);
  UseCompactGrid(*g);
  g->setGeometry(x, y, w, h);
  return g;
}

QListWidget* List(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* l = new QListWidget(parent);
  l->setObjectName(name);
  l->setGeometry(x, y, w, h);
  return l;
}

// Replaces a list's items; no item is selected.
void FillTexts(QComboBox* list, const std::vector<std::string>& texts) {
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& t : texts) list->addItem(Q(t));
  list->setCurrentIndex(-1);
}

// Draws a grid view: its rows and columns, texts, and the rows not shown at height 0.
void ShowGrid(platform::FlexGrid* grid, const ::ZQDEFENSE::StrategyGrid& view,
              const std::vector<int>& widths) {
  const int rows = static_cast<int>(view.Cells.size());
  grid->SetRows(rows);
  grid->SetCols(static_cast<int>(widths.size()));
  grid->SetFixedRows(1);
  grid->ClearTexts();
  grid->SetTexts(view.Cells);
  for (std::size_t c = 0; c < widths.size(); ++c) grid->SetColWidthTwips(static_cast<int>(c), widths[c]);
  for (int r = 1; r < rows; ++r) {
    const auto shown = static_cast<std::size_t>(r);
    grid->setRowHidden(r, shown >= view.RowShown.size() || !view.RowShown[shown]);
  }
}

}  // namespace

ZQDEFENSE::ZQDEFENSE(Program& p, Side side, QWidget* parent) : QDialog(parent), p_(p), side_(side) {
  setObjectName("ZQDEFENSE");
  resize(980, 700);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setTextFormat(Qt::PlainText);
  Label1->setGeometry(10, 8, 600, 30);
  QFont big = Label1->font();
  big.setPointSize(14);
  big.setBold(true);
  Label1->setFont(big);
  LogoImage = new QLabel(this);
  LogoImage->setObjectName("LogoImage");
  LogoImage->setGeometry(790, 5, 80, 80);
  LogoImage->setScaledContents(true);
  CoachImage = new QLabel(this);
  CoachImage->setObjectName("CoachImage");
  CoachImage->setGeometry(890, 5, 70, 100);
  CoachImage->setScaledContents(true);

  // "Defensive Strategy"
  QGroupBox* defensive = Frame(this, "DefensiveFrame", "Defensive Strategy", 10, 45, 640, 645);
  QGroupBox* defense = Frame(defensive, "DefenseFrame", "Defense", 10, 20, 292, 140);
  Label(defense, "Type", 10, 22, 90);
  TypeList = Combo(defense, "TypeList", 100, 20, 140);
  Label(defense, "Pressure", 10, 50, 90);
  PressureList = Combo(defense, "PressureList", 100, 48, 140);
  Label(defense, "Help", 10, 78, 90);
  HelpList = Combo(defense, "HelpList", 100, 76, 140);
  Label(defense, "Crash Boards", 10, 106, 90);
  CrashBoardsDefenseList = Combo(defense, "CrashBoardsDefenseList", 100, 104, 140);

  // Three lists abreast, each wide enough for "Double None".
  QGroupBox* coverageLists = Frame(defensive, "GlobalCoverageFrame", "Global Coverage", 10, 165, 292, 60);
  Label(coverageLists, "Inside", 8, 18, 92);
  Label(coverageLists, "Outside", 102, 18, 92);
  Label(coverageLists, "Three", 196, 18, 92);
  InsideList = Combo(coverageLists, "InsideList", 8, 33, 92);
  OutsideList = Combo(coverageLists, "OutsideList", 102, 33, 92);
  ThreeList = Combo(coverageLists, "ThreeList", 196, 33, 92);
  QGroupBox* doubleLists =
      Frame(defensive, "GlobalDoubleTeamsFrame", "Global Double Teams", 10, 230, 292, 60);
  Label(doubleLists, "Inside", 8, 18, 92);
  Label(doubleLists, "Outside", 102, 18, 92);
  Label(doubleLists, "Three", 196, 18, 92);
  DoubleInList = Combo(doubleLists, "DoubleInList", 8, 33, 92);
  DoubleOutList = Combo(doubleLists, "DoubleOutList", 102, 33, 92);
  DoubleThreeList = Combo(doubleLists, "DoubleThreeList", 196, 33, 92);

  QGroupBox* matchups = Frame(defensive, "MatchupsFrame", "Defensive Matchups", 310, 20, 320, 270);
  ComputerMatchupCheck = Check(matchups, "ComputerMatchupCheck", "Computer Matchups", 10, 20, 150);
  ComputerMatchupCheck->setToolTip(" Computer Set Man Defensive Matchups ");
  ComputerSuggestMatchupsCommand =
      Button(matchups, "ComputerSuggestMatchupsCommand", "Computer Suggest", 165, 18, 145);
  OffenseMatchupList = List(matchups, "OffenseMatchupList", 10, 50, 135, 120);
  DefenseMatchupList = List(matchups, "DefenseMatchupList", 150, 50, 160, 120);
  DefenseMatchupList->setDragEnabled(false);
  DefenseMatchupList->viewport()->installEventFilter(this);
  MatchByPositionCommand = Button(matchups, "MatchByPositionCommand", "Match By Position", 10, 180, 145);
  Label(matchups, "Drag to switch defenders.", 165, 183, 145);

  QGroupBox* coverage = Frame(defensive, "CoverageFrame", "Player Coverage", 10, 295, 620, 230);
  Command4 = Button(coverage, "Command4", "Clear Defense", 10, 20, 130);
  Command2 = Button(coverage, "Command2", "Computer Defense", 150, 20, 130);
  Label(coverage, "Click grid to modify defense.", 300, 23, 250);
  Grid = NewGrid(coverage, "Grid", 10, 52, 600, 170);

  QGroupBox* aggressiveness = Frame(defensive, "AggressivenessFrame", "Aggressiveness", 10, 530, 400, 108);
  SafeGrid = NewGrid(aggressiveness, "SafeGrid", 10, 20, 380, 82);
  // Its two columns share the grid's whole width: the vertical scroll bar covers the edge of the second.
  SafeGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  // "Offensive Strategy"
  QGroupBox* offensive = Frame(this, "OffensiveFrame", "Offensive Strategy", 660, 110, 310, 400);
  QGroupBox* positioning = Frame(offensive, "PositioningFrame", "Preferred Positioning", 10, 20, 290, 200);
  Label(positioning, "Global Offense", 10, 22, 100);
  GlobalOffenseList = Combo(positioning, "GlobalOffenseList", 115, 20, 165);
  OffenseGrid = NewGrid(positioning, "OffenseGrid", 10, 50, 270, 142);
  Label(offensive, "Crash Boards", 10, 230, 100);
  CrashBoardsOffenseList = Combo(offensive, "CrashBoardsOffenseList", 115, 228, 185);
  Label(offensive, "Offense Pace", 10, 258, 100);
  PaceList = Combo(offensive, "PaceList", 115, 256, 185);
  Label(offensive, "Inside Players", 10, 286, 100);
  InsideOffenseList = Combo(offensive, "InsideOffenseList", 115, 284, 185);
  AutoSubWhenTiredCheck = Check(offensive, "AutoSubWhenTiredCheck", "Auto Sub When Tired", 10, 316, 280);
  AutoSubWhenFoulTroubleCheck =
      Check(offensive, "AutoSubWhenFoulTroubleCheck", "Auto Sub When In Foul Trouble", 10, 342, 280);
  UseRotationGridCheck = Check(offensive, "UseRotationGridCheck", "Use Rotation Grid", 10, 368, 280);

  // "Special Strategy"
  QGroupBox* special = Frame(this, "SpecialFrame", "Special Strategy", 660, 512, 310, 150);
  Label(special, "Quick Foul", 10, 22, 80);
  QuickFoulList = Combo(special, "QuickFoulList", 95, 20, 205);
  StealFoulCheck = Check(special, "StealFoulCheck", "Steal/Foul", 10, 50, 140);
  NoFoulsCheck = Check(special, "NoFoulsCheck", "No Fouls", 160, 50, 140);
  LastShotCheck = Check(special, "LastShotCheck", "Last Shot", 10, 74, 140);
  QuickShotCheck = Check(special, "QuickShotCheck", "Quick Shot", 160, 74, 140);
  TimeoutAfterOpponentPossesionCheck =
      Check(special, "TimeoutAfterOpponentPossesionCheck", "Timeout After Opp Possession", 10, 98, 290);
  TimeoutAfterScoreCheck = Check(special, "TimeoutAfterScoreCheck", "Timeout After Score", 10, 122, 290);

  Command1 = Button(this, "Command1", "Ok", 870, 665, 100);

  // The stored lists act at once on the side's settings.
  ConnectList(PressureList, StrategyList::Pressure);
  ConnectList(HelpList, StrategyList::Help);
  ConnectList(CrashBoardsDefenseList, StrategyList::CrashBoardsDefense);
  ConnectList(CrashBoardsOffenseList, StrategyList::CrashBoardsOffense);
  ConnectList(PaceList, StrategyList::Pace);
  ConnectList(InsideOffenseList, StrategyList::InsideOffense);
  ConnectList(TypeList, StrategyList::Type);
  connect(TypeList, &QComboBox::activated, this, [this] { DisplayMatchupGrid(); });

  const std::vector<QComboBox*> coverageLists3 = {InsideList, OutsideList, ThreeList};
  const std::vector<QComboBox*> doubleLists3 = {DoubleInList, DoubleOutList, DoubleThreeList};
  for (int place = 0; place < 3; ++place) {
    connect(coverageLists3[static_cast<std::size_t>(place)], &QComboBox::activated, this,
            [this, place](int row) {
              ::ZQDEFENSE::GlobalCoverage(p_, EditedSide(), place, row);
              DisplayGrid();
            });
    connect(doubleLists3[static_cast<std::size_t>(place)], &QComboBox::activated, this,
            [this, place](int row) {
              ::ZQDEFENSE::GlobalDoubleTeam(p_, EditedSide(), place, row);
              DisplayGrid();
            });
  }
  connect(GlobalOffenseList, &QComboBox::activated, this, [this](int row) {
    ::ZQDEFENSE::GlobalOffense(p_, EditedSide(), row);
    DisplayOffenseGrid();
  });
  connect(Grid, &platform::FlexGrid::CellPressed, this, [this](int row, int column) {
    ::ZQDEFENSE::CoverageCellClick(p_, EditedSide(), coverage_, row, column);
    WriteCoverageRow(row);
  });
  connect(OffenseGrid, &platform::FlexGrid::CellPressed, this, [this](int row, int) {
    ::ZQDEFENSE::OffenseGridClick(p_, EditedSide(), offense_, row);
    DisplayOffenseGrid();
  });
  connect(SafeGrid, &platform::FlexGrid::CellPressed, this, [this](int row, int) {
    ::ZQDEFENSE::SafeGridClick(p_, EditedSide(), safe_, row);
    DisplaySafeGrid();
  });
  connect(Command4, &QPushButton::clicked, this, [this] {
    ::ZQDEFENSE::ClearDefense(p_, EditedSide());
    DisplayGrid();
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    ::ZQDEFENSE::ComputerDefense(p_);
    DisplayGrid();
  });
  connect(MatchByPositionCommand, &QPushButton::clicked, this, [this] {
    ::ZQDEFENSE::MatchByPosition(p_, EditedSide());
    DisplayMatchupGrid();
  });
  connect(ComputerSuggestMatchupsCommand, &QPushButton::clicked, this, [this] {
    ::ZQDEFENSE::ComputerSuggestMatchups(p_, EditedSide());
    DisplayMatchupGrid();
  });
  connect(Command1, &QPushButton::clicked, this, [this] { OkClicked(); });

  SetWindowTexture(*this, p_);
  new platform::ScaleWithWindow(this);
}

void ZQDEFENSE::ShowForGame(Program& p, Side side, QWidget* parent) {
  ZQDEFENSE* window =
      parent != nullptr ? parent->findChild<ZQDEFENSE*>("ZQDEFENSE", Qt::FindDirectChildrenOnly) : nullptr;
  std::unique_ptr<ZQDEFENSE> own;
  if (window == nullptr) {
    window = new ZQDEFENSE(p, side, parent);
    if (parent == nullptr) own.reset(window);
  }
  window->side_ = side;
  window->exec();
}

void ZQDEFENSE::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  PlaceOverGameScreen();
  Refresh();
}

void ZQDEFENSE::PlaceOverGameScreen() {
  QWidget* screen = parentWidget();
  if (!p_.session.flags.GameInProgress || screen == nullptr) return;
  const auto* scoreboard = screen->findChild<QWidget*>("ScoreBoardPicture");
  const int scoreboardHeight = scoreboard != nullptr ? scoreboard->height() : 0;
  // Top: the scoreboard's height and 700 twips; left: the middle of the game screen less half the window
  // and 130 twips (15 twips a pixel).
  const int top = static_cast<int>(std::lround((scoreboardHeight * 15 + 700) / 15.0));
  const int left =
      static_cast<int>(std::lround((screen->width() * 15 / 2.0 - width() * 15 / 2.0 - 130) / 15.0));
  move(left, top);
}

void ZQDEFENSE::ConnectList(QComboBox* list, StrategyList which) {
  connect(list, &QComboBox::activated, this, [this, which](int row) {
    const std::vector<::ZQDEFENSE::ListItem> items = ::ZQDEFENSE::Items(p_, which);
    if (row >= 0 && row < static_cast<int>(items.size()))
      ::ZQDEFENSE::StoreChoice(p_, side_, which, items[static_cast<std::size_t>(row)].Code);
  });
}

void ZQDEFENSE::FillList(QComboBox* list, StrategyList which) {
  const std::vector<::ZQDEFENSE::ListItem> items = ::ZQDEFENSE::Items(p_, which);
  const QSignalBlocker quiet(list);
  list->clear();
  for (const ::ZQDEFENSE::ListItem& item : items) list->addItem(Q(item.Text));
  // A stored value the list does not offer now shows no row and stays until the user picks an item.
  list->setCurrentIndex(::ZQDEFENSE::RowOf(items, ::ZQDEFENSE::StoredCode(p_, side_, which)));
}

void ZQDEFENSE::DisplayCoachImage() {
  // The coach of the side's team. The name stands when it is a picture file in the photo folder; one
  // that cannot be read shows empty.
  const int team = p_.teamSlots.SlotTeam[side_];
  const std::string path = ::ZQDEFENSE::CoachPictureFile(p_, team);
  CoachImage->clear();
  CoachImage->setVisible(!path.empty());
  if (!path.empty()) CoachImage->setPixmap(LoadStrategyPicture(path));
}

void ZQDEFENSE::Refresh() {
  const Side side = EditedSide();
  DisplayCoachImage();
  LogoImage->hide();
  FillTexts(QuickFoulList, ::ZQDEFENSE::QuickFoulItems(p_, side));
  FillTexts(GlobalOffenseList, ::ZQDEFENSE::GlobalOffenseItems(p_));

  const QString caption = Q(::ZQDEFENSE::Caption(p_, side));
  setWindowTitle(caption);
  Label1->setText(caption);
  const int team = p_.teamSlots.SlotTeam[side];
  if (team >= 0 && team < static_cast<int>(p_.league.Teams.size())) {
    const TeamRecord& t = p_.league.Teams[static_cast<std::size_t>(team)];
    Label1->setAutoFillBackground(true);
    Label1->setStyleSheet(QString("color: %1; background-color: %2;")
                              .arg(CssColor(t.HomeForeColor), CssColor(t.HomeBackColor)));
  }

  const std::vector<std::string> levels = {"Off", "Loose", "Normal", "Tight", "Deny", "Foul"};
  for (QComboBox* list : {InsideList, OutsideList, ThreeList}) FillTexts(list, levels);
  for (QComboBox* list : {DoubleInList, DoubleOutList, DoubleThreeList})
    FillTexts(list, {"Double None", "Double All"});

  FillList(TypeList, StrategyList::Type);
  DisplayMatchupGrid();
  FillList(PaceList, StrategyList::Pace);
  FillList(InsideOffenseList, StrategyList::InsideOffense);
  FillList(HelpList, StrategyList::Help);
  FillList(PressureList, StrategyList::Pressure);
  FillList(CrashBoardsOffenseList, StrategyList::CrashBoardsOffense);
  FillList(CrashBoardsDefenseList, StrategyList::CrashBoardsDefense);

  const ::ZQDEFENSE::SpecialChoices c = ::ZQDEFENSE::CurrentChoices(p_, side);
  QuickFoulList->setCurrentIndex(c.QuickFoul >= 0 && c.QuickFoul < QuickFoulList->count() ? c.QuickFoul : -1);
  StealFoulCheck->setChecked(c.StealFoul == 1);
  NoFoulsCheck->setChecked(c.NoFouls == 1);
  LastShotCheck->setChecked(c.LastShot == 1);
  QuickShotCheck->setChecked(c.QuickShot == 1);
  TimeoutAfterOpponentPossesionCheck->setChecked(c.TimeoutAfterOppPossession == 1);
  TimeoutAfterScoreCheck->setChecked(c.TimeoutAfterScore == 1);
  AutoSubWhenTiredCheck->setChecked(c.AutoSubTired == 1);
  AutoSubWhenFoulTroubleCheck->setChecked(c.AutoSubFoulTrouble == 1);
  UseRotationGridCheck->setChecked(c.UseRotationGrid == 1);

  DisplayGrid();
  DisplayOffenseGrid();
  DisplaySafeGrid();
}

void ZQDEFENSE::DisplayMatchupGrid() {
  const ::ZQDEFENSE::MatchupView v = ::ZQDEFENSE::DisplayMatchupGrid(p_, EditedSide());
  OffenseMatchupList->clear();
  DefenseMatchupList->clear();
  for (const std::string& row : v.OffenseRows) OffenseMatchupList->addItem(Q(row));
  for (const std::string& row : v.DefenseRows) DefenseMatchupList->addItem(Q(row));
  DefenseMatchupList->setEnabled(v.DefenseListEnabled);
  MatchByPositionCommand->setEnabled(v.MatchByPositionEnabled);
  ComputerSuggestMatchupsCommand->setEnabled(v.ComputerSuggestEnabled);
  ComputerMatchupCheck->setVisible(v.ComputerMatchupVisible);
  if (v.ComputerMatchupVisible) ComputerMatchupCheck->setChecked(v.ComputerMatchupChecked == 1);
}

void ZQDEFENSE::DisplayGrid() {
  DisplayMatchupGrid();
  coverage_ = ::ZQDEFENSE::CoverageGrid(p_, EditedSide());
  ShowGrid(Grid, coverage_, {330, 1180, 460, 460, 460, 460, 460, 460, 620, 620, 620, 620, 620, 620});
  Grid->SetFixedCols(2);
}

void ZQDEFENSE::WriteCoverageRow(int row) {
  // Only the choice cells of the clicked row are written again.
  const ::ZQDEFENSE::StrategyGrid fresh = ::ZQDEFENSE::CoverageGrid(p_, EditedSide());
  if (row < 1 || row >= static_cast<int>(fresh.Cells.size())) return;
  const auto r = static_cast<std::size_t>(row);
  for (int c = 8; c <= 13; ++c) {
    const auto col = static_cast<std::size_t>(c);
    coverage_.Cells[r][col] = fresh.Cells[r][col];
    Grid->SetTextMatrix(row, c, fresh.Cells[r][col]);
  }
}

void ZQDEFENSE::DisplayOffenseGrid() {
  offense_ = ::ZQDEFENSE::OffenseGrid(p_, EditedSide(), offense_.RowPlayer);
  ShowGrid(OffenseGrid, offense_, {1200, 725, 750});
}

void ZQDEFENSE::DisplaySafeGrid() {
  safe_ = ::ZQDEFENSE::SafeGrid(p_, EditedSide(), safe_.RowPlayer);
  const int width = SafeGrid->WidthTwips();
  ShowGrid(SafeGrid, safe_,
           {static_cast<int>(std::lround(width * 0.65)), static_cast<int>(std::lround(width * 0.35))});
}

bool ZQDEFENSE::eventFilter(QObject* watched, QEvent* event) {
  if (watched == DefenseMatchupList->viewport()) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const int row = DefenseMatchupList->indexAt(mouse->position().toPoint()).row();
      if (row >= 0) DefenseMatchupList->setCurrentRow(row);
      if (event->type() == QEvent::MouseButtonPress) {
        ::ZQDEFENSE::MatchupMouseDown(p_, DefenseMatchupList->currentRow());
      } else if (::ZQDEFENSE::MatchupMouseUp(p_, EditedSide(), DefenseMatchupList->currentRow())) {
        DisplayMatchupGrid();
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ZQDEFENSE::OkClicked() {
  ::ZQDEFENSE::SpecialChoices c;
  // A stored quick foul beyond the list shows no row and stays as it is.
  const int quickFoul = QuickFoulList->currentIndex();
  c.QuickFoul = quickFoul < 0 ? ::ZQDEFENSE::CurrentChoices(p_, EditedSide()).QuickFoul : quickFoul;
  c.StealFoul = StealFoulCheck->isChecked() ? 1 : 0;
  c.NoFouls = NoFoulsCheck->isChecked() ? 1 : 0;
  c.LastShot = LastShotCheck->isChecked() ? 1 : 0;
  c.QuickShot = QuickShotCheck->isChecked() ? 1 : 0;
  c.TimeoutAfterOppPossession = TimeoutAfterOpponentPossesionCheck->isChecked() ? 1 : 0;
  c.TimeoutAfterScore = TimeoutAfterScoreCheck->isChecked() ? 1 : 0;
  c.AutoSubTired = AutoSubWhenTiredCheck->isChecked() ? 1 : 0;
  c.AutoSubFoulTrouble = AutoSubWhenFoulTroubleCheck->isChecked() ? 1 : 0;
  c.UseRotationGrid = UseRotationGridCheck->isChecked() ? 1 : 0;
  c.ComputerMatchups = ComputerMatchupCheck->isChecked() ? 1 : 0;
  if (!::ZQDEFENSE::Ok(p_, EditedSide(), c)) {
    QApplication::beep();
    return;
  }
  accept();
}

}  // namespace ui
