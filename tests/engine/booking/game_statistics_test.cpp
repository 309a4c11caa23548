#include "engine/booking/game_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/numtext.h"
#include "engine/booking/booking_fixture.h"
#include "engine/booking/milestones.h"
#include "engine/booking/player_rates.h"
#include "storage/random_number.h"
#include "support/play_codes.h"

namespace {

using booking_test::GameProgram;
using booking_test::Line;

void Score(Program& p, Side side, int points) {
  p.session.game.OffenseSide = side;
  p.session.game.DefenseSide = Opposite(side);
  booking::BookPoints(p, points);
}

TEST(BookPoints, LeadChangesTiesAndRuns) {
  auto pp = GameProgram();
  Program& p = *pp;
  BookingState& b = p.session.booking;
  // The first basket of the game is never a lead change.
  Score(p, Side::Visitor, 2);
  EXPECT_EQ(b.LeadingSide, std::nullopt);
  EXPECT_EQ(b.RunSide, Side::Visitor);
  EXPECT_EQ(b.RunPoints, 2);
  EXPECT_EQ(b.LeadChanges, 0);
  EXPECT_EQ(b.TimesTied, 0);
  Score(p, Side::Home, 2);  // 2-2: a tie
  EXPECT_EQ(b.TimesTied, 1);
  EXPECT_EQ(b.RunSide, Side::Home);
  Score(p, Side::Home, 2);  // 2-4: the visitors led last, so the lead changes
  EXPECT_EQ(b.LeadChanges, 1);
  EXPECT_EQ(b.RunPoints, 4);
  Score(p, Side::Visitor, 3);  // 5-4: visitors take it back from behind
  EXPECT_EQ(b.LeadChanges, 2);
  EXPECT_EQ(b.TimesTied, 1);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 5);
  EXPECT_EQ(p.session.game.Score[Side::Home], 4);
  EXPECT_EQ(p.session.game.PeriodScores[Side::Visitor][1], 5);
}

TEST(BookPoints, LeadIsNotChangedWhileTheDefenseHasNoPointsOrStillLeads) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.Score = {0, 8};
  p.session.booking.LeadingSide = Side::Home;
  Score(p, Side::Visitor, 2);  // 2-8
  EXPECT_EQ(p.session.booking.LeadChanges, 0);
  p.session.game.Score = {10, 8};
  Score(p, Side::Home, 3);  // 10-11 from 10-8
  EXPECT_EQ(p.session.booking.LeadChanges, 1);
  EXPECT_EQ(p.session.booking.TimesTied, 0);
}

TEST(BookPoints, PlusMinusOfTheTenOnCourtAndTheOvertimePeriod) {
  auto pp = GameProgram();
  Program& p = *pp;
  p.session.game.OnCourt[Side::Home][4] = 0;  // an empty slot changes nobody
  p.session.game.Period = 5;
  Score(p, Side::Visitor, 3);
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(p.session.booking.GamePlusMinus[Side::Visitor][j], 3);
    std::int16_t career = p.teamSlots.Player(Side::Visitor, j).CourtPoints;
    EXPECT_EQ(career, 3);
  }
  EXPECT_EQ(p.session.booking.GamePlusMinus[Side::Home][1], -3);
  EXPECT_EQ(p.session.booking.GamePlusMinus[Side::Home][4], 0);
  EXPECT_EQ(p.session.game.PeriodScores[Side::Visitor][5], 3);
}

// Each period up to the twentieth, overtimes included, keeps its own points.
TEST(BookPoints, EveryPeriodUpToTheTwentiethKeepsItsPoints) {
  for (const int period : {5, 6, 11, 20}) {
    auto pp = GameProgram();
    Program& p = *pp;
    p.session.game.Period = static_cast<std::int16_t>(period);
    Score(p, Side::Home, 2);
    EXPECT_EQ(p.session.game.PeriodScores[Side::Home][static_cast<std::size_t>(period)], 2) << period;
  }
}

TEST(GameStatistics, ScoreText) {
  EXPECT_EQ(booking::ScoreText(98, 101), " 98-101");
  EXPECT_EQ(booking::ScoreText(101, 99), "101-99");
  EXPECT_EQ(booking::ScoreText(5, 0), "  5-0");
}

// The clock check and the scorer's slot need the game alone: a bare session serves.
TEST(GameStatistics, PeriodUsedUpWhenLessThanATenthIsLeft) {
  struct Case {
    int clock, used;
    bool usedUp;
  };
  for (const Case c : {Case{100, 99, false}, Case{100, 100, true}, Case{100, 150, true}, Case{0, 0, true}}) {
    GameState g;
    g.GameClock = c.clock;
    g.PlayTimeUsed = c.used;
    EXPECT_EQ(booking::PeriodUsedUp(g), c.usedUp) << c.clock << " " << c.used;
  }
}

