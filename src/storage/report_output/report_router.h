// The report router: shows the report file that a report has just written, in the output the user
// chose for it.
#pragma once

#include <string>

#include "storage/report_output/report_kind.h"

struct Program;

namespace reports {

inline constexpr const char* kHtmlPageFileName = "TEMPVLT.htm";

// Path of the HTML page of the router's HTML output in the open league's folder.
std::string HtmlPagePath(const Program& p);

// The output code for a report of kind `kind`: BoxReportOutput when its key begins with "BOX",
// ReportOutput otherwise (0 report viewer, 1 default text editor, 2 HTML page).
int ReportOutputCode(const Program& p, ReportKind kind);

// Hands the document at `path` to the desktop's open action. When the desktop cannot open it (no program
// is set to open such a file), the user is told so, the message naming the file, and false is returned.
bool OpenWithDesktop(Program& p, const std::string& path);

}  // namespace reports

namespace ZQMAINMENU {

// Shows the league folder's report file in the output chosen for ReportType, then asks the dashboard
// to repaint (which does nothing while DashboardPaintBlocked is 1) keeping the current team, resets the
// viewer's flags and clears ReportType. The desktop's answer to its open action is not looked at; a
// page that cannot be written is told to the user.
void StatReportXXX(Program& p);

}  // namespace ZQMAINMENU
