#include "base/numtext.h"

#include <array>
#include <cctype>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace numtext {

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

namespace {

// Number text with the given significant digits in this program's style: no leading zero before the
// point, exponent as "E+20".
std::string NumberText(double x, int digits) {
  if (x == 0) return "0";
  double ax = std::fabs(x);
  if (ax < 1e15 && x == std::trunc(x)) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.0f", x);
    return buf;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", digits, x);
  std::string s = buf;
  auto e = s.find('E');
  std::string mantissa = e == std::string::npos ? s : s.substr(0, e);
  std::string exponent = e == std::string::npos ? "" : s.substr(e);
  if (mantissa.find('.') != std::string::npos) {
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
  }
  if (mantissa.rfind("0.", 0) == 0) mantissa.erase(0, 1);
  if (mantissa.rfind("-0.", 0) == 0) mantissa.erase(1, 1);
  return mantissa + exponent;
}

// Decimal digits of |x| rounded half away from zero to `decimals` places, as integer and fraction
// digit strings. The value is first taken to 15 significant digits, so that
// 2.675 counts as 2.675 and not as the binary value below it.
void RoundedDigits(double ax, int decimals, std::string& intDigits, std::string& fracDigits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", ax);  // d.dddddddddddddde+XX
  const std::string_view s(buf);
  auto e = s.find('e');
  int exp10 = std::atoi(buf + e + 1);
  std::string digits;
  for (std::size_t i = 0; i < e; ++i)
    if (s[i] != '.') digits.push_back(s[i]);
  // digits[0] has weight 10^exp10. Position of the decimal point: after exp10 + 1 digits.
  int pointPos = exp10 + 1;
  if (pointPos < 0) {
    digits.insert(0, static_cast<std::size_t>(-pointPos), '0');
    pointPos = 0;
  }
  if (static_cast<int>(digits.size()) < pointPos + decimals + 1)
    digits.append(static_cast<std::size_t>(pointPos + decimals + 1 - static_cast<int>(digits.size())), '0');
  int keep = pointPos + decimals;
  bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
  digits.resize(static_cast<std::size_t>(keep));
  if (roundUp) {
    int i = keep - 1;
    while (i >= 0) {
      if (digits[static_cast<std::size_t>(i)] == '9') {
        digits[static_cast<std::size_t>(i)] = '0';
        --i;
      } else {
        ++digits[static_cast<std::size_t>(i)];
        break;
      }
    }
    if (i < 0) {
      digits.insert(0, 1, '1');
      ++pointPos;
    }
  }
  intDigits = digits.substr(0, static_cast<std::size_t>(pointPos));
  fracDigits = digits.substr(static_cast<std::size_t>(pointPos));
  std::size_t nz = intDigits.find_first_not_of('0');
  intDigits = nz == std::string::npos ? "" : intDigits.substr(nz);
}

bool IsPlaceholder(char c) { return c == '0' || c == '#' || c == '.' || c == ','; }

std::string FormatSection(double ax, std::string_view pattern, bool negative) {
  std::size_t first = std::string_view::npos, last = std::string_view::npos;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (IsPlaceholder(pattern[i])) {
      if (first == std::string_view::npos) first = i;
      last = i;
    }
  }
  if (pattern.find('%') != std::string_view::npos) ax *= 100.0;
  if (first == std::string_view::npos) return std::string(negative ? "-" : "") + std::string(pattern);
  std::string_view prefix = pattern.substr(0, first);
  std::string_view suffix = pattern.substr(last + 1);
  std::string_view core = pattern.substr(first, last - first + 1);
  auto dot = core.find('.');
  std::string_view intPat = core.substr(0, dot);
  std::string_view fracPat = dot == std::string_view::npos ? std::string_view() : core.substr(dot + 1);
  int minInt = 0;
  bool grouping = false;
  for (char c : intPat) {
    if (c == '0') ++minInt;
    if (c == ',') grouping = true;
  }
  int decimals = 0, required = 0;
  for (char c : fracPat) {
    if (c == '0' || c == '#') ++decimals;
    if (c == '0') required = decimals;
  }
  std::string intDigits, fracDigits;
  RoundedDigits(ax, decimals, intDigits, fracDigits);
  while (static_cast<int>(fracDigits.size()) > required && !fracDigits.empty() && fracDigits.back() == '0')
    fracDigits.pop_back();
  while (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(0, 1, '0');
  if (grouping && intDigits.size() > 3) {
    std::string grouped;
    int count = 0;
    for (auto it = intDigits.rbegin(); it != intDigits.rend(); ++it) {
      if (count > 0 && count % 3 == 0) grouped.insert(0, 1, ',');
      grouped.insert(0, 1, *it);
      ++count;
    }
    intDigits = grouped;
  }
  bool isZero = intDigits.find_first_not_of("0,") == std::string::npos &&
                fracDigits.find_first_not_of('0') == std::string::npos;
  std::string out;
  if (negative && !isZero) out += "-";
  out += prefix;
  out += intDigits;
  if (dot != std::string_view::npos) {
    out += ".";
    out += fracDigits;
  }
  out += suffix;
  return out;
}

}  // namespace

