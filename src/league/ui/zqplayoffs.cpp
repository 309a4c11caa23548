#include "league/ui/zqplayoffs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include "engine/setup/game_choice.h"
#include "engine/setup/game_date.h"
#include "engine/setup/game_kind.h"
#include "gamescreen/setup/play_menu.h"
#include "league/playoffs/bracket_view.h"
#include "league/playoffs/playoff_dates.h"
#include "league/playoffs/playoff_game.h"
#include "platform/fixed_font.h"
#include "platform/form_kit.h"
#include "platform/scale_with_window.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "reports/league/tournament_rankings.h"
#include "shell/ui/window_texture.h"
#include "storage/playoff_file.h"
#include "storage/records/playoff_record.h"

namespace ui {
namespace {

constexpr const char* kSeedLabels[17] = {"",     "1(1)", "2(4)",  "3(5)",  "4(8)",  "5(9)",  "6(12)", "7(13)", "8(16)",
                                         "1(2)", "2(3)", "3(6)",  "4(7)",  "5(10)", "6(11)", "7(14)", "8(15)"};
constexpr const char* kLengths[4] = {"One Game", "Best Of 3", "Best Of 5", "Best Of 7"};

// Where series s is drawn: its round's column and its place between the series it is fed by.
QPoint SeriesPlace(int s) {
  const int round = ::ZqPlayoffs2011::RoundOfSeries(s);
  const int x = 215 + (round - 1) * 235;
  double row = 0;
  if (round == 1) row = s - 1;
  if (round == 2) row = 2 * (s - 9) + 0.5;
  if (round == 3) row = 4 * (s - 13) + 1.5;
  if (round == 4) row = 3.5;
  return {x, 30 + static_cast<int>(row * 80)};
}

void ShowLabel(QLabel* label, const ::ZqPlayoffs2011::SeriesLabel& v) {
  label->setText(QString::fromStdString(v.Caption));
  label->setStyleSheet("background-color: " + platform::CssColor(v.BackColor) + "; color: " +
                       platform::CssColor(v.ForeColor) + ";");
}

// The tournament's team list: a mouse button released over it, whichever button, is reported once the
// list has handled it.
class ReleaseList : public QListWidget {
 public:
  using QListWidget::QListWidget;
  std::function<void()> released;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    QListWidget::mouseReleaseEvent(event);
    if (released) released();
  }
};

}  // namespace

