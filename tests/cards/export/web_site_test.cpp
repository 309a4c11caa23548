// The league web site on the fixture league: the standings lines, the home page's frame, links and
// recent games, the box-score, team and team chart pages, and a folder that cannot be written.
#include "cards/export/web_site.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/index.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "cards/export/web_standings.h"
#include "postgame/box_tools.h"
#include "reports/league/menu_reports.h"
#include "reports/league/standings.h"
#include "reports/team/team_reports_window.h"
#include "storage/records/record_book_record.h"
#include "storage/report_output/report_kind.h"
#include "storage/schedule_file.h"
#include "support/fixture_league.h"
#include "support/recording_report_windows.h"
#include "teams/team_left.h"

namespace {

using base::Ix;

class WebSiteTest : public fixture_league::FixtureLeagueTest {
 protected:
  WebSiteTest() {
    // The settings the leader boards save go to the test's own folder.
    p.folders.ProgramFolder = root.path();
    p.folders.LogoFolder = base::JoinPath(root.path(), "logos") + "/";
    std::filesystem::create_directories(p.folders.LogoFolder);
    p.league.LeagueRules.LeagueName = "Fixture League";
    p.league.LeagueRules.DivisionNames[1] = "  Atlantic";
  }
  // Writes the teams in memory into the team file, as a season leaves them.
  void SaveTeams() {
    base::RecordFile file(base::JoinPath(p.folders.LeagueFolder, kTeamFileName), kTeamRecordLength);
    for (int t = 1; t <= fixture_league::kTeams; ++t) file.writeRecord(t, p.league.Teams[Ix(t)]);
  }
  void Record(int team, int won, int lost, int streak = 0) {
    TeamRecord& t = p.league.Teams[Ix(team)];
    t.Wins = static_cast<std::int16_t>(won);
    t.Losses = static_cast<std::int16_t>(lost);
    t.Streak = static_cast<std::int16_t>(streak);
  }
  std::string Page(const std::string& name) {
    return base::ReadWholeFile(base::JoinPath(ZQCREATEWEBSITE::WebFolder(p), name));
  }
  bool PageExists(const std::string& name) {
    return std::filesystem::exists(base::JoinPath(ZQCREATEWEBSITE::WebFolder(p), name));
  }
  std::vector<std::string> Messages() { return static_cast<base::ScriptedPrompts&>(*p.prompts).Messages(); }
};

// The team lines of the standings, in their order (the lines after the division's heading).
std::vector<std::string> TeamLines(const std::vector<std::string>& lines) {
  return std::vector<std::string>(lines.begin() + 4, lines.end());
}

TEST_F(WebSiteTest, StandingsLinesFollowTheFixedColumns) {
  Record(1, 50, 32, 3);
  TeamRecord& t = p.league.Teams[1];
  t.HomeWins = 30;
  t.HomeLosses = 11;
  t.DivisionWins = 10;
  t.DivisionLosses = 6;
  TeamStatLine own{}, theirs{};
  own.FieldGoalsMade = 3000;
  own.ThreesMade = 500;
  own.FreeThrowsMade = 1500;
  theirs.FieldGoalsMade = 2900;
  theirs.ThreesMade = 400;
  theirs.FreeThrowsMade = 1600;
  t.SeasonTotals.set(1, own);
  t.SeasonTotals.set(2, theirs);
  Record(2, 41, 41, 12);
  Record(3, 45, 36, -4);
  SaveTeams();

  const std::vector<std::string> lines = ZQCREATEWEBSITE::BuildWebStandings(p);
  EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "STANDINGS");
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Fixture League Standings");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3],
            "Atlantic      " + std::string("  W   L   Pct    GB  Stk   Pts   Opp  Diff  Home   Road    Div"));
  EXPECT_EQ(lines[4], std::string("Atlanta       ") + " 50" + " " + " 32" + " " + " .610" + "  " + "   -" +
                          "  " + " W3" + "  97.6" + "  95.1" + "   2.4" + "  30-11" + "  20-21" + "  10-6" +
                          " ");
  // The leader's 50-32 puts 45-36 4.5 games behind and 41-41 9.0; streaks of 4 and 12.
  const std::string noPoints = "   0.0";
  EXPECT_EQ(lines[5].substr(0, 44), std::string("Chicago       ") + " 45" + " " + " 36" + " " + " .556" +
                                        "  " + " 4.5" + "  " + " L4" + noPoints);
  EXPECT_EQ(lines[6].substr(0, 44), std::string("Boston        ") + " 41" + " " + " 41" + " " + " .500" +
                                        "  " + " 9.0" + "  " + "W12" + noPoints);
  // Denver has played no game: no fraction, no points, and 18 / 2 games behind the leader.
  EXPECT_EQ(lines[7], std::string("Denver        ") + "  0" + " " + "  0" + " " + " .000" + "  " + " 9.0" +
                          "  " + "   " + noPoints + noPoints + noPoints + "   0-0" + " " + "   0-0" + " " +
                          "   0-0" + " ");
  for (std::size_t i = 4; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 77u) << lines[i];
  // The report file holds the lines.
  EXPECT_NE(
      base::ReadWholeFile(base::JoinPath(p.folders.LeagueFolder, "VLT.txt")).find("Fixture League Standings"),
      std::string::npos);
}

