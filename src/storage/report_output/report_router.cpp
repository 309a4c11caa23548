#include "storage/report_output/report_router.h"

#include "base/paths.h"
#include "base/record_file.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_html.h"
#include "storage/report_output/report_kind.h"

namespace reports {

std::string HtmlPagePath(const Program& p) {
  return base::JoinPath(p.folders.LeagueFolder, kHtmlPageFileName);
}

int ReportOutputCode(const Program& p, ReportKind kind) {
  const SetupRecord& s = p.settings.QXsetup;
  return ReportKey(kind).starts_with("BOX") ? s.BoxReportOutput : s.ReportOutput;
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

// The report file's own document or its HTML page, handed to the desktop's open action. Its answer is
// not looked at: where no program opens such a file, nothing is shown.
void OpenDocument(Program& p, const std::string& path) {
  if (p.reportWindows) {
    p.reportWindows->OpenDocument(p, path);
  } else {
    p.prompts->ShowTextFile(path, "Report");
  }
}

void ShowAsHtmlPage(Program& p) {
  LoadReportLines(p, kReportLineCap, 0);
  try {
    WriteTextFile(HtmlPagePath(p), HtmlPageLines(p.reports.ReportLines, p.reports.ReportLineCount));
  } catch (const base::FileError& e) {
    // Guard (a): a page that cannot be written would end the program with the error; it is told instead.
    p.prompts->Message("The report page could not be written (" + std::string(e.what()) + ").", "Report");
    return;
  }
  OpenDocument(p, HtmlPagePath(p));
}

// The dashboard's repaint works on other teams; the team current before it stays current for the window
// that asked for the report.
void RepaintKeepingCurrentTeam(Program& p) {
  const int team = p.teamSlots.CurrentTeam;
  dashboard::Repaint(p);
  p.teamSlots.CurrentTeam = team;
}

// The router's clean-up after any output.
void AfterOutput(Program& p) {
  RepaintKeepingCurrentTeam(p);
  p.reports.ReportScrolled = 0;
  p.reports.BoxPictureShown = 0;
  p.reports.ReportViewerActive = 0;
  p.reports.ReportType = ReportKind::None;
  dashboard::ShowBusyPointer(p, false);
}

}  // namespace

bool OpenWithDesktop(Program& p, const std::string& path) {
  if (!p.reportWindows) {
    p.prompts->ShowTextFile(path, "Report");
    return true;
  }
  if (p.reportWindows->OpenDocument(p, path)) return true;
  // Kept (c): a failed open would show nothing and say nothing, as if the file had been shown.
  p.prompts->Message(
      "The desktop could not open \"" + path + "\": no program may be set to open such a file.", "Report");
  return false;
}

}  // namespace reports

namespace ZQMAINMENU {

void StatReportXXX(Program& p) {
  dashboard::ShowBusyPointer(p, true);
  switch (reports::ReportOutputCode(p, p.reports.ReportType)) {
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
  reports::AfterOutput(p);
}

}  // namespace ZQMAINMENU
