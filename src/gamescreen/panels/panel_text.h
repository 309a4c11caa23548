// Small text helpers the statistics panels share: fixed-width number fields and padding.
#pragma once

#include <cstddef>
#include <string>

#include "base/index.h"
#include "base/numtext.h"

namespace ZqGameDisplay::panels {

using base::Ix;

// A whole number right-aligned in w characters (its last w when longer).
inline std::string R(long long x, std::size_t w) { return numtext::RightField(std::to_string(x), w); }
// A whole number left-aligned in w characters (its first w when longer).
inline std::string L(long long x, std::size_t w) { return numtext::LeftField(std::to_string(x), w); }

// Pads the line with blanks to `length` characters; a longer line stays as it is.
inline void PadTo(std::string& line, int length) {
  const std::size_t n = numtext::CharCount(line);
  if (length > 0 && n < static_cast<std::size_t>(length))
    line.append(static_cast<std::size_t>(length) - n, ' ');
}

// made / attempted with the pattern "#.000" (".500", "1.000"), 0 without an attempt.
inline std::string Ratio(int made, int attempted) {
  return numtext::Format(attempted > 0 ? static_cast<double>(made) / attempted : 0.0, "#.000");
}

}  // namespace ZqGameDisplay::panels
