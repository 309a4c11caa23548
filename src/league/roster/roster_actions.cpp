#include "league/roster/roster_actions.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "base/index.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "engine/coach/general_manager.h"
#include "engine/setup/roster_changes.h"
#include "league/fiction/create_request.h"
#include "league/roster/roster_header.h"
#include "league/transactions/player_records.h"
#include "league/transactions/trade.h"
#include "league/transactions/transactions_window.h"
#include "program/league_limits.h"
#include "program/presentation.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "storage/setup_file.h"
#include "teams/team_loader.h"

namespace ZQROSTER {

namespace {

using base::Ix;

// The copy buffer of "Copy Player", in the program folder.
constexpr const char* kCopyBufferFileName = "TEMPID";

bool ShownTeamIsLeagueTeam(TeamSlot slot, int team) {
  return team >= 1 && team <= kLeagueTeams && slot.InRange();
}

TeamRecord& ShownTeam(Program& p, int team) { return p.league.Teams.at(Ix(team)); }

// The highlighted player, nullptr (told `text`, `title`) when none is.
PlayerRecord* Highlighted(Program& p, TeamSlot slot, int team,
                          const std::string& text = "You must highlight a player!",
                          const std::string& title = "") {
  const int place = p.roster.SelectedPlayer;
  if (place < 1 || place > 30 || !ShownTeamIsLeagueTeam(slot, team)) {
    p.prompts->Message(text, title);
    return nullptr;
  }
  return &p.teamSlots.Player(slot, place);
}

// The highlighted player for an action that writes him, nullptr (told) when none is.
PlayerRecord* HighlightedToWrite(Program& p, TeamSlot slot, int team,
                                 const std::string& text = "You must highlight a player!",
                                 const std::string& title = "") {
  PlayerRecord* player = Highlighted(p, slot, team, text, title);
  // Kept (b): a place left highlighted by a delete would write him over a player created since on his record.
  if (player != nullptr && player->TeamNumber != team) {
    p.prompts->Message(text, title);
    return nullptr;
  }
  return player;
}

// False (told) when the change failed.
bool Written(Program& p, const std::optional<std::string>& failure) {
  if (failure) {
    const bool full = *failure == ZqTransactions::DataBaseFull().what();
    p.prompts->Message(*failure, full ? *failure : std::string("Roster"));
    return false;
  }
  return true;
}

// The slot's team saved with `change` to the player file, in one procedure; false (told) on failure.
bool SaveChange(Program& p, TeamSlot slot, int team, const std::string& failed,
                const std::function<void(base::RecordFile& players)>& change) {
  p.teamSlots.SlotTeam[slot] = static_cast<std::int16_t>(team);
  return Written(p, ZqTransactions::ChangeRosterAndSave(p, slot, team, failed, change));
}

// A removal: `change` writes the records that leave the team to the player file at once; the roster and
// the kept records stay in memory for the team's save when the roster screen is left. False (told) on
// failure.
bool WriteRemoval(Program& p, TeamSlot slot, int team, const std::string& failed,
                  const std::function<void(base::RecordFile& players)>& change) {
  return Written(p, ZqTransactions::ChangeRosterAndSave(p, slot, team, failed, change, false));
}

std::string FirstAndLast(const PlayerRecord& player) {
  return player.FirstName.rtrimmed() + " " + player.LastName.rtrimmed();
}

// The roster counted again. The roster's slot is 1 or above once it has been drawn (its redraw counts
// a slot of 0 as slot 1, and goes on with slot 1).
TeamSlot CountShownSlot(Program& p, TeamSlot slot) {
  const TeamSlot counted = slot == TeamSlot{0} ? TeamSlot{1} : slot;
  ZqGeneralManager::CountRosterAndPayroll(p, counted);
  return counted;
}

// The number of records of the player file.
int PlayerFileRecords(const Program& p) {
  base::RecordFile players(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName),
                           kPlayerRecordLength);
  return static_cast<int>(static_cast<double>(players.length()) / kPlayerRecordLength + 0.5);
}

}  // namespace

int CREATEPLAYER_Click(Program& p, TeamSlot slot, int team, const std::function<void(bool on)>& hourglass) {
  if (!ShownTeamIsLeagueTeam(slot, team)) return 0;
  if (ShownTeam(p, team).TeamType.str() == "D") {
    p.prompts->Message("You can't create players for a draft team!", "Invalid Choice!");
    return 0;
  }
  const auto pointer = [&](bool on) {
    if (hourglass) hourglass(on);
  };
  pointer(true);
  const int place = ZqTransactions::FreeRosterSlot(p, slot, team);
  if (place == 0) {
    pointer(false);
    p.prompts->Message("This team is full!", "This team is full!");
    return 0;
  }
  int id = 0;
  try {
    id = ZqTransactions::NewPlayerRecordNumber(p);
  } catch (const std::exception& e) {
    pointer(false);
    p.prompts->Message(e.what(), "Roster");
    return 0;
  }
  if (id >= kMaxPlayerRecord) {
    pointer(false);
    p.prompts->Message("Data base is full!", "Data base is full!");
    return 0;
  }
  const bool saved = SaveChange(p, slot, team, "The player could not be created", [&](base::RecordFile&) {
    ZqTransactions::FillNewPlayer(p, slot, RosterPlace{place}, team, id);
  });
  if (saved) CountShownSlot(p, slot);
  pointer(false);
  return saved ? place : 0;
}

