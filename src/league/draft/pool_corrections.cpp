#include "league/draft/pool_corrections.h"

#include "storage/records/player_record.h"

namespace ZQDRAFTFORM {

const PoolCorrectionKeys& BuiltInPoolCorrections() {
  static const PoolCorrectionKeys keys{};
  return keys;
}

void ApplyPoolCorrections(PlayerRecord& player, const PoolCorrectionKeys& keys) {
  std::string first = player.FirstName.trimmed();
  const std::string last = player.LastName.trimmed();
  const std::string full = first + " " + last;
  auto named = [&](int row) {
    return !keys.fullName[static_cast<std::size_t>(row)].empty() &&
           full == keys.fullName[static_cast<std::size_t>(row)];
  };
  auto both = [&](int row) {
    const auto& key = keys.firstAndLast[static_cast<std::size_t>(row)];
    return !key.first.empty() && first == key.first && last == key.second;
  };
  StatLine& real = player.Stats[kRealSet];
  const int year = player.BaseYear;
  if (named(1) && year == 2019) player.RealInsidePct = 6;
  for (int row : {2, 3})
    if (named(row) && year == 2019) player.ManDefense = 5, player.InsideDefense = 3;
  if (named(4) && year == 2019 && player.RealInsidePct < 30) player.RealInsidePct = 5;
  if (named(5) && year == 2018 && real.FieldGoalsMade == 375) real.FieldGoalsAttempted = 683;
  if (named(6) && year == 2018) {
    player.DefReboundRating = 11;
    if (real.Games >= 50) player.DefReboundRating = 12;
  }
  if (!keys.firstName.empty() && first == keys.firstName) {
    player.FirstName = keys.newFirstName;
    player.College = keys.newCollege;
    // The rows below read the first name as it now stands.
    first = player.FirstName.trimmed();
  }
  if (both(8) && player.OffenseRating == 0 && year == 2001) player.OffenseRating = 30;
  if (both(9) && year == 2011 && player.DefReboundRating == 0) player.DefReboundRating = 10;
  if (both(10) && player.OffenseRating == 0) player.OffenseRating = 45;
  if (both(11) && player.OffenseRating == 0) player.OffenseRating = 52;
}

}  // namespace ZQDRAFTFORM
