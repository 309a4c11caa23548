#include "dashboard/news_standings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/index.h"
#include "base/numtext.h"
#include "dashboard/news_leaders.h"
#include "league/autoplay/standings_by_date.h"
#include "program/dashboard_requests.h"
#include "program/program.h"

namespace ZQMAINMENU {

namespace {

constexpr std::int32_t kTopLine = 298;  // twips: the top of the first group of a column
constexpr int kShownGroups = 6;
constexpr int kGroupRows = 20;
constexpr int kRowLabels = 5;

using base::Ix;

std::int32_t Twips(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }
std::int16_t Clamped(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

// The division of team slot t: twelve slots each for slots 1..432, eight each for 433..720.
int SlotDivision(int t) {
  return t <= 432 ? static_cast<int>(numtext::Int(t / 12.0 + 0.999))
                  : static_cast<int>(numtext::Int((t - 432) / 8.0 + 0.999));
}

// The team number in a TeamGrid cell; 0 when it is none.
int TeamOfCell(const std::string& cell) {
  int t = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), t);
  return error == std::errc() && end == cell.data() + cell.size() && t >= 1 && t <= kLeagueTeams ? t : 0;
}

// Places the next label of a row: at the right edge of the label before less 7 twips, at its top.
NewsLabel& NextCell(NewsLabels& n, const NewsArea& area, double width, std::int16_t alignment) {
  const NewsLabel& before = n.Slab[Ix(n.SlabCount)];
  NewsLabel& label = n.Slab[Ix(++n.SlabCount)];
  label.Width = Twips(width * area.Width);
  label.Height = area.LabelHeight;
  label.Left = before.Left + before.Width - 7;
  label.Top = before.Top;
  label.Alignment = alignment;
  return label;
}

// The header row of group g at the layout cursor; its first label is SlabCount.
void PlaceHeader(Program& p, const NewsArea& area, int g) {
  NewsLabels& n = p.dashboard.News;
  NewsLabel& name = n.Slab[Ix(n.SlabCount)];
  name.Left = n.LayoutX;
  name.Top = n.LayoutY;
  name.Width = Twips(0.24 * area.Width);
  name.Height = area.LabelHeight;
  name.Alignment = 0;
  name.Caption = "          " + p.league.LeagueRules.DivisionNames[g].str();
  NextCell(n, area, 0.05, 1).Caption = "  W ";
  NextCell(n, area, 0.05, 1).Caption = "  L ";
  NextCell(n, area, 0.07, 1).Caption = "  Pct ";
  NextCell(n, area, 0.07, 1).Caption = "  GB  ";
  for (int i = n.SlabCount - kRowLabels + 1; i <= n.SlabCount; ++i) {
    NewsLabel& label = n.Slab[Ix(i)];
    label.BackColor = 0;
    label.ForeColor = numtext::RGB(255, 255, 255);
    label.FontBold = true;
  }
}

std::string GamesBehindText(double gamesBehind) {
  if (gamesBehind == 0) return "-  ";
  if (gamesBehind < -9) return "";
  return numtext::Format(gamesBehind, "#0.0") + "  ";
}

}  // namespace

StandingsRecords PassStandings(const DashboardState& d) {
  StandingsRecords r;
  r.Wins = d.StandingsWins;
  r.Losses = d.StandingsLosses;
  return r;
}

StandingsRecords DatedStandings(const ZqStandingsByDate::StandingsByDateTable& table) {
  StandingsRecords r;
  const int teams = std::min<int>(kLeagueTeams, static_cast<int>(table.Teams.size()) - 1);
  for (int t = 1; t <= teams; ++t) {
    r.Wins[Ix(t)] = Clamped(table.Teams[Ix(t)].Wins);
    r.Losses[Ix(t)] = Clamped(table.Teams[Ix(t)].Losses);
  }
  return r;
}

void ShowDatedStandings(Program& p, const ZqStandingsByDate::StandingsByDateTable& table) {
  const StandingsRecords records = DatedStandings(table);
  DashboardState& d = p.dashboard;
  d.DatedWins = records.Wins;
  d.DatedLosses = records.Losses;
  d.DatedStandingsPending = true;
  p.dashboard.NewsRefresh = false;
  dashboard::Repaint(p);
}

