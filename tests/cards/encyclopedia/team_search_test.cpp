#include "cards/encyclopedia/team_search.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "cards/encyclopedia/encyclopedia_files.h"
#include "program/program.h"
#include "reports/league/allstar_teams.h"
#include "support/temp_folder.h"

namespace {

TeamRecord SearchedTeam(const char* city, const char* abbrev, int year, const char* type, int wins,
                        int losses) {
  TeamRecord t{};
  t.InUse = 1;
  t.City.set(city);
  t.Coach.set("Red");
  t.Abbreviation.set(abbrev);
  t.SeasonYear = static_cast<std::int16_t>(year);
  t.TeamType.set(type);
  t.Wins = static_cast<std::int16_t>(wins);
  t.Losses = static_cast<std::int16_t>(losses);
  TeamStatLine own = t.SeasonTotals[1], opp = t.SeasonTotals[2];
  own.FieldGoalsMade = 40 * static_cast<std::int16_t>(wins + losses);
  own.FieldGoalsAttempted = 90 * static_cast<std::int16_t>(wins + losses);
  own.Rebounds = 400;
  own.Turnovers = 100;
  opp.FieldGoalsMade = 38 * static_cast<std::int16_t>(wins + losses);
  opp.Rebounds = 300;
  opp.Turnovers = 50;
  t.SeasonTotals[1] = own;
  t.SeasonTotals[2] = opp;
  t.TeamRebounds[2] = 10;
  t.OpponentTeamRebounds = 20;
  t.TeamTurnovers[1] = 3;
  t.TeamTurnovers[2] = 4;
  return t;
}

class TeamSearchTest : public ::testing::Test {
 protected:
  TeamSearchTest() {
    p.folders.DataRoot = folder.path();
    p.settings.QXsetup.CurrentEncyclopedia = 1;
    p.settings.QXsetup.EncName[1].set("ZQencyclopedia");
    ZQENCYCLOPEDIA::AppendTeams(
        ZQENCYCLOPEDIA::TeamFilePath(p),
        {SearchedTeam("Boston", "BOS", 1996, "P", 50, 32), SearchedTeam("Empty", "BOS", 1995, "P", 0, 0),
         SearchedTeam("Los Angeles", "LAL", 1990, "P", 60, 22), SearchedTeam("Duke", "DUK", 1991, "C", 30, 5),
         SearchedTeam("Virginia", "VIR", 1970, "A", 44, 40), SearchedTeam("Chicago", "", 1992, "P", 41, 41)});
  }
  std::vector<std::string> Column(const ZQENCYCLOPEDIA::SearchResult& r, std::size_t c) {
    std::vector<std::string> out;
    for (std::size_t i = 1; i < r.rows.size(); ++i) out.push_back(r.rows[i][c]);
    return out;
  }
  testsupport::TempFolder folder;
  Program p;
};

TEST_F(TeamSearchTest, TheFiltersPickTeamSeasonsOldestFirst) {
  struct Case {
    std::array<std::string, 4> abbrevs;
    bool pro, college;
    std::string start, last;
    std::vector<std::string> years;
  };
  const std::vector<Case> cases = {
      {{"", "", "", ""}, true, true, "", "", {"1970", "1990", "1991", "1992", "1996"}},  // 0-0 never listed
      {{"lal", " bos ", "", ""}, true, true, "", "", {"1990", "1992", "1996"}},
      {{"bos", "", "", ""}, true, true, "", "", {"1992", "1996"}},  // a blank box matches a blank
                                                                    // abbreviation
      {{"", "", "", ""}, false, true, "", "", {"1970", "1991"}},    // College only: other letters stay
      {{"", "", "", ""}, false, false, "", "", {"1970"}},
      {{"", "", "", ""}, true, true, "1991abc", "0", {"1991", "1992", "1996"}},
      {{"", "", "", ""}, true, true, "1993", "1992", {}},
  };
  for (const Case& c : cases) {
    ZQENCYCLOPEDIA::SearchFilter f;
    f.abbrevs = c.abbrevs;
    f.pro = c.pro;
    f.college = c.college;
    f.startYear = c.start;
    f.lastYear = c.last;
    EXPECT_EQ(Column(ZQENCYCLOPEDIA::DisplayTeamData(p, f), 0), c.years) << c.abbrevs[0] << c.start;
  }
}

TEST_F(TeamSearchTest, TheGeneralLayoutHasNoStripAndTheCountShowsInTheLabel) {
  ZQENCYCLOPEDIA::SearchFilter f;
  f.abbrevs = {"LAL", "LAL", "LAL", "LAL"};
  const ZQENCYCLOPEDIA::SearchResult one = ZQENCYCLOPEDIA::DisplayTeamData(p, f);
  EXPECT_EQ(one.label, "  1 Record Found  ");
  EXPECT_EQ(one.rows[0][2], "Coach");
  EXPECT_EQ(one.rows[1], (std::vector<std::string>{"1990", "Los Angeles         ", "Red                 ",
                                                   "82", "60", "22", ".732", "80.0", "76.0", "4.0"}));
  EXPECT_TRUE(one.totals.empty());
  EXPECT_EQ(p.encyclopedia.FoundRecords, std::vector<std::int32_t>{3});
  EXPECT_TRUE(p.encyclopedia.FoundInTeamFile);
  f.abbrevs = {"XXX", "XXX", "XXX", "XXX"};
  EXPECT_EQ(ZQENCYCLOPEDIA::DisplayTeamData(p, f).label, "  No records found.  ");
  f.abbrevs = {};
  EXPECT_EQ(ZQENCYCLOPEDIA::DisplayTeamData(p, f).label, "  5 Records Found  ");
  // A missing team file is made empty by the search, which lists nothing.
  p.settings.QXsetup.EncName[2].set("Fresh");
  p.settings.QXsetup.CurrentEncyclopedia = 2;
  EXPECT_EQ(ZQENCYCLOPEDIA::DisplayTeamData(p, f).label, "  No records found.  ");
  ASSERT_TRUE(base::PathExists(ZQENCYCLOPEDIA::TeamFilePath(p)));
  EXPECT_EQ(base::FileLength(ZQENCYCLOPEDIA::TeamFilePath(p)), 0u);
}

// A coach field never written holds zero bytes: the cell shows it as blanks, and a name in the file's
// own characters as the text it is.
TEST_F(TeamSearchTest, TheGeneralLayoutShowsABlankCoachAsBlanks) {
  TeamRecord t = SearchedTeam("Montréal", "MTL", 2001, "P", 1, 1);
  std::memset(t.Coach.bytes, 0, sizeof t.Coach.bytes);
  ZQENCYCLOPEDIA::AppendTeams(ZQENCYCLOPEDIA::TeamFilePath(p), {t});
  ZQENCYCLOPEDIA::SearchFilter f;
  f.abbrevs = {"MTL", "MTL", "MTL", "MTL"};
  const ZQENCYCLOPEDIA::SearchResult r = ZQENCYCLOPEDIA::DisplayTeamData(p, f);
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[1][1], "Montréal            ");
  EXPECT_EQ(r.rows[1][2], std::string(20, ' '));
}

