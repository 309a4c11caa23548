#include "platform/combo_popup_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace platform {

namespace {

bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// Whether the open popup is a drop-down's list (its container stands in the drop-down).
bool ComboListOpen() {
  for (QWidget* w = QApplication::activePopupWidget(); w != nullptr; w = w->parentWidget())
    if (qobject_cast<QComboBox*>(w) != nullptr) return true;
  return false;
}

}  // namespace

bool ComboPopupEnter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    if (IsEnter(*static_cast<QKeyEvent*>(event)) && ComboListOpen()) chosenInList_ = true;
  } else if (event->type() == QEvent::KeyPress) {
    const bool enter = IsEnter(*static_cast<QKeyEvent*>(event));
    // The key press of the Enter that the list took: swallowed once its list has closed; while the
    // list is still open, the list takes it itself.
    if (chosenInList_ && enter && QApplication::activePopupWidget() == nullptr) {
      chosenInList_ = false;
      return true;
    }
    chosenInList_ = false;
  }
  return QObject::eventFilter(watched, event);
}

void InstallComboPopupEnter() {
  static const QString kName = QStringLiteral("ComboPopupEnter");
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || app->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly) != nullptr) return;
  auto* filter = new ComboPopupEnter(app);
  filter->setObjectName(kName);
  app->installEventFilter(filter);
}

}  // namespace platform

namespace {

void InstallComboPopupEnterAtStart() { platform::InstallComboPopupEnter(); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallComboPopupEnterAtStart)
