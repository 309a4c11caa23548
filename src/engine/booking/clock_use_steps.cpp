#include <string>

#include "engine/booking/play_phases.h"
#include "engine/booking/result_booking.h"
#include "engine/booking/result_narration.h"
#include "narration/flow_narrators.h"
#include "narration/pbp_lines.h"
#include "narration/possession_flow_narrators.h"
#include "program/codes.h"
#include "program/program.h"
#include "program/text_field.h"

namespace booking {
namespace {

// The ball handler loses the ball: the turnover is his, and his side's. It is no team turnover (those
// are charged to no player), and the clubs' season lines take it from his game line after the game. The
// possession it ends counts in both clubs' records, as every possession that ends in a turnover does.
void BookLostBall(Program& p) {
  GameState& g = p.session.game;
  BookingState& b = p.session.booking;
  const Side off = g.OffenseSide;
  p.session.flow.BurnCalled = 0;
  CountPossession(p);
  ++GameLine(p, off, g.BallHandler).Turnovers;
  ++b.SideTurnovers[off];
  if (g.BallHandler >= 1 && g.BallHandler <= 30) ++b.PeriodTurnovers[off][g.BallHandler];
}

void BookStolenBall(Program& p) {
  GameState& g = p.session.game;
  BookLostBall(p);
  // The stealer is found by the move-up and inbound narrators.
  if (g.Stealer >= 1 && g.Stealer <= 30) {
    ++GameLine(p, g.DefenseSide, g.Stealer).Steals;
    ++p.session.booking.PeriodSteals[g.DefenseSide][g.Stealer];
  }
}

void EventCode(Program& p, const char* code) {
  engine::SetText(p.session.log.CurrentEvent().ResultCode, code);
}

void NewSetUp(Program& p) {
  GameState& g = p.session.game;
  p.session.booking.NoShotYet = 1;
  g.Situation = Situation::Offense;
  p.session.possession.InboundSpot = 0;
  p.session.booking.BackcourtStart = 0;
  g.BallHandler = 0;
  p.session.possession.BallHandlerSlot = 0;
}

void MirrorInboundSpot(Program& p) {
  static constexpr int kMirror[5] = {0, 4, 3, 2, 1};
  static constexpr int kBackcourt[5] = {0, 1, 1, 0, 0};
  int& spot = p.session.possession.InboundSpot;
  if (spot >= 1 && spot <= 4) {
    p.session.booking.BackcourtStart = static_cast<std::int16_t>(kBackcourt[spot]);
    spot = kMirror[spot];
  }
}

void SwapSides(GameState& g) {
  const Side old = g.OffenseSide;
  g.OffenseSide = g.DefenseSide;
  g.DefenseSide = old;
}

// "Boston maintains possesion" or the ball lost out of bounds to the defense.
Flow OutOfBoundsOnAdvance(Program& p, bool inbound) {
  GameState& g = p.session.game;
  const int draw = Roll(p, 10);
  if (draw <= 8) {
    g.PlayResult = inbound ? PlayResult::InOutOfBoundsOffense : PlayResult::MoveUpOutOfBoundsOffense;
    pbp::NewLine(p, p.session.narration.SideName[g.OffenseSide], " maintains possesion");
    g.ShotClock = FullShotClock(p);
    if (PeriodUsedUp(p.session.game)) return Flow::Ended;
    if (!inbound) g.OffenseCall = OffenseCall::None;
    return Flow::Continue;
  }
  g.PlayResult = PlayResult::OutOfBounds;
  if (inbound) EventCode(p, "OB");
  pbp::NewLine(p, p.session.narration.SideName[g.DefenseSide], " ball!");
  pbp::SetSide(p, g.DefenseSide);
  BookLostBall(p);
  g.ShotClock = FullShotClock(p);
  if (PeriodUsedUp(p.session.game)) return Flow::Ended;
  g.OffenseCall = OffenseCall::None;
  g.Situation = Situation::DeadBallDefense;
  if (inbound) {
    MirrorInboundSpot(p);
  } else {
    p.session.possession.InboundSpot = 2;
  }
  SwapSides(g);
  g.ShotClock = FullShotClock(p);
  return Flow::Continue;
}

}  // namespace

bool IsClockUseStep(PlayResult r) {
  return codes::OneOf(r, PlayResult::Burn, PlayResult::MoveUp, PlayResult::MoveUpSteal,
                      PlayResult::MoveUpOutOfBounds, PlayResult::InEasy, PlayResult::InFiveSeconds,
                      PlayResult::InOutOfBounds, PlayResult::InSteal);
}

Flow BookClockUseStep(Program& p) {
  GameState& g = p.session.game;
  const PlayResult result = g.PlayResult;
  const std::string& offenseName = p.session.narration.SideName[g.OffenseSide];
  // A burn or an advance of the ball keeps the offense from shooting before its next call.
  if (result == PlayResult::Burn || IsMoveUp(result)) p.session.flow.BurnCalled = 1;
  if (result == PlayResult::Burn) {
    const int draw = Roll(p, 10);
    pbp::NewLine(p, offenseName, (draw <= 2 ? " is milking the clock" : " is burning some clock"));
    NewSetUp(p);
    return PeriodUsedUp(p.session.game) ? Flow::Ended : Flow::Continue;
  }
  if (IsMoveUp(result)) {
    TellMoveUp(p);  // for a steal it also finds the stealer
    p.session.booking.BackcourtStart = 0;
    if (result == PlayResult::MoveUp) {
      NewSetUp(p);
      return PeriodUsedUp(p.session.game) ? Flow::Ended : Flow::Continue;
    }
    if (result == PlayResult::MoveUpSteal) {
      p.session.possession.InboundSpot = 0;
      g.PlayResult = PlayResult::Steal;
      EventCode(p, "ST");
      BookStolenBall(p);
      g.ShotClock = FullShotClock(p);
      if (PeriodUsedUp(p.session.game)) return Flow::Ended;
      g.OffenseCall = OffenseCall::None;
      return Flow::Continue;
    }
    g.Situation = Situation::DeadBallDefense;
    EventCode(p, "OB");
    return OutOfBoundsOnAdvance(p, false);
  }

  // The throw-in.
  const int quiet = Roll(p, 10);
  if (!(result == PlayResult::InEasy && quiet <= 9 && p.session.possession.InboundSpot > 2)) {
    const int flowChance = Roll(p, 3);
    if (flowChance == 1 || g.GameClock < 1200) ApplyGameFlow(p, ZQDESCRIPTIONS::NarrateGameFlow(p));
    // The inbound narration consumes the spot; an easy throw-in in the frontcourt is followed by the
    // ball brought up. The booking's rules below (the mirrored spot, the backcourt start after a
    // steal) go by the spot the throw-in was taken from.
    const int spot = p.session.possession.InboundSpot;
    TellInbound(p);
    if (result == PlayResult::InEasy && spot > 2) ZQDESCRIPTIONS::NarrateBringBallUp(p);
    p.session.possession.InboundSpot = spot;
  }
  if (result == PlayResult::InEasy) {
    NewSetUp(p);
    p.session.possession.InboundPhase = 0;
    return PeriodUsedUp(p.session.game) ? Flow::Ended : Flow::Continue;
  }
  if (result == PlayResult::InOutOfBounds) {
    g.Situation = Situation::DeadBallDefense;
    return OutOfBoundsOnAdvance(p, true);
  }
  if (result == PlayResult::InFiveSeconds) {
    g.PlayResult = PlayResult::Turnover;
    EventCode(p, "TO");
    BookLostBall(p);
    g.ShotClock = FullShotClock(p);
    if (PeriodUsedUp(p.session.game)) return Flow::Ended;
    g.OffenseCall = OffenseCall::None;
    g.Situation = Situation::DeadBallDefense;
    MirrorInboundSpot(p);
    g.ShotClock = FullShotClock(p);
    return Flow::Continue;
  }
  // "IN-ST": the throw-in is stolen.
  g.PlayResult = PlayResult::Steal;
  EventCode(p, "ST");
  BookStolenBall(p);
  g.ShotClock = FullShotClock(p);
  if (PeriodUsedUp(p.session.game)) return Flow::Ended;
  g.OffenseCall = OffenseCall::None;
  p.session.booking.BackcourtStart = static_cast<std::int16_t>(
      p.session.possession.InboundSpot < 3 || p.session.possession.InboundSpot > 4 ? 1 : 0);
  p.session.possession.InboundSpot = 0;
  return Flow::Continue;
}

}  // namespace booking
