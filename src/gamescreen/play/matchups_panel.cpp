#include "gamescreen/play/matchups_panel.h"

#include "engine/control/strategy_calls.h"
#include "engine/flow/game_tools.h"
#include "gamescreen/play/play_common.h"
#include "gamescreen/strategy/matchups.h"

namespace ZQGAMESCREEN {

using namespace play;

std::optional<Side> MatchupPanelSide(const Program& p) {
  const GameState& g = p.session.game;
  switch (g.Situation) {
    case Situation::Offense:
    case Situation::OffensiveRebound:
    case Situation::Fastbreak:
    case Situation::FreeThrowShoot:
    case Situation::TimeoutOffense:
    case Situation::DeadBallOffense:
    case Situation::QuarterOffense:
      return g.OffenseSide;
    case Situation::Defense:
    case Situation::DefenseCall:
    case Situation::FreeThrowWait:
    case Situation::TimeoutDefense:
    case Situation::DeadBallDefense:
    case Situation::QuarterDefense:
      return g.DefenseSide;
    case Situation::JumpBall1:
      return Side::Visitor;
    case Situation::JumpBall2:
      return Side::Home;
    default:
      return std::nullopt;
  }
}

namespace {

// The side the buttons touch: the situation's, or the one last used (none when SlotIndex holds none).
std::optional<Side> ButtonSide(Program& p) {
  if (const std::optional<Side> side = MatchupPanelSide(p)) ZQGAMETOOLS::LeaveSlotForGameScreen(p, *side);
  return SideLeftForGameScreen(p);
}

void SendIfInternet(Program& p) {
  if (p.session.flow.NetHostTeam) p.presentation->SendStrategy(p);
}

}  // namespace

void ComputerMatchupCheck_MouseUp(Program& p, bool checked) {
  const std::optional<Side> side = MatchupPanelSide(p);
  if (!side) return;
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, *side);
  p.teamSlots.GamePlans.at(Ix(p.teamSlots.SlotTeam[*side])).ComputerMatchups = checked ? 1 : 0;
}

bool ComputerSuggestMatchupsCommand_Click(Program& p) {
  const std::optional<Side> side = ButtonSide(p);
  if (!side) return false;
  ZQDEFENSE::ComputerSuggestMatchups(p, *side);
  SendIfInternet(p);
  return true;
}

bool MatchByPositionCommand_Click(Program& p) {
  const std::optional<Side> side = ButtonSide(p);
  if (!side) return false;
  ZQGAMECALLS::MatchDefendersByPosition(p, *side);
  SendIfInternet(p);
  return true;
}

void DefenseMatchupList_MouseDown(Program& p, int listIndex) { p.strategy.MatchupDragFrom = listIndex + 1; }

bool DefenseMatchupList_MouseUp(Program& p, int listIndex) {
  StrategyState& st = p.strategy;
  if (st.MatchupDragFrom < 1 || st.MatchupDragFrom > 5) return false;
  st.MatchupDragTo = listIndex + 1;
  const GameState& g = p.session.game;
  const Situation s = g.Situation;
  std::optional<Side> side = g.DecidingSide;
  if (s == Situation::Defense || s == Situation::FreeThrowWait || s == Situation::DeadBallDefense)
    side = g.DefenseSide;
  bool redraw = false;
  if (side && st.MatchupDragTo >= 1 && st.MatchupDragTo <= 5 && st.MatchupDragFrom != st.MatchupDragTo) {
    ZQGAMECALLS::SwapMatchups(p, *side, st.MatchupDragFrom, st.MatchupDragTo);
    redraw = true;
  }
  st.MatchupDragFrom = 0;
  SendIfInternet(p);
  return redraw;
}

}  // namespace ZQGAMESCREEN
