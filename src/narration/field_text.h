// The text of a record's text field as FixedText::trimmed() and rtrimmed() give it, built straight from
// the stored bytes when they are plain ASCII: no conversion copy, and a short text stays inside the
// string itself. A field holding other characters goes through the conversion.
#pragma once

#include <cstddef>
#include <string>

#include "base/fixed_text.h"

namespace narrate {
namespace field_text {

template <std::size_t N>
std::string Text(const FixedText<N>& field, bool trimLeft) {
  // A zero byte (a field never written) reads as a blank.
  auto blank = [](char c) { return c == ' ' || c == '\0'; };
  std::size_t b = 0, e = N;
  while (e > 0 && blank(field.bytes[e - 1])) --e;
  if (trimLeft) {
    while (b < e && blank(field.bytes[b])) ++b;
  }
  for (std::size_t i = b; i < e; ++i) {
    if (static_cast<unsigned char>(field.bytes[i]) >= 0x80)
      return trimLeft ? field.trimmed() : field.rtrimmed();
  }
  std::string text(field.bytes + b, e - b);
  for (char& c : text) {
    if (c == '\0') c = ' ';
  }
  return text;
}

}  // namespace field_text

// field.trimmed(): without leading and trailing blanks.
template <std::size_t N>
std::string Trimmed(const FixedText<N>& field) {
  return field_text::Text(field, true);
}
// field.rtrimmed(): without trailing blanks.
template <std::size_t N>
std::string Rtrimmed(const FixedText<N>& field) {
  return field_text::Text(field, false);
}

}  // namespace narrate
