#include "postgame/recaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "postgame/box_files.h"
#include "storage/builtin_phrases.h"
#include "storage/schedule_file.h"
#include "support/fixture_league.h"
#include "support/recording_report_windows.h"

namespace {

using fixture_league::FixtureLeagueTest;
using ZqGameRecaps::RecapRequest;
using ZqGameRecaps::RecapResult;

const std::string kRule(132, '_');

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Field(const std::string& text) { return text + std::string(85 - text.size(), ' '); }

class RecapsTest : public FixtureLeagueTest {
 protected:
  RecapsTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    p.league.Teams[1].City = "Boston";
    p.league.Teams[2].City = "New York";
  }

  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::string File(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }

  // A box file of a game of teams 1 and 2 on October 5th, 98 to 95, whose text is "line n" on each
  // line n, with `lines` put over it.
  void WriteBox(const std::string& name, const std::vector<std::pair<int, std::string>>& lines = {}) {
    BoxScoreRecord box{};
    box.TeamNumbers[1] = 1;
    box.TeamNumbers[2] = 2;
    box.FinalScore[1] = 98;
    box.FinalScore[2] = 95;
    box.GameMonth = 10;
    box.GameDay = 5;
    box.TextLineCount = 65;
    for (int i = 1; i <= 65; ++i) box.TextLines[i] = "line " + std::to_string(i);
    for (const auto& [i, text] : lines) box.TextLines[i] = text;
    const std::vector<std::uint8_t> bytes = EncodeBoxRecord(box);
    base::RecordFile file(File(name), kBoxRecordLength);
    file.write(1, bytes.data(), bytes.size());
  }

  // The schedule entry of that game with its leaders.
  ScheduleGameRecord& Scheduled() {
    p.league.ScheduleCount = 1;
    ScheduleGameRecord& g = p.league.Schedule[1];
    g.Teams[1] = 1;
    g.Teams[2] = 2;
    g.Month = 10;
    g.Day = 5;
    g.Scores[1] = 98;
    g.Scores[2] = 95;
    g.PointsLeader = "Bird 31";
    g.ReboundsLeader = "Parish 12";
    g.AssistsLeader = "Ainge 9";
    g.BlocksLeader = "Ewing 3";
    g.StealsLeader = "Starks 2";
    return g;
  }

  std::vector<std::string> FileLines(const std::string& name) { return postgame::ReadTextLines(File(name)); }

  testsupport::RecordingReportWindows& windows = testsupport::RecordReports(p);
};

TEST_F(RecapsTest, AGameShowsItsHeadLeadersAndRulesAndTheRecapOpens) {
  WriteBox("BOX1.BOX");
  Scheduled();
  const RecapRequest request{"x.txt", 0, {"BOX1.BOX"}, true, false};
  ASSERT_EQ(ZqGameRecaps::CreateRecapReport(p, request), RecapResult::Written);
  // A name typed with an extension gets the type's own behind it.
  ASSERT_TRUE(std::filesystem::exists(File("x.txt.txt")));
  EXPECT_EQ(windows.calls, std::vector<std::string>{"open " + File("x.txt.txt")});
  const std::vector<std::string> expected = {"",
                                             kRule,
                                             Field("line 1"),
                                             Field("line 2"),
                                             Field("line 3"),
                                             Field("line 4"),
                                             Field("line 5"),
                                             "",
                                             "  Scoring: Bird 31",
                                             " Rebounds: Parish 12",
                                             "  Assists: Ainge 9",
                                             "   Blocks: Ewing 3",
                                             kRule,
                                             ""};
  EXPECT_EQ(FileLines("x.txt.txt"), expected);
}

// A recap that the desktop cannot open (no program for the file): the user is told, the message naming
// the file; nothing else is shown.
TEST_F(RecapsTest, ARecapTheDesktopCannotOpenIsTold) {
  WriteBox("BOX1.BOX");
  Scheduled();
  windows.desktopOpens = false;
  const RecapRequest request{"Week", 1, {"BOX1.BOX"}, true, false};
  ASSERT_EQ(ZqGameRecaps::CreateRecapReport(p, request), RecapResult::Written);
  EXPECT_EQ(windows.calls, std::vector<std::string>{"open " + File("Week.htm")});
  ASSERT_EQ(prompts().Messages().size(), 1u);
  EXPECT_NE(prompts().Messages()[0].find("\"" + File("Week.htm") + "\""), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(File("VLT.txt")));
  EXPECT_EQ(FileLines("Week.htm").front(), "<HTML>");
}

