// What other areas ask of the dashboard: its season aggregates recomputed before its next paint, its
// paint held back while they route a report, a paint now, and the player file's count kept. The requests are
// kept in DashboardState, where the dashboard reads them; the calls sit with that state, below every area, so
// that any area can make them.
#pragma once

#include <functional>
#include <string>

struct Program;

namespace dashboard {

// The next paint is to recompute the aggregates first (NewsRefresh).
void RequestRefresh(Program& p);
// Withdraws such a request: the next paint shows the aggregates as they stand.
void WithdrawRefresh(Program& p);
bool RefreshRequested(const Program& p);

// The number of records another area counted in the player file (PlayerFileCount).
void NotePlayerFileCount(Program& p, int records);

// A paint does nothing from HoldPaint until ReleasePaint (DashboardPaintBlocked).
void HoldPaint(Program& p);
void ReleasePaint(Program& p);

// The season-mode label shows `caption` on red at once, while a procedure works (the main window
// registers how; nothing without it). The next paint of the dashboard sets the label again.
void ShowSeasonModeNotice(Program& p, const std::string& caption);
void SetSeasonModeNoticePainter(Program& p, std::function<void(const std::string&)> paint);

// The main window's hourglass (true) or default pointer (false), where the main window shows one.
void ShowBusyPointer(const Program& p, bool busy);

// Paints the dashboard now through the paint the main window registered; nothing without one.
void Repaint(Program& p);
// The main window registers its paint while it exists (null when it goes).
void SetPainter(Program& p, std::function<void()> paint);

}  // namespace dashboard
