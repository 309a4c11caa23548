#include "gamescreen/strategy/matchups.h"

#include <utility>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/coach/coach.h"
#include "engine/control/strategy_calls.h"
#include "gamescreen/strategy/defense_settings.h"
#include "program/program.h"

namespace ZQDEFENSE {

namespace {

using base::Ix;

std::string Abbrev(const Program& p, int slot) { return p.settings.PositionAbbrev[Ix(slot)]; }

}  // namespace

MatchupView DisplayMatchupGrid(Program& p, Side side) {
  const GameState& g = p.session.game;
  const Side opposing = Opposite(side);
  const auto& matchups = g.DefenseMatchups[side];
  const bool zone = g.DefenseType[side] > 0;
  if (zone) MatchByPosition(p, side);

  MatchupView v;
  for (int k = 1; k <= 5; ++k) {
    std::string offense = Abbrev(p, k);
    const int man = g.OnCourt[opposing][Ix(k)];
    if (man > 0) offense += " " + p.teamSlots.Player(opposing, man).LastName.trimmed();
    v.OffenseRows[Ix(k - 1)] = offense;

    const int d = matchups[Ix(k)];
    std::string defense;
    if (d >= 1 && d <= 5) {
      const int player = g.OnCourt[side][Ix(d)];
      const PlayerRecord& r = p.teamSlots.Player(side, player);
      defense = numtext::RightField(Abbrev(p, d), 2) + " " + r.LastName.trimmed() +
                numtext::Str(r.ManDefense) + "/" + numtext::Str(r.InsideDefense);
      if (player != g.OnCourt[side][Ix(k)]) defense += "*";
    }
    v.DefenseRows[Ix(k - 1)] = defense;
  }

  const std::size_t team = Ix(p.teamSlots.SlotTeam[side]);
  if (g.Situation != Situation::DefenseCall) {
    v.DefenseListEnabled = true;
    v.MatchByPositionEnabled = true;
    if (p.league.LeagueRules.ComputerMatchups == 1) {
      v.ComputerSuggestEnabled = true;
      v.ComputerMatchupVisible = true;
      if (team < p.teamSlots.GamePlans.size())
        v.ComputerMatchupChecked = p.teamSlots.GamePlans[team].ComputerMatchups == 1;
    }
  }
  if (zone) {
    v.DefenseListEnabled = false;
    v.ComputerSuggestEnabled = false;
  }
  return v;
}

void MatchupMouseDown(Program& p, int row) { p.strategy.MatchupDragFrom = row + 1; }

bool MatchupMouseUp(Program& p, Side side, int row) {
  StrategyState& st = p.strategy;
  if (st.MatchupDragFrom < 1 || st.MatchupDragFrom > 5) return false;
  st.MatchupDragTo = row + 1;
  bool swapped = false;
  if (st.MatchupDragTo >= 1 && st.MatchupDragTo <= 5 && st.MatchupDragTo != st.MatchupDragFrom) {
    ZQGAMECALLS::SwapMatchups(p, side, st.MatchupDragFrom, st.MatchupDragTo);
    swapped = true;
  }
  st.MatchupDragFrom = 0;
  return swapped;
}

void MatchByPosition(Program& p, Side side) { ZQGAMECALLS::MatchDefendersByPosition(p, side); }

void ComputerSuggestMatchups(Program& p, Side side) { ZQCOACH::SetComputerMatchups(p, side); }

}  // namespace ZQDEFENSE
