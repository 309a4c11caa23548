#include <algorithm>
#include <string>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/flow_narrators.h"
#include "narration/narrator_tools.h"
#include "program/coach_draws.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {
namespace {

using narrate::Roll;

std::string LastName(Program& p, Side side, int place) {
  return narrate::Trimmed(p.teamSlots.Player(side, place).LastName);
}

// "passes to", or a replacement wording: the last of the successful draws stands.
std::string PassWording(Program& p, const std::string& name) {
  std::string line = std::string(numtext::TrimView(pbp::Phrase(p, 1))) + " " + name;
  if (Roll(p, 3) == 1) {
    const int slot = 183 + Roll(p, 3);
    line = pbp::Phrase(p, slot) + " " + name;
  }
  if (Roll(p, 3) == 1) line = p.phrases.PassPhrases[static_cast<std::size_t>(Roll(p, 20))] + " " + name;
  if (Roll(p, 10) == 1) {
    const int slot = 200 + Roll(p, 4);
    line = pbp::Phrase(p, slot) + " " + name;
  }
  return line;
}

// The defense's jumper moves one court slot aside from the ball handler's slot now and then, or anywhere
// once in ten.
void MaybeMoveDefensiveJumper(Program& p, Side def, int slot, BySide<int>& jumper) {
  const GameState& g = p.session.game;
  if (Roll(p, 4) != 1) return;
  int k = slot + Roll(p, 2);
  k -= Roll(p, 2);
  if (Roll(p, 10) == 1) k = Roll(p, 5);
  if (k < 1 || k > 5) k = slot;
  if (k < 1 || k > 5) return;  // no ball-handler slot to fall back on: the jumper stays
  jumper[def] = g.OnCourt[def][k];
}

// Written over the current line.
void SetTiedUpBy(Program& p, std::string_view defenderName) {
  if (Roll(p, 10) <= 3) {
    pbp::SetLine(p, defenderName, " tied him up");
  } else {
    pbp::SetLine(p, "he's tied up by ", defenderName);
  }
}

}  // namespace

void TurnoverNarrationHook(Program&) {}

void NarrateLooseBall(Program& p) {
  const int r = Roll(p, 10);
  pbp::SetLine(p, r <= 2   ? "he lost the ball"
                  : r <= 4 ? "the ball is loose"
                  : r == 5 ? "the ball is on the floor"
                           : "loose ball");
}

void NarrateBallRecovered(Program& p) {
  const std::string& name = p.session.narration.BallHandlerName;
  const int r = Roll(p, 10);
  if (r <= 7) {
    pbp::SetLine(p, "but ", name, r <= 3 || r >= 6 ? " got it back" : " recovered it");
  } else {
    pbp::SetLine(p, name, " got it back");
  }
}

void NarrateFloorScramble(Program& p) {
  const int r = Roll(p, 10);
  if (r <= 2) {
    pbp::SetLine(p, "there's a pile on the floor");
  } else if (r <= 4) {
    pbp::SetLine(p, "bodies on the floor");
  } else if (r <= 8) {
    pbp::SetLine(p, pbp::Phrase(p, 228));
  } else {
    pbp::SetLine(p, "there's a scramble on the floor");
  }
}

void NarrateDiveForLooseBall(Program& p) {
  const bool steal = p.session.game.PlayResult == PlayResult::Steal;
  pbp::SetLine(p, Roll(p, 10) == 1 ? "dives for it" : "dives");
  const int plain = Roll(p, 10);
  const int onSteal = Roll(p, 40);
  const bool intoSeats = (plain == 1 && !steal) || (onSteal == 1 && steal);
  if (intoSeats) pbp::SetLine(p, "dives into the seats");
  if (steal) {
    pbp::NewLine(p, intoSeats ? "and saves it!" : "and steals it!");
    // A home save plays no sound: code 1 keeps the court sound off the line.
    if (intoSeats && p.session.game.DefenseSide == Side::Home) pbp::SetSound(p, 1);
  }
  AddCourtSoundEvent(p);
}

