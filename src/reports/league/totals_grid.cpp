#include "reports/league/totals_grid.h"

#include <algorithm>

#include "base/grid_sort.h"
#include "base/index.h"
#include "base/numtext.h"
#include "program/program.h"

namespace ZQLEAGUEREPORTS {

namespace {

using base::Ix;

struct TotalsColumn {
  const char* header;
  int width;
};
constexpr TotalsColumn kTotalsLayout[kTotalsColumns] = {
    {"", 1250},       {"    G", 400},    {"  FGM", 570},    {"    FGA", 570}, {"FG%", 440},
    {"   F3M", 540},  {"   F3A", 540},   {"F3%", 440},      {"   FTM", 570},  {"   FTA", 570},
    {"FT%", 440},     {" RebO", 550},    {"   Reb", 550},   {"    Ast", 520}, {"     To", 520},
    {"    St", 480},  {"    Bk", 480},   {"     Pf", 500},  {"Dq", 350},      {"  To%", 550},
    {"Pts/100", 630}, {"     Pts", 550}, {"     Avg", 550},
};

double Ratio(double a, double b) { return b < 1 ? 0.0 : a / b; }
std::string Pct(double a, double b) { return numtext::Format(Ratio(a, b), "#.000"); }

}  // namespace

IncludedTeams TeamsOfListEntry(const Program& p, int index) {
  IncludedTeams flags{};
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (index == 0 || p.league.TeamDivision[Ix(t)] == index) flags[Ix(t)] = 1;
  }
  return flags;
}

void DisplayGrid(Program& p, TotalsGrid& grid, const std::string& reportText, const IncludedTeams& included) {
  for (auto& row : grid.Cells) std::fill(row.begin(), row.end(), std::string());
  grid.Cells[0][0] = reportText;
  const std::string kind = numtext::UCase(reportText);
  const bool team = kind == "TEAM";
  const bool opponent = kind == "OPPONENT";
  const int side = opponent ? 2 : 1;

  if (team || opponent) {
    grid.Widths.assign(kTotalsColumns, 520);
    for (auto& row : grid.Cells) row.resize(kTotalsColumns);
    for (int c = 0; c < kTotalsColumns; ++c) {
      grid.Widths[Ix(c)] = kTotalsLayout[c].width;
      if (c > 0) grid.Cells[0][Ix(c)] = kTotalsLayout[c].header;
    }
    if (p.league.LeagueRules.ThreePointShot == 0) grid.Widths[5] = grid.Widths[6] = grid.Widths[7] = 0;
  }
  for (int c = 0; c < grid.Cols(); ++c) {
    grid.Cells[0][Ix(c)] = "  " + grid.Cells[0][Ix(c)];
    grid.Widths[Ix(c)] = numtext::CInt(grid.Widths[Ix(c)] * 16215.0 / 12840.0);
  }

  int n = 0;
  double possessionTotal = 0;
  for (int t = 1; t <= kLeagueTeams; ++t) {
    TeamRecord& r = p.league.Teams[Ix(t)];
    if (included[Ix(t)] != 1 || r.InUse != 1) continue;
    ++n;
    grid.Cells.resize(Ix(n + 1), std::vector<std::string>(Ix(grid.Cols())));  // the grid gets n + 1 rows
    std::vector<std::string>& row = grid.Cells[Ix(n)];
    row[0] = r.City.rtrimmed();
    if (!team && !opponent) continue;

    const int games = r.Wins + r.Losses;
    if (r.OpponentTeamRebounds > 2000) r.OpponentTeamRebounds = 0;
    if (r.OpponentTeamRebounds / (games + 1.0) > 30) r.OpponentTeamRebounds = 0;
    if (games == 0) r.OpponentTeamRebounds = 0;

    const TeamStatLine l = r.SeasonTotals[side];
    const int possessions = side == 1 ? r.Possessions[2] : r.OpponentPossessions[2];
    const int teamRebounds = side == 1 ? r.TeamRebounds[2] : r.OpponentTeamRebounds;
    const int teamTurnovers = r.TeamTurnovers[side];
    const int points = l.Points();
    const auto whole = [](int v) { return std::to_string(v); };
    row[1] = whole(games);
    row[2] = whole(l.FieldGoalsMade);
    row[3] = whole(l.FieldGoalsAttempted);
    row[4] = Pct(l.FieldGoalsMade, l.FieldGoalsAttempted);
    row[5] = whole(l.ThreesMade);
    row[6] = whole(l.ThreesAttempted);
    row[7] = Pct(l.ThreesMade, l.ThreesAttempted);
    row[8] = whole(l.FreeThrowsMade);
    row[9] = whole(l.FreeThrowsAttempted);
    row[10] = Pct(l.FreeThrowsMade, l.FreeThrowsAttempted);
    row[11] = whole(l.OffensiveRebounds);
    row[12] = whole(l.Rebounds + teamRebounds);
    row[13] = whole(l.Assists);
    row[14] = whole(l.Turnovers + teamTurnovers);
    row[15] = whole(l.Steals);
    row[16] = whole(l.BlockedShots);
    row[17] = whole(l.PersonalFouls);
    row[18] = whole(l.Disqualifications);
    if (r.PossessionCountsMarker == 99) {
      possessionTotal += possessions;
      row[19] = numtext::Format(Ratio(l.Turnovers, possessions) * 100, "##0.0");
      row[20] = numtext::Format(Ratio(points, possessions) * 100, "##0.0");
    } else {
      row[19] = "   n/a";
      row[20] = "      n/a";
    }
    row[21] = whole(points);
    row[22] = numtext::Format(points / static_cast<double>(std::max(games, 1)), "##0.0");
  }

  grid.League.resize(Ix(grid.Cols()));
  std::vector<double> sums(Ix(grid.Cols()), 0.0);
  if (grid.Rows() >= 2) {
    for (int c = 1; c < grid.Cols(); ++c)
      for (int row = 1; row < grid.Rows(); ++row) sums[Ix(c)] += numtext::Val(grid.Cells[Ix(row)][Ix(c)]);
  }
  const int rows = grid.Rows() - 1;
  if (grid.Cols() >= kTotalsColumns && rows >= 1) {
    const auto average = [&](int c, const char* pattern) {
      return numtext::Format(sums[Ix(c)] / rows, pattern);
    };
    const auto ratio = [](double a, double b, const char* pattern) {
      return numtext::Format(b > 0 ? a / b : 0.0, pattern);
    };
    std::vector<std::string>& league = grid.League;
    league[0] = "League";
    for (int c : {1, 2, 3, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18}) league[Ix(c)] = average(c, "#####.0");
    league[4] = ratio(sums[2], sums[3], "#.000");
    league[7] = ratio(sums[5], sums[6], "#.000");
    league[10] = ratio(sums[8], sums[9], "#.000");
    league[19] = ratio(sums[14] * 100, possessionTotal, "##0.0");
    league[20] = ratio(sums[21] * 100, possessionTotal, "##0.0");
    league[21] = average(21, "#####.0");
    if (sums[1] > 0) league[22] = numtext::Format(sums[21] / sums[1], "####0.0");
  }
}

