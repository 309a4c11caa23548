#include "reports/league/power_rankings.h"

#include <utility>

#include "base/index.h"
#include "base/numtext.h"
#include "program/program.h"
#include "reports/league/report_output.h"
#include "storage/report_output/report_kind.h"
#include "storage/team_file.h"
#include "teams/power_rankings.h"

namespace ZQLEAGUEREPORTS {

namespace {
using base::Ix;
using numtext::RightField;
}  // namespace

std::string PowerRankRecordText(int wins, int losses) {
  return (wins < 10 ? " " : "") + std::to_string(wins) + "-" + std::to_string(losses);
}

const PowerRankTables& RankTeams(Program& p) {
  PowerRankTables& t = p.reports.PowerRanks;
  t = PowerRankTables{};
  for (int team = 1; team <= kLeagueTeams; ++team) {
    const TeamRecord& r = p.league.Teams[Ix(team)];
    if (r.InUse != 1) continue;
    ZQLOADTEAM::CalculatePowerRankings(p, team, p.powerRankings);
    const int rank = ++t.PowerRankCount;
    t.PowerRankTeam[Ix(rank)] = team;
    t.PowerRankRecord[Ix(rank)] = PowerRankRecordText(r.Wins, r.Losses);
    t.PowerRankValue[Ix(rank)] = r.PowerValue;
  }
  for (int i = 1; i <= t.PowerRankCount; ++i) {
    for (int j = i; j <= t.PowerRankCount; ++j) {
      if (t.PowerRankValue[Ix(i)] < t.PowerRankValue[Ix(j)]) {
        std::swap(t.PowerRankTeam[Ix(i)], t.PowerRankTeam[Ix(j)]);
        std::swap(t.PowerRankValue[Ix(i)], t.PowerRankValue[Ix(j)]);
        std::swap(t.PowerRankRecord[Ix(i)], t.PowerRankRecord[Ix(j)]);
      }
    }
  }
  return t;
}

std::vector<std::string> PowerRankingsReportLines(const Program& p, const PowerRankTables& tables) {
  const auto& teams = p.league.Teams;
  const bool collegeLeague = teams[1].TeamType.str() == "C";
  std::vector<std::string> lines{LeagueNameOf(p) + " Power Rankings"};
  numtext::PrintLine header;
  header.tab(25) << "  W   L   Pct     Pts    Opp   Diff  Opp%";
  if (collegeLeague) header << "   SOS";
  header << "   Power";
  lines.push_back(header.str());
  const PowerRankingsState& totals = p.powerRankings;
  for (int rank = 1; rank <= tables.PowerRankCount; ++rank) {
    const int t = tables.PowerRankTeam[Ix(rank)];
    const TeamRecord& r = teams[Ix(t)];
    const int games = r.Wins + r.Losses;
    const auto perGame = [games](double v) { return games == 0 ? 0.0 : v / games; };
    const int scored = r.SeasonTotals[1].Points();
    const int allowed = r.SeasonTotals[2].Points();
    const double opponentGames =
        static_cast<double>(totals.OpponentWinsTotal[Ix(t)]) + totals.OpponentLossesTotal[Ix(t)];
    numtext::PrintLine line;
    line << RightField(numtext::Format(rank, "#0"), 3) << " " << r.City.rtrimmed();
    line.tab(25) << RightField(std::to_string(r.Wins), 3) << " " << RightField(std::to_string(r.Losses), 3);
    line << " " << RightField(numtext::Format(perGame(r.Wins), "#.000"), 5) << "  ";
    line << " " << RightField(numtext::Format(perGame(scored), "##0.0"), 5);
    line << "  " << RightField(numtext::Format(perGame(allowed), "##0.0"), 5);
    line << "  " << RightField(numtext::Format(perGame(scored - allowed), "##0.0"), 5);
    const double oppPct = opponentGames == 0 ? 0.0 : totals.OpponentWinsTotal[Ix(t)] / opponentGames;
    line << " " << RightField(numtext::Format(oppPct, "#.000"), 5);
    if (collegeLeague) {
      if (r.TeamType.str() == "C") {
        const double sos = opponentGames == 0 ? 0.0 : totals.OpponentStrengthTotal[Ix(t)] / opponentGames;
        line << "  " << RightField(numtext::Format(sos, "#0.0"), 4);
      } else {
        line << "      ";
      }
    }
    line << "  " << RightField(numtext::Format(tables.PowerRankValue[Ix(rank)], "##0.0"), 6) << " ";
    lines.push_back(line.str());
  }
  return lines;
}

const PowerRankTables& DisplayPowerRankings(Program& p, bool quiet) {
  ZQLOAD::LoadAllTeams(p);
  const PowerRankTables& tables = RankTeams(p);
  if (!quiet) WriteLeagueReport(p, PowerRankingsReportLines(p, tables), ReportKind::Power, true);
  return tables;
}

}  // namespace ZQLEAGUEREPORTS
