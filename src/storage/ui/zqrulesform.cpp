#include "storage/ui/zqrulesform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <exception>
#include <filesystem>
#include <string>

#include "base/numtext.h"
#include "base/paths.h"
#include "platform/qt_conversions.h"
#include "platform/scale_with_window.h"
#include "program/program.h"
#include "storage/rules_file.h"

namespace ui {

namespace {

using ::ZQRULESFORM::CheckState;

constexpr int kRow = 28;       // height of one row of a list with its label
constexpr int kCheckRow = 22;  // height of one row of check boxes

using platform::Q;

QGroupBox* MakeGroup(QWidget* parent, const char* title, int x, int y, int w, int h) {
  auto* g = new QGroupBox(QString::fromUtf8(title), parent);
  g->setGeometry(x, y, w, h);
  return g;
}

QLabel* MakeLabel(QWidget* parent, const char* text, int x, int y, int w, int h = 20, bool wrap = false) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setGeometry(x, y, w, h);
  l->setWordWrap(wrap);
  return l;
}

QPushButton* MakeCommand(QWidget* parent, const char* name, const char* caption, int x, int y, int w) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(name);
  b->setGeometry(x, y, w, 28);
  b->setAutoDefault(false);
  return b;
}

QListWidget* MakeTeamList(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* l = new QListWidget(parent);
  l->setObjectName(name);
  l->setGeometry(x, y, w, h);
  // Each click toggles one row and leaves the others.
  l->setSelectionMode(QAbstractItemView::MultiSelection);
  return l;
}

Qt::CheckState ToQt(CheckState s) {
  switch (s) {
    case CheckState::Checked:
      return Qt::Checked;
    case CheckState::Grayed:
      return Qt::PartiallyChecked;
    case CheckState::Unchecked:
      break;
  }
  return Qt::Unchecked;
}

CheckState FromQt(Qt::CheckState s) {
  switch (s) {
    case Qt::Checked:
      return CheckState::Checked;
    case Qt::PartiallyChecked:
      return CheckState::Grayed;
    case Qt::Unchecked:
      break;
  }
  return CheckState::Unchecked;
}

// Shows a button of an exclusive group, or none for -1.
void SelectButton(QButtonGroup* group, int id) {
  if (id >= 0 && group->button(id)) {
    group->button(id)->setChecked(true);
    return;
  }
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

void SetTextColor(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Text, c);
  pal.setColor(QPalette::ButtonText, c);
  pal.setColor(QPalette::WindowText, c);
  w->setPalette(pal);
}

}  // namespace

ZQRULESFORM::ZQRULESFORM(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQRULESFORM");
  setWindowTitle("Rules Menu");
  setModal(true);
  resize(944, 628);

  Tabs = new QTabWidget(this);
  Tabs->setObjectName("Tabs");
  Tabs->setGeometry(8, 8, 928, 560);
  const char* tabNames[] = {"League Structure", "Fouls", "Usage", "Display", "Quick Play"};
  std::vector<QWidget*> pages;
  for (const char* name : tabNames) {
    auto* page = new QWidget;
    Tabs->addTab(page, QString::fromUtf8(name));
    pages.push_back(page);
  }
  showing_ = true;  // filling the lists changes no rule
  buildLeagueStructureTab(pages[0]);
  buildFoulsTab(pages[1]);
  buildUsageTab(pages[2]);
  buildDisplayTab(pages[3]);
  buildQuickPlayTab(pages[4]);
  for (const auto& [list, row] : ::ZQRULESFORM::AllLists()) FillList(list, row);
  showing_ = false;
  Tabs->setCurrentIndex(0);

  SAVE = MakeCommand(this, "SAVE", "&Save", 8, 580, 110);
  CANCEL = MakeCommand(this, "CANCEL", "&Cancel", 126, 580, 110);
  CurrentLabel = new QLabel(this);
  CurrentLabel->setObjectName("CurrentLabel");
  CurrentLabel->setGeometry(250, 576, 686, 20);
  AlternateRealityModeLabel = MakeLabel(this, " Alternate Reality Mode ", 250, 600, 200);
  AlternateRealityModeLabel->setObjectName("AlternateRealityModeLabel");
  HistoricalEraLabel =
      MakeLabel(this, "Average historical era is recommended for this league.", 460, 600, 476);
  HistoricalEraLabel->setObjectName("HistoricalEraLabel");
  AlternateRealityModeLabel->hide();
  HistoricalEraLabel->hide();
  connect(SAVE, &QPushButton::clicked, this, [this] { Save(); });
  connect(CANCEL, &QPushButton::clicked, this, [this] { reject(); });

  // The window's background picture; a missing or unreadable one is ignored.
  const std::string texture = p_.shell.TextureFile;
  if (base::IsBareFileName(texture)) {
    QPixmap background;
    if (background.load(Q(base::ResolveCase(base::JoinPath(p_.folders.ProgramFolder, texture))))) {
      QPalette pal = palette();
      pal.setBrush(QPalette::Window, QBrush(background));
      setPalette(pal);
      setAutoFillBackground(true);
    }
  }
}

