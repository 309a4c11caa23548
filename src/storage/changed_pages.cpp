#include "storage/changed_pages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "base/record_file.h"
#include "base/rollback_journal.h"

namespace storage {

void WriteChangedPagesInPlace(base::RecordFile& file, const std::string& old, const std::string& image,
                              base::RollbackJournal& journal) {
  if (old.size() != image.size() || file.recordLength() != 1)
    throw base::FileError("not an in-place rewrite: " + file.path());
  constexpr std::size_t kPage = 4096;
  std::vector<std::pair<std::size_t, std::size_t>> runs;  // changed pages, [start, end)
  bool inRun = false;
  for (std::size_t at = 0; at < image.size(); at += kPage) {
    const std::size_t end = std::min(at + kPage, image.size());
    const bool same = std::memcmp(image.data() + at, old.data() + at, end - at) == 0;
    if (!same && !inRun) runs.emplace_back(at, image.size());
    if (same && inRun) runs.back().second = at;
    inRun = !same;
  }
  if (runs.empty()) return;
  journal.Protect(file.path(), 0, std::numeric_limits<std::uint64_t>::max());
  journal.Seal();
  for (const auto& [start, end] : runs)
    file.write(static_cast<std::int64_t>(start) + 1, image.data() + start, end - start);
}

}  // namespace storage