ZqPlayoffs2011::ZqPlayoffs2011(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqPlayoffs2011");
  setWindowTitle("Veltro! Ruduvadodu Tournament");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  SetWindowTexture(*this, p_);
  resize(1180, 700);
  QGroupBox* top = platform::Frame(this, "Frame1", "Seeds", 5, 5, 200, 230);
  QGroupBox* bottom = platform::Frame(this, "Frame1b", "Seeds", 5, 240, 200, 230);
  TeamList.assign(17, nullptr);
  for (int k = 1; k <= 16; ++k) {
    QGroupBox* half = k <= 8 ? top : bottom;
    const int y = 20 + ((k - 1) % 8) * 26;
    platform::Label(half, kSeedLabels[k], 5, y, 40);
    TeamList[static_cast<std::size_t>(k)] = new QComboBox(half);
    TeamList[static_cast<std::size_t>(k)]->setObjectName(QString("TeamList%1").arg(k));
    TeamList[static_cast<std::size_t>(k)]->setGeometry(45, y, 150, 22);
    connect(TeamList[static_cast<std::size_t>(k)], &QComboBox::activated, this, [this, k] { TeamList_Click(k); });
  }
  RoundList.assign(5, nullptr);
  const char* heads[5] = {"", "Round 1", "Round 2", "Round 3", "Round 4"};
  for (int r = 1; r <= 4; ++r) {
    platform::Label(this, heads[r], 215 + (r - 1) * 235, 5, 60);
    RoundList[static_cast<std::size_t>(r)] = new QComboBox(this);
    RoundList[static_cast<std::size_t>(r)]->setObjectName(QString("RoundList%1").arg(r));
    RoundList[static_cast<std::size_t>(r)]->setGeometry(280 + (r - 1) * 235, 3, 100, 22);
    connect(RoundList[static_cast<std::size_t>(r)], &QComboBox::currentIndexChanged, this, [this, r] { RoundList_Click(r); });
  }
  VisitorLabel.assign(16, nullptr);
  HomeLabel.assign(16, nullptr);
  GameCommand.assign(16, nullptr);
  AutoPlayCommand.assign(16, nullptr);
  BoxCommand.assign(16, nullptr);
  for (int s = 1; s <= 15; ++s) {
    const QPoint at = SeriesPlace(s);
    const auto i = static_cast<std::size_t>(s);
    VisitorLabel[i] = platform::Label(this, "", at.x(), at.y(), 200);
    VisitorLabel[i]->setObjectName(QString("VisitorLabel%1").arg(s));
    HomeLabel[i] = platform::Label(this, "", at.x(), at.y() + 20, 200);
    HomeLabel[i]->setObjectName(QString("HomeLabel%1").arg(s));
    GameCommand[i] = platform::Button(this, QString("GameCommand%1").arg(s).toUtf8().constData(), "Play", at.x(), at.y() + 42, 60);
    AutoPlayCommand[i] = platform::Button(this, QString("AutoPlayCommand%1").arg(s).toUtf8().constData(), "Auto", at.x() + 65, at.y() + 42, 60);
    BoxCommand[i] = platform::Button(this, QString("BoxCommand%1").arg(s).toUtf8().constData(), "Detail", at.x() + 130, at.y() + 42, 60);
    connect(GameCommand[i], &QPushButton::clicked, this, [this, s] { PlayCommand(s, false); });
    connect(AutoPlayCommand[i], &QPushButton::clicked, this, [this, s] { PlayCommand(s, true); });
    connect(BoxCommand[i], &QPushButton::clicked, this, [this, s] { BoxCommand_Click(s); });
  }
  SwapHomeIceAdvantageCommand = platform::Button(this, "SwapHomeIceAdvantageCommand", "Swap Home Court Advantage",
                                                 SeriesPlace(15).x(), SeriesPlace(15).y() + 72, 200);
  connect(SwapHomeIceAdvantageCommand, &QPushButton::clicked, this, [this] {
    ::ZqPlayoffs2011::SwapFinalHomeCourt(p_);
    DisplayGames();
  });

  QGroupBox* tools = platform::Frame(this, "Frame2", "Tools", 5, 475, 200, 220);
  platform::Label(tools, "Bracket", 5, 20, 50);
  BracketList = new QComboBox(tools);
  BracketList->setObjectName("BracketList");
  BracketList->setGeometry(60, 18, 130, 22);
  BracketList->addItems({"Bracket 1", "Bracket 2", "Bracket 3", "Bracket 4", "Finals"});
  connect(BracketList, &QComboBox::activated, this, [this](int index) {
    ::ZqPlayoffs2011::ChooseBracket(p_, index + 1);
    DisplayGames();
  });
  CreateTournamentCommand = platform::Button(tools, "CreateTournamentCommand", "Create Tournament", 5, 45, 185);
  ClearSeedingCommand = platform::Button(tools, "ClearSeedingCommand", "Clear Seedings", 5, 73, 185);
  PairingsCommand = platform::Button(tools, "PairingsCommand", "Set Pairings", 5, 101, 185);
  Command2 = platform::Button(tools, "Command2", "Clear Playoffs", 5, 129, 185);
  ViewBracketsCommand = platform::Button(tools, "ViewBracketsCommand", "View/Print Brackets", 5, 157, 185);
  ReSeedCheck = new QCheckBox("Re-Seed Between Rounds", tools);
  ReSeedCheck->setObjectName("ReSeedCheck");
  ReSeedCheck->setGeometry(5, 188, 185, 22);
  connect(CreateTournamentCommand, &QPushButton::clicked, this, [this] { CreateTournamentCommand_Click(); });
  connect(ClearSeedingCommand, &QPushButton::clicked, this, [this] {
    if (::ZqPlayoffs2011::ClearSeedings(p_)) DisplayGames();
  });
  // The bracket is drawn as built, before the reload moves a lone team to the road.
  connect(PairingsCommand, &QPushButton::clicked, this,
          [this] { ::ZqPlayoffs2011::PairingsCommand(p_, [this] { DisplayGames(); }); });
  connect(Command2, &QPushButton::clicked, this, [this] {
    if (!::ZqPlayoffs2011::ClearPlayoffs(p_)) return;
    PlayoffFrame->hide();
    DisplayGames();
  });
  connect(ViewBracketsCommand, &QPushButton::clicked, this, [this] { ::ZqPlayoffs2011::ViewBrackets(p_); });
  connect(ReSeedCheck, &QCheckBox::clicked, this, [this](bool on) { ::ZqPlayoffs2011::SetReSeed(p_, on); });
  Command1 = platform::Button(this, "Command1", "E&xit", 1080, 665, 90);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  PlayoffFrame = platform::Frame(this, "PlayoffFrame", "Road vs Home", 0, 0, 330, 332);
  PlayoffBoxList = new QListWidget(PlayoffFrame);
  PlayoffBoxList->setObjectName("PlayoffBoxList");
  PlayoffBoxList->setGeometry(5, 20, 320, 90);
  connect(PlayoffBoxList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ::ZqPlayoffs2011::ShowGameBox(p_, PlayoffBoxList->row(item) + 1); });
  Frame4 = platform::Frame(PlayoffFrame, "Frame4", "Series Schedule", 5, 112, 320, 215);
  GameNumberLabel.assign(8, nullptr);
  MonthList.assign(8, nullptr);
  DayList.assign(8, nullptr);
  for (int n = 1; n <= 7; ++n) {
    const auto i = static_cast<std::size_t>(n);
    // Each game's row stands 1.4 label heights below the one before.
    const int y = n == 1 ? 18 : GameNumberLabel[i - 1]->y() + qRound(1.4 * GameNumberLabel[i - 1]->height());
    GameNumberLabel[i] = platform::Label(Frame4, QString("Game %1").arg(n).toUtf8().constData(), 5, y, 60);
    MonthList[i] = new QComboBox(Frame4);
    MonthList[i]->setObjectName(QString("MonthList%1").arg(n));
    MonthList[i]->setGeometry(70, y, 130, 21);
    DayList[i] = new QComboBox(Frame4);
    DayList[i]->setObjectName(QString("DayList%1").arg(n));
    DayList[i]->setGeometry(205, y, 100, 21);
    MonthList[i]->addItem("----------------");
    DayList[i]->addItem("----------------");
    for (int m = 1; m <= 12; ++m) MonthList[i]->addItem(QString::fromStdString(p_.phrases.MonthNames[static_cast<std::size_t>(m)]));
    for (int d = 1; d <= 31; ++d) DayList[i]->addItem(QString::number(d));
    const auto store = [this, n](bool month, int index) {
      const int s = p_.session.game.PlayoffSeries;
      const int b = p_.sideFiles.PlayoffGame;
      if (s < 1 || s > 15 || b < 1 || b > 5 || index < 0) return;
      PlayoffRecord& r = p_.sideFiles.Playoffs.at(1);
      (month ? r.GameMonths(b, s, n) : r.GameDays(b, s, n)) = static_cast<std::uint8_t>(index);
    };
    connect(MonthList[i], &QComboBox::activated, this, [store](int index) { store(true, index); });
    connect(DayList[i], &QComboBox::activated, this, [store](int index) { store(false, index); });
  }
  XplayoffLabel = platform::Button(PlayoffFrame, "XplayoffLabel", "X", 300, 0, 25);
  connect(XplayoffLabel, &QPushButton::clicked, this, [this] {
    ZQLOAD::SavePlayoffs(p_);
    PlayoffFrame->hide();
  });
  PlayoffFrame->hide();
  new platform::ScaleWithWindow(this);  // ReSize1
}

