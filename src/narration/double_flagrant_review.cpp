#include <cstdlib>
#include <string>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/narrator_tools.h"
#include "narration/scoring_narrators.h"

namespace ZQDESCRIPTIONS {

using narrate::Roll;

void NarrateDoubleFoul(Program& p) {
  pbp::SetLine(p, pbp::Phrase(p, 85));
  pbp::SetSound(p, 2);
  pbp::NewLine(p, pbp::Phrase(p, 167));
  const int d = Roll(p, 10);
  pbp::NewLine(p, d <= 2   ? "we have a double foul"
                  : d <= 4 ? "double fouls have been called"
                           : "a double foul has been called");
  for (Side side : kSides) {
    pbp::NextLine(p);
    const int player = p.session.possession.DoubleFoulPlayers[side];
    if (player < 0 || player > 31) continue;
    const PlayerRecord& record = p.teamSlots.Player(side, player);
    const std::string name = narrate::Trimmed(record.LastName);
    // His fouls with this one, which the booking charges after the narration.
    const int fouls = static_cast<std::int16_t>(record.Stats[kGameSet].PersonalFouls + 1);
    const std::string ordinal = fouls >= 0 && fouls < static_cast<int>(p.phrases.OrdinalWords.size())
                                    ? p.phrases.OrdinalWords[static_cast<std::size_t>(fouls)]
                                    : std::to_string(fouls);
    const std::string team =
        p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side])).City.trimmed();
    const int w = Roll(p, 10);
    pbp::SetLine(p, side == Side::Home ? "and " : "", name, (w <= 2 ? " gets his " : " with his "), ordinal,
                 " for ", team);
    pbp::SetEvent(p, 11);
    pbp::SetSide(p, side);
  }
}

void NarrateFlagrantFoul(Program& p) {
  NarrationState& n = p.session.narration;
  const int level = p.session.booking.FlagrantLevel;
  const std::string& f = n.FoulerName;
  n.FlagrantAnnounced = 1;
  {
    const int a = Roll(p, 100), b = Roll(p, 6), c = Roll(p, 2);
    if (a == 1 || (level == 1 && b == 1) || (level == 2 && c == 1)) {
      const int d = Roll(p, 10);
      pbp::NewLine(p, d <= 2   ? "should be a flagrant on " + f
                      : d <= 4 ? "should be called a flagrant on " + f
                               : "that one has to be a flagrant foul");
    }
  }
  pbp::NewLine(p, pbp::Phrase(p, 238));
  pbp::PauseLine(p);
  if (Roll(p, 3) == 1) pbp::PauseLine(p);
  {
    const int a = Roll(p, 3), b = Roll(p, 4), c = Roll(p, 2);
    if (a == 1 && (b == 1 || level >= c)) pbp::PauseLine(p);
  }
  {
    const int a = Roll(p, 6), b = Roll(p, 8), c = Roll(p, 2);
    if (a == 1 && (b == 1 || level >= c)) pbp::PauseLine(p);
  }
  pbp::NextLine(p);
  if (level == 0) {
    pbp::SetLine(p, numtext::TrimView(pbp::Phrase(p, 241)), " ", f);
  } else if (level == 1) {
    pbp::SetLine(p, f, " ", pbp::Phrase(p, 239));
  } else if (level == 2) {
    pbp::SetLine(p, f, " ", pbp::Phrase(p, 240));
  }
}

void NarrateReplayReview(Program& p) {
  const GameState& g = p.session.game;
  pbp::NewLine(p, pbp::Phrase(p, 245));
  pbp::SetNoSide(p);
  auto pauses = [&](int count) {
    for (int i = 0; i < count; ++i) {
      pbp::PauseLine(p);
      pbp::SetNoSide(p);
    }
  };
  pauses(Roll(p, 3));
  const int a = Roll(p, 5), b = Roll(p, 7);
  if (a == 1 && std::abs(g.Score[Side::Visitor] - g.Score[Side::Home]) <= b) {
    const int d = Roll(p, 10);
    pbp::NewLine(p, d <= 2   ? "they're taking a long look at this one"
                    : d == 3 ? "taking their time"
                             : "they're taking a close look");
    pbp::SetNoSide(p);
    pauses(Roll(p, 3));
  }
}

}  // namespace ZQDESCRIPTIONS
