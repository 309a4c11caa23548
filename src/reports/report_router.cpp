#include "reports/report_router.h"

#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "reports/report_file.h"
#include "reports/report_html.h"

namespace reports {

std::string HtmlPagePath(const Program& p) {
  return base::JoinPath(p.folders.LeagueFolder, kHtmlPageFileName);
}

int ReportOutputCode(const Program& p, const std::string& key) {
  const SetupRecord& s = p.settings.QXsetup;
  return key.starts_with("BOX") ? s.BoxReportOutput : s.ReportOutput;
}

namespace {

// Until the windows install theirs, the viewer and the desktop's "open" are the text window of
// UserPrompts.
void ShowInViewer(Program& p) {
  if (p.reportWindows) {
    if (!p.reportWindows->ViewerVisible(p)) p.reportWindows->ShowViewer(p);
    p.reportWindows->ResetViewerWheel(p);
  } else {
    p.prompts->ShowTextFile(ReportFilePath(p), "Report");
  }
}

void OpenDocument(Program& p, const std::string& path) {
  if (p.reportWindows)
    p.reportWindows->OpenDocument(p, path);
  else
    p.prompts->ShowTextFile(path, "Report");
}

void ShowAsHtmlPage(Program& p) {
  LoadReportLines(p, kReportLineCap, 0);
  try {
    WriteTextFile(HtmlPagePath(p), HtmlPageLines(p.reports.ReportLines, p.reports.ReportLineCount));
  } catch (const base::FileError&) {
    return;  // no page to open; the report file stays for another output
  }
  OpenDocument(p, HtmlPagePath(p));
}

}  // namespace
}  // namespace reports

namespace ZQMAINMENU {

void StatReportXXX(Program& p) {
  switch (reports::ReportOutputCode(p, p.shell.ReportType)) {
    case 0:
      reports::ShowInViewer(p);
      break;
    case 1:
      reports::OpenDocument(p, reports::ReportFilePath(p));
      break;
    case 2:
      reports::ShowAsHtmlPage(p);
      break;
    default:
      break;  // an unknown output shows nothing
  }
  const int team = p.teamSlots.CurrentTeam;
  if (p.shell.RepaintDashboard) p.shell.RepaintDashboard();
  p.teamSlots.CurrentTeam = team;
  p.reports.ReportScrolled = 0;
  p.reports.BoxPictureShown = 0;
  p.reports.ReportViewerActive = 0;
  p.shell.ReportType.clear();
}

}  // namespace ZQMAINMENU
