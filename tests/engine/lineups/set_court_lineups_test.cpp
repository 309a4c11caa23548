#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/booking/game_statistics.h"
#include "engine/flow/game_tools.h"
#include "engine/lineups/lineup_rules.h"
#include "engine/lineups/lineups.h"
#include "engine/possession/run_play.h"
#include "program/roster_place.h"
#include "support/fixture_league.h"
#include "support/recording_presentation.h"

namespace {

using fixture_league::FixtureLeagueTest;

class SetCourtLineupsTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;
  LineupState& l = p.session.lineups;
  void SetUp() override {
    p.rng.seed(12345);
    g.Controllers = {Controller::Computer, Controller::Computer};
    g.Period = 1;
    g.GameClock = 7200;
    p.session.flow.GameUnderway = true;
    g.Situation = Situation::Offense;
    g.OffenseCall = OffenseCall::Inside;
    g.FastMode = 1;
    g.ComputerPlaysUntil = StopPoint::EndPeriod4;
  }
  int& court(Side side, int slot) { return g.OnCourt[side][static_cast<std::size_t>(slot)]; }
  void expectFullAndDistinct(Side side) {
    std::set<int> seen;
    for (int j = 1; j <= 5; ++j) {
      const int pl = court(side, j);
      EXPECT_GE(pl, 1) << "side " << SideNumber(side) << " slot " << j;
      EXPECT_LE(pl, fixture_league::kPlayersPerTeam);
      seen.insert(pl);
    }
    EXPECT_EQ(seen.size(), 5u) << "side " << SideNumber(side);
  }
  void setFouls(Side side, RosterPlace place, int fouls) {
    StatLine line = player(side, place.Number()).Stats[kGameSet];
    line.PersonalFouls = static_cast<std::int16_t>(fouls);
    player(side, place.Number()).Stats[kGameSet] = line;
  }
};

TEST_F(SetCourtLineupsTest, AFreeThrowCallWithTenOnCourtOnlyKeepsThePreviousLineups) {
  g.OffenseCall = OffenseCall::Shoot2;
  court(Side::Visitor, 2) = 9;
  l.Blowout = 1;
  p.session.flow.CrunchTime = 1;
  p.session.flow.LastLineupClock = 4321;
  l.SubbedTired[Side::Visitor][4] = 1;
  l.FouledOutNow[Side::Home][3] = 1;
  l.NarrateSideFrom = l.NarrateSideTo = Side::Home;
  const auto before = g.OnCourt;
  ZQLOADLINEUPS::SetCourtLineups(p);
  EXPECT_EQ(g.OnCourt, before);
  EXPECT_EQ(l.PrevOnCourt, before);
  EXPECT_EQ(l.Blowout, 1);
  EXPECT_EQ(p.session.flow.CrunchTime, 1);
  EXPECT_EQ(p.session.flow.LastLineupClock, 4321);
  EXPECT_EQ(l.SubbedTired[Side::Visitor][4], 0);
  EXPECT_EQ(l.FouledOutNow[Side::Home][3], 0);
  EXPECT_EQ(l.NarrateSideFrom, Side::Visitor);
  EXPECT_EQ(l.NarrateSideTo, Side::Home);
}

TEST_F(SetCourtLineupsTest, BeforeTheTipBothStartingFivesComeFromTheFill) {
  p.session.flow.GameUnderway = false;
  court(Side::Visitor, 1) = 12;
  court(Side::Home, 5) = 13;
  p.session.flow.LineupUpdateSide = Side::Visitor;
  auto& shown = testsupport::Record(p);
  g.FastMode = 0;
  ZQLOADLINEUPS::SetCourtLineups(p);
  expectFullAndDistinct(Side::Visitor);
  expectFullAndDistinct(Side::Home);
  EXPECT_EQ(p.session.flow.LineupUpdateSide, std::nullopt);
  EXPECT_EQ(p.session.flow.LastLineupClock, 7200);
  EXPECT_FALSE(shown.calls.empty());
  EXPECT_EQ(shown.calls.front(), "refresh");
  // The starters of the depth chart stand at their positions.
  for (Side side : kSides) {
    for (int j = 1; j <= 5; ++j)
      EXPECT_EQ(player(side, court(side, j)).DepthRank[j], 6) << SideNumber(side) << " " << j;
  }
}

TEST_F(SetCourtLineupsTest, AFouledOutPlayerLeavesAndIsMarked) {
  setFouls(Side::Visitor, RosterPlace{3}, 6);
  ZQLOADLINEUPS::SetCourtLineups(p);
  for (int j = 1; j <= 5; ++j) EXPECT_NE(court(Side::Visitor, j), 3);
  EXPECT_EQ(l.FouledOutNow[Side::Visitor][3], 1);
  expectFullAndDistinct(Side::Visitor);
  expectFullAndDistinct(Side::Home);
}

