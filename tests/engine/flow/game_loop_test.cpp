#include "engine/flow/game_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "base/scripted_prompts.h"
#include "engine/booking/game_statistics.h"
#include "engine/booking/result_narration.h"
#include "engine/flow/clock.h"
#include "engine/flow/game_tools.h"
#include "storage/random_number.h"
#include "support/draws.h"
#include "support/fixture_league.h"
#include "support/recording_presentation.h"

namespace {

using fixture_league::FixtureLeagueTest;

// A plain possession step for driving the loop: the offense scores two with the given chance, the ball
// changes sides, the clock runs.
struct PlainStep {
  int steps = 0;
  int scoreChanceOf100 = 50;
  bool scoreOnlyInOvertime = false;
  void operator()(Program& p) {
    GameState& g = p.session.game;
    ++steps;
    const bool overtime = g.Period > p.league.LeagueRules.PeriodsPerGame;
    const bool scores =
        ZQLOAD::RandomNumber(p, 100) <= scoreChanceOf100 && (!scoreOnlyInOvertime || overtime);
    g.PlayResult = scores ? PlayResult::Made : PlayResult::Missed;
    if (scores) g.Score[g.OffenseSide] += 2;
    ZQclock::CalculatePlayTime(p);
    std::swap(g.OffenseSide, g.DefenseSide);
    g.Situation = Situation::Offense;
    ZQclock::AdvanceClock(p);
  }
};

class GameLoopTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;
  void Prepare() {
    p.session.flags.GameType = GameType::Exhibition;
    g.FastMode = 1;
    ZQGAMETOOLS::SetupGame(p);
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot) g.OnCourt[side][static_cast<std::size_t>(slot)] = slot;
    }
  }
};

TEST_F(GameLoopTest, AComputerGameRunsFromTheTipToTheFinalBuzzerInOneCall) {
  Prepare();
  PlainStep step;
  p.session.flow.RunPlayStep = [&step](Program& q) { step(q); };
  ZQGAMETOOLS::StartGame(p);
  EXPECT_TRUE(g.GameOver);
  EXPECT_TRUE(g.PostGameDone);
  EXPECT_GE(g.Period, 4);
  EXPECT_NE(g.Score[Side::Visitor], g.Score[Side::Home]);
  EXPECT_GT(step.steps, 100);
  EXPECT_TRUE(p.session.flow.GameUnderway);
  EXPECT_EQ(p.session.flow.StartingLineup[Side::Visitor][5], 5);
}

TEST_F(GameLoopTest, ALevelGameGoesToOvertimeInTheSameCall) {
  Prepare();
  p.rng.seed(2);
  PlainStep step;
  step.scoreOnlyInOvertime = true;
  step.scoreChanceOf100 = 100;
  p.session.flow.RunPlayStep = [&step](Program& q) { step(q); };
  ZQGAMETOOLS::StartGame(p);
  EXPECT_TRUE(g.GameOver);
  EXPECT_GE(g.Period, 5);  // at least one overtime, all played inside the one call
  EXPECT_NE(g.Score[Side::Visitor], g.Score[Side::Home]);
}

TEST_F(GameLoopTest, ThePreparationCopiesTheDefenceBeforeItsDefaultsAndClearsThisGamesShotCharts) {
  p.session.flags.GameType = GameType::Exhibition;
  p.teamSlots.Player(Side::Visitor, 3).InsideAttempts[kGameSet] = 7;
  p.teamSlots.Player(Side::Visitor, 3).InsideAttempts[2] = 9;
  p.teamSlots.Player(Side::Home, 4).PutbackThreeMade[kGameSet] = 2;
  p.session.possession.CoverageInside[Side::Visitor][3] = 5;
  p.session.possession.DoubleTeamThree[Side::Home][4] = 1;
  g.DefenseHelp[Side::Home] = 3;
  g.Controllers = {Controller::Computer, Controller::Human};
  p.settings.QXsetup.SubWhenTired = 1;
  p.settings.QXsetup.SubWhenInFoulTrouble = 0;
  p.settings.QXsetup.UseRotationGrid = 1;
  p.session.lineups.AutoSubTired[Side::Visitor] = 7;  // a computer side keeps what it held
  ZQGAMETOOLS::SetupGame(p);
  EXPECT_EQ(p.session.flow.CoverageInsideCopy[Side::Visitor][3], 5);
  EXPECT_EQ(p.session.flow.DoubleTeamThreeCopy[Side::Home][4], 1);
  EXPECT_EQ(p.session.flow.DefenseHelpCopy[Side::Home], 3);
  EXPECT_EQ(p.session.possession.CoverageInside[Side::Visitor][3], 3);
  EXPECT_EQ(p.session.possession.DoubleTeamThree[Side::Home][4], 0);
  EXPECT_EQ(g.DefenseHelp[Side::Home], 0);
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).InsideAttempts.get(kGameSet), 0);
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).InsideAttempts.get(2), 9);
  EXPECT_EQ(p.teamSlots.Player(Side::Home, 4).PutbackThreeMade.get(kGameSet), 0);
  EXPECT_EQ(p.session.lineups.AutoSubTired[Side::Home], 1);
  EXPECT_EQ(p.session.lineups.AutoSubFoulTrouble[Side::Home], 0);
  EXPECT_EQ(p.session.lineups.UseRotationGrid[Side::Home], 1);
  EXPECT_EQ(p.session.lineups.AutoSubTired[Side::Visitor], 7);
  // A second preparation copies the defaults of the first.
  ZQGAMETOOLS::SetupGame(p);
  EXPECT_EQ(p.session.flow.CoverageInsideCopy[Side::Visitor][3], 3);
  EXPECT_EQ(p.session.flow.DoubleTeamThreeCopy[Side::Home][4], 0);
  EXPECT_EQ(p.session.flow.DefenseHelpCopy[Side::Home], 0);
}

