#include "tools/rpm_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/cp1252.h"
#include "base/record_file.h"
#include "support/league_file_fixture.h"

namespace {

PlayerRecord RpmTestPlayer(int feet, int inches, int games, int minutes, int force = 0) {
  PlayerRecord r{};
  r.HeightFeet = static_cast<std::uint8_t>(feet);
  r.HeightInches = static_cast<std::uint8_t>(inches);
  r.ForceTurnoverRating = static_cast<std::uint8_t>(force);
  StatLine s{};
  s.Games = static_cast<std::int16_t>(games);
  s.Minutes = static_cast<std::int16_t>(minutes);
  r.Stats[kRealSet] = s;
  return r;
}

TEST(RpmRatingsTest, FewMinutesRateInsideByHeight) {
  const struct {
    int feet, inches, minutes, rating;
  } cases[] = {{6, 8, 100, 5}, {6, 7, 100, 3}, {6, 3, 50, 1}, {7, 0, 0, 5}};
  for (const auto& c : cases)
    EXPECT_EQ(ZqMakersToolForm::RpmInsideRating(RpmTestPlayer(c.feet, c.inches, 10, c.minutes), 5.0), c.rating)
        << c.feet << "-" << c.inches;
}

TEST(RpmRatingsTest, ManRatingFromTheValue) {
  const struct {
    double value;
    int games, minutes, rating;
  } cases[] = {{1.0, 82, 2460, 10}, {1.3, 82, 0, 10},   {-2.5, 82, 3000, 1},
               {0.99, 82, 2460, 9}, {0.5, 82, 2460, 5}, {0.9, 82, 1640, 6}};
  for (const auto& c : cases)
    EXPECT_EQ(ZqMakersToolForm::RpmManRating(c.value, RpmTestPlayer(6, 6, c.games, c.minutes)), c.rating) << c.value;
}

class RpmImportTest : public fixture_league::LeagueFileTest {
 protected:
  RpmImportTest() {
    p.folders.ProgramFolder = root.path();  // the table lies in the program folder
    prompts().defaultYes = true;
  }
  void WriteTable(const std::string& rows) {
    std::ofstream(base::JoinPath(root.path(), ZqMakersToolForm::RpmFileName(p)))
        << "a,b,c,d,e,f,g,h,i,j,k,l\n"
        << rows;
  }
  static std::string Row(const std::string& name, const std::string& value) {
    return "1," + name + ",x,0,0,0,0,0,0,0,0," + value + "\n";
  }
};

TEST_F(RpmImportTest, NamedPlayersAreRatedTheOthersListedInTheProgramFolder) {
  PlayerRecord a = PlayerInFile(1);
  a.FirstName.set("Alexander");
  a.LastName.set("Quill");
  PutPlayer(1, a);
  PlayerRecord b = PlayerInFile(2);
  b.FirstName.set("Bo");
  b.LastName.set("Marsh");
  PutPlayer(2, b);
  const std::uint64_t length = base::FileLength(file(kPlayerFileName));
  WriteTable(Row("Alex Quill", "2.0") + Row("bo marsh", "-3"));
  const PlayerRecord slotBefore = player(Side::Visitor, 1);

  EXPECT_EQ(ZqMakersToolForm::ImportRPMCommand_Click(p), 2);
  EXPECT_EQ(prompts().shown.back().text, "2");
  EXPECT_EQ(+PlayerInFile(1).BaseManDefense, 10);  // found by first letter and last name
  EXPECT_EQ(+PlayerInFile(2).BaseManDefense, 1);
  EXPECT_EQ(+PlayerInFile(2).DefenseMarker, 99);
  EXPECT_EQ(base::FileLength(file(kPlayerFileName)), length);
  // The loaded team is left as it was.
  EXPECT_EQ(player(Side::Visitor, 1).FirstName, slotBefore.FirstName);
  EXPECT_EQ(+player(Side::Visitor, 1).BaseManDefense, +slotBefore.BaseManDefense);

  std::ifstream list(base::JoinPath(p.folders.ProgramFolder, ZqMakersToolForm::kRpmMissingFileName));
  std::string line;
  ASSERT_TRUE(std::getline(list, line));
  const PlayerRecord third = PlayerInFile(3);
  EXPECT_EQ(line, third.FirstName.trimmed() + " " + third.LastName.trimmed() + "  " +
                      TeamInFile(1).City.str() + "\r");
  EXPECT_FALSE(std::filesystem::exists(file(ZqMakersToolForm::kRpmMissingFileName)));
}

// The first-letter search compares letters and counts the last name in letters, accents included.
TEST_F(RpmImportTest, TheFirstLetterSearchComparesAccentedLetters) {
  const struct {
    const char *first, *last, *row;
    bool found;
  } cases[] = {{"Jos\u00e9", "Calder\u00f3n", "J. Calder\u00f3n", true},
               {"\u00c9mile", "Zola", "\u00c8. Zola", false}};
  std::string rows;
  for (int id = 1; id <= 2; ++id) {
    PlayerRecord r = PlayerInFile(id);
    r.FirstName.set(cases[id - 1].first);
    r.LastName.set(cases[id - 1].last);
    PutPlayer(id, r);
    rows += Row(cases[id - 1].row, "-3");
  }
  WriteTable(base::Utf8ToCp1252(rows));  // the table's bytes are Windows-1252
  const int before[] = {PlayerInFile(1).BaseManDefense, PlayerInFile(2).BaseManDefense};
  ASSERT_NE(before[0], 1);
  ASSERT_NE(before[1], 1);
  ZqMakersToolForm::ImportRPMCommand_Click(p);
  for (int id = 1; id <= 2; ++id)
    EXPECT_EQ(+PlayerInFile(id).BaseManDefense, cases[id - 1].found ? 1 : before[id - 1])
        << cases[id - 1].row;
}

TEST_F(RpmImportTest, NoOrATableTooLongChangesNothing) {
  std::string rows;
  for (int i = 0; i < 701; ++i) rows += Row("Some One", "1");
  WriteTable(rows);
  const std::string before = base::ReadWholeFile(file(kPlayerFileName));
  EXPECT_EQ(ZqMakersToolForm::ImportRPMCommand_Click(p), -1);
  EXPECT_EQ(prompts().shown.back().text,
            ZqMakersToolForm::RpmFileName(p) + " holds more than 700 rows: nothing was imported!");
  prompts().yesNo = {false};
  EXPECT_EQ(ZqMakersToolForm::ImportRPMCommand_Click(p), -1);
  EXPECT_EQ(base::ReadWholeFile(file(kPlayerFileName)), before);
  EXPECT_FALSE(std::filesystem::exists(
      base::JoinPath(p.folders.ProgramFolder, ZqMakersToolForm::kRpmMissingFileName)));
}

}  // namespace
