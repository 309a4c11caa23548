#include "teams/historical_facts_on_load.h"

#include <cstddef>
#include <cstdint>

#include "base/numtext.h"
#include "program/program.h"
#include "storage/college_list.h"
#include "teams/historical_facts.h"
#include "teams/post_load_slot.h"
#include "storage/records/player_record.h"

namespace ZQLOADTEAM {
namespace {

constexpr std::uint8_t kUniformLookedUp = 33;
constexpr std::uint8_t kNicknameLookedUp = 199;
constexpr std::uint8_t kFavoriteShotLookedUp = 33;
constexpr std::uint8_t kInfoLineCleared = 99;

// A debut season the college assignment need not redo: a plausible year before his base season.
bool ValidDebut(const PlayerRecord& r) {
  return r.DebutYear > 1920 && r.DebutYear <= 2100 && r.DebutYear < r.BaseYear;
}

}  // namespace

int CollegeBand(int baseYear) {
  if (baseYear >= 2016) return 155;
  if (baseYear >= 2014) return 123;
  return 210;
}

void SetHistoricalFactsAndColleges(Program& p, LoadedSlot at) {
  const int slot = at.slot;
  for (int place = 1; place <= 30; ++place) {
    PlayerRecord& r = p.teamSlots.Player(slot, place);
    if (r.VersionMarker19 != kUniformLookedUp) {
      r.VersionMarker19 = kUniformLookedUp;
      r.UniformNumber.clear();
      ZqHistoricalUniformNumbers::SetHistoricalUniformNumber(p, slot, place);
    }
    if (r.VersionMarker16 != kNicknameLookedUp) {
      r.VersionMarker16 = kNicknameLookedUp;
      r.Nickname.clear();
      ZqHistoricalNicknames::SetHistoricalNickname(p, slot, place);
    }
    p.teamSlots.PlayerNicknames[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)] =
        r.Nickname.trimmed();
    if (r.VersionMarker5 != kFavoriteShotLookedUp) {
      r.VersionMarker5 = kFavoriteShotLookedUp;
      r.FavoriteShotType = 0;
      r.FavoriteShot.clear();
      ZqHistoricalFavoriteShots::SetHistoricalFavoriteShot(p, slot, place);
    }
    if (r.PlayerType.str() != "C" && r.TeamNumber == at.team && numtext::CharCount(r.LastName.trimmed()) > 1) {
      const int band = CollegeBand(r.BaseYear);
      if (r.VersionMarker17 != band || !ValidDebut(r)) {
        r.VersionMarker17 = static_cast<std::uint8_t>(band);
        ZQLOAD::AssignPlayerCollege(p, slot, place);
      }
    }
    if (r.VersionMarker9 != kInfoLineCleared) {
      r.VersionMarker9 = kInfoLineCleared;
      r.Notes.clear();
    }
  }
}

}  // namespace ZQLOADTEAM
