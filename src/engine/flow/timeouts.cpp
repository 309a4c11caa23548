// One stretch of every pass of the main loop: the late-game settings of computer-coached sides, the
// timeouts whose moment has come and the timeout's event-log entry.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "base/numtext.h"
#include "engine/coach/late_game_fouling.h"
#include "engine/flow/clock.h"
#include "engine/flow/game_loop.h"
#include "narration/pbp_lines.h"
#include "program/booking_state.h"
#include "program/coach_draws.h"
#include "program/codes.h"
#include "storage/random_number.h"

using namespace std::string_view_literals;

namespace ZQSETPLAYBOX {

using coach::Ix;
using coach::Roll;

namespace {

bool LastPeriod(const Program& p) { return p.session.game.Period >= p.league.LeagueRules.PeriodsPerGame; }

int Bucket(int clock) { return std::clamp(clock / 60, 0, 20); }

void ComputerSettings(Program& p, Side s) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  PossessionState& ps = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side o = Opposite(s);
  const bool live = !(g.Situation == Situation::FreeThrowWait || g.Situation == Situation::FreeThrowShoot ||
                      g.Situation == Situation::Defense);
  p.session.coach.ScoreMargin = g.Score[s] - g.Score[o];
  const int M = p.session.coach.ScoreMargin;
  ps.QuickShot[s] = ps.LastShot[s] = ps.QuickFoul[s] = ps.StealFoul[s] = 0;
  int& afterScore = f.TimeoutAfterScore[s];
  int& afterPossession = f.TimeoutAfterOppPossession[s];
  afterScore = afterPossession = 0;
  const bool last = LastPeriod(p);
  if (g.Situation == Situation::Offense && s == g.OffenseSide && M > 0 && last && g.ShotClock >= 30) {
    if (g.GameClock < 300) g.OffenseCall = OffenseCall::Burn;
    if (g.GameClock <= g.ShotClock) g.OffenseCall = OffenseCall::HoldBall;
  }
  int& pace = g.Pace[s];
  pace = 2;
  if (M >= 25) pace = 1;
  if (M >= 30) pace = 0;
  if (last) {
    if (g.GameClock < 60 + Roll(p, 90)) {
      if (M < -6 - Roll(p, 5)) pace = 3;
      if (M < -9 - Roll(p, 5)) pace = 4;
      if (M < 0) pace = 4;
      if (M > 0) pace = 0;
    } else if (g.GameClock < 180 + Roll(p, 180)) {
      if (M < -9 - Roll(p, 5)) pace = 3;
      if (M < -12 - Roll(p, 5)) pace = 4;
      if (M > 10 + Roll(p, 3)) pace = 1;
      if (M > 16 + Roll(p, 3)) pace = 0;
    } else if (g.GameClock < 600 + Roll(p, 300)) {
      if (M > 17 + Roll(p, 4)) pace = 1;
      if (M > 22 + Roll(p, 5)) pace = 0;
      if (M < -12 - Roll(p, 5)) pace = 3;
      if (M < -18 - Roll(p, 5)) pace = 4;
    }
  }
  {
    bool adjust = false;
    const auto [a, b, c, d] = ZQLOAD::RandomWholes(p, {10, 9, 10, 6});
    if (pace == 2 && a < b) adjust = true;
    if ((pace == 1 || pace == 3) && c <= d) adjust = true;
    if (adjust) {
      const int v = p.teamSlots.GamePlans.at(Ix(p.teamSlots.SlotTeam[g.DefenseSide])).OverallPace;
      if (v >= 2 + Roll(p, 2)) ++pace;
      if (v < Roll(p, 2)) --pace;
    }
    pace = std::clamp(pace, 0, 4);
  }
  if ((rules.ShotClockSeconds > 0 && g.GameClock < rules.ShotClockSeconds * 10) || g.GameClock < 200) {
    if (!last || M >= -2) ps.LastShot[s] = 1;
  }
  if (last && live) {
    const int v = rules.ShotClockSeconds > 0 ? rules.ShotClockSeconds * 10 : 200;
    if (g.GameClock <= v) {
      if (M < 0) afterScore = afterPossession = 1;
    } else if (g.GameClock < 300) {
      if (M < -5) afterScore = 1;
      if (M <= 0) afterPossession = 1;
    } else if (g.GameClock < 600) {
      if (M < -5) afterScore = afterPossession = 1;
    }
    if (M < -12) afterScore = afterPossession = 0;
    if (g.GameClock < 100 && M < -8) afterScore = afterPossession = 0;
    if (g.GameClock < 50 && M < -6) afterScore = afterPossession = 0;
  }
  if (last && g.GameClock < 200 && (M == -3 || M < -6)) {
    for (int player = 1; player <= 30; ++player) f.OffenseUsage[s][Ix(player)] = 3;
  }
  // The run rule: against an opponent's run of 8, 12, 16 or 20 points (moved by the game's offset), in
  // a game within 20 points and not late in it, the side asks for its timeout after a score.
  {
    const int late = Roll(p, 600);
    const BookingState& b = p.session.booking;
    if (std::abs(g.Score[Side::Visitor] - g.Score[Side::Home]) <= 20 && g.GameClock > 1800 + late &&
        (!last || g.GameClock > 6000) && b.RunSide == o) {
      const int run = b.RunPoints + f.RunTimeoutOffset;
      if (run == 8 || run == 12 || run == 16 || run == 20) afterScore = 1;
    }
  }
  {
    const int r = Roll(p, 3);
    if (r == 1 && g.GameClock > 1800 && g.GameClock < 10000 &&
        g.GameClock < 0.7 * rules.MinutesPerPeriod * 600) {
      const int left = g.TimeoutsLeft[s], per = rules.TimeoutsRegulation;
      if (g.Period == 1 && left >= per && M < -7 - Roll(p, 4)) afterPossession = 1;
      if (g.Period == 2 && left >= per - 1 && M < -9 - Roll(p, 4)) afterPossession = 1;
      if (g.Period == 3 && left >= per - 2 && M < -11 - Roll(p, 4)) afterPossession = 1;
    }
  }
  if (g.GameClock > 1800) {
    int tired = 0;
    const auto rolls = ZQLOAD::RandomWholes(p, {10, 10, 10, 10, 10});  // one for each court slot, in order
    for (int j = 1; j <= 5; ++j) {
      const int player = coach::OnCourt(p, s, j);
      if (g.Energy[s][Ix(player)] < 70 + rolls[Ix(j) - 1]) ++tired;
    }
    if (tired >= 2) afterPossession = 1;
  }
  // Either finding sets the flag: once it is set the rest is not looked at.
  if (f.CrunchTime == 1 && afterPossession != 1) {
    for (int j = 1; j <= 5 && afterPossession != 1; ++j) {
      if (coach::Player(p, s, coach::OnCourt(p, s, j)).DontPlayCrunchTime == 1) afterPossession = 1;
    }
    // Every step of crunch time scans the roster: one checked lookup for all the side's places.
    const PlayerRecord* roster = &coach::Player(p, s, 30) - 30;
    const int team = p.teamSlots.SlotTeam[s];
    for (int player = 1; player <= 30 && afterPossession != 1; ++player) {
      const PlayerRecord& r = roster[player];
      if (r.PlayAtCrunchTime == 1 && r.TeamNumber == team && coach::CourtSlotOf(p, s, player) == 0) {
        afterPossession = 1;
      }
    }
  }
  {
    const int gap = std::abs(M);  // the two sides' scores apart
    const auto [r, lead] = ZQLOAD::RandomWholes(p, {15, 3600});
    if (gap > 4 * g.Period + 5 || gap > 12 + r) afterScore = afterPossession = 0;
    if (M >= 10 && g.Period >= 3) afterScore = afterPossession = 0;
    const int leadBound = 3600 + lead;
    if (last && M > 0 && g.GameClock < leadBound) afterScore = afterPossession = 0;
    if (g.Period > rules.PeriodsPerGame && g.GameClock > 120) afterScore = afterPossession = 0;
    if (g.Period <= rules.PeriodsPerGame && g.GameClock > rules.MinutesPerPeriod * 600 - 120) {
      afterScore = afterPossession = 0;
    }
    if (g.GameClock > 90 && g.TimeoutClockBuckets[s][Ix(Bucket(g.GameClock))] >= 1) {
      afterScore = afterPossession = 0;
    }
  }
  // The margin is the coach's, set above.
  coach::LateGameFouling(p, s, M, last);
}

// The lines and presentation of a timeout called by side `d`. The side's timeout after its own basket
// names it the timeout side at once; one after the opponent's possession names it only when shown.
void TakeSideTimeout(Program& p, Side d, bool afterOwnBasket) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  f.TimeoutTaken = 1;
  g.TimeoutCalled = 1;  // the bench offers its timeout focus until the next step
  ZQGAMETOOLS::ApplyTimeoutRest(p);
  --g.TimeoutsLeft[d];
  ++g.TimeoutClockBuckets[d][Ix(Bucket(g.GameClock))];
  ++f.PeriodTimeouts[Ix(std::clamp<int>(g.Period, 0, 12))][d];
  pbp::ClearBuffer(p);
  const TeamRecord& team = coach::TeamOf(p, d);
  std::string line = "Timeout " + p.session.narration.SideName[d];
  const std::string coachName = team.Coach.trimmed();
  if (Roll(p, 3) == 1 && coachName.size() > 2) line = coachName + " calls time";
  pbp::NewLine(p, line);
  pbp::SetSide(p, d);
  pbp::SetSound(p, 2);
  if (afterOwnBasket) f.TimeoutSide = d;
  f.TimeoutTeamAbbrev = numtext::RTrim(team.Abbreviation.trimmed());
  bool show = true;
  if (g.Controllers[Side::Visitor] == Controller::Computer &&
      g.Controllers[Side::Home] == Controller::Computer && p.settings.QXsetup.WatchComputerGames == 0)
    show = false;
  if (g.ComputerPlaysUntil != StopPoint::None) show = false;
  if (show) {
    f.TimeoutSide = d;
    g.PlayResult = PlayResult::Timeout;
    p.presentation->ShowPlayByPlay(p);
  }
  g.Situation = Situation::TimeoutDefense;
  g.PlayResult = PlayResult::None;
  f.AdvanceAfterTimeout = 1;
}

