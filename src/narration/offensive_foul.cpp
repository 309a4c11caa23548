#include <string>

#include "narration/field_text.h"
#include "narration/narrator_tools.h"
#include "narration/possession_flow_narrators.h"
#include "narration/scoring_narrators.h"
#include "program/coach_draws.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {

using narrate::PhraseR;
using narrate::Roll;

OffensiveFoulFacts NarrateOffensiveFoul(Program& p) {
  const GameState& g = p.session.game;
  OffensiveFoulFacts facts;
  NarrationState& n = p.session.narration;
  const OffenseCall call = g.OffenseCall;
  if (g.FoulAwayFromBall == 1) {
    pbp::NewLine(p, pbp::Phrase(p, 85));
    pbp::SetSound(p, 2);
    pbp::NewLine(p, pbp::Phrase(p, 167));
  } else {
    const int d = Roll(p, 2);
    if (d == 1 && (call == OffenseCall::Three || call == OffenseCall::Inside ||
                   call == OffenseCall::Outside || call == OffenseCall::Fastbreak)) {
      NarrateDrive(p);
      n.DriveAndKick = 1;
    }
    const int a = Roll(p, 3);
    if (a < 3 && n.DriveAndKick == 1) {
      pbp::NewLine(p, p.session.possession.BallDefenderName, " ", pbp::Phrase(p, 164));
      n.PlayerKnockedDown = 1;
    }
    pbp::SetSound(p, 2);
    if (Roll(p, 3) == 1) pbp::NewLine(p, pbp::Phrase(p, 85));
  }
  const std::string& bhn = n.BallHandlerName;
  pbp::NextLine(p);
  {
    const int d = Roll(p, 10);
    const std::string phrase(PhraseR(p, d <= 3 ? 158 : 159));
    pbp::SetLine(p, d <= 3 ? phrase : phrase + " " + bhn);
  }
  if (n.DefenderContactNarrated == 1) {
    const int e = Roll(p, 10);
    if (e <= 4) {
      pbp::SetLine(p, bhn, e <= 3 ? " is called for the foul!" : " gets the foul!");
    } else {
      pbp::SetLine(p, "offensive foul on ", bhn, "!");
    }
  }
  if (n.PbpLineCount == 1) pbp::SetLine(p, bhn, " is called for an offensive foul");
  if (g.PlayResult == PlayResult::OffensiveFoul && g.FoulAwayFromBall == 1) {
    // The screener: another player of court slots 3..5.
    const int handler = static_cast<std::int16_t>(g.BallHandler);
    int screener = 0;
    // Kept (a): with no other player in slots 3..5 the draw would repeat for ever; no search then.
    bool anyScreener = false;
    for (int k = 3; k <= 5; ++k)
      anyScreener =
          anyScreener || (g.OnCourt[g.OffenseSide][k] != handler && g.OnCourt[g.OffenseSide][k] != 0);
    while (anyScreener && screener == 0) {
      const int k = 2 + Roll(p, 3);
      if (g.OnCourt[g.OffenseSide][k] != handler) screener = g.OnCourt[g.OffenseSide][k];
    }
    facts.screener = screener;
    n.BallHandlerName = narrate::Trimmed(p.teamSlots.Player(g.OffenseSide, screener).LastName);
    coach::CompleteSurname(p, n.BallHandlerName);  // a surname cut by its field is told in full
    pbp::SetLine(p, PhraseR(p, 174), " ", n.BallHandlerName);
    if (Roll(p, 50) == 1) pbp::SetLine(p, n.BallHandlerName, " threw a nice block");
    if (Roll(p, 2) == 1) pbp::SetLine(p, n.BallHandlerName, " ", PhraseR(p, 175));
  }
  pbp::SetEvent(p, 11);
  pbp::SetBallEvent(p, 93);
  return facts;
}

}  // namespace ZQDESCRIPTIONS
