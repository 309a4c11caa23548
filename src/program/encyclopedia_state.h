// The encyclopedia's program-wide values: the seasons the current encyclopedia holds and the records
// its last season search found.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kEncFirstSeason = 1876;
inline constexpr int kEncLastSeason = 2100;

struct EncyclopediaState {
  // EncPlayerSeasons, EncTeamSeasons: 1 for each season year 1876..2100 (element year - 1876) that the
  // current player file holds a counted record of, or the team file an in-use team of.
  std::array<std::int16_t, kEncLastSeason - kEncFirstSeason + 1> EncPlayerSeasons{};
  std::array<std::int16_t, kEncLastSeason - kEncFirstSeason + 1> EncTeamSeasons{};
  // FoundRecords (FoundCount its size): the record numbers listed by the last season search, in the
  // player file after a player search and in the team file after a team search (FoundInTeamFile).
  std::vector<std::int32_t> FoundRecords;
  bool FoundInTeamFile = false;
};
