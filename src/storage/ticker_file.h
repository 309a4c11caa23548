// The news ticker ZqTicker: snapshots of the game in progress, appended to the league folder's file
// for the game screens' scores from around the league.
#pragma once

#include <optional>

#include "program/side.h"

struct Program;

namespace ZQLOAD {

// The top scorer of the game in progress: his game side (none when nobody has scored) and roster place
// (31 when nobody has scored).
struct TickerTopScorer {
  std::optional<Side> side;
  int place = 31;
};

// Appends one TickerRecord built from the game in progress: the date, period, clock, both teams and
// scores, the final flag and a 30-character line about the game (its top scorer, or early in a quiet
// game a team's winning or losing streak), then raises p.sideFiles.TickerCounter by 1. The entry goes
// to record Int(file length / 50 + 0.5) + 1 of the 50-byte slots. Returns the top scorer. Errors raise
// base::FileError. In fast mode (p.session.game.FastMode 1) the entry is kept in
// p.sideFiles.PendingTickerEntries for WritePendingTickerEntries; otherwise the kept entries and this one
// are written now.
TickerTopScorer WriteTickerEntry(Program& p);

// Writes the kept ticker entries in order to the slots after the file's last entry, in one write under
// the open league journal, and forgets them.
void WritePendingTickerEntries(Program& p);

// Leaves the team slot of the top scorer's side current (3 when nobody has scored): the ticker's callers
// go on from that slot.
void LeaveTopScorerSlot(Program& p, const TickerTopScorer& scorer);

// WriteTickerEntry, then LeaveTopScorerSlot. Returns his roster place (31 when nobody has scored).
int AppendTickerEntry(Program& p);

}  // namespace ZQLOAD