// A court place beyond the place tables stops the call with the tables' own error before the removal
// rules read his rows: place 40 of the visitors is read as the home side's record of place 8, who stays
// on court through the rules before the fatigue rule.
TEST_F(SetCourtLineupsTest, ACourtPlaceBeyondThePlaceTablesStopsTheCall) {
  ZQLOADLINEUPS::SetCourtLineups(p);
  player(Side::Home, 8).PrimaryPosition = 2;
  court(Side::Visitor, 2) = 40;
  EXPECT_THROW(ZQLOADLINEUPS::SetCourtLineups(p), std::out_of_range);
}

TEST_F(SetCourtLineupsTest, AOneSideRequestWhoseOtherSideShowsAPlayerTwiceRecomputesBoth) {
  court(Side::Home, 4) = 2;
  p.session.flow.LineupUpdateSide = Side::Visitor;
  ZQLOADLINEUPS::SetCourtLineups(p);
  EXPECT_EQ(l.NarrateSideFrom, Side::Visitor);
  EXPECT_EQ(l.NarrateSideTo, Side::Home);
  expectFullAndDistinct(Side::Home);
}

TEST_F(SetCourtLineupsTest, ASideWithFourEligiblePlayersRunsItsPassesAndLeavesOneSlotEmpty) {
  for (int place = 5; place <= fixture_league::kPlayersPerTeam; ++place)
    p.teamSlots.PlayerInactive[Side::Visitor][place] = 1;
  court(Side::Visitor, 5) = 0;
  p.session.flow.LastLineupClock = 5555;
  ZQLOADLINEUPS::SetCourtLineups(p);
  EXPECT_EQ(l.LineupPass, 101);
  EXPECT_EQ(p.session.flow.LastLineupClock, 5555);
  int empty = 0;
  for (int j = 1; j <= 5; ++j) empty += court(Side::Visitor, j) == 0 ? 1 : 0;
  EXPECT_EQ(empty, 1);
  expectFullAndDistinct(Side::Home);
}

TEST_F(SetCourtLineupsTest, TheHalfTimeResetEmptiesBothCourtsAndMovesTheStintClocksOnce) {
  g.Period = 3;
  g.GameClock = 7200;
  g.BallHandler = 4;
  p.session.flow.StintCourtTime[Side::Visitor][1] = 9000;
  p.session.flow.StintCourtTime[Side::Visitor][2] = 3000;
  p.session.flow.StintBenchTime[Side::Home][9] = 100;
  // Every player out of position sends the offense into further passes.
  for (Side side : kSides) {
    for (int j = 1; j <= 5; ++j) court(side, j) = 6 - j;
  }
  ZQLOADLINEUPS::SetCourtLineups(p);
  // Nobody carries time on court past the break; a short stint leaves a rest in hand.
  EXPECT_EQ(p.session.flow.StintCourtTime[Side::Visitor][1], 0);
  EXPECT_EQ(p.session.flow.StintCourtTime[Side::Visitor][2], -4200);
  EXPECT_EQ(p.session.flow.StintBenchTime[Side::Home][9], 7300);
  EXPECT_EQ(g.BallHandler, 0);
  expectFullAndDistinct(Side::Visitor);
  expectFullAndDistinct(Side::Home);
}

TEST_F(SetCourtLineupsTest, NoResetInAFreeThrowSituationAtTheHalf) {
  g.Period = 3;
  g.Situation = Situation::FreeThrowWait;
  g.BallHandler = 4;
  p.session.flow.StintCourtTime[Side::Visitor][1] = 9000;
  ZQLOADLINEUPS::SetCourtLineups(p);
  EXPECT_EQ(p.session.flow.StintCourtTime[Side::Visitor][1], 9000);
  EXPECT_EQ(g.BallHandler, 4);
}

// Only a don't-play-when-tired byte of 0 keeps a tired player out of the fatigue rules: any other
// value goes on to them, which take him off and mark him tired.
TEST_F(SetCourtLineupsTest, OnlyATiredByteOfZeroSparesATiredPlayerTheFatigueRules) {
  ZQLOADLINEUPS::SetCourtLineups(p);
  g.GameClock = 6000;
  const int pl = court(Side::Visitor, 1);
  g.Energy[Side::Visitor][static_cast<std::size_t>(pl)] = 65;
  for (const auto& [byte, marked] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 1}}) {
    court(Side::Visitor, 1) = pl;
    player(Side::Visitor, pl).DontPlayWhenTired = static_cast<std::uint8_t>(byte);
    ZQLOADLINEUPS::SetCourtLineups(p);
    EXPECT_EQ(l.SubbedTired[Side::Visitor][static_cast<std::size_t>(pl)], marked) << byte;
  }
}

