// The box score of a game listed by the team reports window: its report lines with the scoring
// summary, and a double click on a played game of the list, which restores the game from its saved box
// outside a game and reads its figures only during one.
#include "reports/team/team_box.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "program/report_windows.h"
#include "reports/graphicalbox/box_page.h"
#include "reports/report_box.h"
#include "reports/team/team_reports_fixture.h"
#include "storage/report_output/report_file.h"
#include "storage/schedule_file.h"
#include "support/recording_report_windows.h"

namespace team_reports_test {
namespace {

class TeamBoxTest : public TeamReportsFixture {
 protected:
  TeamBoxTest() { p.settings.QXsetup.BoxScoringPlays = 1; }
  // Plays game 1 of the schedule, Atlanta at Boston, which books it with its box file.
  void PlayGame() {
    ScheduleGameRecord& e = p.league.Schedule[1];
    e.Teams[1] = 1;
    e.Teams[2] = 2;
    e.Month = 11;
    e.Day = 3;
    e.Status.set("U");
    p.league.ScheduleCount = 1;
    p.rng.seed(5);
    p.session.game.CurrentMonthOrder = 3;
    p.session.game.CurrentDay = 3;
    fixture_league::PlayScheduledComputerGame(p, 1);
    ASSERT_EQ(p.league.Schedule[1].Status.str(), "P");
    p.session.flags.GameInProgress = false;
  }
};

TEST_F(TeamBoxTest, TheSummaryWritesTheClockAsTheRulesAskAndEachKindOfScore) {
  BoxScoreRecord& box = p.session.box.BoxScores;
  box.TextLineCount = 1;
  box.TextLines[1] = "  Atlanta 100, Boston 98";
  box.TeamAbbreviations[1] = "ATL";
  box.TeamAbbreviations[2] = "BOS";
  box.PlayerNames(4, 1) = "Carter";
  const struct {
    int clock;
    char code;
    const char* tenths;
    const char* whole;
    const char* word;
  } plays[] = {{845, '-', "1:24.5", "1:24", "Off-Reb(3)   "},
               {53, 'K', "05.3", ":05", "Dunk        "},
               {4, 'k', "00.4", ":01", "Off-Reb-Dunk"},
               {4523, 'Z', "7:32", "7:32", "Z"}};
  int i = 0;
  for (const auto& c : plays) {
    ScoringPlayEntry& e = p.session.log.ScoringPlays[static_cast<std::size_t>(++i)];
    e = ScoringPlayEntry{};
    e.Scorer = 4;
    e.ScoringSide = 1;
    e.VisitorScore = 3;
    e.HomeScore = 0;
    e.Quarter = 1;
    e.ClockTenths = static_cast<std::int16_t>(c.clock);
    e.ShotCode.bytes[0] = c.code;
    e.ScorerPoints = 3;
  }
  p.session.log.ScoringPlayCount = i;
  for (const bool tenths : {true, false}) {
    p.league.LeagueRules.DisplayTenths = tenths ? 1 : 0;
    const std::vector<std::string> lines = ZQTEAMREPORTS::ListedGameBoxLines(p);
    ASSERT_EQ(lines.size(), 2u + 4u);
    EXPECT_EQ(lines[0], "  Atlanta 100, Boston 98");
    EXPECT_EQ(lines[1], " Q   Time ATL-BOS Scoring");
    for (int k = 0; k < 4; ++k) {
      const std::string clock = tenths ? plays[k].tenths : plays[k].whole;
      EXPECT_EQ(lines[static_cast<std::size_t>(k + 2)], " 1" + std::string(7 - clock.size(), ' ') + clock +
                                                            "   3-0   ATL Carter 3           " +
                                                            plays[k].word);
    }
  }
  // Without the setting, the text alone.
  p.settings.QXsetup.BoxScoringPlays = 0;
  EXPECT_EQ(ZQTEAMREPORTS::ListedGameBoxLines(p).size(), 1u);
}

TEST_F(TeamBoxTest, ADoubleClickedPlayedGameShowsItsBoxAndLeavesItLoadedOutsideAGameOnly) {
  PlayGame();
  auto& windows = testsupport::RecordReports(p);
  Open();
  w.TeamList_Click(LineOf(1));
  ASSERT_EQ(w.PlayedGameLines(), 1);
  ASSERT_EQ(w.view().BoxList.size(), 1u);
  const int result = w.GameResultIndex()[0];
  const std::string boxFile = p.league.Results[static_cast<std::size_t>(result)].BoxFile.rtrimmed();

  for (const bool inProgress : {false, true}) {
    SCOPED_TRACE(inProgress);
    windows.calls.clear();
    p.session.flags.GameInProgress = inProgress;
    p.session.game.CurrentGame = 7;
    p.session.game.Score[Side::Visitor] = 44;
    p.session.possession.BoxFileName = "Resume.ZAZ";
    p.session.box.BoxScores.TextLineCount = 7;
    p.session.log.ScoringPlayCount = 9;
    w.BoxList_DblClick(0);
    ASSERT_FALSE(windows.calls.empty());
    EXPECT_EQ(windows.calls[0], "viewer BOX");
    const std::vector<std::string> lines = testsupport::ReportFileLines(p);
    ASSERT_GT(lines.size(), 10u);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        " Q   Time " + p.league.Teams[1].Abbreviation.trimmed() + "-" +
                            p.league.Teams[2].Abbreviation.trimmed() + " Scoring"),
              lines.end());
    // Outside a game the listed game is restored from its box, which stays loaded; a game in progress
    // keeps its own.
    EXPECT_EQ(p.session.flags.GameInProgress, inProgress);
    if (inProgress) {
      EXPECT_EQ(p.session.game.Score[Side::Visitor], 44);
      EXPECT_EQ(p.session.game.CurrentGame, 7);
      EXPECT_EQ(p.session.possession.BoxFileName, "Resume.ZAZ");
      EXPECT_EQ(p.session.box.BoxScores.TextLineCount, 7);
      EXPECT_EQ(p.session.log.ScoringPlayCount, 9);
    } else {
      EXPECT_EQ(p.session.game.Score[Side::Visitor], p.session.box.BoxScores.FinalScore[1]);
      EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], p.session.box.BoxScores.TeamNumbers[1]);
      EXPECT_EQ(p.session.game.CurrentGame, result);
      EXPECT_EQ(p.session.possession.BoxFileName, boxFile);
      EXPECT_GT(p.session.box.BoxScores.TextLineCount, 7);
      EXPECT_GT(p.session.log.ScoringPlayCount, 0);
      EXPECT_NE(p.session.log.ScoringPlayCount, 9);
    }
    EXPECT_EQ(w.SavedGameIndex(), 0);
    EXPECT_EQ(w.view().BoxListIndex, 0);
    EXPECT_EQ(p.teamReports.TeamReportsSkipActivate, 1);
  }
}

