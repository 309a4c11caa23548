// Files read whole are read only up to the largest valid size of their kind: a longer file is refused
// before its bytes are read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

#include "base/record_file.h"
#include "support/temp_folder.h"

namespace {

// A file of `length` bytes that takes no room on the disk (zeros after the first bytes).
void MakeSparseFile(const std::string& path, std::uint64_t length) {
  std::ofstream(path, std::ios::binary) << "head";
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(length)), 0);
}

TEST(WholeFileBound, FilesLongerThanTheirLargestValidSizeAreRefused) {
  testsupport::TempFolder dir;
  const std::string path = dir.file("F");
  struct Case {
    std::uint64_t length, largest;
    bool read;
  };
  const Case cases[] = {{100, 100, true}, {101, 100, false}, {0, 0, true}, {1, 0, false}, {4096, 5000, true}};
  for (const Case& c : cases) {
    MakeSparseFile(path, c.length);
    if (c.read) {
      EXPECT_EQ(base::ReadWholeFile(path, c.largest).size(), c.length) << c.length << " of " << c.largest;
      base::RecordFile file(path, 10);
      EXPECT_EQ(file.readAll(c.largest).size(), c.length) << c.length << " of " << c.largest;
    } else {
      EXPECT_THROW(base::ReadWholeFile(path, c.largest), base::FileError) << c.length << " of " << c.largest;
      base::RecordFile file(path, 10);
      EXPECT_THROW(file.readAll(c.largest), base::FileError) << c.length << " of " << c.largest;
    }
  }
  // Without a bound of its own, no file beyond the largest a league file can be is read.
  MakeSparseFile(path, base::kLargestWholeFile + 1);
  EXPECT_THROW(base::ReadWholeFile(path), base::FileError);
  base::RecordFile file(path, 10);
  EXPECT_THROW(file.readAll(), base::FileError);
}

// A file whose length the folder does not tell (a pipe) is read to its end, within the bound.
TEST(WholeFileBound, AFileOfUntoldLengthIsReadToItsEndWithinTheBound) {
  testsupport::TempFolder dir;
  const std::string path = dir.file("P");
  const std::string bytes(10000, 'x');
  struct Case {
    std::uint64_t largest;
    bool read;
  };
  const Case cases[] = {{base::kLargestWholeFile, true}, {10000, true}, {9999, false}, {0, false}};
  // The reader may stop before the writer is done: the writer's failed write ends it quietly.
  const auto oldPipeHandler = std::signal(SIGPIPE, SIG_IGN);
  for (const Case& c : cases) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    std::thread writer([&] {
      const int fd = ::open(path.c_str(), O_WRONLY);
      if (fd < 0) return;
      std::size_t done = 0;
      while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
      ::close(fd);
    });
    if (c.read) {
      EXPECT_EQ(base::ReadWholeFile(path, c.largest), bytes) << c.largest;
    } else {
      EXPECT_THROW(base::ReadWholeFile(path, c.largest), base::FileError) << c.largest;
    }
    writer.join();
    ::unlink(path.c_str());
  }
  std::signal(SIGPIPE, oldPipeHandler);
}

}  // namespace
