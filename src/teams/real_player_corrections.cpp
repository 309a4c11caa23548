#include "teams/real_player_corrections.h"

#include "base/numtext.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace ZQLOADTEAM {
namespace {

void SetWindow(PlayerRecord& r, const std::optional<SeasonDate>& start,
               const std::optional<SeasonDate>& end) {
  if (start) {
    r.AvailableStartMonth = start->Month;
    r.AvailableStartDay = start->Day;
  }
  if (end) {
    r.AvailableEndMonth = end->Month;
    r.AvailableEndDay = end->Day;
  }
}

// The current value of a field, on its stored width.
std::int32_t FieldValue(const PlayerRecord& r, CorrectionField field) {
  const StatLine& real = r.Stats[kRealSet];
  switch (field) {
    case CorrectionField::RealFieldGoalsAttempted:
      return real.FieldGoalsAttempted;
    case CorrectionField::RealFieldGoalsMade:
      return real.FieldGoalsMade;
    case CorrectionField::RealThreesAttempted:
      return real.ThreesAttempted;
    case CorrectionField::RealThreesMade:
      return real.ThreesMade;
    case CorrectionField::RealFreeThrowsMade:
      return real.FreeThrowsMade;
    case CorrectionField::Salary:
      return r.Salary;
    case CorrectionField::Age:
      return r.Age;
    case CorrectionField::HeightInches:
      return r.HeightInches;
    case CorrectionField::PrimaryPosition:
      return r.PrimaryPosition;
    case CorrectionField::SecondaryPosition:
      return r.SecondaryPosition;
    case CorrectionField::SpotPosition:
      return r.SpotPosition;
    case CorrectionField::MoveSecondaryToSpot:
      return r.SecondaryPosition;
    case CorrectionField::OffenseRating:
      return r.OffenseRating;
    case CorrectionField::InsideRating:
      return r.InsideRating;
    case CorrectionField::RealInsidePct:
      return r.RealInsidePct;
    case CorrectionField::DefReboundRating:
      return r.DefReboundRating;
    case CorrectionField::OffReboundRating:
      return r.OffReboundRating;
    case CorrectionField::ForceTurnoverRating:
      return r.ForceTurnoverRating;
    case CorrectionField::SportsmanshipRating:
      return r.SportsmanshipRating;
    case CorrectionField::ManDefense:
      return r.ManDefense;
    case CorrectionField::InsideDefense:
      return r.InsideDefense;
  }
  return 0;
}

// Stores a value into a field, kept within the field's range.
void SetField(PlayerRecord& r, CorrectionField field, std::int32_t value) {
  StatLine& real = r.Stats[kRealSet];
  const std::int16_t i16 = numtext::ToInt16(value);
  const std::uint8_t u8 = numtext::ToByte(value);
  switch (field) {
    case CorrectionField::RealFieldGoalsAttempted:
      real.FieldGoalsAttempted = i16;
      break;
    case CorrectionField::RealFieldGoalsMade:
      real.FieldGoalsMade = i16;
      break;
    case CorrectionField::RealThreesAttempted:
      real.ThreesAttempted = i16;
      break;
    case CorrectionField::RealThreesMade:
      real.ThreesMade = i16;
      break;
    case CorrectionField::RealFreeThrowsMade:
      real.FreeThrowsMade = i16;
      break;
    case CorrectionField::Salary:
      r.Salary = value;
      break;
    case CorrectionField::Age:
      r.Age = u8;
      break;
    case CorrectionField::HeightInches:
      r.HeightInches = u8;
      break;
    case CorrectionField::PrimaryPosition:
      r.PrimaryPosition = u8;
      break;
    case CorrectionField::SecondaryPosition:
      r.SecondaryPosition = u8;
      break;
    case CorrectionField::SpotPosition:
      r.SpotPosition = u8;
      break;
    case CorrectionField::MoveSecondaryToSpot:
      r.SpotPosition = r.SecondaryPosition;
      r.SecondaryPosition = 0;
      break;
    case CorrectionField::OffenseRating:
      r.OffenseRating = u8;
      break;
    case CorrectionField::InsideRating:
      r.InsideRating = u8;
      break;
    case CorrectionField::RealInsidePct:
      r.RealInsidePct = u8;
      break;
    case CorrectionField::DefReboundRating:
      r.DefReboundRating = u8;
      break;
    case CorrectionField::OffReboundRating:
      r.OffReboundRating = u8;
      break;
    case CorrectionField::ForceTurnoverRating:
      r.ForceTurnoverRating = u8;
      break;
    case CorrectionField::SportsmanshipRating:
      r.SportsmanshipRating = u8;
      break;
    case CorrectionField::ManDefense:
      r.ManDefense = u8;
      break;
    case CorrectionField::InsideDefense:
      r.InsideDefense = u8;
      break;
  }
}

bool GuardHolds(const PlayerRecord& r, const CorrectionGuard& guard) {
  const std::int32_t value = FieldValue(r, guard.Field);
  switch (guard.Test) {
    case GuardTest::Equals:
      return value == guard.Value;
    case GuardTest::LessThan:
      return value < guard.Value;
    case GuardTest::AtMost:
      return value <= guard.Value;
  }
  return false;
}

void TradeWindows(PlayerRecord& r, const std::string& city, bool transactionDates,
                  const RealPlayerCorrections& tables) {
  if (!(r.AvailableStartMonth == 1 && r.BaseYear == tables.TradeWindowSeason && r.AvailableEndMonth == 12 &&
        transactionDates)) {
    return;
  }
  const std::string last = r.LastName.trimmed();
  for (const TradeWindowEntry& e : tables.TradeWindows) {
    if (e.City == city && e.LastName == last) {
      SetWindow(r, e.Start, e.End);
      return;
    }
  }
}

bool KeyMatches(const PlayerRecord& r, const PlayerCorrection& row) {
  const std::string first = r.FirstName.trimmed();
  const std::string last = r.LastName.trimmed();
  if (!row.FullName.empty()) return first + " " + last == row.FullName;
  return first == row.FirstName && last == row.LastName;
}

void PlayerCorrections(PlayerRecord& r, const std::string& city, const RealPlayerCorrections& tables) {
  for (const PlayerCorrection& row : tables.Players) {
    const bool name = KeyMatches(r, row);
    const bool season = !row.Season || r.BaseYear == *row.Season;
    const bool guard = !row.Guard || GuardHolds(r, *row.Guard);
    if (!(name && season && guard)) continue;
    for (const CorrectionAssignment& a : row.Assignments) SetField(r, a.Field, a.Value);
    for (const CityWindow& w : row.CityWindows) {
      if (w.City == city) SetWindow(r, w.Start, w.End);
    }
  }
}

void NameRepairs(PlayerRecord& r, const RealPlayerCorrections& tables) {
  for (const NameRepair& n : tables.NameRepairs) {
    if (r.LastName.trimmed() != n.SingleName) continue;
    r.FirstName = n.SingleName;
    r.ShortName = n.SingleName;
    r.LastName = n.FamilyName;
    if (r.BaseYear == n.Season) r.SecondaryPosition = n.SecondaryPosition;
  }
}

}  // namespace

const RealPlayerCorrections& BuiltInRealPlayerCorrections() {
  static const RealPlayerCorrections kTables{};
  return kTables;
}

void ApplyRealPlayerCorrections(Program& p, LoadedSlot at, int place, const RealPlayerCorrections& tables) {
  PlayerRecord& r = p.teamSlots.Player(at.slot, place);
  const std::string city = p.league.Teams.at(static_cast<std::size_t>(at.team)).City.trimmed();
  TradeWindows(r, city, p.league.LeagueRules.UseTransactionDates == 1, tables);
  PlayerCorrections(r, city, tables);
  NameRepairs(r, tables);
}

}  // namespace ZQLOADTEAM
