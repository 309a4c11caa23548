#include "league/roster/roster_sort.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "support/record_bytes.h"

namespace {

using namespace record_bytes;

class RosterSortTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    std::filesystem::create_directories(path("program"));
    p.folders.ProgramFolder = path("program");
    p.teamSlots.SlotIndex = TeamSlot{1};
    ZQLOAD::FillMonthNames(p.phrases);
    // Places 4, 9 and 2, shown in that order, with their status texts as the Status view writes them.
    const int places[] = {4, 9, 2};
    const int startMonth[] = {3, 2, 2}, startDay[] = {1, 15, 3};
    grid.SetCols(8);
    grid.HeaderTitles = {"", "Status", "Player", "Year", "Pos", "Start", "End", "Inj Return"};
    for (int r = 0; r < 3; ++r) {
      grid.SetRows(r + 1);
      PlayerRecord& pl = p.teamSlots.Player(TeamSlot{1}, places[r]);
      pl.AvailableStartMonth = static_cast<std::uint8_t>(startMonth[r]);
      pl.AvailableStartDay = static_cast<std::uint8_t>(startDay[r]);
      grid.Text(r, 0) = std::to_string(places[r]);
      grid.Text(r, 2) = "Name" + std::to_string(r);
      grid.Text(r, 5) = "Month" + std::to_string(r);
      grid.Text(r, 7) = r == 1 ? "Suspended-2" : "";
    }
  }
  std::vector<int> order() const {
    return {p.roster.RosterOrder[1], p.roster.RosterOrder[2], p.roster.RosterOrder[3]};
  }
  Program p;
  ZQROSTER::RosterGridModel grid;
};

TEST_F(RosterSortTest, ADateColumnSortsByItsKeyAndThreeClicksGoUpDownUp) {
  PlayerRecord october15;
  october15.AvailableStartMonth = 2;
  october15.AvailableStartDay = 15;
  p.teamSlots.Player(TeamSlot{1}, 9) = october15;
  EXPECT_EQ(ZQROSTER::RosterSortKey(p, TeamSlot{1}, 9, "Start", "October 15"), "215");
  EXPECT_EQ(ZQROSTER::RosterSortKey(p, TeamSlot{1}, 9, "Pos", "PG"), "PG");

  p.roster.SelectedPlayer = 4;
  ASSERT_TRUE(ZQROSTER::RosterGridHeader_Click(p, TeamSlot{1}, grid, 10, 5));
  EXPECT_EQ(order(), (std::vector<int>{2, 9, 4}));  // 203, 215, 301
  EXPECT_EQ(p.roster.SelectedPlayer, 0);
  // The sorted column is written anew from the players; the others keep what the view wrote.
  EXPECT_EQ(grid.Text(0, 5), "October 3");
  EXPECT_EQ(grid.Text(1, 5), "October 15");
  EXPECT_EQ(grid.Text(2, 5), "November 1");
  EXPECT_EQ(grid.Text(1, 7), "Suspended-2");
  EXPECT_EQ(p.settings.QXsetup.RosterSortColumnA[10], 5);
  ZQROSTER::RosterGridHeader_Click(p, TeamSlot{1}, grid, 10, 5);
  EXPECT_EQ(order(), (std::vector<int>{4, 9, 2}));
  EXPECT_EQ(p.settings.QXsetup.RosterSortColumnB[10], 2);
  ZQROSTER::RosterGridHeader_Click(p, TeamSlot{1}, grid, 10, 5);
  EXPECT_EQ(order(), (std::vector<int>{2, 9, 4}));
  EXPECT_EQ(p.settings.QXsetup.RosterSortColumnB[10], 1);
  // Saved at once; another tab keeps its own memory.
  EXPECT_EQ(bytes("program/" + std::string(kSetupFileName)).at(offsetof(SetupRecord, RosterSortColumnA) + 10),
            5);
  EXPECT_EQ(p.settings.QXsetup.RosterSortColumnA[3], 0);
}

TEST_F(RosterSortTest, TheSortedColumnShowsHeightsSalariesAndDatesAfresh) {
  PlayerRecord& pl = p.teamSlots.Player(TeamSlot{1}, 9);
  const auto text = [&](const char* title) {
    return ZQROSTER::RosterSortText(p, TeamSlot{1}, 9, title, "x");
  };
  pl.HeightFeet = 0;
  pl.HeightInches = 5;
  EXPECT_EQ(ZQROSTER::RosterSortKey(p, TeamSlot{1}, 9, "Ht", ""), "5");
  EXPECT_EQ(text("Ht"), "");
  pl.HeightFeet = 6;
  pl.HeightInches = 8;
  EXPECT_EQ(text("Ht"), "6-8");
  pl.Salary = 0;
  EXPECT_EQ(text("Salary"), "000");
  pl.Salary = 12;
  EXPECT_EQ(text("Salary"), "12,000");
  pl.AvailableStartMonth = 0;
  pl.AvailableStartDay = 5;
  EXPECT_EQ(text("Start"), " 5");
  pl.AvailableEndMonth = 13;  // past the season's months: no name, and no failure
  pl.AvailableEndDay = 2;
  EXPECT_EQ(text("End"), " 2");
  pl.InjuryReturnMonth = 7;
  pl.InjuryReturnDay = 3;
  pl.InjuryQuestionable = 1;
  EXPECT_EQ(text("Inj Return"), "March 3?");
  pl.InjuryReturnMonth = 0;
  EXPECT_EQ(text("Inj Return"), "");
  EXPECT_EQ(text("Pos"), "x");
}

TEST_F(RosterSortTest, AGridOfOneRowOnlyClearsTheHighlight) {
  grid.SetRows(1);
  p.roster.SelectedPlayer = 4;
  EXPECT_FALSE(ZQROSTER::RosterGridHeader_Click(p, TeamSlot{1}, grid, 2, 5));
  EXPECT_EQ(p.roster.SelectedPlayer, 0);
  EXPECT_EQ(p.settings.QXsetup.RosterSortColumnA[2], 0);
  EXPECT_FALSE(std::filesystem::exists(path("program/" + std::string(kSetupFileName))));
}

}  // namespace
