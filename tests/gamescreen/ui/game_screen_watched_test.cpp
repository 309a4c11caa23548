// A computer game watched on the game screen from the tip to its end with the court animation, the
// sound effects, the crowd and the narrator switched on: it is booked like any game, and the same seed
// watched twice gives the same game, line for line.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "engine/flow/game_tools.h"
#include "gamescreen/ui/game_screen_window.h"
#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "support/build_folders.h"
#include "support/fixture_league_files.h"
#include "support/temp_folder.h"

namespace {

struct WatchedGame {
  std::vector<std::string> lines;  // every line the screen's play list showed
  int score1 = 0, score2 = 0;
  int booked1 = 0, booked2 = 0;  // games the booking added to each team's record
  bool over = false, booked = false;
};

// Watches one computer game of the fixture league with 1-minute periods, seeded with `seed`, on the full
// court with the chalkboard (or on the half court with the ball's movement).
WatchedGame Watch(unsigned seed, bool fullCourt) {
  testsupport::TempFolder root;
  auto owned = std::make_unique<Program>();
  Program& p = *owned;
  const std::string league = base::JoinPath(root.path(), "Fixture League");
  const std::string program = base::JoinPath(root.path(), "Program");
  std::filesystem::create_directories(league);
  std::filesystem::create_directories(program);
  fixture_league::OpenFixtureLeague(p, testsupport::DataDir(), league);
  p.folders.ProgramFolder = program;
  p.prompts = std::make_unique<base::ScriptedPrompts>();
  p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
  ZQLOAD::FillMonthNames(p.phrases);
  p.rng.seed(seed);
  SetupRecord& setup = p.settings.QXsetup;
  setup.CourtSize = fullCourt ? 1 : 0;
  setup.VideoChalkboard = 1;
  setup.BallMovement = 1;
  setup.SoundEffects = 1;
  setup.NarratorOn = 1;
  setup.NotablesPause = 0;
  setup.WatchComputerGames = 1;
  p.session.flags.GameType = GameType::League;
  GameState& g = p.session.game;
  g.CurrentMonthOrder = 5;
  g.CurrentDay = 7;
  p.league.LeagueRules.MinutesPerPeriod = 1;
  g.Controllers = {Controller::Computer, Controller::Computer};
  ZQGAMETOOLS::SetupGame(p);

  WatchedGame result;
  auto games = [&p](int side) {
    const TeamRecord& t = p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[TeamSlot{side}]));
    return t.Wins + t.Losses;
  };
  const int before1 = games(1), before2 = games(2);
  {
    ui::ZQGAMESCREEN w(p);
    w.SetPacingScale(0);
    w.ShowGameDone = [](Program&, QWidget*) {};
    QTimer::singleShot(0, &w, [&] { w.PauseCommand->click(); });
    w.ShowModal();
  }
  result.lines = p.pbp.ReplayList;
  result.score1 = g.Score[Side::Visitor];
  result.score2 = g.Score[Side::Home];
  result.over = g.GameOver;
  result.booked = g.PostGameDone;
  result.booked1 = games(1) - before1;
  result.booked2 = games(2) - before2;
  return result;
}

TEST(WatchedGameTest, AFullCourtGameWithAnimationSoundAndNarratorIsBookedAndRepeatsUnderItsSeed) {
  const WatchedGame first = Watch(777, true);
  ASSERT_TRUE(first.over);
  ASSERT_TRUE(first.booked);
  EXPECT_NE(first.score1, first.score2);
  EXPECT_EQ(first.booked1, 1);
  EXPECT_EQ(first.booked2, 1);
  EXPECT_GT(first.lines.size(), 50u);
  const WatchedGame again = Watch(777, true);
  EXPECT_EQ(again.score1, first.score1);
  EXPECT_EQ(again.score2, first.score2);
  EXPECT_EQ(again.booked1, first.booked1);
  EXPECT_EQ(again.booked2, first.booked2);
  ASSERT_EQ(again.lines, first.lines);
}

TEST(WatchedGameTest, AHalfCourtGameWithTheBallsMovementRunsToItsEndAndIsBooked) {
  const WatchedGame game = Watch(31, false);
  EXPECT_TRUE(game.over);
  EXPECT_TRUE(game.booked);
  EXPECT_EQ(game.booked1, 1);
  EXPECT_GT(game.lines.size(), 50u);
}

}  // namespace
