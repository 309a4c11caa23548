// The passes that bring the ball to the shooter on a fast break: a long pass down court, the pass
// ahead, a shooter left alone at the basket, the ball swung back.
#include <string>
#include <string_view>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/pass_sections.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS::pass {

using narrate::Roll;
using narrate::StartsWith;

namespace {

// "down court to ..." and the other long-pass wordings; `named` is used by the two wordings that take
// the passer's plain name when the pass goes to him.
// Written over the current line.
void SetLongPass(Program& p, int x, std::string_view receiver, std::string_view named) {
  if (x <= 2) return pbp::SetLine(p, "down court to ", receiver);
  if (x == 3) return pbp::SetLine(p, "fires down court to ", named);
  if (x == 4) return pbp::SetLine(p, "to ", receiver, " down court");
  if (x == 5) return pbp::SetLine(p, "deep to ", receiver);
  if (x == 6) return pbp::SetLine(p, "deep down court to ", named);
  pbp::SetLine(p, "long pass to ", receiver);
}

}  // namespace

void Fastbreak(Program& p, PassCall& c) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide;
  const std::string& bh = n.BallHandlerName;
  const PlayResult& r = g.PlayResult;
  const int shooterSlot = p.session.possession.BallHandlerSlot;

  // An extra pass down court, when no outlet pass was told (FastbreakTrailer is the outlet's receiver)
  // and the defense did not get back.
  const int extra = Roll(p, 5);
  if (extra == 1 && n.FastbreakTrailer == 0 && n.DefenseGetsBack != 1) {
    pbp::NewLine(p, "");
    n.ExtraBallMovementTold = 1;
    int s = 1;
    if (Roll(p, 3) == 1) s = Roll(p, 2);
    if (Roll(p, 5) == 1) s = Roll(p, 3);
    const int player = g.OnCourt[off][s];
    if (player == g.BallHandler || player == c.passer) s = 0;
    if (Roll(p, 3) == 1) s = 0;
    if (s > 0) {
      const int receiver = g.OnCourt[off][s];
      std::string name = LastName(p, off, receiver);
      if (p.teamSlots.Player(off, receiver).UseFirstName == 1 && Roll(p, 2) == 1) {
        name = narrate::Trimmed(p.teamSlots.Player(off, receiver).FirstName);
      }
      const int x = Roll(p, 10);
      SetLongPass(p, x, name, name);
      NextBallSlot(p, s);
      pbp::NewLine(p, Roll(p, 10) <= 2 ? "ahead to " : "to ", c.passerFull);
      NextBallSlot(p, c.passerSlot);
    } else {
      const int x = Roll(p, 10);
      SetLongPass(p, x, c.passerFull, n.AssisterName);
      NextBallSlot(p, c.passerSlot);
    }
  }

  // The pass to the shooter.
  const int x = Roll(p, 10);
  if (x == 1) {
    n.ExtraBallMovementTold = 1;
    n.FastbreakBallSlot = c.passerSlot;
    if (Roll(p, 10) <= 2) {
      pbp::NewLine(p, c.passerFull, " ", numtext::TrimView(pbp::Phrase(p, 34)));
    } else {
      pbp::NewLine(p, c.passerFull, " with the ball");
    }
    NextBallSlot(p, c.passerSlot);
    pbp::NewLine(p, Roll(p, 10) <= 2 ? "ahead to " : "to ", bh);
    NextBallSlot(p, shooterSlot);
  } else {
    n.FastbreakBallSlot = c.passerSlot;
    NextBallSlot(p, c.passerSlot);
    pbp::NewLine(p, c.passerFull, (x <= 3 ? " ahead to " : " to "), bh);
    NextBallSlot(p, shooterSlot);
  }

  // The shooter alone at the basket.
  const int a = Roll(p, 5), b = Roll(p, 3), cc = Roll(p, 3), d = Roll(p, 3);
  const int position = p.teamSlots.Player(off, g.BallHandler).PrimaryPosition;
  if (a == 1 && n.PbpLineCount <= b + 5 && n.ExtraBallMovementTold != 1 && (d == 1 || position <= cc + 2)) {
    const int miss = Roll(p, 100);
    if (!(r == PlayResult::Made || (IsMissedFieldGoal(r) && miss == 1))) return;
    // One value under the shot narrators' name and the drive narration's.
    n.WideOpenPass = 1;
    pbp::SetLine(p, n.AssisterName, " ", pbp::Phrase(p, 34));
    NextBallSlot(p, c.passerSlot);
    const int y = Roll(p, 10);
    if (y == 4) {
      pbp::NewLine(p, "to a basket hanging ", bh, "!");
    } else {
      pbp::NewLine(p, "to ", bh,
                   y == 1   ? " next to the hoop!"
                   : y == 2 ? " all alone!"
                   : y == 3 ? " basket hanging!"
                   : y <= 7 ? " cherry picking down court!"
                            : " all alone down court!");
    }
    NextBallSlot(p, shooterSlot);
    return;
  }

  // The ball swung back.
  const int sa = Roll(p, 10), sb = Roll(p, 10), sc = Roll(p, 100);
  if (sa == 1 && (IsMadeFieldGoal(r) || (IsMissedFieldGoal(r) && sb == 1) || sc == 1)) {
    pbp::NewLine(p, "back to ", n.AssisterName);
    NextBallSlot(p, c.passerSlot);
    pbp::NewLine(p, "back to ", bh);
    NextBallSlot(p, shooterSlot);
  }
}

}  // namespace ZQDESCRIPTIONS::pass
