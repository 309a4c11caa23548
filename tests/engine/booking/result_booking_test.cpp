#include "engine/booking/result_booking.h"

#include <gtest/gtest.h>

#include "engine/booking/booking_fixture.h"
#include "engine/booking/play_phases.h"
#include "engine/coach/find_tools.h"
#include "engine/possession/incidents.h"
#include "engine/possession/shot_resolution.h"
#include "narration/pbp_lines.h"
#include "postgame/game_finished.h"
#include "support/play_codes.h"

namespace {

using booking::Flow;
using booking_test::GameProgram;
using booking_test::Line;
using booking_test::Lines;
using booking_test::ScriptFinder;
using testing_draws::Roll;
using testing_draws::Script;

// Only `side` has a rebounding value and only `player` of it a rebounding record, so the rebound
// search gives him the ball unless it draws a team rebound (low draws do).
auto ReboundTo(Side side, int player) {
  return [side, player](Program& q) {
    const bool offense = side == q.session.game.OffenseSide;
    (offense ? q.session.flow.CourtOffReboundTotal : q.session.flow.CourtDefReboundTotal)[side] = 100;
    StatLine& real = q.teamSlots.Player(side, player).Stats[kRealSet];
    real.Rebounds = 100;
    real.OffensiveRebounds = offense ? 100 : 0;
    real.Minutes = 99;
  };
}

// Player 2 of the home side guards the ball handler's slot: the only defender the stealer search can
// pick.
void StealerOwens(Program& q) { q.session.coach.ActiveMatchups[Side::Home][3] = 2; }

// The fouler search over five defenders without statistics: three draws each, the draw over the
// weights, the redraw test and the name.
void ScriptFoulerSearch(Program& p) {
  for (int i = 0; i < 18; ++i) p.rng.script(0.5f);
}

TEST(MadeFieldGoal, ToeOnTheLineTurnsAThreeIntoATwo) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Made3;
  p.session.log.CurrentEvent().EventWord = "three";
  p.session.game.Score = {96, 101};
  Script(p, {{1, 200}, {2, 10}, {9, 10}});
  EXPECT_EQ(booking::BookMadeFieldGoal(p), Flow::Continue);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Made);
  EXPECT_EQ(Lines(p), "but his toe was on the line\ntake a point away\n");
  EXPECT_EQ(p.session.narration.PbpLineEvent[2], 2);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 98);
  const StatLine& line = Line(p, Side::Visitor, 3);
  EXPECT_EQ(+line.FieldGoalsAttempted, 1);
  EXPECT_EQ(+line.FieldGoalsMade, 1);
  EXPECT_EQ(+line.ThreesMade, 0);
  const EventLogEntry& entry = p.session.log.CurrentEvent();
  EXPECT_EQ(entry.ResultCode.rtrimmed(), "G");
  EXPECT_EQ(entry.ScoreText.rtrimmed(), " 98-101");
  EXPECT_EQ(entry.EventWord.rtrimmed(), "Three/2");
  EXPECT_EQ(p.session.booking.PointsByCourtSlot[3][Side::Visitor][3], 2);
  std::int16_t periodPoints = p.teamSlots.Player(Side::Visitor, 3).PeriodPoints(1, kGameSet);
  EXPECT_EQ(periodPoints, 2);
}

// One result, one record: the scoring play opened for the three counts what the booking gives once a
// toe on the line makes it two, so the game-finished scoring list and the box agree.
TEST(MadeFieldGoal, AThreeReducedToTwoIsATwoInTheScoringList) {
  struct Case {
    OffenseCall call;
    int fastbreakThree;
    const char* kind;
  };
  for (const Case& c :
       {Case{OffenseCall::Three, 0, "Outside     "}, Case{OffenseCall::Fastbreak, 1, "Fastbreak   "}}) {
    auto pp = GameProgram();
    Program& p = *pp;
    GameState& g = p.session.game;
    g.OffenseCall = c.call;
    p.session.possession.FastbreakThree = c.fastbreakThree;
    g.PlayResult = PlayResult::Made3;
    StatLine line = p.teamSlots.Player(Side::Visitor, 3).Stats[kGameSet];
    line.FieldGoalsMade = 4;  // 8 points before the basket
    p.teamSlots.Player(Side::Visitor, 3).Stats[kGameSet] = line;
    ZQPLAYBYPLAY::OpenScoringPlay(p);
    Script(p, {{1, 200}, {2, 10}, {9, 10}});
    booking::BookMadeFieldGoal(p);
    ASSERT_EQ(g.PlayResult, PlayResult::Made);
    EXPECT_EQ(Line(p, Side::Visitor, 3).Points(), 10);
    EXPECT_EQ(+Line(p, Side::Visitor, 3).ThreesMade, 0);
    const std::vector<std::string> rows = ZQGAMEDONE::ScoringSummary(p, ZQGAMEDONE::SummaryForm::Scoring);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_GE(rows[1].size(), 53u);
    EXPECT_EQ(rows[1].substr(22, 18), "Clark 10" + std::string(10, ' '));
    EXPECT_EQ(rows[1].substr(41, 12), c.kind);
  }
}

