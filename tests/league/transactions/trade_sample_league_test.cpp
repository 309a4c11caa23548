// Trades on the shipped sample league, read back from its files: a trade writes the player's new record
// and his new team at once, his old team following with its own save, and a trade cut off after any of
// its writes leaves every league file as it was.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "base/scripted_prompts.h"
#include "league/transactions/league_file_reads.h"
#include "league/transactions/trade.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "shell/startup.h"
#include "storage/league_journal.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "storage/team_file.h"
#include "support/build_folders.h"
#include "support/record_bytes.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"
#include "teams/team_loader.h"

namespace {

class SampleLeagueTrade : public ::testing::Test {
 protected:
  SampleLeagueTrade() {
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    prompts = scripted.get();
    p.prompts = std::move(scripted);
    ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
    installed = testsupport::InstallSampleLeague(p);
    prompts->defaultYes = true;
  }
  std::string file(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }
  PlayerRecord PlayerInFile(int id) { return transactions_test::PlayerInFile(p.folders.LeagueFolder, id); }
  TeamRecord TeamInFile(int team) { return transactions_test::TeamInFile(p.folders.LeagueFolder, team); }
  // The first two teams in use.
  std::pair<int, int> TwoTeams() {
    int a = 0, b = 0;
    for (int t = 1; t <= kLeagueTeams && b == 0; ++t) {
      if (p.league.Teams[static_cast<std::size_t>(t)].InUse != 1) continue;
      (a == 0 ? a : b) = t;
    }
    return {a, b};
  }
  // Team `team` shown in slot 1, as the windows that open the trade leave it; the roster place of its
  // first player.
  int Show(int team) {
    p.teamSlots.CurrentTeam = team;
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.teamSlots.SlotTeam[TeamSlot{1}] = static_cast<std::int16_t>(team);
    ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, team);
    for (int place = 1; place <= 30; ++place)
      if (p.teamSlots.Player(TeamSlot{1}, place).TeamNumber == team) return place;
    return 0;
  }
  std::map<std::string, record_bytes::Bytes> LeagueFiles() {
    std::map<std::string, record_bytes::Bytes> out;
    for (const char* name : {kPlayerFileName, kTeamFileName, kGamePlanFileName, kDailyLineupFileName})
      out[name] = record_bytes::ReadFileBytes(base::ResolveCase(file(name)));
    return out;
  }

  testsupport::TempFolder home;
  Program p;
  base::ScriptedPrompts* prompts = nullptr;
  bool installed = false;
};

// A trade each way between two teams: each player's new record is on his new team in the player file
// and in its roster, read back from the files; his old record leaves his old team's roster with the save
// of that team.
TEST_F(SampleLeagueTrade, ATradeMovesThePlayerToHisNewTeamInItsFilesAtOnce) {
  ASSERT_TRUE(installed);
  const auto [a, b] = TwoTeams();
  ASSERT_NE(b, 0);
  for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
    SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
    const int place = Show(from);
    ASSERT_NE(place, 0);
    const int oldId = p.teamSlots.Player(TeamSlot{1}, place).PlayerId;
    const bool played = p.teamSlots.Player(TeamSlot{1}, place).Stats[kReplaySet].Games >= 1;
    const int newId =
        ZQTRADEPLAYER::NewRecordNumber(base::FileLength(base::ResolveCase(file(kPlayerFileName))));
    prompts->yesNo = {true, false};  // trade him, keep his statistics

    ASSERT_EQ(ZQTRADEPLAYER::TradeCommand_Click(p, from, RosterPlace{place}, to),
              ZQTRADEPLAYER::TradeOutcome::Traded);

    const PlayerRecord moved = PlayerInFile(newId);
    EXPECT_EQ(+moved.TeamNumber, to);
    EXPECT_EQ(+moved.PlayerId, newId);
    EXPECT_EQ(moved.LastName.str(), p.teamSlots.Player(TeamSlot{1}, place).LastName.str());
    const TeamRecord newTeam = TeamInFile(to);
    int onNewRoster = 0;
    for (int k = 1; k <= 30; ++k) onNewRoster += newTeam.Roster[k] == newId;
    EXPECT_EQ(onNewRoster, 1);
    // A released old record is written with no team; the old team's roster and a kept record change in
    // memory, and reach the files with the old team's save.
    EXPECT_EQ(+PlayerInFile(oldId).TeamNumber, played ? from : 0);
    EXPECT_EQ(+TeamInFile(from).Roster[place], oldId);
    EXPECT_EQ(+p.league.Teams[static_cast<std::size_t>(from)].Roster[place], played ? oldId : 0);
    ZQLOADTEAM::SaveTeam(p, TeamSlot{1}, from);
    EXPECT_EQ(+PlayerInFile(oldId).TeamNumber, played ? from + 1000 : 0);
    EXPECT_EQ(+TeamInFile(from).Roster[place], played ? oldId : 0);
  }
}

// The trade cut off after its writes, as a crash would: the next opening of the league
// puts every file back as it was before the trade.
TEST_F(SampleLeagueTrade, ATradeCutOffMidwayLeavesEveryFileAsItWas) {
  ASSERT_TRUE(installed);
  const auto [a, b] = TwoTeams();
  const auto before = LeagueFiles();
  // Cut off after write 1, 2, 4, 8, ... until the trade runs to its end: the first writes, writes in
  // each file and writes near the last.
  int n = 1;
  for (;; n *= 2) {
    ASSERT_LT(n, 1024);
    ZQLOAD::LoadAllTeams(p);
    const int place = Show(a);
    p.journal.StopAfterWrites = n;
    bool stopped = false;
    try {
      ZQTRADEPLAYER::TradeCommand_Click(p, a, RosterPlace{place}, b);
    } catch (const base::JournalStopped&) {
      stopped = true;
    }
    p.journal.StopAfterWrites = 0;
    if (!stopped) break;
    ASSERT_TRUE(storage::RecoverLeagueJournal(p.folders.LeagueFolder, p.folders.DataRoot)) << n;
    EXPECT_TRUE(LeagueFiles() == before) << "cut off after write " << n;
  }
  EXPECT_GT(n, 16);  // the trade writes the player file and the new team
  EXPECT_FALSE(LeagueFiles() == before);
}

}  // namespace
