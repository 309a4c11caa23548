#include "engine/control/play_calls.h"

#include <algorithm>
#include <cstdint>

#include "base/index.h"
#include "program/coach_draws.h"
#include "program/program.h"

namespace ZQGAMECALLS {

using base::Ix;

void SetOffenseCall(Program& p, OffenseCall call) { p.session.game.OffenseCall = call; }

void SetSituation(Program& p, Situation situation) { p.session.game.Situation = situation; }

void GiveDecisionTo(Program& p, std::optional<Side> side) { p.session.game.DecidingSide = side; }

void GiveBallTo(Program& p, int player) { p.session.game.BallHandler = player; }

void GiveBallTo(Program& p, RosterPlace player, int slot) {
  p.session.game.BallHandler = player.Number();
  p.session.possession.BallHandlerSlot = slot;
}

void SetBallHandlerSlot(Program& p, int slot) { p.session.possession.BallHandlerSlot = slot; }

void SetShotOption(Program& p, Side side, RosterPlace player, int option) {
  p.session.game.ShotOption[side][player.Index()] = option;
}

void SetPassStep(Program& p, int on) { p.session.flow.PassStep = on; }

void EndClockBurn(Program& p) { p.session.flow.BurnCalled = 0; }

void MarkPlayGridCall(Program& p) { p.session.game.PlayGridCall = 1; }

void MarkBadPassTurnover(Program& p) { p.session.possession.BadPassTurnover = 1; }

void ClearPlayResult(Program& p) { p.session.game.PlayResult = PlayResult::None; }

void SetAsidePlayResult(Program& p) {
  p.session.possession.LastPlayResult = p.session.game.PlayResult;
  p.session.game.PlayResult = PlayResult::None;
}

void ResumeOffenseAfterPass(Program& p) {
  GameState& g = p.session.game;
  g.Situation = Situation::Offense;
  g.BallHandler = 0;
  g.OffenseCall = OffenseCall::None;
}

void SetForceThreeCall(Program& p, int on) { p.session.possession.ForceThreeCall = on; }

void SetBallCoverage(Program& p, int coverage) { p.session.possession.BallCoverage = coverage; }

void SetCoverageOnBallHandler(Program& p, int shotOption, int doubleTeam, int coverage) {
  const GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const Side O = g.OffenseSide;
  const std::size_t B = Ix(g.BallHandler);
  switch (shotOption) {
    case 1:
      s.DoubleTeamInside[O][B] = doubleTeam;
      s.CoverageInside[O][B] = coverage;
      break;
    case 2:
      s.DoubleTeamOutside[O][B] = doubleTeam;
      s.CoverageOutside[O][B] = coverage;
      break;
    case 3:
      s.DoubleTeamThree[O][B] = doubleTeam;
      s.CoverageThree[O][B] = coverage;
      break;
    default:
      return;
  }
  s.BallCoverage = coverage;
}

void KeepDefenseBeforeOnePlayCall(Program& p) {
  const PossessionState& s = p.session.possession;
  FlowState& f = p.session.flow;
  f.CoverageInsideCopy = s.CoverageInside;
  f.CoverageOutsideCopy = s.CoverageOutside;
  f.CoverageThreeCopy = s.CoverageThree;
  f.DoubleTeamInsideCopy = s.DoubleTeamInside;
  f.DoubleTeamOutsideCopy = s.DoubleTeamOutside;
  f.DoubleTeamThreeCopy = s.DoubleTeamThree;
  for (Side side : kSides) f.DefenseHelpCopy[side] = p.session.game.DefenseHelp[side];
}

void SetIntentionalMiss(Program& p, bool miss) { p.session.possession.ForceFreeThrowMiss = miss; }

void CallTimeout(Program& p, Side side) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  p.session.possession.TimeoutFocusTime = 600;
  f.TimeoutInProgress = 1;
  g.TimeoutCalled = 1;  // the bench offers its timeout focus until the next step
  std::int16_t& left = g.TimeoutsLeft[side];
  if (left > 0) --left;
  f.PeriodTimeouts[Ix(std::clamp<int>(g.Period, 0, 12))][side] += 1;
  const int bucket = std::clamp(g.GameClock / 60, 0, 20);
  g.TimeoutClockBuckets[side][Ix(bucket)] += 1;
}

void MarkTimeoutInProgress(Program& p) { p.session.flow.TimeoutInProgress = 1; }

void EndTimeoutInProgress(Program& p) { p.session.flow.TimeoutInProgress = 0; }

void KeepNextCallWithUser(Program& p) { p.session.flow.HumanCallPending = 1; }

void NameTimeoutTeam(Program& p, Side side) {
  p.session.flow.TimeoutTeamAbbrev = coach::TeamOf(p, side).Abbreviation.trimmed();
}

void MarkTimeoutTaken(Program& p) { p.session.flow.TimeoutTaken = 1; }

}  // namespace ZQGAMECALLS
