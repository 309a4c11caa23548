#include "storage/defense_value.h"

#include <gtest/gtest.h>

#include <vector>

#include "program/program.h"
#include "storage/records/player_record.h"

namespace {

PlayerRecord Defender(int man, int inside, int primary, int secondary, int spot) {
  PlayerRecord r{};
  r.ManDefense = static_cast<uint8_t>(man);
  r.InsideDefense = static_cast<uint8_t>(inside);
  r.PrimaryPosition = static_cast<uint8_t>(primary);
  r.SecondaryPosition = static_cast<uint8_t>(secondary);
  r.SpotPosition = static_cast<uint8_t>(spot);
  return r;
}

}  // namespace

TEST(OverallDefenseValue, CenterAtHisOwnAndAtAForeignPosition) {
  PlayerRecord center = Defender(4, 8, 5, 4, 4);
  EXPECT_NEAR(ZQLOAD::OverallDefenseValue(center, 5), 0.261 * 4 + 0.739 * 8, 1e-12);
  EXPECT_NEAR(ZQLOAD::OverallDefenseValue(center, 5), 6.956, 1e-12);
  EXPECT_NEAR(ZQLOAD::OverallDefenseValue(center, 1), 2.138, 1e-12);
}

TEST(OverallDefenseValue, WeightsAndFitByPosition) {
  // Ratings 10 (man) and 0 (inside) show the man-to-man weight of each position.
  struct Case {
    int primary, secondary, spot, position;
    double expected;
  };
  const Case cases[] = {
      {1, 0, 0, 1, 9.31},       {2, 0, 0, 2, 9.56},       {3, 0, 0, 3, 8.53},
      {4, 0, 0, 4, 4.61},       {5, 0, 0, 5, 2.61},       {0, 2, 0, 2, 9.56 * 0.98},
      {0, 0, 2, 2, 9.56 * 0.9}, {3, 0, 3, 3, 8.53 * 0.9}, {3, 3, 0, 3, 8.53 * 0.98},
      {3, 3, 3, 3, 8.53 * 0.9}, {1, 2, 4, 3, 8.53 * 0.5}, {5, 4, 3, 0, 0.0},
      {5, 4, 3, 6, 0.0},        {0, 0, 0, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "positions " << c.primary << c.secondary << c.spot << " at "
                                    << c.position);
    EXPECT_NEAR(ZQLOAD::OverallDefenseValue(Defender(10, 0, c.primary, c.secondary, c.spot), c.position),
                c.expected, 1e-12);
  }
}

TEST(OverallDefenseValue, KeptWithinZeroToTen) {
  EXPECT_EQ(ZQLOAD::OverallDefenseValue(Defender(12, 12, 3, 0, 0), 3), 10.0);
  EXPECT_EQ(ZQLOAD::OverallDefenseValue(Defender(255, 255, 0, 0, 0), 4), 10.0);
  EXPECT_EQ(ZQLOAD::OverallDefenseValue(Defender(0, 0, 3, 0, 0), 3), 0.0);
}

TEST(CalculateOverallDefense, ReadsTheRecordTheSourceNames) {
  Program p;
  p.teamSlots.Player(TeamSlot{2}, 7) = Defender(4, 8, 5, 4, 4);
  std::vector<PlayerRecord> allPlayers(10);
  allPlayers[7] = Defender(10, 0, 1, 0, 0);

  // No source set yet: the value is 0.
  EXPECT_EQ(ZQLOAD::CalculateOverallDefense(p, 5, 7, TeamSlot{2}, allPlayers), 0.0);

  ZQLOAD::SetOverallDefenseSource(p, "PLAYER");
  EXPECT_NEAR(ZQLOAD::CalculateOverallDefense(p, 5, 7, TeamSlot{2}, allPlayers), 6.956, 1e-12);
  // A caller that names no source gets the last one set.
  EXPECT_NEAR(ZQLOAD::CalculateOverallDefense(p, 1, 7, TeamSlot{2}), 2.138, 1e-12);

  ZQLOAD::SetOverallDefenseSource(p, "DATA");
  EXPECT_NEAR(ZQLOAD::CalculateOverallDefense(p, 1, 7, TeamSlot{2}, allPlayers), 9.31, 1e-12);
  EXPECT_NEAR(ZQLOAD::CalculateOverallDefense(p, 1, 7, TeamSlot{0}, allPlayers), 9.31, 1e-12);
  EXPECT_EQ(p.defense.OverallDefenseSource, "DATA");
}

TEST(CalculateOverallDefense, OtherSourcesAndPlacesOutsideTheTablesGiveZero) {
  Program p;
  p.teamSlots.Player(TeamSlot{1}, 3) = Defender(8, 8, 3, 0, 0);
  std::vector<PlayerRecord> allPlayers(4, Defender(8, 8, 3, 0, 0));
  for (const char* source : {"player", "data", "", " PLAYER", "DATA "}) {
    SCOPED_TRACE(source);
    ZQLOAD::SetOverallDefenseSource(p, source);
    EXPECT_EQ(ZQLOAD::CalculateOverallDefense(p, 3, 3, TeamSlot{1}, allPlayers), 0.0);
  }

  ZQLOAD::SetOverallDefenseSource(p, "PLAYER");
  EXPECT_EQ(ZQLOAD::CalculateOverallDefense(p, 3, 3, TeamSlot{1}), 8.0);
  EXPECT_EQ(ZQLOAD::CalculateOverallDefense(p, 3, 32, TeamSlot{1}), 0.0);
  EXPECT_EQ(ZQLOAD::CalculateOverallDefense(p, 3, -1, TeamSlot{1}), 0.0);
  EXPECT_EQ(ZQLOAD::CalculateOverallDefense(p, 3, 3, TeamSlot{5}), 0.0);
  EXPECT_EQ(ZQLOAD::CalculateOverallDefense(p, 3, 3, TeamSlot{-1}), 0.0);

  ZQLOAD::SetOverallDefenseSource(p, "DATA");
  EXPECT_EQ(ZQLOAD::CalculateOverallDefense(p, 3, 3, TeamSlot{1}, allPlayers), 8.0);
  EXPECT_EQ(ZQLOAD::CalculateOverallDefense(p, 3, 4, TeamSlot{1}, allPlayers), 0.0);
  EXPECT_EQ(ZQLOAD::CalculateOverallDefense(p, 3, 3, TeamSlot{1}), 0.0);
}
