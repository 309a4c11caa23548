#include "gamescreen/bench/quick_sub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "bench_game.h"
#include "program/program.h"

namespace {

using bench_test::BenchGameTest;
using bench_test::Ix;
using ZQQUICKSUB::Placing;

class QuickSubTest : public BenchGameTest {
 protected:
  QuickSubTest() {
    auto owned = std::make_unique<base::ScriptedPrompts>();
    prompts = owned.get();
    p.prompts = std::move(owned);
    for (int j = 1; j <= 5; ++j) court(Side::Visitor, j) = j;
    deadBall(Side::Visitor);
    p.league.LeagueRules.MinutesPerPeriod = 12;
    p.league.LeagueRules.OvertimeMinutes = 5;
    p.league.LeagueRules.PeriodsPerGame = 4;
    for (int i = 1; i <= 30; ++i) player(Side::Visitor, i).Rotation = {};
  }
  // Opens the window, picks player `place` and clicks court slot `slot` with the minute list at `minuteRow`.
  Placing place(int place, int slot, int minuteRow = 0, bool tired = false, bool fouls = false) {
    view = ZQQUICKSUB::Activate(p);
    for (std::size_t r = 1; r < view.RosterOrder.size(); ++r) {
      if (view.RosterOrder[r] == place) ZQQUICKSUB::RosterGridClick(p, view, static_cast<int>(r));
    }
    return ZQQUICKSUB::LineupGridClick(p, view, slot, 1, minuteRow, tired, fouls);
  }
  // The minutes 1..20 of `period` in which player `place` is entered at court slot `slot`.
  std::vector<int> minutesAt(int place, int period, int slot) {
    std::vector<int> out;
    for (int m = 1; m <= 20; ++m) {
      if (player(Side::Visitor, place).Rotation(period, m) == slot) out.push_back(m);
    }
    return out;
  }
  base::ScriptedPrompts* prompts = nullptr;
  ZQQUICKSUB::View view;
};

TEST_F(QuickSubTest, TheWindowListsTheSidesPlayersWithTheirRatings) {
  player(Side::Visitor, 6).OffenseRating = 25;
  player(Side::Visitor, 7).OffenseRating = 35;
  player(Side::Visitor, 7).InsideRating = 11;
  player(Side::Visitor, 6).PrimaryPosition = 0;
  player(Side::Visitor, 6).SecondaryPosition = 0;
  player(Side::Visitor, 6).SpotPosition = 0;
  StatLine real = player(Side::Visitor, 6).Stats[kRealSet];
  real.Games = 10;
  real.Minutes = 245;
  player(Side::Visitor, 6).Stats[kRealSet] = real;
  p.teamSlots.PlayerInactive[Side::Visitor][13] = 1;
  view = ZQQUICKSUB::Activate(p);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 1);
  EXPECT_EQ(view.Label1, "Atlanta choose subs and select 'ok' when ready.");
  EXPECT_EQ(view.LineupGrid[1][1], "Abbott");
  EXPECT_EQ(view.MinuteList.front(), "1 Minute");
  EXPECT_EQ(view.MinuteList.back(), "12 Minutes");
  EXPECT_EQ(view.MinuteList[Ix(view.MinuteRow)], "6 Minutes");
  // The twelve available players, those on court too, by short name.
  ASSERT_EQ(view.RosterGrid.size(), 13u);
  EXPECT_EQ(view.RosterGrid[0][19], "Min");
  EXPECT_EQ(view.RosterGrid[1][0], "Abbott         ");
  EXPECT_EQ(view.RosterGrid[1][1], "PG SG SG");
  const auto& fenwick = view.RosterGrid[6];
  EXPECT_EQ(fenwick[0], "Fenwick        ");
  EXPECT_EQ(fenwick[1], "");
  EXPECT_EQ(fenwick[2], "24.5");
  EXPECT_EQ(fenwick[6], "2");  // 2.5 rounds to the even 2
  EXPECT_EQ(view.RosterGrid[7][6], "4");
  EXPECT_EQ(view.RosterGrid[7][7], "10+");
  EXPECT_EQ(fenwick[17], "100");
}

