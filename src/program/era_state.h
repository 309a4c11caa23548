// The era tables: the league averages per team and game of every season year 1946..2050, for pro play
// (EraPro) and college play (EraCollege), loaded from the era file at start-up.
#pragma once

#include <array>
#include <cstddef>

#include "storage/records/era_record.h"

// One table of era rows by season year. at(y) takes a season year; a year outside 1946..2050 has no
// row and throws std::out_of_range, so callers bound years taken from data first (Contains).
class EraSeasons {
 public:
  static constexpr int kFirstYear = 1946;
  static constexpr int kLastYear = 2050;
  static constexpr int kCount = kLastYear - kFirstYear + 1;  // 105

  static constexpr bool Contains(int year) { return year >= kFirstYear && year <= kLastYear; }

  EraYearRecord& at(int year) { return rows.at(Index(year)); }
  const EraYearRecord& at(int year) const { return rows.at(Index(year)); }
  EraYearRecord& operator()(int year) { return at(year); }
  const EraYearRecord& operator()(int year) const { return at(year); }

  // Season year y is rows[y - 1946].
  std::array<EraYearRecord, kCount> rows{};

 private:
  static std::size_t Index(int year) { return static_cast<std::size_t>(year - kFirstYear); }
};

struct EraState {
  EraSeasons EraPro;
  EraSeasons EraCollege;
};
