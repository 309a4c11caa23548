#include "dashboard/clicked_box.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "dashboard/game_lists.h"
#include "engine/flow/clock.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/schedule_file.h"
#include "support/fixture_league.h"
#include "support/recording_report_windows.h"

namespace {

using namespace ZQMAINMENU;

class ClickedBoxTest : public fixture_league::FixtureLeagueTest {
 protected:
  ClickedBoxTest() {
    ScheduleGameRecord& e = p.league.Schedule[1];
    e.Teams[1] = 1;
    e.Teams[2] = 2;
    e.Month = 11;
    e.Day = 3;
    e.Status.set("U");
    p.league.ScheduleCount = 1;
    p.settings.QXsetup.BoxScoringPlays = 1;
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::vector<std::string> ReportLines() const { return testsupport::ReportFileLines(p); }
  // The box record of `name` as the box load reads it.
  BoxScoreRecord SavedBox(const std::string& name) {
    Program q;
    q.folders = p.folders;
    q.league.Teams = p.league.Teams;
    q.session.possession.BoxFileName = name;
    q.session.box.BoxStatsOnly = true;
    EXPECT_TRUE(ZQBOXTOOLS::LoadBoxScore(q));
    return q.session.box.BoxScores;
  }
  // Plays game 1, then lists the results as the dashboard refresh does.
  void PlayAndList() {
    p.rng.seed(11);
    p.session.game.CurrentMonthOrder = 3;
    p.session.game.CurrentDay = 3;
    fixture_league::PlayScheduledComputerGame(p, 1);
    ASSERT_EQ(p.league.Schedule[1].Status.str(), "P");
    p.session.flags.GameInProgress = false;
    ZQLOAD::LoadScores(p);
    FillRecentGames(p);
    ASSERT_EQ(p.dashboard.RecentGamesGrid.Rows(), 2);
  }
};

// Outside a game the clicked box's game is restored, its teams and score with it; during a game (a box
// reached from the game's own windows) the box is read for its figures only and the game stays as it was.
TEST_F(ClickedBoxTest, ARecentResultShowsItsBoxThroughTheRouterRestoringItsGameOutsideAGame) {
  PlayAndList();
  auto& windows = testsupport::RecordReports(p);
  const std::string boxFile = p.dashboard.RecentGamesGrid.At(1, 0);
  ASSERT_FALSE(boxFile.empty());
  const ScheduleGameRecord& played = p.league.Schedule[1];

  for (const bool inProgress : {false, true}) {
    SCOPED_TRACE(inProgress);
    windows.calls.clear();
    // The state of some other game.
    p.session.flags.GameInProgress = inProgress;
    p.teamSlots.SlotTeam[Side::Visitor] = 3;
    p.teamSlots.SlotTeam[Side::Home] = 4;
    p.session.game.Score[Side::Visitor] = 44;
    p.session.game.Score[Side::Home] = 41;
    p.session.possession.NeutralCourt = true;
    p.session.possession.BoxFileName = "Resume.ZAZ";
    p.session.box.BoxScores.TextLineCount = 7;
    p.session.log.ScoringPlayCount = 3;
    p.session.log.ScoringPlays[3].ScorerPoints = 9;

    ASSERT_TRUE(inProgress ? ShowClickedBox(p, boxFile) : RecentGamesClick(p, 1));
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"viewer BOX", "wheel"}));
    EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "");

    EXPECT_EQ(p.session.flags.GameInProgress, inProgress);
    EXPECT_FALSE(p.session.box.BoxStatsOnly);
    if (inProgress) {
      EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 3);
      EXPECT_EQ(p.session.game.Score[Side::Visitor], 44);
      EXPECT_EQ(p.session.game.Score[Side::Home], 41);
      EXPECT_TRUE(p.session.possession.NeutralCourt);
      EXPECT_EQ(p.session.possession.BoxFileName, "Resume.ZAZ");
      EXPECT_EQ(p.session.box.BoxScores.TextLineCount, 7);
      EXPECT_EQ(p.session.log.ScoringPlayCount, 3);
      EXPECT_EQ(p.session.log.ScoringPlays[3].ScorerPoints, 9);
    } else {
      EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 1);
      EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 2);
      EXPECT_EQ(p.session.game.Score[Side::Visitor], played.Scores[1]);
      EXPECT_EQ(p.session.game.Score[Side::Home], played.Scores[2]);
      EXPECT_FALSE(p.session.possession.NeutralCourt);
      EXPECT_EQ(p.session.possession.BoxFileName, boxFile);
      EXPECT_EQ(p.session.box.BoxScores.TextLineCount, SavedBox(boxFile).TextLineCount);
    }

    // The report: the game's stored box text, then its scoring summary, in a game or not.
    const auto lines = ReportLines();
    ASSERT_GT(lines.size(), 3u);
    const BoxScoreRecord box = SavedBox(boxFile);
    ASSERT_GT(box.TextLineCount, 0);
    for (int i = 1; i <= box.TextLineCount; ++i) EXPECT_EQ(lines[i - 1u], box.TextLines[i].rtrimmed());
    EXPECT_EQ(lines[box.TextLineCount], " Q   Time Atl-Bos Scoring");
    EXPECT_EQ(lines.size(), box.TextLineCount + 1u + static_cast<std::size_t>(box.ScoringPlayTotal));
    const ScheduleGameRecord& game = p.league.Schedule[1];
    EXPECT_EQ(lines.back().substr(10, 7), numtext::RightField(std::to_string(game.Scores[1]), 3) + "-" +
                                              numtext::LeftField(std::to_string(game.Scores[2]), 3));
  }
  // Without the scoring plays preference the box text stands alone.
  p.settings.QXsetup.BoxScoringPlays = 0;
  ASSERT_TRUE(RecentGamesClick(p, 1));
  for (const std::string& line : ReportLines()) EXPECT_NE(line, " Q   Time Atl-Bos Scoring");
}

