// Whole-file rewrites under the league journal that write only what changes, for files whose old bytes
// the caller already holds.
#pragma once

#include <string>

namespace base {
class RollbackJournal;
}

namespace storage {

// Writes `image` as the file at `path`, which holds `old` and is as long as `image`, in place: only the
// 4 KB pages that differ are written. The whole old file is kept in the journal before the first write
// (once per journal, so that later rewrites under the same journal need no further sync).
void WriteChangedPagesInPlace(const std::string& path, const std::string& old, const std::string& image,
                              base::RollbackJournal& journal);

}  // namespace storage
