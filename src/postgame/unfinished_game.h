// Module ZqSaveGame: the save of a game in progress, so that it can be resumed. One save is three files
// of the league folder that share a base name: the box record of the game so far (".ZAZ"), the event
// log with the play-by-play lines (".Ha2") and each player's time and points by court position
// (".Ha3").
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZqSaveGame {

// Saves the game in progress unless the computer plays on alone (ComputerPlaysUntil set) or the
// game runs in fast mode. The caller sets the tag in p.session.possession.SaveGameKind first: "" after a
// play, " Previous Play" before one, "TIME" at the start of a period (named with the scores and the clock);
// the save empties it and leaves p.session.possession.BoxFileName naming the ".ZAZ" file.
void SaveUnfinishedGame(Program& p);

// The base name of the save (without extension) for the current tag; "TIME" becomes the clock tag.
std::string SaveBaseName(const Program& p, const std::string& tag);

// The clock tag of a period-start save: " Q3 1200" (" H2 ..." in a league of halves).
std::string ClockTag(const Program& p);

// One line of a ".Ha2" or ".Ha3" file split into its fields: comma-separated, text in double quotes
// with a doubled quote standing for a quote it holds.
std::vector<std::string> ReadResumeFields(const std::string& line);

}  // namespace ZqSaveGame