// The shot types count the three before the booking; once a toe on the line makes it two, it is a two
// of the same kind in the season's and the game's counters, so that the shooting table adds up to the
// scorer's line.
TEST(MadeFieldGoal, AThreeReducedToTwoIsATwoAmongTheShotTypes) {
  using Counter = FieldArray<std::int16_t, 2, 3> PlayerRecord::*;
  struct Case {
    Situation situation;
    OffenseCall call;
    Counter threesTried, threesMade, twosTried, twosMade;
  };
  for (const Case& c : {
           Case{Situation::Offense, OffenseCall::Three, &PlayerRecord::PlayThreeAttempts,
                &PlayerRecord::PlayThreeMade, &PlayerRecord::OutsideAttempts, &PlayerRecord::OutsideMade},
           Case{Situation::Fastbreak, OffenseCall::Fastbreak, &PlayerRecord::FastbreakThreeAttempts,
                &PlayerRecord::FastbreakThreeMade, &PlayerRecord::FastbreakAttempts,
                &PlayerRecord::FastbreakMade},
           Case{Situation::OffensiveRebound, OffenseCall::OffensiveRebound,
                &PlayerRecord::PutbackThreeAttempts, &PlayerRecord::PutbackThreeMade,
                &PlayerRecord::PutbackAttempts, &PlayerRecord::PutbackMade},
       }) {
    auto pp = GameProgram();
    Program& p = *pp;
    GameState& g = p.session.game;
    g.Situation = c.situation;
    g.OffenseCall = c.call;
    g.PlayResult = PlayResult::Made3;
    booking::CountShotType(p);
    Script(p, {{1, 200}, {2, 10}, {9, 10}});
    booking::BookMadeFieldGoal(p);
    ASSERT_EQ(g.PlayResult, PlayResult::Made) << SituationCode(c.situation);
    PlayerRecord& scorer = p.teamSlots.Player(Side::Visitor, 3);
    for (const int set : {kReplaySet, kGameSet}) {
      EXPECT_EQ((scorer.*c.threesTried)[set], 0) << SituationCode(c.situation) << " " << set;
      EXPECT_EQ((scorer.*c.threesMade)[set], 0) << SituationCode(c.situation) << " " << set;
      EXPECT_EQ((scorer.*c.twosTried)[set], 1) << SituationCode(c.situation) << " " << set;
      EXPECT_EQ((scorer.*c.twosMade)[set], 1) << SituationCode(c.situation) << " " << set;
    }
  }
}

TEST(MadeFieldGoal, ADeepThreeStaysAThreeThoughTheDrawIsMade) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Made3;
  p.session.narration.DeepThreeCalled = 1;
  Script(p, {{1, 200}});
  booking::BookMadeFieldGoal(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Made3);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 3);
  EXPECT_EQ(+Line(p, Side::Visitor, 3).ThreesMade, 1);
  EXPECT_EQ(p.session.booking.PointsByCourtSlot[3][Side::Visitor][3], 3);
  EXPECT_EQ(p.session.log.CurrentEvent().ScoreText.rtrimmed(), "  3-0");
}

TEST(MadeFieldGoal, AnAndOneCountsTheAssistOnCourtWithoutTheScorer) {
  for (const char* result : {"G", "GF"}) {
    auto pp = GameProgram();
    Program& p = *pp;
    p.session.game.PlayResult = Result(result);
    p.session.game.ShotAssisted = true;
    p.session.game.Assister = 1;
    p.session.game.Fouler = 4;
    p.session.game.FoulerSide = Side::Home;
    booking::BookMadeFieldGoal(p);
    EXPECT_EQ(+Line(p, Side::Visitor, 1).Assists, 1);
    EXPECT_EQ(p.session.booking.PeriodAssists[Side::Visitor][1], 1);
    const bool andOne = std::string(result) == "GF";
    EXPECT_EQ(p.session.booking.GameOnCourtAssisted[Side::Visitor][3], andOne ? 0 : 1) << result;
    EXPECT_EQ(p.session.booking.GameOnCourtAssisted[Side::Visitor][1], 1);
    std::int16_t share = p.teamSlots.Player(Side::Visitor, 3).AssistShareBase;
    EXPECT_EQ(share, andOne ? 0 : 1);
    EXPECT_EQ(+Line(p, Side::Home, 4).PersonalFouls, andOne ? 1 : 0);
    EXPECT_EQ(p.session.possession.PersonalFouls[Side::Home][0], andOne ? 1 : 0);
    EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::None);
  }
}

TEST(MadeFieldGoal, ABasketThatUsesThePeriodEndsTheBookingExceptAnAndOne) {
  for (const char* result : {"G", "G3", "GF", "G3F"}) {
    auto pp = GameProgram();
    Program& p = *pp;
    p.session.game.PlayResult = Result(result);
    p.session.game.PlayTimeUsed = p.session.game.GameClock;
    p.session.game.FoulerSide = Side::Home;
    p.session.game.Fouler = 1;
    p.rng.script({0.5f, 0.5f, 0.5f, 0.5f});
    const bool andOne = result[std::string(result).size() - 1] == 'F';
    EXPECT_EQ(booking::BookMadeFieldGoal(p), andOne ? Flow::Continue : Flow::Ended) << result;
  }
}

