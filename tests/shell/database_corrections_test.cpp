#include "shell/database_corrections.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "program/program.h"
#include "storage/records/player_record.h"

namespace {

PlayerRecord Player(const char* first, const char* last, int baseYear, int realGames) {
  PlayerRecord r{};
  r.FirstName.set(first);
  r.LastName.set(last);
  r.BaseYear = static_cast<std::int16_t>(baseYear);
  r.Stats[kRealSet].Games = static_cast<std::int16_t>(realGames);
  r.DefReboundRating = 5;
  return r;
}

// The correction takes a full name of its table with base year 2018: 11, or 12 from 50 real games on.
// Other years, other names and entries past the count keep their rating; the program's table is empty.
TEST(DatabaseCorrectionsTest, CorrectsTheNamedPlayersOfTwentyEighteen) {
  Program p;
  p.league.AllPlayers = {PlayerRecord{},
                         Player("Sam", "Example", 2018, 49),
                         Player("  Sam ", "Example  ", 2018, 50),
                         Player("Sam", "Example", 2017, 60),
                         Player("Sam", "Other", 2018, 60),
                         Player("Sam", "Example", 2018, 60)};
  p.league.AllPlayersCount = 4;
  static constexpr std::array<std::string_view, 1> kNames = {"Sam Example"};
  ZQMAINMENU::CorrectDatabaseRebounding(p, kNames);
  const int expected[] = {0, 11, 12, 5, 5, 5};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(p.league.AllPlayers[i].DefReboundRating, expected[i]) << i;

  EXPECT_TRUE(ZQMAINMENU::DatabaseReboundingNames().empty());
}

}  // namespace
