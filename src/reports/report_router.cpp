#include "reports/report_router.h"

#include "program/program.h"
#include "reports/report_file.h"

namespace ZQMAINMENU {

void StatReportXXX(Program& p) {
  p.prompts->ShowTextFile(reports::ReportFilePath(p), "Report");
  const int team = p.teamSlots.CurrentTeam;
  if (p.shell.RepaintDashboard) p.shell.RepaintDashboard();
  p.teamSlots.CurrentTeam = team;
  p.shell.ReportType.clear();
}

}  // namespace ZQMAINMENU