// Every game starts each side on normal pace with "1-2 Players" inside, whatever the last game left.
TEST_F(GameLoopTest, ThePreparationSetsEachSideToOneOrTwoInsidePlayers) {
  p.session.flags.GameType = GameType::Exhibition;
  p.session.offenseSet.InsideOffense = {0, 4};
  g.Pace = {4, 0};
  ZQGAMETOOLS::SetupGame(p);
  for (Side side : kSides) {
    EXPECT_EQ(p.session.offenseSet.InsideOffense[side], 3);
    EXPECT_EQ(g.Pace[side], 2);
  }
}

// The preparation decides the neutral court afresh: the rules make every game neutral, the schedule one
// game; the caller's own setting does not outlast it, and without a scheduled game the schedule is not
// read.
TEST_F(GameLoopTest, TheRulesOrTheScheduledGameMakeTheCourtNeutral) {
  p.session.flags.GameType = GameType::League;
  p.league.Schedule[7].Neutral = 1;
  p.league.Schedule[8].Neutral = 0;
  struct Case {
    int rulesNeutral, game;
    bool callerNeutral, neutral;
  } cases[] = {{0, 0, true, false},
               {0, 8, true, false},
               {0, 7, false, true},
               {1, 0, false, true},
               {1, 8, false, true}};
  for (const Case& c : cases) {
    p.league.LeagueRules.NeutralCourts = static_cast<std::uint8_t>(c.rulesNeutral);
    g.CurrentGame = c.game;
    p.session.possession.NeutralCourt = c.callerNeutral;
    ZQGAMETOOLS::SetupGame(p);
    EXPECT_EQ(p.session.possession.NeutralCourt, c.neutral) << c.rulesNeutral << " " << c.game;
  }
}

// Each game counts its possessions from zero in both clubs' records; the season's counts stay.
TEST_F(GameLoopTest, ThePreparationClearsThisGamesPossessionCountsOfBothClubs) {
  for (Side side : kSides) {
    TeamRecord& club = p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side]));
    club.Possessions[2] = 300;
    club.Possessions[3] = 90;
    club.OpponentPossessions[2] = 310;
    club.OpponentPossessions[3] = 91;
  }
  Prepare();
  for (Side side : kSides) {
    const TeamRecord& club = p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side]));
    EXPECT_EQ(club.Possessions[2], 300);
    EXPECT_EQ(club.Possessions[3], 0);
    EXPECT_EQ(club.OpponentPossessions[2], 310);
    EXPECT_EQ(club.OpponentPossessions[3], 0);
  }
}

TEST_F(GameLoopTest, UnderARosterLimitTheGeneralManagerPicksTheActivePlayersOfAComputerSideOnly) {
  p.session.flags.GameType = GameType::Exhibition;
  p.league.LeagueRules.RosterLimit = 10;
  g.Controllers = {Controller::Computer, Controller::Human};
  for (Side side : kSides) {
    p.teamSlots.GamePlans.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side])).ActivateAdditionalPlayers =
        1;
  }
  ZQGAMETOOLS::SetupGame(p);
  auto active = [&](Side side) {
    int n = 0;
    for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place) {
      n += p.teamSlots.PlayerInactive[side][static_cast<std::size_t>(place)] == 0;
    }
    return n;
  };
  EXPECT_EQ(p.session.lineups.RosterPlayerCount[Side::Visitor], fixture_league::kPlayersPerTeam);
  EXPECT_EQ(p.session.lineups.RosterPlayerCount[Side::Home], fixture_league::kPlayersPerTeam);
  EXPECT_EQ(active(Side::Visitor), 10);
  EXPECT_EQ(active(Side::Home), fixture_league::kPlayersPerTeam);
}

TEST_F(GameLoopTest, AGameThatIsOverDoesNotStartAgain) {
  Prepare();
  g.GameOver = true;
  g.Situation = Situation::Offense;
  ZQGAMETOOLS::StartGame(p);
  EXPECT_EQ(g.Situation, Situation::Offense);
  EXPECT_FALSE(p.session.flags.GameInProgress);
}

