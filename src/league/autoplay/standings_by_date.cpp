#include "league/autoplay/standings_by_date.h"

#include <algorithm>

#include "base/index.h"
#include "league/autoplay/standings.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/schedule_file.h"

namespace ZqStandingsByDate {

namespace {
using base::Ix;

}  // namespace

int MonthOfListIndex(int index) {
  int m = index + 9;
  if (m > 12) m -= 12;
  return m;
}

bool ResultCounted(ByDateMode mode, int month, int day, int m, int d) {
  if (mode == ByDateMode::Month) return m == month;
  const bool upToDay = m == month && d <= day;
  if (month >= 9) return (m >= 9 && m < month) || upToDay;
  return m >= 9 || m < month || upToDay;
}

StandingsByDateTable BuildStandingsByDate(Program& p, ByDateMode mode, int month, int day) {
  StandingsByDateTable table;
  table.Mode = mode;
  table.Month = month;
  table.Day = mode == ByDateMode::Date ? day : 0;
  table.Teams.assign(Ix(kTeamNumbers), DatedRecord{});
  ZQLOAD::LoadScores(p);
  const LeagueState& L = p.league;
  table.ResultCounted.assign(Ix(L.ResultCount + 1), false);
  for (int r = 1; r <= L.ResultCount; ++r) {
    const ScheduleGameRecord& result = L.Results.at(Ix(r));
    if (!ResultCounted(mode, month, day, result.Month, result.Day)) continue;
    const int v = result.Teams[1];
    const int h = result.Teams[2];
    // A result naming a team outside the team table cannot be credited to anyone.
    if (v < 0 || v >= kTeamNumbers || h < 0 || h >= kTeamNumbers) continue;
    table.ResultCounted[Ix(r)] = true;
    const int pv = result.Scores[1];
    const int ph = result.Scores[2];
    DatedRecord& visitor = table.Teams[Ix(v)];
    DatedRecord& home = table.Teams[Ix(h)];
    if (pv > ph) {
      visitor.Wins += 1;
      visitor.LastResult = "W";
      home.Losses += 1;
      home.HomeLosses += 1;
      home.LastResult = "L";
    } else {
      home.Wins += 1;
      home.HomeWins += 1;
      home.LastResult = "W";
      visitor.Losses += 1;
      visitor.LastResult = "L";
    }
    visitor.PointsScored += pv;
    visitor.PointsAllowed += ph;
    home.PointsScored += ph;
    home.PointsAllowed += pv;
  }
  return table;
}

std::optional<StandingsByDateTable> BuildForCalendarDate(Program& p, int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) {
    const std::string text = "Please select a date to view!";
    p.prompts->Message(text, text);
    return std::nullopt;
  }
  return BuildStandingsByDate(p, ByDateMode::Date, month, day);
}

std::vector<ByDateRow> StandingsByDateRows(const Program& p, const StandingsByDateTable& table) {
  std::vector<ByDateRow> rows;
  const LeagueState& L = p.league;
  for (int division = 1; division <= 36; ++division) {
    std::vector<int> teams;
    for (int t = 1; t <= kLeagueTeams; ++t) {
      if (L.Teams.at(Ix(t)).InUse == 1 && L.TeamDivision.at(Ix(t)) == division && Ix(t) < table.Teams.size())
        teams.push_back(t);
    }
    if (teams.empty()) continue;
    const auto key = [&table](int t) {
      const DatedRecord& r = table.Teams[Ix(t)];
      return ZQAUTOPLAY::StandingsKey(r.Wins, r.Losses);
    };
    std::stable_sort(teams.begin(), teams.end(), [&key](int a, int b) { return key(a) > key(b); });
    ByDateRow heading{};
    heading[0] = L.LeagueRules.DivisionNames[division].trimmed();
    rows.push_back(heading);
    for (int t : teams) {
      const DatedRecord& r = table.Teams[Ix(t)];
      rows.push_back({L.Teams.at(Ix(t)).City.trimmed(), std::to_string(r.Wins), std::to_string(r.Losses),
                      std::to_string(r.HomeWins) + "-" + std::to_string(r.HomeLosses), r.LastResult,
                      std::to_string(r.PointsScored), std::to_string(r.PointsAllowed)});
    }
  }
  return rows;
}

}  // namespace ZqStandingsByDate
