// The trade window "Trade Players" as logic: the list of teams a player can go to, and the trade that
// moves him from his team (loaded in team slot 1) to another team of the league.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "program/roster_place.h"
#include "program/team_slot.h"

struct Program;

namespace ZQTRADEPLAYER {

// The work file of the program folder through which the player's record is copied to his new team.
inline constexpr const char* kTradeFileName = "TRADEPLAYER";

// What the window shows at its activation for the player at roster place `selectedPlayer` of slot 1.
struct TradeView {
  std::string Question;      // Label1 and the window's caption: "Trade <short name> to what team?"
  std::string TradeCaption;  // TRADECommand: "Trade <short name>"
  // RowTeam: the team of each TeamList row (row r shows RowTeam[r]), every team in use sorted by its
  // stored name in character-code order; the player's own team is listed too.
  std::vector<int> RowTeam;
  std::vector<std::string> TeamNames;  // the rows' names without trailing blanks
};
TradeView Form_Activate(const Program& p, int selectedPlayer);

// The record number of a record appended to a player file of `fileLength` bytes: the record after the
// last one, a last record short by up to 150 bytes counting as whole.
int NewRecordNumber(std::uint64_t fileLength);

// The lowest roster place 1..30 of slot `slot` that can take a player of team `team`: one whose player
// is neither of the team nor the team's kept record of a former player (team + 1000); 0 when none.
int FreeRosterSlot(const Program& p, TeamSlot slot, int team);

enum class TradeOutcome {
  NoTeamSelected,  // "You must select a new team!"
  Declined,        // No to the confirmation
  SameTeam,        // the new team is the player's own
  FullRoster,      // "<team> has a full roster!"
  DataBaseFull,    // "Data base is full!"
  Failed,          // a file could not be written; every league file is as it was
  Traded,
};

// "Trade": moves the player at roster place `selectedPlayer` of slot 1 (team `sourceTeam`) to team
// `newTeam` (0 = no row chosen), asking the user to confirm and, for a player with league games,
// whether his statistics start at zero. He gets a new record at the end of the player file on the
// lowest free place of the new team; his old record stays with his team as its kept record of a former
// player (with his games, when they are not reset) or is released. The new team (with the new record)
// and a released old record are written in one procedure under the league journal, all or nothing; on
// failure the teams in memory are as before and the user is told. The source team's roster entry and its
// kept record's team number change in memory only: the window that opened the trade saves the team.
// Afterwards the source team is current in slot 1 and the new team is loaded in slot 2.
TradeOutcome TradeCommand_Click(Program& p, int sourceTeam, RosterPlace selectedPlayer, int newTeam);

}  // namespace ZQTRADEPLAYER