void CreatePlayerDone(Program& p, TeamSlot slot, int team) {
  // The save takes the slot counted.
  SaveChange(p, CountShownSlot(p, slot), team, "The roster could not be saved", [](base::RecordFile&) {});
}

bool COPYPLAYER_Click(Program& p, TeamSlot slot, int team) {
  const PlayerRecord* selected = HighlightedToWrite(p, slot, team);
  if (selected == nullptr) return false;
  TeamRecord& shown = ShownTeam(p, team);
  int target = 0;
  for (int k = 30; k >= 1; --k)
    if (shown.Roster[k] == 0) target = k;
  if (target == 0) {
    p.prompts->Message("This team is full!", "This team is full!");
    return false;
  }
  int id = 0;
  try {
    id = PlayerFileRecords(p) + 1;
  } catch (const std::exception& e) {
    p.prompts->Message(e.what(), "Roster");
    return false;
  }
  if (id >= kMaxPlayerRecord) {
    p.prompts->Message("Data base is full!", "Data base is full!");
    return false;
  }
  const PlayerRecord copy = *selected;
  if (!SaveChange(p, slot, team, "The player could not be copied", [&](base::RecordFile&) {
        shown.Roster[target] = static_cast<std::int16_t>(id);
        PlayerRecord& placed = p.teamSlots.Player(slot, target);
        // The copy passes through the copy buffer of the program folder, one record long.
        base::RecordFile buffer(base::JoinPath(p.folders.ProgramFolder, kCopyBufferFileName),
                                kPlayerRecordLength);
        buffer.writeRecord(1, copy);
        buffer.readRecord(1, placed);
        placed.PlayerId = static_cast<std::int16_t>(id);
      }))
    return false;
  ZQLOADTEAM::LoadTeam(p, slot, team);
  CountShownSlot(p, slot);
  return true;
}

bool DELETEPLAYER_Click(Program& p, TeamSlot slot, int team) {
  const PlayerRecord* selected = HighlightedToWrite(p, slot, team);
  if (selected == nullptr) return false;
  const std::string name = selected->ShortName.rtrimmed();
  if (selected->Stats[kReplaySet].Games > 0) {
    p.prompts->Message(name + " has already played games and may not be deleted!",
                       name + " may not be deleted!");
    return false;
  }
  const std::string question = "Delete " + name + "?";
  if (!p.prompts->AskYesNoStop(question, question)) return false;
  const int place = p.roster.SelectedPlayer;
  if (!WriteRemoval(p, slot, team, "The player could not be deleted", [&](base::RecordFile& players) {
        ZqTransactions::DeletePlace(p, players, slot, RosterPlace{place}, team);
      }))
    return false;
  return true;
}

bool RELEASEPLAYER_Click(Program& p, TeamSlot slot, int team) {
  const PlayerRecord* selected =
      HighlightedToWrite(p, slot, team, "You must highlight a player to release!", "No player highlighted!");
  if (selected == nullptr) return false;
  const std::string question = "Release " + FirstAndLast(*selected) + "?";
  if (!p.prompts->AskYesNoStop(question, question)) return false;
  const int place = p.roster.SelectedPlayer;
  if (!WriteRemoval(p, slot, team, "The player could not be released", [&](base::RecordFile& players) {
        ZqTransactions::ReleasePlace(p, players, slot, RosterPlace{place}, team, kFreeAgentTeam);
      }))
    return false;
  p.roster.SelectedPlayer = 0;
  return true;
}

bool ReleaseAllPlayers(Program& p, TeamSlot slot, int team, bool deleteAll) {
  if (!ShownTeamIsLeagueTeam(slot, team)) return false;
  const std::string name = ShownTeam(p, team).City.trimmed();
  const std::string first = deleteAll ? "Delete all " + name + " players?"
                                      : "Release all " + name + " players to the free agent pool?";
  if (!p.prompts->AskYesNoStop(first, first)) return false;
  const std::string second = deleteAll
                                 ? "Please confirm! Delete all " + name + "? This is not reversible!"
                                 : "Please confirm! Release all " + name + " players to the free agent pool?";
  if (!p.prompts->AskYesNoStop(second, second)) return false;
  if (!WriteRemoval(p, slot, team,
                    deleteAll ? "The players could not be deleted" : "The players could not be released",
                    [&](base::RecordFile& players) {
                      for (int place = 1; place <= 30; ++place) {
                        if (p.teamSlots.Player(slot, place).TeamNumber != team) continue;
                        ZqTransactions::ReleasePlace(p, players, slot, RosterPlace{place}, team,
                                                     deleteAll ? 0 : kFreeAgentTeam);
                      }
                    }))
    return false;
  p.roster.SelectedPlayer = 0;
  return true;
}

