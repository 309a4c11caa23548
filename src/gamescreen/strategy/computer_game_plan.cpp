#include "gamescreen/strategy/computer_game_plan.h"

#include <algorithm>
#include <array>

#include "engine/computer_game_plan.h"
#include "program/program.h"
#include "storage/random_number.h"

namespace ZQGAMEPLAN {

namespace {

// One test of a coverage group for one place: the bar draw d of 1..10 and the rating draw e of
// 1..`spread`, both drawn whatever the first comparison gives.
struct PlaceTest {
  int d, e;
};
PlaceTest DrawTest(Program& p, int spread) {
  const int d = ZQLOAD::RandomWhole(p, 10);
  const int e = ZQLOAD::RandomWhole(p, static_cast<std::int16_t>(spread));
  return {d, e};
}

}  // namespace

void ComputerGamePlan(Program& p) {
  TeamSlots& ts = p.teamSlots;
  const StrategyState& st = p.strategy;
  const int team = st.PlanTeam;
  ZQcomputerCoach::GenerateGamePlan(p, st.PlanSlot, team, /*keepPlanPlayerGrids=*/true);

  const int plan = st.CurrentPlan;
  const TeamSlot slot{st.OpponentSlot};
  const bool known = team >= 0 && team < static_cast<int>(ts.GamePlans.size()) && plan >= 0 &&
                     plan < kPlanCount && slot.InRange();
  if (st.ShownOpponent > 0 && known) {
    GamePlanRecord& g = ts.GamePlans[static_cast<std::size_t>(team)];
    const int bar_double = g.DoubleTeams[plan], bar_tight = g.CoverageTight[plan],
              bar_deny = g.CoverageDeny[plan], bar_loose = g.CoverageLoose[plan],
              bar_off = g.CoverageOff[plan];
    for (int r = 1; r <= kRosterPlaces; ++r) {
      const PlayerRecord& player = ts.Player(slot, r);
      const std::array<int, 3> rating = {player.InsideRating, player.OutsideRating, player.ThreeRating};
      std::array<int, 3> cover = {3, 3, 3}, dbl = {0, 0, 0};
      int usage = std::clamp(st.DefaultUsage, 0, 3);

      for (int k = 0; k < 3; ++k) {
        const PlaceTest t = DrawTest(p, 5);
        if (bar_double >= t.d && rating[k] >= 4 + t.e) dbl[k] = 1;
      }
      // A group sets `value` in each place whose test passes; the group drawn second overwrites.
      auto closeGroup = [&](int bar, int value) {
        for (int k = 0; k < 3; ++k) {
          const PlaceTest t = DrawTest(p, 5);
          if (bar >= t.d && rating[k] >= 4 + t.e) cover[k] = value;
        }
      };
      auto looseGroup = [&](int bar, int value) {
        for (int k = 0; k < 3; ++k) {
          const PlaceTest t = DrawTest(p, 3);
          if (bar >= t.d && rating[k] < 2 + t.e) cover[k] = value;
        }
      };
      if (ZQLOAD::RandomWhole(p, 2) == 1) {
        closeGroup(bar_tight, 4);
        closeGroup(bar_deny, 5);
      } else {
        closeGroup(bar_deny, 5);
        closeGroup(bar_tight, 4);
      }
      if (ZQLOAD::RandomWhole(p, 2) == 1) {
        looseGroup(bar_loose, 2);
        looseGroup(bar_off, 1);
      } else {
        looseGroup(bar_off, 1);
        looseGroup(bar_loose, 2);
      }
      for (int n = 0; n < 3; ++n) {
        const int u = ZQLOAD::RandomWhole(p, 2);
        const int v = ZQLOAD::RandomWhole(p, 50);
        if (u == 1 && player.OffenseRating > 50 + v) usage = std::min(usage + 1, 3);
      }

      g.CoverInside(plan, r) = static_cast<std::uint8_t>(cover[0]);
      g.CoverOutside(plan, r) = static_cast<std::uint8_t>(cover[1]);
      g.CoverThree(plan, r) = static_cast<std::uint8_t>(cover[2]);
      g.DoubleInside(plan, r) = static_cast<std::uint8_t>(dbl[0]);
      g.DoubleOutside(plan, r) = static_cast<std::uint8_t>(dbl[1]);
      g.DoubleThree(plan, r) = static_cast<std::uint8_t>(dbl[2]);
      g.DefenseUsage(plan, r) = static_cast<std::uint8_t>(usage);
    }
  }
}

}  // namespace ZQGAMEPLAN
