// The league tools window: drawn with its five frames, each tool run as a user runs it, and the league
// reset of a played season that makes a new season whose first game plays.
#include "league/ui/zqleaguetools.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "league/autoplay/autoplay_step.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "shell/startup.h"
#include "storage/records/player_record.h"
#include "storage/records/schedule_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "support/build_folders.h"
#include "support/drawn_image.h"
#include "support/league_file_fixture.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"

namespace {

class ZqLeagueToolsTest : public fixture_league::LeagueFileTest {};

bool HourglassUp() { return QApplication::overrideCursor() != nullptr; }

// Prompts that note, for each box shown, whether the hourglass was up over it.
struct ResetPointerPrompts : base::ScriptedPrompts {
  std::vector<std::pair<std::string, bool>> pointers;
  void Message(const std::string& text, const std::string& title) override {
    pointers.emplace_back(text, HourglassUp());
    ScriptedPrompts::Message(text, title);
  }
  bool AskYesNo(const std::string& text, const std::string& title) override {
    pointers.emplace_back(text, HourglassUp());
    return ScriptedPrompts::AskYesNo(text, title);
  }
  bool AskYesNoStop(const std::string& text, const std::string& title) override {
    pointers.emplace_back(text, HourglassUp());
    return ScriptedPrompts::AskYesNoStop(text, title);
  }
};

// Notes each text the progress label is painted with, and whether the hourglass was up then.
struct ProgressPaints : QObject {
  std::vector<std::pair<std::string, bool>> painted;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      painted.emplace_back(static_cast<QLabel*>(watched)->text().toStdString(), HourglassUp());
    return false;
  }
};

TEST_F(ZqLeagueToolsTest, IsDrawnWithItsFramesAndRunsTheCoachingToolsOverTheLeague) {
  p.league.LeagueRules.RosterLimit = 0;
  ui::ZQLEAGUETOOLS window(p);
  window.ClearRotationsCheck->setChecked(true);  // a one-shot box, unchecked at activation
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle(), "Veltro! Ruduvadodu League Tools");
  EXPECT_TRUE(testsupport::Drawn(window.grab().toImage()));
  std::set<std::string> frames;
  for (QGroupBox* frame : window.findChildren<QGroupBox*>()) frames.insert(frame->title().toStdString());
  EXPECT_EQ(frames, (std::set<std::string>{"Draft Tools", "Coaching Tools", "Team Setup Tools",
                                           "Player Photo Tools", "Reset Statistics"}));
  EXPECT_EQ(window.Command2->text(), "Execute &Coaching Tools");
  EXPECT_EQ(window.RESETCommand->text(), "Begin &Reset");
  EXPECT_FALSE(window.ClearRotationsCheck->isChecked());
  EXPECT_EQ(window.SetAllRostersToLeagueLimitCheck->text(), "Set All Rosters To League Limit (N/A)");
  EXPECT_FALSE(window.SetAllRostersToLeagueLimitCheck->isEnabled());
  EXPECT_TRUE(window.Label2->text().isEmpty());

  const int id = fixture_league::PlayerId(2, 4);
  PlayerRecord r = PlayerInFile(id);
  r.AvailableEndMonth = 3;
  PutPlayer(id, r);
  window.SetStartStopCheck->click();
  window.Command2->click();
  EXPECT_EQ(prompts().shown.back().text, "Coaching Tools Complete!");
  EXPECT_EQ(+PlayerInFile(id).AvailableEndMonth, 12);
  EXPECT_TRUE(window.isVisible());  // the coaching tools leave the window open

  // With a roster limit the box reads it at the next activation, and keeps its check.
  window.hide();
  p.league.LeagueRules.RosterLimit = 13;
  window.show();
  EXPECT_EQ(window.SetAllRostersToLeagueLimitCheck->text(), "Set All Rosters To League Limit (13)");
  EXPECT_TRUE(window.SetAllRostersToLeagueLimitCheck->isEnabled());
  EXPECT_TRUE(window.SetStartStopCheck->isChecked());
  window.EXITCommand->click();
  EXPECT_FALSE(window.isVisible());
}

// The reset shows the hourglass while it works, and the normal pointer over its question and its closing
// message.
TEST_F(ZqLeagueToolsTest, TheResetShowsTheHourglassOnlyWhileItWorks) {
  auto owned = std::make_unique<ResetPointerPrompts>();
  ResetPointerPrompts& pointers = *owned;
  pointers.defaultYes = true;
  p.prompts = std::move(owned);
  ui::ZQLEAGUETOOLS window(p);
  window.show();
  QApplication::processEvents();
  ProgressPaints label;
  window.Label2->installEventFilter(&label);
  window.InjuryCheck->click();
  window.RESETCommand->click();
  EXPECT_EQ(pointers.pointers, (std::vector<std::pair<std::string, bool>>{
                                   {"Reset League?", false}, {"League Reset Complete!", false}}));
  ASSERT_FALSE(label.painted.empty());
  EXPECT_EQ(label.painted.back(), (std::pair<std::string, bool>{"Injury reset..", true}));
  EXPECT_FALSE(HourglassUp());
  EXPECT_FALSE(window.isVisible());
}

