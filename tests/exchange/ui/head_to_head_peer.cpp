// One side of a head-to-head game in a process of its own, for the test that plays a game between two
// processes: the real main window on a home folder of its own with the four-team fixture league, the
// real connection windows, team choice, preferences, game screen and game-finished window, driven by a
// user's scripted steps. Usage:
//   head_to_head_peer host <home> [option...]          prints "PORT <n>" once it listens
//   head_to_head_peer guest <home> <port> [option...]  calls 127.0.0.1 on that port
// Each prints "MESSAGE <text>" for every message box it answers and, at the end of the game, "SCORE
// <visitor> <home>", keeping the box score it wrote as box.txt in its home, then "CALLS <n>" (the plays
// its user called with Shoot, Pass or Drive), "FREETHROWS <n>" (its user's clicks on Free Throw),
// "COURT <n>" (the most name markers its court showed at a decision, offence and defence), "SUBS <n>"
// (its user's substitutions on the bench panel) and "PLUSMINUS <visitor> <home> TIPINS <visitor> <home>"
// (the sums of each side's players' plus-minus as this computer booked them, and each side's tip-ins);
// it ends with 0 once its game is finished, or with 2 and what it shows when nothing moved for a minute.
// Options: "tip" or "mid" (leave, below); "minutes=<n>" and "periods=<n>", the length of the game in
// the league's rules (default 1 and 2); "callall", the host's user presses "Call All Plays" in the
// preferences; "calls", this user calls his side's plays with Shoot, Pass and Drive in turn (else he
// takes the computer's call); "inactive", the visitor's last player is marked inactive in this league;
// "pacing=<x>", the presentation's pauses at x times their length (default 0); "prefs", at his first
// decision after the tip this user opens the game's preferences, presses "Call All Plays" and confirms;
// "subs", at each stoppage that shows his bench panel this user puts a substitute in before he goes on
// (for his ball handler when his side has the ball, but for the shooter of free throws). The host plays
// an exhibition, or with "scheduled" the one game of his league's schedule, Chicago at Denver, from its
// panel of the auto-play window (Play -> Scheduled League Game); his opponent coaches the visitors, or
// with "guesthome" the home side.
// With "fresh" the home starts as a fresh install: its user takes the one season package the first
// start offers, sets his preferences in the game preferences window (Setup, Game Preferences:
// play-by-play speed 0, no pause, narrator, sound and anthem off) and only then calls or listens; the
// league's rules take the game's length of the options, and the scheduled game is the day's game of
// Dallas at Philadelphia ("SCHEDULED <visitor> at <home>").
// With leave "tip" or "mid" its user ends the game in progress (closes the game screen and confirms) at
// his side's first decision, or at his first decision from the middle of the first period on; that side
// prints "LEFT" and ends once its screen is gone. The other side, once the connection has ended, plays
// on for both sides (host) or ends when it shows no game screen any more (guest: "ALONE").
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/paths.h"
#include "base/record_file.h"
#include "exchange/ui/zqinstallform.h"
#include "exchange/ui/zqinternet.h"
#include "folders/active_season.h"
#include "gamescreen/ui/bench_screen.h"
#include "gamescreen/ui/court_scene.h"
#include "gamescreen/ui/game_screen_window.h"
#include "gamescreen/ui/team_choice_window.h"
#include "gamescreen/ui/zqgamesetup.h"
#include "league/autoplay/ui/zqautoplay.h"
#include "platform/caption_font.h"
#include "platform/flex_grid.h"
#include "platform/qt_prompts.h"
#include "postgame/ui/zqgamedone.h"
#include "program/program.h"
#include "reports/ui/zqstatreport.h"
#include "shell/command_names.h"
#include "shell/ui/main_menu_bar.h"
#include "shell/ui/zqmainmenu.h"
#include "storage/records/player_record.h"
#include "storage/records/rules_record.h"
#include "storage/records/schedule_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "support/build_folders.h"
#include "support/fixture_league_files.h"

