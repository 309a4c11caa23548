#include "base/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

TEST(NumberTextRules, NearestRoundsHalvesToEven) {
  struct Case {
    double in;
    int out;
  };
  for (Case c : {Case{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}}) {
    EXPECT_EQ(numtext::CInt(c.in), c.out) << c.in;
    EXPECT_EQ(numtext::CLng(c.in), c.out) << c.in;
  }
  EXPECT_EQ(numtext::Int(-2.5), -3);
  EXPECT_EQ(numtext::Fix(-2.5), -2);
  EXPECT_EQ(numtext::Int(2.9), 2);
}

// The inline rounding gives what the library's nearest rounding gives, at halves, near the limits of the
// shortcut and for a spread of values.
TEST(NumberTextRules, RoundingMatchesTheLibrarysNearest) {
  std::vector<double> values = {0.5,
                                1.5,
                                -0.5,
                                -1.5,
                                2.5e9 + 0.5,
                                4503599627370495.5,
                                2251799813685247.5,
                                2251799813685248.5,
                                -2251799813685249.0,
                                1e300,
                                -1e-300,
                                0.49999999999999994,
                                123456.5,
                                -7.5};
  std::uint64_t bits = 88172645463325252ull;
  for (int i = 0; i < 100000; ++i) {
    bits ^= bits << 13;
    bits ^= bits >> 7;
    bits ^= bits << 17;
    values.push_back(static_cast<double>(static_cast<std::int64_t>(bits % 2000000001) - 1000000000) / 64.0);
  }
  for (double x : values) EXPECT_EQ(numtext::RoundHalfEven(x), std::nearbyint(x)) << x;
}

TEST(NumberTextRules, StoringIntoFieldsKeepsTheRange) {
  EXPECT_EQ(numtext::ToInt16(40000), 32767);
  EXPECT_EQ(numtext::ToInt16(-40000), -32768);
  EXPECT_EQ(numtext::ToInt16(2.5), 2);
  EXPECT_EQ(numtext::ToByte(-1), 0);
  EXPECT_EQ(numtext::ToByte(300), 255);
  EXPECT_EQ(numtext::ToByte(3.5), 4);
}

// The whole-number conversions give the library's nearest rounding held in each field's range, at halves,
// at the edges of the ranges and for a spread of values; beyond the 32-bit range and for NaN the 16-bit
// and byte values still go to the nearer end (NaN to the lowest).
TEST(NumberTextRules, WholeNumberConversionsGiveTheNearestHeldInRange) {
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5,
                                -0.5,
                                1.5,
                                2.5,
                                -2.5,
                                -0.6,
                                254.5,
                                255.5,
                                256.0,
                                32766.5,
                                32767.5,
                                -32768.5,
                                -32769.5,
                                40000.5,
                                65536.5,
                                1e9 + 0.5,
                                2147483646.5,
                                -2147483647.5,
                                0.49999999999999994,
                                std::nextafter(0.5, 1.0),
                                std::nextafter(-0.5, -1.0),
                                std::numeric_limits<double>::denorm_min()};
  for (double x = -70000; x <= 70000; x += 0.25) values.push_back(x);
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> wide(-1e6, 1e6), narrow(-2000, 2000);
  for (int i = 0; i < 100000; ++i) {
    values.push_back(wide(gen));
    values.push_back(narrow(gen));
  }
  auto held = [](double r, double lo, double hi) { return r < lo ? lo : r > hi ? hi : r; };
  for (double x : values) {
    const double r = std::nearbyint(x);
    ASSERT_EQ(numtext::CLng(x), static_cast<std::int32_t>(r)) << x;
    ASSERT_EQ(numtext::CInt(x), static_cast<std::int32_t>(r)) << x;
    ASSERT_EQ(numtext::ToInt16(x), static_cast<std::int16_t>(held(r, -32768, 32767))) << x;
    ASSERT_EQ(numtext::ToByte(x), static_cast<std::uint8_t>(held(r, 0, 255))) << x;
  }
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  for (double x : {3e9, 2147483647.6, 1e300, inf}) {
    EXPECT_EQ(numtext::ToInt16(x), 32767) << x;
    EXPECT_EQ(numtext::ToByte(x), 255) << x;
  }
  for (double x : {-3e9, -1e300, -inf, nan}) {
    EXPECT_EQ(numtext::ToInt16(x), -32768) << x;
    EXPECT_EQ(numtext::ToByte(x), 0) << x;
  }
  EXPECT_EQ(numtext::CLng(nan), INT32_MIN);
  EXPECT_EQ(numtext::CLng(3e9), INT32_MIN);
}

TEST(NumberTextRules, StrPutsABlankBeforeNonNegativeNumbers) {
  EXPECT_EQ(numtext::Str(88), " 88");
  EXPECT_EQ(numtext::Str(-3), "-3");
  EXPECT_EQ(numtext::Str(0), " 0");
  EXPECT_EQ(numtext::Str(0.5), " .5");
  EXPECT_EQ(numtext::Str(-0.25), "-.25");
  EXPECT_EQ(numtext::Str(1.5), " 1.5");
  EXPECT_EQ(numtext::Str(0.1f), " .1");
  EXPECT_EQ(numtext::CStr(12.0), "12");
}

TEST(NumberTextRules, ValReadsTheLeadingNumber) {
  struct Case {
    const char* in;
    double out;
  };
  for (Case c : {Case{"12abc", 12},
                 {"abc", 0},
                 {"", 0},
                 {" 1 2 3", 123},
                 {"-4.5x", -4.5},
                 {".5", 0.5},
                 {"1e3", 1000},
                 {"&H1F", 31},
                 {"3.", 3},
                 {"+7", 7},
                 {"1E", 1}}) {
    EXPECT_DOUBLE_EQ(numtext::Val(c.in), c.out) << c.in;
  }
}