QComboBox* ZQRULESFORM::makeList(QWidget* parent, List l, int row, int x, int y, int width) {
  auto* box = new QComboBox(parent);
  box->setObjectName(Q(::ZQRULESFORM::ControlName(l, row)));
  box->setGeometry(x, y, width, 24);
  box->setMaxVisibleItems(16);
  lists_[{l, row}] = box;
  connect(box, &QComboBox::currentIndexChanged, this,
          [this, l, row](int index) { ListChanged(l, row, index); });
  return box;
}

QComboBox* ZQRULESFORM::makeLabeledList(QWidget* parent, List l, int row, const char* label, int x, int y,
                                        int labelWidth, int listWidth) {
  MakeLabel(parent, label, x, y + 2, labelWidth);
  return makeList(parent, l, row, x + labelWidth, y, listWidth);
}

QCheckBox* ZQRULESFORM::makeCheck(QWidget* parent, Check c, const char* caption, int x, int y, int width,
                                  const char* tip) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(Q(::ZQRULESFORM::ControlName(c)));
  box->setGeometry(x, y, width, 20);
  if (tip) box->setToolTip(QString::fromUtf8(tip));
  checks_[c] = box;
  connect(box, &QCheckBox::clicked, this, [this, c] { CheckClicked(c); });
  return box;
}

void ZQRULESFORM::buildLeagueStructureTab(QWidget* page) {
  QGroupBox* timing = MakeGroup(page, "Game Timing", 8, 8, 300, 330);
  struct Row {
    List list;
    const char* label;
  };
  const Row timingRows[] = {{List::PeriodList, "Periods Per Game"},
                            {List::MinuteList, "Minutes Per Period"},
                            {List::OverTimeList, "Overtime Length"},
                            {List::ShotClockList, "Shot Clock"},
                            {List::ShotClockResetList, "Off Rebound Reset"},
                            {List::TimeoutList, "Timeouts - Regulation"},
                            {List::LastPeriodTimeoutList, "Timeouts - Last Period"},
                            {List::Last3MinTimeoutList, "Timeouts - Last 3 Min"},
                            {List::OvertimeTimeoutList, "Timeouts - Overtime"}};
  int y = 22;
  for (const Row& r : timingRows) {
    makeLabeledList(timing, r.list, 0, r.label, 10, y, 140, 140);
    y += kRow;
  }
  PeriodList = list(List::PeriodList);
  makeCheck(timing, Check::AutomaticTimeoutsCheck, "Media Timeouts", 10, y + 4, 280,
            " Required Media Timeouts ");
  makeCheck(timing, Check::DisplayTenthsCheck, "Display Tenths", 10, y + 4 + kCheckRow, 280,
            " Display Tenths Of  A Second. ");

  QGroupBox* injuries = MakeGroup(page, "Injuries", 8, 346, 904, 150);
  makeLabeledList(injuries, List::UniversalDurabilityList, 0, "Player Durabilty Rating", 10, 22, 150, 200);
  InjuryGroup = new QButtonGroup(this);
  const char* injuryCaptions[] = {"None", "In Game", "Pregame"};
  for (int i = 0; i < 3; ++i) {
    auto* option = new QRadioButton(QString::fromUtf8(injuryCaptions[i]), injuries);
    option->setObjectName(QString("InjuryOption_%1").arg(i));
    option->setGeometry(10, 56 + i * kCheckRow, 100, 20);
    InjuryGroup->addButton(option, i);
    InjuryOption.push_back(option);
    connect(option, &QRadioButton::clicked, this,
            [this, i] { ::ZQRULESFORM::StoreInjuryOption(p_.league.LeagueRules, i); });
  }
  makeCheck(injuries, Check::AllowComputerGeneralManagerRosterChangesCheck,
            "Allow Computer GM To Make Roster Changes (Helps Control Player Usage. Does not apply to teams "
            "using daily lineups.)",
            120, 56, 776);
  makeCheck(injuries, Check::TransactionDatesCheck, "Use Transaction Dates (If Available)", 120,
            56 + kCheckRow, 400);
  makeCheck(injuries, Check::TemporaryGameInjuriesCheck, "Temporary Game Injuries", 120, 56 + 2 * kCheckRow,
            400);

  QGroupBox* misc = MakeGroup(page, "Misc Rules", 316, 8, 380, 330);
  y = 22;
  makeCheck(misc, Check::TickerCheck, "Game Score Ticker", 10, y, 360,
            " Display scores of games in progress while playing a game. ");
  makeCheck(misc, Check::QuarterJumpCheck, "Period Jump", 10, y += kCheckRow, 360);
  makeCheck(misc, Check::ZoneLegalCheck, "Zone Legal", 10, y += kCheckRow, 360);
  makeCheck(misc, Check::ThreePointCheck, "Three Point Shot", 10, y += kCheckRow, 360);
  makeCheck(misc, Check::NeutralCheck, "All Games On Neutral Courts", 10, y += kCheckRow, 360);
  makeLabeledList(misc, List::RosterLimitList, 0, "Active Roster Limit", 10, y += kCheckRow + 4, 150, 150);
  makeCheck(misc, Check::TraditionalPosCheck, "Traditional Position Labels (C-F-G)", 10, y += kRow + 2, 360);
  AlternateRealityCheck = makeCheck(misc, Check::AlternateRealityCheck, "", 10, y += kCheckRow, 360);
  makeCheck(misc, Check::ReplayReviewsCheck, "Replay Reviews", 10, y += kCheckRow, 360);
  makeCheck(misc, Check::AllTimeRecordCheck, "Include League Records In All-Time Record Book", 10,
            y += kCheckRow, 360);
  makeLabeledList(misc, List::JumpBallList, 0, "Tied Ball Jump Rule", 10, y += kCheckRow + 4, 150, 190);
  makeCheck(misc, Check::AllowComputerManMatchupsCheck, "Allow Human Coaches To Use Computer Man Matchups",
            10, y += kRow + 2, 360, " Allow Coaches To Use The Computer Coach To Set Man Matchups ");

  QGroupBox* era = MakeGroup(page, "Game Era", 704, 8, 208, 60);
  GameEraList = makeList(era, List::GameEraList, 0, 10, 24, 188);
}

