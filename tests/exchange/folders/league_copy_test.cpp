#include "exchange/folders/league_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/folders/folders_fixture.h"

namespace {

namespace fs = std::filesystem;

class LeagueCopyTest : public folders_test::FoldersTest {
 protected:
  LeagueCopyTest() {
    league = season("Mine");
    fs::create_directories(league + "/Web");
    WriteFile(league + "/ZQTEAMS", "teams");
    WriteFile(league + "/ZQRULES", "rules");
    WriteFile(league + "/Web/index.html", "page");
    p.folders.LeagueFolder = league;
  }
  std::string league;
};

TEST_F(LeagueCopyTest, OffersASiblingNamedWithB) {
  EXPECT_EQ(ZQCOPYDATABASE::DefaultTarget(p), season("Mineb"));
  p.folders.LeagueFolder = league + "/";
  EXPECT_EQ(ZQCOPYDATABASE::DefaultTarget(p), season("Mineb"));
}

TEST_F(LeagueCopyTest, CopiesEveryFileButNotSubfoldersAndAsksBeforeOverwriting) {
  const std::string target = season("Mineb");
  ASSERT_TRUE(ZQCOPYDATABASE::CopyDatabase(p, ZQCOPYDATABASE::DefaultTarget(p)));
  EXPECT_EQ(ReadFile(target + "/ZQTEAMS"), "teams");
  EXPECT_EQ(ReadFile(target + "/ZQRULES"), "rules");
  EXPECT_FALSE(fs::exists(target + "/Web"));
  EXPECT_TRUE(prompts->shown.empty());
  EXPECT_EQ(p.folders.LeagueFolder, league);

  WriteFile(league + "/ZQTEAMS", "new teams");
  WriteFile(target + "/Notes", "mine");
  prompts->yesNo = {false};
  EXPECT_FALSE(ZQCOPYDATABASE::CopyDatabase(p, target));
  ASSERT_EQ(prompts->shown.size(), 1u);
  EXPECT_EQ(prompts->shown[0].text, "Directory already exists, overwrite?");
  EXPECT_EQ(prompts->shown[0].kind, "yesnostop");
  EXPECT_EQ(ReadFile(target + "/ZQTEAMS"), "teams");

  prompts->yesNo = {true};
  EXPECT_TRUE(ZQCOPYDATABASE::CopyDatabase(p, "Mineb"));
  EXPECT_FALSE(fs::exists(base::JoinPath(p.folders.ProgramFolder, "Mineb")));  // a seasons folder's name
  EXPECT_EQ(ReadFile(target + "/ZQTEAMS"), "new teams");
  EXPECT_EQ(ReadFile(target + "/Notes"), "mine");
}

TEST_F(LeagueCopyTest, EmptyFolderIsCopiedIntoWithoutAsking) {
  fs::create_directories(season("Empty"));
  EXPECT_TRUE(ZQCOPYDATABASE::CopyDatabase(p, season("Empty")));
  EXPECT_TRUE(prompts->shown.empty());
  EXPECT_EQ(ReadFile(season("Empty") + "/ZQRULES"), "rules");
}

TEST_F(LeagueCopyTest, ATrailingSeparatorOnAFolderWithFilesIsRefused) {
  ZQCOPYDATABASE::CopyDatabase(p, "Copy");
  prompts->shown.clear();
  EXPECT_FALSE(ZQCOPYDATABASE::CopyDatabase(p, season("Copy") + "/"));
  ASSERT_EQ(prompts->Messages(), std::vector<std::string>{season("Copy") + "/ already exists!"});
  EXPECT_EQ(prompts->shown[0].title, "Folder already exists!");
  EXPECT_EQ(prompts->shown[0].kind, "messagestop");
  EXPECT_EQ(prompts->beeps, 1);
  WriteFile(season("Plain"), "a file");
  prompts->shown.clear();
  EXPECT_FALSE(ZQCOPYDATABASE::CopyDatabase(p, "Plain"));
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"Plain already exists!"});
  EXPECT_EQ(prompts->beeps, 2);
}

// A target outside the seasons folder is copied into as any other folder.
TEST_F(LeagueCopyTest, ATargetOutsideTheSeasonsFolderIsCopiedInto) {
  const std::string outside = home.path() + "/Elsewhere";
  EXPECT_TRUE(ZQCOPYDATABASE::CopyDatabase(p, outside));
  EXPECT_TRUE(prompts->Messages().empty());
  EXPECT_TRUE(fs::exists(outside + "/ZQTEAMS"));
}

