#include "program/coach_draws.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "base/numtext.h"

namespace coach {

namespace {

// The field's text as FixedText::trimmed gives it (zero bytes read as blanks, leading and trailing
// blanks dropped), written into `buf`, when every byte is ASCII: then the conversion to UTF-8 changes
// nothing and no string needs building. Empty when a byte is not ASCII.
template <std::size_t N>
std::optional<std::string_view> AsciiTrimmed(const FixedText<N>& field, char (&buf)[N]) {
  if constexpr (N > 8 && N <= 16) {
    // The field as two overlapping words: a high bit in either is a byte that is not ASCII; without a
    // zero byte the bytes are the text as they stand.
    std::uint64_t head, tail;
    std::memcpy(&head, field.bytes, 8);
    std::memcpy(&tail, field.bytes + N - 8, 8);
    constexpr std::uint64_t kLow = 0x0101010101010101u, kHigh = 0x8080808080808080u;
    if (((head | tail) & kHigh) != 0) return std::nullopt;
    const auto hasZero = [](std::uint64_t w) { return ((w - kLow) & ~w & kHigh) != 0; };
    if (!hasZero(head) && !hasZero(tail)) {
      std::memcpy(buf, field.bytes, N);
      std::size_t b = 0, e = N;
      while (e > 0 && buf[e - 1] == ' ') --e;
      while (b < e && buf[b] == ' ') ++b;
      return std::string_view(buf + b, e - b);
    }
  }
  for (std::size_t i = 0; i < N; ++i) {
    const char c = field.bytes[i];
    if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
    buf[i] = c == '\0' ? ' ' : c;
  }
  std::size_t b = 0, e = N;
  while (e > 0 && buf[e - 1] == ' ') --e;
  while (b < e && buf[b] == ' ') ++b;
  return std::string_view(buf + b, e - b);
}

}  // namespace

std::string CompletedSurname(const Program& p, const std::string& name) {
  for (const auto& [cut, full] : p.session.coach.CutSurnames) {
    if (name == cut) return full;
  }
  return name;
}

std::string CompletedSurname(const Program& p, std::string&& name) {
  for (const auto& [cut, full] : p.session.coach.CutSurnames) {
    if (name == cut) return full;
  }
  return std::move(name);
}

std::string CorrectedName(const Program& p, const PlayerRecord& player) {
  char lastBytes[sizeof player.LastName.bytes], firstBytes[sizeof player.FirstName.bytes];
  const auto last = AsciiTrimmed(player.LastName, lastBytes);
  // The first name counts only against the single names: without any, the surname alone decides.
  if (last && p.session.coach.SingleNames.empty()) {
    for (const auto& [cut, full] : p.session.coach.CutSurnames) {
      if (*last == cut) return full;
    }
    return std::string(*last);
  }
  const auto first = AsciiTrimmed(player.FirstName, firstBytes);
  if (last && first) {
    for (const std::string& single : p.session.coach.SingleNames) {
      if (*first == single) return single;
    }
    for (const auto& [cut, full] : p.session.coach.CutSurnames) {
      if (*last == cut) return full;
    }
    return std::string(*last);
  }
  std::string name = CompletedSurname(p, player.LastName.trimmed());
  const std::string firstName = player.FirstName.trimmed();
  for (const std::string& single : p.session.coach.SingleNames) {
    if (firstName == single) return single;
  }
  return name;
}

}  // namespace coach
