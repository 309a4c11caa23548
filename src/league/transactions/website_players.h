// What the Create Website command does before its window opens: the settings and the league's player
// table read again.
#pragma once

struct Program;

namespace ZQMAINMENU {

// The most player records the command reads.
inline constexpr int kWebsitePlayerLimit = 32000;

// Reads the settings file again (ZQLOAD::LoadSetup), clears every entry of p.league.AllPlayers, then
// reads records 1..n of the league's player file into entries 1..n and sets AllPlayersCount to n, where
// n is the file's length in records counted to the nearest (a last part of 750 bytes or more counts),
// at most kWebsitePlayerLimit. File errors reach the caller (base::FileError).
void LoadWebsitePlayers(Program& p);

}  // namespace ZQMAINMENU