namespace {

constexpr int kStuckMs = 120000;

struct Options {
  std::string leave;
  int minutes = 1, periods = 2;
  double pacing = 0;
  bool callAll = false, calls = false, inactive = false, prefs = false, subs = false;
  bool scheduled = false, guestHome = false;
  bool fresh = false;
};

void Say(const std::string& line) {
  std::fprintf(stdout, "%s\n", line.c_str());
  std::fflush(stdout);
}

// The first of `windows` of kind W that is shown.
template <class W>
W* Shown(const QWidgetList& windows) {
  for (QWidget* w : windows) {
    if (auto* window = qobject_cast<W*>(w); window != nullptr && window->isVisible()) return window;
  }
  return nullptr;
}

// Whether a user could press `button` now: it is there, enabled and shown, and no other window holds
// the user modally.
bool OnOffer(const QAbstractButton* button) {
  if (button == nullptr || !button->isEnabled() || !button->isVisible()) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  return modal == nullptr || modal == button->window();
}

// Runs `act` from the event loop; `pending` holds until it has run, which it does even when the window
// it is for closed or went meanwhile (a report deleted as it closes): `act` looks for it then.
void Soon(bool& pending, std::function<void()> act) {
  pending = true;
  QTimer::singleShot(0, qApp, [&pending, act = std::move(act)] {
    pending = false;
    act();
  });
}

// Clicks `button` from the event loop (a click may run the game on for a while), when it is on offer
// now and still then: a user clicks only what he sees (the preferences' Ok goes with its window once
// the opponent's side is chosen).
void ClickSoon(QAbstractButton* button, bool& pending) {
  if (pending || !OnOffer(button)) return;
  Soon(pending, [button = QPointer<QAbstractButton>(button)] {
    if (OnOffer(button)) button->click();
  });
}

// The user of one side: each step looks at the windows shown and does what a user would there.
class User {
 public:
  User(Program& p, ui::ZQMAINMENU& main, std::string home, bool host, int port, Options options)
      : p_(p),
        main_(main),
        home_(std::move(home)),
        host_(host),
        port_(port),
        leave_(options.leave),
        options_(std::move(options)) {}

  void Start() {
    started_ = true;
    if (host_) {
      auto* window = new ui::ZQINTERNEThost(p_, main_.Menu, &main_, 0);
      window->show();
      Say("PORT " + std::to_string(window->ListeningPort()));
    } else {
      client_ = new ui::ZQINTERNETclient(p_, main_.Menu, &main_, static_cast<std::uint16_t>(port_));
      client_->show();
      client_->IPText->setText("127.0.0.1");
      client_->CONNECTCommand->click();
    }
  }

