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

void ShortStyle(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayResult& r = g.PlayResult;
  const std::string& name = n.BallHandlerName;
  n.DeepThreeCalled = 0;
  pbp::NextLine(p);
  if (r == PlayResult::Made3 || r == PlayResult::Made3Fouled) {
    pbp::SetLine(p, name, " scores a three");
    if (r == PlayResult::Made3Fouled) pbp::NewLine(p, "and he's fouled by ", n.FoulerName);
  } else if (r == PlayResult::Missed3 || r == PlayResult::Missed3Fouled) {
    pbp::SetLine(p, name, " misses a three");
    if (r == PlayResult::Missed3 && p.session.possession.ShotBlocked)
      pbp::SetLine(p, n.ShotBlockerName, " blocks three by ", name);
    if (r == PlayResult::Missed3Fouled) pbp::NewLine(p, "but he's fouled by ", n.FoulerName);
  }
}

double SeasonThreeRate(const PlayerRecord& shooter) {
  const StatLine& real = shooter.Stats[kRealSet];
  const int made = real.ThreesMade, tried = real.ThreesAttempted;
  return static_cast<double>(made) / (tried + 1);
}

// The lines that describe the shot, up to the buzzer.
void ShotLines(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PossessionState& s = p.session.possession;
  const PlayResult& r = g.PlayResult;
  const std::string& name = n.BallHandlerName;
  const PlayerRecord& shooter = narrate::Shooter(p);
  const int heave = s.LastSecondShot;
  const double rate = SeasonThreeRate(shooter);

  pbp::SetBallSlot(p, n.PbpLineCount, s.BallHandlerSlot);
  // The shooting phrase, drawn again without the name where the line follows others or the bring-up;
  // the line is written once, with the last one drawn.
  const std::string* shoots = &pbp::Phrase(p, 37);
  bool named = true;
  pbp::NextLine(p);
  if (g.Assister == 0 && n.PbpLineCount > 2) {
    shoots = &pbp::Phrase(p, 37);
    named = false;
  }
  if (pbp::BallSlot(p, n.PbpLineCount + 1) == s.BallHandlerSlot && n.BringUpLine == n.PbpLineCount) {
    shoots = &pbp::Phrase(p, 37);
    named = false;
  }
  if (named) {
    pbp::SetLine(p, name, " ", *shoots);
  } else {
    pbp::SetLine(p, *shoots);
  }
  if (heave == 1) n.DeepThreeCalled = 1;

  if (Roll(p, 20) == 1 && heave == 0 && !s.ShotBlocked) {
    const float t = 0.401f + 0.05f * ZQLOAD::RandomFraction(p);
    const int a = Roll(p, 10), b = Roll(p, 5);
    const bool deep = r == PlayResult::Missed3 || (r == PlayResult::Made3 && a == 1) ||
                      (r == PlayResult::Made3 && b == 1 && rate > t);
    if (deep) {
      n.DeepThreeCalled = 1;
      const int d = Roll(p, 10);
      pbp::SetLine(p, name,
                   (d <= 3   ? " with a very deep three"
                    : d <= 6 ? " fires from well beyond the arc"
                             : " with a deep three"));
      if (Roll(p, 20) == 1) pbp::SetLine(p, name, " ", pbp::Phrase(p, 210));
      const int e = Roll(p, 50), f = Roll(p, 3);
      if (e == 1 && r == PlayResult::Missed3 && (f == 1 || rate < 0.325)) {
        pbp::SetLine(p, n.InsideDefenseNarrated == 1 ? name + " " + pbp::Phrase(p, 211)
                                                     : std::string(numtext::TrimView(pbp::Phrase(p, 211))));
        pbp::SetLine(p, numtext::TrimView(pbp::CurrentLine(p)), " from three");
      }
      MarkShotInAir(p);
    }
  }
  {
    const int kind = shooter.FavoriteShotType;
    const int draw = Roll(p, 4);
    // The favourite shot's text is read only when it may be told.
    const std::string favourite = kind == 3 && draw == 1 ? narrate::Trimmed(shooter.FavoriteShot) : "";
    if (narrate::MoreCharsThan(favourite, 3)) {
      const int d = Roll(p, 10);
      pbp::SetLine(p, d <= 3   ? favourite
                      : d == 4 ? name + " with a " + favourite
                      : d == 5 ? name + " with the " + favourite
                               : name + " shoots a " + favourite);
    }
  }
  {
    const int d = Roll(p, 5);
    const StatLine& game = shooter.Stats[kGameSet];
    if (game.ThreesMade == 0 && game.ThreesAttempted >= d + 6)
      pbp::SetLine(p, name, " tries yet another three");
  }
  if (Roll(p, 2) == 1 && g.OffenseCall == OffenseCall::Fastbreak) {
    pbp::SetLine(p, name, " ", pbp::Phrase(p, 190));
    if (g.Assister == 0 && n.PbpLineCount > 2) pbp::SetLine(p, pbp::Phrase(p, 191));
    n.FastbreakNarrated = 1;
  }
  {
    const int a = Roll(p, 3), b = Roll(p, 200), c = Roll(p, 20);
    const int realTried = shooter.Stats[kRealSet].ThreesAttempted;
    if (c == 1 && realTried >= b + 100 && shooter.ThreeRating >= a + 7)
      pbp::SetLine(p, Roll(p, 10) == 1 ? "rainbow three" : "high arcing three");
  }
  if (heave == 1) pbp::SetLine(p, pbp::Phrase(p, 146));
  if (Roll(p, 7) == 1 && heave != 1 && !s.ShotBlocked) {
    const int d = Roll(p, 4);
    if (IsMadeThree(r) || (IsMissedThree(r) && d == 1)) {
      const int e = Roll(p, 10);
      pbp::SetLine(p, e == 1 ? "sets up" : e == 2 ? "sets his feet" : "sets");
      const int f = Roll(p, 10);
      pbp::NewLine(p, f == 1 ? "launches" : f == 2 ? "fires a three" : "fires");
    }
  }
  MarkShotInAir(p);
  const bool open = codes::Is(n.CoverageWord, "LOOSE") && r != PlayResult::Made3Fouled &&
                    r != PlayResult::Missed3Fouled &&
                    p.session.possession.DoubleTeamThree[g.OffenseSide][g.BallHandler] != 1 && heave != 1;
  if (open) {
    n.OpenShotNarrated = 1;
    pbp::SetLine(p, pbp::Phrase(p, 75));
    if (Roll(p, 4) == 1 || n.InsideDefenseNarrated == 1) {
      pbp::SetLine(p, name, " ", pbp::Phrase(p, 216));
      if (Roll(p, 5) == 1 || r == PlayResult::Made3) pbp::SetLine(p, name, " ", pbp::Phrase(p, 217));
    }
  }
}

