// Includes keep to the layers' include roots. A library compiles against a root that holds only its own
// layer and those below it, but a quoted include is looked up first beside the including file, so one
// written with "../" reaches any folder of the source tree and passes the roots unseen. No quoted include
// of the tree climbs out of a folder, and the sources of src/ write theirs from src/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/build_folders.h"

namespace {

namespace fs = std::filesystem;

struct QuotedInclude {
  fs::path file;
  int line;
  std::string target;
};

std::vector<QuotedInclude> QuotedIncludes(const fs::path& folder) {
  std::vector<QuotedInclude> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
      ++line;
      // `#include "target"`, blanks allowed around the `#`.
      const std::size_t hash = text.find_first_not_of(" \t");
      if (hash == std::string::npos || text[hash] != '#') continue;
      const std::size_t word = text.find_first_not_of(" \t", hash + 1);
      if (word == std::string::npos || text.compare(word, 7, "include") != 0) continue;
      const std::size_t open = text.find_first_not_of(" \t", word + 7);
      if (open == std::string::npos || text[open] != '"') continue;
      const std::size_t close = text.find('"', open + 1);
      if (close != std::string::npos)
        found.push_back({entry.path(), line, text.substr(open + 1, close - open - 1)});
    }
  }
  return found;
}

bool Climbs(const std::string& target) {
  for (const auto& part : fs::path(target)) {
    if (part == "..") return true;
  }
  return fs::path(target).is_absolute();
}

std::string Where(const QuotedInclude& inc) {
  std::ostringstream out;
  out << "\n  " << inc.file.string() << ":" << inc.line << ": \"" << inc.target << "\"";
  return out.str();
}

TEST(IncludePathsTest, NoQuotedIncludeClimbsOutOfItsFolder) {
  const fs::path root = testsupport::SourceDir();
  std::string climbing;
  for (const char* folder : {"src", "tests", "bench", "tools"}) {
    for (const auto& inc : QuotedIncludes(root / folder)) {
      if (Climbs(inc.target)) climbing += Where(inc);
    }
  }
  EXPECT_EQ(climbing, "");
}

TEST(IncludePathsTest, TheSourcesWriteTheirIncludesFromSrc) {
  const fs::path src = fs::path(testsupport::SourceDir()) / "src";
  std::string elsewhere;
  for (const auto& inc : QuotedIncludes(src)) {
    if (!fs::is_regular_file(src / inc.target)) elsewhere += Where(inc);
  }
  EXPECT_EQ(elsewhere, "");
}

TEST(IncludePathsTest, TheScanSeesAClimbingInclude) {
  for (const char* target : {"../shell/startup.h", "engine/../shell/startup.h", "/usr/include/x.h"}) {
    EXPECT_TRUE(Climbs(target)) << target;
  }
  EXPECT_FALSE(Climbs("engine/flow/clock.h"));
  EXPECT_FALSE(Climbs("..clock.h"));
}

}  // namespace