TEST_F(SetCourtLineupsTest, TheRotationGridPlacesItsPlayerForTheMinute) {
  g.Controllers = {Controller::Human, Controller::Computer};
  l.UseRotationGrid[Side::Visitor] = 1;
  g.Period = 2;
  g.GameClock = 6500;  // minute 2 of the period
  player(Side::Visitor, 6).Rotation(2, 2) = 2;
  ZQLOADLINEUPS::SetCourtLineups(p);
  EXPECT_EQ(court(Side::Visitor, 2), 6);
  EXPECT_EQ(l.RotationMinute, 2);
  EXPECT_EQ(l.RotationPeriod, 2);
}

TEST_F(SetCourtLineupsTest, ARotationEntryAboveFiveIsClearedAndThePlayerStaysOff) {
  g.Controllers = {Controller::Human, Controller::Computer};
  l.UseRotationGrid[Side::Visitor] = 1;
  player(Side::Visitor, 7).Rotation(1, 1) = 7;
  ZQLOADLINEUPS::SetCourtLineups(p);
  const int entry = player(Side::Visitor, 7).Rotation(1, 1);
  EXPECT_EQ(entry, 0);
  for (int j = 1; j <= 5; ++j) EXPECT_NE(court(Side::Visitor, j), 7);
}

// The rotation placement reads each member's grid cell for the call's minute and his availability: an
// inactive member is marked so, unless he has fouled out, and stays off whatever his cell says; a member
// whose cell for the minute names a slot is placed there, one whose cell names a slot at another minute
// is not. The last roster place is among them.
TEST_F(SetCourtLineupsTest, TheRotationPlacementReadsTheMinutesCellAndTheAvailabilityOfEachMember) {
  g.Controllers = {Controller::Human, Controller::Computer};
  l.UseRotationGrid[Side::Visitor] = 1;
  g.Period = 2;
  g.GameClock = 5000;  // minute 4 of the period
  const int last = fixture_league::kPlayersPerTeam;
  player(Side::Visitor, 6).Rotation(2, 3) = 2;
  player(Side::Visitor, 6).Rotation(4, 2) = 2;
  player(Side::Visitor, 7).Rotation(2, 4) = 4;
  player(Side::Visitor, last).Availability = 99;
  player(Side::Visitor, last).Rotation(2, 4) = 1;
  player(Side::Visitor, last - 1).Availability = 99;
  setFouls(Side::Visitor, RosterPlace{last - 1}, 6);
  ZQLOADLINEUPS::SetCourtLineups(p);
  EXPECT_EQ(court(Side::Visitor, 4), 7);
  for (int j = 1; j <= 5; ++j) {
    EXPECT_NE(court(Side::Visitor, j), 6) << j;
    EXPECT_NE(court(Side::Visitor, j), last) << j;
    EXPECT_NE(court(Side::Visitor, j), last - 1) << j;
  }
  EXPECT_EQ(p.teamSlots.PlayerInactive[Side::Visitor][static_cast<std::size_t>(last)], 1);
  EXPECT_EQ(p.teamSlots.PlayerInactive[Side::Visitor][static_cast<std::size_t>(last - 1)], 0);
  EXPECT_EQ(p.teamSlots.PlayerInactive[Side::Visitor][7], 0);
}

TEST_F(SetCourtLineupsTest, APureCenterAtPointGuardTradesPlacesWithTheOnlyPointGuard) {
  g.Controllers = {Controller::Human, Controller::Computer};
  l.AutoSubTired[Side::Visitor] = 1;
  l.AutoSubFoulTrouble[Side::Visitor] = 1;
  for (int pl = 1; pl <= fixture_league::kPlayersPerTeam; ++pl)
    player(Side::Visitor, pl).DontPlayWhenTired = 0;
  player(Side::Visitor, 5).PreferredPositions[1] = 1;  // the center may be played at the point
  player(Side::Visitor, 1).PreferredPositions[3] = 1;  // the point guard may be played at small forward
  const int five[] = {0, 5, 2, 1, 4, 8};
  for (int j = 1; j <= 5; ++j) {
    court(Side::Visitor, j) = five[j];
    PlayerRecord& r = player(Side::Visitor, five[j]);
    r.SecondaryPosition = 0;
    r.SpotPosition = 0;
    for (int pos = 1; pos <= 5; ++pos) r.DepthRank[pos] = pos == r.PrimaryPosition ? 6 : 0;
  }
  ZQLOADLINEUPS::SetCourtLineups(p);
  EXPECT_EQ(court(Side::Visitor, 1), 1);
  EXPECT_EQ(court(Side::Visitor, 3), 5);
  EXPECT_EQ(court(Side::Visitor, 2), 2);
  EXPECT_EQ(court(Side::Visitor, 5), 8);
}

