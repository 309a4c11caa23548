#include "reports/database/player_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "dashboard/season_aggregates.h"
#include "reports/database/layout_editor.h"
#include "storage/stat_names.h"
#include "support/fixture_league.h"

namespace {

using base::Ix;

class PlayerDatabaseTest : public fixture_league::FixtureLeagueTest {
 protected:
  PlayerDatabaseTest() {
    ZQMAINMENU::LoadPlayerTable(p);
    ZQLOAD::LoadStatNames(p);
    // The settings the tests save go to the test's own folder, not to the shipped data.
    p.folders.ProgramFolder = root.path();
  }
  // Key report 12 with the categories `columns`.
  void Layout(const std::vector<int>& columns) {
    p.settings.QXsetup.PlayerViewLayoutNames[12] = "Mine";
    for (int slot = 1; slot <= 25; ++slot)
      p.settings.QXsetup.PlayerViewLayoutColumns(12, slot) =
          static_cast<std::int16_t>(Ix(slot - 1) < columns.size() ? columns[Ix(slot - 1)] : 0);
  }
  PlayerRecord& First() { return p.league.AllPlayers[1]; }
};

TEST_F(PlayerDatabaseTest, TheCatalogueGivesEachCategorysCell) {
  Layout({200, 200, 200, 6, 0, 265, 300, 206, 201, 108, 109, 122, 23, 45});
  PlayerRecord r = First();
  StatLine s{};
  s.Games = 0;
  s.FieldGoalsMade = 1;
  s.FieldGoalsAttempted = 3;
  s.Rebounds = 300;
  s.OffensiveRebounds = 100;
  s.FreeThrowsMade = 2;
  r.Stats[1] = s;
  StatLine h{};
  h.Rebounds = 140;
  h.OffensiveRebounds = 40;
  h.FieldGoalsMade = 1;
  h.Games = 0;
  r.HomeStats[1] = h;
  r.Salary = 1250;
  r.PassingRating = 12;
  r.InsideRating = 12;
  p.league.LeagueRules.SalaryValue = 0;
  const int offense[3] = {44, 45, 95};
  const char* shown[3] = {"4", "5", "10"};
  for (int i = 0; i < 3; ++i) {
    r.OffenseRating = static_cast<std::uint8_t>(offense[i]);
    EXPECT_EQ(ZQVIEWDATAPLAYER::CategoryCells(p, r, 12, 1)[0], shown[i]) << offense[i];
  }
  const std::vector<std::string> cells = ZQVIEWDATAPLAYER::CategoryCells(p, r, 12, 1);
  ASSERT_EQ(cells.size(), 13u);
  EXPECT_EQ(cells[3], ".333");
  EXPECT_EQ(cells[4], "1,250,000");
  EXPECT_EQ(cells[5], "1250");
  EXPECT_EQ(cells[6], "10") << "passing at most 10";
  EXPECT_EQ(cells[7], "12") << "offense-inside has no cap";
  EXPECT_EQ(cells[8], "2");
  EXPECT_EQ(cells[9], "2.0") << "home points over 1 game";
  EXPECT_EQ(cells[10], "100") << "road defensive rebounds";
  EXPECT_EQ(cells[11], "") << "a number without a category";
  EXPECT_EQ(cells[12], "4.0") << "G = 0 divides by 1";
}

TEST_F(PlayerDatabaseTest, TheViewerListsFiltersSortsAndPrintsThePlayers) {
  Layout({1, 22, 265, 300});
  const ZQVIEWDATAPLAYER::TeamChoices choices = ZQVIEWDATAPLAYER::TeamListItems(p);
  EXPECT_EQ(choices.items.front(), "All Teams");
  EXPECT_EQ(choices.items.back(), "Free Agents Only");
  ZQVIEWDATAPLAYER::Filter f;
  f.report = 12;
  f.statSet = 2;
  ZQVIEWDATAPLAYER::Grid all = ZQVIEWDATAPLAYER::RefreshReport(p, f, choices);
  ASSERT_GT(all.rows.size(), 5u);
  EXPECT_EQ(all.columns[1].header, "Mine");
  EXPECT_EQ(all.columns[1].width, 1890);
  EXPECT_EQ(all.columns[3].header, "    G");
  EXPECT_EQ(all.columns[3].width, 436);
  EXPECT_EQ(all.columns[4].header, "    Pts");
  EXPECT_EQ(all.columns[5].header, "          Salary");
  EXPECT_EQ(all.columns[6].width, 0);
  EXPECT_EQ(all.rows[0][0], "1");

  // A name's first letters, in any case.
  const std::string first = First().FirstName.trimmed();
  f.firstName = numtext::LCase(first.substr(0, 2));
  const ZQVIEWDATAPLAYER::Grid named = ZQVIEWDATAPLAYER::RefreshReport(p, f, choices);
  ASSERT_FALSE(named.rows.empty());
  for (const auto& row : named.rows)
    EXPECT_NE(row[1].find("," + first.substr(0, 2)), std::string::npos) << row[1];
  f.firstName.clear();

  int toggle = 0;
  ZQVIEWDATAPLAYER::HeaderClick(p, all, 12, 4, 0, toggle);
  EXPECT_EQ(toggle, 2);
  for (std::size_t r = 1; r < all.rows.size(); ++r)
    EXPECT_GE(std::stoi(all.rows[r - 1][4]), std::stoi(all.rows[r][4]));
  EXPECT_EQ(p.settings.QXsetup.PlayerViewSortColumn[11], 4);
  EXPECT_EQ(p.settings.QXsetup.PlayerViewSortOrder[11], 2);

  const std::vector<std::string> lines = ZQVIEWDATAPLAYER::PrintLines(all, "Mine", 3);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 9), "     Mine");
  EXPECT_EQ(lines[1].substr(0, 5), "   1 ");

  // Real statistics refuse reports 5 to 8.
  f.statSet = 1;
  f.report = 6;
  EXPECT_EQ(ZQVIEWDATAPLAYER::RefreshReport(p, f, choices).message,
            "This report is not available for real statistics");
}

