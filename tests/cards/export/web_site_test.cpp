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
#include "reports/league/standings.h"
#include "storage/report_output/report_kind.h"
#include "storage/schedule_file.h"
#include "support/fixture_league.h"
#include "support/html_nesting.h"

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

// Tied fractions go by the program's own standings rule: more wins first, and among winless teams
// fewer losses; so no team stands a negative number of games behind its leader.
TEST_F(WebSiteTest, TiedFractionsAreOrderedAsTheProgramsStandingsOrderThem) {
  Record(1, 1, 0);
  Record(2, 2, 0);
  Record(3, 0, 1);
  Record(4, 0, 0);
  SaveTeams();
  const std::vector<std::string> lines = TeamLines(ZQCREATEWEBSITE::BuildWebStandings(p));
  ASSERT_EQ(lines.size(), 4u);
  std::vector<int> order;
  for (const std::string& line : lines) {
    for (int t = 1; t <= fixture_league::kTeams; ++t) {
      if (line.rfind(p.league.Teams[Ix(t)].City.trimmed(), 0) == 0) order.push_back(t);
    }
  }
  EXPECT_EQ(order, (std::vector<int>{2, 1, 4, 3}));
  std::vector<TeamRecord> teams = p.league.Teams;
  const ZQLEAGUEREPORTS::StandingsTables program = ZQLEAGUEREPORTS::ComputeStandings(p, teams, false);
  EXPECT_EQ(order, std::vector<int>(program.StandingsOrder.begin() + 1,
                                    program.StandingsOrder.begin() + 1 + program.StandingsCount));
  EXPECT_EQ(lines[1].substr(29, 4), " 0.5");
  EXPECT_EQ(lines[2].substr(29, 4), " 1.0");
  EXPECT_EQ(lines[3].substr(29, 4), " 1.5");
}

TEST_F(WebSiteTest, AHomePageOfOnlyTheStandingsEndsWithFourteenBlanksAndIsFinished) {
  p.league.Teams[1].City = "<b>";
  SaveTeams();
  ASSERT_TRUE(ZQCREATEWEBSITE::BuildWebsite(p, {}));
  const std::string page = Page("INDEX.htm");
  EXPECT_EQ(
      page.rfind("<htmL>\r\n<HEAD>\r\n<TITLE>Fixture League</TITLE>\r\n</HEAD>\r\n<BODY>\r\n<HR>\r\n", 0),
      0u);
  EXPECT_NE(page.find("\r\n<BASEFONT FACE=\"COURIER NEW\">\r\nFixture League Standings\r\n"),
            std::string::npos);
  EXPECT_NE(
      page.find("\r\n              </PRE>\r\n</FONT>\r\n<HR>\r\n<ADDRESS>\r\n\r\n           Last Updated:"),
      std::string::npos);
  EXPECT_NE(page.find("&lt;b&gt;"), std::string::npos);
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  EXPECT_EQ(page.find("<A HREF"), std::string::npos);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Website finished!"});
  EXPECT_FALSE(PageExists("RECORDS.htm"));
}