void ZqPlayoffs2011::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void ZqPlayoffs2011::Activate() {
  activating_ = true;
  fillingSeedLists_ = false;
  ZQLOAD::LoadPlayoffs(p_);
  teams_ = ::ZqPlayoffs2011::BuildSortedTeams(p_);
  const PlayoffRecord& r = p_.sideFiles.Playoffs.at(1);
  for (int round = 1; round <= 4; ++round) {
    QComboBox* list = RoundList[static_cast<std::size_t>(round)];
    list->clear();
    for (const char* entry : kLengths) list->addItem(entry);
    const int wins = r.SeriesLength[round];
    list->setCurrentIndex(wins >= 1 && wins <= 4 ? wins - 1 : -1);
  }
  DisplayGames();
  activating_ = false;
}

void ZqPlayoffs2011::DisplayGames() {
  const ::ZqPlayoffs2011::BracketView v = ::ZqPlayoffs2011::DisplayGames(p_, teams_);
  fillingSeedLists_ = true;
  {
    const QSignalBlocker block(BracketList);
    BracketList->setCurrentIndex(v.Bracket - 1);
  }
  ReSeedCheck->setChecked(v.ReSeed);
  SwapHomeIceAdvantageCommand->setVisible(v.SwapVisible);
  seedListTeams_ = v.SeedEntryTeams;
  for (int k = 1; k <= 16; ++k) {
    QComboBox* list = TeamList[static_cast<std::size_t>(k)];
    const QSignalBlocker block(list);
    list->clear();
    list->addItem("");
    for (const std::string& name : v.SeedEntries) list->addItem(QString::fromStdString(name));
    list->setCurrentIndex(v.SeedSelection[static_cast<std::size_t>(k)]);
    list->setEnabled(v.SeedingEnabled);
  }
  PairingsCommand->setEnabled(v.SeedingEnabled);
  for (int s = 1; s <= 15; ++s) {
    const auto i = static_cast<std::size_t>(s);
    const ::ZqPlayoffs2011::SeriesView& sv = v.Series[i];
    ShowLabel(VisitorLabel[i], sv.Visitor);
    ShowLabel(HomeLabel[i], sv.Home);
    GameCommand[i]->setEnabled(sv.GameEnabled);
    AutoPlayCommand[i]->setEnabled(sv.AutoEnabled);
    BoxCommand[i]->setEnabled(sv.BoxEnabled);
  }
  fillingSeedLists_ = false;
}

