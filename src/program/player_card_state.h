// The player card's program-wide values: whether it shows one player fetched on his own, the usage
// level it worked out last, and the name index of the encyclopedia its history tab reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PlayerCardState {
  // SinglePlayerCard: 1 while the card shows one league player that a main-window opener fetched on
  // his own (a dashboard label); the usage tab then offers no settings.
  std::int16_t CardFromDashboard = 0;
  // UsagePenaltyLevel of the card: the usage-penalty level 0..3 of the player the card showed last
  // (replay games and minutes against real ones). Nothing reads it but the tests.
  std::int16_t CardUsageLevel = 0;
  // HistoryNameIndex: entry r the name key of record r of the encyclopedia player file it was built
  // from (entry 0 empty), with that file's path and length, so that a switched or grown encyclopedia
  // builds it anew.
  std::vector<std::string> HistoryNameIndex;
  std::string HistoryIndexPath;
  std::int64_t HistoryIndexLength = -1;
};
