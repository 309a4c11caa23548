// The narrators' field texts read as the field's own trimmed() and rtrimmed() read it.
#include "narration/field_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

FixedText<8> Field(const char (&bytes)[9]) {
  FixedText<8> f;
  std::memcpy(f.bytes, bytes, 8);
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

}  // namespace
