#include "league/transactions/trade.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "league/tools/statistics_zeroing.h"
#include "league/transactions/all_or_nothing.h"
#include "league/transactions/teams_by_name.h"
#include "league/transactions/transactions_window.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQTRADEPLAYER {

namespace {

// The player leaves the team of the source slot for the team loaded into the new team's slot.
constexpr TeamSlot kSourceSlot{1};
constexpr TeamSlot kNewTeamSlot{2};

bool IsLeagueTeam(const Program& p, int team) {
  return team >= 1 && team <= kLeagueTeams && p.league.Teams.at(static_cast<std::size_t>(team)).InUse == 1;
}

// What the trade changes in memory, kept so that a trade that fails leaves the program as it found it.
struct MemoryBefore {
  std::vector<PlayerRecord> players;
  std::vector<DailyLineupRecord> daily;
  TeamRecord source, target;
};

}  // namespace

TradeView Form_Activate(const Program& p, int selectedPlayer) {
  TradeView v;
  const std::string name = selectedPlayer >= 1 && selectedPlayer <= 30
                               ? p.teamSlots.Player(kSourceSlot, selectedPlayer).ShortName.rtrimmed()
                               : "";
  v.Question = "Trade " + name + " to what team?";
  v.TradeCaption = "Trade " + name;
  v.RowTeam = ZqTransactions::TeamsByName(p);
  for (int t : v.RowTeam) v.TeamNames.push_back(ZqTransactions::ListName(p, t));
  return v;
}

int NewRecordNumber(std::uint64_t fileLength) {
  return static_cast<int>(std::floor(static_cast<double>(fileLength) / kPlayerRecordLength + 0.9)) + 1;
}

int FreeRosterSlot(const Program& p, TeamSlot slot, int team) {
  for (int place = 1; place <= 30; ++place) {
    const int number = p.teamSlots.Player(slot, place).TeamNumber;
    if (number != team && number != team + 1000) return place;
  }
  return 0;
}

