#include <string>
#include <string_view>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/narrator_tools.h"
#include "narration/player_names.h"
#include "narration/possession_flow_narrators.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {

using narrate::PhraseR;
using narrate::Roll;
using narrate::StartsWith;

namespace {

// Nothing is told on an alley-oop, in the short style, on a break, a putback or a drive, with the
// clocks nearly out or after the horn was told, and when the defense is set to foul the poor shooter.
bool DefenseTold(const Program& p, int handler, OffenseCall call) {
  const GameState& g = p.session.game;
  const NarrationState& n = p.session.narration;
  if (n.AlleyOop == 1 || p.settings.QXsetup.PbpStyle != 0) return false;
  if (call == OffenseCall::Fastbreak || call == OffenseCall::OffensiveRebound || call == OffenseCall::Drive)
    return false;
  if (g.GameClock < 120 || g.ShotClock < 50 || n.BuzzerNarrated == 1 || g.GameClock - g.PlayTimeUsed < 1)
    return false;
  return !(p.session.possession.QuickFoul[g.DefenseSide] == 3 &&
           handler == p.session.coach.WorstFreeThrowShooter);
}

// The coverage word of the ball handler's defender, and its text as the shot narrations read it.
enum class Cover { Blank, N, Guard, Loose, Tight };
constexpr std::string_view kCoverText[] = {"", "N", "GUARD", "LOOSE", "TIGHT"};

// The defender the working matchups put on the ball handler, 0 when none.
int FindBallDefender(const Program& p, int handler) {
  const GameState& g = p.session.game;
  int defender = 0;
  for (int j = 1; j <= 5; ++j) {
    if (g.OnCourt[g.OffenseSide][j] == handler) {
      const int slot = p.session.coach.ActiveMatchups[g.DefenseSide][j];
      defender = slot >= 1 && slot <= 5 ? g.OnCourt[g.DefenseSide][slot] : 0;
    }
  }
  return defender;
}

}  // namespace

BallDefenderFacts NarrateOnBallDefense(Program& p) {
  return NarrateOnBallDefense(p, p.session.game.BallHandler, p.session.game.OffenseCall);
}

