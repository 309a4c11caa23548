// The computer general manager: the free agent that the team drafting should take, from the pool's
// draft values, the roster's weakness at each position, a random term, the positions the roster fills,
// the general manager's preferences while the roster is small, and the league's eligibility ranges.
#pragma once

#include <array>

struct Program;
struct PlayerRecord;

namespace ZQDRAFTFORM {

struct DraftRoom;

// The drafting team's roster as the choice weighs it.
struct RosterNeeds {
  int team = 0;
  int players = 0;                   // roster players found (n)
  std::array<int, 6> counts{};       // by primary position 0..5 (0: none or outside 1..5)
  std::array<double, 6> strength{};  // 1 plus the summed strength at positions 1..5; [0] the room's
  double maxStrength = 0;            // the largest of 0 and strength 1..5
};

// The strength of one roster player from his real statistics line and defence, scaled by his playing
// time and his share of his season's games (1 when the era year has no games).
double RosterStrength(const Program& p, const PlayerRecord& player);

// Loads team `team` into slot 1 (SlotIndex 1, CurrentTeam `team`) and weighs its roster; the strength of
// players without a position 1..5 is added to room.PositionStrength0.
RosterNeeds ReadRoster(Program& p, DraftRoom& room, int team);

// The choice value of pool player i (1..AllPlayersCount): his draft value times the need at his
// position, plus 3 r1 + 3 r2, the position-fill factor, the preferences when the roster is below k2 + 3
// players, and 0 when he is outside an eligibility range. Draws r1, r2, then k (1..5, only with a
// position and more than five players), then k2 (1..7). A strength of 0 or less divides as 1.
double ChoiceValue(Program& p, DraftRoom& room, const RosterNeeds& roster, int i);

// The choice for p.draft.DraftPickTeam, left in p.draft.SuggestedPlayer and returned: the pool free
// agent with the highest choice value above 0 (the lower index among equals), 0 when there is none.
// With no league team (1..720) drafting it says "No Team Selected!" and changes nothing.
int ComputerSuggestPlayer(Program& p, DraftRoom& room);

}  // namespace ZQDRAFTFORM
