#include "program/situation.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

constexpr struct {
  Situation situation;
  std::string_view text;
} kSituations[] = {
    {Situation::None, ""},
    {Situation::JumpBall1, "JUMPBALL-1"},
    {Situation::JumpBall2, "JUMPBALL-2"},
    {Situation::JumpBall, "JUMPBALL"},
    {Situation::Offense, "OFFENSE"},
    {Situation::Defense, "DEFENSE"},
    {Situation::DefenseCall, "DEFENSE-CALL"},
    {Situation::OffensiveRebound, "OFFREB"},
    {Situation::Fastbreak, "FASTBREAK"},
    {Situation::FreeThrowWait, "FREETHROW-WAIT"},
    {Situation::FreeThrowShoot, "FREETHROW-SHOOT"},
    {Situation::TimeoutDefense, "TIMEOUT-DEFENSE"},
    {Situation::TimeoutOffense, "TIMEOUT-OFFENSE"},
    {Situation::QuarterDefense, "QUARTER-DEFENSE"},
    {Situation::QuarterOffense, "QUARTER-OFFENSE"},
    {Situation::DeadBallDefense, "DEADBALL-DEFENSE"},
    {Situation::DeadBallOffense, "DEADBALL-OFFENSE"},
};

TEST(SituationCodes, EachSituationIsStoredAsItsTextAndReadBack) {
  for (const auto& c : kSituations) {
    EXPECT_EQ(SituationCode(c.situation), c.text);
    EXPECT_EQ(SituationFromCode(c.text), c.situation) << c.text;
  }
}

TEST(SituationCodes, ATextThatNamesNoSituationIsRefused) {
  for (std::string_view text : {"offense", "DEADBALL", "INBOUND", "JUMP", " OFFENSE", "OFFENSE ", "TIMEOUT"})
    EXPECT_FALSE(SituationFromCode(text).has_value()) << text;
}

// The groups are the situations whose texts share a beginning or an ending.
TEST(SituationCodes, TheGroupsFollowTheTexts) {
  for (const auto& c : kSituations) {
    const std::string_view t = c.text;
    EXPECT_EQ(IsJumpBall(c.situation), t.starts_with("JUMP")) << t;
    EXPECT_EQ(IsFreeThrow(c.situation), t.starts_with("FREETHROW")) << t;
    EXPECT_EQ(IsTimeout(c.situation), t.starts_with("TIMEOUT")) << t;
    EXPECT_EQ(IsQuarter(c.situation), t.starts_with("QUARTER")) << t;
    EXPECT_EQ(IsDeadBall(c.situation), t.starts_with("DEADBALL")) << t;
    EXPECT_EQ(IsOffenseSetUp(c.situation), t.ends_with("OFFENSE")) << t;
  }
}

}  // namespace
