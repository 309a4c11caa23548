// Conversion between Windows-1252 bytes (as stored in league files) and UTF-8 (as used in code).
#pragma once

#include <string>
#include <string_view>

namespace base {

// Converts Windows-1252 bytes to UTF-8. Undefined code points (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to
// the C1 control character of the same value, so that every byte survives a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// Converts UTF-8 text to Windows-1252 bytes; a character that Windows-1252 cannot hold becomes '?'.
// Invalid UTF-8 sequences also become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace base
