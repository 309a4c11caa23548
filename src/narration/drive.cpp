#include <string>
#include <string_view>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/flow_narrators.h"
#include "narration/narrator_tools.h"
#include "narration/possession_flow_narrators.h"
#include "narration/scoring_narrators.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {

using narrate::PhraseR;
using narrate::Roll;
using narrate::StartsWith;

namespace {

// Spots along the baseline, where a drive goes baseline.
bool BaselineSpot(int spot) {
  for (int s : {101, 104, 201, 208, 301, 302, 308, 309}) {
    if (spot == s) return true;
  }
  return false;
}

// The current line is `text`, or the ball handler's name and `text` unless bare.
void SetLed(Program& p, bool bare, std::string_view text) {
  if (bare) {
    pbp::SetLine(p, text);
  } else {
    pbp::SetLine(p, p.session.narration.BallHandlerName, " ", text);
  }
}

// The drive line: a bare verb phrase or one led by the ball handler's name.
void SetDriveLine(Program& p, bool bare) {
  const int d = Roll(p, 10);
  if (d <= 2) return SetLed(p, bare, "drives");
  if (d <= 4) return SetLed(p, bare, "drives to the basket");
  if (d == 5) return SetLed(p, bare, pbp::Phrase(p, 40));
  if (d == 6) return SetLed(p, bare, pbp::Phrase(p, 21));
  if (d == 7) return SetLed(p, bare, pbp::Phrase(p, 142));
  if (d == 8) return SetLed(p, bare, pbp::Phrase(p, 218));
  SetLed(p, bare, pbp::Phrase(p, bare ? 35 : 40));
}

void SetBaselineDriveLine(Program& p, bool bare) {
  const int e = Roll(p, 10);
  if (e <= 3) return SetLed(p, bare, "drives");
  if (e <= 6) return SetLed(p, bare, "drives to the basket");
  if (e == 7) return SetLed(p, bare, pbp::Phrase(p, 21));
  if (e == 8) return SetLed(p, bare, pbp::Phrase(p, 218));
  if (bare) return pbp::SetLine(p, pbp::Phrase(p, 35));
  SetLed(p, false, "drives");
}

std::string ScreenerName(const Program& p, int slot) {
  const GameState& g = p.session.game;
  return narrate::Rtrimmed(p.teamSlots.Player(g.OffenseSide, g.OnCourt[g.OffenseSide][slot]).LastName);
}

}  // namespace

void NarrateDrive(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PossessionState& s = p.session.possession;
  if (p.settings.QXsetup.PbpStyle != 0 || n.WideOpenPass == 1) return;
  const PlayResult& result = g.PlayResult;

  // A pick and roll from the top sets up the called drive.
  if (Roll(p, 3) == 1 && !g.ShotAssisted && g.OffenseCall == OffenseCall::Drive) {
    if (s.BallHandlerSlot <= Roll(p, 2)) {
      const int k = 2 + Roll(p, 3);
      n.PickAndRollSlot = k;
      pbp::NewLine(p, std::string(PhraseR(p, 168)) + " " + ScreenerName(p, k));
      n.PickAndRollTold = 1;
    }
  }
  if (Roll(p, 50) == 1 && g.ShotClock > 20) NarrateSpinMove(p);
  pbp::SetBallSlot(p, n.PbpLineCount, s.BallHandlerSlot);
  const bool baseline =
      g.Situation != Situation::Fastbreak && BaselineSpot(g.CourtSpot[g.OffenseSide][g.BallHandler]);

  pbp::NextLine(p);
  const bool bare = Roll(p, 3) == 1 || g.FoulAwayFromBall == 1;
  SetDriveLine(p, bare);
  if (baseline) SetBaselineDriveLine(p, bare);

  // A screen that frees the driver late in the play replaces the drive line.
  {
    const int f = Roll(p, 10);
    const int gDraw = Roll(p, 3);
    const int h = Roll(p, 3);
    if ((h == 1 || IsMadeFieldGoal(result)) && g.GameClock > 300 && n.PbpLineCount >= 3 &&
        s.BallHandlerSlot < gDraw && n.PickAndRollTold != 1 && f < 2) {
      const int k = 3 + Roll(p, 2);
      n.PickAndRollSlot = k;
      const std::string screener = numtext::Trim(ScreenerName(p, k));
      pbp::SetLine(p, screener, " ", numtext::TrimView(pbp::Phrase(p, 250)), " ", n.BallHandlerName);
    }
  }
  AddCourtSoundEvent(p);

  const std::string& defender = s.BallDefenderName;
  n.DefenderContactNarrated = 0;
  if (result == PlayResult::OffensiveFoul) {
    if (Roll(p, 4) == 1) n.DefenderContactNarrated = 1;
  }
  if (g.FoulAwayFromBall == 1 || s.ForceThreeCall == 1) n.DefenderContactNarrated = 0;
  if (n.DefenderContactNarrated == 1) {
    const int d = Roll(p, 10);
    if (d == 4) {
      pbp::NewLine(p, defender, " blocked his path");
    } else {
      pbp::NewLine(p,
                   d <= 2   ? "he barrelled into "
                   : d == 3 ? "he ran over "
                   : d == 7 ? "he collided with "
                            : "he ran into ",
                   defender);
    }
    pbp::SetSound(p, 51);
    if (Roll(p, 6) == 1 && result == PlayResult::OffensiveFoul) {
      const int e = Roll(p, 10);
      if (e == 4 || e == 5) {
        pbp::NewLine(p, defender, e == 4 ? " with a little flop" : " with a bit of acting");
      } else {
        pbp::NewLine(p,
                     e <= 2   ? "nice flop by "
                     : e == 3 ? "maybe some acting there by "
                              : "looked like a flop by ",
                     defender);
      }
    }
    if (Roll(p, 2) == 1) {
      pbp::NewLine(p, pbp::Phrase(p, 47));
      const int d2 = Roll(p, 10);
      pbp::NewLine(p, d2 == 1   ? "no good"
                      : d2 == 2 ? "off the rim"
                      : d2 == 3 ? "missed"
                      : d2 <= 7 ? "and in"
                                : "good");
      if (d2 >= 4) pbp::SetEvent(p, 2);
    }
  }

  // The defender losing his footing.
  n.DefenderFell = 0;
  const int a = Roll(p, 50);
  const int b = Roll(p, 9);
  const int c = Roll(p, 20);
  const int d = Roll(p, 4);
  const int manDefense = p.teamSlots.Player(g.DefenseSide, s.BallDefender).ManDefense;
  if (n.DefenderContactNarrated == 0 && (a == 1 || (c == 1 && manDefense < b)) &&
      (IsMadeFieldGoal(result) || (IsMissedFieldGoal(result) && d == 1))) {
    n.DefenderFell = 1;
    const int e = Roll(p, 10);
    pbp::NewLine(p, defender,
                 e <= 2   ? " slipped and fell"
                 : e <= 4 ? " tripped and fell"
                 : e == 5 ? " fell to the floor"
                          : " fell down");
  }
}

}  // namespace ZQDESCRIPTIONS
