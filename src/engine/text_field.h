// Tests of a record's fixed text field on its stored bytes, without building a string: the engine asks
// them in every step, where a converted copy of the field would cost a conversion and an allocation.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "base/fixed_text.h"

namespace engine {

// Whether the field, without leading and trailing blanks, is the ASCII text `text` (a byte never
// written counts as a blank, as in FixedText::trimmed).
template <std::size_t N>
bool TextIs(const FixedText<N>& field, std::string_view text) {
  std::size_t b = 0, e = N;
  auto blank = [](char c) { return c == ' ' || c == '\0'; };
  while (b < e && blank(field.bytes[b])) ++b;
  while (e > b && blank(field.bytes[e - 1])) --e;
  return std::string_view(field.bytes + b, e - b) == text;
}

// The letter of a one-character field ("P", "C", "D", "W", ...); a blank field gives ' '.
inline char Letter(const FixedText<1>& field) { return field.bytes[0] == '\0' ? ' ' : field.bytes[0]; }

// Stores an ASCII text into the field, cut or padded with blanks: what FixedText::set does with such a
// text, without its conversion.
template <std::size_t N>
void SetAscii(FixedText<N>& field, std::string_view text) {
  const std::size_t n = text.size() < N ? text.size() : N;
  std::memcpy(field.bytes, text.data(), n);
  std::memset(field.bytes + n, ' ', N - n);
}

}  // namespace engine