TEST(NumberTextRules, FormatPatterns) {
  struct Case {
    double x;
    const char* pattern;
    const char* out;
  };
  for (Case c : {Case{0.4567, "#.000", ".457"},
                 {0.456, "#.000", ".456"},
                 {1.2345, "#.000", "1.235"},
                 {1, "#.000", "1.000"},
                 {0, "#.000", ".000"},
                 {5, "##0.0", "5.0"},
                 {123.45, "##0.0", "123.5"},
                 {0.04, "0.0", "0.0"},
                 {0.05, "0.0", "0.1"},
                 {2.5, "0", "3"},
                 {1234567, "#,###,##0", "1,234,567"},
                 {12, "#,###,##0", "12"},
                 {0, "#,###,##0", "0"},
                 {7, "000", "007"},
                 {1234, "000", "1234"},
                 {-3.14159, "0.00", "-3.14"},
                 {2.675, "0.00", "2.68"},
                 {0.5, "0%", "50%"},
                 {5, "#.##", "5."},
                 {5.1, "0.0#", "5.1"},
                 {5.123, "0.0#", "5.12"},
                 {-1, "0;(0)", "(1)"},
                 {0, "0;-0;zero", "zero"},
                 {99.96, "##0.0", "100.0"}}) {
    EXPECT_EQ(numtext::Format(c.x, c.pattern), c.out) << c.x << " " << c.pattern;
  }
}

TEST(NumberTextRules, FieldsKeepTheLastCharactersWhenTooLong) {
  EXPECT_EQ(numtext::RightField("12", 5), "   12");
  EXPECT_EQ(numtext::RightField("123456", 4), "3456");
  EXPECT_EQ(numtext::LeftField("ab", 4), "ab  ");
  EXPECT_EQ(numtext::LeftField("abcdef", 4), "abcd");
  EXPECT_EQ(numtext::RightField("é1", 3), " é1");  // counted in characters, not bytes
}

TEST(NumberTextRules, TabMovesToAColumnOrWrapsToTheNextLine) {
  numtext::PrintLine line;
  line.text("Name").tab(10).text("Pts").tab(15).text("Reb");
  EXPECT_EQ(line.str(), "Name     Pts  Reb");
  numtext::PrintLine wrap;
  wrap.text("A long player name").tab(10).text("22");
  EXPECT_EQ(wrap.str(), "A long player name\n         22");
  numtext::PrintLine same;
  same.text("abc").tab(4).text("d").tab(0).text("e");
  EXPECT_EQ(same.str(), "abcd\ne");
  // A line break in the text starts the columns again.
  numtext::PrintLine broken;
  broken.text("Team\nab").tab(4).text("x").text("yz\n").tab(3).text("w");
  EXPECT_EQ(broken.str(), "Team\nab xyz\n  w");
}

TEST(NumberTextRules, CharactersAreCountedNotBytes) {
  const struct {
    std::string_view text;
    std::size_t chars;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"abcdefgh", 8},
      {"abcdefgé", 8},   // the second byte of é lies past the first eight
      {"ééééééééé", 9},  // eighteen bytes
      {"Dončić scores from 3", 20},
      {"\xE2\x82\xAC\xF0\x9F\x8F\x80 Ball", 7},  // a three-byte and a four-byte character
  };
  for (const auto& c : cases) EXPECT_EQ(numtext::CharCount(c.text), c.chars) << c.text;
}

TEST(NumberTextRules, TabCountsColumnsInCharactersAcrossManyFields) {
  numtext::PrintLine line;
  line.text("Dončić").tab(10).text("ü").tab(12).text("33").tab(15).text("é").tab(16).text("x");
  EXPECT_EQ(line.str(), "Dončić   ü 33 éx");
  // After a wrap and after a line break in the text, the columns count from the new line.
  line.tab(3).text("ab").text("c\nélan").tab(6).text("y").tab(2).text("z");
  EXPECT_EQ(line.str(), "Dončić   ü 33 éx\n  abc\nélan y\n z");
}

TEST(NumberTextRules, TextHelpers) {
  EXPECT_EQ(numtext::Trim("  a b  "), "a b");
  EXPECT_EQ(numtext::UCase("zqP"), "ZQP");
  // Letters beyond ASCII change case too; other characters and bytes that are not UTF-8 stay.
  const std::pair<const char*, const char*> cases[] = {
      {"Liga ünïCödé & Co 2020", "LIGA ÜNÏCÖDÉ & CO 2020"},
      {"dončić ÿ œ š ž ß ÷ ł ı", "DONČIĆ Ÿ Œ Š Ž ß ÷ Ł ı"},
      {"\xE9t\xC3", "\xE9T\xC3"},
  };
  for (const auto& [lower, upper] : cases) {
    EXPECT_EQ(numtext::UCase(lower), upper) << lower;
  }
  EXPECT_EQ(numtext::LCase("LIGA ÜNÏCÖDÉ & CO 2020"), "liga ünïcödé & co 2020");
  EXPECT_EQ(numtext::LCase("DONČIĆ Ÿ Œ Š Ž × Ł İ"), "dončić ÿ œ š ž × ł İ");
  EXPECT_EQ(numtext::Right("ZQpbp.ZQp", 3), "ZQp");
  EXPECT_EQ(numtext::Left("ab", 5), "ab");
  EXPECT_EQ(numtext::TrimView("  passes to  "), "passes to");
  EXPECT_EQ(numtext::TrimView("   "), "");
  EXPECT_EQ(numtext::RTrimView("  passes to  "), "  passes to");
  EXPECT_EQ(numtext::RTrimView(""), "");
}
