#include "tools/college_era_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "program/program.h"
#include "storage/era_file.h"
#include "support/build_folders.h"
#include "support/temp_folder.h"

namespace {

using ZqMakersToolForm::kCollegeEraOtherFile;
using ZqMakersToolForm::kCollegeEraShootingFile;

class CollegeEraImportTest : public ::testing::Test {
 protected:
  CollegeEraImportTest() {
    std::filesystem::copy_file(std::string(testsupport::DataDir()) + "/" + kEraFileName,
                               program.file(kEraFileName));
    p.folders.ProgramFolder = program.path();
    p.folders.MakerFolder = maker.path();
  }
  std::vector<base::ScriptedPrompts::Shown>& shown() {
    return static_cast<base::ScriptedPrompts&>(*p.prompts).shown;
  }
  void Write(const char* name, const std::string& text) { std::ofstream(maker.file(name)) << text; }
  // The college table as the era file holds it now.
  EraSeasons Saved() {
    Program q;
    q.folders.ProgramFolder = program.path();
    ZQLOAD::LoadEraTable(q);
    return q.era.EraCollege;
  }
  static std::string Header(int fields) {
    std::string h = "Season";
    for (int i = 2; i <= fields; ++i) h += ",H";
    return h + "\n";
  }

  testsupport::TempFolder program, maker;
  Program p;
};

TEST_F(CollegeEraImportTest, RowsFillTheSeasonBeforeTheirYearAndTheRestIsCompleted) {
  Write(kCollegeEraShootingFile, Header(14) +
                                     "1993,x,29.5,26,56,x,4,11,x,15,22,x,18,x\n"
                                     "2013-14,x,29.49,25,55,x,7,20,x,13,19,x,17,x\n"
                                     "1971,x,26,30,70,x,0,0,x,16,24,x,20,x\n");
  Write(kCollegeEraOtherFile, Header(8) + "1993,x,x,36,14,3,7,15\n");
  const std::string before = base::ReadWholeFile(program.file(kEraFileName));

  ASSERT_TRUE(ZqMakersToolForm::CollegeEraDataImportCommand_Click(p));
  EXPECT_EQ(shown().back().text, "Done Importing Era Data!");
  const EraSeasons e = Saved();
  EXPECT_EQ(+e(1992).GamesPerTeam, 30);
  EXPECT_FLOAT_EQ(static_cast<float>(e(1992).FGA), 56);
  EXPECT_FLOAT_EQ(static_cast<float>(e(1992).Reb), 36);
  EXPECT_FLOAT_EQ(static_cast<float>(e(1992).OffReb), 36 * 0.33f);
  // 2012, and the seasons after it as copies.
  for (int year : {2012, 2013, 2050}) {
    EXPECT_EQ(+e(year).GamesPerTeam, 29) << year;
    EXPECT_FLOAT_EQ(static_cast<float>(e(year).ThreePA), 20) << year;
  }
  // 1970 scaled from 1992: 40 misses to 30, 30 made to 26, attempts 70 to 56.
  EXPECT_FLOAT_EQ(static_cast<float>(e(1970).Reb), static_cast<float>(40.0 * 36 / 30));
  EXPECT_FLOAT_EQ(static_cast<float>(e(1970).Ast), static_cast<float>(30.0 * 14 / 26));
  EXPECT_FLOAT_EQ(static_cast<float>(e(1970).Blk), static_cast<float>(3 * 70.0 / 56));
  EXPECT_FLOAT_EQ(static_cast<float>(e(1946).FGA), static_cast<float>(e(1947).FGA));
  EXPECT_NE(base::ReadWholeFile(program.file(kEraFileName)), before);
}

TEST_F(CollegeEraImportTest, ASeasonOutsideTheTableOrAMissingFileWritesNothing) {
  const std::string before = base::ReadWholeFile(program.file(kEraFileName));
  Write(kCollegeEraShootingFile, Header(14) + "1993,x,29.5,26,56,x,4,11,x,15,22,x,18,x\n");
  EXPECT_FALSE(ZqMakersToolForm::CollegeEraDataImportCommand_Click(p));
  EXPECT_EQ(shown().back().text, "CollegeEraDataB.csv cannot be read!");
  Write(kCollegeEraOtherFile, Header(8) + "3001,x,x,36,14,3,7,15\n");
  EXPECT_FALSE(ZqMakersToolForm::CollegeEraDataImportCommand_Click(p));
  EXPECT_EQ(shown().back().text,
            "CollegeEraDataB.csv: the season \"3001\" is not in the era table, nothing was imported!");
  EXPECT_EQ(base::ReadWholeFile(program.file(kEraFileName)), before);
}

}  // namespace
