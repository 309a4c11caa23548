#include <string>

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

namespace {

const TeamRecord& SideTeam(const Program& p, Side side) {
  return p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side]));
}

// The next possession is inbounded at the other end.
int MovedInboundSpot(Program& p, int spot) {
  if (spot == 0) return 2 + Roll(p, 2);
  if (spot >= 1 && spot <= 4) {
    static constexpr int kAfter[5] = {0, 4, 3, 2, 1};
    static constexpr int kOrElse[5] = {0, 3, 4, 3, 2};
    return Roll(p, 4) == 1 ? kOrElse[spot] : kAfter[spot];
  }
  return spot;
}

const std::string& PassPhrase(Program& p) {
  return p.phrases.PassPhrases[static_cast<std::size_t>(Roll(p, 20))];
}

// "<side> ball" for the side that gets the ball, now and then by the team's nickname; `odds` is the
// draw that picks the nickname.
void PossessionLine(Program& p, int odds) {
  const Side def = p.session.game.DefenseSide;
  pbp::NewLine(p, p.session.narration.SideName[def], " ball");
  const int a = Roll(p, odds);
  const int b = Roll(p, 2);
  const TeamRecord& team = SideTeam(p, def);
  if (a == 1 && (def == Side::Home || b == 1) &&
      narrate::Trimmed(team.City) != narrate::Trimmed(team.Nickname))
    pbp::SetLine(p, narrate::Trimmed(team.Nickname), " ball");
  pbp::SetSide(p, def);
}

void PlainPossessionLine(Program& p) {
  const Side def = p.session.game.DefenseSide;
  pbp::NewLine(p, p.session.narration.SideName[def], " ball");
  pbp::SetSide(p, def);
}

void HotDogPass(Program& p) {
  pbp::NewLine(p, "he threw a hot dog pass..");
  pbp::NewLine(p, "and the mustard came off..");
  pbp::NewLine(p, "and is all over the floor");
}

// A three-second call on a post player holding the ball, on the current line.
void ThreeSeconds(Program& p, TurnoverFacts& facts) {
  const GameState& g = p.session.game;
  const int a = Roll(p, 2);
  if (a == 1 && g.OffenseCall == OffenseCall::Inside &&
      (p.league.LeagueRules.ShotClockSeconds == 0 || g.ShotClock > 50)) {
    pbp::SetLine(p, "three second violation");
    facts.inboundSpot = 3;
    pbp::SetBallEvent(p, 95);
  }
}

// A backcourt violation on a long jumper or three; told as the whole turnover.
bool Backcourt(Program& p) {
  const GameState& g = p.session.game;
  const int slot = p.session.possession.BallHandlerSlot;
  const int row = slot >= 1 && slot <= 5 ? p.session.offenseSet.SlotRow[slot] : 0;
  bool backcourt = false;
  const int r = Roll(p, 20);
  if (r == 1 && g.OffenseCall != OffenseCall::HoldBall) {
    if (p.league.LeagueRules.ThreePointShot != 1) {
      const int a = Roll(p, 2);
      if (g.OffenseCall == OffenseCall::Outside && a == 1) {
        const int b = Roll(p, 3);
        backcourt = (b == 1 && g.FastMode == 1) || row > 3;
      }
    } else if (g.OffenseCall == OffenseCall::Three) {
      const int a = Roll(p, 2);
      backcourt = (a == 1 && g.FastMode == 1) || row == 5;
    }
  }
  if (!backcourt) return false;
  const int d = Roll(p, 10);
  pbp::NewLine(p, d <= 2 ? "over and back" : d <= 4 ? "over and back violation" : "backcourt violation");
  pbp::SetEvent(p, 23);
  return true;
}

