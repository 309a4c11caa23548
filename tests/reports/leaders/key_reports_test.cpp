// The custom leader board: category values, the key reports' edits, primary list and sections.
#include "reports/leaders/key_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/numtext.h"
#include "base/paths.h"
#include "reports/leaders/leaders_fixture.h"
#include "storage/records/setup_record.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "support/record_bytes.h"

namespace {

using leaders_fixture::LeadersTest;
using leaders_fixture::Line;

class KeyReportsTest : public LeadersTest {
 protected:
  // The statistic code of a name.
  int code(const std::string& name) const {
    for (int n = 1; n <= 400; ++n)
      if (p.settings.StatisticNames[static_cast<std::size_t>(n)] == name) return n;
    ADD_FAILURE() << name;
    return 0;
  }
  double value(int place, int set, const std::string& name) {
    return ZQLEADERBOARD::FindTestVal(p, t, place, set, code(name));
  }
  // Opens the window on report `report` and puts `names` into its cells 1.. as a user does.
  void OpenReport(int report, const std::vector<std::string>& names) {
    ZQLEADERBOARD::Load(p, b);
    ZQLEADERBOARD::ChooseReport(p, b, report - 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i].empty()) continue;
      const auto at = std::find(b.KeyItems.begin(), b.KeyItems.end(), names[i]);
      ASSERT_NE(at, b.KeyItems.end()) << names[i];
      ZQLEADERBOARD::ChooseKeyStat(p, b, static_cast<int>(at - b.KeyItems.begin()));
      ZQLEADERBOARD::PressCell(p, b, static_cast<int>(i) / 3 + 1, static_cast<int>(i) % 3 + 1,
                               ZQLEADERBOARD::CellButton::Left);
    }
  }
  base::ScriptedPrompts& scripted() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }

  const LeaderBoardsState& t = p.leaderBoards;  // filled by Load
  ZQLEADERBOARD::LeaderBoard b;
};

TEST_F(KeyReportsTest, PerGameValuesNeedThreeQuartersOfTheTeamsGames) {
  SetRecord(1, 20, 30);
  Load({Player(1, "Short", 2, {.games = 37, .fgm = 400}), Player(1, "Enough", 2, {.games = 38, .fgm = 400}),
        Player(1, "Scorer", 2, {.games = 41, .fgm = 500})});
  EXPECT_EQ(value(1, 2, "Points/Game"), 0);
  EXPECT_DOUBLE_EQ(value(2, 2, "Points/Game"), 21.1);
  EXPECT_DOUBLE_EQ(value(3, 2, "Points/Game"), 24.4);
  EXPECT_EQ(value(3, 2, "Points"), 1000);
}

TEST_F(KeyReportsTest, ShootingPercentagesNeedTheirAttempts) {
  SetRecord(1, 20, 30);
  Load({Player(1, "Many", 2, {.games = 40, .fga = 250, .fgm = 100}),
        Player(1, "Few", 2, {.games = 40, .fga = 249, .fgm = 100}),
        Player(1, "Odd", 2, {.games = 40, .fga = 700, .fgm = 400})});
  EXPECT_DOUBLE_EQ(value(1, 2, "Field Goal%"), 0.4);
  EXPECT_EQ(value(2, 2, "Field Goal%"), 0);
  EXPECT_DOUBLE_EQ(value(3, 2, "Field Goal%"), 0.571);
}

TEST_F(KeyReportsTest, HomeAndRoadCategoriesHoldReplayGamesOnly) {
  SetRecord(1, 20, 30);
  PlayerRecord pl = Player(1, "Homer", 2, {.games = 40, .minutes = 1000});
  pl.Stats.set(1, leaders_fixture::MakeLine({.games = 60, .minutes = 2000}));
  pl.HomeStats.set(2, leaders_fixture::MakeLine({.games = 20, .minutes = 600}));
  Load({pl});
  EXPECT_EQ(value(1, 2, "Minutes/Home"), 600);
  EXPECT_EQ(value(1, 2, "Minutes/Road"), 400);
  EXPECT_EQ(value(1, 1, "Minutes/Home"), 0);
  EXPECT_EQ(value(1, 1, "Minutes/Road"), 0);
}