TEST_F(TeamBoxTest, ABoxThatCannotBeReadIsToldAndNothingIsShown) {
  PlayGame();
  auto& windows = testsupport::RecordReports(p);
  ZQLOAD::LoadScores(p);
  ScheduleGameRecord result = p.league.Results[1];
  const std::string boxFile = result.BoxFile.rtrimmed();
  ASSERT_FALSE(boxFile.empty());
  Open();
  w.TeamList_Click(LineOf(1));

  // No selection, and a line past the list, do nothing.
  w.BoxList_DblClick(-1);
  w.BoxList_DblClick(5);
  EXPECT_TRUE(windows.calls.empty());

  // A name that is not one of the league folder, and a folder in the box file's place.
  std::filesystem::create_directory(base::JoinPath(p.folders.LeagueFolder, "Folder.BOX"));
  for (const std::string& name : {std::string("..\\BOX1.BOX"), std::string("Folder.BOX")}) {
    SCOPED_TRACE(name);
    result.BoxFile = name;
    base::RecordFile(base::JoinPath(p.folders.LeagueFolder, kResultsFileName), kScheduleRecordLength)
        .writeRecord(1, result);
    w.TeamList_Click(LineOf(1));
    prompts().shown.clear();
    w.BoxList_DblClick(0);
    EXPECT_TRUE(windows.calls.empty());
    // The box load tells it, the game and its box file chosen as for any listed game.
    ASSERT_EQ(prompts().Messages().size(), 1u);
    EXPECT_EQ(prompts().Messages()[0].rfind("The box score file " + name + " cannot be read", 0), 0u)
        << prompts().Messages()[0];
    EXPECT_EQ(p.session.game.CurrentGame, 1);
    EXPECT_EQ(p.session.possession.BoxFileName, name);
  }
}

// A report viewer that draws the box page of a box report as the viewer window does, its arena picture
// among the rest.
class BoxDrawingViewer final : public ReportWindows {
 public:
  int boxPages = 0;
  bool ViewerVisible(const Program&) const override { return false; }
  void ShowViewer(Program& p) override {
    reports::LoadReportLines(p, 5000, 160);
    ZQSTATREPORT::PrepareBoxScore(p);
    if (p.reports.BoxPictureShown != 1) return;
    graphicalbox::BoxPage page;
    ZQSTATREPORT::SetupBoxScore2014(p, page);
    ZQSTATREPORT::DisplayBoxScore2014(p, page);
    ++boxPages;
  }
  void ResetViewerWheel(Program&) override {}
  bool OpenDocument(Program&, const std::string&) override { return true; }
};

// The box page of a game of the list makes the game's home team current for its arena; the window's
// tabs, options and reports go on showing the team the user chose.
TEST_F(TeamBoxTest, AfterAGamesBoxPageTheWindowStillShowsTheChosenTeam) {
  PlayGame();  // Atlanta (1) at Boston (2)
  auto owned = std::make_unique<BoxDrawingViewer>();
  BoxDrawingViewer& viewer = *owned;
  p.reportWindows = std::move(owned);
  Open();
  w.TeamList_Click(LineOf(1));
  const std::string atlanta = p.league.Teams[1].Abbreviation.trimmed();
  ASSERT_EQ(w.view().AbbrevLabel, atlanta);
  w.BoxList_DblClick(0);
  ASSERT_EQ(viewer.boxPages, 1);
  ASSERT_EQ(p.teamSlots.CurrentTeam, 2);  // the arena's team

  w.SSTab1_Click(1);
  EXPECT_EQ(w.view().AbbrevLabel, atlanta);
  EXPECT_EQ(w.view().TeamLabel.find(p.league.Teams[2].City.trimmed()), std::string::npos);
  EXPECT_NE(w.view().TeamLabel.find(p.league.Teams[1].City.trimmed()), std::string::npos);
  ASSERT_FALSE(w.view().BoxList.empty());
  w.ViewPrintGameScoreCommand_Click();
  const std::vector<std::string> lines = testsupport::ReportFileLines(p);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], p.league.Teams[1].City.trimmed() + " Game Scores");
}

}  // namespace
}  // namespace team_reports_test
