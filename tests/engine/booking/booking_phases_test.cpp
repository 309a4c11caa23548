#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/booking/booking_fixture.h"
#include "engine/booking/game_statistics.h"
#include "engine/booking/play_phases.h"
#include "engine/booking/result_booking.h"
#include "engine/coach/find_tools.h"
#include "engine/flow/game_loop.h"
#include "engine/flow/game_tools.h"
#include "engine/possession/hand_over.h"
#include "narration/pbp_lines.h"
#include "narration/scoring_narrators.h"
#include "support/draws.h"
#include "support/play_codes.h"
#include "support/recording_presentation.h"

namespace {

using booking_test::GameProgram;
using booking_test::Lines;
using testing_draws::Roll;
using testing_draws::Script;

TEST(PlayStart, LateGameShotFlagsAndFirstHalf) {
  struct Case {
    int period, clock, margin;
    const char* result;
    int tying, goAhead;
  } cases[] = {
      {5, 149, -2, "M", 1, 0}, {5, 149, -2, "M3", 0, 1},  {4, 149, 1, "G", 0, 0},
      {4, 150, -2, "M", 0, 0}, {4, 100, -3, "G3F", 1, 0}, {3, 100, -2, "M", 0, 0},
  };
  for (const Case& c : cases) {
    auto pp = GameProgram();
    Program& p = *pp;
    p.session.game.Period = static_cast<std::int16_t>(c.period);
    p.session.game.GameClock = c.clock;
    p.session.game.Score = {static_cast<std::int16_t>(50 + c.margin), 50};
    p.session.game.PlayResult = Result(c.result);
    booking::StartPlay(p);
    EXPECT_EQ(p.session.booking.TyingShot, c.tying) << c.result << c.margin;
    EXPECT_EQ(p.session.booking.GoAheadShot, c.goAhead) << c.result << c.margin;
  }
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.Period = 2;
  booking::StartPlay(p);
  EXPECT_EQ(p.session.booking.FirstHalfFlag, 1);
  p.league.LeagueRules.PeriodsPerGame = 2;
  booking::StartPlay(p);
  EXPECT_EQ(p.session.booking.FirstHalfFlag, 0);
}

TEST(PlayStart, HeldBallTurnoverIsASteal_AndTheBufferIsClearedWithSideCodes) {
  auto pp = GameProgram();
  Program& p = *pp;
  pbp::NewLine(p, "old line");
  p.session.game.OffenseCall = OffenseCall::HoldBall;
  p.session.game.PlayResult = PlayResult::Turnover;
  p.session.game.OffenseSide = Side::Home;
  p.session.game.DefenseSide = Side::Visitor;
  p.session.game.BallHandler = 4;
  p.session.possession.BallHandlerSlot = 4;
  booking::StartPlay(p);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Steal);
  EXPECT_EQ(p.session.narration.PbpLineCount, 0);
  EXPECT_EQ(p.session.narration.PbpLines[1], "");
  EXPECT_EQ(p.session.narration.PbpLineCode[30], 2);
  EXPECT_EQ(p.session.narration.PbpLineCode[31], 0);
}

TEST(PlayStart, ABallHandlerOfAnotherTeamIsReplacedOnCourt) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.teamSlots.Player(Side::Visitor, 3).TeamNumber = 99;
  Script(p, {{30, 30}, {20, 20}, {20, 20}, {10, 10}});  // no form roll, no rare misses, no words
  Script(p, {{2, 5}, {3, 3}});                          // the new ball handler and his name draw
  booking::StartPlay(p);
  EXPECT_EQ(p.session.possession.BallHandlerSlot, 2);
  EXPECT_EQ(p.session.game.BallHandler, 2);
  EXPECT_EQ(p.session.narration.BallHandlerName, "Baker");
}

TEST(PlayStart, SideNamesLoseTheirEndingsUnlessBothWouldBeTheSame) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.league.Teams[11].City = "Boston C";
  p.league.Teams[12].City = "Chicago";
  booking::SetSideNames(p);
  EXPECT_EQ(p.session.narration.SideName[Side::Visitor], "Boston");
  p.league.Teams[12].City = "Boston L";
  booking::SetSideNames(p);
  EXPECT_EQ(p.session.narration.SideName[Side::Visitor], "Boston C");
  EXPECT_EQ(p.session.narration.SideName[Side::Home], "Boston L");
  p.league.Teams[11].City = "Kansas C L";
  booking::SetSideNames(p);
  EXPECT_EQ(p.session.narration.SideName[Side::Visitor], "Kansas C");
  // Worked out again on every step, whatever the game loop left in them.
  p.league.Teams[11].City = "Boston L C";
  p.league.Teams[12].City = "Chicago";
  booking::SetSideNames(p);
  EXPECT_EQ(p.session.narration.SideName[Side::Visitor], "Boston");
  ZQSETPLAYBOX::BuildSideNames(p);
  booking::SetSideNames(p);
  EXPECT_EQ(p.session.narration.SideName[Side::Visitor], "Boston");
}

// A replay frame left open (the replay command can be used while the markers glide before the play) is
// hidden as the play is booked; fast mode shows nothing and hides nothing.
TEST(PlayStart, TheReplayFrameIsHiddenOutsideFastMode) {
  for (int fast : {0, 1}) {
    auto pp = GameProgram();
    Program& p = *pp;
    testsupport::RecordingPresentation& shown = testsupport::Record(p);
    p.session.game.FastMode = static_cast<std::int16_t>(fast);
    booking::StartPlay(p);
    EXPECT_EQ(std::count(shown.calls.begin(), shown.calls.end(), "hide replay"), fast == 0 ? 1 : 0) << fast;
  }
}

// Words exchanged are counted for the fight trigger, up to the largest 16-bit count, and told.
TEST(PlayStart, ExchangedWordsAreCountedAndTold) {
  for (const auto& [before, after] : {std::pair{2, 3}, std::pair{32767, 32767}}) {
    auto pp = GameProgram();
    Program& p = *pp;
    p.session.possession.AltercationPlayer = {4, 2};
    p.session.possession.WordsExchangedCount = before;
    booking::ExchangeWords(p);
    EXPECT_EQ(p.session.possession.WordsExchangedCount, after);
    EXPECT_EQ(Lines(p).substr(0, 16), "Owens and Davis ");
  }
}

TEST(ClockUseSteps, TheBallKeptAfterAnAdvanceOutOfBoundsLeavesACodeOfItsOwn) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::MoveUpOutOfBounds;
  p.session.game.GameClock = 25;  // too late for the bring-up lines: only the ball out of bounds is told
  p.session.game.PlayTimeUsed = 10;
  Script(p, {{1, 10}, {3, 10}});
  EXPECT_EQ(booking::BookClockUseStep(p), booking::Flow::Continue);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::MoveUpOutOfBoundsOffense);
  EXPECT_EQ(p.session.log.CurrentEvent().ResultCode.rtrimmed(), "OB");
  EXPECT_EQ(Lines(p), "knocked out of bounds\nBoston maintains possesion\n");
  EXPECT_EQ(p.session.game.Situation, Situation::DeadBallDefense);

  p.session.game.PlayResult = PlayResult::MoveUpOutOfBounds;
  p.session.game.OffenseCall = OffenseCall::Inside;
  Script(p, {{1, 10}, {9, 10}});
  booking::BookClockUseStep(p);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::OutOfBounds);
  EXPECT_EQ(p.session.game.OffenseSide, Side::Home);
  EXPECT_EQ(p.session.possession.InboundSpot, 2);
  std::int16_t turnovers = p.teamSlots.Player(Side::Visitor, 3).Stats[kGameSet].Turnovers;
  EXPECT_EQ(turnovers, 1);
}

