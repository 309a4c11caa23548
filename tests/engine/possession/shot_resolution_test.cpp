#include "engine/possession/shot_resolution.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/numtext.h"
#include "step_fixture.h"
#include "support/play_codes.h"

namespace {

using possession_test::StepTest;

class ShotTest : public StepTest {
 protected:
  ShotTest() {
    p.session.flags.GameInProgress = true;
    p.session.flags.GameType = GameType::League;
  }
  // The chance procedures' own draws (season roll, real-against-replay rolls, clutch roll), then the
  // given rolls of the shot.
  void resolveTwo(std::initializer_list<std::pair<int, int>> rolls) {
    script({{2, 5}, {1, 50}, {1, 10}, {3000, 3000}});
    script(rolls);
    ZQPLAYBYPLAY::ResolveShot(p);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  }
  // The chance, with a roll that misses.
  int twoPointChance() {
    resolveTwo({{1000, 1000}});
    EXPECT_EQ(p.session.game.PlayResult, PlayResult::Missed);
    return p.session.possession.TwoPointChance;
  }
};

TEST_F(ShotTest, ARollUpToTheChanceMakesTheShotWithAnOccasionalAndOne) {
  const int chance = twoPointChance();
  ASSERT_GT(chance, 0);
  ASSERT_LT(chance, 1000);
  resolveTwo({{chance + 1, 1000}});
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Missed);
  resolveTwo({{chance, 1000}, {1, 3}, {8, 100}});
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Made);
  resolveTwo({{chance, 1000}, {1, 3}, {7, 100}});
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::MadeFouled);
  p.session.possession.AvailablePlayers[Side::Home] = 3;
  resolveTwo({{chance, 1000}, {1, 3}, {1, 100}});
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Made);
}

TEST_F(ShotTest, ModernSeasonsAndFamousDefenses) {
  const int plain = twoPointChance();
  handler().BaseYear = 2018;
  EXPECT_EQ(twoPointChance(), numtext::CLng(plain * 0.97));
  handler().BaseYear = 2016;
  p.league.Teams[2].City = "New York";
  p.league.Teams[2].SeasonYear = 1972;
  EXPECT_EQ(twoPointChance(), plain - 20);
  p.league.Teams[2].DraftFlag = "D";
  EXPECT_EQ(twoPointChance(), plain);
}

TEST_F(ShotTest, AThreeMadeWithTheAndOneRollOfThree) {
  p.session.possession.ShotKind = ShotKinds::Three;
  p.session.game.OffenseCall = OffenseCall::Three;
  script({{2, 5}, {1, 25}, {1, 10}, {1, 1000}, {3, 100}});
  ZQPLAYBYPLAY::ResolveShot(p);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Made3Fouled);
  script({{2, 5}, {1, 25}, {1, 10}, {1, 1000}, {4, 100}});
  ZQPLAYBYPLAY::ResolveShot(p);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::Made3);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

class OverrideTest : public StepTest {
 protected:
  // The hold-ball roll and its own draws, the swing's three rolls and its two fractions when it is
  // considered, then any further draws.
  PlayResult overrides(const char* result, std::initializer_list<std::pair<int, int>> rolls,
                       int swingCoin = 2, std::initializer_list<std::pair<int, int>> holdRolls = {}) {
    p.session.game.PlayResult = Result(result);
    script({{50, 100}});
    script(holdRolls);
    script({{swingCoin, 2}, {4, 4}, {1200, 1200}});
    if (swingCoin == 1) p.rng.script({0.5f, 0.5f});
    script(rolls);
    ZQPLAYBYPLAY::ApplyResultOverrides(p);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
    return p.session.game.PlayResult;
  }
};

TEST_F(OverrideTest, HoldingTheBallTakesShotsAndMostTurnovers) {
  p.session.game.OffenseCall = OffenseCall::HoldBall;
  EXPECT_EQ(overrides("G", {}), PlayResult::HoldBall);
  EXPECT_EQ(overrides("M3", {}), PlayResult::HoldBall);
  EXPECT_EQ(overrides("TO", {}, 2, {{19, 20}}), PlayResult::HoldBall);
  EXPECT_EQ(overrides("TO", {}, 2, {{20, 20}}), PlayResult::Turnover);
  EXPECT_EQ(overrides("F1", {}), PlayResult::Foul1);
}

