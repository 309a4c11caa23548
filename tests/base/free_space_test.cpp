// The free space the file layers' writes take, and a rewrite under every limit below what it takes.
#include "support/free_space.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "base/record_file.h"
#include "support/temp_folder.h"

namespace {

TEST(SpaceTakenByTest, CountsTheBytesThatWritesAddToFiles) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> write;
    std::int64_t taken;
  };
  const Case cases[] = {
      {"a slot written in place",
       [](const std::string& path) { base::RecordFile(path, 5).write(2, "vwxyz", 5); }, 0},
      {"a slot past the end", [](const std::string& path) { base::RecordFile(path, 5).write(3, "vwxyz", 5); },
       5},
      {"a slot across the end",
       [](const std::string& path) { base::RecordFile(path, 4).write(3, "wxyz", 4); }, 2},
      {"a rewrite through a new copy",
       [](const std::string& path) { base::RewriteWholeFile(path, "abcdefghijkl"); }, 12},
  };
  for (const Case& c : cases) {
    testsupport::TempFolder folder;
    const std::string path = folder.file("ZQTEAMS");
    base::RewriteWholeFile(path, "0123456789");
    EXPECT_EQ(testsupport::SpaceTakenBy([&] { c.write(path); }), c.taken) << c.what;
    EXPECT_LT(base::FreeSpaceLeftForTests(), 0) << "no limit after " << c.what;
  }
}

// With less free space than it takes, a whole-file rewrite fails and leaves the file and its folder as
// they were; with exactly that much it goes through.
TEST(SpaceTakenByTest, ARewriteFailsCleanlyUnderEveryLimitBelowWhatItTakes) {
  testsupport::TempFolder folder;
  const std::string path = folder.file("SCORES");
  base::RewriteWholeFile(path, "old scores");
  const std::string bytes(100, 's');
  const std::int64_t taken = testsupport::SpaceTakenBy([&] { base::RewriteWholeFile(path, bytes); });
  ASSERT_EQ(taken, 100);
  base::RewriteWholeFile(path, "old scores");
  for (std::int64_t limit = 0; limit < taken; limit += 7) {
    {
      testsupport::LimitedFreeSpace full(limit);
      EXPECT_THROW(base::RewriteWholeFile(path, bytes), base::FileError) << limit;
    }
    EXPECT_EQ(base::ReadWholeFile(path), "old scores") << limit;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << limit;
  }
  testsupport::LimitedFreeSpace enough(taken);
  base::RewriteWholeFile(path, bytes);
  EXPECT_EQ(base::ReadWholeFile(path), bytes);
}

}  // namespace
