#include "gamescreen/panels/stat_panels.h"

#include <gtest/gtest.h>

#include "gamescreen/panels/panels_fixture.h"

namespace {

using ZqGameDisplay::AnalysisRating;
using ZqGameDisplay::LineupRatingsText;
using ZqGameDisplay::StatPanelMeasures;
using ZqGameDisplay::StatPanelsView;

TEST(LineupRatingsTextTest, RightAlignsEachRatingUnderItsHeaderWordAndCapsAtTen) {
  PlayerRecord r{};
  r.OutsideRating = 7;
  r.InsideRating = 10;
  r.DriveRating = 4;
  r.ThreeRating = 12;
  r.ManDefense = 6;
  r.InsideDefense = 9;
  r.ForceTurnoverRating = 0;
  EXPECT_EQ(LineupRatingsText(r, true), "   7  10   4 10");
  EXPECT_EQ(LineupRatingsText(r, false), "   6   9   0");
}

TEST(AnalysisRatingTest, CountsStepsFromTheConstantAndRoundsHalvesToEven) {
  EXPECT_EQ(AnalysisRating(28, 18, 2), 10);
  EXPECT_EQ(AnalysisRating(19, 18, 2), 6);
  EXPECT_EQ(AnalysisRating(21, 18, 2), 6);
  EXPECT_EQ(AnalysisRating(17, 18, 2), 4);
  EXPECT_EQ(AnalysisRating(21, 18, 1.5), 7);
  EXPECT_EQ(AnalysisRating(25, 25, 2), 5);  // "Offense" 259 on the ten-times scale
  EXPECT_EQ(AnalysisRating(3, 11, 2), 1);
}

class StatPanelsTest : public panels_test::PanelsTest {
 protected:
  StatPanelsTest() {
    p.session.game.FastMode = 1;
    m.ShotclockLabel = {5000, 700, 600, 300};
    m.GlabPictureWidth = 4000;
    for (Side s : kSides) {
      m.LineupGridWidth[s] = 3000;
      m.AnalysisGridWidth[s] = 2000;
      m.AnalysisGridHeight[s] = 2620;
      m.ScoreLabel[s] = {s == Side::Visitor ? "Hawks" : "Celtics", 255 * SideNumber(s), 100 * SideNumber(s)};
    }
  }
  StatPanelsView Panels() { return ZqGameDisplay::UpdateStatPanels(p, m); }
  StatPanelMeasures m;
};

// Only the visitor's slot holding a number above the league's teams holds the redraw; a home team of
// any number is drawn, one beyond the game plans and the team table too.
TEST_F(StatPanelsTest, HoldsForThePresentationAndForAVisitorAboveTheLeaguesTeams) {
  p.pbp.SkipStatPanels = 1;
  EXPECT_FALSE(Panels().Drawn);
  p.pbp.SkipStatPanels = 0;
  p.league.LeagueRules.ComputerMatchups = 1;
  p.session.game.Situation = Situation::Defense;
  p.session.game.DefenseSide = Side::Home;
  struct Case {
    int visitor, home;
    bool drawn;
  };
  for (const Case& k : {Case{999, 2, false}, Case{1, 999, true}, Case{1, 1500, true}}) {
    SCOPED_TRACE(k.home);
    p.teamSlots.SlotTeam[Side::Visitor] = static_cast<std::int16_t>(k.visitor);
    p.teamSlots.SlotTeam[Side::Home] = static_cast<std::int16_t>(k.home);
    p.settings.QXsetup.GameScreenTab = 7;
    const StatPanelsView v = Panels();
    EXPECT_EQ(v.Drawn, k.drawn);
    EXPECT_EQ(p.settings.QXsetup.GameScreenTab, k.drawn ? 0 : 7);
    if (k.drawn) {
      EXPECT_FALSE(v.Match.ComputerMatchupChecked);
    }
  }
}

TEST_F(StatPanelsTest, PlacesTheArrowsRestoresTheTabAndComparesTheSidesTotals) {
  p.league.LeagueRules.JumpBallRule = 1;
  p.session.game.NextPeriodDefenseSide = Side::Home;
  p.settings.QXsetup.GameScreenTab = 7;
  p.league.LeagueRules.ThreePointShot = 0;
  teamOf(Side::Visitor).Abbreviation = "AT ";
  Played(Side::Visitor, 1, 5, 10, 0, 0, 0, 0, 600);
  Played(Side::Visitor, 2, 2, 4, 0, 0, 0, 0, 600);
  Played(Side::Home, 1, 3, 9, 0, 0, 4, 4, 600);
  player(Side::Visitor, 2).Stats[kGameSet].OffensiveRebounds = 3;
  const StatPanelsView v = Panels();
  ASSERT_TRUE(v.Drawn);
  EXPECT_FALSE(v.ArrowVisible[1]);
  EXPECT_TRUE(v.ArrowVisible[2]);
  EXPECT_DOUBLE_EQ(v.Arrow[1].Left, 5000 - 165);
  EXPECT_DOUBLE_EQ(v.Arrow[2].Left, 5620);
  EXPECT_EQ(v.Tab, 0);
  EXPECT_EQ(p.settings.QXsetup.GameScreenTab, 0);

  const auto caption = [&v](int element) { return v.Glab[static_cast<std::size_t>(element)].Caption; };
  EXPECT_EQ(caption(1), "AT");
  EXPECT_EQ(caption(2), "7-14");
  EXPECT_EQ(caption(3), ".500");
  EXPECT_EQ(caption(24), "Three Pointers");
  EXPECT_EQ(caption(4), "-");
  EXPECT_EQ(caption(45), "-");
  EXPECT_EQ(caption(6), "0-0");
  EXPECT_EQ(caption(7), ".000");
  EXPECT_EQ(caption(46), "4-4");
  EXPECT_EQ(caption(47), "1.000");
  EXPECT_EQ(caption(9), "3");
  EXPECT_EQ(p.session.postgame.SideFGA[Side::Visitor], 14);
  EXPECT_DOUBLE_EQ(v.Glab[21].Place.Left, 1000);
  EXPECT_DOUBLE_EQ(v.Glab[24].Place.Top, 3 * 240 + 24);
  EXPECT_DOUBLE_EQ(v.Glab[41].Place.Left, 3001);
  EXPECT_TRUE(v.Glab[35].Shown);
  EXPECT_FALSE(v.Glab[35].Placed);
  EXPECT_FALSE(v.Glab[15].CaptionSet);
  EXPECT_DOUBLE_EQ(v.Glab[15].Place.Top, v.Glab[14].Place.Top + 240);
}

TEST_F(StatPanelsTest, FillsTheLineupAndAnalysisGridsForEachSidesRole) {
  p.session.game.OffenseSide = Side::Visitor;
  p.session.game.DefenseSide = Side::Home;
  StatPanelsView v = Panels();
  EXPECT_EQ(v.Lineup[Side::Visitor].ColumnWidth, (std::array<double, 3>{285, 1065, 1635}));
  EXPECT_EQ(v.Lineup[Side::Visitor].Heading, "Hawks");
  EXPECT_EQ(v.Lineup[Side::Visitor].RoleHeader, " Out  In  Dr  3");
  EXPECT_EQ(v.Lineup[Side::Home].RoleHeader, " Out  In  To");
  EXPECT_EQ(v.Lineup[Side::Visitor].Cells[3][0], "SF");
  EXPECT_EQ(v.Lineup[Side::Visitor].Cells[3][1], "Carver");
  EXPECT_EQ(v.Lineup[Side::Visitor].Cells[3][2], LineupRatingsText(player(Side::Visitor, 3), true));
  EXPECT_EQ(v.Lineup[Side::Home].Cells[3][2].size(), 12u);
  EXPECT_EQ(v.Analysis[Side::Visitor].Cells[1][0], "Off-In");
  EXPECT_EQ(v.Analysis[Side::Visitor].Cells[9], (std::array<std::string, 2>{"Avg", "0.0 "}));
  EXPECT_EQ(v.Analysis[Side::Visitor].Cells[12], (std::array<std::string, 2>{"Losses", "0 "}));
  EXPECT_EQ(v.Analysis[Side::Visitor].RowHeight, 200);
  EXPECT_EQ(v.Analysis[Side::Home].OutsideColor, 200);

  p.league.LeagueRules.HideRealStats = 1;
  v = Panels();
  EXPECT_EQ(v.Lineup[Side::Visitor].Cells[3][2], "");
  EXPECT_EQ(v.Analysis[Side::Visitor].Cells[1][1], "");
  EXPECT_EQ(v.Analysis[Side::Visitor].Cells[11][1], "0 ");
}

TEST_F(StatPanelsTest, MatchupPanelShowsTheDecidingSidesDefendersAndLocksByCallAndZone) {
  GameState& g = p.session.game;
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.Situation = Situation::Defense;
  g.Controllers[Side::Home] = Controller::Human;
  g.DefenseMatchups[Side::Home][1] = 3;
  g.DefenseMatchups[Side::Home][3] = 1;
  player(Side::Home, 3).ManDefense = 7;
  player(Side::Home, 3).InsideDefense = 4;
  p.league.LeagueRules.ComputerMatchups = 1;
  StatPanelsView v = Panels();
  EXPECT_EQ(v.Match.PanelSide, Side::Home);
  EXPECT_TRUE(v.Match.FrameVisible);
  EXPECT_EQ(v.Match.OffenseLines[0], "PG Abbott");
  EXPECT_EQ(v.Match.DefenseLines[0], "SF " + player(Side::Home, 3).ShortName.trimmed() + " 7/4*");
  EXPECT_EQ(v.Match.DefenseLines[1].back(), static_cast<char>(player(Side::Home, 2).InsideDefense + '0'));
  EXPECT_EQ(v.Match.DefenseLines[2].back(), '*');
  EXPECT_TRUE(v.Match.ComputerSuggestEnabled && v.Match.ComputerMatchupShown && v.Match.DefenseListEnabled);

  g.Situation = Situation::DefenseCall;
  g.DefenseType[Side::Home] = 2;  // a zone: slot-for-slot from now on
  v = Panels();
  EXPECT_TRUE(v.Match.FrameVisible);
  EXPECT_FALSE(v.Match.DefenseListEnabled || v.Match.MatchByPositionEnabled ||
               v.Match.ComputerSuggestEnabled || v.Match.ComputerMatchupShown);
  EXPECT_EQ(g.DefenseMatchups[Side::Home][1], 1);
  EXPECT_EQ(v.Match.DefenseLines[0].find('*'), std::string::npos);

  // Internet game, host on side 2, client on side 1: the host hides side 1's panel, the client shows it.
  g.DefenseType[Side::Home] = 0;
  g.OffenseSide = Side::Home;
  g.DefenseSide = Side::Visitor;
  g.Situation = Situation::Defense;
  g.Controllers[Side::Visitor] = Controller::Human;
  p.exchange.NetHostSide = true;
  p.session.flow.NetHostTeam = Side::Home;
  EXPECT_FALSE(Panels().Match.FrameVisible);
  p.exchange.NetHostSide = false;
  p.exchange.NetClientSide = true;
  p.session.flow.NetHostTeam = Side::Visitor;
  EXPECT_TRUE(Panels().Match.FrameVisible);
  g.Controllers[Side::Visitor] = Controller::Computer;
  EXPECT_FALSE(Panels().Match.FrameVisible);
}

}  // namespace
