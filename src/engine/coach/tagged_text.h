// A tagged name written into a fixed text field, as the finders credit a player in the event log
// ("R:" rebounder, "A:" assister).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/fixed_text.h"

namespace coach {

// The field holds tag + name as FixedText::set stores it: byte for byte where both are plain ASCII,
// which Windows-1252 holds as it is (cut or padded with blanks to the field), and through the
// field's conversion otherwise. The plain case builds no string.
template <std::size_t N>
void SetTaggedText(FixedText<N>& field, std::string_view tag, std::string_view name) {
  bool ascii = true;
  for (const std::string_view part : {tag, name}) {
    for (const char c : part) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  }
  if (!ascii) {
    field.set(std::string(tag) + std::string(name));
    return;
  }
  std::size_t n = 0;
  for (const std::string_view part : {tag, name}) {
    const std::size_t k = std::min(part.size(), N - n);
    std::memcpy(field.bytes + n, part.data(), k);
    n += k;
  }
  std::memset(field.bytes + n, ' ', N - n);
}

}  // namespace coach
