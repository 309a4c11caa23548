// Report windows that record what the report router asked of them, for tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "program/program.h"
#include "program/report_windows.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"

namespace testsupport {

class RecordingReportWindows final : public ReportWindows {
 public:
  // One entry per call: "viewer <ReportType while shown>", "wheel", "open <path>".
  std::vector<std::string> calls;
  bool viewerVisible = false;
  bool desktopOpens = true;  // whether the desktop has a program that opens the documents

  bool ViewerVisible(const Program&) const override { return viewerVisible; }
  void ShowViewer(Program& p) override {
    calls.push_back("viewer " + std::string(reports::ReportKey(p.reports.ReportType)));
  }
  void ResetViewerWheel(Program&) override { calls.emplace_back("wheel"); }
  bool OpenDocument(Program&, const std::string& path) override {
    calls.push_back("open " + path);
    return desktopOpens;
  }
};

// Installs recording report windows in `p` and returns them.
inline RecordingReportWindows& RecordReports(Program& p) {
  auto owned = std::make_unique<RecordingReportWindows>();
  RecordingReportWindows& r = *owned;
  p.reportWindows = std::move(owned);
  return r;
}

// The lines of the report file as the router left it (lines end in CR LF).
inline std::vector<std::string> ReportFileLines(const Program& p) {
  const std::string bytes = base::ReadWholeFile(reports::ReportFilePath(p));
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  return lines;
}

}  // namespace testsupport
