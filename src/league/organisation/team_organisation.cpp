#include "league/organisation/team_organisation.h"

#include <exception>

#include "base/index.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "engine/setup/game_kind.h"
#include "league/schedule/schedule_save.h"
#include "league/tools/statistics_zeroing.h"
#include "league/transactions/all_or_nothing.h"
#include "league/transactions/transactions_window.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "storage/league_file_path.h"
#include "storage/records/player_record.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQTEAMORG {

namespace {

using base::Ix;

bool IsSlot(int team) { return team >= 1 && team <= kLeagueTeams; }

bool InUse(const Program& p, int team) { return IsSlot(team) && p.league.Teams[Ix(team)].InUse == 1; }

void EmptyTeamPlayers(Program& p) {
  for (PlayerRecord& player : p.teamSlots.TeamPlayers) player = PlayerRecord{};
}

// Team `team` loaded into slot 1, and left current there for the windows opened on it (the roster and
// the team editor take their team from there).
void LoadIntoSlotOne(Program& p, int team) {
  ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p, team);
  p.teamSlots.SlotTeam[TeamSlot{1}] = static_cast<std::int16_t>(team);
  ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, team);
}

bool NeedsTeam(Program& p, int team) {
  if (InUse(p, team)) return true;
  p.prompts->Message("You must select a team to work with!", "You must select a team to work with!");
  return false;
}

bool NeedsBlank(Program& p, int team) {
  if (IsSlot(team) && !InUse(p, team)) return true;
  p.prompts->Message("You must select a blank location!", "You must select a blank location!");
  return false;
}

// Reads all teams again; a failure is told.
bool ReadAllTeams(Program& p) {
  try {
    ZQLOAD::LoadAllTeams(p);
    return true;
  } catch (const std::exception& e) {
    p.prompts->Message(e.what(), "Organize Teams");
    return false;
  }
}

bool HasPlayedGames(const TeamRecord& team) { return team.Wins + team.Losses > 0; }

}  // namespace

int DivisionOf(int tab, int grid) { return kColumnsPerTab * (tab - 1) + grid; }

int SlotOf(int tab, int grid, int row) {
  const int d = DivisionOf(tab, grid);
  if (row + 1 >= 1 && row + 1 <= 12) return 12 * (d - 1) + row + 1;
  return 432 + 8 * (d - 1) + (row - 11);
}

std::string CellText(const TeamRecord& team) {
  if (team.InUse != 1) return "";
  return numtext::Left(team.City.str(), 17);
}

std::array<DivisionColumn, kColumnsPerTab> BuildTeamList(const Program& p, int tab) {
  std::array<DivisionColumn, kColumnsPerTab> columns;
  for (int k = 1; k <= kColumnsPerTab; ++k) {
    DivisionColumn& column = columns[Ix(k - 1)];
    const int d = DivisionOf(tab, k);
    column.Name = p.league.LeagueRules.DivisionNames[d].rtrimmed();
    for (int row = 0; row < kRowsPerColumn; ++row)
      column.Cells[Ix(row)] = CellText(p.league.Teams[Ix(SlotOf(tab, k, row))]);
  }
  return columns;
}

int Form_Activate(Program& p) {
  setup::ClearGameInProgress(p);
  ReadAllTeams(p);
  return ZQLOADTEAM::CurrentTeamLeft(p).Team;
}

void DIVLABEL_Change(Program& p, int tab, int grid, const std::string& text) {
  p.league.LeagueRules.DivisionNames[DivisionOf(tab, grid)].set(numtext::RTrim(text));
}

void Text1_Change(Program& p, const std::string& text) {
  p.league.LeagueRules.LeagueName.set(numtext::Trim(text));
  try {
    ZQLOAD::SaveRules(p);
  } catch (const std::exception& e) {
    p.prompts->Message(e.what(), "Organize Teams");
  }
}

int TeamList_Click(Program& p, int team, int tab, int grid, int row) {
  if (tab < 1 || tab > kTabs || grid < 1 || grid > kColumnsPerTab || row < 0 || row >= kRowsPerColumn)
    return team;
  const int slot = SlotOf(tab, grid, row);
  ZQLOADTEAM::LeaveCurrentTeam(p, slot);
  return slot;
}

bool CreateCommand_Click(Program& p, int team) {
  if (!NeedsBlank(p, team)) return false;
  EmptyTeamPlayers(p);
  p.league.Teams[Ix(team)].LogoFile.set("DEFAULT.BMP");
  return true;
}

void CreateTeamDone(Program& p) { ReadAllTeams(p); }

int PlayerFileRecords(std::uint64_t length) {
  return static_cast<int>(numtext::Int(static_cast<double>(length) / kPlayerRecordLength + 0.5));
}

std::optional<ImportTarget> ImportCommand_Click(Program& p, int team) {
  if (!NeedsBlank(p, team)) return std::nullopt;
  EmptyTeamPlayers(p);
  ImportTarget target;
  target.ImportTargetTeam = team;
  base::RecordFile players(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName),
                           kPlayerRecordLength);
  target.AllPlayersCount = PlayerFileRecords(players.length());
  return target;
}

