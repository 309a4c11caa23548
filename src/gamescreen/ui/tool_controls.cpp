#include "gamescreen/ui/tool_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace ui::tool {

namespace {

QString ItemText(const QComboBox* list, int i) { return list->itemText(i); }
QString ItemText(const QListWidget* list, int i) { return list->item(i)->text(); }

template <class L>
bool SameItems(const L* list, const std::vector<std::string>& items) {
  if (list->count() != static_cast<int>(items.size())) return false;
  for (int i = 0; i < list->count(); ++i) {
    if (ItemText(list, i) != Q(items[static_cast<std::size_t>(i)])) return false;
  }
  return true;
}

}  // namespace

QComboBox* Combo(QWidget* parent, const char* name, int x, int y, int w) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setGeometry(x, y, w, 22);
  return c;
}

QListWidget* List(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* l = new QListWidget(parent);
  l->setObjectName(name);
  l->setGeometry(x, y, w, h);
  return l;
}

QLineEdit* Edit(QWidget* parent, const char* name, int maxLength, int x, int y, int w) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(maxLength);
  e->setGeometry(x, y, w, 22);
  return e;
}

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  l->setGeometry(x, y, w, h);
  return l;
}

void Fill(QComboBox* list, const std::vector<std::string>& items, int row) {
  const QSignalBlocker quiet(list);
  if (!SameItems(list, items)) {
    list->clear();
    for (const std::string& t : items) list->addItem(Q(t));
  }
  list->setCurrentIndex(row < list->count() ? row : -1);
}

void Fill(QListWidget* list, const std::vector<std::string>& items, int row) {
  const QSignalBlocker quiet(list);
  if (!SameItems(list, items)) {
    list->clear();
    for (const std::string& t : items) list->addItem(Q(t));
  }
  list->setCurrentRow(row < list->count() ? row : -1);
}

}  // namespace ui::tool
