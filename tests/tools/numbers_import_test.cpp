#include "tools/numbers_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/league_file_fixture.h"

namespace {

TEST(CleanCollegeTest, ShortFormsOfCollegeNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"University of Kansas", "Kansas"},
      {"Duke University", "Duke"},
      {"Northwestern Universit", "Northwestern"},
      {"Lakeside Universit", "Lakeside"},
      {"Boston U", "Boston"},
      {"Loyola University of Chicago", "Loyola"},
      {"Loyola University of Chic", "Loyola University"},
      {"junk$ Kentucky", "Kentucky"},
      {"Los Angeles", "UCLA"},
  };
  for (const auto& [from, to] : cases) EXPECT_EQ(ZqMakersToolForm::CleanCollege(from), to) << from;
}

class NumbersImportTest : public fixture_league::LeagueFileTest {
 protected:
  NumbersImportTest() {
    p.folders.ProgramFolder = root.path();  // the information file lies in the program folder
    p.folders.SeasonsFolder = root.path();
  }
};

TEST_F(NumbersImportTest, TheInformationFileAndThenThePreviousSeasonGiveNumbersAndColleges) {
  PlayerRecord a = PlayerInFile(1), b = PlayerInFile(2);
  a.FirstName.set("Ann");
  a.LastName.set("Alpha");
  a.UniformNumber.set("00");
  b.FirstName.set("Bob");
  b.LastName.set("Beta");
  b.UniformNumber.set("23");
  PutPlayer(1, a);
  PutPlayer(2, b);
  // The previous season knows Bob.
  const std::string previous = base::JoinPath(root.path(), "ZQ2017");
  std::filesystem::create_directories(previous);
  PlayerRecord old = b;
  old.UniformNumber.set("9");
  old.College.set("Old School");
  base::RecordFile(base::JoinPath(previous, kPlayerFileName), kPlayerRecordLength).writeRecord(1, old);
  std::ofstream(base::JoinPath(root.path(), "ZQ2018Info.csv")) << "x,12,ANN ALPHA,y,University of Kansas\n";
  p.league.AllPlayers.assign(1001, PlayerRecord{});
  p.league.AllPlayers[1].College.set("Before");
  // The file's records, a last one cut short counted whole.
  const auto records =
      static_cast<int>((std::filesystem::file_size(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName)) +
                        kPlayerRecordLength / 2) /
                       kPlayerRecordLength);

  EXPECT_EQ(ZqMakersToolForm::ImportNumbersCommand_Click(p), 1);
  EXPECT_EQ(prompts().shown.back().text, "DONE! 1");
  EXPECT_EQ(PlayerInFile(1).UniformNumber.str(), "12");
  EXPECT_EQ(PlayerInFile(1).College.trimmed(), "Kansas");
  EXPECT_EQ(PlayerInFile(2).UniformNumber.str(), "9 ");
  EXPECT_EQ(PlayerInFile(2).College.trimmed(), "Old School");
  // The player table keeps what it held, counted to the file's records.
  EXPECT_EQ(p.league.AllPlayersCount, records);
  EXPECT_EQ(p.dashboard.PlayerFileCount, records);
  EXPECT_EQ(p.league.AllPlayers[1].College.trimmed(), "Before");
  // A table shorter than the file is counted only to its end.
  p.league.AllPlayers.assign(2, PlayerRecord{});
  EXPECT_EQ(ZqMakersToolForm::ImportNumbersCommand_Click(p), 1);
  EXPECT_EQ(p.league.AllPlayersCount, 1);
}

}  // namespace
