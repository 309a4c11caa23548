// Checks run as a user who cannot write a test's files: a child process that, when the tests run as
// root (where permissions do not stop writes), takes the uid and gid 65534 before the check, and
// otherwise stays the same user while the files are made read-only. The check's failures come back as
// text through a pipe; the child never reports through GoogleTest.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct ChildCheck {
  bool ran = false;  // false: no user who cannot write could be had (`skipped` says why)
  std::string skipped;
  std::string failures;  // what the check found wrong, one line each; empty when all held
};

// Collects a check's failures as lines of text.
class Failures {
 public:
  void expect(bool holds, const std::string& what) {
    if (!holds) text_ += what + "\n";
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

namespace detail {

inline void SetTree(const std::filesystem::path& root, std::filesystem::perms folders,
                    std::filesystem::perms files, bool chownToNobody) {
  namespace fs = std::filesystem;
  std::error_code ec;
  auto set = [&](const fs::path& path, bool folder) {
    fs::permissions(path, folder ? folders : files, fs::perm_options::replace, ec);
    if (chownToNobody) (void)::chown(path.c_str(), 65534, 65534);
  };
  set(root, true);
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    set(it->path(), it->is_directory(ec));
  }
}

}  // namespace detail

// Runs `check` in a child process as a user who can read the files below `root` (a test's temporary
// folder) but write none of them, except below the folders of `writable` (inside `root`), which that
// user may write. The permissions below `root` are left so that the test can remove the folder.
inline ChildCheck RunAsUserWhoCannotWrite(const std::string& root, const std::vector<std::string>& writable,
                                          const std::function<std::string()>& check) {
  namespace fs = std::filesystem;
  using fs::perms;
  const bool asRoot = ::geteuid() == 0;
  const perms readFolders =
      perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec;
  const perms readFiles = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
  const perms lockedFolders = readFolders & ~perms::owner_write;
  const perms lockedFiles = readFiles & ~perms::owner_write;
  detail::SetTree(root, asRoot ? readFolders : lockedFolders, asRoot ? readFiles : lockedFiles, false);
  for (const std::string& folder : writable) detail::SetTree(folder, readFolders, readFiles, asRoot);

  ChildCheck result;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) {
    result.skipped = "no pipe for the child process";
    detail::SetTree(root, readFolders, readFiles, false);
    return result;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    if (asRoot && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(77);
    const std::string failures = check();
    std::size_t done = 0;
    while (done < failures.size()) {
      const ssize_t n = ::write(pipeEnds[1], failures.data() + done, failures.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) _exit(2);
      done += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  ::close(pipeEnds[1]);
  if (child < 0) {
    ::close(pipeEnds[0]);
    result.skipped = "no child process";
    detail::SetTree(root, readFolders, readFiles, false);
    return result;
  }
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    result.failures.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  detail::SetTree(root, readFolders, readFiles, false);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
    result.skipped = "the tests run as root and cannot take the uid 65534";
    return result;
  }
  result.ran = true;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    result.failures += "the child process did not finish its check (status " + std::to_string(status) + ")\n";
  }
  return result;
}

}  // namespace testsupport
