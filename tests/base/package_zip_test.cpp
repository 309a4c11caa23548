#include "base/package_zip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/temp_folder.h"
#include "support/zip_maker.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ZipMember;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) out.insert(e.path().string());
  return out;
}

class PackageZipTest : public ::testing::Test {
 protected:
  PackageZipTest() { fs::create_directories(dest); }
  testsupport::TempFolder temp;
  std::string package = temp.file("ZQTest.zip");
  std::string dest = temp.file("league");
};

TEST_F(PackageZipTest, UnpacksEveryMemberByItsBaseNameReplacingAFileOfAnyCase) {
  std::ofstream(dest + "/zqrules") << "old rules";
  testsupport::MakeZip(package, {{"ZQRULES", "rules"},
                                 {"season/", ""},
                                 {"season/ZQTEAMS", "teams"},
                                 {"deep\\inside\\Sked.skd", "sked"}});
  EXPECT_EQ(package_zip::ListPackage(package).names,
            (std::vector<std::string>{"ZQRULES", "ZQTEAMS", "Sked.skd"}));
  ASSERT_EQ(package_zip::UnpackPackage(package, dest), "");
  EXPECT_EQ(Read(dest + "/zqrules"), "rules");  // the existing entry, whatever its case, is replaced
  EXPECT_EQ(Read(dest + "/ZQTEAMS"), "teams");
  EXPECT_EQ(Read(dest + "/Sked.skd"), "sked");
  EXPECT_EQ(Entries(dest).size(), 3u);  // no folders, no leftovers
}

// A package with one bad member is refused whole, with a message naming it, and writes nothing: not
// even its good members, which come first.
TEST_F(PackageZipTest, RefusesAPackageThatReachesOutsideItsFolderAndWritesNothing) {
  struct Case {
    ZipMember bad;
    std::string why;
  };
  const Case cases[] = {
      {{"../x", "escape"}, "its member \"../x\" lies outside its folder"},
      {{"a/../../x", "escape"}, "its member \"a/../../x\" lies outside its folder"},
      {{"..\\x", "escape"}, "its member \"../x\" lies outside its folder"},
      {{"/etc/x", "escape"}, "its member \"/etc/x\" has an absolute path"},
      {{"C:\\x", "escape"}, "its member \"C:/x\" names a drive"},
      {{"ZQLINK", "/etc/passwd", true}, "its member \"ZQLINK\" is a link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bad.name);
    testsupport::MakeZip(package, {{"ZQRULES", "rules"}, c.bad});
    const std::set<std::string> before = Entries(temp.path());
    const std::string expected = "The package \"ZQTest.zip\" cannot be unpacked: " + c.why + ".";
    EXPECT_EQ(package_zip::ListPackage(package).problem, expected);
    EXPECT_EQ(package_zip::UnpackPackage(package, dest), expected);
    EXPECT_EQ(Entries(temp.path()), before);
  }
}

TEST_F(PackageZipTest, RefusesWhatIsNotAReadablePackage) {
  std::ofstream(package) << "not a zip at all";
  EXPECT_NE(package_zip::UnpackPackage(package, dest)
                .find("The package \"ZQTest.zip\" cannot be unpacked: "
                      "it cannot be read"),
            std::string::npos);
  EXPECT_EQ(package_zip::UnpackPackage(temp.file("missing.zip"), dest),
            "The package \"missing.zip\" cannot be unpacked: it is not a file.");
  EXPECT_TRUE(fs::is_empty(dest));
}

TEST_F(PackageZipTest, WritesAPackageThatUnpacksToTheSameFiles) {
  fs::create_directories(temp.file("src"));
  std::ofstream(temp.file("src/ZQPLAYER"), std::ios::binary) << std::string("\0\1player", 8);
  std::ofstream(temp.file("src/ZQTEAMS")) << "teams";
  ASSERT_EQ(package_zip::WritePackage(package, {temp.file("src/ZQPLAYER"), temp.file("src/ZQTEAMS")}), "");
  ASSERT_EQ(package_zip::UnpackPackage(package, dest), "");
  EXPECT_EQ(Read(dest + "/ZQPLAYER"), std::string("\0\1player", 8));
  EXPECT_EQ(Read(dest + "/ZQTEAMS"), "teams");
}

}  // namespace
