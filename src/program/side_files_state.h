// The league's side files in memory: the record book, the draft files, the playoff record, the address
// book and the news ticker's counter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "storage/records/address_book_record.h"
#include "storage/records/draft_records.h"
#include "storage/records/playoff_record.h"
#include "storage/records/record_book_record.h"
#include "storage/records/ticker_record.h"

struct SideFilesState {
  // The folder whose ZQRECORDS the record book is read from and written to: set by code to the league
  // folder (league records) or to the data root (all-time records), never taken from data. The load
  // sets it to the league folder when it is empty.
  std::string RecordsFolder;
  // RecordBook(i, j): rows 0 to 400 (0 unused; 1 to 200 player categories, 201 to 400 team categories
  // i - 200) by columns 2 (season marks) and 3 (single-game marks); use RecordBookAt.
  std::vector<RecordBookRow> RecordBook = std::vector<RecordBookRow>((kRecordBookRows + 1) * 2);
  // Category names by code 0 to 300; a code without a name is not a category.
  std::array<std::string, 301> RecordCategories;

  // Element 1 of each is the league's; element 0 is not used.
  std::vector<DraftSettingsRecord> DraftSettings = std::vector<DraftSettingsRecord>(2);
  std::vector<DraftLogRecord> DraftPicksLog = std::vector<DraftLogRecord>(2);
  // The register by round 1 to 15; row 0 is not used.
  std::vector<DraftRegisterRow> DraftRegister = std::vector<DraftRegisterRow>(kDraftRegisterRounds + 1);

  // Element 1 is the league's playoff record; element 0 is not used.
  std::vector<PlayoffRecord> Playoffs = std::vector<PlayoffRecord>(2);
  // The bracket (1 to 5) that the playoff screens and the end-of-game processing work on.
  std::int16_t PlayoffGame = 0;
  // The round (1 to 4) of the series last examined by the playoff load.
  std::int16_t PlayoffRounds = 0;

  // Element 1 is the league's address book; element 0 is carried along as read.
  AddressBookArray AddressBook{};

  // Sequence number of the next news-ticker entry; the game set-up gives it its first value.
  std::int16_t TickerCounter = 0;
  // Ticker entries of a game played in fast mode, kept until the game's booking (or the next entry of a
  // game in full view) writes them in one go: a computer game's possession step touches no file.
  std::vector<TickerRecord> PendingTickerEntries;

  RecordBookRow& RecordBookAt(int row, int column) { return RecordBook.at(RecordBookIndex(row, column)); }
  const RecordBookRow& RecordBookAt(int row, int column) const {
    return RecordBook.at(RecordBookIndex(row, column));
  }

 private:
  static std::size_t RecordBookIndex(int row, int column) {
    if (row < 0 || row > kRecordBookRows ||
        (column != kRecordBookSeasonColumn && column != kRecordBookGameColumn))
      throw std::out_of_range("record book row or column");
    return static_cast<std::size_t>(row) * 2 + static_cast<std::size_t>(column - kRecordBookSeasonColumn);
  }
};
