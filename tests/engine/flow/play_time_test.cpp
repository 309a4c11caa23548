#include <gtest/gtest.h>

#include <vector>

#include "engine/coach/game_ratings.h"
#include "engine/flow/clock.h"
#include "program/coach_draws.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;

class PlayTimeTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;
  void SetUp() override {
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.BallHandler = 1;
    g.Period = 1;
    g.GameClock = 7200;
    g.ShotClock = 240;
    g.Pace = {2, 2};
    g.OffenseCall = OffenseCall::Outside;
    p.session.flags.GameType = GameType::League;
  }
};

// The team-pace power is kept between steps: the times read the same as with nothing kept, also
// after a court player's real statistics change the ratio (his side renewed, as after any change to
// its records).
TEST_F(PlayTimeTest, KeptPaceFactorGivesTheTimesWorkedOutAfresh) {
  auto times = [&](bool forget) {
    p.rng.seed(7);
    p.session.flow.PaceFactors = {};
    coach::RenewGameRatings(p, Side::Visitor);
    StatLine real = p.teamSlots.Player(Side::Visitor, g.OnCourt[Side::Visitor][2]).Stats[kRealSet];
    const StatLine before = real;
    std::vector<int> out;
    for (int i = 0; i < 60; ++i) {
      if (i == 30) {
        real.FieldGoalsAttempted = static_cast<std::int16_t>(real.FieldGoalsAttempted + 400);
        p.teamSlots.Player(Side::Visitor, g.OnCourt[Side::Visitor][2]).Stats[kRealSet] = real;
        coach::RenewGameRatings(p, Side::Visitor);
      }
      if (forget) p.session.flow.PaceFactors = {};
      g.GameClock = 7200;
      g.ShotClock = 240;
      g.PlayResult = PlayResult::Missed;
      ZQclock::CalculatePlayTime(p);
      out.push_back(g.PlayTimeUsed);
    }
    p.teamSlots.Player(Side::Visitor, g.OnCourt[Side::Visitor][2]).Stats[kRealSet] = before;
    return out;
  };
  EXPECT_EQ(times(false), times(true));
}

// The current event-log entry, opened with the clock at the start of the play, reads the clock at its
// end, after a step and after a pass chosen on the screen alike.
TEST_F(PlayTimeTest, TheStepsEventLogEntryReadsTheClockAtTheEndOfThePlay) {
  p.league.LeagueRules.DisplayTenths = 1;
  EventLogEntry& entry = p.session.log.AppendEvent();
  entry.ClockText.set("1:05.3");
  g.GameClock = 653;
  g.PlayResult = PlayResult::Missed;
  ZQclock::CalculatePlayTime(p);
  ASSERT_GT(g.PlayTimeUsed, 0);
  EXPECT_EQ(entry.ClockText.trimmed(), ZQclock::ClockText(653 - g.PlayTimeUsed, true));
  // A pass chosen on the screen writes its own end time into the same entry.
  entry.ClockText.set("1:05.3");
  p.session.flow.PassStep = 1;
  ZQclock::CalculatePlayTime(p);
  ASSERT_GT(g.PlayTimeUsed, 0);
  EXPECT_EQ(entry.ClockText.trimmed(), ZQclock::ClockText(653 - g.PlayTimeUsed, true));
}

// After the sum of a college five of one season, the reference possessions read the era table of the
// player in the fifth court slot, also when that slot is empty (player 0): here a college one, whose
// 2013 row is far above the pro row, so that the step takes much longer.
TEST_F(PlayTimeTest, TheCollegeFivesSumLeavesTheFifthSlotsEraTableAlsoForAnEmptySlot) {
  p.session.flags.GameType = GameType::Exhibition;
  p.league.LeagueRules.ShotClockSeconds = 0;
  TeamRecord& team = coach::TeamOf(p, Side::Visitor);
  team.TeamType.set("C");
  team.SeasonYear = 1990;
  g.OnCourt[Side::Visitor][5] = 0;
  for (int place = 0; place <= 4; ++place) {
    PlayerRecord& r = p.teamSlots.Player(Side::Visitor, place);
    r.BaseYear = 1990;
    r.PlayerType.set("P");
  }
  p.teamSlots.Player(Side::Visitor, 0).Stats[kRealSet] = StatLine{};
  p.era.EraCollege(2013).FGA = 1000;
  auto stepTime = [&](const char* emptySlotType) {
    p.teamSlots.Player(Side::Visitor, 0).PlayerType.set(emptySlotType);
    coach::RenewGameRatings(p, Side::Visitor);
    p.session.flow.PaceFactors = {};
    p.rng.seed(11);
    g.GameClock = 7200;
    g.PlayResult = PlayResult::Missed;
    ZQclock::CalculatePlayTime(p);
    return g.PlayTimeUsed;
  };
  const int pro = stepTime("P");
  EXPECT_GT(stepTime("C"), pro);
}

TEST_F(PlayTimeTest, AnOrdinaryStepUsesSomeSecondsWithinTheShotClock) {
  for (int i = 0; i < 200; ++i) {
    g.ShotClock = 240;
    g.PlayResult = PlayResult::Missed;
    ZQclock::CalculatePlayTime(p);
    EXPECT_GE(g.PlayTimeUsed, 1);
    EXPECT_LE(g.PlayTimeUsed, 240);
  }
}