TEST_F(GameLoopTest, TheLoopReturnsWhenTheUserHasTheCall) {
  Prepare();
  g.FastMode = 0;
  g.Controllers[Side::Visitor] = Controller::Human;
  PlainStep step;
  p.session.flow.RunPlayStep = [&step](Program& q) { step(q); };
  p.session.notes.InjuryNotes = "Abbott, ";  // a game-day absence written when the teams were loaded
  p.session.possession.TechnicalNotes = "Baker, ";
  p.session.narration.EjectionNotes = "Clark, ";
  ZQGAMETOOLS::StartGame(p);
  EXPECT_EQ(p.session.notes.InjuryNotes, "");
  EXPECT_EQ(p.session.possession.TechnicalNotes, "");
  EXPECT_EQ(p.session.narration.EjectionNotes, "");
  EXPECT_EQ(g.Situation, Situation::JumpBall1);
  EXPECT_EQ(g.DecidingSide, Side::Visitor);
  EXPECT_EQ(step.steps, 0);
}

// In an internet game the local Continue is disabled at the start.
TEST_F(GameLoopTest, AnInternetGameStartsWithContinueDisabled) {
  Prepare();
  g.FastMode = 0;
  g.Controllers[Side::Visitor] = Controller::Human;
  g.Controllers[Side::Home] = Controller::Human;
  PlainStep step;
  p.session.flow.RunPlayStep = [&step](Program& q) { step(q); };
  p.session.flow.NetHostTeam = Side::Visitor;
  p.session.flow.NetOpponentSide = Side::Home;
  p.session.screen.ContinueCommand.Enabled = true;
  p.session.flow.AutoPlayExit = 1;  // the main loop returns at once, before the play box is filled
  ZQGAMETOOLS::StartGame(p);
  EXPECT_FALSE(p.session.screen.ContinueCommand.Enabled);
  EXPECT_TRUE(p.session.screen.DefenseCommand.Enabled);
  EXPECT_EQ(step.steps, 0);
}

// Returning for the user's jump-ball call, the loop leaves SlotIndex at the user's side: the game
// screen's Continue takes it as the side whose press it is.
TEST_F(GameLoopTest, TheLoopLeavesTheUsersSideForTheJumpBallsContinue) {
  struct Case {
    Side user;
    Situation situation;
    int slot;
  };
  for (const Case& c :
       {Case{Side::Visitor, Situation::JumpBall1, 1}, Case{Side::Home, Situation::JumpBall2, 2}}) {
    Prepare();
    g.FastMode = 0;
    g.Controllers[c.user] = Controller::Human;
    g.Controllers[Opposite(c.user)] = Controller::Computer;
    ZQGAMETOOLS::StartGame(p);
    ASSERT_EQ(g.Situation, c.situation);
    EXPECT_EQ(p.teamSlots.SlotIndex.Number(), c.slot) << c.slot;
  }
}

TEST_F(GameLoopTest, AUsersLateFreeThrowShowsItsShooterTheMissBoxAndTheBurnButton) {
  Prepare();
  testsupport::RecordingPresentation& shown = testsupport::Record(p);
  g.FastMode = 0;
  g.Controllers = {Controller::Human, Controller::Computer};
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.Period = 4;
  g.GameClock = 500;
  g.ShotClock = 240;
  g.BallHandler = 2;
  p.session.possession.BallHandlerSlot = 2;
  g.OffenseCall = OffenseCall::Shoot2;
  g.Situation = Situation::FreeThrowShoot;
  p.session.screen.ShootCommand.Caption = "Shoot (7)";
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_EQ(g.Situation, Situation::FreeThrowShoot);
  EXPECT_NE(std::find(shown.calls.begin(), shown.calls.end(), "markers"), shown.calls.end());
  EXPECT_TRUE(p.session.screen.IntentionalMissFtCheckVisible);
  EXPECT_TRUE(p.session.screen.BurnCommand.Enabled);
  EXPECT_EQ(p.session.screen.ShootCommand.Caption, "Shoot");
  EXPECT_TRUE(p.session.screen.PlayPictureEnabled);
  // With a minute and a half left the box is not offered, nor the Burn button with the shot clock out.
  g.GameClock = 900;
  g.ShotClock = 10;
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_FALSE(p.session.screen.IntentionalMissFtCheckVisible);
  EXPECT_FALSE(p.session.screen.BurnCommand.Enabled);
}

TEST_F(GameLoopTest, TheComputersCallsPlaceTheMarkersWhileItPlaysAheadEvenInFastMode) {
  Prepare();
  testsupport::RecordingPresentation& shown = testsupport::Record(p);
  PlainStep step;
  p.session.flow.RunPlayStep = [&step](Program& q) { step(q); };
  auto markers = [&] { return std::count(shown.calls.begin(), shown.calls.end(), "markers"); };
  ZQGAMETOOLS::StartGame(p);
  EXPECT_TRUE(g.GameOver);
  EXPECT_EQ(markers(), 0);
  Prepare();
  shown.calls.clear();
  g.ComputerPlaysUntil = StopPoint::EndPeriod4;
  ZQGAMETOOLS::StartGame(p);
  EXPECT_TRUE(g.GameOver);
  EXPECT_GT(markers(), 100);
}

TEST_F(GameLoopTest, AutoPlayExitEndsTheLoopAtOnce) {
  Prepare();
  p.session.flow.AutoPlayExit = 1;
  g.Situation = Situation::JumpBall1;
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_EQ(g.Situation, Situation::JumpBall1);
}

