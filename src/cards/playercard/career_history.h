// The card's "History" tab: the player's seasons in the current encyclopedia, his season in the open
// league and a total row.
#pragma once

#include <array>
#include <span>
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

// The name keys, earlier and later, of one player who changed his name: his seasons are found under both.
struct NameChange {
  const char* Earlier;
  const char* Later;
};
// The program's table of them. It knows of no real player's change of name, so it is empty.
inline constexpr std::array<NameChange, 0> kNameChanges{};
// The other key of the pair in `table` that holds `key`; "XXXXXXXXXXXXXXXXXXXXXXXXXXXXX" (29 X, the
// key of no name) when none does.
std::string OtherNameKey(const std::string& key, std::span<const NameChange> table = kNameChanges);

// DisplayHistory for the player at `place` of `slot`: `kind` the list index of EncyclopediaZlist (1
// "Replay History", anything else real), `previousOnly` HistorySeasons' "Previous Seasons". `totals` is
// the statistics totals grid the layout copies. The encyclopedia's name index is built once and again
// whenever the encyclopedia's file or its length changes.
// His records are also found under the other key of his pair in `nameChanges`.
HistoryView DisplayHistory(Program& p, const Card& card, TeamSlot slot, RosterPlace place, int kind,
                           bool previousOnly, const GridView& totals,
                           std::span<const NameChange> nameChanges = kNameChanges);

}  // namespace ZQPLAYERCARD