void MediaTimeout(Program& p) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  const RulesRecord& rules = p.league.LeagueRules;
  f.MediaTimeoutThisPass = 0;
  if (rules.MediaTimeouts != 1) return;  // the usual league: nothing below applies
  std::optional<Side> c;                 // the side the timeout is charged to, none outside the media windows
  if (rules.PeriodsPerGame == 4 && g.Period >= 1 && g.Period <= 4) {
    const int clock = g.GameClock;
    if (clock >= 1200 && clock <= 1800) c = Side::Visitor;
    if (clock > 1800 && clock <= 3600) c = Side::Home;
  } else if (rules.PeriodsPerGame == 2) {
    const int t = g.GameClock - g.PlayTimeUsed;
    if (t >= 1200 && t <= 2400) c = Side::Visitor;
    if (t >= 2401 && t <= 4800) c = Side::Home;
    if (t >= 4801 && t <= 7200) c = Side::Visitor;
    if (t >= 7201 && t <= 9600) c = Side::Home;
  }
  const PlayResult& r = g.PlayResult;
  bool candidate = true;
  if (g.Period > 4) candidate = false;
  if (!c || g.TimeoutsLeft[*c] == 0) candidate = false;
  if (g.ShotClock < 0.7 * rules.ShotClockSeconds * 10) candidate = false;
  if (g.Situation == Situation::FreeThrowWait || g.Situation == Situation::FreeThrowShoot ||
      g.Situation == Situation::Defense)
    candidate = false;
  if (!(r == PlayResult::Turnover || r == PlayResult::OffensiveFoul || r == PlayResult::OutOfBounds ||
        r == PlayResult::ShotClock || r == PlayResult::FreeThrowMade))
    candidate = false;
  if (!candidate) return;
  const Side charged = *c;
  const std::size_t period = Ix(std::clamp<int>(g.Period, 0, 12));
  if (f.PeriodTimeouts[period][charged] != 0) return;
  f.TimeoutTaken = 1;
  g.TimeoutCalled = 1;  // the bench offers its timeout focus until the next step
  if (rules.PeriodsPerGame >= 4) --g.TimeoutsLeft[charged];
  ++f.PeriodTimeouts[period][charged];
  pbp::ClearBuffer(p);
  pbp::NewLine(p, "Media Timeout");
  pbp::SetSound(p, 22);
  f.PlayTrailText += " media timeout, ";
  pbp::NewLine(p, "Charged to " + p.session.narration.SideName[charged]);
  f.TimeoutTeamAbbrev = numtext::RTrim(coach::TeamOf(p, charged).Abbreviation.trimmed());
  bool show = true;
  if (g.Controllers[Side::Visitor] == Controller::Computer &&
      g.Controllers[Side::Home] == Controller::Computer && p.settings.QXsetup.WatchComputerGames == 0)
    show = false;
  if (g.ComputerPlaysUntil != StopPoint::None) show = false;
  if (show) {
    f.TimeoutSide = charged;
    g.PlayResult = PlayResult::Timeout;
    p.presentation->ShowPlayByPlay(p);
  }
  g.Situation = Situation::TimeoutDefense;
  g.PlayResult = PlayResult::None;
  f.MediaTimeoutThisPass = 1;
}

