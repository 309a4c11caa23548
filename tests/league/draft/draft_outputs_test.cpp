#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draft_league.h"
#include "league/draft/agent_grid.h"
#include "league/draft/draft_reports.h"
#include "league/draft/player_tools.h"
#include "program/team_slot.h"

namespace {

using ZQDRAFTFORM::AgentChoices;
using ZQDRAFTFORM::AgentGrid;
using ZQDRAFTFORM::DeletePartialPlayers;
using ZQDRAFTFORM::DeletePlayer;
using ZQDRAFTFORM::DisplayAgents;
using ZQDRAFTFORM::DraftReportLines;
using ZQDRAFTFORM::HeaderClick;
using ZQDRAFTFORM::OffenseShown;
using ZQDRAFTFORM::PanelPlayer;
using ZQDRAFTFORM::RatingRows;
using ZQDRAFTFORM::RowPlayer;
using ZQDRAFTFORM::SortOrder;
using ZQDRAFTFORM::TeamSnapshotLines;
using ZQDRAFTFORM::Tendex;
using DraftOutputsTest = draft_league::DraftLeagueTest;

TEST(DraftGridCells, OffenseShownAndTendex) {
  EXPECT_EQ(OffenseShown(94), 9);
  EXPECT_EQ(OffenseShown(95), 10);
  EXPECT_EQ(OffenseShown(100), 10);
  EXPECT_EQ(OffenseShown(4), 0);
  EXPECT_EQ(OffenseShown(5), 1);
  StatLine s{};
  s.Minutes = 40;
  s.Assists = 16;  // T = 20
  EXPECT_DOUBLE_EQ(Tendex(s), 20.0);
  s.Minutes = 2400;
  s.Assists = 800;  // T = 1000 over 50
  EXPECT_DOUBLE_EQ(Tendex(s), 20.0);
}

TEST_F(DraftOutputsTest, GridListsEligibleFreeAgentsAndSortsByHeadingClicks) {
  const int guard = addFreeAgent(1, 3);
  const int center = addFreeAgent(13, 5);
  p.league.AllPlayers.clear();
  loadPool();
  p.league.AllPlayers[static_cast<std::size_t>(guard)].SecondaryPosition = 1;
  p.league.AllPlayers[static_cast<std::size_t>(center)].SecondaryPosition = 0;
  p.league.AllPlayers[static_cast<std::size_t>(center)].SpotPosition = 0;
  AgentChoices c;
  c.display = 2;
  AgentGrid grid = DisplayAgents(p, c);
  ASSERT_EQ(grid.rows.size(), 2u);
  EXPECT_EQ(grid.headings.size(), 18u);
  EXPECT_EQ(RowPlayer(grid, 0), guard);
  c.position = 6;  // guards: a secondary position 1 counts
  grid = DisplayAgents(p, c);
  ASSERT_EQ(grid.rows.size(), 1u);
  EXPECT_EQ(RowPlayer(grid, 0), guard);
  c.position = 0;
  c.salary = true;
  grid = DisplayAgents(p, c);
  EXPECT_EQ(grid.SalarySortColumn, grid.SalaryColumn + 1);
  const SortOrder first = HeaderClick(room, grid, 4);
  EXPECT_TRUE(first.descending);
  EXPECT_FALSE(HeaderClick(room, grid, 4).descending);
  EXPECT_TRUE(HeaderClick(room, grid, 5).descending);
  EXPECT_EQ(HeaderClick(room, grid, grid.SalaryColumn).column, grid.SalarySortColumn);
  c.search = "Q";
  EXPECT_TRUE(DisplayAgents(p, c).rows.empty());
  // The Basic display's widths from column 5 on, after the cuts of "Min", "DTo", "Dur" and "Avg", and
  // the Rating column's.
  c.search.clear();
  c.display = 0;
  c.salary = false;
  c.rating = true;
  grid = DisplayAgents(p, c);
  EXPECT_EQ(std::vector<int>(grid.widths.begin() + 5, grid.widths.end()),
            (std::vector<int>{330, 450, 500, 500, 500, 500, 470, 470, 470, 470, 420, 310, 410, 570}));
  EXPECT_EQ(grid.headings[static_cast<std::size_t>(grid.RatingColumn)], " Rating");
}

TEST_F(DraftOutputsTest, DraftReportLabelsPicksAndListsSignedFreeAgents) {
  const int drafted = addFreeAgent(1, 1);
  const int signed_ = addFreeAgent(2, 2);
  settings().Rounds = 12;
  round(1).PickTeams[5] = 2;
  round(1).PickPlayers[5] = static_cast<std::int16_t>(drafted);
  round(12).PickTeams[3] = 2;
  p.sideFiles.DraftPicksLog[1].Teams[1] = 2;
  p.sideFiles.DraftPicksLog[1].Players[1] = static_cast<std::int16_t>(drafted);
  p.sideFiles.DraftPicksLog[1].Teams[2] = 2;
  p.sideFiles.DraftPicksLog[1].Players[2] = static_cast<std::int16_t>(signed_);
  const std::vector<std::string> lines = DraftReportLines(p, 2);
  const PlayerRecord d = filedPlayer(drafted), s = filedPlayer(signed_);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Boston Draft Report",
                       " 1-5   " + d.FirstName.trimmed() + " " + d.LastName.trimmed() + " - PG", "12-3   ",
                       " FA    " + s.FirstName.trimmed() + " " + s.LastName.trimmed() + " - SG"}));
}

