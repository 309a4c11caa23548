// The record steps of the roster transactions that the transactions window and the roster screen share:
// a new player on a free place, the delete and the release of a place's player, and a change of a
// team's roster written with the team's save in one procedure.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "program/roster_place.h"
#include "program/team_slot.h"

struct PlayerRecord;
struct Program;

namespace base {
class RecordFile;
}

namespace ZqTransactions {

// A new record number past the player file's limit: "Data base is full!".
class DataBaseFull : public std::runtime_error {
 public:
  DataBaseFull() : std::runtime_error("Data base is full!") {}
};

// Place `place` of slot `slot` becomes the new player "Noname" of team `team` with record number `id`
// (also the team record's roster entry): both statistic lines cleared, no lineup flags or depth ranks,
// the team's season, 6-0, available the whole season; every other field, and the place's daily lineup
// dates, keep what the place held.
void FillNewPlayer(Program& p, TeamSlot slot, RosterPlace place, int team, int id);

// The player at place `place` of slot `slot` (team `team`) deleted: his record written with team 0 and
// his roster entry emptied.
void DeletePlace(Program& p, base::RecordFile& players, TeamSlot slot, RosterPlace place, int team);

// The player at place `place` of slot `slot` released from team `team`: no depth ranks or rotation, the
// team as his original team unless one is recorded. One who has played in the league becomes a free
// agent as a copy at the end of the player file, his own record staying in the place as the team's
// kept record of a former player (team + 1000); one who has not is written to his own record with team
// `unplayedTeam` (999 a free agent, 0 deleted) and his roster entry emptied. Throws DataBaseFull when
// the copy would pass the file's limit.
void ReleasePlace(Program& p, base::RecordFile& players, TeamSlot slot, RosterPlace place, int team,
                  int unplayedTeam);

// The league-wide player table becomes `players`: entry n the player of record n (entry 0 unused), the
// count of players their number.
void TakeAllPlayers(Program& p, std::vector<PlayerRecord> players);

// Runs `change` (which writes the player file through `players`) and then, with `saveTeam`, saves team
// `team` of slot `slot`, in one procedure under the league journal. On failure every league file and the
// slot's players and team record in memory are as before, and the result is the sentence for the user
// (`failed` and the reason).
std::optional<std::string> ChangeRosterAndSave(Program& p, TeamSlot slot, int team, const std::string& failed,
                                               const std::function<void(base::RecordFile& players)>& change,
                                               bool saveTeam = true);

}  // namespace ZqTransactions
