#include <string>
#include <string_view>

#include "narration/field_text.h"
#include "narration/narrator_tools.h"
#include "narration/player_names.h"
#include "narration/scoring_narrators.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {

using narrate::Roll;

namespace {

bool FoulOnTheDefense(PlayResult r) {
  return codes::OneOf(r, PlayResult::MissedFouled, PlayResult::MadeFouled, PlayResult::Made3Fouled,
                      PlayResult::Missed3Fouled, PlayResult::Foul2, PlayResult::Foul0);
}

// The results whose code ends in "F": a fouled shot, an offensive foul, a loose-ball foul on the
// offense, and the ball kept by the offense after going out of bounds.
bool EndsInF(PlayResult r) {
  return codes::OneOf(r, PlayResult::MadeFouled, PlayResult::Made3Fouled, PlayResult::MissedFouled,
                      PlayResult::Missed3Fouled, PlayResult::OffensiveFoul, PlayResult::LooseOffense,
                      PlayResult::InOutOfBoundsOffense, PlayResult::MoveUpOutOfBoundsOffense);
}

// The barking line: after the reaction line or on a line of its own, one chance in two each.
void Barking(Program& p) {
  if (Roll(p, 2) == 1) pbp::NextLine(p);
  pbp::SetLine(p, pbp::Phrase(p, 237));
}

}  // namespace

void NarrateQuestionableCall(Program& p) {
  NarrationState& n = p.session.narration;
  if (n.PumpFake == 1 || p.session.possession.BallCoverage == 6 || p.settings.QXsetup.PbpStyle != 0) return;
  const int d = Roll(p, 10);
  pbp::NewLine(p, d == 1   ? std::string_view("questionable call")
                  : d == 2 ? std::string_view("very weak call")
                  : d == 3 ? std::string_view("weak call")
                           : std::string_view(pbp::Phrase(p, 101)));
  if (Roll(p, 20) == 1) pbp::NewLine(p, "let them play ref!");
  n.ReactionToCall = 1;
}

void NarrateReactionToCall(Program& p) { NarrateReactionToCall(p, p.session.game.FoulAwayFromBall == 1); }

void NarrateReactionToCall(Program& p, bool foulAwayFromBall) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayResult& r = g.PlayResult;
  {
    const int d = Roll(p, 10), e = Roll(p, 4);
    if (d <= 9 && g.Period < e) return;
  }
  if (g.OffenseCall == OffenseCall::HoldBall) return;
  const bool onDefense = FoulOnTheDefense(r);
  const Side side = onDefense ? g.DefenseSide : g.OffenseSide;
  n.TechnicalSide = side;
  n.TechnicalPlayer = onDefense ? g.Fouler : g.BallHandler;
  if (p.session.possession.BallCoverage == 6) return;
  if (n.TechnicalPlayer < 0 || n.TechnicalPlayer > 31) return;
  const PlayerRecord& player = p.teamSlots.Player(side, n.TechnicalPlayer);
  const std::string& name = narrate::LastName(p, side, n.TechnicalPlayer);
  const int sports = player.SportsmanshipRating;
  n.TechnicalOnCoach = 0;
  {
    const int d = Roll(p, 3);
    if (d == 1 && p.session.possession.CoachTechnicals[side] <= 1) n.TechnicalOnCoach = 1;
  }
  {
    const int d = Roll(p, 5), e = Roll(p, 10), f = Roll(p, 10);
    const bool reacts = d == 1 && sports < e && sports < f && !foulAwayFromBall;
    if (!reacts) return;
  }
  bool told = true;
  if (FoulOnTheDefense(r)) {
    pbp::NewLine(p, name, " ", pbp::Phrase(p, 147));
    if (Roll(p, 10) == 1) pbp::SetLine(p, name, " glares at the ref");
    if (Roll(p, 10) == 1) pbp::SetLine(p, name, " throws his arm up in disgust");
    if (Roll(p, 10) == 1) pbp::SetLine(p, name, " ", pbp::Phrase(p, 236));
    if (Roll(p, 3) == 1) Barking(p);
  } else if (r == PlayResult::Turnover) {
    const int event = pbp::BallEvent(p, n.PbpLineCount);
    if (event == 91 || event == 92) {
      told = false;
      pbp::NewLine(p, name, " ", pbp::Phrase(p, 147));
      if (Roll(p, 5) == 1) pbp::NewLine(p, name, " ", pbp::Phrase(p, 236));
      if (Roll(p, 5) == 1) Barking(p);
    }
  } else {
    pbp::NewLine(p, name, " ", pbp::Phrase(p, 173));
    if (Roll(p, 5) == 1) pbp::NewLine(p, name, " ", pbp::Phrase(p, 236));
    if (Roll(p, 5) == 1) Barking(p);
  }
  const int d = Roll(p, 10);
  if (told && sports == 0 && d == 1 && n.TechnicalOnCoach == 0) {
    pbp::SetLine(p, Roll(p, 10) == 1 ? "alert the media!" : "big surprise there!");
  }
}

void NarrateBeggingForCall(Program& p) {
  const GameState& g = p.session.game;
  const std::string& name = p.session.narration.BallHandlerName;
  const int sports = narrate::Shooter(p).SportsmanshipRating;
  const int d = Roll(p, 10);
  pbp::SetLine(p, name,
               (d == 1   ? " wants a call"
                : d == 2 ? " is looking for a call"
                : d == 3 ? " wants a whistle"
                         : " wants a foul called"));
  {
    const int a = Roll(p, 5), b = Roll(p, 3);
    if (a == 1 && sports <= b) pbp::NewLine(p, "big surprise there");
  }
  const int a = Roll(p, 3), b = Roll(p, 5);
  if (a == 1 && sports <= b) {
    const int f = Roll(p, 10);
    pbp::SetLine(p, name,
                 (f == 1   ? " is begging for a call"
                  : f == 2 ? " is whining for a call"
                  : f == 3 ? " is pleading for a call"
                           : " is screaming for a call!"));
    const int z = Roll(p, 100);
    if (z == 1 && !EndsInF(g.PlayResult)) pbp::NewLine(p, "the ref told him to zip it!");
  }
}

}  // namespace ZQDESCRIPTIONS
