#include <string>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/narrator_tools.h"
#include "narration/pbp_lines.h"
#include "narration/scoring_narrators.h"
#include "narration/shot_narrators.h"
#include "program/codes.h"
#include "program/program.h"
#include "storage/random_number.h"

namespace ZQDESCRIPTIONS {
namespace {

using narrate::Roll;

PlayerRecord& Shooter(Program& p) {
  return p.teamSlots.Player(p.session.game.OffenseSide, p.session.game.BallHandler);
}

void NamePrefix(Program& p) {
  pbp::SetLine(p, p.session.narration.BallHandlerName, " ", pbp::CurrentLine(p));
}

void PrefixWhenDefended(Program& p) {
  if (p.session.narration.InsideDefenseNarrated == 1) NamePrefix(p);
}

// The jump shot with its variations: wild, deep, short, the favourite shot.
void JumpShotLine(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayerRecord& shooter = Shooter(p);
  const std::string& bhn = n.BallHandlerName;
  const PlayResult& r = g.PlayResult;
  pbp::SetLine(p, pbp::Phrase(p, 41));
  if (Roll(p, 3) == 1) pbp::SetLine(p, "shoots the jumper");
  if (Roll(p, 3) == 1) pbp::SetLine(p, "shoots the jump shot");
  PrefixWhenDefended(p);

  const int c = Roll(p, 50), d = Roll(p, 3);
  const StatLine& real = shooter.Stats[kRealSet];
  const double rate = real.FieldGoalsMade / (real.FieldGoalsAttempted + 1.0);
  if (r == PlayResult::Missed && c == 1 && (d == 1 || rate < 0.35 + 0.075)) {
    pbp::SetLine(p, pbp::Phrase(p, 211));
    if (n.InsideDefenseNarrated == 1) pbp::SetLine(p, bhn, " ", pbp::Phrase(p, 211));
  }

  const int realIn = shooter.RealInsidePct;
  const int e = Roll(p, 10), f = Roll(p, 100), gdraw = Roll(p, 10);
  if (e == 1 && (realIn <= f || gdraw == 1)) {
    const int deep = Roll(p, 2);
    if (r == PlayResult::Missed || deep == 1) {
      pbp::SetLine(p, pbp::Phrase(p, 192));
      const int named = Roll(p, 2);
      if (named == 1 || n.InsideDefenseNarrated == 1) pbp::SetLine(p, bhn, " ", pbp::Phrase(p, 193));
      pbp::AppendRaw(p, "..");
    }
  }

  const int h = Roll(p, 5), i = Roll(p, 100), j = Roll(p, 10);
  if (h == 1 && (realIn >= i || j == 1) && n.AlleyOop != 1) {
    const int k = Roll(p, 2), m = Roll(p, 50);
    if (r == PlayResult::Made || k == 1 || realIn >= 50 + m) {
      pbp::SetLine(p, pbp::Phrase(p, 70));
      const int named = Roll(p, 2);
      if (named == 1 || n.InsideDefenseNarrated == 1 || n.PbpLineCount == 1) {
        pbp::SetLine(p, bhn, " ", pbp::Phrase(p, 136));
      }
    }
  }
  const int favoriteDraw = Roll(p, 3);
  // The favourite shot's text is read only when it may be told.
  const std::string favorite =
      shooter.FavoriteShotType == 2 && favoriteDraw == 1 ? narrate::Trimmed(shooter.FavoriteShot) : "";
  if (narrate::MoreCharsThan(favorite, 3)) {
    const int t = Roll(p, 10);
    pbp::SetLine(p, t <= 3 ? favorite : t == 5 ? bhn + " with the " + favorite : bhn + " with a " + favorite);
  }
}

void ShotLine(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PossessionState& s = p.session.possession;
  const std::string& bhn = n.BallHandlerName;
  pbp::NewLine(p, "");
  const int v = Roll(p, 10);
  if (v == 1 || v == 2 || v == 3) {
    pbp::SetLine(p, pbp::Phrase(p, v == 1 ? 41 : v == 2 ? 69 : 209));
    PrefixWhenDefended(p);
  } else if (v <= 6) {
    pbp::SetLine(p, bhn, " ", pbp::Phrase(p, 137));
    if (g.Assister == 0 && n.PbpLineCount >= 3) {
      pbp::SetLine(p, pbp::Phrase(p, 41));
      PrefixWhenDefended(p);
    }
    if (pbp::BallSlot(p, n.PbpLineCount) == s.BallHandlerSlot && n.BringUpLine == n.PbpLineCount) {
      pbp::SetLine(p, pbp::Phrase(p, 41));
      PrefixWhenDefended(p);
    }
  } else {
    JumpShotLine(p);
  }

  const PlayerRecord& shooter = Shooter(p);
  const int early = Roll(p, 5), setShot = Roll(p, 2);
  if (shooter.BaseYear <= 1953 + early && setShot == 1) {
    const int t = Roll(p, 10);
    pbp::SetLine(p, t == 1 ? "shoots the set shot" : t == 2 ? "set shot" : "two hand set shot");
  }

  const int settle = Roll(p, 20);
  if (s.LastSecondShot != 1 && settle == 1 && !s.ShotBlocked) {
    const int missDraw = Roll(p, 4);
    const PlayResult& r = g.PlayResult;
    if (r == PlayResult::Made || (r == PlayResult::Missed && missDraw == 1)) {
      const int t = Roll(p, 10);
      pbp::SetLine(p, t == 1 ? "sets up" : t == 2 ? "sets his feet" : "sets");
      if (Roll(p, 50) == 1 && n.SpinMoveNarrated == 0) {
        pbp::SetLine(p, "spins");
        n.SpinMoveNarrated = 1;
      }
      PrefixWhenDefended(p);
      const int u = Roll(p, 10);
      pbp::NewLine(p, u == 1 ? "launches" : u == 2 ? "shoots" : "fires");
    }
  }

  if (n.ShotFlightMarked != 1) {
    n.ShotFlightMarked = 1;
    pbp::SetBallSlot(p, n.PbpLineCount, 6);
  }
  if (g.GameClock - g.PlayTimeUsed < 1) NarrateBuzzerBeater(p, g.BallHandler);

  bool open = false;
  if (p.session.possession.TwoPointChance > 500 + Roll(p, 200)) open = true;
  if (codes::Is(n.CoverageWord, "TIGHT")) open = false;
  if (codes::Is(n.CoverageWord, "LOOSE")) open = true;
  if (s.DoubleTeamOutside[g.OffenseSide][g.BallHandler] == 1) open = false;
  if (g.PlayResult == PlayResult::MissedFouled || g.PlayResult == PlayResult::MadeFouled) open = false;
  if (s.ShotBlocked) open = false;
  n.OpenJumperLine = 0;
  if (open) {
    n.OpenJumperLine = 1;
    n.OpenShotNarrated = 1;
    pbp::SetLine(p, pbp::Phrase(p, 74));
    const int named = Roll(p, 4);
    if (n.InsideDefenseNarrated == 1 || named == 1) {
      pbp::SetLine(p, bhn, " ", pbp::Phrase(p, 214));
      const int wide = Roll(p, 5);
      if (g.PlayResult == PlayResult::Made || wide == 1) pbp::SetLine(p, bhn, " ", pbp::Phrase(p, 215));
    }
  }
  if (!open) NarrateToughShot(p);
  if (p.session.booking.GoAheadShot == 1) NarrateGoAheadShot(p);
  if (p.session.booking.TyingShot == 1) NarrateTyingShot(p);
  pbp::NextLine(p);
}

// False when the narration ends in this section.
bool ResultAndClosing(Program& p, ShotFacts& facts) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayResult& r = g.PlayResult;
  const PlayerRecord& shooter = Shooter(p);
  const StatLine& line = shooter.Stats[kGameSet];
  const double gameRate = (line.FieldGoalsMade + 1.0) / (line.FieldGoalsAttempted + 1.0);
  if (pbp::IsMadeShot(r)) {
    n.SwishShot = 0;
    const int a = Roll(p, 9), b = Roll(p, 10);
    if (shooter.OutsideRating > a && b <= 7) n.SwishShot = 1;
    if (Roll(p, 2) == 1) n.SwishShot = 1;
    NarrateMadeShotFinish(p);
    if (n.GoaltendingCalled == 1) return false;
    const int c = Roll(p, 3), d = Roll(p, 3);
    if (line.FieldGoalsMade > g.Period * 2 + c && shooter.OutsideRating >= 2 + d && g.GameClock >= 50 &&
        gameRate > 0.7) {
      pbp::NewLine(p, pbp::Phrase(p, 105));
    }
  } else if (pbp::IsMissedShot(r)) {
    if (p.session.booking.ShotStuck == 1) {
      NarrateBallStuckOnRim(p);
      return false;
    }
    if (p.session.booking.BasketInterference == 1) {
      NarrateBasketInterferenceCall(p);
      facts.shotClockRefill = true;
      return false;
    }
    facts.blockWavedOff = NarrateMissedShotFinish(p) || facts.blockWavedOff;
    if ((g.OffenseCall == OffenseCall::Outside || g.OffenseCall == OffenseCall::Three) && n.AirBall == 1 &&
        g.OffenseSide == Side::Visitor) {
      const int step = n.PlayStep;
      if (step >= 0 && step < static_cast<int>(n.PbpLineCrowdSound.size())) {
        n.PbpLineCrowdSound[static_cast<std::size_t>(step)] = 40;
      }
    }
  }
  {
    const PlayResult& result = p.session.game.PlayResult;
    if (result == PlayResult::MissedFouled || result == PlayResult::Missed3Fouled ||
        result == PlayResult::MadeFouled || result == PlayResult::Made3Fouled)
      facts.defender.Add(NarrateShootingFoul(p));
  }
  const int e = Roll(p, 20), f = Roll(p, 2);
  if (e == 1 && r == PlayResult::Made && shooter.OutsideRating > 7 + f && g.GameClock > 50 &&
      gameRate >= 0.5) {
    pbp::NewLine(p, pbp::Phrase(p, 102));
  }
  if ((r == PlayResult::Made || r == PlayResult::MadeFouled || r == PlayResult::Made3Fouled ||
       r == PlayResult::Made3) &&
      g.ShotAssisted && g.Assister > 0 && !n.AssisterName.empty()) {
    const PlayerRecord& passer = p.teamSlots.Player(g.OffenseSide, g.Assister);
    const StatLine& passing = passer.Stats[kGameSet];
    if (passing.Assists + 1 == 10) {
      n.AssisterName = narrate::Trimmed(passer.LastName);
      const int first = Roll(p, 3);
      if (passer.UseFirstName == 1 && first <= 2) n.AssisterName = narrate::Trimmed(passer.FirstName);
      int count = 1;
      if (passing.Rebounds >= 10) ++count;
      if (passing.Steals >= 10) ++count;
      if (passing.BlockedShots >= 10) ++count;
      if (passing.Points() >= 10) ++count;
      if (count == 2) pbp::NewLine(p, numtext::RTrimView(pbp::Phrase(p, 103)), " ", n.AssisterName);
      if (count == 3) pbp::NewLine(p, "a triple-double for ", n.AssisterName);
    }
  }
  if (r == PlayResult::MissedFouled || r == PlayResult::Missed3Fouled || r == PlayResult::MadeFouled ||
      r == PlayResult::Made3Fouled)
    n.ReactionToCall = 1;
  if (Roll(p, 100) == 1) n.ReactionToCall = 1;
  if (n.ReactionToCall == 1) NarrateReactionToCall(p);
  return true;
}

}  // namespace

ShotFacts NarrateOutsideShot(Program& p) {
  NarrationState& n = p.session.narration;
  ShotFacts facts;
  if (p.settings.QXsetup.PbpStyle > 0) {
    pbp::ShortShotLines(p, "outside");
    return facts;
  }
  {
    const int a = Roll(p, 5000), b = Roll(p, 100);
    if (a == 1 ||
        (b == 1 && p.session.game.PlayResult == PlayResult::Turnover && p.session.game.ShotClock > 20))
      NarrateSpinMove(p);
  }
  pbp::SetBallSlot(p, n.PbpLineCount - 1, p.session.possession.BallHandlerSlot);
  ShotLine(p);
  ResultAndClosing(p, facts);
  return facts;
}

}  // namespace ZQDESCRIPTIONS
