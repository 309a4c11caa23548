#include "program/play_result.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string_view>

namespace {

// Every result reads back from its code, and no two results share one; an `Other` result has no code
// of its own (the game holds its text).
TEST(PlayResultCodes, EveryResultReadsBackFromItsOwnCode) {
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < static_cast<std::size_t>(PlayResult::Other); ++i) {
    const auto r = static_cast<PlayResult>(i);
    SCOPED_TRACE(PlayResultCode(r));
    EXPECT_EQ(PlayResultFromCode(PlayResultCode(r)), r);
    EXPECT_TRUE(seen.insert(PlayResultCode(r)).second);
  }
}

TEST(PlayResultCodes, ResultsAreStoredAsTheirCodes) {
  struct Case {
    PlayResult result;
    std::string_view code;
  } const cases[] = {{PlayResult::None, ""},
                     {PlayResult::Made, "G"},
                     {PlayResult::Missed3Fouled, "M3F"},
                     {PlayResult::Foul1And1, "F1-1"},
                     {PlayResult::Foul3For2, "F3-2"},
                     {PlayResult::DoubleFoul, "2XPF"},
                     {PlayResult::HoldBall, "HOLD BALL"},
                     {PlayResult::IllegalDefense, "ILLEGAL DEFENSE"},
                     {PlayResult::ForcedTimeout, "FORCED-TIMEOUT"},
                     {PlayResult::OffenseBasketInterference, "OFFENSE-BASKET-INTERFERENCE"},
                     {PlayResult::InOutOfBoundsOffense, "IN-OB-OFF"},
                     {PlayResult::MoveUpSteal, "MOVE-UP-ST"}};
  for (const Case& c : cases) EXPECT_EQ(PlayResultCode(c.result), c.code);
}

// A text that is no code (another case, blanks, a code cut short) names no result.
TEST(PlayResultCodes, ATextThatIsNoCodeNamesNoResult) {
  for (std::string_view text : {"g", " G", "G ", "M3FF", "OFFENSE-BASKET-INTER", "X", "BLOCK"}) {
    EXPECT_FALSE(PlayResultFromCode(text).has_value()) << text;
  }
}

// The prefix tests on the codes: "G" (made), "G3", "M" without the move up, "M3", "MOVE-UP", "LOOSE".
TEST(PlayResultCodes, TheKindsOfResultAreTheCodesWithTheirHead) {
  for (std::size_t i = 0; i < kPlayResultCodes.size(); ++i) {
    const auto r = static_cast<PlayResult>(i);
    const std::string_view code = PlayResultCode(r);
    SCOPED_TRACE(code);
    const bool moveUp = code.starts_with("MOVE-UP");
    EXPECT_EQ(IsMadeFieldGoal(r), code.starts_with("G"));
    EXPECT_EQ(IsMadeThree(r), code.starts_with("G3"));
    EXPECT_EQ(IsMissedFieldGoal(r), code.starts_with("M") && !moveUp);
    EXPECT_EQ(IsMissedThree(r), code.starts_with("M3"));
    EXPECT_EQ(IsMoveUp(r), moveUp);
    EXPECT_EQ(IsLooseBallFoul(r), code.starts_with("LOOSE"));
  }
}

}  // namespace
