#include "league/playoffs/playoff_dates.h"

#include <array>
#include <cstdint>

#include "engine/setup/game_choice.h"
#include "engine/setup/game_date.h"
#include "league/playoffs/bracket.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/records/playoff_record.h"
#include "storage/schedule_file.h"

namespace ZqPlayoffs2011 {
namespace {

struct SeasonDate {
  int month = 0;  // season month order
  int day = 0;
  int code() const { return 100 * month + day; }
};

bool RealDate(int month, int day) { return month >= 1 && month <= 12 && day >= 1 && day <= 31; }

// Adds two days, then steps once into the next month when the day passed its month (February 28 days).
void AddTwoDays(SeasonDate& d) {
  static constexpr std::array<int, 13> kStepLength = {0, 30, 31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31};
  d.day += 2;
  const int length = d.month >= 1 && d.month <= 12 ? kStepLength[static_cast<std::size_t>(d.month)] : 31;
  if (d.day > length) {
    d.day -= length;
    d.month = d.month == 12 ? 1 : d.month + 1;
  }
}

// Lengths of the check, by season month order (February 29 days).
int CheckLength(int monthOrder) {
  static constexpr std::array<int, 13> kLength = {0, 30, 31, 30, 31, 31, 29, 31, 30, 31, 30, 31, 31};
  return monthOrder >= 1 && monthOrder <= 12 ? kLength[static_cast<std::size_t>(monthOrder)] : 0;
}

int Bracket(const Program& p) {
  const int b = p.sideFiles.PlayoffGame;
  return b >= 1 && b <= kFinalsBracket ? b : 1;
}

// Whether a result's playoff series lies in a round before that of `series`.
bool EarlierRoundResult(const ScheduleGameRecord& e, int series) {
  if (e.Playoff.str() != "Y") return false;
  const int s = e.PlayoffSeriesNumber;
  if (series >= 9 && series <= 12) return s >= 1 && s <= 8;
  if (series == 13 || series == 14) return s >= 1 && s <= 12;
  if (series == 15) return s >= 1 && s <= 14;
  return false;
}

bool TeamOfSeries(const ScheduleGameRecord& e, int road, int home) {
  const int v = e.Teams[1], h = e.Teams[2];
  return v == road || v == home || h == road || h == home;
}

}  // namespace

int SeasonMonthOrder(int calendarMonth) {
  if (calendarMonth < 1 || calendarMonth > 12) return 0;
  return calendarMonth <= 8 ? calendarMonth + 4 : calendarMonth - 8;
}

int CalendarMonth(int monthOrder) {
  if (monthOrder < 1 || monthOrder > 12) return 0;
  return monthOrder <= 4 ? monthOrder + 8 : monthOrder - 4;
}

void FindStartDate(Program& p) {
  const int s = p.session.game.PlayoffSeries;
  if (s < 1 || s > 15) return;
  const int round = RoundOfSeries(s);
  setup::SetPlayoffRound(p, round);
  const int b = Bracket(p);
  PlayoffRecord& r = p.sideFiles.Playoffs.at(1);

  SeasonDate d = p.league.LeagueRules.PeriodsPerGame == 2 ? SeasonDate{7, 19} : SeasonDate{1, 15};
  for (int i = 1; i <= p.league.ScheduleCount && i <= kMaxGames; ++i) {
    const ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(i)];
    if (!RealDate(e.Month, e.Day)) continue;
    const SeasonDate game{SeasonMonthOrder(e.Month), e.Day};
    if (game.code() > d.code()) d = game;
  }
  AddTwoDays(d);