TEST_F(WebSiteTest, TheExchangeSortPutsTiedTeamsOutOfNumberOrder) {
  Record(1, 1, 1);
  Record(2, 2, 2);
  Record(3, 3, 2);
  Record(4, 0, 5);
  SaveTeams();
  const std::vector<std::string> lines = TeamLines(ZQCREATEWEBSITE::BuildWebStandings(p));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 7), "Chicago");
  EXPECT_EQ(lines[1].substr(0, 6), "Boston");
  EXPECT_EQ(lines[2].substr(0, 7), "Atlanta");
  EXPECT_EQ(lines[3].substr(0, 6), "Denver");
}

// The exchange sort leaves tied fractions in list order, so a team with more wins can follow one with
// fewer and stand half a game "behind" with a negative figure. Every team in use is loaded into slot 1
// on the way, and the loop leaves CurrentTeam past the last team.
TEST_F(WebSiteTest, TiedFractionsStayInListOrderEvenBehindANegativeGamesBehind) {
  Record(1, 1, 0);
  Record(2, 2, 0);
  Record(3, 0, 1);
  Record(4, 0, 0);
  SaveTeams();
  const std::vector<std::string> lines = TeamLines(ZQCREATEWEBSITE::BuildWebStandings(p));
  ASSERT_EQ(lines.size(), 4u);
  const std::pair<std::string, std::string> expected[] = {
      {"Atlanta", "   -"}, {"Boston", "-0.5"}, {"Chicago", " 1.0"}, {"Denver", " 0.5"}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].rfind(expected[i].first, 0), 0u) << lines[i];
    EXPECT_EQ(lines[i].substr(29, 4), expected[i].second) << lines[i];
  }
  EXPECT_EQ(p.teamSlots.CurrentTeam, 721);
  EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{1});
  EXPECT_EQ(p.teamSlots.Player(TeamSlot{1}, 1).TeamNumber, 4);
}

TEST_F(WebSiteTest, AHomePageOfOnlyTheStandingsEndsWithFourteenBlanksAndIsFinished) {
  p.league.Teams[1].City = "<b>";
  SaveTeams();
  ASSERT_TRUE(ZQCREATEWEBSITE::BuildWebsite(p, {}));
  const std::string page = Page("INDEX.htm");
  EXPECT_EQ(page.rfind("<htmL>\r\n<HEAD>\r\n<TITLE>Fixture League</TITLE>\r\n</HEAD>\r\n<HR>\r\n"
                       "<FONT  COLOR=BLUE>\r\n<H1>Fixture League</H1>\r\n</FONT>\r\n<HR>\r\n"
                       "<FONT   FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\n<BASEFONT FACE=COURIER NEW>\r\n"
                       "Fixture League Standings\r\n",
                       0),
            0u);
  EXPECT_NE(
      page.find("\r\n              </PRE>\r\n</FONT>\r\n<HR>\r\n<ADDRESS>\r\n\r\n           Last Updated:"),
      std::string::npos);
  EXPECT_TRUE(page.ends_with("\r\n</ADDRESS>\r\n</BODY>\r\n</HEAD>\r\n</htmL>\r\n"));
  EXPECT_NE(page.find("&lt;b&gt;"), std::string::npos);
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  EXPECT_EQ(page.find("<A HREF"), std::string::npos);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Website finished!"});
  EXPECT_FALSE(PageExists("RECORDS.htm"));
}

