#include "shell/database_corrections.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "program/program.h"
#include "storage/records/player_record.h"

namespace ZQMAINMENU {

std::span<const std::string_view> DatabaseReboundingNames() {
  static constexpr std::array<std::string_view, 0> kNames{};
  return kNames;
}

void CorrectDatabaseRebounding(Program& p, std::span<const std::string_view> names) {
  if (names.empty()) return;
  auto& all = p.league.AllPlayers;
  const int count = std::min<int>(p.league.AllPlayersCount, static_cast<int>(all.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    PlayerRecord& player = all[static_cast<std::size_t>(i)];
    if (player.BaseYear != 2018) continue;
    const std::string fullName = player.FirstName.trimmed() + " " + player.LastName.trimmed();
    if (std::find(names.begin(), names.end(), fullName) == names.end()) continue;
    player.DefReboundRating = player.Stats[kRealSet].Games >= 50 ? 12 : 11;
  }
}

}  // namespace ZQMAINMENU
