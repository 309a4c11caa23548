// A full disk for the length of a test: the file layers find `bytes` free, and no limit again after.
#pragma once

#include <cstdint>
#include <functional>

#include "base/free_space.h"

namespace testsupport {

class LimitedFreeSpace {
 public:
  explicit LimitedFreeSpace(std::int64_t bytes) { base::SetFreeSpaceForTests(bytes); }
  ~LimitedFreeSpace() { base::SetFreeSpaceForTests(-1); }
  LimitedFreeSpace(const LimitedFreeSpace&) = delete;
  LimitedFreeSpace& operator=(const LimitedFreeSpace&) = delete;
};

// The free space `procedure` takes: the bytes its writes add to files (a file rewritten through a new
// copy takes its whole length), measured under a limit it does not reach. A disk-full test then runs it
// with each limit below that.
inline std::int64_t SpaceTakenBy(const std::function<void()>& procedure) {
  constexpr std::int64_t kPlenty = std::int64_t{1} << 50;
  LimitedFreeSpace limit(kPlenty);
  procedure();
  return kPlenty - base::FreeSpaceLeftForTests();
}

}  // namespace testsupport
