#include "platform/choice_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QString>

namespace platform {

QCheckBox* CheckBox(QWidget* parent, const char* name, const char* caption, int x, int y, int w) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(name);
  box->setGeometry(x, y, w, 22);
  return box;
}

QComboBox* DropDown(QWidget* parent, const char* name, const std::vector<std::string>& entries, int x, int y,
                    int w) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setGeometry(x, y, w, 22);
  for (const std::string& e : entries) list->addItem(QString::fromStdString(e));
  list->setCurrentIndex(-1);
  return list;
}

}  // namespace platform
