// Windows that one owner keeps and shows again: made on first use as its child, found afterwards.
#pragma once

#include <QWidget>
#include <utility>

namespace platform {

// The one window of class W that `owner` keeps as its direct child, made as W(args..., owner) when it
// has none (yet, or any more).
template <class W, class... Args>
W& KeptChild(QWidget* owner, Args&&... args) {
  if (auto* kept = owner->findChild<W*>(QString(), Qt::FindDirectChildrenOnly)) return *kept;
  return *new W(std::forward<Args>(args)..., owner);
}

// The keeper of the windows a window's commands share with the main window: the top window above
// `w`'s parent, or `w` itself when it has none.
inline QWidget* SharedKeeper(QWidget* w) {
  return w->parentWidget() != nullptr ? w->parentWidget()->window() : w;
}

// The keeper of the windows that are one for the whole run, whichever window opens them: the topmost
// widget above `w` (the main window), or `w` itself when it has no parent.
inline QWidget* RunKeeper(QWidget* w) {
  while (w->parentWidget() != nullptr) w = w->parentWidget();
  return w;
}

}  // namespace platform
