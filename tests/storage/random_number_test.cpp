#include "storage/random_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "program/program.h"
#include "support/draws.h"

using testing_draws::Fraction;
using testing_draws::Roll;

namespace {

// The message of the mismatch that `draw` throws, or "" when it throws none.
template <class F>
std::string MismatchOf(F draw) {
  try {
    draw();
  } catch (const base::ScriptedDrawMismatch& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(RandomNumber, WholeNumbersFromOneToN) {
  Program p;
  p.rng.script({0.0f, 0.9999999f, 0.5f, 0.9999999f, 0.0f, 0.9999999f});
  EXPECT_EQ(ZQLOAD::RandomNumber(p, 1), 1);
  EXPECT_EQ(ZQLOAD::RandomNumber(p, 1), 1);
  EXPECT_EQ(ZQLOAD::RandomNumber(p, 0), 1);
  // The largest fraction below 1 never gives n + 1, even where single precision would round up.
  EXPECT_EQ(ZQLOAD::RandomNumber(p, 32767), 32767);
  EXPECT_EQ(ZQLOAD::RandomNumber(p, -3), 1);
  EXPECT_EQ(ZQLOAD::RandomNumber(p, -3), -2);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(static_cast<int>(ZQLOAD::RandomNumber(p, 6)));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(PickPhraseVariant, BandEdgesByLevel) {
  struct Case {
    int level, roll, low, high;
  };
  const Case cases[] = {
      {0, 50, 1, 1}, {0, 51, 2, 5},  {0, 90, 2, 5},     {0, 91, 6, 10}, {0, 95, 6, 10}, {0, 96, 11, 20},
      {1, 35, 1, 1}, {1, 36, 2, 5},  {1, 75, 2, 5},     {1, 76, 6, 10}, {1, 90, 6, 10}, {1, 91, 11, 20},
      {2, 20, 1, 1}, {2, 21, 2, 5},  {2, 60, 2, 5},     {2, 61, 6, 10}, {2, 80, 6, 10}, {2, 81, 11, 20},
      {3, 15, 1, 1}, {3, 16, 2, 5},  {3, 35, 2, 5},     {3, 36, 6, 10}, {3, 60, 6, 10}, {3, 61, 11, 20},
      {5, 50, 1, 1}, {99, 51, 2, 5}, {255, 96, 11, 20},
  };
  for (const Case& c : cases) {
    for (float second : {0.0f, 0.9999f}) {
      Program p;
      p.settings.QXsetup.DescriptionUsage = static_cast<std::uint8_t>(c.level);
      p.rng.script({Roll(c.roll, 100), second});
      int v = ZQLOAD::PickPhraseVariant(p, 7);
      EXPECT_EQ(v, second == 0.0f ? c.low : c.high) << "level " << c.level << " roll " << c.roll;
      // Band 1 draws once, the other bands twice.
      EXPECT_EQ(p.rng.scriptedLeft(), c.low == 1 ? 1u : 0u) << "level " << c.level << " roll " << c.roll;
    }
  }
}

TEST(PickPhraseVariant, LevelFourDrawsOnceAndSpreadsEvenly) {
  Program p;
  p.settings.QXsetup.DescriptionUsage = 4;
  p.rng.script({0.0f, 0.9999f, 0.5f});
  EXPECT_EQ(ZQLOAD::PickPhraseVariant(p), 1);
  EXPECT_EQ(ZQLOAD::PickPhraseVariant(p), 20);
  EXPECT_EQ(ZQLOAD::PickPhraseVariant(p), 11);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// A scripted draw with a bound is taken only by a draw of that bound; plain fractions go to any draw;
// the script's order and the count of draws are kept.
TEST(ScriptedDraws, BoundsAreCheckedInOrder) {
  Program p;
  p.rng.script({Roll(3, 10), 0.25f, Fraction(0.75f), 0.5f, Roll(6, 6)});
  EXPECT_EQ(ZQLOAD::RandomNumber(p, 10), 3);
  EXPECT_EQ(ZQLOAD::RandomNumber(p, 4), 2);  // plain: any bound
  EXPECT_EQ(ZQLOAD::RandomFraction(p), 0.75f);
  EXPECT_EQ(ZQLOAD::RandomFraction(p), 0.5f);  // plain: a fraction as well
  EXPECT_EQ(ZQLOAD::RandomWhole(p, 6), 6);
  EXPECT_EQ(p.rng.draws(), 5u);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(ScriptedDraws, AnotherBoundFailsNamingBoth) {
  Program p;
  p.rng.script({Roll(1, 2), Roll(3, 10), Fraction(0.5f), Roll(2, 5)});
  EXPECT_EQ(ZQLOAD::RandomNumber(p, 2), 1);
  EXPECT_EQ(MismatchOf([&] { ZQLOAD::RandomNumber(p, 5); }),
            "scripted draw 2 (fraction 0.250000) expects RandomNumber(10), but the program draws "
            "RandomNumber(5)");
  // The draw that failed took nothing: the entry waits, and the right draw takes it.
  EXPECT_EQ(p.rng.draws(), 1u);
  EXPECT_EQ(p.rng.scriptedLeft(), 3u);
  EXPECT_EQ(ZQLOAD::RandomNumber(p, 10), 3);
  EXPECT_EQ(MismatchOf([&] { ZQLOAD::RandomWhole(p, 100); }),
            "scripted draw 3 (fraction 0.500000) expects RandomFraction(), but the program draws "
            "RandomNumber(100)");
  EXPECT_EQ(ZQLOAD::RandomFraction(p), 0.5f);
  EXPECT_EQ(MismatchOf([&] { ZQLOAD::RandomFraction(p); }),
            "scripted draw 4 (fraction 0.300000) expects RandomNumber(5), but the program draws "
            "RandomFraction()");
  EXPECT_EQ(p.rng.draws(), 3u);
  EXPECT_EQ(p.rng.scriptedLeft(), 1u);
}
