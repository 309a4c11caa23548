// Player usage and availability: the usage and availability window's view of one player and its edits,
// made at once in the player record of the loaded team (the roster screen saves the team), and the one
// rule of whether a player can dress on a season date (teams/availability_rule.h).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "program/roster_place.h"
#include "program/team_slot.h"
#include "teams/availability_rule.h"

struct Program;

namespace ZQAVAIL {

// --- the window ---
// The roster as the roster screen last showed it: RosterOrder entries 1..RosterRowCount of the roster
// screen's state, or, when it has shown none, the filled places 1..30 of the slot's team in order.
std::vector<int> RosterPlaces(const Program& p, TeamSlot slot);
// PLAYERList's lines: the trimmed short names of those players.
std::vector<std::string> DisplayRoster(const Program& p, TeamSlot slot);

// What the controls show for one player. A list position of -1 shows no selection.
struct PlayerView {
  bool Shown = false;  // false: no player chosen, the controls keep what they show
  bool DontPlayCrunchTime = false, PlayAtCrunchTime = false, DontPlayWhenTired = false;
  bool OnlyPlayInBlowouts = false, NeverPlayInBlowouts = false;
  std::string MinutesText;
  bool MinutesRed = false;  // drawn red (colour 255), with the tool tip below; black otherwise
  std::string MinutesToolTip;
  std::array<bool, 6> Position{};                                  // 1..5
  std::array<bool, 6> PositionRed{};                               // ticked, and none of his three positions
  int StartMonth = -1, StartDay = -1, EndMonth = -1, EndDay = -1;  // positions in their lists
  bool Active = true;
  std::array<int, 6> Offense{};  // 1..5: position in OffenseList(k)
  // 1..5: positions in the period lists (0 = "None").
  std::array<int, 6> InactiveStartMonth{}, InactiveStartDay{}, InactiveStopMonth{}, InactiveStopDay{};
};
// DisplayPlayer: player `place` of slot `slot`; place 0 shows nothing (Shown false).
PlayerView DisplayPlayer(const Program& p, TeamSlot slot, int place);

// The lists' entries: months (MonthNames 1..12), days " 1".." 31"; the period lists start with
// "None"; the shot-selection levels.
std::vector<std::string> MonthEntries(const Program& p, bool withNone);
std::vector<std::string> DayEntries(bool withNone);
std::vector<std::string> OffenseLevels();

// One edit of a control, made at once in the shown player's record. `index` is the row k (1..5) of an
// array of controls, `value` the box (0/1) or the chosen list position.
enum class Edit {
  Active,
  StartMonth,
  StartDay,
  EndMonth,
  EndDay,
  InactiveStartMonth,
  InactiveStartDay,
  InactiveStopMonth,
  InactiveStopDay,
  PlayAtCrunchTime,
  DontPlayCrunchTime,
  DontPlayWhenTired,
  OnlyPlayInBlowouts,
  NeverPlayInBlowouts,
  Position,
  ShotSelection,
};
// With place 0 (no player shown) nothing changes. A list position outside its list changes nothing.
void ApplyEdit(Program& p, TeamSlot slot, RosterPlace place, Edit edit, int value, int index = 0);
// "Clear Inactive Dates": the five periods of the shown player cleared.
void ClearInactiveDates(Program& p, TeamSlot slot, int place);
// MinutesText changed: its leading number, when 0..50, rounded (halves to even) into the preferred
// minutes; true when stored. Anything else changes nothing.
bool SetMinutesText(Program& p, TeamSlot slot, int place, const std::string& text);
// "Set All Players To Real Life Usage": asks "Reset All Players To Real Life Usage?"; on Yes the
// usage of every player of the slot's team is set from his real-life statistics. True on Yes.
bool RealLifeUsageCommand(Program& p, TeamSlot slot, int team);
// "&Ok": the roster, active and payroll counts of the slot taken again.
void Ok(Program& p, TeamSlot slot);

}  // namespace ZQAVAIL
