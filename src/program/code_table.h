// The lookup shared by the typed codes that are stored as text: a table of texts indexed by the
// enum's values gives the value a stored text names.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The value of E whose entry in `table` has the text `code` (textOf gives an entry's text); none when
// no entry has it.
template <class E, class Table, class TextOf>
constexpr std::optional<E> ValueOfCode(const Table& table, std::string_view code, TextOf textOf) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (textOf(table[i]) == code) return static_cast<E>(i);
  }
  return std::nullopt;
}

// The same for a table of the texts themselves.
template <class E, class Table>
constexpr std::optional<E> ValueOfCode(const Table& table, std::string_view code) {
  return ValueOfCode<E>(table, code, [](std::string_view text) { return text; });
}
