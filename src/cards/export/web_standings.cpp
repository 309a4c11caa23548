#include "cards/export/web_standings.h"

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/team_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQCREATEWEBSITE {

namespace {

using base::Ix;

constexpr const char* kStandingsHeading = "  W   L   Pct    GB  Stk   Pts   Opp  Diff  Home   Road    Div";
constexpr int kLineEnd = 78;  // lines are filled with blanks up to this column

// Points of a totals line: two for each field goal, one more for each three, one for each free throw.
int LinePoints(const TeamStatLine& line) {
  return 2 * line.FieldGoalsMade + line.ThreesMade + line.FreeThrowsMade;
}

// "W3", "L12": a blank before a streak of fewer than ten games; two blanks for none.
std::string StreakText(int streak) {
  std::string s = std::abs(streak) < 10 ? " " : "";
  if (streak >= 1) return s + "W" + std::to_string(streak);
  if (streak < 0) return s + "L" + std::to_string(-streak);
  return s + "  ";
}

std::string WonLost(int won, int lost) {
  return numtext::RightField(numtext::Format(won, "#0"), 4) + "-" + std::to_string(lost);
}

std::string TeamLine(const TeamRecord& t, double fraction, double gamesBehind) {
  const int games = t.Wins + t.Losses;
  const double divisor = games > 0 ? games : 1;
  const double pts = LinePoints(t.SeasonTotals[1]) / divisor;
  const double opp = LinePoints(t.SeasonTotals[2]) / divisor;
  numtext::PrintLine line;
  line << numtext::Left(t.City.str(), 13);
  line.tab(15) << numtext::RightField(numtext::Format(t.Wins, "##0"), 3);
  line.tab(19) << numtext::RightField(numtext::Format(t.Losses, "##0"), 3);
  line.tab(23) << (fraction != 1 ? " " + numtext::Format(fraction, ".000") : std::string("1.000"));
  line.tab(30) << (gamesBehind == 0 ? std::string("   -")
                                    : numtext::RightField(numtext::Format(gamesBehind, "#0.0"), 4));
  line.tab(36) << StreakText(t.Streak);
  line.tab(39) << numtext::RightField(numtext::Format(pts, "##0.0"), 6);
  line.tab(45) << numtext::RightField(numtext::Format(opp, "##0.0"), 6);
  line.tab(51) << numtext::RightField(numtext::Format(pts - opp, "#0.0"), 6);
  line.tab(57) << WonLost(t.HomeWins, t.HomeLosses);
  line.tab(64) << WonLost(t.Wins - t.HomeWins, t.Losses - t.HomeLosses);
  line.tab(71) << WonLost(t.DivisionWins, t.DivisionLosses);
  line.tab(kLineEnd);
  return line.str();
}

}  // namespace

std::vector<std::string> WebStandingsLines(const Program& p) {
  const LeagueState& league = p.league;
  std::array<double, kLeagueTeams + 1> fraction{};
  std::array<bool, kDivisions + 1> hasTeam{};
  std::vector<int> order;
  for (int team = 1; team <= kLeagueTeams; ++team) {
    const TeamRecord& t = league.Teams[Ix(team)];
    if (t.InUse != 1) continue;
    order.push_back(team);
    if (t.Wins + t.Losses > 0) fraction[Ix(team)] = static_cast<double>(t.Wins) / (t.Wins + t.Losses);
    const int division = league.TeamDivision[Ix(team)];
    if (division >= 1 && division <= kDivisions) hasTeam[Ix(division)] = true;
  }
  // Best fraction first by an exchange sort: tied teams are never exchanged with each other directly,
  // but an exchange with a better team can carry one past another.
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t j = i; j < order.size(); ++j) {
      if (fraction[Ix(order[i])] < fraction[Ix(order[j])]) std::swap(order[i], order[j]);
    }
  }

  std::vector<std::string> lines;
  lines.push_back(league.LeagueRules.LeagueName.trimmed() + " Standings");
  lines.emplace_back();
  for (int d = 1; d <= kDivisions; ++d) {
    if (!hasTeam[Ix(d)]) continue;
    lines.emplace_back();
    numtext::PrintLine heading;
    heading << numtext::Left(numtext::LTrim(league.LeagueRules.DivisionNames[d].str()), 13);
    heading.tab(15) << kStandingsHeading;
    lines.push_back(heading.str());
    bool first = true;
    int reference = 0;
    for (int team : order) {
      if (league.TeamDivision[Ix(team)] != d) continue;
      const TeamRecord& t = league.Teams[Ix(team)];
      double behind = 0;
      if (first) {
        reference = t.Wins - t.Losses;
        first = false;
      } else {
        behind = (reference - (t.Wins - t.Losses)) / 2.0;
      }
      lines.push_back(TeamLine(t, fraction[Ix(team)], behind));
    }
  }
  return lines;
}

std::vector<std::string> BuildWebStandings(Program& p) {
  ZQLOAD::LoadAllTeams(p);
  // Every team in use is loaded in turn into slot 1; the loop leaves CurrentTeam at 721.
  for (int team = 1; team <= kLeagueTeams; ++team) {
    ZQLOADTEAM::LeaveCurrentTeam(p, team);
    if (p.league.Teams[Ix(team)].InUse != 1) continue;
    ZQLOADTEAM::LeaveSlotCurrent(p, TeamSlot{1});
    ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, team);
  }
  ZQLOADTEAM::LeaveCurrentTeam(p, kLeagueTeams + 1);
  std::vector<std::string> lines = WebStandingsLines(p);
  reports::WriteReportFile(p, lines);
  p.reports.ReportType = ReportKind::Standings;
  return lines;
}

}  // namespace ZQCREATEWEBSITE