TEST(ClockUseSteps, ANarratedThrowInMayOpenWithTheGameFlowCommentary) {
  for (int clock : {5000, 1100}) {
    auto pp = GameProgram();
    Program& p = *pp;
    p.session.game.PlayResult = PlayResult::InFiveSeconds;
    p.session.game.GameClock = clock;
    p.session.game.Score = {20, 12};
    p.session.booking.RunSide = Side::Visitor;
    p.session.booking.RunPoints = 8;
    // Not a quiet throw-in; the commentary's chance (always taken under two minutes); the run line.
    Script(p, {{5, 10}, {clock < 1200 ? 2 : 1, 3}, {1, 2}, {1, 3}, {2, 2}, {5, 10}, {1, 2}});
    booking::BookClockUseStep(p);
    EXPECT_EQ(pbp::Line(p, 1), "Boston on an 8-0 run") << clock;
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  }
}

TEST(ClockUseSteps, FiveSecondsAndAStolenThrowIn) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::InFiveSeconds;
  p.session.possession.InboundSpot = 1;
  booking::BookClockUseStep(p);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Turnover);
  EXPECT_EQ(p.session.possession.InboundSpot, 4);
  EXPECT_EQ(p.session.booking.BackcourtStart, 1);
  EXPECT_EQ(p.session.game.OffenseSide,
            Side::Visitor);  // the possession step gives the ball away after a "TO"

  // The inbound narration finds the stealer; the booking credits him.
  for (auto [spot, backcourt] : {std::pair{3, 0}, std::pair{2, 1}}) {
    p.session.game.PlayResult = PlayResult::InSteal;
    p.session.possession.InboundSpot = spot;
    booking::BookClockUseStep(p);
    EXPECT_EQ(p.session.booking.BackcourtStart, backcourt);
    EXPECT_EQ(p.session.possession.InboundSpot, 0);
  }
  int steals = 0;
  for (int n = 1; n <= 5; ++n) steals += p.teamSlots.Player(Side::Home, n).Stats[kGameSet].Steals;
  EXPECT_EQ(steals, 2);
}

// A ball lost on the advance or the throw-in is the ball handler's turnover, counted once: in his game
// line and his side's turnovers, never as a team turnover of the game or of either club. The possession
// it ends counts in both clubs' records, the season's and the game's.
TEST(ClockUseSteps, ABallLostOnTheAdvanceOrTheThrowInIsTheBallHandlersTurnoverOnly) {
  for (const char* result : {"MOVE-UP-ST", "MOVE-UP-OB", "IN-5", "IN-ST"}) {
    SCOPED_TRACE(result);
    auto pp = GameProgram();
    Program& p = *pp;
    p.session.game.PlayResult = Result(result);
    if (std::string(result) == "MOVE-UP-OB") {
      p.session.game.GameClock = 25;  // only the ball out of bounds is told, then the defense gets it
      p.session.game.PlayTimeUsed = 10;
      Script(p, {{1, 10}, {9, 10}});
    }
    booking::BookClockUseStep(p);
    EXPECT_EQ(+booking_test::Line(p, Side::Visitor, 3).Turnovers, 1);
    EXPECT_EQ(p.session.booking.PeriodTurnovers[Side::Visitor][3], 1);
    EXPECT_EQ(p.session.booking.SideTurnovers[Side::Visitor], 1);
    EXPECT_EQ(p.session.booking.TeamTurnovers[Side::Visitor] + p.session.booking.TeamTurnovers[Side::Home],
              0);
    for (int club : {11, 12}) {
      EXPECT_EQ(p.league.Teams[club].TeamTurnovers[1], 0) << club;
      EXPECT_EQ(p.league.Teams[club].TeamTurnovers[2], 0) << club;
    }
    const TeamRecord &offense = p.league.Teams[11], &defense = p.league.Teams[12];
    EXPECT_EQ(offense.Possessions[2] + offense.Possessions[3], 2);
    EXPECT_EQ(defense.OpponentPossessions[2] + defense.OpponentPossessions[3], 2);
    EXPECT_EQ(offense.OpponentPossessions[2] + defense.Possessions[2], 0);
  }
}

// The narration name of the ball handler takes the program's name corrections: a single-name player's
// one name, a cut surname completed; the passer's cut surname is completed too.
TEST(LeadIn, TheBallHandlersNameTakesTheNameCorrections) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.coach.CutSurnames = {{"Abdul-Jabba", "Abdul-Jabbar"}};
  p.session.coach.SingleNames = {"Nene"};
  p.session.game.OffenseSide = Side::Visitor;
  p.session.game.BallHandler = 3;
  p.teamSlots.Player(Side::Visitor, 3).LastName = "Abdul-Jabba";
  p.session.narration.AssisterName = "Abdul-Jabba";
  Script(p, {{3, 3}});
  booking::NameBallHandler(p);
  EXPECT_EQ(p.session.narration.BallHandlerName, "Abdul-Jabbar");
  EXPECT_EQ(p.session.narration.AssisterName, "Abdul-Jabbar");
  p.teamSlots.Player(Side::Visitor, 3).FirstName = "Nene";
  p.teamSlots.Player(Side::Visitor, 3).LastName = "Hilario";
  Script(p, {{3, 3}});
  booking::NameBallHandler(p);
  EXPECT_EQ(p.session.narration.BallHandlerName, "Nene");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// The first-name rule and the corrections together: the name the corrections give is completed once
