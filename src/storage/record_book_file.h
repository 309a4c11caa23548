// The record book ZQRECORDS: the five best marks of every category, for players and teams, by season
// and by single game. The league's book lies in the league folder, the all-time book in the data root.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "storage/records/record_book_record.h"

struct Program;

namespace ZQLOAD {

// Reads RecordBook rows 1 to 400, columns 2 and 3, from ZQRECORDS in p.sideFiles.RecordsFolder (set to
// the league folder first when it is empty), and fills RecordCategories. A missing file is created
// empty, so the book reads as empty places; a file longer than a book can be is repaired first
// (RepairOversizedRecordBook) outside a procedure's journal, and refused (base::FileError) inside one,
// which keeps the book before it writes. An unreadable folder raises base::FileError. Gives the file's
// bytes as read.
std::string LoadRecordBook(Program& p);

// What a load for a booking leaves for the save of the rows it changes: the file's bytes as read, or,
// where the procedure's journal holds back the book's writes and knows its bytes, none (`heldBack`): the
// rows were read from the journal's bytes, which the save then changes.
struct LoadedRecordBook {
  std::string bytes;
  bool heldBack = false;
};
LoadedRecordBook LoadRecordBookForChanges(Program& p);

// The category names that LoadRecordBook gives RecordCategories (1 to 300; 0 and those unused empty).
const std::array<std::string, 301>& RecordCategoryNames();

// The length of a file that holds every row of the book (slots 2 to 801, the last without its last 100
// bytes).
inline constexpr std::uint64_t kRecordBookFileLength =
    static_cast<std::uint64_t>(RecordBookRecordNumber(kRecordBookRows, kRecordBookGameColumn) - 1) *
        kRecordBookRecordLength +
    sizeof(RecordBookRow);

// The largest valid book: every slot of its rows whole (slots 1 to 801), and behind them at most a
// slot's length of bytes that the book never reads and keeps as they are. A longer file is damaged.
inline constexpr std::uint64_t kRecordBookLargestLength =
    static_cast<std::uint64_t>(RecordBookRecordNumber(kRecordBookRows, kRecordBookGameColumn) + 1) *
    kRecordBookRecordLength;

// When ZQRECORDS in `folder` is longer than a book can be: keeps the file aside as "ZQRECORDS.damaged"
// (the file itself, not a copy of its bytes), writes its first kRecordBookLargestLength bytes as the
// book, and tells the user; true when it did. Errors raise base::FileError.
bool RepairOversizedRecordBook(Program& p, const std::string& folder);

// Writes RecordBook rows 1 to 400, columns 2 and 3, to ZQRECORDS in RecordsFolder (the league folder
// when RecordsFolder is empty; RecordsFolder itself is not changed). The last 100 bytes of each slot and
// record 1 keep what they held. Errors raise base::FileError.
void SaveRecordBook(Program& p);

// SaveRecordBook over a file whose bytes are `loadedBytes`, as LoadRecordBook gave them (nothing having
// written the file since), taking those bytes: nothing is written when the file holds every row as the
// book in memory has it (under the league journal the bytes are handed back to it as the file's
// contents); otherwise, under the journal, the rows that changed are brought into the bytes and only
// the bytes they change are written (changes near one another in one write), without reading the file
// again. Bytes short of the whole book are
// not trusted: the whole book is written.
void SaveRecordBookChanges(Program& p, std::string loadedBytes);

// A row of the book: its row 1..400 and its column (2 or 3).
using RecordBookCell = std::pair<int, int>;
// SaveRecordBookChanges for a caller that knows which rows may have changed since the load (the rows
// `changedRows`, in any order, a row any number of times): only those are compared with the bytes
// loaded, the others being as they were read.
void SaveRecordBookChanges(Program& p, std::string loadedBytes, std::vector<RecordBookCell> changedRows);
// The same after LoadRecordBookForChanges: a book left with the journal gets the changed bytes of those
// rows as the journal's held-back writes.
void SaveRecordBookChanges(Program& p, LoadedRecordBook loaded, std::vector<RecordBookCell> changedRows);

}  // namespace ZQLOAD