TEST_F(GameLoopTest, PreparationClearsTheGamesPlusMinusButNotTheSeasonTotal) {
  player(Side::Visitor, 2).CourtPoints = 37;
  p.session.booking.GamePlusMinus[Side::Visitor][2] = 5;
  // What the last game left.
  p.session.possession.LargestLead[Side::Visitor] = 20;
  p.session.possession.IllegalDefenseCount[Side::Home] = 1;
  p.session.possession.CoachTechnicals[Side::Visitor] = 2;
  p.session.possession.TechnicalNotes = "Abbott, ";
  p.session.narration.EjectionNotes = "Abbott, ";
  p.session.flow.BurnCalled = 1;
  p.session.playCall.PassCalled = 1;  // the user pressed Pass in the last game
  Prepare();
  EXPECT_EQ(p.session.possession.LargestLead[Side::Visitor], 0);
  EXPECT_EQ(p.session.possession.IllegalDefenseCount[Side::Home], 0);
  EXPECT_EQ(p.session.possession.CoachTechnicals[Side::Visitor], 0);
  EXPECT_EQ(p.session.possession.TechnicalNotes, "");
  EXPECT_EQ(p.session.narration.EjectionNotes, "");
  EXPECT_EQ(p.session.flow.BurnCalled, 0);
  EXPECT_EQ(p.session.playCall.PassCalled, 0);
  EXPECT_EQ(p.session.booking.GamePlusMinus[Side::Visitor][2], 0);
  const int total = player(Side::Visitor, 2).CourtPoints;
  EXPECT_EQ(total, 37);
  EXPECT_EQ(g.Period, 1);
  EXPECT_EQ(g.GameClock, 7200);
  EXPECT_EQ(g.ShotClock, 240);
  EXPECT_FALSE(g.GameOver);
  EXPECT_EQ(p.session.flow.StintBenchTime[Side::Home][7], 200);
  EXPECT_EQ(p.session.possession.CoverageInside[Side::Home][7], 3);
}

TEST_F(GameLoopTest, InboundPhaseBySpotClockAndPressure) {
  Prepare();
  PossessionState& ps = p.session.possession;
  p.settings.QXsetup.BackcourtDisplay[0] = 1;  // "Under 1 Minute"
  struct Case {
    int spot, clock, pressure, expected;
  };
  const Case cases[] = {{0, 100, 4, 0}, {1, 7200, 0, 1}, {2, 7200, 0, 1}, {3, 599, 0, 1},
                        {3, 600, 0, 0}, {4, 7200, 2, 1}, {4, 7200, 3, 0}};
  for (const Case& c : cases) {
    ps.InboundSpot = c.spot;
    g.GameClock = c.clock;
    g.DefensePressure[g.DefenseSide] = c.pressure;
    ZQSETPLAYBOX::DecideInboundPhase(p);
    EXPECT_EQ(ps.InboundPhase, c.expected) << c.spot << " " << c.clock << " " << c.pressure;
  }
  p.settings.QXsetup.BackcourtDisplay[0] = 0;  // "Never": only pressure
  ps.InboundSpot = 3;
  g.GameClock = 10;
  g.DefensePressure[g.DefenseSide] = 1;
  ZQSETPLAYBOX::DecideInboundPhase(p);
  EXPECT_EQ(ps.InboundPhase, 0);
}

TEST_F(GameLoopTest, AFastBreakAfterAStealRunsTheStealerWithDistinctSpotsAndDefendersBack) {
  Prepare();
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  for (int i = 0; i < 200; ++i) {
    g.PlayResult = PlayResult::Steal;
    g.Stealer = 3;
    ZQSETPLAYBOX::SetUpFastbreak(p);
    const PossessionState& ps = p.session.possession;
    EXPECT_EQ(p.session.coach.FastbreakOffense[Side::Visitor][3], 1);
    int runners = 0, back = 0;
    std::array<int, 310> used{};
    for (int k = 1; k <= 5; ++k) {
      runners += p.session.coach.FastbreakOffense[Side::Visitor][static_cast<std::size_t>(k)];
      back += p.session.coach.FastbreakDefense[Side::Home][static_cast<std::size_t>(k)];
      const int spot = ps.FastbreakSpot[Side::Visitor][static_cast<std::size_t>(k)];
      if (spot > 0) {
        EXPECT_EQ(used[static_cast<std::size_t>(spot)]++, 0);
      }
    }
    EXPECT_EQ(runners, ps.FastbreakAttackers);
    EXPECT_GE(runners, 2);
    EXPECT_EQ(back, ps.FastbreakDefenders);
    EXPECT_FALSE(used[204] && used[205]);
    EXPECT_FALSE(used[205] && used[305]);
  }
}

