// The text of a record's text field as FixedText::trimmed() and rtrimmed() give it, built straight from
// the stored bytes when they are plain ASCII: no conversion copy, and a short text stays inside the
// string itself. A field holding other characters goes through the conversion. Fields of up to 32
// bytes are scanned 16 bytes at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// The field's bytes as bit masks, one bit a byte: which are neither blank nor zero, which are zero and
// which have the high bit set. Read 16 bytes at a time from a copy padded with blanks.
template <std::size_t N>
void ByteMasks(const FixedText<N>& field, std::uint32_t& kept, std::uint32_t& zeros, std::uint32_t& high) {
  static_assert(N <= 32);
  alignas(16) char buffer[32];
  std::memset(buffer, ' ', sizeof buffer);
  std::memcpy(buffer, field.bytes, N);
  const __m128i blank = _mm_set1_epi8(' '), zero = _mm_setzero_si128();
  kept = zeros = high = 0;
  for (std::size_t at = 0; at < N; at += 16) {
    const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(buffer + at));
    const auto z = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)));
    const auto b = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, blank)));
    const auto h = static_cast<std::uint32_t>(_mm_movemask_epi8(v));
    kept |= (~(z | b) & 0xffffu) << at;
    zeros |= z << at;
    high |= h << at;
  }
}
#endif

template <std::size_t N>
Span Scan(const FixedText<N>& field, bool trimLeft) {
  Span s;
#if defined(__SSE2__)
  if constexpr (N <= 32) {
    std::uint32_t kept, zeros, high;
    ByteMasks(field, kept, zeros, high);
    if (kept == 0) return s;  // all blank: nothing kept
    s.end = 32 - static_cast<std::size_t>(__builtin_clz(kept));
    if (trimLeft) s.begin = static_cast<std::size_t>(__builtin_ctz(kept));
    // Bytes outside [begin, end) are blanks or zeros, so a high bit anywhere is one inside.
    s.ascii = high == 0;
    const std::uint32_t inside = (s.end == 32 ? ~0u : (1u << s.end) - 1) & ~((1u << s.begin) - 1);
    s.zero = (zeros & inside) != 0;
    return s;
  }
#endif
  auto blank = [](char c) { return c == ' ' || c == '\0'; };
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

// `out` = the text of a field that holds other characters than ASCII, through the conversion: out of
// line, so that the common path of Assign stays small.
template <std::size_t N>
[[gnu::noinline, gnu::cold]] void AssignConverted(std::string& out, const FixedText<N>& field,
                                                  bool trimLeft) {
  out = trimLeft ? field.trimmed() : field.rtrimmed();
}

// `out` = the text, reusing the string's storage.
template <std::size_t N>
void Assign(std::string& out, const FixedText<N>& field, bool trimLeft) {
  const Span s = Scan(field, trimLeft);
  if (!s.ascii) [[unlikely]] {
    AssignConverted(out, field, trimLeft);
    return;
  }
  out.assign(field.bytes + s.begin, s.end - s.begin);
  if (s.zero) [[unlikely]] {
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
// out = field.rtrimmed(), reusing out's storage.
template <std::size_t N>
void AssignRtrimmed(std::string& out, const FixedText<N>& field) {
  field_text::Assign(out, field, false);
}

// Whether `text` reads as field.trimmed(), decided on the stored bytes when they are plain ASCII
// without zero bytes (no text is made); otherwise through the trimmed text.
template <std::size_t N>
bool SameTrimmed(std::string_view text, const FixedText<N>& field) {
  const field_text::Span s = field_text::Scan(field, true);
  if (s.ascii && !s.zero) [[likely]]
    return text == std::string_view(field.bytes + s.begin, s.end - s.begin);
  return text == Trimmed(field);
}

}  // namespace narrate
