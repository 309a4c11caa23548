#include "reports/gamelogs/game_logs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/index.h"
#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "dashboard/season_aggregates.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "storage/builtin_phrases.h"
#include "storage/report_output/report_file.h"
#include "storage/schedule_file.h"
#include "support/fixture_league.h"
#include "support/recording_report_windows.h"

namespace {

using base::Ix;

// Played games of the fixture league's teams 1 (visitors) and 2, each saved as its box file and booked
// as a result.
class GameLogsTest : public fixture_league::FixtureLeagueTest {
 protected:
  GameLogsTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    ZQMAINMENU::LoadPlayerTable(p);
    // The settings the tests save go to the test's own folder, not to the shipped data.
    p.folders.ProgramFolder = root.path();
    p.session.game.GameOver = true;
    p.session.game.Period = 4;
    teamOf(Side::Visitor).Abbreviation = "ATL";
    teamOf(Side::Home).Abbreviation = "BOS";
  }

  struct PlayerLine {
    int side, place, fgm, tpm, ftm;
  };
  // A game whose box holds `lines` (every player listed played 30 minutes), saved as `file` and added
  // to the results on calendar month `month`, day `day`.
  void Game(const std::string& file, int month, int day, const std::vector<PlayerLine>& lines) {
    for (Side side : kSides)
      for (int place = 1; place <= 30; ++place) {
        player(side, place).Stats[kGameSet] = StatLine{};
        p.session.game.PlayingTime[side][Ix(place)] = 0;
      }
    int score[3] = {0, 0, 0};
    for (const PlayerLine& l : lines) {
      StatLine s{};
      s.FieldGoalsMade = static_cast<std::int16_t>(l.fgm);
      s.FieldGoalsAttempted = static_cast<std::int16_t>(l.fgm + 2);
      s.ThreesMade = static_cast<std::int16_t>(l.tpm);
      s.ThreesAttempted = static_cast<std::int16_t>(l.tpm);
      s.FreeThrowsMade = static_cast<std::int16_t>(l.ftm);
      s.FreeThrowsAttempted = static_cast<std::int16_t>(l.ftm);
      s.Rebounds = 4;
      const Side side = *SideFromNumber(l.side);
      player(side, l.place).Stats[kGameSet] = s;
      p.session.game.PlayingTime[side][Ix(l.place)] = 18000;
      score[l.side] += 2 * l.fgm + l.tpm + l.ftm;
    }
    p.session.game.Score[Side::Visitor] = static_cast<std::int16_t>(score[1]);
    p.session.game.Score[Side::Home] = static_cast<std::int16_t>(score[2]);
    p.session.possession.BoxFileName = file;
    ZQBOXTOOLS::SaveBoxScore(p, ZQBOXTOOLS::WriteBoxScoreText(p));
    Result(file, month, day, score[1], score[2], 1, 2);
  }
  void Result(const std::string& file, int month, int day, int v, int h, int visitor, int home) {
    ScheduleGameRecord& r = p.league.Results[Ix(++p.league.ResultCount)];
    r = ScheduleGameRecord{};
    r.Teams.set(1, static_cast<std::int16_t>(visitor));
    r.Teams.set(2, static_cast<std::int16_t>(home));
    r.Month = static_cast<std::uint8_t>(month);
    r.Day = static_cast<std::uint8_t>(day);
    r.Scores.set(1, static_cast<std::int16_t>(v));
    r.Scores.set(2, static_cast<std::int16_t>(h));
    r.BoxFile = file;
    r.Status = "P";
  }
  std::string Name(Side side, int place) { return player(side, place).ShortName.trimmed(); }
};

