#include "teams/second_correction_table.h"

#include <cstring>
#include <string_view>

#include "base/cp1252.h"
#include "base/numtext.h"
#include "storage/records/player_record.h"

namespace ZQLOADTEAM {
namespace {

// A numeric field of the record, with its stored width. A 16-bit field of the packed record may lie at
// an odd address: it is read and written through memcpy, never through an int16_t pointer.
struct NumberField {
  std::uint8_t* byte = nullptr;
  void* integer = nullptr;
};

NumberField NumberAt(PlayerRecord& r, SecondCorrectionField f) {
  StatLine& real = r.Stats[kRealSet];
  using F = SecondCorrectionField;
  switch (f) {
    case F::RealGames:
      return {nullptr, &real.Games};
    case F::RealMinutes:
      return {nullptr, &real.Minutes};
    case F::RealThreesMade:
      return {nullptr, &real.ThreesMade};
    case F::RealFreeThrowsAttempted:
      return {nullptr, &real.FreeThrowsAttempted};
    case F::RealFreeThrowsMade:
      return {nullptr, &real.FreeThrowsMade};
    case F::RealRebounds:
      return {nullptr, &real.Rebounds};
    case F::RealSteals:
      return {nullptr, &real.Steals};
    case F::Age:
      return {&r.Age, nullptr};
    case F::SecondaryPosition:
      return {&r.SecondaryPosition, nullptr};
    case F::SpotPosition:
      return {&r.SpotPosition, nullptr};
    case F::PassingRating:
      return {&r.PassingRating, nullptr};
    case F::OffenseRating:
      return {&r.OffenseRating, nullptr};
    case F::InsideRating:
      return {&r.InsideRating, nullptr};
    case F::OutsideRating:
      return {&r.OutsideRating, nullptr};
    case F::FastbreakRating:
      return {&r.FastbreakRating, nullptr};
    case F::RealInsidePct:
      return {&r.RealInsidePct, nullptr};
    case F::DefReboundRating:
      return {&r.DefReboundRating, nullptr};
    case F::ManDefense:
      return {&r.ManDefense, nullptr};
    case F::InsideDefense:
      return {&r.InsideDefense, nullptr};
    case F::FirstName:
    case F::LastName:
    case F::ShortName:
      break;
  }
  return {};
}

FixedText<15>* NameAt(PlayerRecord& r, SecondCorrectionField f) {
  switch (f) {
    case SecondCorrectionField::FirstName:
      return &r.FirstName;
    case SecondCorrectionField::LastName:
      return &r.LastName;
    case SecondCorrectionField::ShortName:
      return &r.ShortName;
    default:
      return nullptr;
  }
}

bool Holds(PlayerRecord& r, const SecondCorrectionGuard& g) {
  const NumberField n = NumberAt(r, g.Field);
  if (n.byte == nullptr && n.integer == nullptr) return false;
  std::int16_t stored = 0;
  if (n.integer != nullptr) std::memcpy(&stored, n.integer, sizeof stored);
  const std::int32_t value = n.byte != nullptr ? *n.byte : stored;
  switch (g.Comparison) {
    case SecondCorrectionGuard::Test::LessThan:
      return value < g.Value;
    case SecondCorrectionGuard::Test::Equal:
      return value == g.Value;
    case SecondCorrectionGuard::Test::GreaterThan:
      return value > g.Value;
  }
  return false;
}

bool SeasonHolds(const SecondCorrectionRow& row, int baseYear) {
  switch (row.Season) {
    case SecondCorrectionSeason::Any:
      return true;
    case SecondCorrectionSeason::Equal:
      return baseYear == row.Year;
    case SecondCorrectionSeason::AtLeast:
      return baseYear >= row.Year;
    case SecondCorrectionSeason::Below:
      return baseYear < row.Year;
  }
  return false;
}

// The first five characters of the last name as stored, leading blanks included.
std::string StoredLastNameHead(const PlayerRecord& r) {
  char head[5];
  std::memcpy(head, r.LastName.bytes, sizeof head);
  for (char& c : head) {
    if (c == '\0') c = ' ';
  }
  return base::Cp1252ToUtf8(std::string_view(head, sizeof head));
}

bool KeyMatches(const PlayerRecord& r, const SecondCorrectionRow& row) {
  const std::string first = r.FirstName.trimmed();
  const std::string last = r.LastName.trimmed();
  switch (row.Key) {
    case SecondCorrectionKey::FullName:
      return first + " " + last == row.Name;
    case SecondCorrectionKey::JoinedName:
      return first + last == row.Name;
    case SecondCorrectionKey::ShortName:
      return r.ShortName.trimmed() == row.Name;
    case SecondCorrectionKey::SplitName:
      return last == row.LastName && first == row.FirstName;
    case SecondCorrectionKey::NameFragments:
      return numtext::Right(first, 3) == row.FirstName && StoredLastNameHead(r) == row.LastName;
  }
  return false;
}

void Assign(PlayerRecord& r, const SecondCorrectionAssignment& a) {
  if (a.Guard && !Holds(r, *a.Guard)) return;
  if (FixedText<15>* name = NameAt(r, a.Field)) {
    name->set(a.Text);
    return;
  }
  const NumberField n = NumberAt(r, a.Field);
  if (n.byte != nullptr) *n.byte = numtext::ToByte(a.Value);
  if (n.integer != nullptr) {
    const std::int16_t stored = numtext::ToInt16(a.Value);
    std::memcpy(n.integer, &stored, sizeof stored);
  }
}

}  // namespace

std::span<const SecondCorrectionRow> BuiltInSecondCorrectionTable() { return {}; }

void ApplySecondCorrectionTable(PlayerRecord& r, std::span<const SecondCorrectionRow> rows) {
  for (const SecondCorrectionRow& row : rows) {
    if (!KeyMatches(r, row) || !SeasonHolds(row, r.BaseYear)) continue;
    if (row.Guard && !Holds(r, *row.Guard)) continue;
    for (const SecondCorrectionAssignment& a : row.Assignments) Assign(r, a);
  }
}

}  // namespace ZQLOADTEAM
