#include "gamescreen/display/game_reports.h"

#include <gtest/gtest.h>

#include "postgame/box_tools.h"
#include "storage/report_output/report_kind.h"
#include "support/fixture_league.h"
#include "support/recording_report_windows.h"

namespace {

using namespace ZQGAMESCREEN;

class GameReportsTest : public fixture_league::FixtureLeagueTest {
 protected:
  GameReportsTest() : reports(testsupport::RecordReports(p)) {
    teamOf(Side::Visitor).City.set("Visitors");
    teamOf(Side::Home).City.set("Homers");
    teamOf(Side::Visitor).Abbreviation.set("VIS");
    teamOf(Side::Home).Abbreviation.set("HOM");
    p.league.LeagueRules.PeriodsPerGame = 4;
    for (Side side : kSides)
      for (int player = 1; player <= 30; ++player) {
        PlayerRecord& r = player_(side, player);
        r.Stats[kGameSet] = StatLine{};
        for (int period = 1; period <= 5; ++period) r.PeriodPoints(period, kGameSet) = 0;
      }
  }
  PlayerRecord& player_(Side side, int place) { return player(side, place); }
  void score(Side side, int place, int twos, int threes, int frees, std::array<int, 5> byPeriod) {
    StatLine line{};
    line.FieldGoalsMade = static_cast<std::int16_t>(twos + threes);
    line.ThreesMade = static_cast<std::int16_t>(threes);
    line.FreeThrowsMade = static_cast<std::int16_t>(frees);
    player(side, place).Stats[kGameSet] = line;
    for (int period = 1; period <= 5; ++period)
      player(side, place).PeriodPoints(period, kGameSet) = static_cast<std::int16_t>(byPeriod[period - 1]);
  }
  void play(Side side, int scorer, int visitor, int home, int period, int clock, char code, int points) {
    ScoringPlayEntry& e = p.session.log.AppendScoringPlay();
    e.Scorer = static_cast<std::uint8_t>(scorer);
    e.ScoringSide = static_cast<std::uint8_t>(side);
    e.VisitorScore = static_cast<std::uint8_t>(visitor);
    e.HomeScore = static_cast<std::uint8_t>(home);
    e.Quarter = static_cast<std::uint8_t>(period);
    e.ClockTenths = static_cast<std::int16_t>(clock);
    e.ShotCode.set(std::string(1, code));
    e.ScorerPoints = static_cast<std::uint8_t>(points);
  }
  testsupport::RecordingReportWindows& reports;
};

TEST_F(GameReportsTest, ScoringPlaysListTheBoxNamesOrTheLastNamesWithTheirClocks) {
  p.session.box.BoxScores.TeamAbbreviations[1].set("VBX");
  p.session.box.BoxScores.TeamAbbreviations[2].set("HBX");
  p.session.box.BoxScores.PlayerNames(3, 1).set("B. Jones");
  player(Side::Visitor, 3).LastName.set("Jones");
  play(Side::Visitor, 3, 2, 0, 4, 4, 'K', 2);     // 0.4 seconds left
  play(Side::Visitor, 3, 5, 0, 4, 653, '+', 5);   // 65.3 seconds left
  play(Side::Visitor, 3, 6, 0, 4, 4253, 'Z', 6);  // a code outside the table
  p.league.LeagueRules.DisplayTenths = 0;
  const auto box = BoxScoringPlayLines(p);
  ASSERT_EQ(box.size(), 4u);
  EXPECT_EQ(box[0], " Q   Time VBX-HBX Scoring");
  EXPECT_EQ(box[1], " 4    :01   2-0   VBX B. Jones 2         Dunk        ");
  EXPECT_EQ(box[2], " 4   1:05   5-0   VBX B. Jones 5         Fastbreak(3)");
  EXPECT_EQ(box[3], " 4   7:05   6-0   VBX B. Jones 6         Z");
  p.league.LeagueRules.DisplayTenths = 1;
  EXPECT_EQ(BoxScoringPlayLines(p)[1].substr(0, 9), " 4   00.4");
  EXPECT_EQ(BoxScoringPlayLines(p)[2].substr(0, 9), " 4 1:05.3");

  p.league.LeagueRules.DisplayTenths = 0;  // the report always shows tenths under two minutes
  const auto report = ScoringPlaysReportLines(p);
  EXPECT_EQ(report[0], " Q   Time VIS-HOM Scoring");
  EXPECT_EQ(report[1], " 4   00.4   2-0   VIS Jones 2            Dunk        ");
}

TEST_F(GameReportsTest, TheScoringPlaysReportIsEmptyBeforeTheFirstBasket) {
  ScoringPlaysMenu_Click(p);
  EXPECT_TRUE(testsupport::ReportFileLines(p).empty());
  EXPECT_EQ(reports.calls.front(), "viewer BOX-OLD");
}

TEST_F(GameReportsTest, ScoringByQuarterListsScorersHighestFirstAndTheSidesPeriodsWithOvertime) {
  p.league.LeagueRules.PeriodsPerGame = 2;
  player(Side::Visitor, 1).ShortName.set("Aaa");
  player(Side::Visitor, 2).ShortName.set("Bbb");
  player(Side::Visitor, 4).ShortName.set("Ddd");
  score(Side::Visitor, 1, 2, 0, 0, {2, 0, 0, 0, 2});  // 4 points
  score(Side::Visitor, 2, 3, 1, 1, {6, 4, 0, 0, 0});  // 10 points
  score(Side::Visitor, 4, 1, 0, 2, {0, 4, 0, 0, 0});  // 4 points
  p.session.game.Period = 4;                          // two overtimes
  p.session.game.PeriodScores[Side::Visitor] = {0, 40, 41, 5, 7};
  p.session.game.Score[Side::Visitor] = 93;
  const auto lines = ScoringByQuarterLines(p);
  EXPECT_EQ(lines[0], "Visitors @ Homers Scoring By Quarter");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Visitors          1   2  OT  Tot");
  EXPECT_EQ(lines[3], "Bbb               6   4   0   10");
  EXPECT_EQ(lines[4], "Aaa               2   0   2    4");
  EXPECT_EQ(lines[5], "Ddd               0   4   0    4");
  EXPECT_EQ(lines[6], "Total            40  41  12   93");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "");
  p.league.LeagueRules.PeriodsPerGame = 4;
  p.session.game.Period = 4;
  EXPECT_EQ(ScoringByQuarterLines(p)[2], "Visitors          1   2   3   4  Tot");
  // The side's overtime column sums every overtime up to period 20.
  p.session.game.Period = 20;
  p.session.game.PeriodScores[Side::Visitor] = {};
  for (int period = 1; period <= 4; ++period) p.session.game.PeriodScores[Side::Visitor][period] = 20;
  for (int period = 5; period <= 20; ++period) p.session.game.PeriodScores[Side::Visitor][period] = 1;
  p.session.game.Score[Side::Visitor] = 96;
  EXPECT_EQ(ScoringByQuarterLines(p)[6], "Total            20  20  20  20  16   96");
}