TEST_F(WebSiteTest, TheChosenPagesAreLinkedAndWritten) {
  p.league.Teams[2].City = "<b>";
  p.league.Teams[3].Nickname = "Chicago";
  p.league.Teams[4].City = "";  // in use, but without a name: no page and no link
  p.league.Teams[1].LogoFile = "hawks.gif";
  p.league.Teams[2].LogoFile = "../hawks.gif";
  std::ofstream(base::JoinPath(p.folders.LogoFolder, "hawks.gif")) << "GIF89a";
  SaveTeams();
  ZQCREATEWEBSITE::SiteChoices all;
  all.Records = all.Leaders = all.TeamCompare = all.TeamPages = true;
  ASSERT_TRUE(ZQCREATEWEBSITE::BuildWebsite(p, all));
  const std::string index = Page("INDEX.htm");
  EXPECT_NE(
      index.find(
          "<HR>\r\n<A HREF=\r\n\"RECORDS.htm\">League Record Book</A>       <A HREF=\r\n"
          "\"LEADERS.htm\">League Leaders</A>       <A HREF=\r\n\"TeamCharts.htm\">Team Charts</A><HR>"),
      std::string::npos);
  // Team links by name, the character codes putting "<b>" first; a nickname like the name is left out.
  EXPECT_NE(index.find("<A HREF=\r\n\"TeamPage2.htm\">&lt;b&gt;  Celtics  Coach\r\n</A>\r\n<A HREF=\r\n"
                       "\"TeamPage1.htm\">Atlanta  Hawks  Coach\r\n</A>\r\n<A "
                       "HREF=\r\n\"TeamPage3.htm\">Chicago   Coach\r\n"),
            std::string::npos);
  for (const char* page : {"RECORDS.htm", "LEADERS.htm", "TeamCharts.htm", "TeamPage1.htm", "TeamPage3.htm"})
    EXPECT_TRUE(PageExists(page)) << page;
  EXPECT_FALSE(PageExists("TeamPage4.htm"));
  EXPECT_EQ(index.find("TeamPage4"), std::string::npos);
  EXPECT_NE(Page("RECORDS.htm").find("<H1>Fixture League Records</H1>\r\n</FONT>\r\n<HR>\r\n"),
            std::string::npos);
  EXPECT_NE(Page("LEADERS.htm").find("   Veltro! Ruduvadodu Leader Boards\r\n"), std::string::npos);
  const std::string charts = Page("TeamCharts.htm");
  EXPECT_NE(charts.find("\r\nTeam           G"), std::string::npos);
  EXPECT_NE(charts.find("\r\nOpponent       G"), std::string::npos);
  // The logo named by one file name is copied beside the page; a name that climbs out is not shown.
  EXPECT_NE(
      Page("TeamPage1.htm").find("<TITLE>Atlanta Hawks</TITLE></HEAD>\r\n<BODY>\r\n<IMG SRC=\"hawks.gif\""),
      std::string::npos);
  EXPECT_EQ(Page("hawks.gif"), "GIF89a");
  const std::string escaped = Page("TeamPage2.htm");
  EXPECT_EQ(escaped.find("<IMG"), std::string::npos);
  EXPECT_NE(escaped.find("<H1>&lt;b&gt; Celtics    </H1></FONT>\r\n<H1>Coach               </H1>"),
            std::string::npos);
  EXPECT_EQ(escaped.find("<b>"), std::string::npos);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Website finished!"});
}

TEST_F(WebSiteTest, RecentGamesLinkOnlyTheBoxPagesWritten) {
  // Result 1 has its box file; result 2 names a box file that is missing; result 3 is not played.
  p.session.game.GameOver = true;
  p.session.game.Period = 4;
  p.session.game.Score[Side::Visitor] = 101;
  p.session.game.Score[Side::Home] = 99;
  p.session.possession.BoxFileName = "BOX1.BOX";
  ZQBOXTOOLS::SaveBoxScore(p, ZQBOXTOOLS::WriteBoxScoreText(p));
  for (const char* box : {"BOX1.BOX", "BOX2.BOX", ""}) {
    ScheduleGameRecord& r = p.league.Results[Ix(++p.league.ResultCount)];
    r.Teams.set(1, 1);
    r.Teams.set(2, 2);
    r.Scores.set(1, 101);
    r.Scores.set(2, 99);
    r.BoxFile = box;
    r.Status = *box != '\0' ? "P" : "U";
  }
  ZQLOAD::SaveScores(p);
  ZQCREATEWEBSITE::SiteChoices choices;
  choices.GameList = 1;
  ASSERT_TRUE(ZQCREATEWEBSITE::BuildWebsite(p, choices));
  EXPECT_NE(Page("INDEX.htm")
                .find("<H1>Recent Games</H1>\r\n</FONT>\r\nAtlanta 101 @ Boston 99\r\n<A HREF=\r\n"
                      "\"BOX1.htm\">Atlanta 101 @ Boston 99</A>\r\n<HR>\r\n"),
            std::string::npos);
  const std::string box = Page("BOX1.htm");
  EXPECT_EQ(
      box.rfind("<htmL>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n<H1>Atlanta 101 Boston 99</H1>\r\n<HR>\r\n", 0),
      0u);
  EXPECT_NE(box.find("Atlanta"), box.rfind("Atlanta"));  // the box score's own lines follow
  EXPECT_FALSE(PageExists("BOX2.htm"));
}

