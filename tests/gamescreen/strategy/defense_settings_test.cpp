#include "gamescreen/strategy/defense_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/index.h"
#include "program/program.h"

namespace {

using ZQDEFENSE::ListItem;

using base::Ix;

std::vector<std::string> Texts(const std::vector<ListItem>& items) {
  std::vector<std::string> out;
  for (const ListItem& i : items) out.push_back(i.Text);
  return out;
}

// A four-period league with a 24-second shot clock.
Program League() {
  Program p;
  p.league.LeagueRules.PeriodsPerGame = 4;
  p.league.LeagueRules.ShotClockSeconds = 24;
  return p;
}

// Puts a player of `side` at court slot `slot` (roster place `place`) with his free throws.
void OnCourt(Program& p, Side side, int slot, int place, const char* name, int attempts, int made) {
  p.session.game.OnCourt[side][Ix(slot)] = place;
  PlayerRecord& r = p.teamSlots.Player(side, place);
  r.LastName.set(name);
  StatLine line = r.Stats[1];
  line.FreeThrowsAttempted = static_cast<std::int16_t>(attempts);
  line.FreeThrowsMade = static_cast<std::int16_t>(made);
  r.Stats[1] = line;
}

void MatchBySlot(Program& p, Side side) {
  for (int k = 1; k <= 5; ++k) p.session.game.DefenseMatchups[side][Ix(k)] = k;
}

}  // namespace

TEST(DefenseTypeItems, ZonesOnlyWhereTheLeagueAllowsThem) {
  Program p = League();
  EXPECT_EQ(Texts(ZQDEFENSE::TypeItems(p)), std::vector<std::string>{"Man"});
  p.league.LeagueRules.ZoneLegal = 1;
  EXPECT_EQ(ZQDEFENSE::TypeItems(p),
            (std::vector<ListItem>{{"Man", 0}, {"2-1-2 Zone", 1}, {"2-3 Zone", 2}, {"3-2 Zone", 3}}));
}

// The late items store their rows: "Quick Shot" 5; "Last Shot" 6 after it, else 5.
TEST(DefensePaceItems, LateItemsFollowClockAndShotClock) {
  struct Case {
    int period, clock, shotClock;
    std::vector<ListItem> late;
  };
  const std::vector<Case> cases = {
      {4, 200, 220, {{"Quick Shot", 5}, {"Last Shot", 6}}},  // 0:20 left in the last period
      {4, 600, 240, {{"Quick Shot", 5}}},                    // 1:00 left
      {2, 200, 220, {{"Last Shot", 5}}},                     // 0:20 in an earlier period: row 5
      {4, 200, 150, {{"Quick Shot", 5}}},                    // shot clock below the time left
      {4, 1201, 240, {}},                                    // more than 2:00 left
      {5, 1200, 240, {{"Quick Shot", 5}}},                   // overtime counts as late
  };
  for (const Case& c : cases) {
    Program p = League();
    p.session.game.Period = static_cast<std::int16_t>(c.period);
    p.session.game.GameClock = c.clock;
    p.session.game.ShotClock = c.shotClock;
    std::vector<ListItem> expected{
        {"Very Slow", 0}, {"Slow", 1}, {"Normal", 2}, {"Fast", 3}, {"Very Fast", 4}};
    expected.insert(expected.end(), c.late.begin(), c.late.end());
    const std::vector<ListItem> items = ZQDEFENSE::PaceItems(p);
    EXPECT_EQ(items, expected) << c.period << " " << c.clock << " " << c.shotClock;
    // A stored pace 5 is the sixth row, whichever item stands there; 6 has no row when only one is listed.
    if (c.late.size() == 1) {
      EXPECT_EQ(ZQDEFENSE::RowOf(items, 5), 5);
      EXPECT_EQ(ZQDEFENSE::RowOf(items, 6), -1);
    }
  }
}

TEST(DefenseQuickFoulItems, NamesThePoorestFreeThrowShooterOfTheOpposingSide) {
  Program p = League();
  // Side 1's window names side 2's players: slot 2 and slot 4 share the lowest ratio, slot 2 is named.
  OnCourt(p, Side::Home, 1, 3, "Baker", 20, 18);
  OnCourt(p, Side::Home, 2, 5, "Cole  ", 20, 12);
  OnCourt(p, Side::Home, 3, 7, "Dunn", 9, 1);  // 9 attempts: not counted
  OnCourt(p, Side::Home, 4, 8, "Ellis", 10, 6);
  OnCourt(p, Side::Visitor, 1, 2, "Own", 30, 3);  // his own side is never named
  EXPECT_EQ(ZQDEFENSE::QuickFoulItems(p, Side::Visitor),
            (std::vector<std::string>{"None", "Any Shooter", "Poor Shooter", "Cole .600"}));
  // Side 2's window names side 1's player.
  EXPECT_EQ(ZQDEFENSE::QuickFoulItems(p, Side::Home)[3], "Own .100");
}

TEST(DefenseQuickFoulItems, WithoutAQualifyingShooterTheItemIsBlankAndOne) {
  Program p = League();
  OnCourt(p, Side::Home, 1, 3, "Perfect", 40, 40);  // 100 percent is never below the start of 1
  OnCourt(p, Side::Home, 2, 4, "Few", 5, 0);
  EXPECT_EQ(ZQDEFENSE::QuickFoulItems(p, Side::Visitor)[3], " 1.000");
}