// more, as is a first name the rule draws.
TEST(LeadIn, TheBallHandlersNameChainsTheCorrectionsAndTheFirstNameRule) {
  struct Case {
    const char* first;
    const char* last;
    int useFirstName;
    int draw;  // of 3
    const char* expected;
  };
  const Case cases[] = {
      {"Pat", "Reed", 0, 1, "Reedington"},  // a cut surname completed twice over
      {"Pat", "Reedy", 0, 3, "Reedington"}, {"Pat", "Smith  ", 0, 1, "Smith"},
      {"Pat", "Reed", 1, 3, "Reedington"},  // the rule's draw keeps the surname
      {"Reed", "Smith", 1, 2, "Reedy"},     // the first name drawn is completed once
      {"Nene", "Reed", 1, 3, "Nene"},       // the single name
      {"Nene", "Reed", 1, 1, "Nene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    auto pp = GameProgram();
    Program& p = *pp;
    p.session.coach.CutSurnames = {{"Reed", "Reedy"}, {"Reedy", "Reedington"}};
    p.session.coach.SingleNames = {"Nene"};
    p.session.game.OffenseSide = Side::Visitor;
    p.session.game.BallHandler = 3;
    PlayerRecord& handler = p.teamSlots.Player(Side::Visitor, 3);
    handler.FirstName = c.first;
    handler.LastName = c.last;
    handler.UseFirstName = static_cast<std::uint8_t>(c.useFirstName);
    p.session.narration.BallHandlerName = "a much longer name than any of the cases";
    Script(p, {{c.draw, 3}});
    booking::NameBallHandler(p);
    EXPECT_EQ(p.session.narration.BallHandlerName, c.expected);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  }
}

TEST(LeadIn, AssistChanceFromTheEraAndThePasser) {
  auto pp = GameProgram();
  Program& p = *pp;
  PlayerRecord& handler = p.teamSlots.Player(Side::Visitor, 3);
  handler.BaseYear = 2016;
  handler.PassingRating = 4;
  EraYearRecord& row = p.era.EraPro.at(2016);
  row.Ast = 24;
  row.FGM = 40;  // 60% of made baskets assisted
  p.session.game.OffenseCall = OffenseCall::Inside;
  Script(p, {{1, 5}});
  EXPECT_EQ(booking::AssistChance(p), 57);
  p.session.game.OffenseCall = OffenseCall::Fastbreak;
  Script(p, {{1, 5}});
  EXPECT_EQ(booking::AssistChance(p), 82);
  // A teammate passing more than in real life lowers the chance by 10.
  StatLine& real = p.teamSlots.Player(Side::Visitor, 1).Stats[kRealSet];
  StatLine& replay = p.teamSlots.Player(Side::Visitor, 1).Stats[kReplaySet];
  real.Assists = 10;
  real.Minutes = 400;
  replay.Assists = 12;
  replay.Minutes = 400;
  p.session.game.OffenseCall = OffenseCall::Inside;
  Script(p, {{1, 5}});
  EXPECT_EQ(booking::AssistChance(p), 47);
  p.session.flags.GameType = GameType::Exhibition;
  Script(p, {{1, 5}});
  EXPECT_EQ(booking::AssistChance(p), 57);
}

TEST(BuildUp, ShotTypeCountersByCallAndSituation) {
  auto pp = GameProgram();
  Program& p = *pp;
  const PlayerRecord& player = p.teamSlots.Player(Side::Visitor, 3);
  p.session.game.OffenseCall = OffenseCall::Drive;
  p.session.game.PlayResult = PlayResult::MadeFouled;
  booking::CountShotType(p);
  std::int16_t driveMade = player.DriveMade[kGameSet], driveSeason = player.DriveAttempts[kReplaySet];
  EXPECT_EQ(driveMade, 1);
  EXPECT_EQ(driveSeason, 1);
  EXPECT_EQ(p.session.booking.FastbreakPoints[Side::Visitor], 0);
  p.session.game.OffenseCall = OffenseCall::OffensiveRebound;
  p.session.game.Situation = Situation::Offense;
  p.session.game.PlayResult = PlayResult::Made3;
  booking::CountShotType(p);
  std::int16_t halfCourt = player.PlayThreeMade[kGameSet], putback = player.PutbackThreeAttempts[kGameSet];
  EXPECT_EQ(halfCourt, 1);
  EXPECT_EQ(putback, 0);
  p.session.game.OffenseCall = OffenseCall::Fastbreak;
  p.session.game.PlayResult = PlayResult::MissedFouled;  // a fouled miss is no attempt
  booking::CountShotType(p);
  std::int16_t fastbreak = player.FastbreakAttempts[kGameSet];
  EXPECT_EQ(fastbreak, 0);
  p.session.game.PlayResult = PlayResult::Made;
  booking::CountShotType(p);
  EXPECT_EQ(p.session.booking.FastbreakPoints[Side::Visitor], 2);
}

// Before a backcourt foul an unassisted ball handler is not told with the ball at his spot, as no passes
// to a shooter are told then: the foul narration tells him in the backcourt.
TEST(BuildUp, ABackcourtFoulGetsNoShooterWithTheBall) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Inside;
  p.session.game.Situation = Situation::Offense;
  p.session.game.PlayResult = PlayResult::Foul0;
  p.session.game.ShotAssisted = false;
  p.session.possession.BackcourtFoul = 1;
  // The shot-clock, tense-finish and fumble draws, none of which tells a line here.
  Script(p, {{25, 50}, {2, 2}, {3, 3}, {50, 100}});
  booking::BuildUp(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(Lines(p), "");
}

TEST(BuildUp, HeldBallEndOfPeriodTexts) {
  struct Case {
    int periods, period, home;
    const char* text;
  } cases[] = {{2, 1, 0, "end of the first half"},
               {4, 2, 0, "the end of the first half"},
               {4, 1, 0, "end of the 1st quarter"},
               {4, 3, 0, "end of the 3rd quarter"},
               {4, 4, 10, "Game Over"},
               {4, 4, 0, "Overtime"},
               {4, 6, 0, "Overtime"}};
  for (const Case& c : cases) {
    auto pp = GameProgram();
    Program& p = *pp;
    p.league.LeagueRules.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    p.session.game.Period = static_cast<std::int16_t>(c.period);
    p.session.game.Score = {0, static_cast<std::int16_t>(c.home)};
    p.session.game.OffenseCall = OffenseCall::HoldBall;
    p.session.game.PlayResult = PlayResult::NoShot;
    p.session.game.PlayTimeUsed = p.session.game.GameClock;
    Script(p, {{1, 100}, {2, 10}, {2, 2}});  // the clock-killing line
    booking::HeldBallLines(p);
    EXPECT_EQ(Lines(p), std::string("Clark is dribbling out the clock\n..\n") + c.text + "\n")
        << c.periods << c.period;
    EXPECT_EQ(p.session.narration.PeriodEnded, 1) << "the period is marked ended";
  }
  // A foul to stop the clock.
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::HoldBall;
  p.session.game.PlayResult = PlayResult::Foul1;
  p.session.narration.FoulerName = "Reed";
  p.session.game.FoulAwayFromBall = 1;
  Script(p, {{1, 100}, {2, 10}, {2, 2}, {5, 10}, {4, 10}});
  booking::HeldBallLines(p);
  EXPECT_EQ(Lines(p), "Clark is dribbling out the clock\n..\nClark is fouled by Reed\n");
  EXPECT_EQ(p.session.narration.LateHoldBall, 0);
  EXPECT_EQ(p.session.narration.PeriodEnded, 0);
  // A defense gambling for steals (1) is not fouling; one set to foul (2) cannot.
  for (int stealFoul : {1, 2}) {
    auto qq = GameProgram();
    Program& q = *qq;
    q.session.game.OffenseCall = OffenseCall::HoldBall;
    q.session.game.PlayResult = PlayResult::HoldBall;
    q.session.possession.StealFoul[Side::Home] = stealFoul;
    Script(q, {{1, 100}, {2, 10}, {2, 2}});
    if (stealFoul == 2) Script(q, {{1, 10}});
    booking::HeldBallLines(q);
    EXPECT_EQ(Lines(q), stealFoul == 2 ? "Clark is dribbling out the clock\n..\nChicago can't foul!\n"
                                       : "Clark is dribbling out the clock\n..\n");
    EXPECT_EQ(q.rng.scriptedLeft(), 0u);
  }
}

// A hard personal foul by the home side's player 5, Reed, in a league that grades flagrant fouls.
void HardFoulByReed(Program& p) {
  p.league.LeagueRules.FlagrantFouls = 1;
  p.session.narration.HardFoul = 1;
  p.session.narration.FoulerName = "Reed";
  p.session.game.Fouler = 5;
  p.session.game.PlayResult = PlayResult::Foul2;
}

TEST(Flagrant, AFirstFlagrantOneDoesNotEjectASecondDoes) {
  auto pp = GameProgram();
  Program& p = *pp;
  HardFoulByReed(p);
  auto grade = [&] {
    // A flagrant 1 from the 1-in-300 draw, no upgrade, no drop.
    p.rng.script(
        {Roll(1, 300), 0.5f, Roll(8, 8), Roll(2, 10), Roll(2, 3), Roll(6, 10), Roll(1, 5), Roll(2, 10)});
    booking::GradeFlagrantFoul(p);
  };
  grade();
  EXPECT_EQ(p.session.booking.FlagrantLevel, 1);
  EXPECT_EQ(Lines(p), "Reed is called for a flagrant 1!\n");
  EXPECT_EQ(p.session.possession.EjectedInGame[Side::Home][5], 0);
  EXPECT_EQ(p.session.game.OnCourt[Side::Home][5], 5);
  EXPECT_EQ(p.session.narration.FlagrantNotes, "Reed, ");
  grade();
  EXPECT_EQ(Lines(p),
            "Reed is called for a flagrant 1!\nReed is called for a flagrant 1!\nhe'll be ejected!\n");
  EXPECT_EQ(p.session.possession.EjectedInGame[Side::Home][5], 1);
  EXPECT_EQ(p.session.game.OnCourt[Side::Home][5], 0);
  EXPECT_EQ(p.teamSlots.PlayerInactive[Side::Home][5], 1);
  std::uint8_t ejections = p.teamSlots.Player(Side::Home, 5).Stats[kGameSet].Ejections;
  EXPECT_EQ(ejections, 1);
  EXPECT_EQ(p.session.narration.EjectionNotes, "Reed, ");
}

// Once a review has told its ruling, the booking names no flagrant of its own for the rest of the run:
// neither a later play step nor the next game clears the mark.
TEST(Flagrant, AfterAToldReviewLaterFlagrantsGetNoRulingLine) {
  for (const bool nextGame : {false, true}) {
    SCOPED_TRACE(nextGame);
    auto pp = GameProgram();
    Program& p = *pp;
    p.league.LeagueRules.ReplayReviews = 1;
    p.session.booking.FlagrantLevel = 1;
    ZQDESCRIPTIONS::NarrateFlagrantFoul(p);
    if (nextGame) ZQGAMETOOLS::NewGameSession(p);
    booking::StartPlay(p);
    HardFoulByReed(p);
    // A flagrant 1 from the 1-in-300 draw, no upgrade, no drop, no review.
    p.rng.script({Roll(1, 300), 0.5f, Roll(8, 8), Roll(2, 10), Roll(2, 3), Roll(6, 10), Roll(1, 5),
                  Roll(2, 10), Roll(2, 5), Roll(10, 10), Roll(10, 10)});
    booking::GradeFlagrantFoul(p);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
    EXPECT_EQ(p.session.booking.FlagrantLevel, 1);
    EXPECT_EQ(Lines(p), "");
    EXPECT_EQ(p.session.narration.FlagrantNotes, "Reed, ");  // still booked
  }
}

// A hard foul on a made shot or a missed three is never graded, yet its drop draws and its review draw
// are made, and the review announces a common foul.
TEST(Flagrant, AHardFoulOnAShotIsNotGradedButMayBeReviewed) {
  for (const char* result : {"GF", "G3F", "M3F"}) {
    SCOPED_TRACE(result);
    auto pp = GameProgram();
    Program& p = *pp;
    p.league.LeagueRules.FlagrantFouls = 1;
    p.league.LeagueRules.ReplayReviews = 1;
    p.session.narration.HardFoul = 1;
    p.session.narration.FoulerName = "Reed";
    p.session.game.Fouler = 5;
    p.session.game.PlayResult = Result(result);
    // The drops: none. The review: R(5) = 1, drawn at the top of its band so that a wider draw would
    // miss it, then its two R(10).
    Script(p, {{6, 10}, {5, 5}, {10, 10}});
    p.rng.script(0.199f);
    Script(p, {{10, 10}, {10, 10}});
    // The review narration: the comment that it should be a flagrant (R(100) = 1 at the top of its band,
    // then R(6), R(2) and its wording R(10)), the review phrase's variant, the R(3) of a second pause
    // line, the three draws of a third (none), the three of a fourth, the ruling phrase's variant.
    p.rng.script(0.0099f);
    Script(p, {{6, 6}, {2, 2}, {1, 10}});
    p.rng.script(0.0f);
    Script(p, {{1, 3}, {2, 3}, {4, 4}, {2, 2}, {1, 6}, {1, 8}, {2, 2}});
    p.rng.script(0.0f);
    const auto before = p.rng.draws();
    booking::GradeFlagrantFoul(p);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
    EXPECT_EQ(p.rng.draws() - before, 19u);
    EXPECT_EQ(p.session.booking.FlagrantLevel, 0);
    EXPECT_EQ(p.session.narration.FlagrantAnnounced, 1);
    EXPECT_EQ(
        Lines(p),
        "should be a flagrant on Reed\nthey'll review that hard foul\n..\n..\n..\nruled a common foul on "
        "Reed\n");
    EXPECT_EQ(p.session.narration.FlagrantNotes, "");
  }
}

TEST(FoulCounts, FoulLinesTeamFoulsAndTheAward) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Foul1And1;
  p.session.game.Fouler = 4;
  p.session.game.FoulerSide = Side::Home;
  p.session.narration.FoulerName = "Quinn";
  p.teamSlots.Player(Side::Home, 4).Stats[kGameSet].PersonalFouls = 2;
  p.session.possession.PersonalFouls[Side::Home][0] = 4;
  Script(p, {{6, 10}, {2, 2}});
  Script(p, {{1, 3}, {6, 10}, {5, 10}});  // the narrator's foul call
  p.rng.script(0.0f);                     // the phrase variant
  Script(p, {{3, 3}, {2, 2}, {5, 5}});
  booking::FoulCountAndAward(p);
  EXPECT_EQ(Lines(p), "number 3 for Quinn\n5th team foul\nClark will shoot one and one\n");
  EXPECT_EQ(p.pbp.FoulCallText, "foul is on Quinn , 3rd personal , 5th team foul");
  EXPECT_EQ(p.session.narration.PbpLineEvent[1], 11);
  EXPECT_EQ(p.session.booking.FreeThrowsAwarded, 2);
  EXPECT_EQ(p.session.booking.FreeThrowsTaken, 0);

  // Past the team-foul limit no team-foul line; the sixth foul fouls out.
  auto qq = GameProgram();
  Program& q = *qq;
  q.session.game.PlayResult = PlayResult::MissedFouled;
  q.session.game.Fouler = 4;
  q.session.game.FoulerSide = Side::Home;
  q.session.narration.FoulerName = "Quinn";
  q.teamSlots.Player(Side::Home, 4).Stats[kGameSet].PersonalFouls = 5;
  q.session.possession.PersonalFouls[Side::Home][0] = 5;
  q.session.possession.QuickFoul[Side::Home] = 1;  // the short line
  q.rng.script(0.0f);
  Script(q, {{1, 3}, {9, 10}});  // the narrator's foul call, without a team count past the limit
  Script(q, {{1, 10}});
  q.league.LeagueRules.ThreeToMakeTwo = 1;
  q.rng.script(0.0f);
  Script(q, {{3, 3}, {2, 2}, {5, 5}});
  booking::FoulCountAndAward(q);
  EXPECT_EQ(Lines(q), "6th personal for Quinn\nhe's fouled out\nClark will get three to make two\n");
  EXPECT_EQ(q.pbp.FoulCallText, "foul is on Quinn , 6th personal");
  EXPECT_EQ(q.session.booking.FreeThrowsAwarded, 2);
}

