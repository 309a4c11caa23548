#include "base/free_space.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <atomic>
#include <cerrno>

namespace base {
namespace {

std::atomic<std::int64_t> freeSpace{-1};
std::atomic<WriteHook> writeHook{nullptr};

}  // namespace

void SetFreeSpaceForTests(std::int64_t bytes) { freeSpace.store(bytes < 0 ? -1 : bytes); }

std::int64_t FreeSpaceLeftForTests() { return freeSpace.load(); }

void SetWriteHookForTests(WriteHook hook) { writeHook.store(hook); }

std::uint64_t FreeSpaceOf(const std::string& folder) {
  if (const std::int64_t left = freeSpace.load(); left >= 0) return static_cast<std::uint64_t>(left);
  struct statvfs info {};
  if (::statvfs(folder.c_str(), &info) != 0) return 0;
  return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

bool TakeFreeSpace(int fd, std::uint64_t offset, std::size_t size) {
  if (size > 0) {
    if (const WriteHook hook = writeHook.load()) hook(fd, offset, size);
  }
  std::int64_t left = freeSpace.load();
  if (left < 0 || size == 0) return true;
  struct stat info {};
  if (::fstat(fd, &info) != 0) return false;
  const auto length = static_cast<std::uint64_t>(info.st_size);
  const std::uint64_t end = offset + size;
  if (end <= length) return true;
  const auto added = static_cast<std::int64_t>(end - length);
  do {
    if (added > left) {
      errno = ENOSPC;
      return false;
    }
  } while (!freeSpace.compare_exchange_weak(left, left - added));
  return true;
}

}  // namespace base
