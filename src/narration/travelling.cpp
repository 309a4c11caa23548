#include <string>

#include "narration/narrator_tools.h"
#include "narration/possession_flow_narrators.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {

using narrate::Roll;

void NarrateTravelling(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const OffenseCall call = g.OffenseCall;
  const bool shot = call == OffenseCall::Three || call == OffenseCall::Inside || call == OffenseCall::Outside;
  if (Roll(p, 2) == 1 && shot) NarrateDrive(p);

  // A post player shuffling his feet.
  if (call == OffenseCall::Inside || call == OffenseCall::OffensiveRebound) {
    if (Roll(p, 5) == 1) {
      pbp::NewLine(p, "shuffles his feet");
      if (Roll(p, 2) == 1) pbp::SetLine(p, "up and down");
      pbp::SetSound(p, 3);
      const int d = Roll(p, 10);
      pbp::NewLine(p, d <= 2 ? "that's a travel" : "traveling violation");
      return;
    }
  }

  pbp::SetSound(p, 2);
  bool whistle = false;
  if (Roll(p, 3) == 1) {
    pbp::NewLine(p, pbp::Phrase(p, 85));
    whistle = true;
  }
  pbp::NewLine(p, pbp::Phrase(p, 72));
  if (Roll(p, 2) == 1) pbp::SetLine(p, n.BallHandlerName, " ", pbp::Phrase(p, 82));
  if (Roll(p, 3) == 1) pbp::SetLine(p, "he traveled");
  pbp::SetSound(p, 3);

  // A jump shooter tied up by his defender walks.
  const int a = Roll(p, 2);
  const int b = Roll(p, 10);
  const int c = Roll(p, 3);
  const int manDefense = p.teamSlots.Player(g.DefenseSide, p.session.possession.BallDefender).ManDefense;
  const bool tiedUp = (call == OffenseCall::Outside || call == OffenseCall::Three) && !whistle && a == 1 &&
                      (c == 1 || manDefense >= b);
  if (!tiedUp) {
    if (Roll(p, 10) == 1) {
      const int d = Roll(p, 10);
      pbp::SetLine(p, d == 1   ? "traveling violation"
                      : d == 2 ? "that's a travel"
                      : d == 3 ? "he walked"
                      : d == 4 ? "travel"
                               : "he walked with it");
      pbp::SetSound(p, 3);
    }
    pbp::SetBallEvent(p, 91);
  } else {
    pbp::SetLine(p, n.BallHandlerName, " with the jump shot");
    pbp::NewLine(p, "but he's tied up by ", p.session.possession.BallDefenderName);
    pbp::NewLine(p, "and he can't get the shot off");
    pbp::NewLine(p, "he's called for a travel");
    pbp::SetSound(p, 2);
    pbp::SetBallEvent(p, 91);
  }
  n.ReactionToCall = 1;
}

}  // namespace ZQDESCRIPTIONS
