#include "gamescreen/aids/bench_grid.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/scripted_prompts.h"
#include "gamescreen/aids/court_clicks.h"
#include "gamescreen/bench/bench_game.h"
#include "gamescreen/bench/bench_screen.h"
#include "program/program.h"

namespace {

using bench_test::BenchGameTest;
using bench_test::Ix;
using ZQGAMESCREEN::BenchCardChange;
using ZQGAMESCREEN::BenchGridAct;
using ZQGAMESCREEN::LineupSend;

class BenchGridTest : public BenchGameTest {
 protected:
  BenchGridTest() {
    for (int i = 1; i <= 30; ++i) {
      for (int pos = 1; pos <= 5; ++pos) player(Side::Visitor, i).DepthRank[pos] = 0;
    }
    for (int j = 1; j <= 5; ++j) court(Side::Visitor, j) = j;
    // Substitutes at point guard: 6, 7 and 8 in rank order.
    player(Side::Visitor, 6).DepthRank[1] = 6;
    player(Side::Visitor, 7).DepthRank[1] = 5;
    player(Side::Visitor, 8).DepthRank[1] = 4;
    deadBall(Side::Visitor);
    showBench();
    // Columns of 100 twips, name columns of 300; rows of 200.
    geometry.RowHeight = 200;
    for (int c = 0; c <= 12; ++c) geometry.ColumnWidth[Ix(c)] = c >= 2 && c % 2 == 0 ? 300 : 100;
    geometry.PanelWidth = 9000;
    geometry.PanelHeight = 6000;
    geometry.CardWidth = 4000;
    geometry.CardHeight = 1500;
  }
  void showBench() { ASSERT_TRUE(ZqDeadBallBenchScreen::ShowBenchScreen(p, true)); }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::string lastMessage() { return prompts().shown.empty() ? "" : prompts().shown.back().text; }
  ZQGAMESCREEN::BenchGridGeometry geometry;
};

TEST_F(BenchGridTest, AClickOnASubstitutesNamePutsHimIntoTheRowsSlot) {
  // Sub-2 of row 1 (column 6) replaces the point guard; the panel is redrawn.
  const ZQGAMESCREEN::BenchGridClick sub = ZQGAMESCREEN::DeadBallBenchGrid_Click(p, 1, 6);
  EXPECT_EQ(sub.Act, BenchGridAct::RedrawBench);
  EXPECT_EQ(court(Side::Visitor, 1), 7);
  // A name cell without a candidate changes nothing and still redraws.
  EXPECT_EQ(ZQGAMESCREEN::DeadBallBenchGrid_Click(p, 2, 4).Act, BenchGridAct::RedrawBench);
  EXPECT_EQ(court(Side::Visitor, 2), 2);
  // The energy columns of the candidates do nothing, nor does the header row.
  EXPECT_EQ(ZQGAMESCREEN::DeadBallBenchGrid_Click(p, 1, 5).Act, BenchGridAct::None);
  EXPECT_EQ(ZQGAMESCREEN::DeadBallBenchGrid_Click(p, 0, 4).Act, BenchGridAct::None);
  EXPECT_EQ(court(Side::Visitor, 1), 7);
  // Columns 0 to 3 open the one-player substitution for the row's player.
  for (int col = 0; col <= 3; ++col) {
    const ZQGAMESCREEN::BenchGridClick one = ZQGAMESCREEN::DeadBallBenchGrid_Click(p, 3, col);
    EXPECT_EQ(one.Act, BenchGridAct::OnePlayerSub) << col;
    EXPECT_EQ(one.Side, Side::Visitor);
    EXPECT_EQ(one.Slot, 3);
    EXPECT_EQ(one.Player, 3);
    EXPECT_EQ(p.roster.SelectedPlayer, 3);
  }
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 1);
}

