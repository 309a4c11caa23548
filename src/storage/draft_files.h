// The draft files of a league: DraftLog (the draft settings and the log of manual picks) and
// ZqDraftRegister (the round-by-round register), held in p.sideFiles.DraftSettings(1),
// DraftPicksLog(1) and DraftRegister(1 to 15).
#pragma once

struct Program;

namespace ZQLOAD {

// Writes DraftSettings(1) and DraftPicksLog(1) as records 1 and 2 of DraftLog, then DraftRegister rows
// 1 to 15 as records 1 to 15 of ZqDraftRegister, both in the league folder, as one procedure under the
// league journal: a failure or a crash leaves both files as they were. The bytes of each slot behind its
// record keep what they held. Errors raise base::FileError.
void SaveDraftFiles(Program& p);

// Reads the same records back into the tables. Missing files are created empty and whatever lies past
// the end of a file reads as zeros (no team, no player). Errors raise base::FileError.
void LoadDraftFiles(Program& p);

}  // namespace ZQLOAD
