#include "gamescreen/setup/restore.h"

#include <gtest/gtest.h>

#include "gamescreen/setup/setup_league.h"

namespace {

class RestoreTest : public setup_league::SetupTest {
 protected:
  RestoreTest() {
    p.session.game.DefenseSide = Side::Visitor;
    box().ControllerCodes[1] = "H";
    box().ControllerCodes[2] = "H";
    box().PlayoffFlag = "N";
  }
  BoxScoreRecord& box() { return p.session.box.BoxScores; }
};

TEST_F(RestoreTest, ThisGamesFiguresAreAddedToTheRunningTotalsOnce) {
  PlayerRecord& r = p.teamSlots.Player(Side::Visitor, 3);
  r.InsideAttempts[kReplaySet] = 100;
  r.CourtPoints = 40;
  r.ShotShareBase = 500;
  box().ShotTypeCounts[0](3, 1) = 6;
  box().PlusMinusValues(3, 1) = -7;
  box().OnCourtShotCounts(3, 1) = 20;
  TeamRecord& club = p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[Side::Visitor]));
  club.Possessions[kReplaySet] = 1000;
  box().PressCounterA[1] = 45;
  // A player with nothing in the box keeps his totals.
  PlayerRecord& idle = p.teamSlots.Player(Side::Visitor, 9);
  idle.InsideAttempts[kReplaySet] = 33;
  idle.CourtPoints = -4;
  ZQMAINMENU::RestoreSavedGameState(p);
  EXPECT_EQ(r.InsideAttempts[kReplaySet], 106);
  EXPECT_EQ(r.InsideAttempts[kGameSet], 6);
  EXPECT_EQ(int{r.CourtPoints}, 33);
  EXPECT_EQ(int{r.ShotShareBase}, 520);
  EXPECT_EQ(p.session.booking.GamePlusMinus[Side::Visitor][3], -7);
  EXPECT_EQ(club.Possessions[kGameSet], 45);
  EXPECT_EQ(club.Possessions[kReplaySet], 1045);
  EXPECT_EQ(idle.InsideAttempts[kReplaySet], 33);
  EXPECT_EQ(int{idle.CourtPoints}, -4);
}

TEST_F(RestoreTest, TheGameLineTakesTheSavedCountersAndItsFlagrantByteOnlyFromARecordThatHoldsIt) {
  StatLine saved{};
  saved.FieldGoalsMade = 8;
  saved.Technicals = 1;
  saved.Dunks = 3;
  saved.Flagrant2Fouls = 1;
  box().GameLines(2, 2) = saved;
  for (int marker : {0, 99}) {
    StatLine before{};
    before.GameMvps = 1;
    before.Flagrant2Fouls = 5;
    p.teamSlots.Player(Side::Home, 2).Stats[kGameSet] = before;
    box().LineExtraMarker = static_cast<std::uint8_t>(marker);
    ZQMAINMENU::RestoreSavedGameState(p);
    const StatLine line = p.teamSlots.Player(Side::Home, 2).Stats[kGameSet];
    EXPECT_EQ(int{line.FieldGoalsMade}, 8);
    EXPECT_EQ(line.Technicals, 1);
    EXPECT_EQ(int{line.Dunks}, 3);
    EXPECT_EQ(line.GameMvps, 0);
    EXPECT_EQ(line.Flagrant2Fouls, marker == 99 ? 1 : 5);
  }
}

TEST_F(RestoreTest, MatchupsNameACourtSlotAndPlayoffBytesStayWithinTheBracket) {
  box().Matchups(3, 1) = 0;
  box().Matchups(4, 1) = 9;
  box().Matchups(5, 1) = 2;
  box().PlayoffFlag = "Y";
  box().PlayoffBracketNumber = 200;
  box().SeriesIndex = 40;
  box().PlayoffRoundNumber = 2;
  ZQMAINMENU::RestoreSavedGameState(p);
  EXPECT_EQ(p.session.game.DefenseMatchups[Side::Visitor][3], 3);
  EXPECT_EQ(p.session.game.DefenseMatchups[Side::Visitor][4], 4);
  EXPECT_EQ(p.session.game.DefenseMatchups[Side::Visitor][5], 2);
  EXPECT_TRUE(p.session.flags.PlayoffMode);
  EXPECT_EQ(p.sideFiles.PlayoffGame, 0);
  EXPECT_EQ(p.session.game.PlayoffSeries, 0);
  EXPECT_EQ(p.sideFiles.PlayoffRounds, 2);
}

TEST_F(RestoreTest, ComputerCoachesAreKeptUnlessTheUserWatchesComputerGames) {
  box().ControllerCodes[1] = "C";
  box().ControllerCodes[2] = "C";
  box().PaceSettings[2] = 4;
  ZQMAINMENU::RestoreSavedGameState(p);
  EXPECT_EQ(p.session.game.Controllers[Side::Visitor], Controller::Computer);
  // The saved settings win over what the computer coach set.
  EXPECT_EQ(p.session.game.Pace[Side::Home], 4);
  p.settings.QXsetup.WatchComputerGames = 1;
  ZQMAINMENU::RestoreSavedGameState(p);
  EXPECT_EQ(p.session.game.Controllers[Side::Visitor], Controller::Human);
  EXPECT_EQ(p.session.game.Controllers[Side::Home], Controller::Human);
}

// The computer's strategy routine runs once for each side it coaches, each time for the saved deciding
// side: with the computer on side 1 and side 2 deciding, it is side 2's score margin that it keeps.
TEST_F(RestoreTest, TheComputerStrategyRunsForTheSavedDecidingSide) {
  box().ControllerCodes[1] = "C";
  p.session.game.DecidingSide = Side::Home;
  p.session.game.Score[Side::Visitor] = 40;
  p.session.game.Score[Side::Home] = 52;
  ZQMAINMENU::RestoreSavedGameState(p);
  EXPECT_EQ(p.session.game.DecidingSide, Side::Home);
  EXPECT_EQ(p.session.coach.ScoreMargin, 12);
}

TEST_F(RestoreTest, TheRestoredCoverageAndDoubleTeamsAreKeptForAOnePlayCallAndTheKeptHelpStays) {
  box().CoverInside(30, 1) = 4;
  box().CoverOutside(7, 2) = 6;
  box().DoubleThree(1, 2) = 1;
  box().HelpSettings[2] = 3;
  FlowState& f = p.session.flow;
  f.CoverageThreeCopy[Side::Visitor][30] = 5;  // a copy from before the save gives way
  f.DefenseHelpCopy[Side::Home] = 2;
  ZQMAINMENU::RestoreSavedGameState(p);
  EXPECT_EQ(p.session.possession.CoverageInside[Side::Visitor][30], 4);
  EXPECT_EQ(f.CoverageInsideCopy[Side::Visitor][30], 4);
  EXPECT_EQ(f.CoverageThreeCopy[Side::Visitor][30], 0);
  EXPECT_EQ(f.CoverageOutsideCopy[Side::Home][7], 6);
  EXPECT_EQ(f.DoubleTeamThreeCopy[Side::Home][1], 1);
  EXPECT_EQ(p.session.game.DefenseHelp[Side::Home], 3);
  EXPECT_EQ(f.DefenseHelpCopy[Side::Home], 2);
}

}  // namespace
