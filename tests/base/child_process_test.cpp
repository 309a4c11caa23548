// The test helpers that run code in a child process: what the child reports reaches the parent, and a
// child that must not write cannot.
#include "support/child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(RunInChildTest, TheChildsFailuresSkipsAndEndReachTheParent) {
  struct Case {
    const char* what;
    std::function<void()> body;
    bool succeeded;
    int exitCode;
    const char* failure;  // part of the one failure reported, or nullptr for none
    const char* skipped;
  };
  const Case cases[] = {
      {"passes", [] { EXPECT_EQ(1 + 1, 2); }, true, 0, nullptr, ""},
      {"fails", [] { EXPECT_EQ(1 + 1, 3) << "sums"; }, false, 1, "sums", ""},
      {"asserts",
       [] {
         ASSERT_TRUE(false) << "stopped";
         std::_Exit(7);
       },
       false, 1, "stopped", ""},
      {"throws", [] { throw std::runtime_error("thrown here"); }, false, 1, "thrown here", ""},
      {"skips", [] { GTEST_SKIP() << "not here"; }, true, 0, nullptr, "not here"},
      {"exits", [] { std::_Exit(3); }, false, 3, nullptr, ""},
  };
  for (const Case& c : cases) {
    const testsupport::ChildResult r = testsupport::RunInChild(c.body);
    EXPECT_TRUE(r.exited) << c.what;
    EXPECT_EQ(r.Succeeded(), c.succeeded) << c.what;
    EXPECT_EQ(r.exitCode, c.exitCode) << c.what;
    if (c.failure) {
      ASSERT_EQ(r.failures.size(), 1u) << c.what;
      EXPECT_NE(r.failures[0].find(c.failure), std::string::npos) << r.failures[0];
    } else {
      EXPECT_TRUE(r.failures.empty()) << c.what;
    }
    EXPECT_NE(r.skipped.find(c.skipped), std::string::npos) << c.what << ": " << r.skipped;
    EXPECT_EQ(r.skipped.empty(), *c.skipped == '\0') << c.what;
  }
  // A child ended by a signal.
  const testsupport::ChildResult killed = testsupport::RunInChild([] { ::raise(SIGKILL); });
  EXPECT_TRUE(killed.Killed());
  EXPECT_FALSE(killed.Succeeded());
}

TEST(RunAsUserWhoCannotWriteTest, TheChildReadsTheFolderButWritesOnlyWhereItMay) {
  testsupport::TempFolder root;
  const std::string folder = root.file("league");
  const std::string writable = root.file("program");
  fs::create_directories(folder + "/sub");
  fs::create_directories(writable);
  std::ofstream(folder + "/ZQTEAMS") << "teams";
  std::ofstream(folder + "/sub/BOX1.BOX") << "box";

  const testsupport::ChildResult r = testsupport::RunAsUserWhoCannotWrite(
      folder,
      [&] {
        for (const char* name : {"/ZQTEAMS", "/sub/BOX1.BOX", "/NEW", "/sub/NEW"}) {
          const int fd = ::open((folder + name).c_str(), O_WRONLY | O_CREAT, 0644);
          EXPECT_LT(fd, 0) << name;
          EXPECT_EQ(errno, EACCES) << name;
          if (fd >= 0) ::close(fd);
        }
        std::string text;
        std::ifstream(folder + "/ZQTEAMS") >> text;
        EXPECT_EQ(text, "teams");
        std::ofstream settings(writable + "/settings");
        settings << "kept";
        settings.close();
        EXPECT_TRUE(settings.good());
      },
      {writable});
  if (!r.skipped.empty()) GTEST_SKIP() << r.skipped;
  EXPECT_TRUE(testsupport::ReportChildFailures(r));
  EXPECT_FALSE(fs::exists(folder + "/NEW"));
  EXPECT_TRUE(fs::exists(writable + "/settings"));
  // The parent writes there again.
  std::ofstream again(folder + "/ZQTEAMS");
  again << "more";
  again.close();
  EXPECT_TRUE(again.good());
}

// A child killed at a write of the file layers: right before it, or at the first rename, removal or cut
// of a file after it. Two files are rewritten whole, each through a temporary copy renamed over it.
TEST(KillAtTest, TheChildEndsBeforeTheChosenWriteOrAtTheFileChangeAfterIt) {
  struct Case {
    testsupport::KillPoint at;
    const char* a;      // A afterwards
    const char* b;      // B afterwards
    const char* aTemp;  // A's temporary copy afterwards, nullptr when there is none
    const char* bTemp;
  };
  const Case cases[] = {
      {{1, false}, "a1", "b1", "", nullptr},  // the copy is made, not yet written
      {{1, true}, "a1", "b1", "a2", nullptr}, {{2, false}, "a2", "b1", nullptr, ""},
      {{2, true}, "a2", "b1", nullptr, "b2"}, {{0, false}, "a2", "b2", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const std::string context = std::to_string(c.at.write) + (c.at.afterWrite ? " after" : " before");
    // Where the system cannot trap those calls, such a child ends before the write (as the case before).
    if (c.at.afterWrite && !testsupport::CanKillAtFileChanges()) continue;
    testsupport::TempFolder folder;
    const std::string a = folder.file("A"), b = folder.file("B");
    base::RewriteWholeFile(a, "a1");
    base::RewriteWholeFile(b, "b1");
    const testsupport::ChildResult r = testsupport::RunInChild([&] {
      testsupport::KillAt(c.at);
      base::RewriteWholeFile(a, "a2");
      base::RewriteWholeFile(b, "b2");
      EXPECT_EQ(testsupport::WritesCounted(), 2);
    });
    if (c.at.write == 0) {
      EXPECT_TRUE(testsupport::ReportChildFailures(r, context));
    } else {
      EXPECT_TRUE(r.Killed()) << context;
      EXPECT_TRUE(r.failures.empty()) << context;
    }
    EXPECT_EQ(base::ReadWholeFile(a), c.a) << context;
    EXPECT_EQ(base::ReadWholeFile(b), c.b) << context;
    for (const auto& [path, text] : {std::pair{a, c.aTemp}, std::pair{b, c.bTemp}}) {
      const std::string temp = path + ".new~";
      EXPECT_EQ(fs::exists(temp), text != nullptr) << context << " " << temp;
      if (text && fs::exists(temp)) {
        EXPECT_EQ(base::ReadWholeFile(temp), text) << context;
      }
    }
  }
  // Counting only, in this process, with the file of each write.
  testsupport::TempFolder folder;
  std::vector<std::string> files;
  testsupport::KillAt({}, &files);
  base::RewriteWholeFile(folder.file("A"), "a");
  base::RewriteWholeFile(folder.file("B"), "b");
  testsupport::StopCountingWrites();
  EXPECT_EQ(testsupport::WritesCounted(), 2);
  EXPECT_EQ(files, (std::vector<std::string>{folder.file("A.new~"), folder.file("B.new~")}));
}

}  // namespace