// A wild jumper that flies out of bounds; true when it was told.
bool WildShot(Program& p) {
  const GameState& g = p.session.game;
  const NarrationState& n = p.session.narration;
  const double u = ZQLOAD::RandomFraction(p);
  const int a = Roll(p, 100);
  const int b = Roll(p, 50);
  const StatLine& real = p.teamSlots.Player(g.OffenseSide, g.BallHandler).Stats[kRealSet];
  const double fg = real.FieldGoalsMade / (real.FieldGoalsAttempted + 0.1);
  const bool jumper = g.OffenseCall == OffenseCall::Outside || g.OffenseCall == OffenseCall::Three;
  if (!(jumper && a == 1 && (0.399 + 0.101 * u > fg || b == 1))) return false;
  pbp::NewLine(p, n.BallHandlerName, " shoots");
  if (g.OffenseCall == OffenseCall::Three) pbp::SetLine(p, n.BallHandlerName, " fires a three");
  const int d = Roll(p, 10);
  if (d == 1) {
    pbp::NewLine(p, "off the side of the backboard!");
  } else if (d <= 5) {
    pbp::NewLine(p, "off the rim");
    pbp::NewLine(p, "off the top of the backboard!");
  } else {
    pbp::NewLine(p, "off the rim");
    pbp::NewLine(p, "over the backboard!");
    if (Roll(p, 2) == 1) pbp::SetLine(p, pbp::Phrase(p, 212));
  }
  pbp::NewLine(p, "and out of bounds");
  pbp::SetBallEvent(p, 90);
  return true;
}

// The ball handler loses it on his own (line n is the current line).
void LostByHandler(Program& p, const std::string& receiver, TurnoverFacts& facts) {
  NarrationState& n = p.session.narration;
  const std::string& bhn = n.BallHandlerName;
  const int k = Roll(p, 10);
  if (k <= 3) {
    pbp::SetLine(p, bhn, " ", PhraseR(p, 1), " ", receiver);
    if (Roll(p, 3) == 1) pbp::SetLine(p, bhn, " ", PassPhrase(p), " ", receiver);
    if (Roll(p, 10) == 1) {
      const int s = 200 + Roll(p, 4);
      pbp::SetLine(p, bhn, " ", PhraseR(p, s), " ", receiver);
    }
    if (Roll(p, 2) == 1) pbp::NewLine(p, pbp::Phrase(p, 116));
    if (Roll(p, 2) == 1) pbp::NewLine(p, pbp::Phrase(p, 73));
    if (Roll(p, 10) == 1) pbp::SetLine(p, "he threw it behind him");
    pbp::NewLine(p, pbp::Phrase(p, 110));
    pbp::SetBallEvent(p, 90);
    if (Roll(p, 1000) == 1) HotDogPass(p);
  } else if (k <= 5) {
    pbp::SetLine(p, pbp::Phrase(p, 93));
    pbp::SetBallEvent(p, 90);
    ThreeSeconds(p, facts);
  } else if (k <= 8) {
    pbp::SetLine(p, bhn, " ", pbp::Phrase(p, 83));
    if (Roll(p, 10) == 1) pbp::SetLine(p, "he threw it too high");
    ThreeSeconds(p, facts);
    pbp::SetBallEvent(p, 90);
  } else {
    pbp::BackOneLine(p);
    NarrateTravelling(p);
    pbp::SetBallEvent(p, 91);
    pbp::SetSound(p, 3);
    return;
  }
  PossessionLine(p, 2);
  narrate::AddPossessionCall(p, {pbp::CurrentLine(p), ", "});
}

