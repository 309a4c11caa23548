#include "gamescreen/bench/bench_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench_game.h"
#include "program/program.h"

namespace {

using bench_test::BenchGameTest;
using bench_test::Ix;

class BenchScreenTest : public BenchGameTest {
 protected:
  BenchScreenTest() {
    // A plain depth chart of the home side's own: nobody listed anywhere.
    for (int i = 1; i <= 30; ++i) {
      for (int pos = 1; pos <= 5; ++pos) player(Side::Visitor, i).DepthRank[pos] = 0;
    }
    for (int j = 1; j <= 5; ++j) court(Side::Visitor, j) = j;
    deadBall(Side::Visitor);
  }
  const DeadBallBenchView& view() const { return p.session.bench.BenchView; }
  std::string cell(int row, int col) const { return view().GridText[Ix(row)][Ix(col)]; }
  bool show(bool visible = true) { return ZqDeadBallBenchScreen::ShowBenchScreen(p, visible); }
};

TEST_F(BenchScreenTest, AOnceSkipOnlyClearsItsFlag) {
  p.session.bench.SkipBenchScreenOnce = 1;
  p.session.possession.FreeThrowSub = 7;
  EXPECT_FALSE(show());
  EXPECT_EQ(p.session.bench.SkipBenchScreenOnce, 0);
  EXPECT_EQ(p.session.possession.FreeThrowSub, 7);
  EXPECT_TRUE(presentation->calls.empty());
  EXPECT_FALSE(p.session.screen.DeadBallBenchPictureVisible);
  EXPECT_TRUE(show());
  EXPECT_TRUE(p.session.screen.DeadBallBenchPictureVisible);
  EXPECT_EQ(p.session.possession.FreeThrowSub, 0);
  EXPECT_EQ(presentation->calls, std::vector<std::string>{"refresh"});
}

TEST_F(BenchScreenTest, NothingOpensWhileTheBallIsLiveOrBeforeAnEarlierFreeThrow) {
  struct Case {
    Situation situation;
    OffenseCall call;
  };
  const Case refused[] = {{Situation::Offense, OffenseCall::None},
                          {Situation::Defense, OffenseCall::None},
                          {Situation::Fastbreak, OffenseCall::None},
                          {Situation::DefenseCall, OffenseCall::None},
                          {Situation::OffensiveRebound, OffenseCall::None},
                          {Situation::FreeThrowWait, OffenseCall::Shoot2},
                          {Situation::FreeThrowShoot, OffenseCall::Shoot3},
                          {Situation::FreeThrowShoot, OffenseCall::Shoot3For2},
                          {Situation::FreeThrowWait, OffenseCall::Shoot2For2}};
  for (const Case& c : refused) {
    g.Situation = c.situation;
    g.OffenseCall = c.call;
    p.session.possession.FreeThrowSub = 4;
    EXPECT_FALSE(show()) << SituationCode(c.situation);
    EXPECT_EQ(p.session.possession.FreeThrowSub, 4);
    EXPECT_TRUE(presentation->calls.empty());
    EXPECT_FALSE(p.session.screen.DeadBallBenchPictureVisible);
  }
  for (Situation s : {Situation::JumpBall1, Situation::TimeoutDefense, Situation::QuarterOffense,
                      Situation::DeadBallDefense}) {
    g.Situation = s;
    g.OffenseCall = OffenseCall::None;
    EXPECT_TRUE(show()) << SituationCode(s);
  }
}

TEST_F(BenchScreenTest, TheLineupRowsMarkTiredPlayersAndFouls) {
  energy(Side::Visitor, 1) = 79;
  energy(Side::Visitor, 2) = 80;
  setFouls(Side::Visitor, 2, 3);
  court(Side::Visitor, 5) = 0;
  ASSERT_TRUE(show());
  EXPECT_EQ(cell(0, 2), "Lineup");
  EXPECT_EQ(cell(0, 4), "Sub-1");
  EXPECT_EQ(cell(0, 12), "Sub-5");
  EXPECT_EQ(cell(0, 3), "");
  EXPECT_EQ(cell(1, 0), "PG");
  EXPECT_EQ(cell(1, 1), "79*");
  EXPECT_EQ(cell(1, 2), "Abbott");
  EXPECT_EQ(cell(2, 1), "80");
  EXPECT_EQ(cell(2, 2), "Barker(3)");
  // An empty slot shows only its position.
  EXPECT_EQ(cell(5, 0), "C");
  EXPECT_EQ(cell(5, 1), "");
  EXPECT_EQ(cell(5, 2), "");
  EXPECT_EQ(view().TeamLabelCaption, " Hawks Bench");
  const std::int32_t roadBack = teamOf(Side::Visitor).RoadBackColor;
  EXPECT_EQ(view().TitleBackColor, roadBack);
  EXPECT_TRUE(view().FatigueWarningShown);
  EXPECT_EQ(view().FatigueWarningCaption, "  Fatigue Warning: Abbott  ");
}

TEST_F(BenchScreenTest, SubstitutesFollowTheDepthChartAndLeaveOutWhoMayNotComeIn) {
  // Six bench players ranked at point guard, one of them also at two other positions.
  const int ranks[][2] = {{6, 5}, {7, 5}, {8, 4}, {9, 3}, {10, 3}, {11, 1}};
  for (const auto& [place, rank] : ranks) player(Side::Visitor, place).DepthRank[1] = static_cast<std::uint8_t>(rank);
  player(Side::Visitor, 6).DepthRank[3] = 2;
  player(Side::Visitor, 6).DepthRank[5] = 6;
  player(Side::Visitor, 3).DepthRank[1] = 6;  // on court: never a substitute
  energy(Side::Visitor, 7) = 70;
  setFouls(Side::Visitor, 7, 2);
  ASSERT_TRUE(show());
  const auto& cells = p.session.bench.BenchCells;
  EXPECT_EQ(std::vector<int>(cells[1].begin(), cells[1].begin() + 7),
            (std::vector<int>{0, 6, 7, 8, 9, 10, 0}));
  EXPECT_EQ(cells[3][1], 6);
  EXPECT_EQ(cells[5][1], 6);
  EXPECT_EQ(cells[2][1], 0);
  EXPECT_EQ(cell(1, 4), "Fenwick");
  EXPECT_EQ(cell(1, 3), "100");
  EXPECT_EQ(cell(1, 6), "Garrow*(2)");
  EXPECT_EQ(cell(1, 5), "70");
  EXPECT_EQ(cell(1, 12), "Jessup");

  // Fouled out at a DQ level of 6, inactive by his record, hurt in this game: gone from every row.
  p.league.LeagueRules.DisqualificationLevel = 6;
  setFouls(Side::Visitor, 6, 6);
  player(Side::Visitor, 8).Availability = 99;
  p.session.possession.InjuredInGame[Side::Visitor][9] = 1;
  ASSERT_TRUE(show());
  EXPECT_EQ(std::vector<int>(cells[1].begin(), cells[1].begin() + 4), (std::vector<int>{0, 7, 10, 11}));
  EXPECT_EQ(cells[5][1], 0);
  EXPECT_EQ(p.teamSlots.PlayerInactive[Side::Visitor][8], 1);
  // Without a DQ level fouls keep nobody out.
  p.league.LeagueRules.DisqualificationLevel = 0;
  ASSERT_TRUE(show());
  EXPECT_EQ(cells[1][1], 6);
}

TEST_F(BenchScreenTest, TheFreeThrowSubstituteIsOfferedToTheShooterBeforeHisLastFreeThrow) {
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.Situation = Situation::FreeThrowShoot;
  g.OffenseCall = OffenseCall::Shoot1;
  g.DecidingSide = Side::Visitor;
  p.teamSlots.PlayerInactive[Side::Visitor][13] = 1;
  player(Side::Visitor, 12).LastName = "Abbott";  // sorts by last name, then first name
  ASSERT_TRUE(show());
  const std::vector<std::string> expected = {"None",         "Abbott, Liam",  "Fenwick, Frank",
                                             "Garrow, Gary", "Hollis, Henry", "Ingram, Ian",
                                             "Jessup, Jack", "Kellan, Kyle"};
  EXPECT_EQ(view().FreeThrowShooterSubItems, expected);
  EXPECT_TRUE(view().FreeThrowShooterSubEnabled);
  EXPECT_EQ(p.session.bench.FreeThrowSubList[1], 12);
  EXPECT_EQ(p.session.bench.FreeThrowSubList[7], 11);
  EXPECT_EQ(p.session.bench.FreeThrowSubList[8], 0);
  EXPECT_EQ(p.session.flow.LastFreeThrowBreak, 0);

  // The defending side at the same moment: only "None", disabled; its visit is marked.
  g.Situation = Situation::FreeThrowWait;
  g.DecidingSide = Side::Home;
  ASSERT_TRUE(show());
  EXPECT_EQ(view().FreeThrowShooterSubItems, std::vector<std::string>{"None"});
  EXPECT_FALSE(view().FreeThrowShooterSubEnabled);
  EXPECT_EQ(p.session.bench.FreeThrowSubList[1], 0);
  EXPECT_EQ(p.session.flow.LastFreeThrowBreak, 1);
}

TEST_F(BenchScreenTest, TheListsSelectThePositionTheSideStores) {
  g.Period = 4;
  g.GameClock = 200;
  g.ShotClock = 240;
  p.league.LeagueRules.ShotClockSeconds = 24;
  g.Pace[Side::Visitor] = 6;
  g.DefensePressure[Side::Visitor] = 3;
  p.session.coach.CrashBoardsOffense[Side::Visitor] = 2;
  ASSERT_TRUE(show());
  EXPECT_EQ(view().OffPaceCombo.Items.size(), 7u);
  EXPECT_EQ(view().OffPaceCombo.Items[5], "Quick Shot");
  EXPECT_EQ(view().OffPaceCombo.Row, 6);
  EXPECT_EQ(view().PressureList.Items[Ix(view().PressureList.Row)], "Fullcourt Trap");
  EXPECT_EQ(view().CrashBoardsList.Items[Ix(view().CrashBoardsList.Row)], "Light");
  // Earlier in the game "Last Shot" is the sixth item: the stored 6 names no item, a stored 5 that one.
  g.Period = 2;
  ASSERT_TRUE(show());
  EXPECT_EQ(view().OffPaceCombo.Items[5], "Last Shot");
  EXPECT_EQ(view().OffPaceCombo.Row, -1);
  g.Pace[Side::Visitor] = 5;
  ASSERT_TRUE(show());
  EXPECT_EQ(view().OffPaceCombo.Row, 5);
  g.Pace[Side::Visitor] = 6;
  // Once neither late item is listed nothing is selected, and the setting stays.
  g.GameClock = 5000;
  ASSERT_TRUE(show());
  EXPECT_EQ(view().OffPaceCombo.Row, -1);
  EXPECT_EQ(g.Pace[Side::Visitor], 6);
  // Zones only where the league allows them.
  p.league.LeagueRules.ZoneLegal = 0;
  ASSERT_TRUE(show());
  EXPECT_EQ(view().TypeList.Items, std::vector<std::string>{"Man"});
}

TEST_F(BenchScreenTest, TheTimeoutFocusIsOfferedAtTimeoutsAndBeforeAPeriod) {
  struct Case {
    int period, clock, timeout;
    bool shown;
  };
  const RulesRecord& r = p.league.LeagueRules;
  const int full = r.MinutesPerPeriod * 600;
  const int overtime = r.OvertimeMinutes * 600;
  const Case cases[] = {{1, 5000, 0, false},
                        {1, 5000, 1, true},
                        {2, full, 0, true},
                        {r.PeriodsPerGame + 1, overtime, 0, true},
                        {r.PeriodsPerGame, overtime, 0, overtime == full},
                        {r.PeriodsPerGame + 1, overtime - 1, 0, false}};
  for (const Case& c : cases) {
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = c.clock;
    g.TimeoutCalled = c.timeout;
    ASSERT_TRUE(show());
    EXPECT_EQ(view().TimeoutFocusShown, c.shown) << c.period << " " << c.clock;
    EXPECT_EQ(view().TimeoutFocusText, c.shown ? "None" : "");
  }
}

TEST_F(BenchScreenTest, OnTheInternetEachMachineShowsItsOwnSide) {
  p.exchange.NetHostSide = true;
  p.session.flow.NetHostTeam = Side::Home;
  p.session.possession.FreeThrowSub = 5;
  EXPECT_FALSE(show());
  EXPECT_EQ(p.session.bench.BenchOnClient, 1);
  EXPECT_EQ(p.session.possession.FreeThrowSub, 0);
  EXPECT_EQ(presentation->calls, std::vector<std::string>{"refresh"});
  EXPECT_FALSE(p.session.screen.DeadBallBenchPictureVisible);

  p.exchange.NetHostSide = false;
  p.exchange.NetClientSide = true;
  p.session.flow.NetOpponentSide = Side::Home;
  EXPECT_FALSE(show());
  p.session.flow.NetOpponentSide = Side::Visitor;
  EXPECT_TRUE(show());
}

TEST_F(BenchScreenTest, AHiddenGameScreenGetsAFilledPanelThatStaysHidden) {
  ASSERT_TRUE(show(false));
  EXPECT_FALSE(p.session.screen.DeadBallBenchPictureVisible);
  EXPECT_EQ(cell(1, 2), "Abbott");
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 1);
  EXPECT_EQ(p.teamSlots.CurrentTeam, p.teamSlots.SlotTeam[Side::Visitor]);
}

