// The bench panel's quick lineup buttons: one press puts five new players on court for the deciding
// side, from the depth chart ("Enter Starters") or from one of the seven special-situation lineups the
// roster screen keeps in the player records. The lineup is checked only when the bench is closed.
#pragma once

#include <array>

struct Program;

namespace ZQGAMESCREEN {

// The captions of the buttons QuickLineup 0..7.
inline constexpr std::array<const char*, 8> kQuickLineupCaptions{
    "Enter Starters",    "Blowout Lineup",   "Offense Lineup", "Three Point Lineup",
    "Free Throw Lineup", "Fastbreak Lineup", "Defense Lineup", "Press Lineup"};

// Button `index` (0..7): empties the deciding side's five court slots and fills them. Index 0 takes for
// each position the eligible player ranked best there (the first of equal ranks; one player may fill
// two slots); index 1..7 puts each eligible player whose lineup byte `index` holds a slot 1..5 into that
// slot (the last one claiming it). A slot nobody fills stays empty. A player marked inactive in his
// record is made inactive for the game. True when the panel is to be redrawn (ShowBenchScreen).
bool QuickLineup_Click(Program& p, int index);

}  // namespace ZQGAMESCREEN