// A post-up that ends in a lost ball or a violation (line n is the current line).
void PostUpLoss(Program& p) {
  NarrationState& n = p.session.narration;
  const PossessionState& s = p.session.possession;
  n.PostUpNarrated = 1;
  pbp::SetLine(p, PhraseR(p, 30), " ", s.BallDefenderName);
  if (narrate::MoreCharsThan(pbp::CurrentLine(p), 40))
    pbp::SetLine(p, "he's posting up ", s.BallDefenderName);
  if (Roll(p, 3) == 1) {
    pbp::NewLine(p, pbp::Phrase(p, 106));
    n.PumpFake = 1;
  }
  const int d = Roll(p, 10);
  if (d == 1) {
    pbp::NewLine(p, pbp::Phrase(p, 93));
    pbp::SetBallEvent(p, 90);
  } else if (d == 2) {
    pbp::NewLine(p, pbp::Phrase(p, 92));
    pbp::SetSound(p, 6);
    pbp::SetBallEvent(p, 92);
  } else if (d <= 4) {
    pbp::NewLine(p, "he traveled");
    pbp::SetSound(p, 3);
    pbp::SetBallEvent(p, 91);
  } else {
    NarrateTravelling(p);
    pbp::SetBallEvent(p, 91);
    pbp::SetSound(p, 3);
  }
}

// The pass or the handle goes wrong on an assisted play; the lines leave out the ball handler's name.
void LostOnThePass(Program& p, const std::string& receiver, TurnoverFacts& facts) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  const int k = Roll(p, 10);
  if (k <= 3) {
    pbp::SetLine(p, PhraseR(p, 1), " ", receiver);
    if (Roll(p, 3) == 1) {
      const int slot = 183 + Roll(p, 3);
      pbp::SetLine(p, PhraseR(p, slot), " ", receiver);
    }
    if (Roll(p, 5) == 1) pbp::SetLine(p, PassPhrase(p), " ", receiver);
    if (Roll(p, 10) == 1) {
      const int slot = 200 + Roll(p, 4);
      pbp::SetLine(p, PhraseR(p, slot), " ", receiver);
    }
    if (Roll(p, 2) == 1) pbp::NewLine(p, pbp::Phrase(p, 116));
    pbp::NewLine(p, pbp::Phrase(p, 73));
    pbp::SetBallEvent(p, 90);
    if (Roll(p, 3) < 3) {
      pbp::SetLine(p, pbp::Phrase(p, 110));
      pbp::SetBallEvent(p, 90);
    }
    if (Roll(p, 2000) == 1) HotDogPass(p);
    PossessionLine(p, 3);
    if (def == Side::Visitor) narrate::AddPossessionCall(p, {n.SideName[Side::Visitor], " ball, "});
    if (def == Side::Home) {
      const std::string name =
          Roll(p, 2) == 1 ? narrate::Trimmed(SideTeam(p, Side::Home).City) : n.SideName[Side::Home];
      narrate::AddPossessionCall(p, {name, " ball, "});
    }
  } else if (k == 4) {
    pbp::BackOneLine(p);
    NarrateTravelling(p);
    pbp::SetBallEvent(p, 91);
    n.ReactionToCall = 1;
    facts.inboundSpot = 3;
  } else if (k == 5) {
    pbp::SetLine(p, pbp::Phrase(p, 93));
    pbp::SetBallEvent(p, 90);
    {
      const int r = Roll(p, 10);
      const int spot = g.CourtSpot[off][g.BallHandler];
      bool edge = false;
      for (int e : {101, 102, 207, 208, 301, 302}) edge = edge || spot == e;
      if (r == 1 && g.Situation == Situation::Offense && edge) {
        const int d = Roll(p, 10);
        pbp::SetLine(p, d <= 3 ? "he stepped on the line" : "he stepped out of bounds");
      }
    }
    if (g.OffenseCall == OffenseCall::Inside && n.PickAndRollTold == 0 && g.ShotClock >= 31 &&
        s.PlayerHeights[off][g.BallHandler] + 3 >= s.PlayerHeights[def][s.BallDefender] &&
        n.CoverageNarrated == 0 && n.PumpFake == 0 && n.PostUpNarrated == 0) {
      PostUpLoss(p);
    }
    PlainPossessionLine(p);
  } else if (k <= 7) {
    pbp::SetLine(p, pbp::Phrase(p, 93));
    pbp::SetBallEvent(p, 90);
    PlainPossessionLine(p);
    const int r = Roll(p, 10);
    if (rules.ReplayReviews == 1 && g.Period >= rules.PeriodsPerGame && g.GameClock <= 1200 && r == 1)
      n.ReplayReviewDue = 1;
    if (n.ReplayReviewDue == 1) {
      NarrateReplayReview(p);
      PlainPossessionLine(p);
    }
  } else {
    const int d = Roll(p, 10);
    if (d == 1) {
      pbp::SetLine(p, "he double dribbled");
      pbp::SetSound(p, 6);
      pbp::SetBallEvent(p, 92);
    } else if (d == 2) {
      pbp::SetLine(p, "he traveled");
      pbp::SetSound(p, 3);
      pbp::SetBallEvent(p, 91);
    } else if (d == 3) {
      pbp::SetLine(p, "he lost it out of bounds");
      pbp::SetBallEvent(p, 90);
    } else if (d <= 5) {
      pbp::SetLine(p, pbp::Phrase(p, 92));
      pbp::SetSound(p, 6);
      pbp::SetBallEvent(p, 92);
    } else if (d <= 7) {
      pbp::SetLine(p, "he walked");
      pbp::SetSound(p, 3);
      pbp::SetBallEvent(p, 91);
    } else {
      pbp::SetLine(p, pbp::Phrase(p, 93));
      pbp::SetBallEvent(p, 92);
    }
    n.ReactionToCall = 1;
  }
}

}  // namespace

