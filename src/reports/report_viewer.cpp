#include "reports/report_viewer.h"

#include <algorithm>

#include "program/program.h"
#include "reports/report_file.h"

namespace ZQSTATREPORT {

namespace {
constexpr int kLinePadding = 160;
constexpr int kWheelSteps = 50;
constexpr int kBoxScrollStep = 300;
}  // namespace

void LoadReport(Program& p) {
  reports::LoadReportLines(p, reports::kViewerLineCap, kLinePadding);
  std::uint8_t& tab = p.settings.QXsetup.BoxViewTab;
  if (tab == 0 || tab > 8) tab = 2;
  p.reports.ReportViewerActive = 1;
  p.reports.ReportScrolled = 0;
}

int ScrollMaximum(int lineCount) { return lineCount > 0 ? lineCount : 1; }

int WheelPosition(int maximum, int index) {
  int n = std::min(maximum, kWheelSteps);
  if (n <= 0) n = 1;
  const long long position = static_cast<long long>(maximum) * index / n;  // whole part: both not negative
  if (position < 1) return 1;
  return position > maximum ? maximum : static_cast<int>(position);
}

int BoxPictureTop(int position, int pictureHeight, int backgroundHeight) {
  if (pictureHeight <= backgroundHeight) return 0;
  const int top = -kBoxScrollStep * (position - 1);
  return pictureHeight + top < backgroundHeight ? backgroundHeight - pictureHeight : top;
}

void ExitForm(Program& p) {
  p.reports.ReportScrolled = 0;
  p.shell.ReportType.clear();
  p.reports.BoxPictureShown = 0;
  p.reports.ReportViewerActive = 0;
  p.reports.ReportLineCount = 0;
  p.reports.ReportLines.clear();
}

}  // namespace ZQSTATREPORT
