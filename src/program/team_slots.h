// The loaded teams: up to five team slots of players, the game plans by team number and the daily
// lineups of the loaded players.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "program/league_limits.h"
#include "program/roster_place.h"
#include "program/side.h"
#include "program/team_slot.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/player_record.h"

struct TeamSlots {
  static constexpr int kSlotCount = TeamSlot::kCount;  // slots 0..4; game sides use 1 (visitor) and 2 (home)
  static constexpr int kPlacesPerSlot = RosterPlace::kCount;  // places 0..31; roster places are 1..30

  // TeamPlayers at slot * 32 + place.
  std::vector<PlayerRecord> TeamPlayers = std::vector<PlayerRecord>(kSlotCount * kPlacesPerSlot);
  SlotTable<std::int16_t> SlotTeam{};  // the team number held in each slot
  TeamSlot SlotIndex;                  // the team slot being loaded, saved or used
  int CurrentTeam = 0;  // the team number the team loader and the team windows work on
  // By team number 0..721.
  std::vector<GamePlanRecord> GamePlans = std::vector<GamePlanRecord>(kGamePlanTeams);
  // DailyLineups at slot * 32 + place.
  std::vector<DailyLineupRecord> DailyLineups = std::vector<DailyLineupRecord>(kSlotCount * kPlacesPerSlot);

  // Per-slot tables by [slot 0..4][place 0..31], filled for a slot by the team loader.
  template <class T>
  using BySlot = SlotTable<std::array<T, kPlacesPerSlot>>;
  BySlot<std::string> PlayerNicknames{};  // the nickname narration and speech use
  BySlot<int> PlayerInactive{};           // 1 = inactive for the game being prepared or played
  BySlot<int> PlayerDateInactive{};       // 1 = outside his availability on the current date
  BySlot<double> ShootingForm{};          // this game's shooting form, -0.055 to 0.055
  // Two-point shot shares: how a player's two-point attempts divide among five kinds of shot.
  BySlot<double> PutbackShare{}, FastbreakShare{}, InsideShare{}, OutsideShare{}, DriveShare{};
  // Playing-time targets in tenths of a second of game clock, and each player's value 0..10.
  BySlot<std::int16_t> MinutesTarget{}, RestTarget{}, LineupPlayTarget{}, LineupRestTarget{};
  BySlot<double> PlayerValue{};

  // A game side's players are those of its slot. Checked against the table's fixed size (the engine
  // asks for players thousands of times a step; the table's own size would be worked out by a division
  // each time).
  PlayerRecord& Player(TeamSlot slot, int place) { return TeamPlayers[PlayerIndex(slot, place)]; }
  const PlayerRecord& Player(TeamSlot slot, int place) const { return TeamPlayers[PlayerIndex(slot, place)]; }
  PlayerRecord& Player(TeamSlot slot, RosterPlace place) { return Player(slot, place.Number()); }
  const PlayerRecord& Player(TeamSlot slot, RosterPlace place) const { return Player(slot, place.Number()); }

  std::size_t PlayerIndex(TeamSlot slot, int place) const {
    assert(TeamPlayers.size() == kPlayerCount);
    const auto i = static_cast<std::size_t>(slot.Number() * kPlacesPerSlot + place);
    if (i >= kPlayerCount) [[unlikely]]
      NoSuchPlace(slot.Number(), place);
    return i;
  }
  static constexpr std::size_t kPlayerCount = kSlotCount * kPlacesPerSlot;

 private:
  // Out of line, so that the index's check stays small enough to be written out wherever it is read.
  [[noreturn, gnu::cold, gnu::noinline]] static void NoSuchPlace(int slot, int place) {
    throw std::out_of_range("no team slot place " + std::to_string(slot) + "/" + std::to_string(place));
  }
};