// An offense with one filled court slot breaks two on two: the empty slots' player 0 is drawn like any
// other (here through the one-in-a-thousand bonus) and runs, so every slot takes its lane in turn.
TEST_F(GameLoopTest, WithOneFilledCourtSlotTheEmptySlotsRunTheBreakAsPlayerZero) {
  Prepare();
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.PlayResult = PlayResult::Missed;
  p.session.coach.CrashBoardsOffense[Side::Home] = 0;
  for (int slot = 2; slot <= 5; ++slot) g.OnCourt[Side::Visitor][static_cast<std::size_t>(slot)] = 0;
  p.teamSlots.Player(Side::Visitor, 1).FastbreakRating = 13;
  p.teamSlots.Player(Side::Visitor, 0).FastbreakRating = 0;
  // A normal break of two on two; then slot 1 runs, and slot 2's player 0 by the bonus.
  testing_draws::Script(p, {{7, 10}, {3, 6}, {1, 3}, {3, 3}});
  testing_draws::Script(p, {{1, 5}, {2, 1000}, {250, 250}, {2, 5}, {1, 1000}, {1, 250}});
  ZQSETPLAYBOX::SetUpFastbreak(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.session.possession.FastbreakAttackers, 2);
  EXPECT_EQ(p.session.possession.FastbreakDefenders, 2);
  EXPECT_EQ(p.session.coach.FastbreakOffense[Side::Visitor][0], 1);
  EXPECT_EQ(p.session.coach.FastbreakOffense[Side::Visitor][1], 1);
  const int lanes[] = {0, -1, 1, -2, 2};
  for (int slot = 1; slot <= 5; ++slot)
    EXPECT_EQ(p.session.flow.FastbreakLane[static_cast<std::size_t>(slot)], lanes[slot - 1]) << slot;
}

// The chance of one defender back when nobody is back is drawn on every break, here a normal two on two
// with two back.
TEST_F(GameLoopTest, TheChanceOfOneDefenderBackIsDrawnWhoeverIsBack) {
  Prepare();
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.PlayResult = PlayResult::Missed;
  p.session.coach.CrashBoardsOffense[Side::Home] = 0;
  testing_draws::Script(p, {{7, 10}, {3, 6}, {1, 3}, {3, 3}, {1, 5}});
  ZQSETPLAYBOX::SetUpFastbreak(p);
  EXPECT_EQ(p.session.possession.FastbreakAttackers, 2);
  EXPECT_EQ(p.session.possession.FastbreakDefenders, 2);
}

// An empty defensive slot's player 0 may be the one back: drawn, he takes the three chances of the way
// back, and a guard's slot is always back.
TEST_F(GameLoopTest, AnEmptyDefensiveSlotsPlayerZeroMayBeBack) {
  Prepare();
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.PlayResult = PlayResult::Missed;
  g.OnCourt[Side::Home][2] = 0;
  PossessionState& ps = p.session.possession;
  ps.FastbreakAttackers = 0;  // nobody runs: only the defenders draw
  ps.FastbreakDefenders = 1;
  testing_draws::Script(p, {{2, 5}, {2, 2}, {2, 10}, {2, 20}});
  ZQSETPLAYBOX::ChooseFastbreakPlayers(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.session.coach.FastbreakDefense[Side::Home][0], 1);
}

// With nobody on court there is only player 0 to draw: the two runners and two defenders back the set-up
// asks for would be drawn for ever, so the break ends with him running and back.
TEST_F(GameLoopTest, AFastBreakWithNobodyOnCourtEndsWithThePlayerItHas) {
  Prepare();
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.PlayResult = PlayResult::Missed;
  for (Side side : kSides) g.OnCourt[side] = {};
  p.teamSlots.Player(Side::Visitor, 0).FastbreakRating = 13;
  ZQSETPLAYBOX::SetUpFastbreak(p);
  EXPECT_EQ(p.session.possession.FastbreakAttackers, 2);
  EXPECT_EQ(p.session.coach.FastbreakOffense[Side::Visitor][0], 1);
  EXPECT_EQ(p.session.coach.FastbreakDefense[Side::Home][0], 1);
}

