// The byte-level tests of fixed text fields give what the field's own string accessors give.
#include "program/text_field.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

template <std::size_t N>
FixedText<N> Raw(const char (&bytes)[N + 1]) {
  FixedText<N> f;
  std::memcpy(f.bytes, bytes, N);
  return f;
}

TEST(TextFieldTest, TextIsAndAssignRtrimmedMatchTheFieldsOwnTrimming) {
  // Blanks, bytes never written, leading blanks and a Windows-1252 letter (0xE9, e acute).
  const FixedText<6> cases[] = {Raw<6>("Hawaii"),    Raw<6>("Haw   "),       Raw<6>(" Haw  "),
                                Raw<6>("Haw\0\0\0"), Raw<6>("\0\0\0\0\0\0"), Raw<6>("      "),
                                Raw<6>("Ren\xE9  "), Raw<6>("A\0B   ")};
  for (const FixedText<6>& f : cases) {
    for (const char* text : {"Hawaii", "Haw", "", "A B", "A\0B"}) {
      EXPECT_EQ(engine::TextIs(f, text), f.trimmed() == text) << f.str() << " / " << text;
    }
    std::string out = "previous text";
    engine::AssignRtrimmed(out, f);
    EXPECT_EQ(out, f.rtrimmed()) << f.str();
  }
}

TEST(TextFieldTest, LetterReadsABlankFieldAsABlank) {
  EXPECT_EQ(engine::Letter(Raw<1>("C")), 'C');
  EXPECT_EQ(engine::Letter(Raw<1>(" ")), ' ');
  EXPECT_EQ(engine::Letter(Raw<1>("\0")), ' ');
}

TEST(TextFieldTest, SetTextStoresWhatSetStores) {
  for (const char* text : {"", "ab", "exactly7", "a longer text", "Ren\xC3\xA9", "\xE2\x82\xAC 5"}) {
    FixedText<7> fast, slow;
    std::memset(fast.bytes, 'x', 7);
    std::memset(slow.bytes, 'x', 7);
    engine::SetText(fast, text);
    slow.set(text);
    EXPECT_EQ(std::string(fast.bytes, 7), std::string(slow.bytes, 7)) << text;
  }
}

}  // namespace
