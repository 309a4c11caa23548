#include "exchange/folders/resume_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/folders/folders_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace ZQRESUMECHOICES;
using Names = std::vector<std::string>;

class ResumeListTest : public folders_test::FoldersTest {
 protected:
  ResumeListTest() {
    p.folders.LeagueFolder = season("League");
    fs::create_directories(p.folders.LeagueFolder + "/Sub.ZAZ");  // a folder is no saved game
    for (const char* name : {"Bulls-Knicks.ZAZ", "Bulls-Knicks.Ha2", "Bulls-Knicks.Ha3", "alpha.zaz",
                             "alpha.Ha2", "ZQTEAMS", "Celtics.ZAZ", "Celtics.Ha3"})
      touch(name);
  }
  void touch(const std::string& name) { WriteFile(base::JoinPath(p.folders.LeagueFolder, name), "x"); }
  bool there(const std::string& name) const {
    return fs::exists(base::JoinPath(p.folders.LeagueFolder, name));
  }
};

TEST_F(ResumeListTest, ListsTheMainFilesOnly) {
  EXPECT_EQ(ListSavedGames(p), (Names{"alpha.zaz", "Bulls-Knicks.ZAZ", "Celtics.ZAZ"}));
  EXPECT_EQ(SavedGameFiles("Bulls-Knicks.ZAZ"),
            (Names{"Bulls-Knicks.ZAZ", "Bulls-Knicks.Ha2", "Bulls-Knicks.Ha3"}));
  p.folders.LeagueFolder = season("Nothing");
  EXPECT_TRUE(ListSavedGames(p).empty());
}

TEST_F(ResumeListTest, DeletingAGameDeletesTheListedFileAlone) {
  prompts->yesNo = {false};
  AskDeleteSavedGame(p, "Bulls-Knicks.ZAZ");
  EXPECT_EQ(prompts->shown.at(0).text, "Delete Bulls-Knicks.ZAZ");
  EXPECT_EQ(prompts->shown.at(0).title, "Delete Bulls-Knicks.ZAZ");
  EXPECT_TRUE(there("Bulls-Knicks.ZAZ"));

  prompts->yesNo = {true};
  AskDeleteSavedGame(p, "Bulls-Knicks.ZAZ");
  EXPECT_FALSE(there("Bulls-Knicks.ZAZ"));
  for (const char* kept : {"Bulls-Knicks.Ha2", "Bulls-Knicks.Ha3"}) EXPECT_TRUE(there(kept));
  EXPECT_EQ(ListSavedGames(p), (Names{"alpha.zaz", "Celtics.ZAZ"}));
  EXPECT_TRUE(there("alpha.Ha2"));
  EXPECT_TRUE(prompts->Messages().empty());
}

TEST_F(ResumeListTest, OnlyABareNameIsDeleted) {
  WriteFile(p.folders.SeasonsFolder + "/Outside.ZAZ", "x");
  EXPECT_FALSE(DeleteSavedGame(p, "../Outside.ZAZ"));
  EXPECT_TRUE(fs::exists(p.folders.SeasonsFolder + "/Outside.ZAZ"));
}

TEST_F(ResumeListTest, ClearingAsksThenDeletesEverySavedGame) {
  prompts->yesNo = {false};
  EXPECT_FALSE(ClearSavedGames(p));
  EXPECT_EQ(prompts->shown.at(0).text, "Clear All Saved Games?");
  EXPECT_EQ(prompts->shown.at(0).title, "Clear All Saved Games?");
  EXPECT_EQ(prompts->shown.at(0).kind, "yesnostop");
  EXPECT_EQ(ListSavedGames(p).size(), 3u);

  prompts->yesNo = {true};
  EXPECT_TRUE(ClearSavedGames(p));
  EXPECT_TRUE(ListSavedGames(p).empty());
  for (const char* kept : {"alpha.Ha2", "Bulls-Knicks.Ha3", "Celtics.Ha3", "ZQTEAMS"})
    EXPECT_TRUE(there(kept));
}

}  // namespace
