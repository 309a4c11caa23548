#include <string>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/narrator_tools.h"
#include "narration/scoring_narrators.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {

using narrate::MarkShotInAir;
using narrate::Roll;
using narrate::StartsWith;

namespace {

// Written over the current line.
void SetFouledByLine(Program& p) {
  const std::string& f = p.session.narration.FoulerName;
  const int c = Roll(p, 10);
  if (c <= 2) return pbp::SetLine(p, f, " fouled him on the shot");
  if (c <= 4) return pbp::SetLine(p, "fouled by ", f, " on the shot");
  if (c <= 6) return pbp::SetLine(p, "fouled by ", f);
  pbp::SetLine(p, "he's fouled by ", f);
}

void AppendPoints(Program& p, int points) { pbp::AppendGamePoints(p, points); }

// The goaltending case: the make counts through a defender pinning it; the caller stops.
void GoaltendingOnMake(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  n.GoaltendingCalled = 1;
  Roll(p, 10);
  pbp::SetLine(p, "off the rim");
  int slot = 3 + Roll(p, 2);
  if (Roll(p, 5) == 1) slot = 2 + Roll(p, 3);
  n.ShotBlockerName =
      narrate::Trimmed(p.teamSlots.Player(g.DefenseSide, g.OnCourt[g.DefenseSide][slot]).LastName);
  pbp::NewLine(p, n.ShotBlockerName, " pinned it against the board");
  if (Roll(p, 2) == 1) pbp::SetLine(p, n.ShotBlockerName, " trapped it against the board");
  if (Roll(p, 2) == 1) pbp::SetLine(p, n.ShotBlockerName, " blocked it against the board");
  MarkShotInAir(p);
  pbp::NewLine(p, pbp::Phrase(p, 85));
  pbp::SetSound(p, 2);
  pbp::NextLine(p);
  NarrateGoaltending(p);
}

}  // namespace

void NarrateMadeShotFinish(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayResult& r = g.PlayResult;
  const OffenseCall call = g.OffenseCall;
  const bool three = IsMadeThree(r);
  PlayerRecord& shooter = narrate::Shooter(p);
  const int points = narrate::GamePoints(shooter) + (three ? 3 : 2);

  {
    const int a = Roll(p, 2), b = Roll(p, 20);
    if ((a == 1 && call == OffenseCall::Three) || (b == 1 && call == OffenseCall::Outside)) {
      pbp::SetLine(p, "..");
      pbp::NextLine(p);
    }
  }
  {
    const int a = Roll(p, 3);
    if ((call == OffenseCall::Three || (a == 1 && call == OffenseCall::Outside)) &&
        (r == PlayResult::MadeFouled || r == PlayResult::Made3Fouled)) {
      if (Roll(p, 3) == 1) {
        n.ShotFoulerNamed = 1;
        n.FoulOnShotNarrated = 1;
        SetFouledByLine(p);
        pbp::AppendRaw(p, "..");
        pbp::SetEvent(p, 11);
        n.FoulWhistleMarked = 1;
        pbp::NextLine(p);
      }
    }
  }
  if (n.PlainShotLine == 1) n.SwishShot = 0;

  if (n.SwishShot == 1) {
    const int c = Roll(p, 10);
    pbp::SetLine(p, c <= 2   ? std::string("all net")
                    : c == 3 ? std::string("swish")
                    : c <= 5 ? std::string("nothing but net")
                    : c == 6 ? std::string("drains it")
                             : pbp::Phrase(p, 50));
    pbp::SetSound(p, 9);
    pbp::SetEvent(p, 2);
    MarkShotInAir(p);
    if (n.FoulOnShotNarrated == 1) pbp::Append(p, "!");
    if (three) pbp::SetEvent(p, 3);
    AppendPoints(p, points);
  } else {
    {
      const int a = Roll(p, 2000);
      Roll(p, 1);
      if (a == 1 && (r == PlayResult::Made || r == PlayResult::Made3)) {
        GoaltendingOnMake(p);
        return;
      }
    }
    const int a = Roll(p, 100);
    if (n.PlainShotLine == 1 && a <= 95) {
      const int c = Roll(p, 10);
      pbp::SetLine(p, c <= 3 ? "and in" : "good");
      MarkShotInAir(p);
    } else {
      const int k = Roll(p, 10);
      if (k == 1) {
        pbp::SetLine(p, pbp::Phrase(p, 156));
        const int x = Roll(p, 2), y = Roll(p, 5);
        if (n.BankShotAllowed == 1 && x == 1 && !p.session.possession.ShotBlocked &&
            (call == OffenseCall::Inside || (y == 1 && call == OffenseCall::Outside))) {
          pbp::SetLine(p, pbp::Phrase(p, 43));
          n.BankShotUsed = 1;
        }
        pbp::NewLine(p, pbp::Phrase(p, 45));
      } else if (k == 2) {
        pbp::SetLine(p, "good");
        if (Roll(p, 20) == 1) {
          pbp::SetLine(p, pbp::Phrase(p, 66));
          pbp::NewLine(p, "and in!");
        }
      } else if (k <= 6) {
        pbp::SetLine(p, "good");
      } else {
        pbp::SetLine(p, pbp::Phrase(p, 46));
        if (n.PlainShotLine == 1) pbp::SetLine(p, "good");
        if (Roll(p, 5) == 1 && call == OffenseCall::Three) pbp::SetLine(p, pbp::Phrase(p, 115));
        if (Roll(p, 50) == 1 && call == OffenseCall::Three && g.OffenseSide == Side::Home)
          pbp::SetLine(p, "BANG!");
      }
      MarkShotInAir(p);
      if (!narrate::EndsWith(pbp::CurrentLine(p), "!") && n.FoulOnShotNarrated == 1) pbp::Append(p, "!");
    }
    AppendPoints(p, points);
    pbp::SetEvent(p, three ? 3 : 2);
    {
      const int s = Roll(p, 15);
      const int made = shooter.Stats[kGameSet].ThreesMade;
      if (call == OffenseCall::Three && s == 1 && g.OffenseSide == Side::Home && made > 2) {
        pbp::NewLine(p, narrate::Trimmed(shooter.FirstName), " ", narrate::Trimmed(shooter.LastName), "!");
      }
    }
    const int heave = p.session.possession.LastSecondShot;
    if (heave == 1) n.ToughShotNarrated = 1;
    const int h = Roll(p, 50);
    if (heave == 1 || (h == 1 && n.ToughShotNarrated == 1)) {
      if (Roll(p, 10) == 1) {
        pbp::SetLine(p, "he threw it to the heavens..");
        pbp::NewLine(p, "and the gods kissed it!");
      } else {
        pbp::SetLine(p, pbp::Phrase(p, 127));
      }
    }
  }
  NarrateMadeShotNotes(p);
}

}  // namespace ZQDESCRIPTIONS