// Division d lists team numbers 12d - 11 to 12d, wherever the league's table puts a team; a salary too
// large to show in dollars leaves its cell empty and still sorts by its thousands.
TEST_F(PlayerDatabaseTest, ADivisionListsItsTwelveTeamNumbersAndAnOversizedSalaryIsLeftEmpty) {
  const int teams[] = {13, 24, 25};
  for (int i = 1; i <= 3; ++i)
    p.league.AllPlayers[Ix(i)].TeamNumber = static_cast<std::int16_t>(teams[i - 1]);
  p.league.TeamDivision[13] = 3;
  p.league.TeamDivision[25] = 2;
  p.league.AllPlayers[1].Salary = 3000000;
  ZQVIEWDATAPLAYER::Filter f;
  f.teamChoice = 2;
  f.display.salary = true;
  const ZQVIEWDATAPLAYER::Grid grid =
      ZQVIEWDATAPLAYER::RefreshReport(p, f, ZQVIEWDATAPLAYER::TeamListItems(p));
  std::vector<int> listed;
  for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r)
    listed.push_back(ZQVIEWDATAPLAYER::RowEntry(grid, r));
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<int>{1, 2}));
  for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r) {
    if (ZQVIEWDATAPLAYER::RowEntry(grid, r) != 1) continue;
    const std::vector<std::string>& row = grid.rows[Ix(r)];
    EXPECT_EQ(row[grid.columns.size() - 2], "");
    EXPECT_EQ(row[grid.columns.size() - 1], "3000000");
  }
}

// The printed report counts its print positions in characters: a name of 14 characters keeps the
// headings on the title line, one of 15 moves them to column 20 of a second line, and every line
// holds its fields at the same columns.
TEST_F(PlayerDatabaseTest, ThePrintedGridCountsItsColumnsInCharacters) {
  First().LastName = "Åström";
  First().FirstName = "Jörg";
  ZQVIEWDATAPLAYER::Filter f;
  f.report = 2;
  f.statSet = 2;
  f.lastName = "Åström";
  const ZQVIEWDATAPLAYER::Grid grid =
      ZQVIEWDATAPLAYER::RefreshReport(p, f, ZQVIEWDATAPLAYER::TeamListItems(p));
  ASSERT_EQ(grid.rows.size(), 1u);
  const std::vector<std::string> one = ZQVIEWDATAPLAYER::PrintLines(grid, "Équipe Ünd Hög", 0);
  ASSERT_EQ(one.size(), 2u);
  EXPECT_TRUE(one[0].starts_with("     Équipe Ünd Hög")) << one[0];
  EXPECT_TRUE(one[1].starts_with("   1 Åström,Jörg    ")) << one[1];
  EXPECT_EQ(numtext::CharCount(one[1]), numtext::CharCount(one[0]));
  const std::vector<std::string> two = ZQVIEWDATAPLAYER::PrintLines(grid, "Équipe Ünd Höch", 0);
  ASSERT_EQ(two.size(), 3u);
  EXPECT_EQ(two[0], "     Équipe Ünd Höch");
  EXPECT_EQ(two[1], std::string(19, ' ') + one[0].substr(one[0].find("Hög") + 4));
}