std::string Str(double x) {
  std::string s = NumberText(x, 15);
  return x >= 0 ? " " + s : s;
}
std::string Str(float x) {
  std::string s = NumberText(static_cast<double>(x), 7);
  return x >= 0 ? " " + s : s;
}
std::string Str(std::int64_t x) { return x >= 0 ? " " + std::to_string(x) : std::to_string(x); }
std::string CStr(double x) { return NumberText(x, 15); }
std::string CStr(float x) { return NumberText(static_cast<double>(x), 7); }

double Val(std::string_view text) {
  std::string s;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    s.push_back(c);
  }
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
    long long v = 0;
    for (std::size_t i = 2; i < s.size(); ++i) {
      int d;
      char c = s[i];
      if (c >= '0' && c <= '9')
        d = c - '0';
      else if (base == 16 && c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
      else if (base == 16 && c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
      else
        break;
      if (d >= base) break;
      v = v * base + d;
    }
    return static_cast<double>(v);
  }
  std::size_t i = 0;
  std::string num;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
  bool digits = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    num.push_back(s[i++]);
    digits = true;
  }
  if (i < s.size() && s[i] == '.') {
    num.push_back(s[i++]);
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      num.push_back(s[i++]);
      digits = true;
    }
  }
  if (!digits) return 0.0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    std::string ex = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex.push_back(s[j++]);
    bool expDigits = false;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
      ex.push_back(s[j++]);
      expDigits = true;
    }
    if (expDigits) num += ex;
  }
  return std::strtod(num.c_str(), nullptr);
}

std::string Format(double x, std::string_view pattern) {
  // The sections for positive, negative and zero values; any after the third are not read.
  std::array<std::string_view, 3> sections;
  std::size_t count = 0, start = 0;
  for (std::size_t i = 0; i <= pattern.size() && count < sections.size(); ++i) {
    if (i == pattern.size() || pattern[i] == ';') {
      sections[count++] = pattern.substr(start, i - start);
      start = i + 1;
    }
  }
  if (x < 0 && count >= 2) return FormatSection(-x, sections[1], false);
  if (x == 0 && count >= 3) return FormatSection(0, sections[2], false);
  return FormatSection(std::fabs(x), sections[0], x < 0);
}

std::size_t CharCount(std::string_view utf8) {
  // Every byte but a continuation byte (10xxxxxx) starts a character. Eight bytes at a time: a byte's
  // top bit set and the bit below it clear marks a continuation byte, and the marks are summed by one
  // multiplication.
  constexpr std::uint64_t kTops = 0x8080808080808080ull, kOnes = 0x0101010101010101ull;
  const char* at = utf8.data();
  std::size_t left = utf8.size(), continuations = 0;
  for (; left >= 8; left -= 8, at += 8) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    continuations += (((word & ~(word << 1) & kTops) >> 7) * kOnes) >> 56;
  }
  for (; left > 0; --left, ++at)
    if ((static_cast<unsigned char>(*at) & 0xC0) == 0x80) ++continuations;
  return utf8.size() - continuations;
}

namespace {
// Byte offset of the first `count` characters of UTF-8 text.
std::size_t ByteOffset(std::string_view s, std::size_t count) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (chars == count) return i;
      ++chars;
    }
  }
  return s.size();
}
}  // namespace