  void Step() {
    // The windows as they stand at this step: the program's screen holds thousands of widgets, which a
    // look for the top-level windows goes through each time.
    windows_ = QApplication::topLevelWidgets();
    if (auto* box = Shown<QMessageBox>()) {
      if (!boxPending_) Say("MESSAGE " + box->text().toStdString());
      // Yes to every question: the roster limits are allowed, the game is ended when the user closes it.
      QAbstractButton* answer = box->button(QMessageBox::Yes);
      if (answer == nullptr) answer = box->defaultButton();
      if (answer == nullptr && !box->buttons().isEmpty()) answer = box->buttons().first();
      ClickSoon(answer, boxPending_);
      return;
    }
    // The first start offers the season packages: this user has a league and cancels, or on a fresh
    // install takes the one package offered.
    if (auto* install = Shown<ui::ZQINSTALLFORM>()) {
      // Once: a window still shown after its install (a slow machine) is closed, not installed again.
      if (options_.fresh && !installed_ && install->ZipFileList->count() == 1 && !boxPending_) {
        installed_ = true;
        Soon(boxPending_, [install = QPointer<ui::ZQINSTALLFORM>(install)] {
          if (install == nullptr) return;
          install->ZipFileList->setCurrentItem(install->ZipFileList->item(0));
          emit install->ZipFileList->itemClicked(install->ZipFileList->item(0));
          install->BeginInstallCommand->click();
        });
        return;
      }
      ClickSoon(install->Command2, boxPending_);
      return;
    }
    // A fresh install: once its league is open, the user sets his preferences in the game preferences
    // window (Setup, Game Preferences), then calls or listens.
    if (options_.fresh && !started_) {
      FreshStep();
      return;
    }
    // The end of the game: the box score as this computer wrote it is kept for the test when the
    // host's box score report or the game-finished window shows; each is then closed.
    QDialog* end = Shown<ui::ZQSTATREPORT>();
    if (end == nullptr) end = Shown<ui::ZQGAMEDONE>();
    if (end != nullptr) {
      if (!finished_) {
        finished_ = true;
        const auto& score = p_.session.game.Score;
        Say("SCORE " + std::to_string(score[Side::Visitor]) + " " + std::to_string(score[Side::Home]));
        Say("CALLS " + std::to_string(calls_));
        Say("FREETHROWS " + std::to_string(freeThrows_));
        Say("COURT " + std::to_string(court_));
        Say("SUBS " + std::to_string(subs_));
        Say("PLUSMINUS " + PlusMinusSums());
        std::filesystem::copy_file(base::JoinPath(p_.folders.LeagueFolder, "VLT.txt"),
                                   base::JoinPath(home_, "box.txt"),
                                   std::filesystem::copy_options::overwrite_existing);
      }
      if (!boxPending_) {
        Soon(boxPending_, [end = QPointer<QDialog>(end)] {
          if (end != nullptr) end->close();
        });
      }
      return;
    }
    const bool connected = p_.exchange.NetHostSide || p_.exchange.NetClientSide;
    if (connected && Shown<ui::ZQGAMESCREEN>() != nullptr) played_ = true;
    if (finished_ || left_) {
      // The game is over (or this user ended it) and its windows closed: the program ends once the
      // screen is gone.
      if (Shown<ui::ZQGAMESCREEN>() == nullptr) QTimer::singleShot(200, [] { QCoreApplication::exit(0); });
      return;
    }
    // The guest whose host ended the connection during the game: no game is left to show.
    if (!host_ && played_ && !connected && Shown<ui::ZQGAMESCREEN>() == nullptr &&
        QApplication::activeModalWidget() == nullptr) {
      Say("ALONE");
      left_ = true;
      return;
    }
    // The preferences opened during the game.
    if (auto* prefs = Shown<ui::ZQGAMEsetup>(); prefs != nullptr && p_.session.flow.GameUnderway) {
      if (!prefsPressed_) {
        prefsPressed_ = true;
        prefs->Command3->click();
      }
      ClickSoon(prefs->Command1, pending_);
      return;
    }
    if (host_) HostStep();
    if (auto* screen = Shown<ui::ZQGAMESCREEN>()) PlayStep(*screen);
  }

 private:
  template <class W>
  W* Shown() const {
    return ::Shown<W>(windows_);
  }

  // A new user's preferences on a fresh install, set in the game preferences window before any game:
  // play-by-play speed 0, no pause between plays, no narrator, sound or anthem. The league's rules then
  // take the short game of the options.
  void FreshStep() {
    if (auto* prefs = Shown<ui::ZQGAMEsetup>()) {
      if (!pending_) {
        using ::ZQGAMEsetup::PrefCheck;
        using ::ZQGAMEsetup::PrefScroll;
        prefs->scrollControl(PrefScroll::PBPscroll)->setValue(0);
        prefs->scrollControl(PrefScroll::PBPdelayscroll)->setValue(0);
        for (PrefCheck check :
             {PrefCheck::MasterNarratorCheck, PrefCheck::SoundCheck, PrefCheck::AnthemsCheck})
          prefs->checkControl(check)->setChecked(false);
      }
      ClickSoon(prefs->Command1, pending_);
      return;
    }
    if (pending_ || QApplication::activeModalWidget() != nullptr || p_.folders.LeagueFolder.empty()) return;
    // Not before the first start's questions and installation window are through (the settings mark
    // the installation window's step last).
    if (p_.settings.QXsetup.SeasonInstallMarker != 53) return;
    if (!prefsSet_) {
      prefsSet_ = true;
      Soon(pending_, [this] { main_.Menu->runCommand(::ZQMAINMENU::command::GAMEPREFERENCES); });
      return;
    }
    p_.league.LeagueRules.MinutesPerPeriod = static_cast<std::int16_t>(options_.minutes);
    p_.league.LeagueRules.PeriodsPerGame = static_cast<std::int16_t>(options_.periods);
    ZQLOAD::SaveRules(p_);
    Start();
  }

