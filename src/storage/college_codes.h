// The built-in table of the colleges list's college codes and the college name stored for each.
#pragma once

#include <span>
#include <string_view>

namespace ZQLOAD {

struct CollegeCode {
  std::string_view code;  // lower case, 3 to 10 characters, all different
  std::string_view name;  // a few names serve more than one code; some are longer than the field
};

// All rows in the table's order.
std::span<const CollegeCode> CollegeCodeTable();

// The name stored for `code`, compared exactly (case matters); empty when the code is not in the table.
std::string_view CollegeNameForCode(std::string_view code);

}  // namespace ZQLOAD