TEST_F(WebSiteTest, TheChosenPagesAreLinkedAndWritten) {
  p.league.Teams[2].City = "<b>";
  p.league.Teams[3].Nickname = "Chicago";
  p.league.Teams[4].City = "";  // in use, but without a name: linked, but no page
  p.league.Teams[1].LogoFile = "hawks.gif";
  p.league.Teams[3].LogoFile = "a b onload=x.gif";
  p.league.Teams[3].LogoMarker = 99;  // the loader keeps the name
  std::ofstream(base::JoinPath(p.folders.LogoFolder, "hawks.gif")) << "GIF89a";
  SaveTeams();
  ZQCREATEWEBSITE::SiteChoices all;
  all.Records = all.Leaders = all.TeamCompare = all.TeamPages = true;
  ASSERT_TRUE(ZQCREATEWEBSITE::BuildWebsite(p, all));
  const std::string index = Page("INDEX.htm");
  EXPECT_NE(index.find("<HR>\r\n<A HREF=\r\nRECORDS.htm>League Record Book</A>       <A HREF=\r\n"
                       "LEADERS.htm>League Leaders</A>       <A HREF=\r\nTeamCharts.htm>Team Charts</A><HR>"),
            std::string::npos);
  // Team links by name, the character codes putting "" and then "<b>" first; a nickname like the name is
  // left out.
  EXPECT_NE(index.find("<A HREF=\r\nTeamPage4.htm>  Nuggets  Coach\r\n</A>\r\n"
                       "<A HREF=\r\nTeamPage2.htm>&lt;b&gt;  Celtics  Coach\r\n</A>\r\n<A HREF=\r\n"
                       "TeamPage1.htm>Atlanta  Hawks  Coach\r\n</A>\r\n<A "
                       "HREF=\r\nTeamPage3.htm>Chicago   Coach\r\n"),
            std::string::npos);
  for (const char* page : {"RECORDS.htm", "LEADERS.htm", "TeamCharts.htm", "TeamPage1.htm", "TeamPage3.htm"})
    EXPECT_TRUE(PageExists(page)) << page;
  EXPECT_FALSE(PageExists("TeamPage4.htm"));
  EXPECT_NE(Page("RECORDS.htm").find("<H1>Fixture League Records</H1>\r\n</FONT>\r\n<HR>\r\n"),
            std::string::npos);
  EXPECT_NE(Page("LEADERS.htm").find("   Veltro! Ruduvadodu Leader Boards\r\n"), std::string::npos);
  const std::string charts = Page("TeamCharts.htm");
  EXPECT_NE(charts.find("\r\nTeam           G"), std::string::npos);
  EXPECT_NE(charts.find("\r\nOpponent       G"), std::string::npos);
  // A team page's head, under the logo its record names; the logo named by one file name is copied
  // beside the page, and a blank cannot end the name.
  const std::string team = Page("TeamPage1.htm");
  EXPECT_EQ(
      team.rfind("<htmL>\r\n<HEAD>\r\n<TITLE>Atlanta Hawks</TITLE></HEAD>\r\n"
                 "<IMG SRC=hawks.gif Align = RIGHT HEIGHT = 100>\r\n<FONT  COLOR=BLUE>\r\n"
                 "<H1>Atlanta Hawks    </H1></FONT>\r\n<H1>Coach               </H1>\r\n<HR>\r\n"
                 "<FONT   FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\n<BASEFONT FACE=COURIER NEW COLOR=NAVY>\r\n",
                 0),
      0u);
  EXPECT_TRUE(
      team.ends_with("</PRE>\r\n</FONT>\r\n<HR>\r\n<ADDRESS>\r\n</ADDRESS>\r\n</BODY>\r\n</HEAD>\r\n"
                     "</htmL>\r\n"));
  EXPECT_EQ(Page("hawks.gif"), "GIF89a");
  EXPECT_NE(Page("TeamPage3.htm").find("\r\n<IMG SRC=a%20b%20onload=x.gif Align = RIGHT HEIGHT = 100>\r\n"),
            std::string::npos);
  const std::string escaped = Page("TeamPage2.htm");
  EXPECT_NE(escaped.find("<H1>&lt;b&gt; Celtics    </H1></FONT>\r\n<H1>Coach               </H1>"),
            std::string::npos);
  EXPECT_EQ(escaped.find("<b>"), std::string::npos);
  // The team pages go in stored-name order ("<b>", Atlanta, Chicago); the last stays current in slot 1.
  const ZQLOADTEAM::TeamLeft left = ZQLOADTEAM::CurrentTeamLeft(p);
  EXPECT_EQ(left.Team, 3);
  EXPECT_EQ(left.Slot, TeamSlot{1});
  EXPECT_EQ(Messages(), std::vector<std::string>{"Website finished!"});
}

