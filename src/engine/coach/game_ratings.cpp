#include "engine/coach/game_ratings.h"

#include <cmath>

#include "base/numtext.h"
#include "program/text_field.h"

namespace coach {

namespace {

GameRatingsLine UnpackedLine(const StatLine& l) {
  GameRatingsLine out;
  out.Games = l.Games;
  out.Minutes = l.Minutes;
  out.FieldGoalsAttempted = l.FieldGoalsAttempted;
  out.FieldGoalsMade = l.FieldGoalsMade;
  out.ThreesAttempted = l.ThreesAttempted;
  out.FreeThrowsAttempted = l.FreeThrowsAttempted;
  out.FreeThrowsMade = l.FreeThrowsMade;
  out.Rebounds = l.Rebounds;
  out.OffensiveRebounds = l.OffensiveRebounds;
  out.Assists = l.Assists;
  out.Steals = l.Steals;
  out.BlockedShots = l.BlockedShots;
  out.Turnovers = l.Turnovers;
  out.PersonalFouls = l.PersonalFouls;
  return out;
}

// A whole-number weight times a fraction, rounded at once (the open status's own rounding).
int RoundedTimes(double w, double f) { return numtext::CLng(w * f); }

}  // namespace

GamePlayerRatings UnpackPlayer(const PlayerRecord& r) {
  GamePlayerRatings v;
  v.Known = true;
  v.OffenseRating = r.OffenseRating;
  v.PassingRating = r.PassingRating;
  v.InsideRating = r.InsideRating;
  v.OutsideRating = r.OutsideRating;
  v.FastbreakRating = r.FastbreakRating;
  v.RealInsidePct = r.RealInsidePct;
  for (int k = 1; k <= 5; ++k) v.ShotSelection[static_cast<std::size_t>(k)] = r.ShotSelection[k];
  v.BaseYear = r.BaseYear;
  v.HeightInches = r.HeightFeet * 12 + r.HeightInches;
  v.PlayerType = engine::Letter(r.PlayerType);
  v.College = v.PlayerType == 'C';
  v.DefReboundRating = r.DefReboundRating;
  v.PrimaryPosition = r.PrimaryPosition;
  v.SecondaryPosition = r.SecondaryPosition;
  v.SpotPosition = r.SpotPosition;
  v.HasPosition = r.PrimaryPosition != 0 || r.SecondaryPosition != 0 || r.SpotPosition != 0;
  const GameRatingsLine& l1 = v.Real = UnpackedLine(r.Stats[kRealSet]);
  const GameRatingsLine& l2 = v.Replay = UnpackedLine(r.Stats[kReplaySet]);

  // The three-point weight of the open status.
  const double inside = r.RealInsidePct * 0.005 + 0.3 + r.InsideRating * 0.05;
  v.PossessionBase = 0.95 * l1.FieldGoalsAttempted + l1.Turnovers;
  v.FastbreakKeep = 1 - 0.01 * r.FastbreakRating;
  v.ReboundShare = inside * l1.OffensiveRebounds;
  for (int kind = 0; kind < 3; ++kind) {
    int t = l1.ThreesAttempted;
    if (r.PassingRating > 5 && kind == 0) t = RoundedTimes(t, 0.95);
    if (r.PassingRating > 4 && kind == 1) t = RoundedTimes(t, 1.05);
    v.ThreeWeightBySlot[static_cast<std::size_t>(kind)] = RoundedTimes(t, 1.21);
  }
  v.FastbreakFactor = 1 + 0.03 * (r.FastbreakRating - 1);
  v.RealThreePace = l1.ThreesAttempted / (l1.FieldGoalsMade + 1.0);
  v.ReplayThreePace = l2.ThreesAttempted / (l2.FieldGoalsMade + 1.0);
  v.ThreePaceLines = v.ShotSelection[3] == 3 && l1.ThreesAttempted > 4 && l2.ThreesAttempted > 4;
  if (v.RealThreePace > 0) v.ReplayPacePower = std::pow(v.ReplayThreePace / v.RealThreePace, 1.3);

  // The open weight's line tests.
  auto usage = [](const GameRatingsLine& l) {
    return (l.FieldGoalsAttempted + l.Turnovers + l.FreeThrowsAttempted) / (l.Minutes + 1.0);
  };
  v.RealUsage = usage(l1);
  v.ReplayUsage = usage(l2);
  v.UsageLines = l1.FieldGoalsAttempted - l1.ThreesAttempted > 150 &&
                 l2.FieldGoalsAttempted - l2.ThreesAttempted > 50 && l1.Minutes > 200 && l2.Minutes > 200;
  if (v.UsageLines) {
    v.TwoPointVolume = ((l2.FieldGoalsAttempted - l2.ThreesAttempted) / static_cast<double>(l2.Minutes)) /
                       ((l1.FieldGoalsAttempted - l1.ThreesAttempted) / static_cast<double>(l1.Minutes));
  }
  v.ThreeVolumeLines = l1.FieldGoalsAttempted > 10 && l1.ThreesAttempted > 5 && l2.FieldGoalsAttempted > 10 &&
                       l2.ThreesAttempted > 5;
  if (v.ThreeVolumeLines) {
    v.ThreeVolume = (static_cast<double>(l2.ThreesAttempted) / l2.FieldGoalsAttempted) /
                    (static_cast<double>(l1.ThreesAttempted) / l1.FieldGoalsAttempted);
  }
  v.ShotVolumeLines = l1.Minutes > 200 && l2.Minutes > 200 && l1.FieldGoalsAttempted > 50 &&
                      l2.FieldGoalsAttempted > 50 && v.ShotSelection[1] == 3 && v.ShotSelection[2] == 3;
  if (v.ShotVolumeLines) {
    v.ShotVolume = (static_cast<double>(l2.FieldGoalsAttempted) / l2.Minutes) /
                   (static_cast<double>(l1.FieldGoalsAttempted) / l1.Minutes);
  }
  const double realShots = static_cast<double>(l1.FieldGoalsAttempted) / (l1.Minutes + 1);
  v.FastbreakShotLines = realShots > 0;
  if (v.FastbreakShotLines) {
    v.FastbreakShotRatio = (static_cast<double>(l2.FieldGoalsAttempted) / (l2.Minutes + 1)) / realShots;
  }

  // A count a minute, with a minute more.
  auto perMinute = [](int x, int minutes) { return static_cast<double>(x) / (minutes + 1); };
  v.AssistPower = std::pow(perMinute(l1.Assists, l1.Minutes), 1.75);
  v.AssistVolumeLines = l1.Minutes > 200 && l2.Minutes > 200 && l1.Assists > 25 && l2.Assists > 25;
  if (v.AssistVolumeLines) {
    v.AssistVolume =
        (static_cast<double>(l2.Assists) / l2.Minutes) / (static_cast<double>(l1.Assists) / l1.Minutes);
  }
  v.ShotsPerGame = l1.Games > 0 ? static_cast<double>(l1.FieldGoalsAttempted) / l1.Games : 0;

  v.OffensiveReboundWeight = perMinute(l1.OffensiveRebounds, l1.Minutes) * 1000;
  v.DefensiveReboundWeight = perMinute(l1.Rebounds - l1.OffensiveRebounds, l1.Minutes) * 1000;
  v.RealReboundRate = perMinute(l1.Rebounds, l1.Minutes);
  v.ReplayReboundRate = perMinute(l2.Rebounds, l2.Minutes);

  v.FoulWeight = 1000.0 * l1.PersonalFouls / (l1.Minutes + 1);
  v.MinutesPerGame = static_cast<double>(l1.Minutes) / (l1.Games + 1);
  v.FoulVolume = perMinute(l2.PersonalFouls, l2.Minutes) / ((l1.PersonalFouls + 1.0) / (l1.Minutes + 1));
  const double possessions =
      PossessionEstimate(l1.FieldGoalsAttempted, l1.ThreesAttempted, l1.Turnovers, l1.PersonalFouls);
  v.PacePerGame = numtext::CLng(possessions) / (l1.Minutes + 0.1) * (v.College ? 40 : 48);
  return v;
}

void RenewGameRatings(Program& p, Side side) {
  for (int place = 0; place < GameRatings::kPlaces; ++place)
    p.session.coach.Ratings.At(side, place).Known = false;
}

const GamePlayerRatings& UnpackInto(Program& p, GamePlayerRatings& v, Side side, int place) {
  v = UnpackPlayer(p.teamSlots.Player(side, place));
  return v;
}

void RenewGameRatings(Program& p) {
  for (Side side : kSides) RenewGameRatings(p, side);
}

}  // namespace coach
