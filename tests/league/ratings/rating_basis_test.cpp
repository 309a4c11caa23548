#include "league/ratings/rating_basis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rating_fixture.h"
#include "storage/era_lookup.h"

namespace {

using zqratings::StoreByte;
using zqratings::Tenths;

TEST(RatingBasis, StoredBytesRoundHalvesToEvenAndTenthsRoundHalvesUp) {
  for (auto [v, expected] : {std::pair{6.5, 6}, {7.5, 8}, {7.49, 7}, {300.0, 255}, {-3.0, 0}}) {
    std::uint8_t field = 99;
    StoreByte(field, v);
    EXPECT_EQ(field, expected) << v;
  }
  EXPECT_EQ(Tenths(44.9), 4);
  EXPECT_EQ(Tenths(45), 5);
}

TEST(RatingBasis, AValueThatIsNotANumberLeavesTheField) {
  std::uint8_t field = 7;
  StoreByte(field, std::numeric_limits<double>::quiet_NaN());
  StoreByte(field, std::numeric_limits<double>::infinity());
  EXPECT_EQ(field, 7);
}

TEST(RatingBasis, EraYearKeepsTheTableAndTakesTheCallersRowPastIt) {
  EXPECT_EQ(ZQLOAD::EraYear(1930, 2012), 1946);
  EXPECT_EQ(ZQLOAD::EraYear(1946, 2012), 1946);
  EXPECT_EQ(ZQLOAD::EraYear(2050, 2012), 2050);
  EXPECT_EQ(ZQLOAD::EraYear(2060, 2012), 2012);
  EXPECT_EQ(ZQLOAD::EraYear(2060, 2014), 2014);
}

class CallerFactorsTest : public RatingTest {};

TEST_F(CallerFactorsTest, MenKeepTheEraAndProWomenPlay40Minutes) {
  struct Case {
    const char* sex;
    const char* type;
    double attempts, fouls, twos, threes, length;
  };
  for (const Case c :
       {Case{"M", "P", 1, 1, 1, 1, 1}, Case{"W", "P", 0.79, 0.92, 0.95, 0.94, 40.0 / 48},
        Case{"W", "C", 0.79, 0.92, 0.95, 0.94, 1}, Case{"W", "O", 0.79, 0.92, 0.95, 0.94, 1}}) {
    player().Sex.set(c.sex);
    player().PlayerType.set(c.type);
    zqratings::SetCallerFactors(p.ratings, player());
    EXPECT_DOUBLE_EQ(p.ratings.UsageAttemptFactor, c.attempts);
    EXPECT_DOUBLE_EQ(p.ratings.UsageFreeThrowFactor, c.fouls);
    EXPECT_DOUBLE_EQ(p.ratings.TwoPointPctFactor, c.twos);
    EXPECT_DOUBLE_EQ(p.ratings.ThreePointPctFactor, c.threes);
    EXPECT_DOUBLE_EQ(p.ratings.GameLengthFactor, c.length);
  }
}

TEST_F(CallerFactorsTest, TheEraRowIsMissingOutsideTheTable) {
  EXPECT_EQ(zqratings::EraOf(p, false, 1945), nullptr);
  EXPECT_EQ(zqratings::EraOf(p, true, 2051), nullptr);
  EXPECT_EQ(zqratings::EraOf(p, true, 1990), &p.era.EraCollege(1990));
}

}  // namespace
