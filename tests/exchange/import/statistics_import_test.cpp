#include "exchange/import/statistics_import.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "support/league_file_fixture.h"

namespace {

class StatisticsImportTest : public fixture_league::LeagueFileTest {
 protected:
  StatisticsImportTest() {
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.teamSlots.CurrentTeam = p.teamSlots.SlotTeam[Side::Visitor];
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(file(name), std::ios::binary) << text;
  }
  PlayerRecord& at(int place) { return p.teamSlots.Player(Side::Visitor, place); }
  TeamRecord& team() { return p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.CurrentTeam)); }
  std::string LastMessage() { return prompts().shown.empty() ? "" : prompts().shown.back().text; }
};

// A box-text line: `text` placed from column `column` (1-based) on.
void Put(std::string& line, std::size_t column, const std::string& text) {
  if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
  line.replace(column - 1, text.size(), text);
}

TEST_F(StatisticsImportTest, BoxTextLineBecomesANewPlayerAtTheFront) {
  std::string line(130, ' ');
  Put(line, 1, " 12");
  Put(line, 4, "Van Dorn,Eli");
  Put(line, 24, "28-");
  Put(line, 27, " 27");
  Put(line, 30, " 915");
  Put(line, 40, " 150");
  Put(line, 44, " 320");
  Put(line, 55, " 20");
  Put(line, 58, " 61");
  Put(line, 68, " 80");
  Put(line, 72, "101");
  Put(line, 82, "  45");
  Put(line, 86, " 120");
  Put(line, 101, " 77");
  Put(line, 104, "  2");
  Put(line, 107, " 130");
  Put(line, 111, "  55");
  Put(line, 115, "  14");
  Put(line, 119, "  33");
  Write("team.txt", line + "\r\n" + line + "\r\n");
  const int base = ZqImportSpreadsheet::PlayerRecordCount(p);
  ASSERT_GT(base, 0);
  const std::uint8_t keptRating = at(2).PassingRating;
  const PlayerRecord third = at(3);

  EXPECT_TRUE(ZqImportSpreadsheet::ImportStatistics(p, Side::Visitor, p.teamSlots.CurrentTeam,
                                                    ZqImportSpreadsheet::kBoxText, "TEAM.TXT"));

  const PlayerRecord& r = at(1);
  EXPECT_EQ(r.LastName.trimmed(), "VanDorn");
  EXPECT_EQ(r.FirstName.trimmed(), "Eli");
  EXPECT_EQ(r.ShortName.trimmed(), "VanDorn");
  EXPECT_EQ(+r.PlayerId, base + 1);
  EXPECT_EQ(+at(2).PlayerId, base + 2);
  EXPECT_EQ(+team().Roster[2], base + 2);
  EXPECT_EQ(+at(2).PassingRating, +keptRating);
  EXPECT_EQ(+at(3).PlayerId, +third.PlayerId);
  EXPECT_EQ(+r.BaseYear, +team().SeasonYear);
  const StatLine s = r.Stats[kRealSet];
  EXPECT_EQ(+s.Games, 28);
  EXPECT_EQ(+s.GamesStarted, 27);
  EXPECT_EQ(+s.Minutes, 915);
  EXPECT_EQ(+s.FieldGoalsMade, 150);
  EXPECT_EQ(+s.FieldGoalsAttempted, 320);
  EXPECT_EQ(+s.ThreesMade, 20);
  EXPECT_EQ(+s.ThreesAttempted, 61);
  EXPECT_EQ(+s.FreeThrowsMade, 80);
  EXPECT_EQ(+s.FreeThrowsAttempted, 101);
  EXPECT_EQ(+s.OffensiveRebounds, 45);
  EXPECT_EQ(+s.Rebounds, 165);
  EXPECT_EQ(+s.PersonalFouls, 77);
  EXPECT_EQ(+s.Disqualifications, 2);
  EXPECT_EQ(+s.Assists, 130);
  EXPECT_EQ(+s.Turnovers, 55);
  EXPECT_EQ(+s.BlockedShots, 14);
  EXPECT_EQ(+s.Steals, 33);
  // Nothing is written: a second import takes the same numbers.
  EXPECT_EQ(ZqImportSpreadsheet::PlayerRecordCount(p), base);
}

