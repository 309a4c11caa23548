// The league-leaders window's logic: the tabs' primary and secondary lists, the panels and the report.
#include "reports/leaders/league_leaders.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/numtext.h"
#include "postgame/game_records.h"
#include "reports/leaders/leaders_fixture.h"
#include "storage/records/top40_record.h"
#include "support/record_bytes.h"

namespace {

using leaders_fixture::LeadersTest;
using leaders_fixture::Line;
using ZQLeaders2010::LeadersWindow;

class LeagueLeadersTest : public LeadersTest {
 protected:
  // Loads the players and opens the window on the real (entry 0) or replay (entry 1) statistics. Two
  // players without a game follow them, so that the lists, which never reach the last sorted rows, can
  // reach every player who played.
  void Open(std::vector<PlayerRecord> players, int statEntry) {
    players.push_back(Player(1, "Benched", 1, {}));
    players.push_back(Player(2, "Unused", 1, {}));
    Load(players);
    ZQLeaders2010::Load(p, w);
    ZQLeaders2010::ChooseStatistics(p, t, w, statEntry);
    ZQLeaders2010::Activate(p, t, w);
  }
  // The lines of secondary category `name` of tab `tab`.
  std::vector<std::string> Category(int tab, const std::string& name) {
    ZQLeaders2010::ChooseTab(p, t, w, tab);
    const auto at = std::find(w.List3.begin(), w.List3.end(), name);
    EXPECT_NE(at, w.List3.end()) << name;
    if (at == w.List3.end()) return {};
    ZQLeaders2010::SortOptionSecondary2012(p, t, w, static_cast<int>(at - w.List3.begin()));
    return w.List2;
  }
  static std::string First(const std::vector<std::string>& lines) { return lines.empty() ? "" : lines[0]; }
  std::string label(int place) const { return t.LeaderNameText[static_cast<std::size_t>(place)]; }

