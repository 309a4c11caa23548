#include "dashboard/click_actions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "support/fixture_league.h"

namespace {

using namespace ZQMAINMENU;

// The fixture league with windows that record what they were opened on.
class ClickActionsTest : public fixture_league::FixtureLeagueTest {
 protected:
  ClickActionsTest() : FixtureLeagueTest(1, 2) {
    windows.ShowRoster = [this](Program& q) {
      opened.push_back("roster " + std::to_string(q.teamSlots.CurrentTeam) + " " +
                       q.teamSlots.Player(TeamSlot{1}, 1).LastName.trimmed());
    };
    windows.ShowPlayerCard = [this](Program& q) {
      opened.push_back("card " + std::to_string(q.teamSlots.CurrentTeam) + " " +
                       q.teamSlots.Player(q.teamSlots.SlotIndex, q.roster.SelectedPlayer).LastName.trimmed());
    };
    windows.ShowClickedBox = [this](Program&, const std::string& boxFile) {
      opened.push_back("box " + boxFile);
      return boxFile != "..";
    };
  }
  // Rewrites player record `id` in the player file.
  template <typename F>
  void EditPlayer(int id, F edit) {
    base::RecordFile file(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength);
    PlayerRecord r{};
    file.readRecord(id, r);
    edit(r);
    file.writeRecord(id, r);
  }
  void Llab(int i, int kind, int number, const std::string& box = "") {
    p.dashboard.News.LlabKind[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(kind);
    p.dashboard.News.LlabNumber[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(number);
    p.dashboard.News.LlabBoxFile[static_cast<std::size_t>(i)] = box;
  }
  std::string LastNameOf(int team, int place) {
    return fixture_league::MakePlayer(team, place).LastName.trimmed();
  }

  DashboardWindows windows;
  std::vector<std::string> opened;
};

TEST_F(ClickActionsTest, ATeamLabelOpensTheRosterOfThatTeamLoadedIntoSlotOne) {
  Llab(4, 1, 3);
  p.teamSlots.SlotIndex = TeamSlot{2};
  EXPECT_TRUE(Llab_Click(p, 4, windows));
  EXPECT_EQ(opened, std::vector<std::string>{"roster 3 " + LastNameOf(3, 1)});
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 1);
  EXPECT_EQ(p.teamSlots.SlotTeam[TeamSlot{1}], 3);

  // Every label of a standings row stands for its team; a header label for nothing.
  opened.clear();
  p.dashboard.News.SlabKind[12] = 1;
  p.dashboard.News.SlabTeam[12] = 4;
  EXPECT_TRUE(Slab_Click(p, 12, windows));
  EXPECT_TRUE(Slab_Click(p, 11, windows));
  EXPECT_EQ(opened, std::vector<std::string>{"roster 4 " + LastNameOf(4, 1)});
}

TEST_F(ClickActionsTest, APlayerLabelShowsThePlayerAsTheFileHoldsHimNow) {
  const int id = fixture_league::PlayerId(3, 2);
  EditPlayer(id, [](PlayerRecord& r) { r.LastName.set("Renamed"); });
  p.teamSlots.PlayerNicknames[TeamSlot{1}][1] = "Nick";
  p.teamSlots.Player(TeamSlot{1}, 2).LastName.set("Unchanged");
  p.roster.RosterRowCount = 12;  // a roster shown before
  Llab(9, 2, id);
  EXPECT_TRUE(Llab_Click(p, 9, windows));
  EXPECT_EQ(opened, std::vector<std::string>{"card 3 Renamed"});
  EXPECT_EQ(p.league.AllPlayers[static_cast<std::size_t>(id)].LastName.trimmed(), "Renamed");
  EXPECT_EQ(p.teamSlots.SlotTeam[TeamSlot{1}], 3);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 1);
  EXPECT_EQ(p.roster.SelectedPlayer, 1);
  EXPECT_EQ(p.roster.RosterRowCount, 12) << "the roster rows stay as the roster screen built them";
  EXPECT_EQ(p.teamSlots.PlayerNicknames[TeamSlot{1}][1], "");
  EXPECT_EQ(p.teamSlots.Player(TeamSlot{1}, 2).LastName.trimmed(), "Unchanged") << "the rest of slot 1 stays";
  // The copy went through the scratch file of the program folder, which keeps the player's record.
  const std::string scratch = base::JoinPath(p.folders.ProgramFolder, "TempPlayer");
  ASSERT_TRUE(std::filesystem::is_regular_file(scratch));
  PlayerRecord kept{};
  base::RecordFile(scratch, kPlayerRecordLength).readRecord(1, kept);
  EXPECT_EQ(kept.LastName.trimmed(), "Renamed");
  EXPECT_EQ(static_cast<int>(kept.TeamNumber), 3);

