// The typed play codes in tests: a result named by its code, and the code printed when an expectation
// on a result fails.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string_view>

#include "program/play_result.h"

// The result whose code is `code`; a text that is no result code fails the test.
inline PlayResult Result(std::string_view code) {
  const std::optional<PlayResult> r = PlayResultFromCode(code);
  EXPECT_TRUE(r.has_value()) << "no result code: " << code;
  return r.value_or(PlayResult::None);
}

inline void PrintTo(PlayResult r, std::ostream* os) { *os << '"' << PlayResultCode(r) << '"'; }