TEST(GameStatistics, ScorerSlotIsTheHandlersOffensiveSlotOrKept) {
  GameSession s;
  s.game.OffenseSide = Side::Home;
  for (std::size_t j = 1; j <= 5; ++j) {
    s.game.OnCourt[Side::Visitor][j] = static_cast<int>(j);
    s.game.OnCourt[Side::Home][j] = static_cast<int>(10 + j);
  }
  s.possession.BallHandlerSlot = 4;
  s.game.BallHandler = 13;
  booking::FindScorerSlot(s);
  EXPECT_EQ(s.possession.BallHandlerSlot, 3);
  // A handler who stands only in the defense's five leaves the slot as it was.
  s.game.BallHandler = 2;
  booking::FindScorerSlot(s);
  EXPECT_EQ(s.possession.BallHandlerSlot, 3);
}

TEST(Milestones, PointsMilestoneCrossesTheNextMarkOnly) {
  auto pp = GameProgram();
  Program& p = *pp;
  StatLine& line = p.teamSlots.Player(Side::Visitor, 3).Stats[kGameSet];
  line.FieldGoalsMade = 14;  // 28 points
  line.FieldGoalsAttempted = 20;
  line.Rebounds = 11;
  p.session.game.PlayResult = PlayResult::Made;
  ZQPLAYBYPLAY::BuildPointsMilestoneLine(p);
  EXPECT_EQ(p.session.booking.MilestoneLine, "30 Points, 11 Rebounds\rFG: 15-21");
  EXPECT_EQ(p.session.booking.MilestonePlayer, 3);

  p.session.booking.MilestonePlayer = 0;
  p.session.booking.MilestoneLine.clear();
  line.FieldGoalsMade = 15;  // 30 to 32: nothing
  ZQPLAYBYPLAY::BuildPointsMilestoneLine(p);
  EXPECT_EQ(p.session.booking.MilestoneLine, "");

  // A three from 19 to 22 early in the game crosses 20; the row counts it as a three.
  line = StatLine{};
  line.FieldGoalsMade = 8;
  line.FieldGoalsAttempted = 12;
  line.ThreesMade = 1;
  line.ThreesAttempted = 1;
  line.FreeThrowsMade = 2;
  line.FreeThrowsAttempted = 3;
  p.session.booking.FirstHalfFlag = 1;
  p.session.game.PlayResult = PlayResult::Made3;
  ZQPLAYBYPLAY::BuildPointsMilestoneLine(p);
  EXPECT_EQ(p.session.booking.MilestoneLine, "22 Points\rFG: 9-13  3PT: 2-2  FT: 2-3");

  // Nothing above 110.
  p.session.booking.MilestoneLine.clear();
  line = StatLine{};
  line.FieldGoalsMade = 54;  // 108
  line.FieldGoalsAttempted = 80;
  ZQPLAYBYPLAY::BuildPointsMilestoneLine(p);
  EXPECT_EQ(numtext::Left(p.session.booking.MilestoneLine, 10), "111 Points");
  line.FieldGoalsMade = 56;  // 112 to 115
  p.session.booking.MilestoneLine.clear();
  ZQPLAYBYPLAY::BuildPointsMilestoneLine(p);
  EXPECT_EQ(p.session.booking.MilestoneLine, "");
}

TEST(Milestones, ReboundsAndAssists) {
  auto pp = GameProgram();
  Program& p = *pp;
  StatLine& line = p.teamSlots.Player(Side::Home, 5).Stats[kGameSet];
  line.Rebounds = 10;
  line.Assists = 10;
  line.FieldGoalsMade = 6;
  p.session.game.Rebounder = 5;
  p.session.game.ReboundSide = Side::Home;
  ZQPLAYBYPLAY::BuildReboundsMilestoneLine(p);
  EXPECT_EQ(p.session.booking.MilestoneLine, "12 Points, 10 Rebounds, 10 Assists");
  // Only while no milestone is set.
  line.Rebounds = 15;
  ZQPLAYBYPLAY::BuildReboundsMilestoneLine(p);
  EXPECT_EQ(p.session.booking.MilestoneLine, "12 Points, 10 Rebounds, 10 Assists");
  p.session.booking.MilestonePlayer = 0;
  ZQPLAYBYPLAY::BuildReboundsMilestoneLine(p);
  EXPECT_EQ(p.session.booking.MilestoneLine, "15 Rebounds");

  p.session.booking.MilestonePlayer = 0;
  p.session.game.OffenseSide = Side::Home;
  p.session.game.Assister = 5;
  ZQPLAYBYPLAY::BuildAssistsMilestoneLine(p);
  EXPECT_EQ(p.session.booking.MilestoneLine, "12 Points, 10 Assists, 15 Rebounds");
  line.Assists = 11;
  p.session.booking.MilestonePlayer = 0;
  p.session.booking.MilestoneLine.clear();
  ZQPLAYBYPLAY::BuildAssistsMilestoneLine(p);
  EXPECT_EQ(p.session.booking.MilestoneLine, "");
}

