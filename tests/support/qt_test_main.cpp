// Runs the window tests under an offscreen QApplication, with the fonts the program sets up at start-up
// (so that what the tests measure does not hang on the faces the machine happens to have).
#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "base/rollback_journal.h"
#include "platform/caption_font.h"
#include "support/library_threads.h"

namespace {

// The threads of this process still running (the main one included).
long RunningThreads() {
  std::error_code error;
  const std::filesystem::directory_iterator tasks("/proc/self/task", error);
  return error ? 0 : static_cast<long>(std::distance(tasks, std::filesystem::directory_iterator()));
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
  // the threads it ends (sound, network lookups), the journals' sync threads are ended and joined, the
  // threads GLib keeps for later work end, and the check waits a little for the threads to be gone.
  QThreadPool::globalInstance()->waitForDone();
  app.reset();
  base::RollbackJournal::EndSyncThreads();
  testsupport::EndLibraryThreads();
  for (int i = 0; i < 100 && RunningThreads() > 1; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // What is still running then is named, for a crash of the check that may follow.
  if (RunningThreads() > 1) {
    std::string names;
    for (const std::string& name : testsupport::ThreadNames()) names += " " + name;
    std::fprintf(stderr, "Threads still running at exit:%s\n", names.c_str());
  }
  // The leak check runs now, while the threads that remain (the speech engine's, GStreamer's device
  // monitor's) wait: the libraries' static destructors after main end some of them, and a thread
  // ending while the check stops the threads crashes it. The check at exit then does not run again.
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
  return result;
}