  const LeaderBoardsState& t = p.leaderBoards;  // filled by Load
  LeadersWindow w;
};

TEST_F(LeagueLeadersTest, AFortyMinuteGameNamesThePerMinutesTabAndItsCategories) {
  p.league.LeagueRules.PeriodsPerGame = 2;
  p.league.LeagueRules.MinutesPerPeriod = 20;
  Open({Player(1, "Aldous", 1, {.games = 70, .minutes = 2100, .fgm = 400})}, 0);
  EXPECT_EQ(ZQLeaders2010::TabCaption(p, 1), "Per 40");
  ZQLeaders2010::ChooseTab(p, t, w, 1);
  ASSERT_GE(w.List3.size(), 3u);
  EXPECT_EQ(w.List3[0], "Pts/40");
  EXPECT_EQ(w.List3[1], "FGM/40");
  ASSERT_EQ(w.List1.size(), 1u);
  EXPECT_EQ(w.Label4, " G  FGM  FTM  3PM   Avg");
}

TEST_F(LeagueLeadersTest, StoresTheListLengthsAndCorrectsStoredOnes) {
  SetupRecord& s = p.settings.QXsetup;
  s.LeaderStatSource = 0;
  Open({Player(1, "Aldous", 1, {.games = 70})}, 0);
  EXPECT_EQ(s.LeaderStatSource, 1);
  EXPECT_EQ(w.StatChoice, 1);
  ZQLeaders2010::ChoosePrimaryLength(p, 9);
  EXPECT_EQ(s.LeadersPrimary, 9);
  ZQLeaders2010::ChoosePrimaryLength(p, 10);
  EXPECT_EQ(s.LeadersPrimary, 10);
  for (std::uint8_t stored : {std::uint8_t{11}, std::uint8_t{255}}) {
    s.LeadersPrimary = stored;
    ZQLeaders2010::Activate(p, t, w);
    EXPECT_EQ(s.LeadersPrimary, 2);  // "Top 15"
  }
  s.LeadersSecondary = 12;
  ZQLeaders2010::Activate(p, t, w);
  EXPECT_EQ(s.LeadersSecondary, 1);  // "Top 5"
  // Saved: the settings file holds the corrected choices.
  const record_bytes::Bytes bytes =
      record_bytes::ReadFileBytes(base::JoinPath(p.folders.ProgramFolder, kSetupFileName));
  ASSERT_GT(bytes.size(), 13107u);
  EXPECT_EQ(bytes[12889], 1);
  EXPECT_EQ(bytes[13105], 1);
  EXPECT_EQ(bytes[13106], 2);
}

TEST_F(LeagueLeadersTest, ReadsAtLeastFortyRows) {
  std::vector<PlayerRecord> players;
  for (int i = 0; i < 45; ++i)
    players.push_back(Player(1 + i % 4, "P" + std::to_string(i), 1, {.games = 70, .fga = 800, .fgm = 400}));
  Open(players, 0);
  for (std::uint8_t choice = 0; choice <= 7; ++choice) {
    p.settings.QXsetup.LeadersPrimary = choice;
    ZQLeaders2010::SortOptionMain(p, t, w);
    EXPECT_EQ(w.PrimaryRows, 40) << int{choice};
  }
  // "Top 40" lists 39 shooters.
  ZQLeaders2010::ChooseTab(p, t, w, 8);
  EXPECT_EQ(w.List1.size(), 39u);
  p.settings.QXsetup.LeadersPrimary = 8;
  ZQLeaders2010::SortOptionMain(p, t, w);
  EXPECT_EQ(w.PrimaryRows, 45);
}

TEST_F(LeagueLeadersTest, TheReportsTopFivePrintsLinesOneAndFourTwoAndFiveAndThreeAlone) {
  SetRecord(1, 5, 5);
  std::vector<PlayerRecord> players;
  for (int i = 0; i < 6; ++i)
    players.push_back(Player(1, "P" + std::to_string(i), 2, {.games = 10, .fgm = 10 * (i + 1)}));
  p.settings.QXsetup.LeadersPrimary = 0;
  p.settings.QXsetup.LeadersSecondary = 0;
  Open(players, 1);
  w.LeaderCheck[1] = true;
  const std::vector<std::string> lines = ZQLeaders2010::ViewCommandRoutine(p, t, w);
  ASSERT_EQ(w.List1.size(), 6u);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "  League Leaders:" + p.league.LeagueRules.LeagueName.trimmed() + " ");
  EXPECT_EQ(lines[2], "     Basic" + std::string(13, ' ') + w.Label4 + std::string(24, ' ') + w.Label4);
  EXPECT_EQ(lines[3], w.List1[0] + " " + w.List1[3]);
  EXPECT_EQ(lines[4], w.List1[1] + " " + w.List1[4]);
  EXPECT_EQ(lines[5], w.List1[2] + " ");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(w.List1[0], "   1 " + label(6) + "  10   60   0   0  120 12.0");
}

TEST_F(LeagueLeadersTest, HomeAndRoadTabsRankPointsPerHomeAndRoadGame) {
  SetRecord(1, 10, 10);
  PlayerRecord home = Player(1, "Homer", 2, {.games = 20, .fgm = 150});
  home.HomeStats.set(2, leaders_fixture::MakeLine({.games = 10, .fgm = 100}));
  Open({home}, 1);
  ZQLeaders2010::ChooseTab(p, t, w, 6);
  ASSERT_EQ(w.List1.size(), 1u);
  EXPECT_EQ(w.List1[0], "   1 " + label(1) + "  10  100   0   0  200 20.0");
  ZQLeaders2010::ChooseTab(p, t, w, 7);
  ASSERT_EQ(w.List1.size(), 1u);
  EXPECT_EQ(w.List1[0], "   1 " + label(1) + "  10   50   0   0  100 10.0");
}

TEST_F(LeagueLeadersTest, ASecondaryLineIsItsRankLabelAndShownValue) {
  SetRecord(1, 5, 5);
  p.settings.QXsetup.LeadersSecondary = 2;  // "Top 10"
  Open({Player(1, "Scorer", 2, {.games = 10, .fgm = 136})}, 1);
  const std::vector<std::string> lines = Category(2, "Pts/Game");  // 20 x 272 / 10 = 544
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "    1 " + label(1) + "  27.2");
  EXPECT_EQ(w.SecondaryLines[0][1], "1 " + label(1) + "  27.2");
  EXPECT_EQ(w.SecondaryLines[0][2], "0");
}