bool ActiveInactiveMenu_Click(Program& p, TeamSlot slot, int team) {
  PlayerRecord* player = Highlighted(p, slot, team);
  if (player == nullptr) return false;
  const int place = p.roster.SelectedPlayer;
  int& inactive = p.teamSlots.PlayerInactive[slot][Ix(place)];
  if (player->Availability == 99) {
    inactive = 0;
    player->Availability = 0;
  } else {
    inactive = 1;
    player->Availability = 99;
    const std::optional<Side> side = slot.GameSide();
    if (p.session.flags.GameInProgress && side) setup::TakeOffCourt(p, *side, place);
  }
  p.roster.SelectedPlayer = 0;
  p.roster.HighlightedPlayer = 0;
  CountShownSlot(p, slot);
  return true;
}

std::string WriteCountLine(Program& p, TeamSlot slot) { return CountLineText(p, CountShownSlot(p, slot)); }

bool AllowComputerGM_Click(Program& p, int team) {
  if (team < 0 || team >= static_cast<int>(p.teamSlots.GamePlans.size())) return false;
  std::uint8_t& allowed = p.teamSlots.GamePlans[Ix(team)].ActivateAdditionalPlayers;
  if (allowed == 1) {
    allowed = 0;
  } else if (allowed == 0) {
    allowed = 1;
  }
  return allowed != 0;
}

int TRADEPLAYER_Click(Program& p, TeamSlot slot, int team) {
  return HighlightedToWrite(p, slot, team) == nullptr ? 0 : p.roster.SelectedPlayer;
}

void TradeDone(Program& p, const RosterTeam& shown) {
  LeaveSlotAndTeam(p, shown);
  p.roster.SelectedPlayer = 0;
}

bool EditorHasPlayers(Program& p, bool positions) {
  if (p.roster.RosterRowCount != 0) return true;
  if (positions) {
    p.prompts->Message("There are no players here!", "");
  } else {
    p.prompts->Message("This team doesn't have any players!", "No Players");
  }
  return false;
}

bool RosterGrid_DblClick(Program& p, int tab) {
  if (tab >= 0 && tab <= 255) p.settings.QXsetup.RosterTab = static_cast<std::uint8_t>(tab);
  ZQLOAD::SaveSetup(p);
  if (p.roster.SelectedPlayer == 0) {
    p.prompts->Message("You must highlight a player!", "");
    return false;
  }
  return true;
}

RosterTeam MODIFYTEAMMENU_Click(Program& p, TeamSlot slot, int team, int tab) {
  if (tab >= 0 && tab <= 255) p.settings.QXsetup.RosterTab = static_cast<std::uint8_t>(tab);
  ZQLOAD::SaveSetup(p);
  return {slot, team};
}

void TeamEditorDone(Program& p, const RosterTeam& held) {
  // During a game the game screen shows the court picture the editor may have changed.
  if (p.session.flags.GameInProgress) {
    p.presentation->LoadCourtImage(p);
    p.presentation->RefreshGameScreen(p);
  }
  LeaveSlotAndTeam(p, held);
}

bool DRAFTMENU_Click(Program& p, TeamSlot slot, int team) {
  if (!ShownTeamIsLeagueTeam(slot, team)) return false;
  if (ZqTransactions::FreeRosterSlot(p, slot, team) == 0) {
    const std::string text = ShownTeam(p, team).City.trimmed() + " has a full roster!";
    p.prompts->Message(text, text);
    return false;
  }
  p.draft.DraftPickTeam = static_cast<std::int16_t>(team);
  return SaveChange(p, slot, team, "The roster could not be saved", [](base::RecordFile&) {});
}

void DraftDone(Program& p, const RosterTeam& shown) {
  p.teamSlots.SlotTeam[shown.Slot] = static_cast<std::int16_t>(shown.Team);
  LeaveSlotAndTeam(p, shown);
  ZQLOADTEAM::LoadTeam(p, shown.Slot, shown.Team);
}

void CreateFictionalPlayerMenu_Click(Program& p, int team) {
  ::ZqCreateFictionalPlayer::OpenFromTeamWindow(p, team);
}

void FictionalPlayersDone(Program& p, TeamSlot slot, int team) {
  if (!ShownTeamIsLeagueTeam(slot, team)) return;
  SaveChange(p, slot, team, "The roster could not be saved", [](base::RecordFile&) {});
}

}  // namespace ZQROSTER
