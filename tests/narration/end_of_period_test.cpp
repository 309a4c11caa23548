#include "engine/booking/end_of_period.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "narration/flow_fixture.h"
#include "narration/flow_narrators.h"
#include "narration/pbp_lines.h"

namespace {

using flow_fixture::ExpectAllDrawsUsed;
using flow_fixture::FlowProgram;
using flow_fixture::kPhrase;
using flow_fixture::Lines;
using testing_draws::Script;

void SetMade(Program& p, Side side, int player, int fieldGoals) {
  StatLine line = p.teamSlots.Player(side, player).Stats.get(kGameSet);
  line.FieldGoalsMade = static_cast<std::int16_t>(fieldGoals);
  p.teamSlots.Player(side, player).Stats.set(kGameSet, line);
}

TEST(EndOfPeriod, PendingFreeThrowsWriteNothingButClearTheStrategies) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Shoot2;
  p.session.possession.QuickFoul[Side::Home] = 3;
  p.session.possession.StealFoul[Side::Visitor] = 1;
  p.session.possession.QuickShot[Side::Visitor] = 1;
  p.session.possession.LastShot[Side::Visitor] = 1;
  p.session.game.Pace = {5, 0};
  p.session.game.TimeoutClockBuckets[Side::Visitor][3] = 1;
  GameScreenModel& m = p.session.screen;
  m.StealFoulCheck = m.TimeoutDefenseCheck = m.TimeoutOffenseCheck = m.NoFoulCheck = m.LastShotCheck = true;
  p.session.screen.QuickFoulIndex = 3;
  booking::EndPeriod(p);
  for (const bool* box :
       {&m.StealFoulCheck, &m.TimeoutDefenseCheck, &m.TimeoutOffenseCheck, &m.NoFoulCheck, &m.LastShotCheck})
    EXPECT_FALSE(*box);
  EXPECT_EQ(p.session.screen.QuickFoulIndex, 0);
  EXPECT_EQ(p.session.narration.PbpLineCount, 0);
  EXPECT_EQ(p.rng.draws(), 0u);
  EXPECT_EQ(p.session.narration.PeriodEnded, 1);
  EXPECT_EQ(p.session.possession.QuickFoul[Side::Home], 0);
  EXPECT_EQ(p.session.possession.StealFoul[Side::Visitor], 0);
  EXPECT_EQ(p.session.possession.QuickShot[Side::Visitor], 0);
  EXPECT_EQ(p.session.possession.LastShot[Side::Visitor], 0);
  EXPECT_EQ(p.session.game.Pace[Side::Visitor], 2);
  EXPECT_EQ(p.session.game.Pace[Side::Home], 2);
  EXPECT_EQ(p.session.game.TimeoutClockBuckets[Side::Visitor][3], 0);
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::Shoot2);
}

TEST(EndOfPeriod, AFirstQuarterRoutWithItsLeadersAndInjuriesCountingDown) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Inside;
  p.session.game.PlayResult = PlayResult::Missed;
  p.session.game.Score = {30, 12};
  SetMade(p, Side::Visitor, 1, 5);
  SetMade(p, Side::Visitor, 2, 5);
  SetMade(p, Side::Visitor, 3, 4);
  SetMade(p, Side::Home, 1, 1);
  SetMade(p, Side::Home, 2, 1);
  SetMade(p, Side::Home, 3, 1);
  p.session.possession.InjuredInGame[Side::Visitor][4] = 5;
  p.session.possession.InjuredInGame[Side::Home][2] = 3;
  pbp::NewLine(p, "Clark misses");
  const auto drawn = p.rng.draws();
  Script(p, {{2, 8}, {2, 3}, {2, 4}, {1, 3}, {2, 4}});
  booking::EndPeriod(p);
  EXPECT_EQ(Lines(p),
            "Clark misses\n"
            "end of the 1st quarter\n"
            "..\n"
            "Boston leads by 18!\n"
            "Adams and Baker lead Boston with 10 points\n"
            "Nash, Owens and Price\n"
            "top Chicago with 2\n");
  ExpectAllDrawsUsed(p, drawn, 5);
  EXPECT_EQ(pbp::Sound(p, 2), 22);
  EXPECT_EQ(pbp::Side(p, 4), 0);
  EXPECT_EQ(pbp::Side(p, 5), 1);
  EXPECT_EQ(pbp::Side(p, 6), 2);
  EXPECT_EQ(pbp::Side(p, 7), 2);
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::EndPeriod);
  EXPECT_EQ(p.session.narration.EndingPlayCall, OffenseCall::Inside);
  EXPECT_EQ(p.session.possession.InjuredInGame[Side::Visitor][4], 3);
  EXPECT_EQ(p.session.possession.InjuredInGame[Side::Home][2], 0);
}