TEST(StreakLines, FreeThrowRecordAndShootingRuns) {
  auto pp = GameProgram();
  Program& p = *pp;
  StatLine& line = p.teamSlots.Player(Side::Visitor, 3).Stats[kGameSet];
  line.FreeThrowsAttempted = 6;
  line.FreeThrowsMade = 6;
  p.session.game.PlayResult = PlayResult::Foul2;
  Script(p, {{2, 3}, {1, 2}, {5, 5}, {1, 2}, {7, 10}});
  booking::StreakLines(p, true);
  EXPECT_EQ(Lines(p), "he's a perfect 6 for 6 today\n");

  p.session.game.PlayResult = PlayResult::Missed;
  p.session.booking.ShootingStreak[Side::Visitor][3] = -10;
  Script(p, {{1, 3}, {2, 10}});
  booking::StreakLines(p, false);
  EXPECT_EQ(pbp::CurrentLine(p), "Clark has missed 10 in a row!");
  p.session.game.PlayResult = PlayResult::Made;
  p.session.booking.ShootingStreak[Side::Visitor][3] = 5;
  p.session.game.GameClock = 300;  // 30.0 seconds: no line
  const int before = p.session.narration.PbpLineCount;
  booking::StreakLines(p, false);
  EXPECT_EQ(p.session.narration.PbpLineCount, before);
}

