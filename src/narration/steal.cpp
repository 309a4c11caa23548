// The steal narration: a pass picked off on its way to a teammate, or the ball taken from the ball
// handler, with the stealer named in one of several ways.
#include <string>

#include "base/numtext.h"
#include "narration/ball_movement_narrators.h"
#include "narration/field_text.h"
#include "narration/flow_narrators.h"
#include "narration/narrator_tools.h"
#include "narration/player_names.h"
#include "program/coach_draws.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {
namespace {

using narrate::PhraseR;
using narrate::Roll;

}  // namespace

StealFacts NarrateSteal(Program& p) {
  const GameState& g = p.session.game;
  StealFacts facts;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const PlayerRecord& stealer = p.teamSlots.Player(def, g.Stealer);
  pbp::AssignText(n.StealerName, narrate::LastNameR(p, def, g.Stealer));
  coach::CompleteSurname(p, n.StealerName);

  if (p.settings.QXsetup.PbpStyle != 0 || g.OffenseCall == OffenseCall::HoldBall) {
    pbp::NewLine(p, n.StealerName, " steals it from ", n.BallHandlerName);
    pbp::SetSide(p, def);
    return facts;
  }

  // The teammate the pass was meant for.
  int r = Roll(p, 4);
  if (g.OnCourt[off][r] == g.BallHandler) r = 5;
  const std::string& receiver = narrate::LastNameR(p, off, g.OnCourt[off][r]);

  // The stealer's name: now and then his full name, or a home player's nickname.
  std::string s = n.StealerName;
  // The names are read only when the draw asks for the full name.
  if (Roll(p, 10) == 1) {
    const std::string first = narrate::Trimmed(stealer.FirstName), last = narrate::Trimmed(stealer.LastName);
    if (numtext::CharCount(first) + numtext::CharCount(last) <= 15) s = first + " " + last;
  }
  const int nick = Roll(p, 5);
  if (def == Side::Home && nick == 1 && g.Stealer >= 0 && g.Stealer < TeamSlots::kPlacesPerSlot) {
    const std::string& nickname =
        p.teamSlots.PlayerNicknames[Side::Home][static_cast<std::size_t>(g.Stealer)];
    if (narrate::MoreCharsThan(nickname, 3)) s = nickname;
  }

  // The defender matched up with the ball handler.
  const int handlerSlot = p.session.possession.BallHandlerSlot;
  const int defenderSlot =
      handlerSlot >= 1 && handlerSlot <= 5 ? p.session.coach.ActiveMatchups[def][handlerSlot] : 0;
  facts.ballDefenderSlot = defenderSlot;
  const int handlerDefender = defenderSlot >= 1 && defenderSlot <= 5 ? g.OnCourt[def][defenderSlot] : 0;
  const int stealerSlot = p.session.coach.StealerSlot;

  int intercepted = Roll(p, 3) == 1 ? 1 : 0;
  if (stealerSlot != defenderSlot) intercepted = 1;
  // A stealer who left his man next to the ball handler took the ball from the ball handler.
  const int near = Roll(p, 2);
  if (intercepted == 1 && g.Situation == Situation::Offense && near == 1) {
    const int c = g.CourtSpot[off][g.BallHandler];
    if ((c >= 201 && c <= 309) || c == 101 || c == 104) {
      int j = 0;
      for (int k = 1; k <= 5; ++k) {
        if (p.session.coach.ActiveMatchups[def][k] == stealerSlot) j = k;
      }
      if (j > 0) {
        const int spot = g.CourtSpot[off][g.OnCourt[off][j]];
        if (spot == c + 1 || spot == c - 1) intercepted = 0;
      }
    }
  }

  pbp::NextLine(p);
  if (intercepted == 1) {
    if (Roll(p, 3) == 1) pbp::SetLine(p, PhraseR(p, 1), " ", receiver);
    if (Roll(p, 3) == 1) {
      const int slot = 183 + Roll(p, 3);
      pbp::SetLine(p, PhraseR(p, slot), " ", receiver);
    }
    if (Roll(p, 3) == 1) {
      pbp::SetLine(p, p.phrases.PassPhrases[static_cast<std::size_t>(Roll(p, 20))], " ", receiver);
    }
    if (Roll(p, 10) == 1) {
      const int slot = 200 + Roll(p, 5);
      pbp::SetLine(p, PhraseR(p, slot), " ", receiver);
    }
    pbp::NewLine(p, pbp::Phrase(p, 116));
    pbp::NewLine(p, PhraseR(p, 2), " ", s);
    if (Roll(p, 2) == 1 && g.Stealer != handlerDefender) pbp::SetLine(p, "stolen by ", s);
    pbp::SetSide(p, def);
    if (Roll(p, 3) == 1) {
      pbp::NewLine(p, pbp::Phrase(p, 129));
      pbp::SetSide(p, def);
    }
  } else {
    const int t = Roll(p, 10);
    if (t == 1) {
      pbp::SetLine(p, n.StealerName, " ", pbp::Phrase(p, 3));
      pbp::SetSide(p, def);
    } else if (t == 2) {
      pbp::SetLine(p, n.StealerName, " ", pbp::Phrase(p, 57));
      pbp::SetSide(p, def);
    } else if (t == 3) {
      const std::string guard =
          narrate::Rtrimmed(p.teamSlots.Player(def, p.session.possession.BallDefender).LastName);
      pbp::SetLine(p, guard, " ", pbp::Phrase(p, 109));
      pbp::NewLine(p, pbp::Phrase(p, 113));
    } else if (t == 4) {
      pbp::SetLine(p, n.StealerName, " ", PhraseR(p, 117), " ", n.BallHandlerName);
    } else if (t == 5) {
      pbp::SetLine(p, PhraseR(p, 2), " ", s);
    } else {
      static const char* const kWords[21] = {"",
                                             "great steal by ",
                                             "the ball is taken away by ",
                                             "stripped by ",
                                             "tipped and stolen by ",
                                             "the steal by ",
                                             "ripped away by ",
                                             "swiped steal by ",
                                             "swiped by ",
                                             "stolen by ",
                                             "stolen by ",
                                             "stolen by ",
                                             "stolen by ",
                                             "stolen by ",
                                             "stolen by ",
                                             "stolen by ",
                                             "stolen by ",
                                             "stolen by ",
                                             "stolen by ",
                                             "stolen by ",
                                             "stolen by "};
      pbp::SetLine(p, kWords[Roll(p, 20)], s);
      if (Roll(p, 25) == 1) {
        pbp::SetLine(p, n.StealerName, " ", pbp::Phrase(p, 109));
        if (Roll(p, 10) == 1) pbp::SetLine(p, n.StealerName, " tipped it");
        if (Roll(p, 10) == 1) pbp::SetLine(p, n.StealerName, " deflected it");
        pbp::NextLine(p);
        NarrateDiveForLooseBall(p);
      }
    }
  }

  pbp::SetBallEvent(p, 100 + stealerSlot);
  pbp::SetSide(p, def);
  pbp::SetEvent(p, 21);
  if (p.settings.QXsetup.GameStatsInPbp == 1) {
    pbp::SetLine(p, numtext::Trim(pbp::CurrentLine(p)) + " (" +
                        std::to_string(stealer.Stats[kGameSet].Steals + 1) + ")");
  }
  const int many = Roll(p, 5);
  if (p.session.booking.SideTurnovers[off] > many + 5 * g.Period) TurnoverNarrationHook(p);
  return facts;
}

}  // namespace ZQDESCRIPTIONS
