#include "program/stop_point.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct Point {
  StopPoint point;
  std::string_view text;
  int period, mark;  // reached in that period when the clock is below the mark
};
// "NONE", then the stop-point menu in its order.
constexpr Point kPoints[] = {
    {StopPoint::None, "NONE", 0, 0},
    {StopPoint::EndPeriod1, "End 1st Period", 1, 1},
    {StopPoint::EndPeriod2, "End 2nd Period", 2, 1},
    {StopPoint::EndPeriod3, "End 3rd Period", 3, 1},
    {StopPoint::EndPeriod4, "End 4th Period", 4, 1},
    {StopPoint::Period1SixMinutes, "1st Period - Six Minutes", 1, 3600},
    {StopPoint::Period1TwoMinutes, "1st Period - Two Minutes", 1, 1200},
    {StopPoint::Period1OneMinute, "1st Period - One Minute", 1, 600},
    {StopPoint::Period2SixMinutes, "2nd Period - Six Minutes", 2, 3600},
    {StopPoint::Period2TwoMinutes, "2nd Period - Two Minutes", 2, 1200},
    {StopPoint::Period2OneMinute, "2nd Period - One Minute", 2, 600},
    {StopPoint::Period3SixMinutes, "3rd Period - Six Minutes", 3, 3600},
    {StopPoint::Period3TwoMinutes, "3rd Period - Two Minutes", 3, 1200},
    {StopPoint::Period3OneMinute, "3rd Period - One Minute", 3, 600},
    {StopPoint::Period4SixMinutes, "4th Period - Six Minutes", 4, 3600},
    {StopPoint::Period4TwoMinutes, "4th Period - Two Minutes", 4, 1200},
    {StopPoint::Period4OneMinute, "4th Period - One Minute", 4, 600},
    {StopPoint::Period4ThirtySeconds, "4th Period - 30 Seconds", 4, 300},
};

TEST(StopPointCodes, EachPointIsItsMenuCaptionAndReadBack) {
  int index = 0;
  for (const Point& c : kPoints) {
    EXPECT_EQ(static_cast<int>(c.point), index++) << c.text;  // the menu's order, after "NONE"
    EXPECT_EQ(StopPointCode(c.point), c.text);
    EXPECT_EQ(StopPointFromCode(c.text), c.point) << c.text;
  }
}

TEST(StopPointCodes, ATextThatIsNoCaptionNamesNoPoint) {
  for (std::string_view text :
       {"", "none", "END", "End 5th Period", "End 1st Period ", "4th Period - 30 seconds"})
    EXPECT_FALSE(StopPointFromCode(text).has_value()) << text;
}

TEST(StopPointCodes, APointIsReachedInItsPeriodWhenTheClockFallsBelowItsMark) {
  for (const Point& c : kPoints) {
    for (int period = 0; period <= 6; ++period) {
      const bool own = c.point != StopPoint::None && period == c.period;
      EXPECT_EQ(StopPointReached(c.point, period, c.mark - 1), own) << c.text << " period " << period;
      EXPECT_FALSE(StopPointReached(c.point, period, c.mark)) << c.text << " period " << period;
    }
  }
  EXPECT_FALSE(StopPointReached(StopPoint::None, 0, -1));
}

}  // namespace