TEST(MadeFieldGoal, QuarterLineForABigScoringPeriod) {
  struct Case {
    int before;         // period points before the basket
    int a, b, c;        // draws of 3, 4 and 2
    const char* shown;  // the line, or "" for none
  } cases[] = {
      {16, 1, 1, 2, "18 point quarter for Clark!\n"},  // 18 >= 15 and B = 1
      {16, 3, 2, 1, ""},                               // 18 <= 17 fails with B = 2
      {13, 1, 2, 1, "15 point quarter for Clark!\n"},  // 15 >= 15, C = 1 and 15 <= 17
      {12, 1, 1, 1, ""},                               // 14 never
  };
  for (const Case& c : cases) {
    auto pp = GameProgram();
    Program& p = *pp;
    p.session.game.PlayResult = PlayResult::Made;
    p.session.booking.PeriodPoints[Side::Visitor][3] = static_cast<std::int16_t>(c.before);
    Script(p, {{c.a, 3}, {c.b, 4}, {c.c, 2}});
    booking::BookMadeFieldGoal(p);
    EXPECT_EQ(Lines(p), c.shown) << c.before;
  }
  // In a league of halves the line is never written and nothing is drawn for it.
  auto pp = GameProgram();
  Program& p = *pp;
  p.league.LeagueRules.PeriodsPerGame = 2;
  p.session.game.PlayResult = PlayResult::Made;
  p.session.booking.PeriodPoints[Side::Visitor][3] = 30;
  booking::BookMadeFieldGoal(p);
  EXPECT_EQ(p.rng.draws(), 0u);
}

TEST(MadeFieldGoal, GoaltendingOnATwoGivesTheDefenseTheBall) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Made;
  p.session.narration.GoaltendingCalled = 1;
  p.session.narration.PeriodPointsNarrated = 1;
  booking::BookMadeFieldGoal(p);
  EXPECT_EQ(p.session.game.Situation, Situation::DeadBallDefense);
  EXPECT_EQ(p.session.possession.InboundSpot, 4);
  EXPECT_EQ(p.session.game.ShotClock, 240);
}

TEST(FreeThrow, EightForEightMilestoneOnlyBeforeTheLastShot) {
  struct Case {
    const char* call;
    int made, tried, r;
    const char* milestone;
  } cases[] = {
      {"SHOOT2", 7, 7, 2, "8-8 From The Line"},  {"SHOOT1", 7, 7, 1, ""}, {"SHOOT2", 7, 8, 1, ""},  // 8 of 9
      {"SHOOT2", 8, 9, 1, "9-10 From The Line"}, {"SHOOT2", 8, 9, 2, ""},
  };
  for (const Case& c : cases) {
    auto pp = GameProgram();
    Program& p = *pp;
    p.session.game.PlayResult = PlayResult::FreeThrowMade;
    p.session.game.OffenseCall = Call(c.call);
    StatLine& line = p.teamSlots.Player(Side::Visitor, 3).Stats[kGameSet];
    line.FreeThrowsMade = static_cast<std::int16_t>(c.made);
    line.FreeThrowsAttempted = static_cast<std::int16_t>(c.tried);
    if (std::string(c.call) != "SHOOT1") Script(p, {{c.r, 3}});
    booking::BookMadeFreeThrow(p);
    EXPECT_EQ(p.session.booking.MilestoneLine, c.milestone) << c.call << c.made;
    EXPECT_EQ(p.session.game.Score[Side::Visitor], 1);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  }
}

TEST(FreeThrow, LaneViolationsVoidTheAttempt) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::FreeThrowMade;
  p.session.game.OffenseCall = OffenseCall::Shoot1;
  p.session.narration.LaneViolationOffense = 1;
  booking::BookMadeFreeThrow(p);
  EXPECT_EQ(+Line(p, Side::Visitor, 3).FreeThrowsAttempted, 0);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 0);
  p.session.narration.LaneViolationOffense = 0;
  p.session.narration.LaneViolationDefense = 1;  // the defense's violation does not void a make
  booking::BookMadeFreeThrow(p);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 1);
  p.session.game.PlayResult = PlayResult::FreeThrowMissed;
  booking::BookMissedFreeThrow(p);
  EXPECT_EQ(+Line(p, Side::Visitor, 3).FreeThrowsAttempted, 1);
}

