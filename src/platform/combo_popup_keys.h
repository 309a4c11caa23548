// Enter on an open drop-down list chooses the item and closes the list, and does nothing more. The list
// takes the key as the platform delivers it to the window beneath (the shortcut check first, then the
// key press): the list closes on the first, and the key press then reaches the closed drop-down, which
// hands it on to its window, whose default button it would press. Installed once on the application as
// the application starts (and by InstallComboPopupEnter, which does nothing when it is there already), so
// that the rule holds for every drop-down of every window.
#pragma once

#include <QObject>

class QEvent;

namespace platform {

class ComboPopupEnter : public QObject {
 public:
  explicit ComboPopupEnter(QObject* parent = nullptr) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool chosenInList_ = false;  // the Enter being delivered closed a drop-down's list
};

// The filter on the running application, once.
void InstallComboPopupEnter();

}  // namespace platform
