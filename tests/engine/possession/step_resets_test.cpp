// What a possession step clears of what the calls and the play before it left: each holds for that
// play alone, so that nothing of it reaches a later play.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "base/scripted_prompts.h"
#include "engine/coach/find_tools.h"
#include "engine/flow/clock.h"
#include "engine/flow/game_loop.h"
#include "engine/flow/game_tools.h"
#include "engine/possession/incidents.h"
#include "engine/possession/run_play.h"
#include "gamescreen/bench/bench_screen.h"
#include "gamescreen/play/play_buttons.h"
#include "program/program.h"
#include "step_fixture.h"
#include "support/draws.h"
#include "support/fixture_league.h"

namespace step_resets_test {
namespace {

bool OneOfSituations(Situation s, std::initializer_list<Situation> list) {
  for (Situation x : list) {
    if (s == x) return true;
  }
  return false;
}

// A game on screen between the user's visitors and the computer's home side, played through the
// screen's controls alone.
class UserGameResetsTest : public fixture_league::FixtureLeagueTest {
 protected:
  UserGameResetsTest() {
    p.prompts.reset(&prompts);
    prompts.defaultYes = true;
    p.rng.seed(2024);
  }
  void Start() {
    p.league.LeagueRules.TimeoutsRegulation = 6;
    p.session.flags.GameType = GameType::Exhibition;
    ZQGAMETOOLS::SetupGame(p);
    g.Controllers = {Controller::Human, Controller::Computer};
    ZQGAMETOOLS::StartGame(p);
  }
  // One act of the user at the stop where the loop left the game, as the screen offers them.
  void Click() {
    GameScreenModel& m = p.session.screen;
    ++clicks;
    if (m.DefenseFrameVisible) {
      ZQGAMESCREEN::DefenseShape_Click(p, clicks % 6, 0);
    } else if (m.FreeThrowCommand.Enabled) {
      ZQGAMESCREEN::FreeThrowCommand_Click(p, false);
    } else if (m.ContinueCommand.Enabled) {
      ZQGAMESCREEN::ContinueCommand_Click(p);
    } else if (m.ShootCommand.Enabled && clicks % 4 != 0) {
      ZQGAMESCREEN::ShootCommand_Click(p);
    } else {
      ZQGAMESCREEN::ComputerCommand_Click(p);
    }
  }
  // The first half is enough for what these tests count.
  bool Playing() const { return !g.GameOver && g.Period <= 2 && clicks < 10000; }
  bool FullPeriodClock() const { return g.GameClock == p.league.LeagueRules.MinutesPerPeriod * 600; }
  // The user decides at a dead ball of the first period (with `laterToo`, of the first half), after
  // its first play.
  bool UsersDeadBall(bool laterToo = false) const {
    return g.DecidingSide == Side::Visitor && (g.Period == 1 || (laterToo && g.Period == 2)) &&
           !FullPeriodClock() &&
           OneOfSituations(g.Situation, {Situation::DeadBallOffense, Situation::DeadBallDefense});
  }
  bool TimeoutFocusOffered() {
    EXPECT_TRUE(ZqDeadBallBenchScreen::ShowBenchScreen(p, true));
    return p.session.bench.BenchView.TimeoutFocusShown;
  }

