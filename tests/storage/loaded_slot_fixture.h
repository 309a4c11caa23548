// A Program with team 5 loaded in slot 1 (in memory only; the passes are given the slot and team):
// helpers to put players at roster places and to script draws of ZQLOAD::RandomNumber.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "support/draws.h"
#include "teams/post_load_slot.h"

namespace loaded_slot_test {

class LoadedSlotTest : public ::testing::Test {
 protected:
  static constexpr int kTeam = 5;

  LoadedSlotTest() { useSlot(TeamSlot{1}); }

  void useSlot(TeamSlot slot) {
    slot_ = slot;
    p.teamSlots.SlotTeam[slot] = kTeam;
  }
  TeamSlot slot() const { return slot_; }
  // The slot and team that the passes are given.
  ZQLOADTEAM::LoadedSlot loaded() const { return {slot_, kTeam}; }

  // A player of team 5 at `place` of the current slot, with id 100 + place.
  PlayerRecord& addPlayer(int place, const std::string& shortName = "Player") {
    PlayerRecord& r = at(place);
    r = PlayerRecord{};
    r.ShortName = shortName;
    r.LastName = shortName;
    r.BaseYear = 1986;
    r.PlayerId = static_cast<std::int16_t>(100 + place);
    r.TeamNumber = kTeam;
    r.PlayerType = "P";
    return r;
  }
  PlayerRecord& at(int place) { return p.teamSlots.Player(slot(), place); }
  TeamRecord& team(int n = kTeam) { return p.league.Teams.at(static_cast<std::size_t>(n)); }
  int& inactive(int place) { return p.teamSlots.PlayerInactive[slot()][static_cast<std::size_t>(place)]; }
  int& dateInactive(int place) {
    return p.teamSlots.PlayerDateInactive[slot()][static_cast<std::size_t>(place)];
  }

  // Queues RandomNumber results as (k, n) pairs and plain fractions.
  void scriptR(std::initializer_list<std::pair<int, int>> draws) { testing_draws::Script(p, draws); }
  void scriptF(float f) { p.rng.script(f); }

  void startGame(GameType type) {
    p.session.flags.GameInProgress = true;
    p.session.flags.GameType = type;
  }

  Program p;
  TeamSlot slot_{1};
};

}  // namespace loaded_slot_test