TEST_F(TeamSearchTest, OpponentStatsNameTheTeamAndAddTheOpponentsTeamReboundsAndTurnovers) {
  ZQENCYCLOPEDIA::SearchFilter f;
  f.abbrevs = {"BOS", "LAL", "BOS", "LAL"};
  f.teamReport = 2;
  f.teamTotals = true;
  const ZQENCYCLOPEDIA::SearchResult r = ZQENCYCLOPEDIA::DisplayTeamData(p, f);
  ASSERT_EQ(r.rows.size(), 3u);
  EXPECT_EQ(r.rows[0][1], "Opponent");
  EXPECT_EQ(r.rows[2][1], "Boston              ");
  EXPECT_EQ(r.rows[2][3], "50");     // the team's own wins
  EXPECT_EQ(r.rows[2][8], ".000");   // the opponents made 38 a game on no attempts
  EXPECT_EQ(r.rows[2][15], "320");   // 300 + 20
  EXPECT_EQ(r.rows[2][18], "54");    // 50 + 4
  EXPECT_EQ(r.rows[2][23], "6232");  // 2 x 38 x 82
  EXPECT_EQ(r.widths[23], 720);
  EXPECT_EQ(r.totals[0], "Total");
  EXPECT_EQ(r.totals[2], "164");
  // Pct is summed as any other column, rounded after each season: .732 gives 1, then 1 + .610 gives 2.
  EXPECT_EQ(r.totals[5], "2");
  EXPECT_EQ(r.totals[24], "76.0");
}