TEST_F(GameLogsTest, APointsMinimumOf10KeepsFourFieldGoalsWithAThreeAndAFreeThrowAndDropsNine) {
  Game("BOX1.BOX", 1, 5, {{1, 1, 4, 1, 1}, {1, 2, 4, 0, 1}, {2, 1, 6, 0, 0}});
  Game("BOX2.BOX", 9, 12, {{1, 3, 2, 0, 0}, {2, 2, 3, 0, 0}});
  Result("BOX9.BOX", 10, 1, 80, 70, 1, 2);  // its box file is missing

  ZQPLAYERGAMELOGS::Filter all;
  gamelogs::LogSearch s = ZQPLAYERGAMELOGS::Search(p, all);
  // The load creates the missing box file empty and reads a record of zeros: its game lists no line,
  // and none of the box read before it.
  EXPECT_TRUE(base::PathExists(postgame::LeagueFile(p, "BOX9.BOX")));
  EXPECT_EQ(s.refusedBoxes, 0);
  EXPECT_EQ(gamelogs::SearchNote(s), "");
  ASSERT_EQ(s.rows.size(), 5u);
  // Newest first; within a game the visitors first.
  EXPECT_EQ(s.rows[0].result, 2);
  EXPECT_EQ(s.rows[0].cells[0], "September 12");
  EXPECT_EQ(s.rows[2].cells[0], "January 5");
  EXPECT_EQ(s.rows[2].cells[1], Name(Side::Visitor, 1) + " (ATL)");
  EXPECT_EQ(s.rows[2].cells[2], "BOS");
  EXPECT_EQ(s.rows[2].cells[17], "10");

  ZQPLAYERGAMELOGS::Filter ten;
  ten.minimums[ZQPLAYERGAMELOGS::Pts] = "10";
  s = ZQPLAYERGAMELOGS::Search(p, ten);
  ASSERT_EQ(s.rows.size(), 2u);
  EXPECT_EQ(s.rows[0].cells[1], Name(Side::Visitor, 1) + " (ATL)");
  EXPECT_EQ(s.rows[1].cells[1], Name(Side::Home, 1) + " (BOS)");
  // Letters, 0 and negatives set no minimum; 2.5 asks for 3.
  for (const char* none : {"abc", "0", "-4", ""}) {
    ZQPLAYERGAMELOGS::Filter f;
    f.minimums[ZQPLAYERGAMELOGS::FGM] = none;
    EXPECT_EQ(ZQPLAYERGAMELOGS::Search(p, f).rows.size(), 5u) << none;
  }
  ZQPLAYERGAMELOGS::Filter half;
  half.minimums[ZQPLAYERGAMELOGS::FGM] = "2.5";
  EXPECT_EQ(ZQPLAYERGAMELOGS::Search(p, half).rows.size(), 4u);
  // The game in memory keeps its box record.
  EXPECT_EQ(p.session.possession.BoxFileName, "BOX2.BOX");
}

TEST_F(GameLogsTest, ACaptionSortMovesEachRowWithItsGameAndReportLinesAre99And154Characters) {
  Game("BOX1.BOX", 1, 5, {{1, 1, 4, 1, 1}, {2, 1, 6, 0, 0}});
  Game("BOX2.BOX", 14, 5, {{1, 1, 9, 0, 0}, {2, 1, 1, 0, 0}});  // 14 + 4 - 12: February
  gamelogs::LogSearch s = ZQPLAYERGAMELOGS::Search(p, {});
  gamelogs::SortRows(s.rows, 17, false);
  ASSERT_EQ(s.rows.size(), 4u);
  EXPECT_EQ(s.rows[0].cells[17], "18");
  EXPECT_EQ(s.rows[0].result, 2);
  EXPECT_EQ(s.rows[3].cells[17], "2");
  EXPECT_EQ(s.rows[3].result, 2);

  const std::vector<std::string> lines = ZQPLAYERGAMELOGS::ReportLines(
      s.rows, gamelogs::ScaledWidths(ZQPLAYERGAMELOGS::BaseWidths(), 12000), ZQPLAYERGAMELOGS::Captions());
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], std::string(99, ' '));
  EXPECT_EQ(lines[2].size(), 99u);
  EXPECT_EQ(lines[0].substr(0, 21), std::string(15, ' ') + "Player");
  EXPECT_EQ(lines[0].substr(33, 4), " Opp") << "the captions of the columns 2..17 start at column 34";
  EXPECT_EQ(lines[2].substr(0, 15), "February 5     ");

  const gamelogs::LogSearch t = ZqTeamGameLogs::Search(p, {});
  const std::vector<std::string> teamLines =
      ZqTeamGameLogs::ReportLines(t.rows, ZqTeamGameLogs::SearchWidths(p, 12000), ZqTeamGameLogs::Captions());
  ASSERT_EQ(teamLines.size(), 6u);
  EXPECT_EQ(teamLines[0].substr(0, 55), std::string(55, ' '));
  EXPECT_EQ(teamLines[2].size(), 154u);
  EXPECT_EQ(teamLines[1], std::string(154, ' '));
}

