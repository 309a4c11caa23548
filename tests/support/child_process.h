// Code of a test run in a forked child process: as a user who cannot write into a folder, or killed with
// SIGKILL at a chosen write of the file layers, as a crash would end the program. The child's GoogleTest
// failures and skips come back to the parent through a pipe.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/free_space.h"

namespace testsupport {

// How a child ended and what its test code reported.
struct ChildResult {
  bool exited = false;  // ended by _exit (exitCode), else by a signal
  int exitCode = -1;
  int signal = 0;
  std::vector<std::string> failures;  // the child's GoogleTest failures ("file:line: message")
  std::string skipped;                // why the child skipped its test, when it did

  bool Killed() const { return !exited && signal == SIGKILL; }
  bool Succeeded() const { return exited && exitCode == 0 && failures.empty(); }
};

namespace child_detail {

// Sends each failure or skip of the child's test to the parent: a type byte ('F' failure, 'S' skip),
// a 32-bit length and the text.
class PipeReporter : public ::testing::EmptyTestEventListener {
 public:
  explicit PipeReporter(int fd) : fd_(fd) {}
  void OnTestPartResult(const ::testing::TestPartResult& r) override {
    if (r.skipped()) {
      Send('S', r.message());
    } else if (r.failed()) {
      Send('F', std::string(r.file_name() ? r.file_name() : "?") + ":" + std::to_string(r.line_number()) +
                    ": " + r.message());
    }
  }
  void Send(char type, const std::string& text) const {
    std::string out(1, type);
    const auto size = static_cast<std::uint32_t>(text.size());
    out.append(reinterpret_cast<const char*>(&size), sizeof size);
    out += text;
    for (std::size_t done = 0; done < out.size();) {
      const ssize_t n = ::write(fd_, out.data() + done, out.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }

 private:
  int fd_;
};

inline void ReadReports(int fd, ChildResult& result) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  std::size_t at = 0;
  while (bytes.size() - at >= 5) {
    std::uint32_t size = 0;
    std::memcpy(&size, bytes.data() + at + 1, sizeof size);
    if (bytes.size() - at - 5 < size) break;
    std::string text = bytes.substr(at + 5, size);
    if (bytes[at] == 'S') {
      result.skipped = std::move(text);
    } else {
      result.failures.push_back(std::move(text));
    }
    at += 5 + size;
  }
}

}  // namespace child_detail

// Runs `body` in a forked child and waits for it. The child ends with _exit (no exit handlers, no leak
// check of the copied process): 0 when `body` returned without a failure, 1 otherwise. An exception
// that leaves `body` is a failure. `setUp` runs in the child first; when it returns a text, the child
// skips with that reason instead of running `body`.
inline ChildResult RunInChild(const std::function<void()>& body,
                              const std::function<std::string()>& setUp = nullptr) {
  ChildResult result;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    result.failures.push_back("cannot make a pipe for the child");
    return result;
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    result.failures.push_back("cannot fork");
    return result;
  }
  if (pid == 0) {
    ::close(fds[0]);
    auto* reporter = new child_detail::PipeReporter(fds[1]);
    ::testing::UnitTest::GetInstance()->listeners().Append(reporter);
    try {
      if (setUp) {
        const std::string skip = setUp();
        if (!skip.empty()) {
          reporter->Send('S', skip);
          ::_exit(0);
        }
      }
      // Only the failures of `body` count: the parent's test may have failed before the fork.
      const int before =
          ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
      body();
      const ::testing::TestResult* after = ::testing::UnitTest::GetInstance()->current_test_info()->result();
      for (int i = before; i < after->total_part_count(); ++i) {
        if (after->GetTestPartResult(i).failed()) ::_exit(1);
      }
      ::_exit(0);
    } catch (const std::exception& e) {
      reporter->Send('F', std::string("exception in the child: ") + e.what());
    } catch (...) {
      reporter->Send('F', "unknown exception in the child");
    }
    ::_exit(1);
  }
  ::close(fds[1]);
  child_detail::ReadReports(fds[0], result);
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    result.exited = true;
    result.exitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  return result;
}

// Reports the child's failures as failures of the parent's test, each with `context`; true when the
// child ran to its end without one.
inline bool ReportChildFailures(const ChildResult& r, const std::string& context = "") {
  for (const std::string& failure : r.failures)
    ADD_FAILURE() << "in the child " << context << ": " << failure;
  if (!r.exited) {
    ADD_FAILURE() << "the child " << context << " was ended by signal " << r.signal;
  } else if (r.exitCode != 0 && r.failures.empty()) {
    ADD_FAILURE() << "the child " << context << " ended with code " << r.exitCode;
  }
  return r.Succeeded();
}

// The user a test drops to when it runs as root: root writes through any file mode.
inline constexpr uid_t kUnprivilegedUser = 65534;
inline constexpr gid_t kUnprivilegedGroup = 65534;

// Runs `body` in a child as a user who cannot write into `folder` (its files and sub-folders), but can
// read it. As root (where file modes do not stop writes) the child runs as user and group 65534, the
// folder's sub-folders made 0755 and its files 0644 (owned by root), and the folders of `writable`
// given to that user; otherwise the folder's files and sub-folders but those of `writable` lose their
// write permission for the run and get it back afterwards. The result's `skipped` says why when neither
// way takes write access away (test with GTEST_SKIP).
inline ChildResult RunAsUserWhoCannotWrite(const std::string& folder, const std::function<void()>& body,
                                           const std::vector<std::string>& writable = {}) {
  namespace fs = std::filesystem;
  auto eachEntry = [&folder](const std::function<void(const fs::path&, bool)>& act) {
    std::error_code ec;
    act(folder, true);
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code typeError;
      if (it->is_symlink(typeError)) continue;
      act(it->path(), it->is_directory(typeError));
    }
  };
  const bool root = ::geteuid() == 0;
  std::vector<std::pair<fs::path, fs::perms>> restore;
  if (root) {
    eachEntry([](const fs::path& path, bool isFolder) {
      std::error_code ec;
      fs::permissions(path, isFolder ? fs::perms(0755) : fs::perms(0644), fs::perm_options::replace, ec);
    });
    for (const std::string& w : writable) {
      if (::chown(w.c_str(), kUnprivilegedUser, kUnprivilegedGroup) != 0) {
        ChildResult r;
        r.skipped = "cannot give " + w + " to user " + std::to_string(kUnprivilegedUser);
        return r;
      }
    }
  } else {
    eachEntry([&restore, &writable](const fs::path& path, bool) {
      std::error_code ec;
      for (const std::string& w : writable) {
        if (fs::equivalent(path, w, ec)) return;
      }
      const fs::perms now = fs::status(path, ec).permissions();
      if (ec) return;
      restore.emplace_back(path, now);
      fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove, ec);
    });
  }
  ChildResult result = RunInChild(body, [&folder, &writable, root]() -> std::string {
    if (root) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedGroup) != 0 ||
          ::setuid(kUnprivilegedUser) != 0)
        return "cannot become user " + std::to_string(kUnprivilegedUser) + ": " + std::strerror(errno);
    }
    // A folder given as writable itself: its files are to be unwritable.
    std::string probe = folder;
    if (std::find(writable.begin(), writable.end(), folder) != writable.end()) {
      probe.clear();
      std::error_code ec;
      for (fs::directory_iterator it(folder, ec), end; !ec && it != end && probe.empty(); it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && !it->is_symlink(typeError) &&
            std::find(writable.begin(), writable.end(), it->path().string()) == writable.end())
          probe = it->path().string();
      }
      if (probe.empty()) return "the folder holds no file to be kept from writing";
    }
    if (::access(probe.c_str(), W_OK) == 0)
      return "the folder stays writable for this user (it may override file modes)";
    if (::access(folder.c_str(), R_OK | X_OK) != 0) return "this user cannot read the folder";
    return "";
  });
  for (auto it = restore.rbegin(); it != restore.rend(); ++it) {
    std::error_code ec;
    fs::permissions(it->first, it->second, fs::perm_options::replace, ec);
  }
  return result;
}

