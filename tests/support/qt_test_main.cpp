// Runs the window tests under an offscreen QApplication.
#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>
#include <cstdlib>

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  // The threads Qt pooled for its own work (image scaling and the like) end after half a minute idle,
  // whenever that falls; one that ended while the leak check at exit stopped every thread crashed the
  // checker now and then. They are ended and joined here, before it runs.
  QThreadPool::globalInstance()->waitForDone();
  return result;
}
