// What the report router asks of the windows and the desktop: the report viewer and the desktop's
// "open" action. The window layer installs its implementation in Program; without one the router
// shows every output in the plain text window of UserPrompts.
#pragma once

#include <string>

struct Program;

class ReportWindows {
 public:
  virtual ~ReportWindows() = default;
  // Whether the report viewer is showing now.
  virtual bool ViewerVisible(const Program& p) const = 0;
  // Shows the report viewer modally; it loads the report file itself. Returns when the user closed it.
  virtual void ShowViewer(Program& p) = 0;
  // Moves the viewer's page back to its first line (its wheel to the first entry).
  virtual void ResetViewerWheel(Program& p) = 0;
  // Opens the document at `path` with the user's default application; false when the desktop could not
  // open it (no application is set to open such a file).
  virtual bool OpenDocument(Program& p, const std::string& path) = 0;
};
