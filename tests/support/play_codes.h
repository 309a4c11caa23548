// The typed play codes in tests: a result or a call named by its code, and the code printed when an
// expectation on one fails.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string_view>

#include "program/offense_call.h"
#include "program/play_result.h"

// The result whose code is `code`; a text that is no result code fails the test.
inline PlayResult Result(std::string_view code) {
  const std::optional<PlayResult> r = PlayResultFromCode(code);
  EXPECT_TRUE(r.has_value()) << "no result code: " << code;
  return r.value_or(PlayResult::None);
}

inline void PrintTo(PlayResult r, std::ostream* os) { *os << '"' << PlayResultCode(r) << '"'; }

// The call whose code is `code`; a text that is no call code fails the test.
inline OffenseCall Call(std::string_view code) {
  const std::optional<OffenseCall> c = OffenseCallFromCode(code);
  EXPECT_TRUE(c.has_value()) << "no call code: " << code;
  return c.value_or(OffenseCall::None);
}

inline void PrintTo(OffenseCall c, std::ostream* os) { *os << '"' << OffenseCallCode(c) << '"'; }
