#include <gtest/gtest.h>

#include "postgame/box_tools.h"
#include "support/fixture_league.h"
#include "teams/team_loader.h"

namespace {

using fixture_league::FixtureLeagueTest;

class TeamGameTotalsTest : public FixtureLeagueTest {
 protected:
  TeamGameTotalsTest() {
    for (Side side : kSides) {
      for (int place = 1; place <= 30; ++place) player(side, place).Stats[kGameSet] = StatLine{};
    }
  }
  void Fouls(Side side, int place, int fouls, int technicals = 0) {
    StatLine line = player(side, place).Stats[kGameSet];
    line.PersonalFouls = static_cast<std::int16_t>(fouls);
    line.Technicals = static_cast<std::uint8_t>(technicals);
    line.FieldGoalsMade = 2;
    player(side, place).Stats[kGameSet] = line;
  }
  static int Dq(const StatLine& l) { return l.Disqualifications; }
  static int Fgm(const TeamStatLine& l) { return l.FieldGoalsMade; }
};

TEST_F(TeamGameTotalsTest, APlayerFoulsOutAtTheLimitExactlyAndAnEmptyPlaceAddsNothing) {
  Fouls(Side::Visitor, 1, 6);
  Fouls(Side::Visitor, 2, 5);
  Fouls(Side::Visitor, 3, 7);
  Fouls(Side::Home, 1, 6);
  player(Side::Home, 1).TeamNumber = 0;
  ZQBOXTOOLS::TallyTeamGameTotals(p);
  EXPECT_EQ(Dq(p.session.box.TeamGameTotals[Side::Visitor]), 1);
  const int visitorFouls = p.session.box.TeamGameTotals[Side::Visitor].PersonalFouls;
  const int homeFouls = p.session.box.TeamGameTotals[Side::Home].PersonalFouls;
  EXPECT_EQ(visitorFouls, 18);
  EXPECT_EQ(homeFouls, 0);
  p.league.LeagueRules.DisqualificationLevel = 0;
  ZQBOXTOOLS::TallyTeamGameTotals(p);
  EXPECT_EQ(Dq(p.session.box.TeamGameTotals[Side::Visitor]), 0);
}

// A finished exhibition is booked like any game, into the clubs in memory; the next game reads its clubs
// from the league's team file again.
TEST_F(TeamGameTotalsTest, AFinishedExhibitionIsBookedIntoTheClubsInMemory) {
  Fouls(Side::Visitor, 1, 2, 3);
  p.session.flags.GameType = GameType::Exhibition;
  const int visitor = p.teamSlots.SlotTeam[Side::Visitor];
  const int visitorFgm = Fgm(teamOf(Side::Visitor).SeasonTotals[1]),
            homeOppFgm = Fgm(teamOf(Side::Home).SeasonTotals[2]);
  p.session.game.GameOver = true;
  ZQBOXTOOLS::TallyTeamGameTotals(p);
  EXPECT_EQ(Fgm(teamOf(Side::Visitor).SeasonTotals[1]) - visitorFgm, 2);
  EXPECT_EQ(Fgm(teamOf(Side::Home).SeasonTotals[2]) - homeOppFgm, 2);
  ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, visitor);
  EXPECT_EQ(Fgm(p.league.Teams.at(static_cast<std::size_t>(visitor)).SeasonTotals[1]), visitorFgm);
}

TEST_F(TeamGameTotalsTest, AFinishedGameIsBookedIntoBothClubsAndTheHomeClubsHomeLine) {
  Fouls(Side::Visitor, 1, 2, 3);  // the visitor: 2 field goals, 3 technicals
  Fouls(Side::Home, 1, 1);
  Fouls(Side::Home, 2, 1);  // the home side: 4 field goals
  TeamRecord& visitor = teamOf(Side::Visitor);
  TeamRecord& home = teamOf(Side::Home);
  TeamStatLine own = visitor.SeasonTotals[1];
  own.Technicals = 250;
  visitor.SeasonTotals[1] = own;
  const TeamStatLine visitorHomeBefore = visitor.HomeTotals[1];
  const int visitorFgm = Fgm(visitor.SeasonTotals[1]), visitorOppFgm = Fgm(visitor.SeasonTotals[2]);
  const int homeFgm = Fgm(home.SeasonTotals[1]), homeOppFgm = Fgm(home.SeasonTotals[2]);
  const int homeHomeFgm = Fgm(home.HomeTotals[1]);

  ZQBOXTOOLS::TallyTeamGameTotals(p);  // during the game: the clubs are untouched
  EXPECT_FALSE(p.session.box.SeasonTotalsAdded);
  EXPECT_EQ(Fgm(visitor.SeasonTotals[1]), visitorFgm);

  p.session.game.GameOver = true;
  ZQBOXTOOLS::TallyTeamGameTotals(p);
  EXPECT_TRUE(p.session.box.SeasonTotalsAdded);
  EXPECT_EQ(Fgm(visitor.SeasonTotals[1]) - visitorFgm, 2);
  EXPECT_EQ(Fgm(visitor.SeasonTotals[2]) - visitorOppFgm, 4);
  EXPECT_EQ(Fgm(home.SeasonTotals[1]) - homeFgm, 4);
  EXPECT_EQ(Fgm(home.SeasonTotals[2]) - homeOppFgm, 2);
  EXPECT_EQ(Fgm(home.HomeTotals[1]) - homeHomeFgm, 4);
  const TeamStatLine visitorHomeAfter = visitor.HomeTotals[1];
  EXPECT_EQ(std::memcmp(&visitorHomeBefore, &visitorHomeAfter, sizeof(TeamStatLine)), 0);
  EXPECT_EQ(visitor.SeasonTotals.get(1).Technicals, 243) << "held at 240, then the game's 3";
}

}  // namespace
