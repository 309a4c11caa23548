// The news ticker ZqTicker: snapshots of the game in progress, appended to the league folder's file
// for the game screens' scores from around the league.
#pragma once

struct Program;

namespace ZQLOAD {

// Appends one TickerRecord built from the game in progress: the date, period, clock, both teams and
// scores, the final flag and a 30-character line about the game (its top scorer, or early in a quiet
// game a team's winning or losing streak), then raises p.sideFiles.TickerCounter by 1. The entry goes
// to record Int(file length / 50 + 0.5) + 1 of the 50-byte slots.
// Leaves p.teamSlots.SlotIndex at the game side of the top scorer, or at 3 when nobody has scored, and
// returns his roster place (31 when nobody has scored). Errors raise base::FileError.
int AppendTickerEntry(Program& p);

}  // namespace ZQLOAD
