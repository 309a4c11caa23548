// The record book ZQRECORDS: the five best marks of every category, for players and teams, by season
// and by single game. The league's book lies in the league folder, the all-time book in the data root.
#pragma once

struct Program;

namespace ZQLOAD {

// Reads RecordBook rows 1 to 400, columns 2 and 3, from ZQRECORDS in p.sideFiles.RecordsFolder (set to
// the league folder first when it is empty), and fills RecordCategories. A missing file is created
// empty, so the book reads as empty places. An unreadable folder raises base::FileError.
void LoadRecordBook(Program& p);

// Writes RecordBook rows 1 to 400, columns 2 and 3, to ZQRECORDS in RecordsFolder (the league folder
// when RecordsFolder is empty; RecordsFolder itself is not changed). The last 100 bytes of each slot and
// record 1 keep what they held. Errors raise base::FileError.
void SaveRecordBook(Program& p);

}  // namespace ZQLOAD