// The team entries follow the exchange sort of their names by character codes: two teams of one name
// can change places, and "Àrea" comes before "Šibenik".
TEST_F(PlayerDatabaseTest, TheTeamEntriesFollowTheExchangeSortOfTheirNames) {
  for (std::size_t t = 1; t < p.league.Teams.size(); ++t) p.league.Teams[t].InUse = 0;
  const char* names[] = {"Cedar", "Birch", "Birch", "Aspen", "Šibenik", "Àrea"};
  for (int t = 1; t <= 6; ++t) {
    p.league.Teams[Ix(t)].InUse = 1;
    p.league.Teams[Ix(t)].City = names[t - 1];
  }
  const ZQVIEWDATAPLAYER::TeamChoices choices = ZQVIEWDATAPLAYER::TeamListItems(p);
  EXPECT_EQ(choices.teams, (std::vector<int>{4, 3, 2, 1, 6, 5}));
  ASSERT_EQ(choices.items.size(), 44u);
  EXPECT_EQ(choices.items[37], "Aspen" + std::string(15, ' '));
}

// A free agent's original team counts its characters: one accented letter shows "FA".
TEST_F(PlayerDatabaseTest, AFreeAgentsOneLetterOriginalTeamShowsFA) {
  First().TeamNumber = 999;
  First().OriginalTeam = "É";
  ZQVIEWDATAPLAYER::Filter f;
  f.report = 2;
  f.statSet = 2;
  f.freeAgents = true;
  f.teamChoice = 0;
  const ZQVIEWDATAPLAYER::Grid grid =
      ZQVIEWDATAPLAYER::RefreshReport(p, f, ZQVIEWDATAPLAYER::TeamListItems(p));
  bool found = false;
  for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r) {
    if (ZQVIEWDATAPLAYER::RowEntry(grid, r) != 1) continue;
    found = true;
    EXPECT_EQ(grid.rows[Ix(r)][2], "FA");
  }
  EXPECT_TRUE(found);
}

TEST_F(PlayerDatabaseTest, EachCategoryColumnTakesItsHeadingAndWidth) {
  Layout({210, 213, 201, 204, 202, 300});
  ZQVIEWDATAPLAYER::Filter f;
  f.report = 12;
  f.statSet = 2;
  const ZQVIEWDATAPLAYER::Grid grid =
      ZQVIEWDATAPLAYER::RefreshReport(p, f, ZQVIEWDATAPLAYER::TeamListItems(p));
  const std::pair<const char*, int> expected[] = {{"D-Out", 567}, {"Rate", 556}, {"  In", 404},
                                                  {" Drv", 404},  {" Out", 430}, {"lary", 0}};
  ASSERT_EQ(grid.columns.size(), 9u);
  for (std::size_t k = 0; k < std::size(expected); ++k) {
    EXPECT_EQ(grid.columns[3 + k].header, expected[k].first);
    EXPECT_EQ(grid.columns[3 + k].width, expected[k].second) << expected[k].first;
  }
}

TEST_F(PlayerDatabaseTest, TheOverallValueCorrectsThePlayersRecordInThePlayerTable) {
  Layout({213});
  First().PrimaryPosition = 7;
  ZQVIEWDATAPLAYER::Filter f;
  f.report = 12;
  f.statSet = 2;
  ZQVIEWDATAPLAYER::RefreshReport(p, f, ZQVIEWDATAPLAYER::TeamListItems(p));
  EXPECT_EQ(+First().PrimaryPosition, 0);
}

