#include "teams/usage_preferences.h"

#include <cstdint>

#include "base/numtext.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "teams/post_load_slot.h"

namespace ZQLOADTEAM {
namespace {

constexpr std::uint8_t kPreferencesSet = 33;
constexpr std::uint8_t kUsageSet = 33;

void SetPreferredPositions(PlayerRecord& r) {
  r.PreferredPositions.fill(0);
  for (const int position : {r.PrimaryPosition, r.SecondaryPosition, r.SpotPosition}) {
    if (position >= 1 && position <= 5) r.PreferredPositions[position] = 1;
  }
}

void SetUsageFlags(PlayerRecord& r, double m) {
  const double f = r.PlayerType.str() == "C" ? 40 : 48;
  r.OnlyPlayInBlowouts = 0;
  r.NeverPlayInBlowouts = 0;
  r.PlayAtCrunchTime = 0;
  r.DontPlayCrunchTime = 0;
  r.DontPlayWhenTired = 1;
  if (f - m < 1) r.DontPlayWhenTired = 0;
  if (f - m > 3 && m / f > 0.75) r.NeverPlayInBlowouts = 1;
  if (m / f < 0.2) r.OnlyPlayInBlowouts = 1;
  if (m / f < 0.4) r.DontPlayCrunchTime = 1;
  if (m / f > 0.7) r.PlayAtCrunchTime = 1;
}

}  // namespace

void SetUsagePreferences(Program& p, LoadedSlot at) {
  for (int place = 1; place <= 30; ++place) {
    PlayerRecord& r = p.teamSlots.Player(at.slot, place);
    if (r.TeamNumber != at.team) continue;
    const StatLine& real = r.Stats[kRealSet];
    const double m = real.Games > 0 ? static_cast<double>(real.Minutes) / real.Games + 0.75 : 0.0;
    if (r.VersionMarker18 != kPreferencesSet) {
      r.VersionMarker18 = kPreferencesSet;
      // Kept (a): a damaged line gives minutes outside the byte, whose overflow ends the load: 0..255.
      r.UsageMinutes = numtext::ToByte(numtext::Int(m));
      SetPreferredPositions(r);
    }
    if (r.UsageMarker != kUsageSet) {
      r.UsageMarker = kUsageSet;
      SetUsageFlags(r, m);
    }
  }
}

}  // namespace ZQLOADTEAM