TEST(AssistLine, TheTenthAssistIsAlwaysTold) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.settings.QXsetup.GameStatsInPbp = 1;
  p.session.game.PlayResult = PlayResult::Made;
  p.session.game.ShotAssisted = true;
  p.session.game.Assister = 1;
  p.teamSlots.Player(Side::Visitor, 1).Stats[kGameSet].Assists = 9;
  Script(p, {{3, 3}, {5, 5}, {3, 3}, {5, 5}, {3, 3}, {4, 4}, {1, 10}});
  booking::AssistCountLine(p);
  EXPECT_EQ(Lines(p), "Adams with assist number 10 (10)\n");
  EXPECT_EQ(p.session.narration.PbpLineEvent[1], 4);
  p.session.game.PlayResult = PlayResult::MadeFouled;  // an and-one never gets the line
  const int before = p.session.narration.PbpLineCount;
  booking::AssistCountLine(p);
  EXPECT_EQ(p.session.narration.PbpLineCount, before);
}

// The passer named in the assist count line has his cut surname completed.
TEST(AssistLine, ThePassersCutSurnameIsCompleted) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.coach.CutSurnames = {{"Abdul-Jabba", "Abdul-Jabbar"}};
  p.session.game.PlayResult = PlayResult::Made;
  p.session.game.ShotAssisted = true;
  p.session.game.Assister = 1;
  p.teamSlots.Player(Side::Visitor, 1).LastName = "Abdul-Jabba";
  p.teamSlots.Player(Side::Visitor, 1).Stats[kGameSet].Assists = 9;
  Script(p, {{3, 3}, {5, 5}, {3, 3}, {5, 5}, {3, 3}, {4, 4}, {1, 10}});
  booking::AssistCountLine(p);
  EXPECT_EQ(p.session.narration.AssisterName, "Abdul-Jabbar");
  EXPECT_EQ(Lines(p), "Abdul-Jabbar with assist number 10\n");
}

// Only the first of the two surname completions applies to the passer's name in this line.
TEST(AssistLine, OnlyTheFirstSurnameCompletionApplies) {
  for (const bool first : {true, false}) {
    auto pp = GameProgram();
    Program& p = *pp;
    p.session.coach.CutSurnames = {{"Abdul-Jabba", "Abdul-Jabbar"}, {"Abdul-Rahma", "Abdul-Rahman"}};
    p.session.game.PlayResult = PlayResult::Made;
    p.session.game.ShotAssisted = true;
    p.session.game.Assister = 1;
    p.teamSlots.Player(Side::Visitor, 1).LastName = first ? "Abdul-Jabba" : "Abdul-Rahma";
    p.teamSlots.Player(Side::Visitor, 1).Stats[kGameSet].Assists = 9;
    Script(p, {{3, 3}, {5, 5}, {3, 3}, {5, 5}, {3, 3}, {4, 4}, {1, 10}});
    booking::AssistCountLine(p);
    EXPECT_EQ(Lines(p),
              first ? "Abdul-Jabbar with assist number 10\n" : "Abdul-Rahma with assist number 10\n");
  }
}

TEST(ShotDefence, DefendedShotsBlocksAndOnCourtCounts) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.possession.BallDefender = 3;
  p.session.game.OffenseCall = OffenseCall::Drive;
  p.session.possession.DoubleTeamInside[Side::Visitor][3] = 1;  // drives have no double-team test
  p.session.game.PlayResult = PlayResult::Missed;
  booking::BookShotDefence(p);
  std::int16_t defended = p.teamSlots.Player(Side::Home, 3).OpponentFieldGoalsAttempted[kGameSet];
  EXPECT_EQ(defended, 1);
  p.session.game.OffenseCall = OffenseCall::Inside;
  booking::BookShotDefence(p);
  defended = p.teamSlots.Player(Side::Home, 3).OpponentFieldGoalsAttempted[kGameSet];
  EXPECT_EQ(defended, 1);

  // A block stands only on a miss.
  p.session.possession.ShotBlocked = true;
  p.session.game.ShotBlocker = 5;
  p.session.game.PlayResult = PlayResult::Made;
  booking::BookBlock(p);
  EXPECT_FALSE(p.session.possession.ShotBlocked);
  EXPECT_TRUE(p.session.booking.LastShotBlocked);
  p.session.possession.ShotBlocked = true;
  p.session.game.ShotBlocker = 5;
  p.session.game.PlayResult = PlayResult::Missed;
  p.teamSlots.Player(Side::Home, 5).Stats[kGameSet].BlockedShots = 4;
  booking::BookBlock(p);
  EXPECT_EQ(p.session.booking.MilestoneLine, "5 Blocked Shots");

  booking::DeadBallFollowUps(p);
  EXPECT_EQ(p.session.booking.GameOnCourtFGA[Side::Visitor][1], 1);
  EXPECT_EQ(p.session.booking.GameOnCourtMisses[Side::Visitor][5], 1);
  EXPECT_EQ(p.session.booking.GameOnCourtOpponentMisses[Side::Home][2], 1);
  EXPECT_EQ(p.session.booking.BackcourtStart, 1);
  p.session.game.PlayResult = PlayResult::MadeFouled;  // a made and-one is no on-court attempt
  booking::DeadBallFollowUps(p);
  EXPECT_EQ(p.session.booking.GameOnCourtFGA[Side::Visitor][1], 1);

  // Game start clears this game's defended shots.
  booking::ClearGameBooking(p);
  defended = p.teamSlots.Player(Side::Home, 3).OpponentFieldGoalsAttempted[kGameSet];
  EXPECT_EQ(defended, 0);
  EXPECT_EQ(p.session.booking.GameOnCourtFGA[Side::Visitor][1], 0);
}