TEST_F(PlayerDatabaseTest, TheViewerCopiesMissingDefenceValuesAndLeavesTheMarker) {
  PlayerRecord& r = First();
  r.DefenseMarker = 0;
  r.BaseManDefense = 7;
  r.BaseInsideDefense = 4;
  r.ManDefense = 0;
  r.InsideDefense = 0;
  ZQVIEWDATAPLAYER::Filter f;
  f.report = 2;
  f.statSet = 2;
  ASSERT_FALSE(ZQVIEWDATAPLAYER::RefreshReport(p, f, ZQVIEWDATAPLAYER::TeamListItems(p)).rows.empty());
  EXPECT_EQ(r.ManDefense, 7);
  EXPECT_EQ(r.InsideDefense, 4);
  // The marker still says the positions have not been weighed, so that a team load derives them.
  EXPECT_EQ(r.DefenseMarker, 0);
}

TEST_F(PlayerDatabaseTest, ThePlayerSearchFindsANamesFirstLetters) {
  const std::string last = First().LastName.trimmed();
  ZQPLAYERSEARCH::Criteria c;
  c.last = " " + numtext::LCase(last.substr(0, 3)) + " ";
  const auto rows = ZQPLAYERSEARCH::Search(p, c);
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows)
    EXPECT_EQ(numtext::UCase(row[1].substr(0, 3)), numtext::UCase(last.substr(0, 3)));
  EXPECT_TRUE(ZQPLAYERSEARCH::SortsAscending(4, false));
  EXPECT_FALSE(ZQPLAYERSEARCH::SortsAscending(3, false));
  EXPECT_TRUE(ZQPLAYERSEARCH::SortsAscending(3, true));
}

}  // namespace

namespace {

TEST_F(PlayerDatabaseTest, ThePlayerSearchListsAPlayerWhosePointsPass32767) {
  {
    base::RecordFile players(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength);
    PlayerRecord r{};
    players.readRecord(1, r);
    StatLine& s = r.Stats[kRealSet];
    s.Games = 1;
    s.FieldGoalsMade = 16000;
    s.FreeThrowsMade = 1000;
    s.ThreesMade = 100;
    players.writeRecord(1, r);
  }
  ZQPLAYERSEARCH::Criteria c;
  c.points = "30000";
  const auto rows = ZQPLAYERSEARCH::Search(p, c);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "1");
  EXPECT_EQ(rows[0][10], "32767.0");
}

TEST_F(PlayerDatabaseTest, TheLayoutEditorFillsAndEmptiesASlotOfAUserReportAndRefusesTheDefaults) {
  namespace L = ZQVIEWDATAPREFERENCES;
  const std::vector<std::string> perGame = L::CategoryList(p, L::PerGame);
  ASSERT_EQ(perGame.size(), 21u);
  EXPECT_EQ(L::CategoryList(p, L::Per48).size(), 15u);
  EXPECT_EQ(L::CategoryList(p, L::Ratings).size(), 13u);
  L::Editor e;
  L::ChooseReport(p, e, 3);
  EXPECT_FALSE(L::ChooseSlot(p, e, 0));
  EXPECT_EQ(static_cast<base::ScriptedPrompts&>(*p.prompts).Messages().back(), L::kDefaultRefused);

  Layout({});
  L::ChooseReport(p, e, 12);
  EXPECT_TRUE(L::ChooseCategory(p, e, L::Main, "Points")) << "no slot chosen: nothing changes";
  EXPECT_EQ(p.settings.QXsetup.PlayerViewLayoutColumns(12, 1), 0);
  ASSERT_TRUE(L::ChooseSlot(p, e, 1));
  ASSERT_TRUE(L::ChooseCategory(p, e, L::Main, "Points"));
  EXPECT_EQ(p.settings.QXsetup.PlayerViewLayoutColumns(12, 2), 22);
  std::vector<std::string> rows = L::DisplayKeyReport(p, e);
  EXPECT_EQ(rows[0], "  1-");
  EXPECT_EQ(rows[1], "  2-Points");
  L::DeleteColumn(p, e);
  rows = L::DisplayKeyReport(p, e);
  EXPECT_EQ(rows[1], "  2-");
  L::Rename(p, e, "My Own Report Of Many Words");
  EXPECT_EQ(p.settings.QXsetup.PlayerViewLayoutNames[12].str(), "My Own Report Of Man");
}

}  // namespace