void ZQRULESFORM::buildFoulsTab(QWidget* page) {
  QGroupBox* fouls = MakeGroup(page, "Foul Rules", 8, 8, 904, 500);
  makeLabeledList(fouls, List::IllegalDefenseList, 0, "Illegal Defense", 10, 22, 120, 160);
  makeCheck(fouls, Check::SuspensionsCheck, "Suspensions", 10, 22 + kRow, 200);
  makeLabeledList(fouls, List::DqList, 0, "DQ Level", 10, 22 + 2 * kRow, 120, 160);
  makeLabeledList(fouls, List::TechList, 0, "Tech Ejections", 10, 22 + 3 * kRow, 120, 160);
  makeLabeledList(fouls, List::TechnicalFTslist, 0, "Technical FTs", 10, 22 + 4 * kRow, 120, 160);

  QGroupBox* limits = MakeGroup(fouls, "Non-Shooting Foul Limits", 10, 170, 430, 120);
  for (int i = 1; i <= 3; ++i) {
    const int y = 22 + (i - 1) * 30;
    FoulLimit.push_back(makeLabeledList(limits, List::FoulLimit, i, "Team Fouls", 10, y, 80, 110));
    Penalty.push_back(makeLabeledList(limits, List::Penalty, i, "Penalty", 210, y, 60, 150));
  }

  QGroupBox* special = MakeGroup(fouls, "Special Foul Rules", 450, 16, 444, 300);
  struct Box {
    Check check;
    const char* caption;
    int indent;
  };
  const Box boxes[] = {
      {Check::FlagrantCheck, "Flagrant Fouls", 0},
      {Check::BackcourtTwoShotsCheck, "Backcourt Two Shots", 0},
      {Check::OneShotPrePenaltyCheck, "One Shot Pre Penalty", 0},
      {Check::ThreeToMakeTwoCheck, "3 To Make 2 When In Penalty On Missed Shots", 0},
      {Check::PenaltyUnderTwoMinutesCheck, "One Foul Before Penalty Under Two Minutes", 0},
      {Check::TechnicalPFCheck, "Count Technical As Personal Foul", 0},
      {Check::TwoToMakeOneCheck, "2 To Make 1 When In Penalty On Made Shots", 0},
      {Check::ThreeToMakeTwoBackcourtCheck, "3 To Make 2 When In Penalty On Backcourt Fouls", 0},
      {Check::OffensiveFoulTeamFoulCheck, "Offensive Foul Counts As Team Foul", 0},
      {Check::OneShotOnOffensiveFoulBeforePenalty, "One FT Before Penalty", 24},
      {Check::OnePlusOneAfterPenaltyONOffensiveFouls, "One + One After Penalty", 24},
  };
  int y = 24;
  for (const Box& b : boxes) {
    makeCheck(special, b.check, b.caption, 10 + b.indent, y, 420 - b.indent);
    y += 24;
  }
  OffensiveFoulTeamFoulCheck = check(Check::OffensiveFoulTeamFoulCheck);
  OneShotOnOffensiveFoulBeforePenalty = check(Check::OneShotOnOffensiveFoulBeforePenalty);
  OnePlusOneAfterPenaltyONOffensiveFouls = check(Check::OnePlusOneAfterPenaltyONOffensiveFouls);
}

