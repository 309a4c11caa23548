// The rebound after a missed shot or free throw, and the shot an offensive rebounder is set up for.
#include <cmath>
#include <string_view>
#include <utility>

#include "base/numtext.h"
#include "engine/coach/find_tools.h"
#include "engine/coach/game_ratings.h"
#include "engine/coach/tagged_text.h"
#include "narration/pbp_lines.h"
#include "narration/player_names.h"
#include "program/coach_draws.h"
#include "program/roster_place.h"
#include "program/text_field.h"

using namespace std::string_view_literals;

namespace ZQFINDTOOLS {

using coach::Fraction;
using coach::Ix;
using coach::Roll;

namespace {

constexpr int kRetryBound = 1000;

double TypeFactor(char type, bool offense) {
  if (type == 'A') return offense ? 0.9 : 1.1;
  if (type == 'C') return offense ? 0.8 : 1.2;
  if (type == 'O') return offense ? 0.85 : 1.15;
  return 1;
}

bool FirstCenterFrom1966(Program& p) {
  return coach::Player(p, Side::Visitor, coach::OnCourt(p, Side::Visitor, 5)).BaseYear == 1966;
}

// The two sides' rebounding values, Off and Def, with every game factor.
void SideValues(Program& p, double& Off, double& Def) {
  GameState& g = p.session.game;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side o = g.OffenseSide, d = g.DefenseSide;
  const TeamRecord& ot = coach::TeamOf(p, o);
  const TeamRecord& dt = coach::TeamOf(p, d);
  Off = numtext::Int(p.session.flow.CourtOffReboundTotal[o] + Fraction(p));
  Def = numtext::Int(p.session.flow.CourtDefReboundTotal[d] + Fraction(p));
  const char oType = engine::Letter(ot.TeamType), dType = engine::Letter(dt.TeamType);
  if (oType != dType) {
    Off *= TypeFactor(oType, true);
    Def *= TypeFactor(oType, false);
    Off /= TypeFactor(dType, true);
    Def /= TypeFactor(dType, false);
  }
  const char oSex = engine::Letter(ot.Sex), dSex = engine::Letter(dt.Sex);
  if (oSex != dSex) {
    if (oSex == 'W') {
      Off *= 0.8;
      Def *= 1.2;
    }
    if (dSex == 'W') {
      Off /= 0.8;
      Def /= 1.2;
    }
  }
  if (oType == 'P' && dType == 'P' && ot.SeasonYear == dt.SeasonYear && ot.SeasonYear >= 0 &&
      ot.SeasonYear <= 2050) {
    const double s = p.settings.ConferenceBalance[Ix(ot.SeasonYear)];
    const auto groupOf = [&](Side side) {
      const int team = p.teamSlots.SlotTeam[side];
      return team >= 0 && Ix(team) < p.league.TeamConference.size() ? p.league.TeamConference[Ix(team)] : 0;
    };
    if (groupOf(o) == 1) Def += (s - 0.5) * 1.2;
    if (groupOf(o) == 2) Def += (0.5 - s) * 1.2;
    if (groupOf(d) == 1) Off -= (s - 0.5) * 0.5;
    if (groupOf(d) == 2) Off -= (0.5 - s) * 0.5;
  }
  Off *= o == Side::Visitor ? 0.97 : 1.03;
  Def *= d == Side::Visitor ? 0.97 : 1.03;
  if (FirstCenterFrom1966(p)) Off *= 1.15;
  const int oMargin = p.session.possession.SeasonPointMargin[o],
            dMargin = p.session.possession.SeasonPointMargin[d];
  const bool oGames = ot.Wins + ot.Losses >= 5, dGames = dt.Wins + dt.Losses >= 5;
  if (oGames) Off *= 1 + 0.002 * oMargin;
  if (dGames) Off *= 1 - 0.002 * dMargin;
  {
    const int r = Roll(p, 5);
    if (g.Period == rules.PeriodsPerGame || r == 1) {
      const int diff = g.Score[o] - g.Score[d];
      if (diff >= 3 + Roll(p, 6)) {
        Off *= 0.94;
      } else if (diff <= -3 - Roll(p, 6)) {
        Off *= 1.06;
      }
    }
  }
  if (dGames) Def *= 1 + 0.002 * dMargin;
  if (oGames) Def *= 1 - 0.002 * oMargin;
  {
    const int diff = g.Score[d] - g.Score[o];
    if (diff >= 3 + Roll(p, 8)) {
      Def *= 0.94;
    } else if (diff <= -3 - Roll(p, 8)) {
      Def *= 1.06;
    }
  }
  if (p.session.possession.TimeoutFocusTime >= 1) {
    const auto focus = [&](Side side) { return p.session.possession.TimeoutFocus[side]; };
    if (focus(o) != TimeoutFocusKind::None) Off *= focus(o) == TimeoutFocusKind::Rebound ? 1.05 : 0.95;
    if (focus(d) != TimeoutFocusKind::None) Def *= focus(d) == TimeoutFocusKind::Rebound ? 1.05 : 0.95;
  }
  const OffenseCall call = g.OffenseCall;
  if (call == OffenseCall::Three) Off *= 0.88;
  if (call == OffenseCall::Outside) Off *= 0.83;
  if (call == OffenseCall::Drive) Off *= 1.39;
  if (call == OffenseCall::Inside || call == OffenseCall::OffensiveRebound) Off *= 1.29;
  if (call == OffenseCall::Shoot1) Off *= 0.52;
  Off *= 1.03;
  if ((oType == 'C' && dType == 'C') || (oType == 'O' && dType == 'O')) {
    PlayerRecord& handler = coach::Player(p, o, g.BallHandler);
    if (handler.StrengthOfSchedule < 1 || handler.StrengthOfSchedule > 10) {
      handler.StrengthOfSchedule = ot.ScheduleStrength;
    }
    const int q1 = handler.StrengthOfSchedule;
    const int q2 = coach::Player(p, d, p.session.possession.BallDefender).StrengthOfSchedule;
    if (q2 >= q1 + Roll(p, 7)) Def *= 1.3;
    if (q1 >= q2 + Roll(p, 7)) Off *= 1.3;
  }
  if (rules.AlternateReality == 1) {
    // A court player of each side, most often a big man, moves its value by his rebounding modifier:
    // the fourth of the five form values (the others are the shooting, the offense, the ball handling
    // and the team play that the possession step reads), 10 = neutral.
    const auto drawnModifier = [&](Side side) {
      int j = Roll(p, 2) + 3;
      if (Roll(p, 4) == 1) j = Roll(p, 3) + 2;
      if (Roll(p, 4) == 1) j = Roll(p, 5);
      return coach::Player(p, side, coach::OnCourt(p, side, j)).FormModifier4 - 10;
    };
    Off += drawnModifier(o) / 5.0;
    if (Off < 1) Off = 1;
    Def += drawnModifier(d) / 2.5;
    if (Def < 1) Def = 1;
  }
}

// The chance per thousand that no player is credited.
int TeamReboundChance(Program& p) {
  GameState& g = p.session.game;
  const OffenseCall call = g.OffenseCall;
  const int airBall = p.session.narration.AirBall;
  double T = 65;
  if (call == OffenseCall::Drive) T = 10;
  if (call == OffenseCall::Inside || call == OffenseCall::Fastbreak) T = 40;
  if (call == OffenseCall::Outside) T = 70;
  if (call == OffenseCall::Three) T = 90;
  if (p.session.possession.ShotBlocked) T = 200;
  if (airBall == 1) T = 800;
  if (g.Situation == Situation::FreeThrowShoot) T = airBall == 1 ? 1000 : 20;
  T = numtext::CLng(T * 0.87);
  const Side d = g.DefenseSide;
  const int c = coach::OnCourt(p, d, 5);
  if (engine::Letter(coach::TeamOf(p, d).DraftFlag) != 'D' && c != 0 &&
      p.league.LeagueRules.AlternateReality != 1) {
    const GamePlayerRatings& r = coach::Rated(p, d, c);
    const double a = r.RealReboundRate;
    const double b = r.ReplayReboundRate;
    if (a > 0 && b > 0) {
      const double x = b / a;
      if (x >= 1.03 + 0.05 * Fraction(p)) {
        T = numtext::CLng(T * 1.4);
      } else if (x >= 1 + 0.02 * Fraction(p)) {
        T = numtext::CLng(T * 1.2);
      } else if (x <= 0.97 - 0.05 * Fraction(p)) {
        T = numtext::CLng(T * 0.6);
      } else if (x <= 1 - 0.02 * Fraction(p)) {
        T = numtext::CLng(T * 0.8);
      }
    }
  }
  if (call == OffenseCall::Drive) T = numtext::CLng(T * 0.1);
  if (call == OffenseCall::Inside) T = numtext::CLng(T * 0.4);
  if (call == OffenseCall::Outside || call == OffenseCall::Three) T = numtext::CLng(T * 1.3);
  if (FirstCenterFrom1966(p)) T = numtext::CLng(T * 0.35);
  return static_cast<int>(T);
}

double RebounderWeight(Program& p, Side S, int j, RosterPlace player) {
  GameState& g = p.session.game;
  const bool offense = S == g.OffenseSide;
  const GamePlayerRatings& r = coach::Rated(p, S, player.Number());
  double w = offense ? r.OffensiveReboundWeight : r.DefensiveReboundWeight;
  static constexpr double kOption[4] = {1, 1.1, 0.9, 0.5};
  static constexpr double kGuarded[4] = {1, 1.3, 0.9, 0.5};
  if (g.Situation == Situation::Offense || g.Situation == Situation::Defense) {
    if (offense) {
      const int option = g.ShotOption[S][player.Index()];
      if (option >= 1 && option <= 3) w *= kOption[option];
    } else {
      const Side o = g.OffenseSide;
      for (int k = 1; k <= 5; ++k) {
        if (p.session.coach.ActiveMatchups[S][Ix(k)] != j) continue;
        const int option = g.ShotOption[o][Ix(coach::OnCourt(p, o, k))];
        if (option >= 1 && option <= 3) w *= kGuarded[option];
      }
    }
  }
  if (j == 4) w *= 1.05;
  if (j == 5) w *= 1.2;
  if (g.OffenseCall == OffenseCall::Fastbreak) {
    const auto& marks = offense ? p.session.coach.FastbreakOffense : p.session.coach.FastbreakDefense;
    if (marks[S][player.Index()] == 0) w = 0;
  }
  if (r.BaseYear >= 1950 && r.BaseYear <= 2050) {
    const float reb2005 = p.era.EraPro(2005).Reb, rebSeason = p.era.EraPro(r.BaseYear).Reb;
    // Kept (a): a season whose era row holds no rebounds would divide by zero; its weight stays.
    if (rebSeason > 0) w *= reb2005 / static_cast<double>(rebSeason);
  }
  const bool shooter = offense && player.Number() == g.BallHandler;
  if (p.session.possession.LastPlayResult == PlayResult::FreeThrowMissed) {
    if (shooter) w *= 0.001;
    if (j == 1) w *= 0.001;
    if (j == 4 || j == 5) w *= 1.5;
  }
  if (p.session.narration.AirBall == 1 && shooter) w *= 0.001;
  const int dreb = r.DefReboundRating;
  if ((j == 1 || j == 2) && dreb > 5) w *= 5.0 / dreb;
  {
    const int a = Roll(p, 2);
    if (j == 1 && (r.PrimaryPosition == 1 || (r.SecondaryPosition == 1 && a == 1)) && dreb >= 7) {
      w *= (dreb - 6) * 0.5 + 1;
    }
  }
  const double a = r.RealReboundRate;
  if (a > 0 && r.Replay.Rebounds > 10) {
    const double x = r.ReplayReboundRate / a;
    if (x >= 1.03 + 0.03 * Fraction(p)) {
      w *= 0.4;
    } else if (x >= 1 + 0.03 * Fraction(p)) {
      w *= 0.7;
    } else if (x <= 0.97 - 0.03 * Fraction(p)) {
      w *= 1.6;
    } else if (x <= 1 - 0.03 * Fraction(p)) {
      w *= 1.3;
    }
  }
  if (p.session.narration.AirBall == 1 && shooter) w = 0;
  if (w < 0) w = 0;
  if (p.session.possession.ShotBlocked && !offense && player.Number() == g.ShotBlocker &&
      p.session.narration.BlockSwatted == 1)
    w = 0;
  return w;
}

int HighestOccupied(const Program& p, Side side) {
  for (int j = 5; j >= 2; --j) {
    if (coach::OnCourt(p, side, j) != 0) return j;
  }
  return 1;
}

}  // namespace

void FindRebounder(Program& p) {
  GameState& g = p.session.game;
  CoachState& c = p.session.coach;
  if (p.session.booking.BasketInterference == 1) {
    g.Rebounder = 0;
    g.ReboundSide = std::nullopt;
    g.NoReboundFollows = true;
    g.PlayResult = PlayResult::OffenseBasketInterference;
    return;
  }
  if (p.session.booking.ShotStuck == 1) {
    g.Rebounder = 0;
    g.ReboundSide = std::nullopt;
    g.NoReboundFollows = true;
    g.PlayResult = PlayResult::ShotStuck;
    c.ReboundAnimationCode = 103;
    return;
  }
  for (int attempt = 0;; ++attempt) {
    c.ReboundAnimationCode = 1;
    p.session.possession.ReboundState = 1;
    c.OutletPasserName.clear();
    c.OutletPasser = 0;
    double Off = 0, Def = 0;
    SideValues(p, Off, Def);
    Side S = g.DefenseSide;
    if (Roll(p, numtext::CLng(Off + Def)) <= Off) S = g.OffenseSide;
    if (p.session.narration.AirBall == 1 && g.ShotClock < 20) S = g.DefenseSide;
    g.ReboundSide = S;
    g.NoReboundFollows = false;

    c.TeamRebound = 0;
    const int T = TeamReboundChance(p);
    if (Roll(p, 1000) <= T) {
      c.TeamRebound = 1;
      g.ReboundSide = p.session.possession.ShotBlocked ? g.OffenseSide : g.DefenseSide;
      g.Rebounder = 0;
      c.ReboundAnimationCode = p.session.narration.AirBall == 1 ? 101 : 102;
      return;
    }

    g.Rebounder = coach::OnCourt(p, S, HighestOccupied(p, S));
    c.SlotWeightSums.fill(0);
    for (int j = 1; j <= 5; ++j) {
      const int player = coach::OnCourt(p, S, j);
      const double w = player != 0 ? RebounderWeight(p, S, j, RosterPlace{player}) : 0;
      c.SlotWeightSums[Ix(j)] = numtext::CLng(c.SlotWeightSums[Ix(j - 1)] + w);
    }
    const int r = Roll(p, c.SlotWeightSums[5]);
    int slot = HighestOccupied(p, S);
    for (int j = 1; j <= 4; ++j) {
      if (r <= c.SlotWeightSums[Ix(j)]) {
        slot = j;
        break;
      }
    }
    g.Rebounder = coach::OnCourt(p, S, slot);
    c.RebounderSlot = coach::CourtSlotOf(p, S, g.Rebounder);
    if (g.Rebounder > 0) {
      const PlayerRecord& reb = coach::Player(p, S, g.Rebounder);
      pbp::AssignText(c.RebounderName, narrate::CorrectedName(p, S, g.Rebounder, false));
      if (S == g.DefenseSide) {
        c.OutletPasserName = c.RebounderName;
        c.OutletPasser = g.Rebounder;
      }
      coach::SetTaggedText(p.session.log.CurrentEvent().Detail, "R:", c.RebounderName);
      const int roll = Roll(p, 3);
      if (reb.UseFirstName == 1 && roll <= 2)
        pbp::AssignText(c.RebounderName, narrate::FirstName(p, S, g.Rebounder));
    }
    if (S == g.OffenseSide) SetOffensiveReboundState(p);
    if (g.Situation == Situation::Fastbreak && attempt < kRetryBound) {
      const auto& marks = S == g.OffenseSide ? c.FastbreakOffense : c.FastbreakDefense;
      if (marks[S][g.Rebounder] == 0) continue;
    }
    // The cut-surname table's last entry, left out of the note and the outlet passer's name.
    if (!c.CutSurnames.empty() && c.RebounderName == c.CutSurnames.back().first)
      c.RebounderName = c.CutSurnames.back().second;
    return;
  }
}

void SetOffensiveReboundState(Program& p) {
  GameState& g = p.session.game;
  const Side o = g.OffenseSide;
  const PlayerRecord& r = coach::Player(p, o, g.Rebounder);
  const int realIn = r.RealInsidePct;
  p.session.booking.OffensiveRebound = 1;
  int state = 1;
  if (Roll(p, 10) == 1) state = 2;
  if (Roll(p, 100) == 1) state = 3;
  {
    const int a = Roll(p, 60), b = Roll(p, 2);
    if (realIn >= a + 40 && b == 1) state = 1;
    const int c = Roll(p, 30), d = Roll(p, 2);
    if (realIn >= c + 70 && d == 1) state = 1;
  }
  // The rebounder's own spot and shot option stand for the shot he is set up for.
  if (g.Situation == Situation::Offense) {
    const int spot = g.CourtSpot[o][Ix(g.Rebounder)];
    if (spot >= 300) {
      state = Roll(p, 10) == 1 ? 3 : 2;
    } else if (spot >= 200) {
      state = Roll(p, 10) <= 3 ? 2 : 1;
    } else {
      state = 1;
    }
  }
  const bool threeLine = p.league.LeagueRules.ThreePointShot != 0;
  int v = g.ShotOption[o][Ix(g.Rebounder)];
  if (v < 0 || v > 3) v = 0;
  {
    const int r = Roll(p, 100);
    if (v == 2 && r == 1) v = 3;
  }
  {
    const int r = Roll(p, 10);
    if (v == 3 && r == 1) v = 2;
  }
  {
    const int a = Roll(p, 4), b = Roll(p, 2);
    if (v == 3 && r.ThreeRating <= a + 2 && b == 1) v = 2;
  }
  {
    const int a = Roll(p, 4), b = Roll(p, 2);
    if (v == 2 && r.OutsideRating <= a + 2 && b == 1) v = 1;
  }
  if (v == 3 && !threeLine) v = 2;
  {
    const int a = Roll(p, 100), b = Roll(p, 3), c = Roll(p, 3), d = Roll(p, 2), e = Roll(p, 100),
              f = Roll(p, 3);
    if ((a >= realIn || b == 1) && ((c == 1 && v <= d) || (v > 0 && e == 1 && v <= f))) state = v;
  }
  if (g.OffenseCall == OffenseCall::Drive || g.OffenseCall == OffenseCall::Fastbreak ||
      p.session.narration.PlainShotLine == 1) {
    if (Roll(p, 10) <= 5) state = 1;
    const int a = Roll(p, 2), b = Roll(p, 2);
    if (a == 1 && state >= b + 1) state = 1;
  }
  if (state == 0) state = 1;
  if (state == 3 && !threeLine) state = 2;
  p.session.possession.ReboundState = state;
  ++p.session.coach.ReboundStateTally[Ix(state)];
}

}  // namespace ZQFINDTOOLS
