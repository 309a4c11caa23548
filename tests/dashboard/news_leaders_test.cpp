#include "dashboard/news_leaders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace {

using namespace ZQMAINMENU;

void WriteBytes(const std::string& path, std::size_t n) {
  std::ofstream(path, std::ios::binary) << std::string(n, 'x');
}

TEST(LeaderLogo, ALogoIsOneImageFileOfTheLogoFolder) {
  testsupport::TempFolder root;
  const std::string folder = root.path() + "/";
  for (const char* name : {"ab.jpg", "a.jpg", "ab.JpEg", "Logo.Gif", "ab.bmp", "ab.wmf", "ab.jpe", "ab.png",
                           "small.jpg", ".hid.jpg"})
    WriteBytes(folder + name, std::string(name) == "small.jpg" ? 49 : 50);
  std::filesystem::create_directory(folder + "dir.jpg");
  std::filesystem::create_directory(folder + "sub");
  WriteBytes(folder + "sub/in.jpg", 80);
  struct Case {
    const char* name;
    bool accepted;
  };
  const Case cases[] = {
      {"ab.jpg", true},      {"  ab.jpg  ", true}, {"ab.JpEg", true},      {"logo.gif", true},
      {"ab.bmp", true},      {"ab.wmf", true},     {"ab.jpe", true},       {"a.jpg", false},
      {"ab.png", false},     {"small.jpg", false}, {"missing.jpg", false}, {"dir.jpg", false},
      {"sub/in.jpg", false}, {"/ab.jpg", false},   {"ab.jpg/", false},     {"../x/ab.jpg", false},
      {".hid.jpg", false},   {"", false},
  };
  for (const Case& c : cases) {
    const std::string path = AcceptedLogoPath(folder, c.name);
    EXPECT_EQ(!path.empty(), c.accepted) << "'" << c.name << "'";
  }
  EXPECT_EQ(AcceptedLogoPath(folder, " ab.jpg "), folder + "ab.jpg");
}

}  // namespace