TEST_F(GameReportsTest, ShotChartListsStartersThenTheBenchByTimeAndTotalsTheSidesOwnPlayers) {
  auto& flow = p.session.flow;
  flow.GameUnderway = true;
  for (int slot = 1; slot <= 5; ++slot) {
    flow.StartingLineup[Side::Visitor][slot] = slot;
    flow.StartingLineup[Side::Home][slot] = slot;
  }
  for (int place = 1; place <= 30; ++place) {
    player(Side::Visitor, place).ShortName.set("P" + std::to_string(place));
    p.session.game.PlayingTime[Side::Visitor][place] = 0;
    p.session.game.PlayingTime[Side::Home][place] = 0;
  }
  player(Side::Visitor, 1).InsideMade[kGameSet] = 7;
  player(Side::Visitor, 1).InsideAttempts[kGameSet] = 12;
  // The put-back and fastbreak columns count the two-point shots of their kind; threes stay out of them.
  player(Side::Visitor, 1).PutbackMade[kGameSet] = 2;
  player(Side::Visitor, 1).PutbackAttempts[kGameSet] = 3;
  player(Side::Visitor, 1).PutbackThreeMade[kGameSet] = 1;
  player(Side::Visitor, 1).PutbackThreeAttempts[kGameSet] = 2;
  player(Side::Visitor, 1).FastbreakThreeMade[kGameSet] = 1;
  player(Side::Visitor, 1).FastbreakThreeAttempts[kGameSet] = 1;
  player(Side::Visitor, 7).PlayThreeMade[kGameSet] = 1;
  player(Side::Visitor, 7).PlayThreeAttempts[kGameSet] = 2;
  player(Side::Visitor, 7).TeamNumber = 999;  // traded away: his own line, not the totals
  p.session.game.PlayingTime[Side::Visitor][7] = 1200;
  p.session.game.PlayingTime[Side::Visitor][9] = 1229;  // the same six-second step: player order
  p.session.game.PlayingTime[Side::Visitor][8] = 29;    // rounds to 0: not listed
  const auto lines = ShotChartLines(p);
  EXPECT_EQ(lines[0], "Visitors @ Homers Shot Chart");
  EXPECT_EQ(lines[3], " Visitors      Inside  Outside  Three   Drive   Off-Reb  Fastbreak");
  EXPECT_EQ(lines[4],
            " P1            "
            "  7-12    0-0     0-0     0-0      2-3       0-0");
  EXPECT_EQ(lines[9].substr(0, 15), "  P7           ");
  EXPECT_EQ(lines[9].substr(31, 5), "  1-2");  // from column 32
  EXPECT_EQ(lines[10].substr(0, 5), "  P9 ");
  EXPECT_EQ(lines[11], "                 7-12    0-0     0-0     0-0      2-3       0-0");

  flow.GameUnderway = false;
  EXPECT_EQ(ShotChartMenu_Click(p), CommandGate::Nothing);
  flow.StartingLineup[Side::Visitor][1] = 0;
  EXPECT_EQ(ShotChartMenu_Click(p), CommandGate::Beep);
  EXPECT_TRUE(reports.calls.empty());
}

