#include "postgame/season_statistics.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "base/numtext.h"
#include "postgame/power_values.h"
#include "program/program.h"
#include "program/roster_place.h"

namespace ZQGAMEDONEMODULE {

namespace {

// A sum kept within its field: a total that would pass the field's width stays at its largest value.
template <class T>
T Sum(T field, int add) {
  const int low = std::numeric_limits<T>::min(), high = std::numeric_limits<T>::max();
  return static_cast<T>(std::clamp(static_cast<int>(field) + add, low, high));
}

bool ValidPlayoffSeries(const Program& p) {
  const int bracket = p.sideFiles.PlayoffGame, series = p.session.game.PlayoffSeries;
  return p.session.flags.PlayoffMode && series > 0 && series <= 15 && bracket >= 1 && bracket <= 5;
}

void BookPlayer(Program& p, Side side, RosterPlace place, bool fouledOut, int minutes) {
  PlayerRecord& pl = p.teamSlots.Player(side, place);
  const GameState& g = p.session.game;
  const int month = g.CurrentMonthOrder, day = g.CurrentDay;
  // An injury date on or before the game date is over.
  if (pl.InjuryReturnMonth < month) {
    pl.InjuryReturnMonth = 0;
    pl.InjuryReturnDay = 0;
  }
  if (pl.InjuryReturnMonth == month && pl.InjuryReturnDay <= day) {
    pl.InjuryReturnMonth = 0;
    pl.InjuryReturnDay = 0;
  }
  pl.LastGameMonth = static_cast<std::uint8_t>(month);
  pl.LastGameDay = static_cast<std::uint8_t>(day);

  StatLine game = pl.Stats[kGameSet];
  StatLine season = pl.Stats[kReplaySet];
  if (game.GamesStarted == 1) season.GamesStarted = Sum(season.GamesStarted, 1);
  season.Games = Sum(season.Games, 1);
  for (int j = 1; j <= 5; ++j) {
    const std::int32_t time = p.session.flow.PeriodPlayingTime[j][side][place.Index()];
    if (time <= 0) continue;
    pl.PositionGames[j] = Sum(pl.PositionGames[j], 1);
    pl.PositionMinutes[j] = Sum<std::int16_t>(pl.PositionMinutes[j], GameMinutes(time));
    pl.PositionPoints[j] =
        Sum<std::int16_t>(pl.PositionPoints[j], p.session.booking.PointsByCourtSlot[j][side][place.Index()]);
  }
  season.Minutes = Sum(season.Minutes, minutes);
  game.Minutes = static_cast<std::int16_t>(std::min(minutes, 32767));
  AddCountingItems(season, game);
  season.Technicals = Sum(season.Technicals, game.Technicals);
  pl.OpponentFieldGoalsAttempted[kReplaySet] =
      Sum<std::int16_t>(pl.OpponentFieldGoalsAttempted[kReplaySet], pl.OpponentFieldGoalsAttempted[kGameSet]);
  pl.OpponentFieldGoalsMade[kReplaySet] =
      Sum<std::int16_t>(pl.OpponentFieldGoalsMade[kReplaySet], pl.OpponentFieldGoalsMade[kGameSet]);
  pl.FlagrantPoints[kReplaySet] = Sum(pl.FlagrantPoints[kReplaySet], pl.FlagrantPoints[kGameSet]);
  season.Ejections = Sum(season.Ejections, game.Ejections);
  if (p.session.possession.EjectedInGame[side][place.Index()] == 1)
    season.Ejections = Sum(season.Ejections, 1);
  if (fouledOut) season.Disqualifications = Sum(season.Disqualifications, 1);
  for (int period = 1; period <= 5; ++period)
    pl.PeriodPoints(period, kReplaySet) =
        Sum<std::int16_t>(pl.PeriodPoints(period, kReplaySet), pl.PeriodPoints(period, kGameSet));

  BookGameHighs(pl, game);
  BookHomeOrRoadLine(pl, side, game, fouledOut);
  if (p.session.flags.PlayoffMode) AddToSeriesLine(pl, game, minutes, fouledOut);
  pl.Stats[kGameSet] = game;
  pl.Stats[kReplaySet] = season;
}

}  // namespace

int GameMinutes(int tenths) { return static_cast<int>(numtext::Int(tenths / 600.0 + 0.5)); }

void AddCountingItems(StatLine& to, const StatLine& game) {
  to.FieldGoalsAttempted = Sum(to.FieldGoalsAttempted, game.FieldGoalsAttempted);
  to.FieldGoalsMade = Sum(to.FieldGoalsMade, game.FieldGoalsMade);
  to.ThreesAttempted = Sum(to.ThreesAttempted, game.ThreesAttempted);
  to.ThreesMade = Sum(to.ThreesMade, game.ThreesMade);
  to.FreeThrowsAttempted = Sum(to.FreeThrowsAttempted, game.FreeThrowsAttempted);
  to.FreeThrowsMade = Sum(to.FreeThrowsMade, game.FreeThrowsMade);
  to.Rebounds = Sum(to.Rebounds, game.Rebounds);
  to.OffensiveRebounds = Sum(to.OffensiveRebounds, game.OffensiveRebounds);
  to.Assists = Sum(to.Assists, game.Assists);
  to.Turnovers = Sum(to.Turnovers, game.Turnovers);
  to.Steals = Sum(to.Steals, game.Steals);
  to.BlockedShots = Sum(to.BlockedShots, game.BlockedShots);
  to.PersonalFouls = Sum(to.PersonalFouls, game.PersonalFouls);
}

void BookGameHighs(PlayerRecord& pl, const StatLine& game) {
  StatLine highs = pl.Highs[2];
  auto raise = [](std::int16_t high, std::int16_t value) { return value > high ? value : high; };
  highs.Minutes = raise(highs.Minutes, game.Minutes);
  highs.FieldGoalsAttempted = raise(highs.FieldGoalsAttempted, game.FieldGoalsAttempted);
  highs.FieldGoalsMade = raise(highs.FieldGoalsMade, game.FieldGoalsMade);
  highs.ThreesAttempted = raise(highs.ThreesAttempted, game.ThreesAttempted);
  highs.ThreesMade = raise(highs.ThreesMade, game.ThreesMade);
  highs.FreeThrowsAttempted = raise(highs.FreeThrowsAttempted, game.FreeThrowsAttempted);
  highs.FreeThrowsMade = raise(highs.FreeThrowsMade, game.FreeThrowsMade);
  highs.Assists = raise(highs.Assists, game.Assists);
  highs.OffensiveRebounds = raise(highs.OffensiveRebounds, game.OffensiveRebounds);
  highs.Rebounds = raise(highs.Rebounds, game.Rebounds);
  highs.Steals = raise(highs.Steals, game.Steals);
  highs.BlockedShots = raise(highs.BlockedShots, game.BlockedShots);
  highs.Turnovers = raise(highs.Turnovers, game.Turnovers);
  pl.Highs[2] = highs;
  const int points = game.Points();
  if (points > pl.PointsHigh[2]) pl.PointsHigh[2] = static_cast<std::uint8_t>(std::min(points, 255));
  int doubles = 0;
  for (int v : {points, static_cast<int>(game.Rebounds), static_cast<int>(game.Assists),
                static_cast<int>(game.Steals), static_cast<int>(game.BlockedShots)})
    if (v >= 10) ++doubles;
  if (doubles == 2) pl.DoubleDoubles = Sum(pl.DoubleDoubles, 1);
  if (doubles == 3) pl.TripleDoubles = Sum(pl.TripleDoubles, 1);
  if (doubles == 4) pl.QuadDoubles = Sum(pl.QuadDoubles, 1);
}

void BookHomeOrRoadLine(PlayerRecord& pl, Side side, const StatLine& game, bool fouledOut) {
  // The visitor's road lines, the home side's home lines.
  auto& split = side == Side::Visitor ? pl.RoadStats : pl.HomeStats;
  StatLine last = split[kGameSet];
  StatLine splitSeason = split[kReplaySet];
  last.Minutes = game.Minutes;
  last.FieldGoalsAttempted = game.FieldGoalsAttempted;
  last.FieldGoalsMade = game.FieldGoalsMade;
  last.ThreesAttempted = game.ThreesAttempted;
  last.ThreesMade = game.ThreesMade;
  last.FreeThrowsAttempted = game.FreeThrowsAttempted;
  last.FreeThrowsMade = game.FreeThrowsMade;
  last.Rebounds = game.Rebounds;
  last.OffensiveRebounds = game.OffensiveRebounds;
  last.Assists = game.Assists;
  last.Turnovers = game.Turnovers;
  last.Steals = game.Steals;
  last.BlockedShots = game.BlockedShots;
  last.Disqualifications = game.Disqualifications;
  last.PersonalFouls = game.PersonalFouls;
  if (fouledOut) splitSeason.Disqualifications = Sum(splitSeason.Disqualifications, 1);
  splitSeason.Games = Sum(splitSeason.Games, 1);
  // Games started of the home and road lines grow with every game played (the season line counts starts).
  splitSeason.GamesStarted = Sum(splitSeason.GamesStarted, 1);
  splitSeason.Minutes = Sum(splitSeason.Minutes, last.Minutes);
  AddCountingItems(splitSeason, last);
  splitSeason.Disqualifications = Sum(splitSeason.Disqualifications, last.Disqualifications);
  split[kGameSet] = last;
  split[kReplaySet] = splitSeason;
}

void AddToSeriesLine(PlayerRecord& pl, const StatLine& game, int minutes, bool fouledOut) {
  PlayoffTotals series = pl.PlayoffTotals;
  series.Games = Sum(series.Games, 1);
  series.Minutes = Sum(series.Minutes, minutes);
  series.FieldGoalsAttempted = Sum(series.FieldGoalsAttempted, game.FieldGoalsAttempted);
  series.FieldGoalsMade = Sum(series.FieldGoalsMade, game.FieldGoalsMade);
  series.ThreesAttempted = Sum(series.ThreesAttempted, game.ThreesAttempted);
  series.ThreesMade = Sum(series.ThreesMade, game.ThreesMade);
  series.FreeThrowsAttempted = Sum(series.FreeThrowsAttempted, game.FreeThrowsAttempted);
  series.FreeThrowsMade = Sum(series.FreeThrowsMade, game.FreeThrowsMade);
  series.Rebounds = Sum(series.Rebounds, game.Rebounds);
  series.OffensiveRebounds = Sum(series.OffensiveRebounds, game.OffensiveRebounds);
  series.Assists = Sum(series.Assists, game.Assists);
  series.Steals = Sum(series.Steals, game.Steals);
  series.Turnovers = Sum(series.Turnovers, game.Turnovers);
  series.PersonalFouls = Sum(series.PersonalFouls, game.PersonalFouls);
  series.BlockedShots = Sum(series.BlockedShots, game.BlockedShots);
  if (fouledOut) series.Disqualifications = Sum(series.Disqualifications, 1);
  pl.PlayoffTotals = series;
}

void ResetPlayoffSeriesLines(Program& p) {
  if (!ValidPlayoffSeries(p)) return;
  const PlayoffRecord& record = p.sideFiles.Playoffs.at(1);
  const int bracket = p.sideFiles.PlayoffGame, series = p.session.game.PlayoffSeries;
  if (record.AwayWins(bracket, series) + record.HomeWins(bracket, series) != 0) return;
  for (Side side : kSides) {
    for (int place = 1; place <= 30; ++place) {
      PlayoffTotals& line = p.teamSlots.Player(side, place).PlayoffTotals;
      const FixedText<12> text = line.Reserved18;
      std::memset(&line, 0, sizeof line);
      line.Reserved18 = text;
    }
  }
}

void BookSeasonStatistics(Program& p) {
  const int limit = p.league.LeagueRules.DisqualificationLevel;
  for (Side side : kSides) {
    const Side other = Opposite(side);
    const int team = p.teamSlots.SlotTeam[side];
    TeamRecord& club = p.league.Teams.at(team);
    club.TeamRebounds[2] = Sum<std::int16_t>(club.TeamRebounds[2], p.session.booking.TeamRebounds[side]);
    club.OpponentTeamRebounds = Sum(club.OpponentTeamRebounds, p.session.booking.TeamRebounds[other]);
    for (int period = 1; period <= 10; ++period) {
      club.PeriodPoints(period, SideNumber(side)) = Sum<std::int16_t>(
          club.PeriodPoints(period, SideNumber(side)), p.session.game.PeriodScores[side][period]);
      club.PeriodPoints(period, SideNumber(other)) = Sum<std::int16_t>(
          club.PeriodPoints(period, SideNumber(other)), p.session.game.PeriodScores[other][period]);
    }
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& pl = p.teamSlots.Player(side, place);
      const std::int32_t time = p.session.game.PlayingTime[side][place];
      if (pl.TeamNumber != team || time == 0) continue;
      const StatLine game = pl.Stats[kGameSet];
      const bool fouledOut = limit > 0 && game.PersonalFouls == limit;
      BookPlayer(p, side, RosterPlace{place}, fouledOut, GameMinutes(time));
    }
  }
  LeaveHomeClubCurrent(p);
}

}  // namespace ZQGAMEDONEMODULE
