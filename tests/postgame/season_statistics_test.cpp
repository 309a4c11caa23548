#include "postgame/season_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/possession/incidents.h"
#include "postgame/highlights.h"
#include "postgame_game.h"

namespace {

using SeasonStatisticsTest = postgame_test::FinishedGameTest;
using namespace ZQGAMEDONEMODULE;
using postgame_test::Line;

TEST(GameMinutes, AHalfMinuteRoundsUp) {
  EXPECT_EQ(GameMinutes(0), 0);
  EXPECT_EQ(GameMinutes(299), 0);
  EXPECT_EQ(GameMinutes(300), 1);
  EXPECT_EQ(GameMinutes(899), 1);
  EXPECT_EQ(GameMinutes(900), 2);
  EXPECT_EQ(GameMinutes(28800), 48);
}

// A player ejected during the game by the technical-foul limit has the ejection on his season line and
// an " Ejected" line in the highlights.
TEST_F(SeasonStatisticsTest, AnEjectionInTheGameReachesTheSeasonLineAndTheHighlights) {
  p.league.LeagueRules.TechEjections = 1;
  p.session.narration.TechnicalSide = Side::Home;
  p.session.narration.TechnicalPlayer = 3;
  ZQINJURY::CheckTechnicalFoul(p);
  ASSERT_EQ(p.teamSlots.PlayerInactive[Side::Home][3], 1);
  PlayerRecord& pl = player(Side::Home, 3);
  p.session.game.PlayingTime[Side::Home][3] = 6000;
  const int gameEjections = pl.Stats[kGameSet].Ejections;
  const int seasonEjections = pl.Stats[kReplaySet].Ejections;
  BookSeasonStatistics(p);
  EXPECT_EQ(+pl.Stats[kReplaySet].Ejections, seasonEjections + gameEjections + 1);
  const auto lines = RunHighlightPass(p);
  const bool ejected = std::any_of(lines.begin(), lines.end(), [&](const HighlightLine& line) {
    return line.fact == " Ejected" && line.subject.ends_with(pl.LastName.trimmed());
  });
  EXPECT_TRUE(ejected);
}

TEST_F(SeasonStatisticsTest, AGameIsAddedToTheSeasonTheRoadLinesAndTheHighs) {
  PlayerRecord& pl = player(Side::Visitor, 2);
  StatLine season{};
  season.Games = 4;
  season.Minutes = 100;
  season.FieldGoalsMade = 20;
  pl.Stats[kReplaySet] = season;
  StatLine highs{};
  highs.FieldGoalsMade = 10;
  highs.Rebounds = 12;
  pl.Highs[2] = highs;
  pl.Highs[1] = StatLine{};
  StatLine game = Line(10, 18, 2, 5, 6, 7);  // 28 points
  game.GamesStarted = 1;
  game.Rebounds = 12;
  game.Assists = 9;
  game.PersonalFouls = 6;  // fouled out at the league's limit of 6
  game.Disqualifications = 1;
  game.Ejections = 1;
  game.Technicals = 2;
  Played(Side::Visitor, 2, 600 * 30 + 299, game);  // 30 minutes
  p.session.possession.EjectedInGame[Side::Visitor][2] = 1;
  p.session.flow.PeriodPlayingTime[1][Side::Visitor][2] = 300;
  p.session.flow.PeriodPlayingTime[2][Side::Visitor][2] = 300;
  p.session.booking.PointsByCourtSlot[2][Side::Visitor][2] = 7;
  pl.PeriodPoints(5, kGameSet) = 4;
  pl.InjuryReturnMonth = 5;
  pl.InjuryReturnDay = 7;  // the game's day: over
  BookSeasonStatistics(p);

  const StatLine s = pl.Stats[kReplaySet];
  EXPECT_EQ(s.Games, 5);
  EXPECT_EQ(s.GamesStarted, 1);
  EXPECT_EQ(s.Minutes, 130);
  EXPECT_EQ(s.FieldGoalsMade, 30);
  EXPECT_EQ(s.Technicals, 2);
  EXPECT_EQ(s.Ejections, 2) << "the game line's ejection and the ejection flag";
  EXPECT_EQ(s.Disqualifications, 1) << "the foul-out; the game line's item is not added";
  const StatLine g = pl.Stats[kGameSet];
  EXPECT_EQ(g.Minutes, 30);
  const StatLine h = pl.Highs[2];
  EXPECT_EQ(h.FieldGoalsMade, 10) << "an equal game leaves the high";
  EXPECT_EQ(h.Assists, 9);
  EXPECT_EQ(h.Minutes, 30);
  EXPECT_EQ(pl.PointsHigh[2], 28);
  EXPECT_EQ(pl.DoubleDoubles, 1);
  EXPECT_EQ(pl.PositionGames[1], 1);
  EXPECT_EQ(pl.PositionGames[2], 1);
  EXPECT_EQ(pl.PositionMinutes[1], 1);
  EXPECT_EQ(pl.PositionMinutes[2], 1);
  EXPECT_EQ(pl.PositionPoints[2], 7);
  EXPECT_EQ(pl.PeriodPoints(5, kReplaySet), 4);
  EXPECT_EQ(pl.InjuryReturnMonth, 0);
  EXPECT_EQ(pl.LastGameMonth, 5);
  EXPECT_EQ(pl.LastGameDay, 7);

  const StatLine road = pl.RoadStats[kReplaySet];
  EXPECT_EQ(road.Games, 1);
  EXPECT_EQ(road.GamesStarted, 1);
  EXPECT_EQ(road.Minutes, 30);
  EXPECT_EQ(road.Disqualifications, 2) << "the foul-out and the game line's item";
  const StatLine lastRoad = pl.RoadStats[kGameSet];
  EXPECT_EQ(lastRoad.FieldGoalsMade, 10);
  const StatLine home = pl.HomeStats[kReplaySet];
  EXPECT_EQ(home.Games, 0) << "the visitor's home lines stay";
  EXPECT_EQ(pl.PlayoffTotals.Games, 0) << "no series line outside the playoffs";
}

// Games started of the home and road lines grow with every game played; the season line counts starts.
TEST_F(SeasonStatisticsTest, HomeGamesStartedGrowWithEveryGamePlayed) {
  Played(Side::Home, 8, 6000, Line(1, 3, 0, 0, 0, 0));  // came off the bench
  BookSeasonStatistics(p);
  const StatLine home = player(Side::Home, 8).HomeStats[kReplaySet];
  EXPECT_EQ(home.Games, 1);
  EXPECT_EQ(home.GamesStarted, 1);
  EXPECT_EQ(player(Side::Home, 8).Stats[kReplaySet].GamesStarted, 0);
  const StatLine road = player(Side::Home, 8).RoadStats[kReplaySet];
  EXPECT_EQ(road.Games, 0);
}

TEST_F(SeasonStatisticsTest, PlayersWhoDidNotPlayOrBelongElsewhereAreLeftAlone) {
  player(Side::Visitor, 3).Stats[kGameSet] = Line(5, 5, 0, 0, 0, 0);
  player(Side::Visitor, 3).InjuryReturnMonth = 4;
  Played(Side::Visitor, 4, 299, Line(1, 1, 0, 0, 0, 0));
  Played(Side::Visitor, 5, 5000, Line(5, 5, 0, 0, 0, 0));
  player(Side::Visitor, 5).TeamNumber = 3;
  const PlayerRecord before3 = player(Side::Visitor, 3), before5 = player(Side::Visitor, 5);
  BookSeasonStatistics(p);
  EXPECT_EQ(std::memcmp(&before3, &player(Side::Visitor, 3), sizeof(PlayerRecord)), 0);
  EXPECT_EQ(std::memcmp(&before5, &player(Side::Visitor, 5), sizeof(PlayerRecord)), 0);
  const StatLine s = player(Side::Visitor, 4).Stats[kReplaySet];
  EXPECT_EQ(s.Games, 1) << "under half a minute is a game of 0 minutes";
  EXPECT_EQ(s.Minutes, 0);
}

TEST_F(SeasonStatisticsTest, DoubleDigitsCountTwoThreeOrFourCategoriesButNotFive) {
  auto line = [](int points, int reb, int ast, int stl, int blk) {
    StatLine l{};
    l.FreeThrowsMade = static_cast<std::int16_t>(points);
    l.Rebounds = static_cast<std::int16_t>(reb);
    l.Assists = static_cast<std::int16_t>(ast);
    l.Steals = static_cast<std::int16_t>(stl);
    l.BlockedShots = static_cast<std::int16_t>(blk);
    return l;
  };
  Played(Side::Visitor, 1, 6000, line(30, 12, 0, 0, 0));
  Played(Side::Visitor, 2, 6000, line(30, 12, 10, 0, 0));
  Played(Side::Visitor, 3, 6000, line(30, 12, 10, 10, 0));
  Played(Side::Visitor, 4, 6000, line(30, 12, 10, 10, 10));
  BookSeasonStatistics(p);
  EXPECT_EQ(player(Side::Visitor, 1).DoubleDoubles, 1);
  EXPECT_EQ(player(Side::Visitor, 2).TripleDoubles, 1);
  EXPECT_EQ(player(Side::Visitor, 3).QuadDoubles, 1);
  EXPECT_EQ(player(Side::Visitor, 4).DoubleDoubles + player(Side::Visitor, 4).TripleDoubles +
                player(Side::Visitor, 4).QuadDoubles,
            0);
}

TEST_F(SeasonStatisticsTest, ClubsGetTeamReboundsAndPointsByPeriodOfBothSides) {
  p.session.booking.TeamRebounds[Side::Visitor] = 4;
  p.session.booking.TeamRebounds[Side::Home] = 6;
  p.session.game.PeriodScores[Side::Visitor][1] = 25;
  p.session.game.PeriodScores[Side::Home][1] = 20;
  p.session.game.PeriodScores[Side::Visitor][10] = 3;
  BookSeasonStatistics(p);
  EXPECT_EQ(teamOf(Side::Visitor).TeamRebounds[2], 4);
  const std::int16_t opponentTeamRebounds = teamOf(Side::Visitor).OpponentTeamRebounds;
  EXPECT_EQ(opponentTeamRebounds, 6);
  EXPECT_EQ(teamOf(Side::Home).TeamRebounds[2], 6);
  EXPECT_EQ(teamOf(Side::Visitor).PeriodPoints(1, 1), 25);
  EXPECT_EQ(teamOf(Side::Visitor).PeriodPoints(1, 2), 20);
  EXPECT_EQ(teamOf(Side::Home).PeriodPoints(1, 1), 25);
  EXPECT_EQ(teamOf(Side::Home).PeriodPoints(10, 1), 3);
}

TEST_F(SeasonStatisticsTest, TheFirstPlayoffGameOfASeriesClearsTheSeriesLinesBeforeAddingTheGame) {
  p.session.flags.PlayoffMode = true;
  p.sideFiles.PlayoffGame = 1;
  p.session.game.PlayoffSeries = 3;
  for (int place = 1; place <= 30; ++place) {
    player(Side::Home, place).PlayoffTotals.Games = 4;
    player(Side::Home, place).PlayoffTotals.Reserved18 = "kept";
  }
  StatLine game = Line(4, 9, 1, 2, 2, 2);
  game.PersonalFouls = 6;
  Played(Side::Home, 1, 6000, game);
  ResetPlayoffSeriesLines(p);
  BookSeasonStatistics(p);
  const PlayoffTotals first = player(Side::Home, 1).PlayoffTotals;
  EXPECT_EQ(first.Games, 1);
  EXPECT_EQ(first.Minutes, 10);
  EXPECT_EQ(first.FieldGoalsMade, 4);
  EXPECT_EQ(first.Disqualifications, 1);
  EXPECT_EQ(player(Side::Home, 2).PlayoffTotals.Games, 0);
  EXPECT_EQ(player(Side::Home, 2).PlayoffTotals.Reserved18.trimmed(), "kept");

  p.sideFiles.Playoffs[1].AwayWins(1, 3) = 1;  // the second game adds to the series
  ResetPlayoffSeriesLines(p);
  BookSeasonStatistics(p);
  EXPECT_EQ(player(Side::Home, 1).PlayoffTotals.Games, 2);
}

}  // namespace
