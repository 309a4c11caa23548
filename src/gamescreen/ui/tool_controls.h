// The controls the films, phrase editor and play analysis windows make beyond the form kit: named
// lists, drop-down lists, text boxes and labels placed in pixels, and the drawing of a list's texts
// with its selection without running its handlers.
#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt_conversions.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace ui::tool {

using platform::Q;

QComboBox* Combo(QWidget* parent, const char* name, int x, int y, int w);
QListWidget* List(QWidget* parent, const char* name, int x, int y, int w, int h);
// A one-line text box that holds at most `maxLength` characters.
QLineEdit* Edit(QWidget* parent, const char* name, int maxLength, int x, int y, int w);
// A label of plain text with an object name.
QLabel* NamedLabel(QWidget* parent, const char* name, const QString& caption, int x, int y, int w,
                   int h = 20);

// Replaces the items when they differ and selects `row` (-1 = none); no handler runs.
void Fill(QComboBox* list, const std::vector<std::string>& items, int row);
void Fill(QListWidget* list, const std::vector<std::string>& items, int row);

// The window of type W that `owner` holds, made on its first opening and kept (hidden) afterwards.
// Without an owner the window is made for this opening and deleted once it is closed.
template <class W, class P>
W& Kept(P& p, QWidget* owner) {
  W* window = owner != nullptr ? owner->findChild<W*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (window == nullptr) {
    window = new W(p, owner);
    if (owner == nullptr) window->setAttribute(Qt::WA_DeleteOnClose);
  }
  return *window;
}

}  // namespace ui::tool
