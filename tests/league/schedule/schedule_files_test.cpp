#include "league/schedule/schedule_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "league/schedule/schedule_save.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "support/fixture_league.h"

namespace {

namespace fs = std::filesystem;
using ZQNEWSCHEDULE::NameMode;

class ScheduleFilesTest : public fixture_league::FixtureLeagueTest {
 protected:
  ScheduleFilesTest() {
    folder = p.folders.LeagueFolder;
    ZQLOAD::SaveRules(p);
    ZQLOAD::LoadRules(p);
    for (int d = 1; d <= 3; ++d) {
      ScheduleGameRecord& g = p.league.Schedule[d];
      g.Teams[1] = 1;
      g.Teams[2] = 2;
      g.Month = 11;
      g.Day = static_cast<std::uint8_t>(d);
      g.Status.set("U");
    }
    p.league.ScheduleCount = 3;
    ZQLOAD::SaveSchedule(p);  // Sked.skd and its copy SKED
  }
  std::set<std::string> ScheduleFiles() const {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".skd") out.insert(e.path().filename().string());
    return out;
  }
  // The schedule in use as the rules file holds it.
  std::string StoredName() {
    Program q;
    q.folders = p.folders;
    ZQLOAD::LoadRules(q);
    return q.league.ScheduleFileName;
  }
  std::vector<std::string> messages() const {
    return static_cast<base::ScriptedPrompts&>(*p.prompts).Messages();
  }
  std::string folder;
};

TEST_F(ScheduleFilesTest, ANewBlankScheduleBecomesTheScheduleInUse) {
  EXPECT_EQ(ZQNEWSCHEDULE::StartingText(p, NameMode::New), "NewSchedule");
  EXPECT_TRUE(ZQNEWSCHEDULE::Command1_Click(p, NameMode::New, " NewSchedule "));
  EXPECT_EQ(ScheduleFiles(), (std::set<std::string>{"NewSchedule.skd", "Sked.skd"}));
  EXPECT_EQ(fs::file_size(base::JoinPath(folder, "NewSchedule.skd")), 0u);
  EXPECT_EQ(StoredName(), "NewSchedule.skd");
  EXPECT_EQ(p.league.ScheduleFileName, "NewSchedule.skd");
  EXPECT_EQ(p.league.ScheduleCount, 0);

  // A typed extension is kept: the file gets ".skd" twice.
  EXPECT_TRUE(ZQNEWSCHEDULE::Command1_Click(p, NameMode::New, "Playoffs.skd"));
  EXPECT_EQ(StoredName(), "Playoffs.skd.skd");
  EXPECT_TRUE(messages().empty());
}

TEST_F(ScheduleFilesTest, ANewBlankSkedIsNotFilledAgainFromItsCopy) {
  EXPECT_TRUE(ZQNEWSCHEDULE::Command1_Click(p, NameMode::New, "Sked"));
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(p.league.ScheduleCount, 0);
}

TEST_F(ScheduleFilesTest, ANameChangeMovesTheScheduleAndKeepsItsGames) {
  EXPECT_EQ(ZQNEWSCHEDULE::StartingText(p, NameMode::Modify), "Sked");
  EXPECT_TRUE(ZQNEWSCHEDULE::Command1_Click(p, NameMode::Modify, "Season2"));
  EXPECT_EQ(ScheduleFiles(), std::set<std::string>{"Season2.skd"});
  EXPECT_EQ(StoredName(), "Season2.skd");
  EXPECT_EQ(p.league.ScheduleCount, 3);
}

// The name box of a name change shows the name in use without its last four characters, whatever
// they are.
TEST_F(ScheduleFilesTest, TheNameBoxShowsTheNameWithoutItsLastFourCharacters) {
  const std::pair<const char*, const char*> cases[] = {{"Season2.skd", "Season2"},
                                                       {"Old.SKD", "Old"},
                                                       {"Old.skd.bak", "Old.skd"},
                                                       {"Spare.skdx", "Spare."},
                                                       {"skd", ""}};
  for (const auto& [stored, shown] : cases) {
    p.league.LeagueRules.ScheduleFile.set(stored);
    ZQLOAD::SaveRules(p);
    ZQLOAD::LoadRules(p);
    EXPECT_EQ(ZQNEWSCHEDULE::StartingText(p, NameMode::Modify), shown) << stored;
  }
}

