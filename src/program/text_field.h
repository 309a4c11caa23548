// Tests of a record's fixed text field on its stored bytes, without building a string: the engine asks
// them in every step, where a converted copy of the field would cost a conversion and an allocation.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "base/fixed_text.h"

namespace engine {

// Whether the field, without leading and trailing blanks, is the ASCII text `text` (a byte never
// written reads as a blank, as in FixedText::trimmed, also inside the text).
template <std::size_t N>
bool TextIs(const FixedText<N>& field, std::string_view text) {
  std::size_t b = 0, e = N;
  auto blank = [](char c) { return c == ' ' || c == '\0'; };
  while (b < e && blank(field.bytes[b])) ++b;
  while (e > b && blank(field.bytes[e - 1])) --e;
  if (e - b != text.size()) return false;
  for (std::size_t i = b; i < e; ++i) {
    const char c = field.bytes[i] == '\0' ? ' ' : field.bytes[i];
    if (c != text[i - b]) return false;
  }
  return true;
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

// Stores a UTF-8 text into the field as FixedText::set does; an ASCII text is copied without the
// conversion and its temporary string.
template <std::size_t N>
void SetText(FixedText<N>& field, std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      field.set(text);
      return;
    }
  }
  SetAscii(field, text);
}

// `out` = field.rtrimmed(), reusing the string's storage: an ASCII field is copied byte by byte (a
// byte never written reads as a blank), any other goes through the conversion.
template <std::size_t N>
void AssignRtrimmed(std::string& out, const FixedText<N>& field) {
  std::size_t e = N;
  while (e > 0 && (field.bytes[e - 1] == ' ' || field.bytes[e - 1] == '\0')) --e;
  for (std::size_t i = 0; i < e; ++i) {
    if (static_cast<unsigned char>(field.bytes[i]) >= 0x80) {
      out = field.rtrimmed();
      return;
    }
  }
  out.assign(field.bytes, e);
  for (char& c : out) {
    if (c == '\0') c = ' ';
  }
}

}  // namespace engine