// A fight ejects Boston's picked player; Chicago shoots the technical and keeps the ball.
TEST(FreeThrow, LastTechnicalFreeThrowKeepsTheBallForTheShootingSide) {
  for (const char* result : {"FTG", "FTM"}) {
    auto pp = GameProgram();
    Program& p = *pp;
    p.session.possession.AltercationPlayer = {2, 3};
    p.session.possession.AltercationSlot = {2, 3};
    Script(p, {{2, 6}, {2, 30}, {1, 10}, {1, 2}});  // no suspension; a fight; Boston's player
    ZQINJURY::CheckFight(p);
    ASSERT_EQ(p.session.game.OffenseSide, Side::Home);
    p.session.game.PlayResult = Result(result);
    p.session.game.OffenseCall = OffenseCall::Shoot1;
    p.session.possession.InboundSpot = 3;
    booking::BookResult(p);
    EXPECT_EQ(pbp::Line(p, p.session.narration.PbpLineCount), "Chicago will get the ball");
    EXPECT_EQ(p.session.game.OffenseSide, Side::Home);
    EXPECT_EQ(p.session.game.DefenseSide, Side::Visitor);
    EXPECT_EQ(p.session.game.Situation, Situation::Offense);
    EXPECT_EQ(p.session.possession.InboundSpot, std::string(result) == "FTG" ? 2 : 3);
  }
}

// A technical on the side with the ball: the other side shoots it, and the side with the ball has it
// back afterwards.
TEST(FreeThrow, AfterATechnicalOnTheOffenseTheOffenseHasTheBallBack) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.league.LeagueRules.TechnicalFreeThrows = 1;
  p.session.narration.TechnicalSide = Side::Visitor;
  p.session.narration.TechnicalPlayer = 3;
  ZQINJURY::CheckTechnicalFoul(p);
  ASSERT_EQ(p.session.game.OffenseSide, Side::Home);
  ASSERT_EQ(p.session.game.OffenseCall, OffenseCall::Shoot1);
  p.session.game.PlayResult = PlayResult::FreeThrowMade;
  booking::BookResult(p);
  EXPECT_EQ(p.session.game.Score[Side::Home], 1);
  EXPECT_EQ(pbp::Line(p, p.session.narration.PbpLineCount), "Boston will get the ball");
  EXPECT_EQ(p.session.game.OffenseSide, Side::Visitor);
  EXPECT_EQ(p.session.game.DefenseSide, Side::Home);
  EXPECT_EQ(p.session.game.Situation, Situation::Offense);
}

TEST(FreeThrow, MissedLastFreeThrowIsRebounded) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::FreeThrowMissed;
  p.session.game.OffenseCall = OffenseCall::Shoot2;  // another attempt follows
  booking::BookMissedFreeThrow(p);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::FreeThrowMissed);
  p.session.game.OffenseCall = OffenseCall::Shoot1And1;
  // The rebound search gives the ball to the defense (it alone has a side value) and to player 4.
  const auto arrange = ReboundTo(Side::Home, 4);
  arrange(p);
  ScriptFinder(p, arrange, ZQFINDTOOLS::FindRebounder, 0.5f);
  booking::BookMissedFreeThrow(p);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Rebound);
  EXPECT_EQ(p.session.game.ReboundSide, Side::Home);
  EXPECT_EQ(p.session.game.Rebounder, 4);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(+Line(p, Side::Home, 4).Rebounds, 1);
  EXPECT_EQ(+Line(p, Side::Home, 4).OffensiveRebounds, 0);
  EXPECT_EQ(p.session.booking.PeriodRebounds[Side::Home][4], 1);
  // Out of bounds: a team rebound for the defense (low draws give the search's team rebound) and an
  // inbound from spot 4.
  p.session.game.PlayResult = PlayResult::FreeThrowMissed;
  p.session.coach.TeamRebound = 1;
  ScriptFinder(p, arrange, ZQFINDTOOLS::FindRebounder, 0.001f);
  booking::BookMissedFreeThrow(p);
  EXPECT_EQ(p.session.game.Rebounder, 0);
  EXPECT_EQ(+Line(p, Side::Home, 4).Rebounds, 1);
  EXPECT_EQ(p.session.booking.TeamRebounds[Side::Home], 1);
  EXPECT_EQ(p.session.possession.InboundSpot, 4);
  // With the clock run out the period ends without a rebound.
  p.session.game.PlayResult = PlayResult::FreeThrowMissed;
  p.session.game.PlayTimeUsed = p.session.game.GameClock;
  EXPECT_EQ(booking::BookMissedFreeThrow(p), Flow::Ended);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::FreeThrowMissed);
}

