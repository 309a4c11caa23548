// A full disk for the length of a test: the file layers find `bytes` free, and no limit again after.
#pragma once

#include <cstdint>

#include "base/free_space.h"

namespace testsupport {

class LimitedFreeSpace {
 public:
  explicit LimitedFreeSpace(std::int64_t bytes) { base::SetFreeSpaceForTests(bytes); }
  ~LimitedFreeSpace() { base::SetFreeSpaceForTests(-1); }
  LimitedFreeSpace(const LimitedFreeSpace&) = delete;
  LimitedFreeSpace& operator=(const LimitedFreeSpace&) = delete;
};

}  // namespace testsupport
