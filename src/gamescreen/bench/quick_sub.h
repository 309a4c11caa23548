// The quick substitution window of the deciding side: its lineup by court slot, a grid of the side's
// available players with averages, ratings and condition, and the placing of a picked player into a
// court slot for a chosen number of rotation minutes (and at once where lineup changes take effect at
// once); Ok makes the lineup pass follow the side's rotation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program/side.h"

struct Program;

namespace ZQQUICKSUB {

inline constexpr int kRosterColumns = 20;

struct View {
  std::array<std::array<std::string, 2>, 6> LineupGrid{};  // rows 1..5: position name, player
  std::string Label1;                                      // the team's name and the instruction
  std::int32_t Label1ForeColor = 0, Label1BackColor = 0;
  int AutoSubWhenTiredCheck = 0, AutoSubWhenFoulTroubleCheck = 0;
  std::vector<std::string> MinuteList;  // "1 Minute", "2 Minutes" .. "12 Minutes"
  int MinuteRow = 5;
  // RosterGrid: row 0 the headings, then one row per available player; RosterOrder holds the player
  // of each row (entry 0 unused).
  std::vector<std::array<std::string, kRosterColumns>> RosterGrid;
  std::vector<int> RosterOrder;
};

// One RosterGrid row of player `player` of side `side`.
std::array<std::string, kRosterColumns> RosterRow(const Program& p, Side side, int player);

// What the window shows when it opens for the deciding side; sets SlotIndex and CurrentTeam to it.
View Activate(Program& p);

// A click on RosterGrid row `row` picks its player (rows outside the players are ignored).
void RosterGridClick(Program& p, const View& view, int row);

// The personal fouls at which a player counts as in foul trouble now (99 = no limit).
int FoulTroubleLimit(const Program& p);

// A click on LineupGrid cell (row, column): puts the picked player into court slot `row` for the
// rotation minutes of the minute list's row `minuteRow`, after the tired and foul-trouble checks of the
// options ticked. A refusal beeps (Beep) or shows its message (Refused); the options are stored from
// the check boxes once the click names a court slot.
enum class Placing { Beep, Refused, Placed };
Placing LineupGridClick(Program& p, View& view, int row, int column, int minuteRow, bool autoSubTired,
                        bool autoSubFoulTrouble);

// Ok: refuses an incomplete lineup and, at the line, a lineup without the shooter (message, false).
// Otherwise the options are stored, the next lineup pass covers both sides and follows this side's
// rotation, the court ratings are worked out again; true = the window closes.
bool Ok(Program& p, bool autoSubTired, bool autoSubFoulTrouble);

}  // namespace ZQQUICKSUB