TEST(Fouls, NonShootingFoulsAndFouledMisses) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.Fouler = 2;
  p.session.game.FoulerSide = Side::Home;
  p.session.game.ShotClock = 50;
  p.session.game.PlayResult = PlayResult::Foul0;
  EXPECT_EQ(booking::BookResult(p), Flow::Continue);
  EXPECT_EQ(p.session.game.ShotClock, 50);
  p.session.game.PlayResult = PlayResult::Foul2;
  booking::BookResult(p);
  EXPECT_EQ(p.session.game.ShotClock, 240);
  EXPECT_EQ(+Line(p, Side::Home, 2).PersonalFouls, 2);
  EXPECT_EQ(p.session.possession.PersonalFouls[Side::Home][0], 2);
  p.session.game.PlayResult = PlayResult::Missed3Fouled;
  p.session.game.OffenseCall = OffenseCall::Three;
  booking::BookResult(p);
  EXPECT_EQ(+Line(p, Side::Home, 2).PersonalFouls, 3);
  EXPECT_EQ(p.session.possession.PersonalFouls[Side::Home][0], 3);
  EXPECT_EQ(+Line(p, Side::Visitor, 3).FieldGoalsAttempted, 0);
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::None);
  // A foul whose play used up the period is booked, then the period ends.
  p.session.game.PlayResult = PlayResult::Foul1;
  p.session.game.PlayTimeUsed = p.session.game.GameClock;
  EXPECT_EQ(booking::BookResult(p), Flow::Ended);
  EXPECT_EQ(p.session.possession.PersonalFouls[Side::Home][0], 4);
  p.session.game.PlayResult = PlayResult::ShotClock;
  EXPECT_EQ(booking::BookResult(p), Flow::Ended);
}

TEST(StealAndTurnover, FifthStealMilestoneWinsOverTheTurnoverMilestone) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Steal;
  // Player 2 guards the ball handler and is the only defender the stealer search can pick.
  StealerOwens(p);
  p.settings.QXsetup.PbpStyle = 1;  // the short steal line draws nothing
  p.teamSlots.Player(Side::Home, 2).Stats[kGameSet].Steals = 4;
  p.teamSlots.Player(Side::Visitor, 3).Stats[kGameSet].Turnovers = 4;
  p.session.game.ShotClock = 90;
  ScriptFinder(p, StealerOwens, ZQFINDTOOLS::FindStealer, 0.5f);
  const std::size_t finderDraws = p.rng.scriptedLeft();
  Script(p, {{3, 3}});  // no draw of 4 follows once the steal milestone is set
  EXPECT_EQ(booking::BookResult(p), Flow::Continue);
  EXPECT_EQ(p.session.game.Stealer, 2);
  EXPECT_EQ(p.session.booking.MilestoneLine, "5 Steals");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.rng.draws(), finderDraws + 1);
  EXPECT_EQ(+Line(p, Side::Visitor, 3).Turnovers, 5);
  EXPECT_EQ(p.session.booking.SideTurnovers[Side::Visitor], 1);
  EXPECT_EQ(p.session.booking.PeriodSteals[Side::Home][2], 1);
  EXPECT_EQ(p.session.game.ShotClock, 240);
  EXPECT_EQ(p.session.game.OffenseSide, Side::Visitor);

  // The turnover is told first (here in the short style) and moves the inbound spot.
  p.session.game.PlayResult = PlayResult::Turnover;
  p.session.game.OffenseCall = OffenseCall::Inside;
  p.session.game.ShotClock = 90;
  p.settings.QXsetup.PbpStyle = 1;
  p.session.possession.InboundSpot = 4;
  EXPECT_EQ(Lines(p), "Owens steals it from Clark\n");
  pbp::ClearBuffer(p);  // a new play step starts with an empty buffer
  Script(p, {{2, 4}});
  booking::BookResult(p);
  EXPECT_EQ(pbp::CurrentLine(p), "Clark with a turnover");
  EXPECT_EQ(p.session.possession.InboundSpot, 1);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(+Line(p, Side::Visitor, 3).Turnovers, 6);
  EXPECT_EQ(p.session.booking.PeriodTurnovers[Side::Visitor][3], 2);
  EXPECT_EQ(p.session.game.ShotClock, 90);
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::None);
}

// The stealer found in an empty court slot is player 0: his steal and its milestone draw are made all
// the same, and only the period counter tests him.
void StealerInEmptySlot(Program& q) {
  StealerOwens(q);
  q.session.game.OnCourt[Side::Home][2] = 0;
}

TEST(StealAndTurnover, AStealerFromAnEmptySlotStillHasHisMilestoneDraw) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Steal;
  StealerInEmptySlot(p);
  p.settings.QXsetup.PbpStyle = 1;
  p.teamSlots.Player(Side::Home, 0).Stats[kGameSet].Steals = 4;
  p.teamSlots.Player(Side::Visitor, 3).Stats[kGameSet].Turnovers = 4;
  ScriptFinder(p, StealerInEmptySlot, ZQFINDTOOLS::FindStealer, 0.5f);
  Script(p, {{3, 3}, {2, 4}});  // the steal milestone's draw, then the turnover milestone's
  booking::BookResult(p);
  EXPECT_EQ(p.session.game.Stealer, 0);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(+Line(p, Side::Home, 0).Steals, 5);
  EXPECT_EQ(p.session.booking.PeriodSteals[Side::Home][0], 0);
  // Player 0 holds the milestone as nobody, so the turnover's is drawn and set.
  EXPECT_EQ(p.session.booking.MilestoneLine, "5 Turnovers");
  EXPECT_EQ(+p.session.booking.MilestonePlayer, 3);
}