  void HostStep() {
    if (auto* window = main_.findChild<ui::ZQINTERNEThost*>(); window != nullptr && window->isVisible()) {
      ClickSoon(window->ACCEPTCommand, pending_);
      return;
    }
    if (auto* choose = Shown<ui::ZQINTCHOOSETEAM>()) {
      ClickSoon(choose->TeamCommand[options_.guestHome ? 2 : 1], pending_);
      return;
    }
    if (auto* prefs = Shown<ui::ZQGAMEsetup>()) {
      if (options_.callAll && !callAllPressed_) {
        callAllPressed_ = true;
        prefs->Command3->click();
      }
      ClickSoon(prefs->Command1, pending_);
      return;
    }
    if (auto* teams = Shown<ui::ZQGameTeams2008>()) {
      Pick(*teams->TeamList[Side::Visitor], "Chicago");
      Pick(*teams->TeamList[Side::Home], "Denver");
      ClickSoon(teams->findChild<QPushButton*>("PlayCommand"), pending_);
      return;
    }
    // The scheduled game is played from its panel of the auto-play window, by the user ("Play").
    if (auto* autoplay = Shown<ui::ZQAUTOPLAY>()) {
      if (!scheduledPlayed_) {
        scheduledPlayed_ = true;
        // The day's game of Dallas at Philadelphia when the day has one, else its first game.
        ui::AutoPlayGamePanel* panel = autoplay->Panel(0);
        for (int i = 0; i < autoplay->PanelsShown(); ++i) {
          ui::AutoPlayGamePanel* each = autoplay->Panel(i);
          if (each->VisitorLabel->text().contains("Dallas") &&
              each->HomeLabel->text().contains("Philadelphia"))
            panel = each;
        }
        Say("SCHEDULED " + panel->VisitorLabel->text().toStdString() + " at " +
            panel->HomeLabel->text().toStdString());
        ClickSoon(panel->GamePlayCommand, pending_);
      }
      return;
    }
    if (p_.exchange.NetHostSide && !gameChosen_) {
      gameChosen_ = true;
      const ::ZQMAINMENU::CommandName game =
          options_.scheduled ? ::ZQMAINMENU::command::SCHEDULEDGAME : ::ZQMAINMENU::command::EXHIBITIONGAME;
      QTimer::singleShot(0, &main_, [this, game] { main_.Menu->runCommand(game); });
    }
  }

  // This user ends the game at this decision.
  bool LeavesNow() const {
    const GameState& g = p_.session.game;
    if (leave_ == "tip") return true;
    return leave_ == "mid" && p_.session.flow.GameUnderway &&
           (g.Period > 1 || g.GameClock <= p_.league.LeagueRules.MinutesPerPeriod * 300);
  }

  static void Pick(QListWidget& list, const QString& city) {
    for (int i = 0; i < list.count(); ++i) {
      if (list.item(i)->text().trimmed() != city || list.currentRow() == i) continue;
      list.setCurrentRow(i);
      emit list.itemClicked(list.item(i));
    }
  }

