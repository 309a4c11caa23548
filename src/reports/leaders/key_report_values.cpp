// The value of one statistic category for one player, as the key reports rank it.
#include <optional>

#include "base/numtext.h"
#include "league/ratings/efficiency_rating.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/leaders/key_reports.h"
#include "reports/leaders/leader_values.h"

namespace ZQLEADERBOARD {
namespace {

using leaders::EndsWith;
using leaders::Rounded;

// A statistic of the season, per game, per 48 minutes, high, home and road families.
struct Statistic {
  const char* key;
  bool perGame, high, split;
  double (*count)(const StatLine&);
};

double Minutes(const StatLine& l) { return +l.Minutes; }
double Fgm(const StatLine& l) { return +l.FieldGoalsMade; }
double Fga(const StatLine& l) { return +l.FieldGoalsAttempted; }
double Ftm(const StatLine& l) { return +l.FreeThrowsMade; }
double Fta(const StatLine& l) { return +l.FreeThrowsAttempted; }
double Tpm(const StatLine& l) { return +l.ThreesMade; }
double Tpa(const StatLine& l) { return +l.ThreesAttempted; }
double Reb(const StatLine& l) { return +l.Rebounds; }
double DefReb(const StatLine& l) { return l.Rebounds - l.OffensiveRebounds; }
double OffReb(const StatLine& l) { return +l.OffensiveRebounds; }
double Ast(const StatLine& l) { return +l.Assists; }
double Stl(const StatLine& l) { return +l.Steals; }
double Blk(const StatLine& l) { return +l.BlockedShots; }
double Pf(const StatLine& l) { return +l.PersonalFouls; }
double To(const StatLine& l) { return +l.Turnovers; }
double Pts(const StatLine& l) { return l.Points(); }

constexpr Statistic kStatistics[] = {
    {"MINUTES", true, true, true, Minutes},
    {"FIELD GOALS MADE", true, true, true, Fgm},
    {"FIELD GOAL ATTEMPTS", true, true, true, Fga},
    {"FREE THROWS MADE", true, true, true, Ftm},
    {"FREE THROW ATTEMPTS", true, true, true, Fta},
    {"THREE POINTERS MADE", true, true, true, Tpm},
    {"THREE POINT ATTEMPTS", true, true, true, Tpa},
    {"TOTAL REBOUNDS", true, true, true, Reb},
    {"DEF REBOUNDS", true, false, true, DefReb},
    {"OFF REBOUNDS", true, true, true, OffReb},
    {"ASSISTS", true, true, true, Ast},
    {"STEALS", true, true, true, Stl},
    {"BLOCKED SHOTS", true, true, true, Blk},
    {"PERSONAL FOULS", true, false, true, Pf},
    {"TURNOVERS", true, true, true, To},
    {"POINTS", true, true, false, Pts},
};

struct Shooting {
  const char* key;
  double (*made)(const StatLine&);
  double (*attempts)(const StatLine&);
  double seasonMinimum, splitMinimum;
};

constexpr Shooting kShooting[] = {
    {"FIELD GOAL%", Fgm, Fga, 5, 5},
    {"FREE THROW%", Ftm, Fta, 2, 2},
    {"THREE POINT%", Tpm, Tpa, 2, 1},
};

// Made / attempts rounded to three decimals; 0 below one attempt or below the minimum.
double Percentage(double made, double attempts, double minimum) {
  if (attempts < 1) return 0;
  const double v = Rounded(made / attempts, "#.##0");
  return attempts < minimum ? 0 : v;
}

std::optional<double> Value(Program& p, const LeaderBoardsState& t, int place, int set,
                            const std::string& key, double gamesDivisor, double minutesDivisor,
                            double reference) {
  const PlayerRecord& pl = leaders::PlayerAt(p, place);
  const StatLine season = pl.Stats[set];
  // The home split holds the replay season only: with the real statistics the home and road
  // categories have nothing to rank.
  const bool replay = set == 2;
  const StatLine home = pl.HomeStats[2];
  const StatLine road = leaders::RoadLine(pl, 2);

  if (key == "GAMES PLAYED") return +season.Games;
  if (key == "GAMES STARTED") return +season.GamesStarted;
  if (key == "DISQUALIFIED") return +season.Disqualifications;
  for (const Statistic& s : kStatistics) {
    const std::string k = s.key;
    if (key == k) return s.count(season);
    if (s.perGame && key == k + "/GAME") return Rounded(s.count(season) / gamesDivisor, "#0.0");
    if (s.perGame && key == k + "/48") return Rounded(s.count(season) / minutesDivisor, "#0.0");
    if (s.high && key == k + "/HIGH") {
      if (k == "POINTS") return +pl.PointsHigh[set];
      return s.count(pl.Highs[set]);
    }
    if (s.split && key == k + "/HOME") return replay ? s.count(home) : 0.0;
    if (s.split && key == k + "/ROAD") return replay ? s.count(road) : 0.0;
  }
  for (const Shooting& s : kShooting) {
    const std::string k = s.key;
    if (key == k) return Percentage(s.made(season), s.attempts(season), s.seasonMinimum * reference);
    if (key == k + "/HOME")
      return replay ? Percentage(s.made(home), s.attempts(home), s.splitMinimum * reference) : 0.0;
    if (key == k + "/ROAD")
      return replay ? Percentage(s.made(road), s.attempts(road), s.splitMinimum * reference) : 0.0;
  }
  struct PlayType {
    const char* key;
    double attempts, made, minimum;
  };
  const PlayType types[] = {
      {"INSIDE", static_cast<double>(pl.InsideAttempts[2]), static_cast<double>(pl.InsideMade[2]), 2},
      {"OUTSIDE", static_cast<double>(pl.OutsideAttempts[2]), static_cast<double>(pl.OutsideMade[2]), 2},
      {"DRIVE", static_cast<double>(pl.DriveAttempts[2]), static_cast<double>(pl.DriveMade[2]), 2},
      {"FASTBREAK", static_cast<double>(pl.FastbreakAttempts[2]), static_cast<double>(pl.FastbreakMade[2]),
       2},
      {"OFF-REB", static_cast<double>(pl.PutbackAttempts[2]), static_cast<double>(pl.PutbackMade[2]), 1},
  };
  for (const PlayType& type : types) {
    const std::string k = type.key;
    if (key == k + " ATTEMPTS") return type.attempts;
    if (key == k + " MADE") return type.made;
    if (key == k + " PERCENTAGE") return Percentage(type.made, type.attempts, type.minimum * reference);
    if (key == k + " PTS/GAME") return Rounded(type.made * 2 / gamesDivisor, "#0.0");
  }
  if (key == "DOUBLE-DOUBLE") return +pl.DoubleDoubles;
  if (key == "TRIPLE-DOUBLE") return +pl.TripleDoubles;
  if (key == "QUAD-DOUBLE") return +pl.QuadDoubles;
  if (key == "AVE/HOME") return replay ? home.Points() : 0.0;
  if (key == "AVE/ROAD") return replay ? season.Points() - home.Points() : 0.0;
  if (key == "TENDEX") {
    const StatLine& l = season;
    const double tendex = l.Points() - (l.FieldGoalsAttempted - l.FieldGoalsMade) -
                          (l.FreeThrowsAttempted - l.FreeThrowsMade) / 2.0 + 1.25 * l.Assists -
                          1.25 * l.Turnovers + l.Rebounds + l.BlockedShots + 1.25 * l.Steals -
                          l.PersonalFouls / 2.0;
    const auto at = static_cast<std::size_t>(place);
    if (t.QualifiesMinutes[at][static_cast<std::size_t>(set)] == 0) return 0.0;
    return tendex / minutesDivisor;
  }
  if (key == "PLAYER EFFICIENCY RATING")
    return zqratings::CalculatePlayerPer(p, pl, zqratings::RatingSource::Data)[static_cast<std::size_t>(set)];
  return std::nullopt;
}

}  // namespace

double FindTestVal(Program& p, const LeaderBoardsState& t, int place, int set, int category) {
  if (category < 0 || category > 400 || place < 1 || place > p.league.AllPlayersCount ||
      (set != 1 && set != 2))
    return 0;
  const PlayerRecord& pl = leaders::PlayerAt(p, place);
  const StatLine season = pl.Stats[set];
  const double gamesDivisor = season.Games < 1 ? 1.0 : season.Games;
  double minutesDivisor = season.Minutes / 48.0;
  if (minutesDivisor < 1) minutesDivisor = 1;

  double reference = 0;
  const int team = pl.TeamNumber;
  const bool knownTeam = team >= 0 && team < kTeamNumbers;
  if (set == 1) {
    reference = leaders::EraGames(p, pl, false);
    if (knownTeam && p.league.Teams[static_cast<std::size_t>(team)].TeamType.str() == "C") reference = 30;
  } else if (knownTeam && team < 721) {
    reference = p.league.Teams[static_cast<std::size_t>(team)].Wins +
                p.league.Teams[static_cast<std::size_t>(team)].Losses;
  }
  if (reference < 1) reference = 1;

  const std::string key =
      numtext::UCase(numtext::RTrim(p.settings.StatisticNames[static_cast<std::size_t>(category)]));
  double value = Value(p, t, place, set, key, gamesDivisor, minutesDivisor, reference).value_or(0.0);
  if ((EndsWith(key, "/GAME") || EndsWith(key, "/48")) && season.Games < 0.75 * reference) value = 0;
  return value;
}

}  // namespace ZQLEADERBOARD