void ZQRULESFORM::buildUsageTab(QWidget* page) {
  QGroupBox* usage = MakeGroup(page, "", 8, 8, 904, 500);
  makeCheck(usage, Check::SeasonUsagePenaltiesCheck, "Season Usage Penalties", 10, 16, 300);
  MakeLabel(usage, "Games Played", 200, 46, 250);
  MakeLabel(usage, "Or", 462, 46, 30);
  MakeLabel(usage, "Minutes Played", 500, 46, 260);
  const char* rows[] = {"Mild Penalties", "Moderate Penalties", "Major Penalties"};
  for (int i = 1; i <= 3; ++i) {
    const int y = 70 + (i - 1) * 30;
    MakeLabel(usage, rows[i - 1], 10, y + 2, 180);
    SeasonUsageGamesList.push_back(makeList(usage, List::SeasonUsageGamesList, i, 200, y, 250));
    SeasonUsageMinutesList.push_back(makeList(usage, List::SeasonUsageMinutesList, i, 500, y, 260));
  }
  makeLabeledList(usage, List::SeasonUsageGamesExemptionList, 0,
                  "Exempt Players If REAL Games Played At Or ABOVE:", 10, 175, 380, 180);
  makeLabeledList(usage, List::SeasonUsageMinutesExemptionList, 0,
                  "Exempt Players If REAL Minutes Played At Or ABOVE:", 10, 175 + 30, 380, 180);
  makeLabeledList(usage, List::MinutesPerGameExemptionList, 0,
                  "Exempt Players If REPLAY Minutes Played At Or BELOW:", 10, 175 + 60, 380, 180);
  MakeLabel(usage,
            "Players Receiving Usage Penalties Will Be Marked As Follows On The Roster And Game Screens:", 10,
            280, 880);
  MakeLabel(usage, "! = Minor Usage Penalties", 30, 304, 400);
  MakeLabel(usage, "!! = Moderate Usage Penalties", 30, 326, 400);
  MakeLabel(usage, "!!! = Major Usage Penalties", 30, 348, 400);
  MakeLabel(usage,
            "Note: Usage penalties apply to accumulated season games and\\or minutes played. Game fatigue "
            "penalties apply when a player's game meter drops below 80.",
            10, 384, 880, 40, true);
}

