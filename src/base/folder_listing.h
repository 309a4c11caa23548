// The names of a folder's entries by their lower-case form, for lookups without regard to case, kept
// from one use to the next without reading the folder each time.
//
// A folder is listed once; from then on the kernel's change notices for it (inotify), which it queues
// for every entry made, removed or renamed there, by this program or any other, in the order they
// happen, bring the kept names up to date at each new use: so brought up to date, they are what a new
// listing would read. The folder is listed anew where the notices cannot be trusted to tell every
// change: none can be had, its file system may be changed from elsewhere (a network or unknown one),
// notices were lost (the queue overflowed), the folder itself went, or its path now names another
// folder. Where two entries differ only in case, the removal of one of them lists the folder anew, as the
// names kept cannot tell which is left.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace base {

// ASCII letters in lower case, as names are matched without regard to case.
std::string LowerCaseName(std::string_view text);

class FolderListing {
 public:
  // The names of the entries of `folder` as they stand now: those kept for it brought up to date, or a
  // new listing (kept for the next use where the notices can be had).
  explicit FolderListing(const std::string& folder);
  ~FolderListing();
  FolderListing(const FolderListing&) = delete;
  FolderListing& operator=(const FolderListing&) = delete;

  // The name of an entry whose lower-case form is `lower`, into `name`; false when none is listed.
  bool Find(const std::string& lower, std::string& name) const;
  // Forgets the entry of the form `lower`, found gone by its user.
  void Forget(const std::string& lower);

  struct Names;

 private:
  std::shared_ptr<Names> names_;
};

}  // namespace base