BallDefenderFacts NarrateOnBallDefense(Program& p, int handler, OffenseCall call) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PossessionState& s = p.session.possession;
  BallDefenderFacts facts;
  if (!DefenseTold(p, handler, call)) return facts;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const PlayResult& result = g.PlayResult;

  const int ballDefender = FindBallDefender(p, handler);
  facts.ballDefender = ballDefender;
  if (ballDefender == 0) return facts;
  const PlayerRecord& defender = p.teamSlots.Player(def, ballDefender);
  const std::string& d = narrate::LastName(p, def, ballDefender);
  facts.ballDefenderName = d;
  if (!narrate::MoreCharsThan(d, 3)) return facts;

  // The coverage level and the double team on the ball handler for this kind of shot.
  int coverage = 3;
  bool doubled = false;
  if (call == OffenseCall::Inside) {
    coverage = s.CoverageInside[off][handler];
    doubled = s.DoubleTeamInside[off][handler] == 1;
  } else if (call == OffenseCall::Outside) {
    coverage = s.CoverageOutside[off][handler];
    doubled = s.DoubleTeamOutside[off][handler] == 1;
  } else if (call == OffenseCall::Three) {
    coverage = s.CoverageThree[off][handler];
    doubled = s.DoubleTeamThree[off][handler] == 1;
  }
  if (p.session.flow.DefenseSwitched == 1) doubled = false;
  if (coverage == 0) coverage = 3;

  // The coverage word.
  const int rating = call == OffenseCall::Inside ? defender.InsideDefense : defender.ManDefense;
  Cover word = Cover::N;
  if (Roll(p, 10) == 1) word = Cover::Guard;
  if (coverage < Roll(p, 3)) word = Cover::Loose;
  {
    const int a = Roll(p, 3);
    const int b = Roll(p, 3);
    if (coverage < a && rating <= b) word = Cover::Loose;
  }
  if (coverage > 3 + Roll(p, 2)) word = Cover::Tight;
  {
    const int a = Roll(p, 2);
    const int b = Roll(p, 3);
    if (coverage > 3 + a && rating > 6 + b) word = Cover::Tight;
  }
  if (s.BallCoverage == 6 && codes::OneOf(result, PlayResult::Foul1, PlayResult::Foul0, PlayResult::Foul2))
    word = Cover::Tight;
  if (Roll(p, 10) <= 7 && word == Cover::Loose) word = Cover::Guard;
  if (doubled) word = Cover::N;
  if (word == Cover::Loose &&
      codes::OneOf(result, PlayResult::Steal, PlayResult::Foul1, PlayResult::Foul2, PlayResult::MissedFouled,
                   PlayResult::MadeFouled, PlayResult::Made3Fouled, PlayResult::Missed3Fouled))
    word = Cover::N;
  if (word == Cover::Tight && (result == PlayResult::Made || result == PlayResult::Made3)) {
    if (Roll(p, 2) == 1) word = Cover::Blank;
  }
  if (p.session.flow.DefenseSwitched > 0) doubled = false;
  if (n.DoubleTeamTold == 1) doubled = false;
  pbp::AssignText(n.CoverageWord, kCoverText[static_cast<int>(word)]);

  if (doubled) {
    n.DoubleTeamTold = 1;
    n.InsideDefenseNarrated = 1;
    pbp::NewLine(p, pbp::Phrase(p, 80));
    if (Roll(p, 3) == 1) pbp::SetLine(p, "double teamed");
    if (call == OffenseCall::Inside) {
      const std::string_view before = numtext::TrimView(pbp::Line(p, n.PbpLineCount - 1));
      const std::string& name = n.BallHandlerName;
      const bool named = StartsWith(before, name) || narrate::EndsWith(before, name);
      if (Roll(p, 3) == 1 && named) {
        const int x = Roll(p, 10);
        if (x <= 3) {
          pbp::SetLine(p, n.SideName[def], " is collapsing on him");
        } else {
          pbp::SetLine(p, "they're collapsing on him");
        }
      }
    }
    const int passing = p.teamSlots.Player(off, handler).PassingRating;
    const int a = Roll(p, 8);
    const int b = Roll(p, 30);
    if (passing >= 3 + a || b == 1) {
      const int c = Roll(p, 20);
      const int e = Roll(p, 5);
      const int f = Roll(p, 20);
      if (c == 1 || (e == 1 && IsMadeFieldGoal(result)) || (f == 1 && IsMissedFieldGoal(result)))
        pbp::NewLine(p, "someone must be open");
    }
  } else {
    if (word != Cover::N) n.InsideDefenseNarrated = 1;
    if (word == Cover::Guard) {
      pbp::NextLine(p);
      const int x = Roll(p, 10);
      if (x <= 2) {
        pbp::SetLine(p, d, " ", pbp::Phrase(p, 180));
      } else if (x <= 7) {
        pbp::SetLine(p, "defended by ", d);
      } else if (x == 8) {
        pbp::SetLine(p, d, " on him");
      } else {
        pbp::SetLine(p, numtext::TrimView(pbp::Phrase(p, 77)), " ", d);
      }
    } else if (word == Cover::Loose) {
      pbp::NextLine(p);
      const int x = Roll(p, 10);
      if (x <= 3) {
        pbp::SetLine(p, numtext::TrimView(pbp::Phrase(p, 78)), " ", d);
      } else if (x == 4) {
        pbp::SetLine(p, "defended by ", d);
        pbp::NewLine(p, "pretty loosely");
        if (Roll(p, 3) == 1) pbp::SetLine(p, "he's way off him");
      } else if (x <= 6) {
        pbp::SetLine(p, "loosely defended by ", d);
      } else if (x <= 8) {
        pbp::SetLine(p, "loosely guarded by ", d);
      } else {
        pbp::SetLine(p, d, " ", pbp::Phrase(p, 179));
      }
    } else if (word == Cover::Tight) {
      pbp::NextLine(p);
      const int x = Roll(p, 10);
      if (x <= 3) {
        pbp::SetLine(p, numtext::TrimView(pbp::Phrase(p, 79)), " ", d);
      } else if (x == 4) {
        pbp::SetLine(p, "defended by ", d);
        pbp::NewLine(p, "pretty tight");
        const int a = Roll(p, 3);
        const int b = Roll(p, 100);
        if (a == 1) pbp::SetLine(p, "on him pretty tight");
        if (b == 1) pbp::SetLine(p, "up in his grill");
      } else if (x <= 6) {
        pbp::SetLine(p, "tightly defended by ", d);
      } else if (x <= 8) {
        pbp::SetLine(p, "tightly guarded by ", d);
      } else {
        pbp::SetLine(p, d, " ", pbp::Phrase(p, 178));
      }
      if (Roll(p, 2) == 1 && s.BallCoverage == 6) {
        pbp::NewLine(p, pbp::Phrase(p, 177));
        const int a = Roll(p, 3);
        const int b = Roll(p, 10);
        if (a == 1) pbp::SetLine(p, "trying to foul him");
        if (b == 1) pbp::SetLine(p, "trying to hack him");
      }
    } else {
      return facts;
    }
  }

  // The common tail: a squeak, a tough or weak defender, a mismatch, a trap.
  if (Roll(p, 3) == 1) pbp::SetSound(p, 3);
  {
    bool tough = rating >= 6 + Roll(p, 4);
    if (result == PlayResult::Made || result == PlayResult::Made3) {
      if (Roll(p, 2) == 1) tough = false;
    }
    if (word == Cover::N || word == Cover::Loose || doubled) tough = false;
    if (Roll(p, 4) < 4) tough = false;
    if (tough) {
      n.InsideDefenseNarrated = 1;
      pbp::NewLine(p, pbp::Phrase(p, 181));
      if (Roll(p, 20) == 1) pbp::SetLine(p, "tough defender");
    }
  }
  {
    const int a = Roll(p, 3);
    const int b = Roll(p, 3);
    bool weak = (call == OffenseCall::Inside && defender.InsideDefense <= a) ||
                ((call == OffenseCall::Outside || call == OffenseCall::Three) && defender.ManDefense <= b);
    if (result == PlayResult::Steal || result == PlayResult::Turnover) {
      if (Roll(p, 2) == 1) weak = false;
    }
    if (word == Cover::N || word == Cover::Tight || doubled || s.BallCoverage == 6) weak = false;
    if (Roll(p, 4) < 4) weak = false;
    if (weak) {
      n.InsideDefenseNarrated = 1;
      pbp::NewLine(p, pbp::Phrase(p, 182));
      const bool inside = call == OffenseCall::Inside;
      if ((inside && defender.ManDefense >= 5) || (!inside && defender.InsideDefense >= 5)) {
        int variant = 1;
        if (Roll(p, 4) == 1) variant = Roll(p, 5);
        const std::string_view weakWords =
            numtext::TrimView(p.phrases.PhraseTable[182][static_cast<std::size_t>(variant)]);
        pbp::SetLine(p, weakWords, (inside ? " inside" : " outside"));
      }
    }
  }
  if (g.DefenseType[def] == 0 && !doubled && call == OffenseCall::Inside) {
    const int handlerHeight = s.PlayerHeights[off][handler];
    const int defenderHeight = s.PlayerHeights[def][ballDefender];
    if (handlerHeight >= defenderHeight + 4 + Roll(p, 3)) {
      pbp::SetLine(p, n.BallHandlerName, " ", PhraseR(p, 22), " ", d);
      if (Roll(p, 2) == 1 && handlerHeight >= defenderHeight + 5)
        pbp::SetLine(p, n.BallHandlerName, " towering over ", d);
    }
  }
  {
    int odds = 50;
    if (result == PlayResult::Steal) odds = 5;
    if (result == PlayResult::Turnover) odds = 10;
    if (result == PlayResult::MissedFouled) odds = 15;
    if (result == PlayResult::Missed) odds = 25;
    if (result == PlayResult::Foul1 || result == PlayResult::Foul2) odds = 15;
    if (Roll(p, odds) == 1 && word != Cover::Loose) {
      n.InsideDefenseNarrated = 1;
      pbp::NextLine(p);
      const int x = Roll(p, 10);
      pbp::SetLine(p, x <= 2   ? d + " " + pbp::Phrase(p, 86)
                      : x == 3 ? std::string("he's trapped")
                               : pbp::Phrase(p, 31));
    }
  }
  if (!doubled) {
    n.CoverageNarrated = 1;
    n.NarratedBallHolder = 0;
  }
  return facts;
}

}  // namespace ZQDESCRIPTIONS
