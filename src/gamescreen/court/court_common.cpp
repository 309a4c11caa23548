#include "gamescreen/court/court_common.h"

namespace court {

std::string PlainText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 32 && c != 127) out += c;
  }
  return out;
}

// An average character of the markers' fonts is about 0.55 of the font size wide; a point is 20 twips.
double TextWidth(const std::string& text, double fontSize) {
  return static_cast<double>(text.size()) * fontSize * 20 * 0.55 + 40;
}
double TextHeight(double fontSize) { return fontSize * 20 * 1.25; }

}  // namespace court