TEST_F(LeagueLeadersTest, PerGameAndPerGameLengthValues) {
  SetRecord(1, 4, 3);
  SetRecord(2, 25, 25);
  Open({Player(1, "Seven", 2, {.games = 7, .fgm = 52, .ftm = 52}),
        Player(2, "Passer", 2, {.games = 50, .minutes = 2400, .ast = 480})},
       1);
  EXPECT_EQ(First(Category(2, "FGM/Game")), "    1 " + label(1) + "   7.5");  // 149 stored
  EXPECT_EQ(First(Category(2, "FTM/Game")), "    1 " + label(1) + "   7.4");
  EXPECT_EQ(First(Category(1, "Assists/48")), "    1 " + label(2) + "   9.6");
}

TEST_F(LeagueLeadersTest, RoadMinutesRoundHalvesToEven) {
  SetRecord(1, 15, 14);
  SetRecord(2, 8, 8);
  PlayerRecord a = Player(1, "Roadie", 2, {.games = 29, .minutes = 725});
  a.HomeStats.set(2, leaders_fixture::MakeLine({.games = 8, .minutes = 100}));
  PlayerRecord b = Player(2, "Halfway", 2, {.games = 16, .minutes = 133});
  b.HomeStats.set(2, leaders_fixture::MakeLine({.games = 8, .minutes = 100}));
  Open({a, b}, 1);
  const std::vector<std::string> lines = Category(7, "Minutes/Road");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "    1 " + label(1) + "  29.8");  // 625 x 20 / 21 = 595.24, stored 595
  EXPECT_EQ(lines[1], "    2 " + label(2) + "   4.1");  // 33 x 20 / 8 = 82.5, stored 82
}

TEST_F(LeagueLeadersTest, RatesOfTheMiscAndSpecialTabs) {
  SetRecord(1, 5, 5);
  PlayerRecord rebounder =
      Player(1, "Boards", 2, {.games = 10, .minutes = 360, .fgm = 90, .reb = 60, .off = 30});
  rebounder.BlockBase = 150;
  rebounder.OffReboundChances = 200;
  Open({rebounder}, 1);
  EXPECT_EQ(First(Category(9, "Offense Reb%")), "    1 " + label(1) + "  15.0");
  EXPECT_EQ(First(Category(10, "Points/36")), "    1 " + label(1) + "  18.0");
}

TEST_F(LeagueLeadersTest, PlusMinusPerGameLengthFillsFor40And48MinuteGamesOnly) {
  p.league.LeagueRules.PeriodsPerGame = 4;
  p.league.LeagueRules.MinutesPerPeriod = 10;
  SetRecord(1, 5, 5);
  PlayerRecord plus = Player(1, "Plus", 2, {.games = 10, .minutes = 400});
  plus.CourtPoints = 64;
  Open({plus}, 1);
  // 64 over 10 full games of 40 minutes: 6.4 a game.
  EXPECT_EQ(Category(4, "Plus/Minus/40"), std::vector<std::string>{"    1 " + label(1) + "   6.4"});
  p.league.LeagueRules.MinutesPerPeriod = 8;
  ZQLeaders2010::Activate(p, t, w);
  EXPECT_TRUE(Category(4, "Plus/Minus/32").empty());
}

TEST_F(LeagueLeadersTest, ARatePerGameLengthOffThePerMinutesTabNeedsATwoDigitLength) {
  p.league.LeagueRules.PeriodsPerGame = 4;
  p.league.LeagueRules.MinutesPerPeriod = 8;
  SetRecord(1, 5, 5);
  Open({Player(1, "Thief", 2, {.games = 10, .minutes = 320, .st = 30})}, 1);
  EXPECT_EQ(Category(4, "Steals/32"), std::vector<std::string>{"    1 " + label(1) + "   3.0"});
  p.league.LeagueRules.PeriodsPerGame = 1;
  ZQLeaders2010::Activate(p, t, w);
  EXPECT_TRUE(Category(4, "Steals/8").empty());
}