TEST_F(OverrideTest, LateInACloseGameTheRicherFiveSwingsTheResult) {
  p.session.game.Period = 4;
  p.session.game.GameClock = 300;
  p.session.possession.CourtSalaryValue[Side::Visitor] = 5;
  p.session.possession.CourtSalaryValue[Side::Home] = 2;
  EXPECT_EQ(overrides("M", {}, 1), PlayResult::Made);
  EXPECT_EQ(overrides("GF", {}, 1), PlayResult::MadeFouled);
  p.session.game.Score[Side::Visitor] = 3;  // ahead by 3: no swing
  EXPECT_EQ(overrides("M", {}, 1), PlayResult::Missed);
  p.session.game.Score[Side::Visitor] = 0;
  p.session.possession.CourtSalaryValue[Side::Visitor] = 2;
  p.session.possession.CourtSalaryValue[Side::Home] = 5;
  EXPECT_EQ(overrides("G3", {}, 1), PlayResult::Turnover);
}

// The field counts only while the game screen's test frame shows it.
TEST_F(OverrideTest, TheTestFieldForcesAResultOutsideFastMode) {
  p.session.screen.FakeResultsText = " gf ";
  p.session.screen.TestFrameVisible = true;
  EXPECT_EQ(overrides("M", {}), PlayResult::MadeFouled);
  // A forced foul charges a player of the side the play last named: the offense after a shot or a
  // turnover, the defence after a drawn foul or an and-one.
  const Side offense = p.session.game.OffenseSide, defense = p.session.game.DefenseSide;
  for (const char* code : {"MF", "M3F", "G3F", "F0", "F1", "F2"}) {
    for (const std::optional<Side> named : {std::optional<Side>{}, std::optional<Side>{defense}}) {
      p.session.game.Fouler = 0;
      p.session.game.FoulerSide = named;
      p.session.screen.FakeResultsText = code;
      EXPECT_EQ(overrides("M", {}), Result(code));
      EXPECT_EQ(p.session.game.FoulerSide, named ? defense : offense) << code;
      EXPECT_NE(p.session.game.Fouler, 0) << code;
    }
  }
  p.session.screen.FakeResultsText = "gf";
  p.session.screen.TestFrameVisible = false;
  EXPECT_EQ(overrides("M", {}), PlayResult::Missed);
  p.session.screen.TestFrameVisible = true;
  p.session.game.FastMode = 1;
  EXPECT_EQ(overrides("M", {}), PlayResult::Missed);
}

TEST_F(OverrideTest, InboundsAndTheMoveUpTheCourt) {
  p.session.possession.InboundPhase = 1;
  p.session.possession.InboundSpot = 3;
  EXPECT_EQ(overrides("G", {}), PlayResult::InEasy);
  p.session.game.DefensePressure[Side::Home] = 2;  // contested
  p.session.possession.InbounderSlot = 3;
  // Pass roll, defender slot, force roll, a, b, the five-second roll, the steal roll.
  EXPECT_EQ(overrides("G", {{1, 10}, {1, 5}, {10, 10}, {1, 10}, {1, 10}, {1, 5}, {2, 5}}),
            PlayResult::InFiveSeconds);
  p.session.possession.InboundPhase = 0;
  p.session.flow.BackcourtPhase = 1;
  p.session.game.DefensePressure[Side::Home] = 0;
  EXPECT_EQ(overrides("G", {{2, 300}}), PlayResult::MoveUp);
  EXPECT_EQ(overrides("G", {{1, 300}, {1, 3}}), PlayResult::MoveUpSteal);
}