TEST(DeadBall, AlternatingTieUpAndForcedTimeoutBuckets) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.league.LeagueRules.JumpBallRule = 1;
  p.session.game.PlayResult = PlayResult::JumpBall;
  p.session.game.NextPeriodDefenseSide = Side::Home;
  p.session.possession.BallDefender = 3;
  p.session.narration.ShotLocationPhrase[Side::Visitor][3] = "inside";
  // The tie-up (the defender ties him up), then the alternating arrow.
  Script(p, {{9, 10}, {2, 4}, {5, 10}, {2, 10}});
  booking::DeadBallFollowUps(p);
  EXPECT_EQ(p.session.game.OffenseSide, Side::Home);
  EXPECT_EQ(p.session.game.NextPeriodDefenseSide, Side::Visitor);
  EXPECT_EQ(p.session.booking.TeamTurnovers[Side::Visitor], 1);
  EXPECT_EQ(Lines(p), "Clark with the ball inside\nhe's tied up by Price\nChicago will get possession\n");
  EXPECT_EQ(p.session.narration.PbpLineCode[3], 2);
  EXPECT_EQ(p.session.flow.JumpBallPlayer[Side::Visitor], 0);
  EXPECT_EQ(p.session.flow.JumpBallPlayer[Side::Home], 0);

  for (auto [clock, bucket] : {std::pair{450, 7}, std::pair{1800, 20}}) {
    p.session.game.PlayResult = PlayResult::ForcedTimeout;
    p.session.game.OffenseSide = Side::Visitor;
    p.session.game.TimeoutsLeft[Side::Visitor] = 3;
    p.session.game.GameClock = clock;
    booking::DeadBallFollowUps(p);
    EXPECT_EQ(p.session.game.TimeoutClockBuckets[Side::Visitor][static_cast<std::size_t>(bucket)], 1);
    EXPECT_EQ(p.session.game.TimeoutsLeft[Side::Visitor], 2);
    EXPECT_EQ(p.session.game.Situation, Situation::TimeoutDefense);
  }
}

// A made tip scores its two points and the run, with no lead change, tie or plus-minus counted.
TEST(TipIn, AMadeTipScoresWithoutLeadChangeOrPlusMinus) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.Score = {10, 11};
  p.session.booking.LeadingSide = Side::Home;
  p.session.game.PlayResult = PlayResult::Rebound;
  p.session.game.Rebounder = 5;
  p.session.game.ReboundSide = Side::Visitor;
  p.session.possession.ReboundState = 1;
  pbp::NewLine(p, "Evans with the rebound");
  p.session.narration.ReboundLineIndex = 1;
  p.session.log.AppendScoringPlay();  // an earlier, completed scoring play
  p.session.log.CurrentScoringPlay().VisitorScore = 10;
  const int courtPoints = p.teamSlots.Player(Side::Visitor, 5).CourtPoints;
  Script(p, {{1, 6}, {7, 10}, {3, 10}});
  booking::TipIn(p);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Made);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 12);
  EXPECT_EQ(p.session.game.PeriodScores[Side::Visitor][static_cast<std::size_t>(p.session.game.Period)], 2);
  EXPECT_EQ(p.session.booking.RunSide, Side::Visitor);
  EXPECT_EQ(p.session.booking.RunPoints, 2);
  EXPECT_EQ(p.session.booking.LeadChanges, 0);
  EXPECT_EQ(p.session.booking.GamePlusMinus[Side::Visitor][5], 0);
  EXPECT_EQ(p.session.booking.GamePlusMinus[Side::Home][1], 0);
  EXPECT_EQ(+p.teamSlots.Player(Side::Visitor, 5).CourtPoints, courtPoints);
  EXPECT_EQ(Lines(p), "Evans tapped it in\n");
  EXPECT_EQ(p.session.narration.PbpLineEvent[1], 2);
  const ScoringPlayEntry& play = p.session.log.CurrentScoringPlay();
  EXPECT_EQ(p.session.log.ScoringPlayCount, 2);
  EXPECT_EQ(play.VisitorScore, 12);
  EXPECT_EQ(play.HomeScore, 11);
  std::int16_t clock = play.ClockTenths;
  EXPECT_EQ(clock, 4900);
  EXPECT_EQ(play.ShotCode.str(), "R");
  EXPECT_EQ(p.session.log.CurrentEvent().ScoreText.rtrimmed(), " 12-11");
}

TEST(TipIn, AMissedTipGivesTheDefenseItsRebound) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Rebound;
  p.session.game.Rebounder = 5;
  p.session.game.ReboundSide = Side::Visitor;
  p.session.possession.ReboundState = 1;
  pbp::NewLine(p, "Evans with the rebound");
  p.session.narration.ReboundLineIndex = 1;
  Script(p, {{1, 6}, {2, 10}, {3, 10}, {2, 20}, {10, 10}, {5, 10}});
  booking::TipIn(p);
  EXPECT_EQ(Lines(p), "tipped by Evans\noff the rim\nQuinn with the rebound\n");
  std::int16_t rebounds = p.teamSlots.Player(Side::Home, 4).Stats[kGameSet].Rebounds;
  std::int16_t offensive = p.teamSlots.Player(Side::Home, 4).Stats[kGameSet].OffensiveRebounds;
  EXPECT_EQ(rebounds, 1);
  EXPECT_EQ(offensive, 0);
  EXPECT_EQ(p.session.game.OffenseSide, Side::Home);
  EXPECT_EQ(p.session.booking.TipReboundTaken, 1);
  std::int16_t tries = p.teamSlots.Player(Side::Visitor, 5).Stats[kGameSet].FieldGoalsAttempted;
  EXPECT_EQ(tries, 1);
  // The hand-over leaves the rebound as the booking settled it: the defense that got it simply attacks,
  // with no fast-break draw and no putback of its own.
  const auto draws = p.rng.draws();
  ZQPLAYBYPLAY::HandOverPossession(p);
  EXPECT_EQ(p.rng.draws(), draws);
  EXPECT_EQ(p.session.game.OffenseSide, Side::Home);
  EXPECT_EQ(p.session.game.Situation, Situation::Offense);
  EXPECT_NE(p.session.game.OffenseCall, OffenseCall::OffensiveRebound);
}