TEST_F(QuickSubTest, PlacingNeedsAPickedPlayerAndASlot) {
  view = ZQQUICKSUB::Activate(p);
  EXPECT_EQ(ZQQUICKSUB::LineupGridClick(p, view, 1, 1, 0, false, false), Placing::Refused);
  ASSERT_EQ(prompts->shown.size(), 1u);
  EXPECT_EQ(prompts->shown[0].text, "You must select a player!");
  EXPECT_EQ(ZQQUICKSUB::LineupGridClick(p, view, 1, 0, 0, false, false), Placing::Beep);
  EXPECT_EQ(ZQQUICKSUB::LineupGridClick(p, view, 0, 1, 0, false, false), Placing::Beep);
}

TEST_F(QuickSubTest, TiredPlayersAreRefusedOnlyWhileAutoSubWhenTiredIsTicked) {
  energy(Side::Visitor, 6) = 99;
  EXPECT_EQ(place(6, 2, 0, true), Placing::Refused);
  ASSERT_EQ(prompts->shown.size(), 1u);
  EXPECT_EQ(prompts->shown[0].text,
            "Uncheck 'Auto Sub When Tired' to allow for tired players to be entered.");
  EXPECT_EQ(prompts->shown[0].title, "Fenwick is tired!. ");
  EXPECT_EQ(place(6, 2, 0, false), Placing::Placed);
  energy(Side::Visitor, 7) = 100;
  EXPECT_EQ(place(7, 3, 0, true), Placing::Placed);
}

TEST_F(QuickSubTest, TheFoulTroubleLimitFollowsPeriodAndClock) {
  struct Case {
    int periods, period, clock, limit;
  };
  const Case cases[] = {{2, 1, 9000, 2},  {2, 2, 3601, 4}, {2, 2, 3600, 99}, {2, 3, 3000, 99},
                        {4, 1, 5000, 2},  {4, 2, 5000, 3}, {4, 3, 5000, 4},  {4, 4, 3601, 5},
                        {4, 4, 3600, 99}, {4, 5, 3000, 99}};
  for (const Case& c : cases) {
    p.league.LeagueRules.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = c.clock;
    EXPECT_EQ(ZQQUICKSUB::FoulTroubleLimit(p), c.limit) << c.periods << "/" << c.period << "/" << c.clock;
  }
  // A two-period league, period 2: 4 fouls refused with more than 3600 tenths left, accepted after.
  p.league.LeagueRules.PeriodsPerGame = 2;
  p.league.LeagueRules.MinutesPerPeriod = 20;
  g.Period = 2;
  g.GameClock = 3601;
  setFouls(Side::Visitor, 8, 4);
  EXPECT_EQ(place(8, 5, 0, false, true), Placing::Refused);
  EXPECT_EQ(prompts->shown.back().title, "Hollis is in foul trouble!. ");
  g.GameClock = 3600;
  EXPECT_EQ(place(8, 5, 0, false, true), Placing::Placed);
}

