#include "reports/graphicalbox/box_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "dashboard/season_aggregates.h"
#include "postgame/box_tools.h"
#include "program/league_limits.h"
#include "storage/builtin_phrases.h"
#include "storage/records/film_play_record.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "support/fixture_league.h"

namespace {

using base::Ix;
using fixture_league::FixtureLeagueTest;
using graphicalbox::BoxCell;

// A finished game of the fixture league written as its text box score, as the report viewer then
// holds it, and the page of the viewer drawn from it.
class BoxPageTest : public FixtureLeagueTest {
 protected:
  struct Line {
    int place;
    std::int32_t tenths;
    int fgm, fga, tpm, tpa, ftm, fta, oreb, reb, ast, to, stl, blk, pf;
  };

  BoxPageTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    ZQMAINMENU::LoadPlayerTable(p);
    // The settings the tests save go to the test's own folder, not to the shipped data.
    p.folders.ProgramFolder = root.path();
    p.settings.QXsetup.BoxPlusMinus = 1;
    p.settings.QXsetup.BoxGameScore = 1;
    p.session.flags.GameType = GameType::League;
    p.session.game.GameOver = true;
    p.session.game.CurrentMonthOrder = 3;
    p.session.game.CurrentDay = 7;
    p.session.game.CurrentYear = 2016;
    p.session.game.Period = 4;
    teamOf(Side::Visitor).Abbreviation = "ATL";
    teamOf(Side::Home).Abbreviation = "BOS";
    teamOf(Side::Visitor).RoadBackColor = 255;
    teamOf(Side::Visitor).RoadForeColor = 65535;
    teamOf(Side::Home).RoadBackColor = 65536 * 255;
    teamOf(Side::Home).RoadForeColor = 16777215;
    for (Side side : kSides) {
      for (int period = 1; period <= 4; ++period)
        p.session.game.PeriodScores[side][Ix(period)] = side == Side::Visitor ? 25 + period : 20 + period;
      for (int slot = 1; slot <= 5; ++slot) p.session.flow.StartingLineup[side][slot] = slot;
      for (int place = 1; place <= 30; ++place) {
        player(side, place).Stats[kGameSet] = StatLine{};
        if (place >= 8) p.teamSlots.PlayerInactive[side][Ix(place)] = 1;
      }
    }
    Set(Side::Visitor, {1, 18000, 10, 22, 2, 5, 2, 2, 1, 11, 6, 2, 1, 0, 3});
    Set(Side::Visitor, {2, 17405, 12, 30, 0, 0, 0, 1, 2, 6, 1, 1, 0, 2, 2});
    Set(Side::Visitor, {3, 14455, 0, 3, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    Set(Side::Visitor, {4, 12000, 2, 2, 0, 0, 1, 2, 0, 0, 0, 1, 0, 0, 0});
    Set(Side::Visitor, {5, 125, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Set(Side::Visitor, {6, 726, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 6});
    for (int place = 1; place <= 5; ++place)
      Set(Side::Home, {place, 28800, 4, 8, 0, 1, 1, 2, 0, 5, 3, 1, 2, 0, 1});
    p.session.game.Score[Side::Visitor] = 110;
    p.session.game.Score[Side::Home] = 90;
    p.session.flow.PeriodPlayingTime[1][Side::Visitor][1] = 726;
    p.session.booking.PointsByCourtSlot[1][Side::Visitor][1] = 9;
  }

  void Set(Side side, const Line& l) {
    StatLine s{};
    s.FieldGoalsMade = static_cast<std::int16_t>(l.fgm);
    s.FieldGoalsAttempted = static_cast<std::int16_t>(l.fga);
    s.ThreesMade = static_cast<std::int16_t>(l.tpm);
    s.ThreesAttempted = static_cast<std::int16_t>(l.tpa);
    s.FreeThrowsMade = static_cast<std::int16_t>(l.ftm);
    s.FreeThrowsAttempted = static_cast<std::int16_t>(l.fta);
    s.OffensiveRebounds = static_cast<std::int16_t>(l.oreb);
    s.Rebounds = static_cast<std::int16_t>(l.reb);
    s.Assists = static_cast<std::int16_t>(l.ast);
    s.Turnovers = static_cast<std::int16_t>(l.to);
    s.Steals = static_cast<std::int16_t>(l.stl);
    s.BlockedShots = static_cast<std::int16_t>(l.blk);
    s.PersonalFouls = static_cast<std::int16_t>(l.pf);
    player(side, l.place).Stats[kGameSet] = s;
    player(side, l.place).InsideAttempts[kGameSet] = static_cast<std::int16_t>(l.fga - l.tpa);
    player(side, l.place).InsideMade[kGameSet] = static_cast<std::int16_t>(l.fgm - l.tpm);
    player(side, l.place).PlayThreeAttempts[kGameSet] = static_cast<std::int16_t>(l.tpa);
    player(side, l.place).PlayThreeMade[kGameSet] = static_cast<std::int16_t>(l.tpm);
    p.session.game.PlayingTime[side][Ix(l.place)] = l.tenths;
  }

  // The box text written and saved as a box record, then read by the viewer.
  void WriteAndLoad(const std::vector<std::string>& extra = {}) {
    p.session.possession.BoxFileName = "TempBox";
    ZQBOXTOOLS::SaveBoxScore(p, ZQBOXTOOLS::WriteBoxScoreText(p));
    if (!extra.empty()) {
      std::vector<std::string> lines;
      reports::LoadReportLines(p, 5000, 0);
      for (int i = 1; i <= p.reports.ReportLineCount; ++i) lines.push_back(p.reports.ReportLines[Ix(i)]);
      lines.insert(lines.end(), extra.begin(), extra.end());
      reports::WriteReportFile(p, lines);
    }
    reports::LoadReportLines(p, 5000, 160);
    p.reports.ReportType = ReportKind::BoxScore;
  }

  void Draw(int tab) {
    p.settings.QXsetup.BoxViewMarker = 222;
    p.settings.QXsetup.BoxViewTab = static_cast<std::uint8_t>(tab);
    ZQSTATREPORT::SetupBoxScore2014(p, page);
    ZQSTATREPORT::DisplayBoxScore2014(p, page);
  }

  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (int i = 1; i <= page.TempLong; ++i) out.push_back(page.BoxLabel[Ix(i)].caption);
    return out;
  }
  // The first shown cell whose caption is `caption`, or null.
  const BoxCell* Find(const std::string& caption, int from = 1) const {
    for (int i = from; i <= page.TempLong; ++i)
      if (page.BoxLabel[Ix(i)].caption == caption) return &page.BoxLabel[Ix(i)];
    return nullptr;
  }
  int IndexOf(const std::string& caption, int from = 1) const {
    for (int i = from; i <= page.TempLong; ++i)
      if (page.BoxLabel[Ix(i)].caption == caption) return i;
    return 0;
  }
  // The captions of the row that holds cell `i` (cells of the same top, in order).
  std::vector<std::string> RowOf(int i) const {
    std::vector<std::string> row;
    const double top = page.BoxLabel[Ix(i)].box.top;
    for (int j = 1; j <= page.TempLong; ++j)
      if (page.BoxLabel[Ix(j)].box.top == top) row.push_back(page.BoxLabel[Ix(j)].caption);
    return row;
  }

  graphicalbox::BoxPage page;
};

TEST_F(BoxPageTest, TheLineScoreHasAColumnPerPeriodPlayedAndTheFinalScore) {
  WriteAndLoad();
  Draw(2);
  const graphicalbox::LineScore& grid = page.ScoreGrid;
  ASSERT_EQ(grid.columns.size(), 6u);
  EXPECT_EQ(grid.columns[0][1], "  " + teamOf(Side::Visitor).City.trimmed());
  EXPECT_EQ(grid.columns[1][0], "1");
  EXPECT_EQ(grid.columns[4][1], "29");
  EXPECT_EQ(grid.columns[4][2], "24");
  EXPECT_EQ(grid.columns[5][0], "   Final");
  EXPECT_EQ(grid.columns[5][1], "     110");
  EXPECT_EQ(grid.leftAlignedColumn, 4);
  EXPECT_EQ(p.reports.BoxTabCaption, "Player Statistics");
  EXPECT_TRUE(page.BoxButton[2].chosen);
  EXPECT_EQ(page.BoxButton[3].caption, teamOf(Side::Visitor).City.trimmed());
}

TEST_F(BoxPageTest, PeriodColumnsWidenOnlyOnAScreenMoreThanTwiceAsWideAsHigh) {
  WriteAndLoad();
  const struct {
    double width, height;  // twips
    double period;
  } screens[] = {{28800, 16200, 500},   // 16:9
                 {38400, 19200, 500},   // exactly twice
                 {51600, 21600, 550}};  // 43:18
  for (const auto& s : screens) {
    SCOPED_TRACE(s.width);
    page.window.screenWidth = s.width;
    page.window.screenHeight = s.height;
    Draw(2);
    const graphicalbox::LineScore& grid = page.ScoreGrid;
    ASSERT_EQ(grid.widths.size(), 6u);
    for (int period = 1; period <= 4; ++period) EXPECT_EQ(grid.widths[Ix(period)], s.period);
    EXPECT_EQ(grid.box.width, 2000 + 4 * s.period + 1000 + 100);
  }
}

TEST_F(BoxPageTest, TheLineScoreNamesTheBoxRecordsTeamsWhateverTheTeamSlotsHold) {
  WriteAndLoad();
  const int visitor = p.teamSlots.SlotTeam[Side::Visitor];
  p.teamSlots.SlotTeam[Side::Visitor] = p.teamSlots.SlotTeam[Side::Home];  // slots left from another game
  Draw(2);
  EXPECT_EQ(page.ScoreGrid.columns[0][1], "  " + p.league.Teams[Ix(visitor)].City.trimmed());
  EXPECT_EQ(page.ScoreGrid.columns[0][2], "  " + teamOf(Side::Home).City.trimmed());
  EXPECT_EQ(page.BoxButton[3].caption, teamOf(Side::Home).City.trimmed())
      << "the buttons name the slots' teams";
}

// A team number outside the team table, in the box record or in a side's slot, shows an empty team on
// every tab instead of reading past the table.
TEST_F(BoxPageTest, ATeamNumberOutsideTheTeamTableShowsAnEmptyTeam) {
  WriteAndLoad({" Q   Time ATL-BOS Scoring", " 1  11:40   2-0   ATL Abbott 2           Inside      "});
  p.session.box.BoxScores.TeamNumbers[1] = kTeamNumbers;
  p.session.box.BoxScores.TeamNumbers[2] = -1;
  p.teamSlots.SlotTeam[Side::Visitor] = kTeamNumbers;
  p.teamSlots.SlotTeam[Side::Home] = -1;
  for (int tab = 1; tab <= 8; ++tab) {
    Draw(tab);
    EXPECT_EQ(page.ScoreGrid.columns[0][1], "  ") << tab;
    EXPECT_EQ(page.ScoreGrid.columns[0][2], "  ") << tab;
  }
}

TEST_F(BoxPageTest, AFreshSettingsRecordOpensOnPlayerStatisticsAndAWrongFontSizeIsSmall) {
  WriteAndLoad();
  p.settings.QXsetup.BoxViewMarker = 0;
  p.settings.QXsetup.BoxViewTab = 7;
  p.settings.QXsetup.BoxFontSize = 5;
  ZQSTATREPORT::SetupBoxScore2014(p, page);
  ZQSTATREPORT::DisplayBoxScore2014(p, page);
  EXPECT_EQ(p.settings.QXsetup.BoxViewMarker, 222);
  EXPECT_EQ(p.settings.QXsetup.BoxViewTab, 2);
  EXPECT_EQ(p.settings.QXsetup.BoxFontSize, 0);
}

TEST_F(BoxPageTest, AStoredTabPastTheEighthOpensOnPlayerStatistics) {
  WriteAndLoad();
  Draw(9);
  EXPECT_EQ(p.reports.BoxTabCaption, "Player Statistics");
  EXPECT_TRUE(page.BoxButton[2].chosen);
}

TEST_F(BoxPageTest, AnArenaPictureNamedOutsideTheArenasFolderIsNotShown) {
  WriteAndLoad();
  p.folders.ArenasFolder = root.path() + "/Arenas/";
  std::filesystem::create_directories(p.folders.ArenasFolder);
  std::ofstream(root.path() + "/outside.jpg") << "a picture";
  std::ofstream(p.folders.ArenasFolder + "inside.jpg") << "a picture";
  const struct {
    const char* name;
    bool shown;
  } names[] = {{"inside.jpg", true}, {"../outside.jpg", false}};
  for (const auto& n : names) {
    teamOf(Side::Home).ArenaPicture = n.name;
    Draw(2);
    EXPECT_EQ(page.arenaVisible, n.shown) << n.name;
  }
}

TEST_F(BoxPageTest, APage14678TwipsWideTakesFontsOf7Point6To11Point6) {
  WriteAndLoad();
  const double expected[3] = {7.6, 9.6, 11.6};
  for (int size = 0; size <= 2; ++size) {
    p.settings.QXsetup.BoxFontSize = static_cast<std::uint8_t>(size);
    ZQSTATREPORT::SetupBoxScore2014(p, page);
    page.BoxPicture.width = 14678;
    ZQSTATREPORT::DisplayBoxScore2014(p, page);
    EXPECT_NEAR(page.fontPoints, expected[size], 1e-9);
    EXPECT_NEAR(page.BoxRowHeight, expected[size] * 285 / 12 * 1.1 + 30, 1e-9);
  }
}

TEST_F(BoxPageTest, ThePlayerTablesAreReadFromTheBoxTextWithTotalsAndPercentages) {
  WriteAndLoad();
  Draw(2);
  // The visitors' heading, in their colours.
  const int heading = IndexOf(" " + numtext::Left(" " + teamOf(Side::Visitor).City.str(), 15) + " ");
  ASSERT_GT(heading, 0);
  EXPECT_EQ(page.BoxLabel[Ix(heading)].back, 255);
  EXPECT_EQ(page.BoxLabel[Ix(heading)].fore, 65535);
  const std::vector<std::string> head = RowOf(heading);
  EXPECT_EQ(std::vector<std::string>(head.begin() + 1, head.end()),
            (std::vector<std::string>{"Min", "FG", "3PT", "FT", "Reb", "Ast", "To", "St", "Bk", "Pf", "Pts",
                                      "+/-", "GS"}));
  // The first starter's row: the numbers in plain colours.
  const std::string name = " " + player(Side::Visitor, 1).ShortName.trimmed();
  const int first = heading + 14;
  EXPECT_EQ(numtext::Trim(page.BoxLabel[Ix(first)].caption), numtext::Trim(name));
  const std::vector<std::string> row = RowOf(first);
  EXPECT_EQ(row[1], "30:00 ");
  EXPECT_EQ(row[2], "10-22");
  EXPECT_EQ(row[3], "2-5");
  EXPECT_EQ(row[5], "1-11");
  EXPECT_EQ(row[6], "6 ");
  EXPECT_EQ(row[11], "24 ");
  EXPECT_EQ(page.BoxLabel[Ix(first + 1)].back, graphicalbox::kWhite);
  // The sixth player is on the bench: indented.
  EXPECT_EQ(page.BoxLabel[Ix(first + 5 * 14)].caption.substr(0, 4), "    ");
  // Totals and percentages.
  const int totals = IndexOf("     TOTAL ");
  ASSERT_GT(totals, 0);
  const std::vector<std::string> total = RowOf(totals);
  EXPECT_EQ(total[1], "");
  EXPECT_EQ(page.BoxLabel[Ix(totals + 1)].back, graphicalbox::kPictureColor);
  EXPECT_EQ(total[2], "25-58");
  EXPECT_EQ(total[11], "56 ");
  EXPECT_EQ(RowOf(totals + 14), (std::vector<std::string>{".431", ".375", ".600"}));
  EXPECT_EQ(page.BoxLabel[Ix(totals + 14)].box.left, page.BoxLabel[Ix(totals + 2)].box.left);
  // The home side's table follows.
  EXPECT_GT(IndexOf("     TOTAL ", totals + 1), totals);
}

// The columns of a line count characters: a name with accented letters keeps its row's numbers in
// their columns and is cut to its characters, and so is an accented scorer and abbreviation.
TEST_F(BoxPageTest, ColumnsCountCharactersOfAccentedNames) {
  player(Side::Visitor, 1).ShortName = "Åström Ö";
  WriteAndLoad({" Q   Time ÅTL-BOS Scoring", " 1  11:40   2-0   ÅTL Ölund 2            Inside      "});
  Draw(2);
  const int first = IndexOf("  Åström Ö       ");
  ASSERT_GT(first, 0) << "the name field whole, 15 characters";
  const std::vector<std::string> row = RowOf(first);
  EXPECT_EQ(row[1], "30:00 ");
  EXPECT_EQ(row[2], "10-22");
  EXPECT_EQ(row[11], "24 ");
  Draw(5);
  EXPECT_EQ(page.BoxLabel[10].caption, "ÅTL");
  EXPECT_EQ(page.BoxLabel[11].caption, "  Ölund 2 ");
}

// A heading's column counts the characters of the team name before it, however many bytes they take.
TEST_F(BoxPageTest, ATeamNameOfManyByteLettersKeepsTheThreePointColumn) {
  teamOf(Side::Visitor).City = "€€€€€€€€€€€€€€";
  WriteAndLoad();
  Draw(2);
  // The visitors' heading row comes first: name, "Min", "FG", then "3PT".
  EXPECT_EQ(RowOf(1)[3], "3PT");
}

TEST_F(BoxPageTest, AVisitorNamedScoringDrawsItsTableOnItsOwnTabAndOnTheScoringTab) {
  teamOf(Side::Visitor).City = "Scoring";
  WriteAndLoad();
  for (int tab : {3, 5}) {
    Draw(tab);
    EXPECT_NE(Find("     TOTAL "), nullptr) << tab;
    EXPECT_EQ(IndexOf("     TOTAL ", IndexOf("     TOTAL ") + 1), 0) << "one side only";
  }
}

TEST_F(BoxPageTest, TheTeamBlockCutsTheShootingFiguresAndTheNotesFromTheText) {
  WriteAndLoad();
  Draw(1);
  const int shooting = IndexOf(" Shooting");
  ASSERT_GT(shooting, 0);
  EXPECT_EQ(page.BoxLabel[Ix(shooting)].back, graphicalbox::kBlack);
  EXPECT_EQ(page.BoxLabel[Ix(shooting + 1)].caption, "ATL");
  EXPECT_EQ(page.BoxLabel[Ix(shooting + 1)].back, 255);
  EXPECT_EQ(page.BoxLabel[Ix(shooting + 2)].back, 65536 * 255);
  // Inside: Atlanta 22-50 (columns 16..21), Boston 20-35 (columns 22..27).
  const int inside = IndexOf(" Inside", shooting);
  ASSERT_GT(inside, 0);
  EXPECT_EQ(page.BoxLabel[Ix(inside + 1)].caption, "22-50 ");
  EXPECT_EQ(page.BoxLabel[Ix(inside + 2)].caption, " 20-35");
  EXPECT_GT(IndexOf(" Off-Reb(2)", shooting), 0);
  EXPECT_GT(IndexOf(" Fastbreak(3)", shooting), 0);
  EXPECT_GT(IndexOf(" Fastbreak Points", shooting), 0) << "a box record of this version";
  // The notes run from the lead changes to the game MVP, black on white.
  int mvp = 0;
  for (int i = 1; i <= page.TempLong; ++i)
    if (page.BoxLabel[Ix(i)].caption.starts_with(" Game MVP")) mvp = i;
  ASSERT_GT(mvp, 0);
  EXPECT_EQ(page.BoxLabel[Ix(mvp)].caption.size(), 100u);
  EXPECT_EQ(page.BoxLabel[Ix(mvp)].back, graphicalbox::kWhite);
  bool lead = false;
  for (int i = shooting; i < mvp; ++i)
    lead = lead || page.BoxLabel[Ix(i)].caption.starts_with(" Lead Changes");
  EXPECT_TRUE(lead);
}

// The notes count characters: a line of five characters once trimmed is skipped even when it holds
// accented letters, and a long line is cut to its first 100 characters.
TEST_F(BoxPageTest, TheNotesCountCharacters) {
  WriteAndLoad();
  std::vector<std::string> lines;
  for (int i = 1; i <= p.reports.ReportLineCount; ++i) {
    lines.push_back(p.reports.ReportLines[Ix(i)]);
    if (numtext::Trim(lines.back()).starts_with("Lead Changes")) {
      lines.push_back(" Åsa Ö");
      lines.push_back(
          " Did not play: Åström, Øster, Müller, Jönsson, Bäckström, Lindqvist, Söderberg, Ångström, "
          "Pérez, Núñez, Ibáñez");
    }
  }
  reports::WriteReportFile(p, lines);
  reports::LoadReportLines(p, 5000, 160);
  Draw(1);
  int shown = 0;
  for (int i = 1; i <= page.TempLong; ++i) {
    const std::string& caption = page.BoxLabel[Ix(i)].caption;
    EXPECT_FALSE(caption.starts_with(" Åsa")) << "five characters: skipped";
    if (caption.starts_with(" Did not play: Åström")) {
      ++shown;
      EXPECT_EQ(caption, numtext::Left(" Did not play: Åström, Øster, Müller, Jönsson, Bäckström, Lindqvist, "
                                       "Söderberg, Ångström, Pérez, Núñez, Ibáñez",
                                       100));
      EXPECT_EQ(numtext::CharCount(caption), 100u);
    }
  }
  EXPECT_EQ(shown, 1);
}

TEST_F(BoxPageTest, TheScoringTabListsThePlaysWithTheScorersColoursAndAGapAtEachPeriod) {
  auto play = [](int period, const char* clock, int v, int h, const char* team, const char* scorer,
                 const char* word) {
    return numtext::RightField(std::to_string(period), 2) + numtext::RightField(clock, 7) + " " +
           numtext::RightField(std::to_string(v), 3) + "-" + numtext::LeftField(std::to_string(h), 3) + " " +
           numtext::RightField(team, 3) + " " + numtext::LeftField(scorer, 18) + " " + word;
  };
  WriteAndLoad({" Q   Time ATL-BOS Scoring", play(1, "11:40", 2, 0, "ATL", "Abbott 2", "Inside      "),
                play(1, "9:02", 2, 3, "BOS", "Barker 3", "Three       "),
                play(2, "05.1", 4, 3, "ATL", "Abbott 4", "Dunk        "), " " + std::string(42, '-')});
  Draw(5);
  const int heading = IndexOf("Qtr");
  ASSERT_EQ(heading, 1);
  EXPECT_EQ(page.BoxLabel[3].caption, "ATL-BOS");
  EXPECT_EQ(page.BoxLabel[1].back, graphicalbox::kBlack);
  EXPECT_EQ(page.BoxLabel[8].caption, "11:40 ");
  EXPECT_EQ(page.BoxLabel[9].caption, "2-0");
  EXPECT_EQ(page.BoxLabel[10].caption, "ATL");
  EXPECT_EQ(page.BoxLabel[10].back, 255);
  EXPECT_EQ(page.BoxLabel[11].caption, "  Abbott 2 ");
  EXPECT_EQ(page.BoxLabel[16].back, 65536 * 255);
  EXPECT_EQ(page.BoxLabel[9].back, graphicalbox::kWhite);
  const double pitch = page.BoxRowHeight;
  EXPECT_NEAR(page.BoxLabel[13].box.top - page.BoxLabel[7].box.top, pitch, 1);
  EXPECT_NEAR(page.BoxLabel[19].box.top - page.BoxLabel[13].box.top, pitch + page.BoxLabel[1].box.height / 2,
              1);
  // The rule of hyphens reads as a dashed row.
  EXPECT_EQ(page.BoxLabel[25].caption, std::string(64, '-'));
  EXPECT_EQ(page.BoxLabel[30].caption, std::string(64, '-'));
}

TEST_F(BoxPageTest, PlayingTimeAndByQuarterShowTheRecordOfABoxReadForItsFigures) {
  WriteAndLoad();
  Draw(7);
  ASSERT_EQ(page.BoxLabel[1].caption, "Playing Time - Points");
  const int row = IndexOf(" " + page.BoxPlayerNames[1][6]);
  ASSERT_GT(row, 0);
  EXPECT_EQ(page.BoxLabel[Ix(row + 1)].caption, "1:13 ") << "726 tenths";
  // Another game's figures in memory: the record shown still draws its own.
  p.reports.BoxFiguresFromRecord = 1;
  p.session.game.PlayingTime[Side::Visitor][6] = 99999;
  p.session.game.PeriodScores[Side::Visitor][1] = 0;
  Draw(7);
  EXPECT_EQ(page.BoxLabel[Ix(IndexOf(" " + page.BoxPlayerNames[1][6]) + 1)].caption, "1:13 ");
  Draw(6);
  EXPECT_EQ(page.BoxLabel[1].caption, "Scoring By Quarter");
  EXPECT_NE(Find("1st: " + teamOf(Side::Visitor).City.trimmed() + " 26"), nullptr);
}

TEST_F(BoxPageTest, ByQuarterHasAnOvertimeColumnForASideThatScoredInTheFirstOvertime) {
  p.session.game.Period = 6;
  p.session.game.PeriodScores[Side::Visitor][5] = 0;
  p.session.game.PeriodScores[Side::Visitor][6] = 7;
  p.session.game.PeriodScores[Side::Home][5] = 3;
  p.session.game.PeriodScores[Side::Home][6] = 4;
  WriteAndLoad();
  Draw(6);
  EXPECT_EQ(Find("OT: " + teamOf(Side::Visitor).City.trimmed() + " 7"), nullptr);
  EXPECT_NE(Find("OT: " + teamOf(Side::Home).City.trimmed() + " 7"), nullptr);
}

TEST_F(BoxPageTest, TheOvertimeColumnOfTheGameInMemoryHoldsEveryOvertimeUpToTheTwentieth) {
  p.session.game.Period = 12;
  p.session.game.PeriodScores[Side::Visitor][5] = 3;
  p.session.game.PeriodScores[Side::Visitor][12] = 2;
  WriteAndLoad();
  Draw(6);
  EXPECT_NE(Find("OT: " + teamOf(Side::Visitor).City.trimmed() + " 5"), nullptr);
}

TEST_F(BoxPageTest, ABoxWithoutPositionDataShowsNotAvailableOnThePlayingTimeTab) {
  WriteAndLoad();
  p.session.box.BoxScores.PositionDataMarker = 0;
  Draw(7);
  EXPECT_EQ(page.TempLong, 1);
  EXPECT_EQ(page.BoxLabel[1].caption, "Not available.");
}

TEST_F(BoxPageTest, TheLeadersPhotosShowUpToThreePlayersOfEachSide) {
  WriteAndLoad();
  Draw(2);
  EXPECT_TRUE(page.photos[1].visible);
  EXPECT_TRUE(page.photos[11].visible);
  EXPECT_EQ(page.photos[1].caption.caption,
            player(Side::Visitor, 1).LastName.trimmed() + "\r24 Pts  11 Reb\r  6 Ast");
  Draw(4);
  EXPECT_FALSE(page.photos[1].visible) << "the home team's tab";
  EXPECT_TRUE(page.photos[11].visible);
  Draw(6);
  EXPECT_FALSE(page.photos[11].visible);
}

TEST_F(BoxPageTest, ALeadersPhotoGivesThePhotoFolderItsClosingSeparatorAndItKeepsIt) {
  WriteAndLoad();
  p.folders.PhotoFolder = root.path() + "/Photos";
  Draw(2);
  ASSERT_TRUE(page.photos[1].visible);
  EXPECT_EQ(p.folders.PhotoFolder, root.path() + "/Photos/");
}

TEST(BoxTextsTest, LeaderTextsTimesAndFilmTexts) {
  EXPECT_EQ(ZQSTATREPORT::LeaderStatsText(24, 11, 1, 0, 0), "24 Pts  11 Reb\r");
  EXPECT_EQ(ZQSTATREPORT::LeaderStatsText(8, 3, 1, 0, 0), "8 Pts");
  EXPECT_EQ(ZQSTATREPORT::LeaderStatsText(6, 0, 7, 0, 0), "7 Ast");
  EXPECT_EQ(ZQSTATREPORT::PlayingTimeText(123), "0:12");
  EXPECT_EQ(ZQSTATREPORT::PlayingTimeText(726), "1:13");
  EXPECT_EQ(ZQSTATREPORT::PlayingTimeText(55), "0:05");
  EXPECT_EQ(ZQSTATREPORT::PlayingTimeText(56), "0:06");
  EXPECT_EQ(ZQSTATREPORT::FilmClockText(1, 6654), "1  11:05");
}

}  // namespace

namespace {

class BoxFilmTest : public BoxPageTest {
 protected:
  // A film of three plays in the current layout, its last record cut short: 5870 bytes.
  void WriteFilm(const std::string& name, const char* firstLine = "Abbott shoots from the corner.") {
    std::string bytes(5870, '\0');
    const int full = p.league.LeagueRules.MinutesPerPeriod * 600;
    const int periods[4] = {0, 1, 1, 2};
    const int clocks[4] = {0, 6654, full, 7000};
    const char* lines[4] = {"", firstLine, "Barker grabs the rebound.", "Tipoff again."};
    for (int i = 1; i <= 3; ++i) {
      FilmPlayRecord r{};
      r.TeamNames[1] = "Lakeside";
      r.TeamNames[2] = "Harbor City";
      r.PlayPeriod = static_cast<std::uint8_t>(periods[i]);
      r.PlayClock = static_cast<std::int16_t>(clocks[i]);
      r.PlayScores[1] = static_cast<std::uint8_t>(2 * i);
      r.PlayScores[2] = static_cast<std::uint8_t>(i);
      r.LineCount = 1;
      r.Lines[1] = lines[i];
      r.Marker = kFilmMarker;
      r.LineCodes[1] = static_cast<std::uint8_t>(i == 1 ? 1 : 0);
      r.Version = kFilmVersion;
      const std::size_t at = static_cast<std::size_t>(i - 1) * kFilmRecordLength;
      std::memcpy(bytes.data() + at, &r, std::min(sizeof r, bytes.size() - at));
    }
    std::ofstream(base::JoinPath(p.folders.LeagueFolder, name), std::ios::binary) << bytes;
  }
};

TEST_F(BoxFilmTest, TheFilmOfTheGameShownIsFoundByItsDateTeamsAndScoreAndListedPlayByPlay) {
  teamOf(Side::Visitor).City = "Lakeside";
  teamOf(Side::Home).City = "Harbor City";
  p.session.game.Score[Side::Visitor] = 101;
  p.session.game.Score[Side::Home] = 99;
  WriteAndLoad();
  EXPECT_EQ(ZQSTATREPORT::ShownGameFilmName(p), "0307 Nov 7 Lakeside 101 Harbor City 99.flm");

  Draw(8);
  EXPECT_EQ(page.TempLong, 1);
  EXPECT_EQ(page.BoxLabel[1].caption, "Not available. Check league rules to verify game films are saved.");

  WriteFilm("0307 Nov 7 Lakeside 101 Harbor City 99.flm");
  Draw(8);
  EXPECT_EQ(p.session.postgame.FilmPlayCount, 3) << "5870 bytes";
  ASSERT_EQ(page.TempLong, 7);
  EXPECT_EQ(page.BoxLabel[1].caption, "1  11:05");
  EXPECT_EQ(page.BoxLabel[2].caption, "Lakeside 2 Harbor City 1");
  EXPECT_EQ(page.BoxLabel[3].caption, " Abbott shoots from the corner.");
  EXPECT_EQ(page.BoxLabel[3].tip, " Abbott shoots from the corner. ");
  EXPECT_EQ(page.BoxLabel[3].back, teamOf(Side::Visitor).RoadBackColor);
  EXPECT_EQ(page.BoxLabel[4].caption, " Barker grabs the rebound.") << "play 2 at the full clock: no header";
  EXPECT_EQ(page.BoxLabel[5].caption.substr(0, 2), "2 ");
  EXPECT_EQ(page.BoxLabel[6].caption, "Lakeside 4 Harbor City 2") << "the score before the play";
  EXPECT_GT(page.BoxLabel[5].box.left, page.BoxLabel[1].box.left) << "a new period opens a column";
  EXPECT_DOUBLE_EQ(page.BoxLabel[1].fontPoints, page.fontPoints * 0.7);

  // The search keeps the plays with a line holding its text, in any case.
  page.window.searchText = " rebound ";
  Draw(8);
  EXPECT_EQ(page.TempLong, 1);
  EXPECT_EQ(page.BoxLabel[1].caption, " Barker grabs the rebound.");

  p.session.flags.GameInProgress = true;
  Draw(8);
  EXPECT_EQ(page.BoxLabel[1].caption, "Not available during a game.");
}

// A row wraps by its characters, whatever letters the narration holds.
TEST_F(BoxFilmTest, ARowWrapsByItsCharacters) {
  teamOf(Side::Visitor).City = "Lakeside";
  teamOf(Side::Home).City = "Harbor City";
  p.session.game.Score[Side::Visitor] = 101;
  p.session.game.Score[Side::Home] = 99;
  WriteAndLoad();
  p.settings.QXsetup.BoxFontSize = 0;
  const struct {
    const char* line;
    std::vector<std::string> rows;
  } cases[] = {
      {"Åström drives past Øster and Müller for two.", {" Åström drives past Øster and Müller for two."}},
      {"Åström hands off to Ølund who finds Bøg.. Nørrebo",
       {" Åström hands off to Ølund who finds Bøg..", " Nørrebo"}},
  };
  for (const auto& c : cases) {
    WriteFilm("0307 Nov 7 Lakeside 101 Harbor City 99.flm", c.line);
    Draw(8);
    ASSERT_GE(page.TempLong, 3 + static_cast<int>(c.rows.size()));
    std::vector<std::string> rows;
    for (std::size_t k = 0; k < c.rows.size(); ++k) rows.push_back(page.BoxLabel[3 + k].caption);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(page.BoxLabel[3].tip, std::string(" ") + c.line + " ");
    EXPECT_EQ(page.BoxLabel[3 + c.rows.size()].caption, " Barker grabs the rebound.");
  }
}

}  // namespace
