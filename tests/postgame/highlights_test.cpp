#include "postgame/highlights.h"

#include <gtest/gtest.h>

#include "base/numtext.h"
#include "postgame_game.h"

namespace {

using ZQGAMEDONEMODULE::PlayerFacts;
using ZQGAMEDONEMODULE::RunHighlightPass;
using ZQGAMEDONEMODULE::StatLineFact;

StatLine Shooting(int fgm, int fga, int tpm, int tpa, int ftm, int fta) {
  return postgame_test::Line(fgm, fga, tpm, tpa, ftm, fta);
}

TEST(HighlightFacts, ShootingLinesNeedBothTheRatioAndTheMadeCount) {
  struct Case {
    StatLine line;
    std::vector<std::string> facts;
  };
  const Case cases[] = {
      {Shooting(8, 20, 8, 20, 0, 0), {" 8/20 3pt"}},  // eight threes qualify by the count
      {Shooting(5, 8, 5, 8, 0, 0), {" 5/8 3pt"}},     // 0.62 qualifies by the ratio
      {Shooting(5, 9, 5, 9, 0, 0), {}},               // 0.56 does not
      {Shooting(9, 9, 0, 0, 0, 0), {}},               // nine made are too few
      {Shooting(10, 11, 0, 0, 0, 0), {" 10/11 FG"}},  // 0.908
      {Shooting(0, 0, 0, 0, 10, 11), {}},             // 0.908 is short of 0.95
      {Shooting(0, 0, 0, 0, 19, 20), {}},             // 0.9495
      {Shooting(0, 0, 0, 0, 20, 21), {" 20/21 FT"}},
      {Shooting(0, 0, 0, 0, 0, 0), {}},  // no attempts, no makes
  };
  for (const Case& c : cases) {
    const int fgm = c.line.FieldGoalsMade, ftm = c.line.FreeThrowsMade;
    EXPECT_EQ(PlayerFacts(c.line, false, false), c.facts) << fgm << " " << ftm;
  }
}

TEST(HighlightFacts, StatLinePartsStopAtTheirLengthLimits) {
  StatLine big{};
  big.FieldGoalsMade = 14;
  big.FreeThrowsMade = 3;  // 31 points
  big.Rebounds = 12;
  big.Assists = 10;
  big.BlockedShots = 6;  // the text is already past 15 characters: no blocks part
  EXPECT_EQ(StatLineFact(big), " 31 Pts, 12 Reb, 10 Ast");

  StatLine thief{};
  thief.FieldGoalsMade = 2;
  thief.Steals = 5;
  EXPECT_EQ(StatLineFact(thief), " 5 St");

  StatLine quiet{};
  quiet.FieldGoalsMade = 14;  // 28 points and nothing else
  EXPECT_EQ(StatLineFact(quiet), "");
}

TEST(HighlightFacts, AnInjuredAndEjectedScorerGivesThreeLinesInOrder) {
  StatLine line{};
  line.FieldGoalsMade = 15;  // 30 points
  line.FieldGoalsAttempted = 25;
  EXPECT_EQ(PlayerFacts(line, true, true), (std::vector<std::string>{" Injured", " Ejected", " 30 Pts"}));
  line.Turnovers = 10;
  EXPECT_EQ(PlayerFacts(line, false, false).back(), " 10 Turnovers");
}

using HighlightPassTest = postgame_test::FinishedGameTest;

TEST_F(HighlightPassTest, PlayersWhoPlayedGiveLinesAndEveryGamesOutCounterGoesDown) {
  StatLine scorer{};
  scorer.FieldGoalsMade = 15;
  scorer.FieldGoalsAttempted = 30;
  Played(Side::Visitor, 2, 20000, scorer);
  player(Side::Visitor, 3).Stats[kGameSet] = scorer;  // did not play: no line
  player(Side::Visitor, 3).SuspensionGames = 2;
  player(Side::Home, 4).SuspensionGames = 1;
  player(Side::Home, 5).SuspensionGames = 0;
  Played(Side::Home, 6, 100, scorer);
  player(Side::Home, 6).TeamNumber = 3;  // not of the side's team: no line
  player(Side::Home, 7).InjuryReturnMonth = 5;
  player(Side::Home, 7).InjuryReturnDay = 20;
  Played(Side::Home, 7, 600, StatLine{});
  const auto lines = RunHighlightPass(p);
  EXPECT_EQ(p.session.postgame.HighlightDate, "Jan  7 ");
  ASSERT_EQ(lines.size(), 2u);
  const std::string abbrev1 = numtext::Right("   " + teamOf(Side::Visitor).Abbreviation.trimmed(), 3);
  const std::string abbrev2 = numtext::Right("   " + teamOf(Side::Home).Abbreviation.trimmed(), 3);
  EXPECT_EQ(lines[0].subject, abbrev1 + " " + player(Side::Visitor, 2).LastName.trimmed());
  EXPECT_EQ(lines[0].fact, " 30 Pts");
  EXPECT_EQ(lines[1].subject, abbrev2 + " " + player(Side::Home, 7).LastName.trimmed());
  EXPECT_EQ(lines[1].fact, " Injured");
  EXPECT_EQ(player(Side::Visitor, 3).SuspensionGames, 1);
  EXPECT_EQ(player(Side::Home, 4).SuspensionGames, 0);
  EXPECT_EQ(player(Side::Home, 5).SuspensionGames, 0);
}

TEST_F(HighlightPassTest, AnExhibitionGivesNoLineAndKeepsTheCounters) {
  p.session.flags.GameType = GameType::Exhibition;
  StatLine scorer{};
  scorer.FieldGoalsMade = 15;
  Played(Side::Visitor, 2, 20000, scorer);
  player(Side::Visitor, 2).SuspensionGames = 3;
  EXPECT_TRUE(RunHighlightPass(p).empty());
  EXPECT_EQ(player(Side::Visitor, 2).SuspensionGames, 3);
}

}  // namespace