TEST_F(QuickSubTest, ASubstitutionWritesTheRotationFromTheCurrentMinute) {
  struct Case {
    int period, clock, minuteRow;
    std::vector<int> minutes;
  };
  const Case cases[] = {{1, 3900, 5, {6, 7, 8, 9, 10, 11}},
                        {2, 3900, 0, {6}},
                        {3, 7200, 1, {1, 2}},
                        {4, 600, 11, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
                        // In overtime the minutes count from the period length too, 12 minutes
                        // here (the overtime lasts 5).
                        {5, 2400, 2, {8, 9, 10}},
                        {7, 600, 0, {11}}};
  for (const Case& c : cases) {
    for (int i = 1; i <= 30; ++i) player(Side::Visitor, i).Rotation = {};
    player(Side::Visitor, 2).Rotation(std::min(c.period, 5), c.minutes.front()) = 2;
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = c.clock;
    ASSERT_EQ(place(6, 2, c.minuteRow), Placing::Placed);
    EXPECT_EQ(minutesAt(6, std::min(c.period, 5), 2), c.minutes) << c.period << " " << c.clock;
    EXPECT_EQ(player(Side::Visitor, 2).Rotation(std::min(c.period, 5), c.minutes.front()), 0);
  }
  // A 24-minute period with 3:00 left is in its minute 21, past the rotation's last: nothing is written.
  p.league.LeagueRules.MinutesPerPeriod = 24;
  for (int i = 1; i <= 30; ++i) player(Side::Visitor, i).Rotation = {};
  g.Period = 1;
  g.GameClock = 1800;
  ASSERT_EQ(place(6, 2, 5), Placing::Placed);
  EXPECT_EQ(minutesAt(6, 1, 2), std::vector<int>{});
}

TEST_F(QuickSubTest, TheCourtChangesAtOnceOnlyWhereLineupChangesTakeEffectAtOnce) {
  EXPECT_EQ(place(6, 2), Placing::Placed);
  EXPECT_EQ(court(Side::Visitor, 2), 2);
  EXPECT_EQ(view.LineupGrid[2][1], "Fenwick");

  p.session.bench.LineupChangeNow = 1;
  EXPECT_EQ(place(3, 1), Placing::Placed);  // moved from slot 3, which he leaves empty
  EXPECT_EQ(court(Side::Visitor, 1), 3);
  EXPECT_EQ(court(Side::Visitor, 3), 0);
  EXPECT_EQ(view.LineupGrid[1][1], "Carver");
  EXPECT_FALSE(ZQQUICKSUB::Ok(p, false, false));
  EXPECT_EQ(prompts->shown.back().text, "You must fill all 5 lineup spots!");
}

TEST_F(QuickSubTest, OkKeepsTheFreeThrowShooterOnCourtAndHandsTheSideToTheLineupPass) {
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.Situation = Situation::FreeThrowWait;
  g.BallHandler = 7;
  EXPECT_FALSE(ZQQUICKSUB::Ok(p, true, true));
  EXPECT_EQ(prompts->shown.back().text, "Garrow is at the line..he must be in the game!");
  EXPECT_EQ(p.session.lineups.SubRequested[Side::Visitor], 0);
  g.BallHandler = 4;
  p.session.flow.LineupUpdateSide = Side::Home;
  EXPECT_TRUE(ZQQUICKSUB::Ok(p, true, false));
  EXPECT_EQ(p.session.flow.LineupUpdateSide, std::nullopt);
  EXPECT_EQ(p.session.lineups.SubRequested[Side::Visitor], 1);
  EXPECT_EQ(p.session.lineups.AutoSubTired[Side::Visitor], 1);
  EXPECT_EQ(p.session.lineups.AutoSubFoulTrouble[Side::Visitor], 0);
}

// The rotation written here is what the lineup pass follows in regulation; in overtime it stands at
// minutes counted from the period length, which the pass does not reach.
TEST_F(QuickSubTest, TheLineupPassPutsTheSubstituteOnCourtInRegulation) {
  for (int period : {2, 5}) {
    g.Period = static_cast<std::int16_t>(period);
    g.GameClock = period == 5 ? 2400 : 3900;
    for (int i = 1; i <= 30; ++i) player(Side::Visitor, i).Rotation = {};
    for (int j = 1; j <= 5; ++j) court(Side::Visitor, j) = j;
    p.session.lineups.UseRotationGrid[Side::Visitor] = 1;
    ASSERT_EQ(place(7, 3, 5), Placing::Placed);
    ASSERT_TRUE(ZQQUICKSUB::Ok(p, false, false));
    EXPECT_EQ(court(Side::Visitor, 3), 3);
    p.session.flow.LastLineupClock = 0;
    ZQLOADLINEUPS::SetCourtLineups(p);
    if (period == 5) {
      EXPECT_NE(court(Side::Visitor, 3), 7);
    } else {
      EXPECT_EQ(court(Side::Visitor, 3), 7);
    }
  }
}

}  // namespace