  // Each decision of this computer's side is answered with the first command on offer; the host's user
  // starts the game once the opponent is ready.
  void PlayStep(ui::ZQGAMESCREEN& screen) {
    if (paced_ != &screen) {
      paced_ = &screen;
      screen.SetPacingScale(options_.pacing);
    }
    const GameState& g = p_.session.game;
    // Once the connection has ended, this computer's user coaches both sides.
    const std::optional<Side> mine = p_.session.flow.NetHostTeam;
    const bool connected = p_.exchange.NetHostSide || p_.exchange.NetClientSide;
    if (connected && (!mine || g.DecidingSide != *mine)) return;
    CountCourtMarkers(screen);
    if (options_.prefs && !prefsOpened_ && connected && p_.session.flow.GameUnderway && !pending_ &&
        g.GameClock < p_.league.LeagueRules.MinutesPerPeriod * 600) {
      prefsOpened_ = true;
      Say("PREFERENCES");
      Soon(pending_, [screen = QPointer<ui::ZQGAMESCREEN>(&screen)] {
        if (screen != nullptr) screen->SetupMenu->trigger();
      });
      return;
    }
    if (connected && LeavesNow()) {
      if (!pending_) {
        Say("LEFT");
        Soon(pending_, [this, screen = QPointer<ui::ZQGAMESCREEN>(&screen)] {
          left_ = true;
          if (screen != nullptr) screen->close();
        });
      }
      return;
    }
    // A user who changes his lineup puts the first substitute of a court slot in at each stoppage his
    // bench panel shows before he goes on: on offense for his ball handler, else a slot after another.
    if (options_.subs && connected && !pending_ && screen.DeadBallBenchPicture->isVisible()) {
      const std::string stop = std::to_string(g.Period) + " " + std::to_string(g.GameClock) + " " +
                               std::string(SituationCode(g.Situation));
      if (stop != subbedAt_) {
        subbedAt_ = stop;
        int row = 1 + subs_ % 5;
        for (int j = 1; j <= 5; ++j) {
          if (g.OffenseSide == mine && g.OnCourt[g.OffenseSide][j] == g.BallHandler) row = j;
        }
        // The shooter of free throws stays in: the slot after his.
        if (IsFreeThrow(g.Situation) && g.OffenseSide == mine &&
            g.OnCourt[g.OffenseSide][static_cast<std::size_t>(row)] == g.BallHandler) {
          row = row % 5 + 1;
        }
        ++subs_;
        pending_ = true;
        QTimer::singleShot(0, &screen, [this, &screen, row] {
          pending_ = false;
          emit screen.DeadBallBenchPicture->DeadBallBenchGrid->CellPressed(row, 4);
        });
        return;
      }
    }
    // A user who calls his plays takes Shoot, Pass and Drive in turn, whichever of them is on offer.
    if (options_.calls && connected && !pending_) {
      QPushButton* const calls[] = {screen.ShootCommand, screen.PASSCommand, screen.DriveCommand};
      for (int i = 0; i < 3; ++i) {
        QPushButton* b = calls[(nextCall_ + i) % 3];
        if (!b->isEnabled() || !b->isVisible()) continue;
        nextCall_ = (nextCall_ + i + 1) % 3;
        ++calls_;
        ClickSoon(b, pending_);
        return;
      }
    }
    for (QPushButton* b :
         {screen.ContinueCommand, screen.FreeThrowCommand, screen.ComputerCommand, screen.DefenseShape}) {
      if (b->isEnabled() && b->isVisible()) {
        if (b == screen.FreeThrowCommand && !pending_) ++freeThrows_;
        // The first command on offer once the connection has ended, as the screen paints it.
        if (!connected && played_ && !offerTold_) {
          offerTold_ = true;
          Say("OFFERED " + b->objectName().toStdString() + " " + b->styleSheet().toStdString());
        }
        ClickSoon(b, pending_);
        return;
      }
    }
  }

  // The sums of the visitor's and the home side's players' plus-minus, and the tip-ins each side scored
  // (a tip-in counts for no plus-minus).
  std::string PlusMinusSums() const {
    BySide<int> sums{}, tips{};
    for (Side side : kSides) {
      for (int place = 1; place <= 30; ++place)
        sums[side] += p_.session.booking.GamePlusMinus[side][static_cast<std::size_t>(place)];
    }
    const GameLog& log = p_.session.log;
    for (int i = 1; i <= log.ScoringPlayCount; ++i) {
      const ScoringPlayEntry& e = log.ScoringPlays[static_cast<std::size_t>(i)];
      if (e.ShotCode.bytes[0] == 'R') ++tips[e.ScoringSide == 1 ? Side::Visitor : Side::Home];
    }
    return std::to_string(sums[Side::Visitor]) + " " + std::to_string(sums[Side::Home]) + " TIPINS " +
           std::to_string(tips[Side::Visitor]) + " " + std::to_string(tips[Side::Home]);
  }

