#include "league/draft/computer_choice.h"

#include <gtest/gtest.h>

#include "draft_league.h"
#include "program/team_slot.h"
#include "support/draws.h"

namespace {

using testing_draws::Fraction;
using testing_draws::Roll;
using ZQDRAFTFORM::ChoiceValue;
using ZQDRAFTFORM::ComputerSuggestPlayer;
using ZQDRAFTFORM::ReadRoster;
using ZQDRAFTFORM::RosterNeeds;

class ComputerChoiceTest : public draft_league::DraftLeagueTest {
 protected:
  // The value pool player `id` gets from team 1's roster with draws r1 = r2 = 0.5 and, when asked, k,
  // and k2 = 7 (no preferences), and the value before the position fill.
  double valueWith(int id, int k, double* unfilled) {
    const RosterNeeds needs = ReadRoster(p, room, 1);
    const auto position =
        static_cast<std::size_t>(p.league.AllPlayers[static_cast<std::size_t>(id)].PrimaryPosition);
    *unfilled =
        room.DraftValues[static_cast<std::size_t>(id)] * needs.maxStrength / needs.strength[position] + 3.0;
    p.rng.script({Fraction(0.5f), Fraction(0.5f)});
    if (k > 0) p.rng.script(Roll(k, 5));
    p.rng.script(Roll(7, 7));
    const double v = ChoiceValue(p, room, needs, id);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
    return v;
  }
};

TEST_F(ComputerChoiceTest, SmallRosterCutsAFilledPosition) {
  const int guard = addFreeAgent(1, 1);
  loadPool();
  double unfilled = 0;
  keepPlaces(1, {1, 2, 3, 4, 5});  // one point guard among five
  const double one = valueWith(guard, 0, &unfilled);
  EXPECT_NEAR(one, unfilled * 0.3, 1e-9);
  keepPlaces(1, {1, 2, 3, 4, 9});  // places 1 and 9 are point guards
  const double two = valueWith(guard, 0, &unfilled);
  EXPECT_NEAR(two, unfilled * 0.03, 1e-9);
}

TEST_F(ComputerChoiceTest, RosterOfEightWithTwoAtThePositionDependsOnTheDraw) {
  const int wing = addFreeAgent(2, 2);
  loadPool();
  keepPlaces(1, {1, 2, 3, 4, 5, 6, 7, 8});  // shooting guards at places 2 and 6
  double unfilled = 0;
  for (int k = 1; k <= 5; ++k) {
    const double v = valueWith(wing, k, &unfilled);
    EXPECT_NEAR(v, unfilled * (k >= 3 ? 0.1 : 0.2), 1e-9) << k;
  }
}

TEST_F(ComputerChoiceTest, EmptyRosterWeighsPreferencesAndEligibilityIsInclusive) {
  const int agent = addFreeAgent(1, 3);
  loadPool();
  keepPlaces(1, {});
  settings().GeneralManagers(1, 1) = 10;  // scoring: a hundredth of the offence rating
  const PlayerRecord& player = p.league.AllPlayers[static_cast<std::size_t>(agent)];
  const RosterNeeds needs = ReadRoster(p, room, 1);
  EXPECT_EQ(needs.players, 0);
  EXPECT_DOUBLE_EQ(needs.maxStrength, 1.0);
  p.rng.script({Fraction(0.0f), Fraction(0.0f), Roll(1, 7)});
  EXPECT_NEAR(ChoiceValue(p, room, needs, agent),
              room.DraftValues[static_cast<std::size_t>(agent)] + player.OffenseRating / 100.0, 1e-9);
  p.league.LeagueRules.DraftAgeMin = player.Age;
  p.league.LeagueRules.DraftAgeMax = player.Age;
  p.rng.script({Fraction(0.0f), Fraction(0.0f), Roll(1, 7)});
  EXPECT_GT(ChoiceValue(p, room, needs, agent), 0.0);
  p.league.LeagueRules.DraftAgeMin = player.Age + 1;
  p.league.LeagueRules.DraftAgeMax = 99;
  p.rng.script({Fraction(0.0f), Fraction(0.0f), Roll(1, 7)});  // drawn even for an ineligible player
  EXPECT_EQ(ChoiceValue(p, room, needs, agent), 0.0);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  p.draft.DraftPickTeam = 1;
  EXPECT_EQ(ComputerSuggestPlayer(p, room), 0);
}

TEST_F(ComputerChoiceTest, SuggestsTheBestFreeAgentAndNeedsATeam) {
  const int first = addFreeAgent(1, 1);
  const int second = addFreeAgent(13, 5);
  loadPool();
  p.draft.DraftPickTeam = 0;
  p.draft.SuggestedPlayer = 77;
  EXPECT_EQ(ComputerSuggestPlayer(p, room), 77);
  p.draft.DraftPickTeam = 800;
  EXPECT_EQ(ComputerSuggestPlayer(p, room), 77);
  EXPECT_EQ(messages(), (std::vector<std::string>{"No Team Selected!", "No Team Selected!"}));
  keepPlaces(2, {});
  p.draft.DraftPickTeam = 2;
  const int chosen = ComputerSuggestPlayer(p, room);
  EXPECT_TRUE(chosen == first || chosen == second);
  EXPECT_EQ(p.draft.SuggestedPlayer, chosen);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 2);
  EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{1});
}

TEST_F(ComputerChoiceTest, ZeroStrengthAtAPositionDividesAsOne) {
  const int agent = addFreeAgent(1, 1);
  loadPool();
  RosterNeeds needs;
  needs.team = 1;
  needs.maxStrength = 2;
  needs.strength = {0, -3, 1, 1, 1, 1};
  p.rng.script({Fraction(0.0f), Fraction(0.0f), Roll(7, 7)});
  EXPECT_NEAR(ChoiceValue(p, room, needs, agent), room.DraftValues[static_cast<std::size_t>(agent)] * 2,
              1e-9);
}

}  // namespace
