// The top of a report page: the team report's team logo and framed headline, the box score's two logos
// with the result between them over a header band, and where the first text row starts. Computed for
// a fresh draw of the page from the report's key and the teams; the page drawer places the controls.
// Positions and sizes are in twips.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct Program;

namespace reports {

// What the window tells the header about itself.
struct HeaderWindow {
  int width = 0;           // W: the window's outer width
  int scrollBarWidth = 0;  // SW
  int row1Left = 0;        // the first text row's left edge and width
  int row1Width = 0;
  int logoTop = 200;  // the first logo box's current top and height (designed 1410 high)
  int logoHeight = 1410;
  int logoWidth = 1500;                 // the first logo box's current width
  bool oneTeamOption = false;           // the team reports window reports on one team
  int shownTeam = 0;                    // the team that window shows
  std::string teamLabelCaption;         // that window's team label
  std::int32_t teamLabelForeColor = 0;  // and its text and background colours
  std::int32_t teamLabelBackColor = 0xFFFFFF;
  std::function<int(const std::string&)> headlineWidth;  // width of the headline with a caption
};

// Keep: the logo box keeps the picture and visibility it had.
enum class LogoShow { Keep, Hide, Show };

struct LogoView {
  LogoShow show = LogoShow::Hide;
  std::string picture;  // with Show: the picture's path
  int left = 0, top = 0, width = 0, height = 0;
};

struct HeadlineView {
  bool visible = false;
  std::string caption;
  // Opaque, framed, in the colours of the team reports window's team label (foreColor on
  // backColor); otherwise black text on a transparent background without a frame.
  bool teamLabelLook = false;
  std::int32_t foreColor = 0;
  std::int32_t backColor = 0xFFFFFF;
  int left = 0, top = 0;
};

struct BandView {
  bool visible = false;
  int left = 0, top = 0, width = 0, height = 0;
};

struct PageHeader {
  HeadlineView headline;
  std::array<LogoView, 2> logos;  // sides 1 (left) and 2 (right)
  BandView band;
  int firstRowTop = 60;
};

// The keys whose page has the header band.
bool IsBandKey(std::string_view key);

// The path of team `team`'s logo when it can be shown: a bare file name of at least 6 characters
// ending in .JPG, .JPE, .GIF, .BMP, .WMF or .JPEG (any case) that exists in the logo folder.
std::optional<std::string> LogoPath(const Program& p, int team);

// The header of a fresh draw of the page for ReportType. A one-team team report sets SlotTeam(1) to
// the window's shown team.
PageHeader ReportPageHeader(Program& p, const HeaderWindow& w);

}  // namespace reports