TEST_F(BenchGridTest, ThePointerShowsTheCardOfThePlayerUnderIt) {
  // Row 1, column 1 (x 150): the player on court.
  ZQGAMESCREEN::BenchGridMove move = ZQGAMESCREEN::DeadBallBenchGrid_MouseMove(p, geometry, 150, 250);
  EXPECT_TRUE(move.HideBoxPanel);
  ASSERT_EQ(move.Card, BenchCardChange::Show);
  EXPECT_EQ(p.session.bench.BenchHoverPlayer, 1);
  EXPECT_EQ(p.session.bench.BenchHoverSide, Side::Visitor);
  EXPECT_EQ(move.View.Left, 2500);
  EXPECT_EQ(move.View.Top, 6000 - 1500 - 80);
  // Moving within his cells does not fill the card again.
  EXPECT_EQ(ZQGAMESCREEN::DeadBallBenchGrid_MouseMove(p, geometry, 10, 390).Card, BenchCardChange::Unchanged);
  // W(2) = 500, W(4) = 900, W(6) = 1300: x 600 is the first candidate, 950 the second; x 900 is still
  // the first.
  EXPECT_EQ(ZQGAMESCREEN::DeadBallBenchGrid_MouseMove(p, geometry, 600, 250).Card, BenchCardChange::Show);
  EXPECT_EQ(p.session.bench.BenchHoverPlayer, 6);
  ZQGAMESCREEN::DeadBallBenchGrid_MouseMove(p, geometry, 900, 250);
  EXPECT_EQ(p.session.bench.BenchHoverPlayer, 6);
  ZQGAMESCREEN::DeadBallBenchGrid_MouseMove(p, geometry, 950, 250);
  EXPECT_EQ(p.session.bench.BenchHoverPlayer, 7);
  // Below the last row counts as row 5; an empty cell hides the card; the header shows nobody.
  ZQGAMESCREEN::DeadBallBenchGrid_MouseMove(p, geometry, 150, 5000);
  EXPECT_EQ(p.session.bench.BenchHoverPlayer, 5);
  EXPECT_EQ(ZQGAMESCREEN::DeadBallBenchGrid_MouseMove(p, geometry, 2000, 450).Card, BenchCardChange::Hide);
  EXPECT_EQ(p.session.bench.BenchHoverPlayer, 0);
  EXPECT_EQ(ZQGAMESCREEN::DeadBallBenchGrid_MouseMove(p, geometry, 150, 50).Card, BenchCardChange::Hide);
  // The fifth candidate of a row: beyond W(10) = 2100.
  player(Side::Visitor, 9).DepthRank[1] = 3;
  player(Side::Visitor, 10).DepthRank[1] = 2;
  showBench();
  ZQGAMESCREEN::DeadBallBenchGrid_MouseMove(p, geometry, 2150, 250);
  EXPECT_EQ(p.session.bench.BenchHoverPlayer, 10);
  // The panel's background forgets him; while the computer calls the user's plays nothing shows.
  ZQGAMESCREEN::DeadBallBenchPicture_MouseMove(p);
  EXPECT_EQ(p.session.bench.BenchHoverPlayer, 0);
  EXPECT_FALSE(p.session.bench.BenchHoverSide.has_value());
  g.ComputerPlaysUntil = StopPoint::EndPeriod1;
  move = ZQGAMESCREEN::DeadBallBenchGrid_MouseMove(p, geometry, 150, 250);
  EXPECT_EQ(move.Card, BenchCardChange::Unchanged);
  EXPECT_FALSE(move.HideBoxPanel);
  EXPECT_EQ(p.session.bench.BenchHoverPlayer, 0);
}