TEST(EndOfPeriod, HalfTimeHealsEveryInjuryAndLowersTheTimeoutsBeforeTheLastPeriod) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.Period = 2;
  p.session.game.PlayResult = PlayResult::Missed;
  p.session.game.Score = {40, 40};
  p.session.possession.InjuredInGame[Side::Visitor][4] = 9;
  Script(p, {{2, 8}, {5, 10}, {2, 3}, {2, 4}, {2, 3}, {2, 4}});  // the half's score call draws its phrase
  booking::EndPeriod(p);
  // Nobody has scored: every player of the side is a leader with no points.
  EXPECT_EQ(pbp::Line(p, 1), "the end of the first half");
  EXPECT_EQ(pbp::Line(p, 3), "we're tied at 40");
  EXPECT_EQ(p.session.possession.InjuredInGame[Side::Visitor][4], 0);
  EXPECT_EQ(p.pbp.PeriodEndCallText.substr(0, 14), "at the half,  ");

  // A game played in fast mode speaks no score, yet the half's call draws its phrase all the same.
  auto ff = FlowProgram();
  Program& f = *ff;
  f.session.game.FastMode = 1;
  f.session.game.Period = 2;
  f.session.game.PlayResult = PlayResult::Missed;
  f.session.game.Score = {40, 40};
  const auto drawn = f.rng.draws();
  Script(f, {{2, 8}, {5, 10}, {2, 3}, {2, 4}, {2, 3}, {2, 4}});
  booking::EndPeriod(f);
  ExpectAllDrawsUsed(f, drawn, 6);
  EXPECT_EQ(pbp::Line(f, 3), "we're tied at 40");
  EXPECT_EQ(f.pbp.PeriodEndCallText, "");

  auto qq = FlowProgram();
  Program& q = *qq;
  q.session.game.Period = 3;
  q.session.game.PlayResult = PlayResult::Missed;
  q.session.game.Score = {60, 62};
  q.session.game.TimeoutsLeft = {4, 2};
  q.league.LeagueRules.TimeoutsLastPeriod = 3;
  Script(q, {{2, 8}, {2, 3}, {2, 4}, {2, 3}, {2, 4}});
  booking::EndPeriod(q);
  EXPECT_EQ(pbp::Line(q, 1), "end of the 3rd quarter");
  EXPECT_EQ(pbp::Line(q, 3), "Chicago 62 Boston 60");
  EXPECT_EQ(q.session.game.TimeoutsLeft[Side::Visitor], 3);
  EXPECT_EQ(q.session.game.TimeoutsLeft[Side::Home], 2);
}

// The first half of a two-half game clears every player's energy and court stint; the first quarter
// of four leaves them.
TEST(EndOfPeriod, TheFirstOfTwoHalvesClearsEveryPlayersEnergyAndStint) {
  struct Case {
    int periods;
    const char* text;
    double energy;
    int stint;
  };
  for (const Case& c :
       {Case{2, "end of the first half", 0, 0}, Case{4, "end of the 1st quarter", 71, 9000}}) {
    auto pp = FlowProgram();
    Program& p = *pp;
    p.league.LeagueRules.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    p.session.game.PlayResult = PlayResult::Missed;
    p.session.game.Energy[Side::Visitor][4] = 71;
    p.session.game.Energy[Side::Home][25] = 71;
    p.session.flow.StintCourtTime[Side::Visitor][4] = 9000;
    p.session.flow.StintCourtTime[Side::Home][25] = 9000;
    booking::EndPeriod(p);
    EXPECT_EQ(pbp::Line(p, 1), c.text);
    EXPECT_EQ(p.session.game.Energy[Side::Visitor][4], c.energy) << c.periods;
    EXPECT_EQ(p.session.game.Energy[Side::Home][25], c.energy) << c.periods;
    EXPECT_EQ(p.session.flow.StintCourtTime[Side::Visitor][4], c.stint) << c.periods;
    EXPECT_EQ(p.session.flow.StintCourtTime[Side::Home][25], c.stint) << c.periods;
  }
}