// The host of a head-to-head game sends the lineups once a pass has filled them, after the screen's
// refresh and before the corrections: the five goes out with the pure center at the point, the slot that
// the point-guard fix then trades with the point guard.
class LineupSends final : public NullPresentation {
 public:
  std::vector<std::string> calls;
  void RefreshGameScreen(Program&) override { calls.emplace_back("refresh"); }
  void SendLineup(Program& p) override {
    std::string five = "lineup";
    for (int j = 1; j <= 5; ++j) five += " " + std::to_string(p.session.game.OnCourt[Side::Visitor][j]);
    calls.push_back(five);
  }
};

TEST_F(SetCourtLineupsTest, TheHostSendsTheFilledFiveBeforeTheCorrectionsRearrangeIt) {
  g.Controllers = {Controller::Human, Controller::Computer};
  g.FastMode = 0;
  p.exchange.NetHostSide = true;
  auto owned = std::make_unique<LineupSends>();
  LineupSends& sent = *owned;
  p.presentation = std::move(owned);
  l.AutoSubTired[Side::Visitor] = 1;
  l.AutoSubFoulTrouble[Side::Visitor] = 1;
  for (int pl = 1; pl <= fixture_league::kPlayersPerTeam; ++pl)
    player(Side::Visitor, pl).DontPlayWhenTired = 0;
  player(Side::Visitor, 5).PreferredPositions[1] = 1;
  player(Side::Visitor, 1).PreferredPositions[3] = 1;
  const int five[] = {0, 5, 2, 1, 4, 8};
  for (int j = 1; j <= 5; ++j) {
    court(Side::Visitor, j) = five[j];
    PlayerRecord& r = player(Side::Visitor, five[j]);
    r.SecondaryPosition = 0;
    r.SpotPosition = 0;
    for (int pos = 1; pos <= 5; ++pos) r.DepthRank[pos] = pos == r.PrimaryPosition ? 6 : 0;
  }
  ZQLOADLINEUPS::SetCourtLineups(p);
  EXPECT_EQ(sent.calls, (std::vector<std::string>{"refresh", "lineup 5 2 1 4 8"}));
  EXPECT_EQ(court(Side::Visitor, 1), 1);
  EXPECT_EQ(court(Side::Visitor, 3), 5);
}

// Tired exchanges go on while the side's draw of 10 stays at most 9: with a tired bench, each refill
// brings a tired player back and the next exchange moves a fresh one into his slot. Every draw is
// scripted to the middle of its range for some hundreds of exchanges, each refreshing the screen, all
// in the first pass.
class Refreshes final : public NullPresentation {
 public:
  int count = 0;
  void RefreshGameScreen(Program&) override { ++count; }
};

TEST_F(SetCourtLineupsTest, TiredExchangesGoOnWhileTheDrawAllowsThem) {
  g.Controllers = {Controller::Human, Controller::Human};
  g.FastMode = 0;
  auto owned = std::make_unique<Refreshes>();
  Refreshes& refreshes = *owned;
  p.presentation = std::move(owned);
  l.AutoSubTired[Side::Visitor] = 1;
  for (int pl = 1; pl <= fixture_league::kPlayersPerTeam; ++pl) {
    PlayerRecord& r = player(Side::Visitor, pl);
    r.DontPlayWhenTired = 0;
    for (int pos = 1; pos <= 5; ++pos) r.DepthRank[pos] = 1;
    g.Energy[Side::Visitor][static_cast<std::size_t>(pl)] = 50;
  }
  const int five[] = {0, 1, 2, 3, 4, 5};
  for (int j = 1; j <= 5; ++j) {
    court(Side::Visitor, j) = five[j];
    if (j > 1) g.Energy[Side::Visitor][static_cast<std::size_t>(five[j])] = 100;
  }
  for (int k = 0; k < 20000; ++k) p.rng.script(base::ScriptedDraw(0.5f));
  ZQLOADLINEUPS::SetCourtLineups(p);
  EXPECT_EQ(l.LineupPass, 1);
  EXPECT_GT(refreshes.count, 100);
  expectFullAndDistinct(Side::Visitor);
}

struct ClosedSlotCase {
  int slot, primary, secondary;
  bool open;  // his positions leave the slot open to him
};

