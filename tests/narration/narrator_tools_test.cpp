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

// With a two- or three-byte character at every place of texts of every length to 44 bytes, stray
// continuing bytes and bytes with the top bit alone set, the limits around the text's length read as
// numtext::CharCount counts.
TEST(NarratorTools, CharacterCountsAgreeWithTheNumberHelperAtEveryLengthAndPlace) {
  const std::string_view marks[] = {"\xc3\xa9", "\xe2\x82\xac", "\x80", "\xbf\x80", "\xff", "\x7f"};
  for (std::size_t length = 0; length <= 44; ++length) {
    for (std::string_view mark : marks) {
      for (std::size_t at = 0; at <= length; ++at) {
        std::string text(length, 'a');
        text.insert(at, mark);
        for (std::size_t n : {length - (length > 0 ? 1 : 0), length, length + 1}) {
          ASSERT_EQ(narrate::MoreCharsThan(text, n), numtext::CharCount(text) > n) << length << " " << at;
        }
      }
    }
  }
}

}  // namespace