TEST_F(PlayTimeTest, AFoulWithHalfASecondLeftPutsTheShownClockBackToOneSecond) {
  g.Period = 4;
  for (int tenths : {0, 1}) {
    p.league.LeagueRules.DisplayTenths = static_cast<std::uint8_t>(tenths);
    for (int i = 0; i < 20; ++i) {
      g.GameClock = 5;
      g.ShotClock = 5;
      g.PlayResult = PlayResult::Foul1;
      ZQclock::CalculatePlayTime(p);
      if (tenths == 0) {
        EXPECT_EQ(g.PlayTimeUsed, -5);  // the clock reads 1.0 after the foul
      } else {
        EXPECT_GE(g.GameClock - g.PlayTimeUsed, 1);
        EXPECT_GE(g.PlayTimeUsed, 0);
      }
    }
  }
}

TEST_F(PlayTimeTest, NoShotUsesTheWholeClockCutToTheShotClock) {
  g.PlayResult = PlayResult::NoShot;
  g.GameClock = 200;
  g.ShotClock = 240;
  ZQclock::CalculatePlayTime(p);
  EXPECT_EQ(g.PlayTimeUsed, 200);
  g.GameClock = 500;
  g.ShotClock = 240;
  ZQclock::CalculatePlayTime(p);
  EXPECT_EQ(g.PlayTimeUsed, 240);
  g.PlayResult = PlayResult::ShotClock;
  g.ShotClock = 240;
  ZQclock::CalculatePlayTime(p);
  EXPECT_EQ(g.PlayTimeUsed, 240);
}

TEST_F(PlayTimeTest, WithoutAShotClockTheShotClockReads450AfterEveryStep) {
  p.league.LeagueRules.ShotClockSeconds = 0;
  for (int clock : {7200, 3000, 300}) {
    g.GameClock = clock;
    g.ShotClock = 0;
    g.PlayResult = PlayResult::Missed;
    ZQclock::CalculatePlayTime(p);
    EXPECT_EQ(g.ShotClock, clock < 450 ? clock : 450) << clock;
  }
}

TEST_F(PlayTimeTest, AQuickFoulingDefenseDecidesTheTimeAndBookkeepingFollows) {
  p.session.possession.QuickFoul[Side::Home] = 1;
  g.Period = 4;
  g.GameClock = 300;
  p.session.possession.TimeoutFocusTime = 3;
  p.session.flow.TimeoutInProgress = 1;
  p.session.booking.DroughtTime = {100, 200};
  g.PlayResult = PlayResult::Missed;
  ZQclock::CalculatePlayTime(p);
  EXPECT_GE(g.PlayTimeUsed, 4);
  EXPECT_LE(g.PlayTimeUsed, 8);  // 3 + RandomNumber(5)
  EXPECT_EQ(p.session.flow.TimeoutInProgress, 0);
  EXPECT_EQ(p.session.possession.TimeoutFocusTime, 0);
  EXPECT_EQ(p.session.booking.DroughtTime[Side::Visitor], 100 + g.PlayTimeUsed);
  EXPECT_EQ(p.session.booking.DroughtTime[Side::Home], 200 + g.PlayTimeUsed);
}

TEST_F(PlayTimeTest, AFastBreakAndAnOffensiveReboundArePlayedQuickly) {
  for (const OffenseCall call : {OffenseCall::Fastbreak, OffenseCall::OffensiveRebound}) {
    long total = 0;
    for (int i = 0; i < 100; ++i) {
      g.OffenseCall = call;
      g.ShotClock = 240;
      g.PlayResult = PlayResult::Missed;
      ZQclock::CalculatePlayTime(p);
      total += g.PlayTimeUsed;
    }
    EXPECT_LT(total / 100, 90) << OffenseCallCode(call);
  }
}

// Team 13 in Hawaii lengthens the steps: the city is read without its blanks, and any other city,
// with an H or without, reads as not Hawaii.
TEST_F(PlayTimeTest, TeamThirteenInHawaiiLengthensTheSteps) {
  auto times = [&](const char* city) {
    p.league.Teams.at(13).City = city;
    p.rng.seed(11);
    std::vector<int> out;
    for (int i = 0; i < 40; ++i) {
      g.GameClock = 7200;
      g.ShotClock = 240;
      g.PlayResult = PlayResult::Missed;
      ZQclock::CalculatePlayTime(p);
      out.push_back(g.PlayTimeUsed);
    }
    return out;
  };
  const auto hawaii = times("Hawaii");
  EXPECT_EQ(times("   Hawaii"), hawaii);
  EXPECT_NE(times("Ohio"), hawaii);
  EXPECT_EQ(times("Houston"), times("Ohio"));
  EXPECT_EQ(times("Hawaiian"), times(""));
}

// A drafted roster of recent seasons plays longer steps in a small league: the count of league teams in
// use is the one the team load keeps.
TEST_F(PlayTimeTest, ADraftedRecentRosterPlaysLongerInASmallLeague) {
  teamOf(Side::Visitor).DraftFlag = "D";
  for (int slot = 1; slot <= 5; ++slot) {
    g.OnCourt[Side::Visitor][static_cast<std::size_t>(slot)] = slot;
    player(Side::Visitor, slot).BaseYear = 2015;
  }
  auto total = [&](int teamsInUse) {
    p.league.ActiveTeamCount = teamsInUse;
    p.rng.seed(5);
    long sum = 0;
    for (int i = 0; i < 60; ++i) {
      g.GameClock = 7200;
      g.ShotClock = 240;
      g.PlayResult = PlayResult::Missed;
      ZQclock::CalculatePlayTime(p);
      sum += g.PlayTimeUsed;
    }
    return sum;
  };
  const long large = total(30), small = total(12);
  EXPECT_GT(small, large);
  EXPECT_EQ(total(30), large);
}

}  // namespace
