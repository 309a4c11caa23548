// Whole-file rewrites under the league journal that write only what changes, for files whose old bytes
// the caller already holds.
#pragma once

#include <string>

namespace base {
class RecordFile;
class RollbackJournal;
}  // namespace base

namespace storage {

// Writes `image` as the contents of `file`, open under `journal` with slots of one byte, which holds
// `old` and is as long as `image`: in place, only the 4 KB pages that differ. The whole old file is kept
// in the journal before the first write (once per journal, so that later rewrites under the same
// journal need no further sync).
void WriteChangedPagesInPlace(base::RecordFile& file, const std::string& old, const std::string& image,
                              base::RollbackJournal& journal);

}  // namespace storage