  ZQLOAD::LoadScores(p);
  const int road = r.AwayTeams(b, s), home = r.HomeTeams(b, s);
  p.teamSlots.SlotTeam[Side::Visitor] = road;
  p.teamSlots.SlotTeam[Side::Home] = home;
  for (int i = 1; i <= p.league.ResultCount && i <= kMaxGames; ++i) {
    const ScheduleGameRecord& e = p.league.Results[static_cast<std::size_t>(i)];
    if (!TeamOfSeries(e, road, home) && !EarlierRoundResult(e, s)) continue;
    if (!RealDate(e.Month, e.Day)) continue;
    const SeasonDate game{SeasonMonthOrder(e.Month), e.Day};
    if (game.code() > d.code()) d = game;
  }
  AddTwoDays(d);

  if (round >= 2) {
    const int first = round == 2 ? 1 : (round == 3 ? 9 : 13);
    const int last = round == 2 ? 8 : (round == 3 ? 12 : 14);
    bool replaced = false;
    for (int q = first; q <= last; ++q) {
      const int played = r.AwayWins(b, q) + r.HomeWins(b, q);
      if (played < 1 || played > 7) continue;
      const SeasonDate game{r.GameMonths(b, q, played), r.GameDays(b, q, played)};
      if (!RealDate(game.month, game.day) || game.code() < d.code()) continue;
      d = game;
      replaced = true;
    }
    if (replaced) AddTwoDays(d);
  }

  const int roadYear = IsLeagueTeam(p, road) ? p.league.Teams.at(static_cast<std::size_t>(road)).SeasonYear : 0;
  setup::SetGameYear(p, roadYear + 1);
  const int games = DatedGames(r, round);
  for (int game = 1; game <= games; ++game) {
    if (game > 1) AddTwoDays(d);
    r.GameMonths(b, s, game) = static_cast<std::uint8_t>(d.month);
    r.GameDays(b, s, game) = static_cast<std::uint8_t>(d.day);
  }
  setup::SetGameDay(p, d.month, d.day);
}

bool VerifyPlayoffDate(Program& p) {
  const int s = p.session.game.PlayoffSeries;
  if (s < 1 || s > 15) return false;
  const int round = RoundOfSeries(s);
  setup::SetPlayoffRound(p, round);
  const int b = Bracket(p);
  const PlayoffRecord& r = p.sideFiles.Playoffs.at(1);
  const int n = DatedGames(r, round);
  for (int game = 1; game <= n; ++game) {
    if (r.GameMonths(b, s, game) == 0 || r.GameDays(b, s, game) == 0) return false;
  }
  for (int game = 1; game <= n; ++game) {
    const int month = r.GameMonths(b, s, game);
    setup::SetGameMonth(p, month, CalendarMonth(month));
    if (r.GameDays(b, s, game) > CheckLength(month)) return false;
  }
  for (int game = 1; game < n; ++game) {
    const int here = 1000 * r.GameMonths(b, s, game) + r.GameDays(b, s, game);
    const int next = 1000 * r.GameMonths(b, s, game + 1) + r.GameDays(b, s, game + 1);
    if (here > next) return false;
  }
  const int next = r.AwayWins(b, s) + r.HomeWins(b, s) + 1;
  setup::SetSeriesGameNumber(p, next);
  if (next > n) return true;  // a decided series has no next game to check
  ZQLOAD::LoadScores(p);
  const int road = r.AwayTeams(b, s), home = r.HomeTeams(b, s);
  const int nextMonth = r.GameMonths(b, s, next), nextDay = r.GameDays(b, s, next);
  for (int i = 1; i <= p.league.ResultCount && i <= kMaxGames; ++i) {
    const ScheduleGameRecord& e = p.league.Results[static_cast<std::size_t>(i)];
    if (!TeamOfSeries(e, road, home)) continue;
    const int month = SeasonMonthOrder(e.Month);
    if (month == nextMonth) {
      if (e.Day >= nextDay) return false;
    } else if (month > nextMonth) {
      const bool augustPlayoff = e.Playoff.str() == "Y" && month == 12;
      const bool septemberNext = nextMonth == 1 && month != 2;
      if (!augustPlayoff && !septemberNext && nextMonth != 2) return false;
    }
  }
  return true;
}

}  // namespace ZqPlayoffs2011