// Every played game of the list is linked by its box file's name; a page is written only for a box
// file whose name begins with "BOX".
// The records page prints the book of the folder the last records report chose: after an all-time
// report, the all-time book.
TEST_F(WebSiteTest, TheRecordsPageKeepsTheBookOfTheLastRecordsReport) {
  testsupport::RecordReports(p);
  p.folders.DataRoot = base::JoinPath(root.path(), "data root") + "/";
  std::filesystem::create_directories(p.folders.DataRoot);
  RecordBookRow game{};
  game.Values[1] = 61;
  game.Names[1] = "Alltime Holder";
  game.Teams[1] = "AAA";
  game.Opponents[1] = "BBB";
  game.Dates[1] = "3/5/61";
  {
    base::RecordFile book(base::JoinPath(p.folders.DataRoot, kRecordBookFileName), kRecordBookRecordLength);
    book.writeRecord(RecordBookRecordNumber(15, kRecordBookGameColumn), game);  // points
  }
  SaveTeams();
  ZQMAINMENU::AllTimeRecordsReport(p, false);
  ZQCREATEWEBSITE::SiteChoices records;
  records.Records = true;
  ASSERT_TRUE(ZQCREATEWEBSITE::BuildWebsite(p, records));
  EXPECT_NE(Page("RECORDS.htm").find(" 61 Alltime Holder(AAA vs BBB)"), std::string::npos);
}

TEST_F(WebSiteTest, RecentGamesLinkTheirBoxFilesNames) {
  // Result 1 has its box file; result 3's box file does not begin with "BOX"; result 4 is not played.
  p.session.game.GameOver = true;
  p.session.game.Period = 4;
  p.session.game.Score[Side::Visitor] = 101;
  p.session.game.Score[Side::Home] = 99;
  p.session.possession.BoxFileName = "BOX1.BOX";
  ZQBOXTOOLS::SaveBoxScore(p, ZQBOXTOOLS::WriteBoxScoreText(p));
  for (const char* box : {"BOX1.BOX", "BOX9.BOX", "GAME3.BOX", ""}) {
    ScheduleGameRecord& r = p.league.Results[Ix(++p.league.ResultCount)];
    r.Teams.set(1, 1);
    r.Teams.set(2, 2);
    r.Scores.set(1, 101);
    r.Scores.set(2, 99);
    r.BoxFile = box;
    r.Status = *box != '\0' ? "P" : "U";
  }
  ZQLOAD::SaveScores(p);
  p.session.game.Score[Side::Visitor] = p.session.game.Score[Side::Home] = 0;
  ZQCREATEWEBSITE::SiteChoices choices;
  choices.GameList = 1;
  ASSERT_TRUE(ZQCREATEWEBSITE::BuildWebsite(p, choices));
  // The box loader restored the last box's game, and its name is the last one walked.
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 101);
  EXPECT_EQ(p.session.game.Score[Side::Home], 99);
  EXPECT_EQ(p.session.possession.BoxFileName, "BOX1.BOX");
  // Result 2's missing box file is made empty by the loader, and its page has no box lines.
  EXPECT_TRUE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, "BOX9.BOX")));
  EXPECT_NE(Page("BOX2.htm").find("<BASEFONT FACE=COURIER NEW COLOR=NAVY>\r\n</PRE>"), std::string::npos);
  EXPECT_NE(
      Page("INDEX.htm")
          .find("\r\n              <FONT  COLOR=BLUE FACE=ARIAL>\r\n<H1>Recent Games</H1>\r\n</FONT>\r\n"
                "<A HREF=\r\nGAME3.htm>Atlanta 101 @ Boston 99</A>\r\n"
                "<A HREF=\r\nBOX9.htm>Atlanta 101 @ Boston 99</A>\r\n"
                "<A HREF=\r\nBOX1.htm>Atlanta 101 @ Boston 99</A>\r\n<HR>\r\n"),
      std::string::npos);
  const std::string box = Page("BOX1.htm");
  EXPECT_EQ(
      box.rfind("<htmL>\r\n<HEAD>\r\n<H1>Atlanta 101 Boston 99</H1>\r\n<HR>\r\n"
                "<FONT   FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\n<BASEFONT FACE=COURIER NEW COLOR=NAVY>\r\n",
                0),
      0u);
  EXPECT_NE(box.find("Atlanta"), box.rfind("Atlanta"));  // the box score's own lines follow
  EXPECT_TRUE(box.ends_with(
      "</PRE>\r\n</FONT>\r\n<HR>\r\n<ADDRESS>\r\n</ADDRESS>\r\n</BODY>\r\n</HEAD>\r\n</htmL>\r\n"));
  EXPECT_FALSE(PageExists("GAME3.htm"));
}

