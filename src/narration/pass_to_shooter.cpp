#include <string>

#include "base/numtext.h"
#include "narration/ball_movement_narrators.h"
#include "narration/field_text.h"
#include "narration/flow_narrators.h"
#include "narration/pass_sections.h"
#include "narration/player_names.h"
#include "narration/possession_flow_narrators.h"
#include "narration/shot_locations.h"
#include "program/coach_draws.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {

namespace pass {

using narrate::Roll;

const std::string& LastName(Program& p, Side side, int player) { return narrate::LastName(p, side, player); }

const std::string& FirstNameRule(Program& p, Side side, int player, const std::string& name) {
  const PlayerRecord& r = p.teamSlots.Player(side, player);
  if (r.UseFirstName == 1 && Roll(p, 3) <= 2) return narrate::FirstName(p, side, player);
  return name;
}

int CourtSlotOf(const Program& p, Side side, int player) {
  for (int j = 1; j <= 5; ++j) {
    if (p.session.game.OnCourt[side][j] == player) return j;
  }
  return 0;
}

const std::string& Spot(const Program& p, int player) {
  static const std::string kNone;
  if (player < 0 || player > 31) return kNone;
  return p.session.narration.ShotLocationPhrase[p.session.game.OffenseSide][static_cast<std::size_t>(player)];
}

void NextBallSlot(Program& p, int slot) { pbp::SetBallSlot(p, p.session.narration.PbpLineCount + 1, slot); }
int NextBallSlotValue(const Program& p) { return pbp::BallSlot(p, p.session.narration.PbpLineCount + 1); }

std::string_view PhraseT(Program& p, int slot) { return numtext::TrimView(pbp::Phrase(p, slot)); }

namespace {

// The point guard's name for a line: his last name, then the first-name rule.
std::string PointGuardName(Program& p) {
  const Side off = p.session.game.OffenseSide;
  const int guard = p.session.game.OnCourt[off][1];
  return FirstNameRule(p, off, guard, LastName(p, off, guard));
}

}  // namespace

void Opening(Program& p, PassCall& c) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide;
  const int guard = g.OnCourt[off][1];
  const std::string& passerName = n.AssisterName;
  const int shotClockLength = p.league.LeagueRules.ShotClockSeconds;
  const bool playNow = p.session.playCall.CustomPlayActive == 1;

