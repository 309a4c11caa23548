#include "league/autoplay/game_panel.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/numtext.h"
#include "league/autoplay/day_display_league.h"

namespace {

using ZQAUTOPLAY::GamePanelView;

class GamePanelTest : public day_display_league::DayDisplayLeagueTest {
 protected:
  GamePanelTest() {
    addTeam(1, "Rivertown", "RIV", 12, 5);
    addTeam(2, "Hillside", "HIL", 3, 9);
  }
  GamePanelView panel(int g, int index = 0) { return ZQAUTOPLAY::DisplayGame2019Format(p, index, g); }
};

TEST_F(GamePanelTest, APlayedGameSummaryNamesTheScorerAndTheBetterOfRebounderAndPasser) {
  struct Case {
    const char* rebounder;
    const char* passer;
    const char* summary;
  };
  const int g = addGame(11, 3, 1, 2);
  play(g, 102, 99);
  for (const Case& c : {Case{"Rebounder 14", "Passer 9", "Scorer 32 Pts, Rebounder 14 Reb"},
                        Case{"Rebounder 8", "Passer 11", "Scorer 32 Pts, Passer 11 Ast"},
                        Case{"Rebounder 9", "Passer 9", "Scorer 32 Pts"},
                        Case{"Rebounder 12", "Passer 12", "Scorer 32 Pts, Rebounder 12 Reb"}}) {
    game(g).PointsLeader = "Scorer 32";
    game(g).ReboundsLeader = c.rebounder;
    game(g).AssistsLeader = c.passer;
    EXPECT_EQ(panel(g).Summary, c.summary) << c.rebounder << " / " << c.passer;
  }
  game(g).Overtime = 1;
  EXPECT_EQ(panel(g).Summary, "Overtime");
}

TEST_F(GamePanelTest, APlayedPanelShowsScoresAndStoredRecordsAndItsBoxButton) {
  const int g = addGame(11, 3, 1, 2);
  play(g, 102, 99, " 13-5  ", "  3-10 ");
  const GamePanelView v = panel(g, 4);
  EXPECT_TRUE(v.Played);
  EXPECT_EQ(v.Visitor.NameText, "Rivertown 102");
  EXPECT_EQ(v.Visitor.ScoreText, "102");
  EXPECT_EQ(v.Visitor.RecordText, "13-5");
  EXPECT_EQ(v.Visitor.ToolTip, "  Rivertown 102  ");
  EXPECT_EQ(v.Home.NameText, "Hillside 99");
  EXPECT_EQ(v.ShapeFillColor, numtext::RGB(192, 192, 192));
  EXPECT_EQ(p.dayDisplay.PanelOfGame.at(1), 4);
  EXPECT_EQ(p.dayDisplay.GameOfPanel.at(4), 1);
  // The home logo is drawn last: its team is left current.
  EXPECT_EQ(p.teamSlots.CurrentTeam, 2);
}

TEST_F(GamePanelTest, AnUnplayedPanelShowsTheCurrentRecordsAndTheCoachSwitches) {
  team(2).Wins = team(2).Losses = 0;
  const int g = addGame(11, 3, 1, 2);
  game(g).Coaches[2] = "H";
  const GamePanelView v = panel(g);
  EXPECT_FALSE(v.Played);
  EXPECT_EQ(v.Visitor.NameText, "Rivertown");
  EXPECT_EQ(v.Visitor.RecordText, "12-5");
  EXPECT_EQ(v.Home.RecordText, "");
  EXPECT_FALSE(v.Visitor.CoachBold);
  EXPECT_EQ(v.Visitor.CoachBackColor, numtext::RGB(224, 224, 224));
  EXPECT_TRUE(v.Home.CoachBold);
  EXPECT_EQ(v.Home.CoachBackColor, numtext::RGB(255, 255, 192));
  EXPECT_EQ(v.ShapeFillColor, numtext::RGB(255, 255, 255));
}

TEST_F(GamePanelTest, HiddenScoresLeaveOnlyTheNamesOnEveryPanel) {
  p.league.LeagueRules.ScoreTicker = 1;
  const int g = addGame(11, 3, 1, 2);
  play(g, 102, 99);
  game(g).PointsLeader = "Scorer 32";
  const GamePanelView v = panel(g);
  EXPECT_EQ(v.Visitor.NameText, "Rivertown");
  EXPECT_EQ(v.Visitor.RecordText, "");
  EXPECT_EQ(v.Summary, "");
  EXPECT_FALSE(v.SummaryShown);
}

TEST_F(GamePanelTest, ThePointSpreadFavoursTheStrongerSideWithTheHomeAdvantage) {
  struct Case {
    double visitor, home;
    int neutral;
    const char* text;
    double spread;
    int favorite;
  };
  const int g = addGame(11, 3, 1, 2);
  for (const Case& c : {Case{5.2, 2.0, 0, "No Line", 0, 0}, Case{8.0, 2.0, 0, "RIV by 3", 3, 1},
                        Case{8.0, 2.0, 1, "RIV by 6", 6, 1}, Case{2.0, 8.0, 0, "HIL by 9", -9, 2},
                        Case{0.0, 8.0, 0, "No Line", -11, 2}}) {
    team(1).PowerValue = c.visitor;
    team(2).PowerValue = c.home;
    game(g).Neutral = static_cast<std::uint8_t>(c.neutral);
    EXPECT_EQ(ZQAUTOPLAY::EnterPointSpread(p, game(g)), c.text) << c.visitor << " v " << c.home;
    EXPECT_EQ(p.session.flow.PointSpread, c.spread);
    EXPECT_EQ(p.session.flow.SpreadFavorite, c.favorite);
  }
  team(2).Wins = team(2).Losses = 0;  // no game played: no text, the last spread stays
  EXPECT_EQ(ZQAUTOPLAY::EnterPointSpread(p, game(g)), "");
  EXPECT_EQ(p.session.flow.PointSpread, -11);
}

TEST_F(GamePanelTest, StreakNotesFollowTheSpreadWhileTheLineHasRoom) {
  TeamRecord& v = addTeam(3, "Xyz", "XYZ", 10, 2);
  v.Streak = 6;
  addTeam(4, "New", "NEW", 0, 0);
  const int g = addGame(11, 3, 3, 4);
  EXPECT_EQ(panel(g).Summary, " XYZ 6 Game Win Streak");

  TeamRecord& h = addTeam(5, "Abc", "ABC", 20, 3);
  h.Streak = 7;
  h.PowerValue = 12.5;
  v.PowerValue = 2.0;
  const int g2 = addGame(11, 3, 3, 5);
  // "ABC by 14, XYZ 6 Game Win Streak" is 32 characters: the home winning note still fits under 35.
  EXPECT_EQ(panel(g2).Summary, "ABC by 14, XYZ 6 Game Win Streak, ABC 7 Game Win Streak");

  h.Streak = -7;
  // At 32 characters a losing note (under 30) no longer fits.
  EXPECT_EQ(panel(g2).Summary, "ABC by 14, XYZ 6 Game Win Streak");

  v.Losses = 0;  // undefeated: no winning note
  v.Streak = 10;
  h.Streak = 2;
  EXPECT_EQ(panel(g2).Summary, "ABC by 14");
}

TEST_F(GamePanelTest, ColoursComeFromTheRoadColoursAndTheThirdColour) {
  team(1).RoadBackColor = 100;
  team(1).RoadForeColor = 200;
  team(1).ThirdColor = 100;
  team(2).RoadBackColor = 300;
  team(2).ThirdColor = -5;
  const int g = addGame(11, 3, 1, 2);
  const GamePanelView v = panel(g);
  EXPECT_EQ(v.Visitor.LabelBackColor, 100);
  EXPECT_EQ(v.Visitor.LabelForeColor, 200);
  EXPECT_EQ(v.Visitor.ShapeBorderColor, 200);
  EXPECT_EQ(v.Home.ShapeBorderColor, 0);
  EXPECT_EQ(team(2).ThirdColor, 0);
}

TEST_F(GamePanelTest, ALogoShowsFromAPictureFileOfMoreThanTenBytes) {
  auto write = [this](const std::string& name, std::size_t bytes) {
    std::ofstream(root.path() + "/" + name, std::ios::binary) << std::string(bytes, 'x');
  };
  write("a.jpeg", 11);
  write("b.jpg", 10);
  write("c.png", 100);
  write("d.GIF", 11);
  struct Case {
    const char* name;
    bool shown;
  };
  for (const Case& c : {Case{"a.jpeg", true}, Case{"b.jpg", false}, Case{"c.png", false}, Case{"d.GIF", true},
                        Case{"missing.jpg", false}, Case{"../d.GIF", false}}) {
    team(1).LogoFile = c.name;
    EXPECT_EQ(!ZQAUTOPLAY::PanelLogo(p, 1).empty(), c.shown) << c.name;
  }
}

}  // namespace
