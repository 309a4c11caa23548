// Layout helpers of the calibration report's sections.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/numtext.h"

namespace calibration_layout {

inline const std::string& Separator() {
  static const std::string line(120, '-');
  return line;
}

inline std::string F(double x, std::string_view pattern) { return numtext::Format(x, pattern); }
// Right-aligned cell of width w.
inline std::string R(std::string_view text, std::size_t w) { return numtext::RightField(text, w); }
inline std::string R(int n, std::size_t w) { return numtext::RightField(std::to_string(n), w); }
// The plain text of a number (" 12", " .5"), and that text cut to its first 6 characters.
inline std::string Plain(double x) { return numtext::Str(x); }
inline std::string Cut6(double x) { return numtext::Left(numtext::Str(x), 6); }
// A division that the report leaves unguarded: a zero divisor gives 0.
inline double Div(double a, double b) { return b == 0 ? 0 : a / b; }

// A report line built with column items.
class Line {
 public:
  Line& at(int column) {
    pl_.tab(column);
    return *this;
  }
  Line& operator<<(std::string_view s) {
    pl_ << s;
    return *this;
  }
  const std::string& str() const { return pl_.str(); }

 private:
  numtext::PrintLine pl_;
};

inline void Put(std::vector<std::string>& out, const Line& line) { out.push_back(line.str()); }
inline void Put(std::vector<std::string>& out, std::string text) { out.push_back(std::move(text)); }

}  // namespace calibration_layout
