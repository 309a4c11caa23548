#include "base/twips.h"

#include "base/numtext.h"

namespace base {

int TwipsToPixels(double twips) { return numtext::CLng(twips / kTwipsPerPixel); }

PixelRect TwipsRectToPixels(double left, double top, double width, double height) {
  const int l = TwipsToPixels(left);
  const int t = TwipsToPixels(top);
  return {l, t, TwipsToPixels(left + width) - l, TwipsToPixels(top + height) - t};
}

}  // namespace base