TradeOutcome TradeCommand_Click(Program& p, int sourceTeam, RosterPlace selectedPlayer, int newTeam) {
  TeamSlots& ts = p.teamSlots;
  base::UserPrompts& user = *p.prompts;
  if (!IsLeagueTeam(p, sourceTeam) || selectedPlayer.Number() < 1 || selectedPlayer.Number() > 30)
    return TradeOutcome::Failed;
  if (!IsLeagueTeam(p, newTeam)) {
    user.Message("You must select a new team!", "No team selected!");
    return TradeOutcome::NoTeamSelected;
  }
  auto team = [&](int t) -> TeamRecord& { return p.league.Teams.at(static_cast<std::size_t>(t)); };
  const std::string name = ts.Player(kSourceSlot, selectedPlayer).ShortName.rtrimmed();
  const std::string newName = ZqTransactions::ListName(p, newTeam);
  const int tradedPlayerId = team(sourceTeam).Roster[selectedPlayer.Number()];
  // Kept (b): slots 1 and 2 would hold the same team, and each save would undo the other's roster.
  if (newTeam == sourceTeam) {
    const std::string text = name + " already plays for " + newName + "!";
    user.Message(text, text);
    return TradeOutcome::SameTeam;
  }
  if (!user.AskYesNoStop("Trade " + name + " to " + newName + "?", "Trade " + name + "?"))
    return TradeOutcome::Declined;

  // The window that opened the trade (the roster, the transactions window) goes on with the source
  // team current in slot 1.
  auto makeSourceCurrent = [&] {
    ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p, sourceTeam);
    ts.SlotTeam[kSourceSlot] = static_cast<std::int16_t>(sourceTeam);
  };
  ts.SlotTeam[kNewTeamSlot] = static_cast<std::int16_t>(newTeam);
  ZQLOADTEAM::LoadTeam(p, kNewTeamSlot, newTeam);
  makeSourceCurrent();
  const int freeSlot = FreeRosterSlot(p, kNewTeamSlot, newTeam);
  if (freeSlot == 0) {
    const std::string text = newName + " has a full roster!";
    user.Message(text, text);
    return TradeOutcome::FullRoster;
  }

  const bool played = ts.Player(kSourceSlot, selectedPlayer).Stats[kReplaySet].Games >= 1;
  const bool reset = played && user.AskYesNo("Reset statistics to zero with his new team?",
                                             "Reset statistics to zero with his new team?");
  const std::string playerPath = ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName);
  const int newId = NewRecordNumber(base::FileLength(playerPath));
  if (newId >= kMaxPlayerRecord) {
    user.Message("Data base is full!", "Data base is full!");
    return TradeOutcome::DataBaseFull;
  }

  const MemoryBefore before{ts.TeamPlayers, ts.DailyLineups, team(sourceTeam), team(newTeam)};
  std::optional<std::string> failure;
  try {
    PlayerRecord& old = ts.Player(kSourceSlot, selectedPlayer);
    // His depth chart, situational lineups and rotation belong to the team he leaves.
    for (int k = 1; k <= 5; ++k) old.DepthRank[k] = 0;
    for (int k = 1; k <= 10; ++k) old.SpecialLineups[k] = 0;
    for (int period = 1; period <= 5; ++period)
      for (int segment = 1; segment <= 20; ++segment) old.Rotation(period, segment) = 0;

    // The copy goes through the work file, which stays in the program folder.
    PlayerRecord& copy = ts.Player(kNewTeamSlot, freeSlot);
    {
      const std::string workPath = base::JoinPath(p.folders.ProgramFolder, kTradeFileName);
      base::RecordFile work(workPath, kPlayerRecordLength);
      work.writeRecord(1, old);
      work.readRecord(1, copy);
      // A work file that gives back less than was written (cut short, or no file that keeps what is
      // written to it) would make the traded player a blank record on his new team.
      if (std::memcmp(&copy, &old, sizeof copy) != 0) {
        throw base::FileError("the work file \"" + base::ResolveCase(workPath) +
                              "\" did not give back the player's record as it was written");
      }
    }
    team(newTeam).Roster[freeSlot] = static_cast<std::int16_t>(newId);
    copy.PlayerId = static_cast<std::int16_t>(newId);
    copy.TeamNumber = static_cast<std::int16_t>(newTeam);
    // Kept (b): the receiving place's table entry may hold another player's daily lineup dates, which the
    // save would store as his; his lineup starts empty.
    ts.DailyLineups.at(static_cast<std::size_t>(kNewTeamSlot.Number() * TeamSlots::kPlacesPerSlot +
                                                freeSlot)) = DailyLineupRecord{};
    if (reset) ZQLEAGUETOOLS::ZeroPlayer(p, kNewTeamSlot, RosterPlace{freeSlot}, kReplaySet);

    // His old record stays with the team that earned his statistics, or is released.
    const bool kept = played && !reset;
    if (kept) {
      old.TeamNumber = static_cast<std::int16_t>(sourceTeam + 1000);
      team(sourceTeam).Roster[selectedPlayer.Number()] = static_cast<std::int16_t>(tradedPlayerId);
    } else {
      old.TeamNumber = 0;
      team(sourceTeam).Roster[selectedPlayer.Number()] = 0;
    }

    failure = ZqTransactions::WriteAllOrNothing(
        p, "The trade could not be made", "the trade", [&](base::RollbackJournal& journal) {
          // The source team's roster and its kept record stay in memory for the window that opened the
          // trade, which saves the team.
          ZQLOADTEAM::SaveTeams(p, {{kNewTeamSlot, newTeam}});
          if (!kept && old.PlayerId >= 1 && old.PlayerId <= kMaxPlayerRecord) {
            base::RecordFile players(playerPath, kPlayerRecordLength, &journal);
            players.writeRecord(old.PlayerId, old);
          }
        });
  } catch (const base::FileError& e) {
    if (p.journal.OpenJournal != nullptr) throw;  // the outer procedure puts its files back
    // The copy through the work file failed: no league file was written.
    failure = "The trade could not be made: " + std::string(e.what()) + ".";
  }
  if (failure) {
    ts.TeamPlayers = before.players;
    ts.DailyLineups = before.daily;
    team(sourceTeam) = before.source;
    team(newTeam) = before.target;
    makeSourceCurrent();
    user.Message(*failure, "Trade Players");
    return TradeOutcome::Failed;
  }
  makeSourceCurrent();
  return TradeOutcome::Traded;
}

}  // namespace ZQTRADEPLAYER
