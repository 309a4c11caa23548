// The leader boards' data: every accepted player of the league read into AllPlayers, and for
// each his name with team, whether he qualifies for the leader lists by games, minutes, field goals,
// free throws and three-pointers, and his playing time in full games, for the real and the replay
// statistics (LEAGUELEADERS_Click before the leader boards window opens).
#pragma once

struct Program;

namespace ZQMAINMENU {

// Reloads all teams, sets NewsRefresh, empties AllPlayers and fills it and p.leaderBoards from the player
// file: a record counts when its team number is 1 to 720 or 999 and its real line is plausible (games 0
// to 199, field goals 0 to 3000, and no more than 3000 in the first line of the second statistics array).
void PrepareLeaderBoards(Program& p);

// After the leader boards window closed: AllPlayers is emptied; the hand-over tables keep what they hold.
void EndLeaderBoards(Program& p);

}  // namespace ZQMAINMENU
