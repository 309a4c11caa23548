// The client's play prompt: from a received play box and the state it has just stored, the client's
// game screen shows what the host's shows (prompt line, enabled buttons, captions, selections), opens
// only the frame of the side its user coaches, and paints its play buttons green only when the
// pending decision is its user's.
#pragma once

#include "storage/records/net_records.h"

struct Program;

namespace ZQINTGETDATA {

// Fills the game screen model from the play box `r`, then redraws the court and the screen and opens
// the client's bench panel when the host found it due.
void ShowPlayBoxPrompt(Program& p, const ZQINTERNET::NetPlayBoxRecord& r);

// The late-period rules of the offence options, on the stored period and clocks.
bool HoldBallOffered(const Program& p);
bool LastShotOffered(const Program& p);

}  // namespace ZQINTGETDATA
