#include "teams/team_salaries.h"

#include <gtest/gtest.h>

#include "storage/loaded_slot_fixture.h"

namespace {

using loaded_slot_test::LoadedSlotTest;
using namespace ZQLOADTEAM;

using TeamSalariesTest = LoadedSlotTest;

TEST_F(TeamSalariesTest, SalariesOfTheTeamsPlayers) {
  p.era.EraPro.at(1986).GamesPerTeam = 82;
  PlayerRecord& r = addPlayer(1);
  r.PrimaryPosition = 1;
  r.Stats[1].Games = 82;
  r.Stats[1].Minutes = 2800;
  r.Salary = 0;
  PlayerRecord& other = addPlayer(2);
  other.TeamNumber = 9;
  other.Salary = 12345;
  SetDefaultSalaries(p, loaded());
  EXPECT_GE(r.Salary, 300);
  EXPECT_EQ(+other.Salary, 12345);
}

}  // namespace
