#include "storage/fiction_name_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "program/program.h"
#include "support/build_folders.h"
#include "support/temp_folder.h"

namespace {

class FictionNamesTest : public ::testing::Test {
 protected:
  void SetUp() override { p.folders.ProgramFolder = tmp.path(); }

  void write(const std::string& name, const std::string& text) const {
    std::ofstream(tmp.file(name), std::ios::binary) << text;
  }
  // A file of `n` lines "<prefix>1" .. "<prefix>n".
  void writeNumbered(const std::string& name, const std::string& prefix, int n) const {
    std::string text;
    for (int i = 1; i <= n; ++i) text += prefix + std::to_string(i) + "\r\n";
    write(name, text);
  }

  testsupport::TempFolder tmp;
  Program p;
};

TEST_F(FictionNamesTest, MissingListsAreCreatedEmpty) {
  write("VLT-Fiction-City.txt", "Boston\n");
  ZqFictionTools::LoadFictionNameLists(p);
  for (const char* name : {"VLT-Fiction-College.txt", "VLT-Fiction-Last.txt", "VLT-Fiction-First.txt"}) {
    EXPECT_TRUE(std::filesystem::exists(tmp.file(name))) << name;
    EXPECT_EQ(std::filesystem::file_size(tmp.file(name)), 0u) << name;
  }
  EXPECT_EQ(p.fiction.FictionCityCount, 1);
  EXPECT_EQ(p.fiction.FictionCities[1], "Boston");
  EXPECT_EQ(p.fiction.FictionCollegeCount, 0);
  EXPECT_EQ(p.fiction.FictionLastNameCount, 0);
  EXPECT_EQ(p.fiction.FictionFirstNameCount, 0);
}

// A folder in place of a list: that list loads empty, the user is told which file, the others load.
TEST_F(FictionNamesTest, AFolderInPlaceOfAListLoadsItEmptyAndTheMessageNamesIt) {
  write("VLT-Fiction-City.txt", "Boston\n");
  write("VLT-Fiction-First.txt", "Al\n");
  std::filesystem::create_directory(tmp.file("VLT-Fiction-Last.txt"));
  p.fiction.FictionLastNames = {"", "Old"};
  p.fiction.FictionLastNameCount = 1;
  ZqFictionTools::LoadFictionNameLists(p);
  EXPECT_EQ(p.fiction.FictionCityCount, 1);
  EXPECT_EQ(p.fiction.FictionFirstNameCount, 1);
  EXPECT_EQ(p.fiction.FictionLastNameCount, 0);
  ZqFictionTools::LoadFictionNameLists(p);  // the settings loads of a run reload: told once
  const auto messages = static_cast<base::ScriptedPrompts&>(*p.prompts).Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(tmp.file("VLT-Fiction-Last.txt")), std::string::npos) << messages[0];
}

// Cities, colleges and first names are comma-separated fields; last names whole trimmed lines.
TEST_F(FictionNamesTest, FieldsAndLines) {
  write("VLT-Fiction-City.txt", "Boston\r\n\"Portland, Maine\"\r\nSalem, Eugene\r\n   Austin\r\n");
  write("vlt-fiction-college.txt", "Lakeview State\nRiver College");  // found whatever its case
  write("VLT-Fiction-Last.txt", "  Mccann  \r\nMCCANN\r\nMcCann\r\nMcc\r\nMc\r\n\r\nM\xfcller\r\n");
  write("VLT-Fiction-First.txt", "Al,Bo\nCy\n");
  ZqFictionTools::LoadFictionNameLists(p);
  const FictionState& f = p.fiction;

  EXPECT_EQ(f.FictionCityCount, 5);
  EXPECT_EQ(f.FictionCities,
            (std::vector<std::string>{"", "Boston", "Portland, Maine", "Salem", "Eugene", "Austin"}));
  EXPECT_EQ(f.FictionCollegeCount, 2);
  EXPECT_EQ(f.FictionColleges[2], "River College");
  EXPECT_EQ(f.FictionLastNameCount, 7);
  EXPECT_EQ(f.FictionLastNames,
            (std::vector<std::string>{"", "McCann", "MCCANN", "McCann", "McC", "Mc", "", "M\u00fcller"}));
  EXPECT_EQ(f.FictionFirstNameCount, 3);
  EXPECT_EQ(f.FictionFirstNames, (std::vector<std::string>{"", "Al", "Bo", "Cy"}));
}