TEST_F(KeyReportsTest, DivisionDIsTeamNumbersTwelveDMinusElevenToTwelveD) {
  for (int team : {13, 437}) {
    TeamRecord r{};
    r.InUse = 1;
    r.Abbreviation.set(team == 13 ? "THR" : "FOR");
    PutTeam(team, r);
  }
  ZQLOAD::LoadAllTeams(p);
  ASSERT_EQ(p.league.TeamDivision[437], 1);  // whatever the league file puts in the division
  struct Case {
    int entry, team, included;
  };
  for (const Case& c :
       {Case{1, 1, 1}, Case{1, 12, 1}, Case{1, 13, 0}, Case{1, 437, 0}, Case{2, 13, 1}, Case{2, 24, 1},
        Case{2, 25, 0}, Case{36, 432, 1}, Case{36, 433, 0}, Case{0, 720, 1}, Case{0, 999, 0}})
    EXPECT_EQ(ZQLEADERBOARD::TeamsOfChoice(c.entry)[static_cast<std::size_t>(c.team)], c.included)
        << c.entry << " " << c.team;
}

TEST_F(KeyReportsTest, DefaultReportsRefuseEdits) {
  Load({});
  OpenReport(3, {});
  ZQLEADERBOARD::ChooseKeyStat(p, b, 1);
  ZQLEADERBOARD::PressCell(p, b, 1, 1, ZQLEADERBOARD::CellButton::Left);
  ZQLEADERBOARD::ClearGrid(p, b);
  EXPECT_EQ(scripted().Messages(),
            (std::vector<std::string>{ZQLEADERBOARD::kDefaultRefusal, ZQLEADERBOARD::kDefaultRefusal}));
  EXPECT_EQ(std::string(ZQLEADERBOARD::kDefaultRefusal), "You may not change default reports 1 thru 7");
  ZQLEADERBOARD::ChooseReport(p, b, 7);
  ZQLEADERBOARD::PressCell(p, b, 2, 3, ZQLEADERBOARD::CellButton::Left);
  EXPECT_EQ(p.settings.QXsetup.LeaderLayoutColumns(8, 6), b.KeyStat);
  EXPECT_EQ(b.Grid[2][3], p.settings.StatisticNames[static_cast<std::size_t>(b.KeyStat)]);
  scripted().yesNo.push_back(true);
  ZQLEADERBOARD::ClearGrid(p, b);
  EXPECT_EQ(p.settings.QXsetup.LeaderLayoutColumns(8, 6), 0);
  EXPECT_EQ(scripted().Messages().size(), 2u);
}

TEST_F(KeyReportsTest, ThePrimaryListTakesPlayersWithSevenTenthsOfTheirTeamsGames) {
  SetRecord(1, 30, 20);
  Load({Player(1, "Short", 2, {.games = 35, .fgm = 100}), Player(1, "Slow", 2, {.games = 36, .fgm = 9})});
  OpenReport(8, {});
  ZQLEADERBOARD::ChooseStatistics(p, b, 1);
  ZQLEADERBOARD::ChooseMainDisplay(p, b, 1);
  ZQLEADERBOARD::ChooseMainList(p, b, 1);
  ZQLEADERBOARD::ReportText out;
  ZQLEADERBOARD::BuildMain(p, 2, 8, 1, b.TeamIncluded, out);
  const std::vector<std::string> lines = out.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "   Scoring Average" + std::string(6, ' ') + " G    FG    FT   Pts   Avg");
  // 18 points in 36 games: 0.5 a game, printed without its leading zero.
  EXPECT_EQ(lines[1], " 1 Slow         " + abbreviation(1) + "     36     9     0    18    .5");
}

TEST_F(KeyReportsTest, SectionsPrintThreeColumnsByTheirKinds) {
  SetRecord(1, 20, 30);
  Load({Player(1, "Archer", 2, {.games = 40, .minutes = 900, .fga = 250, .fgm = 100, .reb = 80}),
        Player(1, "Perfect", 2, {.games = 40, .minutes = 800, .fga = 250, .fgm = 250, .reb = 40})});
  p.settings.QXsetup.LeaderSubChoice[8] = 1;
  OpenReport(8, {"Field Goal%", "Total Rebounds", "Minutes/Game", "", "Minutes", ""});
  ZQLEADERBOARD::ChooseStatistics(p, b, 1);
  ZQLEADERBOARD::ReportText out;
  const ZQLEADERBOARD::KeySections sections = ZQLEADERBOARD::BuildSubs(p, t, 2, 8, b.TeamIncluded, out);
  EXPECT_EQ(sections.SectionPlayers[1][1], 2);
  const std::vector<std::string> lines = out.lines();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "   Field Goal%" + std::string(17, ' ') + "Total Rebounds" + std::string(15, ' ') +
                          "Minutes/Game");
  const std::string ab = abbreviation(1);
  // Each entry starts at its column: 1, 29 and 58.
  EXPECT_EQ(lines[2], " 1 Perfect      " + ab + "  1.000  " + " 1 Archer       " + ab + "     80   " +
                          " 1 Archer       " + ab + "   22.5 ");
  EXPECT_EQ(lines[3], " 2 Archer       " + ab + "  .400   " + " 2 Perfect      " + ab + "     40   " +
                          " 2 Perfect      " + ab + "   20.0 ");
  // A section with only its middle cell: the heading at column 32, the entries at column 29.
  EXPECT_EQ(lines[5], std::string(31, ' ') + "Minutes" + std::string(22, ' '));
  EXPECT_EQ(lines[6], std::string(28, ' ') + " 1 Archer       " + ab + "    900 ");

  // A plain value keeps its last five digits.
  ZQLEADERBOARD::KeySections big{};
  big.SectionPlayers[5][1] = 1;
  big.SectionValues[5][1] = 123456;
  ZQLEADERBOARD::ReportText printed;
  ZQLEADERBOARD::PrintSubs(p, 8, big, printed);
  EXPECT_EQ(printed.lines().back(), std::string(28, ' ') + " 1 Archer       " + ab + "  23456 ");
}