// The box searches name a game's month by its month plus 4, less 12 when above 12.
TEST_F(GameLogsTest, ABoxSearchDateNamesTheMonthPlus4Less12) {
  const std::pair<int, const char*> dates[] = {
      {1, "January 7"},  {9, "September 7"}, {0, "December 7"},
      {13, "January 7"}, {20, "August 7"},   {21, " 7"}};  // no month name past the table's end
  for (const auto& [month, text] : dates) EXPECT_EQ(gamelogs::GameDateText(p, month, 7), text) << month;
}

TEST_F(GameLogsTest, ABothTeamsPointsMinimumOf200DropsA105To94GameAndKeeps101To99) {
  Game("BOX1.BOX", 1, 5, {{1, 1, 50, 0, 5}, {2, 1, 47, 0, 0}});
  Game("BOX2.BOX", 1, 6, {{1, 1, 50, 0, 1}, {2, 1, 49, 0, 1}});
  ZqTeamGameLogs::Filter f;
  f.bothTeams[ZqTeamGameLogs::Pts] = "200";
  const gamelogs::LogSearch s = ZqTeamGameLogs::Search(p, f);
  ASSERT_EQ(s.rows.size(), 2u);
  EXPECT_EQ(s.rows[0].cells[18], "101");
  EXPECT_EQ(s.rows[1].cells[18], "99");
  EXPECT_EQ(s.rows[1].cells[1], teamOf(Side::Home).City.str())
      << "the home line's Road column holds the home team";
  EXPECT_EQ(s.rows[0].cells[5], numtext::Format(50.0 / 52, "#.000"));
  EXPECT_EQ(s.rows[0].cells[8], ".000") << "no three-point attempts";
}