void MadeThree(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  PlayerRecord& shooter = narrate::Shooter(p);
  const StatLine& game = shooter.Stats[kGameSet];
  n.SwishShot = 0;
  {
    const int a = Roll(p, 9), b = Roll(p, 10);
    if (shooter.ThreeRating > a && b <= 6) n.SwishShot = 1;
    if (Roll(p, 2) == 1) n.SwishShot = 1;
  }
  const int made = game.ThreesMade, tried = game.ThreesAttempted;
  bool hot = false;
  {
    const int a = Roll(p, 3), b = Roll(p, 2);
    if (made >= a + 2 * g.Period + 1 && b == 1) hot = true;
    const int c = Roll(p, 5), d = Roll(p, 2);
    if (made >= c + 5 && d == 1) hot = true;
    const int e = Roll(p, 3);
    if (made >= e + 5 && made >= 0.9 * tried) hot = true;
  }
  if (hot) {
    if (Roll(p, 10) <= 7) pbp::BackOneLine(p);
    pbp::SetLine(p, n.BallHandlerName, " ", numtext::TrimView(pbp::Phrase(p, 220)));
    if (!narrate::EndsWith(pbp::CurrentLine(p), "!")) pbp::AppendRaw(p, "!");
    pbp::SetEvent(p, 3);
    pbp::AppendGamePoints(p, narrate::GamePoints(shooter) + 3);
  } else {
    NarrateMadeShotFinish(p);
  }
  if (n.GoaltendingCalled == 1) return;
  const int a = Roll(p, 3), b = Roll(p, 3);
  const int fgMade = game.FieldGoalsMade, fgTried = game.FieldGoalsAttempted;
  if (g.GameClock > 49 && fgMade > a + 2 * g.Period && shooter.OutsideRating >= b + 2) {
    const double rate = static_cast<double>(fgMade + 1) / (fgTried + 1);
    if (Roll(p, 3) == 1 && rate > 0.7) pbp::NewLine(p, pbp::Phrase(p, 105));
  }
}