TEST_F(LeagueLeadersTest, TheListsNeverReachTheLastSortedRows) {
  SetRecord(1, 1, 0);
  Load({Player(1, "One", 2, {.games = 1, .minutes = 30, .fga = 10, .fgm = 5}),
        Player(1, "Two", 2, {.games = 1, .minutes = 20, .fga = 10, .fgm = 6}),
        Player(1, "Three", 2, {.games = 1, .minutes = 10, .fga = 10, .fgm = 7})});
  ZQLeaders2010::Load(p, w);
  ZQLeaders2010::ChooseStatistics(p, t, w, 1);
  ZQLeaders2010::Activate(p, t, w);
  // Of 3 players a secondary list reaches the first sorted row alone.
  EXPECT_EQ(Category(0, "Minutes"), std::vector<std::string>{"    1 " + label(1) + "    30"});
  ZQLeaders2010::ChooseTab(p, t, w, 8);  // Shooting: 3.66 x 1 field goals made needed
  ASSERT_EQ(w.List1.size(), 2u);         // the last sorted row, One's .500, is never read
  EXPECT_EQ(w.List1[0], "   1 " + label(3) + "    7   10  .700");
}

TEST_F(LeagueLeadersTest, TheHighTabListsTheTopFortyGames) {
  Top40Record lists{};
  lists.Marker = kTop40Marker;
  lists.Values.set(1, 1, 41.0f);
  lists.Players(1, 1).set("Dorvik");
  lists.GameTexts(1, 1).set("XYZ vs QRS  3/5");
  lists.Values.set(2, 1, 17.0f);
  lists.Players(2, 1).set("Dorvik");
  lists.GameTexts(2, 1).set("XYZ vs QRS  3/5");
  lists.Values.set(6, 1, 18.5f);
  lists.Players(6, 1).set("Dorvik");
  lists.GameTexts(6, 1).set("XYZ vs QRS  3/5");
  lists.Values.set(3, 1, 12.0f);
  lists.Players(3, 1).set("Jönsson");
  lists.GameTexts(3, 1).set("MÜN vs QRS 12/25");
  ZQGAMEDONEMODULE::WriteTop40(p, lists);
  SetRecord(1, 5, 5);
  Open({Player(1, "Aldous", 2, {.games = 10})}, 1);
  ZQLeaders2010::ChooseTab(p, t, w, 5);
  ASSERT_EQ(w.List1.size(), 1u);
  EXPECT_EQ(w.List1[0], "   1 Dorvik       XYZ   41 vs QRS  3/5     ");
  const std::vector<std::string> rebounds = Category(5, "Rebounds-High");
  ASSERT_EQ(rebounds.size(), 40u);
  EXPECT_EQ(rebounds[0], "Dorvik         XYZ   17 vs QRS  3/5 ");
  EXPECT_EQ(rebounds[1], "");
  EXPECT_EQ(First(Category(5, "Game Score-High")), "Dorvik         XYZ  18.5 vs QRS  3/5 ");
  // Characters are counted, not bytes, whatever the names hold.
  EXPECT_EQ(First(Category(5, "Assists-High")), "Jönsson        MÜN   12 vs QRS 12/25");
}

TEST_F(LeagueLeadersTest, TheHighTabCutsTheGameTextByCharacters) {
  Top40Record lists{};
  lists.Marker = kTop40Marker;
  lists.Values.set(1, 1, 38.0f);
  lists.Players(1, 1).set("Jönsson");
  lists.GameTexts(1, 1).set("MÜN vs QRS 12/25");
  ZQGAMEDONEMODULE::WriteTop40(p, lists);
  SetRecord(1, 5, 5);
  Open({Player(1, "Aldous", 2, {.games = 10})}, 1);
  ZQLeaders2010::ChooseTab(p, t, w, 5);
  ASSERT_EQ(w.List1.size(), 1u);
  EXPECT_EQ(w.List1[0], "   1 Jönsson      MÜN   38 vs QRS 12/25    ");
}