// A box the loader cannot read gets no page: the record still holds the game loaded before it.
TEST_F(WebSiteTest, ABoxThatCannotBeLoadedGetsNoPageOfTheGameBefore) {
  p.session.game.GameOver = true;
  p.session.possession.BoxFileName = "BOX2.BOX";
  ZQBOXTOOLS::SaveBoxScore(p, ZQBOXTOOLS::WriteBoxScoreText(p));
  std::filesystem::create_directories(base::JoinPath(p.folders.LeagueFolder, "BOXDIR"));
  for (const char* box : {"BOXDIR", "BOX2.BOX"}) {
    ScheduleGameRecord& r = p.league.Results[Ix(++p.league.ResultCount)];
    r.Teams.set(1, 1);
    r.Teams.set(2, 2);
    r.BoxFile = box;
    r.Status = "P";
  }
  ZQLOAD::SaveScores(p);
  ZQCREATEWEBSITE::SiteChoices choices;
  choices.GameList = 1;
  ASSERT_TRUE(ZQCREATEWEBSITE::BuildWebsite(p, choices));
  EXPECT_TRUE(PageExists("BOX2.htm"));
  EXPECT_FALSE(PageExists("BOX1.htm"));
  EXPECT_NE(Messages().front().find("The box score file BOXDIR cannot be read"), std::string::npos);
}

// The record book, leader and chart pages share the home page's frame, with a rule after the heading on
// the record book only.
TEST_F(WebSiteTest, TheLeaguePagesShareTheFrame) {
  ZQCREATEWEBSITE::SiteChoices all;
  all.Records = all.Leaders = all.TeamCompare = true;
  ASSERT_TRUE(ZQCREATEWEBSITE::BuildWebsite(p, all));
  const std::pair<const char*, const char*> pages[] = {
      {"RECORDS.htm", "Fixture League Records</H1>\r\n</FONT>\r\n<HR>\r\n"},
      {"LEADERS.htm", "Fixture League Leaders</H1>\r\n</FONT>\r\n"},
      {"TeamCharts.htm", "Fixture League Team Charts</H1>\r\n</FONT>\r\n"}};
  for (const auto& [name, heading] : pages) {
    const std::string page = Page(name);
    EXPECT_EQ(
        page.rfind(std::string("<htmL>\r\n<HEAD>\r\n<TITLE>Fixture League</TITLE>\r\n</HEAD>\r\n"
                               "<FONT  COLOR=BLUE>\r\n<H1>") +
                       heading +
                       "<FONT   FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\n<BASEFONT FACE=COURIER NEW>\r\n",
                   0),
        0u)
        << name;
    EXPECT_TRUE(page.ends_with(
        "</PRE>\r\n</FONT>\r\n<HR>\r\n<ADDRESS>\r\n</ADDRESS>\r\n</BODY>\r\n</HEAD>\r\n</htmL>\r\n"))
        << name;
  }
}

// The team pages show the statistics left chosen in the team reports window: real ones until it is made.
TEST_F(WebSiteTest, TeamPagesShowTheStatisticsLeftChosenInTheTeamReports) {
  SaveTeams();
  ZQCREATEWEBSITE::SiteChoices teams;
  teams.TeamPages = true;
  ASSERT_TRUE(ZQCREATEWEBSITE::BuildWebsite(p, teams));
  const std::string real = Page("TeamPage1.htm");
  ZQTEAMREPORTS::Window reports(p);
  reports.Form_Load();
  reports.ComputerOption_Click();
  ASSERT_TRUE(ZQCREATEWEBSITE::BuildWebsite(p, teams));
  EXPECT_NE(Page("TeamPage1.htm"), real);
  reports.RealOption_Click();
  ASSERT_TRUE(ZQCREATEWEBSITE::BuildWebsite(p, teams));
  EXPECT_EQ(Page("TeamPage1.htm"), real);
}