TEST_F(WebSiteTest, EveryPageOfAFullSiteIsWellFormed) {
  p.session.game.GameOver = true;
  p.session.game.Period = 4;
  p.session.possession.BoxFileName = "BOX1.BOX";
  ZQBOXTOOLS::SaveBoxScore(p, ZQBOXTOOLS::WriteBoxScoreText(p));
  ScheduleGameRecord& r = p.league.Results[Ix(++p.league.ResultCount)];
  r.Teams.set(1, 1);
  r.Teams.set(2, 2);
  r.BoxFile = "BOX1.BOX";
  r.Status = "P";
  ZQLOAD::SaveScores(p);
  p.league.Teams[1].LogoFile = "hawks.gif";
  std::ofstream(base::JoinPath(p.folders.LogoFolder, "hawks.gif")) << "GIF89a";
  SaveTeams();
  ZQCREATEWEBSITE::SiteChoices all;
  all.Records = all.Leaders = all.TeamCompare = all.TeamPages = true;
  all.GameList = ZQCREATEWEBSITE::kAllGames;
  ASSERT_TRUE(ZQCREATEWEBSITE::BuildWebsite(p, all));
  int pages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ZQCREATEWEBSITE::WebFolder(p))) {
    if (entry.path().extension() != ".htm") continue;
    ++pages;
    EXPECT_EQ(testsupport::HtmlNestingFault(base::ReadWholeFile(entry.path().string())), "") << entry.path();
  }
  EXPECT_EQ(pages, 4 + fixture_league::kTeams + 1);
  // The home page's frame: the heading and the rule inside the BODY, no second head-closing tag.
  const std::string index = Page("INDEX.htm");
  EXPECT_EQ(index.rfind("<htmL>\r\n<HEAD>\r\n<TITLE>Fixture League</TITLE>\r\n</HEAD>\r\n<BODY>\r\n<HR>\r\n"
                        "<FONT  COLOR=\"BLUE\">\r\n<H1>Fixture League</H1>\r\n</FONT>\r\n<HR>\r\n"
                        "<FONT   FACE=\"COURIER NEW\">\r\n<PRE>\r\n",
                        0),
            0u);
  EXPECT_NE(index.find("</ADDRESS>\r\n</BODY>\r\n</htmL>\r\n"), std::string::npos);
}

TEST_F(WebSiteTest, AFolderOrPageThatCannotBeWrittenIsToldAndNothingFinishes) {
  const std::string folder = base::JoinPath(p.folders.LeagueFolder, "WEBSITE");
  std::ofstream(folder) << "a file";
  EXPECT_FALSE(ZQCREATEWEBSITE::BuildWebsite(p, {}));
  std::vector<std::string> told = Messages();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "The web site folder could not be made: " + folder);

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

TEST(HtmlNestingTest, FindsTheFaultsOfAPagesStructure) {
  const std::string head = "<html><head><title>A &amp; B</title></head>";
  const std::pair<std::string, bool> cases[] = {
      {head + "<body><HR><font face=\"a b\"><PRE>x <a href=\"b.htm\">b</A></pre></font></body></html>", true},
      {"<html><head><title></title></head><hr><body></body></html>", false},  // a rule before the BODY
      {head + "<body></body></head></html>", false},                          // a second head-closing tag
      {head + "<body><font><pre></font></pre></body></html>", false},         // crossed elements
      {"<html><head><h1>x</h1></head><body></body></html>", false},           // a heading in the HEAD
      {head + "<body><hr></hr></body></html>", false},
      {head + "<body>a < b</body></html>", false},
      {head + "<body>a & b</body></html>", false},
      {head + "<body><pre></body></html>", false},
  };
  for (const auto& [page, wellFormed] : cases)
    EXPECT_EQ(testsupport::HtmlNestingFault(page).empty(), wellFormed) << page;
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
       {"<HR>", "<FONT COLOR=\"RED\" FACE=\"ARIAL\">", "<H2>     League Leaders in Points</H2>", "</FONT>",
        ""}},
      {true,
       "League Lea & more",
       {"<HR>", "<FONT COLOR=\"RED\" FACE=\"ARIAL\">", "<H2>  League Lea &amp; more</H2>", "</FONT>", ""}},
      {true, "  Leagues", {"  Leagues"}},
      {false, "   .......", {"<HR>"}},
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