// The draft, coaching and team set-up tools ask and tell under the normal pointer.
TEST_F(ZqLeagueToolsTest, TheToolsAskAndTellWithoutTheHourglass) {
  auto owned = std::make_unique<ResetPointerPrompts>();
  ResetPointerPrompts& pointers = *owned;
  pointers.defaultYes = true;
  p.prompts = std::move(owned);
  ui::ZQLEAGUETOOLS window(p);
  for (QPushButton* tool : {window.Command1, window.Command2, window.Command4}) {
    window.show();
    tool->click();
  }
  EXPECT_EQ(pointers.pointers,
            (std::vector<std::pair<std::string, bool>>{{"Execute Draft Tools?", false},
                                                       {"Draft Tools Complete!", false},
                                                       {"Coaching Tools Complete!", false},
                                                       {"Execute Team Setup Tools?", false}}));
  EXPECT_FALSE(HourglassUp());
}

// The sample league after some of its season: the reset from the window makes a new season, and its first
// game loads and plays as a computer game of the auto-play run.
TEST(ZqLeagueToolsSampleLeagueTest, TheResetOfAPlayedSeasonMakesANewSeasonWhoseFirstGamePlays) {
  testsupport::TempFolder home;
  Program p;
  auto scripted = std::make_unique<base::ScriptedPrompts>();
  base::ScriptedPrompts& prompts = *scripted;
  p.prompts = std::move(scripted);
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  prompts.defaultYes = true;
  p.settings.QXsetup.WatchComputerGames = 0;
  ZQLOAD::SaveSetup(p);

  // A few games of the season, played as the auto-play run plays them.
  ZQLOAD::LoadAllTeams(p);
  ZQLOAD::LoadSchedule(p);
  ASSERT_GT(p.league.ScheduleCount, 3);
  constexpr int kPlayed = 3;
  for (int g = 1; g <= kPlayed; ++g) {
    ZQAUTOPLAY::QuickAutoLoadAndPlay(p, g);
    ASSERT_TRUE(p.session.game.PostGameDone) << g;
  }
  ZQAUTOPLAY::CommitDayJournal(p);
  ZQLOAD::LoadScores(p);
  ASSERT_EQ(p.league.ResultCount, kPlayed);
  ZQLOAD::LoadAllTeams(p);
  const int home1 = p.league.Schedule[1].Teams[2];
  ASSERT_GT(p.league.Teams[static_cast<std::size_t>(home1)].Wins +
                p.league.Teams[static_cast<std::size_t>(home1)].Losses,
            0);

  ui::ZQLEAGUETOOLS window(p);
  window.show();
  QApplication::processEvents();
  window.ZEROCheck->click();
  window.InjuryCheck->click();
  window.SetAllPlayersActiveCheck[0]->click();
  window.RESETCommand->click();
  EXPECT_EQ(prompts.shown[prompts.shown.size() - 2].text, "Reset League?");
  EXPECT_EQ(prompts.shown.back().text, "League Reset Complete!");
  EXPECT_FALSE(window.isVisible());

  // On disk: every game unplayed, no results, the teams' records zeroed, no journal left.
  Program fresh;
  fresh.folders = p.folders;
  ZQLOAD::LoadRules(fresh);
  ZQLOAD::LoadAllTeams(fresh);
  ZQLOAD::LoadSchedule(fresh);
  ASSERT_EQ(fresh.league.ScheduleCount, p.league.ScheduleCount);
  for (int g = 1; g <= fresh.league.ScheduleCount; ++g) {
    const ScheduleGameRecord& game = fresh.league.Schedule[static_cast<std::size_t>(g)];
    EXPECT_EQ(game.Status.str(), "U") << g;
    EXPECT_EQ(game.Scores[1] + game.Scores[2], 0) << g;
  }
  ZQLOAD::LoadScores(fresh);
  EXPECT_EQ(fresh.league.ResultCount, 0);
  for (int t = 1; t <= kLeagueTeams; ++t)
    EXPECT_EQ(fresh.league.Teams[static_cast<std::size_t>(t)].Wins +
                  fresh.league.Teams[static_cast<std::size_t>(t)].Losses,
              0)
        << t;
  EXPECT_FALSE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, "ZQJOURNAL")));

  // The new season's first game loads and plays, and is booked as the season's first result.
  ZQLOAD::LoadSchedule(p);
  p.session.game.PostGameDone = false;
  ZQAUTOPLAY::QuickAutoLoadAndPlay(p, 1);
  EXPECT_TRUE(p.session.game.GameOver);
  EXPECT_TRUE(p.session.game.PostGameDone);
  ZQAUTOPLAY::CommitDayJournal(p);
  ZQLOAD::LoadScores(p);
  ASSERT_EQ(p.league.ResultCount, 1);
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(p.league.Schedule[1].Status.str(), "P");
  ZQLOAD::LoadAllTeams(p);
  const TeamRecord& team = p.league.Teams[static_cast<std::size_t>(home1)];
  EXPECT_EQ(team.Wins + team.Losses, 1);
}

}  // namespace
