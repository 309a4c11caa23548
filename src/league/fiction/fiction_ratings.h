// The default rating routines as the fictional player generator runs them.
#pragma once

struct Program;
struct PlayerRecord;

namespace ZqFictionTools {

// Rates a fictional player from his real statistics line: every default rating and his salary, in the
// routines' fixed order (scoring, real inside, shooting, passing, rebounding, defence, all-season,
// durability, sportsmanship, salary, clutch, dunk, salary), with the era averages of his season in
// place of his team's own figures and the adjustments for men.
void RateFictionalPlayer(Program& p, PlayerRecord& player);

}  // namespace ZqFictionTools