TEST(EndOfPlay, FumbledReboundBecomesASteal) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Rebound;
  p.session.game.Rebounder = 4;
  p.session.game.ReboundSide = Side::Home;
  // Player 1 guards the ball handler's slot and is the only defender the stealer search can pick.
  p.session.coach.ActiveMatchups[Side::Visitor][3] = 1;
  p.rng.script({Roll(1, 50), Roll(40, 100)});
  // The stealer search finds Chicago on offense.
  const auto arrange = [](Program& q) {
    q.session.coach.ActiveMatchups[Side::Visitor][3] = 1;
    q.session.game.OffenseSide = Side::Home;
    q.session.game.DefenseSide = Side::Visitor;
  };
  booking_test::ScriptFinder(p, arrange, ZQFINDTOOLS::FindStealer, 0.5f);
  p.rng.script({0.0f, Roll(2, 4), Roll(2, 6)});
  booking::FumbledRebound(p);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Steal);
  EXPECT_EQ(p.session.game.Stealer, 1);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(Lines(p), "stolen by Adams\n");
  EXPECT_EQ(p.session.narration.PbpLineEvent[1], 21);
  EXPECT_EQ(p.session.game.OffenseSide, Side::Home);
  EXPECT_EQ(p.session.game.DefenseSide, Side::Visitor);
  EXPECT_EQ(p.session.booking.AfterTurnover, 1);
  const EventLogEntry& entry = p.session.log.CurrentEvent();
  EXPECT_EQ(entry.EventWord.rtrimmed(), "Rebound");
  EXPECT_EQ(entry.ResultCode.rtrimmed(), "ST");
  EXPECT_EQ(entry.TeamAbbrev.rtrimmed(), "CHI");
  EXPECT_EQ(entry.ClockText.rtrimmed(), "8:10");  // the clock after the play: 4900 tenths
}

// A fumbled rebound that is a turnover: its line and the line's court-animation cue.
TEST(EndOfPlay, AFumbledReboundTurnoverTellsHowTheBallWasLost) {
  const struct {
    int n;
    const char* line;
    int cue;
  } cases[] = {{2, "he threw it away", 90}, {3, "he lost it out of bounds", 90}, {4, "he traveled", 91}};
  for (const auto& c : cases) {
    auto pp = GameProgram();
    Program& p = *pp;
    p.session.game.PlayResult = PlayResult::Rebound;
    p.session.game.Rebounder = 4;
    p.session.game.ReboundSide = Side::Home;
    Script(p, {{1, 50}, {60, 100}, {c.n, 10}});
    booking::FumbledRebound(p);
    EXPECT_EQ(p.session.game.PlayResult, PlayResult::Turnover);
    EXPECT_EQ(Lines(p), std::string(c.line) + "\n");
    EXPECT_EQ(pbp::BallEvent(p, 1), c.cue) << c.line;
  }
}

TEST(EndOfPlay, GameDecidedSayingOncePerGame) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.Period = 4;
  p.session.game.GameClock = 400;
  p.session.game.Score = {78, 90};
  p.session.game.DefenseSide = Side::Visitor;
  Script(p, {{1, 10}, {3, 3}, {1, 10}});
  booking::GameDecidedSaying(p);
  EXPECT_EQ(Lines(p),
            "this one is in the refrigerator\nthe door's closed\nthe light's out\nthe egg's are cooling\n"
            "the butter's getting hard\nand the jello's jiggling\n");
  Script(p, {{1, 10}});
  booking::GameDecidedSaying(p);
  EXPECT_EQ(p.session.narration.PbpLineCount, 6);
  // With the home side on defense the lead does not count.
  auto qq = GameProgram();
  Program& q = *qq;
  q.session.game.Period = 4;
  q.session.game.GameClock = 400;
  q.session.game.Score = {78, 90};
  q.session.game.DefenseSide = Side::Home;
  Script(q, {{1, 10}, {3, 3}});  // the 1-in-3 draw is made though the game is not decided
  booking::GameDecidedSaying(q);
  EXPECT_EQ(q.session.booking.GameDecidedSaid, 0);
  EXPECT_EQ(q.rng.scriptedLeft(), 0u);
}

}  // namespace

namespace {

// The award of a flagrant 1 that does not eject marks the fouler, so that his later fouls get no
// foul-count line; he stays on the court.
TEST(Flagrant, TheAwardOfANonEjectingFlagrantMarksTheFoulerWhoStaysOnCourt) {
  auto pp = booking_test::GameProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Foul0;
  p.session.game.Fouler = 5;
  p.session.game.FoulerSide = Side::Home;
  p.session.narration.FoulerName = "Reed";
  p.session.booking.FlagrantLevel = 1;
  p.rng.script({testing_draws::Roll(1, 10), testing_draws::Roll(2, 2)});
  // The narrator's foul call, the phrase variant and the possession line's form.
  p.rng.script({testing_draws::Roll(1, 3), testing_draws::Roll(1, 10), testing_draws::Roll(1, 10), 0.0f,
                testing_draws::Roll(2, 4)});
  booking::FoulCountAndAward(p);
  EXPECT_EQ(p.session.booking.FreeThrowsAwarded, 2);
  EXPECT_EQ(p.session.possession.EjectedInGame[Side::Home][5], 1);
  EXPECT_EQ(p.session.game.OnCourt[Side::Home][5], 5);
  EXPECT_EQ(p.teamSlots.PlayerInactive[Side::Home][5], 0);
  EXPECT_NE(booking_test::Lines(p).find("and Boston will receive possesion\n"), std::string::npos);
}

// After a break or a rebound step, a hurt player's count runs down by one; at 0 he is told ready to
// play. Places up to the last one are looked at, and counts at or below 0 are left alone.
TEST(ClosePlay, AHurtPlayerCountsDownAndIsToldReady) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.Situation = Situation::Fastbreak;
  p.session.game.OffenseCall = OffenseCall::Inside;
  PlayerRecord& last = p.teamSlots.Player(Side::Visitor, 30);
  last.FirstName = "Sam";
  last.LastName = "Ward";
  last.TeamNumber = 11;
  p.session.possession.InjuredInGame[Side::Visitor][30] = 1;
  p.session.possession.InjuredInGame[Side::Home][7] = 2;
  p.session.possession.InjuredInGame[Side::Home][12] = -1;
  Script(p, {{1, 10}});
  booking::ClosePlay(p);
  EXPECT_EQ(Lines(p), "Sam Ward is ready to play\n");
  EXPECT_EQ(p.session.narration.PbpLineCode[1], 1);
  EXPECT_EQ(p.session.possession.InjuredInGame[Side::Visitor][30], 0);
  EXPECT_EQ(p.session.possession.InjuredInGame[Side::Home][7], 1);
  EXPECT_EQ(p.session.possession.InjuredInGame[Side::Home][12], -1);
  EXPECT_EQ(p.session.booking.LastSituation, Situation::Fastbreak);
}

}  // namespace