  // A set play called through the play-now routine.
  if (playNow) {
    pbp::NextLine(p);
    n.SetUpLine = 0;
    const std::string guardName = PointGuardName(p);
    pbp::SetLine(p, guardName, " ", pbp::Phrase(p, 161));
    const std::string club =
        narrate::Trimmed(p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[off])).City);
    if (Roll(p, 3) == 1) pbp::SetLine(p, club, " ", pbp::Phrase(p, 128));
    if (Roll(p, 4) == 1) pbp::SetLine(p, club, " ", pbp::Phrase(p, 249));
    NextBallSlot(p, 1);
    n.NarratedBallHolder = guard;
  }
  NextBallSlot(p, c.passerSlot);

  if (c.passer != guard && c.passer != g.Rebounder) {
    // The point guard gets the ball to the passer.
    const int pass = Roll(p, 3);
    if (pass <= 2 && g.ShotClock > 30) {
      const std::string guardName = PointGuardName(p);
      if (n.BallBroughtUp == 1 && n.BallBringerSlot != 1) {
        pbp::NewLine(p, PhraseT(p, 1), " ", guardName);
        if (Roll(p, 5) == 1) {
          const int slot = 200 + Roll(p, 5);
          pbp::SetLine(p, PhraseT(p, slot), " ", guardName);
        }
      }
      const int x = Roll(p, 100);
      if (x <= 10) {
        pbp::NewLine(p, guardName, " to ", c.passerFull);
      } else if (x <= 20) {
        pbp::NewLine(p, guardName, " dishes to ", c.passerFull);
      } else if (x <= 30) {
        pbp::NewLine(p, guardName, " gives to ", c.passerFull);
      } else if (x <= 50) {
        const int slot = 200 + Roll(p, 5);
        pbp::NewLine(p, guardName, " ", PhraseT(p, slot), " ", c.passerFull);
      } else {
        pbp::NewLine(p, guardName, " passes to ", c.passerFull);
      }
      NextBallSlot(p, c.passerSlot);
      n.PasserShownWithBall = 1;
    }
    // Sound cues.
    AddCourtSoundEvent(p);
    if (Roll(p, 5) == 1) {
      pbp::SetSound(p, 4);
      if (Roll(p, 2) == 1) pbp::SetSound(p, 5);
    }
  }

  // The passer's introduction.
  const int intro = Roll(p, 2);
  const bool timeLeft = intro == 1 && g.ShotClock > 30 && shotClockLength != 0;
  const bool broughtUpHere = n.BallBroughtUp == 1 && n.BringUpLine == n.PbpLineCount && n.PbpLineCount > 0;
  if (!timeLeft && !broughtUpHere) return;
  if (n.BallBroughtUp == 1 && n.NarratedBallHolder == c.passer) n.PasserShownWithBall = 1;
  if (n.PbpLineCount == 0 && IsHalfCourtCall(g.OffenseCall)) {
    n.PasserShownWithBall = 1;
    if (c.passer != guard) {
      pbp::NextLine(p);
      const std::string guardName = PointGuardName(p);
      const int x = Roll(p, 10);
      if (x <= 3) {
        pbp::SetLine(p, guardName, " ", Spot(p, guard));
        pbp::NewLine(p, PhraseT(p, 1), " ", passerName);
        if (Roll(p, 3) == 1) {
          const int slot = 183 + Roll(p, 3);
          pbp::SetLine(p, PhraseT(p, slot), " ", passerName);
        }
      } else {
        pbp::SetLine(p, guardName, " ", PhraseT(p, 1), " ", passerName);
        if (Roll(p, 3) == 1) {
          const int slot = 183 + Roll(p, 3);
          pbp::SetLine(p, guardName, " ", PhraseT(p, slot), " ", passerName);
        }
      }
    }
    pbp::NewLine(p, passerName, " ", Spot(p, c.passer));
  }
  if (n.PasserShownWithBall != 1 || n.GameFlowLine == n.PbpLineCount || n.SetUpLine == n.PbpLineCount ||
      n.PbpLineCount == 0) {
    pbp::NewLine(p, passerName, " ", Spot(p, c.passer));
    if (playNow) pbp::SetLine(p, "to ", passerName, " ", Spot(p, c.passer));
    if (n.BallBroughtUp == 1 && n.BallBringer > 0) pbp::SetLine(p, "to ", passerName, " ", Spot(p, c.passer));
    n.PasserShownWithBall = 1;
  }
  const int a = Roll(p, 3), b = Roll(p, 50), d = Roll(p, 9);
  const int passing = p.teamSlots.Player(off, c.passer).PassingRating;
  if (a == 1 && g.GameClock > 50 && (shotClockLength == 0 || g.ShotClock >= b + 50) && passing >= d + 3) {
    const int x = Roll(p, 10);
    if (x <= 2) {
      pbp::NewLine(p, passerName, " ", pbp::Phrase(p, 149));
    } else if (x == 3) {
      pbp::NewLine(p, passerName, " in control");
    } else {
      pbp::NewLine(p, passerName, " ", pbp::Phrase(p, 34));
    }
    if (Roll(p, 2) == 1) {
      if (Roll(p, 10) == 1) {
        pbp::SetLine(p, "he's looking to make a play");
      } else {
        pbp::SetLine(p, pbp::Phrase(p, 149));
      }
    }
  }
  NextBallSlot(p, c.passerSlot);
}

BallDefenderFacts FixedPasser(Program& p, PassCall& c) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide;
  const std::string& passerName = n.AssisterName;

  // The passer is told with the ball as if he had it for the shot his option gives.
  OffenseCall passerCall = g.OffenseCall;
  const int option = g.ShotOption[off][c.passer];
  if (option == 1) passerCall = OffenseCall::Inside;
  if (option == 2) passerCall = OffenseCall::Outside;
  if (option == 3) passerCall = OffenseCall::Three;
  ZqSetOpenStatus::SetShotLocationPhrases(p);

  if (n.NarratedBallHolder == c.passer) {
    if (n.PbpLineCount == 0) pbp::NewLine(p, passerName, " ", Spot(p, c.passer));
  } else {
    pbp::NextLine(p);
    if (n.NarratedBallHolder == 0) {
      pbp::SetLine(p, passerName, " ", Spot(p, c.passer));
    } else {
      const int x = Roll(p, 10);
      if (x == 1) {
        pbp::SetLine(p, p.phrases.PassPhrases[static_cast<std::size_t>(Roll(p, 20))], " ", passerName, " ",
                     Spot(p, c.passer));
      } else if (x <= 4) {
        pbp::SetLine(p, "he ", p.phrases.PassPhrases[static_cast<std::size_t>(Roll(p, 20))], " ", passerName,
                     " ", Spot(p, c.passer));
      } else if (x == 6 || x == 7) {
        const int slot = 183 + Roll(p, 3);
        pbp::SetLine(p, pbp::Phrase(p, slot), " ", passerName, " ", Spot(p, c.passer));
      } else {
        pbp::SetLine(p, pbp::Phrase(p, 1), " ", passerName, " ", Spot(p, c.passer));
      }
    }
    if (Roll(p, 10) == 1) {
      const int slot = 200 + Roll(p, 5);
      pbp::SetLine(p, pbp::Phrase(p, slot), " ", passerName, " ", Spot(p, c.passer));
    }
    if (narrate::MoreCharsThan(pbp::CurrentLine(p), 40))
      pbp::SetLine(p, "to ", passerName, " ", Spot(p, c.passer));
    NextBallSlot(p, c.passerSlot);

    // A three-point shooter steps back.
    if (Roll(p, 5) == 1 && option == 3) {
      pbp::SetLine(p, pbp::Phrase(p, 1), " ", passerName, " outside");
      if (Roll(p, 3) == 1) {
        const int slot = 201 + Roll(p, 3);
        pbp::SetLine(p, pbp::Phrase(p, slot), " ", passerName, " outside");
      }
      if (n.NarratedBallHolder == 0) pbp::SetLine(p, passerName, " outside");
      const int x = Roll(p, 10);
      pbp::NewLine(p, x <= 2             ? "dribbles back"
                      : x <= 4           ? "he dribbles back"
                      : x == 5           ? "dribbles right"
                      : x == 7 || x == 8 ? "he steps back"
                                         : "steps back");
    }
  }

  n.NarratedBallHolder = c.passer;
  n.PasserShownWithBall = 1;
  const int j = CourtSlotOf(p, off, c.passer);
  if (j > 0) NextBallSlot(p, j);
  // How the passer is guarded. The ball defender stays the shooter's; the name told of the passer's
  // defender stands.
  BallDefenderFacts told = NarrateOnBallDefense(p, c.passer, passerCall);
  told.ballDefender.reset();
  return told;
}

}  // namespace pass

