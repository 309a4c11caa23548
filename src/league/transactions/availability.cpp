#include "league/transactions/availability.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "engine/coach/general_manager.h"
#include "league/transactions/league_tools.h"
#include "program/program.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/records/player_record.h"
#include "teams/availability_rule.h"

namespace ZQAVAIL {

namespace {

constexpr std::uint8_t kInactive = 99;

// The real-life minutes a game, whole minutes, 0 without games.
int RealMinutesPerGame(const PlayerRecord& r) {
  const StatLine real = r.Stats[kRealSet];
  if (real.Games < 1) return 0;
  return static_cast<int>(numtext::Int(static_cast<double>(real.Minutes) / real.Games));
}

bool PlaysPosition(const PlayerRecord& r, int k) {
  return r.PrimaryPosition == k || r.SecondaryPosition == k || r.SpotPosition == k;
}

// A stored list value shown at position value - 1 of a list of `count` entries; -1 when outside it.
int ListPosition(int value, int count) { return value >= 1 && value <= count ? value - 1 : -1; }
// A period list: the stored value is the position ("None" = 0).
int PeriodPosition(int value, int last) { return value >= 0 && value <= last ? value : -1; }

std::uint8_t Box(int value) { return value != 0 ? 1 : 0; }

}  // namespace

std::vector<int> RosterPlaces(const Program& p, TeamSlot slot) {
  std::vector<int> places;
  const RosterScreenState& roster = p.roster;
  if (roster.RosterRowCount > 0) {
    const int rows = roster.RosterRowCount < 100 ? roster.RosterRowCount : 100;
    for (int i = 1; i <= rows; ++i) {
      const int place = roster.RosterOrder[static_cast<std::size_t>(i)];
      if (place >= 1 && place <= 30) places.push_back(place);  // a row is checked before it indexes a slot
    }
    return places;
  }
  const int team = p.teamSlots.SlotTeam[slot];
  for (int place = 1; place <= 30; ++place)
    if (team != 0 && p.teamSlots.Player(slot, place).TeamNumber == team) places.push_back(place);
  return places;
}

std::vector<std::string> DisplayRoster(const Program& p, TeamSlot slot) {
  std::vector<std::string> names;
  for (int place : RosterPlaces(p, slot))
    names.push_back(p.teamSlots.Player(slot, place).ShortName.trimmed());
  return names;
}

PlayerView DisplayPlayer(const Program& p, TeamSlot slot, int place) {
  PlayerView v;
  if (place < 1 || place > 30) return v;
  const PlayerRecord& r = p.teamSlots.Player(slot, place);
  v.Shown = true;
  v.DontPlayCrunchTime = r.DontPlayCrunchTime == 1;
  v.PlayAtCrunchTime = r.PlayAtCrunchTime == 1;
  v.DontPlayWhenTired = r.DontPlayWhenTired == 1;
  v.OnlyPlayInBlowouts = r.OnlyPlayInBlowouts == 1;
  v.NeverPlayInBlowouts = r.NeverPlayInBlowouts == 1;
  v.MinutesText = std::to_string(r.UsageMinutes);
  if (r.UsageMinutes > RealMinutesPerGame(r)) {
    v.MinutesRed = true;
    v.MinutesToolTip = " " + r.LastName.trimmed() + " may play tired with this setting. ";
  }
  for (int k = 1; k <= 5; ++k) {
    const auto i = static_cast<std::size_t>(k);
    v.Position[i] = r.PreferredPositions[k] == 1;
    v.PositionRed[i] = v.Position[i] && !PlaysPosition(r, k);
    v.Offense[i] = ListPosition(r.ShotSelection[k], 5);
    v.InactiveStartMonth[i] = PeriodPosition(r.InactiveStartMonth[k], 12);
    v.InactiveStartDay[i] = PeriodPosition(r.InactiveStartDay[k], 31);
    v.InactiveStopMonth[i] = PeriodPosition(r.InactiveStopMonth[k], 12);
    v.InactiveStopDay[i] = PeriodPosition(r.InactiveStopDay[k], 31);
  }
  v.StartMonth = ListPosition(r.AvailableStartMonth, 12);
  v.EndMonth = ListPosition(r.AvailableEndMonth, 12);
  v.StartDay = ListPosition(r.AvailableStartDay, 31);
  v.EndDay = ListPosition(r.AvailableEndDay, 31);
  v.Active = !IsInactive(r);
  return v;
}

std::vector<std::string> MonthEntries(const Program& p, bool withNone) {
  std::vector<std::string> entries;
  if (withNone) entries.emplace_back("None");
  for (int m = 1; m <= 12; ++m) entries.push_back(p.phrases.MonthNames[static_cast<std::size_t>(m)]);
  return entries;
}

std::vector<std::string> DayEntries(bool withNone) {
  std::vector<std::string> entries;
  if (withNone) entries.emplace_back("None");
  for (int d = 1; d <= 31; ++d) entries.push_back(" " + std::to_string(d));
  return entries;
}

std::vector<std::string> OffenseLevels() {
  return {"Rarely", "Less Than Real", "Real Life Frequency", "More Than Real", "Much More Than Real"};
}

void ApplyEdit(Program& p, TeamSlot slot, RosterPlace place, Edit edit, int value, int index) {
  if (place.Number() < 1 || place.Number() > 30) return;
  PlayerRecord& r = p.teamSlots.Player(slot, place);
  const bool row = index >= 1 && index <= 5;
  // A list position becomes the stored value; a position outside its list changes nothing.
  auto listValue = [&](std::uint8_t& field, int count) {
    if (value >= 0 && value < count) field = static_cast<std::uint8_t>(value + 1);
  };
  auto periodValue = [&](FieldArray<std::uint8_t, 1, 5>& field, int last) {
    if (row && value >= 0 && value <= last) field[index] = static_cast<std::uint8_t>(value);
  };
  switch (edit) {
    case Edit::Active: {
      r.Availability = value != 0 ? 0 : kInactive;
      p.teamSlots.PlayerInactive[slot][place.Index()] = value != 0 ? 0 : 1;
      break;
    }
    case Edit::StartMonth:
      listValue(r.AvailableStartMonth, 12);
      break;
    case Edit::StartDay:
      listValue(r.AvailableStartDay, 31);
      break;
    case Edit::EndMonth:
      listValue(r.AvailableEndMonth, 12);
      break;
    case Edit::EndDay:
      listValue(r.AvailableEndDay, 31);
      break;
    case Edit::InactiveStartMonth:
      periodValue(r.InactiveStartMonth, 12);
      break;
    case Edit::InactiveStartDay:
      periodValue(r.InactiveStartDay, 31);
      break;
    case Edit::InactiveStopMonth:
      periodValue(r.InactiveStopMonth, 12);
      break;
    case Edit::InactiveStopDay:
      periodValue(r.InactiveStopDay, 31);
      break;
    // Each of a pair clears the other when ticked; clearing one leaves the other.
    case Edit::PlayAtCrunchTime:
      r.PlayAtCrunchTime = Box(value);
      if (value != 0) r.DontPlayCrunchTime = 0;
      break;
    case Edit::DontPlayCrunchTime:
      r.DontPlayCrunchTime = Box(value);
      if (value != 0) r.PlayAtCrunchTime = 0;
      break;
    case Edit::OnlyPlayInBlowouts:
      r.OnlyPlayInBlowouts = Box(value);
      if (value != 0) r.NeverPlayInBlowouts = 0;
      break;
    case Edit::NeverPlayInBlowouts:
      r.NeverPlayInBlowouts = Box(value);
      if (value != 0) r.OnlyPlayInBlowouts = 0;
      break;
    case Edit::DontPlayWhenTired:
      r.DontPlayWhenTired = Box(value);
      break;
    case Edit::Position:
      if (row) r.PreferredPositions[index] = Box(value);
      break;
    case Edit::ShotSelection:
      if (row && value >= 0 && value < 5) r.ShotSelection[index] = static_cast<std::uint8_t>(value + 1);
      break;
  }
}

void ClearInactiveDates(Program& p, TeamSlot slot, int place) {
  if (place < 1 || place > 30) return;
  PlayerRecord& r = p.teamSlots.Player(slot, place);
  r.InactiveStartMonth.fill(0);
  r.InactiveStartDay.fill(0);
  r.InactiveStopMonth.fill(0);
  r.InactiveStopDay.fill(0);
}

bool SetMinutesText(Program& p, TeamSlot slot, int place, const std::string& text) {
  if (place < 1 || place > 30) return false;
  const double v = numtext::Val(text);
  if (!(v >= 0 && v <= 50)) return false;
  p.teamSlots.Player(slot, place).UsageMinutes = static_cast<std::uint8_t>(numtext::CInt(v));
  return true;
}

bool RealLifeUsageCommand(Program& p, TeamSlot slot, int team) {
  const std::string question = "Reset All Players To Real Life Usage?";
  if (!p.prompts->AskYesNo(question, question)) return false;
  ZQLEAGUETOOLS::SetRealLifeUsagePLAYER(p, slot, team);
  return true;
}

void Ok(Program& p, TeamSlot slot) { ZqGeneralManager::CountRosterAndPayroll(p, slot); }

}  // namespace ZQAVAIL
