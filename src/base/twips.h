// Window geometry in twips (1/1440 inch) and its pixels on this platform: 15 twips a pixel. Every window
// converts through these, so that places and sizes round alike everywhere.
#pragma once

namespace base {

inline constexpr int kTwipsPerPixel = 15;

// A length or position in twips as whole pixels, rounded to the nearest (halves to even).
int TwipsToPixels(double twips);
inline double PixelsToTwips(int pixels) { return static_cast<double>(pixels) * kTwipsPerPixel; }

// A place and size in pixels. Left and right edges are each rounded to the nearest pixel, so
// neighbours that touch or keep a gap in twips keep it in pixels.
struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
PixelRect TwipsRectToPixels(double left, double top, double width, double height);

}  // namespace base