TEST(EndOfPeriod, AHomeThreeAtTheHornWinsTheGame) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseSide = Side::Home;
  p.session.game.DefenseSide = Side::Visitor;
  p.session.game.Period = 4;
  p.session.game.PlayResult = PlayResult::Made3;
  p.session.game.OffenseCall = OffenseCall::Three;
  p.session.game.Score = {101, 102};  // a 2-point deficit turned into a 1-point lead
  p.session.narration.BallHandlerName = "Reed";
  p.session.narration.BuzzerNarrated = 1;
  p.league.LeagueRules.ReplayReviews = 1;
  p.league.LeagueRules.TimeoutsOvertime = 2;
  p.session.game.TimeoutsLeft = {3, 1};
  pbp::NewLine(p, "Reed hits the three");
  const auto drawn = p.rng.draws();
  Script(p, {{2, 8}, {6, 10}, kPhrase, {4, 10}});
  booking::EndPeriod(p);
  EXPECT_EQ(Lines(p),
            "Reed hits the three!\n"
            "Reed wins it for Chicago!\n"
            "Game Over\n"
            "what a game!\n"
            "Reed sends them home happy!\n"
            "..\n"
            "Chicago 102 Boston 101\n");
  ExpectAllDrawsUsed(p, drawn, 4);
  for (int line = 1; line <= p.session.narration.PbpLineCount; ++line) EXPECT_NE(pbp::Sound(p, line), 22);
  EXPECT_EQ(p.session.game.TimeoutsLeft[Side::Visitor], 2);
  EXPECT_EQ(p.session.game.TimeoutsLeft[Side::Home], 2);
}

TEST(EndOfPeriod, ReviewedBuzzerBasketAndALeadOnlyExtended) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.Period = 4;
  p.session.game.PlayResult = PlayResult::Made;
  p.session.game.Score = {90, 80};
  p.session.narration.BuzzerNarrated = 1;
  p.league.LeagueRules.ReplayReviews = 1;
  pbp::NewLine(p, "Clark scores");
  Script(p, {{1, 8}, kPhrase});
  booking::EndPeriod(p);
  EXPECT_EQ(
      Lines(p),
      "Clark scores\n..\nthis one will be reviewed\n..\n..\ncount it\nGame Over\n..\nBoston 90 Chicago 80\n");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(EndOfPeriod, ATiedGameGoesToOvertime) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.Period = 4;
  p.session.game.PlayResult = PlayResult::Missed;
  p.session.game.Score = {88, 88};
  p.league.LeagueRules.TimeoutsOvertime = 5;
  p.session.game.TimeoutsLeft = {3, 0};
  pbp::NewLine(p, "Clark misses");
  pbp::SetSound(p, 22);  // the buzzer already sounded on the shot
  Script(p, {{2, 8}, kPhrase});
  booking::EndPeriod(p);
  EXPECT_EQ(Lines(p), "Clark misses\nOvertime!\n..\n");
  EXPECT_EQ(pbp::Sound(p, 2), 0);
  EXPECT_EQ(p.session.game.TimeoutsLeft[Side::Visitor], 5);
  EXPECT_EQ(p.session.game.TimeoutsLeft[Side::Home], 2);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);

  // The booking already wrote "Game Over": no second end line.
  auto qq = FlowProgram();
  Program& q = *qq;
  q.session.game.Period = 4;
  q.session.game.PlayResult = PlayResult::HoldBall;
  q.session.game.Score = {70, 60};
  q.session.game.FinalHorn = 1;
  pbp::NewLine(q, "Game Over");
  Script(q, {{2, 8}});
  booking::EndPeriod(q);
  EXPECT_EQ(Lines(q), "Game Over\n..\nBoston 70 Chicago 60\n");
  EXPECT_EQ(q.rng.scriptedLeft(), 0u);
}

TEST(EndOfPeriod, TheTrailingSideCannotGetAShotOffAfterAnInbound) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.Period = 4;
  p.session.game.PlayResult = PlayResult::InEasy;
  p.session.game.Score = {80, 84};
  pbp::NewLine(p, "Adams inbounds it for Boston");
  Script(p, {{2, 8}, kPhrase});
  booking::EndPeriod(p);
  EXPECT_EQ(
      Lines(p),
      "Adams inbounds it for Boston\nBoston won't get a shot off\n..\nGame Over\n..\nChicago 84 Boston 80\n");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

}  // namespace
