#include <gtest/gtest.h>

#include "base/numtext.h"
#include "engine/possession/find_result.h"
#include "engine/possession/step_values.h"
#include "step_fixture.h"

namespace {

using possession_test::StepTest;

class ShotWeightTest : public StepTest {
 protected:
  int shotChance(int fieldGoals) {
    setPlainLine(0, 0, fieldGoals);
    ZQFINDRESULT::CalculateShotChance(p);
    return p.session.possession.ShotChance;
  }
};

TEST_F(ShotWeightTest, CourtStrengthMovesOnlyAWeightAbove300) {
  struct Case {
    double rating;
    const char* draftFlag;
    int fieldGoals;
    int expected;
  };
  // 1000 attempts give 1005; the term is (R - 240) x 0.4 below 240, (R - 260) x 0.4 above 260, taken
  // (t + 3) / 4 off a draft league, then held within -30..30.
  const Case cases[] = {{250, "S", 1000, 1005}, {200, "D", 1000, 989},  {200, "S", 1000, 1002},
                        {400, "D", 1000, 1035}, {400, "S", 1000, 1020}, {200, "D", 298, 299}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rating);
    p.session.possession.CourtRatingTotal[Side::Visitor] = c.rating;
    p.league.Teams[1].DraftFlag = c.draftFlag;
    const auto before = draws();
    EXPECT_EQ(shotChance(c.fieldGoals), c.expected);
    EXPECT_EQ(draws() - before, 2u);  // the score rule draws both of its numbers every time
  }
}

TEST_F(ShotWeightTest, APlayerWithoutAttemptsGetsTheFloorOfTen) { EXPECT_EQ(shotChance(0), 10); }

TEST_F(ShotWeightTest, TheLeaderShootsLessWhenTheMarginBeatsTheDraws) {
  p.session.game.Period = 4;
  p.session.game.Score[Side::Visitor] = 100;
  p.session.game.Score[Side::Home] = 80;
  script({{10, 10}, {1, 3}});  // 20 < 25 and 20 < 8 x 4
  EXPECT_EQ(shotChance(1000), 1005);
  script({{5, 10}, {1, 3}});  // 20 >= 20
  EXPECT_EQ(shotChance(1000), 955);
  p.session.possession.WhatIfMode = 1;
  script({{5, 10}, {1, 3}});
  EXPECT_EQ(shotChance(1000), 1005);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST_F(ShotWeightTest, TimeoutFocusOfEachSide) {
  p.session.possession.TimeoutFocusTime = 600;
  p.session.possession.TimeoutFocus[Side::Home] = TimeoutFocusKind::Rebound;
  EXPECT_EQ(shotChance(1000), 1055);
  p.session.possession.TimeoutFocus[Side::Home] = TimeoutFocusKind::Pressure;
  EXPECT_EQ(shotChance(1000), 1005);
  p.session.possession.TimeoutFocus[Side::Visitor] = TimeoutFocusKind::Offense;
  p.session.possession.TimeoutFocus[Side::Home] = TimeoutFocusKind::Defense;
  EXPECT_EQ(shotChance(1000), 1002);
  p.session.possession.TimeoutFocusTime = 0;
  EXPECT_EQ(shotChance(1000), 1005);
}

TEST_F(ShotWeightTest, AWeightBeyondSixteenBitsIsHeldAtTheTop) {
  p.session.possession.CourtEraFga[Side::Visitor] *= 2;
  p.session.possession.CourtEraFga[Side::Home] *= 2;
  EXPECT_EQ(shotChance(32000), 32767);
}

TEST_F(ShotWeightTest, AnEraWithoutAttemptsLeavesTheVolumeAlone) {
  p.era.EraPro(2016).FGA = 0;
  EXPECT_EQ(shotChance(1000), 1005);
}

// The team record of game side `side`.
TeamRecord& WeightsTestTeam(Program& q, Side side) {
  return q.league.Teams.at(static_cast<std::size_t>(q.teamSlots.SlotTeam[side]));
}

class TurnoverWeightTest : public StepTest {
 protected:
  TurnoverWeightTest() {
    setPlainLine(100, 0, 0);
    // No occasional team factor; the two random players of the offense share one season.
    script({{2, 5}, {1, 5}, {2, 5}});
  }
  int turnoverChance() {
    ZQFINDRESULT::CalculateTurnoverChance(p);
    return p.session.possession.TurnoverChance;
  }
};

// 100 turnovers: x 0.93 = 93, x 25 / 26 = 89; floor 21; the call "OUTSIDE" adjusts by -50, scaled by
// the ball-handling volume 0.1 to -5.
TEST_F(TurnoverWeightTest, APlainPlayFollowsTheChain) {
  EXPECT_EQ(turnoverChance(), 84);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.calibration.TurnoverCallCount, 1);
  EXPECT_EQ(p.calibration.TurnoverDForceSum, 25);
}