  // The name markers of both sides that the court shows with a name, at this user's decision.
  void CountCourtMarkers(ui::ZQGAMESCREEN& screen) {
    int shown = 0;
    for (int j = 1; j <= 5; ++j) {
      for (const ui::CourtControlItem* item :
           {&screen.Court->OffenseMarker(j), &screen.Court->DefenseMarker(j)}) {
        if (item->isVisible() && !item->Control().Caption.empty()) ++shown;
      }
    }
    court_ = std::max(court_, shown);
  }

  Program& p_;
  QWidgetList windows_;
  ui::ZQMAINMENU& main_;
  std::string home_;
  bool host_;
  int port_;
  QPointer<ui::ZQINTERNETclient> client_;
  std::string leave_;
  Options options_;
  QPointer<ui::ZQGAMESCREEN> paced_;
  int calls_ = 0, freeThrows_ = 0, court_ = 0, nextCall_ = 0, subs_ = 0;
  std::string subbedAt_;
  bool callAllPressed_ = false, prefsOpened_ = false, prefsPressed_ = false;
  bool pending_ = false, boxPending_ = false, gameChosen_ = false, finished_ = false,
       scheduledPlayed_ = false;
  bool played_ = false, left_ = false, offerTold_ = false, started_ = false, prefsSet_ = false,
       installed_ = false;
};

// The team number of a city of the fixture league.
int TeamOfCity(const std::string& city) {
  int team = 1;
  while (std::string(fixture_league::kCities.at(static_cast<std::size_t>(team - 1))) != city) ++team;
  return team;
}

// The fixture league in a folder of the home's data root, opened as the user opens a league: short games
// (two periods of a minute unless the options say otherwise), no sound or speech.
void OpenLeague(Program& p, const std::string& folder, const Options& options) {
  std::filesystem::create_directories(folder);
  fixture_league::WriteLeague(folder);
  if (options.inactive) {
    // The visitor's (Chicago's) last player sits out: his record marks him inactive.
    base::RecordFile players(base::JoinPath(folder, kPlayerFileName), kPlayerRecordLength);
    const int id = fixture_league::PlayerId(TeamOfCity("Chicago"), fixture_league::kPlayersPerTeam);
    PlayerRecord r{};
    players.readRecord(id, r);
    r.Availability = 99;
    players.writeRecord(id, r);
  }
  p.folders.LeagueFolder = folder;
  // Pro rules on a new record: the start-up's opening of the first run's league folder left that
  // folder's rules in memory.
  p.league.LeagueRules = RulesRecord{};
  fixture_league::SetProRules(p);
  p.league.LeagueRules.MinutesPerPeriod = static_cast<std::int16_t>(options.minutes);
  p.league.LeagueRules.PeriodsPerGame = static_cast<std::int16_t>(options.periods);
  ZQLOAD::SaveRules(p);
  SetupRecord& s = p.settings.QXsetup;
  s.CourtSize = 0;
  s.NotablesPause = 0;
  s.NarratorOn = 0;
  s.SoundEffects = 0;
  // The box score holds what both computers know: the plus-minus and the scoring summary are the host's.
  s.BoxPlusMinus = 0;
  s.BoxScoringPlays = 0;
  ZQLOAD::SaveSetup(p);
  if (!ZQSETUPFORM::OpenLeagueFolder(p, folder)) {
    Say("MESSAGE the league did not open");
    std::exit(3);
  }
  if (options.scheduled) {
    // The season's schedule holds one game, Chicago at Denver, not yet played.
    p.league.ScheduleCount = 1;
    p.league.SeasonYear = fixture_league::kSeason;
    ScheduleGameRecord& e = p.league.Schedule[1];
    e = ScheduleGameRecord{};
    e.Teams[1] = static_cast<std::int16_t>(TeamOfCity("Chicago"));
    e.Teams[2] = static_cast<std::int16_t>(TeamOfCity("Denver"));
    e.Month = 11;
    e.Day = 1;
    e.SeasonYear = fixture_league::kSeason;
    e.Coaches[1] = "C";
    e.Coaches[2] = "C";
    e.Status = "U";
    ZQLOAD::SaveSchedule(p);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 64;
  const bool host = std::string(argv[1]) == "host";
  const std::string home = argv[2];
  const int port = !host && argc > 3 ? std::atoi(argv[3]) : 0;
  Options options;
  for (int i = host ? 3 : 4; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "tip" || word == "mid") options.leave = word;
    if (word.starts_with("minutes=")) options.minutes = std::atoi(word.c_str() + 8);
    if (word.starts_with("periods=")) options.periods = std::atoi(word.c_str() + 8);
    if (word == "callall") options.callAll = true;
    if (word == "calls") options.calls = true;
    if (word == "inactive") options.inactive = true;
    if (word == "prefs") options.prefs = true;
    if (word == "subs") options.subs = true;
    if (word == "scheduled") options.scheduled = true;
    if (word == "guesthome") options.guestHome = true;
    if (word == "fresh") options.fresh = true;
    if (word.starts_with("pacing=")) options.pacing = std::atof(word.c_str() + 7);
  }
  QApplication app(argc, argv);
  platform::UseCaptionFonts();
  auto program = std::make_unique<Program>();
  program->prompts = std::make_unique<platform::QtPrompts>();
  Program& p = *program;
  std::unique_ptr<ui::ZQMAINMENU> window = std::make_unique<ui::ZQMAINMENU>(
      p, ZQMAINMENU::StartupOptions{home, testsupport::DataDir(), host ? 5u : 6u, ""});
  if (!options.fresh) OpenLeague(p, base::JoinPath(home, host ? "Host League" : "Guest League"), options);
  window->show();

  User user(p, *window, home, host, port, options);
  QTimer steps;
  QTimer stuck;
  // A game in which nothing moves for two minutes (the clock, the prompt, the play's first line) is
  // stuck; a machine busy with other work can hold the first start's install of the court pictures and
  // sounds for most of one.
  std::string progress;
  QObject::connect(&steps, &QTimer::timeout, [&user, &p, &progress, &stuck] {
    user.Step();
    const std::string now = std::to_string(p.session.game.GameClock) + " " +
                            p.session.screen.PlayLabel.Caption + " " + p.session.narration.PbpLines[1];
    if (now == progress) return;
    progress = now;
    stuck.start(kStuckMs);
  });
  QObject::connect(&stuck, &QTimer::timeout, [&p] {
    // What the stuck side shows, for the test's failure.
    std::string windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible()) windows += " " + w->objectName().toStdString();
    }
    const GameState& g = p.session.game;
    Say("STUCK windows:" + windows + "; connected " +
        std::to_string(p.exchange.NetHostSide || p.exchange.NetClientSide) + ", underway " +
        std::to_string(p.session.flow.GameUnderway) + ", deciding side " +
        std::to_string(SideNumberOrZero(g.DecidingSide)) + ", prompt \"" +
        p.session.screen.PlayLabel.Caption + "\", situation " + std::string(SituationCode(g.Situation)) +
        ", presenting " + std::to_string(p.gameDisplay.PbpPresenting) + ", acknowledged " +
        std::to_string(p.pbp.NetPbpReceived) + std::to_string(p.pbp.NetPbpViewed) + ", fast mode " +
        std::to_string(g.FastMode));
    for (int line = 1; line <= p.session.narration.PbpLineCount; ++line)
      Say("  " + p.session.narration.PbpLines[static_cast<std::size_t>(line)]);
    std::_Exit(2);
  });
  stuck.setSingleShot(true);
  stuck.start(kStuckMs);
  QTimer::singleShot(0, [&] {
    if (!options.fresh) user.Start();
    steps.start(5);
  });
  const int code = app.exec();
  steps.stop();
  window.reset();
  return code;
}
