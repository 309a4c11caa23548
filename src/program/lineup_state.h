// The lineup chooser of the game in progress: the caller's request, the sides' substitution options,
// the lineups before the call, the markers of who was taken off and why, the moment's blowout flag
// (the crunch-time flag it works out again is the game flow's), and the per-call values the removal
// and fill rules share. Sized once, so that a lineup call allocates nothing.
//
// Sides are 1 (visitor) and 2 (home); players are roster places 1..30 of a side; court slots 1..5.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "program/game_state.h"
#include "program/game_tables.h"
#include "program/side.h"
#include "program/team_slot.h"

struct LineupState {
  Side NarrateSideFrom = Side::Visitor;  // the sides the call recomputes
  Side NarrateSideTo = Side::Home;
  BySideSlot<int> PrevOnCourt{};  // the lineups when the call began
  int Blowout = 0;  // 1 while the margin makes the game a blowout (the possession step's GameDecided)
  int LineupPass = 0;             // pass counter of the current call
  int LineupPassLimit = 6;        // passes in which the computer lineup reset may run
  BySide<int> PlayersUsed{};      // players of the side who have played in this game
  // Who the current call took off (1): on reaching the foul-out limit, for foul trouble, tired. Bytes, side
  // by side, so that a call clears all three in one small block.
  BySidePlace<std::uint8_t> FouledOutNow{}, SubbedForFoulTrouble{}, SubbedTired{};
  // The commentary reported a change in the current pass: nothing reads it (no Part of the game screen
  // reads it).
  bool LineupChanged = false;

  // The sides' substitution options (1 = on) and a substitution asked for by the user.
  BySide<int> UseRotationGrid{}, AutoSubTired{}, AutoSubFoulTrouble{}, SubRequested{};

  // The moment (period and game clock) of the last narration considered; cleared at game start.
  bool NarrationStampSet = false;
  int NarrationStampPeriod = 0;
  std::int32_t NarrationStampClock = 0;
  std::string SubstitutionCallText;  // the spoken substitution sentence; the presenter empties it

  // Values of one call, shared by the removal rules, the fill and the corrections.
  bool EarlyInPeriod = false;
  int RotationPeriod = 1;
  int RotationMinute = 1;
  int FoulTroubleLimit = 99;
  std::int32_t LateClock = 99999;
  BySideSlot<int> PositionOrder{};             // the order the empty slots are filled in
  bool HalfTimePass = false;                   // the pass is the half-time reset's
  bool HalfTimeResetDone = false;              // the call has emptied the courts for the second half
  int RotationPlaced = 0;                      // the last side's rotation placement put a player on
  int RefillCount = 0;                         // fills of the current side, tired exchanges included
  // The roster places of each side's players in roster order, read once per call that runs its passes:
  // nothing in a call moves a player to another team. A fast-mode call keeps them for the calls after it
  // while the side holds the same team, as nothing in a fast-mode game changes a record's team.
  struct SidePlaces {
    std::array<int, 30> places{};
    int count = 0;
    bool kept = false;  // read in fast mode, for `team`
    int team = 0;
    // Bit k: places[k] had a rotation grid cell set or was inactive by his record when the places were
    // read. Between the lineup calls of a fast-mode game nothing sets a cell or makes a record inactive
    // (the rotation placement only clears cells), so a kept mask holds every member it must look at.
    std::uint32_t rotationMembers = 0;
  };
  BySide<SidePlaces> Members{};

  // The computer general manager's counts per team slot 0..4 and the payroll of the slot counted last
  // (the in-game injury check reads a side's active players at its team slot).
  SlotTable<int> RosterPlayerCount{}, ActivePlayerCount{};
  std::int32_t TeamPayroll = 0;
  bool ForceRosterToLimit = false;  // the league tool brings every roster to the limit

  // The five each side's position exchanges last started from and the five they made of it, kept with
  // what the exchanges read of each player (his three positions, his depth at positions 1..5 and
  // whether he is inactive), so that the same five with the same bytes are rearranged without the
  // scores being worked out again (see PositionExchanges).
  // Each player's position scores are kept by his place with the bytes they were worked out from, so that
  // a five that changed scores again only the players whose bytes are new (bit n of `scored`: place n's).
  struct ExchangeMemo {
    bool valid = false;
    ByCourtSlot<int> from{}, to{};
    ByCourtSlot<std::array<std::uint8_t, 9>> bytes{};
    std::uint32_t scored = 0;
    ByPlace<std::array<std::uint8_t, 9>> scoredBytes{};
    ByPlace<std::array<int, 6>> scores{};
  };
  BySide<ExchangeMemo> ExchangeMemos{};
};
