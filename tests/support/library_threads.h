// The threads that libraries under the window tests keep waiting for later work, and their end before
// the leak check at exit, which stops every thread: one that ends by itself meanwhile can crash it.
#pragma once

#include <glib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace testsupport {

// The names of this process's threads other than the main one.
inline std::vector<std::string> ThreadNames() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    if (task.path().filename() == std::to_string(::getpid())) continue;
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    names.push_back(name);
  }
  return names;
}

// GLib keeps a thread whose work is done (GStreamer's streaming thread of a pipeline that stopped, for
// one) for later work, and ends it by itself 15 seconds after: from now on such a thread ends at once.
inline void EndLibraryThreads() { g_thread_pool_set_max_unused_threads(0); }

}  // namespace testsupport
