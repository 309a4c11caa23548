// The players of the league and the facts the leader boards read of them, prepared before the leader
// boards window opens (ZQMAINMENU::PrepareLeaderBoards) and emptied, but for the hand-over tables,
// after it closes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "storage/records/player_record.h"

// The most players the load accepts.
inline constexpr int kLeaderBoardPlayers = 30000;

struct LeaderBoardsState {
  // The accepted players of the player file (team numbers 1 to 720 and 999) in record order: entries
  // 1..LeaderPlayerCount, entry 0 unused. This is the load's own table; AllPlayers is left as it was.
  std::vector<PlayerRecord> LeaderPlayers;
  int LeaderPlayerCount = 0;

  // The hand-over tables by entry i (0..LeaderPlayerCount) and, where a pair, statistics line k (1 real,
  // 2 replay; element 0 unused).
  std::vector<std::int16_t> LeaderRecordNumber;  // the player's record number in the player file
  std::vector<std::string> LeaderNameText;       // 12 characters of the last name, a blank, the team
  std::vector<std::array<std::int16_t, 3>> QualifiesGames;
  std::vector<std::array<std::int16_t, 3>> QualifiesMinutes;  // at least 15 minutes a game
  std::vector<std::array<std::int16_t, 3>> QualifiesFieldGoals;
  std::vector<std::array<std::int16_t, 3>> QualifiesFreeThrows;
  std::vector<std::array<std::int16_t, 3>> QualifiesThrees;
  // The line's minutes over the length of a game; 9999.0 when there is no such figure.
  std::vector<std::array<double, 3>> FullGamesPlayed;
};
