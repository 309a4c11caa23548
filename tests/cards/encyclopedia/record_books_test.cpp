#include "cards/encyclopedia/record_books.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/encyclopedia/encyclopedia_files.h"
#include "cards/encyclopedia/team_search.h"
#include "program/program.h"
#include "reports/league/allstar_teams.h"
#include "support/temp_folder.h"

namespace {

using ZQENCYCLOPEDIA::RecordGrids;

PlayerRecord BookSeason(const char* last, int year, int games) {
  PlayerRecord r{};
  r.FirstName.set("Al");
  r.LastName.set(last);
  r.BaseYear = static_cast<std::int16_t>(year);
  r.TeamNumber = 3;
  r.SeasonTeamAbbrev.set("BOS");
  StatLine line = r.Stats[2];
  line.Games = static_cast<std::int16_t>(games);
  line.FieldGoalsMade = 100;
  line.FieldGoalsAttempted = 200;
  r.Stats[2] = line;
  return r;
}

// The rows of a category in a record grid: its entries' cells 0..3 after its title row.
std::vector<std::vector<std::string>> BookRows(const std::vector<std::vector<std::string>>& grid,
                                               const std::string& caption) {
  std::vector<std::vector<std::string>> out;
  for (std::size_t r = 0; r < grid.size(); ++r) {
    if (grid[r][1] != caption + " " + std::string(99, '-')) continue;
    for (std::size_t e = r + 1; e < grid.size() && !grid[e][0].empty() && grid[e][0] != "------"; ++e)
      out.push_back({grid[e][0], grid[e][1], grid[e][2], grid[e][3]});
  }
  return out;
}

class RecordBooksTest : public ::testing::Test {
 protected:
  RecordBooksTest() {
    p.folders.DataRoot = folder.path();
    p.settings.QXsetup.CurrentEncyclopedia = 1;
    p.settings.QXsetup.EncName[1].set("ZQencyclopedia");
    for (int y = 1946; y <= 2050; ++y) p.era.EraPro(y).GamesPerTeam = 82;
  }
  testsupport::TempFolder folder;
  Program p;
};

TEST(BookKeeperTest, AKeptValueAsShownHoldsOffACandidateAndAnEqualOneTakesTheLastPlace) {
  ZQENCYCLOPEDIA::BookKeeper high(2, false);
  high.Offer(105.27, "105.3", "A", "AAA", "1990");
  high.Offer(110.0, "110.0", "B", "BBB", "1991");
  high.Offer(105.28, "105.3", "C", "CCC", "1992");  // 105.28 is below the kept 105.3
  ASSERT_EQ(high.Entries().size(), 2u);
  EXPECT_EQ(high.Entries()[1].name, "A");
  high.Offer(105.3, "105.3", "D", "DDD", "1993");
  EXPECT_EQ(high.Entries()[1].name, "D");
  EXPECT_EQ(high.Entries()[0].name, "B");
  ZQENCYCLOPEDIA::BookKeeper low(3, true);
  low.Offer(90.0, "90.0", "E", "EEE", "1990");
  low.Offer(80.0, "80.0", "F", "FFF", "1990");
  low.Offer(0.0, "0.0", "G", "GGG", "1990");  // no value never enters
  ASSERT_EQ(low.Entries().size(), 2u);        // the placeholder is never listed
  EXPECT_EQ(low.Entries()[0].name, "F");
}

TEST_F(RecordBooksTest, SeasonLengthRulesDecideTheAveragesAndThePercentages) {
  std::vector<PlayerRecord> seasons = {BookSeason("Short", 1990, 61), BookSeason("Full", 1990, 62),
                                       BookSeason("Old", 1919, 82), BookSeason("Gone", 1990, 82)};
  seasons[3].TeamNumber = 0;
  // FGA exactly 3 x 82 has no field-goal percentage; 246 inside attempts have a shooting percentage.
  StatLine line = seasons[1].Stats[2];
  line.FieldGoalsAttempted = 246;
  seasons[1].Stats[2] = line;
  seasons[1].InsideAttempts[2] = 246;
  seasons[1].InsideMade[2] = 123;
  line = seasons[0].Stats[2];
  line.FieldGoalsAttempted = 247;
  seasons[0].Stats[2] = line;
  ZQENCYCLOPEDIA::AppendPlayers(ZQENCYCLOPEDIA::PlayerFilePath(p), seasons);
  // The team loaded in slot 1 keeps its first player: a season read there would be saved over him.
  p.teamSlots.Player(TeamSlot{1}, 1).LastName.set("Keeper");
  ZQENCYCLOPEDIA::SearchFilter f;
  f.statLine = 2;
  const RecordGrids g = ZQENCYCLOPEDIA::DisplayPlayerRecords(p, f, 3);
  EXPECT_EQ(p.teamSlots.Player(TeamSlot{1}, 1).LastName.trimmed(), "Keeper");
  EXPECT_EQ(g[0][0][0], "Season Records");
  EXPECT_EQ(g[0][1][0], "------");
  EXPECT_EQ(BookRows(g[0], "Field Goals Made"),
            (std::vector<std::vector<std::string>>{{"100", "Al Short", "BOS", "1990"},
                                                   {"100", "Al Full", "BOS", "1990"}}));
  EXPECT_EQ(BookRows(g[0], "Field Goal Pct"),
            (std::vector<std::vector<std::string>>{{".405", "Al Short", "BOS", "1990"}}));
  EXPECT_EQ(BookRows(g[1], "Field Goals Made/Game"),
            (std::vector<std::vector<std::string>>{{"1.6", "Al Full", "BOS", "1990"}}));
  EXPECT_EQ(BookRows(g[2], "Inside Shooting Pct"),
            (std::vector<std::vector<std::string>>{{".500", "Al Full", "BOS", "1990"}}));
  EXPECT_EQ(BookRows(g[2], "Inside Points/Game"),
            (std::vector<std::vector<std::string>>{{"4.0", "Al Full", "BOS", "1990"}}));
  EXPECT_TRUE(BookRows(g[0], "Technical Fouls").empty());  // no season has one: no heading
  // A season before the era table takes the table's first year: 45 of 60 games have averages, 44 not.
  p.era.EraPro(1946).GamesPerTeam = 60;
  ZQENCYCLOPEDIA::AppendPlayers(ZQENCYCLOPEDIA::PlayerFilePath(p),
                                {BookSeason("Early", 1930, 44), BookSeason("Late", 1930, 45)});
  EXPECT_EQ(BookRows(ZQENCYCLOPEDIA::DisplayPlayerRecords(p, f, 3)[1], "Field Goals Made/Game"),
            (std::vector<std::vector<std::string>>{{"2.2", "Al Late", "BOS", "1930"},
                                                   {"1.6", "Al Full", "BOS", "1990"}}));
  // The real line: the shot kinds stay empty.
  f.statLine = 1;
  EXPECT_EQ(ZQENCYCLOPEDIA::DisplayPlayerRecords(p, f, 3)[2].size(), 1u);
}

TEST_F(RecordBooksTest, TheTeamBookRanksDefenceLowestFirstAndSeparatesItsCategories) {
  std::vector<TeamRecord> teams;
  const auto team = [&](const char* city, const char* abbrev, int wins, int losses, int oppFgm) {
    TeamRecord t{};
    t.InUse = 1;
    t.City.set(city);
    t.Abbreviation.set(abbrev);
    t.SeasonYear = 1996;
    t.Wins = static_cast<std::int16_t>(wins);
    t.Losses = static_cast<std::int16_t>(losses);
    TeamStatLine own = t.SeasonTotals[1], opp = t.SeasonTotals[2];
    own.FieldGoalsMade = 3000;
    opp.FieldGoalsMade = static_cast<std::int16_t>(oppFgm);
    t.SeasonTotals[1] = own;
    t.SeasonTotals[2] = opp;
    teams.push_back(t);
  };
  team("Boston", "BOS", 50, 32, 2900);
  team("Denver", "DEN", 0, 82, 3100);
  team("Miami", "MIA", 41, 41, 3000);
  team("Old Town", "OLD", 41, 41, 10);
  teams.back().SeasonYear = 1879;
  ZQENCYCLOPEDIA::AppendTeams(ZQENCYCLOPEDIA::TeamFilePath(p), teams);
  ZQENCYCLOPEDIA::SearchFilter f;
  RecordGrids g = ZQENCYCLOPEDIA::DisplayTeamRecords(p, f, 5);
  EXPECT_EQ(g[0][0][1], "General Team Records");
  EXPECT_EQ(g[0][1][1], "Winning Percentage " + std::string(99, '-'));  // right under the heading
  EXPECT_EQ(
      BookRows(g[0], "Winning Percentage"),
      (std::vector<std::vector<std::string>>{{".610", "Boston", "1996", ""}, {".500", "Miami", "1996", ""}}));
  EXPECT_EQ(BookRows(g[0], "Point Difference"),
            (std::vector<std::vector<std::string>>{{"2.4", "Boston", "1996", ""}}));
  EXPECT_EQ(
      BookRows(g[2], "Opp Field Goals Made"),
      (std::vector<std::vector<std::string>>{
          {"2900", "Boston", "1996", ""}, {"3000", "Miami", "1996", ""}, {"3100", "Denver", "1996", ""}}));
  // Every later category follows a blank row.
  const std::size_t wins = 2 + BookRows(g[0], "Winning Percentage").size();
  EXPECT_EQ(g[0][wins], std::vector<std::string>(5));
  EXPECT_EQ(g[0][wins + 1][1], "Wins " + std::string(99, '-'));
  // A box's own blanks count: " bos" matches nothing; "bos" matches BOS whatever the others hold.
  f.abbrevs = {" bos", "", "", ""};
  EXPECT_EQ(ZQENCYCLOPEDIA::DisplayTeamRecords(p, f, 5)[0].size(), 1u);
  f.abbrevs = {"zzz", "bos", "", ""};
  EXPECT_EQ(BookRows(ZQENCYCLOPEDIA::DisplayTeamRecords(p, f, 5)[0], "Wins").size(), 1u);
}

TEST_F(RecordBooksTest, TheBooksAndSearchesReadTheirOwnCopiesAndLeaveTheOpenLeague) {
  ZQENCYCLOPEDIA::AppendPlayers(ZQENCYCLOPEDIA::PlayerFilePath(p),
                                {BookSeason("Full", 1990, 62), BookSeason("Half", 1991, 41)});
  ZQENCYCLOPEDIA::AppendTeams(ZQENCYCLOPEDIA::TeamFilePath(p), std::vector<TeamRecord>(3));
  p.league.Teams[1].City.set("Open");
  p.league.AllPlayers.resize(2);
  p.league.AllPlayers[1].TeamNumber = 1;
  p.league.AllPlayers[1].PrimaryPosition = 1;
  p.league.AllPlayersCount = 1;
  p.teamSlots.Player(Side::Visitor, 1).LastName.set("Kept");
  ZQENCYCLOPEDIA::DisplayPlayerRecords(p, {}, 3);
  ZQENCYCLOPEDIA::DisplayTeamRecords(p, {}, 3);
  p.teamSlots.SlotIndex = TeamSlot{2};
  ZQENCYCLOPEDIA::DisplayPlayerData(p, {});
  // The team left in a slot is what the roster saves on closing: the player search leaves the slot that
  // is left and the first player of slot 1 as they were, so no season read is saved into a team.
  EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{2});
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 1).LastName.trimmed(), "Kept");
  ZQENCYCLOPEDIA::DisplayTeamData(p, {});
  EXPECT_EQ(p.league.Teams[1].City.trimmed(), "Open");
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 1).LastName.trimmed(), "Kept");
  // The count left stays within the league's player table, which the all-star ranking reads up to it.
  EXPECT_EQ(p.league.AllPlayersCount, 1);
  ZQLEAGUEREPORTS::AllStarTeams(p);
}

}  // namespace
