#include "reports/league/standings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "base/index.h"
#include "base/numtext.h"
#include "league/autoplay/standings_by_date.h"
#include "program/program.h"
#include "reports/league/report_output.h"
#include "storage/records/team_splits.h"
#include "storage/report_output/report_kind.h"
#include "storage/rules_file.h"
#include "storage/team_file.h"
#include "teams/team_loader.h"

namespace ZQLEAGUEREPORTS {

namespace {

using base::Ix;
using numtext::LeftField;
using numtext::RightField;

bool ConferenceMode(const RulesRecord& r) { return r.StandingsMode == 1 && r.PeriodsPerGame == 4; }
bool CollegeMode(const RulesRecord& r) { return r.StandingsMode == 1 && r.PeriodsPerGame < 3; }

// A won-lost pair as the team line prints it: wins right-aligned in w, "-", losses left-aligned in l.
std::string StandingsPair(int wins, int losses, std::size_t w, std::size_t l) {
  return RightField(std::to_string(wins), w) + "-" + LeftField(std::to_string(losses), l);
}

std::string PerGameField(double v) { return RightField(numtext::Format(v, "##0.0"), 5); }

}  // namespace

int StandingsGroupOf(int team) {
  if (team <= 432) return static_cast<int>(numtext::Int(team / 12.0 + 0.999));
  return static_cast<int>(numtext::Int((team - 432) / 8.0 + 0.999));
}

double StandingsSortKey(const TeamRecord& team, int standingsMode, int periodsPerGame, bool computeOnly) {
  const int games = team.Wins + team.Losses;
  const int divisionGames = team.DivisionWins + team.DivisionLosses;
  const double divisionPct =
      divisionGames == 0 ? 0.0 : static_cast<double>(team.DivisionWins) / divisionGames;
  double key = 0;
  if (games > 0) key = static_cast<double>(team.Wins) / games;
  if (standingsMode == 1 && periodsPerGame < 3) key = divisionPct;
  key *= 100000;
  if (computeOnly) key = divisionPct;
  const bool byDivision = standingsMode == 1 && periodsPerGame != 4;
  if (key >= 1) key += byDivision ? team.DivisionWins : team.Wins;
  if (key <= 0) key -= byDivision ? team.DivisionLosses : team.Losses;
  return key;
}

StandingsTables ComputeStandings(Program& p, std::vector<TeamRecord>& teams, bool computeOnly) {
  LeagueState& L = p.league;
  const RulesRecord& rules = L.LeagueRules;
  L.DivisionActive.fill(0);
  L.TeamDivision.fill(0);

  for (int team = 1; team <= kLeagueTeams; ++team) {
    TeamRecord& r = teams[Ix(team)];
    if (r.InUse != 1 || r.Wins + r.Losses != 0) continue;
    r.HomeWins = r.HomeLosses = 0;
    r.NeutralWins = r.NeutralLosses = 0;
    r.DivisionWins = r.DivisionLosses = 0;
    r.Streak = 0;
  }

  // The first active group past half the active groups starts the second conference.
  std::array<bool, kDivisions + 2> groupActive{};
  for (int team = 1; team <= kLeagueTeams; ++team) {
    L.TeamDivision[Ix(team)] = StandingsGroupOf(team);
    if (teams[Ix(team)].InUse == 1) groupActive[Ix(StandingsGroupOf(team))] = true;
  }
  int activeGroups = 0;
  for (int d = 1; d <= kDivisions; ++d) activeGroups += groupActive[Ix(d)] ? 1 : 0;
  int secondConference = 0;
  for (int d = 1, counted = 0; d <= kDivisions; ++d) {
    if (!groupActive[Ix(d)]) continue;
    if (++counted > activeGroups / 2.0) {
      secondConference = d;
      break;
    }
  }

  for (int team = 1; team <= kLeagueTeams; ++team) {
    if (teams[Ix(team)].InUse != 1) continue;
    if (ConferenceMode(rules)) L.TeamDivision[Ix(team)] = L.TeamDivision[Ix(team)] < secondConference ? 1 : 2;
    L.DivisionActive[Ix(L.TeamDivision[Ix(team)])] = 1;
  }
  return SortStandings(teams, rules, computeOnly);
}

StandingsTables SortStandings(const std::vector<TeamRecord>& teams, const RulesRecord& rules,
                              bool computeOnly) {
  StandingsTables t;
  for (int team = 1; team <= kLeagueTeams; ++team) {
    const TeamRecord& r = teams[Ix(team)];
    if (r.InUse != 1) continue;
    t.StandingsOrder[Ix(++t.StandingsCount)] = team;
    t.StandingsKey[Ix(team)] = StandingsSortKey(r, rules.StandingsMode, rules.PeriodsPerGame, computeOnly);
  }
  for (int i = 1; i <= t.StandingsCount; ++i) {
    for (int j = i; j <= t.StandingsCount; ++j) {
      if (t.StandingsKey[Ix(t.StandingsOrder[Ix(i)])] < t.StandingsKey[Ix(t.StandingsOrder[Ix(j)])])
        std::swap(t.StandingsOrder[Ix(i)], t.StandingsOrder[Ix(j)]);
    }
  }
  return t;
}

std::vector<std::string> StandingsReportLines(Program& p, const std::vector<TeamRecord>& teams,
                                              const StandingsTables& tables, const DatePoints* dated) {
  const LeagueState& L = p.league;
  const RulesRecord& rules = L.LeagueRules;
  const SetupRecord& setup = p.settings.QXsetup;
  const bool conference = ConferenceMode(rules);
  const bool college = CollegeMode(rules);
  const bool showDivision = setup.StandingsDivision[1] == 1;
  const bool showConference = setup.StandingsConference[1] == 1;

  auto& rowTeams = p.reports.StandingsRowTeams;
  // Kept (e): the header and empty lines, and the lines past the last, hold no team, where an earlier
  // report's team left there would have their dashboard label name and open that team.
  rowTeams.fill(0);
  int rowCount = 0;
  const auto numberLine = [&](int team) {
    ++rowCount;
    if (rowCount < static_cast<int>(rowTeams.size()))
      rowTeams[Ix(rowCount)] = static_cast<std::int16_t>(team);
  };

  std::vector<std::string> lines{LeagueNameOf(p) + " Standings", ""};
  for (int d = 1; d <= kDivisions; ++d) {
    if (L.DivisionActive[Ix(d)] != 1) continue;
    if (rowCount > 0) {
      lines.emplace_back();
      numberLine(0);
    }
    const std::string caption = conference ? "Conference" : rules.DivisionNames[d].str();
    numtext::PrintLine header;
    header << numtext::Left(numtext::LTrim(caption), 13);
    header.tab(15) << "   W  L   Pct    GB  Stk  L10 ";
    if (showDivision) header << "  Div ";
    if (showConference) header << "  Conf ";
    header << "  Home  Road ";
    if (dated == nullptr)
      header << "  OT "
             << "  3Pt "
             << "  10Pt "
             << " Half+ "
             << "Half- "
             << "  100+ "
             << " .500+ "
             << ".500- ";
    header << "    Pts   Opp  Diff ";
    lines.push_back(header.str());
    numberLine(0);

    bool leader = true;
    int leaderDifference = 0;
    for (int k = 1; k <= tables.StandingsCount; ++k) {
      const int t = tables.StandingsOrder[Ix(k)];
      if (L.TeamDivision[Ix(t)] != d) continue;
      numberLine(t);
      const TeamRecord& r = teams[Ix(t)];
      const int w = college ? r.DivisionWins : r.Wins;
      const int l = college ? r.DivisionLosses : r.Losses;
      if (leader) leaderDifference = w - l;
      const double gb = leader ? 0.0 : (leaderDifference - (w - l)) / 2.0;
      leader = false;

      numtext::PrintLine line;
      const std::string name = setup.StandingsTeamName == 1 ? r.Nickname.str() : r.City.str();
      line << numtext::Left(name, 15);
      line.tab(16) << RightField(numtext::Format(w, "##0"), 3);
      line.tab(19) << RightField(numtext::Format(l, "##0"), 3);
      const double pct = std::clamp(static_cast<double>(r.Wins) / std::max(r.Wins + r.Losses, 1), 0.0, 1.0);
      line << (pct != 1 ? "  " + numtext::Format(pct, ".000") : std::string(" 1.000"));
      line.tab(30);
      if (gb == 0) {
        line << "   -";
      } else if (gb >= -9) {
        line << RightField(numtext::Format(gb, "#0.0"), 4);
      }
      line.tab(36);
      const int streak = r.Streak;
      if (std::abs(streak) < 10) line << " ";
      if (streak > 0) line << "W" + std::to_string(streak);
      if (streak < 0) line << "L" + std::to_string(-streak);
      if (streak == 0) line << "  ";
      int tenWins = 0, tenLosses = 0;
      for (int k10 = 1; k10 <= 10; ++k10) {
        const std::string result = r.LastTen[k10].str();
        tenWins += result == "W" ? 1 : 0;
        tenLosses += result == "L" ? 1 : 0;
      }
      line << " " << StandingsPair(tenWins, tenLosses, 2, 2);
      if (showDivision) line << StandingsPair(r.DivisionWins, r.DivisionLosses, 3, 3);
      if (showConference) line << StandingsPair(r.ConferenceWins, r.ConferenceLosses, 2, 3);
      line << " " << StandingsPair(r.HomeWins, r.HomeLosses, 2, 2) << " ";
      line << StandingsPair(r.Wins - r.HomeWins - r.NeutralWins, r.Losses - r.HomeLosses - r.NeutralLosses, 2,
                            2)
           << " ";
      if (dated == nullptr) {
        const auto split = [&](int k, const char* after) {
          const WonLostPair pair = r.SplitRecords[k];
          line << StandingsPair(pair.Wins, pair.Losses, 2, 2) << after;
        };
        split(kOvertimeSplit, " ");
        split(kCloseSplit, " ");
        split(kWideSplit, "  ");
        split(kLeadingAtHalfSplit, " ");
        split(kTrailingAtHalfSplit, "  ");
        split(k100Split, "  ");
        split(kVs500PlusSplit, " ");
        split(kVs500MinusSplit, " ");
      }
      const double games = std::max(r.Wins + r.Losses, 1);
      const bool datedPoints = dated != nullptr && Ix(t) < dated->For.size() && Ix(t) < dated->Against.size();
      const double scored = datedPoints ? dated->For[Ix(t)] : r.SeasonTotals[1].Points();
      const double allowed = datedPoints ? dated->Against[Ix(t)] : r.SeasonTotals[2].Points();
      line << "  " << PerGameField(scored / games) << " " << PerGameField(allowed / games) << " "
           << PerGameField((scored - allowed) / games);
      lines.push_back(line.str());
    }
  }
  return lines;
}

StandingsTables LeagueStandings(Program& p, bool computeOnly, std::vector<std::string>* lines) {
  ZQLOAD::LoadRules(p);
  ZQLOAD::LoadAllTeams(p);
  // Each active team through its loader, which brings its record up to date (its split records among
  // them); slot 1 holds the last one afterwards.
  // Kept (e): the loads come before the counters of a team without games are cleared, as a load after
  // the clearing would show such a team's stored home record and a negative road record.
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (p.league.Teams[Ix(t)].InUse == 1) ZQLOADTEAM::LoadTeam(p, kEachTeamSlot, t);
  }
  StandingsTables tables = ComputeStandings(p, p.league.Teams, computeOnly);
  if (!computeOnly && lines != nullptr) *lines = StandingsReportLines(p, p.league.Teams, tables, nullptr);
  return tables;
}

