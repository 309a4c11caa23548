#include <string>

#include "base/numtext.h"
#include "narration/crowd_reactions.h"
#include "narration/field_text.h"
#include "narration/flow_narrators.h"
#include "narration/narrator_tools.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {
namespace {

using narrate::Roll;

bool PressureDefense(const Program& p) {
  const int pressure = p.session.game.DefensePressure[p.session.game.DefenseSide];
  return pressure == 2 || pressure == 4;
}

std::string SlotName(Program& p, int slot) {
  const Side off = p.session.game.OffenseSide;
  if (slot < 1 || slot > 5) return "";
  return narrate::Trimmed(p.teamSlots.Player(off, p.session.game.OnCourt[off][slot]).LastName);
}

// The stealer's name as the lines print it.
void NameStealer(Program& p) {
  p.session.narration.StealerName =
      narrate::Rtrimmed(p.teamSlots.Player(p.session.game.DefenseSide, p.session.game.Stealer).LastName);
}

// The steal line the caller just wrote: the defense's colours, the steal icon and the stealer's count.
void StolenBallLine(Program& p) {
  const GameState& g = p.session.game;
  pbp::SetSide(p, g.DefenseSide);
  pbp::SetEvent(p, 21);
  if (p.settings.QXsetup.GameStatsInPbp == 1) {
    // The steal is booked after the narration: the count includes it already.
    const int steals = p.teamSlots.Player(g.DefenseSide, g.Stealer).Stats[kGameSet].Steals + 1;
    pbp::Append(p, " (" + std::to_string(steals) + ")");
  }
  if (ZqSoundEffects::CrowdReactionsOn(p)) ZqSoundEffects::SetCrowdForTurnover(p);
}

void OutOfBoundsLine(Program& p) {
  const int r = Roll(p, 10);
  if (r <= 3) {
    pbp::NewLine(p, "knocked out of bounds");
  } else if (r <= 5) {
    pbp::NewLine(p, pbp::Phrase(p, 231));
  } else {
    pbp::NewLine(p, "deflected out of bounds");
  }
  pbp::SetSound(p, 2);
  pbp::SetBallEvent(p, 90);
}

}  // namespace

void NarrateInboundTrouble(Program& p) {
  if (p.session.possession.InboundSpot >= 3 && !PressureDefense(p)) return;
  const int r = Roll(p, 10);
  pbp::NewLine(p, r <= 2   ? "struggling to get it in"
                  : r == 3 ? "looking for an open man"
                  : r == 4 ? "needs help"
                  : r == 5 ? "can't find anyone"
                           : "can't find an open man");
}

void NarrateInbound(Program& p) {
  const GameState& g = p.session.game;
  const PossessionState& s = p.session.possession;
  const PlayResult& result = g.PlayResult;
  const std::string inbounder = SlotName(p, s.InbounderSlot);
  const std::string receiver = SlotName(p, s.InboundReceiverSlot);
  const std::string& side = p.session.narration.SideName[g.OffenseSide];
  const auto setPlain = [&] { pbp::SetLine(p, inbounder, " inbounds it for ", side); };
  const bool trouble = result == PlayResult::InFiveSeconds || result == PlayResult::InSteal ||
                       result == PlayResult::InOutOfBounds;

  pbp::NextLine(p);
  const int spot = s.InboundSpot;
  if ((spot == 1 || spot == 2) && result == PlayResult::InEasy) {
    setPlain();
    if (Roll(p, 50) == 1) NarrateInboundTrouble(p);
  } else if ((spot == 1 || spot == 2) && trouble) {
    setPlain();
    const int draw = Roll(p, 3);
    if (draw == 1 || result == PlayResult::InFiveSeconds) NarrateInboundTrouble(p);
  } else if ((spot == 3 || spot == 4) && result == PlayResult::InEasy) {
    pbp::SetLine(p, inbounder, " inbounds to ", receiver);
    if (Roll(p, 2) == 1) setPlain();
    if (Roll(p, 100) == 1) NarrateInboundTrouble(p);
    const int first = Roll(p, 5);
    if (first == 1 && p.session.narration.PbpLineCount <= 1) {
      setPlain();
      if (Roll(p, 50) == 1) NarrateInboundTrouble(p);
      pbp::NewLine(p, "gets it in to ", receiver);
    }
  } else if ((spot == 3 || spot == 4) && trouble) {
    setPlain();
    const int draw = Roll(p, 5);
    if (draw == 1 || result == PlayResult::InFiveSeconds) NarrateInboundTrouble(p);
  }

  if (result == PlayResult::InOutOfBounds) {
    OutOfBoundsLine(p);
  } else if (result == PlayResult::InFiveSeconds) {
    pbp::NewLine(p, "5 second violation!");
    pbp::SetBallEvent(p, 95);
    pbp::SetEvent(p, 23);
    pbp::SetSound(p, 2);
  }
}

void NarrateStolenInbound(Program& p) {
  NameStealer(p);
  pbp::NewLine(p, p.session.narration.StealerName, " stole the inbounds pass!");
  StolenBallLine(p);
}

void NarrateMoveUp(Program& p) {
  const PlayResult& result = p.session.game.PlayResult;
  NarrateBringBallUp(p);
  if (result == PlayResult::MoveUpSteal) {
    if (!PressureDefense(p)) pbp::NewLine(p, "he threw it away!");
  } else if (result == PlayResult::MoveUpOutOfBounds) {
    OutOfBoundsLine(p);
  }
}

void NarrateStolenMoveUp(Program& p) {
  NameStealer(p);
  pbp::NewLine(p, "stolen by ", p.session.narration.StealerName, "!");
  StolenBallLine(p);
}

}  // namespace ZQDESCRIPTIONS
