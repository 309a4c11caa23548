#include <cstdlib>
#include <string>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/flow_narrators.h"
#include "narration/narrator_tools.h"
#include "narration/player_names.h"
#include "narration/possession_flow_narrators.h"
#include "narration/shot_locations.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {
namespace {

using narrate::Roll;

int OnCourt(const Program& p, Side side, int slot) {
  return slot >= 1 && slot <= 5 ? p.session.game.OnCourt[side][static_cast<std::size_t>(slot)] : 0;
}

const std::string& SlotLastName(Program& p, Side side, int slot) {
  return narrate::LastName(p, side, OnCourt(p, side, slot));
}

// The line's ball slot copied from the line before it.
void BallSlotFromLineBefore(Program& p) {
  const int line = p.session.narration.PbpLineCount;
  pbp::SetBallSlot(p, line, pbp::BallSlot(p, line - 1));
}

// The outlet pass of an unassisted fast-break shot, or the handler alone with the ball.
void FastbreakWithBall(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide;
  const int handlerSlot = p.session.possession.BallHandlerSlot;
  pbp::NewLine(p, n.BallHandlerName, " ", pbp::Phrase(p, 34));
  pbp::SetBallSlot(p, n.PbpLineCount, handlerSlot);
  n.OutletPasserSlot = handlerSlot;
  if (!g.ShotAssisted && !IsMadeFieldGoal(g.PlayResult)) {
    int k = 1;
    if (Roll(p, 3) == 1) k = Roll(p, 2);
    if (Roll(p, 5) == 1) k = Roll(p, 3);
    if (OnCourt(p, off, k) == g.BallHandler) k = 0;
    if (Roll(p, 3) == 1) k = 0;
    if (k != 0) {
      n.OutletPasserSlot = k;
      pbp::SetBallSlot(p, n.PbpLineCount, k);
      const std::string passer = SlotLastName(p, off, k);
      const int r = Roll(p, 10);
      if (r == 1) {
        if (Roll(p, 10) <= 2) {
          pbp::SetLine(p, numtext::Trim(passer + " " + pbp::Phrase(p, 34)));
        } else {
          pbp::SetLine(p, passer, " with the ball");
        }
        pbp::NewLine(p, (Roll(p, 10) <= 2 ? "ahead to " : "to "), n.BallHandlerName);
      } else if (r <= 3) {
        pbp::SetLine(p, passer, " ahead to ", n.BallHandlerName);
      } else {
        pbp::SetLine(p, passer, " to ", n.BallHandlerName);
      }
    }
  }
  pbp::SetBallSlot(p, n.PbpLineCount, handlerSlot);
}

}  // namespace

