#include "reports/report_viewer.h"

#include <algorithm>

#include "folders/help_documents.h"
#include "program/program.h"
#include "reports/report_box.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/setup_file.h"

namespace ZQSTATREPORT {

namespace {
constexpr int kLinePadding = 160;
constexpr int kWheelSteps = 50;
constexpr int kBoxScrollStep = 300;
constexpr std::size_t kCaptionChars = 250;
constexpr int kCaptionPadding = 110;

// The first `count` characters of the UTF-8 text `s`.
std::string LeftChars(const std::string& s, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t chars = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (chars++ == count) break;
  }
  return s.substr(0, i);
}

std::string RTrim(const std::string& s) {
  const std::size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

}  // namespace

int RowFontPoints(const Program& p) { return p.settings.QXsetup.ReportViewerFontSize + 2; }

int RowHeight(int points) { return points * 26 + 2; }

PageRow PageRowAt(const Program& p, int topLine, int k) {
  const int i = topLine + k - 1;
  const std::vector<std::string>& lines = p.reports.ReportLines;
  const bool loaded = i >= 1 && i <= p.reports.ReportLineCount && i < static_cast<int>(lines.size());
  const std::string line = loaded ? lines[static_cast<std::size_t>(i)] : std::string();
  if (line.starts_with(".")) return {};
  return {" " + LeftChars(line + std::string(kCaptionPadding, ' '), kCaptionChars),
          reports::ViewerLineStyle(reports::ReportKey(p.reports.ReportType), i, line)};
}

void ChooseReportFontSize(Program& p, int item) {
  p.settings.QXsetup.ReportViewerFontSize = static_cast<std::uint8_t>(item + 5);
  ZQLOAD::SaveSetup(p);
  p.reports.ReportScrolled = 0;
}

bool ChooseBoxFontSize(Program& p, int size) {
  if (!reports::IsBoxScoreKey(reports::ReportKey(p.reports.ReportType))) return false;
  p.settings.QXsetup.BoxFontSize = static_cast<std::uint8_t>(size);
  ZQLOAD::SaveSetup(p);
  return true;
}

std::vector<PrintLine> PrintLines(const Program& p) {
  std::vector<PrintLine> out;
  const std::vector<std::string>& lines = p.reports.ReportLines;
  const int n = std::min<int>(p.reports.ReportLineCount, static_cast<int>(lines.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i)];
    out.push_back(
        {" " + RTrim(line), reports::PrintLineStyle(reports::ReportKey(p.reports.ReportType), i, line)});
  }
  return out;
}

int PrintFontPoints(const Program& p) {
  const std::vector<std::string>& lines = p.reports.ReportLines;
  const int n = std::min<int>(p.reports.ReportLineCount, static_cast<int>(lines.size()) - 1);
  if (n < 1) return reports::PrintFontSize({});
  return reports::PrintFontSize(std::vector<std::string>(lines.begin() + 1, lines.begin() + n + 1));
}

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
  p.reports.ReportType = ReportKind::None;
  p.reports.BoxPictureShown = 0;
  p.reports.ReportViewerActive = 0;
  p.reports.ReportLineCount = 0;
  p.reports.ReportLines.clear();
}

bool FormUnload(Program& p) {
  p.reports.ReportScrolled = 0;
  p.reports.BoxPictureShown = 0;
  p.reports.ReportViewerActive = 0;
  p.reports.ReportType = ReportKind::None;
  if (p.settings.QXsetup.ReportTipVersion == ZqAbout::kVersionMajor) return false;
  p.prompts->Message(
      "For faster report loading, always right-click any white or gray space to close this report.",
      "Fast Loading Advice");
  p.settings.QXsetup.ReportTipVersion = static_cast<std::int16_t>(ZqAbout::kVersionMajor);
  ZQLOAD::SaveSetup(p);
  return true;
}

}  // namespace ZQSTATREPORT