int ReportFieldWidth(const TotalsGrid& grid, int col) {
  int w = numtext::CInt(grid.Widths[Ix(col)] / 100.0);
  const std::string header = numtext::Trim(grid.Cells[0][Ix(col)]);
  if (header == "Avg" || header == "Pts/100") ++w;
  return w;
}

std::vector<std::string> TotalsReportLines(const TotalsGrid& grid, int currentRow) {
  std::vector<std::string> lines;
  numtext::PrintLine header;
  header << "   " << numtext::Left(grid.Cells[0][0], 15);
  header.tab(19);
  for (int c = 1; c < grid.Cols(); ++c)
    header << numtext::Right("   " + grid.Cells[0][Ix(c)], Ix(std::max(ReportFieldWidth(grid, c), 0)));
  lines.push_back(header.str());

  const int teamRows = grid.Rows() - 1;
  int k = currentRow - 1;
  if (k > teamRows || k == 0) k = teamRows;
  for (int i = 1; i <= k; ++i) {
    const std::vector<std::string>& row = grid.Cells[Ix(i)];
    numtext::PrintLine line;
    line << numtext::RightField(std::to_string(i), 3) << " " << numtext::Left(row[0], 15);
    line.tab(19);
    for (int c = 1; c < grid.Cols() && Ix(c) < row.size(); ++c)
      line << numtext::Right("     " + numtext::Trim(row[Ix(c)]), Ix(std::max(ReportFieldWidth(grid, c), 0)));
    lines.push_back(line.str());
  }
  return lines;
}

void SortTotals(TotalsGrid& grid, int col, bool descending) {
  if (col < 0 || col >= grid.Cols()) return;
  base::SortGridRows(grid.Cells, 1, Ix(col), descending);
}

bool TotalsGridClick(TotalsGrid& grid, int currentRow, int col, int& sortDirection, int& lastSortColumn) {
  if (currentRow != 0 && currentRow != 1) return false;
  const bool descending = sortDirection == 1;
  SortTotals(grid, col, descending);
  sortDirection = descending ? 2 : 1;
  lastSortColumn = col;
  return true;
}

}  // namespace ZQLEAGUEREPORTS
