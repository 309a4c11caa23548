// Moving several players of the roster screen's team: the lists, the questions, and the player file
// after a delete or a release.
#include "league/player_editing/move_players.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "base/scripted_prompts.h"
#include "league/transactions/league_file_reads.h"
#include "program/league_limits.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"

namespace {

namespace fs = std::filesystem;
using fixture_league::PlayerId;

// Team 1 in slot 1 on the roster screen, its places 1..13 in order.
class MovePlayersTest : public fixture_league::FixtureLeagueTest {
 protected:
  MovePlayersTest() : window(p) {
    p.folders.ProgramFolder = base::JoinPath(root.path(), "program");
    fs::create_directories(p.folders.ProgramFolder);
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    p.teamSlots.CurrentTeam = 1;
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.roster.RosterRowCount = 13;
    for (int r = 1; r <= 13; ++r)
      p.roster.RosterOrder[static_cast<std::size_t>(r)] = static_cast<std::int16_t>(r);
    for (int place = 1; place <= 13; ++place) player(Side::Visitor, place).Stats[kReplaySet].Games = 0;
    window.Form_Activate(TeamSlot{1}, 1, "Team One");
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  PlayerRecord InFile(int id) { return transactions_test::PlayerInFile(p.folders.LeagueFolder, id); }
  std::string PlayerFile() { return ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName); }
  void GrowPlayerFileTo(int records) {
    base::RecordFile(PlayerFile(), kPlayerRecordLength).writeRecord(records, PlayerRecord{});
  }
  ZqMoveMultiplePlayers::Window window;
};

TEST_F(MovePlayersTest, TheListsShowTheTeamsPlayersAndTheTradeTeamsByName) {
  const ZqMoveMultiplePlayers::View& v = window.view();
  EXPECT_EQ(v.TeamLabel, "  Team One  ");
  // In the roster screen's team label colours: the home text colour on the home background.
  const std::int32_t text = p.league.Teams[1].HomeForeColor, back = p.league.Teams[1].HomeBackColor;
  ASSERT_NE(text, back);
  EXPECT_EQ(v.LabelForeColor, text);
  EXPECT_EQ(v.LabelBackColor, back);
  ASSERT_EQ(v.PlayerRows.size(), 13u);
  EXPECT_EQ(v.PlayerRows[0], "PG " + player(Side::Visitor, 1).FirstName.trimmed() + " " +
                                 player(Side::Visitor, 1).LastName.trimmed());
  EXPECT_EQ(v.TeamRows.front(), "Select A Trade Team");
  EXPECT_EQ(v.TeamRows.size(), 5u);

  // A former player kept by the team is not listed; a college team shows its division.
  player(Side::Visitor, 2).TeamNumber = 1001;
  p.league.Teams[3].TeamType.set("C");
  p.league.TeamDivision[3] = 2;
  p.league.LeagueRules.DivisionNames[2].set(" East ");
  window.Form_Activate(TeamSlot{1}, 1, "Team One");
  EXPECT_EQ(window.view().PlayerRows.size(), 12u);
  bool college = false;
  for (const std::string& row : window.view().TeamRows)
    college = college || row == "East - " + p.league.Teams[3].City.trimmed();
  EXPECT_TRUE(college);

  window.TradeCommand_Click();
  EXPECT_EQ(prompts().Messages().back(), "You must select a team to trade these player(s) to!");
  window.TeamList_Click(1);
  EXPECT_NE(window.TradeTeam(), 0);
  const std::size_t shown = prompts().shown.size();
  window.TradeCommand_Click();
  EXPECT_EQ(prompts().shown.size(), shown);
}

TEST_F(MovePlayersTest, DeleteAsksTwiceInThePluralAndFreesTheRecordsAndPlaces) {
  EXPECT_FALSE(window.DeleteCommand_Click({}));
  EXPECT_EQ(prompts().Messages().back(), "No Players Selected!");
  prompts().yesNo = {true, false};
  EXPECT_FALSE(window.DeleteCommand_Click({2, 4}));
  EXPECT_EQ(prompts().shown[1].text, "Delete 2 Players From The League Folder?");
  EXPECT_EQ(prompts().shown[2].text, "Please confirm. Delete 2 Players From The League Folder?");
  EXPECT_EQ(+InFile(PlayerId(1, 3)).TeamNumber, 1);

  prompts().yesNo = {true, true};
  EXPECT_TRUE(window.DeleteCommand_Click({4, 2}));
  EXPECT_EQ(+InFile(PlayerId(1, 3)).TeamNumber, 0);
  EXPECT_EQ(+InFile(PlayerId(1, 5)).TeamNumber, 0);
  EXPECT_EQ(+InFile(PlayerId(1, 4)).TeamNumber, 1);
  EXPECT_EQ(+p.league.Teams[1].Roster[3], 0);
  EXPECT_EQ(+p.league.Teams[1].Roster[5], 0);
  EXPECT_EQ(+player(Side::Visitor, 3).TeamNumber, 0);
}

TEST_F(MovePlayersTest, ReleaseMakesFreeAgentsAndKeepsTheRecordOfOneWhoPlayed) {
  GrowPlayerFileTo(800);
  player(Side::Visitor, 2).Stats[kReplaySet].Games = 10;
  player(Side::Visitor, 2).DepthRank[1] = 6;
  player(Side::Visitor, 1).OriginalTeamMarker = 0;
  player(Side::Visitor, 3).OriginalTeamMarker = 22;
  player(Side::Visitor, 3).OriginalTeam.set("FA");
  const int playedId = player(Side::Visitor, 2).PlayerId;
  prompts().yesNo = {true};
  EXPECT_TRUE(window.ReleaseCommand_Click({0, 1, 2}));
  EXPECT_EQ(prompts().shown[0].text, "Release 3 Players To The Free Agent Pool?");
  EXPECT_EQ(prompts().shown[0].kind, "yesno");

  const PlayerRecord released = InFile(PlayerId(1, 1));
  EXPECT_EQ(+released.TeamNumber, kFreeAgentTeam);
  EXPECT_EQ(released.OriginalTeam.trimmed(), "1");
  EXPECT_EQ(+p.league.Teams[1].Roster[1], 0);
  EXPECT_EQ(InFile(PlayerId(1, 3)).OriginalTeam.trimmed(), "FA");
  // The one who played: a free agent at record 801, his place keeping his id as the team's record.
  const PlayerRecord freeAgent = InFile(801);
  EXPECT_EQ(+freeAgent.PlayerId, 801);
  EXPECT_EQ(+freeAgent.TeamNumber, kFreeAgentTeam);
  EXPECT_EQ(+freeAgent.DepthRank[1], 0);
  EXPECT_EQ(freeAgent.LastName.str(), player(Side::Visitor, 2).LastName.str());
  EXPECT_EQ(+player(Side::Visitor, 2).PlayerId, playedId);
  EXPECT_EQ(+player(Side::Visitor, 2).TeamNumber, 1001);
  EXPECT_EQ(+p.league.Teams[1].Roster[2], playedId);
}

TEST_F(MovePlayersTest, AFreeAgentCopyTakesTheNextRecordUntilItsIdNoLongerFits) {
  // The next record number is 32000: the player's copy is written there.
  GrowPlayerFileTo(kMaxPlayerRecord - 1);
  for (int place = 2; place <= 4; ++place) player(Side::Visitor, place).Stats[kReplaySet].Games = 10;
  prompts().yesNo = {true, true};
  EXPECT_TRUE(window.ReleaseCommand_Click({1}));
  EXPECT_EQ(+InFile(kMaxPlayerRecord).PlayerId, kMaxPlayerRecord);
  EXPECT_EQ(+InFile(kMaxPlayerRecord).TeamNumber, kFreeAgentTeam);
  EXPECT_EQ(+player(Side::Visitor, 2).TeamNumber, 1001);

  // The next record number is 32767, the last a record's id holds: the first who played is copied
  // there, the second stays on the team as he was, and the one who never played is released.
  GrowPlayerFileTo(32766);
  window.Form_Activate(TeamSlot{1}, 1, "Team One");  // rows 0, 1, 2: places 1, 3, 4
  const PlayerRecord kept = player(Side::Visitor, 4);
  EXPECT_TRUE(window.ReleaseCommand_Click({0, 1, 2}));
  EXPECT_EQ(prompts().Messages().back(), "Data base is full!");
  EXPECT_EQ(+InFile(PlayerId(1, 1)).TeamNumber, kFreeAgentTeam);
  EXPECT_EQ(+InFile(32767).PlayerId, 32767);
  EXPECT_EQ(+player(Side::Visitor, 3).TeamNumber, 1001);
  EXPECT_EQ(+InFile(PlayerId(1, 4)).TeamNumber, 1);
  EXPECT_EQ(std::memcmp(&player(Side::Visitor, 4), &kept, sizeof kept), 0);
  EXPECT_EQ(+p.league.Teams[1].Roster[4], PlayerId(1, 4));
  EXPECT_EQ(fs::file_size(PlayerFile()), 32766u * kPlayerRecordLength + 1499);
}

// A delete or a release cut off after its first record, as a crash would: the league's next opening
// puts the player file back as it was, and the players in memory were not changed.
TEST_F(MovePlayersTest, ACommandCutOffMidwayLeavesThePlayerFileAsItWas) {
  player(Side::Visitor, 2).Stats[kReplaySet].Games = 10;
  const record_bytes::Bytes before = record_bytes::ReadFileBytes(PlayerFile());
  for (const bool release : {false, true}) {
    SCOPED_TRACE(release);
    prompts().yesNo = {true, true};
    p.journal.StopAfterWrites = 1;
    if (release)
      EXPECT_THROW(window.ReleaseCommand_Click({0, 1, 2}), base::JournalStopped);
    else
      EXPECT_THROW(window.DeleteCommand_Click({0, 1, 2}), base::JournalStopped);
    p.journal.StopAfterWrites = 0;
    ASSERT_TRUE(storage::RecoverLeagueJournal(p.folders.LeagueFolder, p.folders.DataRoot));
    EXPECT_TRUE(record_bytes::ReadFileBytes(PlayerFile()) == before);
    EXPECT_EQ(+player(Side::Visitor, 1).TeamNumber, 1);
    EXPECT_EQ(+p.league.Teams[1].Roster[1], PlayerId(1, 1));
  }
}

}  // namespace
