#include "league/player_editing/ui/player_editing_windows.h"

#include <QWidget>

#include "league/player_editing/ui/grid_editor_window.h"
#include "league/player_editing/ui/zqmodifyplayer.h"
#include "league/player_editing/ui/zqmovemultipleplayers.h"
#include "league/player_editing/ui/zqpositions.h"
#include "league/roster/roster_header.h"
#include "program/program.h"
#include "teams/team_left.h"

namespace ui {

namespace {

// The window of type W kept by the owner's main window, made there when it has none.
template <class W>
W& Kept(Program& p, QWidget* owner) {
  QWidget* top = owner;
  while (top != nullptr && top->parentWidget() != nullptr) top = top->parentWidget();
  if (top != nullptr) {
    if (W* window = top->findChild<W*>(QString(), Qt::FindDirectChildrenOnly)) return *window;
  }
  return *new W(p, top);
}

}  // namespace

ZQPOSITIONS& PositionsEditor(Program& p, QWidget* owner, TeamSlot slot) {
  ZQPOSITIONS& window = Kept<ZQPOSITIONS>(p, owner);
  window.SetSlot(slot);
  return window;
}

ZQEDITROSTER& RosterInformationGrid(Program& p, QWidget* owner, TeamSlot slot) {
  ZQEDITROSTER& window = Kept<ZQEDITROSTER>(p, owner);
  window.SetSlot(slot);
  return window;
}

ZQEDITSTATS& StatisticsGrid(Program& p, QWidget* owner, TeamSlot slot, int line) {
  ZQEDITSTATS& window = Kept<ZQEDITSTATS>(p, owner);
  window.SetSlot(slot, line);
  return window;
}

ZQEDITRATINGS& RatingsGrid(Program& p, QWidget* owner, TeamSlot slot) {
  ZQEDITRATINGS& window = Kept<ZQEDITRATINGS>(p, owner);
  window.SetSlot(slot);
  return window;
}

ZQREALTEAM& RealTeamStats(Program& p, QWidget* owner) { return Kept<ZQREALTEAM>(p, owner); }

ZqModifyPlayer& PlayerEditor(Program& p, QWidget* owner, TeamSlot slot, int place) {
  ZqModifyPlayer& window = Kept<ZqModifyPlayer>(p, owner);
  window.SetPlayer(slot, RosterPlace{place}, ZQLOADTEAM::CurrentTeamLeft(p).Team);
  return window;
}

ZqMoveMultiplePlayers& MoveMultiplePlayers(Program& p, QWidget* owner, TeamSlot slot) {
  ZqMoveMultiplePlayers& window = Kept<ZqMoveMultiplePlayers>(p, owner);
  const int team = ZQLOADTEAM::CurrentTeamLeft(p).Team;
  window.SetSlot(slot, team, ZQROSTER::TeamLabelText(p, slot, team));
  return window;
}

void ShowPositionsEditor(Program& p, QWidget* owner, TeamSlot slot) {
  PositionsEditor(p, owner, slot).exec();
}
void ShowRosterInformationGrid(Program& p, QWidget* owner, TeamSlot slot) {
  RosterInformationGrid(p, owner, slot).exec();
}
void ShowStatisticsGrid(Program& p, QWidget* owner, TeamSlot slot, int line) {
  StatisticsGrid(p, owner, slot, line).exec();
}
void ShowRatingsGrid(Program& p, QWidget* owner, TeamSlot slot) { RatingsGrid(p, owner, slot).exec(); }
void ShowRealTeamStats(Program& p, QWidget* owner) { RealTeamStats(p, owner).exec(); }
void ShowPlayerEditor(Program& p, QWidget* owner, TeamSlot slot, int place) {
  PlayerEditor(p, owner, slot, place).exec();
}
void ShowMoveMultiplePlayers(Program& p, QWidget* owner, TeamSlot slot) {
  MoveMultiplePlayers(p, owner, slot).exec();
}

}  // namespace ui
