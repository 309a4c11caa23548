// The rebounding side in a game between pro teams of one season weighs the league's two conference
// groups by that season's balance: the groups the team loader gives each team, the balance the settings
// fill in.
#include <gtest/gtest.h>

#include "engine/coach/find_tools.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "support/draws.h"
#include "support/fixture_league.h"
#include "support/temp_folder.h"

namespace {

using testing_draws::Roll;

class ConferenceReboundTest : public fixture_league::FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;
  testsupport::TempFolder programFolder;

  ConferenceReboundTest() {
    // The settings load in a program folder of their own; the fixture's teams are all in group 1.
    const Folders folders = p.folders;
    p.folders.ProgramFolder = programFolder.path();
    ZQLOAD::LoadSetup(p);
    p.folders = folders;
    ZQLOAD::LoadAllTeams(p);
    g.Period = 1;
    g.GameClock = 7200;
    g.ShotClock = 240;
    g.OffenseSide = Side::Home;
    g.DefenseSide = Side::Visitor;
    g.OffenseCall = OffenseCall::Pass;
    p.session.flags.GameType = GameType::League;
    p.session.flow.CourtDefReboundTotal = {100, 100};
  }
};

// Home offense, equal scores, no other factor: Off = (total - (s - 0.5) x 0.5) x 1.03 x 1.03 and Def =
// (100 + (s - 0.5) x 1.2) x 0.97 for the season's balance s; the side roll goes to the offense up to Off.
// The draws: Off's and Def's fractions, no score roll for Off, Def's two score rolls, the side roll and
// the team-rebound roll.
TEST_F(ConferenceReboundTest, TheSeasonsBalanceMovesTheReboundingSide) {
  struct Case {
    int season, offenseTotal, total, lastToOffense;
  };
  const Case cases[] = {
      {2016, 32, 131, 34},  // s = .369: Off 34.018 (33.949 at an even balance), Def 96.848
      {1959, 33, 132, 34},  // s = .708: Off 34.899 (35.010 at an even balance), Def 97.242
      {2030, 32, 131, 33},  // no balance kept: even, Off 33.949, Def 97
  };
  for (const Case& c : cases) {
    for (Side side : kSides) teamOf(side).SeasonYear = static_cast<std::int16_t>(c.season);
    p.session.flow.CourtOffReboundTotal = {double(c.offenseTotal), double(c.offenseTotal)};
    for (int r : {c.lastToOffense, c.lastToOffense + 1}) {
      p.session.log.AppendEvent();
      p.rng.script({0.0f, 0.0f, Roll(2, 5), Roll(1, 8), Roll(1, 8), Roll(r, c.total), Roll(1000, 1000)});
      ZQFINDTOOLS::FindRebounder(p);
      EXPECT_EQ(g.ReboundSide, r == c.lastToOffense ? Side::Home : Side::Visitor) << c.season << " " << r;
    }
  }
}

}  // namespace