// The lists are read once a run as soon as more than 100 cities were loaded.
TEST_F(FictionNamesTest, ReadOnceWhenMoreThan100Cities) {
  for (int cities : {100, 101}) {
    p.fiction = FictionState{};
    writeNumbered("VLT-Fiction-City.txt", "City", cities);
    writeNumbered("VLT-Fiction-Last.txt", "Name", 3);
    ZqFictionTools::LoadFictionNameLists(p);
    writeNumbered("VLT-Fiction-Last.txt", "Name", 5);
    ZqFictionTools::LoadFictionNameLists(p);
    EXPECT_EQ(p.fiction.FictionCityCount, cities);
    EXPECT_EQ(p.fiction.FictionLastNameCount, cities > 100 ? 3 : 5) << cities;
  }
}

TEST_F(FictionNamesTest, ListsKeepTheirCapacity) {
  writeNumbered("VLT-Fiction-City.txt", "City", 1005);
  writeNumbered("VLT-Fiction-College.txt", "College", 12000);
  writeNumbered("VLT-Fiction-Last.txt", "Last", 30002);
  ZqFictionTools::LoadFictionNameLists(p);
  EXPECT_EQ(p.fiction.FictionCityCount, 1000);
  EXPECT_EQ(p.fiction.FictionCities.size(), 1001u);
  EXPECT_EQ(p.fiction.FictionCities[1000], "City1000");
  EXPECT_EQ(p.fiction.FictionCollegeCount, 10000);
  EXPECT_EQ(p.fiction.FictionColleges.size(), 10001u);
  EXPECT_EQ(p.fiction.FictionLastNameCount, 30000);
  EXPECT_EQ(p.fiction.FictionLastNames.size(), 30001u);
}

// Past 20000 first names, further names replace entries from a drawn place onward.
TEST_F(FictionNamesTest, FirstNamesPastTheCapacityReplaceDrawnEntries) {
  writeNumbered("VLT-Fiction-First.txt", "First", 20002);
  p.rng.script({0.5f});  // draws 10001
  ZqFictionTools::LoadFictionNameLists(p);
  const FictionState& f = p.fiction;
  EXPECT_EQ(f.FictionFirstNameCount, 20000);
  EXPECT_EQ(f.FictionFirstNames.size(), 20001u);
  EXPECT_EQ(f.FictionFirstNames[10000], "First10000");
  EXPECT_EQ(f.FictionFirstNames[10001], "First20001");
  EXPECT_EQ(f.FictionFirstNames[10002], "First20002");
  EXPECT_EQ(f.FictionFirstNames[20000], "First20000");
  EXPECT_EQ(p.rng.draws(), 1u);
}

// The lists the product ships load as the fictional players need them.
TEST_F(FictionNamesTest, ShippedListsLoad) {
  for (const char* name :
       {"VLT-Fiction-City.txt", "VLT-Fiction-College.txt", "VLT-Fiction-Last.txt", "VLT-Fiction-First.txt"}) {
    std::filesystem::copy_file(std::string(testsupport::DataDir()) + "/" + name, tmp.file(name));
  }
  ZqFictionTools::LoadFictionNameLists(p);
  const FictionState& f = p.fiction;
  EXPECT_GT(f.FictionCityCount, 100);  // read once a run
  EXPECT_GE(f.FictionLastNameCount, 200);
  EXPECT_GE(f.FictionFirstNameCount, 200);
  EXPECT_GE(f.FictionCollegeCount, 50);
  for (const auto* list : {&f.FictionCities, &f.FictionColleges, &f.FictionLastNames, &f.FictionFirstNames}) {
    for (std::size_t i = 1; i < list->size(); ++i) EXPECT_FALSE((*list)[i].empty()) << i;
  }
}

}  // namespace
