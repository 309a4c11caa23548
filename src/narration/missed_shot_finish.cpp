#include <string>
#include <string_view>

#include "narration/narrator_tools.h"
#include "narration/scoring_narrators.h"
#include "narration/shot_narrators.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {

using narrate::MarkShotInAir;
using narrate::Roll;

namespace {

void RimSound(Program& p) { pbp::SetSound(p, 7); }

const std::string& MissWords(Program& p, int entry) {
  return p.phrases.MissPhrases[static_cast<std::size_t>(entry)];
}

// The fouled miss told with its foul; false when the foul is left to the foul narration.
bool FouledMissWithFoul(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const OffenseCall call = g.OffenseCall;
  const int a = Roll(p, 4), b = Roll(p, 3);
  if (!(a == 1 && !p.session.possession.ShotBlocked &&
        (call == OffenseCall::Three || (b == 1 && call == OffenseCall::Outside))))
    return false;
  n.FoulOnShotNarrated = 1;
  n.ShotFoulerNamed = 1;
  const std::string& f = n.FoulerName;
  const int c = Roll(p, 10);
  if (c <= 2) {
    pbp::SetLine(p, f, " fouled him on the shot");
  } else {
    pbp::SetLine(p, c <= 6 ? "fouled by " : "he's fouled by ", f, c <= 4 ? " on the shot" : "");
  }
  const PlayerRecord& shooter = narrate::Shooter(p);
  const StatLine& real = shooter.Stats[kRealSet];
  const int games = real.Games, freeThrows = real.FreeThrowsAttempted;
  const int d = Roll(p, 2);
  if (d == 1 && games > 10) {
    const float fr = ZQLOAD::RandomFraction(p);
    const float x = static_cast<float>(freeThrows) / static_cast<float>(games + 1) * 48.0f;
    const int gd = Roll(p, 20);
    if (x > 2 + 5 * fr || gd == 1) pbp::SetLine(p, n.BallHandlerName, " draws the contact from ", f);
  }
  pbp::AppendRaw(p, "..");
  pbp::SetEvent(p, 11);
  n.FoulWhistleMarked = 1;
  const int h = Roll(p, 10);
  pbp::NewLine(p, h <= 2   ? "the shot is off the rim"
                  : h <= 6 ? "the shot is no good"
                  : h == 7 ? "the shot missed"
                           : "the shot doesn't fall");
  MarkShotInAir(p);
  RimSound(p);
  return true;
}

void MissWordsStep(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const OffenseCall call = g.OffenseCall;
  const PlayResult& r = g.PlayResult;
  const bool jumper = call == OffenseCall::Outside || call == OffenseCall::Three;
  const PlayerRecord& shooter = narrate::Shooter(p);
  const int outside = shooter.OutsideRating, threeRating = shooter.ThreeRating;
  const double energy = g.Energy[g.OffenseSide][g.BallHandler];
  const int w = Roll(p, 10);
  if (w == 1) {
    pbp::SetLine(p, pbp::Phrase(p, 44));
    const int s = Roll(p, 20), t = Roll(p, 4);
    if (s == 1 && (call == OffenseCall::Three || (t == 1 && call == OffenseCall::Outside)))
      pbp::SetLine(p, pbp::Phrase(p, 29));
    const int u = Roll(p, 5);
    if (u == 1) {
      pbp::SetLine(p, "too strong");
      pbp::NewLine(p, "hard off the rim");
    }
    MarkShotInAir(p);
    RimSound(p);
    const int x = Roll(p, 10);
    if (x == 1 && u != 1) {
      pbp::SetLine(p, pbp::Phrase(p, 66));
      RimSound(p);
      if (Roll(p, 100) == 1) pbp::NewLine(p, "hoop didn't want it");
    }
  } else if (w <= 3) {
    pbp::SetLine(p, pbp::Phrase(p, 156));
    RimSound(p);
    MarkShotInAir(p);
    const int a = Roll(p, 2), b = Roll(p, 5);
    if (n.BankShotAllowed == 1 && a == 1 &&
        (call == OffenseCall::Inside || (b == 1 && call == OffenseCall::Outside))) {
      pbp::SetLine(p, pbp::Phrase(p, 43));
      pbp::SetSound(p, 0);
      n.BankShotUsed = 1;
    }
    const int c = Roll(p, 10);
    if (c <= 2) {
      pbp::NewLine(p, pbp::Phrase(p, 63));
    } else if (c <= 4) {
      pbp::NewLine(p, MissWords(p, Roll(p, 10)));
    } else {
      pbp::NewLine(p, c == 5 ? "and off" : "and out");
    }
  } else if (w <= 6) {
    pbp::SetLine(p, MissWords(p, Roll(p, 10)));
    const int a = Roll(p, 5), b = Roll(p, 10), c = Roll(p, 10), d = Roll(p, 10), e = Roll(p, 29),
              f = Roll(p, 3), gd = Roll(p, 10);
    const bool any = (r == PlayResult::Missed && outside < b) ||
                     (r == PlayResult::Missed && threeRating < c) || d == 1 || (f == 1 && energy <= 50 + e) ||
                     (r == PlayResult::Missed3 && gd == 1);
    if (n.PlainShotLine != 1 && a == 1 && any) {
      pbp::SetLine(p, pbp::Phrase(p, 38));
      n.AirBall = 1;
      const int h = Roll(p, 10), j = Roll(p, 6);
      if (h == 1 && outside < j) pbp::NewLine(p, pbp::Phrase(p, 155));
      const int m = Roll(p, 29);
      if (energy <= 50 + m) pbp::NewLine(p, n.BallHandlerName, " ", pbp::Phrase(p, 154));
    }
    if (n.AirBall != 1) RimSound(p);
    MarkShotInAir(p);
  } else {
    const int k = Roll(p, 10);
    if (k == 1) {
      pbp::SetLine(p, "missed");
    } else if (k == 2) {
      pbp::SetLine(p, "no good");
    } else if (k == 3) {
      pbp::SetLine(p, "can't hit");
    } else if (k == 4) {
      pbp::SetLine(p, "missed");
      const int m = Roll(p, 10);
      if (m == 1 && jumper) pbp::SetLine(p, Roll(p, 10) == 1 ? "off target" : "off the mark");
    } else {
      pbp::SetLine(p, pbp::Phrase(p, 63));
    }
    const int q = Roll(p, 20);
    if (q == 1 && jumper) {
      static const char* kWords[11] = {"",
                                       "off target",
                                       "off the back of the rim",
                                       "off the front of the rim",
                                       "too long",
                                       "long",
                                       "short",
                                       "leaves it short",
                                       "off the mark",
                                       "off the mark",
                                       "off the mark"};
      pbp::SetLine(p, kWords[Roll(p, 10)]);
    }
    RimSound(p);
    const int a = Roll(p, 7), b = Roll(p, 20);
    if (n.PlainShotLine != 1 && b == 1 && outside < a) {
      const int c = Roll(p, 3);
      if (c == 1 || jumper) pbp::SetLine(p, pbp::Phrase(p, 53));
    }
    MarkShotInAir(p);
  }
}

void ShooterAndDefenseLines(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayResult& r = g.PlayResult;
  const OffenseCall call = g.OffenseCall;
  const PlayerRecord& shooter = narrate::Shooter(p);
  const StatLine& game = shooter.Stats[kGameSet];
  const int made = game.FieldGoalsMade, tried = game.FieldGoalsAttempted;
  {
    const int a = Roll(p, 5), b = Roll(p, 3);
    if (a == 1 && r == PlayResult::Missed && shooter.OutsideRating > b + 6) {
      if (made + 1 >= 10 && static_cast<double>(made + 1) / (tried + 1) > 0.75)
        pbp::NewLine(p, "he's human after all!");
    }
  }
  {
    const int a = Roll(p, 5), b = Roll(p, 3);
    if (a == 1 && r == PlayResult::Missed && (call == OffenseCall::Outside || call == OffenseCall::Inside) &&
        tried > 3 * g.Period + b && g.GameClock > 49) {
      if (static_cast<double>(made) / (tried + 1) < 0.3) {
        const int c = Roll(p, 10);
        pbp::NewLine(p, c == 1   ? std::string_view("he's ice cold")
                        : c == 2 ? std::string_view("he's off again")
                        : c == 3 ? std::string_view("he can't buy a basket")
                        : c == 4 ? std::string_view("he's cold")
                                 : std::string_view(pbp::Phrase(p, 230)));
      }
    }
  }
  {
    const PlayerRecord& defender = p.teamSlots.Player(g.DefenseSide, p.session.possession.BallDefender);
    int rating = defender.ManDefense;
    if (call == OffenseCall::Inside) rating = defender.InsideDefense;
    if (call == OffenseCall::Drive) rating = 0;
    const int a = Roll(p, 5), b = Roll(p, 4);
    if (a == 1 && rating >= b + 6 && r != PlayResult::MissedFouled) {
      const std::string& d = p.session.possession.BallDefenderName;
      const int c = Roll(p, 7);
      if (c == 1 || c == 4 || c == 5) {
        pbp::NewLine(p, d,
                     c == 1   ? " with the good defense"
                     : c == 4 ? " with the strong defense"
                              : " with the tough defense");
      } else {
        pbp::NewLine(p,
                     c == 2   ? "strong defense by "
                     : c == 3 ? "tough defense by "
                     : c == 6 ? "tough D by "
                              : "nice defense by ",
                     d);
      }
    }
  }
  (void)n;
}

}  // namespace

bool NarrateMissedShotFinish(Program& p) {
  const GameState& g = p.session.game;
  const PlayResult& r = g.PlayResult;
  if ((r == PlayResult::MissedFouled || r == PlayResult::Missed3Fouled) && FouledMissWithFoul(p))
    return false;
  bool wavedOff = false;
  if (p.session.possession.ShotBlocked) {
    wavedOff = NarrateBlockedShot(p);
  } else {
    const int a = Roll(p, 2), b = Roll(p, 20);
    if ((a == 1 && g.OffenseCall == OffenseCall::Three) ||
        (b == 1 && g.OffenseCall == OffenseCall::Outside)) {
      pbp::SetLine(p, "..");
      pbp::NextLine(p);
    }
    MissWordsStep(p);
    ShooterAndDefenseLines(p);
  }
  const int a = Roll(p, 5), b = Roll(p, 20);
  if (r == PlayResult::Missed && narrate::Shooter(p).SportsmanshipRating <= a && b == 1) {
    pbp::NextLine(p);
    NarrateBeggingForCall(p);
  }
  return wavedOff;
}

}  // namespace ZQDESCRIPTIONS
