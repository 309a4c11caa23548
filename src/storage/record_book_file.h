// The record book ZQRECORDS: the five best marks of every category, for players and teams, by season
// and by single game. The league's book lies in the league folder, the all-time book in the data root.
#pragma once

#include <cstdint>
#include <string>

#include "storage/records/record_book_record.h"

struct Program;

namespace ZQLOAD {

// Reads RecordBook rows 1 to 400, columns 2 and 3, from ZQRECORDS in p.sideFiles.RecordsFolder (set to
// the league folder first when it is empty), and fills RecordCategories. A missing file is created
// empty, so the book reads as empty places. An unreadable folder raises base::FileError. Gives the
// file's bytes as read.
std::string LoadRecordBook(Program& p);

// The length of a file that holds every row of the book (slots 2 to 801, the last without its last 100
// bytes).
inline constexpr std::uint64_t kRecordBookFileLength =
    static_cast<std::uint64_t>(RecordBookRecordNumber(kRecordBookRows, kRecordBookGameColumn) - 1) *
        kRecordBookRecordLength +
    sizeof(RecordBookRow);

// Writes RecordBook rows 1 to 400, columns 2 and 3, to ZQRECORDS in RecordsFolder (the league folder
// when RecordsFolder is empty; RecordsFolder itself is not changed). The last 100 bytes of each slot and
// record 1 keep what they held. Errors raise base::FileError.
void SaveRecordBook(Program& p);

// SaveRecordBook over a file whose bytes are `loadedBytes`, as LoadRecordBook gave them (nothing having
// written the file since), taking those bytes: nothing is written when the file holds every row as the
// book in memory has it (under the league journal the bytes are handed back to it as the file's
// contents); otherwise, under the journal, the rows that changed are brought into the bytes and only
// the pages they change are written, without reading the file again. Bytes short of the whole book are
// not trusted: the whole book is written.
void SaveRecordBookChanges(Program& p, std::string loadedBytes);

}  // namespace ZQLOAD
