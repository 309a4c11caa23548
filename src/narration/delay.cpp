#include <algorithm>
#include <string>

#include "narration/field_text.h"
#include "narration/flow_narrators.h"
#include "narration/narrator_tools.h"

namespace ZQDESCRIPTIONS {

using narrate::Roll;

int NarrateDelay(Program& p) {
  const GameState& g = p.session.game;
  // The whistle goes on the booking's last line; with no line yet it falls on line 0, never shown.
  pbp::SetLine(p, pbp::Phrase(p, 85));
  pbp::SetSound(p, 2);
  const int r = Roll(p, 10);
  if (r == 1) {
    pbp::NewLine(p, "the ball boys are cleaning a wet spot");
  } else if (r == 2) {
    const int slot = Roll(p, 5);
    const Side off = g.OffenseSide;
    pbp::NewLine(p, "a ref got tangled up with ",
                 narrate::Trimmed(p.teamSlots.Player(off, g.OnCourt[off][slot]).ShortName));
  } else {
    pbp::NewLine(p, "the refs want a wet spot cleaned");
  }
  if (Roll(p, 100) == 1) pbp::SetLine(p, "we have a courtside disturbance");
  pbp::PauseLine(p);
  if (Roll(p, 3) == 1) pbp::PauseLine(p);
  const int ready = Roll(p, 10);
  pbp::NewLine(p, ready <= 2   ? "we're ready"
                  : ready <= 4 ? "now we're ready to roll"
                               : "now we're ready to continue");

  // How long the delay rests every player of both sides.
  return 200 + Roll(p, 400);
}

void NarrateExchangingWords(Program& p) {
  const PossessionState& s = p.session.possession;
  const std::string home =
      narrate::Trimmed(p.teamSlots.Player(Side::Home, s.AltercationPlayer[Side::Home]).LastName);
  const std::string visitor =
      narrate::Trimmed(p.teamSlots.Player(Side::Visitor, s.AltercationPlayer[Side::Visitor]).LastName);
  pbp::NewLine(p, home, " and ", visitor, " ", pbp::Phrase(p, 233));
  pbp::PauseLine(p);
}

}  // namespace ZQDESCRIPTIONS
