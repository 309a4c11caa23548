// The card's "History" tab: the player's seasons in the current encyclopedia, his season in the open
// league and a total row.
#pragma once

#include <string>

#include "cards/playercard/player_card.h"

struct Program;

namespace ZQPLAYERCARD {

struct HistoryView {
  GridView Grid;                      // row 0 the headers, then the seasons by year, then "TOT"
  std::string EncyclopediaNameLabel;  // "Encyclopedia: " and the name
  std::string HistoryLabel;           // "Records Found: n"; empty while the card loads (kept as it is)
  bool Built = false;                 // false: only the layout (the card is loading)
};

// DisplayHistory for the player at `place` of `slot`: `kind` the list index of EncyclopediaZlist (1
// "Replay History", anything else real), `previousOnly` HistorySeasons' "Previous Seasons". `totals` is
// the statistics totals grid the layout copies. The encyclopedia's name index is built once and again
// whenever the encyclopedia's file or its length changes.
HistoryView DisplayHistory(Program& p, const Card& card, TeamSlot slot, RosterPlace place, int kind,
                           bool previousOnly, const GridView& totals);

}  // namespace ZQPLAYERCARD
