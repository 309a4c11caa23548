#include "gamescreen/strategy/matchups.h"

#include <gtest/gtest.h>

#include "base/index.h"
#include "gamescreen/play/matchups_panel.h"
#include "program/program.h"

namespace {

using base::Ix;

// Side 1 edits its matchups against side 2; each side has places 1..5 on court in slots 1..5.
struct Fixture {
  Program p;
  Fixture() {
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    p.teamSlots.SlotTeam[Side::Visitor] = 4;
    const char* own[] = {"Adams", "Brown", "Clark", "Davis", "Evans"};
    const char* other[] = {"Ford", "Gray", "Hill", "Irwin", "Jones"};
    for (int k = 1; k <= 5; ++k) {
      p.session.game.OnCourt[Side::Visitor][Ix(k)] = k;
      p.session.game.OnCourt[Side::Home][Ix(k)] = k;
      p.session.game.DefenseMatchups[Side::Visitor][Ix(k)] = k;
      PlayerRecord& mine = p.teamSlots.Player(Side::Visitor, k);
      mine.LastName.set(own[k - 1]);
      mine.ManDefense = static_cast<std::uint8_t>(k + 2);
      mine.InsideDefense = static_cast<std::uint8_t>(10 - k);
      p.teamSlots.Player(Side::Home, k).LastName.set(other[k - 1]);
    }
  }
};

}  // namespace

TEST(DefenseMatchups, RowsNameEachPairAndMarkDefendersOffTheirSlot) {
  Fixture f;
  f.p.session.game.OnCourt[Side::Home][Ix(5)] = 0;  // no opposing centre
  ZQDEFENSE::MatchupView v = ZQDEFENSE::DisplayMatchupGrid(f.p, Side::Visitor);
  EXPECT_EQ(v.OffenseRows[0], "PG Ford");
  EXPECT_EQ(v.OffenseRows[4], "C");
  EXPECT_EQ(v.DefenseRows[0], "PG Adams 3/ 9");
  EXPECT_EQ(v.DefenseRows[4], " C Evans 7/ 5");
  // A drag from row 1 to row 3 swaps the two defenders; both rows show "*".
  ZQDEFENSE::MatchupMouseDown(f.p, 0);
  EXPECT_TRUE(ZQDEFENSE::MatchupMouseUp(f.p, Side::Visitor, 2));
  EXPECT_EQ(f.p.strategy.MatchupDragFrom, 0);
  v = ZQDEFENSE::DisplayMatchupGrid(f.p, Side::Visitor);
  EXPECT_EQ(v.DefenseRows[0], "SF Clark 5/ 7*");
  EXPECT_EQ(v.DefenseRows[2], "PG Adams 3/ 9*");
  EXPECT_EQ(v.DefenseRows[1], "SG Brown 4/ 8");
  // A drag ending where it began changes nothing; a mouse up without a drag does nothing.
  ZQDEFENSE::MatchupMouseDown(f.p, 1);
  EXPECT_FALSE(ZQDEFENSE::MatchupMouseUp(f.p, Side::Visitor, 1));
  EXPECT_FALSE(ZQDEFENSE::MatchupMouseUp(f.p, Side::Visitor, 3));
  EXPECT_EQ(f.p.session.game.DefenseMatchups[Side::Visitor][Ix(1)], 3);
  ZQDEFENSE::MatchByPosition(f.p, Side::Visitor);
  EXPECT_EQ(f.p.session.game.DefenseMatchups[Side::Visitor][Ix(1)], 1);
}

TEST(DefenseMatchups, ControlsFollowTheRuleTheCallAndTheZone) {
  Fixture f;
  f.p.teamSlots.GamePlans[4].ComputerMatchups = 1;
  ZQDEFENSE::MatchupView v = ZQDEFENSE::DisplayMatchupGrid(f.p, Side::Visitor);
  EXPECT_TRUE(v.DefenseListEnabled && v.MatchByPositionEnabled);
  EXPECT_FALSE(v.ComputerSuggestEnabled || v.ComputerMatchupVisible);  // the rule is off

  f.p.league.LeagueRules.ComputerMatchups = 1;
  v = ZQDEFENSE::DisplayMatchupGrid(f.p, Side::Visitor);
  EXPECT_TRUE(v.ComputerSuggestEnabled && v.ComputerMatchupVisible);
  EXPECT_EQ(v.ComputerMatchupChecked, 1);

  // A zone puts the matchups in slot order and locks the defender list and the suggestion.
  std::swap(f.p.session.game.DefenseMatchups[Side::Visitor][Ix(2)],
            f.p.session.game.DefenseMatchups[Side::Visitor][Ix(4)]);
  f.p.session.game.DefenseType[Side::Visitor] = 2;
  v = ZQDEFENSE::DisplayMatchupGrid(f.p, Side::Visitor);
  EXPECT_EQ(f.p.session.game.DefenseMatchups[Side::Visitor][Ix(2)], 2);
  EXPECT_FALSE(v.DefenseListEnabled || v.ComputerSuggestEnabled);
  EXPECT_TRUE(v.MatchByPositionEnabled);

  // During a defensive call nothing can be used and the box is hidden.
  f.p.session.game.DefenseType[Side::Visitor] = 0;
  f.p.session.game.Situation = Situation::DefenseCall;
  v = ZQDEFENSE::DisplayMatchupGrid(f.p, Side::Visitor);
  EXPECT_FALSE(v.DefenseListEnabled || v.MatchByPositionEnabled || v.ComputerSuggestEnabled ||
               v.ComputerMatchupVisible);
}

// Where the situation names no side, the panel's buttons act on the side the screen was last left on
// (here by the computer-matchups box in the defense's situation), and on none before any was left.
TEST(DefenseMatchups, ButtonsWithoutASituationsSideActOnTheSideLastLeft) {
  for (const Side side : {Side::Visitor, Side::Home}) {
    Fixture f;
    GameState& g = f.p.session.game;
    auto swapped = [&](Side s) { return g.DefenseMatchups[s][Ix(1)] == 3; };
    auto swapBoth = [&] {
      for (const Side s : {Side::Visitor, Side::Home}) {
        g.DefenseMatchups[s][Ix(1)] = 3;
        g.DefenseMatchups[s][Ix(3)] = 1;
      }
    };
    swapBoth();
    EXPECT_FALSE(ZQGAMESCREEN::MatchByPositionCommand_Click(f.p));
    EXPECT_TRUE(swapped(Side::Visitor) && swapped(Side::Home));

    g.DefenseSide = side;
    g.Situation = Situation::Defense;
    ZQGAMESCREEN::ComputerMatchupCheck_MouseUp(f.p, false);
    g.Situation = Situation::None;
    EXPECT_TRUE(ZQGAMESCREEN::MatchByPositionCommand_Click(f.p));
    EXPECT_FALSE(swapped(side)) << SideNumber(side);
    EXPECT_TRUE(swapped(Opposite(side))) << SideNumber(side);
  }
}
