// The tagged names the finders write into the event log hold what the field's own conversion stores.
#include "engine/coach/tagged_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(TaggedText, TheFieldHoldsWhatItsOwnConversionStoresForPlainCutAndAccentedNames) {
  // Short, exactly filling, cut, empty, accented (UTF-8) and with a byte Windows-1252 lacks.
  const std::string names[] = {"Smith", "Abdul-Jabbar Kareem", "Oluwadamilare Abdul-Jabbar-Smith",
                               "",      "M\xC3\xBCller",       "Zh\xE2\x80\x8Bou"};
  for (const std::string& name : names) {
    FixedText<25> fast, converted;
    std::memset(fast.bytes, 'x', sizeof fast.bytes);
    coach::SetTaggedText(fast, "R:", name);
    converted.set("R:" + name);
    EXPECT_EQ(std::string(fast.bytes, sizeof fast.bytes),
              std::string(converted.bytes, sizeof converted.bytes))
        << name;
  }
  FixedText<25> field;
  coach::SetTaggedText(field, "A:", "Smith");
  EXPECT_EQ(std::string(field.bytes, sizeof field.bytes), "A:Smith                  ");
}

}  // namespace
