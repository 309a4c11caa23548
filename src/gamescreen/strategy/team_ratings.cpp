#include "gamescreen/strategy/team_ratings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/flow/game_tools.h"
#include "program/program.h"

namespace ZQGAMERATINGS {

namespace {

constexpr std::array<const char*, kRatingRows + 1> kLabels = {"",
                                                              "Offense",
                                                              "Offense-Inside",
                                                              "Offense-Outside",
                                                              "Offense-Fastbreak",
                                                              "Passing",
                                                              "Defense-Outside",
                                                              "Defense-Inside",
                                                              "Defense-Force To",
                                                              "Rebounding-Off",
                                                              "Rebounding-Def"};

using base::Ix;

// A side's total of the row; the totals other than outside defence and forcing turnovers are whole
// numbers.
double Total(const Program& p, int row, Side s) {
  const PossessionState& ps = p.session.possession;
  const FlowState& f = p.session.flow;
  switch (row) {
    case 1:
      return ps.CourtRatingTotal[s];
    case 2:
      return f.CourtInsideTotal[s];
    case 3:
      return f.CourtOutsideTotal[s];
    case 4:
      return f.CourtFastbreakTotal[s];
    case 5:
      return ps.CourtPassingTotal[s];
    case 6:
      return ps.CourtDefenseTotal[s];
    case 7:
      return ps.CourtDForceTotal[s];
    case 8:
      return f.CourtInsideDefenseTotal[s];
    case 9:
      return f.CourtOffReboundTotal[s];
    default:
      return f.CourtDefReboundTotal[s];
  }
}

}  // namespace

int RatingLevel(int row, double total) {
  // Rows 6 and 8 work in fractions; the others take the total as a whole number first.
  const double x = (row == 6 || row == 8) ? total : static_cast<double>(numtext::CInt(total));
  double level = 0;
  switch (row) {
    case 1:
      level = (std::floor(x / 10) - 25) / 2 + 5;
      break;
    case 3:
      level = (x - 22) / 2 + 5;
      break;
    case 4:
      level = (x - 18) / 1.5 + 5;
      break;
    case 6:
    case 7:
      level = (x - 25) / 2 + 5;
      break;
    case 9:
      level = (x - 11) / 2 + 5;
      break;
    default:
      level = (x - 18) / 2 + 5;
      break;  // rows 2, 5, 8 and 10
  }
  return std::clamp(numtext::CInt(level), 1, 10);
}

std::vector<std::vector<std::string>> RatingsGrid(Program& p) {
  ZQGAMETOOLS::CalculateCourtRatings(p);
  std::vector<std::vector<std::string>> grid(kRatingRows + 1, std::vector<std::string>(3));
  // Column 1 shows the visitor, column 2 the home team.
  for (Side side : kSides) {
    const int team = p.teamSlots.SlotTeam[side];
    if (team >= 0 && team < static_cast<int>(p.league.Teams.size()))
      grid[0][Ix(SideNumber(side))] = p.league.Teams[Ix(team)].City.rtrimmed();
  }
  for (int row = 1; row <= kRatingRows; ++row) {
    grid[Ix(row)][0] = kLabels[Ix(row)];
    for (Side side : kSides)
      grid[Ix(row)][Ix(SideNumber(side))] = p.settings.RatingWords[Ix(RatingLevel(row, Total(p, row, side)))];
  }
  return grid;
}

}  // namespace ZQGAMERATINGS
