#include "league/autoplay/standings_by_date.h"

#include "base/index.h"
#include "engine/setup/game_choice.h"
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
    // Kept (a): a result naming a team outside the team table would count into entries past its end.
    if (v < 0 || v >= kTeamNumbers || h < 0 || h >= kTeamNumbers) continue;
    table.ResultCounted[Ix(r)] = true;
    const int pv = result.Scores[1];
    const int ph = result.Scores[2];
    // The game sides' slots and scores hold the result being counted, and keep the last one.
    p.teamSlots.SlotTeam[Side::Visitor] = static_cast<std::int16_t>(v);
    p.teamSlots.SlotTeam[Side::Home] = static_cast<std::int16_t>(h);
    setup::SetScore(p, Side::Visitor, pv);
    setup::SetScore(p, Side::Home, ph);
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

}  // namespace ZqStandingsByDate