void ZqPlayoffs2011::TeamList_Click(int slot) {
  if (fillingSeedLists_) return;
  QComboBox* list = TeamList[static_cast<std::size_t>(slot)];
  const int index = list->currentIndex();
  const int team = index >= 1 && static_cast<std::size_t>(index) <= seedListTeams_.size()
                       ? seedListTeams_[static_cast<std::size_t>(index - 1)]
                       : 0;
  if (!::ZqPlayoffs2011::ChooseSeed(p_, slot, team)) {
    // Refused: the list is left without a selection; the slot keeps what it held.
    const QSignalBlocker block(list);
    list->setCurrentIndex(-1);
  }
}

void ZqPlayoffs2011::RoundList_Click(int round) {
  if (activating_) return;
  QComboBox* list = RoundList[static_cast<std::size_t>(round)];
  if (::ZqPlayoffs2011::SetSeriesLength(p_, round, list->currentIndex() + 1)) {
    DisplayGames();
    return;
  }
  activating_ = true;
  const int wins = p_.sideFiles.Playoffs.at(1).SeriesLength[round];
  list->setCurrentIndex(wins >= 1 && wins <= 4 ? wins - 1 : -1);
  activating_ = false;
}

void ZqPlayoffs2011::PlayCommand(int series, bool autoPlay) {
  PlayoffFrame->hide();
  // "Auto" shows the hourglass once its checks have passed, for the game.
  const auto outcome = ::ZqPlayoffs2011::PlaySeriesGame(p_, series, autoPlay, [this, autoPlay] {
    if (autoPlay) setCursor(Qt::WaitCursor);
  });
  if (autoPlay) unsetCursor();
  if (outcome == ::ZqPlayoffs2011::SeriesGameOutcome::DatesDeclined) {
    ShowPlayoffDetail();
    return;
  }
  // After a game the main window is maximised.
  if (outcome == ::ZqPlayoffs2011::SeriesGameOutcome::Played) {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "ZQMAINMENU") top->showMaximized();
  }
  // Back from the game: the window is active again.
  Activate();
}

