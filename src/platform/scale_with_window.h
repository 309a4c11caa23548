// Scales every child's geometry and font with its window: positions and sizes are taken when the object is attached (the design size) and multiplied by the
// window's size over that design size on every resize.
#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace platform {

class ScaleWithWindow : public QObject {
  Q_OBJECT
 public:
  // Attach after the window's children are created and placed at their design geometry.
  explicit ScaleWithWindow(QWidget* window);

  // Takes the current geometry of the children as the design again (after controls were added).
  void captureDesign();
  // Applies the scale for the window's current size.
  void apply();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Design {
    QRect geometry;
    qreal pointSize;
  };
  QPointer<QWidget> window_;
  QSize designSize_;
  QHash<QWidget*, Design> design_;
  bool applying_ = false;
};

}  // namespace platform