// Crash points, for code that runs in a child (RunInChild): the writes of the file layers are counted
// through the free-space write hook.
namespace child_detail {

inline std::atomic<std::int64_t> writesSeen{0};
inline std::atomic<std::int64_t> killAtWrite{0};
inline std::atomic<bool> killAfterWrite{false};

inline void KillNow() { ::kill(::getpid(), SIGKILL); }

inline void OnTrappedCall(int) { KillNow(); }

// Makes the first removal, rename or cut of a file from now on, in any thread, end the process with
// SIGKILL before the call changes anything (a seccomp filter traps the call, its signal handler kills).
// False when the system does not allow the filter.
inline bool KillAtNextFileChange() {
  struct sigaction action {};
  action.sa_handler = OnTrappedCall;
  if (::sigaction(SIGSYS, &action, nullptr) != 0) return false;
  std::vector<sock_filter> filter;
  filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
  const std::vector<long> calls = {
#ifdef __NR_unlink
      __NR_unlink,
#endif
#ifdef __NR_rename
      __NR_rename,
#endif
#ifdef __NR_truncate
      __NR_truncate,
#endif
#ifdef __NR_renameat
      __NR_renameat,
#endif
      __NR_unlinkat, __NR_renameat2, __NR_ftruncate};
  // Each listed call jumps to the trap at the end; anything else reaches the allow before it.
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const auto toTrap = static_cast<std::uint8_t>(calls.size() - i);
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(calls[i]), toTrap, 0));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP));
  sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
  return ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &program) == 0;
}