  // A free agent: his team number 999 becomes the current team.
  opened.clear();
  EditPlayer(id, [](PlayerRecord& r) { r.TeamNumber = 999; });
  EXPECT_TRUE(OpenPlayerCard(p, id, windows));
  EXPECT_EQ(p.teamSlots.CurrentTeam, 999);
  EXPECT_EQ(p.teamSlots.SlotTeam[TeamSlot{1}], 999);
}

TEST_F(ClickActionsTest, AScratchFileThatCannotBeWrittenStillOpensTheCardOnThePlayer) {
  const int id = fixture_league::PlayerId(3, 2);
  EditPlayer(id, [](PlayerRecord& r) { r.LastName.set("Renamed"); });
  // A folder where the scratch file would stand: the file cannot be written.
  std::filesystem::create_directory(base::JoinPath(p.folders.ProgramFolder, "TempPlayer"));
  Llab(9, 2, id);
  EXPECT_TRUE(Llab_Click(p, 9, windows));
  EXPECT_EQ(opened, std::vector<std::string>{"card 3 Renamed"});
}

TEST_F(ClickActionsTest, ClicksByKind) {
  struct Case {
    int kind;
    int number;
    const char* box;
    bool pointerReset;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {0, 5, "", true, {}},                  // a label that stands for nothing
      {2, 0, "", false, {}},                 // a player label without a player
      {3, 0, "G0012", true, {"box G0012"}},  // a game
      {3, 0, "..", false, {"box .."}},       // a box name refused
      {7, 3, "", true, {}},                  // an unknown kind
  };
  for (const Case& c : cases) {
    opened.clear();
    Llab(20, c.kind, c.number, c.box);
    EXPECT_EQ(Llab_Click(p, 20, windows), c.pointerReset) << c.kind << " " << c.box;
    EXPECT_EQ(opened, c.opened) << c.kind << " " << c.box;
  }
}

TEST_F(ClickActionsTest, NothingHappensDuringAGame) {
  Llab(1, 1, 3);
  Llab(2, 2, fixture_league::PlayerId(3, 1));
  Llab(3, 3, 0, "G0001");
  p.dashboard.News.SlabKind[1] = 1;
  p.dashboard.News.SlabTeam[1] = 3;
  p.session.flags.GameInProgress = true;
  p.teamSlots.CurrentTeam = 2;
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Llab_Click(p, i, windows));
  EXPECT_FALSE(Slab_Click(p, 1, windows));
  p.reports.StandingsRowTeams[4] = 3;
  StandingsLabel_Click(p, 4, windows);
  EXPECT_EQ(StandingsLabel_MouseMove(p, 4), "");
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(p.teamSlots.CurrentTeam, 2);
}

// The standings labels stand for the rows of the standings report built last: none before one is built.
TEST_F(ClickActionsTest, AStandingsLabelStandsForItsReportRowsTeam) {
  p.teamSlots.CurrentTeam = 2;
  StandingsLabel_Click(p, 4, windows);
  EXPECT_EQ(StandingsLabel_MouseMove(p, 4), "");
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(p.teamSlots.CurrentTeam, 2);

  p.reports.StandingsRowTeams[4] = 3;
  const std::string city = p.league.Teams[3].City.trimmed();
  EXPECT_EQ(StandingsLabel_MouseMove(p, 4), " Click To View " + city + " Roster ");
  EXPECT_EQ(p.teamSlots.CurrentTeam, 3);
  EXPECT_TRUE(opened.empty());  // a move opens nothing
  StandingsLabel_Click(p, 4, windows);
  EXPECT_EQ(opened, (std::vector<std::string>{"roster 3 " + LastNameOf(3, 1)}));
  // Out of range and a team number past the table stand for nothing.
  p.reports.StandingsRowTeams[5] = 9999;
  for (int index : {0, 5, 1000}) EXPECT_EQ(StandingsLabel_MouseMove(p, index), "") << index;
}

}  // namespace
