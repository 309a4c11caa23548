// The facts the leader boards read of the league's players, prepared with AllPlayers before the leader
// boards window opens (ZQMAINMENU::PrepareLeaderBoards); they keep what they hold after it closes. The
// tables grow with the players the player file holds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct LeaderBoardsState {
  using BySet = std::array<std::int16_t, 3>;  // a flag by statistics line k (element 0 unused)

  // The hand-over tables by entry i of AllPlayers (0..AllPlayersCount) and, where a pair, statistics
  // line k (1 real, 2 replay; element 0 unused).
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
