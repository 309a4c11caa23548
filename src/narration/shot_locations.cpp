// The location phrases of the offense's five, drawn from their shot options and court spots.
#include "narration/shot_locations.h"

#include <string>
#include <string_view>

#include "narration/pbp_lines.h"
#include "program/coach_draws.h"

namespace ZqSetOpenStatus {

using coach::Ix;
using coach::Roll;

void SetShotLocationPhrases(Program& p) {
  const GameState& g = p.session.game;
  const Side side = g.OffenseSide;
  // A table phrase without its trailing blanks (and leading ones when asked), as a view into the
  // phrase table: assigning it reuses the location text's storage.
  auto trimmed = [](std::string_view text, bool trimBoth) {
    const std::size_t e = text.find_last_not_of(' ');
    text = e == std::string_view::npos ? std::string_view() : text.substr(0, e + 1);
    if (trimBoth) {
      const std::size_t b = text.find_first_not_of(' ');
      text = b == std::string_view::npos ? std::string_view() : text.substr(b);
    }
    return text;
  };
  // The offense's rows of the tables, found once for its five.
  const auto& onCourt = g.OnCourt[side];
  const auto& options = g.ShotOption[side];
  const auto& spots = g.CourtSpot[side];
  auto& phrases = p.session.narration.ShotLocationPhrase[side];
  for (int j = 1; j <= 5; ++j) {
    const int pl = onCourt[j];
    const int option = options[Ix(pl)];
    const int s = spots[Ix(pl)];
    std::string& out = phrases[Ix(pl)];
    // Every draw is made in turn; only the text the last one leaves is trimmed and kept.
    std::string_view text;
    bool fromTable = false, trimBoth = false;
    auto says = [&](std::string_view words) {
      text = words;
      fromTable = false;
    };
    auto phrase = [&](int slot, bool both = false) {
      text = pbp::Phrase(p, slot);
      fromTable = true;
      trimBoth = both;
    };
    if (option == 1) {
      says("inside");
      if (Roll(p, 3) == 1) phrase(20);
      if (Roll(p, 4) == 1) phrase(9);
      if (Roll(p, 3) == 1 && (s == 101 || s == 102)) {
        phrase(10);
        if (Roll(p, 5) == 1) phrase(15);
      }
      if (Roll(p, 3) == 1) says("inside");
    } else if (option == 2) {
      says("outside");
      if (Roll(p, 5) == 1) says("on the perimeter");
      if (Roll(p, 3) == 1) {
        if (s == 203 || s == 206) {
          phrase(17);
          if (Roll(p, 4) == 1) phrase(16);
        } else if (s == 204 || s == 205) {
          phrase(12);
        }
      }
      if (Roll(p, 3) == 1) says("outside");
    } else if (option == 3) {
      phrase(18);
      if (Roll(p, 15) == 1) says("way outside");
      if (Roll(p, 25) == 1) says("downtown");
      if (Roll(p, 3) == 1) says("beyond the arc");
      const int r2 = Roll(p, 2);
      if (r2 == 1 && (s == 301 || s == 309)) phrase(19, true);
    } else {
      continue;  // no option: the text stays as it was
    }
    // Most draws leave a player the words he had, or words as long: those are moved in place, inline.
    pbp::AssignText(out, fromTable ? trimmed(text, trimBoth) : text);
  }
}

}  // namespace ZqSetOpenStatus
