// The league organisation window "Organize Teams": the 720 team slots by division on six tabs of six
// division columns, the names of the league and its divisions, and the commands on the selected slot
// (the window's own, `team` below): create, import, modify, roster, move and delete a team, the free
// agents and Exit.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct Program;
struct TeamRecord;

namespace ZQTEAMORG {

inline constexpr int kTabs = 6;           // "Divisions 1-6" .. "Divisions 31-36"
inline constexpr int kColumnsPerTab = 6;  // one division a column
inline constexpr int kRowsPerColumn = 20;

// The division of column `grid` (1..6) on tab `tab` (1..6).
int DivisionOf(int tab, int grid);
// The slot in row `row` (0..19) of column `grid` on tab `tab`: rows 0..11 the division's first-range
// slots, rows 12..19 its second-range slots.
int SlotOf(int tab, int grid, int row);
// A cell's text: the first 17 characters of the team name of a slot in use, else empty.
std::string CellText(const TeamRecord& team);

struct DivisionColumn {
  std::string Name;  // the division's name, right-trimmed
  std::array<std::string, kRowsPerColumn> Cells;
};
// The six columns of tab `tab` (BuildTeamList).
std::array<DivisionColumn, kColumnsPerTab> BuildTeamList(const Program& p, int tab);

// The activation: all teams read again (a failure told) and no game in progress. Gives the slot the
// window works on until a cell is clicked: the team the last window left current.
int Form_Activate(Program& p);
// A division box edited: its name kept in the rules in memory (written by Exit).
void DIVLABEL_Change(Program& p, int tab, int grid, const std::string& text);
// The league-name box edited: the name kept trimmed and the rules written at once.
void Text1_Change(Program& p, const std::string& text);
// A cell clicked: gives its slot (`team` when there is no such cell), which it also leaves current for
// the windows opened on it and the next ones.
int TeamList_Click(Program& p, int team, int tab, int grid, int row);

// "Create Team": true when the team editor is to be opened on the blank slot `team` (its logo named
// "DEFAULT.BMP"); told "You must select a blank location!" otherwise. CreateTeamDone reads all teams
// again, so that a cancelled editor leaves the slot empty.
bool CreateCommand_Click(Program& p, int team);
void CreateTeamDone(Program& p);

// "Import Team": for a blank slot `team`, the slot that receives the team and the records of the player
// file behind which its players go; told otherwise.
struct ImportTarget {
  int ImportTargetTeam = 0;
  int AllPlayersCount = 0;
};
std::optional<ImportTarget> ImportCommand_Click(Program& p, int team);
// The records of a player file of `length` bytes, rounded to the nearest whole number.
int PlayerFileRecords(std::uint64_t length);

// "Modify Team": team `team` loaded into slot 1 for the team editor; false (told) without a team.
// ModifyTeamDone saves the team as the editor left it (whichever button closed it) and reads all teams
// again, in one procedure.
bool ModifyCommand_Click(Program& p, int team);
void ModifyTeamDone(Program& p, int team);

// "Roster" and a cell's double-click: team `team` loaded into slot 1 for the roster screen; false when
// there is no team there (told, or a beep for a double-click without a slot).
bool RosterCommand_Click(Program& p, int team);
bool TeamList_DblClick(Program& p, int team);

// "Move Team": true when the move window is to be opened on team `team` (the team to move); refused
// (told) without a team or for one that has played.
bool MoveCommand_Click(Program& p, int team);

// "Delete Team" of slot `slot`: after two questions, the slot's own players (team = slot, or slot +
// 1000 for kept records) freed with team 0, the team record emptied and zeroed, its games removed from
// the schedule and all teams written, all or nothing. A player of another team still named in the
// roster keeps his record. True when deleted; the emptied slot is then left current in slot 1.
bool EraseCommand_Click(Program& p, int slot);

// "Exit": the rules written (the division names edited).
void Command6_Click(Program& p);

}  // namespace ZQTEAMORG
