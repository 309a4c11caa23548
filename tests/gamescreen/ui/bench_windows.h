// Helpers of the bench window tests: a user-coached game with a dead ball for the visitors, and
// acting on a modal window once its loop runs.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "base/scripted_prompts.h"
#include "gamescreen/bench/bench_game.h"
#include "program/program.h"

namespace bench_windows_test {

using bench_test::BenchGameTest;
using bench_test::Ix;

// Acts on the first visible top-level window of type W once the modal loop runs.
template <class W>
inline void WhenShown(std::function<void(W&)> act) {
  QTimer::singleShot(0, [act] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* window = qobject_cast<W*>(w); window != nullptr && window->isVisible()) {
        act(*window);
        return;
      }
    }
  });
}

// Chooses the item with text `text` in a list as the user does.
inline void Choose(QComboBox* list, const QString& text) {
  const int row = list->findText(text);
  ASSERT_GE(row, 0) << text.toStdString();
  list->setCurrentIndex(row);
  emit list->activated(row);
}

inline QStringList Items(const QComboBox* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}

class BenchWindowsTest : public BenchGameTest {
 protected:
  BenchWindowsTest() {
    auto owned = std::make_unique<base::ScriptedPrompts>();
    prompts = owned.get();
    p.prompts = std::move(owned);
    for (int j = 1; j <= 5; ++j) court(Side::Visitor, j) = j;
    deadBall(Side::Visitor);
  }
  base::ScriptedPrompts* prompts = nullptr;
};

}  // namespace bench_windows_test
