#include "cards/encyclopedia/player_search.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cards/encyclopedia/encyclopedia_files.h"
#include "program/program.h"
#include "reports/league/allstar_teams.h"
#include "support/temp_folder.h"

namespace {

PlayerRecord Found(const char* first, const char* last, int year, int games, int fgm, int fga, int ftm) {
  PlayerRecord r{};
  r.FirstName.set(first);
  r.LastName.set(last);
  r.ShortName.set(last);
  r.BaseYear = static_cast<std::int16_t>(year);
  r.TeamNumber = 3;
  r.PlayerType.set("P");
  r.SeasonTeamAbbrev.set("BOS");
  StatLine line = r.Stats[1];
  line.Games = static_cast<std::int16_t>(games);
  line.FieldGoalsMade = static_cast<std::int16_t>(fgm);
  line.FieldGoalsAttempted = static_cast<std::int16_t>(fga);
  line.FreeThrowsMade = static_cast<std::int16_t>(ftm);
  line.Minutes = static_cast<std::int16_t>(games * 30);
  r.Stats[1] = line;
  return r;
}

class PlayerSearchTest : public ::testing::Test {
 protected:
  PlayerSearchTest() {
    p.folders.DataRoot = folder.path();
    p.settings.QXsetup.CurrentEncyclopedia = 1;
    p.settings.QXsetup.EncName[1].set("ZQencyclopedia");
  }
  void Add(const std::vector<PlayerRecord>& records) {
    ZQENCYCLOPEDIA::AppendPlayers(ZQENCYCLOPEDIA::PlayerFilePath(p), records);
  }
  std::vector<std::string> Names(const ZQENCYCLOPEDIA::SearchResult& result) {
    std::vector<std::string> names;
    for (std::size_t r = 1; r < result.rows.size(); ++r) names.push_back(result.rows[r][0]);
    return names;
  }
  testsupport::TempFolder folder;
  Program p;
};

TEST_F(PlayerSearchTest, NamePrefixesCountTypedBlanks) {
  Add({Found("John", "Smith", 1990, 10, 10, 20, 5), Found("Jones", "Adams", 1990, 10, 10, 20, 5),
       Found("Jo Ann", "Baker", 1990, 10, 10, 20, 5), Found("Jo", "Cole", 1990, 10, 10, 20, 5),
       Found("Bill", "Jordan", 1990, 10, 10, 20, 5)});
  ZQENCYCLOPEDIA::SearchFilter f;
  f.first = "jo";
  EXPECT_EQ(Names(ZQENCYCLOPEDIA::DisplayPlayerData(p, f)),
            (std::vector<std::string>{"Adams,Jones", "Baker,Jo Ann", "Cole,Jo", "Smith,John"}));
  f.first = "Jo ";
  const ZQENCYCLOPEDIA::SearchResult one = ZQENCYCLOPEDIA::DisplayPlayerData(p, f);
  EXPECT_EQ(Names(one), std::vector<std::string>{"Baker,Jo Ann"});
  EXPECT_EQ(one.label, "  1 Record Found  ");
  EXPECT_EQ(p.encyclopedia.FoundRecords, std::vector<std::int32_t>{3});
  f.first = "Zed";
  const ZQENCYCLOPEDIA::SearchResult none = ZQENCYCLOPEDIA::DisplayPlayerData(p, f);
  EXPECT_EQ(none.label, " No records found. ");
  EXPECT_TRUE(none.totals.empty());
}

// The search leaves the player file's record count (6) in AllPlayersCount, but never a count past the end
// of the league-wide player table, which the all-star ranking reads up to that count.
TEST_F(PlayerSearchTest, TheSearchLeavesThePlayerFilesCountInAllPlayersCountWithinThePlayerTable) {
  Add(std::vector<PlayerRecord>(6, Found("Al", "Smith", 1990, 10, 10, 20, 5)));
  const struct {
    std::size_t players;
    int count;
  } cases[] = {{10, 6}, {2, 2}, {0, 0}};
  for (const auto& c : cases) {
    p.league.AllPlayers.assign(c.players == 0 ? 0 : c.players + 1, PlayerRecord{});
    for (PlayerRecord& r : p.league.AllPlayers) r.PrimaryPosition = 1;
    p.league.AllPlayersCount = static_cast<int>(c.players);
    ZQENCYCLOPEDIA::DisplayPlayerData(p, ZQENCYCLOPEDIA::SearchFilter{});
    EXPECT_EQ(p.league.AllPlayersCount, c.count) << c.players;
    ZQLEAGUEREPORTS::AllStarTeams(p);
  }
}

TEST_F(PlayerSearchTest, ACareerRowSumsTheFirstPassingRecordAndAllLaterOnes) {
  std::vector<PlayerRecord> records(300, Found("X", "Filler", 1990, 1, 1, 1, 1));
  for (PlayerRecord& r : records) r.TeamNumber = 0;         // deleted: never listed
  records[4] = Found("Al", "Bird", 1980, 10, 100, 200, 0);  // record 5: filtered out by the year
  records[79] = Found("Al", "Bird", 1990, 20, 50, 100, 10);
  records[299] = Found("Al", "Bird", 1991, 30, 200, 400, 20);
  Add(records);
  ZQENCYCLOPEDIA::SearchFilter f;
  f.career = true;
  f.startYear = "1985";
  const ZQENCYCLOPEDIA::SearchResult result = ZQENCYCLOPEDIA::DisplayPlayerData(p, f);
  ASSERT_EQ(result.rows.size(), 2u);
  EXPECT_EQ(result.rows[1][0], "Bird,Al");
  EXPECT_EQ(result.rows[1][1], "");
  EXPECT_EQ(result.rows[1][3], "50");    // G of records 80 and 300
  EXPECT_EQ(result.rows[1][22], "530");  // 2 x 250 + 30
  EXPECT_EQ(result.widths[1], 0);
  EXPECT_EQ(p.encyclopedia.FoundRecords, std::vector<std::int32_t>{80});
}

// A career row withdrawn by the minimums leaves the label at the count left, in the plural wording even
// for one row; a search whose every row is withdrawn finds nothing.
TEST_F(PlayerSearchTest, AWithdrawnCareerRowLeavesTheCountLeftInThePluralLabel) {
  const struct {
    int firstGames;
    const char* label;
  } cases[] = {{600, " 1 Records Found "}, {400, " No records found. "}};
  for (const auto& c : cases) {
    std::filesystem::remove(ZQENCYCLOPEDIA::PlayerFilePath(p));
    Add({Found("Al", "Adams", 1990, c.firstGames, 10, 20, 5), Found("Bo", "Baker", 1990, 499, 10, 20, 5)});
    ZQENCYCLOPEDIA::SearchFilter f;
    f.career = true;
    f.games = "500";
    const ZQENCYCLOPEDIA::SearchResult result = ZQENCYCLOPEDIA::DisplayPlayerData(p, f);
    EXPECT_EQ(result.label, c.label) << c.firstGames;
    EXPECT_EQ(result.rows.size(), c.firstGames >= 500 ? 2u : 1u);
  }
}

TEST_F(PlayerSearchTest, TheDraftBoxAdmitsDraftTeamSeasonsAndTotalsFollowTheColumns) {
  PlayerRecord drafted = Found("Dan", "Draft", 1990, 10, 30, 60, 10);
  drafted.Reserved1120 = 99;
  Add({drafted, Found("Sam", "Stock", 1990, 30, 90, 120, 60)});
  ZQENCYCLOPEDIA::SearchFilter f;
  f.draft = true;
  EXPECT_EQ(Names(ZQENCYCLOPEDIA::DisplayPlayerData(p, f)), std::vector<std::string>{"Draft,Dan"});
  f.draft = false;
  const ZQENCYCLOPEDIA::SearchResult both = ZQENCYCLOPEDIA::DisplayPlayerData(p, f);
  ASSERT_EQ(both.totals.size(), 24u);
  EXPECT_EQ(both.totals[0], "Total");
  EXPECT_EQ(both.totals[1], "");
  EXPECT_EQ(both.totals[3], "40");
  EXPECT_EQ(both.totals[7], ".667");  // 120 / 180
  EXPECT_EQ(both.totals[23], "7.8");  // 310 points in 40 games, not the mean of 7.0 and 8.0
  EXPECT_EQ(both.rows[1][7], ".500");
  f.average = "10";
  EXPECT_EQ(Names(ZQENCYCLOPEDIA::DisplayPlayerData(p, f)), std::vector<std::string>{});
  f.average = "7.5";
  EXPECT_EQ(Names(ZQENCYCLOPEDIA::DisplayPlayerData(p, f)), std::vector<std::string>{"Stock,Sam"});
}

// The team cell holds the season's abbreviation as text: a field never written (zero bytes) shows as
// blanks, and a letter of the file's own characters as that letter.
TEST_F(PlayerSearchTest, TheTeamCellShowsTheStoredAbbreviationAsText) {
  const struct {
    const char* stored;  // the three bytes of the field
    const char* shown;
  } cases[] = {{"BOS", "BOS"}, {"\0\0\0", "   "}, {"NY\0", "NY "}, {"M\xC9X", "M\u00C9X"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    std::filesystem::remove(ZQENCYCLOPEDIA::PlayerFilePath(p));
    PlayerRecord r = Found("Al", "Bird", 1990, 10, 10, 20, 5);
    std::memcpy(r.SeasonTeamAbbrev.bytes, c.stored, 3);
    Add({r});
    const ZQENCYCLOPEDIA::SearchResult found = ZQENCYCLOPEDIA::DisplayPlayerData(p, {});
    ASSERT_EQ(found.rows.size(), 2u);
    EXPECT_EQ(found.rows[1][2], c.shown);
  }
}

}  // namespace
