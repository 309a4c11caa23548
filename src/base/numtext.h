// The program's rules for numbers and text that stored data and reports depend on: rounding, number to
// text and back, number patterns and fixed-column text layout. Everything else calls these, never its own.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace numtext {

// x rounded to the nearest whole number, halves to the even neighbour (std::nearbyint in the default
// rounding mode), inline for the engine's many roundings: below 2^51 in size, adding and taking away
// 1.5 * 2^52 leaves only whole numbers and rounds the sum the same way.
inline double RoundHalfEven(double x) {
  constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52
  if (std::fabs(x) < 2251799813685248.0) return (x + kShift) - kShift;
  return std::nearbyint(x);
}

// The processor's conversion of a double to a 32-bit whole number rounds in the current rounding mode,
// to the nearest with halves to even as RoundHalfEven assumes, in one instruction; NaN and a value
// outside the 32-bit range give the lowest 32-bit number.
inline std::int32_t NearestInt32(double x) {
#if defined(__SSE2__)
  return _mm_cvtsd_si32(_mm_set_sd(x));
#else
  const double r = RoundHalfEven(x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return INT32_MIN;
  return static_cast<std::int32_t>(r);
#endif
}

// Conversion to a whole number ("nearest"): halves go to the even neighbour (2.5 -> 2, 3.5 -> 4). A value
// outside the 32-bit range (an overflow) and NaN give the lowest 32-bit number.
inline std::int32_t CLng(double x) { return NearestInt32(x); }
inline std::int32_t CInt(double x) { return NearestInt32(x); }
// Floor (Int) and truncation toward zero (Fix).
double Int(double x);
double Fix(double x);

// Stores a computed value into a 16-bit field: rounded to nearest (halves to even), kept in range (NaN
// gives -32768).
inline std::int16_t ToInt16(double x) {
  const std::int32_t n = NearestInt32(x);
  if (static_cast<std::uint32_t>(n) + 32768u > 65535u) [[unlikely]] {
    // Out of range, or out of the 32-bit range (or NaN) where the conversion gave INT32_MIN.
    const bool high = n > 0 || (n == INT32_MIN && x > 0);
    return high ? std::int16_t{32767} : std::int16_t{-32768};
  }
  return static_cast<std::int16_t>(n);
}
// Stores a computed value into a byte field: rounded to nearest, kept in 0..255 (NaN gives 0).
inline std::uint8_t ToByte(double x) {
  const std::int32_t n = NearestInt32(x);
  if (static_cast<std::uint32_t>(n) > 255u) [[unlikely]] {
    const bool high = n > 0 || (n == INT32_MIN && x > 0);
    return high ? std::uint8_t{255} : std::uint8_t{0};
  }
  return static_cast<std::uint8_t>(n);
}

// Str: a number as text with a blank before a number that is not negative (" 88", "-3", " .5").
// Doubles print up to 15 significant digits, floats up to 7.
std::string Str(double x);
std::string Str(float x);
std::string Str(std::int64_t x);
inline std::string Str(int x) { return Str(static_cast<std::int64_t>(x)); }
// CStr: the same without the leading blank.
std::string CStr(double x);
std::string CStr(float x);
inline std::string CStr(std::int64_t x) { return std::to_string(x); }
inline std::string CStr(int x) { return std::to_string(x); }

// Val: the leading number of a text ("12abc" -> 12, "abc" -> 0, " 1 2" -> 12, "&H1F" -> 31).
double Val(std::string_view text);

// Format with a number pattern: '0' digit always shown, '#' digit shown when significant, '.' the
// decimal point, ',' thousands grouping, '%' percent; sections "pos;neg;zero". Rounds halves away
// from zero. "#.000" of 0.4567 gives ".457"; "##0.0" of 5 gives "5.0"; "000" of 7 gives "007".
std::string Format(double x, std::string_view pattern);

// Colours are stored as red + 256 x green + 65536 x blue.
constexpr std::int32_t RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Right-aligned field of width w: padded on the left, or the last w characters when longer.
std::string RightField(std::string_view text, std::size_t w);
// Left-aligned field of width w: padded on the right, or the first w characters when longer.
std::string LeftField(std::string_view text, std::size_t w);

// A text line built the way a report prints it: Tab(n) moves to column n (1-based); a line already
// past column n continues on a new line at column n.
class PrintLine {
 public:
  PrintLine& tab(int column);
  PrintLine& text(std::string_view s);
  PrintLine& operator<<(std::string_view s) { return text(s); }
  // The printed text; it holds '\n' where a Tab wrapped.
  const std::string& str() const { return text_; }

 private:
  std::size_t column();  // 1-based column of the next character
  std::string text_;
  std::size_t lineStart_ = 0;
  // The line's characters from lineStart_ up to byte countedEnd_, counted by the last column(); a
  // line break after countedEnd_ (lineStart_ past it) starts the count again.
  std::size_t countedEnd_ = 0;
  std::size_t countedChars_ = 0;
};

// Number of characters (code points) of UTF-8 text.
std::size_t CharCount(std::string_view utf8);

// Upper and lower case of the letters of UTF-8 text, as a user's text is cased: ASCII, Latin-1 and
// Latin Extended-A letters ("ü" and "Ü", "č" and "Č", "ÿ" and "Ÿ"); every other character and every byte
// that is not UTF-8 unchanged. Then blank trimming.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
std::string Trim(std::string_view s);
std::string RTrim(std::string_view s);
std::string LTrim(std::string_view s);
// The same as views into the text, for callers that only read the trimmed text.
std::string_view TrimView(std::string_view s);
std::string_view RTrimView(std::string_view s);
std::string_view LTrimView(std::string_view s);
// First / last n characters (fewer when the text is shorter).
std::string Left(std::string_view s, std::size_t n);
std::string Right(std::string_view s, std::size_t n);

}  // namespace numtext
