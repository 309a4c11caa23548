// The report router's windows: the report viewer ZQSTATREPORT, shown modally over its owner and kept
// hidden between reports, and the desktop's open action for the report file and the HTML page.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/shell_open.h"
#include "program/report_windows.h"
#include "reports/ui/zqstatreport.h"

namespace ui {

class ViewerReportWindows final : public ReportWindows {
 public:
  // Runs the viewer modally; tests put one that looks at it and closes it.
  using ModalRunner = std::function<void(ZQSTATREPORT& viewer)>;

  explicit ViewerReportWindows(QWidget* owner);
  ~ViewerReportWindows() override;

  bool ViewerVisible(const Program& p) const override;
  void ShowViewer(Program& p) override;
  void ResetViewerWheel(Program& p) override;
  bool OpenDocument(Program& p, const std::string& path) override;

  void SetModalRunner(ModalRunner runner) { runModal_ = std::move(runner); }
  void SetUrlOpener(platform::UrlOpener opener) { open_ = std::move(opener); }
  // The viewer while it is loaded (made at the first report, unloaded by its close box).
  ZQSTATREPORT* Viewer() const { return viewer_; }

 private:
  QPointer<QWidget> owner_;
  QPointer<ZQSTATREPORT> viewer_;
  ModalRunner runModal_;
  platform::UrlOpener open_ = platform::DesktopOpenUrl;
};

// Installs the report viewer and the desktop's open action as the report router's windows of `p`.
void InstallReportWindows(Program& p, QWidget* owner);

}  // namespace ui