StandingsTables DisplayStandings(Program& p, bool quiet, bool computeOnly) {
  std::vector<std::string> lines;
  StandingsTables tables = LeagueStandings(p, computeOnly, &lines);
  if (!computeOnly) WriteLeagueReport(p, lines, ReportKind::Standings, !quiet);
  return tables;
}

StandingsTables DisplayStandingsByDate(Program& p, const ::ZqStandingsByDate::StandingsByDateTable& table,
                                       bool quiet) {
  std::vector<TeamRecord> teams = p.league.Teams;
  DatePoints points;
  points.For.assign(teams.size(), 0);
  points.Against.assign(teams.size(), 0);
  for (std::size_t t = 1; t < teams.size() && t < table.Teams.size(); ++t) {
    const ::ZqStandingsByDate::DatedRecord& d = table.Teams[t];
    TeamRecord& r = teams[t];
    r.Wins = numtext::ToInt16(d.Wins);
    r.Losses = numtext::ToInt16(d.Losses);
    r.Streak = 0;
    r.HomeWins = numtext::ToByte(d.HomeWins);
    r.HomeLosses = numtext::ToByte(d.HomeLosses);
    r.ConferenceWins = r.ConferenceLosses = 0;
    r.NeutralWins = r.NeutralLosses = 0;
    for (int k = 1; k <= 10; ++k) r.LastTen[k] = "";
    r.LastTen[1] = d.LastResult;
    points.For[t] = d.PointsScored;
    points.Against[t] = d.PointsAllowed;
  }
  StandingsTables tables = ComputeStandings(p, teams, false);
  WriteLeagueReport(p, StandingsReportLines(p, teams, tables, &points), ReportKind::Standings, !quiet);
  return tables;
}

std::vector<int> SilentStandingsOrder(Program& p) {
  const StandingsTables tables = ComputeStandings(p, p.league.Teams, true);
  return {tables.StandingsOrder.begin() + 1, tables.StandingsOrder.begin() + 1 + tables.StandingsCount};
}

}  // namespace ZQLEAGUEREPORTS