TEST(BenchScreenLayout, PlacesThePanelOverTheCourtAndItsControlsAroundItsCentre) {
  ZqDeadBallBenchScreen::LayoutInput in;
  in.Court = {300, 900, 10000, 6000};
  in.Panel = {11, 22, 0, 0};
  in.Frame3 = {0, 0, 3000, 1500};
  in.Label4 = {0, 4000, 1800, 250};
  in.FreeThrowList = {0, 4300, 2400, 315};
  in.XLabel = {0, 0, 400, 300};
  in.Button = {0, 0, 1545, 420};
  ZqDeadBallBenchScreen::PanelLayout out = ZqDeadBallBenchScreen::Layout(in, 3000);
  EXPECT_EQ(out.Panel, (ZqDeadBallBenchScreen::Rect{300, 920, 10000, 6000}));
  EXPECT_EQ(out.TeamLabel.Width, 9800);
  EXPECT_EQ(out.TeamLabel.Left, 100);
  EXPECT_EQ(out.Frame3.Left, 1800);
  EXPECT_EQ(out.Frame4.Left, 5200);
  EXPECT_EQ(out.ButtonLeft, (std::array<int, 8>{1610, 1610, 3355, 5100, 5100, 6845, 3355, 6845}));
  EXPECT_EQ(out.ChecksLeft, 1610);
  EXPECT_EQ(out.TimeoutFocusLabel.Left, 5100 + 1800 + 200);
  EXPECT_EQ(out.TimeoutFocusList.Top, 4300);
  EXPECT_EQ(out.XLabel.Left, 9400);
  EXPECT_EQ(out.XLabel.Top, 5500);
  EXPECT_EQ(out.Shape, (ZqDeadBallBenchScreen::Rect{7, 7, 9995, 5995}));
  // Column 0: 441; energy columns 470; names (9800 - 441 - 2820) / 6 = 1089.8 -> 1090.
  EXPECT_EQ(out.ColumnWidth[0], 441);
  EXPECT_EQ(out.ColumnWidth[1], 470);
  EXPECT_EQ(out.ColumnWidth[12], 1090);
  EXPECT_EQ(out.RowHeight, 445);
  in.CourtSize = 1;
  EXPECT_EQ(ZqDeadBallBenchScreen::Layout(in, 3000).Panel.Top, 900);
  in.CourtSize = 2;  // an unknown court view leaves the panel where it was
  EXPECT_EQ(ZqDeadBallBenchScreen::Layout(in, 3000).Panel,
            (ZqDeadBallBenchScreen::Rect{11, 22, 10000, 6000}));
}

}  // namespace
