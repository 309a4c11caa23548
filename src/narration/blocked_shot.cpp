#include <string>

#include "narration/narrator_tools.h"
#include "narration/pbp_lines.h"
#include "narration/player_names.h"
#include "narration/shot_narrators.h"
#include "program/codes.h"
#include "program/program.h"
#include "program/text_field.h"
#include "storage/random_number.h"

namespace ZQDESCRIPTIONS {
namespace {

using narrate::Roll;

// An aside about the shooter, one text per band of his season year.
const char* TattooAside(int year) {
  if (year >= 2013) return " has 'Zebulon' tattooed on his forehead";
  if (year >= 1984) return " has 'Quixley' tattooed on his forehead";
  if (year >= 1975) return " has 'Marbleton' tattooed on his forehead";
  if (year < 1963) return " has 'Fennimore' tattooed on his forehead";
  return " has 'Quixley' tattooed on his forehead";
}

// A block from behind, or a chase-down block on a fast break.
void FromBehind(Program& p, const std::string& blocker, const char* ending) {
  NarrationState& n = p.session.narration;
  n.BlockSwatted = 0;
  const int s = Roll(p, 10);
  if (s <= 3) {
    pbp::SetLine(p, blocker, " blocks it from behind", ending);
  } else {
    pbp::SetLine(p, "blocked from behind by ", blocker, ending);
  }
  const int chase = Roll(p, 2);
  if (p.session.game.OffenseCall == OffenseCall::Fastbreak && chase == 1) {
    Roll(p, 10);
    pbp::SetLine(p, "chase down block by ", blocker);
  }
}

}  // namespace

bool NarrateBlockedShot(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  if (n.BlockNarrated == 1) return false;
  n.BlockNarrated = 1;
  if (n.AlleyOop == 1 || n.LobNarrated == 1) return true;  // a lob is told finished, not blocked
  // The name field cuts the first long surname of the table: the blocker is told by his whole surname.
  n.ShotBlockerName = narrate::CompletedSurname(p, n.ShotBlockerName, 1);
  const std::string& name = n.ShotBlockerName;
  if (p.settings.QXsetup.PbpStyle != 0) {
    pbp::NewLine(p, "blocked by ", name);
    return false;
  }
  const Side def = g.DefenseSide;
  const PlayerRecord& blocker = p.teamSlots.Player(def, g.ShotBlocker);
  std::string shown = pbp::MaybeFullName(p, blocker, name, 10);
  shown = pbp::MaybeNickname(p, def, g.ShotBlocker, shown);
  const OffenseCall call = g.OffenseCall;
  const int r = Roll(p, 10);
  if (r <= 3) {
    pbp::SetLine(p, name, " ", pbp::Phrase(p, 5));
    n.BlockSwatted = 1;
    if (call == OffenseCall::Drive || call == OffenseCall::Inside || call == OffenseCall::Fastbreak) {
      const int first = Roll(p, 10);
      const int second = Roll(p, 2);
      if (first == 1 || (second == 1 && call == OffenseCall::Fastbreak)) {
        FromBehind(p, name, "");
        if (call == OffenseCall::Fastbreak) pbp::AppendRaw(p, "!");
      }
    }
  } else if (r == 4) {
    pbp::SetLine(p, "tipped by ", shown);
    if (Roll(p, 100) == 1) {
      pbp::SetLine(p, "ugly shot!");
      pbp::NextLine(p);
      pbp::SetLine(p, "it was tipped by ", shown);
    }
  } else if (r <= 6) {
    pbp::SetLine(p, "blocked by ", shown);
  } else {
    pbp::SetLine(p, pbp::Phrase(p, 4), " ", shown, "!");
    n.BlockSwatted = 1;
    if (Roll(p, 10) == 1) {
      pbp::SetLine(p, shown, " got a piece of it!");
      n.BlockSwatted = 0;
    }
    if (Roll(p, 10) == 1) {
      pbp::SetLine(p, shown, " with the rejection!");
      n.BlockSwatted = 1;
    }
    if (Roll(p, 10) == 1) {
      pbp::SetLine(p, shown, " got a finger on it!");
      n.BlockSwatted = 0;
    }
    const int a = Roll(p, 2);
    const int b = Roll(p, 4);
    const int c = Roll(p, 3);
    if (a == 1 && call == OffenseCall::Fastbreak && (n.PbpLineCount <= b || c == 1)) FromBehind(p, name, "!");
  }
  const int airMail = Roll(p, 10);
  const int margin = Roll(p, 5);
  if (airMail == 1 && call == OffenseCall::Drive && blocker.InsideDefense > 5 + margin) {
    pbp::SetLine(p, name, " ", pbp::Phrase(p, 125));
    n.BlockSwatted = 1;
  }
  if (call == OffenseCall::Three) {
    n.BlockSwatted = 0;
    const int t = Roll(p, 10);
    if (t == 3) {
      pbp::SetLine(p, "tipped by ", shown, "!");
    } else {
      pbp::SetLine(p, shown, t == 1 ? " deflected it!" : t == 2 ? " tipped it!" : " got a piece of it!");
    }
  }
  if (p.settings.QXsetup.GameStatsInPbp == 1) {
    // The blocker's count as it stands: this block is booked after the narration.
    pbp::Append(p, " (" + std::to_string(blocker.Stats[kGameSet].BlockedShots) + ")");
  }
  pbp::SetEvent(p, 22);
  const int a = Roll(p, 3), b = Roll(p, 3), c = Roll(p, 100);
  if (a == 1 && blocker.InsideDefense >= 7 + b && blocker.Stats[kRealSet].BlockedShots > 100 + c &&
      blocker.HeightFeet * 12 + blocker.HeightInches > 81) {
    pbp::NextLine(p);
    const int t = Roll(p, 10);
    pbp::SetLine(p, t == 1   ? "he's an intimidator!"
                    : t == 2 ? "he won't let much by him!"
                             : pbp::Phrase(p, 183));
  }
  const TeamRecord& offense =
      p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[g.OffenseSide]));
  if (Roll(p, 1000) == 1 && engine::Letter(offense.TeamType) == 'P') {
    pbp::NextLine(p);
    pbp::SetLine(p, n.BallHandlerName,
                 TattooAside(p.teamSlots.Player(g.OffenseSide, g.BallHandler).BaseYear));
  }
  return false;
}

}  // namespace ZQDESCRIPTIONS
