#include "storage/college_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "program/program.h"
#include "storage/college_codes.h"
#include "storage/records/player_record.h"
#include "support/build_folders.h"
#include "support/temp_folder.h"

namespace {

class CollegeListTest : public testing::Test {
 protected:
  CollegeListTest() { p.folders.ProgramFolder = folder.path(); }

  void WriteList(const std::string& bytes) {
    std::ofstream out(folder.file(ZQLOAD::kCollegeListFileName), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  void Load(const std::string& bytes) {
    WriteList(bytes);
    ZQLOAD::LoadCollegeList(p);
  }
  // Entry i as its four fields joined by '|'.
  std::string Entry(int i) const {
    const CollegeState& c = p.colleges;
    auto e = static_cast<std::size_t>(i);
    return c.CollegeListPlayers[e] + "|" + c.CollegeListDebuts[e] + "|" + c.CollegeListDebutsA[e] + "|" +
           c.CollegeListCodes[e];
  }

  testsupport::TempFolder folder;
  Program p;
};

PlayerRecord Player(const std::string& first, const std::string& last, int baseYear, int age,
                    const std::string& type = "P") {
  PlayerRecord r{};
  r.FirstName.set(first);
  r.LastName.set(last);
  r.BaseYear = static_cast<int16_t>(baseYear);
  r.Age = static_cast<uint8_t>(age);
  r.PlayerType.set(type);
  r.College.set("Old College");
  r.DebutYear = 0;
  return r;
}

// Assigns with the list loaded in `p` and no aliases.
PlayerRecord Assigned(const Program& p, PlayerRecord r) {
  ZQLOAD::AssignPlayerCollege(p.colleges, {}, r);
  return r;
}

}  // namespace

TEST_F(CollegeListTest, MissingFileIsCreatedEmpty) {
  p.colleges.CollegeListCount = 5;
  ZQLOAD::LoadCollegeList(p);
  EXPECT_EQ(p.colleges.CollegeListCount, 0);
  EXPECT_TRUE(base::PathExists(folder.file(ZQLOAD::kCollegeListFileName)));
  EXPECT_EQ(base::FileLength(folder.file(ZQLOAD::kCollegeListFileName)), 0u);
}

// A list that cannot be read ends the loading quietly: no entries and no message.
TEST_F(CollegeListTest, AFolderInPlaceOfTheListLoadsEmptyAndQuietly) {
  std::filesystem::create_directory(folder.file(ZQLOAD::kCollegeListFileName));
  p.colleges.CollegeListCount = 5;
  ZQLOAD::LoadCollegeList(p);
  EXPECT_EQ(p.colleges.CollegeListCount, 0);
  EXPECT_TRUE(static_cast<base::ScriptedPrompts&>(*p.prompts).shown.empty());
}

TEST_F(CollegeListTest, FileNameMatchesWithoutRegardToCase) {
  std::ofstream(folder.file("vlt-ruduvadodu-colleges.TXT")) << "Amos Hart,1990,1990,duke\n";
  ZQLOAD::LoadCollegeList(p);
  EXPECT_EQ(p.colleges.CollegeListCount, 1);
  EXPECT_FALSE(std::filesystem::exists(folder.file(ZQLOAD::kCollegeListFileName)));
}

TEST_F(CollegeListTest, ReadsDelimitedFields) {
  Load(
      "Amos Hart,1990,1990,duke\r\n"
      "  \"Hart, Jr. Amos\" , 1991 ,1992, \"ucla\" x\r\n"
      "Bo Vale,1988,1988,NULL\n"
      "Cy Dee,\"19,9\",\t2001,\"no end\n"
      "Ed Fox,2000,2000,utep");
  EXPECT_EQ(p.colleges.CollegeListCount, 5);
  EXPECT_EQ(Entry(1), "Amos Hart|1990|1990|duke");
  EXPECT_EQ(Entry(2), "Hart, Jr. Amos|1991|1992|ucla");
  EXPECT_EQ(Entry(3), "Bo Vale|1988|1988|NULL");
  EXPECT_EQ(Entry(4), "Cy Dee|19,9|2001|no end");
  EXPECT_EQ(Entry(5), "Ed Fox|2000|2000|utep");
}

TEST_F(CollegeListTest, MalformedListsReadAsDelimitedFields) {
  // Four fields make an entry wherever the line ends fall: a short line takes the next line's first
  // field, a blank line is one empty field, and an entry cut short by the end of the file still counts.
  Load(
      "Al One,1990,1990\n"
      "Bo Two,1991,1991,duke\n"
      "\n"
      "Cy Three,abc,,x\n");
  EXPECT_EQ(p.colleges.CollegeListCount, 3);
  EXPECT_EQ(Entry(1), "Al One|1990|1990|Bo Two");
  EXPECT_EQ(Entry(2), "1991|1991|duke|");
  EXPECT_EQ(Entry(3), "Cy Three|abc||x");

  // A reload starts over; the unread fields of an entry cut short keep what the earlier load read.
  Load("Di Four,1980,1981,duke\nEd Five,1970");
  EXPECT_EQ(p.colleges.CollegeListCount, 2);
  EXPECT_EQ(Entry(1), "Di Four|1980|1981|duke");
  EXPECT_EQ(Entry(2), "Ed Five|1970|duke|");

  // Lookups read only the counted entries, and nothing of a damaged list falls outside the tables.
  p.colleges.CollegeListCount = 30000;
  PlayerRecord r = Assigned(p, Player("Ed", "Five", 1975, 23));
  EXPECT_EQ(+r.DebutYear, 1970);
  EXPECT_EQ(r.College.rtrimmed(), "Old College");
}

TEST_F(CollegeListTest, StopsWhereTheSixteenBitCountEnds) {
  std::string text;
  for (int i = 1; i <= 32768; ++i) text += "N" + std::to_string(i) + ",2000,2000,duke\n";
  Load(text);
  EXPECT_EQ(p.colleges.CollegeListCount, 32767);
  EXPECT_EQ(p.colleges.CollegeListPlayers[32767], "N32767");
  EXPECT_LE(p.colleges.CollegeListPlayers.size(), static_cast<std::size_t>(CollegeState::kCapacity) + 1);
}

TEST_F(CollegeListTest, ShippedListHoldsWholeEntries) {
  std::ifstream in(std::string(testsupport::DataDir()) + "/" + ZQLOAD::kCollegeListFileName,
                   std::ios::binary);
  ASSERT_TRUE(in);
  Load(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  ASSERT_EQ(p.colleges.CollegeListCount, 4);
  EXPECT_EQ(Entry(3), "Example Forward, Jr.|2010|2010|NULL");
  PlayerRecord r = Assigned(p, Player("Example", "Pointguard", 2003, 22));
  EXPECT_EQ(+r.DebutYear, 2001);
  EXPECT_EQ(r.College.rtrimmed(), "Gonzaga");
}

TEST_F(CollegeListTest, DebutSeasonMustFitAgeAndBaseSeason) {
  Load(
      "Jo Late,2012,2012,duke\n"
      "Jo Late,2008,2008,ucla\n"
      "Jo Late,2007,2007,utep\n"
      "Ty Young,2000,2000,duke\n"
      "Ty Young,2006,2006,ucla\n"
      "Ab Aba,1970,,duke\n"
      "Ab Aba,1972,1969,ucla\n"
      "Ed Edge,1940,1940,utep\n"
      "Ed Edge,1939,1939,duke\n"
      "Ny Next,1939,1939,duke\n");

  // A later season than his base season is passed over; the first fitting entry is taken.
  PlayerRecord r = Assigned(p, Player("Jo", "Late", 2010, 25));
  EXPECT_EQ(+r.DebutYear, 2008);
  EXPECT_EQ(r.College.rtrimmed(), "UCLA");

  // Aged 20 in 2010: 2000 would make him 10 in his debut season; 2006 makes him 16.
  r = Assigned(p, Player("Ty", "Young", 2010, 20));
  EXPECT_EQ(+r.DebutYear, 2006);
  EXPECT_EQ(r.College.rtrimmed(), "UCLA");

  // Players of type "A" read only the third field.
  r = Assigned(p, Player("Ab", "Aba", 1975, 30, "A"));
  EXPECT_EQ(+r.DebutYear, 1969);
  EXPECT_EQ(r.College.rtrimmed(), "UCLA");
  r = Assigned(p, Player("Ab", "Aba", 1975, 30, "P"));
  EXPECT_EQ(+r.DebutYear, 1970);
  EXPECT_EQ(r.College.rtrimmed(), "Duke");

  r = Assigned(p, Player("Ed", "Edge", 1950, 30));
  EXPECT_EQ(+r.DebutYear, 1940);
  EXPECT_EQ(r.College.rtrimmed(), "Texas El Paso");

  // The last entry with the name had a season, though not a fitting one: nothing changes.
  r = Assigned(p, Player("Ny", "Next", 1950, 20));
  EXPECT_EQ(+r.DebutYear, 0);
  EXPECT_EQ(r.College.rtrimmed(), "Old College");
}

TEST_F(CollegeListTest, WithoutAnEntryAYoungPlayerDebutsInHisBaseSeason) {
  Load(
      "Ab Aba,1970,,duke\n"
      "Ab Aba,1970,,duke\n");
  struct Case {
    int baseYear, age;
    int expectedDebut;
  };
  const Case cases[] = {{2010, 20, 2010}, {2010, 25, 0}, {2010, 17, 2010}, {2010, 24, 2010}, {2010, 16, 0},
                        {1941, 20, 1941}, {1940, 20, 0}, {2049, 20, 2049}, {2050, 20, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.baseYear << " aged " << c.age);
    PlayerRecord r = Assigned(p, Player("No", "Entry", c.baseYear, c.age));
    EXPECT_EQ(+r.DebutYear, c.expectedDebut);
    EXPECT_EQ(r.College.rtrimmed(), "Old College");
  }
  // An entry of type "A" without a third field reads as no season.
  PlayerRecord r = Assigned(p, Player("Ab", "Aba", 1975, 22, "A"));
  EXPECT_EQ(+r.DebutYear, 1975);
  EXPECT_EQ(r.College.rtrimmed(), "Old College");
}

TEST_F(CollegeListTest, CodesBecomeStoredNames) {
  Load(
      "A Null,2000,2000,NULL\n"
      "A Other,2000,2000,Home Tech\n"
      "A Short,2000,2000,ab\n"
      "A Upper,2000,2000,DUKE\n"
      "A Nmtech,2000,2000,nmtech\n"
      "A Albany,2000,2000,albany\n"
      "A Cwpost,2000,2000,cwpost\n"
      "A Longisland,2000,2000,longisland\n"
      "A Southamp,2000,2000,southamp\n");
  struct Case {
    const char* last;
    const char* college;
  };
  const Case cases[] = {{"Null", "Old College"},
                        {"Other", "Home Tech"},
                        {"Short", "Old College"},
                        {"Upper", "DUKE"},
                        {"Nmtech", "New Mexico Institute of M"},
                        {"Albany", "University at Albany, Sta"},
                        {"Cwpost", "Long Island"},
                        {"Longisland", "Long Island"},
                        {"Southamp", "Long Island"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    PlayerRecord r = Assigned(p, Player("A", c.last, 2005, 28));
    EXPECT_EQ(+r.DebutYear, 2000);
    EXPECT_EQ(r.College.rtrimmed(), c.college);
  }
}

TEST_F(CollegeListTest, NamesMatchIgnoringCaseOnTheListSideOnly) {
  Load(
      "amos hart,2000,2000,duke\n"
      "Bo  Vale,2000,2000,duke\n");
  EXPECT_EQ(+Assigned(p, Player("  Amos", "Hart ", 2005, 28)).DebutYear, 2000);
  EXPECT_EQ(+Assigned(p, Player("AMOS", "hart", 2005, 28)).DebutYear, 2000);
  EXPECT_EQ(+Assigned(p, Player("Bo", "Vale", 2005, 28)).DebutYear, 0);
  EXPECT_EQ(+Assigned(p, Player("Bo", " Vale", 2005, 28)).DebutYear, 0);
}

TEST_F(CollegeListTest, AliasesReplaceTheKey) {
  Load("Amos Hartley,2000,2000,duke\n");
  const ZQLOAD::CollegeNameAlias aliases[] = {{"AMOS HART", "AMOS HARTLEY"}, {"X Y", "Z"}};
  PlayerRecord r = Player("Amos", "Hart", 2005, 28);
  ZQLOAD::AssignPlayerCollege(p.colleges, aliases, r);
  EXPECT_EQ(+r.DebutYear, 2000);
  EXPECT_EQ(r.College.rtrimmed(), "Duke");
}

TEST_F(CollegeListTest, AssignsThePlayerOfTheGivenSlot) {
  Load("Amos Hart,2000,2000,duke\n");
  p.teamSlots.Player(TeamSlot{2}, 30) = Player("Amos", "Hart", 2005, 28);
  p.teamSlots.Player(TeamSlot{1}, 30) = Player("Amos", "Hart", 2005, 28);
  ZQLOAD::AssignPlayerCollege(p, TeamSlot{2}, 30);
  EXPECT_EQ(p.teamSlots.Player(TeamSlot{2}, 30).College.rtrimmed(), "Duke");
  EXPECT_EQ(p.teamSlots.Player(TeamSlot{1}, 30).College.rtrimmed(), "Old College");
  ZQLOAD::AssignPlayerCollege(p, TeamSlot{2}, 32);  // outside the slot: nothing happens
  ZQLOAD::AssignPlayerCollege(p, TeamSlot{5}, 1);
}

TEST(CollegeCodes, TableKeepsItsShape) {
  auto table = ZQLOAD::CollegeCodeTable();
  ASSERT_EQ(table.size(), 816u);
  EXPECT_EQ(table.front().code, "abilchrist");
  EXPECT_EQ(table.back().code, "youngst");
  std::set<std::string_view> codes;
  std::map<std::string_view, int> uses;
  int longNames = 0;
  for (const auto& row : table) {
    EXPECT_TRUE(codes.insert(row.code).second) << row.code;
    EXPECT_GE(row.code.size(), 3u);
    EXPECT_LE(row.code.size(), 10u);
    for (char ch : row.code) EXPECT_FALSE(ch >= 'A' && ch <= 'Z') << row.code;
    EXPECT_FALSE(row.name.empty()) << row.code;
    ++uses[row.name];
    if (row.name.size() > 25) ++longNames;
  }
  int shared = 0;
  for (const auto& [name, count] : uses) shared += count > 1 ? 1 : 0;
  EXPECT_EQ(shared, 7);
  EXPECT_EQ(longNames, 21);
  EXPECT_EQ(ZQLOAD::CollegeNameForCode("georgtwnky"), "Georgetown");
  EXPECT_EQ(ZQLOAD::CollegeNameForCode("ucla"), "UCLA");
  EXPECT_EQ(ZQLOAD::CollegeNameForCode("UCLA"), "");
}
