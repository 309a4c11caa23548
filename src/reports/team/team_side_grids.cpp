#include "reports/team/team_side_grids.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/index.h"
#include "base/numtext.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/team/shown_team_slot.h"
#include "reports/team/team_stat_grid.h"

namespace ZQTEAMREPORTS {

namespace {

using base::Ix;

const TeamRecord& SideGridTeam(const Program& p, int team) {
  return p.league.Teams.at(Ix(std::clamp(team, 0, kTeamNumbers - 1)));
}

int Fraction(int widthTwips, double share) { return numtext::CInt(widthTwips * share); }

// Rows 0 and column 0 of a team-beside-opponents grid of `rows` rows.
void LayOutSideGrid(GridModel& grid, const TeamRecord& t, int rows, int widthTwips,
                    std::initializer_list<const char*> labels) {
  grid.ClearTexts();
  grid.SetCols(3);
  grid.SetRows(rows);
  for (int c = 0; c < 3; ++c) grid.SetWidth(c, Fraction(widthTwips, 0.333));
  grid.Set(0, 1, "   " + t.Abbreviation.str());
  grid.Set(0, 2, "   Opp");
  int r = 1;
  for (const char* label : labels) grid.Set(r++, 0, label);
}

// Five blanks and the text, its last six characters.
std::string Six(const std::string& text) { return numtext::RightField("     " + text, 6); }

}  // namespace

void FillRosterList(const Program& p, int team, int line, int widthTwips, std::int32_t backColor,
                    GridModel& grid) {
  // The clear keeps the rows: a team that lists nobody leaves them standing, empty.
  grid.ClearTexts();
  if (grid.Rows() < 1) grid.SetRows(1);
  grid.SetCols(4);
  grid.SetWidth(0, Fraction(widthTwips, 0.14));
  grid.SetWidth(1, Fraction(widthTwips, 0.62));
  grid.SetWidth(2, Fraction(widthTwips, 0.14));
  grid.SetWidth(3, 0);
  grid.OutsideBack = backColor;
  grid.Set(0, 0, "Pos");
  grid.Set(0, 1, "Player");
  grid.Set(0, 2, "Avg");
  const bool traditional = p.league.LeagueRules.TraditionalPositions == 1;
  int r = 0;
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& pl = p.teamSlots.Player(kShownTeamSlot, place);
    if (pl.TeamNumber != team) continue;
    ++r;
    grid.SetRows(r + 1);
    grid.Set(r, 3, std::to_string(place));
    grid.Set(r, 0, PositionText(p, pl.PrimaryPosition));
    grid.Set(r, 1, pl.LastName.rtrimmed() + ", " + pl.FirstName.rtrimmed());
    if (traditional) {
      // The last letter written stays: centre over forward over guard.
      bool guard = false, forward = false, centre = false;
      for (const int pos : {int{pl.PrimaryPosition}, int{pl.SecondaryPosition}, int{pl.SpotPosition}}) {
        guard = guard || pos == 1 || pos == 2;
        forward = forward || pos == 3 || pos == 4;
        centre = centre || pos == 5;
      }
      if (guard) grid.Set(r, 0, "G");
      if (forward) grid.Set(r, 0, "F");
      if (centre) grid.Set(r, 0, "C");
    }
    const StatLine& s = pl.Stats[line];
    const double average = s.Games < 1 ? 0.0 : static_cast<double>(s.Points()) / s.Games;
    grid.Set(r, 2, numtext::Format(average, "#0.0"));
  }
}

void SortRosterList(GridModel& grid) {
  grid.Col = 2;
  grid.Sort(2, true);
}

void FillTeamGrid(const Program& p, int team, int widthTwips, GridModel& grid) {
  const TeamRecord& t = SideGridTeam(p, team);
  LayOutSideGrid(grid, t, 12, widthTwips,
                 {"     G", "   FG%", "   3P%", "   FT%", "   Reb", "   Ast", "    To", "    St", "    Bk",
                  "    Pf", "   Avg"});
  const int games = t.Wins + t.Losses;
  if (games < 1) return;
  const double g = games;
  const std::array<int, 3> teamRebounds{0, t.TeamRebounds[2], t.OpponentTeamRebounds};
  const std::array<int, 3> teamTurnovers{0, t.TeamTurnovers[1], t.TeamTurnovers[2]};
  for (int j = 1; j <= 2; ++j) {
    const TeamStatLine& l = t.SeasonTotals[j];
    const auto pct = [](int made, int attempted) {
      return Six(numtext::Format(attempted > 0 ? static_cast<double>(made) / attempted : 0.0, "#.000"));
    };
    const auto avg = [g](int total) { return Six(numtext::Format(total / g, "##0.0")); };
    grid.Set(1, j, Six(numtext::Str(games)));
    grid.Set(2, j, pct(l.FieldGoalsMade, l.FieldGoalsAttempted));
    grid.Set(3, j, pct(l.ThreesMade, l.ThreesAttempted));
    grid.Set(4, j, pct(l.FreeThrowsMade, l.FreeThrowsAttempted));
    grid.Set(5, j, avg(l.Rebounds + teamRebounds[Ix(j)]));
    grid.Set(6, j, avg(l.Assists));
    grid.Set(7, j, avg(l.Turnovers + teamTurnovers[Ix(j)]));
    grid.Set(8, j, avg(l.Steals));
    grid.Set(9, j, avg(l.BlockedShots));
    grid.Set(10, j, avg(l.PersonalFouls));
    grid.Set(11, j, avg(l.Points()));
  }
}

void FillHighLowGrid(const Program& p, int team, bool highs, int widthTwips, GridModel& grid) {
  const TeamRecord& t = SideGridTeam(p, team);
  LayOutSideGrid(grid, t, 14, widthTwips,
                 {"   FGM", "   FGA", "   F3M", "   F3A", "   FTM", "   FTA", "   Reb", "   Ast", "    To",
                  "    St", "    Bk", "    Pf", "   Pts"});
  if (t.Wins + t.Losses < 1) return;
  // The record's pair of each row: the highs keep blocks before turnovers, the lows after.
  const std::array<int, 13> highPairs{3, 2, 5, 4, 7, 6, 8, 10, 12, 13, 11, 14, 1};
  const std::array<int, 13> lowPairs{3, 2, 5, 4, 7, 6, 8, 10, 11, 13, 12, 14, 1};
  for (int row = 1; row <= 13; ++row) {
    const TeamHighLow pair = highs ? t.Highs.get(highPairs[Ix(row - 1)]) : t.Lows.get(lowPairs[Ix(row - 1)]);
    grid.Set(row, 1, numtext::RightField("    " + numtext::Str(int{pair.Own}), 6));
    grid.Set(row, 2, numtext::RightField("    " + numtext::Str(int{pair.Opponent}), 6));
  }
}

}  // namespace ZQTEAMREPORTS