// Each defender looked at for the way back draws his three chances, whatever his court slot: a guard
// (slots 1 and 2) is always back, a forward or the centre only by his own chance.
TEST_F(GameLoopTest, EveryDefenderLookedAtDrawsTheThreeChancesOfGettingBack) {
  Prepare();
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.PlayResult = PlayResult::Missed;
  PossessionState& ps = p.session.possession;
  ps.FastbreakAttackers = 0;  // nobody runs: only the defenders draw
  ps.FastbreakDefenders = 2;
  testing_draws::Script(p, {{1, 5}, {1, 2}, {1, 10}, {1, 20}});  // slot 1: back
  testing_draws::Script(p, {{3, 5}, {2, 2}, {1, 10}, {1, 20}});  // slot 3: its chance fails
  testing_draws::Script(p, {{2, 5}, {2, 2}, {2, 10}, {2, 20}});  // slot 2: back
  ZQSETPLAYBOX::ChooseFastbreakPlayers(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  const auto& back = p.session.coach.FastbreakDefense[Side::Home];
  EXPECT_EQ(back[1], 1);
  EXPECT_EQ(back[2], 1);
  EXPECT_EQ(back[3], 0);
}

TEST_F(GameLoopTest, SubstitutionCheckFlagsTiredFouledLateAndRequestedChanges) {
  Prepare();
  g.Period = 1;
  g.GameClock = 7000;
  for (Side side : kSides) {
    for (int k = 1; k <= 5; ++k) p.teamSlots.MinutesTarget[side][static_cast<std::size_t>(k)] = 3000;
  }
  p.rng.script(0.99f);
  EXPECT_FALSE(ZQGAMETOOLS::CheckSubstitutions(p));
  g.Energy[Side::Visitor][3] = 99;
  p.rng.script(0.99f);
  EXPECT_TRUE(ZQGAMETOOLS::CheckSubstitutions(p));
  g.Energy[Side::Visitor][3] = 100;
  g.Period = 4;
  g.GameClock = 3599;
  p.rng.script(0.99f);
  EXPECT_TRUE(ZQGAMETOOLS::CheckSubstitutions(p));
  g.GameClock = 3600;
  g.Period = 2;
  g.Fouler = 2;
  g.FoulerSide = Side::Visitor;
  booking::ChargePersonalFoul(p, Side::Visitor, 2);
  booking::ChargePersonalFoul(p, Side::Visitor, 2);
  p.rng.script(0.99f);
  EXPECT_FALSE(ZQGAMETOOLS::CheckSubstitutions(p));
  booking::ChargePersonalFoul(p, Side::Visitor, 2);
  p.rng.script(0.99f);
  EXPECT_TRUE(ZQGAMETOOLS::CheckSubstitutions(p));
  // A substitution the user asked for; the lineup pass it runs clears the request.
  g.Fouler = 0;
  p.session.lineups.SubRequested[Side::Home] = 1;
  p.rng.script(0.99f);
  EXPECT_TRUE(ZQGAMETOOLS::CheckSubstitutions(p));
  EXPECT_EQ(p.session.lineups.SubRequested[Side::Home], 0);
  p.rng.script(0.99f);
  EXPECT_FALSE(ZQGAMETOOLS::CheckSubstitutions(p));
}

// The foul counts are the game line's: a double foul that reaches the disqualification level sends the
// fouled-out player to the lineup pass, and so does the fouler's third foul in the second period.
TEST_F(GameLoopTest, TheSubstitutionCheckCountsFoulsFromTheGameLine) {
  Prepare();
  g.Period = 2;
  g.GameClock = 7000;
  p.league.LeagueRules.DisqualificationLevel = 6;
  for (Side side : kSides) {
    for (int k = 1; k <= 5; ++k) p.teamSlots.MinutesTarget[side][static_cast<std::size_t>(k)] = 3000;
  }
  for (int k = 0; k < 5; ++k) booking::ChargePersonalFoul(p, Side::Visitor, 3);
  p.rng.script(0.99f);
  EXPECT_FALSE(ZQGAMETOOLS::CheckSubstitutions(p));
  p.session.possession.DoubleFoulPlayers = {3, -1};
  booking::ChargeDoubleFoul(p);
  p.rng.script(0.99f);
  EXPECT_TRUE(ZQGAMETOOLS::CheckSubstitutions(p));

  Prepare();
  g.Period = 2;
  g.GameClock = 7000;
  p.league.LeagueRules.DisqualificationLevel = 0;
  booking::ChargePersonalFoul(p, Side::Home, 4);
  booking::ChargePersonalFoul(p, Side::Home, 4);
  p.session.possession.DoubleFoulPlayers = {-1, 4};
  booking::ChargeDoubleFoul(p);
  g.Fouler = 4;
  g.FoulerSide = Side::Home;
  p.rng.script(0.99f);
  EXPECT_TRUE(ZQGAMETOOLS::CheckSubstitutions(p));
}

}  // namespace

