#include "league/transactions/trade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "league/transactions/league_file_reads.h"
#include "program/league_limits.h"
#include "program/team_slot.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"

namespace {

namespace fs = std::filesystem;
using fixture_league::PlayerId;
using ZQTRADEPLAYER::TradeOutcome;

// Team 1 in slot 1 trades to team 2 (13 players each, records 1..52).
class TradeTest : public fixture_league::FixtureLeagueTest {
 protected:
  TradeTest() {
    p.folders.ProgramFolder = base::JoinPath(root.path(), "program");
    fs::create_directories(p.folders.ProgramFolder);
    p.teamSlots.CurrentTeam = 1;
    p.teamSlots.SlotIndex = TeamSlot{1};
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::string file(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }
  PlayerRecord PlayerInFile(int id) { return transactions_test::PlayerInFile(p.folders.LeagueFolder, id); }
  TeamRecord TeamInFile(int team) { return transactions_test::TeamInFile(p.folders.LeagueFolder, team); }
  TradeOutcome Trade(RosterPlace place, int newTeam) {
    return ZQTRADEPLAYER::TradeCommand_Click(p, 1, place, newTeam);
  }
  record_bytes::Bytes Bytes(const std::string& name) { return record_bytes::ReadFileBytes(file(name)); }
};

TEST(TradeRecordNumber, TheNewRecordFollowsTheLastWithAShortLastRecordCountedWhole) {
  EXPECT_EQ(ZQTRADEPLAYER::NewRecordNumber(0), 1);
  EXPECT_EQ(ZQTRADEPLAYER::NewRecordNumber(1499), 2);  // one record written whole
  EXPECT_EQ(ZQTRADEPLAYER::NewRecordNumber(3000), 3);
}

TEST_F(TradeTest, TheListOffersEveryTeamInUseByNameTheSourceTeamToo) {
  p.league.Teams[3].City.set("Aaron");
  p.league.Teams[4].InUse = 0;
  p.teamSlots.Player(TeamSlot{1}, 2).ShortName.set("Smith");
  const ZQTRADEPLAYER::TradeView v = ZQTRADEPLAYER::Form_Activate(p, 2);
  EXPECT_EQ(v.Question, "Trade Smith to what team?");
  EXPECT_EQ(v.TradeCaption, "Trade Smith");
  ASSERT_EQ(v.RowTeam.size(), 3u);
  EXPECT_EQ(v.RowTeam[0], 3);
  EXPECT_EQ(v.TeamNames[0], "Aaron");
  EXPECT_NE(std::find(v.RowTeam.begin(), v.RowTeam.end(), 1), v.RowTeam.end());
}

// The three ways the old record goes: a player without league games is released; one with games keeps
// his record with the team unless his statistics are reset, and then he is released too.
TEST_F(TradeTest, TheOldRecordIsKeptByTheTeamOnlyForAPlayerWhoseGamesAreKept) {
  struct Case {
    int games;
    bool reset;
    bool kept;
  };
  const Case cases[] = {{0, false, false}, {12, false, true}, {12, true, false}};
  int newId = 53;
  int place = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.games * 10 + c.reset);
    PlayerRecord& player = p.teamSlots.Player(TeamSlot{1}, place);
    player.Stats[kReplaySet].Games = static_cast<std::int16_t>(c.games);
    player.Stats[kReplaySet].Minutes = static_cast<std::int16_t>(c.games * 30);
    player.DepthRank[2] = 6;
    player.Rotation(1, 1) = 3;
    prompts().yesNo = {true, c.reset};
    ASSERT_EQ(Trade(RosterPlace{place}, 2), TradeOutcome::Traded);
    EXPECT_EQ(prompts().shown[prompts().shown.size() - (c.games > 0 ? 2 : 1)].kind, "yesnostop");
    EXPECT_EQ(prompts().shown.back().text, c.games > 0 ? "Reset statistics to zero with his new team?"
                                                       : "Trade " + player.ShortName.rtrimmed() + " to " +
                                                             p.league.Teams[2].City.rtrimmed() + "?");

