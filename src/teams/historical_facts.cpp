#include "teams/historical_facts.h"

#include <string>
#include <vector>

#include "program/program.h"
#include "teams/historical_fact_tables.h"
#include "storage/records/player_record.h"

namespace {

// The player at `place` of `slot`, or none when either is out of range.
PlayerRecord* PlayerAt(Program& p, TeamSlot slot, int place) {
  if (!slot.InRange() || place < 0 || place >= TeamSlots::kPlacesPerSlot) {
    return nullptr;
  }
  return &p.teamSlots.Player(slot, place);
}

// Stores the first and last names back without their blanks and returns the table key built of them.
std::string TrimNamesAndBuildKey(PlayerRecord& r) {
  const std::string first = r.FirstName.trimmed();
  const std::string last = r.LastName.trimmed();
  r.FirstName.set(first);
  r.LastName.set(last);
  return first + " " + last;
}

}  // namespace

namespace ZqHistoricalUniformNumbers {

const std::vector<Entry>& BuiltInTable() {
  static const std::vector<Entry> table;
  return table;
}

std::string SetHistoricalUniformNumber(Program& p, TeamSlot slot, int place,
                                       const std::vector<Entry>& table) {
  PlayerRecord* r = PlayerAt(p, slot, place);
  if (r == nullptr) return {};
  const std::string key = TrimNamesAndBuildKey(*r);
  std::string found;
  for (const Entry& e : table) {
    if (e.FullName != key) continue;
    const bool late = !e.NumberFrom1971.empty() && r->BaseYear > kLastEarlyYear;
    found = late ? e.NumberFrom1971 : e.Number;
    break;
  }
  if (!found.empty()) r->UniformNumber.set(found);
  return found;
}

void SetHistoricalUniformNumber(Program& p, TeamSlot slot, int place) {
  SetHistoricalUniformNumber(p, slot, place, BuiltInTable());
}

}  // namespace ZqHistoricalUniformNumbers

namespace ZqHistoricalNicknames {

const std::vector<Entry>& BuiltInTable() {
  static const std::vector<Entry> table;
  return table;
}

std::string SetHistoricalNickname(Program& p, TeamSlot slot, int place, const std::vector<Entry>& table) {
  PlayerRecord* r = PlayerAt(p, slot, place);
  if (r == nullptr) return {};
  const std::string key = TrimNamesAndBuildKey(*r);
  std::string found;
  for (const Entry& e : table) {
    if (e.FullName == key) {
      found = e.Nickname;
      break;
    }
  }
  if (!found.empty()) {
    r->Nickname.set(found);
    p.teamSlots.PlayerNicknames[slot][static_cast<std::size_t>(place)] = found;
  }
  return found;
}

void SetHistoricalNickname(Program& p, TeamSlot slot, int place) {
  SetHistoricalNickname(p, slot, place, BuiltInTable());
}

}  // namespace ZqHistoricalNicknames

namespace ZqHistoricalFavoriteShots {

const std::vector<Entry>& BuiltInTable() {
  static const std::vector<Entry> table;
  return table;
}

std::string SetHistoricalFavoriteShot(Program& p, TeamSlot slot, int place, const std::vector<Entry>& table) {
  PlayerRecord* r = PlayerAt(p, slot, place);
  if (r == nullptr) return {};
  const std::string key = TrimNamesAndBuildKey(*r);
  std::string found;
  std::uint8_t kind = 0;
  for (const Entry& e : table) {
    if (e.FullName == key || (!e.OtherFullName.empty() && e.OtherFullName == key)) {
      found = e.Shot;
      kind = e.Kind;
      break;
    }
  }
  r->FavoriteShotType = kind;
  r->FavoriteShot.set(found);
  return found;
}

void SetHistoricalFavoriteShot(Program& p, TeamSlot slot, int place) {
  SetHistoricalFavoriteShot(p, slot, place, BuiltInTable());
}

}  // namespace ZqHistoricalFavoriteShots
