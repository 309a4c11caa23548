// The report router: shows the report file that a report has just written, in the output the user
// chose for it.
#pragma once

#include <string>

struct Program;

namespace reports {

inline constexpr const char* kHtmlPageFileName = "TEMPVLT.htm";

// Path of the HTML page of the router's HTML output in the open league's folder.
std::string HtmlPagePath(const Program& p);

// The output code for the report key `key`: BoxReportOutput when the key begins with "BOX",
// ReportOutput otherwise (0 report viewer, 1 default text editor, 2 HTML page).
int ReportOutputCode(const Program& p, const std::string& key);

}  // namespace reports

namespace ZQMAINMENU {

// Shows the league folder's report file in the output chosen for ReportType, then asks the dashboard
// to repaint (which does nothing while DashboardPaintBlocked is 1) keeping CurrentTeam, resets the
// viewer's flags and clears ReportType.
void StatReportXXX(Program& p);

}  // namespace ZQMAINMENU
