#include "postgame/side_totals.h"

#include <gtest/gtest.h>

#include "postgame_game.h"

namespace {

using SideTotalsTest = postgame_test::FinishedGameTest;
using namespace ZQGAMEDONEMODULE;
using postgame_test::Line;

TEST_F(SideTotalsTest, OnlyPlayersOfTheSidesTeamWhoPlayedAreSummed) {
  StatLine line = Line(8, 15, 2, 5, 4, 6);
  line.Rebounds = 7;
  line.Assists = 3;
  line.Turnovers = 2;
  line.Steals = 1;
  line.BlockedShots = 2;
  line.PersonalFouls = 4;
  line.OffensiveRebounds = 3;
  Played(Side::Visitor, 1, 20000, line);
  Played(Side::Visitor, 2, 1, line);
  Played(Side::Visitor, 3, 0, line);  // did not play
  Played(Side::Visitor, 4, 9000, line);
  player(Side::Visitor, 4).TeamNumber = 4;  // another club's player
  Played(Side::Home, 1, 12000, Line(1, 2, 0, 1, 0, 0));
  p.session.postgame.SideFGA[Side::Home] = 99;  // a stale total is replaced
  TallySideTotals(p);
  const PostgameState& s = p.session.postgame;
  EXPECT_EQ(s.SideFGM[Side::Visitor], 16);
  EXPECT_EQ(s.SideFGA[Side::Visitor], 30);
  EXPECT_EQ(s.Side3PM[Side::Visitor], 4);
  EXPECT_EQ(s.Side3PA[Side::Visitor], 10);
  EXPECT_EQ(s.SideFTM[Side::Visitor], 8);
  EXPECT_EQ(s.SideFTA[Side::Visitor], 12);
  EXPECT_EQ(s.SideRebounds[Side::Visitor], 14);
  EXPECT_EQ(s.SideAssists[Side::Visitor], 6);
  EXPECT_EQ(p.session.booking.SideTurnovers[Side::Visitor], 4);
  EXPECT_EQ(s.SideSteals[Side::Visitor], 2);
  EXPECT_EQ(s.SideBlocks[Side::Visitor], 4);
  EXPECT_EQ(s.SideFouls[Side::Visitor], 8);
  EXPECT_EQ(s.SideFGA[Side::Home], 2);
  EXPECT_EQ(s.Side3PA[Side::Home], 1);
}

TEST_F(SideTotalsTest, TeamTurnoversGoToBothClubsOwnAndOpponents) {
  teamOf(Side::Visitor).TeamTurnovers[1] = 10;
  p.session.booking.TeamTurnovers[Side::Visitor] = 2;
  p.session.booking.TeamTurnovers[Side::Home] = 3;
  BookTeamTurnovers(p);
  EXPECT_EQ(teamOf(Side::Visitor).TeamTurnovers[1], 12);
  EXPECT_EQ(teamOf(Side::Visitor).TeamTurnovers[2], 3);
  EXPECT_EQ(teamOf(Side::Home).TeamTurnovers[1], 3);
  EXPECT_EQ(teamOf(Side::Home).TeamTurnovers[2], 2);
}

TEST_F(SideTotalsTest, TheOpponentsShotsByKindGoToTheClubsCounters) {
  PlayerRecord& shooter = player(Side::Home, 1);
  Played(Side::Home, 1, 6000, StatLine{});
  shooter.InsideAttempts[kGameSet] = 3;
  shooter.InsideMade[kGameSet] = 2;
  shooter.InsideAttempts[kReplaySet] = 50;  // the season count is not used
  shooter.PlayThreeAttempts[kGameSet] = 4;
  shooter.PlayThreeMade[kGameSet] = 1;
  shooter.FastbreakThreeAttempts[kGameSet] = 2;
  shooter.PutbackAttempts[kGameSet] = 5;
  shooter.PutbackMade[kGameSet] = 5;
  player(Side::Home, 2).DriveAttempts[kGameSet] = 7;  // did not play
  BookOpponentShooting(p);
  const TeamRecord& club = teamOf(Side::Visitor);
  EXPECT_EQ(club.ShotAttempts[1], 3);
  EXPECT_EQ(club.ShotsMade[1], 2);
  EXPECT_EQ(club.ShotAttempts[9], 4);  // half-court threes
  EXPECT_EQ(club.ShotsMade[9], 1);
  EXPECT_EQ(club.ShotAttempts[7], 2);  // fastbreak threes
  EXPECT_EQ(club.ShotAttempts[6], 5);  // offensive-rebound twos
  EXPECT_EQ(club.ShotsMade[6], 5);
  EXPECT_EQ(club.ShotAttempts[4], 0);
  EXPECT_EQ(club.ShotAttempts[3], 0);
  EXPECT_EQ(teamOf(Side::Home).ShotAttempts[1], 0) << "a club's own shooting is not booked here";
}

TEST_F(SideTotalsTest, TheFirstGameSetsTheLowsAndSoDoesTheGameAfterAPointlessOne) {
  auto game = [&](int visitorPoints, int homePoints, int visitorFga) {
    Played(Side::Visitor, 1, 20000, Line(0, visitorFga, 0, 0, 0, 0));
    Played(Side::Home, 1, 20000, Line(0, 50, 0, 0, 0, 0));
    Scores(visitorPoints, homePoints);
    TallySideTotals(p);
    BookHighsAndLows(p);
    ++teamOf(Side::Visitor).Wins;  // the game is booked
    ++teamOf(Side::Home).Losses;
  };
  game(100, 90, 80);
  TeamRecord& club = teamOf(Side::Visitor);
  EXPECT_EQ(club.Lows[1].Own, 100);
  EXPECT_EQ(club.Lows[2].Own, 80);
  EXPECT_EQ(club.Lows[1].Opponent, 90);
  EXPECT_EQ(club.Highs[1].Own, 100);
  EXPECT_EQ(club.Highs[2].Opponent, 50);
  game(0, 90, 85);
  EXPECT_EQ(club.Lows[1].Own, 0);
  EXPECT_EQ(club.Lows[2].Own, 80);
  game(95, 90, 90);
  EXPECT_EQ(club.Lows[1].Own, 95) << "after a 0-point game the next game sets every low again";
  EXPECT_EQ(club.Lows[2].Own, 90);
  EXPECT_EQ(club.Highs[2].Own, 90);
  EXPECT_EQ(club.Highs[1].Own, 100);
}

TEST_F(SideTotalsTest, BlocksAndTurnoversSitInSwappedPairsOfTheLowsAndBigValuesStayAt255) {
  StatLine line{};
  line.BlockedShots = 4;
  line.Turnovers = 11;
  line.PersonalFouls = 20;
  Played(Side::Visitor, 1, 20000, line);
  Scores(300, 90);
  TallySideTotals(p);
  BookHighsAndLows(p);
  const TeamRecord& club = teamOf(Side::Visitor);
  EXPECT_EQ(club.Highs[11].Own, 4);
  EXPECT_EQ(club.Highs[12].Own, 11);
  EXPECT_EQ(club.Lows[12].Own, 4);
  EXPECT_EQ(club.Lows[11].Own, 11);
  EXPECT_EQ(club.Highs[14].Own, 20);
  EXPECT_EQ(club.Highs[9].Own, 0);
  EXPECT_EQ(club.Highs[1].Own, 255);
}

}  // namespace