int PaintStandings(Program& p, const NewsArea& area, const StandingsRecords& records) {
  LeagueState& lg = p.league;
  const RulesRecord& rules = lg.LeagueRules;
  NewsLabels& n = p.dashboard.News;
  const int mode = rules.StandingsMode;
  const int periods = rules.PeriodsPerGame;
  const bool byConference = mode == 1 && periods == 4;
  const bool byDivision = mode == 0 || (mode == 1 && periods != 4);
  const bool divisionRecords = mode == 1 && periods <= 2;
  const auto inUse = [&](int t) { return lg.Teams[Ix(t)].InUse == 1; };

  // The groups: divisions by team slot, or the two conferences split where the active divisions pass
  // half their number.
  lg.DivisionActive.fill(0);
  lg.TeamDivision.fill(0);
  p.dashboard.ListCount = 0;
  for (int t = 1; t <= kLeagueTeams; ++t) {
    lg.TeamDivision[Ix(t)] = SlotDivision(t);
    if (!inUse(t)) continue;
    ++p.dashboard.ListCount;
    lg.DivisionActive[Ix(lg.TeamDivision[Ix(t)])] = 1;
  }
  int split = 0;
  for (int d = 1, counted = 0; d <= kDivisions; ++d) {
    if (lg.DivisionActive[Ix(d)] != 1) continue;
    if (++counted > lg.ActiveDivisionCount / 2.0) {
      split = d;
      break;
    }
  }
  lg.DivisionTeamCount.fill(0);
  lg.DivisionActive.fill(0);
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (!inUse(t) || !(byDivision || byConference)) continue;
    if (byConference) lg.TeamDivision[Ix(t)] = lg.TeamDivision[Ix(t)] < split ? 1 : 2;
    const int g = lg.TeamDivision[Ix(t)];
    lg.DivisionActive[Ix(g)] = 1;
    ++lg.DivisionTeamCount[Ix(g)];
    if (byDivision && records.Wins[Ix(t)] + records.Losses[Ix(t)] > 0) lg.DivisionHasGames[Ix(g)] = 1;
  }

  // The groups from the scroll position on, in two columns.
  const std::int32_t firstColumn = Twips(0.013 * area.Width);
  const std::int32_t secondColumn = Twips(0.51 * area.Width);
  const DashboardTable& grid = p.dashboard.TeamGrid;
  std::array<bool, kDivisions + 2> shownGroup{};
  int shown = 0;
  n.LayoutX = 0;
  n.LayoutY = kTopLine;
  const int from = std::max<int>(rules.DashboardStandings, 1);
  for (int d = from; d <= from + kDivisions && shown < kShownGroups; ++d) {
    const int g = (d - 1) % kDivisions + 1;
    if (lg.DivisionActive[Ix(g)] != 1 || shownGroup[Ix(g)]) continue;
    ++shown;
    shownGroup[Ix(g)] = true;
    n.LayoutY = kTopLine;
    if (n.LayoutX == 0) n.LayoutX = firstColumn;
    ++n.SlabCount;
    if (n.SlabCount >= 2) {
      const NewsLabel& last = n.Slab[Ix(n.SlabCount - 1)];
      n.LayoutY = last.Top + last.Height - 8 + kTopLine;
    }
    if (shown >= 4) {
      n.LayoutX = secondColumn;
    }
    // The top of the second column.
    const int active = lg.ActiveDivisionCount;
    if ((shown == 4 && active > 4) || (shown == 2 && active == 2)) {
      n.LayoutY = kTopLine;
      n.LayoutX = secondColumn;
    }
    if (n.LayoutY > 350) n.LayoutY += 200;

    const auto reaches = [&](int group) {
      const int teams = group <= kDivisions + 1 ? lg.DivisionTeamCount[Ix(group)] : 0;
      return n.LayoutY + static_cast<double>(area.LabelHeight) * (teams + 1) > 0.72 * area.Height;
    };
    const bool fits = !reaches(g) && !reaches(g + 1) && !(shown == 3 && active == 4);
    const int rows = std::min(lg.DivisionTeamCount[Ix(g)], kGroupRows);
    const bool labelsLeft = n.SlabCount - 1 + kRowLabels * (rows + 1) <= NewsLabels::kLabels;
    // Kept (a): the groups' rows past the 500 labels would be written past the end of the label array.
    if ((!fits && n.LayoutX >= 1000) || !labelsLeft) {
      --shown;
      --n.SlabCount;
      break;
    }
    if (!fits) {
      n.LayoutY = kTopLine;
      n.LayoutX = secondColumn;
    }
    const std::int32_t groupLeft = n.LayoutX;

    PlaceHeader(p, area, g);

    int listed = 0;
    int leader = 0;
    int leaderDifference = 0;
    for (int row = 1; row < grid.Rows() && listed < kGroupRows; ++row) {
      const int t = grid.Cols() > 0 ? TeamOfCell(grid.At(row, 0)) : 0;
      if (t == 0 || lg.TeamDivision[Ix(t)] != g) continue;
      const TeamRecord& team = lg.Teams[Ix(t)];
      const int w = divisionRecords ? team.DivisionWins : records.Wins[Ix(t)];
      const int l = divisionRecords ? team.DivisionLosses : records.Losses[Ix(t)];
      const double gamesBehind = listed == 0 ? 0.0 : (leaderDifference - (w - l)) / 2.0;
      if (listed == 0) leaderDifference = w - l;
      ++listed;

      const NewsLabel& above = n.Slab[Ix(n.SlabCount)];
      NewsLabel& name = n.Slab[Ix(++n.SlabCount)];
      name.Left = groupLeft;
      name.Top = above.Top + above.Height - 8;
      name.Width = Twips(0.24 * area.Width);
      name.Height = area.LabelHeight;
      name.Alignment = 0;
      name.Caption =
          "          " + (p.settings.QXsetup.StandingsTeamName == 1 ? team.Nickname : team.City).str();
      NextCell(n, area, 0.05, 1).Caption = std::to_string(w) + " ";
      NextCell(n, area, 0.05, 1).Caption = std::to_string(l) + " ";
      NextCell(n, area, 0.07, 1).Caption =
          numtext::Format(w + l == 0 ? 0.0 : static_cast<double>(w) / (w + l), "#.000") + " ";
      NextCell(n, area, 0.07, 1).Caption = GamesBehindText(gamesBehind);

      const bool highlight = rules.FavoriteTeams[t] != 0 || rules.HighlightAllTeams == 1;
      for (int i = n.SlabCount - kRowLabels + 1; i <= n.SlabCount; ++i) {
        n.SlabKind[Ix(i)] = 1;
        n.SlabTeam[Ix(i)] = static_cast<std::int16_t>(t);
        if (highlight) {
          n.Slab[Ix(i)].BackColor = team.HomeForeColor;
          n.Slab[Ix(i)].ForeColor = team.HomeBackColor;
        }
      }
      PlaceLeaderLogo(p, area, g, t, leader);
    }
  }
  return shown;
}

StandingsScroll PaintStandingsPanel(Program& p, const NewsArea& area, const StandingsRecords& records) {
  const int shown = PaintStandings(p, area, records);
  return CloseStandings(p, area, shown);
}

}  // namespace ZQMAINMENU
