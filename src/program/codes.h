// The step's text codes (play result, call, ...) tested against the codes the engine spells
// out. The length is compared first and the bytes of a code known at compile time inline, where a
// std::string compared with a literal goes through a library compare for every test.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace codes {

// Whether `text` is exactly `code`.
template <std::size_t N>
constexpr bool Is(std::string_view text, const char (&code)[N]) {
  return text.size() == N - 1 && std::memcmp(text.data(), code, N - 1) == 0;
}

// Whether `text` is one of the codes.
template <std::size_t... N>
constexpr bool OneOf(std::string_view text, const char (&... code)[N]) {
  return (Is(text, code) || ...);
}

// Whether the typed code `value` is one of the codes.
template <class Code, class... Codes>
requires std::is_enum_v<Code>
constexpr bool OneOf(Code value, Codes... code) { return ((value == code) || ...); }

}  // namespace codes