namespace {

// A play step's calibration tallies: the ball handler's defender, the help defenders by whether their
// men play inside or outside (each kept by the helped man's court slot), and how each court slot's
// defender is used.
TEST(PlayTallies, TheHelpDefenceCountsByEachHelpedSlotAndTheDefendingSidesMatchups) {
  auto pp = GameProgram();
  Program& p = *pp;
  GameState& g = p.session.game;
  g.OffenseCall = OffenseCall::Inside;       // type 3
  g.BallHandler = 3;                         // court slot 3
  const int guards[6] = {0, 2, 1, 3, 4, 5};  // the defending court slot of each offensive slot
  p.session.possession.BallDefender = 3;
  const int options[6] = {0, 1, 2, 1, 3, 0};
  for (int place = 1; place <= 5; ++place) {
    p.session.coach.ActiveMatchups[Side::Home][place] = guards[place];
    g.ShotOption[Side::Visitor][static_cast<std::size_t>(place)] = options[place];
    p.teamSlots.Player(Side::Home, place).ManDefense = static_cast<std::uint8_t>(10 * place);
    p.teamSlots.Player(Side::Home, place).InsideDefense = static_cast<std::uint8_t>(place);
  }
  booking::TallyPlay(p);
  const CalibrationState& c = p.calibration;
  EXPECT_EQ(c.SlotPlayCount[3][3], 1);
  EXPECT_EQ(c.SlotDefManSum[3][3], 30);
  EXPECT_EQ(c.SlotInsideOptions[3][3], 2);
  // Slot 1's man plays inside, guarded by place 2; slots 2 and 4 outside, by places 1 and 4.
  const std::array<int, 6> manIn{0, 20, 0, 0, 0, 0}, inIn{0, 2, 0, 0, 0, 0}, manOut{0, 0, 10, 0, 40, 0},
      inOut{0, 0, 1, 0, 4, 0};
  const std::array<int, 6> onBall{0, 0, 0, 1, 0, 0}, inside{0, 1, 0, 0, 0, 0}, outside{0, 0, 1, 0, 1, 1};
  for (std::size_t k = 1; k <= 5; ++k) {
    EXPECT_EQ(c.HelpDefManInside[k][3], manIn[k]) << k;
    EXPECT_EQ(c.HelpDefInInside[k][3], inIn[k]) << k;
    EXPECT_EQ(c.HelpDefManOutside[k][3], manOut[k]) << k;
    EXPECT_EQ(c.HelpDefInOutside[k][3], inOut[k]) << k;
    EXPECT_EQ(c.OnBallMatchups[k][3], onBall[k]) << k;
    EXPECT_EQ(c.OffBallInsideMatchups[k][3], inside[k]) << k;
    EXPECT_EQ(c.OffBallOutsideMatchups[k][3], outside[k]) << k;
  }
}

}  // namespace

namespace {

// The kick-out after a drive: the receiver's shot is drawn on his own make chance, worked out for him
// against this play's defence, and not on a chance the drive left behind.
TEST(DriveKickOut, TheReceiverShootsOnHisOwnMakeChance) {
  for (const int option : {2, 3}) {
    auto pp = GameProgram();
    Program& p = *pp;
    GameState& g = p.session.game;
    PossessionState& s = p.session.possession;
    g.OffenseCall = OffenseCall::Drive;
    g.PlayResult = PlayResult::Pass;
    PlayerRecord& receiver = p.teamSlots.Player(Side::Visitor, 4);
    receiver.OffenseRating = 100;                        // taken on the first try
    receiver.Stats[kRealSet].FieldGoalsAttempted = 400;  // a shooter who never scores
    receiver.Stats[kRealSet].ThreesAttempted = 200;
    g.ShotOption[Side::Visitor][4] = option;
    // Chances left from before that would make any shot.
    s.TwoPointChance = 1000;
    s.ThreePointChance = 1000;
    // Every draw at the top of its range: the receiver in court slot 4, no turnover, a shot roll of 1000.
    for (int i = 0; i < 20000; ++i) p.rng.script(0.9999f);
    booking::DriveKickOut(p);
    EXPECT_EQ(g.BallHandler, 4) << option;
    EXPECT_EQ(g.PlayResult, option == 3 ? PlayResult::Missed3 : PlayResult::Missed) << option;
    EXPECT_LT(option == 3 ? s.ThreePointChance : s.TwoPointChance, 1000) << option;
  }
}

// A missed kick-out shot is fouled when f = 0.9 x free-throw attempts / (attempts + 1) reaches the
// fraction (a two, in single precision) or 2.5 times it (a three, the product worked in double): a
// receiver of 1 free throw in 5 shots has f = 0.18 (as a single), and 2.5 x 0.072000004 lies just above
// it, though it rounds to it as a single.
TEST(DriveKickOut, TheFoulOnAMissedShotComparesItsChanceWithTheFraction) {
  const struct {
    int option;
    float fraction;
    PlayResult result;
  } cases[] = {{2, 0.18f, PlayResult::MissedFouled},
               {2, std::nextafter(0.18f, 1.0f), PlayResult::Missed},
               {3, 0.072f, PlayResult::Missed3Fouled},
               {3, 0.072000004f, PlayResult::Missed3}};
  for (const auto& c : cases) {
    // Every draw at the top of its range (the receiver in court slot 4, no turnover, a missed shot),
    // the fraction of the foul last: counted off a first run.
    std::size_t draws = 0;
    for (const bool counting : {true, false}) {
      auto pp = GameProgram();
      Program& p = *pp;
      GameState& g = p.session.game;
      g.OffenseCall = OffenseCall::Drive;
      g.PlayResult = PlayResult::Pass;
      PlayerRecord& receiver = p.teamSlots.Player(Side::Visitor, 4);
      receiver.OffenseRating = 100;
      receiver.Stats[kRealSet].FieldGoalsAttempted = 4;
      receiver.Stats[kRealSet].FreeThrowsAttempted = 1;
      receiver.Stats[kRealSet].Turnovers = 0;
      g.ShotOption[Side::Visitor][4] = c.option;
      if (counting) {
        for (int i = 0; i < 20000; ++i) p.rng.script(0.9999f);
        booking::DriveKickOut(p);
        draws = 20000 - p.rng.scriptedLeft();
        continue;
      }
      for (std::size_t i = 1; i < draws; ++i) p.rng.script(0.9999f);
      p.rng.script(testing_draws::Fraction(c.fraction));
      booking::DriveKickOut(p);
      EXPECT_EQ(p.rng.scriptedLeft(), 0u) << c.option << " " << c.fraction;
      EXPECT_EQ(g.PlayResult, c.result) << c.option << " " << c.fraction;
    }
  }
}

// The receiver of the kick-out is called by his one name when he is a single-name player.
TEST(DriveKickOut, ASingleNameReceiverIsCalledByIt) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.coach.SingleNames = {"Nene"};
  p.session.game.OffenseCall = OffenseCall::Drive;
  p.session.game.PlayResult = PlayResult::Pass;
  PlayerRecord& receiver = p.teamSlots.Player(Side::Visitor, 4);
  receiver.FirstName = "Nene";
  receiver.LastName = "Hilario";
  receiver.OffenseRating = 100;
  for (int i = 0; i < 20000; ++i) p.rng.script(0.9999f);  // slot 4 first, no first-name call
  booking::DriveKickOut(p);
  EXPECT_EQ(p.session.game.BallHandler, 4);
  EXPECT_EQ(p.session.narration.BallHandlerName, "Nene");
  EXPECT_EQ(pbp::Line(p, 1).substr(0, 14), "passes to Nene");
}

}  // namespace
