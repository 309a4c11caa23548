#include "league/autoplay/standings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/numtext.h"
#include "league/autoplay/day_display_league.h"
#include "storage/league_file_path.h"
#include "storage/records/team_record.h"

namespace {

using ZQAUTOPLAY::DisplayStandings;
using ZQAUTOPLAY::StandingsKey;
using ZQAUTOPLAY::StandingsView;

TEST(StandingsKey, OrdersByPercentageThenWins) {
  struct Case {
    int wins, losses;
    double key;
  };
  for (const Case& c : {Case{10, 0, 120}, Case{5, 5, 55}, Case{6, 6, 56}, Case{0, 10, -20}, Case{0, 0, 0},
                        Case{30, 10, 125}, Case{3, 0, 106}}) {
    EXPECT_DOUBLE_EQ(StandingsKey(c.wins, c.losses), c.key) << c.wins << "-" << c.losses;
  }
  EXPECT_GT(StandingsKey(30, 10), StandingsKey(3, 0));
}

TEST(GamesBehindText, ShowsADashForTheLeaderAndOneDecimalAtMost) {
  EXPECT_EQ(ZQAUTOPLAY::GamesBehindText(0), "-");
  EXPECT_EQ(ZQAUTOPLAY::GamesBehindText(1.5), "1.5");
  EXPECT_EQ(ZQAUTOPLAY::GamesBehindText(2), "2");
  EXPECT_EQ(ZQAUTOPLAY::GamesBehindText(-1.5), "-1.5");
}

class StandingsGridTest : public day_display_league::DayDisplayLeagueTest {
 protected:
  StandingsGridTest() {
    p.autoplay.ShownMonth = 11;
    p.autoplay.ShownDay = 3;
  }
  StandingsView standings(int tab = 0) {
    StandingsView view;
    EXPECT_TRUE(DisplayStandings(p, false, tab, view));
    return view;
  }
};

TEST_F(StandingsGridTest, ADivisionListsItsTeamsInOrderWithGamesBehindTheLeader) {
  addTeam(1, "Eighteen", "EIG", 18, 12);
  addTeam(2, "Twenty", "TWE", 20, 10);
  addTeam(3, "Nineteen", "NIN", 19, 12);
  addTeam(13, "Other", "OTH", 1, 0);  // division 2
  saveTeams();
  const StandingsView v = standings();
  EXPECT_EQ(v.Cells[0][0], "Division 1     ");
  EXPECT_EQ(v.Cells[0][1], "  W");
  EXPECT_EQ(v.Cells[0][3], "  GB");
  EXPECT_EQ(v.Cells[0][4], "Division 2     ");
  const std::array<std::array<std::string, 4>, 3> rows{
      {{"Twenty", "20", "10", "-"}, {"Nineteen", "19", "12", "1.5"}, {"Eighteen", "18", "12", "2"}}};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(numtext::Trim(v.Cells[r + 1][0]), rows[r][0]);
    for (std::size_t c = 1; c < 4; ++c) EXPECT_EQ(v.Cells[r + 1][c], rows[r][c]) << r << "," << c;
  }
  EXPECT_EQ(v.Cells[4][0], "");
  EXPECT_EQ(numtext::Trim(v.Cells[1][4]), "Other");
  EXPECT_EQ(v.Cells[0][8], "Division 3     ");  // a division without teams shows only its name
  EXPECT_EQ(v.Cells[1][8], "");
}

TEST_F(StandingsGridTest, EqualKeysKeepTheOrderTheExchangesLeave) {
  addTeam(1, "A", "AAA", 5, 5);
  addTeam(2, "B", "BBB", 5, 5);
  addTeam(3, "C", "CCC", 10, 0);
  saveTeams();
  const StandingsView v = standings();
  EXPECT_EQ(numtext::Trim(v.Cells[1][0]), "C");
  EXPECT_EQ(numtext::Trim(v.Cells[2][0]), "B");
  EXPECT_EQ(numtext::Trim(v.Cells[3][0]), "A");
}

TEST_F(StandingsGridTest, TheGridShowsTheRecordsAsStoredAndClearsTheSplitsOfATeamWithoutGames) {
  addTeam(1, "A", "AAA", 3, 1);
  TeamRecord& idle = addTeam(2, "B", "BBB", 0, 0);
  idle.Streak = 4;
  idle.HomeWins = 2;
  idle.DivisionWins = 1;
  saveTeams();
  team(1).Wins = 9;  // not saved: the stored record comes back
  const StandingsView v = standings();
  EXPECT_EQ(v.Cells[1][1], "3");
  EXPECT_EQ(team(1).Wins, 3);
  EXPECT_EQ(team(2).Streak, 0);
  EXPECT_EQ(team(2).HomeWins, 0);
  EXPECT_EQ(team(2).DivisionWins, 0);
}

