#include "gamescreen/setup/preview.h"

#include "base/index.h"
#include "base/numtext.h"
#include "program/program.h"

namespace ZqUpcomingGamePreview {

namespace {

using base::Ix;

// A grid cell's text, empty when the grid has no such cell.
std::string Cell(const DashboardTable& grid, int row, int col) {
  if (row < 0 || row >= grid.Rows() || col < 0 || col >= grid.Cols()) return "";
  return grid.At(row, col);
}

}  // namespace

std::string TeamCaption(const Program& p, int team) {
  if (team < 1 || Ix(team) >= p.league.Teams.size()) return "";
  const TeamRecord& t = p.league.Teams.at(Ix(team));
  std::string caption = t.City.trimmed();
  if (t.Wins + t.Losses > 0) {
    caption +=
        " " + numtext::CStr(static_cast<int>(t.Wins)) + "-" + numtext::CStr(static_cast<int>(t.Losses));
  }
  return caption;
}

PreviewView Activate(Program& p, int gridRow) {
  PreviewView v;
  const int game = p.session.game.CurrentGame;
  v.CloseAtOnce = game == 0;
  p.gameStart.PlayNowChosen = 0;
  // A game number outside the schedule shows nobody.
  const std::vector<ScheduleGameRecord>& schedule = p.league.Schedule;
  if (game >= 0 && Ix(game) < schedule.size()) {
    const ScheduleGameRecord& e = schedule[Ix(game)];
    const int home = e.Teams[2];
    const bool homeKnown = home >= 1 && Ix(home) < p.league.Teams.size();
    // Both labels in the home team's home pair.
    PreviewLabel colours;
    if (homeKnown) {
      const TeamRecord& h = p.league.Teams.at(Ix(home));
      colours.ForeColor = h.HomeBackColor;
      colours.BackColor = h.HomeForeColor;
    }
    for (Side side : kSides) {
      const int team = e.Teams[SideNumber(side)];
      if (team < 1 || Ix(team) >= p.league.Teams.size()) continue;
      v.TeamLabel[Ix(SideNumber(side))] = {TeamCaption(p, team), colours.ForeColor, colours.BackColor};
    }
    if (homeKnown) v.ArenaLabel = p.league.Teams.at(Ix(home)).ArenaName.trimmed();
  }
  const DashboardTable& grid = p.dashboard.UpcomingGamesGrid;
  v.PointspreadLabel = Cell(grid, gridRow, 3);
  v.GameDateLabel = Cell(grid, gridRow, 4);
  return v;
}

void PlayNow(Program& p) { p.gameStart.PlayNowChosen = 1; }

}  // namespace ZqUpcomingGamePreview