// A fresh player with a depth rank at the empty slot comes in there before a tired one who plays the
// position, unless his positions close the slot to him: a guard's slots without a guard's position, the
// small forward's to a pure center or to a point guard without a forward's position, a forward's slots
// without a forward's or center's position.
TEST_F(SetCourtLineupsTest, TheFillPassesOverAPlayerWhosePositionsCloseTheEmptySlot) {
  const ClosedSlotCase cases[] = {{1, 3, 0, false}, {1, 2, 0, true},  {2, 4, 5, false}, {2, 3, 0, true},
                                  {3, 5, 0, false}, {3, 1, 0, false}, {3, 1, 4, true},  {3, 2, 0, true},
                                  {4, 2, 0, false}, {4, 5, 0, true},  {5, 3, 0, false}, {5, 1, 4, true}};
  const int fresh = 8, tired = 9;
  g.Controllers = {Controller::Human, Controller::Computer};
  const TeamSlots slots = p.teamSlots;
  const GameSession session = p.session;
  for (const ClosedSlotCase& c : cases) {
    p.teamSlots = slots;
    p.session = session;
    for (int pl = 1; pl <= fixture_league::kPlayersPerTeam; ++pl) {
      player(Side::Visitor, pl).DontPlayWhenTired = 0;
      g.Energy[Side::Visitor][static_cast<std::size_t>(pl)] = 100;
      const bool standing = pl <= 5 && pl != c.slot;
      if (!standing && pl != fresh && pl != tired)
        p.teamSlots.PlayerInactive[Side::Visitor][static_cast<std::size_t>(pl)] = 1;
    }
    for (int j = 1; j <= 5; ++j) court(Side::Visitor, j) = j == c.slot ? 0 : j;
    PlayerRecord& f = player(Side::Visitor, fresh);
    f.PrimaryPosition = static_cast<std::uint8_t>(c.primary);
    f.SecondaryPosition = static_cast<std::uint8_t>(c.secondary);
    f.SpotPosition = 0;
    for (int pos = 1; pos <= 5; ++pos) f.DepthRank[pos] = pos == c.slot ? 3 : 0;
    PlayerRecord& t = player(Side::Visitor, tired);
    t.PrimaryPosition = static_cast<std::uint8_t>(c.slot);
    t.SecondaryPosition = 0;
    t.SpotPosition = 0;
    g.Energy[Side::Visitor][tired] = 75;
    ZQLOADLINEUPS::SetCourtLineups(p);
    EXPECT_EQ(court(Side::Visitor, c.slot), c.open ? fresh : tired)
        << "slot " << c.slot << " positions " << c.primary << " " << c.secondary;
  }
}

// The fill's rules for a tired player's rest weigh a player whose stint on court is 0; one with a rest
// in hand (a stint below 0) meets neither those nor the rules of a running stint.
TEST_F(SetCourtLineupsTest, TheFillsRestRulesWeighAStintOfZeroNotARestInHand) {
  const int slot = 3, fresh = 8, inHand = 9;
  g.Controllers = {Controller::Human, Controller::Computer};
  for (int pl = 1; pl <= fixture_league::kPlayersPerTeam; ++pl) {
    player(Side::Visitor, pl).DontPlayWhenTired = 0;
    g.Energy[Side::Visitor][static_cast<std::size_t>(pl)] = 100;
    const bool standing = pl <= 5 && pl != slot;
    if (!standing && pl != fresh && pl != inHand)
      p.teamSlots.PlayerInactive[Side::Visitor][static_cast<std::size_t>(pl)] = 1;
  }
  for (int j = 1; j <= 5; ++j) court(Side::Visitor, j) = j == slot ? 0 : j;
  for (const int pl : {fresh, inHand}) {
    PlayerRecord& r = player(Side::Visitor, pl);
    r.PrimaryPosition = slot;
    r.SecondaryPosition = 0;
    r.SpotPosition = 0;
    for (int pos = 1; pos <= 5; ++pos) r.DepthRank[pos] = pos == slot ? 3 : 0;
    r.DontPlayWhenTired = 1;  // a tired player sits: his energy of 85 weighs against him at a stint of 0
    g.Energy[Side::Visitor][static_cast<std::size_t>(pl)] = 85;
    p.session.flow.StintBenchTime[Side::Visitor][static_cast<std::size_t>(pl)] = 9000;
  }
  player(Side::Visitor, fresh).UsageMinutes = 40;  // the better player but for the rest rules
  player(Side::Visitor, inHand).UsageMinutes = 30;
  p.session.flow.StintCourtTime[Side::Visitor][inHand] = -600;
  ZQLOADLINEUPS::SetCourtLineups(p);
  EXPECT_EQ(court(Side::Visitor, slot), inHand);
}