TurnoverFacts NarrateTurnover(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  TurnoverFacts facts;
  facts.inboundSpot = MovedInboundSpot(p, p.session.possession.InboundSpot);
  if (p.settings.QXsetup.PbpStyle != 0) {
    pbp::NewLine(p, n.BallHandlerName, " with a turnover");
    return facts;
  }

  int k = Roll(p, 4);
  if (g.OnCourt[off][k] == g.BallHandler) k = 5;
  const std::string receiver = pbp::PlainName(p.teamSlots.Player(off, g.OnCourt[off][k]));

  if (Backcourt(p)) return facts;
  const bool shot = WildShot(p);
  if (!shot) {
    // Holding the ball, nobody passed: the turnover is the ball handler's own.
    if (g.OffenseCall == OffenseCall::HoldBall) facts.assistCleared = true;
    const bool assisted = g.ShotAssisted && !facts.assistCleared;
    const PlayerRecord& handler = p.teamSlots.Player(off, g.BallHandler);
    const int height = handler.HeightFeet * 12 + handler.HeightInches;
    const int a = Roll(p, 5);
    const int b = Roll(p, 5);
    const int c = Roll(p, 3);
    const int d = Roll(p, 10);
    const int e = Roll(p, 2);
    if (e == 1 && g.OffenseCall == OffenseCall::Inside && n.PickAndRollTold == 0 && n.PumpFake == 0 &&
        g.ShotClock > 30 && (d == 1 || (c == 1 && height > 72 + b) || height >= 77 + a)) {
      Roll(p, 10);
      pbp::NewLine(p, n.BallHandlerName, " backs in");
    }
    pbp::NextLine(p);  // line n, filled by the kind of turnover
    if (!assisted) {
      LostByHandler(p, receiver, facts);
    } else {
      LostOnThePass(p, receiver, facts);
    }
  }

  pbp::SetEvent(p, 23);
  {
    const int a = Roll(p, 2);
    const int b = Roll(p, 4);
    if (!shot && a == 1 && g.DefensePressure[def] >= b) {
      pbp::NewLine(p, "pressure caused that turnover");
      if (Roll(p, 3) == 1) pbp::SetLine(p, "that's a pressure turnover");
    }
  }
  if (p.session.booking.SideTurnovers[off] > 5 * g.Period + Roll(p, 5)) TurnoverNarrationHook(p);
  if (n.ReactionToCall == 1) NarrateReactionToCall(p);
  return facts;
}

}  // namespace ZQDESCRIPTIONS
