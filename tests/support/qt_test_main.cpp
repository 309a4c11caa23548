// Runs the window tests under an offscreen QApplication, with the fonts the program sets up at start-up
// (so that what the tests measure does not hang on the faces the machine happens to have).
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QThreadPool>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include "base/rollback_journal.h"
#include "platform/caption_font.h"

namespace {

// The threads of this process still running (the main one included).
long RunningThreads() {
  std::error_code error;
  const std::filesystem::directory_iterator tasks("/proc/self/task", error);
  return error ? 0 : static_cast<long>(std::distance(tasks, std::filesystem::directory_iterator()));
}

// The names of the threads other than the main one, each after a blank.
std::string ThreadNames() {
  std::string names;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    if (task.path().filename() == std::to_string(::getpid())) continue;
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    names += " " + name;
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  auto app = std::make_unique<QApplication>(argc, argv);
  platform::UseCaptionFonts();
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  // The leak check at exit stops every thread, and a thread ending meanwhile crashed the checker now
  // and then. The threads Qt pooled for its own work are ended and joined, the application goes with
  // the threads it ends (sound, network lookups), the journals' sync threads are ended and joined, and
  // the check waits a little for the threads to be gone.
  QThreadPool::globalInstance()->waitForDone();
  app.reset();
  base::RollbackJournal::EndSyncThreads();
  for (int i = 0; i < 100 && RunningThreads() > 1; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // What is still running then is named, for a crash of the check that may follow.
  if (RunningThreads() > 1) std::fprintf(stderr, "Threads still running at exit:%s\n", ThreadNames().c_str());
  return result;
}
