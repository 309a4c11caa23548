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
  std::string str() const { return Converted(bytes, N); }
  // The text without trailing blanks.
  std::string rtrimmed() const {
    std::size_t end = N;
    while (end > 0 && Blankish(bytes[end - 1])) --end;
    return Converted(bytes, end);
  }
  // The text without leading and trailing blanks. Blanks are the same byte in both encodings, so the
  // stored bytes are trimmed first and only the rest is converted.
  std::string trimmed() const {
    const std::string_view kept = TrimmedBytes(bytes, N);
    return Converted(kept.data(), kept.size());
  }
  bool isBlank() const {
    for (char c : bytes) {
      if (c != ' ' && c != '\0') return false;
    }
    return true;
  }
  // True when the two fields give the same trimmed() text, found on the stored bytes (a zero byte reads
  // as a blank; the conversion to UTF-8 maps each byte to its own character).
  template <std::size_t M>
  bool sameTrimmed(const FixedText<M>& other) const {
    const std::string_view a = TrimmedBytes(bytes, N), b = TrimmedBytes(other.bytes, M);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i] && !(Blankish(a[i]) && Blankish(b[i]))) return false;
    }
    return true;
  }

  static constexpr std::size_t size() { return N; }

 private:
  static constexpr bool Blankish(char c) { return c == ' ' || c == '\0'; }
  // Stored bytes as UTF-8, a zero byte read as a blank.
  static std::string Converted(const char* data, std::size_t n) {
    if (std::memchr(data, '\0', n) == nullptr) return base::Cp1252ToUtf8(std::string_view(data, n));
    std::string raw(data, n);
    for (char& c : raw) {
      if (c == '\0') c = ' ';
    }
    return base::Cp1252ToUtf8(raw);
  }
  static std::string_view TrimmedBytes(const char* data, std::size_t n) {
    std::size_t begin = 0, end = n;
    while (end > 0 && Blankish(data[end - 1])) --end;
    while (begin < end && Blankish(data[begin])) ++begin;
    return std::string_view(data + begin, end - begin);
  }
};

template <std::size_t N>
bool operator==(const FixedText<N>& a, const FixedText<N>& b) {
  return std::memcmp(a.bytes, b.bytes, N) == 0;
}