bool ModifyCommand_Click(Program& p, int team) {
  if (!NeedsTeam(p, team)) return false;
  LoadIntoSlotOne(p, team);
  return true;
}

void ModifyTeamDone(Program& p, int team) {
  const std::optional<std::string> failure = ZqTransactions::WriteAllOrNothing(
      p, "The team could not be saved", "the change", [&](base::RollbackJournal&) {
        ZQLOADTEAM::SaveTeam(p, TeamSlot{1}, team);
        ZQLOAD::LoadAllTeams(p);
      });
  if (failure) {
    p.prompts->Message(*failure, "Organize Teams");
    ReadAllTeams(p);
  }
}

bool RosterCommand_Click(Program& p, int team) {
  if (!NeedsTeam(p, team)) return false;
  LoadIntoSlotOne(p, team);
  return true;
}

bool TeamList_DblClick(Program& p, int team) {
  EmptyTeamPlayers(p);
  if (!IsSlot(team)) {
    p.prompts->Beep();
    return false;
  }
  return RosterCommand_Click(p, team);
}

bool MoveCommand_Click(Program& p, int team) {
  if (!NeedsTeam(p, team)) return false;
  LoadIntoSlotOne(p, team);
  const TeamRecord& record = p.league.Teams[Ix(team)];
  if (HasPlayedGames(record)) {
    const std::string name = record.City.trimmed();
    p.prompts->Message(name + " has already played games and may not be moved!", name + " may not be moved!");
    return false;
  }
  return true;
}

bool EraseCommand_Click(Program& p, int slot) {
  TeamSlots& ts = p.teamSlots;
  if (!IsSlot(slot)) {
    p.prompts->Beep();
    return false;
  }
  if (!InUse(p, slot)) {
    p.prompts->Message("There is not a team here!", "There is not a team here!");
    return false;
  }
  LoadIntoSlotOne(p, slot);
  TeamRecord& team = p.league.Teams[Ix(slot)];
  if (HasPlayedGames(team)) {
    const std::string name = team.City.trimmed();
    p.prompts->Message(name + " has already played games and may not be deleted!",
                       name + " may not be deleted!");
    return false;
  }
  const std::string name = team.City.rtrimmed();
  if (!p.prompts->AskYesNo("Delete " + name + "?", "Delete " + name + "?")) return false;
  if (!p.prompts->AskYesNo("Are you sure...Delete " + name + "?", "Are you sure...Delete " + name + "?"))
    return false;

  const TeamSlots slotsBefore = ts;
  const std::optional<std::string> failure = ZqTransactions::WriteAllOrNothing(
      p, "The team could not be deleted", "the deletion", [&](base::RollbackJournal&) {
        // The schedule is read while the team is still one of the league's, as its check asks.
        ZQLOAD::LoadSchedule(p);
        LoadIntoSlotOne(p, slot);
        TeamRecord& record = p.league.Teams[Ix(slot)];
        // Kept (b): only the team's own players (and its kept records of former players) are freed; a
        // roster entry of a player now on another team is dropped, so that the save does not write his
        // loaded copy over his record.
        for (int place = 1; place <= 30; ++place) {
          PlayerRecord& player = ts.Player(TeamSlot{1}, place);
          if (player.TeamNumber == slot || player.TeamNumber == slot + 1000)
            player.TeamNumber = 0;
          else
            record.Roster[place] = 0;
        }
        ZQLOADTEAM::SaveTeam(p, TeamSlot{1}, slot);
        record.City.set("");
        record.Nickname.set("");
        record.Abbreviation.set("");
        record.Coach.set("");
        record.ArenaName.set("");
        record.InUse = 0;
        for (int place = 1; place <= 30; ++place) record.Roster[place] = 0;
        ZQLEAGUETOOLS::ZeroTeam(p, slot);
        ZQLOADTEAM::SaveTeam(p, TeamSlot{1}, slot);
        for (int g = 1; g <= p.league.ScheduleCount; ++g) {
          ScheduleGameRecord& game = p.league.Schedule[Ix(g)];
          if (game.Teams[1] == slot || game.Teams[2] == slot) game.Status.set("D");
        }
        ZQSCHEDULE::UnloadSortedSchedule(p);
        ZQLOAD::SaveAllTeams(p);
        ZQLOAD::LoadAllTeams(p);
      });
  if (failure) {
    ts = slotsBefore;
    ReadAllTeams(p);
    p.prompts->Message(*failure, "Organize Teams");
    return false;
  }
  // The schedule's load leaves its own slot behind; the emptied slot stays current in slot 1.
  ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p, slot);
  return true;
}

void Command6_Click(Program& p) {
  try {
    ZQLOAD::SaveRules(p);
  } catch (const std::exception& e) {
    p.prompts->Message(e.what(), "Organize Teams");
  }
}

}  // namespace ZQTEAMORG
