#include "cards/playercard/game_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "engine/flow/clock.h"
#include "postgame/box_tools.h"
#include "program/report_windows.h"
#include "reports/report_header.h"
#include "storage/builtin_phrases.h"
#include "storage/records/box_record.h"
#include "support/fixture_league.h"
#include "support/recording_report_windows.h"

namespace {

using namespace ZQPLAYERCARD;

class GameLogTest : public fixture_league::FixtureLeagueTest {
 protected:
  GameLogTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    ScheduleGameRecord& e = p.league.Schedule[1];
    e.Teams[1] = 1;
    e.Teams[2] = 2;
    e.Month = 11;
    e.Day = 3;
    e.Status.set("U");
    p.league.ScheduleCount = 1;
  }
  // Plays game 1 and leaves the card on the visitors' first player.
  void PlayGame() {
    p.rng.seed(7);
    p.session.game.CurrentMonthOrder = 3;
    p.session.game.CurrentDay = 3;
    fixture_league::PlayScheduledComputerGame(p, 1);
    ASSERT_EQ(p.league.Schedule[1].Status.str(), "P");
    p.session.flags.GameInProgress = false;
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
};

TEST(GameLogDates, APlayoffGameIsMarkedAndMonthsLineUp) {
  Program p;
  ZQLOAD::FillMonthNames(p.phrases);
  EXPECT_EQ(LogDate(p, 4, 21, true), "P-Apr 21");
  EXPECT_EQ(LogDate(p, 11, 5, false), "   Nov 5");
  EXPECT_EQ(LogDate(p, 13, 5, false), "    5");  // a month byte past the calendar names no month
  EXPECT_EQ(ZQclock::ClockText(7, false), ":01");
}

TEST_F(GameLogTest, EachGameOfThePlayerIsListedFromItsBoxAndOneWithoutABoxIsNot) {
  PlayGame();
  const PlayerRecord& r = player(Side::Visitor, 1);
  GridView log = DisplayLogGrid(p, Side::Visitor, RosterPlace{1}, true, true);
  ASSERT_EQ(log.Rows(), 2);
  EXPECT_EQ(log.At(0, 17), "  Pts");
  EXPECT_EQ(log.At(1, 0), "1");
  EXPECT_EQ(log.At(1, 1), "   Nov 3");
  EXPECT_EQ(log.At(1, 2), p.league.Teams[2].Abbreviation.str());
  const StatLine line = r.Stats[kReplaySet];
  EXPECT_EQ(log.At(1, 4), std::to_string(line.FieldGoalsMade));
  EXPECT_EQ(log.At(1, 17), std::to_string(line.Points()));
  EXPECT_EQ(DisplayLogGrid(p, Side::Visitor, RosterPlace{1}, false, true).Rows(), 1);  // no playoff game

  // The report, then the same log once the game's box file is gone.
  auto& windows = testsupport::RecordReports(p);
  EXPECT_TRUE(ViewPrintGameLogs(p, log, Side::Visitor, 1, "City"));
  EXPECT_EQ(windows.calls.front(), "viewer GAMELOGS");
  const std::string box = p.league.Results[1].BoxFile.rtrimmed();
  std::filesystem::remove(base::ResolveCase(base::JoinPath(p.folders.LeagueFolder, box)));
  const std::size_t told = prompts().Messages().size();
  log = DisplayLogGrid(p, Side::Visitor, RosterPlace{1}, true, true);
  EXPECT_EQ(log.Rows(), 1);
  EXPECT_EQ(prompts().Messages().size(), told);
  EXPECT_FALSE(ViewPrintGameLogs(p, log, Side::Visitor, 1, "City"));
  EXPECT_EQ(prompts().Messages().back(), "No games played!");
}

// A report viewer that keeps the headline of each page it is asked to show.
class HeadlineViewer final : public ReportWindows {
 public:
  std::vector<std::string> headlines;
  bool ViewerVisible(const Program&) const override { return false; }
  void ShowViewer(Program& p) override {
    headlines.push_back(reports::ReportPageHeader(p, reports::HeaderWindow{}).headline.caption);
  }
  void ResetViewerWheel(Program&) override {}
  bool OpenDocument(Program&, const std::string&) override { return true; }
};

// The box report names the game's teams and final score; the slots' teams and points come back after it,
// and outside a game slot 1 and its team are left current and the game becomes the current one. A game in
// progress keeps its own current game, the schedule entry its booking marks played.
TEST_F(GameLogTest, TheBoxViewNamesTheGamesTeamsAndScoreThenLeavesSlotOneCurrent) {
  PlayGame();  // team 1 at team 2
  BoxScoreRecord box;
  ASSERT_TRUE(ZQBOXTOOLS::ReadBoxRecord(p, p.league.Results[1].BoxFile.rtrimmed(), box));
  const std::string headline = p.league.Teams[1].City.trimmed() + " " + std::to_string(box.FinalScore[1]) +
                               " " + p.league.Teams[2].City.trimmed() + " " +
                               std::to_string(box.FinalScore[2]);
  const struct {
    bool inGame;
    int slot, team, game;  // left current afterwards
  } cases[] = {{false, 1, 3, 1}, {true, 2, 2, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inGame);
    auto owned = std::make_unique<HeadlineViewer>();
    HeadlineViewer& viewer = *owned;
    p.reportWindows = std::move(owned);
    // The card shows a home player.
    p.teamSlots.SlotTeam[Side::Home] = 2;
    p.teamSlots.SlotIndex = Side::Home;
    p.teamSlots.CurrentTeam = 2;
    const GridView log = DisplayLogGrid(p, Side::Home, RosterPlace{1}, true, true);
    ASSERT_EQ(log.Rows(), 2);
    // Slot 1 holds another team, and the points in memory are another game's.
    p.teamSlots.SlotTeam[Side::Visitor] = 3;
    p.session.game.Score[Side::Visitor] = 7;
    p.session.game.Score[Side::Home] = 9;
    p.session.game.CurrentGame = 5;
    p.session.flags.GameInProgress = c.inGame;
    Card card;
    EXPECT_FALSE(ShowLogBox(p, card, log, 0));
    EXPECT_TRUE(ShowLogBox(p, card, log, 1));
    p.session.flags.GameInProgress = false;
    ASSERT_EQ(viewer.headlines.size(), 1u);
    EXPECT_EQ(viewer.headlines[0], headline);
    EXPECT_TRUE(card.SkipNextDisplay);
    EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 3);
    EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 2);
    EXPECT_EQ(p.session.game.Score[Side::Visitor], 7);
    EXPECT_EQ(p.session.game.Score[Side::Home], 9);
    EXPECT_EQ(p.teamSlots.SlotIndex.Number(), c.slot);
    EXPECT_EQ(p.teamSlots.CurrentTeam, c.team);
    EXPECT_EQ(p.session.game.CurrentGame, c.game);
    EXPECT_EQ(p.dashboard.DashboardPaintBlocked, 0);
  }
}

