// The report router: shows the report file that a report has just written.
#pragma once

struct Program;

namespace ZQMAINMENU {

// Shows the league folder's report file to the user, then asks the dashboard to repaint (which does
// nothing while DashboardPaintBlocked is 1), keeping CurrentTeam, and clears ReportType.
void StatReportXXX(Program& p);

}  // namespace ZQMAINMENU