TEST_F(OverrideTest, BurningTheClock) {
  p.session.game.OffenseCall = OffenseCall::Burn;
  auto burn = [&](const char* result, std::initializer_list<std::pair<int, int>> rolls) {
    p.session.game.PlayResult = Result(result);
    script(rolls);
    ZQPLAYBYPLAY::ApplyBurnOverride(p);
    return p.session.game.PlayResult;
  };
  EXPECT_EQ(burn("M", {{50, 100}}), PlayResult::Burn);
  EXPECT_EQ(burn("F1", {{50, 100}}), PlayResult::Foul1);
  EXPECT_EQ(burn("TO", {{50, 100}, {9, 10}}), PlayResult::Burn);
  EXPECT_EQ(burn("TO", {{50, 100}, {10, 10}}), PlayResult::Turnover);
  p.session.possession.QuickFoul[Side::Home] = 1;
  EXPECT_EQ(burn("M", {{10, 100}}), PlayResult::Missed);
  EXPECT_EQ(burn("M", {{9, 100}}), PlayResult::Burn);
}

TEST_F(StepTest, AMissOnAnUncontestedBreakIsNeverBlocked) {
  p.session.game.PlayResult = PlayResult::Missed;
  p.session.game.OffenseCall = OffenseCall::Outside;
  // The era of the defense's center: (85.4 - 39.0) / 5.7 missed shots a block, x 3 outside, x 0.65.
  script({{1, 5}, {1, 16}, {50, 100}});
  ZQPLAYBYPLAY::CheckBlockedShot(p);
  EXPECT_TRUE(p.session.possession.ShotBlocked);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  p.session.game.OffenseCall = OffenseCall::Fastbreak;
  p.session.possession.FastbreakDefenders = 0;
  script({{1, 5}, {1, 5}, {50, 100}});
  ZQPLAYBYPLAY::CheckBlockedShot(p);
  EXPECT_FALSE(p.session.possession.ShotBlocked);
  p.session.game.PlayResult = PlayResult::Made;
  ZQPLAYBYPLAY::CheckBlockedShot(p);
  EXPECT_FALSE(p.session.possession.ShotBlocked);
}

TEST_F(StepTest, ScoringPlaysCarryTheShotCodeAndThePoints) {
  struct Case {
    const char* call;
    const char* result;
    int fastbreakThree, reboundState;
    char code;
  };
  const Case cases[] = {{"INSIDE", "G", 0, 0, 'I'},     {"DRIVE", "GF", 0, 0, 'D'},
                        {"OFFREB", "G", 0, 0, 'R'},     {"FASTBREAK", "G", 0, 0, 'B'},
                        {"FASTBREAK", "G3", 1, 0, '+'}, {"SHOOT2", "FTG", 0, 0, 'F'},
                        {"THREE", "G3F", 0, 0, '3'},    {"OFFREB", "G3", 0, 3, '-'}};
  for (const Case& c : cases) {
    p.session.game.OffenseCall = Call(c.call);
    p.session.game.PlayResult = Result(c.result);
    p.session.possession.FastbreakThree = c.fastbreakThree;
    p.session.possession.ReboundState = c.reboundState;
    EXPECT_EQ(ZQPLAYBYPLAY::ScoringPlayCode(p), c.code) << c.call << " " << c.result;
  }
  StatLine game{};
  game.FieldGoalsMade = 4;
  game.ThreesMade = 1;
  game.FreeThrowsMade = 2;
  handler().Stats[kGameSet] = game;
  p.session.game.Period = 3;
  p.session.game.OffenseCall = OffenseCall::Three;
  p.session.game.PlayResult = PlayResult::Made3;
  ZQPLAYBYPLAY::OpenScoringPlay(p);
  ASSERT_EQ(p.session.log.ScoringPlayCount, 1);
  const ScoringPlayEntry& e = p.session.log.ScoringPlays[1];
  EXPECT_EQ(e.ScorerPoints, 8 + 2 + 1 + 3);
  EXPECT_EQ(e.Scorer, 1);
  EXPECT_EQ(e.Quarter, 3);
  EXPECT_EQ(e.ShotCode.bytes[0], '3');
  p.session.game.PlayResult = PlayResult::Missed3;
  ZQPLAYBYPLAY::OpenScoringPlay(p);
  EXPECT_EQ(p.session.log.ScoringPlayCount, 1);
}

}  // namespace