TEST_F(DraftOutputsTest, SnapshotListsByPositionAndGamesWithSeparators) {
  const std::vector<std::string> lines = TeamSnapshotLines(p, 1);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].substr(0, 3), "PG ");
  EXPECT_NE(lines.back(), std::string(99, '-'));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(99, '-')), 4);
  EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{3});
}

TEST_F(DraftOutputsTest, PartialRecordsWithFewerGamesLeaveWithoutAQuestion) {
  const int few = addFreeAgent(1, 1);
  const int many = addFreeAgent(1, 1);
  const int tiedA = addFreeAgent(2, 2);
  const int tiedB = addFreeAgent(2, 2);
  auto edit = [&](int id, const char* first, int games) {
    PlayerRecord r = filedPlayer(id);
    r.FirstName = first;
    r.Stats[kRealSet].Games = static_cast<std::int16_t>(games);
    base::RecordFile(path(kPlayerFileName), kPlayerRecordLength).writeRecord(id, r);
  };
  edit(few, "Twin", 20);
  edit(many, "Twin", 60);
  edit(tiedA, "Tied", 40);
  edit(tiedB, "Tied", 40);
  loadPool();
  // The menu entry acts at once: no question is asked.
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  prompts.yesNo = {false};
  const std::size_t asked = prompts.shown.size();
  EXPECT_TRUE(DeletePartialPlayers(p, room));
  EXPECT_EQ(prompts.shown.size(), asked);
  EXPECT_EQ(+filedPlayer(few).TeamNumber, 0);
  EXPECT_EQ(+filedPlayer(many).TeamNumber, kFreeAgentTeam);
  EXPECT_EQ(+filedPlayer(tiedA).TeamNumber, kFreeAgentTeam);
  EXPECT_EQ(+filedPlayer(tiedB).TeamNumber, kFreeAgentTeam);
}

TEST_F(DraftOutputsTest, PanelRowsAndDeletingNeedsTwoYes) {
  const int agent = addFreeAgent(1, 1);
  loadPool();
  room.SelectedPlayer = agent;
  const PlayerRecord player = PanelPlayer(p, room);
  const auto rows = RatingRows(player);
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(rows[0], std::make_pair(std::string("Offense"), OffenseShown(player.OffenseRating)));
  EXPECT_EQ(rows[14].first, "Reb - Off");
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  prompts.yesNo = {true, false};
  EXPECT_FALSE(DeletePlayer(p, room));
  prompts.yesNo = {true, true};
  EXPECT_TRUE(DeletePlayer(p, room));
  EXPECT_EQ(prompts.shown.back().text, "Please Confirm..Delete " + player.ShortName.trimmed() + "?");
  EXPECT_EQ(+filedPlayer(agent).TeamNumber, 0);
  room.SelectedPlayer = 0;
  EXPECT_FALSE(DeletePlayer(p, room));
  EXPECT_EQ(messages().back(), "You must specify a player!");
}

}  // namespace

namespace {

TEST(DraftFreeAgentList, ColumnsPrintAtTheirWidthsWithSalaryAndCollegeFixed) {
  ZQDRAFTFORM::AgentGrid grid;
  grid.headings = {"", "All Players", "", "Pos", "Age", "       Salary", "", " College"};
  grid.rows = {{"7", "Baker,Sam", "ATL", "PG-SG", "24", "1,200,000", "1200", " State"}};
  grid.SalaryColumn = 5;
  grid.SalarySortColumn = 6;
  grid.CollegeColumn = 7;
  const std::vector<int> widths{0, 1550, 400, 770, 350, 600, 0, 2000};
  // Widths of 350 and 400 twips print 4 characters (3.5 rounds to even); the hidden column nothing. A
  // field keeps the last w characters of its text behind 12 (heading) or 17 (row) blanks, so the
  // College column, 25 wide, prints fewer when its text is short.
  const std::vector<std::string> lines = ZQDRAFTFORM::FreeAgentListLines(grid, widths);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "All Players" + std::string(8, ' ') + "   " + "  Pos    " + " Age" + "       Salary" +
                          std::string(12, ' ') + " College");
  EXPECT_EQ(lines[1], "Baker,Sam" + std::string(8, ' ') + " ATL" + "  PG-SG  " + "  24" + "    1,200,000" +
                          std::string(17, ' ') + "State");
}

}  // namespace