TEST_F(ScheduleFilesTest, ANameDifferingOnlyInCaseRenamesTheFileInPlace) {
  for (const char* typed : {"SKED", "SKED", "Sked"}) {
    SCOPED_TRACE(typed);
    EXPECT_TRUE(ZQNEWSCHEDULE::Command1_Click(p, NameMode::Modify, typed));
    const std::string name = std::string(typed) + ".skd";
    EXPECT_EQ(ScheduleFiles(), std::set<std::string>{name});
    EXPECT_EQ(StoredName(), name);
    ZQLOAD::LoadSchedule(p);
    EXPECT_EQ(p.league.ScheduleCount, 3);
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(ScheduleFilesTest, AFailedCopyKeepsTheScheduleAndItsName) {
  fs::create_directories(base::JoinPath(folder, "Season2.skd"));  // the copy cannot replace a folder
  EXPECT_TRUE(ZQNEWSCHEDULE::Command1_Click(p, NameMode::Modify, "Season2"));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("could not be written"), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(base::JoinPath(folder, "Sked.skd")));
  EXPECT_EQ(StoredName(), "Sked.skd");
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(p.league.ScheduleCount, 3);
}

// A name that would lead out of the league folder, that the rules read back as another file, or that
// their field cannot hold is refused.
TEST_F(ScheduleFilesTest, NamesThatCannotNameAScheduleAreRefused) {
  const char* refused[] = {"../Other", "a/b", "a\\b", "C:x", "Abcdefghijklmnopqrstuvwxyz1"};
  for (const char* typed : refused) {
    SCOPED_TRACE(typed);
    for (NameMode mode : {NameMode::New, NameMode::Modify}) {
      EXPECT_FALSE(ZQNEWSCHEDULE::Command1_Click(p, mode, typed));
    }
  }
  EXPECT_EQ(messages().size(), 2 * std::size(refused));
  EXPECT_EQ(ScheduleFiles(), std::set<std::string>{"Sked.skd"});
  EXPECT_FALSE(fs::exists(base::JoinPath(fs::path(folder).parent_path().string(), "Other.skd")));
  EXPECT_EQ(StoredName(), "Sked.skd");
  // Twenty-six characters and the extension fill the rules' field exactly.
  EXPECT_TRUE(ZQNEWSCHEDULE::Command1_Click(p, NameMode::New, "Abcdefghijklmnopqrstuvwxyz"));
  EXPECT_EQ(StoredName(), "Abcdefghijklmnopqrstuvwxyz.skd");
}

// Rules whose schedule name leads out of the league folder show that name, and a name change moves the
// schedule they open, "Sked.skd", never the file the path names.
TEST_F(ScheduleFilesTest, ANameChangeOfRulesNamingAPathMovesTheScheduleOpened) {
  const std::string outside = base::JoinPath(fs::path(folder).parent_path().string(), "Outside.skd");
  std::ofstream(outside) << "not a schedule of this league";
  p.league.LeagueRules.ScheduleFile.set("../Outside.skd");
  ZQLOAD::SaveRules(p);
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.league.ScheduleFileName, "../Outside.skd");
  EXPECT_EQ(ZQNEWSCHEDULE::StartingText(p, NameMode::Modify), "../Outside");
  EXPECT_TRUE(ZQNEWSCHEDULE::Command1_Click(p, NameMode::Modify, "Season2"));
  EXPECT_EQ(base::ReadWholeFile(outside), "not a schedule of this league");
  EXPECT_EQ(ScheduleFiles(), std::set<std::string>{"Season2.skd"});
  EXPECT_EQ(StoredName(), "Season2.skd");
  EXPECT_EQ(p.league.ScheduleCount, 3);
}

// An empty name is the extension alone.
TEST_F(ScheduleFilesTest, AnEmptyNameNamesTheFileSkd) {
  EXPECT_TRUE(ZQNEWSCHEDULE::Command1_Click(p, NameMode::Modify, "   "));
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(fs::is_regular_file(base::JoinPath(folder, ".skd")));
  EXPECT_FALSE(fs::exists(base::JoinPath(folder, "Sked.skd")));
  EXPECT_EQ(StoredName(), ".skd");
  EXPECT_EQ(p.league.ScheduleCount, 3);
}

TEST_F(ScheduleFilesTest, ChoosingAScheduleFileIsClosedOnceGamesArePlayed) {
  ZQNEWSCHEDULE::Command1_Click(p, NameMode::New, "Other");
  EXPECT_TRUE(ZQSCHEDULE::ChooseScheduleFile(p, "Sked.skd"));
  EXPECT_EQ(StoredName(), "Sked.skd");
  EXPECT_FALSE(ZQSCHEDULE::ChooseScheduleFile(p, "../Sked.skd"));

  p.league.Teams[3].Losses = 1;
  EXPECT_FALSE(ZQSCHEDULE::ScheduleChoiceOpen(p));
  EXPECT_FALSE(ZQSCHEDULE::ChooseScheduleFile(p, "Other.skd"));
  EXPECT_EQ(StoredName(), "Sked.skd");
}

}  // namespace