TEST_F(TeamSearchTest, GameAveragesHideThePointsAndTheStripAveragesPointsOverGames) {
  ZQENCYCLOPEDIA::SearchFilter f;
  f.abbrevs = {"BOS", "LAL", "BOS", "LAL"};
  f.teamReport = 1;
  const ZQENCYCLOPEDIA::SearchResult r = ZQENCYCLOPEDIA::DisplayTeamData(p, f);
  EXPECT_EQ(r.rows[0][1], "Team");
  EXPECT_EQ(r.widths[23], 0);
  EXPECT_EQ(r.rows[2][6], "40.0");
  EXPECT_EQ(r.rows[2][8], ".444");
  EXPECT_EQ(r.rows[2][15], "5.0");  // (400 + 10) / 82
  EXPECT_EQ(r.totals[6], "80");     // per-game values summed
  EXPECT_EQ(r.totals[8], ".444");
  EXPECT_EQ(r.totals[24], "80.0");
  // With nothing listed the points' column keeps its width.
  f.abbrevs = {"XXX", "XXX", "XXX", "XXX"};
  EXPECT_EQ(ZQENCYCLOPEDIA::DisplayTeamData(p, f).widths[23], 720);
}

// The search leaves the team file's record count (6) in AllPlayersCount, but never a count past the end
// of the league-wide player table, which the all-star ranking reads up to that count.
TEST_F(TeamSearchTest, TheSearchLeavesTheTeamFilesCountInAllPlayersCountWithinThePlayerTable) {
  const struct {
    std::size_t players;
    int count;
  } cases[] = {{10, 6}, {2, 2}, {0, 0}};
  for (const auto& c : cases) {
    p.league.AllPlayers.assign(c.players == 0 ? 0 : c.players + 1, PlayerRecord{});
    for (PlayerRecord& r : p.league.AllPlayers) r.PrimaryPosition = 1;
    p.league.AllPlayersCount = static_cast<int>(c.players);
    ZQENCYCLOPEDIA::DisplayTeamData(p, ZQENCYCLOPEDIA::SearchFilter{});
    EXPECT_EQ(p.league.AllPlayersCount, c.count) << c.players;
    ZQLEAGUEREPORTS::AllStarTeams(p);
  }
}

TEST_F(TeamSearchTest, DeleteFoundRecordsAfterATeamSearchMarksTeamsAndLeavesThePlayerFile) {
  PlayerRecord r{};
  r.FirstName.set("Al");
  r.LastName.set("Bird");
  r.TeamNumber = 4;
  r.BaseYear = 1996;
  ZQENCYCLOPEDIA::AppendPlayers(ZQENCYCLOPEDIA::PlayerFilePath(p), std::vector<PlayerRecord>(6, r));
  const std::string playersBefore = base::ReadWholeFile(ZQENCYCLOPEDIA::PlayerFilePath(p));
  static_cast<base::ScriptedPrompts&>(*p.prompts).defaultYes = true;
  ZQENCYCLOPEDIA::SearchFilter f;
  f.abbrevs = {"LAL", "LAL", "LAL", "LAL"};
  ZQENCYCLOPEDIA::DisplayTeamData(p, f);
  ASSERT_TRUE(ZQENCYCLOPEDIA::DELETEFOUNDRECORDS_Click(p));
  EXPECT_EQ(base::ReadWholeFile(ZQENCYCLOPEDIA::PlayerFilePath(p)), playersBefore);
  const std::vector<TeamRecord> teams = ZQENCYCLOPEDIA::ReadTeamFile(ZQENCYCLOPEDIA::TeamFilePath(p));
  EXPECT_EQ(teams[2].InUse, 0);
  EXPECT_EQ(teams[0].InUse, 1);
}

}  // namespace