void LogTimeout(Program& p) {
  GameState& g = p.session.game;
  EventLogEntry& e = p.session.log.AppendEvent();
  e.Quarter = static_cast<std::uint8_t>(std::clamp<int>(g.Period, 0, 255));
  ZQclock::SetClockField(e.ClockText, g.GameClock, p.league.LeagueRules.DisplayTenths != 0);
  e.EventWord.set("Timeout");
  e.TeamAbbrev.set(p.session.flow.TimeoutTeamAbbrev);
  e.PlayerName.set(p.session.flow.MediaTimeoutThisPass == 1 ? "Official's" : "");
  ZQclock::SetScoreText(e.ScoreText, g.Score[Side::Visitor], g.Score[Side::Home]);
}

}  // namespace

void LateGameSettingsAndTimeouts(Program& p) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  f.MediaTimeoutThisPass = 0;
  for (Side s : kSides) {
    if (g.Controllers[s] == Controller::Computer) ComputerSettings(p, s);
  }
  const Side d = g.DefenseSide, o = g.OffenseSide;
  if (f.TimeoutAfterScore[d] == 1 && g.TimeoutsLeft[d] > 0 &&
      (g.PlayResult == PlayResult::Made || g.PlayResult == PlayResult::Made3)) {
    TakeSideTimeout(p, d, true);
    f.TimeoutAfterScore[d] = 0;
  }
  // A change of possession (a blocked shot is told by its miss). Looked at only when the offense waits
  // for one to call its timeout.
  auto change = [&] {
    return codes::OneOf(g.PlayResult, PlayResult::Steal, PlayResult::Turnover, PlayResult::Missed,
                        PlayResult::Made, PlayResult::Missed3, PlayResult::Made3,
                        PlayResult::DefensiveRebound);
  };
  if (f.TimeoutAfterOppPossession[o] == 1 && g.TimeoutsLeft[o] > 0 && change()) TakeSideTimeout(p, o, false);
  MediaTimeout(p);
  if (g.Situation == Situation::TimeoutDefense) LogTimeout(p);
  if (!g.DecidingSide) g.DecidingSide = g.DefenseSide;
}

}  // namespace ZQSETPLAYBOX
