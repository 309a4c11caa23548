#include "reports/team/team_report_text.h"

#include <algorithm>
#include <array>

#include "base/index.h"
#include "base/numtext.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/team/shown_team_slot.h"
#include "storage/report_output/report_file.h"

namespace ZQTEAMREPORTS {

namespace {

using base::Ix;

std::string InField(const std::string& text, ColumnField f) {
  if (f.n <= 0) return {};
  return numtext::Right(std::string(Ix(std::max(f.pad, 0)), ' ') + text, Ix(f.n));
}

std::string Pct(int made, int attempted) {
  return numtext::Format(attempted >= 1 ? static_cast<double>(made) / attempted : 0.0, "#.000");
}

// The four lines of the replay statistics: set A (the team, its opponents), then set B.
std::vector<std::string> ReplayTotals(const Program& p, const TeamRecord& t, int team, int line) {
  const int games = t.Wins + t.Losses;
  int minutes = 0;
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& pl = p.teamSlots.Player(kShownTeamSlot, place);
    if (pl.TeamNumber == team) minutes += pl.Stats[line].Minutes;
  }
  const auto n = [](int v) { return std::to_string(v); };
  const auto r = [](const std::string& s, std::size_t w) { return numtext::RightField(s, w); };
  std::vector<std::string> lines;
  for (int j = 1; j <= 2; ++j) {
    const TeamStatLine& l = t.SeasonTotals[j];
    numtext::PrintLine a;
    a.tab(1) << (j == 1 ? " " + numtext::Left(t.City.str(), 11) : std::string(" Opponent"));
    a.tab(13) << r(n(games), 4);
    a.tab(23) << r(n(l.FieldGoalsMade), 6) << r(" " + n(l.FieldGoalsAttempted), 5)
              << r(" " + Pct(l.FieldGoalsMade, l.FieldGoalsAttempted), 5);
    a.tab(60) << r(n(l.FreeThrowsMade), 5) << r(n(l.FreeThrowsAttempted), 6)
              << r(" " + Pct(l.FreeThrowsMade, l.FreeThrowsAttempted), 5);
    a.tab(89) << r(n(l.Assists), 6);
    a.tab(99) << r(n(l.Steals), 6);
    a.tab(109) << r(n(l.PersonalFouls), 6);
    a.tab(120) << r(n(l.Points()), 5);
    lines.push_back(a.str());
  }
  for (int j = 1; j <= 2; ++j) {
    const TeamStatLine& l = t.SeasonTotals[j];
    numtext::PrintLine b;
    b.tab(1) << (j == 1 ? " " + numtext::Left(t.City.str(), 15) : std::string(" Opponent"));
    b.tab(18) << r(n(minutes), 5);
    b.tab(42) << r(n(l.ThreesMade), 5) << r(n(l.ThreesAttempted), 6)
              << r(" " + Pct(l.ThreesMade, l.ThreesAttempted), 5);
    b.tab(77) << r(n(l.OffensiveRebounds), 6) << r(" " + n(l.Rebounds), 5);
    b.tab(94) << r(n(l.Turnovers), 6);
    b.tab(104) << r(n(l.BlockedShots), 6);
    b.tab(113) << r(n(l.Disqualifications), 6);
    b.tab(126) << r(numtext::Format(static_cast<double>(l.Points()) / std::max(games, 1), "###.0"), 5);
    lines.push_back(b.str());
  }
  return lines;
}

}  // namespace

ColumnField FieldOfWidth(int w, FieldRow row, bool wide) {
  struct Band {
    ColumnField header, row, total;
  };
  Band b;
  if (w == 0) {
    b = {{0, 0}, {0, 0}, {4, 6}};
  } else if (w < 450) {
    b = {{4, 8}, {4, 10}, {4, 6}};
  } else if (w == 450) {
    b = {{6, 9}, {6, 10}, {6, 6}};
  } else if (w <= 490) {
    b = {{5, 10}, {5, 10}, {5, 6}};
  } else if (w <= 599) {
    b = {{6, 9}, {6, 10}, {6, 6}};
  } else if (w <= 700) {
    b = {{9, 18}, {9, 18}, {6, 6}};
  } else if (w <= 799) {
    b = {{6, 9}, {6, 10}, {6, 6}};
  } else if (w <= 1199) {
    b = {{12, 19}, {12, 18}, {12, 18}};
  } else {
    b = {{15, 17}, {15, 17}, {15, 17}};
  }
  ColumnField f = row == FieldRow::Header ? b.header : row == FieldRow::Row ? b.row : b.total;
  if (wide && row != FieldRow::Total && f.n > 0) f.n += 3;
  return f;
}

TeamReportText TeamDiskStats(const Program& p, const GridModel& grid, const std::string& tabCaption, int team,
                             int line) {
  TeamReportText out;
  if (team == 0) return out;
  const bool wide = tabCaption == "Team Shooting";
  const int last = tabCaption == "Roster" ? grid.Cols() - 2 : grid.Cols() - 1;

  const auto gridLine = [&](int r, FieldRow kind) {
    numtext::PrintLine l;
    l << numtext::Left(grid.At(r, 1), 11);
    l.tab(13);
    for (int c = 2; c <= last; ++c) {
      if (grid.Width(c) == 0) continue;
      const std::string cell = kind == FieldRow::Header ? grid.At(r, c) : numtext::Trim(grid.At(r, c));
      l << InField(cell, FieldOfWidth(grid.Width(c), kind, wide));
    }
    return l.str();
  };
  out.lines.push_back(gridLine(0, FieldRow::Header));
  for (int r = 1; r < grid.Rows(); ++r) out.lines.push_back(gridLine(r, FieldRow::Row));

  if (numtext::UCase(tabCaption) != "STATS") return out;
  const TeamRecord& t = p.league.Teams.at(Ix(std::clamp(team, 0, kTeamNumbers - 1)));
  if (line == 2) {
    for (std::string& l : ReplayTotals(p, t, team, line)) out.lines.push_back(std::move(l));
    return out;
  }
  // The column sums, a running total rounded to a whole number after each addition.
  std::vector<double> totals(Ix(std::max(grid.Cols(), 0)), 0.0);
  for (int c = 3; c <= grid.Cols() - 2; ++c) {
    double sum = 0;
    for (int r = 1; r < grid.Rows(); ++r) sum = numtext::RoundHalfEven(sum + numtext::Val(grid.At(r, c)));
    totals[Ix(c)] = sum;
  }
  std::string total = "Total           ";
  // Every column has a field here, a hidden one too (4 characters), whatever the lines above left out.
  for (int c = 3; c <= grid.Cols() - 2; ++c) {
    const std::string h = numtext::Trim(grid.At(0, c));
    std::string value;
    if (h == "FG%" || h == "3P%" || h == "FT%") {
      const double made = totals[Ix(c - 2)], attempted = totals[Ix(c - 1)];
      value = numtext::Format(attempted > 0 ? made / attempted : 0.0, "#.000");
    } else {
      value = numtext::CStr(static_cast<std::int64_t>(totals[Ix(c)]));
    }
    total += InField(value, FieldOfWidth(grid.Width(c), FieldRow::Total, false));
  }
  out.lines.push_back(total);
  out.openEnd = true;
  return out;
}

std::string TeamReportBytes(const TeamReportText& text) {
  std::string bytes = reports::TextFileBytes(text.lines);
  if (text.openEnd && bytes.size() >= 2) bytes.resize(bytes.size() - 2);
  return bytes;
}

}  // namespace ZQTEAMREPORTS
