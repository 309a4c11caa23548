#include "league/schedule/csv_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "league/schedule/schedule_league.h"
#include "storage/builtin_phrases.h"
#include "support/record_bytes.h"

namespace {

using namespace ZqImportCSVSchedule;

class CsvImportTest : public schedule_league::ScheduleLeagueTest {
 protected:
  CsvImportTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    useTeams({1, 2, 3});  // "Team 1" .. "Team 3"
    p.league.Teams[1].SeasonYear = 2016;
    prompts().defaultYes = true;
    std::filesystem::create_directories(root.file("Imports"));
  }

  // Writes `text` as Imports/<name> and imports it; the messages shown after the question.
  std::vector<std::string> import(const std::string& text, const std::string& name = "games.csv") {
    std::ofstream(root.file("Imports/" + name), std::ios::binary) << text;
    imported = ImportSchedule(p, root.file("Imports"), name);
    return prompts().Messages();
  }
  const ScheduleGameRecord& game(int g) const { return p.league.Schedule.at(static_cast<std::size_t>(g)); }

  // An existing schedule of one game, in the table and in its file.
  void oneGameSchedule() {
    p.league.ScheduleCount = 1;
    p.league.Schedule[1].Teams[1] = 1;
    p.league.Schedule[1].Teams[2] = 2;
    p.league.Schedule[1].Month = 11;
    p.league.Schedule[1].Day = 3;
    p.league.Schedule[1].Status.set("U");
    ZQLOAD::SaveSchedule(p);
    savedBefore = record_bytes::ReadFileBytes(schedulePath());
  }

  bool imported = false;
  record_bytes::Bytes savedBefore;
};

TEST_F(CsvImportTest, GamesReplaceTheScheduleInFileOrder) {
  oneGameSchedule();
  const auto messages =
      import("5,5,Team 1,Team 2\r\n1,5,team 3 , TEAM 1\r\n\"Feb\",29,\"Team 2\",Team 3\r\n");

  ASSERT_EQ(messages, std::vector<std::string>{"Imported 3 games!"});
  EXPECT_EQ(prompts().shown.back().title, "");
  const std::string question = "Import games.csv from " + root.file("Imports") + "?";
  EXPECT_EQ(prompts().shown.front().text, question);
  EXPECT_EQ(prompts().shown.front().title, question);
  EXPECT_TRUE(imported);

  // Read back from the file: January 5, September 5, February 29, with the teams found by city name.
  ZQLOAD::LoadSchedule(p);
  ASSERT_EQ(p.league.ScheduleCount, 3);
  struct Expected {
    int month, day, visitor, home;
  };
  const Expected expected[] = {{1, 5, 1, 2}, {9, 5, 3, 1}, {2, 29, 2, 3}};
  for (int g = 1; g <= 3; ++g) {
    const Expected& e = expected[g - 1];
    EXPECT_EQ(game(g).Month, e.month) << g;
    EXPECT_EQ(game(g).Day, e.day) << g;
    EXPECT_EQ(game(g).Teams[1], e.visitor) << g;
    EXPECT_EQ(game(g).Teams[2], e.home) << g;
    EXPECT_EQ(game(g).Status.str(), "U");
    EXPECT_EQ(game(g).Coaches[1].str() + game(g).Coaches[2].str(), "CC");
  }
  EXPECT_EQ(gamesInFile(), 3u);
}

TEST_F(CsvImportTest, AFailedCheckChangesNothing) {
  struct Case {
    std::string text, message;
  };
  const std::string format = "This file is not in the proper format!";
  const Case cases[] = {
      {"Month,Day,Visitor,Home\n1,5,Team 1,Team 2\n", "Invalid month: Mon Game: 1"},
      {"October,3,Team 1,Team 2\nFoo,5,Team 1,Team 2\n", "Invalid month: Foo Game: 2"},
      {"Ju,5,Team 1,Team 2\n", "Invalid month: Ju Game: 1"},
      {"1,5,Team 1,Team 2\n4.5,5,Team 1,Team 2\n", "Invalid month: 4.5 Game: 2"},
      {"13,5,Team 1,Team 2\n", "Invalid month: 13 Game: 1"},
      {"February,30,Team 1,Team 2\n", "Invalid Day For February : 30"},
      {"Apr,31,Team 1,Team 2\n", "Invalid Day For April : 31"},
      {"june,0,Team 1,Team 2\n", "Invalid Day For June : 0"},
      {"June,x,Team 1,Team 2\n", "Invalid Day For June : x"},
      {"1,5,Team 1,Team 9\n", "Invalid Team: Team 9"},
      {"1,5,Team 8,Team 9\n", "Invalid Team: Team 8"},
      // The month and day of every game are checked before any team.
      {"1,5,Team 8,Team 2\n1,40,Team 1,Team 2\n", "Invalid Day For September : 40"},
      {"1,5,Team 1,Team 2,\n", format},
      {"1,5,Team 1,Team 2\n\n1,6,Team 1,Team 2\n", format},
      {"1,5,Team 1,Team 2\n\n", format},
  };
  oneGameSchedule();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    prompts().shown.clear();
    EXPECT_EQ(import(c.text), std::vector<std::string>{c.message});
    EXPECT_FALSE(imported);
    EXPECT_EQ(prompts().shown.back().title, c.message == format ? format : "");
    EXPECT_EQ(p.league.ScheduleCount, 1);
    EXPECT_EQ(game(1).Month, 11);
    EXPECT_EQ(record_bytes::ReadFileBytes(schedulePath()), savedBefore);
  }
}

