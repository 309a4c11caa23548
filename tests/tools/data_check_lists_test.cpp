#include "tools/data_check_lists.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "storage/report_output/report_file.h"
#include "support/league_file_fixture.h"
#include "teams/team_left.h"

namespace {

class DataCheckListsTest : public fixture_league::LeagueFileTest {};

TEST_F(DataCheckListsTest, TeamsWithAPlayerLackingHeightOrPositionAreListed) {
  ZQLOADTEAM::LeaveCurrentTeam(p, 2);
  ZQLOADTEAM::LeaveSlotCurrent(p, TeamSlot{2});
  EXPECT_TRUE(ZqMakersToolForm::TeamsMissingPositionsOrHeights(p).empty());
  // The pass leaves the last team in use current in slot 1.
  EXPECT_EQ(ZQLOADTEAM::CurrentTeamLeft(p).Slot, TeamSlot{1});
  EXPECT_EQ(ZQLOADTEAM::CurrentTeamLeft(p).Team, 4);
  const TeamRecord boston = TeamInFile(2);
  PlayerRecord r = PlayerInFile(boston.Roster[3]);
  r.PrimaryPosition = 0;
  PutPlayer(boston.Roster[3], r);
  EXPECT_EQ(ZqMakersToolForm::TeamsMissingPositionsOrHeights(p),
            std::vector<std::string>{"Boston              "});
}

TEST_F(DataCheckListsTest, DebutPlayersAreListedWithTheSeasonAndTheCountIsTold) {
  // The fixture's 52 players have no debut year.
  ZqMakersToolForm::CreateListOfPlayersThatNeedDebutYearAndCollegeCommand_Click(p);
  ASSERT_FALSE(prompts().shown.empty());
  EXPECT_EQ(prompts().shown[0].text, "52");
  std::ifstream in(reports::ReportFilePath(p));
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text.substr(text.find("Brian Barker"), 25), "Brian Barker,2016, null,\r");
}

}  // namespace