void ZQRULESFORM::buildDisplayTab(QWidget* page) {
  QGroupBox* favorites = MakeGroup(page, "Opening Menu Favorite Teams", 8, 8, 300, 500);
  makeCheck(favorites, Check::HighlightAllTeamsCheck, "Highlight All Teams In Standings", 10, 22, 280);
  TeamList = MakeTeamList(favorites, "TeamList", 10, 48, 280, 330);
  ClearFavoriteTeamSelectionCommand =
      MakeCommand(favorites, "ClearFavoriteTeamSelectionCommand", "Clear Team Selection", 10, 386, 136);
  SelectAllTeamsFavoriteCommand =
      MakeCommand(favorites, "SelectAllTeamsFavoriteCommand", "Select All Teams", 154, 386, 136);
  MakeLabel(favorites, "Select team(s) to be highlighted on the opening program display.", 10, 420, 280, 40,
            true);
  connect(TeamList, &QListWidget::itemSelectionChanged, this, [this] { TeamListChanged(TeamList, false); });
  connect(ClearFavoriteTeamSelectionCommand, &QPushButton::clicked, this,
          [this] { SetAllTeams(false, false); });
  connect(SelectAllTeamsFavoriteCommand, &QPushButton::clicked, this, [this] { SetAllTeams(false, true); });

  QGroupBox* standings = MakeGroup(page, "Standings Display", 316, 8, 200, 80);
  StandingsGroup = new QButtonGroup(this);
  const char* standingsCaptions[] = {"Total Record", "Division\\Conference"};
  for (int i = 0; i < 2; ++i) {
    auto* option = new QRadioButton(QString::fromUtf8(standingsCaptions[i]), standings);
    option->setObjectName(QString("StandingsOption_%1").arg(i));
    option->setGeometry(10, 24 + i * kCheckRow, 180, 20);
    StandingsGroup->addButton(option, i);
    StandingsOption.push_back(option);
  }

  QGroupBox* films = MakeGroup(page, "Game Films", 524, 8, 388, 80);
  makeCheck(films, Check::GameFilmsHuman, "Save Game Films From Human Games", 10, 24, 368);
  makeCheck(films, Check::GameFilmsComputer, "Save Game Films From Computer Games", 10, 24 + kCheckRow, 368);

  QGroupBox* photos = MakeGroup(page, "Player Photos", 316, 96, 596, 50);
  makeCheck(photos, Check::PrivateLeaguePhotoFolderCheck,
            "Locate Player Photos in Sub-Folder of veltro-data\\basketball\\PlayerPhotos", 10, 22, 576);

  QGroupBox* salary = MakeGroup(page, "Salary\\Value Display", 316, 154, 200, 56);
  makeList(salary, List::SalaryValueList, 0, 10, 22, 180);

  QGroupBox* realStats = MakeGroup(page, "Real Stats Display", 524, 154, 388, 56);
  makeCheck(realStats, Check::HideRealStatsCheck, "Hide Real Stats", 10, 24, 368,
            " Don't Display Real Stats ");

  QGroupBox* logo = MakeGroup(page, "League Logo", 316, 218, 596, 290);
  File1 = new QListWidget(logo);
  File1->setObjectName("File1");
  File1->setGeometry(10, 22, 240, 220);
  File1->setToolTip(" Press ctrl key and begin typing name to quickly locate a file. ");
  Image1 = new QLabel(logo);
  Image1->setObjectName("Image1");
  Image1->setGeometry(260, 22, 326, 220);
  Image1->setScaledContents(true);
  USELOGOCommand = MakeCommand(logo, "USELOGOCommand", "Assign Logo", 10, 250, 116);
  Command4 = MakeCommand(logo, "Command4", "Delete Logo", 134, 250, 116);
  connect(File1, &QListWidget::currentRowChanged, this, [this](int row) { PreviewLogo(row); });
  connect(USELOGOCommand, &QPushButton::clicked, this, [this] { AssignLogo(); });
  connect(Command4, &QPushButton::clicked, this, [this] { DeleteLogo(); });
}