// The box view's scoring summary heads its score columns with the team table's abbreviations of the box's
// teams, and each play names its side as the box stores it; both trimmed.
TEST_F(GameLogTest, TheBoxViewsScoringSummaryNamesTheTeamsTrimmed) {
  PlayGame();
  const std::string path =
      base::ResolveCase(base::JoinPath(p.folders.LeagueFolder, p.league.Results[1].BoxFile.rtrimmed()));
  BoxScoreRecord box;
  ASSERT_TRUE(ZQBOXTOOLS::ReadBoxRecord(p, p.league.Results[1].BoxFile.rtrimmed(), box));
  ASSERT_GT(box.ScoringPlayTotal, 0);
  box.TeamAbbreviations[1].set("AB");  // the visitors' abbreviation as the box stores it
  std::ofstream(path, std::ios::binary) << EncodeBoxRecordBytes(box);
  p.league.Teams[1].Abbreviation.set("LA");
  p.league.Teams[2].Abbreviation.set("NY");
  p.settings.QXsetup.BoxScoringPlays = 1;
  testsupport::RecordReports(p);
  const GridView log = DisplayLogGrid(p, Side::Visitor, RosterPlace{1}, true, true);
  ASSERT_EQ(log.Rows(), 2);
  Card card;
  ASSERT_TRUE(ShowLogBox(p, card, log, 1));
  const std::vector<std::string> lines = testsupport::ReportFileLines(p);
  std::size_t heading = 0;
  while (heading < lines.size() && lines[heading].rfind(" Q   Time ", 0) != 0) ++heading;
  ASSERT_LT(heading, lines.size());
  EXPECT_EQ(lines[heading], " Q   Time  LA-NY  Scoring");
  int visitorPlays = 0;
  for (std::size_t i = heading + 1; i < lines.size(); ++i) {
    const std::string side = lines[i].substr(18, 3);
    EXPECT_TRUE(side == " AB" || side == box.TeamAbbreviations[2].str()) << lines[i];
    visitorPlays += side == " AB";
  }
  EXPECT_GT(visitorPlays, 0);
}

TEST_F(GameLogTest, TheLogsColumnsHaveTheirWidths) {
  const GridView log = DisplayLogGrid(p, Side::Visitor, RosterPlace{1}, true, true);
  std::vector<int> widths(18, 470);
  widths[0] = 0;
  widths[1] = 1200;
  widths[2] = 500;
  EXPECT_EQ(log.Widths, widths);
}

TEST_F(GameLogTest, SortingByAColumnAndTheReportLines) {
  GridView log(1, 18);
  log.Set(0, 17, "  Pts");
  for (const char* pts : {"9", "23", "12"}) {
    std::vector<std::string> row(18);
    row[17] = pts;
    log.Cells.push_back(row);
  }
  EXPECT_FALSE(SortLogGrid(log, 1, true));
  EXPECT_TRUE(SortLogGrid(log, 17, true));
  EXPECT_EQ(log.At(1, 17), "23");
  EXPECT_TRUE(SortLogGrid(log, 17, false));
  EXPECT_EQ(log.At(1, 17), "9");
  player(Side::Visitor, 1).FirstName.set("Al");
  player(Side::Visitor, 1).LastName.set("Bee");
  const std::vector<std::string> lines = GameLogReportLines(p, log, Side::Visitor, 1, "City");
  EXPECT_EQ(lines[0], std::string(14, ' ') + "Al Bee - City");
  EXPECT_EQ(lines[1].substr(lines[1].size() - 5), " Pts ");
}

}  // namespace
