// A limit on the free space of the disk, for tests of what a full disk does: every write of the file
// layers asks it first. A write that adds bytes to a file (past its end) takes them from the free
// space; a write within the file's length takes nothing, as on a real disk. Without a limit (the
// program's state) every write is let through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace base {

// Gives the disk `bytes` of free space from now on; a negative count removes the limit.
void SetFreeSpaceForTests(std::int64_t bytes);
// The free space left under the limit; negative when there is none.
std::int64_t FreeSpaceLeftForTests();

// The free space of the disk that holds `folder`, as the user's files may take it: under a limit for
// tests, what is left of it. 0 when it cannot be found.
std::uint64_t FreeSpaceOf(const std::string& folder);

// Before a write of `size` bytes at `offset` of the open file `fd`: takes the bytes the write adds to the
// file from the free space. False, with errno ENOSPC, when they do not fit (the write must not be made).
bool TakeFreeSpace(int fd, std::uint64_t offset, std::size_t size);

// Called before every write of the file layers that writes bytes, with TakeFreeSpace's arguments, before
// any free space is taken: crash tests count the writes and end the process at a chosen one. Null (the
// program's state) calls nothing.
using WriteHook = void (*)(int fd, std::uint64_t offset, std::size_t size);
void SetWriteHookForTests(WriteHook hook);

}  // namespace base
