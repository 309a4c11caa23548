// The player card window's logic: the roster screen's team listed for printing, the card-size setting
// and the print command's questions around the chosen layout.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "program/team_slot.h"

struct Program;

namespace ZQPrintPlayerCards {

inline constexpr const char* kNoPlayersSelected = "No players have been selected to print!";
inline constexpr const char* kPrintingComplete = "Printing Complete!";
inline constexpr const char* kPrintingFailed = "The cards could not be printed!";

// What each showing of the window puts up.
struct Activation {
  std::string Caption;    // "Print player cards for " and the team's name
  std::string TeamLabel;  // two blanks, the name, " Player Cards  "
  std::int32_t TeamForeColor = 0;
  std::int32_t TeamBackColor = 0;
  int CardOption = 1;  // the card size: 0 small, 1 large
  std::vector<std::string> Rows;
};

// Form_Activate: reloads the settings, takes a stored card size other than 0 or 1 as 1 (large) and lists
// the roster rows of team `team` in slot `slot`.
Activation Form_Activate(Program& p, TeamSlot slot, int team);
// DisplayRoster: a row per roster row 1..RosterRowCount of slot `slot`, "Last,First" with trailing blanks
// removed.
std::vector<std::string> DisplayRoster(const Program& p, TeamSlot slot);
// CardOption_Click: the card size stored in the settings file at once.
void CardOption_Click(Program& p, int index);

// "Print 5 small cards?"
std::string PrintQuestion(int count, bool large);

enum class PrintResult { Printed, Cancelled, Failed };
// PrintCommand_Click: the no-players message, or the question and on Yes `print` (the chosen layout on
// the printer), then "Printing Complete!" when every job went to the printer, a failure message when one
// did not, nothing when the user cancelled the printer's choice.
void PrintCommand_Click(Program& p, const std::vector<bool>& selected, bool large,
                        const std::function<PrintResult()>& print);

}  // namespace ZQPrintPlayerCards