TEST(OffensiveFoul, ChargesFoulAndTurnoverAndMayAwardAFreeThrow) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::OffensiveFoul;
  p.teamSlots.Player(Side::Visitor, 3).Stats[kGameSet].PersonalFouls = 2;
  Script(p, {{2, 2}, {1, 3}, {2, 3}, {1, 10}});  // the foul told in its one line
  p.rng.script(0.0f);
  Script(p, {{7, 10}});
  booking::BookResult(p);
  EXPECT_EQ(Lines(p), "Clark is called for an offensive foul\nnumber 3 for Clark\n");
  EXPECT_EQ(+Line(p, Side::Visitor, 3).PersonalFouls, 3);
  EXPECT_EQ(+Line(p, Side::Visitor, 3).Turnovers, 1);
  EXPECT_EQ(p.session.possession.PersonalFouls[Side::Visitor][0], 0);  // not a team foul under these rules
  EXPECT_EQ(p.session.game.OffenseSide, Side::Home);
  EXPECT_EQ(p.session.possession.InboundSpot, 4);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::OffensiveFoul);

  // Counted as a team foul with the one-shot option: the fouled side shoots one.
  auto qq = GameProgram();
  Program& q = *qq;
  q.league.LeagueRules.OffensiveFoulTeamFoul = 1;
  q.league.LeagueRules.OffensiveFoulOneShot = 1;
  q.session.game.PlayResult = PlayResult::OffensiveFoul;
  q.session.game.FoulAwayFromBall = 1;
  q.session.possession.EjectedInGame[Side::Visitor][4] = 1;  // no foul-count line for an ejected fouler
  // The illegal screen of court slot 4's player, charged to him.
  q.rng.script({0.0f, 0.0f});
  Script(q, {{2, 10}});
  q.rng.script(0.0f);
  Script(q, {{2, 3}});
  q.rng.script(0.0f);
  Script(q, {{2, 50}, {2, 2}});
  // The shooter, the phrase's variant, "will shoot one".
  Script(q, {{4, 5}, {1, 10}, {1, 1200}, {1, 100}, {1, 2}});
  booking::BookResult(q);
  EXPECT_EQ(+q.teamSlots.Player(Side::Visitor, 4).Stats[kGameSet].PersonalFouls, 1);
  EXPECT_EQ(q.session.game.PlayResult, PlayResult::Foul1);
  EXPECT_EQ(q.session.possession.PersonalFouls[Side::Visitor][0], 1);
  EXPECT_EQ(q.session.game.BallHandler, 4);
  EXPECT_EQ(q.session.possession.BallHandlerSlot, 4);
  EXPECT_EQ(q.session.booking.FreeThrowsAwarded, 1);
  EXPECT_EQ(Lines(q),
            "there's a whistle\naway from the ball\nillegal screen called on Davis\nQuinn will shoot one\n");
  EXPECT_EQ(q.session.narration.PbpLineCode[4], 2);
  EXPECT_EQ(q.rng.scriptedLeft(), 0u);
}

// The fouled player who shoots is most often the one the offender's court slot is matched with in the
// offending side's matchups as last in play (switches included), not in its set matchups.
TEST(OffensiveFoul, TheShooterComesFromThePlaysMatchups) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.league.LeagueRules.OffensiveFoulTeamFoul = 1;
  p.league.LeagueRules.OffensiveFoulOneShot = 1;
  p.session.game.PlayResult = PlayResult::OffensiveFoul;
  p.session.possession.EjectedInGame[Side::Visitor][3] = 1;  // no foul-count line
  p.session.game.DefenseMatchups[Side::Visitor][3] = 4;      // the set matchup of the offender's slot
  p.session.coach.ActiveMatchups[Side::Visitor][3] = 2;      // switched when last in play
  Script(p, {{2, 2}, {1, 3}, {2, 3}, {1, 10}});              // the foul told in its one line
  p.rng.script(0.0f);
  // The slot, the matchup draw, the weight draw, the phrase's variant, "will shoot one".
  Script(p, {{1, 5}, {1, 10}, {1, 1200}, {1, 100}, {1, 2}});
  booking::BookResult(p);
  EXPECT_EQ(p.session.game.BallHandler, 2);
  EXPECT_EQ(p.session.possession.BallHandlerSlot, 2);
  EXPECT_EQ(Lines(p), "Clark is called for an offensive foul\nOwens will shoot one\n");
}