  GameState& g = p.session.game;
  base::ScriptedPrompts& prompts = *new base::ScriptedPrompts;
  int clicks = 0;
};

// The defence of the user's side gets its call before the last free throw of each of the computer's
// trips, not only before the first: the trip's free throws wait for its call, and the last one once
// more. A whole game, so that the computer shoots trips of more than one throw whatever the draws.
TEST_F(UserGameResetsTest, TheDefenceHasItsCallBeforeTheLastFreeThrowOfEveryTrip) {
  Start();
  auto waiting = [&] { return g.Situation == Situation::FreeThrowWait && g.DecidingSide == Side::Visitor; };
  int trips = 0, breaks = 0;   // trips of more than one throw, and calls before their last throw
  bool waitedBeforeOne = false;  // the last stop was the defence's call before a throw that is not the last
  for (; !g.GameOver && clicks < 20000; Click()) {
    const bool last = MayEndFreeThrows(g.OffenseCall);
    if (waiting() && !last && !waitedBeforeOne) ++trips;
    if (waiting() && last && waitedBeforeOne) ++breaks;
    waitedBeforeOne = waiting() && !last;
  }
  ASSERT_TRUE(g.GameOver);
  EXPECT_GE(trips, 3);
  EXPECT_EQ(breaks, trips);
}

// Once the user's defence has answered a shot, the computer still takes its share of the user's
// offensive calls (here all of them, but a period's first).
TEST_F(UserGameResetsTest, TheComputerKeepsItsShareOfTheUsersCallsAfterTheDefenceAnswered) {
  for (int period = 1; period <= 5; ++period) {
    for (int band = 1; band <= 3; ++band) p.settings.QXsetup.PlayCallPercent(period, band) = 0;
  }
  Start();
  int answers = 0, offered = 0;
  for (; Playing(); Click()) {
    if (g.Situation == Situation::DefenseCall && g.DecidingSide == Side::Visitor) ++answers;
    if (answers > 0 && g.DecidingSide == Side::Visitor && !FullPeriodClock() &&
        OneOfSituations(g.Situation,
                        {Situation::Offense, Situation::Fastbreak, Situation::OffensiveRebound})) {
      ++offered;
    }
  }
  ASSERT_EQ(g.Period, 3);
  EXPECT_GT(answers, 0);
  EXPECT_EQ(offered, 0);
}

// The bench offers the timeout focus at the user's own timeout, and no longer once play went on.
TEST_F(UserGameResetsTest, TheTimeoutFocusIsOfferedAtTheUsersTimeoutOnly) {
  Start();
  while (Playing() && !UsersDeadBall()) Click();
  ASSERT_TRUE(UsersDeadBall());
  EXPECT_FALSE(TimeoutFocusOffered());
  ZQGAMESCREEN::TimeoutCommand_Click(p);
  ASSERT_TRUE(UsersDeadBall());  // a dead ball stays the user's after his timeout
  EXPECT_TRUE(TimeoutFocusOffered());
  const int events = p.session.log.EventLogCount;
  Click();
  while (Playing() && !UsersDeadBall(true)) Click();
  ASSERT_TRUE(UsersDeadBall(true));
  ASSERT_GT(p.session.log.EventLogCount, events);  // a play came between
  EXPECT_FALSE(TimeoutFocusOffered());
}

// Single steps of a league game in fast mode.
class StepResetsTest : public possession_test::StepTest {
 protected:
  StepResetsTest() {
    p.session.flags.GameInProgress = true;
    p.session.flags.GameType = GameType::League;
    g.FastMode = 1;
    g.TimeoutsLeft = {3, 3};
    for (Side side : kSides) {
      for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place) g.ShotOption[side][place] = 2;
    }
  }
  // The same play late in the second period, with the user's timeout in progress, timed with the
  // same draws: ball to side 1, its five as the game began.
  int TimedLatePlay() {
    g.Period = 2;
    g.GameClock = 1100;
    g.ShotClock = 240;
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.OnCourt = court;
    g.BallHandler = g.OnCourt[Side::Visitor][1];
    g.Situation = Situation::Offense;
    g.OffenseCall = OffenseCall::Outside;
    g.PlayResult = PlayResult::Missed;
    p.session.flow.TimeoutInProgress = 1;
    p.rng.seed(77);
    ZQclock::CalculatePlayTime(p);
    return g.PlayTimeUsed;
  }