using narrate::Roll;

BallDefenderFacts NarratePassToShooter(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const Side off = g.OffenseSide;
  BallDefenderFacts facts;
  if (g.OffenseCall == OffenseCall::HoldBall) return facts;
  if (g.OffenseCall == OffenseCall::Fastbreak && p.session.possession.Breakaway == 1) return facts;
  if (p.session.possession.QuickFoul[g.DefenseSide] == 3 && g.FoulAwayFromBall == 1) return facts;

  pass::PassCall c;
  c.passer = g.Assister;
  c.passerSlot = pass::CourtSlotOf(p, off, c.passer);
  if (c.passerSlot == 0) c.passerSlot = p.session.coach.AssisterSlot;

  // The passer's names: his last name (completed when it is the table's first cut surname; the finders
  // complete the others), the first-name rule, and now and then his full name.
  const std::string& last = narrate::CompletedSurname(p, narrate::LastName(p, off, c.passer), 1);
  pbp::AssignText(n.AssisterName, pass::FirstNameRule(p, off, c.passer, last));
  c.passerFull = n.AssisterName;
  // The first name is read only when the draw asks for the full name.
  if (Roll(p, 15) == 1) {
    const std::string& first = narrate::FirstName(p, off, c.passer);
    if (numtext::CharCount(first) + numtext::CharCount(last) < 16) {
      c.passerFullName = first + " " + last;
      c.passerFull = c.passerFullName;
    }
  }

  if (g.OffenseCall == OffenseCall::Fastbreak) {
    pass::Fastbreak(p, c);
    return facts;
  }

  // Half court.
  c.tipped = 0;
  AddCourtSoundEvent(p);
  if (p.settings.QXsetup.PbpStyle != 0) {
    pbp::NewLine(p, n.AssisterName, " passes to ", n.BallHandlerName);
    return facts;
  }
  if (n.PbpLineCount == 0) n.NarratedBallHolder = 0;
  if (n.BallBroughtUp == 1) {
    if (Roll(p, 5) == 1) pbp::PauseLine(p);
    n.PasserShownWithBall = n.NarratedBallHolder == c.passer ? 1 : 0;
  }
  AddCourtSoundEvent(p);

  // The passer fixed by the call: a play-now pass, or the ball handler kept as the passer.
  if (g.PlayNowPass == 1 || p.session.possession.PassBeforeShot == 1) {
    facts = pass::FixedPasser(p, c);
  } else if (n.ShooterHasBall == 1 && g.FoulAwayFromBall == 0) {
    // The shooter already holds the ball: only his spot is told.
    ZqSetOpenStatus::SetShotLocationPhrases(p);
    pbp::NewLine(p, n.BallHandlerName, " ", pass::Spot(p, g.BallHandler));
    pass::NextBallSlot(p, p.session.possession.BallHandlerSlot);
    return NarrateOnBallDefense(p);
  } else {
    pass::Opening(p, c);
    AddCourtSoundEvent(p);
    if (g.FoulAwayFromBall == 1) return facts;  // the foul away from the ball is the booking's line
  }

  pass::PickAndRollAndDrive(p, c);
  if (pass::FinalPass(p, c)) pass::Lob(p, c);
  facts.Add(pass::Closing(p, c));
  return facts;
}

}  // namespace ZQDESCRIPTIONS
