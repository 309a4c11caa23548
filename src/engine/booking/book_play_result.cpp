#include "engine/booking/book_play_result.h"

#include "engine/booking/end_of_period.h"
#include "engine/booking/play_phases.h"
#include "engine/booking/result_booking.h"
#include "program/codes.h"
#include "program/program.h"

namespace ZQGAMETOOLS {

// The phases run in a fixed order. A step that uses up the period ends where its clock check finds
// it, with the end of the period and without the closing phase.
void BookPlayResult(Program& p) {
  using booking::Flow;
  GameState& g = p.session.game;
  booking::StartPlay(p);
  if (g.GameOver || g.PostGameDone) return;

  if (booking::IsClockUseStep(g.PlayResult)) {
    if (booking::BookClockUseStep(p) == Flow::Ended) {
      booking::EndPeriod(p);
      return;
    }
    booking::ClosePlay(p);
    return;
  }

  booking::LeadIn(p);
  p.session.booking.AfterTurnover = 0;
  booking::BuildUp(p);
  if (g.PlayResult != PlayResult::ForcedTimeout) {
    booking::NarrateResult(p);
    booking::GradeFlagrantFoul(p);
    booking::FoulCountAndAward(p);
  }
  booking::AssistCountLine(p);
  booking::BookShotDefence(p);
  booking::BookBlock(p);
  booking::DeadBallFollowUps(p);
  if (booking::BookResult(p) == Flow::Ended) {
    booking::EndPeriod(p);
    return;
  }
  booking::TipIn(p);
  booking::FumbledRebound(p);
  booking::GameDecidedSaying(p);
  booking::ClosePlay(p);
}

}  // namespace ZQGAMETOOLS
