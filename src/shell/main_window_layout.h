// The main window's layout arithmetic: the main command row, the standings labels, the product logo and
// the splash panel. Places and sizes are in twips (15 twips a pixel), the window's scale units.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/twips.h"

struct Folders;
struct Program;

namespace ZQMAINMENU {

using base::kTwipsPerPixel;

// A control's place and size in twips.
struct Box {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// The same in pixels. Left and right edges are each rounded to the nearest pixel, so neighbours that
// touch or keep a gap in twips keep it in pixels.
struct PixelBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

using base::PixelsToTwips;
using base::TwipsToPixels;
PixelBox ToPixels(const Box& box);

// The main command row: 14 labels used as buttons.
inline constexpr int kMainCommandCount = 14;
inline constexpr double kMainCommandGap = 15;
// Captions by index 0..13.
const std::array<std::string_view, kMainCommandCount>& MainCommandCaptions();
// Width adjustments by index, in twips, added to the common width.
const std::array<double, kMainCommandCount>& MainCommandWidthAdjustments();
// The row for a window `windowWidth` wide, centred in the band above the dashboard picture (whose top is
// `newsTop`), each button `height` high: common width (windowWidth - 16 x 15) / 14 plus the caption's
// adjustment, the first at left 15, each next one 15 after the one before it.
std::array<Box, kMainCommandCount> MainCommandRow(double windowWidth, double newsTop, double height);

// Tops of the standings labels 1..count (index 0 unused): each one's top is the bottom of the one above
// it less 5, so neighbours overlap by 5.
std::vector<double> StandingsLabelTops(double firstTop, double height, int count);

// The product logo below the dashboard, and its frame: 1.1 times its size, centred on it.
struct LogoLayout {
  Box image;
  Box frame;
};
LogoLayout LayOutLogo(double windowWidth, const Box& newsPicture, double imageWidth, double imageHeight);

// The league label's font size: over 9 points becomes 10.
double LeagueLabelPointSize(double pointSize);

// The splash panel. Every value a later step uses is taken as the control holds it, that is rounded to
// whole pixels (SettleTwips).
double SettleTwips(double twips);
inline constexpr int kSplashSlots = 16;
struct SplashLayout {
  Box panel;  // in the window
  Box logo;   // these and the photo slots in the panel
  Box frame;
  Box loadingLabel;
  std::array<Box, kSplashSlots> photoSlots;
};
// Panel 0.4 screen widths wide and 0.7 times that high, centred at half the window's width and 47 % of
// its height; the logo 0.6 panel widths wide at 705/2865 of that height, centred above the loading
// label; 16 photo slots in two rows of eight along the top and bottom edges.
SplashLayout LayOutSplash(double screenWidth, double windowWidth, double windowHeight, double labelWidth,
                          double labelHeight);
// The panel's place for its size (also used by the dashboard paint).
Box PlaceSplashPanel(double windowWidth, double windowHeight, double panelWidth, double panelHeight);

// The folder of the splash photos: the data root's player photo folder, also while the open league
// keeps its photos in a sub-folder of its own.
std::string SplashPhotoFolder(const Folders& folders);
// True for a file name that the splash photo list takes: one that holds ".jpg", ".wmf" or ".bmp" (or
// ".jpeg" or ".gif") in any letter case, also with characters behind it ("x.jpg.bak").
bool IsSplashPhotoName(std::string_view name);
// The splash photos of `folder`: its files whose names pass IsSplashPhotoName, in name order (letter
// case ignored). A folder that cannot be listed gives no photos.
std::vector<std::string> SplashPhotoFiles(const std::string& folder);
// The photos drawn for the 16 slots, as entry numbers 1..fileCount, one ZQLOAD::RandomNumber draw for
// each slot in slot order; none (and no draw) when the list holds 20 files or fewer.
std::vector<int> DrawSplashPhotos(Program& p, int fileCount);

}  // namespace ZQMAINMENU
