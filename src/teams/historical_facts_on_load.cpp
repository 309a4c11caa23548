#include "teams/historical_facts_on_load.h"

#include <cstddef>
#include <cstdint>

#include "program/program.h"
#include "storage/college_list.h"
#include "storage/records/player_record.h"
#include "teams/historical_facts.h"
#include "teams/post_load_slot.h"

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

// The characters of a field's trimmed() text, counted on its stored bytes (one character a byte; blanks
// and zero bytes at either end are not counted).
template <std::size_t N>
std::size_t TrimmedLength(const FixedText<N>& field) {
  std::size_t begin = 0, end = N;
  while (end > begin && (field.bytes[end - 1] == ' ' || field.bytes[end - 1] == '\0')) --end;
  while (begin < end && (field.bytes[begin] == ' ' || field.bytes[begin] == '\0')) ++begin;
  return end - begin;
}

}  // namespace

int CollegeBand(int baseYear) {
  if (baseYear >= 2016) return 155;
  if (baseYear >= 2014) return 123;
  return 210;
}

void SetHistoricalFactsAndColleges(Program& p, LoadedSlot at) {
  const TeamSlot slot = at.slot;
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
    p.teamSlots.PlayerNicknames[slot][static_cast<std::size_t>(place)] = r.Nickname.trimmed();
    if (r.VersionMarker5 != kFavoriteShotLookedUp) {
      r.VersionMarker5 = kFavoriteShotLookedUp;
      r.FavoriteShotType = 0;
      r.FavoriteShot.clear();
      ZqHistoricalFavoriteShots::SetHistoricalFavoriteShot(p, slot, place);
    }
    if (r.PlayerType.bytes[0] != 'C' && r.TeamNumber == at.team && TrimmedLength(r.LastName) > 1) {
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
