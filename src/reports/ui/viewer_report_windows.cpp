#include "reports/ui/viewer_report_windows.h"

#include <QComboBox>
#include <memory>

#include "program/program.h"

namespace ui {

ViewerReportWindows::ViewerReportWindows(QWidget* owner)
    : owner_(owner), runModal_([](ZQSTATREPORT& viewer) { viewer.ShowModal(); }) {}

ViewerReportWindows::~ViewerReportWindows() { delete viewer_.data(); }

bool ViewerReportWindows::ViewerVisible(const Program&) const { return viewer_ && viewer_->isVisible(); }

void ViewerReportWindows::ShowViewer(Program& p) {
  if (!viewer_) viewer_ = new ZQSTATREPORT(p, owner_.data());
  runModal_(*viewer_);
  // Unloaded by its close box: the next report makes it afresh.
  if (viewer_ && viewer_->Unloaded()) delete viewer_.data();
}

void ViewerReportWindows::ResetViewerWheel(Program&) {
  if (viewer_) viewer_->WheelList->setCurrentIndex(0);
}

bool ViewerReportWindows::OpenDocument(Program&, const std::string& path) {
  return platform::OpenLocalDocument(path, open_);
}

void InstallReportWindows(Program& p, QWidget* owner) {
  p.reportWindows = std::make_unique<ViewerReportWindows>(owner);
}

}  // namespace ui
