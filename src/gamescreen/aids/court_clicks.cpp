#include "gamescreen/aids/court_clicks.h"

#include <cstddef>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/control/play_calls.h"
#include "engine/flow/game_tools.h"
#include "gamescreen/aids/strategy_options.h"
#include "postgame/box_tools.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "teams/team_left.h"

namespace ZQGAMESCREEN {

namespace {

using base::Ix;

bool IsSide(Side side) { return side == Side::Visitor || side == Side::Home; }
bool IsSlot(int slot) { return slot >= 1 && slot <= 5; }

// Sets the values the player card reads and asks for it; nothing for an empty place.
CardRequest Card(Program& p, Side side, int player) {
  CardRequest out;
  if (!IsSide(side) || player <= 0 || player > 30) return out;
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, side);
  p.roster.SelectedPlayer = static_cast<std::int16_t>(player);
  ZQLOADTEAM::LeaveCurrentTeam(p, p.teamSlots.SlotTeam[side]);
  out.Open = true;
  out.Side = side;
  out.Player = player;
  return out;
}

// A court marker's card: the bench redraw the card's closing would ask for is skipped once.
CardRequest MarkerCard(Program& p, Side side, int player) {
  CardRequest out = Card(p, side, player);
  if (out.Open) p.session.bench.SkipBenchScreenOnce = 1;
  return out;
}

// The defender of offensive slot i: the court slot that guards it on the defending side.
int GuardingSlot(const Program& p, Side side, int i) {
  return IsSide(side) && IsSlot(i) ? p.session.coach.ActiveMatchups[side][Ix(i)] : 0;
}

}  // namespace

CardRequest Olab_Click(Program& p, int i, bool benchVisible) {
  if (!LocalSideDecides(p) || benchVisible || !IsSlot(i)) return {};
  const GameState& g = p.session.game;
  const Side side = IsJumpBall(g.Situation) ? Side::Visitor : g.OffenseSide;
  if (!IsSide(side)) return {};
  return MarkerCard(p, side, g.OnCourt[side][Ix(i)]);
}

CardRequest Dlab_Click(Program& p, int i) {
  if (!LocalSideDecides(p) || !IsSlot(i)) return {};
  const GameState& g = p.session.game;
  const Side side = IsJumpBall(g.Situation) ? Side::Home : g.DefenseSide;
  const int slot = GuardingSlot(p, side, i);
  if (!IsSlot(slot)) return {};
  return MarkerCard(p, side, g.OnCourt[side][Ix(slot)]);
}

CardRequest GameGrid_Click(Program& p, Side s, int row) {
  if (!LocalSideDecides(p) || !IsSide(s) || row < 0 || row > 30) return {};
  return Card(p, s, p.playAids.GameGridRowPlayer[Ix(SideNumber(s))][Ix(row)]);
}

CardRequest TabLineupGrid_Click(Program& p, Side s, int row) {
  if (!LocalSideDecides(p) || !IsSide(s) || !IsSlot(row)) return {};
  CardRequest out = Card(p, s, p.session.game.OnCourt[s][Ix(row)]);
  out.Beep = !out.Open;
  return out;
}

bool Olab_MouseMove(Program& p, int i, bool benchVisible) {
  const GameState& g = p.session.game;
  if (IsJumpBall(g.Situation) || benchVisible || !IsSlot(i)) return false;
  p.playAids.MouseOverSide = g.OffenseSide;
  p.playAids.MouseOverSlot = i;
  return true;
}

bool Dlab_MouseMove(Program& p, int i) {
  const Side side = p.session.game.DefenseSide;
  if (!IsSlot(i)) return false;
  p.playAids.MouseOverSide = side;
  p.playAids.MouseOverSlot = GuardingSlot(p, side, i);
  return true;
}

bool TIMELabel_MouseMove(Program& p, int screenWidth, int screenHeight, bool panelVisible,
                         BoxScorePanelView& view) {
  if (panelVisible) return false;
  view = BoxScorePanelView{};
  view.Width = numtext::CInt(0.65 * screenWidth);
  view.Height = numtext::CInt(0.95 * screenHeight);
  view.Left = numtext::CInt(screenWidth / 2.0 - view.Width / 2.0);
  view.Top = numtext::CInt(screenHeight / 2.0 - view.Height / 2.0);
  ZQBOXTOOLS::WriteBoxScoreText(p);
  reports::LoadReportLines(p, reports::kReportLineCap, 0);
  const ReportState& r = p.reports;
  for (int n = 1; n <= r.ReportLineCount && n < static_cast<int>(r.ReportLines.size()); ++n)
    view.Lines.push_back(" " + r.ReportLines[Ix(n)]);
  return true;
}

bool CourtImage_MouseDown(bool rightButton) { return rightButton; }

std::optional<Side> DefenseLabel_Click(Program& p) {
  if (!LocalSideDecides(p)) return std::nullopt;
  if (!p.session.game.DecidingSide) return std::nullopt;
  const Side side = *p.session.game.DecidingSide;
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, side);
  ZQLOADTEAM::LeaveCurrentTeam(p, p.teamSlots.SlotTeam[side]);
  return side;
}

bool DefenseWindowClosed(Program& p) {
  ZQGAMECALLS::SetAsidePlayResult(p);
  return p.session.flow.NetHostTeam.has_value();
}

}  // namespace ZQGAMESCREEN
