#include "storage/record_book_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "program/program.h"
#include "storage/damaged_file.h"
#include "storage/league_file_path.h"
#include "storage/records/record_book_record.h"

namespace ZQLOAD {
namespace {

// The sixteen box-score categories in the order of the road and home groups: unlike codes 1 to 16,
// "Defensive Rebounds" follows "Offensive Rebounds" here.
constexpr std::array<const char*, 16> kSplitCategories = {"Minutes",
                                                          "Field Goals Made",
                                                          "Field Goal Attempts",
                                                          "Free Throws Made",
                                                          "Free Throw Attempts",
                                                          "Three Pointers Made",
                                                          "Three Point Attempts",
                                                          "Rebounds",
                                                          "Offensive Rebounds",
                                                          "Defensive Rebounds",
                                                          "Assists",
                                                          "Steals",
                                                          "Blocked Shots",
                                                          "Turnovers",
                                                          "Personal Fouls",
                                                          "Points"};

std::array<std::string, 301> MakeRecordCategories() {
  std::array<std::string, 301> names;

  static constexpr std::array<const char*, 16> kGameCategories = {"Minutes",
                                                                  "Field Goals Made",
                                                                  "Field Goal Attempts",
                                                                  "Free Throws Made",
                                                                  "Free Throw Attempts",
                                                                  "Three Pointers Made",
                                                                  "Three Point Attempts",
                                                                  "Rebounds",
                                                                  "Offensive Rebounds",
                                                                  "Assists",
                                                                  "Steals",
                                                                  "Blocked Shots",
                                                                  "Turnovers",
                                                                  "Personal Fouls",
                                                                  "Points",
                                                                  "Defensive Rebounds"};
  for (std::size_t k = 0; k < kGameCategories.size(); ++k) names[1 + k] = kGameCategories[k];

  static constexpr std::array<const char*, 10> kShotCategories = {
      "Inside Attempts",  "Inside Shots Made", "Outside Attempts",   "Outside Shots Made",
      "Drive Attempts",   "Drive Shots Made",  "Fastbreak Attempts", "Fastbreak Shots Made",
      "Off-Reb Attempts", "Off-Reb Shots Made"};
  for (std::size_t k = 0; k < kShotCategories.size(); ++k) names[30 + k] = kShotCategories[k];

  for (std::size_t k = 0; k < kSplitCategories.size(); ++k) {
    names[61 + k] = std::string(kSplitCategories[k]) + " on Road";
    names[81 + k] = std::string(kSplitCategories[k]) + " at Home";
  }

  names[120] = "Margin Of Victory";
  for (int q = 1; q <= 7; ++q) {
    names[120 + q] = "Points By Quarter: " + std::to_string(q);
    names[130 + q] = "Opp Points By Quarter: " + std::to_string(q);
  }

  static constexpr std::array<const char*, 6> kSpanCategories = {"Points", "Rebounds", "Assists",
                                                                 "Steals", "Blocks",   "Turnovers"};
  for (std::size_t k = 0; k < kSpanCategories.size(); ++k) {
    names[180 + k] = std::string(kSpanCategories[k]) + " In A Quarter";
    names[190 + k] = std::string(kSpanCategories[k]) + " In A Half";
  }
  return names;
}

}  // namespace

const std::array<std::string, 301>& RecordCategoryNames() {
  static const std::array<std::string, 301> names = MakeRecordCategories();
  return names;
}

namespace {

// The league journal of a procedure that runs now when it covers `folder`, else null.
base::RollbackJournal* JournalOver(const Program& p, const std::string& folder) {
  base::RollbackJournal* journal = p.journal.OpenJournal;
  return journal && journal->Covers(folder) ? journal : nullptr;
}

}  // namespace

namespace {

// LoadRecordBook; where a journal holds back the book's writes and knows its bytes, and the caller
// leaves them there (`leaveHeldBack`), the rows are read from them without a copy and no bytes are
// given.
LoadedRecordBook LoadBook(Program& p, bool leaveHeldBack) {
  SideFilesState& side = p.sideFiles;
  if (side.RecordsFolder.empty()) side.RecordsFolder = p.folders.LeagueFolder;
  LoadedRecordBook loaded;
  {
    const std::string path = LeagueFilePath(side.RecordsFolder, kRecordBookFileName);
    // A book under the league journal of a procedure that runs now (the league's, or the all-time book
    // in the data root): what the journal holds of it is not read again, and what is read is told to it.
    base::RollbackJournal* journal = JournalOver(p, side.RecordsFolder);
    const std::string* source = &loaded.bytes;
    if (journal && leaveHeldBack && journal->HoldsBack(path)) {
      if (const std::string* known = journal->KnownContents(path)) {
        source = known;
        loaded.heldBack = true;
      }
    }
    // A booking rewrites the book from the bytes it loads, which the journal then knows again: they are
    // taken, not copied.
    if (!journal) {
      // Opening the book for its records creates it empty when it is missing (and no open journal holds
      // writes that make it).
      std::uint64_t held = 0;
      if (!base::RollbackJournal::PendingLength(path, held)) base::CreateIfMissing(path);
      RepairOversizedRecordBook(p, side.RecordsFolder);
    }
    if (!loaded.heldBack && (!journal || !journal->TakeContents(path, loaded.bytes))) {
      base::RecordFile file(path, kRecordBookRecordLength);
      // Read in one pass; a slot past the end reads as zeros.
      loaded.bytes = file.readAll(kRecordBookLargestLength);
      if (journal) journal->KnowContents(file.path(), loaded.bytes);
    }
    const std::string& bytes = *source;
    for (int row = 1; row <= kRecordBookRows; ++row) {
      for (int column = kRecordBookSeasonColumn; column <= kRecordBookGameColumn; ++column) {
        RecordBookRow& slot = side.RecordBookAt(row, column);
        const auto at =
            static_cast<std::size_t>(RecordBookRecordNumber(row, column) - 1) * kRecordBookRecordLength;
        if (at + sizeof slot <= bytes.size()) {
          std::memcpy(&slot, bytes.data() + at, sizeof slot);
        } else {
          std::memset(&slot, 0, sizeof slot);
          if (at < bytes.size()) std::memcpy(&slot, bytes.data() + at, bytes.size() - at);
        }
      }
    }
  }
  // The names stand as long as nothing has changed them: compared, not built again.
  if (side.RecordCategories != RecordCategoryNames()) side.RecordCategories = RecordCategoryNames();
  return loaded;
}

}  // namespace

std::string LoadRecordBook(Program& p) { return LoadBook(p, false).bytes; }

LoadedRecordBook LoadRecordBookForChanges(Program& p) { return LoadBook(p, true); }

bool RepairOversizedRecordBook(Program& p, const std::string& folder) {
  // Guard (a): a booking keeps the whole book in its journal, so a book of any length would be copied at
  // every game until the disk is full.
  namespace fs = std::filesystem;
  // The length looks for the name without regard to case only when it is not found as given; the name
  // is matched for the repair of an oversized book alone.
  if (base::FileLength(LeagueFilePath(folder, kRecordBookFileName)) <= kRecordBookLargestLength) return false;
  const std::string path = base::ResolveCase(LeagueFilePath(folder, kRecordBookFileName));
  std::string valid(kRecordBookLargestLength, '\0');
  {
    base::RecordFile file(path, kRecordBookRecordLength);
    file.read(1, valid.data(), valid.size());
  }
  // The damaged file is kept under the other name as it is, so that keeping it takes no room.
  const std::string damaged = path + storage::kDamagedFileSuffix;
  std::error_code ec;
  fs::remove(damaged, ec);
  fs::create_hard_link(path, damaged, ec);
  if (ec) {
    ec.clear();
    fs::rename(path, damaged, ec);
    if (ec) throw base::FileError("cannot keep " + path + " as " + damaged);
  }
  base::RewriteWholeFile(path, std::move(valid));
  p.prompts->Message(
      "The file \"" + path +
          "\" was damaged (it was longer than a record book can be) and has been repaired: the "
          "records of its valid part are kept. The damaged file was kept as \"" +
          damaged + "\".",
      "Damaged file");
  return true;
}

namespace {

// An empty folder would put the file wherever the process happens to run; the load reads the league's
// book in that case, so the save writes it there too.
const std::string& BookFolder(const Program& p) {
  const SideFilesState& side = p.sideFiles;
  return side.RecordsFolder.empty() ? p.folders.LeagueFolder : side.RecordsFolder;
}

// Changed bytes of the book this close share one write.
constexpr std::size_t kRecordBookJoinGap = 16384;

}  // namespace

void SaveRecordBook(Program& p) {
  const SideFilesState& side = p.sideFiles;
  const std::string& folder = BookFolder(p);
  base::RewriteRecordFile(
      LeagueFilePath(folder, kRecordBookFileName), kRecordBookRecordLength,
      /*keepOldBytes=*/true,
      [&side](base::RecordFile& file) {
        for (int row = 1; row <= kRecordBookRows; ++row) {
          for (int column = kRecordBookSeasonColumn; column <= kRecordBookGameColumn; ++column) {
            file.writeRecord(RecordBookRecordNumber(row, column), side.RecordBookAt(row, column));
          }
        }
      },
      // Under the league journal of a procedure that runs now, which covers the all-time book too.
      JournalOver(p, folder));
}

namespace {

// Rows 1 to 400, columns 2 and 3, in the order of the file.
std::vector<RecordBookCell> AllRecordBookCells() {
  std::vector<RecordBookCell> cells;
  cells.reserve(2 * kRecordBookRows);
  for (int row = 1; row <= kRecordBookRows; ++row) {
    for (int column = kRecordBookSeasonColumn; column <= kRecordBookGameColumn; ++column)
      cells.push_back({row, column});
  }
  return cells;
}

// The rows `cells` that differ from the book's bytes `stored` brought into them: for each, the bytes
// from its first that differs to its last, as a range of the file, in the order of `cells`.
template <class Changed>
void ForEachChangedRow(const Program& p, const char* stored, std::span<const RecordBookCell> cells,
                       Changed changed) {
  for (const auto& [row, column] : cells) {
    const auto at =
        static_cast<std::size_t>(RecordBookRecordNumber(row, column) - 1) * kRecordBookRecordLength;
    const auto* held = reinterpret_cast<const char*>(&p.sideFiles.RecordBookAt(row, column));
    if (std::memcmp(stored + at, held, sizeof(RecordBookRow)) == 0) continue;
    std::size_t first = 0, last = sizeof(RecordBookRow);
    while (stored[at + first] == held[first]) ++first;
    while (stored[at + last - 1] == held[last - 1]) --last;
    changed(at + first, at + last, held + first);
  }
}

// SaveRecordBookChanges for a book whose writes the journal holds back, its bytes left with it by the
// load: the changed bytes of the rows go into them as held-back writes, in one.
void SaveHeldBackRows(Program& p, base::RollbackJournal& journal, std::span<const RecordBookCell> cells) {
  const std::string path = journal.Resolve(LeagueFilePath(BookFolder(p), kRecordBookFileName));
  const std::string* known = journal.KnownContents(path);
  if (!known || known->size() < kRecordBookFileLength || !journal.HoldsBack(path)) {
    SaveRecordBook(p);  // bytes short of every row, or no longer known: the whole book is written
    return;
  }
  std::vector<base::RollbackJournal::HeldBackPiece> pieces;
  pieces.reserve(cells.size());
  ForEachChangedRow(p, known->data(), cells, [&pieces](std::size_t from, std::size_t to, const char* data) {
    pieces.push_back({from, data, to - from});
  });
  if (pieces.empty()) return;
  journal.WriteHeldBack(path, pieces);
  journal.AfterWrite();
}

// SaveRecordBookChanges over the rows `cells`, in the order of the file.
void SaveChangedRows(Program& p, LoadedRecordBook loaded, std::span<const RecordBookCell> cells) {
  const std::string& folder = BookFolder(p);
  base::RollbackJournal* journal = JournalOver(p, folder);
  if (loaded.heldBack && journal) {
    SaveHeldBackRows(p, *journal, cells);
    return;
  }
  std::string& loadedBytes = loaded.bytes;
  if (loadedBytes.size() < kRecordBookFileLength) {
    SaveRecordBook(p);  // a file without every row is always written
    return;
  }
  // The bytes that change, row by row, as ranges of the file; a range that begins no more than
  // kRecordBookJoinGap bytes past the end of the one before joins it (the bytes between are written as
  // the file holds them), so that the rows a game changes near one another go out in one write.
  std::vector<std::pair<std::size_t, std::size_t>> changed;
  bool anyChanged = false;
  ForEachChangedRow(p, loadedBytes.data(), cells, [&](std::size_t from, std::size_t to, const char* data) {
    anyChanged = true;
    if (!changed.empty() && from <= changed.back().second + kRecordBookJoinGap) {
      changed.back().second = to;
    } else {
      changed.emplace_back(from, to);
    }
    std::memcpy(loadedBytes.data() + from, data, to - from);
  });
  const std::string path = LeagueFilePath(folder, kRecordBookFileName);
  if (!anyChanged) {
    if (journal) journal->KnowContents(journal->Resolve(path), std::move(loadedBytes));
    return;
  }
  if (journal == nullptr) {
    SaveRecordBook(p);
    return;
  }
  base::RewriteChangedRangesInPlace(path, std::move(loadedBytes), changed, *journal);
}

}  // namespace

void SaveRecordBookChanges(Program& p, std::string loadedBytes) {
  static const std::vector<RecordBookCell> all = AllRecordBookCells();
  SaveChangedRows(p, {std::move(loadedBytes), false}, all);
}

void SaveRecordBookChanges(Program& p, std::string loadedBytes, std::vector<RecordBookCell> changedRows) {
  SaveRecordBookChanges(p, LoadedRecordBook{std::move(loadedBytes), false}, std::move(changedRows));
}

void SaveRecordBookChanges(Program& p, LoadedRecordBook loaded, std::vector<RecordBookCell> changedRows) {
  // In the order of the file, each once, as the whole book's pass meets them.
  std::sort(changedRows.begin(), changedRows.end());
  changedRows.erase(std::unique(changedRows.begin(), changedRows.end()), changedRows.end());
  SaveChangedRows(p, std::move(loaded), changedRows);
}

}  // namespace ZQLOAD