TEST_F(BenchGridTest, TheCardShowsNamePositionsRatingsAndMinutes) {
  PlayerRecord& r = player(Side::Visitor, 6);
  r.FirstName = "Frank";
  r.LastName = "Fenwick";
  r.PrimaryPosition = 1;
  r.SecondaryPosition = 0;
  r.SpotPosition = 3;
  r.OffenseRating = 85;
  r.InsideRating = 7;
  r.PassingRating = 101;
  r.InsideDefense = 101;
  r.ManDefense = 100;
  StatLine real = r.Stats[kRealSet];
  real.Games = 80;
  real.Minutes = 2000;
  r.Stats[kRealSet] = real;
  StatLine replay = r.Stats[kReplaySet];
  replay.Games = 0;
  replay.Minutes = 0;
  r.Stats[kReplaySet] = replay;
  g.PlayingTime[Side::Visitor][6] = 4500;  // 7.5 minutes: 8 by floor(x + 0.5)
  ZQGAMESCREEN::BenchCardView v = ZQGAMESCREEN::BenchCard(p, Side::Visitor, 6, geometry);
  EXPECT_EQ(v.NameCaption, "Frank Fenwick PG SF");
  EXPECT_EQ(v.StatCaptions[1], "Offense 8.5");
  EXPECT_EQ(v.StatCaptions[2], "Inside  7");
  EXPECT_EQ(v.StatCaptions[5], "Passing 10+");
  EXPECT_EQ(v.StatCaptions[9], "Def-Out  100");
  EXPECT_EQ(v.StatCaptions[10], "Def-Inside 10+");
  EXPECT_EQ(v.PlayingTimeCaption, "Playing Time:   Real 25.0    Comp 0.0    Today 8");
  r.OffenseRating = 80;
  EXPECT_EQ(ZQGAMESCREEN::BenchCard(p, Side::Visitor, 6, geometry).StatCaptions[1], "Offense 8");
  r.OffenseRating = 100;
  EXPECT_EQ(ZQGAMESCREEN::BenchCard(p, Side::Visitor, 6, geometry).StatCaptions[1], "Offense 10");
  r.OffenseRating = 120;
  EXPECT_EQ(ZQGAMESCREEN::BenchCard(p, Side::Visitor, 6, geometry).StatCaptions[1], "Offense 10+");
  // The colours follow the panel's title label; the line takes the team's third colour.
  const DeadBallBenchView& bench = p.session.bench.BenchView;
  EXPECT_EQ(v.NameBackColor, bench.TitleForeColor);
  EXPECT_EQ(v.NameForeColor, bench.TitleBackColor);
  EXPECT_EQ(v.CardBackColor, bench.TitleBackColor);
  EXPECT_EQ(v.StatForeColor, bench.TitleForeColor);
  EXPECT_EQ(v.AccentColor, teamOf(Side::Visitor).ThirdColor);
  EXPECT_EQ(v.AbbrevCaption, teamOf(Side::Visitor).Abbreviation.trimmed());
}

TEST_F(BenchGridTest, ThePhotoIsThePlayersPictureOrTheTeamLogoInThePhotoFolder) {
  const std::string folder = root.path() + "/photos/";
  std::filesystem::create_directories(folder);
  p.folders.PhotoFolder = folder;
  std::ofstream(folder + "fenwick.jpg") << "x";
  std::ofstream(folder + "hawks.gif") << "x";
  teamOf(Side::Visitor).LogoFile = "hawks.gif";
  PlayerRecord& r = player(Side::Visitor, 6);
  r.PhotoFile = "fenwick.jpg";
  EXPECT_EQ(ZQGAMESCREEN::BenchCard(p, Side::Visitor, 6, geometry).PhotoPath, folder + "fenwick.jpg");
  // No picture extension: the current team's logo, looked up in the photo folder; the record keeps
  // its name.
  r.PhotoFile = "fenwick";
  EXPECT_EQ(ZQGAMESCREEN::BenchCard(p, Side::Visitor, 6, geometry).PhotoPath, folder + "hawks.gif");
  EXPECT_EQ(r.PhotoFile.trimmed(), "fenwick");
  // Still the logo of the bench's team after a card of the other side has opened over the panel.
  teamOf(Side::Home).LogoFile = "fenwick.jpg";
  p.playAids.GameGridRowPlayer[2][1] = 1;
  ASSERT_TRUE(ZQGAMESCREEN::GameGrid_Click(p, Side::Home, 1).Open);
  EXPECT_EQ(ZQGAMESCREEN::BenchCard(p, Side::Visitor, 6, geometry).PhotoPath, folder + "hawks.gif");
  // A name whose "\" names a subfolder of the photo folder is looked up there.
  std::filesystem::create_directories(folder + "Pro");
  std::ofstream(folder + "Pro/ann.jpg") << "x";
  r.PhotoFile = "Pro\\ann.jpg";
  EXPECT_EQ(ZQGAMESCREEN::BenchCard(p, Side::Visitor, 6, geometry).PhotoPath, folder + "Pro/ann.jpg");
  // A missing file, or a name that leaves the folder, shows no picture.
  r.PhotoFile = "nobody.jpg";
  EXPECT_EQ(ZQGAMESCREEN::BenchCard(p, Side::Visitor, 6, geometry).PhotoPath, "");
  std::ofstream(root.path() + "/secret.jpg") << "x";
  for (const char* away : {"../secret.jpg", "..\\secret.jpg"}) {
    r.PhotoFile = away;
    EXPECT_EQ(ZQGAMESCREEN::BenchCard(p, Side::Visitor, 6, geometry).PhotoPath, "") << away;
  }
}