namespace {

TEST_F(GameLoopTest, TheUsersPlayCallingShareDecidesWhoCallsHisOffense) {
  Prepare();
  g.FastMode = 0;
  g.Controllers = {Controller::Human, Controller::Computer};
  g.GameClock = 6000;
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.BallHandler = 1;
  int steps = 0;
  p.session.flow.RunPlayStep = [&steps](Program& q) {
    ++steps;
    q.session.game.GameOver = true;  // one step is enough to see who called it
  };
  for (int period = 1; period <= 5; ++period) {
    for (int band = 1; band <= 3; ++band) p.settings.QXsetup.PlayCallPercent(period, band) = 10;
  }
  g.Situation = Situation::Offense;
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(g.DecidingSide, Side::Visitor);
  EXPECT_TRUE(p.session.screen.PASSCommand.Enabled);
  for (int period = 1; period <= 5; ++period) {
    for (int band = 1; band <= 3; ++band) p.settings.QXsetup.PlayCallPercent(period, band) = 0;
  }
  g.Situation = Situation::Offense;
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_EQ(steps, 1);
  // The first call of a period stays with the user whatever the share.
  g.GameOver = false;
  g.GameClock = 7200;
  g.Situation = Situation::Offense;
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_EQ(steps, 1);
}

// Counts the requests for the user's offensive play grid.
class PlayGridRequests final : public NullPresentation {
 public:
  int requests = 0;
  void ShowOffensePlayGrid(Program&) override { ++requests; }
};

TEST_F(GameLoopTest, TheLoopAsksThePresentationForThePlayGridWhenTheUsersOffenseHasTheCall) {
  const struct {
    Side offense;
    int requests;
  } cases[] = {{Side::Visitor, 1}, {Side::Home, 0}};  // the user's offense; the computer's
  for (const auto& c : cases) {
    SCOPED_TRACE(SideNumber(c.offense));
    Prepare();
    g.FastMode = 0;
    g.Controllers = {Controller::Human, Controller::Computer};
    g.GameOver = false;
    g.GameClock = 7200;  // the first call of a period is the user's
    g.OffenseSide = c.offense;
    g.DefenseSide = Opposite(c.offense);
    g.BallHandler = 1;
    g.Situation = Situation::Offense;
    auto owned = std::make_unique<PlayGridRequests>();
    PlayGridRequests& shown = *owned;
    p.presentation = std::move(owned);
    p.session.flow.RunPlayStep = [](Program& q) { q.session.game.GameOver = true; };
    ZQSETPLAYBOX::RunGameLoop(p);
    EXPECT_EQ(shown.requests, c.requests);
  }
}

TEST_F(GameLoopTest, BothOffensesGivesTheCallToTheComputerUnlessTheBenchOpensForTheUser) {
  Prepare();
  g.FastMode = 0;
  g.Controllers = {Controller::Human, Controller::Computer};
  g.GameClock = 6000;
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.BallHandler = 1;
  int steps = 0;
  p.session.flow.RunPlayStep = [&steps](Program& q) {
    ++steps;
    q.session.game.GameOver = true;
  };
  for (int period = 1; period <= 5; ++period) {
    for (int band = 1; band <= 3; ++band) p.settings.QXsetup.PlayCallPercent(period, band) = 10;
  }
  p.settings.QXsetup.ComputerCoachBothOffenses = 1;
  p.settings.QXsetup.BenchScreenAlways = 1;
  // A court slot is empty: the bench opens for the user, who keeps the call.
  g.OnCourt[Side::Visitor][4] = 0;
  g.Situation = Situation::Offense;
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_TRUE(p.session.screen.BenchScreenOpened);
  EXPECT_EQ(steps, 0);
  g.OnCourt[Side::Visitor][4] = 4;
  g.Situation = Situation::Offense;
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_EQ(steps, 1);
}

// In an internet game each user makes his own calls: the host's loop turns both "Both" settings off
// before the call is routed, and the guest's loop decides nothing (the host does).
TEST_F(GameLoopTest, AnInternetGameLeavesEveryCallToTheUsersAndTheGuestDecidesNothing) {
  Prepare();
  g.FastMode = 0;
  g.Controllers = {Controller::Human, Controller::Computer};
  g.GameClock = 6000;
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.BallHandler = 1;
  int steps = 0;
  p.session.flow.RunPlayStep = [&steps](Program& q) {
    ++steps;
    q.session.game.GameOver = true;
  };
  for (int period = 1; period <= 5; ++period) {
    for (int band = 1; band <= 3; ++band) p.settings.QXsetup.PlayCallPercent(period, band) = 10;
  }
  p.settings.QXsetup.ComputerCoachBothOffenses = 1;
  p.settings.QXsetup.ComputerCoachBothDefenses = 1;
  p.exchange.NetHostSide = true;
  g.Situation = Situation::Offense;
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_EQ(p.settings.QXsetup.ComputerCoachBothOffenses, 0);
  EXPECT_EQ(p.settings.QXsetup.ComputerCoachBothDefenses, 0);
  EXPECT_EQ(steps, 0);  // the user's offense keeps its call
  // The guest: a pass that would run a computer's call returns at once.
  p.exchange.NetHostSide = false;
  p.exchange.NetClientSide = true;
  g.Controllers = {Controller::Computer, Controller::Computer};
  g.FastMode = 1;
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(g.Situation, Situation::Offense);
}

// The computer's call is labelled in the deciding team's road colours.
TEST_F(GameLoopTest, TheComputerCallLabelTakesTheDecidingTeamsRoadColours) {
  Prepare();
  g.FastMode = 0;
  teamOf(Side::Home).HomeForeColor = 1;
  teamOf(Side::Home).HomeBackColor = 2;
  teamOf(Side::Home).RoadForeColor = 3;
  teamOf(Side::Home).RoadBackColor = 4;
  g.OffenseSide = Side::Home;
  g.DefenseSide = Side::Visitor;
  g.BallHandler = 1;
  g.Situation = Situation::Offense;
  p.session.flow.RunPlayStep = [](Program& q) { q.session.game.GameOver = true; };
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_EQ(p.session.screen.PlayLabel.Caption, "<Computer Call>");
  EXPECT_EQ(p.session.screen.PlayLabel.ForeColor, 3);
  EXPECT_EQ(p.session.screen.PlayLabel.BackColor, 4);
}

TEST_F(GameLoopTest, WhileTheComputerPlaysAheadTheScreenSaysSoAndTheCallsAreItsOwn) {
  Prepare();
  g.FastMode = 0;
  g.Controllers = {Controller::Human, Controller::Human};
  g.GameClock = 6000;
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.BallHandler = 1;
  g.ComputerPlaysUntil = StopPoint::EndPeriod4;
  int steps = 0;
  p.session.flow.RunPlayStep = [&steps](Program& q) {
    ++steps;
    q.session.game.GameOver = true;
  };
  g.Situation = Situation::Defense;
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(p.session.screen.ZOOMLabel.Visible);
  EXPECT_EQ(p.session.screen.ZOOMLabel.Caption, "Zooming, please wait..");
  EXPECT_TRUE(p.session.screen.BusyPointer);
  EXPECT_FALSE(p.session.screen.PlayPictureEnabled);
  g.GameOver = false;
  g.ComputerPlaysUntil = StopPoint::None;
  g.Situation = Situation::Defense;
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(p.session.screen.ZOOMLabel.Visible);
  EXPECT_FALSE(p.session.screen.BusyPointer);
  EXPECT_TRUE(p.session.screen.PlayPictureEnabled);
}

TEST_F(GameLoopTest, ThePhotoFolderEndsWithASeparator) {
  Prepare();
  p.session.flow.AutoPlayExit = 0;
  g.GameOver = true;
  p.folders.PhotoFolder = "/data/photos";
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_EQ(p.folders.PhotoFolder, "/data/photos/");
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_EQ(p.folders.PhotoFolder, "/data/photos/");
}

}  // namespace

