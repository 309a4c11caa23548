// The Database command's built-in correction of the league-wide player table.
#pragma once

#include <span>
#include <string_view>

struct Program;

namespace ZQMAINMENU {

// The full names (first name, one blank, last name) whose defensive rebounding the Database command
// corrects. Product data naming real players: the program's table ships empty.
std::span<const std::string_view> DatabaseReboundingNames();

// For entries 1..AllPlayersCount of the league-wide player table: a player whose trimmed first and last
// names, joined by one blank, are one of `names` and whose base year is 2018 gets the defensive
// rebounding rating 11, or 12 with 50 or more games in his real season. Only the table changes; nothing
// is written to the player file.
void CorrectDatabaseRebounding(Program& p, std::span<const std::string_view> names);

}  // namespace ZQMAINMENU
