#include <string>

#include "base/numtext.h"
#include "narration/narrator_tools.h"
#include "narration/scoring_narrators.h"

namespace ZQDESCRIPTIONS {

using narrate::Roll;
using narrate::StartsWith;

void NarrateToughShot(Program& p) {
  NarrationState& n = p.session.narration;
  if (p.settings.QXsetup.PbpStyle != 0 || n.BuzzerNarrated == 1) return;
  n.ToughShotNarrated = 0;
  if (Roll(p, 400) > p.session.possession.TwoPointChance) n.ToughShotNarrated = 1;
  if (p.session.possession.BallCoverage > Roll(p, 3) + 2) n.ToughShotNarrated = 0;
  if (n.OpenJumperLine == 1) n.ToughShotNarrated = 0;
  if (n.ToughShotNarrated == 1) pbp::NewLine(p, pbp::Phrase(p, 126));
}

void NarrateSpinMove(Program& p) {
  NarrationState& n = p.session.narration;
  if (n.SpinMoveNarrated == 1) return;
  const std::string& name = n.BallHandlerName;
  pbp::NextLine(p);
  const int d = Roll(p, 10);
  pbp::SetLine(p, d == 1   ? std::string("spins")
                  : d == 2 ? name + " spins"
                  : d == 3 ? std::string("pivots")
                  : d == 4 ? name + " pivots"
                           : std::string("spin move"));
  n.SpinMoveNarrated = 1;
}

void NarrateGoaltending(Program& p) {
  const std::string& b = p.session.narration.ShotBlockerName;
  const int d = Roll(p, 10);
  if (d == 1) {
    pbp::SetLine(p, "basket interference");
  } else if (d <= 3) {
    pbp::SetLine(p, "basket interference on ", b);
  } else if (d == 4) {
    pbp::SetLine(p, b, " is called for basket interference");
  } else if (d <= 6) {
    pbp::SetLine(p, "goaltending called on ", b);
  } else if (d == 7) {
    pbp::SetLine(p, b, " is called for goaltending");
  } else {
    pbp::SetLine(p, pbp::Phrase(p, 114));
  }
  pbp::SetEvent(p, IsMadeThree(p.session.game.PlayResult) ? 3 : 2);
}

void NarrateBallStuckOnRim(Program& p) {
  if (Roll(p, 20) == 1) {
    pbp::SetLine(p, "no rebound on that shot");
    pbp::NextLine(p);
  }
  const int d = Roll(p, 10);
  pbp::SetLine(p, d <= 3   ? "that one is stuck on the rim!"
                  : d <= 5 ? "it's pinned between the rim and backboard!"
                           : "it's stuck between the rim and backboard!");
  pbp::SetSound(p, 2);
}

void NarrateLayup(Program& p) {
  NarrationState& n = p.session.narration;
  const std::string& name = n.BallHandlerName;
  const int d = Roll(p, 10);
  if (d <= 3) {
    pbp::SetLine(p, name, (n.AlleyOop == 1 ? " lays it up" : " with the layup"));
  } else if (d == 4) {
    pbp::SetLine(p, name, " lays it up softly");
  } else if (d == 5) {
    pbp::SetLine(p, name, " lays it up nicely");
  } else {
    pbp::SetLine(p, name, " lays it up");
  }
  const int a = Roll(p, 5), b = Roll(p, 5), c = Roll(p, 30);
  const PlayerRecord& shooter = narrate::Shooter(p);
  const int height = 12 * shooter.HeightFeet + shooter.HeightInches;
  if (a == 1 && (c == 1 || height < b + 70) && n.AlleyOop != 1) {
    pbp::SetLine(p, name, (Roll(p, 10) <= 3 ? " scoops it" : " underhands it"));
  }
}

void NarrateGoAheadShot(Program& p) {
  if (p.session.game.GameClock >= 15) {
    pbp::NewLine(p, numtext::TrimView(pbp::Phrase(p, 222)));
    pbp::PauseLine(p);
  } else {
    Roll(p, 10);
    pbp::NewLine(p, "for the win");
  }
}

void NarrateTyingShot(Program& p) {
  pbp::NewLine(p, Roll(p, 10) <= 2 ? "to tie it up" : "for the tie");
  pbp::PauseLine(p);
}

}  // namespace ZQDESCRIPTIONS