TEST_F(BenchGridTest, TheSwitchesStoreForTheDecidingSide) {
  deadBall(Side::Home);
  ZQGAMESCREEN::DeadBallAutoSubWhenTiredCheck_Click(p, true);
  ZQGAMESCREEN::DeadballAutoSubWhenFoulTroubleCheck_Click(p, true);
  ZQGAMESCREEN::DeadballUseRotationGridCheck_Click(p, true);
  const LineupState& l = p.session.lineups;
  EXPECT_EQ(l.AutoSubTired, (BySide<int>{0, 1}));
  EXPECT_EQ(l.AutoSubFoulTrouble, (BySide<int>{0, 1}));
  EXPECT_EQ(l.UseRotationGrid, (BySide<int>{0, 1}));
  ZQGAMESCREEN::DeadBallAutoSubWhenTiredCheck_Click(p, false);
  EXPECT_EQ(l.AutoSubTired[Side::Home], 0);
}

TEST_F(BenchGridTest, TheCloseRefusesAnIncompleteLineupAndAMissingShooterOrJumper) {
  court(Side::Visitor, 4) = 0;
  ZQGAMESCREEN::BenchCloseResult close = ZQGAMESCREEN::DeadballBenchXlabel_Click(p, true);
  EXPECT_FALSE(close.Closed);
  EXPECT_FALSE(close.Redraw);
  EXPECT_EQ(lastMessage(), "Invalid Lineup!");
  EXPECT_EQ(prompts().shown.back().title, "Invalid Lineup!");
  court(Side::Visitor, 4) = 2;  // one player in two slots
  EXPECT_FALSE(ZQGAMESCREEN::DeadballBenchXlabel_Click(p, true).Closed);
  EXPECT_TRUE(p.session.screen.DeadBallBenchPictureVisible);
  court(Side::Visitor, 4) = 4;

  // The side's own free throw: the shooter on the bench is named.
  player(Side::Visitor, 9).FirstName = "Ian";
  player(Side::Visitor, 9).LastName = "Ingram";
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.Situation = Situation::FreeThrowWait;
  g.BallHandler = 9;
  close = ZQGAMESCREEN::DeadballBenchXlabel_Click(p, true);
  EXPECT_FALSE(close.Closed);
  EXPECT_TRUE(close.Redraw);
  EXPECT_EQ(lastMessage(), "Ian Ingram must be in the game to shoot!");
  EXPECT_EQ(prompts().shown.back().title, lastMessage());
  // The defending side's bench at that moment is not held to his free throw.
  g.OffenseSide = Side::Home;
  g.DefenseSide = Side::Visitor;
  EXPECT_TRUE(ZQGAMESCREEN::DeadballBenchXlabel_Click(p, true).Closed);

  p.session.screen.DeadBallBenchPictureVisible = true;
  p.session.flow.JumpBallPlayer[Side::Visitor] = 9;
  close = ZQGAMESCREEN::DeadballBenchXlabel_Click(p, true);
  EXPECT_FALSE(close.Closed);
  EXPECT_TRUE(close.Redraw);
  EXPECT_EQ(lastMessage(), "Ian Ingram must be in the game for the jump ball!");
  court(Side::Visitor, 5) = 9;
  close = ZQGAMESCREEN::DeadballBenchXlabel_Click(p, true);
  EXPECT_TRUE(close.Closed);
  EXPECT_EQ(close.Send, LineupSend::None);
  EXPECT_FALSE(p.session.screen.DeadBallBenchPictureVisible);
}

TEST_F(BenchGridTest, AnAcceptedCloseOnAnInternetGameNamesTheLineupToSend) {
  p.exchange.NetClientSide = true;
  EXPECT_EQ(ZQGAMESCREEN::DeadballBenchXlabel_Click(p, true).Send, LineupSend::ClientLineup);
  EXPECT_EQ(ZQGAMESCREEN::DeadballBenchXlabel_Click(p, false).Send, LineupSend::None);
  p.exchange.NetClientSide = false;
  p.exchange.NetHostSide = true;
  EXPECT_EQ(ZQGAMESCREEN::DeadballBenchXlabel_Click(p, true).Send, LineupSend::HostLineup);
}

}  // namespace