// Each game is restored from its box and its teams loaded into slots 1 and 2: the slots, the current
// team, the box and its file name are left at the last game's.
TEST_F(RecapsTest, EachGameIsRestoredAndItsTeamsLoadedIntoTheSlots) {
  WriteBox("BOX1.BOX");
  BoxScoreRecord box{};
  box.TeamNumbers[1] = 3;
  box.TeamNumbers[2] = 4;
  box.FinalScore[1] = 101;
  box.FinalScore[2] = 88;
  const std::vector<std::uint8_t> bytes = EncodeBoxRecord(box);
  base::RecordFile(File("BOX2.BOX"), kBoxRecordLength).write(1, bytes.data(), bytes.size());
  for (Side side : kSides) {
    p.teamSlots.SlotTeam[side] = 0;
    p.teamSlots.Player(side, 1).TeamNumber = -1;
  }
  const RecapRequest request{"Recap", 0, {"BOX1.BOX", "BOX2.BOX"}, false, false};
  ASSERT_EQ(ZqGameRecaps::CreateRecapReport(p, request), RecapResult::Written);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 3);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 4);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 4);
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 1).TeamNumber, 3);
  EXPECT_EQ(p.teamSlots.Player(Side::Home, 1).TeamNumber, 4);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 101);
  EXPECT_EQ(p.session.box.BoxScores.FinalScore[2], 88);
  EXPECT_EQ(p.session.possession.BoxFileName, "BOX2.BOX");
}

TEST_F(RecapsTest, LeadersNeedTheGamesScheduleEntryAndBlocksAndStealsNeedThree) {
  WriteBox("BOX1.BOX");
  BoxScoreRecord box{};
  box.TeamNumbers[1] = 1;
  box.TeamNumbers[2] = 2;
  box.FinalScore[1] = 98;
  box.FinalScore[2] = 95;
  box.GameMonth = 10;
  box.GameDay = 5;
  ScheduleGameRecord& g = Scheduled();
  g.StealsLeader = "Starks 12";
  g.BlocksLeader = "Ewing";  // no count
  EXPECT_EQ(ZqGameRecaps::GameLeaderLines(p, box, true),
            (std::vector<std::string>{"  Scoring: Bird 31", " Rebounds: Parish 12", "  Assists: Ainge 9",
                                      "   Steals: Starks 12", ""}));
  g.Scores[2] = 96;  // another score: not this game's entry
  EXPECT_TRUE(ZqGameRecaps::GameLeaderLines(p, box, true).empty());
}

TEST_F(RecapsTest, TheBoxBodyEndsAtTheGameMvpAndKeepsOneEmptyRowBeforeLeadChanges) {
  BoxScoreRecord box{};
  box.TextLines[6] = "players";
  box.TextLines[9] = "Lead Changes: 7";
  box.TextLines[10] = " Game MVP: Larry Bird";
  box.TextLines[11] = "after";
  const std::vector<std::string> body = ZqGameRecaps::BoxBodyLines(box);
  EXPECT_EQ(body, (std::vector<std::string>{Field("players"), Field(""), Field("Lead Changes: 7"),
                                            Field(" Game MVP: Larry Bird")}));
  box.TextLines[10] = "no mvp";
  EXPECT_EQ(ZqGameRecaps::BoxBodyLines(box).size(), 59u);  // lines 6..65 but one
}

// The page is the text rows within eight tag rows, the PRE block not closed; the rows are escaped, so
// that a name holding markup shows as written.
TEST_F(RecapsTest, TheHtmlPageIsTheTextWithinEightTagRowsAndEscapesItsRows) {
  WriteBox("BOX1.BOX", {{1, "A&B <Boston>"}});
  const RecapRequest request{"Recap", 1, {"BOX1.BOX"}, false, false};
  ASSERT_EQ(ZqGameRecaps::CreateRecapReport(p, request), RecapResult::Written);
  std::vector<std::string> expected = {
      "<HTML>",  "<HEAD>", "<BASEFONT FACE=COURIER NEW>",
      "</HEAD>", "<BODY>", "<PRE>",
      "",        kRule,    "A&amp;B &lt;Boston&gt;" + std::string(85 - 12, ' ')};
  for (int i = 2; i <= 5; ++i) expected.push_back(Field("line " + std::to_string(i)));
  expected.insert(expected.end(), {"", kRule, "", "</BODY>", "</HTML>"});
  EXPECT_EQ(FileLines("Recap.htm"), expected);
}

// A missing box file ends the command with its message; it is not created, and no recap is written.
TEST_F(RecapsTest, AMissingBoxFileEndsTheRecapWithItsMessage) {
  WriteBox("BOX1.BOX");
  const RecapRequest request{"Recap", 0, {"BOX1.BOX", "BOX9.BOX"}, false, false};
  ASSERT_EQ(ZqGameRecaps::CreateRecapReport(p, request), RecapResult::Failed);
  EXPECT_FALSE(std::filesystem::exists(File("BOX9.BOX")));
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_EQ(prompts().shown[0].text,
            "Invalid file name or missing box file! Path not required. Text file name only!");
  EXPECT_EQ(prompts().shown[0].title, "Invalid File Name!");
  EXPECT_FALSE(std::filesystem::exists(File("Recap.txt")));
}

