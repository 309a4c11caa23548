#include "program/offense_call.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

constexpr struct {
  OffenseCall call;
  std::string_view text;
} kCalls[] = {
    {OffenseCall::None, ""},
    {OffenseCall::Inside, "INSIDE"},
    {OffenseCall::Outside, "OUTSIDE"},
    {OffenseCall::Three, "THREE"},
    {OffenseCall::Fastbreak, "FASTBREAK"},
    {OffenseCall::Drive, "DRIVE"},
    {OffenseCall::OffensiveRebound, "OFFREB"},
    {OffenseCall::HoldBall, "HOLD BALL"},
    {OffenseCall::Burn, "BURN"},
    {OffenseCall::Pass, "PASS"},
    {OffenseCall::Offense, "OFFENSE"},
    {OffenseCall::EndPeriod, "ENDPERIOD"},
    {OffenseCall::Shoot1, "SHOOT1"},
    {OffenseCall::Shoot2, "SHOOT2"},
    {OffenseCall::Shoot3, "SHOOT3"},
    {OffenseCall::Shoot1And1, "SHOOT1-1"},
    {OffenseCall::Shoot2For1, "SHOOT2-1"},
    {OffenseCall::Shoot2For2, "SHOOT2-2"},
    {OffenseCall::Shoot3For2, "SHOOT3-2"},
    {OffenseCall::Shoot, "SHOOT"},
};
static_assert(std::size(kCalls) == kOffenseCallCodes.size());

TEST(OffenseCallCodes, EachCallIsStoredAsItsTextAndReadBack) {
  for (const auto& c : kCalls) {
    EXPECT_EQ(OffenseCallCode(c.call), c.text);
    EXPECT_EQ(OffenseCallFromCode(c.text), c.call) << c.text;
    EXPECT_EQ(OffenseCallLetter(c.call), c.text.empty() ? ' ' : c.text[0]) << c.text;
  }
}

TEST(OffenseCallCodes, ATextThatNamesNoCallIsRefused) {
  for (std::string_view text :
       {"inside", "HOLD", "HOLDBALL", "SHOOT4", "SHOOT1-2", " THREE", "THREE ", "OFFENSIVE", "DEFENSE"})
    EXPECT_FALSE(OffenseCallFromCode(text).has_value()) << text;
  EXPECT_FALSE(OffenseCallFromCode(std::string_view("DRIVE\0", 6)).has_value());
}

// Each predicate is the test on the texts that it stands for.
TEST(OffenseCallCodes, ThePredicatesFollowTheTexts) {
  for (const auto& c : kCalls) {
    const std::string_view t = c.text;
    EXPECT_EQ(IsFreeThrowCall(c.call), t.starts_with("SHOOT") && t != "SHOOT") << t;  // "SHOOT" is a shot
    EXPECT_EQ(IsShootTwoCall(c.call), t.starts_with("SHOOT2")) << t;
    EXPECT_EQ(IsHalfCourtCall(c.call), t == "INSIDE" || t == "OUTSIDE" || t == "THREE" || t == "DRIVE") << t;
    EXPECT_EQ(MayEndFreeThrows(c.call), t == "SHOOT1" || t == "SHOOT2-1" || t == "SHOOT1-1") << t;
  }
}

}  // namespace