TEST(Milestones, ShootingStreakRunsAndLongestRun) {
  auto pp = GameProgram();
  Program& p = *pp;
  auto shoot = [&](const char* result) {
    p.session.game.PlayResult = Result(result);
    ZQPLAYBYPLAY::UpdateShootingStreak(p);
  };
  shoot("M");
  shoot("M3");
  shoot("M");
  EXPECT_EQ(p.session.booking.ShootingStreak[Side::Visitor][3], -3);
  shoot("G");
  EXPECT_EQ(p.session.booking.ShootingStreak[Side::Visitor][3], 1);
  shoot("GF");
  shoot("G3F");
  shoot("MF");  // a fouled miss leaves the run
  const PlayerRecord& player = p.teamSlots.Player(Side::Visitor, 3);
  std::int16_t run = player.FieldGoalStreak, longest = player.LongFieldGoalStreak;
  EXPECT_EQ(run, 3);
  EXPECT_EQ(longest, 3);
  shoot("M");
  run = player.FieldGoalStreak;
  longest = player.LongFieldGoalStreak;
  EXPECT_EQ(run, -1);
  EXPECT_EQ(longest, 3);
}

TEST(PlayerRates, PercentagesAndRatesPer48Or40) {
  StatLine line{};
  line.Games = 10;
  line.Minutes = 240;
  line.FieldGoalsMade = 50;
  line.FieldGoalsAttempted = 100;
  line.ThreesMade = 10;
  line.FreeThrowsMade = 20;
  line.FreeThrowsAttempted = 25;
  line.Rebounds = 60;
  ZQFORMULAS::PlayerRates pro = ZQFORMULAS::CalculatePlayerRates(line, false);
  EXPECT_DOUBLE_EQ(pro.FieldGoalPct, 0.5);
  EXPECT_DOUBLE_EQ(pro.ThreePointPct, 0);  // no three-point attempts
  EXPECT_DOUBLE_EQ(pro.FreeThrowPct, 0.8);
  EXPECT_DOUBLE_EQ(pro.MinutesPerGame, 24);
  EXPECT_DOUBLE_EQ(pro.ReboundsPer48, 12);
  EXPECT_DOUBLE_EQ(pro.PointsPer48, 130.0 / 5);
  ZQFORMULAS::PlayerRates college = ZQFORMULAS::CalculatePlayerRates(line, true);
  EXPECT_DOUBLE_EQ(college.ReboundsPer48, 10);
  line.Minutes = 0;  // counts without minutes give no rates
  ZQFORMULAS::PlayerRates none = ZQFORMULAS::CalculatePlayerRates(line, false);
  EXPECT_DOUBLE_EQ(none.ReboundsPer48, 0);
  EXPECT_DOUBLE_EQ(none.FieldGoalPct, 0.5);
}

}  // namespace

// The inline roll gives RandomNumber's value for every bound, draw for draw; a bound beyond the 16-bit
// range is drawn at the range's nearer end.
TEST(Roll, EqualsRandomNumberOfTheSixteenBitBound) {
  auto a = GameProgram();
  auto b = GameProgram();
  const int bounds[] = {1, 2, 5, 100, 1000, 32767, 32768, 65537, 70000, 0, -1, -7, -32768, -40000};
  for (std::uint32_t seed : {1u, 99u, 123456u}) {
    a->rng.seed(seed);
    b->rng.seed(seed);
    for (int round = 0; round < 50; ++round) {
      for (int n : bounds) {
        const float expected =
            ZQLOAD::RandomNumber(*b, static_cast<std::int16_t>(std::clamp(n, -32768, 32767)));
        EXPECT_EQ(booking::Roll(*a, n), static_cast<int>(expected)) << "n=" << n << " seed=" << seed;
      }
    }
  }
}
