#include "league/ratings/efficiency_rating.h"

#include <cmath>

#include "base/numtext.h"
#include "league/ratings/rating_basis.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/era_lookup.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace zqratings {

namespace {

constexpr int kLateSeason = 2012;

// Totals (or per-game averages) of one side: the league's, a team's or the player's.
struct Figures {
  double G = 0, Min = 0, FGA = 0, FGM = 0, FTA = 0, FTM = 0, ThreePM = 0, Reb = 0, OffReb = 0, Ast = 0,
         St = 0, Blk = 0, TO = 0, PF = 0;
};

// The league's figures behind every value of a set.
struct League {
  Figures f;
  double games = 0;  // summed games of the replay set; 0 for the era
  double assistFactor = 0, possessionValue = 0, defensiveShare = 0;
};

// One side's possessions: its shots and trips less the offensive rebounds of its misses, and turnovers.
double Possessions(const Figures& own, const Figures& other) {
  return own.FGA + 0.4 * own.FTA - 1.07 * own.OffReb / (own.OffReb + other.Reb) * (own.FGA - own.FGM) +
         own.TO;
}

// The contributions of a side in points, given its team's assist rate.
double Contributions(const Figures& s, const League& l, double teamAssistRate) {
  const double pv = l.possessionValue, ds = l.defensiveShare;
  return s.ThreePM + 2.0 / 3 * s.Ast + (2 - l.assistFactor * teamAssistRate) * s.FGM +
         s.FTM * 0.5 * ((1 - teamAssistRate) + 1 + 2.0 / 3 * teamAssistRate) - pv * s.TO -
         pv * ds * (s.FGA - s.FGM) - pv * 0.44 * (0.44 + 0.56 * ds) * (s.FTA - s.FTM) +
         pv * (1 - ds) * (s.Reb - s.OffReb) + pv * ds * s.OffReb + pv * s.St + pv * ds * s.Blk -
         s.PF * (l.f.FTM / l.f.PF - 0.44 * l.f.FTA / l.f.PF * pv);
}

Figures FromEra(const EraYearRecord& e) {
  Figures f;
  f.G = e.GamesPerTeam;
  f.FGA = e.FGA, f.FGM = e.FGM, f.FTA = e.FTA, f.FTM = e.FTM, f.ThreePM = e.ThreePM, f.Reb = e.Reb;
  f.OffReb = e.OffReb, f.Ast = e.Ast, f.St = e.Stl, f.Blk = e.Blk, f.TO = e.TO, f.PF = e.PF;
  return f;
}

Figures FromTeamLine(const TeamStatLine& t) {
  Figures f;
  f.FGA = t.FieldGoalsAttempted, f.FGM = t.FieldGoalsMade, f.FTA = t.FreeThrowsAttempted;
  f.FTM = t.FreeThrowsMade, f.ThreePM = t.ThreesMade, f.Reb = t.Rebounds, f.OffReb = t.OffensiveRebounds;
  f.Ast = t.Assists, f.St = t.Steals, f.Blk = t.BlockedShots, f.TO = t.Turnovers, f.PF = t.PersonalFouls;
  return f;
}

Figures FromPlayerLine(const StatLine& s) {
  Figures f;
  f.G = s.Games, f.Min = s.Minutes;
  f.FGA = s.FieldGoalsAttempted, f.FGM = s.FieldGoalsMade, f.FTA = s.FreeThrowsAttempted;
  f.FTM = s.FreeThrowsMade, f.ThreePM = s.ThreesMade, f.Reb = s.Rebounds, f.OffReb = s.OffensiveRebounds;
  f.Ast = s.Assists, f.St = s.Steals, f.Blk = s.BlockedShots, f.TO = s.Turnovers, f.PF = s.PersonalFouls;
  return f;
}

// The player's copy of his real team's totals: side 1 the team, 2 its opponents.
Figures FromPlayerCopy(const PlayerRecord& r, int side) {
  const auto at = [&](int pair) { return static_cast<double>(r.EfficiencyInputs.get(side, pair)); };
  Figures f;
  f.FGA = at(1), f.FGM = at(2), f.FTA = at(3), f.FTM = at(4), f.Reb = at(5), f.OffReb = at(6), f.TO = at(7);
  f.Ast = at(8);
  return f;
}

// Sets the derived values of the league; false when a divisor is 0 and the set cannot be rated.
bool Derive(League& l) {
  const Figures& f = l.f;
  if (f.FGM == 0 || f.FTM == 0 || f.PF == 0 || f.Reb == 0) return false;
  const double possessions = f.FGA - f.OffReb + f.TO + 0.44 * f.FTA;
  if (possessions == 0) return false;
  l.assistFactor = 2.0 / 3 - (f.Ast / f.FGM * 0.5) / (f.FGM / f.FTM * 2);
  l.possessionValue = (2 * f.FGM + f.FTM + f.ThreePM) / possessions;
  l.defensiveShare = (f.Reb - f.OffReb) / f.Reb;
  return true;
}

// The era's averages; a season without rebounds estimates them from its misses. The possession
// value always takes the estimated offensive rebounds, the rebound share 0.7 without rebounds.
bool EraLeague(const EraYearRecord& e, League& l) {
  l.f = FromEra(e);
  const double misses = (l.f.FGA - l.f.FGM) + (l.f.FTA - l.f.FTM) * 0.5;
  const bool rebounds = l.f.Reb > 0;
  if (!rebounds) l.f.Reb = misses, l.f.OffReb = 0.3 * misses;
  if (l.f.FGM == 0 || l.f.FTM == 0 || l.f.PF == 0 || l.f.G == 0) return false;
  const double possessions = l.f.FGA - 0.3 * misses + l.f.TO + 0.44 * l.f.FTA;
  if (possessions == 0) return false;
  l.assistFactor = 2.0 / 3 - (l.f.Ast / l.f.FGM * 0.5) / (l.f.FGM / l.f.FTM * 2);
  l.possessionValue = (2 * l.f.FGM + l.f.FTM + l.f.ThreePM) / possessions;
  l.defensiveShare = rebounds ? (l.f.Reb - l.f.OffReb) / l.f.Reb : 0.7;
  return true;
}

// The replay totals of every team in use that has played.
bool ReplayLeague(const Program& p, League& l) {
  Figures& sum = l.f;
  for (int team = 1; team <= kLeagueTeams; ++team) {
    const TeamRecord& t = p.league.Teams[static_cast<std::size_t>(team)];
    const int games = t.Wins + t.Losses;
    if (t.InUse != 1 || games < 1) continue;
    Figures own = FromTeamLine(t.SeasonTotals[1]);
    if (own.Reb == 0) {
      const double estimate = numtext::CLng((own.FGA - own.FGM) + 0.5 * (own.FTA - own.FTM));
      own.Reb = estimate, own.OffReb = 0.3 * estimate;
    }
    l.games += games;
    sum.FGA += own.FGA, sum.FGM += own.FGM, sum.FTA += own.FTA, sum.FTM += own.FTM;
    sum.ThreePM += own.ThreePM, sum.Reb += own.Reb, sum.OffReb += own.OffReb, sum.Ast += own.Ast;
    sum.St += own.St, sum.Blk += own.Blk, sum.TO += own.TO, sum.PF += own.PF;
  }
  return Derive(l);
}

double SetRating(const Program& p, const PlayerRecord& r, RatingSource source, const EraYearRecord& era,
                 int set) {
  League league;
  if (!(set == kRealSet ? EraLeague(era, league) : ReplayLeague(p, league))) return 0;

  const int teamNumber = r.TeamNumber >= 1 && r.TeamNumber <= kLeagueTeams ? r.TeamNumber : 0;
  const TeamRecord& record = p.league.Teams[static_cast<std::size_t>(teamNumber)];
  Figures team, opp;
  if (teamNumber != 0) {
    if (set == kRealSet) {
      team = FromPlayerCopy(r, 1), opp = FromPlayerCopy(r, 2);
    } else {
      team = FromTeamLine(record.SeasonTotals[1]), opp = FromTeamLine(record.SeasonTotals[2]);
    }
  } else if (source == RatingSource::Data) {
    team = FromPlayerCopy(r, 1), opp = FromPlayerCopy(r, 2);
  }

  double teamPossessions = 0;
  if (team.FGA > 0 && opp.FGA > 0 && opp.Reb + team.OffReb > 0 && team.Reb + opp.OffReb > 0) {
    teamPossessions = 0.5 * (Possessions(team, opp) + Possessions(opp, team));
  }
  const int teamGames = record.Wins + record.Losses;
  if (set == kReplaySet && teamGames == 0) teamPossessions = 0;
  if (teamPossessions > 0) teamPossessions = teamPossessions / (set == kRealSet ? league.f.G : teamGames);

  double leaguePace = 0;
  if (set == kRealSet) {
    leaguePace = Possessions(league.f, league.f);
  } else if (league.games > 0) {
    leaguePace = Possessions(league.f, league.f) / league.games;
  }

  const double teamAssistRate = team.FGM >= 1 ? team.Ast / team.FGM : 0.58;
  const Figures player = FromPlayerLine(r.Stats[set]);
  if (player.Min == 0 || player.G == 0) return 0;
  const double value = Contributions(player, league, teamAssistRate) / player.Min * 48;
  double leagueValue = Contributions(league.f, league, league.f.Ast / league.f.FGM);
  leagueValue = set == kRealSet ? leagueValue / 5 : leagueValue / league.games / 5;

  double pace = leaguePace > 0 && teamPossessions > 0 ? leaguePace / teamPossessions : 1.0;
  if (pace > 1.3) pace = 1.3;
  if (!(pace >= 0.7)) pace = 0.7;
  if (leagueValue == 0 || !std::isfinite(leagueValue)) return 0;
  const double rating = value * pace * (15 / leagueValue);
  return std::isfinite(rating) ? rating : 0;
}

}  // namespace

PlayerPer CalculatePlayerPer(Program& p, const PlayerRecord& player, RatingSource source) {
  p.ratings.RatingYear = ZQLOAD::EraYear(player.BaseYear, kLateSeason);
  const EraYearRecord* era = EraOf(p, CollegeScale(player), p.ratings.RatingYear);
  PlayerPer per{};
  for (const int set : {kRealSet, kReplaySet})
    per[static_cast<std::size_t>(set)] = SetRating(p, player, source, *era, set);
  return per;
}

PlayerPer CalculatePlayerPer(Program& p, TeamSlot slot, int place) {
  return CalculatePlayerPer(p, p.teamSlots.Player(slot, place), RatingSource::Player);
}

}  // namespace zqratings