void ZQRULESFORM::buildQuickPlayTab(QWidget* page) {
  QGroupBox* pauses = MakeGroup(page, "Now Playing Pause Settings", 8, 8, 904, 500);
  QGroupBox* key = MakeGroup(pauses, "Key Play Pauses", 10, 22, 430, 468);
  makeLabeledList(key, List::KeyPlayPauseTimeList, 0, "Key Play Pause Time", 10, 22, 140, 170);
  makeCheck(key, Check::BlowoutSkipPauseCheck, "Skip Pauses In Blowouts", 10, 56, 400);
  makeCheck(key, Check::PauseEndOfQuarterCheck, "End Of Period", 10, 56 + kCheckRow, 400);
  makeCheck(key, Check::endOfGameCheck, "End Of Game", 10, 56 + 2 * kCheckRow, 400);
  MakeLabel(key, "Player Reaches:", 10, 130, 200);
  for (int k = 0; k <= 5; ++k) {
    PlayerReachesList.push_back(makeList(key, List::PlayerReachesList, k, 10, 152 + k * kRow, 200));
  }
  const int y = 152 + 6 * kRow + 8;
  makeCheck(key, Check::DoubleDoubleAchievedCheck, "Double-Double Achieved", 10, y, 400);
  makeCheck(key, Check::TripleDoubleAchievedCheck, "Triple-Double Achieved", 10, y + kCheckRow, 400);
  makeCheck(key, Check::InjuryCheck, "Injury", 10, y + 2 * kCheckRow, 400);
  makeCheck(key, Check::EjectionCheck, "Ejection", 10, y + 3 * kCheckRow, 400);

  QGroupBox* last = MakeGroup(pauses, "Last Period", 450, 22, 444, 90);
  makeLabeledList(last, List::Pause4thQuarterTimeList, 0, "Time Remaining", 10, 24, 110, 300);
  makeLabeledList(last, List::Pause4thQuarterScoreList, 0, "Score Within", 10, 24 + 30, 110, 300);

  QGroupBox* teams = MakeGroup(pauses, "Pause Teams", 450, 120, 444, 370);
  PauseTeamList = MakeTeamList(teams, "PauseTeamList", 10, 22, 424, 260);
  SelectAllPauseTeamsCommand =
      MakeCommand(teams, "SelectAllPauseTeamsCommand", "Select All Teams", 10, 290, 150);
  ClearAllPauseTeamsCommand =
      MakeCommand(teams, "ClearAllPauseTeamsCommand", "Clear Team Selection", 170, 290, 150);
  MakeLabel(teams, "Quick Play Pauses Apply When The LIVE Tab On The Scheduled Games Screen Is Selected.", 10,
            324, 424, 40, true);
  connect(PauseTeamList, &QListWidget::itemSelectionChanged, this,
          [this] { TeamListChanged(PauseTeamList, true); });
  connect(SelectAllPauseTeamsCommand, &QPushButton::clicked, this, [this] { SetAllTeams(true, true); });
  connect(ClearAllPauseTeamsCommand, &QPushButton::clicked, this, [this] { SetAllTeams(true, false); });
}

int ZQRULESFORM::ShowModal() { return exec(); }

void ZQRULESFORM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;  // the window coming back from the desktop is no new showing
  Activate();
  // The children have their design geometry once the window is first shown; from then on they scale
  // with the window.
  if (!scale_) scale_ = new platform::ScaleWithWindow(this);
}

template <class F>
bool ZQRULESFORM::RunFileWork(F&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& e) {
    p_.prompts->Message(e.what(), "Rules Menu");
    return false;
  }
}

void ZQRULESFORM::FillList(List l, int row) {
  QComboBox* box = list(l, row);
  box->clear();
  for (const std::string& entry : ::ZQRULESFORM::ListEntries(l, row)) box->addItem(Q(entry));
}

void ZQRULESFORM::Activate() {
  showing_ = true;
  QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
  setWindowIcon(main ? main->windowIcon() : QApplication::windowIcon());

  File1->clear();
  for (const std::string& name : ::ZQRULESFORM::LogoFiles(p_.folders.LogoFolder)) File1->addItem(Q(name));
  File1->setCurrentRow(-1);
  CurrentLabel->setText(Q(p_.folders.LeagueFolder));

  RunFileWork([&] { ZQLOAD::LoadRules(p_); });
  DisplayLeagueLogo();

  for (List l : {List::GameEraList, List::TechnicalFTslist, List::ShotClockList, List::ShotClockResetList}) {
    FillList(l, 0);
  }
  ShowFields();
  showing_ = false;
}

void ZQRULESFORM::ShowFields() {
  RulesRecord& rules = p_.league.LeagueRules;
  for (const auto& [l, row] : ::ZQRULESFORM::AllLists()) {
    list(l, row)->setCurrentIndex(::ZQRULESFORM::ShownIndex(rules, l, row));
  }
  keepStored_.clear();
  for (Check c : ::ZQRULESFORM::AllChecks()) {
    const ::ZQRULESFORM::ShownCheck shown = ::ZQRULESFORM::ShowCheck(rules, c);
    QCheckBox* box = check(c);
    box->setTristate(false);
    box->setCheckState(ToQt(shown.state));
    keepStored_[c] = !shown.showable;
  }
  SelectButton(InjuryGroup, ::ZQRULESFORM::ShownInjuryOption(rules));
  SelectButton(StandingsGroup, ::ZQRULESFORM::ShownStandingsOption(rules));

  // The alternate-reality switch.
  AlternateRealityModeLabel->setVisible(rules.AlternateReality != 0);
  const bool alternateEnabled = ::ZQRULESFORM::AlternateRealityEnabled(p_.league.Teams);
  AlternateRealityCheck->setEnabled(alternateEnabled);
  AlternateRealityCheck->setText(Q(::ZQRULESFORM::AlternateRealityCaption(alternateEnabled)));

  ShowTeamLists();

  // The offensive-foul options.
  const bool dependentsEnabled = ::ZQRULESFORM::SettleOffensiveFoulOptions(rules);
  if (!dependentsEnabled && OffensiveFoulTeamFoulCheck->checkState() == Qt::Unchecked) {
    OneShotOnOffensiveFoulBeforePenalty->setChecked(false);
    OnePlusOneAfterPenaltyONOffensiveFouls->setChecked(false);
    keepStored_[Check::OneShotOnOffensiveFoulBeforePenalty] = false;
    keepStored_[Check::OnePlusOneAfterPenaltyONOffensiveFouls] = false;
  }
  OneShotOnOffensiveFoulBeforePenalty->setEnabled(dependentsEnabled);
  OnePlusOneAfterPenaltyONOffensiveFouls->setEnabled(dependentsEnabled);

  ShowEraWarning();
}

