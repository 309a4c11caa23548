// The players of the league and the facts the leader boards read of them, prepared before the leader
// boards window opens (ZQMAINMENU::PrepareLeaderBoards) and emptied, but for the hand-over tables,
// after it closes. The tables grow with the players the player file holds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "storage/records/player_record.h"

struct LeaderBoardsState {
  using BySet = std::array<std::int16_t, 3>;  // a flag by statistics line k (element 0 unused)

  // The accepted players of the player file (team numbers 1 to 720 and 999) in record order: entries
  // 1..LeaderPlayerCount, entry 0 unused. This is the load's own table; AllPlayers is left as it was.
  std::vector<PlayerRecord> LeaderPlayers;
  int LeaderPlayerCount = 0;

  // The hand-over tables by entry i (0..LeaderPlayerCount) and, where a pair, statistics line k (1 real,
  // 2 replay; element 0 unused).
  // The player's record number in the player file, as loaded (the lists sort an order of their own).
  // Also named LeaderRowPlayers. Nothing reads it: the lists work from the entries themselves.
  std::vector<std::int32_t> LeaderRecordNumber;
  // The first 12 characters of the last name (blanks kept), a blank and the team's abbreviation, or "FA "
  // for a free agent. Also named LeaderPlayerLabels.
  std::vector<std::string> LeaderNameText;
  std::vector<BySet> QualifiesGames;       // also named GamesQualified
  std::vector<BySet> QualifiesMinutes;     // at least 15 minutes a game; also named MinutesQualified
  std::vector<BySet> QualifiesFieldGoals;  // also named FgmQualified
  std::vector<BySet> QualifiesFreeThrows;  // also named FtmQualified
  std::vector<BySet> QualifiesThrees;      // also named ThreesQualified
  // The line's minutes over the length of a game; 9999.0 when there is no such figure.
  std::vector<std::array<double, 3>> FullGamesPlayed;
};
