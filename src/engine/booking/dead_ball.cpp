#include <algorithm>
#include <string>
#include <string_view>

#include "base/numtext.h"
#include "engine/booking/play_phases.h"
#include "engine/booking/result_booking.h"
#include "engine/booking/result_narration.h"
#include "narration/field_text.h"
#include "narration/flow_narrators.h"
#include "narration/pbp_lines.h"
#include "narration/player_names.h"
#include "program/coach_draws.h"
#include "program/codes.h"
#include "program/program.h"
#include "program/roster_place.h"

namespace booking {

void AssistCountLine(Program& p) {
  GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  if (!g.ShotAssisted || g.Assister <= 0 ||
      (g.PlayResult != PlayResult::Made && g.PlayResult != PlayResult::Made3))
    return;
  const PlayerRecord& passer = p.teamSlots.Player(g.OffenseSide, g.Assister);
  const int v = passer.Stats[kGameSet].Assists + 1;
  const std::string number = std::to_string(v);
  n.AssisterName = narrate::LastNameR(p, g.OffenseSide, g.Assister);
  const int first = Roll(p, 3);
  if (passer.UseFirstName == 1 && first <= 2)
    n.AssisterName = narrate::FirstName(p, g.OffenseSide, g.Assister);
  // Only the first of the surname completions applies to the passer here.
  const auto& cuts = p.session.coach.CutSurnames;
  if (!cuts.empty() && n.AssisterName == cuts.front().first) n.AssisterName = cuts.front().second;
  const int a = Roll(p, 5), b = Roll(p, 3), c = Roll(p, 5), d = Roll(p, 3), e = Roll(p, 4);
  const bool told = v == 10 || (b == 1 && v >= 10 + a) || (d == 1 && v >= 15 + c) ||
                    (e == 1 && v >= 5 && g.Period != 0 && static_cast<double>(v) / g.Period >= 3);
  if (!told) return;
  const std::string& name = n.AssisterName;
  const std::string_view ord = v < static_cast<int>(p.phrases.OrdinalWords.size())
                                   ? std::string_view(p.phrases.OrdinalWords[static_cast<std::size_t>(v)])
                                   : std::string_view(number);
  const int k = Roll(p, 10);
  if (k <= 3) {
    pbp::NewLine(p, name, " with assist number ", number);
  } else if (k == 4) {
    pbp::NewLine(p, ord, " assist for ", name);
  } else if (k == 5) {
    pbp::NewLine(p, name, " gets his ", ord, " assist");
  } else if (k == 6) {
    pbp::NewLine(p, name, " with his ", ord, " assist");
  } else {
    pbp::NewLine(p, "assist number ", number, " for ", name);
  }
  pbp::SetEvent(p, 4);
  if (p.settings.QXsetup.GameStatsInPbp == 1) pbp::Append(p, " (" + number + ")");
}

void BookShotDefence(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  if (g.OffenseCall == OffenseCall::Fastbreak || g.DefenseType[def] != 0 || s.BallDefender <= 0) return;
  const OffenseCall call = g.OffenseCall;
  const int handler = g.BallHandler;
  const bool doubled = (call == OffenseCall::Inside && s.DoubleTeamInside[off][handler] == 1) ||
                       (call == OffenseCall::Outside && s.DoubleTeamOutside[off][handler] == 1) ||
                       (call == OffenseCall::Three && s.DoubleTeamThree[off][handler] == 1);
  if (doubled) return;
  PlayerRecord& defender = p.teamSlots.Player(def, s.BallDefender);
  const PlayResult& r = g.PlayResult;
  if (r == PlayResult::Made || r == PlayResult::Made3 || r == PlayResult::MadeFouled ||
      r == PlayResult::Made3Fouled) {
    defender.OpponentFieldGoalsAttempted[kGameSet] += 1;
    defender.OpponentFieldGoalsMade[kGameSet] += 1;
  } else if (r == PlayResult::Missed || r == PlayResult::Missed3) {
    defender.OpponentFieldGoalsAttempted[kGameSet] += 1;
  }
}

void BookBlock(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  PossessionState& s = p.session.possession;
  b.LastShotBlocked = s.ShotBlocked;
  b.LastShotBlocker = static_cast<std::int16_t>(g.ShotBlocker);
  if (!s.ShotBlocked || g.ShotBlocker <= 0) return;
  if (g.PlayResult != PlayResult::Missed && g.PlayResult != PlayResult::Missed3) {
    s.ShotBlocked = false;
    g.ShotBlocker = 0;
    return;
  }
  const Side def = g.DefenseSide;
  StatLine& line = GameLine(p, def, g.ShotBlocker);
  ++line.BlockedShots;
  ++b.PeriodBlocks[def][g.ShotBlocker];
  CountMilestone(p, RosterPlace{g.ShotBlocker}, def, line.BlockedShots, 3, " Blocked Shots");
}

void DeadBallFollowUps(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const PlayResult& r = g.PlayResult;
  if (r == PlayResult::Delay) {
    s.InboundSpot = 1;
    g.Situation = Situation::DeadBallDefense;
  } else if (r == PlayResult::DoubleFoul) {
    s.InboundSpot = 1;
    g.Situation = Situation::DeadBallDefense;
    g.ShotClock = FullShotClock(p);
  } else if (r == PlayResult::Made || r == PlayResult::Made3 || r == PlayResult::ShotClock ||
             r == PlayResult::OffensiveFoul) {
    s.InboundSpot = 4;
  } else if (r == PlayResult::OutOfBounds) {
  } else if (r == PlayResult::Missed || r == PlayResult::MissedFouled) {
    b.BackcourtStart = 1;
    s.InboundSpot = p.session.coach.TeamRebound == 1 ? 4 : 0;
  } else if (r == PlayResult::Steal) {
    b.BackcourtStart = 1;
    s.InboundSpot = 0;
  } else {
    s.InboundSpot = 0;
  }

  const Side off = g.OffenseSide, def = g.DefenseSide;
  if (r == PlayResult::Made || r == PlayResult::Made3 || r == PlayResult::Made3Fouled ||
      r == PlayResult::Missed || r == PlayResult::Missed3) {
    for (int j = 1; j <= 5; ++j) {
      const int i = g.OnCourt[off][j];
      ++p.teamSlots.Player(off, i).ShotShareBase;
      ++b.GameOnCourtFGA[off][i];
    }
    for (int j = 1; j <= 5; ++j) {
      const int i = g.OnCourt[def][j];
      ++p.teamSlots.Player(def, i).BlockBase;
      ++b.GameOnCourtOpponentFGA[def][i];
    }
  } else if (r == PlayResult::JumpBall) {
    ApplyTieUp(p, ZQDESCRIPTIONS::NarrateTieUp(p));
    g.Situation = Situation::JumpBall1;
    if (rules.JumpBallRule == 1) {
      const Side had = b.PlayOffenseSide;
      g.Situation = Situation::DeadBallDefense;
      s.InboundSpot = 2;
      g.OffenseSide = g.NextPeriodDefenseSide.value_or(g.DefenseSide);
      g.DefenseSide = Opposite(g.OffenseSide);
      if (g.OffenseSide != had) {
        ++b.SideTurnovers[had];
        ++b.TeamTurnovers[had];
      }
      g.NextPeriodDefenseSide = g.DefenseSide;
      const int k = Roll(p, 10);
      pbp::NewLine(p, p.session.narration.SideName[g.OffenseSide],
                   (k <= 3 ? " will get possession" : " ball"));
      pbp::SetSide(p, g.OffenseSide);
      g.ShotClock = FullShotClock(p);
    }
  } else if (r == PlayResult::ForcedTimeout) {
    g.Situation = Situation::TimeoutDefense;
    g.TimeoutCalled = 1;
    g.AfterTimeout = 1;
    g.TimeoutsLeft[off] = static_cast<std::int16_t>(std::max(0, g.TimeoutsLeft[off] - 1));
    const int bucket = std::clamp(static_cast<int>(numtext::Int(g.GameClock / 60.0)), 0, 20);
    ++g.TimeoutClockBuckets[off][static_cast<std::size_t>(bucket)];
  }

  if (r == PlayResult::Missed || r == PlayResult::Missed3) {
    for (int j = 1; j <= 5; ++j) {
      const int i = g.OnCourt[off][j];
      ++p.teamSlots.Player(off, i).OffReboundChances;
      ++b.GameOnCourtMisses[off][i];
    }
    for (int j = 1; j <= 5; ++j) {
      const int i = g.OnCourt[def][j];
      ++p.teamSlots.Player(def, i).DefReboundChances;
      ++b.GameOnCourtOpponentMisses[def][i];
    }
  }
}

}  // namespace booking