inline std::vector<std::string>* writtenFiles = nullptr;

inline void OnWrite(int fd, std::uint64_t, std::size_t) {
  const std::int64_t n = ++writesSeen;
  if (writtenFiles) {
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path);
    writtenFiles->push_back(length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string());
  }
  if (n != killAtWrite.load()) return;
  // Where the system cannot trap the calls, the process ends right before the write instead.
  if (!killAfterWrite.load() || !KillAtNextFileChange()) KillNow();
}

}  // namespace child_detail

// Whether this system lets a child end at the first removal, rename or cut of a file (KillPoint's
// afterWrite); asked once, in a child.
inline bool CanKillAtFileChanges() {
  static const bool can =
      RunInChild([] { ::_exit(child_detail::KillAtNextFileChange() ? 0 : 2); }).exitCode == 0;
  return can;
}

// Where a child ends: counted in writes of the file layers from the call of KillAt.
struct KillPoint {
  std::int64_t write = 0;  // 1 = the first write from now on; 0 = none (the writes are only counted)
  // False: SIGKILL right before that write. True: the write goes through, and SIGKILL comes at the first
  // removal, rename or cut of a file that follows it (in the commit of a journal: between its syncs and
  // the journal's removal; where the system cannot trap those calls, right before the write).
  bool afterWrite = false;
};

// Counts the writes of the file layers from now on and ends the process at `point`. For a child only
// (the parent may count with a point of write 0). With `files`, the path of each write's file is added
// to it, write by write.
inline void KillAt(KillPoint point, std::vector<std::string>* files = nullptr) {
  child_detail::writtenFiles = files;
  child_detail::writesSeen = 0;
  child_detail::killAfterWrite = point.afterWrite;
  child_detail::killAtWrite = point.write;
  base::SetWriteHookForTests(child_detail::OnWrite);
}

// The writes counted since KillAt.
inline std::int64_t WritesCounted() { return child_detail::writesSeen.load(); }

// Stops counting writes.
inline void StopCountingWrites() {
  base::SetWriteHookForTests(nullptr);
  child_detail::writtenFiles = nullptr;
  child_detail::killAtWrite = 0;
}

}  // namespace testsupport