TEST_F(GameLogsTest, TheSeasonSeriesRunsGameByGameAndPairsSumUpEvenPastTeam80) {
  p.league.Teams[700] = p.league.Teams[2];
  p.league.Teams[700].City = "Beta";
  p.league.Teams[700].Abbreviation = "BET";
  p.league.Teams[1].City = "Alpha";
  Result("B0.BOX", 0, 7, 80, 70, 1, 2);
  Result("B1.BOX", 11, 1, 100, 90, 1, 700);
  Result("B2.BOX", 13, 3, 90, 95, 1, 700);  // a month outside 1..12 keeps the month before it
  Result("B3.BOX", 11, 5, 99, 98, 1, 700);
  Result("B4.BOX", 11, 6, 70, 60, 1, 2);
  ZQLOAD::SaveScores(p);

  ZqTeamVsTeam::Listing one = ZqTeamVsTeam::Search(p, {1}, 0, {1, 700});
  EXPECT_EQ(one.message, "You must select 2 or more teams!");
  EXPECT_EQ(one.title, "Invalid Selection!");

  const ZqTeamVsTeam::Listing l = ZqTeamVsTeam::Search(p, {1, 700}, 0, {1, 700});
  ASSERT_EQ(l.games.size(), 3u);
  EXPECT_EQ(l.games[0].cells[7], "Alpha 1 Beta 0");
  EXPECT_EQ(l.games[1].cells[7], "Alpha 1 Beta 1");
  EXPECT_EQ(l.games[2].cells[7], "Alpha 2 Beta 1");
  EXPECT_EQ(l.games[2].boxFile, "B3.BOX");
  EXPECT_EQ(l.games[0].cells[0], "November 1");
  EXPECT_EQ(l.games[1].cells[0], "November 3");
  ASSERT_EQ(l.pairs.size(), 2u);
  EXPECT_EQ(l.pairs[0][0], "Alpha 2");
  EXPECT_EQ(l.pairs[0][2], "ATL 2  BET 1");
  EXPECT_EQ(l.pairs[0][3], "ATL 0  BET 0");
  EXPECT_EQ(l.pairs[0][4], "289-283");
  EXPECT_EQ(l.pairs[1][2], "BET 0  ATL 0");
  EXPECT_EQ(l.pairs[1][3], "BET 1  ATL 2");

  // The first game's month outside 1..12 keeps a current month order that names no month.
  p.session.game.CurrentMonthOrder = 40;
  const ZqTeamVsTeam::Listing two = ZqTeamVsTeam::Search(p, {1, 2}, 0, {1, 2});
  ASSERT_EQ(two.games.size(), 2u);
  EXPECT_EQ(two.games[0].cells[0], " 7");
  EXPECT_EQ(two.games[1].cells[0], "November 6");

  const ZqTeamVsTeam::Listing none = ZqTeamVsTeam::Search(p, {1, 700}, 2, {1, 700});
  EXPECT_EQ(none.message, "No matches found!");
  const std::vector<std::string> lines = ZqTeamVsTeam::ReportLines(l);
  ASSERT_EQ(lines.size(), 1u + 2 + 1 + 1 + 3);
  EXPECT_EQ(lines[0].substr(80, 9), "Points   ");
  EXPECT_EQ(lines[5].substr(0, 8), "November");
}

// Each position against every later one, swapped when its name is greater: of two equal names the
// later team comes first once a smaller name has been swapped past them.
TEST_F(GameLogsTest, TheTeamVersusTeamListSortsByNameWithItsExchangeOfPositions) {
  for (int t = 1; t <= 720; ++t) p.league.Teams[Ix(t)].InUse = 0;
  const std::pair<int, const char*> teams[] = {{4, "Bravo"}, {9, "Bravo"}, {12, "Alpha"}};
  for (const auto& [team, name] : teams) {
    p.league.Teams[Ix(team)].InUse = 1;
    p.league.Teams[Ix(team)].City = name;
  }
  EXPECT_EQ(ZqTeamVsTeam::ListTeam(p), (std::vector<int>{12, 9, 4}));
}

