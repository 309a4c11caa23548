#include "teams/player_availability.h"

#include <gtest/gtest.h>

#include "storage/loaded_slot_fixture.h"

namespace {

using loaded_slot_test::LoadedSlotTest;
using ZQLOADTEAM::CheckPlayerAvailability;

class PlayerAvailabilityTest : public LoadedSlotTest {
 protected:
  PlayerAvailabilityTest() {
    startGame(GameType::League);
    today(3, 15);
  }
  void today(int month, int day) {
    p.session.game.CurrentMonthOrder = static_cast<std::int16_t>(month);
    p.session.game.CurrentDay = static_cast<std::int16_t>(day);
  }
};

TEST_F(PlayerAvailabilityTest, InjuryReturnDates) {
  p.league.LeagueRules.InjuryMode = 1;
  PlayerRecord& yesterday = addPlayer(1);
  yesterday.InjuryReturnMonth = 3;
  yesterday.InjuryReturnDay = 14;
  yesterday.Availability = 99;
  PlayerRecord& todayBack = addPlayer(2);
  todayBack.InjuryReturnMonth = 3;
  todayBack.InjuryReturnDay = 15;
  PlayerRecord& later = addPlayer(3);
  later.InjuryReturnMonth = 4;
  later.InjuryReturnDay = 1;
  PlayerRecord& seasonEnd = addPlayer(4);  // held out to the season's last day
  seasonEnd.InjuryReturnMonth = 12;
  seasonEnd.InjuryReturnDay = 31;

  CheckPlayerAvailability(p, loaded());

  EXPECT_EQ(yesterday.InjuryReturnMonth, 0);
  EXPECT_EQ(yesterday.InjuryReturnDay, 0);
  EXPECT_EQ(yesterday.Availability, 0);
  EXPECT_EQ(inactive(1), 0);
  EXPECT_EQ(todayBack.InjuryReturnMonth, 3);  // kept, but he plays today
  EXPECT_EQ(inactive(2), 0);
  EXPECT_EQ(todayBack.GamesMissed, 0);
  EXPECT_EQ(inactive(3), 1);
  EXPECT_EQ(later.GamesMissed, 1);
  EXPECT_EQ(dateInactive(3), 0);  // an injury is not a date of his availability
  EXPECT_EQ(inactive(4), 1);
  EXPECT_EQ(seasonEnd.InjuryReturnMonth, 12);
}

TEST_F(PlayerAvailabilityTest, InjuryHoldsOutOnlyWithInjuryOptionOne) {
  p.league.LeagueRules.InjuryMode = 2;
  PlayerRecord& r = addPlayer(1);
  r.InjuryReturnMonth = 4;
  r.InjuryReturnDay = 1;
  CheckPlayerAvailability(p, loaded());
  EXPECT_EQ(inactive(1), 0);
  EXPECT_EQ(r.GamesMissed, 0);
}

TEST_F(PlayerAvailabilityTest, AvailabilityWindow) {
  p.league.LeagueRules.UseTransactionDates = 1;
  struct Case {
    int month, day;
    bool available;
  };
  for (const Case c : {Case{3, 9, false}, Case{3, 10, true}, Case{9, 5, true}, Case{9, 6, false},
                       Case{1, 20, false}, Case{12, 1, false}}) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.day);
    PlayerRecord& r = addPlayer(1);
    r.AvailableStartMonth = 3;
    r.AvailableStartDay = 10;
    r.AvailableEndMonth = 9;
    r.AvailableEndDay = 5;
    today(c.month, c.day);
    CheckPlayerAvailability(p, loaded());
    EXPECT_EQ(inactive(1), c.available ? 0 : 1);
    EXPECT_EQ(dateInactive(1), c.available ? 0 : 1);
    EXPECT_EQ(r.GamesMissed, c.available ? 0 : 1);
  }
}

// The window's dates are compared month first, then day: a day above 99 does not reach the next month.
TEST_F(PlayerAvailabilityTest, AvailabilityWindowComparesMonthThenDay) {
  p.league.LeagueRules.UseTransactionDates = 1;
  struct Case {
    int startMonth, startDay, endMonth, endDay;
    bool available;
  };
  today(4, 1);
  for (const Case c : {Case{3, 150, 9, 5, true}, Case{2, 1, 3, 150, false}}) {
    SCOPED_TRACE(testing::Message() << c.startDay << " / " << c.endDay);
    PlayerRecord& r = addPlayer(1);
    r.AvailableStartMonth = static_cast<std::uint8_t>(c.startMonth);
    r.AvailableStartDay = static_cast<std::uint8_t>(c.startDay);
    r.AvailableEndMonth = static_cast<std::uint8_t>(c.endMonth);
    r.AvailableEndDay = static_cast<std::uint8_t>(c.endDay);
    CheckPlayerAvailability(p, loaded());
    EXPECT_EQ(inactive(1), c.available ? 0 : 1);
    EXPECT_EQ(dateInactive(1), c.available ? 0 : 1);
  }
}

TEST_F(PlayerAvailabilityTest, WindowIgnoredWithoutTransactionDates) {
  PlayerRecord& r = addPlayer(1);
  r.AvailableStartMonth = 5;
  r.AvailableStartDay = 1;
  r.AvailableEndMonth = 9;
  r.AvailableEndDay = 5;
  r.InactiveStartMonth[1] = 3;
  r.InactiveStartDay[1] = 1;
  r.InactiveStopMonth[1] = 3;
  r.InactiveStopDay[1] = 31;
  CheckPlayerAvailability(p, loaded());
  EXPECT_EQ(inactive(1), 0);
  EXPECT_EQ(dateInactive(1), 0);
}