TEST_F(StatisticsImportTest, PdfTextLineReadsBySeparators) {
  const std::string line =
      " 5 XYZ,ABC            28-27 915 32.7 150-320 .469 20-61 .328 80-101 .792 45 120 165 5.9 77 2 130 55 "
      "14 33 400 "
      "14.3";
  Write("pdf.txt", line + "\n");
  ASSERT_TRUE(ZqImportSpreadsheet::ImportStatistics(p, Side::Visitor, p.teamSlots.CurrentTeam,
                                                    ZqImportSpreadsheet::kPdfText, "pdf.txt"));
  const PlayerRecord& r = at(1);
  EXPECT_EQ(r.LastName.trimmed(), "Xyz");
  EXPECT_EQ(r.FirstName.trimmed(), "ABC");
  const StatLine s = r.Stats[kRealSet];
  EXPECT_EQ(+s.Games, 28);
  EXPECT_EQ(+s.GamesStarted, 27);
  EXPECT_EQ(+s.Minutes, 915);
  EXPECT_EQ(+s.FieldGoalsMade, 150);
  EXPECT_EQ(+s.FieldGoalsAttempted, 320);
  EXPECT_EQ(+s.FreeThrowsAttempted, 101);
  EXPECT_EQ(+s.Rebounds, 165);
  EXPECT_EQ(+s.Disqualifications, 2);
  EXPECT_EQ(+s.Steals, 33);
}

std::string Heading(int fields) {
  std::string h;
  for (int i = 1; i <= fields; ++i) h += (i > 1 ? "," : "") + std::string("H") + std::to_string(i);
  return h + "\n";
}

