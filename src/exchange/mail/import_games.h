// The import of game exchange files: each game of a file is checked and, unless refused, booked into
// the league from its box record as if it had been played here.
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

// Why one record of an exchange file cannot be booked ("" when it can): the box checks, two different
// teams 1 to 720, a schedule game 0 to the schedule's largest, a month, month order and day, and for a
// playoff game a bracket 1 to 5, a series 0 to 15 of a round 1 to 4 and a game 1 to 7. A record with a
// team numbered 0 is not looked at for its box or teams: it ends its file when its teams are loaded.
std::string RecordProblem(const Program& p, const std::vector<std::uint8_t>& bytes,
                          const BoxScoreRecord& box);
// With the two teams loaded in slots 1 and 2: why a line's player is not the one at its roster place.
std::string RosterProblem(const Program& p, const BoxScoreRecord& box);

// The games of an exchange file, each with why it cannot be booked ("" when it can); `Problem` says why
// the file cannot be read (then no game is given). A file too short for one record holds none.
struct ExchangeGame {
  BoxScoreRecord Box;
  std::string Problem;
};
struct ReadFile {
  std::vector<ExchangeGame> Games;
  std::string Problem;
};
ReadFile ReadExchangeFile(const Program& p, const std::string& path);

// Loads the game's teams into slots 1 (visitor) and 2 (home), in that order; false, at the first side
// whose team number is 0, when a side has none.
bool LoadGameTeams(Program& p, const BoxScoreRecord& box);

// The refusal of a game already booked or not of its schedule entry, shown to the user with the
// critical-error icon ("" when the game may be booked).
struct Refusal {
  std::string Text;
  std::string Title;
};
Refusal RefuseGame(Program& p, const BoxScoreRecord& box);

// Books one checked game whose teams are loaded, under the league journal: its results row and box
// file, the bookkeeping (`caption` told "Importing game:" and `place`, the game's place in its file,
// first), both teams saved, its schedule entry and playoff series. False, the league files and the teams,
// players, results and schedule in memory as before and the user told, when a step fails.
bool BookGame(Program& p, BoxScoreRecord& box, int place,
              const std::function<void(const std::string&)>& caption = {});

// Begin Import over the marked files of `folder`: tells the user and returns when none is marked;
// refuses a file that cannot be read (it is kept); books each game of a file in turn that is not
// refused, refusing one that fails the checks, and ends the file at a game with a team numbered 0;
// deletes each marked file unless one of its games failed to be booked; reloads the results, ends
// with "Import Complete!" and flags the dashboard.
void BeginImport(Program& p, const std::string& folder, const std::vector<std::string>& marked,
                 const std::function<void(const std::string&)>& caption = {});

}  // namespace ZQIMPORTGAMES
