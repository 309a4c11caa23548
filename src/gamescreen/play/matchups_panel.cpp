#include "gamescreen/play/matchups_panel.h"

#include "engine/control/strategy_calls.h"
#include "gamescreen/play/play_common.h"
#include "gamescreen/strategy/matchups.h"

namespace ZQGAMESCREEN {

using namespace play;

int MatchupPanelSide(const Program& p) {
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
      return 1;
    case Situation::JumpBall2:
      return 2;
    default:
      return 0;
  }
}

namespace {

// The side the buttons touch: the situation's, or the one last used.
int ButtonSide(Program& p) {
  const int side = MatchupPanelSide(p);
  if (side != 0) p.teamSlots.SlotIndex = side;
  return p.teamSlots.SlotIndex;
}

void SendIfInternet(Program& p) {
  if (p.session.flow.NetHostTeam > 0) p.presentation->SendStrategy(p);
}

}  // namespace

void ComputerMatchupCheck_MouseUp(Program& p, bool checked) {
  const int side = MatchupPanelSide(p);
  if (side == 0) return;
  p.teamSlots.SlotIndex = side;
  p.teamSlots.GamePlans.at(Ix(p.teamSlots.SlotTeam[Ix(side)])).ComputerMatchups = checked ? 1 : 0;
}

bool ComputerSuggestMatchupsCommand_Click(Program& p) {
  const int side = ButtonSide(p);
  if (side < 1 || side > 2) return false;
  ZQDEFENSE::ComputerSuggestMatchups(p, side);
  SendIfInternet(p);
  return true;
}

bool MatchByPositionCommand_Click(Program& p) {
  const int side = ButtonSide(p);
  if (side < 1 || side > 2) return false;
  ZQGAMECALLS::MatchDefendersByPosition(p, side);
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
  int side = g.DecidingSide;
  if (s == Situation::Defense || s == Situation::FreeThrowWait || s == Situation::DeadBallDefense)
    side = g.DefenseSide;
  bool redraw = false;
  if (side >= 1 && side <= 2 && st.MatchupDragTo >= 1 && st.MatchupDragTo <= 5 &&
      st.MatchupDragFrom != st.MatchupDragTo) {
    ZQGAMECALLS::SwapMatchups(p, side, st.MatchupDragFrom, st.MatchupDragTo);
    redraw = true;
  }
  st.MatchupDragFrom = 0;
  SendIfInternet(p);
  return redraw;
}

}  // namespace ZQGAMESCREEN