TEST_F(LeagueLeadersTest, ThePanelsShowTheListsAndPaintTheHighlightedTeam) {
  TeamRecord team = TeamInFile(2);
  team.HomeForeColor = 0x0000FF;
  team.HomeBackColor = 0x00FFFF;
  PutTeam(2, team);
  SetRecord(1, 5, 5);
  SetRecord(2, 5, 5);
  Open({Player(1, "Aldous", 2, {.games = 10, .minutes = 300, .fgm = 50}),
        Player(2, "Brandt", 2, {.games = 10, .minutes = 200, .fgm = 40})},
       1);
  ZQLeaders2010::ChooseHighlight(p, t, w, " " + numtext::LCase(abbreviation(2)));
  EXPECT_EQ(w.MainLeaderLabel[0].Caption, "     Basic             " + w.Label4 + "  ");
  EXPECT_TRUE(w.MainLeaderLabel[0].Bold);
  EXPECT_EQ(w.MainLeaderLabel[1].Caption, w.List1[0]);
  EXPECT_EQ(w.MainLeaderLabel[1].BackColor, 0xFFFFFF);
  EXPECT_EQ(w.MainLeaderLabel[2].BackColor, 0x0000FF);
  EXPECT_EQ(w.MainLeaderLabel[2].ForeColor, 0x00FFFF);
  // "Minutes" first: its name, then its two lines, then three empty rows before "FGM".
  EXPECT_EQ(w.SecLabel[0].Caption, "Minutes");
  EXPECT_EQ(w.SecLabel[1].Caption, "1 " + label(1) + "   300");
  EXPECT_EQ(w.SecLabel[2].BackColor, 0x0000FF);
  EXPECT_EQ(w.SecLabel[3].Caption, "");
  EXPECT_EQ(w.SecLabel[6].Caption, "FGM");

  // The replay-only tabs with the real statistics: the notice and empty panels.
  ZQLeaders2010::ChooseStatistics(p, t, w, 0);
  ZQLeaders2010::ChooseTab(p, t, w, 6);
  EXPECT_TRUE(w.ComputerOnlyVisible);
  EXPECT_EQ(w.MainLeaderLabel[0].Caption, "");
  ZQLeaders2010::ChooseTab(p, t, w, 0);
  EXPECT_FALSE(w.ComputerOnlyVisible);
}

TEST_F(LeagueLeadersTest, TheDefenseTabRanksStealsAndTheOpponentsShooting) {
  SetRecord(1, 5, 5);
  PlayerRecord tight = Player(1, "Tight", 2, {.games = 10, .minutes = 300, .st = 20, .blk = 3});
  tight.OpponentFieldGoalsAttempted.set(2, 100);
  tight.OpponentFieldGoalsMade.set(2, 40);
  PlayerRecord loose = Player(1, "Loose", 2, {.games = 10, .minutes = 300, .st = 30});
  loose.OpponentFieldGoalsAttempted.set(2, 100);
  loose.OpponentFieldGoalsMade.set(2, 45);
  Open({tight, loose}, 1);
  ZQLeaders2010::ChooseTab(p, t, w, 4);
  EXPECT_EQ(w.Label4, " G  Opp%   BK  ST");
  ASSERT_EQ(w.List1.size(), 2u);
  EXPECT_EQ(w.List1[0], "   1 " + label(2) + "  10  .450    0  30");
  EXPECT_EQ(w.List1[1], "   2 " + label(1) + "  10  .400    3  20");
  // The lowest opponents' shooting first.
  const std::vector<std::string> opp = Category(4, "Opp FG%");
  ASSERT_EQ(opp.size(), 2u);
  EXPECT_EQ(opp[0], "    1 " + label(1) + "  .400");
  EXPECT_EQ(opp[1], "    2 " + label(2) + "  .450");
  // The real statistics: no opponents' column and no replay categories.
  ZQLeaders2010::ChooseStatistics(p, t, w, 0);
  ZQLeaders2010::ChooseTab(p, t, w, 4);
  EXPECT_EQ(w.Label4, " G   BK  ST");
  EXPECT_EQ(std::find(w.List3.begin(), w.List3.end(), "Opp FG%"), w.List3.end());
}

TEST_F(LeagueLeadersTest, TendexIsPerFortyEightMinutesPlayed) {
  SetRecord(1, 5, 5);
  Open({Player(1, "Busy", 2, {.games = 10, .minutes = 480, .fga = 100, .fgm = 100}),
        Player(1, "Brief", 2, {.games = 2, .minutes = 40, .fga = 9, .fgm = 9})},
       1);
  const std::vector<std::string> tendex = Category(10, "Tendex");
  ASSERT_EQ(tendex.size(), 2u);
  EXPECT_EQ(tendex[0], "    1 " + label(1) + "  20.0");  // 200 over 480 / 48 = 10
  EXPECT_EQ(tendex[1], "    2 " + label(2) + "  18.0");  // 18 points over a divisor of 1
}

}  // namespace