void ZqPlayoffs2011::BoxCommand_Click(int series) {
  setup::ClearGameDay(p_);
  setup::ChoosePlayoffSeries(p_, series, ::ZqPlayoffs2011::RoundOfSeries(series));
  const auto previous = ::ZqPlayoffs2011::PreviousRoundSeries(series);
  if (::ZqPlayoffs2011::SeriesOpen(p_, previous.first, previous.last)) {
    p_.prompts->Message("The Previous Round Has Not Finished!");
    return;
  }
  const PlayoffRecord& r = p_.sideFiles.Playoffs.at(1);
  const int b = p_.sideFiles.PlayoffGame >= 1 && p_.sideFiles.PlayoffGame <= 5 ? p_.sideFiles.PlayoffGame : 1;
  const int games = ::ZqPlayoffs2011::DatedGames(r, p_.session.game.PlayoffRound);
  bool undated = false;
  for (int g = 1; g <= games; ++g) undated = undated || r.GameMonths(b, series, g) == 0 || r.GameDays(b, series, g) == 0;
  if (undated) ::ZqPlayoffs2011::FindStartDate(p_);
  ShowPlayoffDetail();
}

void ZqPlayoffs2011::ShowPlayoffDetail() {
  const int s = p_.session.game.PlayoffSeries;
  if (s < 1 || s > 15) return;
  const ::ZqPlayoffs2011::SeriesDetail d = ::ZqPlayoffs2011::ShowPlayoffDetail(p_);
  QLabel* visitor = VisitorLabel[static_cast<std::size_t>(s)];
  QLabel* home = HomeLabel[static_cast<std::size_t>(s)];
  int left = visitor->x() + visitor->width(), top = visitor->y();
  if (top + PlayoffFrame->height() > height()) top = height() - PlayoffFrame->height() - 2;
  if (left + PlayoffFrame->width() > width()) {
    top = home->y() + home->height() + 1;
    left = home->x();
  }
  PlayoffFrame->move(left, top);
  PlayoffFrame->setTitle(QString::fromStdString(d.Caption));
  PlayoffFrame->show();
  PlayoffFrame->raise();
  PlayoffBoxList->clear();
  for (const std::string& line : d.GameLines) PlayoffBoxList->addItem(QString::fromStdString(line));
  for (int j = 1; j <= 7; ++j) {
    const auto i = static_cast<std::size_t>(j);
    const bool shown = static_cast<std::size_t>(j) <= d.Dates.size();
    GameNumberLabel[i]->setVisible(shown);
    MonthList[i]->setVisible(shown);
    DayList[i]->setVisible(shown);
    if (!shown) continue;
    const ::ZqPlayoffs2011::DateRow& row = d.Dates[i - 1];
    MonthList[i]->setEnabled(row.Enabled);
    DayList[i]->setEnabled(row.Enabled);
    MonthList[i]->setCurrentIndex(row.Month);
    DayList[i]->setCurrentIndex(row.Day);
  }
}

void ZqPlayoffs2011::CreateTournamentCommand_Click() {
  const std::int16_t saved = p_.sideFiles.PlayoffGame;  // SavedPlayoffBracket
  {
    ZqCreateTournament window(p_, this);
    window.exec();
  }
  p_.sideFiles.PlayoffGame = saved;
  DisplayGames();
}

void ZqPlayoffs2011::Command1_Click() {
  p_.sideFiles.Playoffs.at(1).SpareByte = 0;  // ExitMark
  PlayoffFrame->hide();
  ZQLOAD::SavePlayoffs(p_);
  setup::ClearGameInProgress(p_);
  dashboard::RequestRefresh(p_);
  hide();
  done(QDialog::Accepted);
}

void ZqPlayoffs2011::mousePressEvent(QMouseEvent* event) {
  PlayoffFrame->hide();
  QDialog::mousePressEvent(event);
}

// The window has no cancel button: the Escape key leaves it open.
void ZqPlayoffs2011::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void ZqPlayoffs2011::closeEvent(QCloseEvent* event) {
  setup::ClearGameInProgress(p_);
  QDialog::closeEvent(event);
}

