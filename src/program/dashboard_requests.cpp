#include "program/dashboard_requests.h"

#include <utility>

#include "program/program.h"

namespace dashboard {

void RequestRefresh(Program& p) { p.dashboard.NewsRefresh = true; }
void WithdrawRefresh(Program& p) { p.dashboard.NewsRefresh = false; }
bool RefreshRequested(const Program& p) { return p.dashboard.NewsRefresh; }

void NotePlayerFileCount(Program& p, int records) { p.dashboard.PlayerFileCount = records; }

void HoldPaint(Program& p) { p.dashboard.DashboardPaintBlocked = 1; }
void ReleasePaint(Program& p) { p.dashboard.DashboardPaintBlocked = 0; }

void Repaint(Program& p) {
  if (p.dashboard.RepaintDashboard) p.dashboard.RepaintDashboard();
}

void ShowBusyPointer(const Program& p, bool busy) {
  if (p.dashboard.ShowBusyPointer) p.dashboard.ShowBusyPointer(busy);
}

void SetPainter(Program& p, std::function<void()> paint) { p.dashboard.RepaintDashboard = std::move(paint); }

void ShowSeasonModeNotice(Program& p, const std::string& caption) {
  if (p.dashboard.PaintSeasonModeNotice) p.dashboard.PaintSeasonModeNotice(caption);
}

void SetSeasonModeNoticePainter(Program& p, std::function<void(const std::string&)> paint) {
  p.dashboard.PaintSeasonModeNotice = std::move(paint);
}

}  // namespace dashboard