TEST_F(RecapsTest, TheNameAndTheSelectionAreCheckedFirst) {
  WriteBox("BOX1.BOX");
  const struct {
    RecapRequest request;
    RecapResult result;
    const char* message;
  } cases[] = {
      {{"ab", 0, {"BOX1.BOX"}, true, false}, RecapResult::Refused, "Please specify a recap file name!"},
      {{"abc", 0, {}, true, false}, RecapResult::Refused, "You must select at least one game!"},
      {{"../x", 0, {"BOX1.BOX"}, true, false},
       RecapResult::Failed,
       "Invalid file name or missing box file! Path not required. Text file name only!"},
      {{"ab ", 0, {"BOX1.BOX"}, true, false}, RecapResult::Written, nullptr},
  };
  for (const auto& c : cases) {
    prompts().shown.clear();
    EXPECT_EQ(ZqGameRecaps::CreateRecapReport(p, c.request), c.result) << c.request.name;
    if (c.message != nullptr) {
      ASSERT_EQ(prompts().shown.size(), 1u) << c.request.name;
      EXPECT_EQ(prompts().shown[0].text, c.message);
    }
  }
  EXPECT_TRUE(std::filesystem::exists(File("ab.txt")));
}

TEST_F(RecapsTest, AFileThatHoldsSomethingIsReplacedOnlyWhenTheUserSaysSo) {
  WriteBox("BOX1.BOX");
  WriteFile(File("Recap.txt"), "old");
  prompts().yesNo.push_back(false);
  const RecapRequest request{"Recap", 0, {"BOX1.BOX"}, false, false};
  EXPECT_EQ(ZqGameRecaps::CreateRecapReport(p, request), RecapResult::Declined);
  EXPECT_EQ(base::ReadWholeFile(File("Recap.txt")), "old");
  prompts().yesNo.push_back(true);
  EXPECT_EQ(ZqGameRecaps::CreateRecapReport(p, request), RecapResult::Written);
  EXPECT_EQ(FileLines("Recap.txt").size(), 10u);
}

TEST_F(RecapsTest, TheGameListShowsTheNewestGameFirstForOneTeamOrAll) {
  p.league.ResultCount = 2;
  ScheduleGameRecord& first = p.league.Results[1];
  first.Teams[1] = 1;
  first.Teams[2] = 2;
  first.Month = 10;
  first.Day = 5;
  first.Scores[1] = 98;
  first.Scores[2] = 95;
  first.BoxFile = "BOX1.BOX";
  ScheduleGameRecord& second = p.league.Results[2];
  second = first;
  second.Teams[1] = 3;
  second.Teams[2] = 4;
  second.Month = 1;
  second.Day = 12;
  second.BoxFile = "BOX2.BOX";
  ZQLOAD::SaveScores(p);
  const std::string third = p.league.Teams[3].City.trimmed(), fourth = p.league.Teams[4].City.trimmed();

  const auto all = ZqGameRecaps::BuildBoxList(p, 0);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].text, "January 12 " + third + " 98 " + fourth + " 95");
  EXPECT_EQ(all[0].boxFile, "BOX2.BOX");
  EXPECT_EQ(all[1].text, "October  5 Boston 98 New York 95");
  // The game date is left at the month of the last game listed, the oldest.
  EXPECT_EQ(p.session.game.CurrentMonth, 10);
  EXPECT_EQ(p.session.game.CurrentMonthOrder, 2);
  const auto mine = ZqGameRecaps::BuildBoxList(p, 2);
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0].boxFile, "BOX1.BOX");
  const auto fourths = ZqGameRecaps::BuildBoxList(p, 4);
  ASSERT_EQ(fourths.size(), 1u);
  EXPECT_EQ(fourths[0].boxFile, "BOX2.BOX");
  EXPECT_EQ(p.session.game.CurrentMonth, 1);
  EXPECT_EQ(p.session.game.CurrentMonthOrder, 5);
}

TEST_F(RecapsTest, TeamRowsAreSortedByNameAndASavedRowPastTheListFallsBackToAllTeams) {
  const auto rows = ZqGameRecaps::TeamRows(p);
  ASSERT_FALSE(rows.empty());
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LE(rows[i - 1].name, rows[i].name);
  ZqGameRecaps::SaveChoices(p, 300, false, true);
  EXPECT_EQ(p.league.LeagueRules.RecapChoice1, 0);
  EXPECT_EQ(p.league.LeagueRules.RecapChoice2, 0);
  EXPECT_EQ(p.league.LeagueRules.RecapChoice3, 1);
  p.league.LeagueRules.RecapChoice1 = 9;
  EXPECT_EQ(ZqGameRecaps::SavedTeamRow(p, static_cast<int>(rows.size()) + 1), 0);
  EXPECT_EQ(p.league.LeagueRules.RecapChoice1, 0);
}

}  // namespace