// The exchanges of the five reuse their last result for the same five with the same bytes: over many
// seeded moments whose fives, positions, depths, inactive flags and energies change, each call gives
// the lineups and draws of the same call with nothing kept.
TEST_F(SetCourtLineupsTest, KeptExchangesMatchTheExchangesWorkedOutAfresh) {
  std::mt19937 gen(2024);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
  const int n = fixture_league::kPlayersPerTeam;
  for (Side side : kSides) {
    for (int pl = 1; pl <= n; ++pl) player(side, pl).DontPlayWhenTired = 0;
  }
  ZQLOADLINEUPS::SetCourtLineups(p);
  int exchangedFives = 0;
  for (int moment = 0; moment < 100; ++moment) {
    const Side side = pick(1, 2) == 1 ? Side::Visitor : Side::Home;
    const int pl = pick(1, n);
    switch (pick(0, 5)) {
      case 0:
        court(side, pick(1, 5)) = pick(1, n);
        break;
      case 1:
        player(side, pl).PrimaryPosition = static_cast<std::uint8_t>(pick(0, 5));
        break;
      case 2:
        player(side, pl).SecondaryPosition = static_cast<std::uint8_t>(pick(0, 5));
        break;
      case 3:
        player(side, pl).DepthRank[pick(1, 5)] = static_cast<std::uint8_t>(pick(0, 6));
        break;
      case 4:
        p.teamSlots.PlayerInactive[side][static_cast<std::size_t>(pl)] = pick(0, 4) == 0;
        break;
      default:
        break;  // the same moment again
    }
    g.Energy[side][static_cast<std::size_t>(pick(1, n))] = pick(70, 100);
    const GameState game = g;
    const LineupState kept = l;
    const FlowState flow = p.session.flow;
    const TeamSlots slots = p.teamSlots;
    const NarrationState narration = p.session.narration;
    const base::Rng rng = p.rng;
    // Afresh: nothing kept from the calls before.
    for (auto& memo : l.ExchangeMemos) memo = {};
    ZQLOADLINEUPS::SetCourtLineups(p);
    const auto fresh = g.OnCourt;
    const auto freshDraws = p.rng.draws();
    g = game;
    l = kept;
    p.session.flow = flow;
    p.teamSlots = slots;
    p.session.narration = narration;
    p.rng = rng;
    ZQLOADLINEUPS::SetCourtLineups(p);
    ASSERT_EQ(g.OnCourt, fresh) << "moment " << moment;
    ASSERT_EQ(p.rng.draws(), freshDraws) << "moment " << moment;
    for (Side s : kSides) {
      const auto& memo = l.ExchangeMemos[s];
      if (memo.valid && memo.from != memo.to) ++exchangedFives;
    }
  }
  EXPECT_GT(exchangedFives, 0);  // the moments include fives that the exchanges rearrange
}

// What a seeded computer game shows after each possession step: the fives, the draws made so far and
// the score.
struct StepTrace {
  BySideSlot<int> onCourt{};
  std::uint64_t draws = 0;
  BySide<std::int16_t> score{};
  bool operator==(const StepTrace&) const = default;
};

// A seeded computer game in fast mode, from the tip to the final buzzer; unless `keep`, the lineup calls
// forget before each possession step whatever they keep from the calls before.
// `afterStep` looks at the program after each step.
std::vector<StepTrace> PlaySeededGame(Program& p, bool keep,
                                      const std::function<void(Program&)>& afterStep = {}) {
  std::vector<StepTrace> trace;
  p.rng.seed(7);
  const std::uint64_t before = p.rng.draws();
  ZQGAMETOOLS::NewGameSession(p);
  p.session.flags.GameType = GameType::Exhibition;
  p.session.game.FastMode = 1;
  p.session.flow.RunPlayStep = [&trace, keep, before, &afterStep](Program& q) {
    if (!keep) ZQLOADLINEUPS::ForgetKeptValues(q.session.lineups);
    ZQPLAYBYPLAY::RunPlay(q);
    trace.push_back({q.session.game.OnCourt, q.rng.draws() - before, q.session.game.Score});
    if (afterStep) afterStep(q);
  };
  fixture_league::PlayWithTheFirstFives(p);
  return trace;
}

TEST_F(SetCourtLineupsTest, KeptValuesChooseWhatCallsThatKeepNothingChooseOverASeededGame) {
  const TeamSlots slots = p.teamSlots;
  const std::vector<StepTrace> kept = PlaySeededGame(p, true);
  p.teamSlots = slots;
  const std::vector<StepTrace> afresh = PlaySeededGame(p, false);
  ASSERT_GT(kept.size(), 100u);
  ASSERT_EQ(kept.size(), afresh.size());
  for (std::size_t step = 0; step < kept.size(); ++step)
    ASSERT_EQ(kept[step], afresh[step]) << "step " << step;
}

