// FixedText<N>: a fixed-width text field of a record, N bytes of Windows-1252 as stored on disk.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "base/cp1252.h"

template <std::size_t N>
struct FixedText {
  char bytes[N];

  // Stores UTF-8 text, converted to Windows-1252, cut or padded with blanks to N bytes.
  void set(std::string_view utf8) {
    std::string raw = base::Utf8ToCp1252(utf8);
    std::size_t n = raw.size() < N ? raw.size() : N;
    std::memcpy(bytes, raw.data(), n);
    std::memset(bytes + n, ' ', N - n);
  }
  FixedText& operator=(std::string_view utf8) {
    set(utf8);
    return *this;
  }

  // Fills the field with blanks.
  void clear() { std::memset(bytes, ' ', N); }

  // All N characters as UTF-8, trailing blanks included. Zero bytes (a field never written) read as
  // blanks, so that a field from an empty record is a blank field.
  std::string str() const {
    std::string raw(bytes, N);
    for (char& c : raw) {
      if (c == '\0') c = ' ';
    }
    return base::Cp1252ToUtf8(raw);
  }
  // The text without trailing blanks.
  std::string rtrimmed() const {
    std::string s = str();
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  // The text without leading and trailing blanks.
  std::string trimmed() const {
    std::string s = rtrimmed();
    s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
    return s;
  }
  bool isBlank() const { return trimmed().empty(); }

  static constexpr std::size_t size() { return N; }
};

template <std::size_t N>
bool operator==(const FixedText<N>& a, const FixedText<N>& b) {
  return std::memcmp(a.bytes, b.bytes, N) == 0;
}