// A team in use that the team file does not reach reads as zeros: no games, ranked below the teams with
// a winning record, whatever its record in memory said.
TEST_F(StandingsGridTest, ATeamPastTheEndOfTheTeamFileReadsAsZeros) {
  addTeam(1, "A", "AAA", 3, 1);
  addTeam(2, "B", "BBB", 5, 0);
  saveTeams();
  std::filesystem::resize_file(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kTeamFileName),
                               kTeamRecordLength);
  const StandingsView v = standings();
  EXPECT_EQ(numtext::Trim(v.Cells[1][0]), "A");
  EXPECT_EQ(v.Cells[2][1], "0");
  EXPECT_EQ(v.Cells[2][2], "0");
  EXPECT_EQ(team(2).Wins, 0);
  EXPECT_EQ(team(2).InUse, 0);
}

TEST_F(StandingsGridTest, TheNicknameIsShownWhenTheSettingsChooseIt) {
  addTeam(1, "City", "CCC", 1, 0);
  saveTeams();
  p.settings.QXsetup.StandingsTeamName = 1;
  EXPECT_EQ(numtext::Trim(standings().Cells[1][0]), "City Nick");
}

TEST_F(StandingsGridTest, ADateWithPlayedAndUnplayedGamesHidesOrderAndRecords) {
  addTeam(1, "Low", "LOW", 1, 9);
  addTeam(2, "High", "HIG", 9, 1);
  saveTeams();
  p.league.LeagueRules.ScoreTicker = 1;
  const int g1 = addGame(11, 3, 1, 2);
  addGame(11, 3, 2, 1);
  play(g1, 90, 80);
  StandingsView v = standings();
  EXPECT_EQ(p.dayDisplay.HideScores, 1);
  EXPECT_EQ(numtext::Trim(v.Cells[1][0]), "Low");
  EXPECT_EQ(numtext::Trim(v.Cells[2][0]), "High");
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(v.Cells[1][static_cast<std::size_t>(c)], std::string(19, '*'));

  play(2, 70, 75);  // every game of the date played: the real order returns
  v = standings();
  EXPECT_EQ(p.dayDisplay.HideScores, 0);
  EXPECT_EQ(numtext::Trim(v.Cells[1][0]), "High");
  EXPECT_EQ(v.Cells[1][1], "9");
}

TEST_F(StandingsGridTest, ConferenceRecordsAreUsedOnlyInALeagueOfHalves) {
  TeamRecord& a = addTeam(1, "A", "AAA", 10, 2);
  a.DivisionWins = 1;
  a.DivisionLosses = 5;
  TeamRecord& b = addTeam(2, "B", "BBB", 2, 10);
  b.DivisionWins = 6;
  b.DivisionLosses = 0;
  saveTeams();
  p.league.LeagueRules.StandingsMode = 1;
  StandingsView v = standings();
  EXPECT_EQ(numtext::Trim(v.Cells[1][0]), "A");
  EXPECT_EQ(v.Cells[1][1], "10");

  p.league.LeagueRules.PeriodsPerGame = 2;
  v = standings();
  EXPECT_EQ(numtext::Trim(v.Cells[1][0]), "B");
  EXPECT_EQ(v.Cells[1][1], "6");
  EXPECT_EQ(v.Cells[2][1], "1");
  EXPECT_EQ(v.Cells[2][3], "5");  // (6 - (1 - 5)) / 2
}

TEST_F(StandingsGridTest, TheSixthTabShowsTheLastSixDivisions) {
  addTeam(720, "Last", "LST", 1, 1);
  saveTeams();
  const StandingsView v = standings(5);
  EXPECT_EQ(v.Cells[0][20], "Division 36    ");
  EXPECT_EQ(numtext::Trim(v.Cells[1][20]), "Last");
}

TEST_F(StandingsGridTest, NothingIsPaintedWhileAGameIsPlayedOrTheBulkTestRuns) {
  StandingsView view;
  p.session.flags.GameInProgress = true;
  EXPECT_FALSE(DisplayStandings(p, false, 0, view));
  p.session.game.GameOver = true;
  EXPECT_TRUE(DisplayStandings(p, false, 0, view));
  EXPECT_FALSE(DisplayStandings(p, true, 0, view));
}

}  // namespace