void ClosingSteps(Program& p, ShotFacts& facts) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayResult& r = g.PlayResult;
  const PlayerRecord& shooter = narrate::Shooter(p);
  if (g.OffenseSide == Side::Home) {
    if ((r == PlayResult::Made3 && (g.Score[Side::Home] >= g.Score[Side::Visitor] ||
                                    g.Period <= p.league.LeagueRules.PeriodsPerGame)) ||
        r == PlayResult::Made3Fouled) {
      pbp::SetSound(p, 1);
    }
  }
  {
    const int a = Roll(p, 5), b = Roll(p, 20);
    if (b == 1 && r == PlayResult::Missed3 && shooter.SportsmanshipRating <= a) {
      pbp::NextLine(p);
      NarrateBeggingForCall(p);
    }
  }
  const bool fouled = r == PlayResult::MissedFouled || r == PlayResult::Missed3Fouled ||
                      r == PlayResult::MadeFouled || r == PlayResult::Made3Fouled;
  if (fouled) facts.defender.Add(NarrateShootingFoul(p));
  {
    const int a = Roll(p, 30), b = Roll(p, 4), c = Roll(p, 4);
    if (a == 1 && IsMadeThree(r) && g.OffenseSide == Side::Home && shooter.ThreeRating >= b + 4 &&
        shooter.Age >= c + 32) {
      const int d = Roll(p, 10);
      pbp::NewLine(p, d == 1   ? "the old man can still see from there!"
                      : d <= 3 ? "the old man can still drain the three!"
                               : "the old man can still hit from downtown!");
    }
  }
  if (fouled) n.ReactionToCall = 1;
  if (n.ReactionToCall == 1) NarrateReactionToCall(p);
}

}  // namespace

ShotFacts NarrateThreePointShot(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  ShotFacts facts;
  if (p.settings.QXsetup.PbpStyle == 1) {
    ShortStyle(p);
    return facts;
  }
  n.DeepThreeCalled = 0;
  ShotLines(p);
  if (g.GameClock - g.PlayTimeUsed < 1) NarrateBuzzerBeater(p, g.BallHandler);
  {
    const int a = Roll(p, 2), b = Roll(p, 3), c = Roll(p, 5);
    (void)a;
    (void)b;
    (void)c;  // the poor shooter's prayer belongs to a two-point miss, which is not told here
    const int d = Roll(p, 10);
    if (d == 1 && p.session.possession.LastSecondShot == 1 && g.GameClock <= 30) {
      const int e = Roll(p, 10);
      if (e <= 2) {
        pbp::NewLine(p, "if that goes in..");
        pbp::NewLine(p, "I'm walking home!");
      } else {
        pbp::SetLine(p, e == 3 ? "you gotta be kidding!" : "that's a prayer!");
      }
    }
  }
  NarrateToughShot(p);
  if (p.session.booking.GoAheadShot == 1) NarrateGoAheadShot(p);
  if (p.session.booking.TyingShot == 1) NarrateTyingShot(p);
  pbp::NextLine(p);
  const PlayResult& r = g.PlayResult;
  if (r == PlayResult::Missed3 || r == PlayResult::Missed3Fouled) {
    if (p.session.booking.ShotStuck == 1) {
      NarrateBallStuckOnRim(p);
      return facts;
    }
    if (p.session.booking.BasketInterference == 1) {
      NarrateBasketInterferenceCall(p);
      facts.shotClockRefill = true;
      return facts;
    }
    facts.blockWavedOff = NarrateMissedShotFinish(p) || facts.blockWavedOff;
  } else if (r == PlayResult::Made3 || r == PlayResult::Made3Fouled) {
    MadeThree(p);
    if (n.GoaltendingCalled == 1) return facts;
  }
  ClosingSteps(p, facts);
  return facts;
}

}  // namespace ZQDESCRIPTIONS
