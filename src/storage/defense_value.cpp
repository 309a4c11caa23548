#include "storage/defense_value.h"

#include <array>
#include <cstddef>
#include <string>

#include "program/program.h"
#include "storage/records/player_record.h"

namespace ZQLOAD {

namespace {

// Inside weight by position 1..5; the man-to-man rating gets the rest. Big men lean on the inside
// rating, guards on the man-to-man rating.
constexpr std::array<double, 6> kInsideWeight = {0.0, 0.069, 0.044, 0.147, 0.539, 0.739};

// The share of the value a player keeps at `position`. The tests run primary, secondary, spot and the
// last match wins, so the spot position outranks the secondary, which outranks the primary.
double PositionFit(const PlayerRecord& player, int position) {
  double reduction = 0.5;
  if (player.PrimaryPosition == position) reduction = 0.0;
  if (player.SecondaryPosition == position) reduction = 0.02;
  if (player.SpotPosition == position) reduction = 0.1;
  return 1.0 - reduction;
}

}  // namespace

double OverallDefenseValue(const PlayerRecord& player, int position) {
  if (position < 1 || position > 5) return 0.0;
  double w = kInsideWeight[static_cast<std::size_t>(position)];
  double value = (1.0 - w) * player.ManDefense + w * player.InsideDefense;
  value *= PositionFit(player, position);
  if (value > 10.0) value = 10.0;
  if (!(value >= 0.0)) value = 0.0;
  return value;
}

void SetOverallDefenseSource(Program& p, std::string_view source) {
  p.defense.OverallDefenseSource = std::string(source);
}

double CalculateOverallDefense(Program& p, int position, int place, TeamSlot slot,
                               std::span<const PlayerRecord> allPlayers) {
  const std::string& source = p.defense.OverallDefenseSource;
  if (source == kDefenseSourcePlayer) {
    if (!slot.InRange() || place < 0 || place >= TeamSlots::kPlacesPerSlot) {
      return 0.0;
    }
    return OverallDefenseValue(p.teamSlots.Player(slot, place), position);
  }
  if (source == kDefenseSourceData) {
    if (place < 0 || static_cast<std::size_t>(place) >= allPlayers.size()) return 0.0;
    return OverallDefenseValue(allPlayers[static_cast<std::size_t>(place)], position);
  }
  return 0.0;
}

}  // namespace ZQLOAD
