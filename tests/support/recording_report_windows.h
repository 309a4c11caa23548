// Report windows that record what the report router asked of them, for tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "program/program.h"
#include "program/report_windows.h"

namespace testsupport {

class RecordingReportWindows final : public ReportWindows {
 public:
  // One entry per call: "viewer <ReportType while shown>", "wheel", "open <path>".
  std::vector<std::string> calls;
  bool viewerVisible = false;

  bool ViewerVisible(const Program&) const override { return viewerVisible; }
  void ShowViewer(Program& p) override { calls.push_back("viewer " + p.shell.ReportType); }
  void ResetViewerWheel(Program&) override { calls.emplace_back("wheel"); }
  void OpenDocument(Program&, const std::string& path) override { calls.push_back("open " + path); }
};

// Installs recording report windows in `p` and returns them.
inline RecordingReportWindows& RecordReports(Program& p) {
  auto owned = std::make_unique<RecordingReportWindows>();
  RecordingReportWindows& r = *owned;
  p.reportWindows = std::move(owned);
  return r;
}

}  // namespace testsupport