TEST(DefenseOk, RefusesMatchupsThatLeaveASlotUnguarded) {
  Program p = League();
  p.teamSlots.SlotTeam[Side::Visitor] = 12;
  MatchBySlot(p, Side::Visitor);
  p.session.game.DefenseMatchups[Side::Visitor][Ix(4)] = 2;  // slot 2 guards two men, slot 4 nobody
  ZQDEFENSE::SpecialChoices c;
  c.QuickFoul = 2;
  c.LastShot = 1;
  c.ComputerMatchups = 1;
  p.session.possession.CoverageInside[Side::Home][Ix(3)] = 5;
  EXPECT_FALSE(ZQDEFENSE::Ok(p, Side::Visitor, c));
  auto* prompts = static_cast<base::ScriptedPrompts*>(p.prompts.get());
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{ZQDEFENSE::kUnguardedSlotMessage});
  EXPECT_EQ(p.session.possession.QuickFoul[Side::Visitor], 0);
  EXPECT_EQ(p.session.possession.LastShot[Side::Visitor], 0);
  EXPECT_EQ(p.teamSlots.GamePlans[12].ComputerMatchups, 0);
  EXPECT_EQ(p.session.flow.CoverageInsideCopy[Side::Home][Ix(3)], 0);
}

TEST(DefenseOk, StoresTheSidesChoicesAndTakesBothSidesCopies) {
  Program p = League();
  p.teamSlots.SlotTeam[Side::Home] = 12;
  MatchBySlot(p, Side::Home);
  std::swap(p.session.game.DefenseMatchups[Side::Home][Ix(1)],
            p.session.game.DefenseMatchups[Side::Home][Ix(3)]);
  ZQDEFENSE::SpecialChoices c{2, 1, 1, 1, 0, 1, 0, 1, 1, 0, 1};
  p.session.possession.CoverageInside[Side::Visitor][Ix(30)] = 4;
  p.session.possession.DoubleTeamThree[Side::Home][Ix(7)] = 1;
  p.session.game.DefenseHelp[Side::Visitor] = 3;
  p.session.game.DefenseHelp[Side::Home] = 1;
  ASSERT_TRUE(ZQDEFENSE::Ok(p, Side::Home, c));
  EXPECT_EQ(ZQDEFENSE::CurrentChoices(p, Side::Home), c);
  EXPECT_EQ(ZQDEFENSE::CurrentChoices(p, Side::Visitor), ZQDEFENSE::SpecialChoices{});
  EXPECT_EQ(p.teamSlots.GamePlans[12].ComputerMatchups, 1);
  const FlowState& f = p.session.flow;
  EXPECT_EQ(f.CoverageInsideCopy[Side::Visitor][Ix(30)], 4);
  EXPECT_EQ(f.DoubleTeamThreeCopy[Side::Home][Ix(7)], 1);
  EXPECT_EQ(f.DefenseHelpCopy[Side::Visitor], 3);
  EXPECT_EQ(f.DefenseHelpCopy[Side::Home], 1);
}

TEST(DefenseOk, InFastModeTakesNoCopies) {
  Program p = League();
  MatchBySlot(p, Side::Visitor);
  p.session.game.FastMode = 1;
  p.session.possession.CoverageThree[Side::Home][Ix(1)] = 6;
  ASSERT_TRUE(ZQDEFENSE::Ok(p, Side::Visitor, {}));
  EXPECT_EQ(p.session.flow.CoverageThreeCopy[Side::Home][Ix(1)], 0);
}

// Each list stores the chosen item's code into the edited side's own setting, and reads it back there.
TEST(DefenseListChoices, StoreIntoTheEditedSidesSetting) {
  using ZQDEFENSE::StrategyList;
  Program p = League();
  ZQDEFENSE::StoreChoice(p, Side::Home, StrategyList::Type, 3);
  ZQDEFENSE::StoreChoice(p, Side::Home, StrategyList::Pressure, 4);
  ZQDEFENSE::StoreChoice(p, Side::Home, StrategyList::Help, 3);
  ZQDEFENSE::StoreChoice(p, Side::Home, StrategyList::CrashBoardsDefense, 2);
  ZQDEFENSE::StoreChoice(p, Side::Home, StrategyList::CrashBoardsOffense, 1);
  ZQDEFENSE::StoreChoice(p, Side::Home, StrategyList::Pace, 6);
  ZQDEFENSE::StoreChoice(p, Side::Home, StrategyList::InsideOffense, 4);
  ZQDEFENSE::StoreChoice(p, TeamSlot{0}, StrategyList::Pace, 5);  // no game side: nothing stored
  const GameState& g = p.session.game;
  EXPECT_EQ(g.DefenseType[Side::Home], 3);
  EXPECT_EQ(g.DefensePressure[Side::Home], 4);
  EXPECT_EQ(g.DefenseHelp[Side::Home], 3);
  EXPECT_EQ(p.session.coach.CrashBoardsDefense[Side::Home], 2);
  EXPECT_EQ(p.session.coach.CrashBoardsOffense[Side::Home], 1);
  EXPECT_EQ(g.Pace[Side::Home], 6);
  EXPECT_EQ(p.session.offenseSet.InsideOffense[Side::Home], 4);
  EXPECT_EQ(g.Pace[Side::Visitor], 0);
  EXPECT_EQ(ZQDEFENSE::StoredCode(p, Side::Home, StrategyList::InsideOffense), 4);
  EXPECT_EQ(Texts(ZQDEFENSE::Items(p, StrategyList::Pressure)),
            (std::vector<std::string>{"None", "Halfcourt Trap", "Halfcourt Pressure", "Fullcourt Trap",
                                      "Fullcourt Pressure"}));
  EXPECT_EQ(Texts(ZQDEFENSE::Items(p, StrategyList::InsideOffense)),
            (std::vector<std::string>{"0 Players", "0-1 Players", "1 Player", "1-2 Players", "2 Players"}));
}
