#include "gamescreen/setup/play_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/paths.h"
#include "gamescreen/setup/setup_league.h"
#include "storage/records/playoff_record.h"

namespace {

class PlayMenuTest : public setup_league::SetupTest {};

TEST_F(PlayMenuTest, TeamChoiceCommandsFixTheKindOfGame) {
  struct Case {
    void (*command)(Program&);
    GameType type;
    bool playoffs;
    int scenarioBefore, scenarioAfter;
    bool newsBefore, newsAfter;
  };
  const std::vector<Case> cases = {
      {ZQMAINMENU::SetExhibitionGame, GameType::Exhibition, false, 1, 0, true, false},
      {ZQMAINMENU::SetScenarioGame, GameType::Exhibition, false, 0, 1, true, false},
      // The unscheduled games leave the scenario flag as it was.
      {ZQMAINMENU::SetUnscheduledLeagueGame, GameType::League, false, 1, 1, true, true},
      {ZQMAINMENU::SetUnscheduledPlayoffGame, GameType::League, true, 1, 1, true, true},
  };
  for (const Case& k : cases) {
    p.session.flags = GameFlags{};
    p.session.flags.PlayoffMode = !k.playoffs;
    p.gameStart.ScenarioGame = static_cast<std::int16_t>(k.scenarioBefore);
    p.dashboard.NewsRefresh = k.newsBefore;
    k.command(p);
    EXPECT_EQ(p.session.flags.GameType, k.type);
    EXPECT_EQ(p.session.flags.PlayoffMode, k.playoffs);
    EXPECT_TRUE(p.session.flags.GameInProgress);
    EXPECT_EQ(p.gameStart.ScenarioGame, k.scenarioAfter);
    EXPECT_EQ(p.dashboard.NewsRefresh, k.newsAfter);
  }
}

TEST_F(PlayMenuTest, ScheduledGameCommandsPutMarkedGamesBackToUnplayedOnDisk) {
  for (bool playoffs : {false, true}) {
    WriteSchedule(
        {{1, 2, 11, 1, "N"}, {3, 4, 11, 1, "P"}, {2, 3, 11, 2, "N"}, {4, 1, 11, 3, "U"}, {1, 3, 11, 4, "N"}});
    p.gameStart.ScenarioGame = 1;
    ZQMAINMENU::SetScheduledGames(p, playoffs);
    EXPECT_EQ(p.session.flags.PlayoffMode, playoffs);
    EXPECT_EQ(p.gameStart.ScenarioGame, playoffs ? 1 : 0);
    ZQLOAD::ReadSchedule(p);
    std::string statuses;
    for (int g = 1; g <= p.league.ScheduleCount; ++g)
      statuses += p.league.Schedule[static_cast<std::size_t>(g)].Status.str();
    EXPECT_EQ(statuses, "UPUUU");
  }
}

TEST_F(PlayMenuTest, PlayoffBracketWritesThePlayoffRecordWhateverTheWindowDid) {
  ZQMAINMENU::BeginPlayoffBracket(p);
  EXPECT_EQ(p.session.flags.GameType, GameType::Exhibition);
  EXPECT_TRUE(p.session.flags.PlayoffMode);
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 1).TeamNumber, 0);
  ZQMAINMENU::EndPlayoffBracket(p);  // the window closed at once
  EXPECT_TRUE(base::PathExists(base::JoinPath(p.folders.LeagueFolder, kPlayoffFileName)));
}

}  // namespace