    // The new record, at the end of the player file, on the first free place of team 2.
    const PlayerRecord copy = PlayerInFile(newId);
    EXPECT_EQ(+copy.PlayerId, newId);
    EXPECT_EQ(+copy.TeamNumber, 2);
    EXPECT_EQ(+copy.Stats[kReplaySet].Games, c.reset ? 0 : c.games);
    EXPECT_EQ(+copy.DepthRank[2], 0);
    EXPECT_EQ(+copy.Rotation(1, 1), 0);
    EXPECT_EQ(+TeamInFile(2).Roster[13 + place], newId);

    // The old record: a released one is written with no team; a kept one, and team 1's roster, change
    // in memory only, for the window that opened the trade to save.
    EXPECT_EQ(+PlayerInFile(PlayerId(1, place)).TeamNumber, c.kept ? 1 : 0);
    EXPECT_EQ(+TeamInFile(1).Roster[place], PlayerId(1, place));
    EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, place).TeamNumber, c.kept ? 1001 : 0);
    EXPECT_EQ(+p.league.Teams[1].Roster[place], c.kept ? PlayerId(1, place) : 0);
    EXPECT_EQ(p.teamSlots.CurrentTeam, 1);
    EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{1});
    ++newId;
    ++place;
  }
  // The work file holds the player as he left: record 1, his old id and team at their offsets.
  const record_bytes::Bytes work =
      record_bytes::ReadFileBytes(base::JoinPath(p.folders.ProgramFolder, "TRADEPLAYER"));
  ASSERT_GE(work.size(), sizeof(PlayerRecord));
  EXPECT_EQ(work[1091] | work[1092] << 8, PlayerId(1, 3));
  EXPECT_EQ(work[1093] | work[1094] << 8, 1);
}

// The place that takes him may hold the daily lineup dates of a player loaded there before; they are not
// stored as his: his new record in the daily lineup file lists no date.
TEST_F(TradeTest, TheTradedPlayersDailyLineupListsNoDateOfTheFormerOccupant) {
  DailyLineupRecord& stale = p.teamSlots.DailyLineups.at(2 * TeamSlots::kPlacesPerSlot + 14);
  stale.DailyVersion = 99;
  stale.InactiveDates[1] = 305;
  prompts().yesNo = {true};
  ASSERT_EQ(Trade(RosterPlace{1}, 2), TradeOutcome::Traded);
  const record_bytes::Bytes daily = Bytes(kDailyLineupFileName);
  const std::size_t slot = (53 - 1) * kDailyLineupRecordLength;  // his new record, 53
  ASSERT_GE(daily.size(), slot + 203);
  for (std::size_t offset = 1; offset < 203; ++offset) EXPECT_EQ(daily[slot + offset], 0) << offset;
}

// The window that opened the trade goes on with the source team current in slot 1.
TEST_F(TradeTest, TheSourceTeamIsLeftCurrentInSlotOne) {
  p.teamSlots.CurrentTeam = 3;
  p.teamSlots.SlotIndex = TeamSlot{2};
  p.teamSlots.SlotTeam[TeamSlot{1}] = 0;
  prompts().yesNo = {true};
  ASSERT_EQ(Trade(RosterPlace{1}, 2), TradeOutcome::Traded);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 1);
  EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{1});
  EXPECT_EQ(p.teamSlots.SlotTeam[TeamSlot{1}], 1);
}

TEST_F(TradeTest, ARefusedTradeWritesNothing) {
  const std::string fullName = p.league.Teams[2].City.rtrimmed() + " has a full roster!";
  struct Case {
    int newTeam;
    bool confirm;
    TradeOutcome outcome;
    const char* message;
    const char* title;
  };
  const Case cases[] = {
      {0, true, TradeOutcome::NoTeamSelected, "You must select a new team!", "No team selected!"},
      {2, false, TradeOutcome::Declined, nullptr, nullptr},
      {2, true, TradeOutcome::FullRoster, fullName.c_str(), fullName.c_str()},
  };
  // Team 2's places 14..30 hold former players of the team (team + 1000): the roster is full.
  TeamRecord two = TeamInFile(2);
  for (int place = 14; place <= 30; ++place) {
    PlayerRecord former = PlayerInFile(PlayerId(2, 1));
    former.PlayerId = static_cast<std::int16_t>(100 + place);
    former.TeamNumber = 1002;
    base::RecordFile(file(kPlayerFileName), kPlayerRecordLength).writeRecord(100 + place, former);
    two.Roster[place] = static_cast<std::int16_t>(100 + place);
  }
  base::RecordFile(file(kTeamFileName), kTeamRecordLength).writeRecord(2, two);
  const auto players = Bytes(kPlayerFileName), teams = Bytes(kTeamFileName);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    prompts().shown.clear();
    prompts().yesNo = {c.confirm};
    EXPECT_EQ(Trade(RosterPlace{1}, c.newTeam), c.outcome);
    if (c.message != nullptr) {
      ASSERT_FALSE(prompts().Messages().empty());
      EXPECT_EQ(prompts().shown.back().text, c.message);
      EXPECT_EQ(prompts().shown.back().title, c.title);
    }
    EXPECT_EQ(Bytes(kPlayerFileName), players);
    EXPECT_EQ(Bytes(kTeamFileName), teams);
    EXPECT_EQ(p.teamSlots.CurrentTeam, 1);
  }
}