bool NarrateKickOutPass(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  n.ReboundKickedOut = 0;
  if (g.GameClock < Roll(p, 30) + 30) return false;
  const Side side = g.ReboundSide.value_or(g.OffenseSide);
  const PlayerRecord& rebounder = p.teamSlots.Player(side, g.Rebounder);
  const int chance = std::clamp(300 + 5 * rebounder.RealInsidePct + 50 * rebounder.InsideRating, 10, 990);
  if (Roll(p, 1000) <= chance) return false;  // he goes back up himself

  n.ReboundKickedOut = 1;
  n.PossessionContinues = 1;
  n.PassOnPlay = 1;
  const Side off = g.OffenseSide;
  const int target = g.OnCourt[off][1] == g.Rebounder ? g.OnCourt[off][2] : g.OnCourt[off][1];
  const std::string name = LastName(p, off, target);
  if (Roll(p, 10) <= 3) {
    pbp::NewLine(p, "and he passes it back out to ", name);
  } else {
    pbp::NewLine(p, numtext::TrimView(pbp::Phrase(p, 194)), " to ", name);
  }
  if (p.session.possession.ReboundState >= 2) {
    const int r = Roll(p, 10);
    pbp::SetLine(p, (r <= 2 ? "he kicks it to " : r <= 4 ? "he flips it to " : "he passes to "), name);
  }
  pbp::PauseLine(p);
  return true;
}

TieUpFacts NarrateTieUp(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PossessionState& s = p.session.possession;
  TieUpFacts facts;
  facts.jumpers = p.session.flow.JumpBallPlayer;
  auto& jumper = facts.jumpers;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  auto names = [&](Side side) { return LastName(p, side, jumper[side]); };

  jumper[off] = g.BallHandler;
  jumper[def] = s.BallDefender;
  if (n.GameFlowLine == n.PbpLineCount) {
    pbp::NewLine(p, n.BallHandlerName, " with the ball ",
                 n.ShotLocationPhrase[off][static_cast<std::size_t>(
                     std::clamp(g.BallHandler, 0, GameState::kPlaces - 1))]);
  }
  pbp::NextLine(p);
  const int course = Roll(p, 10);
  if (course <= 5) {
    // The ball squirts loose and two players end up holding it.
    NarrateLooseBall(p);
    if (Roll(p, 3) == 1) {
      pbp::NextLine(p);
      NarrateFloorScramble(p);
    }
    int j = Roll(p, 5);
    jumper[off] = g.OnCourt[off][j];
    if (Roll(p, 3) == 1) j = Roll(p, 5);
    jumper[def] = g.OnCourt[def][j];
    pbp::NewLine(p, names(Side::Visitor), " and ", names(Side::Home),
                 Roll(p, 10) <= 3 ? " both have the ball" : " are tied up");
    if (Roll(p, 2) == 1) {
      pbp::NewLine(p, names(Roll(p, 2) == 1 ? Side::Visitor : Side::Home), " is trying to call a time out");
      pbp::NewLine(p, "but he won't get one");
    }
  } else if (course <= 7) {
    // A pass into the tie-up: the receiver is the new ball handler and the offense's jumper.
    int j = Roll(p, 4);
    if (j == s.BallHandlerSlot) j = 5;
    facts.ballHandler = g.OnCourt[off][j];
    n.BallHandlerName = LastName(p, off, facts.ballHandler);
    coach::CompleteSurname(p, n.BallHandlerName);
    pbp::SetLine(p, PassWording(p, n.BallHandlerName));
    facts.ballHandlerSlot = j;
    jumper[off] = facts.ballHandler;
    jumper[def] = g.OnCourt[def][j];
    MaybeMoveDefensiveJumper(p, def, j, jumper);
    pbp::NextLine(p);
    SetTiedUpBy(p, names(def));
  } else {
    MaybeMoveDefensiveJumper(p, def, s.BallHandlerSlot, jumper);
    SetTiedUpBy(p, names(def));
  }
  pbp::SetSound(p, 2);

  if (p.league.LeagueRules.JumpBallRule == 0) {
    const int r = Roll(p, 10);
    if (r == 1) {
      pbp::NewLine(p, names(Side::Visitor), " and ", names(Side::Home), " will jump");
    } else if (r == 2) {
      pbp::NewLine(p, names(Side::Home), " and ", names(Side::Visitor), " will jump");
    } else if (r == 3) {
      pbp::NewLine(p, "jump ball");
    } else if (r == 4) {
      pbp::NewLine(p, "they'll jump");
    } else {
      pbp::NewLine(p, pbp::Phrase(p, 196));
    }
  } else if (p.league.LeagueRules.JumpBallRule == 1) {
    jumper = {};  // alternating possession: the jump ball, if any, takes each side's center
  }
  return facts;
}

}  // namespace ZQDESCRIPTIONS
