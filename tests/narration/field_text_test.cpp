// The narrators' field texts read as the field's own trimmed() and rtrimmed() read it.
#include "narration/field_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "narration/narrator_tools.h"

namespace {

FixedText<8> Field(const char (&bytes)[9]) {
  FixedText<8> f;
  std::memcpy(f.bytes, bytes, 8);
  return f;
}

// A field of N bytes holding `bytes` and blanks after them.
template <std::size_t N>
FixedText<N> PaddedField(std::string_view bytes) {
  FixedText<N> f;
  std::memset(f.bytes, ' ', N);
  std::memcpy(f.bytes, bytes.data(), bytes.size());
  return f;
}

TEST(FieldText, ReadsAsTheFieldsOwnTrimmedTexts) {
  // Blanks, zero bytes (a field never written) at the ends and inside, Windows-1252 letters, all blank.
  const FixedText<8> cases[] = {Field("Smith   "),
                                Field("  Lee   "),
                                Field("Van Horn"),
                                Field("O\0Neal\0\0"),
                                Field("\0\0Bird  "),
                                Field("M\xfcller  "),
                                Field(" \x8a"
                                      "eff   "),
                                Field("        "),
                                Field("\0\0\0\0\0\0\0\0")};
  for (const FixedText<8>& f : cases) {
    EXPECT_EQ(narrate::Trimmed(f), f.trimmed());
    EXPECT_EQ(narrate::Rtrimmed(f), f.rtrimmed());
  }
  EXPECT_EQ(narrate::Trimmed(Field("O\0Neal\0\0")), "O Neal");
  EXPECT_EQ(narrate::Rtrimmed(Field("  Lee   ")), "  Lee");
  EXPECT_EQ(narrate::Trimmed(Field("M\xfcller  ")), "M\xc3\xbcller");
}

// Fields longer than 16 bytes are scanned in two parts: the text's ends, a zero byte and a
// Windows-1252 letter on either side of byte 16 read as the field's own texts say.
TEST(FieldText, LongFieldsReadAsTheFieldsOwnTrimmedTexts) {
  using namespace std::string_literals;
  const std::string cases[] = {"Los Angeles Lakers"s,        "                 x"s,
                               "x"s + std::string(31, '\0'), "Golden State\0\0\0\0Warriors"s,
                               "                \xe9t\xe9"s, "abcdefghijklmnopqrstuvwxyz012345"s,
                               std::string(32, '\0'),        "               a\0b  "s};
  for (const std::string& bytes : cases) {
    const FixedText<32> f = PaddedField<32>(bytes);
    EXPECT_EQ(narrate::Trimmed(f), f.trimmed());
    EXPECT_EQ(narrate::Rtrimmed(f), f.rtrimmed());
    FixedText<20> g;
    std::memcpy(g.bytes, f.bytes, 20);
    EXPECT_EQ(narrate::Trimmed(g), g.trimmed());
    EXPECT_EQ(narrate::Rtrimmed(g), g.rtrimmed());
  }
}

// Two fields read the same without trailing blanks exactly when their own rtrimmed() texts are equal:
// zero bytes read as blanks, a difference past byte 16, fields of different lengths.
TEST(FieldText, FieldsCompareAsTheirOwnRtrimmedTexts) {
  using namespace std::string_literals;
  const std::string texts[] = {"Boston"s,
                               "Boston\0\0"s,
                               " Boston"s,
                               "Bos ton"s,
                               "Bos\0ton"s,
                               "Celtics"s,
                               ""s,
                               std::string(20, '\0'),
                               "Golden State Warr"s,
                               "Golden State Warx"s,
                               "M\xfcnchen"s,
                               "M\xdcnchen"s};
  for (const std::string& a : texts) {
    for (const std::string& b : texts) {
      const FixedText<20> x = PaddedField<20>(a), y = PaddedField<20>(b);
      EXPECT_EQ(narrate::SameRtrimmed(x, y), x.rtrimmed() == y.rtrimmed()) << a << " / " << b;
      FixedText<15> z;
      std::memcpy(z.bytes, y.bytes, 15);
      EXPECT_EQ(narrate::SameRtrimmed(x, z), x.rtrimmed() == z.rtrimmed()) << a << " / " << b;
    }
  }
}

// A text reads as a field's own trimmed() text exactly when the two are equal: blanks at both ends,
// zero bytes at the ends and inside, Windows-1252 letters, an all-blank field.
TEST(FieldText, ATextComparesAsTheFieldsOwnTrimmedText) {
  using namespace std::string_literals;
  const std::string fields[] = {"Boston"s, "  Boston  "s, "Bos\0ton"s, "\0\0Boston\0"s,
                                ""s,       "M\xfcnchen"s, "New York"s, "New  York"s};
  const std::string texts[] = {"Boston",     "Bos ton",  "",       "M\xc3\xbcnchen",
                               "M\xfcnchen", "New York", " Boston"};
  for (const std::string& bytes : fields) {
    const FixedText<20> f = PaddedField<20>(bytes);
    for (const std::string& text : texts)
      EXPECT_EQ(narrate::SameTrimmed(text, f), text == f.trimmed()) << bytes << " / " << text;
  }
}

}  // namespace