std::string RightField(std::string_view text, std::size_t w) {
  std::size_t n = CharCount(text);
  if (n >= w) return std::string(text.substr(ByteOffset(text, n - w)));
  return std::string(w - n, ' ') + std::string(text);
}

std::string LeftField(std::string_view text, std::size_t w) {
  std::size_t n = CharCount(text);
  if (n >= w) return std::string(text.substr(0, ByteOffset(text, w)));
  return std::string(text) + std::string(w - n, ' ');
}

std::size_t PrintLine::column() {
  // The characters of the line up to countedEnd_ are known; only the text added since is counted.
  if (countedEnd_ < lineStart_) {
    countedEnd_ = lineStart_;
    countedChars_ = 0;
  }
  countedChars_ += CharCount(std::string_view(text_).substr(countedEnd_));
  countedEnd_ = text_.size();
  return countedChars_ + 1;
}

PrintLine& PrintLine::tab(int n) {
  std::size_t target = n < 1 ? 1 : static_cast<std::size_t>(n);
  std::size_t col = column();
  if (col > target) {
    text_ += '\n';
    lineStart_ = text_.size();
    col = 1;
  }
  if (col < target) text_.append(target - col, ' ');
  return *this;
}

PrintLine& PrintLine::text(std::string_view s) {
  // The text before holds no line break after lineStart_: only the new text is searched.
  if (std::memchr(s.data(), '\n', s.size()) != nullptr) lineStart_ = text_.size() + s.rfind('\n') + 1;
  text_ += s;
  return *this;
}

namespace {

// The other case of code point c of Latin-1 or Latin Extended-A (upper when `upper`), or c itself.
char32_t OtherCase(char32_t c, bool upper) {
  if (upper) {
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
  } else {
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x178) return 0xFF;
  }
  // Latin Extended-A: pairs of upper then lower, odd-first in the two runs from U+0139 and U+0179.
  const bool oddFirst = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  const bool evenFirst = (c >= 0x100 && c <= 0x137 && c != 0x130 && c != 0x131) || (c >= 0x14A && c <= 0x177);
  if (!oddFirst && !evenFirst) return c;
  const bool isUpper = (c % 2 == 1) == oddFirst;
  if (upper && !isUpper) return c - 1;
  if (!upper && isUpper) return c + 1;
  return c;
}

std::string ChangeCase(std::string_view s, bool upper) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      const bool change = upper ? (b >= 'a' && b <= 'z') : (b >= 'A' && b <= 'Z');
      out += change ? static_cast<char>(upper ? b - 'a' + 'A' : b - 'A' + 'a') : static_cast<char>(b);
      continue;
    }
    // Letters of the two blocks are two-byte sequences; anything else is copied as it stands.
    const bool twoBytes =
        b >= 0xC2 && b <= 0xDF && i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80;
    if (!twoBytes) {
      out += static_cast<char>(b);
      continue;
    }
    const char32_t c = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
    const char32_t o = OtherCase(c, upper);
    out += static_cast<char>(0xC0 | (o >> 6));
    out += static_cast<char>(0x80 | (o & 0x3F));
    ++i;
  }
  return out;
}

}  // namespace

std::string UCase(std::string_view s) { return ChangeCase(s, true); }
std::string LCase(std::string_view s) { return ChangeCase(s, false); }
std::string_view RTrimView(std::string_view s) {
  const std::size_t e = s.find_last_not_of(' ');
  return e == std::string_view::npos ? std::string_view() : s.substr(0, e + 1);
}
std::string_view LTrimView(std::string_view s) {
  const std::size_t b = s.find_first_not_of(' ');
  return b == std::string_view::npos ? std::string_view() : s.substr(b);
}
std::string_view TrimView(std::string_view s) { return LTrimView(RTrimView(s)); }
std::string RTrim(std::string_view s) { return std::string(RTrimView(s)); }
std::string LTrim(std::string_view s) { return std::string(LTrimView(s)); }
std::string Trim(std::string_view s) { return std::string(TrimView(s)); }
std::string Left(std::string_view s, std::size_t n) { return std::string(s.substr(0, ByteOffset(s, n))); }
std::string Right(std::string_view s, std::size_t n) {
  std::size_t c = CharCount(s);
  return c <= n ? std::string(s) : std::string(s.substr(ByteOffset(s, c - n)));
}

}  // namespace numtext
