#include "support/fixture_league.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/possession/opening.h"
#include "program/presentation.h"
#include "support/recording_presentation.h"
#include "teams/default_salary.h"

namespace {

using fixture_league::FixtureLeagueTest;

TEST_F(FixtureLeagueTest, LoadsTwoTeamsOfThirteenPlayersIntoSlotsOneAndTwo) {
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 1);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 2);
  for (Side side : kSides) {
    for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place) {
      const int team = player(side, place).TeamNumber;
      const int year = player(side, place).BaseYear;
      EXPECT_EQ(team, SideNumber(side));
      EXPECT_EQ(year, 2016);
    }
    const int empty = player(side, 14).TeamNumber;
    EXPECT_EQ(empty, 0);
  }
  EXPECT_EQ(player(Side::Visitor, 1).LastName.trimmed(), "Abbott");
  EXPECT_EQ(teamOf(Side::Home).City.trimmed(), "Boston");
}

TEST_F(FixtureLeagueTest, ATeamsRealLinesAddUpCloseToThe2016EraRow) {
  const EraYearRecord& era = p.era.EraPro(2016);
  const double games = era.GamesPerTeam;
  ASSERT_EQ(games, 82);
  double fga = 0, tpa = 0, fta = 0, to = 0, pf = 0, fgm = 0;
  for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place) {
    const StatLine line = player(Side::Visitor, place).Stats[kRealSet];
    fga += line.FieldGoalsAttempted;
    tpa += line.ThreesAttempted;
    fta += line.FreeThrowsAttempted;
    to += line.Turnovers;
    pf += line.PersonalFouls;
    fgm += line.FieldGoalsMade;
  }
  const float eraFga = era.FGA, eraTpa = era.ThreePA, eraFta = era.FTA, eraTo = era.TO, eraPf = era.PF,
              eraFgm = era.FGM;
  EXPECT_NEAR(fga / games, eraFga, 0.5);
  EXPECT_NEAR(tpa / games, eraTpa, 0.5);
  EXPECT_NEAR(fta / games, eraFta, 0.5);
  EXPECT_NEAR(to / games, eraTo, 0.5);
  EXPECT_NEAR(pf / games, eraPf, 0.5);
  EXPECT_NEAR(fgm / games, eraFgm, 2.0);
}

// The late-game swing weighs the five on court by the values the team loader keeps for its players.
TEST_F(FixtureLeagueTest, TheStepSumsTheLoadedValuesOfTheFiveOnCourt) {
  auto valueOf = [&](Side side, int place) {
    PlayerRecord copy = player(side, place);
    return zqratings::DefaultSALARY(p, copy, zqratings::RatingSource::Player, false);
  };
  auto fiveOf = [&](Side side) {
    double sum = 0;
    for (int slot = 1; slot <= 5; ++slot) sum += valueOf(side, p.session.game.OnCourt[side][slot]);
    return sum;
  };
  p.session.flags.GameInProgress = true;
  ZQPLAYBYPLAY::OpenStep(p);
  for (Side side : kSides) {
    SCOPED_TRACE(SideNumber(side));
    EXPECT_GT(fiveOf(side), 0);
    EXPECT_DOUBLE_EQ(p.session.possession.CourtSalaryValue[side], fiveOf(side));
  }
  // A substitution changes the sum at the next step; an empty slot counts nothing.
  p.session.game.OnCourt[Side::Home][2] = 9;
  p.session.game.OnCourt[Side::Visitor][5] = 0;
  ZQPLAYBYPLAY::OpenStep(p);
  EXPECT_DOUBLE_EQ(p.session.possession.CourtSalaryValue[Side::Home], fiveOf(Side::Home));
  EXPECT_DOUBLE_EQ(p.session.possession.CourtSalaryValue[Side::Visitor],
                   valueOf(Side::Visitor, 1) + valueOf(Side::Visitor, 2) + valueOf(Side::Visitor, 3) +
                       valueOf(Side::Visitor, 4));
}

TEST(Presentation, AProgramPresentsNothingUntilAScreenIsInstalled) {
  Program p;
  ASSERT_NE(p.presentation, nullptr);
  EXPECT_NE(dynamic_cast<NullPresentation*>(p.presentation.get()), nullptr);
  testsupport::RecordingPresentation& r = testsupport::Record(p);
  p.presentation->ShowPlayByPlay(p);
  p.presentation->SpeakText(p, "and one");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"show", "speak and one"}));
}

}  // namespace