namespace {

TEST_F(PlayerDatabaseTest, TheRefreshSortsOnTheLastColumnAndARowOpensItsOwnPlayer) {
  Layout({1, 22, 265, 300});
  // A namesake of the first player, listed too.
  p.league.AllPlayers[2].FirstName = First().FirstName.str();
  p.league.AllPlayers[2].LastName = First().LastName.str();
  // Entries 1 to 3 with salaries 300, 100, 200 thousand and points 10, 30, 20.
  const int salaries[] = {300, 100, 200}, points[] = {10, 30, 20};
  for (int i = 1; i <= 3; ++i) {
    p.league.AllPlayers[Ix(i)].Salary = salaries[i - 1];
    StatLine s{};
    s.FreeThrowsMade = static_cast<std::int16_t>(points[i - 1]);
    p.league.AllPlayers[Ix(i)].Stats[2] = s;
  }
  p.settings.QXsetup.PlayerViewSortColumn[11] = 4;  // the points
  p.settings.QXsetup.PlayerViewSortOrder[11] = 2;
  ZQVIEWDATAPLAYER::Filter f;
  f.report = 12;
  f.statSet = 2;
  const ZQVIEWDATAPLAYER::TeamChoices choices = ZQVIEWDATAPLAYER::TeamListItems(p);
  const ZQVIEWDATAPLAYER::Grid grid = ZQVIEWDATAPLAYER::RefreshReport(p, f, choices);
  ASSERT_GT(grid.rows.size(), 2u);
  // A remembered column within the grid sorts on the last one (the hidden salary here), in the saved
  // direction, not on the points; one past the last leaves the rows as filled.
  ASSERT_EQ(grid.columns.size(), 7u);
  EXPECT_EQ(grid.rows[0][6], "300");
  const std::vector<int> firstThree = {ZQVIEWDATAPLAYER::RowEntry(grid, 0),
                                       ZQVIEWDATAPLAYER::RowEntry(grid, 1),
                                       ZQVIEWDATAPLAYER::RowEntry(grid, 2)};
  EXPECT_EQ(firstThree, (std::vector<int>{1, 3, 2}));
  p.settings.QXsetup.PlayerViewSortColumn[11] = 7;
  const ZQVIEWDATAPLAYER::Grid unsorted = ZQVIEWDATAPLAYER::RefreshReport(p, f, choices);
  for (std::size_t r = 1; r < unsorted.rows.size(); ++r)
    EXPECT_LT(ZQVIEWDATAPLAYER::RowEntry(unsorted, static_cast<int>(r - 1)),
              ZQVIEWDATAPLAYER::RowEntry(unsorted, static_cast<int>(r)));
  int second = -1;
  for (std::size_t r = 0; r < grid.rows.size(); ++r)
    if (ZQVIEWDATAPLAYER::RowEntry(grid, static_cast<int>(r)) == 2) second = static_cast<int>(r);
  ASSERT_GE(second, 0);
  EXPECT_EQ(grid.rows[Ix(second)][1], grid.rows[Ix(second)][1]);
  EXPECT_EQ(ZQVIEWDATAPLAYER::RowPlayer(p, grid.rows[Ix(second)][1]), 1)
      << "the name alone finds the namesake";
}

TEST_F(PlayerDatabaseTest, AFigurePastItsRangeEndsThePlayersRowThere) {
  // Points past 32767 and a salary whose dollars pass a 32-bit count: that cell and the slots after it
  // stay unwritten.
  struct Case {
    int category;
    int fieldGoalsMade, salary;
  };
  for (const Case c : {Case{22, 20000, 100}, Case{265, 10, 3000000}}) {
    Layout({1, c.category, 2, 300});
    PlayerRecord r = First();
    StatLine s{};
    s.Games = 7;
    s.GamesStarted = 3;
    s.FieldGoalsMade = static_cast<std::int16_t>(c.fieldGoalsMade);
    s.FreeThrowsMade = 5;
    r.Stats[2] = s;
    r.Salary = c.salary;
    p.league.LeagueRules.SalaryValue = 0;
    EXPECT_EQ(ZQVIEWDATAPLAYER::CategoryCells(p, r, 12, 2), (std::vector<std::string>{"7", ""}))
        << c.category;
  }
}

}  // namespace