  GameState& g = p.session.game;
  decltype(GameState::OnCourt) court = p.session.game.OnCourt;
};

// What a side's timeout late in a half takes off a play's time is for the play after it alone: a later
// play, again with a timeout in progress, is timed as in a game without that side's timeout.
TEST_F(StepResetsTest, ASidesTimeoutShortensNoPlayAfterThePlayThatFollowsIt) {
  const int untouched = TimedLatePlay();
  // Side 2 scores and its timeout after a basket is taken by the loop.
  g.Controllers = {Controller::Human, Controller::Human};
  p.session.flow.TimeoutAfterScore[Side::Home] = 1;
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.PlayResult = PlayResult::Made;
  ZQSETPLAYBOX::LateGameSettingsAndTimeouts(p);
  ASSERT_EQ(g.Situation, Situation::TimeoutDefense);
  // The play after the timeout.
  p.rng.seed(5);
  g.Situation = Situation::Offense;
  g.OffenseCall = OffenseCall::Outside;
  ZQFINDTOOLS::FindShooter(p);
  ZQPLAYBYPLAY::RunPlay(p);
  EXPECT_EQ(TimedLatePlay(), untouched);
}

// A fight and its ejection are the news of the step that has them; the free throws that follow are
// a play of their own.
TEST_F(StepResetsTest, AFightsEjectionIsNoNewsOfThePlayAfterIt) {
  p.session.possession.AltercationPlayer = {2, 3};
  p.session.possession.AltercationSlot = {2, 3};
  p.league.LeagueRules.Suspensions = 1;
  p.rng.seed(9);
  // No suspension, a fight rather than a brawl, side 1's picked player.
  testing_draws::Script(p, {{2, 6}, {2, 30}, {1, 10}, {1, 2}});
  ZQINJURY::CheckFight(p);
  ASSERT_TRUE(p.session.possession.FightOnPlay);
  ASSERT_EQ(p.session.possession.EjectedPlayer, 2);
  ASSERT_EQ(g.Situation, Situation::FreeThrowWait);
  ZQPLAYBYPLAY::RunPlay(p);
  EXPECT_FALSE(p.session.possession.FightOnPlay);
  EXPECT_EQ(p.session.possession.EjectedPlayer, 0);
  EXPECT_EQ(p.session.possession.EjectedSide, std::nullopt);
}

// A computer game in fast mode: after each step, the flags of its play tell of that play alone.
class FastGameResetsTest : public fixture_league::FixtureLeagueTest {};

TEST_F(FastGameResetsTest, EachStepsFlagsTellOfItsOwnPlay) {
  int airBalls = 0, pullUps = 0, incidents = 0, steps = 0;
  p.session.flow.RunPlayStep = [&](Program& q) {
    ZQPLAYBYPLAY::RunPlay(q);
    ++steps;
    const NarrationState& n = q.session.narration;
    const PossessionState& s = q.session.possession;
    const PlayResult r = q.session.game.PlayResult;
    const bool made = r == PlayResult::Made || r == PlayResult::Made3 || r == PlayResult::MadeFouled ||
                      r == PlayResult::Made3Fouled || r == PlayResult::FreeThrowMade;
    const OffenseCall call = q.session.booking.LastOffenseCall;
    if (n.AirBall == 1) {
      ++airBalls;
      EXPECT_FALSE(made) << steps;
    }
    if (n.PullUpShot == 1) {
      ++pullUps;
      EXPECT_TRUE(call == OffenseCall::Fastbreak || call == OffenseCall::Drive) << steps;
    }
    // A lineup change after the play shows its lines under its own title, which stays until the next
    // step; no incident's title outlives its step.
    const bool lineupTitle = s.PlayEventTitle == "Lineup Changes";
    if (!s.PlayEventTitle.empty() && !lineupTitle) ++incidents;
    if (made && !lineupTitle) {
      EXPECT_EQ(s.PlayEventTitle, "") << steps;
    }
  };
  // Enough games for the rare incidents (about one in four games) to come up.
  for (int game = 0; game < 16; ++game) {
    p.rng.seed(static_cast<std::uint32_t>(300 + game));
    p.session.flags.GameType = GameType::Exhibition;
    fixture_league::PlayLoadedComputerGame(p);
    ASSERT_TRUE(p.session.game.GameOver);
  }
  EXPECT_GT(airBalls, 0);
  EXPECT_GT(pullUps, 0);
  EXPECT_GT(incidents, 0);
}

}  // namespace
}  // namespace step_resets_test