TEST_F(StatisticsImportTest, CommaSeparatedRowsFillNamesStatisticsAndMinutesPerGame) {
  const std::uint8_t age = at(1).Age;
  at(1).Stats[kRealSet].Disqualifications = 4;
  Write("bkref.csv.txt",
        Heading(26) +
            "1,Eli Van Dorn\\vandoel01,70,,2450,300,600,.5,1,1,1,40,100,.4,90,120,.75,50,150,200,"
            "210,60,20,80,140,730\n"
            "2,Pat,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
  ASSERT_TRUE(ZqImportSpreadsheet::ImportStatistics(p, Side::Visitor, p.teamSlots.CurrentTeam,
                                                    ZqImportSpreadsheet::kBkRef, "bkref.csv.txt"));
  const PlayerRecord& r = at(1);
  EXPECT_EQ(r.FirstName.trimmed(), "Eli");
  EXPECT_EQ(r.LastName.trimmed(), "VanDorn");
  EXPECT_EQ(+r.UsageMinutes, 35);
  EXPECT_EQ(+r.Age, +age);
  const StatLine s = r.Stats[kRealSet];
  EXPECT_EQ(+s.Games, 70);
  EXPECT_EQ(+s.GamesStarted, 0);
  EXPECT_EQ(+s.Minutes, 2450);
  EXPECT_EQ(+s.FieldGoalsMade, 300);
  EXPECT_EQ(+s.ThreesMade, 40);
  EXPECT_EQ(+s.ThreesAttempted, 100);
  EXPECT_EQ(+s.FreeThrowsMade, 90);
  EXPECT_EQ(+s.OffensiveRebounds, 50);
  EXPECT_EQ(+s.Rebounds, 200);
  EXPECT_EQ(+s.Assists, 210);
  EXPECT_EQ(+s.PersonalFouls, 140);
  EXPECT_EQ(+s.Disqualifications, 4);
  EXPECT_EQ(+r.AvailableStartMonth, 1);
  EXPECT_EQ(+r.AvailableEndDay, 31);
  EXPECT_EQ(at(2).FirstName.trimmed(), "Pat");
  EXPECT_EQ(at(2).LastName.trimmed(), "");
  EXPECT_EQ(+at(2).UsageMinutes, 0);
}

TEST_F(StatisticsImportTest, ProRowsStoreTheAgeAndThreesBeforeTwos) {
  Write("pro.txt",
        Heading(28) +
            "1,Ann Lee,24,10,10,325,50,100,.5,7,20,.35,43,80,.5,.5,30,40,.75,5,25,30,40,9,3,12,20,15.0\n");
  ASSERT_TRUE(ZqImportSpreadsheet::ImportStatistics(p, Side::Visitor, p.teamSlots.CurrentTeam,
                                                    ZqImportSpreadsheet::kBkRefPro, "pro.txt"));
  const PlayerRecord& r = at(1);
  EXPECT_EQ(+r.Age, 24);
  EXPECT_EQ(+r.Stats[kRealSet].Minutes, 325);
  EXPECT_EQ(+r.Stats[kRealSet].ThreesMade, 7);
  EXPECT_EQ(+r.Stats[kRealSet].ThreesAttempted, 20);
  EXPECT_EQ(+r.Stats[kRealSet].FreeThrowsAttempted, 40);
  EXPECT_EQ(+r.Stats[kRealSet].Rebounds, 30);
  EXPECT_EQ(+r.Stats[kRealSet].PersonalFouls, 20);
  EXPECT_EQ(+r.UsageMinutes, 32);  // 325 / 10.1 = 32.2
}

TEST_F(StatisticsImportTest, MoreThanThirtyPlayersAreRefusedAndNothingChanges) {
  std::string text;
  for (int i = 0; i < 31; ++i) text += " 1 Doe,John\n";
  Write("big.txt", text);
  const PlayerRecord before = at(1);
  EXPECT_FALSE(ZqImportSpreadsheet::ImportStatistics(p, Side::Visitor, p.teamSlots.CurrentTeam,
                                                     ZqImportSpreadsheet::kBoxText, "big.txt"));
  EXPECT_EQ(LastMessage(), "The file holds more than 30 players: nothing was imported!");
  EXPECT_EQ(+at(1).PlayerId, +before.PlayerId);
  EXPECT_EQ(at(1).LastName.trimmed(), before.LastName.trimmed());
}

// A file laid out as a team's box-text statistics are printed: the heading of the layout's option, then
// the players under its columns. The heading is read like any line: a player named Player, all values 0.
TEST_F(StatisticsImportTest, ABoxTextFilesHeadingBecomesAPlayerBeforeThePlayersUnderIt) {
  const std::string heading =
      "## Player              GP-GS  Min--Avg  FG-FGA   Pct 3FG-FGA   Pct  FT-FTA   Pct  Off Def  Tot  Avg  "
      "PF "
      "FO   A  TO Blk Stl  Pts  Avg";
  std::string eli(130, ' ');
  Put(eli, 1, " 12");
  Put(eli, 4, "Van Dorn,Eli");
  Put(eli, 24, "28-");
  Put(eli, 27, " 27");
  Put(eli, 30, " 915");
  Put(eli, 82, "  45");
  Put(eli, 86, " 120");
  Put(eli, 119, "  33");
  std::string ann = eli;
  Put(ann, 4, "Lee,A.B.            ");
  Put(ann, 24, "10-");
  Write("team.txt", heading + "\r\n" + eli + "\r\n" + ann + "\r\n");
  const int base = ZqImportSpreadsheet::PlayerRecordCount(p);
  const PlayerRecord third = at(3);

  EXPECT_TRUE(ZqImportSpreadsheet::ImportStatistics(p, Side::Visitor, p.teamSlots.CurrentTeam,
                                                    ZqImportSpreadsheet::kBoxText, "team.txt"));

  EXPECT_EQ(at(1).LastName.trimmed(), "Player");
  EXPECT_EQ(at(1).FirstName.trimmed(), "");
  EXPECT_EQ(+at(1).PlayerId, base + 1);
  const StatLine h = at(1).Stats[kRealSet];
  for (int v :
       {+h.Games, +h.GamesStarted, +h.Minutes, +h.FieldGoalsMade, +h.FieldGoalsAttempted, +h.ThreesMade,
        +h.ThreesAttempted, +h.FreeThrowsMade, +h.FreeThrowsAttempted, +h.OffensiveRebounds, +h.Rebounds,
        +h.PersonalFouls, +h.Disqualifications, +h.Assists, +h.Turnovers, +h.BlockedShots, +h.Steals})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(at(2).LastName.trimmed(), "VanDorn");
  EXPECT_EQ(+at(2).PlayerId, base + 2);
  EXPECT_EQ(+at(2).Stats[kRealSet].Games, 28);
  EXPECT_EQ(+at(2).Stats[kRealSet].Rebounds, 165);
  EXPECT_EQ(+at(2).Stats[kRealSet].Steals, 33);
  EXPECT_EQ(at(3).LastName.trimmed(), "Lee");
  EXPECT_EQ(at(3).FirstName.trimmed(), "AB");
  EXPECT_EQ(+at(3).PlayerId, base + 3);
  EXPECT_EQ(+team().Roster[3], base + 3);
  EXPECT_EQ(+at(3).Stats[kRealSet].Games, 10);
  EXPECT_NE(+at(3).PlayerId, +third.PlayerId);
  EXPECT_EQ(LastMessage(), "");
}

// A line that gives no name, or a row that gives none or holds a text where a stored statistic belongs,
// makes no player: the lines around it still do, in the places from 1 on, and the closing message counts
// it. A text line with text for a number is read as a player, the text as 0. A file without one player
// line imports nothing and says so.
TEST_F(StatisticsImportTest, ALineWithoutANameOrARowWithTextForANumberIsSkipped) {
  std::string good(130, ' ');
  Put(good, 4, "Doe,John");
  Put(good, 24, "28-");
  Put(good, 30, " 915");
  std::string nameless = good, textual = good, other = good;
  Put(nameless, 4, std::string(20, ' '));
  Put(textual, 30, " abc");
  Put(other, 4, "Roe,Ray");
  const std::string pdf = " 5 XYZ,ABC            28-27 915 32.7 150-320 .469";
  const std::string pdfText = " 5 XYZ,ABC            28-27 lots 32.7 150-320 .469";
  const std::string pdfHeading =
      "## Player             GP-GS Min Avg FG-FGA Pct 3FG-FGA Pct FT-FTA Pct Off Def Tot Avg PF FO A TO Blk "
      "Stl Pts Avg";
  const std::string proHeading =
      "Rk,Player,Age,G,GS,MP,FG,FGA,FG%,3P,3PA,3P%,2P,2PA,2P%,eFG%,FT,FTA,FT%,ORB,DRB,TRB,AST,STL,BLK,TOV,PF,"
      "PTS/G\n";
  const std::string proRow =
      "1,Ann Lee,24,10,10,325,50,100,.5,7,20,.35,43,80,.5,.5,30,40,.75,5,25,30,40,9,3,12,20,15\n";
  const std::string namelessRow =
      "1,,70,0,2450,300,600,.5,1,1,1,40,100,.4,90,120,.75,50,150,200,210,60,20,80,140,730\n";
  const char* const none = "";
  struct Case {
    int layout;
    std::string text;
    const char* first;   // last name at place 1 afterwards ("" when nothing was imported)
    const char* second;  // last name at place 2 afterwards ("" when place 2 keeps its player)
    const char* message;
  };
  const Case cases[] = {
      {ZqImportSpreadsheet::kBoxText, good + "\n" + nameless + "\n" + other + "\n", "Doe", "Roe",
       "2 players imported, 1 line skipped (no player name)."},
      {ZqImportSpreadsheet::kBoxText, "\n" + textual + "\n  \n" + other + "\n", "Doe", "Roe",
       "2 players imported, 2 lines skipped (no player name)."},
      {ZqImportSpreadsheet::kPdfText, pdfHeading + "\n" + pdfText + "\n" + pdf + "\n", "Player", "Xyz", ""},
      {ZqImportSpreadsheet::kBkRef,
       Heading(26) + namelessRow + "2,Pat Roe,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n", "Roe", none,
       "1 player imported, 1 row skipped (no player name, or a text where a number belongs)."},
      // A heading repeated inside the table.
      {ZqImportSpreadsheet::kBkRefPro, proHeading + proRow + proHeading + proRow, "Lee", "Lee",
       "2 players imported, 1 row skipped (no player name, or a text where a number belongs)."},
      {ZqImportSpreadsheet::kBoxText, nameless + "\n\n" + nameless + "\n", none, none,
       "The file holds no player line: nothing was imported!"},
      {ZqImportSpreadsheet::kBkRefPro, proHeading + proHeading, none, none,
       "The file holds no player row: nothing was imported!"},
  };
  const std::vector<PlayerRecord> before = [&] {
    std::vector<PlayerRecord> b;
    for (int place = 1; place <= 30; ++place) b.push_back(at(place));
    return b;
  }();
  const TeamRecord team0 = team();
  for (const Case& c : cases) {
    prompts().shown.clear();
    for (int place = 1; place <= 30; ++place) at(place) = before[static_cast<std::size_t>(place - 1)];
    team() = team0;
    Write("mixed.txt", c.text);
    const bool imported = *c.first != '\0';
    EXPECT_EQ(ZqImportSpreadsheet::ImportStatistics(p, Side::Visitor, p.teamSlots.CurrentTeam, c.layout,
                                                    "mixed.txt"),
              imported)
        << c.message;
    EXPECT_EQ(LastMessage(), c.message);
    if (imported) {
      EXPECT_EQ(at(1).LastName.trimmed(), c.first) << c.message;
      if (*c.second != '\0')
        EXPECT_EQ(at(2).LastName.trimmed(), c.second) << c.message;
      else
        EXPECT_EQ(+at(2).PlayerId, +before[1].PlayerId) << c.message;
      continue;
    }
    for (int place = 1; place <= 30; ++place)
      EXPECT_EQ(std::memcmp(&at(place), &before[static_cast<std::size_t>(place - 1)], sizeof(PlayerRecord)),
                0)
          << c.message << " place " << place;
    EXPECT_EQ(std::memcmp(&team(), &team0, sizeof(TeamRecord)), 0) << c.message;
  }
  // An empty file imports nothing and says so; the window hides all the same.
  for (const int layout : {ZqImportSpreadsheet::kBoxText, ZqImportSpreadsheet::kBkRef}) {
    Write("empty.txt", layout == ZqImportSpreadsheet::kBkRef ? Heading(26) : "\r\n");
    EXPECT_TRUE(ZqImportSpreadsheet::ImportStatistics(p, Side::Visitor, p.teamSlots.CurrentTeam, layout,
                                                      "empty.txt"));
    EXPECT_EQ(LastMessage(), layout == ZqImportSpreadsheet::kBkRef
                                 ? "The file holds no player row: nothing was imported!"
                                 : "The file holds no player line: nothing was imported!");
    EXPECT_EQ(+at(1).PlayerId, +before[0].PlayerId);
  }
  // Blank lines at the end of a text file are no players, and pass without a message.
  prompts().shown.clear();
  Write("good.txt", good + "\r\n\r\n  \r\n");
  EXPECT_TRUE(ZqImportSpreadsheet::ImportStatistics(p, Side::Visitor, p.teamSlots.CurrentTeam,
                                                    ZqImportSpreadsheet::kBoxText, "good.txt"));
  EXPECT_EQ(at(1).LastName.trimmed(), "Doe");
  EXPECT_EQ(+at(2).PlayerId, +before[1].PlayerId);
  EXPECT_EQ(LastMessage(), "");
}

TEST_F(StatisticsImportTest, RosterDataMatchesByNameAndCountsTheMatches) {
  for (int place = 1; place <= 12; ++place) {
    at(place).TeamNumber = static_cast<std::int16_t>(p.teamSlots.CurrentTeam);
    at(place).FirstName.set("First" + std::to_string(place));
    at(place).LastName.set("Last");
  }
  at(1).FirstName.set("Abc");
  at(1).LastName.set("Xyz");
  at(1).SecondaryPosition = 3;
  std::string text = "Name,No,Yr,Pos,Ht,Wt,Town,School,Prev\n";
  text += "abc xyz,00,Senior,G,6-11,215.5,a,b,c\n";
  for (int place = 2; place <= 12; ++place)
    text += "First" + std::to_string(place) + " Last," + std::to_string(place) + ",Fr,C,6-5,190,,,\n";
  text += "Xyz Abc,1,Se,G,6-1,180,,,\nABC  XYZ,2,Se,F,6-1,180,,,\nNobody Here,3,Jr,F,7-0,250,,,\n";
  Write("roster.txt", text);
  at(5).SecondaryPosition = 4;

  ZqImportSpreadsheet::ImportRosterData(p, Side::Visitor, p.teamSlots.CurrentTeam, "roster.txt");

  EXPECT_EQ(LastMessage(), "Player Matches: 12 of 15");
  const PlayerRecord& r = at(1);
  EXPECT_EQ(r.UniformNumber.str(), "0 ");
  EXPECT_EQ(r.CollegeYear.str(), "Se");
  EXPECT_EQ(+r.PrimaryPosition, 1);
  EXPECT_EQ(+r.SecondaryPosition, 2);
  EXPECT_EQ(+r.HeightFeet, 6);
  EXPECT_EQ(+r.HeightInches, 11);
  EXPECT_EQ(+r.Weight, 216);
  EXPECT_EQ(at(5).UniformNumber.str(), "5 ");
  EXPECT_EQ(+at(5).HeightFeet, 6);
  EXPECT_EQ(+at(5).HeightInches, 5);
  EXPECT_EQ(+at(5).PrimaryPosition, 5);
  EXPECT_EQ(+at(5).SecondaryPosition, 4);  // "C" leaves the secondary position
}

TEST_F(StatisticsImportTest, RosterDataWithoutAHighlightedFileReadsNothing) {
  ZqImportSpreadsheet::ImportRosterData(p, Side::Visitor, p.teamSlots.CurrentTeam, "");
  EXPECT_EQ(LastMessage(), "Highlight A Text File!");
}

}  // namespace