// With grid cells set (a slot, and a value above five that the placement clears) and an inactive member,
// the rotation placement of kept values puts on whom that of values read afresh puts on, at every step of
// a seeded game, and the kept mask holds every member whose cell for the minute is set or who is inactive.
TEST_F(SetCourtLineupsTest, KeptRotationMembersPlaceWhomMembersReadAfreshPlaceOverASeededGame) {
  for (Side side : kSides) {
    for (int period = 1; period <= 4; ++period) {
      for (int minute = 1; minute <= 12; minute += 3) player(side, 6).Rotation(period, minute) = 2;
      player(side, 9).Rotation(period, 5) = 7;
      player(side, 10).Rotation(period, 8) = 4;
    }
    player(side, 11).Availability = 99;
  }
  const TeamSlots slots = p.teamSlots;
  int covered = 0;
  const std::vector<StepTrace> kept = PlaySeededGame(p, true, [&](Program& q) {
    for (Side side : kSides) {
      const LineupState::SidePlaces& m = q.session.lineups.Members[side];
      for (int k = 0; k < m.count; ++k) {
        const PlayerRecord& r = q.teamSlots.Player(side, m.places[static_cast<std::size_t>(k)]);
        const LineupState& l = q.session.lineups;
        if (r.Rotation(l.RotationPeriod, l.RotationMinute) == 0 && r.Availability != 99) continue;
        ++covered;
        EXPECT_NE(m.rotationMembers & (1u << k), 0u) << "place " << m.places[static_cast<std::size_t>(k)];
      }
    }
  });
  p.teamSlots = slots;
  const std::vector<StepTrace> afresh = PlaySeededGame(p, false);
  ASSERT_GT(kept.size(), 100u);
  EXPECT_GT(covered, 0);
  ASSERT_EQ(kept.size(), afresh.size());
  for (std::size_t step = 0; step < kept.size(); ++step)
    ASSERT_EQ(kept[step], afresh[step]) << "step " << step;
}

// The roster places a fast-mode lineup call keeps for the calls after it are those read afresh, at every
// step of a seeded game; outside fast mode, or for a side given another team, they are read again.
TEST_F(SetCourtLineupsTest, KeptRosterMembersAreThoseReadAfreshAtEveryStepOfASeededGame) {
  auto places = [](const LineupState::SidePlaces& m) {
    return std::vector<int>(m.places.begin(), m.places.begin() + m.count);
  };
  int steps = 0, keptSteps = 0;
  p.rng.seed(7);
  ZQGAMETOOLS::NewGameSession(p);
  p.session.flags.GameType = GameType::Exhibition;
  g.FastMode = 1;
  p.session.flow.RunPlayStep = [&](Program& q) {
    ZQPLAYBYPLAY::RunPlay(q);
    LineupState& lineups = q.session.lineups;
    const BySide<LineupState::SidePlaces> kept = lineups.Members;
    for (auto& m : lineups.Members) m.kept = false;
    lineups::ReadMembers(q);
    for (Side side : kSides) {
      if (kept[side].kept) ++keptSteps;
      EXPECT_EQ(places(kept[side]), places(lineups.Members[side])) << "step " << steps;
    }
    lineups.Members = kept;
    ++steps;
  };
  fixture_league::PlayWithTheFirstFives(p);
  EXPECT_GT(steps, 100);
  EXPECT_EQ(keptSteps, 2 * steps);

  // A side given another team in fast mode: its places are read again (none hold that team).
  lineups::ReadMembers(p);
  ASSERT_GT(l.Members[Side::Visitor].count, 0);
  const std::int16_t team = p.teamSlots.SlotTeam[Side::Visitor];
  p.teamSlots.SlotTeam[Side::Visitor] = static_cast<std::int16_t>(team + 100);
  lineups::ReadMembers(p);
  EXPECT_EQ(l.Members[Side::Visitor].count, 0);
  // Outside fast mode nothing is kept: a record moved to another team leaves at the next read.
  p.teamSlots.SlotTeam[Side::Visitor] = team;
  g.FastMode = 0;
  lineups::ReadMembers(p);
  const int count = l.Members[Side::Visitor].count;
  EXPECT_FALSE(l.Members[Side::Visitor].kept);
  p.teamSlots.Player(Side::Visitor, l.Members[Side::Visitor].places[0]).TeamNumber =
      static_cast<std::int16_t>(team + 100);
  lineups::ReadMembers(p);
  EXPECT_EQ(l.Members[Side::Visitor].count, count - 1);
}

// The moments of a substitution check: nothing that asks for new lineups, then each reason that does.
enum class CheckReason { None, LateGame, FoulerInTrouble, Request, CrunchTime, TiredFirstPlayer, EmptySlot };

