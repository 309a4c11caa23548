#include <string>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/narrator_tools.h"
#include "narration/scoring_narrators.h"
#include "narration/shot_narrators.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {

using narrate::MarkShotInAir;
using narrate::Roll;
using narrate::StartsWith;

void NarrateDunk(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayResult& r = g.PlayResult;
  const std::string& name = n.BallHandlerName;
  pbp::NextLine(p);
  const int plain = Roll(p, 5);
  if ((p.session.possession.ShotBlocked || (plain == 1 && !IsMadeFieldGoal(r))) && n.AlleyOop != 1 &&
      n.LobNarrated != 1) {
    pbp::SetLine(p, name, (Roll(p, 10) == 1 ? " with the dunk" : " goes up for the dunk"));
    return;
  }
  pbp::SetLine(p, pbp::Phrase(p, 48));
  for (const char* slam : {"slams it through", "slams it down", "slams it home"}) {
    if (Roll(p, 10) == 1) pbp::SetLine(p, slam);
  }
  if (n.InsideDefenseNarrated == 1) pbp::SetLine(p, name, " ", pbp::CurrentLine(p));
  if (Roll(p, 4) == 1 || n.DefenderFell == 1) pbp::SetLine(p, name, " ", pbp::Phrase(p, 27));
  const std::string t = pbp::MaybeNickname(p, g.OffenseSide, g.BallHandler, name);
  if (Roll(p, 3) == 1 || t != name) {
    const int d = Roll(p, 20);
    switch (d) {
      case 1:
        pbp::SetLine(p, t, " slams it down!");
        break;
      case 2:
        pbp::SetLine(p, t, " slams it through!");
        break;
      case 3:
        pbp::SetLine(p, t, " slams it home!");
        break;
      case 4:
        pbp::SetLine(p, "he throws it down!");
        break;
      case 5:
      case 12:
        pbp::SetLine(p, t, " with a two-handed slam!");
        break;
      case 6:
        pbp::SetLine(p, t, " with a rim rattler!");
        break;
      case 7:
        pbp::SetLine(p, t, " with a ferocious dunk!");
        break;
      case 8:
        pbp::SetLine(p, t, " with a glass-rattling slam!");
        break;
      case 9:
      case 13:
        pbp::SetLine(p, t, " with the slam dunk!");
        break;
      case 10:
        pbp::SetLine(p, t, " jams it through! ");
        break;
      case 11:
        pbp::SetLine(p, "he jams it through!");
        break;
      case 14:
        pbp::SetLine(p, "he slams it through!");
        break;
      default:
        pbp::SetLine(p, t, " ", pbp::Phrase(p, 27));
        break;
    }
    if (Roll(p, 3) == 1) pbp::SetLine(p, t, " dunks it!");
  }
  {
    const PlayerRecord& dunker = narrate::Shooter(p);
    const int d = Roll(p, 3);
    // The favourite shot's text is read only when it may be told.
    const std::string favourite =
        dunker.FavoriteShotType == 5 && d == 1 ? narrate::Trimmed(dunker.FavoriteShot) : "";
    if (narrate::MoreCharsThan(favourite, 3)) {
      pbp::SetLine(p, Roll(p, 10) <= 3 ? favourite : name + " with the " + favourite);
    }
  }
  {
    const int d = Roll(p, 3);
    if (n.LobNarrated == 1 && d == 1 && (r == PlayResult::Made || r == PlayResult::MadeFouled) &&
        n.DefenderFell == 0) {
      const int e = Roll(p, 15);
      switch (e) {
        case 1:
          pbp::SetLine(p, "he throws it down!");
          break;
        case 2:
        case 9:
          pbp::SetLine(p, t, " with a two-handed slam!");
          break;
        case 3:
          pbp::SetLine(p, t, " with a rim rattler!");
          break;
        case 4:
          pbp::SetLine(p, t, " with a ferocious dunk!");
          break;
        case 5:
          pbp::SetLine(p, t, " with a glass-rattling slam!");
          break;
        case 6:
        case 10:
          pbp::SetLine(p, t, " with the slam dunk!");
          break;
        case 7:
          pbp::SetLine(p, t, " jams it through! ");
          break;
        case 8:
          pbp::SetLine(p, "he jams it through!");
          break;
        case 11:
          pbp::SetLine(p, "he slams it through!");
          break;
        default: {
          const std::string phrase = pbp::Phrase(p, 48);
          pbp::SetLine(p, n.InsideDefenseNarrated == 1 ? name + " " + phrase : phrase);
          break;
        }
      }
    }
  }
  n.DunkLine = n.PbpLineCount;
  MarkShotInAir(p);
}

bool NarrateMissedDunk(Program& p) {
  if (p.session.possession.ShotBlocked) {
    pbp::NextLine(p);
    return NarrateBlockedShot(p);
  }
  const int d = Roll(p, 20);
  pbp::NewLine(p, d == 1   ? "wow, missed it!"
                  : d == 2 ? "he clanked it!"
                  : d == 3 ? "he blew the dunk!"
                  : d == 4 ? "he stoned it!"
                           : "he missed it!");
  if (Roll(p, 100) == 1) pbp::NewLine(p, "high off the rim");
  return false;
}

}  // namespace ZQDESCRIPTIONS
