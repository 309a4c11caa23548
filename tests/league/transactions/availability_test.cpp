#include "league/transactions/availability.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/scripted_prompts.h"
#include "program/team_slot.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/records/player_record.h"
#include "support/fixture_league.h"

namespace {

PlayerRecord Window(int startMonth, int startDay, int endMonth, int endDay) {
  PlayerRecord r{};
  r.AvailableStartMonth = static_cast<std::uint8_t>(startMonth);
  r.AvailableStartDay = static_cast<std::uint8_t>(startDay);
  r.AvailableEndMonth = static_cast<std::uint8_t>(endMonth);
  r.AvailableEndDay = static_cast<std::uint8_t>(endDay);
  return r;
}

// November 15 to February 28: both ends belong to the window.
TEST(AvailabilityRuleTest, TheWindowHoldsBothEnds) {
  const PlayerRecord r = Window(3, 15, 6, 28);
  const DailyLineupRecord none{};
  const struct {
    int code;
    bool dresses;
  } cases[] = {{314, false}, {315, true}, {628, true}, {701, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(ZQAVAIL::CanDress(r, none, true, c.code), c.dresses) << c.code;
    // Without transaction dates the window has no effect.
    EXPECT_TRUE(ZQAVAIL::CanDress(r, none, false, c.code)) << c.code;
  }
  const PlayerRecord season = Window(1, 1, 12, 31);
  for (int code : {101, 501, 1231}) EXPECT_TRUE(ZQAVAIL::CanDress(season, none, true, code)) << code;
}

TEST(AvailabilityRuleTest, PeriodsApplyOnlyWhenWholeAndInOrder) {
  const DailyLineupRecord none{};
  const struct {
    int startMonth, startDay, stopMonth, stopDay, code;
    bool held;
  } cases[] = {
      {5, 5, 4, 10, 420, false},                              // start after stop
      {5, 0, 6, 10, 520, false},                              // "None" as start day
      {5, 1, 5, 1, 501, true},                                // one day
      {5, 1, 5, 1, 502, false},  {4, 20, 5, 3, 1231, false},  // never past the end of the season
      {4, 20, 5, 3, 425, true},
  };
  for (const auto& c : cases) {
    PlayerRecord r = Window(1, 1, 12, 31);
    r.InactiveStartMonth[3] = static_cast<std::uint8_t>(c.startMonth);
    r.InactiveStartDay[3] = static_cast<std::uint8_t>(c.startDay);
    r.InactiveStopMonth[3] = static_cast<std::uint8_t>(c.stopMonth);
    r.InactiveStopDay[3] = static_cast<std::uint8_t>(c.stopDay);
    EXPECT_EQ(ZQAVAIL::InInactivePeriod(r, c.code), c.held)
        << c.startMonth << "/" << c.startDay << " " << c.code;
    EXPECT_EQ(ZQAVAIL::CanDress(r, none, true, c.code), !c.held);
    EXPECT_TRUE(ZQAVAIL::CanDress(r, none, false, c.code));
  }
}

// The inactive flag and the daily-lineup dates hold whatever the transaction-dates rule.
TEST(AvailabilityRuleTest, InactiveFlagAndDailyDatesAlwaysHold) {
  PlayerRecord r = Window(1, 1, 12, 31);
  DailyLineupRecord daily{};
  daily.InactiveDates[100] = 505;
  EXPECT_FALSE(ZQAVAIL::CanDress(r, daily, false, 505));
  EXPECT_TRUE(ZQAVAIL::CanDress(r, daily, false, 506));
  daily.InactiveDates[0] = 506;  // entry 0 is never used
  EXPECT_TRUE(ZQAVAIL::CanDress(r, daily, false, 506));
  r.Availability = 99;
  EXPECT_FALSE(ZQAVAIL::CanDress(r, DailyLineupRecord{}, false, 506));
  r.Availability = 98;  // any other value is active
  EXPECT_TRUE(ZQAVAIL::CanDress(r, DailyLineupRecord{}, false, 506));
}

class UsageWindowTest : public fixture_league::FixtureLeagueTest {
 protected:
  static constexpr TeamSlot kSlot{1};
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
};

TEST_F(UsageWindowTest, PreferredMinutesTextIsStoredOnlyFrom0To50RoundedHalfToEven) {
  const struct {
    const char* text;
    int stored;  // -1: the field keeps its value
  } cases[] = {{"50", 50}, {"51", -1},   {"-3", -1},   {"", 0},
               {"abc", 0}, {"12.5", 12}, {"13.5", 14}, {" 7", 7}};
  for (const auto& c : cases) {
    p.teamSlots.Player(kSlot, 2).UsageMinutes = 33;
    const bool stored = ZQAVAIL::SetMinutesText(p, kSlot, 2, c.text);
    EXPECT_EQ(stored, c.stored >= 0) << c.text;
    EXPECT_EQ(+p.teamSlots.Player(kSlot, 2).UsageMinutes, c.stored >= 0 ? c.stored : 33) << c.text;
  }
  // No player shown: nothing changes.
  EXPECT_FALSE(ZQAVAIL::SetMinutesText(p, kSlot, 0, "20"));
}

TEST_F(UsageWindowTest, MinutesAboveTheRealMinutesAGameAreRedWithTheToolTip) {
  PlayerRecord& r = p.teamSlots.Player(kSlot, 3);
  StatLine real = r.Stats[kRealSet];
  real.Games = 10;
  real.Minutes = 305;  // 30.5 a game: 30 whole minutes
  r.Stats[kRealSet] = real;
  r.UsageMinutes = 30;
  EXPECT_FALSE(ZQAVAIL::DisplayPlayer(p, kSlot, 3).MinutesRed);
  r.UsageMinutes = 31;
  const ZQAVAIL::PlayerView v = ZQAVAIL::DisplayPlayer(p, kSlot, 3);
  EXPECT_TRUE(v.MinutesRed);
  EXPECT_EQ(v.MinutesToolTip, " " + r.LastName.trimmed() + " may play tired with this setting. ");
  EXPECT_EQ(v.MinutesText, "31");
  real.Games = 0;  // no games: any minutes above 0 are red
  r.Stats[kRealSet] = real;
  r.UsageMinutes = 1;
  EXPECT_TRUE(ZQAVAIL::DisplayPlayer(p, kSlot, 3).MinutesRed);
}

TEST_F(UsageWindowTest, EditsGoIntoTheShownPlayerAtOnce) {
  PlayerRecord& r = p.teamSlots.Player(kSlot, 4);
  using ZQAVAIL::Edit;
  r.DontPlayCrunchTime = 1;
  ZQAVAIL::ApplyEdit(p, kSlot, RosterPlace{4}, Edit::PlayAtCrunchTime, 1);
  EXPECT_EQ(+r.PlayAtCrunchTime, 1);
  EXPECT_EQ(+r.DontPlayCrunchTime, 0);
  ZQAVAIL::ApplyEdit(p, kSlot, RosterPlace{4}, Edit::PlayAtCrunchTime, 0);  // clearing one leaves the other
  EXPECT_EQ(+r.PlayAtCrunchTime, 0);
  EXPECT_EQ(+r.DontPlayCrunchTime, 0);
  r.OnlyPlayInBlowouts = 1;
  ZQAVAIL::ApplyEdit(p, kSlot, RosterPlace{4}, Edit::NeverPlayInBlowouts, 1);
  EXPECT_EQ(+r.OnlyPlayInBlowouts, 0);
  EXPECT_EQ(+r.NeverPlayInBlowouts, 1);

  ZQAVAIL::ApplyEdit(p, kSlot, RosterPlace{4}, Edit::StartMonth, 2);  // position 2 = November
  ZQAVAIL::ApplyEdit(p, kSlot, RosterPlace{4}, Edit::EndDay, 30);     // day 31
  ZQAVAIL::ApplyEdit(p, kSlot, RosterPlace{4}, Edit::EndDay, 31);     // outside the list: kept
  EXPECT_EQ(+r.AvailableStartMonth, 3);
  EXPECT_EQ(+r.AvailableEndDay, 31);
  ZQAVAIL::ApplyEdit(p, kSlot, RosterPlace{4}, Edit::InactiveStopDay, 12, 5);
  EXPECT_EQ(+r.InactiveStopDay[5], 12);
  ZQAVAIL::ApplyEdit(p, kSlot, RosterPlace{4}, Edit::ShotSelection, 4, 2);
  EXPECT_EQ(+r.ShotSelection[2], 5);

  // A position he does not play is stored and drawn red.
  int notHis = 1;
  while (r.PrimaryPosition == notHis || r.SecondaryPosition == notHis || r.SpotPosition == notHis) ++notHis;
  ASSERT_LE(notHis, 5);
  ZQAVAIL::ApplyEdit(p, kSlot, RosterPlace{4}, Edit::Position, 1, notHis);
  EXPECT_EQ(+r.PreferredPositions[notHis], 1);
  EXPECT_TRUE(ZQAVAIL::DisplayPlayer(p, kSlot, 4).PositionRed[static_cast<std::size_t>(notHis)]);

  // Clearing "Active" holds him out of the count at once.
  ZQAVAIL::ApplyEdit(p, kSlot, RosterPlace{4}, Edit::Active, 0);
  EXPECT_EQ(+r.Availability, 99);
  EXPECT_EQ(p.teamSlots.PlayerInactive[kSlot][4], 1);
  EXPECT_FALSE(ZQAVAIL::DisplayPlayer(p, kSlot, 4).Active);

  // With no player shown the controls change nothing.
  const PlayerRecord before = r;
  ZQAVAIL::ApplyEdit(p, kSlot, RosterPlace{0}, Edit::Active, 1);
  ZQAVAIL::ClearInactiveDates(p, kSlot, 0);
  EXPECT_EQ(0, std::memcmp(&before, &r, sizeof r));
  ZQAVAIL::ClearInactiveDates(p, kSlot, 4);
  EXPECT_EQ(+r.InactiveStopDay[5], 0);
}

TEST_F(UsageWindowTest, RealLifeUsageAsksAndSetsTheWholeTeam) {
  PlayerRecord& r = p.teamSlots.Player(kSlot, 1);
  r.DontPlayWhenTired = 0;
  r.UsageMinutes = 3;
  prompts().yesNo.push_back(false);
  EXPECT_FALSE(ZQAVAIL::RealLifeUsageCommand(p, kSlot, r.TeamNumber));
  EXPECT_EQ(+r.UsageMinutes, 3);
  prompts().yesNo.push_back(true);
  EXPECT_TRUE(ZQAVAIL::RealLifeUsageCommand(p, kSlot, r.TeamNumber));
  const StatLine real = r.Stats[kRealSet];
  EXPECT_EQ(+r.UsageMinutes, real.Minutes / real.Games);
  EXPECT_EQ(prompts().shown.back().text, "Reset All Players To Real Life Usage?");
}

}  // namespace