void ZQRULESFORM::ShowTeamLists() {
  listed_ = ::ZQRULESFORM::BuildListedTeams(p_.league.Teams);
  FillTeamList(TeamList, false, false);
  FillTeamList(PauseTeamList, true, false);
}

void ZQRULESFORM::FillTeamList(QListWidget* teamList, bool pauseTeams, bool trimBothSides) {
  const bool wasShowing = showing_;
  showing_ = true;
  teamList->clear();
  const RulesRecord& rules = p_.league.LeagueRules;
  const auto& listed = listed_.teams;
  for (int i = 1; i <= listed_.count && i < static_cast<int>(listed.size()); ++i) {
    const int team = listed[i];
    if (team < 1 || team > kLeagueTeams) continue;
    auto* item = new QListWidgetItem(Q(::ZQRULESFORM::TeamRowText(p_.league.Teams[team], trimBothSides)));
    teamList->addItem(item);
    item->setSelected((pauseTeams ? rules.PauseTeams[team] : rules.FavoriteTeams[team]) != 0);
  }
  showing_ = wasShowing;
}

void ZQRULESFORM::ShowEraWarning() {
  SetTextColor(GameEraList, Qt::black);
  HistoricalEraLabel->hide();
  if (::ZQRULESFORM::LeagueMixesSeasons(p_.league.Teams)) {
    HistoricalEraLabel->show();
    if (::ZQRULESFORM::EraListRed(true, GameEraList->currentIndex()))
      SetTextColor(GameEraList, QColor(255, 0, 0));
  }
}

void ZQRULESFORM::ListChanged(List l, int row, int index) {
  if (showing_ || !::ZQRULESFORM::WritesAtOnce(l)) return;
  ::ZQRULESFORM::StoreIndex(p_.league.LeagueRules, l, index, row);
  if (l == List::GameEraList) ShowEraWarning();
}

void ZQRULESFORM::CheckClicked(Check c) {
  if (showing_) return;
  QCheckBox* box = check(c);
  // A grayed box becomes an ordinary one once the user clicks it.
  if (box->isTristate()) box->setTristate(false);
  keepStored_[c] = false;
  if (c == Check::OffensiveFoulTeamFoulCheck) {
    OffensiveFoulClicked();
    return;
  }
  if (!::ZQRULESFORM::WritesAtOnce(c)) return;
  ::ZQRULESFORM::StoreCheck(p_.league.LeagueRules, c, FromQt(box->checkState()));
  if (c == Check::AlternateRealityCheck) {
    AlternateRealityModeLabel->setVisible(p_.league.LeagueRules.AlternateReality != 0);
  }
}

void ZQRULESFORM::OffensiveFoulClicked() {
  RulesRecord& rules = p_.league.LeagueRules;
  const bool on = OffensiveFoulTeamFoulCheck->isChecked();
  if (!on) {
    rules.OffensiveFoulOneShot = 0;
    rules.OffensiveFoulOnePlusOne = 0;
    OneShotOnOffensiveFoulBeforePenalty->setCheckState(Qt::Unchecked);
    OnePlusOneAfterPenaltyONOffensiveFouls->setCheckState(Qt::Unchecked);
    keepStored_[Check::OneShotOnOffensiveFoulBeforePenalty] = false;
    keepStored_[Check::OnePlusOneAfterPenaltyONOffensiveFouls] = false;
  }
  OneShotOnOffensiveFoulBeforePenalty->setEnabled(on);
  OnePlusOneAfterPenaltyONOffensiveFouls->setEnabled(on);
}

