#include "dashboard/views/team_statistics.h"

#include <array>
#include <functional>
#include <optional>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "dashboard/season_aggregates.h"
#include "program/program.h"
#include "storage/schedule_file.h"

namespace ZQMAINMENU {

namespace {

using base::Ix;

struct TeamColumn {
  const char* Caption;
  double Share;
};

constexpr std::array<TeamColumn, 13> kTeamColumns{{{"", 0.03},
                                                   {nullptr, 0.19},
                                                   {"  G ", 0.04},
                                                   {" FG% ", 0.08},
                                                   {" 3P% ", 0.06},
                                                   {" FT% ", 0.06},
                                                   {" Reb ", 0.09},
                                                   {" Ast ", 0.06},
                                                   {" To ", 0.06},
                                                   {" St ", 0.06},
                                                   {" Bk ", 0.06},
                                                   {" Pts/100 ", 0.09},
                                                   {" Avg  ", 0.1}}};
constexpr std::size_t kThreesColumn = 4;

// One figure of a team's row: its value, or nothing where its guard fails for a competitor.
struct TeamFigure {
  std::size_t Column;
  const char* Pattern;
  bool LowestIsBest;  // in the offense table; the opponent table turns it round
  std::function<std::optional<double>(const TeamRecord&, int line, double games)> Value;
};

std::optional<double> TeamShare(int made, int attempts) {
  if (attempts < 1) return std::nullopt;
  return static_cast<double>(made) / attempts;
}

const std::array<TeamFigure, 9>& TeamFigures() {
  static const std::array<TeamFigure, 9> figures{{
      {3, "#.000", false,
       [](const TeamRecord& t, int line, double) {
         const TeamStatLine s = t.SeasonTotals[line];
         return TeamShare(s.FieldGoalsMade, s.FieldGoalsAttempted);
       }},
      {4, "#.000", false,
       [](const TeamRecord& t, int line, double) {
         const TeamStatLine s = t.SeasonTotals[line];
         return TeamShare(s.ThreesMade, s.ThreesAttempted);
       }},
      {5, "#.000", false,
       [](const TeamRecord& t, int line, double) {
         const TeamStatLine s = t.SeasonTotals[line];
         return TeamShare(s.FreeThrowsMade, s.FreeThrowsAttempted);
       }},
      {6, "#0.0", false,
       [](const TeamRecord& t, int line, double games) -> std::optional<double> {
         const int team = line == 1 ? t.TeamRebounds[2] : t.OpponentTeamRebounds;
         return (t.SeasonTotals[line].Rebounds + team) / games;
       }},
      {7, "#0.0", false,
       [](const TeamRecord& t, int line, double games) -> std::optional<double> {
         return t.SeasonTotals[line].Assists / games;
       }},
      {8, "#0.0", true,
       [](const TeamRecord& t, int line, double games) -> std::optional<double> {
         return (t.SeasonTotals[line].Turnovers + t.TeamTurnovers[line]) / games;
       }},
      {9, "#0.0", false,
       [](const TeamRecord& t, int line, double games) -> std::optional<double> {
         return t.SeasonTotals[line].Steals / games;
       }},
      {10, "#0.0", false,
       [](const TeamRecord& t, int line, double games) -> std::optional<double> {
         return t.SeasonTotals[line].BlockedShots / games;
       }},
      {11, "#0.0", false,
       [](const TeamRecord& t, int line, double) -> std::optional<double> {
         if (t.PossessionCountsMarker != 99 || t.Possessions[2] < 1) return std::nullopt;
         return 100.0 * t.SeasonTotals[line].Points() / t.Possessions[2];
       }},
  }};
  return figures;
}

// Whether no team of the league (in use, with a game, its guard holding) beats `value`.
bool BestInLeague(const Program& p, const TeamFigure& f, int line, bool lowest, double value) {
  for (int j = 1; j <= kLeagueTeams; ++j) {
    const TeamRecord& t = p.league.Teams[Ix(j)];
    const int games = t.Wins + t.Losses;
    if (t.InUse != 1 || games < 1) continue;
    const std::optional<double> v = f.Value(t, line, games);
    if (!v) continue;
    if (lowest ? *v < value : *v > value) return false;
  }
  return true;
}

void TeamHeaderRow(ViewCells& cells, const ViewArea& a, const char* title, bool threes, double left,
                   double top) {
  for (std::size_t c = 0; c < kTeamColumns.size(); ++c) {
    if (c == kThreesColumn && !threes) continue;
    NewsLabel& l = c == 0 ? cells.Current() : cells.Take();
    l.Caption = kTeamColumns[c].Caption ? kTeamColumns[c].Caption : title;
    SetWidth(l, kTeamColumns[c].Share * a.NewsWidth);
    if (c >= 2) l.Alignment = 1;
    StyleHeading(l);
    if (c == 0)
      MoveLabel(l, left, top);
    else
      PlaceAfter(l, cells.Previous());
  }
}

void TeamRows(Program& p, ViewCells& cells, const ViewArea& a, bool opponents, int limit, bool threes) {
  NewsLabels& news = p.dashboard.News;
  const DashboardTable& grid = p.dashboard.TeamGrid;
  const int line = opponents ? 2 : 1;
  const int rows = grid.Cols() > 4 ? grid.Rows() : 0;
  int shown = 0;
  for (int r = 1; r < rows && shown < limit; ++r) {
    const int team = numtext::CInt(numtext::Val(grid.At(r, 0)));
    if (team <= 0 || numtext::Val(grid.At(r, 3)) <= 0) continue;
    if (team > kLeagueTeams) continue;  // no league team: nothing to read for it
    const TeamRecord& t = p.league.Teams[Ix(team)];
    news.LayoutX = LayoutTwips(news.Slab[1].Left);
    ++shown;
    const int first = cells.Index() + 1;
    auto cell = [&](const std::string& caption, std::size_t column, int alignment) -> NewsLabel& {
      NewsLabel& l = cells.Take();
      l.Caption = caption;
      SetWidth(l, kTeamColumns[column].Share * a.NewsWidth);
      l.Alignment = static_cast<std::int16_t>(alignment);
      if (column == 0)
        MoveLabel(l, news.LayoutX, LineBelow(cells.Previous()));
      else
        PlaceAfter(l, cells.Previous());
      return l;
    };
    const int sum = t.Wins + t.Losses;
    const int games = sum < 1 ? 1 : sum;
    cell(" " + std::to_string(shown) + " ", 0, 1);
    cell("  " + t.City.trimmed(), 1, 0);
    cell(std::to_string(games) + " ", 2, 1);
    for (const TeamFigure& f : TeamFigures()) {
      if (f.Column == kThreesColumn && !threes) continue;
      const double value = f.Value(t, line, games).value_or(0.0);
      NewsLabel& l = cell(numtext::Format(value, f.Pattern) + " ", f.Column, 1);
      const bool lowest = f.LowestIsBest != opponents;
      l.FontBold = BestInLeague(p, f, line, lowest, value);
    }
    NewsLabel& average =
        cell(numtext::Format(numtext::Val(grid.At(r, opponents ? 4 : 3)), "#0.0") + "  ", 12, 1);
    average.FontBold = opponents ? shown == 1 : r == 1;
    for (int i = first; i <= cells.Index(); ++i) {
      cells.Link(i, kLinkTeam, team);
      ColorFavorite(p, cells.At(i), team);
    }
  }
}

}  // namespace

void DisplayOpeningTeams(Program& p, const ViewArea& a, const std::string& viewText) {
  NewsLabels& news = p.dashboard.News;
  ViewCells cells(news);
  if (ShowNoGamesPlayed(p, cells, a)) return;
  const bool threes = p.league.LeagueRules.ThreePointShot == 1;
  DashboardTable& grid = p.dashboard.TeamGrid;
  auto table = [&](bool opponents, double top, int limit) {
    if (grid.Cols() > 4) {
      if (opponents)
        SortAscending(grid, 4);
      else
        SortDescending(grid, 3);
    }
    cells.Take();
    news.LayoutY = LayoutTwips(top);
    news.LayoutX = LayoutTwips(news.Slab[1].Left);
    TeamHeaderRow(cells, a, opponents ? "  Opponent Stats" : "  Team Stats", threes, news.LayoutX,
                  news.LayoutY);
    TeamRows(p, cells, a, opponents, limit, threes);
  };
  if (viewText != "Team - Defense") {
    table(false, 298, viewText == "Team - Offense" ? 33 : 15);
    if (viewText == "Team - Offense") return;
    table(true, a.PictureHeight * 0.51, 15);
  } else {
    table(true, 298, 30);
  }
}

}  // namespace ZQMAINMENU