// Whatever sets its flag, and however early, the substitution check makes its one draw of 3 and then
// has the lineups chosen: it draws and chooses what that draw and a lineup call of their own do.
TEST_F(SetCourtLineupsTest, TheSubstitutionCheckDrawsItsLookWhateverSetsItsFlag) {
  ZQLOADLINEUPS::SetCourtLineups(p);
  for (Side side : kSides) {
    for (int pl = 1; pl <= fixture_league::kPlayersPerTeam; ++pl) {
      g.Energy[side][pl] = 100;
      p.teamSlots.MinutesTarget[side][base::Ix(pl)] = 30000;
    }
  }
  const GameSession fresh = p.session;
  const CheckReason reasons[] = {
      CheckReason::None,     CheckReason::LateGame,   CheckReason::FoulerInTrouble,
      CheckReason::Request,  CheckReason::CrunchTime, CheckReason::TiredFirstPlayer,
      CheckReason::EmptySlot};
  for (const CheckReason reason : reasons) {
    p.session = fresh;
    switch (reason) {
      case CheckReason::None:
        break;
      case CheckReason::LateGame:
        g.Period = 4;
        g.GameClock = 3000;
        break;
      case CheckReason::FoulerInTrouble:
        g.Fouler = static_cast<std::int16_t>(court(Side::Visitor, 2));
        g.FoulerSide = Side::Visitor;
        for (int k = 0; k < 2; ++k) booking::ChargePersonalFoul(p, Side::Visitor, court(Side::Visitor, 2));
        break;
      case CheckReason::Request:
        l.SubRequested[Side::Home] = 1;
        break;
      case CheckReason::CrunchTime:
        p.session.flow.CrunchTime = 1;
        break;
      case CheckReason::TiredFirstPlayer:
        g.Energy[Side::Visitor][base::Ix(court(Side::Visitor, 1))] = 99;
        break;
      case CheckReason::EmptySlot:
        court(Side::Home, 3) = 0;
        break;
    }
    const GameSession before = p.session;
    const TeamSlots slots = p.teamSlots;
    const base::Rng rng = p.rng;
    const bool flagged = ZQGAMETOOLS::CheckSubstitutions(p);
    const auto checked = g.OnCourt;
    const auto checkDraws = p.rng.draws() - rng.draws();
    p.session = before;
    p.teamSlots = slots;
    p.rng = rng;
    coach::Roll(p, 3);
    if (flagged) {
      p.session.flow.LineupUpdateSide = std::nullopt;
      ZQLOADLINEUPS::SetCourtLineups(p);
    }
    const int r = static_cast<int>(reason);
    EXPECT_EQ(flagged, reason != CheckReason::None) << r;
    EXPECT_EQ(checked, g.OnCourt) << r;
    EXPECT_EQ(checkDraws, p.rng.draws() - rng.draws()) << r;
  }
}

struct LimitCase {
  int periods, period, clock, limit;
};

TEST_F(SetCourtLineupsTest, FoulTroubleLimitByPeriodAndClock) {
  const LimitCase cases[] = {{2, 1, 9000, 2},  {2, 2, 7000, 3},  {2, 2, 4000, 4}, {2, 2, 3600, 99},
                             {2, 3, 3000, 99}, {4, 1, 100, 2},   {4, 2, 100, 3},  {4, 3, 100, 4},
                             {4, 4, 3601, 5},  {4, 4, 3600, 99}, {4, 5, 3000, 99}};
  for (const LimitCase& c : cases) {
    p.league.LeagueRules.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = c.clock;
    EXPECT_EQ(lineups::FoulTroubleLimit(p), c.limit) << c.periods << " " << c.period << " " << c.clock;
  }
}

struct MomentCase {
  int periods, period, clock, margin, blowout, crunch;
};

// Each pass stores the score difference, side 1's less side 2's; a free-throw call on a full court
// returns before any pass and leaves it.
TEST_F(SetCourtLineupsTest, APassStoresTheScoreDifference) {
  g.Score = {50, 58};
  p.session.coach.ScoreMargin = 99;
  g.OffenseCall = OffenseCall::Shoot2;
  ZQLOADLINEUPS::SetCourtLineups(p);
  EXPECT_EQ(p.session.coach.ScoreMargin, 99);
  g.OffenseCall = OffenseCall::Outside;
  ZQLOADLINEUPS::SetCourtLineups(p);
  EXPECT_EQ(p.session.coach.ScoreMargin, -8);
}

TEST_F(SetCourtLineupsTest, BlowoutAndCrunchTimeByMarginAndClock) {
  const MomentCase cases[] = {{4, 3, 5000, 27, 1, 0}, {4, 3, 7000, 30, 0, 0}, {4, 3, 7000, 33, 1, 0},
                              {4, 4, 90, 7, 1, 0},    {4, 4, 90, 6, 0, 1},    {4, 4, 1000, 10, 0, 1},
                              {4, 4, 2900, 12, 0, 1}, {4, 4, 250, 10, 1, 0},  {4, 2, 100, 39, 0, 0},
                              {2, 1, 100, 40, 1, 0},  {2, 3, 5000, 27, 1, 0}, {2, 3, 7000, 30, 0, 0},
                              {4, 4, 3600, 2, 0, 0},  {4, 4, 280, 9, 0, 1},   {4, 5, 1100, 3, 0, 1}};
  for (const MomentCase& c : cases) {
    p.league.LeagueRules.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = c.clock;
    g.Score = {static_cast<std::int16_t>(50 + c.margin), 50};
    lineups::SetBlowoutAndCrunchTime(p);
    EXPECT_EQ(l.Blowout, c.blowout) << c.period << " " << c.clock << " " << c.margin;
    EXPECT_EQ(p.session.flow.CrunchTime, c.crunch) << c.period << " " << c.clock << " " << c.margin;
  }
}

}  // namespace
