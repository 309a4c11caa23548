// The highlight pass after a game that is not an exhibition: every game player's games-out counter
// goes down by one game, and each remarkable fact of a player's game (an injury, an ejection, a big
// stat line, many turnovers, hot shooting) gives one highlight line.
#pragma once

#include <string>
#include <vector>

struct Program;
struct StatLine;

namespace ZQGAMEDONEMODULE {

// The stat-line fact of a game line (" 31 Pts, 12 Reb"), or "" when the line does not qualify (30
// points, 15 rebounds, 10 assists, 5 blocks or 5 steals).
std::string StatLineFact(const StatLine& game);

// The facts of one player's game, in order: " Injured", " Ejected", the stat line, turnovers, field
// goals, three-pointers and free throws.
std::vector<std::string> PlayerFacts(const StatLine& game, bool injured, bool ejected);

// One highlight line of the game: the club and player part and the fact; the date part is
// p.session.postgame.HighlightDate.
struct HighlightLine {
  std::string subject;
  std::string fact;
};

// Does nothing for an exhibition. Otherwise sets p.session.postgame.HighlightDate, lowers every games-out
// counter of sides 1 and 2 (places 1..30) that is above 0, and returns the game's highlight lines
// in order: side 1 then 2, place 1 to 30, each player's facts in
// order. Only a player of the side's team who played gives lines; HighlightSubject is left at the last
// player who gave one.
std::vector<HighlightLine> RunHighlightPass(Program& p);

// Appends the lines to ZqHighlights.txt as AddHighlightLine does one by one, in one write.
void AddHighlightLines(Program& p, const std::string& datePrefix, const std::vector<HighlightLine>& lines);

}  // namespace ZQGAMEDONEMODULE
