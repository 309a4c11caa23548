// The encyclopedia window's two record books: the best seasons of each category, kept per category in
// a small table, laid out in three grids side by side. The player book ranks player seasons (season
// totals, game averages, shot kinds of the replay season); the team book ranks team seasons (general,
// the team's own statistics, its opponents').
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cards/encyclopedia/player_search.h"

struct Program;

namespace ZQENCYCLOPEDIA {

// One kept season of a category: its value as shown, the player or team, the abbreviation as stored
// and the season year.
struct BookEntry {
  std::string value, name, abbrev, year;
};

// The best `n` seasons of one category, best first. A season enters when its value is above 0 and at
// least as good as the weakest kept one as its cell shows it (a kept 105.3 holds off 105.28); it then
// takes the weakest one's place. A lowest-first keeper starts full of "999999" places, which are never
// shown.
class BookKeeper {
 public:
  BookKeeper(int n, bool lowestFirst);
  void Offer(double value, const std::string& text, const std::string& name, const std::string& abbrev,
             const std::string& year);
  // The kept seasons best first, placeholders left out.
  std::vector<BookEntry> Entries() const;

 private:
  std::vector<BookEntry> rows_;
  bool lowestFirst_;
};

// The three record grids (RecordGrid 0, 1, 2), each of rows of five cells, row 0 holding the heading.
using RecordGrids = std::array<std::vector<std::vector<std::string>>, 3>;

inline constexpr const char* kBuildingRecordBook = " Building Record Book.. ";

// DisplayPlayerRecords: the chosen line's season records, game averages and (replay line only) shot-kind
// records of the player seasons that pass the filter, `n` (1..20) a category.
RecordGrids DisplayPlayerRecords(const Program& p, const SearchFilter& filter, int n);

// DisplayTeamRecords: the general, offensive and defensive records of the team seasons that pass the
// filter's team name (the first name box), abbreviations and year range, `n` (1..20) a category.
RecordGrids DisplayTeamRecords(const Program& p, const SearchFilter& filter, int n);

}  // namespace ZQENCYCLOPEDIA
