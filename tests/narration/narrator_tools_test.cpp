// The narrators' character counts and left parts read as the number helpers give them.
#include "narration/narrator_tools.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/numtext.h"

namespace {

// Empty, plain, two- and three-byte characters at the start, inside and at the end, and a text
// longer than the limits asked.
TEST(NarratorTools, CharacterLimitsAndLeftPartsCountCharactersNotBytes) {
  const std::string_view texts[] = {"",
                                    "Lee",
                                    "Smith",
                                    "M\xc3\xbcller",
                                    "\xc3\xa9t\xc3\xa9",
                                    "\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac",
                                    "Jos\xc3\xa9",
                                    "to Jefferson at the top of the key"};
  for (std::string_view text : texts) {
    for (std::size_t n = 0; n <= 14; ++n) {
      EXPECT_EQ(narrate::MoreCharsThan(text, n), numtext::CharCount(text) > n) << text << " " << n;
      EXPECT_EQ(narrate::LeftView(text, n), numtext::Left(text, n)) << text << " " << n;
    }
  }
}

}  // namespace