void ZQRULESFORM::TeamListChanged(QListWidget* teamList, bool pauseTeams) {
  if (showing_) return;
  RulesRecord& rules = p_.league.LeagueRules;
  const auto& listed = listed_.teams;
  // Only the rows whose selection differs from their team's flag were toggled.
  for (int r = 0; r < teamList->count(); ++r) {
    if (r + 1 >= static_cast<int>(listed.size())) break;
    const int team = listed[r + 1];
    if (team < 1 || team > kLeagueTeams) continue;
    std::uint8_t& flag = pauseTeams ? rules.PauseTeams[team] : rules.FavoriteTeams[team];
    const bool selected = teamList->item(r)->isSelected();
    if (selected != (flag != 0)) flag = selected ? 255 : 0;
  }
}

void ZQRULESFORM::SetAllTeams(bool pauseTeams, bool selected) {
  if (pauseTeams) {
    ::ZQRULESFORM::SetAllPauseTeams(p_.league.LeagueRules, selected);
    FillTeamList(PauseTeamList, true, true);
  } else {
    ::ZQRULESFORM::SetAllFavoriteTeams(p_.league.LeagueRules, selected);
    FillTeamList(TeamList, false, false);
  }
}

void ZQRULESFORM::DisplayLeagueLogo() {
  Image1->clear();
  const std::string name = ::ZQRULESFORM::LeagueLogoFile(p_.league.LeagueRules);
  if (name.empty() || p_.folders.LogoFolder.empty()) return;
  const std::string path = base::ResolveCase(base::JoinPath(p_.folders.LogoFolder, name));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return;
  QPixmap picture;
  if (picture.load(Q(path))) Image1->setPixmap(picture);
}

void ZQRULESFORM::PreviewLogo(int row) {
  if (showing_ || row < 0) return;
  const std::string name = File1->item(row)->text().toStdString();
  const std::string path = base::ResolveCase(base::JoinPath(p_.folders.LogoFolder, name));
  std::error_code ec;
  const std::uintmax_t length = std::filesystem::file_size(path, ec);
  if (ec) return;  // a file that cannot be read leaves the preview as it was
  if (!::ZQRULESFORM::IsPreviewableLogo(name, length)) {
    Image1->clear();
    return;
  }
  QPixmap picture;
  if (picture.load(Q(path))) {
    Image1->setPixmap(picture);
  } else if (numtext::UCase(name.substr(name.size() - 4)) == ".WMF") {
    Image1->clear();  // metafiles are not read here: the picture stays empty
  }
}

void ZQRULESFORM::AssignLogo() {
  QListWidgetItem* item = File1->currentItem();
  if (!item || !item->isSelected()) {
    p_.prompts->Message("You must highlight a logo!", "You must highlight a logo!");
    return;
  }
  ::ZQRULESFORM::AssignLeagueLogo(p_.league.LeagueRules, item->text().toStdString());
  RunFileWork([&] { ZQLOAD::SaveRules(p_); });
}

void ZQRULESFORM::DeleteLogo() {
  p_.league.LeagueRules.LeagueLogo.clear();
  Image1->clear();
  RunFileWork([&] { ZQLOAD::SaveRules(p_); });
}

void ZQRULESFORM::Save() {
  RulesRecord& rules = p_.league.LeagueRules;
  for (const ::ZQRULESFORM::SaveStep& step : ::ZQRULESFORM::SaveOrder()) {
    switch (step.kind) {
      case ::ZQRULESFORM::SaveStep::List:
        ::ZQRULESFORM::StoreIndex(rules, step.list, list(step.list, step.row)->currentIndex(), step.row);
        break;
      case ::ZQRULESFORM::SaveStep::Check:
        if (!keepStored_[step.check]) {
          ::ZQRULESFORM::StoreCheck(rules, step.check, FromQt(check(step.check)->checkState()));
        }
        break;
      case ::ZQRULESFORM::SaveStep::Standings:
        ::ZQRULESFORM::StoreStandingsOption(rules, StandingsGroup->checkedId());
        break;
    }
  }
  p_.folders.PhotoFolder = ::ZQRULESFORM::PhotoFolderOnSave(p_.folders, rules);
  if (!RunFileWork([&] {
        ZQLOAD::SaveRules(p_);
        ZQLOAD::LoadRules(p_);
      })) {
    return;  // the rules could not be written: the window stays open with the changes
  }
  accept();
}

void ZQRULESFORM::Cancel() {
  RunFileWork([&] { ZQLOAD::LoadRules(p_); });
}

void ZQRULESFORM::reject() {
  Cancel();
  QDialog::reject();
}

}  // namespace ui
