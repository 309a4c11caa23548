// The game panels' commands, the coaches of the whole schedule, the speed of computer games and the
// date the window opens on.
#include "league/autoplay/autoplay_panels.h"

#include <gtest/gtest.h>

#include "league/autoplay/autoplay_league.h"
#include "storage/schedule_file.h"

namespace {

using autoplay_league::AutoPlayTest;
using autoplay_league::GameSpec;

TEST_F(AutoPlayTest, AutoPlaysThePanelsGameAndPlayHandsAComputerGameToTwoHumanCoaches) {
  schedule({{1, 2, 11, 1}, {3, 4, 11, 1}, {1, 3, 11, 2, "CH"}});
  p.dayDisplay.GameOfPanel = {0, 1, 2, 3};
  ZQAUTOPLAY::GameAutoCommand_Click(p, 2);
  EXPECT_EQ(statuses(), "UPU");
  ZQAUTOPLAY::GamePlayCommand_Click(p, 1);
  EXPECT_EQ(p.league.Schedule[1].Coaches[1].str() + p.league.Schedule[1].Coaches[2].str(), "HH");
  EXPECT_EQ(statuses(), "NPU");  // a human coach: the run stops before it, and it stays marked
  ZQAUTOPLAY::GamePlayCommand_Click(p, 3);
  EXPECT_EQ(p.league.Schedule[3].Coaches[1].str() + p.league.Schedule[3].Coaches[2].str(), "CH");
  ZQAUTOPLAY::GameAutoCommand_Click(p, 9);  // no such panel
  EXPECT_EQ(statuses(), "NPN");
}

TEST_F(AutoPlayTest, ACoachButtonSwitchesItsSideAndWritesTheSchedule) {
  schedule({{1, 2, 11, 1, "CX"}});
  p.dayDisplay.GameOfPanel = {0, 1};
  const ZQAUTOPLAY::CoachButton human = ZQAUTOPLAY::GameCoachCommand_Click(p, 1, Side::Visitor);
  EXPECT_EQ(human.caption, 'H');
  EXPECT_TRUE(human.bold);
  EXPECT_EQ(human.backColor, 255 + 256 * 255 + 65536 * 192);
  const ZQAUTOPLAY::CoachButton other = ZQAUTOPLAY::GameCoachCommand_Click(p, 1, Side::Home);
  EXPECT_EQ(other.caption, 'X');  // kept, shown yellow and bold
  EXPECT_TRUE(other.bold);
  const ZQAUTOPLAY::CoachButton computer = ZQAUTOPLAY::GameCoachCommand_Click(p, 1, Side::Visitor);
  EXPECT_EQ(computer.caption, 'C');
  EXPECT_FALSE(computer.bold);
  EXPECT_EQ(computer.backColor, 224 + 256 * 224 + 65536 * 224);
  ZQAUTOPLAY::SetAllCoaches(p, true);
  Program q;
  q.folders = p.folders;
  q.league.LeagueRules = p.league.LeagueRules;
  ZQLOAD::LoadAllTeams(q);
  ZQLOAD::ReadSchedule(q);
  EXPECT_EQ(q.league.Schedule[1].Coaches[1].str() + q.league.Schedule[1].Coaches[2].str(), "HH");
}

ZQAUTOPLAY::ActivationDate OpenDate(const std::vector<GameSpec>& games, bool august = false,
                                    bool september = false) {
  Program p;
  p.league.ScheduleCount = static_cast<int>(games.size());
  p.league.ScheduleHasAugust = august;
  p.league.ScheduleHasSeptember = september;
  for (std::size_t i = 0; i < games.size(); ++i) {
    ScheduleGameRecord& e = p.league.Schedule[i + 1];
    e.Month = static_cast<std::uint8_t>(games[i].month);
    e.Day = static_cast<std::uint8_t>(games[i].day);
    e.Status = games[i].status;
  }
  return ZQAUTOPLAY::EarliestOpenDate(p);
}

TEST(AutoPlayActivation, TheWindowOpensOnTheEarliestOpenDateOrTheLastPlayedOne) {
  struct Case {
    const char* name;
    std::vector<GameSpec> games;
    bool august, september;
    int month, day;
    bool complete;
  };
  const std::vector<Case> cases = {
      {"October before January",
       {{0, 0, 1, 2}, {0, 0, 10, 15}, {0, 0, 9, 3, "CC", "P"}},
       false,
       false,
       10,
       15,
       false},
      {"by calendar month with August and September",
       {{0, 0, 11, 20}, {0, 0, 2, 5, "CC", "N"}},
       true,
       true,
       2,
       5,
       false},
      {"all played: the latest played date",
       {{0, 0, 11, 20, "CC", "P"}, {0, 0, 3, 4, "CC", "P"}, {0, 0, 12, 1, "CC", "D"}},
       false,
       false,
       3,
       4,
       true},
      {"an empty schedule: August 31", {}, false, false, 8, 31, true},
      {"a day past the month's end is lowered", {{0, 0, 2, 30}}, false, false, 2, 28, false},
  };
  for (const Case& c : cases) {
    const ZQAUTOPLAY::ActivationDate d = OpenDate(c.games, c.august, c.september);
    EXPECT_EQ(d.month, c.month) << c.name;
    EXPECT_EQ(d.day, c.day) << c.name;
    EXPECT_EQ(d.seasonComplete, c.complete) << c.name;
  }
}

}  // namespace
