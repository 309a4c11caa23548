#include "league/transactions/daily_lineups.h"

#include <gtest/gtest.h>

#include <string>

#include "base/scripted_prompts.h"
#include "program/team_slot.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/records/player_record.h"
#include "storage/records/schedule_record.h"
#include "support/fixture_league.h"

namespace {

int Count(const DailyLineupRecord& list, int code) {
  int n = 0;
  for (int k = 1; k <= 100; ++k) n += list.InactiveDates[k] == code;
  return n;
}

TEST(DailyLineupListTest, AddingTakesTheFirstFreeEntryAndRemovingFreesEveryCopy) {
  DailyLineupRecord list{};
  list.InactiveDates[1] = 301;
  ZqDailyLineups::AddDate(list, 405);
  ZqDailyLineups::AddDate(list, 405);
  EXPECT_EQ(list.InactiveDates[2], 405);
  EXPECT_EQ(list.InactiveDates[3], 405);
  ZqDailyLineups::RemoveDate(list, 405);
  EXPECT_EQ(Count(list, 405), 0);
  EXPECT_EQ(list.InactiveDates[1], 301);
  for (int k = 1; k <= 100; ++k) list.InactiveDates[k] = 999;
  ZqDailyLineups::AddDate(list, 405);  // full: dropped
  EXPECT_EQ(Count(list, 405), 0);
}

class DailyLineupsTest : public fixture_league::FixtureLeagueTest {
 protected:
  static constexpr TeamSlot kSlot{1};
  DailyLineupsTest() {
    team = p.teamSlots.SlotTeam[kSlot];
    prompts().defaultYes = true;
    // The team's 82 games, one a day from October 1 on, and a game of two other teams.
    const int months[] = {10, 11, 12, 1, 2, 3, 4};
    int g = 0;
    for (int n = 0; n < fixture_league::kGames; ++n) {
      ScheduleGameRecord& game = p.league.Schedule[static_cast<std::size_t>(++g)];
      game.Month = static_cast<std::uint8_t>(months[n / 28]);
      game.Day = static_cast<std::uint8_t>(n % 28 + 1);
      game.Teams[1] = static_cast<std::int16_t>(n % 2 == 0 ? team : 3 + n % 4 / 2);
      game.Teams[2] = static_cast<std::int16_t>(n % 2 == 0 ? 3 + n % 4 / 2 : team);
      game.Status.set("U");
    }
    ScheduleGameRecord& others = p.league.Schedule[static_cast<std::size_t>(++g)];
    others.Month = 10;
    others.Day = 1;
    others.Teams[1] = 3;
    others.Teams[2] = 4;
    others.Status.set("U");
    p.league.ScheduleCount = g;
    for (int place = 1; place <= 30; ++place) {  // every player with the team all season
      PlayerRecord& r = p.teamSlots.Player(kSlot, place);
      r.AvailableStartMonth = r.AvailableStartDay = 1;
      r.AvailableEndMonth = 12;
      r.AvailableEndDay = 31;
    }
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  DailyLineupRecord& list(int place) {
    return p.teamSlots.DailyLineups.at(
        static_cast<std::size_t>(kSlot.Number() * TeamSlots::kPlacesPerSlot + place));
  }
  int team = 0;
};

TEST_F(DailyLineupsTest, TheGridShowsTheTeamsPlayersForTheChosenDate) {
  // A date without a game of the team.
  ZqDailyLineups::GridView v = ZqDailyLineups::DisplayDailyGrid(p, kSlot, team, 8, 15);
  EXPECT_EQ(v.Opponent, " Opponent: NONE ");
  EXPECT_EQ(v.Caption, p.league.Teams[static_cast<std::size_t>(team)].City.trimmed() + " Daily Lineups");
  EXPECT_EQ(p.session.game.CurrentMonthOrder, 12);
  ASSERT_EQ(static_cast<int>(v.Rows.size()), fixture_league::kPlayersPerTeam);
  for (std::size_t r = 1; r < v.Rows.size(); ++r)
    EXPECT_GE(+p.teamSlots.Player(kSlot, v.Rows[r - 1].Place).Stats[kRealSet].Games,
              +p.teamSlots.Player(kSlot, v.Rows[r].Place).Stats[kRealSet].Games);
  EXPECT_EQ(v.Dressed, "Available: " + std::to_string(fixture_league::kPlayersPerTeam));
  EXPECT_EQ(v.AllActiveDate, "All Active - " + p.phrases.MonthNames[12] + " 15");

  // The team's first game names its opponent; a player listed twice on that date is "N/A", and one
  // click frees both entries.
  const ScheduleGameRecord* first = nullptr;
  for (int g = 1; g <= p.league.ScheduleCount && first == nullptr; ++g) {
    const ScheduleGameRecord& game = p.league.Schedule[static_cast<std::size_t>(g)];
    if (game.Teams[1] == team || game.Teams[2] == team) first = &game;
  }
  ASSERT_NE(first, nullptr);
  const int other = first->Teams[1] == team ? first->Teams[2] : first->Teams[1];
  v = ZqDailyLineups::DisplayDailyGrid(p, kSlot, team, first->Month, first->Day);
  EXPECT_EQ(v.Opponent, " Opponent: " + p.league.Teams[static_cast<std::size_t>(other)].City.trimmed() + " ");
  const int place = v.Rows[0].Place;
  const int code = p.session.game.CurrentMonthOrder * 100 + first->Day;
  ZqDailyLineups::AllInactiveDate(p, kSlot, code);
  ZqDailyLineups::AllInactiveDate(p, kSlot, code);
  EXPECT_EQ(Count(list(place), code), 2);
  v = ZqDailyLineups::DisplayDailyGrid(p, kSlot, team, first->Month, first->Day);
  EXPECT_EQ(v.Rows[0].Cells[0], "N/A");
  EXPECT_EQ(v.Dressed, "Available: 0");
  EXPECT_EQ(ZqDailyLineups::ClickToday(p, kSlot, RosterPlace{place}, code, "N/A"), "X");
  EXPECT_EQ(Count(list(place), code), 0);
  EXPECT_EQ(ZqDailyLineups::AvailableCount(p, kSlot, team, code), 1);
  ZqDailyLineups::AllActiveDate(p, kSlot, code);
  EXPECT_EQ(ZqDailyLineups::AvailableCount(p, kSlot, team, code), fixture_league::kPlayersPerTeam);
}

TEST_F(DailyLineupsTest, ThePlayersWindowKeepsHimOutOnlyWithTransactionDates) {
  const ZqDailyLineups::GridView before = ZqDailyLineups::DisplayDailyGrid(p, kSlot, team, 11, 10);
  const int place = before.Rows[1].Place;
  PlayerRecord& r = p.teamSlots.Player(kSlot, place);
  r.AvailableStartMonth = 4;  // from December 1
  p.league.LeagueRules.UseTransactionDates = 1;
  ZqDailyLineups::GridView v = ZqDailyLineups::DisplayDailyGrid(p, kSlot, team, 11, 10);
  EXPECT_EQ(v.Rows[1].Cells[0], "---------------");
  EXPECT_EQ(v.Rows[1].Cells[5], "Not available on " + p.phrases.MonthNames[3] + " 10");
  EXPECT_EQ(v.Dressed, "Available: " + std::to_string(fixture_league::kPlayersPerTeam - 1));
  EXPECT_EQ(ZqDailyLineups::ClickToday(p, kSlot, RosterPlace{place}, 310, v.Rows[1].Cells[0]),
            "---------------");
  EXPECT_EQ(prompts().shown.back().text, r.LastName.trimmed() + " is not available for this day!");
  EXPECT_EQ(Count(list(place), 310), 0);

  p.league.LeagueRules.UseTransactionDates = 0;
  r.Availability = 99;
  v = ZqDailyLineups::DisplayDailyGrid(p, kSlot, team, 11, 10);
  EXPECT_EQ(v.Rows[1].Cells[0], "X");
  EXPECT_EQ(v.Rows[1].Cells[5], "Inactive");
  EXPECT_EQ(v.Dressed, "Available: " + std::to_string(fixture_league::kPlayersPerTeam - 1));
}

TEST_F(DailyLineupsTest, SeasonToolsListEveryGameOfTheTeam) {
  int games = 0;
  for (int g = 1; g <= p.league.ScheduleCount; ++g) {
    const ScheduleGameRecord& game = p.league.Schedule[static_cast<std::size_t>(g)];
    games += game.Teams[1] == team || game.Teams[2] == team;
  }
  ASSERT_EQ(games, fixture_league::kGames);
  auto used = [&](int place) {
    int n = 0;
    for (int k = 1; k <= 100; ++k) n += list(place).InactiveDates[k] != 0;
    return n;
  };
  ZqDailyLineups::InactivatePlayerSeason(p, kSlot, RosterPlace{2}, team);
  EXPECT_EQ(used(2), 82);
  ZqDailyLineups::InactivatePlayerSeason(p, kSlot, RosterPlace{2},
                                         team);  // the first 18 again, the rest dropped
  EXPECT_EQ(used(2), 100);
  ZqDailyLineups::ActivatePlayerSeason(p, kSlot, 2);
  EXPECT_EQ(used(2), 0);
  prompts().yesNo.push_back(false);
  EXPECT_FALSE(ZqDailyLineups::AllInactiveSeason(p, kSlot, team));
  EXPECT_EQ(used(5), 0);
  EXPECT_TRUE(ZqDailyLineups::AllInactiveSeason(p, kSlot, team));
  EXPECT_EQ(used(5), 82);
  EXPECT_EQ(used(30), 82);  // every roster place
  EXPECT_EQ(prompts().shown.back().text, "Inactivate all players for every game?");
  EXPECT_TRUE(ZqDailyLineups::AllActiveSeason(p, kSlot));
  EXPECT_EQ(used(5), 0);
}

TEST_F(DailyLineupsTest, GamePlanSettings) {
  p.teamSlots.GamePlans[static_cast<std::size_t>(team)].ActivateAdditionalPlayers = 2;
  EXPECT_TRUE(ZqDailyLineups::DisplayDailyGrid(p, kSlot, team, 11, 1).AllowGmRosterChanges);
  EXPECT_EQ(+p.teamSlots.GamePlans[static_cast<std::size_t>(team)].ActivateAdditionalPlayers, 1);
  ZqDailyLineups::SetAllowGmRosterChanges(p, team, false);
  EXPECT_EQ(+p.teamSlots.GamePlans[static_cast<std::size_t>(team)].ActivateAdditionalPlayers, 0);
  ZqDailyLineups::Ok(p, team, true);
  EXPECT_TRUE(ZqDailyLineups::UsesDailyLineups(p, team));
}

// Equal real-life games keep the order the exchanges leave: games 5, 5, 7 in places 1, 2, 3 read 3, 2, 1.
TEST_F(DailyLineupsTest, RowsWithEqualGamesKeepTheExchangeOrder) {
  for (int place = 1; place <= 30; ++place) p.teamSlots.Player(kSlot, place).TeamNumber = 0;
  const int games[4] = {0, 5, 5, 7};
  for (int place = 1; place <= 3; ++place) {
    PlayerRecord& r = p.teamSlots.Player(kSlot, place);
    r.TeamNumber = static_cast<std::int16_t>(team);
    StatLine real = r.Stats[kRealSet];
    real.Games = static_cast<std::int16_t>(games[place]);
    r.Stats[kRealSet] = real;
  }
  const ZqDailyLineups::GridView v = ZqDailyLineups::DisplayDailyGrid(p, kSlot, team, 11, 1);
  ASSERT_EQ(v.Rows.size(), 3u);
  EXPECT_EQ(v.Rows[0].Place, 3);
  EXPECT_EQ(v.Rows[1].Place, 2);
  EXPECT_EQ(v.Rows[2].Place, 1);
}

}  // namespace

namespace {

// The calendar opens on the team's first unplayed game, or on October 1 when none is left.
TEST_F(DailyLineupsTest, TheCalendarOpensOnTheFirstUnplayedGame) {
  for (int g = 1; g <= 5; ++g) p.league.Schedule[static_cast<std::size_t>(g)].Status.set("P");
  p.league.Schedule[40].Status.set("D");
  p.league.Schedule[41].Month = 9;  // the lowest date code of the unplayed games
  ZqDailyLineups::CalendarDate d = ZqDailyLineups::FirstUnplayedGame(p, kSlot, team);
  EXPECT_EQ(d.Month * 100 + d.Day, 913);
  EXPECT_EQ(d.Year, +p.league.Teams[static_cast<std::size_t>(team)].SeasonYear);
  for (int g = 1; g <= p.league.ScheduleCount; ++g)
    p.league.Schedule[static_cast<std::size_t>(g)].Status.set("P");
  d = ZqDailyLineups::FirstUnplayedGame(p, kSlot, team);
  EXPECT_EQ(d.Month * 100 + d.Day, 1001);
}

}  // namespace
