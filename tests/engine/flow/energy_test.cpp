#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/numtext.h"
#include "engine/flow/clock.h"
#include "engine/flow/energy_rule.h"
#include "program/roster_place.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;

TEST(ClockText, ReadsMinutesSecondsAndTenthsAsTheDisplayShowsThem) {
  struct Case {
    int tenths;
    bool tenthsShown;
    const char* text;
  };
  const Case cases[] = {{653, true, "1:05.3"}, {653, false, "1:05"},   {4, true, "00.4"},
                        {4, false, ":01"},     {73, true, "07.3"},     {73, false, ":07"},
                        {1200, true, "2:00"},  {7199, false, "11:59"}, {600, true, "1:00.0"},
                        {0, false, ":00"},     {150, false, ":15"},    {1205, false, "2:01"},
                        {1205, true, "2:00"},  {1199, true, "1:59.9"}, {72000, false, "120:00"},
                        {-5, false, "59"},     {-5, true, "59.5"}};
  for (const Case& c : cases) EXPECT_EQ(ZQclock::ClockText(c.tenths, c.tenthsShown), c.text) << c.tenths;
}

class EnergyTest : public FixtureLeagueTest {
 protected:
  FlowState& f = p.session.flow;
  void SetUp() override {
    p.teamSlots.MinutesTarget[Side::Visitor][3] = 3000;
    p.teamSlots.RestTarget[Side::Visitor][3] = 2000;
    p.teamSlots.MinutesTarget[Side::Visitor][8] = 3000;
    p.teamSlots.RestTarget[Side::Visitor][8] = 2000;
  }
  double EnergyAfter(RosterPlace player, int court, int bench) {
    f.StintCourtTime[Side::Visitor][player.Index()] = court;
    f.StintBenchTime[Side::Visitor][player.Index()] = bench;
    ZQclock::UpdatePlayerEnergy(p, Side::Visitor, player.Number());
    return p.session.game.Energy[Side::Visitor][player.Index()];
  }
};

TEST_F(EnergyTest, EnergyOfAPlayerOnCourtByStintTime) {
  EXPECT_EQ(EnergyAfter(RosterPlace{3}, 3030, 0), 79);    // the stint length plus 30: 80 - 60/60
  EXPECT_EQ(EnergyAfter(RosterPlace{3}, 3029, 0), 80);    // linear branch, just above 80
  EXPECT_EQ(EnergyAfter(RosterPlace{3}, 299, 500), 100);  // below a tenth of the stint
  EXPECT_EQ(EnergyAfter(RosterPlace{3}, 300, 0), 99);     // from a tenth of it the linear branch, at most 99
  EXPECT_EQ(EnergyAfter(RosterPlace{3}, 1665, 0), 90);    // halfway: 100 - 20 x 1365 / 2730
  EXPECT_EQ(EnergyAfter(RosterPlace{3}, 100000, 0), 0);   // a very long stint
}

TEST_F(EnergyTest, RestOnTheBench) {
  EXPECT_EQ(EnergyAfter(RosterPlace{8}, 3500, 2000), 100);  // fully rested: both counters start again
  EXPECT_EQ(f.StintCourtTime[Side::Visitor][8], 0);
  EXPECT_EQ(f.StintBenchTime[Side::Visitor][8], 0);
  // 600 short: energy from the counter before the rest
  EXPECT_EQ(EnergyAfter(RosterPlace{8}, 3500, 1400), 71);
  EXPECT_EQ(f.StintCourtTime[Side::Visitor][8], 3200);
  EnergyAfter(RosterPlace{8}, 200, 1400);
  EXPECT_EQ(f.StintCourtTime[Side::Visitor][8], 0);  // never negative
  EnergyAfter(RosterPlace{8}, 0, 1000);
  EXPECT_EQ(f.StintBenchTime[Side::Visitor][8], 1000);
  p.teamSlots.RestTarget[Side::Visitor][8] = 9000;
  EnergyAfter(RosterPlace{8}, 0, 5000);
  EXPECT_EQ(f.StintBenchTime[Side::Visitor][8], 4800);
}

TEST_F(EnergyTest, ATimeoutRestsTheActivePlayersOfBothSides) {
  p.teamSlots.PlayerInactive[Side::Visitor][7] = 1;
  f.StintCourtTime[Side::Visitor][2] = 1000;
  f.StintBenchTime[Side::Visitor][9] = 100;
  f.StintBenchTime[Side::Visitor][7] = 100;
  f.StintBenchTime[Side::Home][20] = 100;  // no player of the team at place 20
  ZQGAMETOOLS::ApplyTimeoutRest(p);
  EXPECT_EQ(f.StintCourtTime[Side::Visitor][2], 850);
  EXPECT_EQ(f.StintBenchTime[Side::Visitor][9], 250);
  EXPECT_EQ(f.StintBenchTime[Side::Visitor][7], 100);
  EXPECT_EQ(f.StintBenchTime[Side::Home][20], 100);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 3);
}

// The energy rule worked out in full for every player, as the clock did before its short cut for the
// bench: the counters and energy it leaves.
struct Counters {
  std::int32_t court, bench;
  double energy;
};
Counters FullRule(int court, int bench, int t, int r, bool onCourt) {
  if (!onCourt && bench >= r) return {0, 0, 100};
  double energy = 100;
  if (court >= t + 30) {
    energy = std::clamp(numtext::CLng(80 - (court - t + 30) / 60.0), 0, 79);
  } else if (court >= numtext::CLng(0.1 * t)) {
    energy = std::clamp(numtext::CLng(100 - 20 * (court - 0.1 * t) / ((t + 30) - 0.1 * t)), 80, 99);
  }
  if (!onCourt && bench >= r - 900) court -= 300;
  return {std::max(court, 0), std::min(bench, 4800), energy};
}

TEST_F(EnergyTest, TheRuleLeavesWhatTheFullRuleLeavesForEveryCounterAndTarget) {
  const int courts[] = {-150, 0, 1, 4, 5, 6, 299, 300, 301, 2999, 3030, 3031, 100000};
  const int benches[] = {0, 100, 1099, 1100, 1999, 2000, 4800, 4801, 9000};
  const int targets[] = {-40, -10, 0, 5, 9, 10, 11, 15, 3000};
  for (const int court : courts) {
    for (const int bench : benches) {
      for (const int t : targets) {
        for (const int r : {0, 2000, 9999}) {
          for (const bool onCourt : {false, true}) {
            f.StintCourtTime[Side::Visitor][8] = court;
            f.StintBenchTime[Side::Visitor][8] = bench;
            p.teamSlots.MinutesTarget[Side::Visitor][8] = t;
            p.teamSlots.RestTarget[Side::Visitor][8] = r;
            ZQclock::detail::UpdateEnergy(p, Side::Visitor, RosterPlace{8}, onCourt);
            const Counters want = FullRule(court, bench, t, r, onCourt);
            const std::string where = std::to_string(court) + " " + std::to_string(bench) + " " +
                                      std::to_string(t) + " " + std::to_string(r) + " " +
                                      std::to_string(onCourt);
            ASSERT_EQ(f.StintCourtTime[Side::Visitor][8], want.court) << where;
            ASSERT_EQ(f.StintBenchTime[Side::Visitor][8], want.bench) << where;
            ASSERT_EQ(p.session.game.Energy[Side::Visitor][8], want.energy) << where;
          }
        }
      }
    }
  }
}

}  // namespace