TEST_F(GameReportsTest, GatesBeepBeforeTheLineupsAndDoNothingForTheComputerThatIsNotDeciding) {
  auto& flow = p.session.flow;
  EXPECT_EQ(BoxGate(p), CommandGate::Beep);
  flow.StartingLineup[Side::Visitor][1] = 3;
  EXPECT_EQ(BoxGate(p), CommandGate::Run);
  flow.NetHostTeam = Side::Home;
  p.session.game.DecidingSide = Side::Visitor;
  EXPECT_EQ(BoxGate(p), CommandGate::Nothing);
  EXPECT_EQ(SetupMenuGate(p), CommandGate::Nothing);
  p.session.game.DecidingSide = Side::Home;
  flow.GameUnderway = false;
  EXPECT_EQ(SetupMenuGate(p), CommandGate::Beep);
  flow.GameUnderway = true;
  EXPECT_EQ(SetupMenuGate(p), CommandGate::Run);
  flow.NetHostTeam = std::nullopt;
  flow.GameUnderway = false;
  EXPECT_EQ(SetupMenuGate(p), CommandGate::Run);
}

}  // namespace

namespace {

TEST_F(GameReportsTest, TheBoxScoreViewAppendsTheScoringPlaysWhenThePreferencesAskForThem) {
  p.session.box.BoxScores.TeamAbbreviations[1].set("VBX");
  p.session.box.BoxScores.TeamAbbreviations[2].set("HBX");
  play(Side::Home, 1, 0, 2, 1, 7000, 'I', 2);
  p.settings.QXsetup.BoxScoringPlays = 0;
  ZQGAMESCREEN::BoxScoreView(p);
  const auto plain = testsupport::ReportFileLines(p);
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "");  // the router clears it once shown
  EXPECT_EQ(reports.calls.front(), "viewer BOX");
  EXPECT_EQ(p.session.possession.BoxFileName, "TempBox");
  EXPECT_EQ(p.settings.QXsetup.BoxViewTab, 1);
  EXPECT_FALSE(p.session.box.SeasonTotalsAdded);

  p.settings.QXsetup.BoxScoringPlays = 1;
  ZQGAMESCREEN::BoxScoreView(p);
  const auto withPlays = testsupport::ReportFileLines(p);
  ASSERT_EQ(withPlays.size(), plain.size() + 2);
  EXPECT_EQ(withPlays[plain.size()], " Q   Time VBX-HBX Scoring");
  EXPECT_EQ(withPlays.back().substr(0, 22), " 1  11:40   0-2   HBX ");
}

}  // namespace

namespace {

// The box of a finished game shown from the game screen before the game is booked books its totals
// into the clubs' season lines once, however often it is shown and whatever writes the box after it.
TEST_F(GameReportsTest, TheBoxOfAFinishedGameBooksTheSeasonTotalsOnce) {
  p.session.flags.GameType = GameType::League;
  score(Side::Visitor, 1, 3, 1, 2, {12, 0, 0, 0, 0});
  score(Side::Home, 1, 2, 0, 0, {4, 0, 0, 0, 0});
  p.session.game.Score[Side::Visitor] = 12;
  p.session.game.Score[Side::Home] = 4;
  p.session.game.GameOver = true;
  const int before = teamOf(Side::Visitor).SeasonTotals[1].FieldGoalsMade;
  ZQGAMESCREEN::BoxScoreView(p);
  ZQGAMESCREEN::BoxScoreView(p);
  ZQBOXTOOLS::WriteBoxScoreText(p);
  EXPECT_TRUE(p.session.box.SeasonTotalsAdded);
  EXPECT_EQ(teamOf(Side::Visitor).SeasonTotals[1].FieldGoalsMade, before + 4);
}

}  // namespace
