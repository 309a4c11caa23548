// The league's books kept after each finished game: the record books (player and team game records),
// the league leader lists ZqLeaders, the top-40 single-game performances ZqTop40, each player's
// last-game line and the highlights file ZqHighlights.txt.
//
// The two sides of the finished game are in team slots 1 (visitor) and 2 (home) with their game lines
// filled; the game date is p.session.game.CurrentMonthOrder, CurrentDay and CurrentYear.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "program/roster_place.h"
#include "program/side.h"
#include "storage/record_book_file.h"
#include "storage/records/leaders_record.h"
#include "storage/records/top40_record.h"

struct Program;

namespace base {
class RecordFile;
class RollbackJournal;
}  // namespace base

namespace ZQGAMEDONEMODULE {

constexpr const char* kHighlightsFileName = "ZqHighlights.txt";

// The calendar month 1..12 of the game date (the season's month order 1 is September).
int GameCalendarMonth(const Program& p);

// --- record books (the book in p.sideFiles.RecordBook, loaded and saved by the caller) ---
// Enters each player's season and single-game figures that beat the fifth entry of their category.
// Players who did not play are passed over. Nothing in a playoff game.
void CheckPlayerRecords(Program& p);
// Enters `value` of the player at `place` of `side` into row `category` of book `book` (2 season,
// 3 single game).
void EnterPlayerRecord(Program& p, int category, int book, Side side, RosterPlace place, int value);
// The same for the two teams (rows 201 to 400). The game figures are the sides' game totals in
// p.session.box.TeamGameTotals (minutes: the players' minutes, 240 for a 48-minute game), tallied with the
// box text before. Nothing in a playoff game.
void CheckTeamRecords(Program& p);
void EnterTeamRecord(Program& p, int category, int book, Side side, int value);
// CheckPlayerRecords, then CheckTeamRecords.
void CheckGameRecords(Program& p);
// The rows of the book (row, column), each as often as a record went into it.
using RecordBookCells = std::vector<ZQLOAD::RecordBookCell>;
// CheckGameRecords, giving the rows it entered records into: it changes no other row of the book.
RecordBookCells CheckGameRecordRows(Program& p);

// --- league leaders (ZqLeaders) ---
// Brings categories 1 to 8 up to date for the players of both sides and rewrites the file. Nothing in a
// playoff game (the file is not touched).
void UpdateLeagueLeaders(Program& p);
// Exchange sort of ranks 1 to 10 of `category`, highest value first.
void SortLeaderCategory(LeadersRecord& lists, int category);
LeadersRecord ReadLeaders(Program& p);
void WriteLeaders(Program& p, const LeadersRecord& lists);

// Writes the lists `after` over `before`, which the file opened with one-byte slots (slot n is byte
// n - 1) holds from its start: only the stretches that differ, found in blocks of 64 bytes and joined
// across short gaps, as one write costs more than a few bytes written again. A file shorter than the
// lists is written the whole lists.
void WriteListChanges(base::RecordFile& file, const void* before, const void* after, std::size_t size);
// The bytes of lists of `size` bytes just read whole from `file` (opened with one-byte slots, under
// `journal` or none) into `lists`, kept for WriteListChanges to compare the changed lists with: the bytes
// the journal knows the file holds, which the lists were read from, where it knows them, else a copy.
// Valid until the file is next written.
class ListsAsRead {
 public:
  ListsAsRead(const base::RecordFile& file, const base::RollbackJournal* journal, const void* lists,
              std::size_t size);
  const void* bytes() const { return bytes_; }

 private:
  std::string copy_;
  const char* bytes_ = nullptr;
};

// --- top-40 performances (ZqTop40) ---
// Enters the game's performances of both sides' players into the thirteen lists and rewrites the file
// (playoff games included).
void UpdateTopPerformances(Program& p);
// Enters `value` of the player at `place` of `side` into list `category` (1..13).
void InsertTopPerformance(Program& p, Top40Record& lists, Side side, RosterPlace place, int category,
                          float value);
// "ABC vs XYZ  3/5": the side's team against the other side's, and the game date.
std::string Top40GameText(const Program& p, Side side);
Top40Record ReadTop40(Program& p);
void WriteTop40(Program& p, const Top40Record& lists);

// --- last-game lines and highlights ---
// Stores each side player's points, rebounds, assists and the opponent's name of this game in his
// record (saved with the team later).
void StoreLastGameLines(Program& p);
// Appends the highlight datePrefix + subject + eventText as one quoted line to ZqHighlights.txt in the
// league folder (created when missing), and puts it on top of the auto-play window's highlights while
// that window is shown.
void AddHighlightLine(Program& p, const std::string& datePrefix, const std::string& subject,
                      const std::string& eventText);
// The auto-play window's highlights grid (column 0, row 0 the newest): puts `text` on top, moving the
// rows below down one (a new row is added only when row 0 already holds a highlight); with hideScores
// the row shows 99 asterisks instead.
void PutHighlightInGrid(std::vector<std::string>& rows, const std::string& text, bool hideScores);
// A highlight as the auto-play window's list shows it: its text, or 99 asterisks with hideScores.
std::string HighlightShownText(const std::string& text, bool hideScores);

}  // namespace ZQGAMEDONEMODULE
