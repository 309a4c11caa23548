// Placing a drafted player on a team: the team's lowest free roster spot, his team number, and his
// depth, rotation and special-lineup places cleared, with the team and player records written together.
#pragma once

struct Program;

namespace ZQDRAFTFORM {

struct DraftRoom;

// True when roster spot `spot` (1..30) of team `team` (as p.league.Teams holds it) is free for the
// team: empty, or holding a pool player of team 0, or the team's released player (team + 1000) or a
// free agent without replay games. A spot naming a record outside the pool counts as taken.
bool RosterSpotFree(const Program& p, int team, int spot);

// Puts room.SelectedPlayer on team p.draft.DraftPickTeam (1..720) in its lowest free spot: the team
// record is read again from the team file, the spot filled, the player given the team, and both records
// written in one journalled step. True when he was placed; the callers book the pick either way. "No Player
// Selected!" with no player (or one who is not a free agent of the pool), "This team is full!" with no free
// spot: nothing is written then.
bool PutPlayerOnTeam(Program& p, DraftRoom& room);

}  // namespace ZQDRAFTFORM