// Counts of text lines and scoring plays past their tables are held within them: the box shows.
TEST_F(ClickedBoxTest, ABoxWhoseCountsPassItsTablesShowsWithinThem) {
  PlayAndList();
  auto& windows = testsupport::RecordReports(p);
  const std::string boxFile = p.dashboard.RecentGamesGrid.At(1, 0);
  const std::string path = postgame::LeagueFile(p, boxFile);
  const BoxScoreRecord good = SavedBox(boxFile);
  struct Case {
    int textLines;
    int scoringPlays;
  };
  for (const Case c :
       {Case{kBoxTextLines + 1, 10}, Case{10, kBoxScoringPlays + 1}, Case{10, -1}, Case{255, 32767}}) {
    SCOPED_TRACE(std::to_string(c.textLines) + " " + std::to_string(c.scoringPlays));
    BoxScoreRecord box = good;
    box.TextLineCount = static_cast<std::uint8_t>(c.textLines);
    box.ScoringMarker = kBoxMarker;
    box.ScoringPlayTotal = static_cast<std::int16_t>(c.scoringPlays);
    const std::vector<std::uint8_t> bytes = EncodeBoxRecord(box);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    prompts().shown.clear();
    windows.calls.clear();
    EXPECT_TRUE(RecentGamesClick(p, 1));
    EXPECT_TRUE(prompts().shown.empty());
    EXPECT_FALSE(windows.calls.empty());
    EXPECT_LE(p.session.box.BoxScores.TextLineCount, kBoxTextLines);
    EXPECT_GE(p.session.log.ScoringPlayCount, 0);
    EXPECT_LE(p.session.log.ScoringPlayCount, kBoxScoringPlays);
  }
}

// A click on the recent games or a double click on the top-scoring games lets a game in progress go
// before anything else, whether or not the row names a box.
TEST_F(ClickedBoxTest, TheGridItemsLetTheGameInProgressGoFirst) {
  PlayAndList();
  auto& windows = testsupport::RecordReports(p);
  struct Case {
    const char* item;
    int row;
    const char* cell;
    bool shown;
  };
  p.teamSlots.SlotTeam[Side::Visitor] = 3;
  p.teamSlots.SlotTeam[Side::Home] = 4;
  const Case cases[] = {
      {"recent", 0, "", false},  // the header row
      {"recent", 5, "", false},  // past the list
      {"recent", 1, "", true},   // a result
      {"top", 0, "", false},     // an empty cell
      {"top", 0, "Gone", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.row) + " '" + c.cell + "'");
    windows.calls.clear();
    p.session.flags.GameInProgress = true;
    const bool shown =
        std::string(c.item) == "recent" ? RecentGamesClick(p, c.row) : TopScoringGameDoubleClick(p, c.cell);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(!windows.calls.empty(), c.shown);
    EXPECT_FALSE(p.session.flags.GameInProgress);
  }
  // The game of the shown result is restored from its box, as outside a game.
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 1);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 2);
}

TEST_F(ClickedBoxTest, EachItemTestsItsBoxNameBeforeReadingAnything) {
  auto& windows = testsupport::RecordReports(p);
  // A name that passes is read (the box load creates the missing file) and shown. One that fails reads
  // nothing.
  struct Case {
    const char* item;
    std::string name;
    bool read;
  };
  const std::vector<Case> cases = {
      {"recent", "b7.box", true},     {"recent", "B7.BOX ", false},   {"recent", "", false},
      {"recent", "../b7.BOX", false}, {"recent", "b7.BAX", false},    {"recent", "BOX", false},
      {"top", "box7", true},          {"top", "Box", true},           {"top", " BOX7", false},
      {"top", "BO", false},           {"label", "  b7.BoX  ", true},  {"label", "b7.BOXx", false},
      {"label", "", false},           {"label", "sub/b7.box", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " '" + c.name + "'");
    prompts().shown.clear();
    const std::string item = c.item;
    if (item == "recent") {
      p.dashboard.RecentGamesGrid.Reset(2, 3);
      p.dashboard.RecentGamesGrid.At(1, 0) = c.name;
      RecentGamesClick(p, 1);
    } else if (item == "top") {
      TopScoringGameDoubleClick(p, c.name);
    } else {
      GameLabelClick(p, c.name);
    }
    EXPECT_TRUE(prompts().shown.empty());
    EXPECT_EQ(!windows.calls.empty(), c.read);
    windows.calls.clear();
  }
  // The header row, rows past the list and labels past the table do nothing.
  p.dashboard.RecentGamesGrid.At(0, 0) = "b7.box";
  EXPECT_FALSE(RecentGamesClick(p, 0));
  EXPECT_FALSE(RecentGamesClick(p, 2));
  EXPECT_FALSE(GameLabelClick(p, "   "));
  EXPECT_TRUE(prompts().shown.empty());
}

TEST(ClickedBoxClock, TheSummaryClockReadsAsTheLeagueShowsTenths) {
  struct Case {
    int tenths;
    const char* shown;
    const char* hidden;
  };
  const Case cases[] = {{7200, "12:00", "12:00"}, {1215, "2:01", "2:01"}, {1203, "2:00", "2:01"},
                        {653, "1:05.3", "1:05"},  {599, "59.9", ":59"},   {53, "05.3", ":05"},
                        {3, "00.3", ":01"},       {0, "00.0", ":00"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ZQclock::ClockText(c.tenths, true), c.shown) << c.tenths;
    EXPECT_EQ(ZQclock::ClockText(c.tenths, false), c.hidden) << c.tenths;
  }
}

}  // namespace
