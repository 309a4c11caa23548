// The import of game exchange files: every game of a file is checked before any is booked, and each
// is then booked into the league as the games played here are, by the post-game booking.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "storage/records/box_record.h"

struct Program;

namespace ZQIMPORTGAMES {

// The largest exchange file read: 1000 games.
inline constexpr std::uint64_t kLargestExchangeFile = 1000 * std::uint64_t{20000};

// One listed exchange file: its name in the folder and its count of games (a partial last slot of
// half a slot or more counted).
struct ListedFile {
  std::string Name;
  int Games = 0;
};
// The files of `folder` whose names hold ".ZQX" in any case, by name.
std::vector<ListedFile> ListExchangeFiles(const std::string& folder);

// Why one record of an exchange file cannot be booked ("" when it can): the box checks, a league game
// ("L"), two different teams 1 to 720 in use, a schedule game within the schedule, a date, and for a
// playoff game a bracket 1 to 5, a series 0 to 15 of its round and a game 1 to 7.
std::string RecordProblem(const Program& p, const std::vector<std::uint8_t>& bytes,
                          const BoxScoreRecord& box);
// With the two teams loaded in slots 1 and 2: why a line's player is not the one at its roster place.
std::string RosterProblem(const Program& p, const BoxScoreRecord& box);

// The games of an exchange file, each checked; `Problem` names the first record that fails and why, or
// says that the file holds no record at all (then no game is given).
struct ReadFile {
  std::vector<BoxScoreRecord> Games;
  std::string Problem;
};
ReadFile ReadExchangeFile(const Program& p, const std::string& path);

// Loads the game's teams into slots 1 (visitor) and 2 (home).
void LoadGameTeams(Program& p, const BoxScoreRecord& box);

// The refusal of a game already booked or not of its schedule entry, shown to the user ("" when the
// game may be booked); `AlreadyIn` when the league holds it already.
struct Refusal {
  std::string Text;
  std::string Title;
  bool AlreadyIn = false;
};
Refusal RefuseGame(Program& p, const BoxScoreRecord& box);

// The booking's own steps for what a game played here books while it is played: possessions, play
// calls, defensive settings and coverages of both teams, and each line's shot kinds, further counters
// (each limited to -2000..2000, written back into the record) and games out.
void BookPlayFigures(Program& p, BoxScoreRecord& box);

// Books one checked game whose teams are loaded: the game state from the record, then the post-game
// booking under the league journal. False (memory and files as before) when the booking failed.
bool BookImportedGame(Program& p, const BoxScoreRecord& box);

// Begin Import over the marked files of `folder`: tells the user and returns when none is marked;
// refuses a file that fails the checks whole or holds no game (it is kept), books each game that is not
// refused, deletes a file once all its games are in the league and keeps every other, reloads the
// results and flags the dashboard. It ends with "Import Complete!" when every marked file was deleted,
// and otherwise with how many games were imported, the files kept and the files not found. `caption`
// receives "Importing game:" and the game's place in its file before each booking.
void BeginImport(Program& p, const std::string& folder, const std::vector<std::string>& marked,
                 const std::function<void(const std::string&)>& caption = {});

}  // namespace ZQIMPORTGAMES