ShooterWithBallFacts NarrateShooterWithBall(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PossessionState& s = p.session.possession;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  if (s.QuickFoul[def] == 3 && g.FoulAwayFromBall == 1) return {};
  if (n.BallBroughtUp == 1) pbp::PauseLine(p);
  // The next line opened shows the ball with the handler, unless it sets its own ball slot.
  for (int slot = 1; slot <= 5; ++slot) {
    if (OnCourt(p, off, slot) == g.BallHandler) pbp::SetBallSlot(p, n.PbpLineCount + 1, slot);
  }
  if (p.settings.QXsetup.PbpStyle != 0 || g.OffenseCall == OffenseCall::HoldBall) return {};
  if (g.OffenseCall == OffenseCall::Fastbreak && p.session.possession.Breakaway == 1) {
    pbp::NewLine(p, n.BallHandlerName, " ", pbp::Phrase(p, 165));
    return {};
  }
  ZqSetOpenStatus::SetShotLocationPhrases(p);
  if (g.Situation == Situation::OffensiveRebound)
    return {.putback = true, .defender = {}};  // told as a putback: nothing more here
  if (g.OffenseCall == OffenseCall::Fastbreak) {
    FastbreakWithBall(p);
    return {};
  }
  const OffenseCall call = g.OffenseCall;
  if (call != OffenseCall::Inside && call != OffenseCall::Outside && call != OffenseCall::Three &&
      call != OffenseCall::Drive)
    return {};

  // Where he stands.
  pbp::NextLine(p);
  const std::string& location = n.ShotLocationPhrase[off][static_cast<std::size_t>(g.BallHandler)];
  if (Roll(p, 10) == 1) {
    pbp::SetLine(p, n.BallHandlerName, " ", pbp::Phrase(p, 34));
    pbp::SetJoined(p, {numtext::TrimView(pbp::CurrentLine(p))});
    if (narrate::MoreCharsThan(location, 38)) {
      pbp::NewLine(p, location);
    } else {
      pbp::SetLine(p, pbp::CurrentLine(p), " ", location);
    }
  } else {
    pbp::SetLine(p, n.BallHandlerName, " ", location);
  }

  // A last-second heave from half court; with no shot, a teammate holds it there.
  if (s.LastSecondShot == 1) {
    pbp::SetLine(p, n.BallHandlerName, " ", pbp::Phrase(p, 145));
    const int j = Roll(p, 3);
    if (g.PlayResult == PlayResult::NoShot)
      pbp::SetLine(p, SlotLastName(p, off, j), " ", pbp::Phrase(p, 145));
  }

  // A clutch remark late in a close game.
  int clutch = 0;
  const int margin = std::abs(g.Score[Side::Visitor] - g.Score[Side::Home]);
  const int late = Roll(p, 3000);
  if (g.Period >= p.league.LeagueRules.PeriodsPerGame && g.GameClock < late + 600 && margin < 10) {
    const int rating = p.teamSlots.Player(off, g.BallHandler).ClutchRating;
    if (rating > Roll(p, 2) + 7) clutch = 1;
    const PlayResult& r = g.PlayResult;
    if (r == PlayResult::Made || r == PlayResult::MadeFouled || r == PlayResult::Made3 ||
        r == PlayResult::Made3Fouled || r == PlayResult::MissedFouled || r == PlayResult::Missed3Fouled) {
    } else if (r == PlayResult::Missed || r == PlayResult::Missed3) {
      if (Roll(p, 2) == 1) clutch = 0;
    } else if (Roll(p, 4) < 4) {
      clutch = 0;
    }
  }
  if (margin >= 3 && g.GameClock < 300) clutch = 0;
  if (clutch == 1) pbp::NewLine(p, pbp::Phrase(p, 151));
  return {.defender = NarrateOnBallDefense(p)};
}

void NarratePassToReceiver(Program& p) {
  NarrationState& n = p.session.narration;
  const int receiver = n.PassReceiverSlot;
  static const std::string kNone;
  const std::string& name =
      receiver >= 1 && receiver <= 5 ? n.CourtSlotNames[static_cast<std::size_t>(receiver)] : kNone;
  const int r = Roll(p, 100);
  if (r <= 25) {
    pbp::SetLine(p, "to ", name);
  } else if (r <= 35) {
    const int slot = 200 + Roll(p, 4);
    pbp::SetLine(p, numtext::TrimView(pbp::Phrase(p, slot)), " ", name);
  } else if (r <= 50) {
    pbp::SetLine(p, "passes to ", name);
  } else if (r <= 60) {
    const int slot = 183 + Roll(p, 3);
    pbp::SetLine(p, numtext::TrimView(pbp::Phrase(p, slot)), " ", name);
  } else if (r <= 70) {
    pbp::SetLine(p, p.phrases.PassPhrases[static_cast<std::size_t>(Roll(p, 20))], " ", name);
  } else if (r <= 80) {
    pbp::SetLine(p, "he ", p.phrases.PassPhrases[static_cast<std::size_t>(Roll(p, 20))], " ", name);
  } else if (r == 81) {
    pbp::SetLine(p, "bounces it to ", name);
  } else if (r == 82) {
    pbp::SetLine(p, "gets it to ", name);
  } else if (r == 83) {
    pbp::SetLine(p, "bounces to ", name);
  } else if (r == 84) {
    pbp::SetLine(p, "over to ", name);
  } else {
    pbp::SetLine(p, numtext::TrimView(pbp::Phrase(p, 1)), " ", name);
  }
  AddCourtSoundEvent(p);
  const int back = Roll(p, 4);
  if (back == 1 && n.PbpLineCount > 2 && pbp::BallSlot(p, n.PbpLineCount - 2) == receiver) {
    pbp::SetLine(p, "back to ", name);
  }
  if (Roll(p, 10) == 1) {
    SetReceiverLocationPhrase(p);
    pbp::Append(p, " ");
    pbp::AppendRaw(p, n.ReceiverLocationPhrase);
  }
  const int dribble = Roll(p, 20);
  const int reach = Roll(p, 3);
  if (dribble == 1 && receiver <= reach) {
    pbp::NextLine(p);
    NarrateDribble(p);
    BallSlotFromLineBefore(p);
  }
  n.LastReceiverName = name;
}

