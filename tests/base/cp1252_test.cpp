#include "base/cp1252.h"

#include <gtest/gtest.h>

#include <string>

// Plain ASCII is copied whole; any byte above 0x7F, at the start, in the middle or at the end, turns
// into its UTF-8 form and the ASCII around it is kept in place.
TEST(Cp1252Text, ConvertsToUtf8AndBack) {
  struct Case {
    std::string cp1252;
    std::string utf8;
  };
  for (const Case& c :
       {Case{"", ""},
        {"Smith     ", "Smith     "},
        {"Ab\x80"
         "c\xE9",
         "Ab\xE2\x82\xAC"
         "c\xC3\xA9"},
        {"\x93Hi\x94", "\xE2\x80\x9CHi\xE2\x80\x9D"},
        {"Jos\xE9 ", "Jos\xC3\xA9 "},
        // Long runs of ASCII, with the first other byte inside, at the end of and
        // past the first eight bytes.
        {"Raptors\x85", "Raptors\xE2\x80\xA6"},
        {"Trail Bl\xE9", "Trail Bl\xC3\xA9"},
        {"Golden State Warriors \x80 and more", "Golden State Warriors \xE2\x82\xAC and more"},
        {"1234567890123456 points", "1234567890123456 points"}}) {
    EXPECT_EQ(base::Cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
    EXPECT_EQ(base::Utf8ToCp1252(c.utf8), c.cp1252) << c.cp1252;
  }
}