namespace {

TEST_F(GameLoopTest, AWatchedComputerGameWaitsForStartAndAPausedGameGoesOnAtContinue) {
  Prepare();
  p.settings.QXsetup.WatchComputerGames = 1;
  PlainStep step;
  p.session.flow.RunPlayStep = [&step](Program& q) { step(q); };
  ZQGAMETOOLS::StartGame(p);
  EXPECT_EQ(p.session.screen.PauseCommand.Caption, "Start");
  EXPECT_TRUE(p.session.screen.PauseCommand.Visible);
  EXPECT_EQ(g.FastMode, 0);
  EXPECT_EQ(g.Situation, Situation::JumpBall1);
  EXPECT_EQ(step.steps, 0);
  // The Start click hides the button and enters the loop; Pause, pressed during the wait before the
  // pass after the 20th play, holds the game there.
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  ScreenButton& pause = p.session.screen.PauseCommand;
  pause = {"", false, false};
  step.scoreChanceOf100 = 50;
  long long sleptAtContinue = -1, sleptAtNextPlay = -1;
  p.session.flow.RunPlayStep = [&](Program& q) {
    if (step.steps == 20) sleptAtNextPlay = prompts.sleptMs;
    step(q);
    if (step.steps == 20) {
      prompts.onYield = [&] {
        pause.Caption = "Continue";  // the button's own click
        prompts.onYield = nullptr;
      };
    }
  };
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_EQ(step.steps, 20);
  EXPECT_FALSE(g.GameOver);
  EXPECT_EQ(pause.Caption, "Continue");
  EXPECT_TRUE(pause.Visible);
  // Continue hides the button and the held pass goes on at once, with no second wait, to the game's end.
  pause = {"Pause", false, false};
  sleptAtContinue = prompts.sleptMs;
  ZQSETPLAYBOX::ContinuePausedGame(p);
  EXPECT_EQ(sleptAtNextPlay, sleptAtContinue);
  EXPECT_TRUE(g.GameOver);
}

// The offense's poorest free-throw shooter of ten attempts or more, as the quotients made / attempted
// order them; the first of equal shooters in slot order.
TEST_F(GameLoopTest, ThePoorestFreeThrowShooterOnCourtByTheQuotientsOrder) {
  struct Shot {
    int made, attempted;
  };
  using Five = std::array<Shot, 5>;
  const Five cases[] = {
      {{{5, 9}, {1, 9}, {0, 0}, {9, 9}, {3, 5}}},                           // too few attempts: nobody
      {{{10, 10}, {20, 20}, {30, 30}, {40, 40}, {50, 50}}},                 // all made: nobody
      {{{7, 10}, {14, 20}, {8, 10}, {9, 10}, {10, 10}}},                    // equal: the first
      {{{6667, 10000}, {2, 3}, {20, 30}, {30000, 30001}, {29999, 30000}}},  // 2/3 below .6667
      {{{29999, 30000}, {30000, 30001}, {32766, 32767}, {15, 20}, {-1, 20}}},
      {{{40, 20}, {30, 20}, {25, 20}, {21, 20}, {20, 20}}},  // more made than attempted: none below 1
  };
  for (const Five& five : cases) {
    Prepare();
    g.Situation = Situation::Offense;
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    p.session.flow.GameUnderway = true;
    int want = 0;
    double best = 1;
    for (int slot = 1; slot <= 5; ++slot) {
      const Shot& shot = five[static_cast<std::size_t>(slot - 1)];
      PlayerRecord& r = p.teamSlots.Player(Side::Visitor, slot);
      StatLine real = r.Stats[kRealSet];
      real.FreeThrowsMade = static_cast<std::int16_t>(shot.made);
      real.FreeThrowsAttempted = static_cast<std::int16_t>(shot.attempted);
      r.Stats[kRealSet] = real;
      if (shot.attempted > 9 && static_cast<double>(shot.made) / shot.attempted < best) {
        best = static_cast<double>(shot.made) / shot.attempted;
        want = slot;
      }
    }
    int seen = -1;
    p.session.flow.RunPlayStep = [&seen](Program& q) {
      seen = q.session.coach.WorstFreeThrowShooter;
      q.session.flow.AutoPlayExit = 1;
    };
    ZQSETPLAYBOX::RunGameLoop(p);
    EXPECT_EQ(seen, want) << five[0].made << "/" << five[0].attempted;
    p.session.flow.AutoPlayExit = 0;
  }
}

}  // namespace