TEST_F(KeyReportsTest, ExitAndTheBuildWriteTheSettingsRecordAsItStandsKeepingTheStoredLeagueFolder) {
  for (const bool build : {false, true}) {
    Load({});
    const std::string league = p.folders.LeagueFolder;  // where the build writes its report file
    p.folders.LeagueFolder = "/leagues/first";
    ZQLOAD::SaveSetup(p);
    p.folders.LeagueFolder = league;
    ZQLEADERBOARD::Load(p, b);
    ZQLEADERBOARD::ChooseReport(p, b, 9);
    if (build)
      ASSERT_TRUE(ZQLEADERBOARD::BuildViewReport(p, t, b));
    else
      ZQLEADERBOARD::Exit(p);
    const record_bytes::Bytes bytes =
        record_bytes::ReadFileBytes(base::JoinPath(p.folders.ProgramFolder, kSetupFileName));
    ASSERT_GE(bytes.size(), 13720u);
    EXPECT_EQ(bytes[12888], 10) << build;  // the current key report
    const std::string folder(bytes.begin() + 13520, bytes.begin() + 13720);
    EXPECT_EQ(folder, "/leagues/first" + std::string(186, ' ')) << build;
  }
}

TEST_F(KeyReportsTest, TheBuildWritesTheReportFileOrRefusesRealStatisticsForReportsFiveToSeven) {
  SetRecord(1, 5, 5);
  Load({Player(1, "Aldous", 2, {.games = 10, .fgm = 50})});
  OpenReport(6, {});
  ZQLEADERBOARD::ChooseStatistics(p, b, 0);
  EXPECT_FALSE(ZQLEADERBOARD::BuildViewReport(p, t, b));
  EXPECT_EQ(scripted().Messages(),
            std::vector<std::string>{"This report is not available for real statistics"});
  ZQLEADERBOARD::ChooseStatistics(p, b, 1);
  ZQLEADERBOARD::ChooseMainDisplay(p, b, 1);
  ZQLEADERBOARD::ChooseMainList(p, b, 1);
  ASSERT_TRUE(ZQLEADERBOARD::BuildViewReport(p, t, b));
  EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "LEADERS");
  ZQLEADERBOARD::ChooseReport(p, b, 7);
  p.reports.ReportLines.clear();
  reports::LoadReportLines(p, 100, 0);
  ASSERT_GE(p.reports.ReportLineCount, 3);
  EXPECT_EQ(p.reports.ReportLines[1], "   Veltro! Ruduvadodu Leader Boards");
  EXPECT_EQ(p.reports.ReportLines[2], "");
  EXPECT_EQ(p.reports.ReportLines[3].rfind("   Scoring Average", 0), 0u);
}

TEST_F(KeyReportsTest, AReportFileThatCannotBeWrittenIsToldAndNotShown) {
  Load({Player(1, "Aldous", 2, {.games = 10, .fgm = 50})});
  OpenReport(8, {});
  ZQLEADERBOARD::ChooseStatistics(p, b, 1);
  std::filesystem::create_directory(reports::ReportFilePath(p));
  p.reports.ReportType = ReportKind{};
  EXPECT_FALSE(ZQLEADERBOARD::BuildViewReport(p, t, b));
  std::filesystem::remove(reports::ReportFilePath(p));
  ASSERT_EQ(scripted().Messages().size(), 1u);
  EXPECT_EQ(scripted().Messages()[0].rfind("The report could not be written: ", 0), 0u);
  EXPECT_NE(std::string(reports::ReportKey(p.reports.ReportType)), "LEADERS");
}

}  // namespace
