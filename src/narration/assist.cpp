#include <string>

#include "narration/field_text.h"
#include "narration/narrator_tools.h"
#include "narration/player_names.h"
#include "narration/scoring_narrators.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {

using narrate::PhraseR;
using narrate::Roll;

namespace {

void NamePasser(Program& p, Side side, int place) {
  NarrationState& n = p.session.narration;
  // A surname cut by its field is told in full.
  pbp::AssignText(n.AssisterName, narrate::CompletedSurname(p, narrate::LastNameR(p, side, place)));
  const int d = Roll(p, 3);
  if (p.teamSlots.Player(side, place).UseFirstName == 1 && d <= 2)
    pbp::AssignText(n.AssisterName, narrate::FirstName(p, side, place));
}

}  // namespace

void NarrateAssist(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  if (n.ShooterHasBall == 0 || g.Assister == 0 || g.Assister == g.BallHandler ||
      g.OffenseCall == OffenseCall::OffensiveRebound)
    return;
  if (g.Assister < 1 || g.Assister > 30) return;
  if (p.session.possession.QuickFoul[g.DefenseSide] == 3 && g.FoulAwayFromBall == 1) return;
  const PlayerRecord& passer = p.teamSlots.Player(g.OffenseSide, g.Assister);
  NamePasser(p, g.OffenseSide, g.Assister);
  if (p.settings.QXsetup.PbpStyle == 1) {
    pbp::NewLine(p, "assisted by ", n.AssisterName);
    return;
  }
  NamePasser(p, g.OffenseSide, g.Assister);
  const std::string& name = n.AssisterName;
  pbp::NextLine(p);
  const int d = Roll(p, 10);
  if (d <= 3) {
    pbp::SetLine(p, PhraseR(p, 26), " ", name);
  } else {
    pbp::SetLine(p, name, " ", pbp::Phrase(p, 25));
  }
  pbp::SetEvent(p, 4);
  pbp::AppendGamePoints(p, passer.Stats[kGameSet].Assists + 1);
  n.GreatPassTold = 0;
  const int a = Roll(p, 3), b = Roll(p, 7);
  if (a == 1 && passer.PassingRating >= b + 5) {
    const OffenseCall call = g.OffenseCall;
    if (call != OffenseCall::Outside && call != OffenseCall::Drive && call != OffenseCall::Inside &&
        call != OffenseCall::Fastbreak)
      return;
    pbp::SetLine(p, PhraseR(p, 24), " ", name);
    if (Roll(p, 2) == 1) pbp::SetLine(p, PhraseR(p, 160), " ", name);
    if (Roll(p, 10) == 1) pbp::SetLine(p, name, " made that play happen");
    const int c = Roll(p, 20), e = Roll(p, 2);
    if (c == 1 && passer.PassingRating >= e + 9) {
      pbp::NewLine(p, "he's amazing!");
      Roll(p, 10);
    }
  }
}

}  // namespace ZQDESCRIPTIONS
