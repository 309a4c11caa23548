#include <string>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/flow_narrators.h"
#include "narration/narrator_tools.h"
#include "narration/scoring_narrators.h"

namespace ZQDESCRIPTIONS {

using narrate::PhraseR;
using narrate::Roll;

namespace {

std::string CourtName(Program& p, Side side, int slot) {
  return narrate::Trimmed(p.teamSlots.Player(side, p.session.game.OnCourt[side][slot]).LastName);
}

// A side's name for a possession line: the team's nickname now and then (more often for the home side).
std::string PossessionName(Program& p, Side side) {
  const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side]));
  std::string text = p.session.narration.SideName[side];
  const int a = Roll(p, 2), b = Roll(p, 3);
  if (narrate::Trimmed(team.City) != narrate::Trimmed(team.Nickname) && b == 1 &&
      (a == 1 || side == Side::Home))
    text = narrate::Rtrimmed(team.Nickname);
  return text;
}

// The inbound spot after the play, from the spot the play left and whether the side that inbounds had
// the ball when the play began.
int NewSpot(Program& p, Side offenseSide) {
  const int spot = p.session.possession.InboundSpot;
  const bool same = offenseSide == p.session.booking.PlayOffenseSide;
  switch (spot) {
    case 0:
      return same ? Roll(p, 2) : 2 + Roll(p, 2);
    case 1:
    case 2:
    case 3:
    case 4: {
      static constexpr int kSame[5][2] = {{0, 0}, {1, 2}, {2, 1}, {3, 2}, {4, 3}};
      static constexpr int kOther[5][2] = {{0, 0}, {4, 3}, {3, 4}, {2, 3}, {1, 2}};
      const int d = Roll(p, 4) == 1 ? 1 : 0;
      return same ? kSame[spot][d] : kOther[spot][d];
    }
    default:
      return spot;
  }
}

}  // namespace

OutOfBoundsFacts NarrateOutOfBounds(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const RulesRecord& rules = p.league.LeagueRules;

  int slot = 0;
  for (int j = 1; j <= 5; ++j) {
    if (g.OnCourt[g.DefenseSide][j] == p.session.possession.BallDefender) slot = j;
  }
  {
    const int a = Roll(p, 4);
    if (a == 1 || slot == 0) slot = Roll(p, 5);
  }
  const std::string defender = CourtName(p, g.DefenseSide, slot);
  const std::string offense = CourtName(p, g.OffenseSide, Roll(p, 5));

  // The side that inbounds: the lines below tell the sides as they are after the ball went out.
  const Side savedOffense = g.OffenseSide;
  n.SavedOffenseSide = savedOffense;
  OutOfBoundsFacts facts;
  facts.offenseSide = Roll(p, 2) == 1 ? Side::Visitor : Side::Home;
  if (Roll(p, 10) <= 8) facts.offenseSide = savedOffense;
  const Side offenseSide = facts.offenseSide, defenseSide = Opposite(offenseSide);
  const bool changed = offenseSide != savedOffense;
  facts.changed = changed;

  auto reviewDraw = [&] {
    const int d = Roll(p, 2);
    if (d == 1 && rules.ReplayReviews == 1 && g.Period >= rules.PeriodsPerGame && g.GameClock <= 1200)
      n.ReplayReviewDue = 1;
  };
  pbp::NextLine(p);
  const int d = Roll(p, 10);
  if (d <= 2) {
    n.LastTouchSide = defenseSide;
    n.LastTouchSlot = slot;
    pbp::SetLine(p, defender, " ", pbp::Phrase(p, 109));
    if (Roll(p, 10) == 1) pbp::SetLine(p, defender, " tipped it");
    if (Roll(p, 10) == 1) pbp::SetLine(p, defender, " deflected it");
    pbp::NextLine(p);
    if (savedOffense == defenseSide) {
      pbp::SetLine(p, PhraseR(p, 111), " ", n.BallHandlerName);
      if (Roll(p, 3) == 1) pbp::NewLine(p, pbp::Phrase(p, 112));
    } else {
      if (Roll(p, 3) == 1) {
        ZQDESCRIPTIONS::NarrateDiveForLooseBall(p);
        pbp::NextLine(p);
      }
      pbp::SetLine(p, pbp::Phrase(p, 112));
    }
    pbp::NewLine(p, pbp::Phrase(p, 110));
    reviewDraw();
  } else {
    pbp::SetLine(p, pbp::Phrase(p, 89));
    if (Roll(p, 3) == 1) pbp::SetLine(p, pbp::Phrase(p, 231));
    n.LastTouchSide = defenseSide;
    n.LastTouchSlot = slot;
    if (Roll(p, 3) == 1) {
      n.BallOffBodyNarrated = 1;
      const std::string& name = changed ? offense : defender;
      const int e = Roll(p, 10);
      if (e <= 2) {
        const int f = Roll(p, 10);
        pbp::SetLine(p,
                     (f == 1   ? "off the knee of "
                      : f <= 3 ? "off the leg of "
                               : "off the foot of "),
                     name);
        pbp::NewLine(p, "out of bounds");
      } else if (e <= 7) {
        pbp::SetLine(p, "kicked ball");
      } else {
        pbp::SetLine(p, "kicked out by ", name);
      }
    } else {
      reviewDraw();
    }
  }
  pbp::SetSound(p, 2);
  pbp::SetBallEvent(p, 90);
  if (changed) pbp::SetEvent(p, 23);
  {
    const int a = Roll(p, 3);
    if (a == 1 && n.BallOffBodyNarrated != 1) pbp::PauseLine(p);
  }
  if (n.ReplayReviewDue == 1) {
    Side c = offenseSide;
    if (Roll(p, 10) <= 3) c = defenseSide;
    const std::string name = PossessionName(p, c);
    Roll(p, 10);
    pbp::NewLine(p, name, " ball");
    pbp::SetSide(p, c);
    NarrateReplayReview(p);
  }
  const std::string name = PossessionName(p, offenseSide);
  Roll(p, 10);
  pbp::NewLine(p, name, " ball");
  pbp::SetSide(p, offenseSide);
  narrate::AddPossessionCall(p, {pbp::CurrentLine(p)});
  facts.inboundSpot = NewSpot(p, offenseSide);
  return facts;
}

void NarrateShotClockViolation(Program& p) {
  const std::string seconds = std::to_string(p.league.LeagueRules.ShotClockSeconds);
  const int d = Roll(p, 10);
  if (d <= 4) {
    pbp::NewLine(p, seconds, " second violation");
  } else {
    pbp::NewLine(p, d <= 8 ? std::string_view("shot clock violation") : std::string_view(pbp::Phrase(p, 90)));
  }
  pbp::SetEvent(p, 23);
  pbp::SetSound(p, 22);
  pbp::SetBallEvent(p, 94);
  if (p.session.playCall.CustomPlayActive == 1) {
    Roll(p, 10);
    pbp::NewLine(p, "they tried to call a play");
    pbp::NewLine(p, "and couldn't get it set");
  }
}

}  // namespace ZQDESCRIPTIONS