// The draw of the fouled shooter goes on until it accepts a player on court, however long that takes.
TEST(OffensiveFoul, TheShootersDrawGoesOnUntilItAcceptsAPlayer) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.league.LeagueRules.OffensiveFoulTeamFoul = 1;
  p.league.LeagueRules.OffensiveFoulOneShot = 1;
  p.session.game.PlayResult = PlayResult::OffensiveFoul;
  p.session.possession.EjectedInGame[Side::Visitor][3] = 1;  // no foul-count line
  Script(p, {{2, 2}, {1, 3}, {2, 3}, {1, 10}});              // the foul told in its one line
  p.rng.script(0.0f);
  for (int i = 0; i < 20000; ++i) Script(p, {{1, 5}, {10, 10}, {1200, 1200}});  // Nash, never accepted
  Script(p, {{2, 5}, {10, 10}, {1, 1200}, {1, 100}, {1, 2}});
  booking::BookResult(p);
  EXPECT_EQ(p.session.game.BallHandler, 2);
  EXPECT_EQ(Lines(p), "Clark is called for an offensive foul\nOwens will shoot one\n");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);

  // A fouled side with nobody on court would draw for ever: the draw ends with nobody.
  auto qq = GameProgram();
  Program& q = *qq;
  q.league.LeagueRules.OffensiveFoulTeamFoul = 1;
  q.league.LeagueRules.OffensiveFoulOneShot = 1;
  q.session.game.PlayResult = PlayResult::OffensiveFoul;
  q.session.game.OnCourt[Side::Home] = {};
  booking::BookResult(q);
  EXPECT_EQ(q.session.game.BallHandler, 0);
  EXPECT_EQ(q.session.game.PlayResult, PlayResult::Foul1);
}

// The offensive foul is told by its booking: the result's narration writes nothing for it, and in fast
// mode draws only its reaction to the call.
TEST(OffensiveFoul, TheResultsNarrationLeavesTheFoulToItsBooking) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::OffensiveFoul;
  p.session.game.OffenseCall = OffenseCall::Drive;
  p.session.game.FastMode = 1;
  Script(p, {{2, 2}});
  booking::NarrateResult(p);
  EXPECT_EQ(Lines(p), "");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.session.game.BallHandler, 3);
}

TEST(MissedShot, ColdShootingLineAndReboundOutOfBounds) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Missed3;
  StatLine& line = p.teamSlots.Player(Side::Visitor, 3).Stats[kGameSet];
  line.ThreesMade = 1;
  line.ThreesAttempted = 7;
  line.FieldGoalsAttempted = 7;
  line.FieldGoalsMade = 1;
  p.session.coach.TeamRebound = 1;
  ScriptFinder(
      p, [](Program&) {}, ZQFINDTOOLS::FindRebounder, 0.001f);  // a team rebound
  p.rng.script(0.3f);                                           // U: 0.13 > 1/8
  Script(p, {{1, 3}, {2, 2}, {50, 100}, {1, 5}, {1, 1200}});    // R, K, loose ball, recovery
  EXPECT_EQ(booking::BookMissedShot(p), Flow::Continue);
  EXPECT_EQ(p.session.booking.MilestoneLine, "1-8 From Three");
  EXPECT_EQ(+line.ThreesAttempted, 8);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Rebound);
  EXPECT_EQ(p.session.game.Rebounder, 0);
  EXPECT_EQ(p.session.game.ReboundSide, Side::Home);
  EXPECT_EQ(p.session.booking.TeamRebounds[Side::Home], 1);
  EXPECT_EQ(p.session.possession.InboundSpot, 4);
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::None);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(MissedShot, TheClockRunningOutEndsThePeriodWithoutARebound) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Missed3;
  p.session.game.PlayTimeUsed = p.session.game.GameClock;
  EXPECT_EQ(booking::BookMissedShot(p), Flow::Ended);
  EXPECT_EQ(+Line(p, Side::Visitor, 3).ThreesAttempted, 1);
  EXPECT_EQ(+Line(p, Side::Visitor, 3).FieldGoalsAttempted, 1);
  EXPECT_EQ(p.rng.draws(), 0u);
}

TEST(MissedShot, LooseBallFoulOnTheOffenseAfterAnOffensiveRebound) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Missed;
  // The rebound search gives the offense (it alone has a side value) the ball, to player 5.
  ReboundTo(Side::Visitor, 5)(p);
  p.session.possession.PersonalFouls[Side::Visitor][0] = 5;  // at the limit: two shots
  p.settings.QXsetup.PbpStyle = 1;                           // the short rebound line draws nothing
  ScriptFinder(p, ReboundTo(Side::Visitor, 5), ZQFINDTOOLS::FindRebounder, 0.5f);
  p.rng.script(0.99f);  // U: no cold line
  Script(p, {{2, 3},
             {3, 3},  // R, K
             {7, 100},
             {2, 3}});  // a loose ball, on the offense
  ScriptFoulerSearch(p);
  Script(p, {{1, 3},  // the offensive rebounder fouls
             {2, 5},
             {1, 1200},  // the fouled player of the new offense
             {6, 10},    // "his 1st"
             {1, 100},   // the phrase's variant
             {1, 2}});   // "will shoot two"
  booking::BookMissedShot(p);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Foul2);
  EXPECT_EQ(p.session.game.Rebounder, 5);
  EXPECT_EQ(p.session.game.ReboundSide, Side::Visitor);
  EXPECT_EQ(p.session.game.Fouler, 5);
  EXPECT_EQ(+Line(p, Side::Visitor, 5).Rebounds, 0);
  EXPECT_EQ(+Line(p, Side::Visitor, 5).PersonalFouls, 1);
  // The ball lost on the foul is a team turnover of the side that shot, charged to no player.
  EXPECT_EQ(+Line(p, Side::Visitor, 5).Turnovers, 0);
  EXPECT_EQ(p.session.booking.PeriodTurnovers[Side::Visitor][5], 0);
  EXPECT_EQ(p.session.booking.TeamTurnovers[Side::Visitor], 1);
  EXPECT_EQ(p.session.booking.SideTurnovers[Side::Visitor], 1);
  EXPECT_EQ(p.session.game.OffenseSide, Side::Home);
  EXPECT_EQ(p.session.game.BallHandler, 2);
  EXPECT_EQ(p.session.booking.FreeThrowsAwarded, 2);
  EXPECT_EQ(p.session.possession.PersonalFouls[Side::Visitor][0], 6);
  EXPECT_EQ(Lines(p), "loose ball foul on Evans\nhis 1st\nOwens will shoot two\n");
}