TEST_F(LeagueCopyTest, AnEmptyLeagueIsToldAndTheFolderStillMade) {
  p.folders.LeagueFolder = season("Bare");
  fs::create_directories(p.folders.LeagueFolder);
  EXPECT_TRUE(ZQCOPYDATABASE::CopyDatabase(p, "Bare2"));
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"There are no files to install!"});
  EXPECT_EQ(prompts->beeps, 1);
  EXPECT_TRUE(fs::is_directory(season("Bare2")));
}

TEST_F(LeagueCopyTest, AFileThatCannotBeCopiedIsReported) {
  fs::create_directories(season("Blocked/ZQRULES"));  // a folder where a file would go
  EXPECT_FALSE(ZQCOPYDATABASE::CopyDatabase(p, "Blocked"));
  ASSERT_EQ(prompts->Messages().size(), 1u);
  EXPECT_NE(prompts->Messages()[0].find("ZQRULES could not be copied"), std::string::npos);
}

class DeleteLeagueFolderTest : public LeagueCopyTest {
 protected:
  bool remove(const std::string& chosen) { return ZqDeleteLeagueFolders::DeleteLeagueFolder(p, chosen); }
};

TEST_F(DeleteLeagueFolderTest, OnlyAFolderOfTheSeasonsFolderThatIsNotOpenIsDeleted) {
  fs::create_directories(season("Other/Inner"));
  fs::create_directories(home.path() + "/Outside");
  struct Case {
    std::string chosen;
    std::string message;
  };
  const Case cases[] = {
      {p.folders.SeasonsFolder, "Double-Click A Valid Season Folder!"},
      {home.path() + "/Outside", "Double-Click A Valid Season Folder!"},
      {season("Other/Inner/../../../Outside"), "Double-Click A Valid Season Folder!"},
      {season("Missing"), "Double-Click A Valid Season Folder!"},
      {league, "You Can't Delete The Active League Folder!"},
      {league + "/", "You Can't Delete The Active League Folder!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    prompts->shown.clear();
    EXPECT_FALSE(remove(c.chosen));
    ASSERT_EQ(prompts->Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(prompts->shown[0].title, "Invalid Selection!");
  }
  EXPECT_TRUE(fs::exists(home.path() + "/Outside"));
  EXPECT_TRUE(fs::exists(league + "/ZQTEAMS"));
}

TEST_F(DeleteLeagueFolderTest, AsksTwiceThenRemovesTheFolder) {
  const std::string old = season("Old");
  fs::create_directories(old);
  WriteFile(old + "/ZQTEAMS", "x");
  for (bool firstYes : {false, true}) {
    prompts->shown.clear();
    prompts->yesNo = {firstYes, false};
    EXPECT_FALSE(remove(old));
    EXPECT_EQ(prompts->shown.back().text, firstYes ? "Please Confirm!\rDelete?\r" + old : "Delete?\r" + old);
    EXPECT_EQ(prompts->shown.back().title, "Delete Season Folder?");
    for (const auto& asked : prompts->shown) EXPECT_EQ(asked.kind, "yesnostop");  // the stop icon
    EXPECT_TRUE(fs::exists(old + "/ZQTEAMS"));
  }
  prompts->yesNo = {true, true};
  EXPECT_TRUE(remove(old));
  EXPECT_FALSE(fs::exists(old));

  fs::create_directories(season("Hollow"));
  prompts->yesNo = {true, true};
  EXPECT_TRUE(remove(season("Hollow")));
  EXPECT_FALSE(fs::exists(season("Hollow")));

  // A folder deeper in the seasons folder, here one inside the open league's, goes the same way.
  const std::string web = league + "/Web";
  fs::create_directories(web);
  WriteFile(web + "/index.htm", "x");
  prompts->yesNo = {true, true};
  EXPECT_TRUE(remove(web));
  EXPECT_FALSE(fs::exists(web));
  EXPECT_TRUE(fs::exists(league + "/ZQTEAMS"));
}

// A subfolder keeps the folder from being removed: the command ends without a message, the files it
// deleted stay deleted.
TEST_F(DeleteLeagueFolderTest, ASubfolderKeepsTheFolderSilently) {
  const std::string web = season("Site");
  fs::create_directories(web + "/Web");
  WriteFile(web + "/ZQTEAMS", "x");
  // A link inside the folder goes; what it points at stays.
  WriteFile(home.path() + "/Precious", "keep");
  fs::create_symlink(home.path() + "/Precious", web + "/Link");
  prompts->yesNo = {true, true};
  EXPECT_FALSE(remove(web));
  EXPECT_TRUE(prompts->Messages().empty());
  EXPECT_FALSE(fs::exists(web + "/ZQTEAMS"));
  EXPECT_FALSE(fs::is_symlink(web + "/Link"));
  EXPECT_TRUE(fs::exists(web + "/Web"));
  EXPECT_EQ(ReadFile(home.path() + "/Precious"), "keep");
}

}  // namespace