TEST_F(PlayerAvailabilityTest, InactivePeriods) {
  p.league.LeagueRules.UseTransactionDates = 1;
  struct Case {
    int startMonth, startDay, stopMonth, stopDay;
    bool applies;
  };
  for (const Case c :
       {Case{3, 1, 3, 31, true}, Case{2, 20, 3, 15, true}, Case{3, 15, 4, 2, true}, Case{3, 16, 4, 2, false},
        Case{0, 1, 3, 31, false}, Case{3, 1, 3, 0, false}, Case{3, 20, 3, 10, false}}) {
    SCOPED_TRACE(testing::Message() << c.startMonth << "/" << c.startDay << "-" << c.stopMonth << "/"
                                    << c.stopDay);
    PlayerRecord& r = addPlayer(1);
    r.AvailableStartMonth = 1;
    r.AvailableStartDay = 1;
    r.AvailableEndMonth = 12;
    r.AvailableEndDay = 31;
    // The period under test in the last of the five entries.
    r.InactiveStartMonth[5] = static_cast<std::uint8_t>(c.startMonth);
    r.InactiveStartDay[5] = static_cast<std::uint8_t>(c.startDay);
    r.InactiveStopMonth[5] = static_cast<std::uint8_t>(c.stopMonth);
    r.InactiveStopDay[5] = static_cast<std::uint8_t>(c.stopDay);
    CheckPlayerAvailability(p, loaded());
    EXPECT_EQ(inactive(1), c.applies ? 1 : 0);
    EXPECT_EQ(dateInactive(1), c.applies ? 1 : 0);
  }
}

TEST_F(PlayerAvailabilityTest, SuspensionSitsOutWithoutAMissedGame) {
  PlayerRecord& r = addPlayer(1);
  r.SuspensionGames = 2;
  r.GamesMissed = 4;
  CheckPlayerAvailability(p, loaded());
  EXPECT_EQ(inactive(1), 1);
  EXPECT_EQ(r.GamesMissed, 4);
}

TEST_F(PlayerAvailabilityTest, DailyLineupsWhenTheGamePlanUsesThem) {
  PlayerRecord& r = addPlayer(7);
  DailyLineupRecord& daily = p.teamSlots.DailyLineups.at(static_cast<std::size_t>(1 * 32 + 7));
  daily.InactiveDates[100] = 315;
  CheckPlayerAvailability(p, loaded());
  EXPECT_EQ(inactive(7), 0);

  p.teamSlots.GamePlans[kTeam].UseDailyLineups = 1;
  CheckPlayerAvailability(p, loaded());
  EXPECT_EQ(inactive(7), 1);
  EXPECT_EQ(dateInactive(7), 0);
  EXPECT_EQ(r.GamesMissed, 1);

  daily.InactiveDates[100] = 316;
  CheckPlayerAvailability(p, loaded());
  EXPECT_EQ(inactive(7), 0);
}

TEST_F(PlayerAvailabilityTest, OutsideALeagueGameOnlyTheInactiveMarkCounts) {
  p.league.LeagueRules.UseTransactionDates = 1;
  p.league.LeagueRules.InjuryMode = 1;
  startGame(GameType::Exhibition);
  PlayerRecord& outOfWindow = addPlayer(1);
  outOfWindow.AvailableStartMonth = 5;
  outOfWindow.AvailableStartDay = 1;
  outOfWindow.SuspensionGames = 1;
  outOfWindow.GamesMissed = 100;
  PlayerRecord& setInactive = addPlayer(2);
  setInactive.Availability = 99;
  setInactive.GamesMissed = 99;
  PlayerRecord& injured = addPlayer(3);
  injured.InjuryReturnMonth = 3;
  injured.InjuryReturnDay = 1;  // passed: expires in any game in progress
  inactive(4) = 1;              // left from an earlier load
  dateInactive(4) = 1;

  CheckPlayerAvailability(p, loaded());

  EXPECT_EQ(inactive(1), 0);
  EXPECT_EQ(dateInactive(1), 0);
  EXPECT_EQ(outOfWindow.GamesMissed, 0);  // above 99: reset, not counted
  EXPECT_EQ(inactive(2), 1);
  EXPECT_EQ(setInactive.GamesMissed, 99);
  EXPECT_EQ(injured.InjuryReturnMonth, 0);
  EXPECT_EQ(inactive(4), 0);
  EXPECT_EQ(dateInactive(4), 0);

  // No game at all: a passed return date stays; a month above 12 is cleared at any load.
  p.session.flags.GameInProgress = false;
  injured.InjuryReturnMonth = 3;
  injured.InjuryReturnDay = 1;
  PlayerRecord& damaged = addPlayer(5);
  damaged.InjuryReturnMonth = 13;
  damaged.InjuryReturnDay = 2;
  CheckPlayerAvailability(p, loaded());
  EXPECT_EQ(injured.InjuryReturnMonth, 3);
  EXPECT_EQ(damaged.InjuryReturnMonth, 0);
  EXPECT_EQ(damaged.InjuryReturnDay, 0);
}

}  // namespace