// Each page's report goes through the report file, which keeps the last one written: the records, the
// leader boards, the team charts, then each team page's grids in turn.
TEST_F(WebSiteTest, TheReportFileKeepsTheLastPagesReport) {
  SaveTeams();
  struct Case {
    bool records, leaders, compare, teams;
    const char* page;  // the page whose copied report the file holds
  };
  const Case cases[] = {{true, false, false, false, "RECORDS.htm"},
                        {true, true, false, false, "LEADERS.htm"},
                        {true, true, true, false, "TeamCharts.htm"},
                        {true, true, true, true, "TeamPage4.htm"}};
  for (const Case& c : cases) {
    ZQCREATEWEBSITE::SiteChoices chosen;
    chosen.Records = c.records;
    chosen.Leaders = c.leaders;
    chosen.TeamCompare = c.compare;
    chosen.TeamPages = c.teams;
    ASSERT_TRUE(ZQCREATEWEBSITE::BuildWebsite(p, chosen));
    const std::string report = base::ReadWholeFile(base::JoinPath(p.folders.LeagueFolder, "VLT.txt"));
    const std::string first = report.substr(0, report.find("\r\n"));
    EXPECT_FALSE(first.empty()) << c.page;
    EXPECT_NE(Page(c.page).find(">\r\n" + first + "\r\n"), std::string::npos) << c.page << ": " << first;
    EXPECT_EQ(report.find("Fixture League Standings"), std::string::npos) << c.page;
  }
}

TEST_F(WebSiteTest, AFolderOrPageThatCannotBeWrittenIsToldAndNothingFinishes) {
  const std::string folder = base::JoinPath(p.folders.LeagueFolder, "WEBSITE");
  std::ofstream(folder) << "a file";
  // The folder is passed over: the standings are still written, and the home page tells it failed.
  EXPECT_FALSE(ZQCREATEWEBSITE::BuildWebsite(p, {}));
  std::vector<std::string> told = Messages();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].rfind("The file " + base::JoinPath(folder, "INDEX.htm") + " could not be written: ", 0),
            0u)
      << told[0];
  EXPECT_NE(base::ReadWholeFile(base::JoinPath(p.folders.LeagueFolder, "VLT.txt")).find("Fixture League Standings"),
            std::string::npos);

  // A folder where the home page goes cannot be replaced by the page.
  std::filesystem::remove(folder);
  std::filesystem::create_directories(base::JoinPath(folder, "INDEX.htm/kept"));
  EXPECT_FALSE(ZQCREATEWEBSITE::BuildWebsite(p, {}));
  told = Messages();
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[1].rfind("The file " + base::JoinPath(folder, "INDEX.htm") + " could not be written: ", 0),
            0u)
      << told[1];
}

TEST(WebPageRulesTest, CopiedLinesTakeTheirPagesRules) {
  struct Case {
    bool headings;
    std::string line;
    std::vector<std::string> written;
  };
  const Case cases[] = {
      {true,
       "   League Leaders in Points",
       {"<HR>", "<FONT COLOR=RED FACE=ARIAL>", "<H2>     League Leaders in Points</H2>", "</FONT>", ""}},
      {true,
       "League Lea & more",
       {"<HR>", "<FONT COLOR=RED FACE=ARIAL>", "<H2>  League Lea &amp; more</H2>", "</FONT>", ""}},
      {true, "  Leagues", {"  Leagues"}},
      {false, "   .......", {"<HR>", ""}},
      {false, " a < b .", {" a &lt; b ."}},
  };
  for (const Case& c : cases) {
    ZQCREATEWEBSITE::PageText out;
    if (c.headings) {
      ZQCREATEWEBSITE::CopyWithHeadingRule(out, {c.line});
    } else {
      ZQCREATEWEBSITE::CopyWithRuleRule(out, {c.line});
    }
    EXPECT_EQ(out.lines(), c.written) << c.line;
  }
}

TEST(WebPageRulesTest, GridTextCutsAndAlignsByHeading) {
  ZQLEAGUEREPORTS::TotalsGrid totals;
  totals.Cells = {{"Team", "  G", "Avg", "Pts/100"}, {"Fourteen Chars", "82", "101.5", "1234.56789"}};
  EXPECT_EQ(ZQCREATEWEBSITE::TotalsGridText(totals),
            (std::vector<std::string>{"Team           G    Avg Pts/100",
                                      "Fourteen Ch   82  101.5"
                                      "34.56789"}));
  ZQTEAMREPORTS::GridModel team;
  team.cells = {{"", "Hawks", "Age", "Bk", "Avg", "Pts"},
                {"3", "A Very Long Name", "27", "105", "12.5", "7"}};
  team.widths = {0, 1200, 960, 960, 960, 960};
  EXPECT_EQ(ZQCREATEWEBSITE::TeamGridText(team),
            (std::vector<std::string>{"Hawks        Age Bk   Avg  Pts", "A Very Long   27105  12.5    7"}));
}

}  // namespace