TEST_F(TurnoverWeightTest, CorrectionsOfThePlay) {
  struct Case {
    const char* what;
    void (*set)(Program&);
    int expected;
  };
  const Case cases[] = {
      {"six defenders left", [](Program& p) { p.session.possession.AvailablePlayers[Side::Home] = 6; }, 75},
      {"two defenders left", [](Program& p) { p.session.possession.AvailablePlayers[Side::Home] = 2; }, 13},
      {"deny coverage", [](Program& p) { p.session.possession.BallCoverage = 5; }, 90},
      {"the visitor's court", [](Program& p) { p.session.possession.NeutralCourt = false; }, 87},
      {"a hundredth of the shot weight", [](Program& p) { p.session.possession.ShotChance = 10000; }, 100},
      {"a tactics adjustment below the floor",
       [](Program& p) {
         StatLine line = p.teamSlots.Player(Side::Visitor, 1).Stats[kRealSet];
         line.FreeThrowsAttempted = 5000;  // volume 5.1: the adjustment becomes -255
         p.teamSlots.Player(Side::Visitor, 1).Stats[kRealSet] = line;
       },
       21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Program& q = p;
    const PossessionState saved = q.session.possession;
    const StatLine line = real();
    c.set(q);
    script({{2, 5}, {1, 5}, {2, 5}});
    EXPECT_EQ(turnoverChance(), c.expected);
    q.session.possession = saved;
    setReal(line);
  }
}

// The corrections by the teams and by a timeout's focus, each on its own.
TEST_F(TurnoverWeightTest, CorrectionsOfTheTeamsAndOfATimeout) {
  struct Case {
    const char* what;
    void (*set)(Program&);
    int expected;
  };
  const Case cases[] = {
      {"a college offense of one season",
       [](Program& q) { WeightsTestTeam(q, Side::Visitor).TeamType = "C"; }, 115},
      {"a college offense of mixed seasons",
       [](Program& q) {
         WeightsTestTeam(q, Side::Visitor).TeamType = "C";
         PlayerRecord& r = q.teamSlots.Player(Side::Visitor, q.session.game.OnCourt[Side::Visitor][3]);
         r.BaseYear = static_cast<std::int16_t>(r.BaseYear + 3);
       },
       164},
      {"an old-timers' defense of 1971",
       [](Program& q) {
         WeightsTestTeam(q, Side::Home).TeamType = "A";
         WeightsTestTeam(q, Side::Home).SeasonYear = 1971;
       },
       72},
      {"two draft-league teams",
       [](Program& q) {
         WeightsTestTeam(q, Side::Visitor).DraftFlag = "D";
         WeightsTestTeam(q, Side::Home).DraftFlag = "D";
       },
       93},
      {"a timeout's focus on offense against pressure",
       [](Program& q) {
         q.session.possession.TimeoutFocusTime = 600;
         q.session.possession.TimeoutFocus[Side::Visitor] = TimeoutFocusKind::Offense;
         q.session.possession.TimeoutFocus[Side::Home] = TimeoutFocusKind::Pressure;
       },
       93},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PossessionState saved = p.session.possession;
    const auto teams = p.league.Teams;
    const auto players = p.teamSlots.TeamPlayers;
    c.set(p);
    script({{2, 5}, {1, 5}, {2, 5}});
    EXPECT_EQ(turnoverChance(), c.expected);
    p.session.possession = saved;
    p.league.Teams = teams;
    p.teamSlots.TeamPlayers = players;
  }
}

// A league's game era plays at its season's turnovers: a season whose figure equals the court's leaves
// the plain chain's weight, one of twice the figure raises it.
TEST_F(TurnoverWeightTest, AGameEraPlaysAtItsSeasonsTurnovers) {
  const float plain = p.era.EraPro(2016).TO;
  for (int era = 1; era <= 7; ++era) {
    SCOPED_TRACE(era);
    EraYearRecord& season = p.era.EraPro.at(possession::GameEraSeason(era));
    const EraYearRecord kept = season;
    p.league.LeagueRules.GameEra = static_cast<std::int16_t>(era);
    season.TO = plain;
    script({{2, 5}, {1, 5}, {2, 5}});
    EXPECT_EQ(turnoverChance(), 84);
    season.TO = 2 * plain;
    script({{2, 5}, {1, 5}, {2, 5}});
    EXPECT_GT(turnoverChance(), 84);
    season = kept;
  }
}

TEST_F(TurnoverWeightTest, ACollegePlayerOfARecentSeasonTakesBothFactorsRoundedInTurn) {
  handler().PlayerType = "C";
  const double eraTurnovers = p.era.EraCollege(2016).TO;
  p.session.possession.CourtEraTurnovers[Side::Visitor] = p.session.possession.CourtEraTurnovers[Side::Home] =
      eraTurnovers;
  // 93, x 1.1 = 102, x 1.25 = 127.5 -> 128, x 25 / 26 = 123; floor 28; 123 - 5.
  EXPECT_EQ(turnoverChance(), 118);
}

TEST_F(TurnoverWeightTest, WhatIfModeSkipsTheGameCorrectionsButDrawsTheirRoll) {
  p.session.possession.WhatIfMode = 1;
  p.session.game.Period = 4;  // would bring the occasional factors in a game
  p.session.game.Score[Side::Visitor] = 10;
  const auto before = draws();
  ZQFINDRESULT::CalculateTurnoverChance(p);
  EXPECT_EQ(draws() - before, 1u);
}

TEST_F(TurnoverWeightTest, AChainBeyondSixteenBitsIsHeldAndEndsAtItsFloor) {
  setPlainLine(32000, 0, 0);
  p.session.possession.CourtDForceTotal[Side::Home] = 2600;
  // 29760 x 100 is held at 32767, then x (5 + 4.2) / (520 + 4.2) = 575; floor 118; the adjustment
  // -50 x 32 takes it below the floor.
  EXPECT_EQ(turnoverChance(), 118);
}

class FoulWeightTest : public StepTest {
 protected:
  FoulWeightTest() {
    setPlainLine(0, 100, 0);
    p.league.LeagueRules.DisqualificationLevel = 6;
  }
  int foulChance() {
    ZQFINDRESULT::CalculateFoulChance(p);
    return p.session.possession.FoulChance;
  }
  // The defenders' foul rates against their era's: the factor of the five on court.
  double defendersFactor() const {
    const EraYearRecord& era = p.era.EraPro(2016);
    double s1 = 0, s2 = 0;
    for (int place = 1; place <= 5; ++place) {
      const StatLine line = p.teamSlots.Player(Side::Home, place).Stats[kRealSet];
      s1 += era.PF / 242.5;
      s2 += line.PersonalFouls / (line.Minutes + 1.0) * (place == 1 ? 1.4 : 0.9);
    }
    return s2 / s1;
  }
};

// 100 free-throw attempts at one foul each: x 0.93, 0.98, 0.96 = 87; x 1.03 outside the first period
// = 90; three team-foul tests under the penalty x 1.02 each = 96; then the defenders' rates; the call
// adjusts by -30, scaled by the volume 0.1.
TEST_F(FoulWeightTest, APlainPlayFollowsTheChain) {
  const auto before = draws();
  EXPECT_EQ(foulChance(), numtext::CInt(96 * defendersFactor()) - 3);
  EXPECT_EQ(draws() - before, 5u);
  EXPECT_EQ(p.calibration.FoulCallCount, 1);
}

// The corrections by the teams' kinds, a college ball handler and a sure free-throw shooter, each on
// its own, from the same draws.
TEST_F(FoulWeightTest, CorrectionsOfTheTeamsAndOfTheBallHandler) {
  struct Case {
    const char* what;
    void (*set)(Program&);
    int expected;
  };
  const Case cases[] = {
      {"an old-timers' offense", [](Program& q) { WeightsTestTeam(q, Side::Visitor).TeamType = "A"; }, 84},
      {"a college defense", [](Program& q) { WeightsTestTeam(q, Side::Home).TeamType = "C"; }, 117},
      {"a college ball handler of 2016",
       [](Program& q) {
         PlayerRecord& r = q.teamSlots.Player(Side::Visitor, 1);
         r.PlayerType = "C";
         r.BaseYear = 2016;
       },
       139},
      {"a sure free-throw shooter",
       [](Program& q) {
         StatLine line = q.teamSlots.Player(Side::Visitor, 1).Stats[kRealSet];
         line.FreeThrowsMade = 99;
         q.teamSlots.Player(Side::Visitor, 1).Stats[kRealSet] = line;
       },
       94},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PossessionState saved = p.session.possession;
    const auto teams = p.league.Teams;
    const auto players = p.teamSlots.TeamPlayers;
    c.set(p);
    script({{3, 5}, {3, 5}, {2, 3}, {2, 3}, {2, 3}});
    EXPECT_EQ(foulChance(), c.expected);
    p.session.possession = saved;
    p.league.Teams = teams;
    p.teamSlots.TeamPlayers = players;
  }
}

// In fast mode the ball handler's terms are kept for his place while the game runs, where his record
// stays as it is; a step outside fast mode works them out afresh and forgets every kept one, so that a
// record changed meanwhile counts from then on, in fast mode too.
TEST_F(FoulWeightTest, TheBallHandlersKeptTermsLastUntilAStepOutsideFastMode) {
  auto weigh = [this](int fastMode) {
    p.session.game.FastMode = fastMode;
    script({{3, 5}, {3, 5}, {2, 3}, {2, 3}, {2, 3}});
    return foulChance();
  };
  const int plain = weigh(1);
  StatLine line = handler().Stats[kRealSet];
  line.FreeThrowsMade = 99;  // a sure free-throw shooter
  handler().Stats[kRealSet] = line;
  EXPECT_EQ(weigh(1), plain);
  EXPECT_EQ(weigh(0), 94);
  EXPECT_EQ(weigh(1), 94);
  // The turnover weight reads the same kept terms: kept, then forgotten with them.
  auto turnovers = [this](int fastMode) {
    p.session.game.FastMode = fastMode;
    script({{2, 5}, {1, 5}, {2, 5}});  // no occasional team factor
    ZQFINDRESULT::CalculateTurnoverChance(p);
    return p.session.possession.TurnoverChance;
  };
  const int kept = turnovers(1);
  line.ThreesAttempted = 400;
  handler().Stats[kRealSet] = line;
  EXPECT_EQ(turnovers(1), kept);
  const int fresh = turnovers(0);
  EXPECT_NE(fresh, kept);
  EXPECT_EQ(turnovers(1), fresh);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST_F(FoulWeightTest, TeamFoulsInThePenaltyCutTheWeightTestByTest) {
  p.session.possession.PersonalFouls[Side::Home][0] = 9;
  script({{3, 5}, {3, 5}, {1, 3}, {1, 3}, {1, 3}});
  // 90 x 0.7 = 63, x 0.4 = 25, x 1.02 = 25.5 -> 26.
  EXPECT_EQ(foulChance(), numtext::CInt(26 * defendersFactor()) - 3);
}

TEST_F(FoulWeightTest, FoulCoverageLateInOvertimeBecomes995) {
  p.session.possession.BallCoverage = 6;
  p.session.game.Period = 5;
  p.session.game.GameClock = 40;
  script({{3, 5}, {3, 5}, {2, 3}, {2, 3}, {2, 3}, {1, 300}});
  const int late = foulChance();
  p.session.game.GameClock = 400;
  script({{3, 5}, {3, 5}, {2, 3}, {2, 3}, {2, 3}, {300, 300}});
  const int earlier = foulChance();
  // The adjustments 995 - 30 and 900 - 30, scaled by 0.1: 96.5 -> 96 and 87.
  EXPECT_EQ(late - earlier, 96 - 87);
}

TEST_F(FoulWeightTest, ThinBenchesAndTheLastSecondsInAGameOnly) {
  const int plain = foulChance();
  p.session.possession.AvailablePlayers[Side::Home] = 7;
  EXPECT_EQ(foulChance(), numtext::CInt(plain * 0.3));
  p.session.possession.AvailablePlayers[Side::Home] = 6;
  EXPECT_EQ(foulChance(), 0);
  p.league.LeagueRules.DisqualificationLevel = 0;
  EXPECT_GT(foulChance(), 0);
  p.league.LeagueRules.DisqualificationLevel = 6;
  p.session.possession.WhatIfMode = 1;
  const auto before = draws();
  EXPECT_GT(foulChance(), 0);
  EXPECT_EQ(draws() - before, 3u);  // the two random players are not drawn
  p.session.game.GameClock = 29;
  EXPECT_GT(foulChance(), 0);
  p.session.possession.WhatIfMode = 0;
  p.session.possession.AvailablePlayers[Side::Home] = 13;
  EXPECT_EQ(foulChance(), 0);
}

}  // namespace
