#include <string>

#include "narration/narrator_tools.h"
#include "narration/possession_flow_narrators.h"

namespace ZQDESCRIPTIONS {

using narrate::Roll;

namespace {

std::string TeamName(const Program& p, Side side) {
  return p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side])).City.trimmed();
}

}  // namespace

void NarrateKillingClock(Program& p) {
  const GameState& g = p.session.game;
  pbp::SetLine(p, p.session.narration.BallHandlerName, " ", pbp::Phrase(p, 176));
  const int a = Roll(p, 10);
  const int b = Roll(p, 2);
  const int position = p.teamSlots.Player(g.OffenseSide, g.BallHandler).PrimaryPosition;
  // Before the last period the club is now and then told holding the ball, more often for a big man.
  if (a == 1 && (b == 1 || position >= 4) && g.Period < p.league.LeagueRules.PeriodsPerGame) {
    const int c = Roll(p, 10);
    const std::string team = TeamName(p, g.OffenseSide);
    pbp::SetLine(p, team,
                 (c == 1   ? " is killing some clock"
                  : c == 2 ? " is killing clock"
                           : " will just hold the ball"));
  }
}

void NarrateCannotFoul(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  if (g.Period >= p.league.LeagueRules.PeriodsPerGame) {
    // Told once in the last period and overtime of a game.
    if (n.CannotFoulSaid == 1) return;
    n.CannotFoulSaid = 1;
  }
  const std::string& side = n.SideName[g.DefenseSide];
  const int x = Roll(p, 10);
  if (x <= 3) {
    pbp::SetLine(p, side, " can't foul");
  } else {
    pbp::SetLine(p, side, " ", pbp::Phrase(p, 197));
  }
  pbp::Append(p, "!");
}

}  // namespace ZQDESCRIPTIONS