TEST_F(GameLogsTest, TheBoxViewWritesTheStoredTextAndTheScoringPlaysWithTheWindowsClock) {
  p.settings.QXsetup.BoxScoringPlays = 1;
  p.session.log.ScoringPlayCount = 2;
  ScoringPlayEntry play{};
  play.Scorer = 1;
  play.ScoringSide = 1;
  play.Quarter = 4;
  play.ClockTenths = 754;
  play.VisitorScore = 2;
  play.ScorerPoints = 2;
  play.ShotCode = "I";
  p.session.log.ScoringPlays[1] = play;
  play.ClockTenths = 5;
  play.VisitorScore = 4;
  play.ShotCode = "-";
  p.session.log.ScoringPlays[2] = play;
  teamOf(Side::Visitor).Abbreviation = "NY";
  Game("BOX1.BOX", 1, 5, {{1, 1, 2, 0, 0}});
  testsupport::RecordingReportWindows& windows = testsupport::RecordReports(p);

  p.session.box.BoxStatsOnly = true;
  ASSERT_TRUE(gamelogs::ShowLoggedBoxScore(p, gamelogs::LogWindow::Players, 1, ""));
  EXPECT_NE(std::find(windows.calls.begin(), windows.calls.end(), "viewer BOX"), windows.calls.end());
  EXPECT_FALSE(p.session.box.BoxStatsOnly) << "the box loads in full again after the view";
  std::vector<std::string> lines = testsupport::ReportFileLines(p);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 3], " Q   Time NY -BOS Scoring") << "abbreviations as stored";
  EXPECT_EQ(lines[lines.size() - 2].substr(17, 5), " NY  ");
  EXPECT_EQ(lines[lines.size() - 2].substr(0, 9), " 4 1:15.4");
  EXPECT_EQ(lines[lines.size() - 1].substr(0, 9), " 4   00.5");
  EXPECT_TRUE(lines[lines.size() - 2].ends_with("Inside      "));
  EXPECT_TRUE(lines[lines.size() - 1].ends_with(" Off-Reb(3)   ")) << "one blank more in the player logs";
  EXPECT_EQ(p.session.game.CurrentGame, 1);
  EXPECT_EQ(p.reports.BoxFiguresFromRecord, 0);

  p.league.LeagueRules.DisplayTenths = 0;
  ZQLOAD::SaveScores(p);
  ASSERT_TRUE(gamelogs::ShowLoggedBoxScore(p, gamelogs::LogWindow::TeamVsTeam, 0, "box1.BOX"));
  lines = testsupport::ReportFileLines(p);
  EXPECT_EQ(lines[lines.size() - 2].substr(0, 9), " 4   1:15");
  EXPECT_EQ(lines[lines.size() - 1].substr(0, 9), " 4    :01");
  EXPECT_TRUE(lines[lines.size() - 1].ends_with(" Off-Reb(3)  "));
  EXPECT_FALSE(lines[lines.size() - 1].ends_with("   "));
  // A name that is no box file, and a game in progress, show nothing.
  EXPECT_FALSE(gamelogs::ShowLoggedBoxScore(p, gamelogs::LogWindow::TeamVsTeam, 0, "B1.txt"));
  p.session.flags.GameInProgress = true;
  EXPECT_FALSE(gamelogs::ShowLoggedBoxScore(p, gamelogs::LogWindow::TeamVsTeam, 0, "BOX1.BOX"));

  // During a game the player logs show the box without its plays, and the game keeps its own teams,
  // score and box file, which its booking writes.
  p.teamSlots.SlotTeam[Side::Visitor] = 3;
  p.session.game.Score[Side::Home] = 77;
  p.session.possession.BoxFileName = "LIVE.BOX";
  p.session.game.CurrentGame = 9;
  ASSERT_TRUE(gamelogs::ShowLoggedBoxScore(p, gamelogs::LogWindow::Players, 1, ""));
  lines = testsupport::ReportFileLines(p);
  EXPECT_EQ(std::find(lines.begin(), lines.end(), " Q   Time NY -BOS Scoring"), lines.end());
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 3);
  EXPECT_EQ(p.session.game.Score[Side::Home], 77);
  EXPECT_EQ(p.session.possession.BoxFileName, "LIVE.BOX");
  EXPECT_EQ(p.session.game.CurrentGame, 9);
}

TEST_F(GameLogsTest, ABoxViewWhoseReportFileCannotBeWrittenShowsNoMessageAndNoEarlierReport) {
  Game("BOX1.BOX", 1, 5, {{1, 1, 2, 0, 0}});
  testsupport::RecordingReportWindows& windows = testsupport::RecordReports(p);
  std::filesystem::remove(reports::ReportFilePath(p));
  std::filesystem::create_directory(reports::ReportFilePath(p));

  EXPECT_FALSE(gamelogs::ShowLoggedBoxScore(p, gamelogs::LogWindow::Players, 1, ""));
  EXPECT_TRUE(windows.calls.empty());
  EXPECT_TRUE(static_cast<base::ScriptedPrompts&>(*p.prompts).Messages().empty());
}

}  // namespace

namespace {

TEST(GameLogNotesTest, ASearchStoppedAtItsLimitSaysSo) {
  gamelogs::LogSearch s;
  s.stopped = true;
  s.refusedBoxes = 2;
  EXPECT_EQ(
      gamelogs::SearchNote(s),
      "2 box files are missing or damaged: their games are not listed.\nThe search stopped at 30,000 lines: "
      "set a team, a player or minimums to list the rest.");
}

}  // namespace
