#include <string>
#include <string_view>

#include "narration/narrator_tools.h"
#include "narration/pbp_lines.h"
#include "narration/possession_flow_narrators.h"
#include "narration/shot_narrators.h"
#include "program/codes.h"
#include "program/program.h"
#include "storage/random_number.h"

namespace ZQDESCRIPTIONS {
namespace {

using narrate::Roll;

}  // namespace

void NarrateNoShotAtHorn(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PossessionState& s = p.session.possession;
  if (g.FinalHorn == 1) return;
  const bool lastPeriod = g.Period >= p.league.LeagueRules.PeriodsPerGame;
  if (lastPeriod && n.NoShotToldAtEnd == 1 && n.NoShotCalledByClock != 1) return;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  if (lastPeriod) {
    pbp::SetLine(p, "..");
    pbp::NextLine(p);
  }
  const int margin = g.Score[off] - g.Score[def];
  if (!lastPeriod || g.Score[def] >= g.Score[off]) {
    if (lastPeriod) n.NoShotToldAtEnd = 1;
    const int r = Roll(p, 10);
    pbp::SetLine(p, r <= 4   ? std::string_view("they won't get a shot off")
                    : r <= 8 ? std::string_view("they can't get a shot off")
                             : std::string_view(pbp::Phrase(p, 91)));
    if (lastPeriod && margin >= -3 && margin <= -1) pbp::Append(p, "!");
    if (lastPeriod && margin < -6) {
      const int t = Roll(p, 10);
      const std::string team =
          p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[off])).City.trimmed();
      pbp::SetLine(p, team, (t <= 3 ? " won't get a shot off" : " won't take a shot"));
      pbp::NextLineIfUsed(p);
      pbp::SetLine(p, "..");
    }
  } else {
    NarrateKillingClock(p);
    pbp::NextLineIfUsed(p);
  }
  if (p.session.possession.QuickFoul[def] > 0 || p.session.possession.StealFoul[def] > 1) {
    pbp::NextLineIfUsed(p);
    NarrateCannotFoul(p);
  }

  const int a = Roll(p, 10);
  const int b = Roll(p, 10);
  const bool reviews = p.league.LeagueRules.ReplayReviews == 1;
  if (g.PlayResult != PlayResult::NoShot && !s.ShotBlocked && (a == 1 || (b == 1 && reviews))) {
    n.NoLastShotLine = 1;
    n.BuzzerNarrated = 1;
    pbp::SetLine(p, n.BallHandlerName, " shoots");
    pbp::NextLine(p);
    const int r = Roll(p, 10);
    pbp::SetLine(p, r == 1   ? std::string_view(pbp::Phrase(p, 100))
                    : r == 2 ? std::string_view("at the horn")
                             : std::string_view("at the buzzer"));
    pbp::SetSound(p, 22);
    pbp::MarkShotLine(p, s.BallHandlerSlot);
    pbp::PauseLine(p);
    pbp::NextLine(p);
    if (Roll(p, 2) == 1) {
      pbp::SetLine(p, pbp::Phrase(p, 46));
      pbp::NewLine(p, "but it's being waved off");
    } else {
      const bool three = g.OffenseCall == OffenseCall::Three;
      pbp::SetLine(p, pbp::Phrase(p, 46));
      pbp::SetEvent(p, three ? 3 : 2);
      n.WavedOffShotGood = 1;
      const int points = p.teamSlots.Player(off, g.BallHandler).Stats[kGameSet].Points() + (three ? 3 : 2);
      pbp::AppendGamePoints(p, points);
      if (reviews) {
        pbp::PauseLine(p);
        pbp::NewLine(p, "this one will be reviewed");
        pbp::PauseLine(p);
        pbp::PauseLine(p);
        pbp::NewLine(p, "and it will be waved off");
      } else {
        pbp::NewLine(p, "but it's being waved off");
      }
    }
  }
}

}  // namespace ZQDESCRIPTIONS
