// The text of a record's text field as FixedText::trimmed() and rtrimmed() give it, built straight from
// the stored bytes when they are plain ASCII: no conversion copy, and a short text stays inside the
// string itself. A field holding other characters goes through the conversion.
#pragma once

#include <cstddef>
#include <string>

#include "base/fixed_text.h"

namespace narrate {
namespace field_text {

// The bytes [begin, end) of the field's text without its blanks (a zero byte, from a field never
// written, reads as a blank), whether they hold only ASCII and whether a zero byte is among them.
struct Span {
  std::size_t begin = 0, end = 0;
  bool ascii = true;
  bool zero = false;
};

template <std::size_t N>
Span Scan(const FixedText<N>& field, bool trimLeft) {
  auto blank = [](char c) { return c == ' ' || c == '\0'; };
  Span s;
  s.end = N;
  while (s.end > 0 && blank(field.bytes[s.end - 1])) --s.end;
  if (trimLeft) {
    while (s.begin < s.end && blank(field.bytes[s.begin])) ++s.begin;
  }
  unsigned bits = 0;
  for (std::size_t i = s.begin; i < s.end; ++i) {
    const auto c = static_cast<unsigned char>(field.bytes[i]);
    bits |= c;
    s.zero |= c == 0;
  }
  s.ascii = bits < 0x80;
  return s;
}

// `out` = the text, reusing the string's storage.
template <std::size_t N>
void Assign(std::string& out, const FixedText<N>& field, bool trimLeft) {
  const Span s = Scan(field, trimLeft);
  if (!s.ascii) {
    out = trimLeft ? field.trimmed() : field.rtrimmed();
    return;
  }
  out.assign(field.bytes + s.begin, s.end - s.begin);
  if (s.zero) {
    for (char& c : out) {
      if (c == '\0') c = ' ';
    }
  }
}

}  // namespace field_text

// field.trimmed(): without leading and trailing blanks.
template <std::size_t N>
std::string Trimmed(const FixedText<N>& field) {
  std::string text;
  field_text::Assign(text, field, true);
  return text;
}
// field.rtrimmed(): without trailing blanks.
template <std::size_t N>
std::string Rtrimmed(const FixedText<N>& field) {
  std::string text;
  field_text::Assign(text, field, false);
  return text;
}
// out = field.trimmed(), reusing out's storage.
template <std::size_t N>
void AssignTrimmed(std::string& out, const FixedText<N>& field) {
  field_text::Assign(out, field, true);
}

}  // namespace narrate