TEST(MissedShot, LooseBallFoulOneAndOneLeavesTheAwardAsItWas) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.booking.FreeThrowsAwarded = 3;
  p.session.booking.FreeThrowsTaken = 2;
  p.league.LeagueRules.FoulPenalty[1] = 2;
  p.session.game.PlayResult = PlayResult::Missed;
  ReboundTo(Side::Visitor, 5)(p);
  p.session.game.Fouler = 1;
  p.session.possession.PersonalFouls[Side::Home][0] = 7;
  p.settings.QXsetup.PbpStyle = 1;  // the short rebound line draws nothing
  ScriptFinder(p, ReboundTo(Side::Visitor, 5), ZQFINDTOOLS::FindRebounder, 0.5f);
  p.rng.script(0.99f);
  Script(p, {{2, 3}, {3, 3}, {1, 100}, {1, 3}});
  ScriptFoulerSearch(p);
  Script(p, {{3, 3}, {2, 5}, {1, 1200}, {3, 10}});
  booking::BookMissedShot(p);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Foul1And1);
  EXPECT_EQ(p.session.game.Rebounder, 5);
  EXPECT_EQ(+Line(p, Side::Visitor, 5).OffensiveRebounds, 1);  // the offense keeps its rebound
  EXPECT_EQ(p.session.game.OffenseSide, Side::Visitor);
  // The award and the attempt count of the last trip stay as they were.
  EXPECT_EQ(p.session.booking.FreeThrowsAwarded, 3);
  EXPECT_EQ(p.session.booking.FreeThrowsTaken, 2);
  EXPECT_EQ(Lines(p), "loose ball foul on Reed\n1st personal\nBaker will shoot one and one\n");
}

// A fouler marked in EjectedInGame gets no foul-count line after a missed two; after a missed three he
// does. The foul is booked either way.
TEST(MissedShot, AMarkedFoulersLineIsLeftOutAfterAMissedTwoOnly) {
  for (const bool three : {false, true}) {
    auto pp = GameProgram();
    Program& p = *pp;
    p.session.game.FoulerSide = Side::Home;
    p.session.game.Fouler = 2;
    p.session.narration.FoulerName = "Reed";
    p.session.possession.EjectedInGame[Side::Home][2] = 1;
    Script(p, {{8, 10}});
    booking::BookLooseBallFoul(p, three);
    EXPECT_EQ(Lines(p), three ? "1st for Reed\n" : "") << three;
    EXPECT_EQ(p.rng.scriptedLeft(), three ? 0u : 1u) << three;
    EXPECT_EQ(+p.teamSlots.Player(Side::Home, 2).Stats[kGameSet].PersonalFouls, 1) << three;
    EXPECT_EQ(p.session.possession.PersonalFouls[Side::Home][0], 1) << three;
  }
}

// The recovery draw goes on until it accepts a court player, however many draws that takes; only a
// court whose players no draw can accept (weight 0) ends it after a bound, with a court player.
TEST(MissedShot, RecoveryDrawRepeatsUntilItAcceptsAPlayer) {
  for (const bool nobodyDrawable : {false, true}) {
    auto pp = GameProgram();
    Program& p = *pp;
    p.session.game.PlayResult = PlayResult::Missed;
    p.session.game.GameClock = 1000;  // no loose ball
    for (int slot = 1; slot <= 5; ++slot) {
      p.teamSlots.Player(Side::Visitor, slot).Stats[kRealSet].Rebounds =
          static_cast<std::int16_t>(nobodyDrawable ? -1
                                    : slot == 4    ? 1000
                                                   : 0);
    }
    for (int i = 0; i < 25000; ++i) p.rng.script(0.999f);  // slot 5, R 1199: never accepted
    for (int i = 0; i < 4; ++i) p.rng.script(0.7f);        // slot 4, R 841: player 4 accepted
    booking::BookMissedShot(p);
    if (nobodyDrawable) {
      EXPECT_GE(p.session.game.BallHandler, 1);
      EXPECT_LE(p.session.game.BallHandler, 5);
    } else {
      EXPECT_EQ(p.session.game.BallHandler, 4);
    }
  }
}

}  // namespace