// A save that fails (here the copy SKED, a folder in the way, after the schedule file was written) puts
// back both files and the schedule table as they were, and tells the user.
TEST_F(CsvImportTest, AFailedSaveLeavesTheScheduleAsItWas) {
  oneGameSchedule();
  const std::string copy = base::JoinPath(p.folders.LeagueFolder, "SKED");
  std::filesystem::remove(copy);
  std::filesystem::create_directory(copy);
  const auto messages = import("1,5,Team 1,Team 2\n1,6,Team 2,Team 3\n");
  EXPECT_FALSE(imported);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("The schedule could not be saved: ", 0), 0u) << messages[0];
  EXPECT_EQ(p.league.ScheduleCount, 1);
  EXPECT_EQ(game(1).Month, 11);
  EXPECT_EQ(game(1).Day, 3);
  EXPECT_EQ(game(2).Teams[1], 0);
  EXPECT_EQ(record_bytes::ReadFileBytes(schedulePath()), savedBefore);
  EXPECT_TRUE(std::filesystem::is_directory(copy));
}

TEST_F(CsvImportTest, MonthNamesNumbersAndAbbreviations) {
  struct Case {
    std::string field;
    int season;  // 0 = no month
  };
  const Case cases[] = {{"September", 1}, {"Sept", 1}, {"SEPTEMBER", 1}, {"sep", 1}, {" Apr ", 8},
                        {"Aprilx", 8},    {"1", 1},    {"5", 5},         {"12", 12}, {"Ju", 0},
                        {"4.5", 0},       {"0", 0},    {"13", 0},        {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(SeasonMonth(p, c.field).value_or(0), c.season) << c.field;
}

TEST_F(CsvImportTest, FieldsSplitAtCommasAndLineEnds) {
  using Fields = std::vector<std::string>;
  EXPECT_EQ(ReadFields(""), Fields{});
  EXPECT_EQ(ReadFields("a, b ,\"c, d\"\r\ne\n"), (Fields{"a", "b", "c, d", "e"}));
  EXPECT_EQ(ReadFields("a\n\nb"), (Fields{"a", "", "b"}));
}

TEST_F(CsvImportTest, OddFilesThatPass) {
  // Two teams of one name: the higher number. A day of 29.5 rounds to 30 in a 31-day month.
  p.league.Teams[3].City = "Team 1";
  EXPECT_EQ(import("2,29.5,Team 1,Team 2\n"), std::vector<std::string>{"Imported 1 games!"});
  EXPECT_EQ(game(1).Teams[1], 3);
  EXPECT_EQ(game(1).Day, 30);
  EXPECT_EQ(game(1).Month, 10);

  // An empty file empties the schedule.
  prompts().shown.clear();
  EXPECT_EQ(import(""), std::vector<std::string>{"Imported 0 games!"});
  EXPECT_EQ(p.league.ScheduleCount, 0);
  EXPECT_EQ(base::FileLength(schedulePath()), 0u);
}

TEST_F(CsvImportTest, ABlankTeamIsCountedButNotSaved) {
  // Team 4 is not in use and has no name: a blank field finds it; the save leaves its game out.
  EXPECT_EQ(import("1,5,Team 1,Team 2\n1,7, ,Team 2\n"), std::vector<std::string>{"Imported 2 games!"});
  EXPECT_EQ(p.league.ScheduleCount, 2);
  EXPECT_EQ(game(2).Teams[1], kLeagueTeams);
  EXPECT_EQ(gamesInFile(), 1u);
}

// The two fields of a game may name one team: a named team is imported and saved against itself; two
// blank fields find the highest-numbered blank team, and the save leaves that game out.
TEST_F(CsvImportTest, BothSidesMayNameOneTeam) {
  EXPECT_EQ(import("1,5,Team 3, team 3\n1,6, , \n"), std::vector<std::string>{"Imported 2 games!"});
  EXPECT_EQ(game(1).Teams[1], 3);
  EXPECT_EQ(game(1).Teams[2], 3);
  EXPECT_EQ(game(2).Teams[1], kLeagueTeams);
  EXPECT_EQ(game(2).Teams[2], kLeagueTeams);
  EXPECT_EQ(gamesInFile(), 1u);
}

TEST_F(CsvImportTest, AFileOfTheMostGamesPassesAndOneMoreIsRefused) {
  std::string text;
  for (int g = 1; g <= kMostGames; ++g) text += "1,5,Team 1,Team 2\n";
  EXPECT_EQ(import(text), std::vector<std::string>{"Imported 9999 games!"});
  EXPECT_EQ(p.league.ScheduleCount, 9999);

  prompts().shown.clear();
  EXPECT_EQ(import(text + "1,5,Team 1,Team 2\n"),
            std::vector<std::string>{"This file holds more than 9999 games!"});
  EXPECT_EQ(p.league.ScheduleCount, 9999);
}

TEST_F(CsvImportTest, NoAnswerOrNoFileChangesNothing) {
  oneGameSchedule();
  prompts().yesNo.push_back(false);
  EXPECT_EQ(import("1,5,Team 1,Team 2\n"), std::vector<std::string>{});
  EXPECT_FALSE(imported);

  EXPECT_FALSE(ImportSchedule(p, root.file("Imports"), "missing.csv"));
  ASSERT_EQ(prompts().Messages().size(), 1u);
  EXPECT_EQ(prompts().Messages()[0].rfind("The file cannot be read: ", 0), 0u);
  EXPECT_EQ(p.league.ScheduleCount, 1);
  EXPECT_EQ(record_bytes::ReadFileBytes(schedulePath()), savedBefore);
}

}  // namespace