ZqCreateTournament::ZqCreateTournament(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqCreateTournament");
  setWindowTitle("Ruduvadodu Tournament Creation");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  resize(640, 460);
  QGroupBox* frame = platform::Frame(this, "Frame1", "College Tournament Options", 5, 5, 630, 450);
  auto* teamList = new ReleaseList(frame);
  TeamList = teamList;
  TeamList->setObjectName("TeamList");
  TeamList->setGeometry(5, 20, 360, 420);
  TeamList->setFont(platform::FixedColumnFont());
  TeamList->setSelectionMode(QAbstractItemView::MultiSelection);
  ClearAutomaticBerthsCommand = platform::Button(frame, "ClearAutomaticBerthsCommand", "Clear Automatic Berths", 375, 20, 240);
  SetPairingsCheck = new QCheckBox("Set Pairings", frame);
  SetPairingsCheck->setObjectName("SetPairingsCheck");
  SetPairingsCheck->setGeometry(375, 52, 240, 22);
  SetPairingsCheck->setChecked(true);
  platform::Label(frame, "Series Length", 375, 80, 240);
  SeriesCtList = new QListWidget(frame);
  SeriesCtList->setObjectName("SeriesCtList");
  SeriesCtList->setGeometry(375, 100, 240, 80);
  SeriesCtList->addItems({"One Game", "Best Of 3", "Best Of 5", "Best Of 7"});
  SeriesCtList->setCurrentRow(0);
  platform::Label(frame, "Teams", 375, 188, 240);
  SizeList = new QListWidget(frame);
  SizeList->setObjectName("SizeList");
  SizeList->setGeometry(375, 208, 240, 62);
  SizeList->addItems({"16 Teams", "32 Teams", "64 Teams"});
  SizeList->setCurrentRow(2);
  AutomaticBerthLabel = platform::Label(frame, "Automatic Berths", 375, 280, 240);
  AutomaticBerthLabel->setObjectName("AutomaticBerthLabel");
  CreateTournamentCommand = platform::Button(frame, "CreateTournamentCommand", "Create Tournament", 375, 310, 240);
  CancelCommand = platform::Button(frame, "CancelCommand", "Cancel", 375, 342, 240);
  // A button released over the list toggles the berth of its current row.
  teamList->released = [this] {
    if (TeamList->currentRow() < 0) return;
    ::ZqCreateTournament::ToggleBerth(list_, TeamList->currentRow());
    ShowBerths();
  };
  connect(ClearAutomaticBerthsCommand, &QPushButton::clicked, this, [this] {
    if (::ZqCreateTournament::ClearBerths(p_, list_)) ShowBerths();
  });
  connect(CreateTournamentCommand, &QPushButton::clicked, this, [this] {
    const bool created = ::ZqCreateTournament::CreateTournament(
        p_, ZQLEAGUEREPORTS::TournamentRankings(), list_, SizeList->currentRow(), SeriesCtList->currentRow(),
        SetPairingsCheck->isChecked(), [this](bool busy) {
          if (busy) {
            setCursor(Qt::WaitCursor);
          } else {
            unsetCursor();
          }
        });
    unsetCursor();
    if (created) accept();
  });
  connect(CancelCommand, &QPushButton::clicked, this, &QDialog::reject);
  new platform::ScaleWithWindow(this);  // ReSize
}

void ZqCreateTournament::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void ZqCreateTournament::Activate() {
  setCursor(Qt::WaitCursor);
  list_ = ::ZqCreateTournament::PrepareTournamentList(p_, ZQLEAGUEREPORTS::TournamentRankings());
  TeamList->clear();
  for (const std::string& row : list_.Rows) TeamList->addItem(QString::fromStdString(row));
  ShowBerths();
  unsetCursor();
}

void ZqCreateTournament::ShowBerths() {
  const QSignalBlocker block(TeamList);
  for (int row = 0; row < TeamList->count(); ++row) {
    const int team = list_.RowTeam[static_cast<std::size_t>(row)];
    TeamList->item(row)->setSelected(list_.HasBerth[static_cast<std::size_t>(team)] == 1);
  }
  AutomaticBerthLabel->setText(QString::fromStdString(::ZqCreateTournament::BerthCaption(list_)));
}

void ShowPlayoffBracket(
    Program& p, QWidget* owner,
    const std::function<void(QDialog& window, const std::function<void()>& showModal)>& run) {
  ::ZQMAINMENU::BeginPlayoffBracket(p);
  {
    ZqPlayoffs2011 window(p, owner);
    if (run) {
      run(window, [&window] { window.exec(); });
    } else {
      window.exec();
    }
  }
  ::ZQMAINMENU::EndPlayoffBracket(p);
}

}  // namespace ui
