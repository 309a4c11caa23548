#include <string>

#include "base/numtext.h"
#include "narration/field_text.h"
#include "narration/narrator_tools.h"
#include "narration/scoring_narrators.h"
#include "program/codes.h"

namespace ZQDESCRIPTIONS {

using narrate::Roll;
using narrate::StartsWith;

void NarrateBuzzerBeater(Program& p, int shooter) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  if (g.OffenseCall == OffenseCall::OffensiveRebound) return;
  n.BuzzerNarrated = 1;
  const int d = Roll(p, 10);
  pbp::NewLine(p, d == 1   ? pbp::Phrase(p, 100)
                  : d == 2 ? std::string("at the horn")
                           : std::string("at the buzzer"));
  pbp::SetSound(p, 22);
  if (!p.session.possession.ShotBlocked &&
      (g.OffenseCall == OffenseCall::Outside || g.OffenseCall == OffenseCall::Three))
    pbp::PauseLine(p);

  const PlayResult& r = g.PlayResult;
  if (g.Period < p.league.LeagueRules.PeriodsPerGame || !IsMadeFieldGoal(r)) return;
  const int points = (r == PlayResult::Made3 || r == PlayResult::Made3Fouled) ? 3 : 2;
  const Side off = g.OffenseSide, def = g.DefenseSide;
  if (g.Score[def] >= g.Score[off] && g.Score[off] + points > g.Score[def]) {
    const int month = g.CurrentMonthOrder;
    const std::string name =
        month >= 1 && month <= 12 ? p.phrases.MonthNames[static_cast<std::size_t>(month)] : std::string();
    PostgameState& pg = p.session.postgame;
    pg.HighlightDate = numtext::Left(name, 3) + numtext::Right("   " + std::to_string(g.CurrentDay), 3) + " ";
    const int team = p.teamSlots.SlotTeam[off];
    const PlayerRecord& player = p.teamSlots.Player(off, shooter);
    // Built in place, in the room the game's start made for it: a step allocates nothing.
    std::string& subject = pg.HighlightSubject;
    subject.assign(numtext::RightField(
        narrate::Trimmed(p.league.Teams.at(static_cast<std::size_t>(team)).Abbreviation), 3));
    subject += ' ';
    subject += narrate::Trimmed(player.FirstName);
    subject += ' ';
    subject += narrate::Trimmed(player.LastName);
    // The game's booking adds the line to the league's highlights.
    pg.PlayHighlightText = " Buzzer Beater!";
  }
}

void NarrateBasketInterferenceCall(Program& p) {
  const GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  const PlayResult& r = g.PlayResult;
  Roll(p, 10);
  pbp::SetLine(p, "off the rim");
  pbp::NewLine(p, Roll(p, 10) <= 2 ? "and down" : "and in");
  const int points = narrate::GamePoints(narrate::Shooter(p));
  if (r == PlayResult::MissedFouled || r == PlayResult::Missed3Fouled) {
    pbp::SetEvent(p, r == PlayResult::MissedFouled ? 2 : 3);
    pbp::AppendGamePoints(p, points + (r == PlayResult::MissedFouled ? 2 : 3));
  }
  pbp::NewLine(p, pbp::Phrase(p, 85));
  pbp::SetSound(p, 2);
  int slot = Roll(p, 2) + 3;
  if (Roll(p, 5) == 1) slot = Roll(p, 3) + 2;
  const std::string violator =
      narrate::Trimmed(p.teamSlots.Player(g.OffenseSide, g.OnCourt[g.OffenseSide][slot]).LastName);
  const int d = Roll(p, 10);
  if (d <= 2) {
    pbp::NewLine(p, "basket interference is called on ", violator);
  } else if (d <= 5) {
    pbp::NewLine(p, violator, " is called for basket interference");
  } else {
    pbp::NewLine(p, "basket interference on ", violator);
  }
  pbp::NewLine(p, Roll(p, 10) == 1 ? "take the points off the board" : "no basket");
  pbp::NewLine(p, n.SideName[g.DefenseSide], " ball");
  pbp::SetSide(p, g.DefenseSide);
}

}  // namespace ZQDESCRIPTIONS