void SetReceiverLocationPhrase(Program& p) {
  NarrationState& n = p.session.narration;
  const GameState& g = p.session.game;
  const Side off = g.OffenseSide;
  const int spot = g.CourtSpot[off][static_cast<std::size_t>(OnCourt(p, off, n.PassReceiverSlot))];
  n.ReceiverLocationPhrase = "outside";
  if (Roll(p, 2) == 1) {
    if (Roll(p, 2) == 1) n.ReceiverLocationPhrase = "on the perimeter";
    if (spot == 203 || spot == 206) {
      n.ReceiverLocationPhrase = pbp::Phrase(p, 17);
      if (Roll(p, 4) == 1) n.ReceiverLocationPhrase = pbp::Phrase(p, 16);
    } else if (spot == 204 || spot == 205) {
      n.ReceiverLocationPhrase = pbp::Phrase(p, 12);
    }
  }
  const int beyond = Roll(p, 5);
  const int reach = Roll(p, 3);
  if (p.league.LeagueRules.ThreePointShot == 1 && beyond == 1 &&
      pbp::BallSlot(p, n.PbpLineCount) <= reach + 1) {
    n.ReceiverLocationPhrase = pbp::Phrase(p, 18);
    if (spot == 301 || spot == 309) n.ReceiverLocationPhrase = numtext::TrimView(pbp::Phrase(p, 19));
  }
}

void NarrateDribble(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const int r = Roll(p, 10);
  pbp::SetLine(p, r <= 2   ? "dribbles outside"
                  : r <= 4 ? "he dribbles back"
                  : r <= 6 ? "dribbles left"
                  : r <= 8 ? "dribbles right"
                           : "he steps back");
  if (Roll(p, 3) == 1) {
    if (Roll(p, 10) <= 2) {
      pbp::SetLine(p, "he's looking to make a play");
    } else {
      pbp::SetLine(p, pbp::Phrase(p, 149));
    }
  }
  const int drive = Roll(p, 3);
  const int rating = Roll(p, 10);
  const int receiver = OnCourt(p, g.OffenseSide, n.PassReceiverSlot);
  if (drive == 1 && p.teamSlots.Player(g.OffenseSide, receiver).DriveRating >= rating) {
    // The drive is cut off by a big man.
    pbp::SetLine(p, pbp::Phrase(p, 40));
    const std::string defender = SlotLastName(p, g.DefenseSide, Roll(p, 2) + 3);
    const int w = Roll(p, 10);
    if (w == 1) {
      pbp::NewLine(p, defender, " ", pbp::Phrase(p, 118));
    } else if (w == 2) {
      pbp::NewLine(p, pbp::Phrase(p, 119), " ", defender);
    } else if (w <= 4) {
      pbp::NewLine(p, defender, " cuts him off");
    } else {
      pbp::NewLine(p, "cut off by ", defender);
    }
    BallSlotFromLineBefore(p);
  } else if (Roll(p, 50) == 1) {
    // A travel or a double dribble the referees let go.
    pbp::SetLine(p, n.BallHandlerName, " ", pbp::Phrase(p, 82));
    pbp::SetSound(p, 6);
    if (Roll(p, 4) == 1) {
      pbp::SetLine(p, pbp::Phrase(p, 92));
      pbp::SetSound(p, 3);
    }
    pbp::NewLine(p, "no call!");
    BallSlotFromLineBefore(p);
  } else if (Roll(p, 50) == 1) {
    const int w = Roll(p, 10);
    pbp::SetLine(p, w <= 2   ? "he lost the ball"
                    : w <= 4 ? "the ball is loose"
                    : w == 5 ? "the ball is on the floor"
                             : "loose ball");
    const int back = Roll(p, 10);
    pbp::NewLine(p, back <= 3 || (back >= 6 && back <= 7) ? "but he got it back"
                    : back <= 5                           ? "but he recovered it"
                                                          : "he got it back");
    BallSlotFromLineBefore(p);
  }
}

}  // namespace ZQDESCRIPTIONS