TEST_F(TradeTest, AFullPlayerFileRefusesTheTrade) {
  fs::resize_file(file(kPlayerFileName), 31999 * kPlayerRecordLength);  // the next record would be 32000
  const auto teams = Bytes(kTeamFileName);
  prompts().defaultYes = true;
  EXPECT_EQ(Trade(RosterPlace{1}, 2), TradeOutcome::DataBaseFull);
  EXPECT_EQ(prompts().Messages().back(), "Data base is full!");
  EXPECT_EQ(fs::file_size(file(kPlayerFileName)), 31999 * kPlayerRecordLength);
  EXPECT_EQ(Bytes(kTeamFileName), teams);
}

TEST_F(TradeTest, ATradeToHisOwnTeamIsRefused) {
  const auto players = Bytes(kPlayerFileName);
  prompts().defaultYes = true;
  EXPECT_EQ(Trade(RosterPlace{1}, 1), TradeOutcome::SameTeam);
  EXPECT_EQ(Bytes(kPlayerFileName), players);
}

// The copy through the work file fails: nothing is written and the teams in memory are as before.
TEST_F(TradeTest, ATradeThatCannotCopyThePlayerChangesNothing) {
  fs::create_directories(base::JoinPath(p.folders.ProgramFolder, "TRADEPLAYER"));
  const PlayerRecord before = p.teamSlots.Player(TeamSlot{1}, 1);
  const auto players = Bytes(kPlayerFileName), teams = Bytes(kTeamFileName);
  prompts().defaultYes = true;
  EXPECT_EQ(Trade(RosterPlace{1}, 2), TradeOutcome::Failed);
  EXPECT_EQ(prompts().Messages().back().rfind("The trade could not be made: ", 0), 0u);
  EXPECT_EQ(Bytes(kPlayerFileName), players);
  EXPECT_EQ(Bytes(kTeamFileName), teams);
  EXPECT_EQ(+p.league.Teams[1].Roster[1], PlayerId(1, 1));
  EXPECT_EQ(+p.league.Teams[2].Roster[14], 0);
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 1).TeamNumber, 1);
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 1).DepthRank[1], +before.DepthRank[1]);
}

// A work file that does not keep what is written to it (here a link to the null device, which reads
// back nothing) would give the new team a blank player: the trade fails and changes nothing.
TEST_F(TradeTest, AWorkFileThatGivesBackLessThanWasWrittenChangesNothing) {
  fs::create_symlink("/dev/null", base::JoinPath(p.folders.ProgramFolder, "TRADEPLAYER"));
  const auto players = Bytes(kPlayerFileName), teams = Bytes(kTeamFileName);
  prompts().defaultYes = true;
  EXPECT_EQ(Trade(RosterPlace{1}, 2), TradeOutcome::Failed);
  ASSERT_FALSE(prompts().Messages().empty());
  EXPECT_NE(prompts().Messages().back().find("did not give back the player's record as it was written"),
            std::string::npos)
      << prompts().Messages().back();
  EXPECT_EQ(Bytes(kPlayerFileName), players);
  EXPECT_EQ(Bytes(kTeamFileName), teams);
  EXPECT_EQ(+p.league.Teams[1].Roster[1], PlayerId(1, 1));
  EXPECT_EQ(+p.league.Teams[2].Roster[14], 0);
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 1).TeamNumber, 1);
}

}  // namespace
