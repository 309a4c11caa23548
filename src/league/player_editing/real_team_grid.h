// The grid editor "Real Team Stats": the real-life season totals of every team of the league, the
// team's own (offense) or its opponents' (defense), thirteen counts a team. Switching the type stores
// the grid into the team records in memory; "&Ok" stores it and writes the team file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "league/player_editing/grid_cells.h"

struct Program;

namespace ZQREALTEAM {

// The cell editor takes at most this many characters.
inline constexpr int kMaxCellLength = 4;

class Window {
 public:
  explicit Window(Program& p) : p_(p) {}

  // Each showing: the offense totals the first time, afterwards the type last chosen; the team list
  // and the grid built again from the team records.
  const GridEditing::GridView& Form_Activate();
  // "Offense" (false) or "Defense" (true) chosen: `grid` stored into the line shown, then the chosen
  // line shown.
  const GridEditing::GridView& Option_Click(bool defense, const GridEditing::Grid& grid);
  // "&Ok": `grid` stored and every team record 1..720 written to the team file. The reason, for the
  // user, when the file could not be written (the window then stays open); empty when written.
  std::optional<std::string> SaveCommand_Click(const GridEditing::Grid& grid);

  // The teams in use sorted by name, the row order of the grid.
  const std::vector<int>& Teams() const { return teams_; }
  // "O" while the offense line is shown, "D" while the defense line is; empty before the first showing.
  const std::string& RealTeamStatType() const { return realTeamStatType_; }
  const GridEditing::GridView& view() const { return view_; }

  // Rebuilds the team list and the grid from the team records.
  void DisplayTeams();
  // Stores the grid into the line shown: each count the number in its cell, rounded; a made count only
  // when below its attempts as just stored, and never left above them.
  void SAVESTATS(const GridEditing::Grid& grid);

 private:
  int Line() const { return realTeamStatType_ == "D" ? 2 : 1; }

  Program& p_;
  std::string realTeamStatType_;
  std::vector<int> teams_;
  GridEditing::GridView view_;
};

}  // namespace ZQREALTEAM
