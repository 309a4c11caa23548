// The court's markers, ball, captions, tags, name labels and pictures, drawn on a graphics scene whose
// units are twips (the view shows it at one pixel per 15 twips). The items are made once and each
// drawing updates them from the court markers state as the placement left it.
#pragma once

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPixmap>
#include <array>
#include <string>
#include <vector>

#include "program/court_markers_state.h"

class QGraphicsScene;

namespace ui {

// One court control on the scene: a label (caption on an optional fill), a shape or a picture.
class CourtControlItem final : public QGraphicsItem {
 public:
  enum class Kind { Label, Shape, Picture };
  explicit CourtControlItem(Kind kind) : kind_(kind) {}
  // Takes the control's place, look, drawing order and tool tip; a picture loads its file when it
  // changes.
  void Set(const CourtControl& c);
  const CourtControl& Control() const { return c_; }
  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  Kind kind_;
  CourtControl c_;
  std::string loaded_;  // the picture file last loaded
  QPixmap picture_;
};

class CourtScene final : public QGraphicsView {
 public:
  explicit CourtScene(QWidget* parent);
  // Sizes the scene to the court picture and updates every item from `s`.
  void Draw(const CourtMarkersState& s);
  // The items of the offense and defence name labels by court slot 1..5, and of the ball.
  const CourtControlItem& OffenseMarker(int slot) const { return *olab_[static_cast<std::size_t>(slot)]; }
  const CourtControlItem& DefenseMarker(int slot) const { return *dlab_[static_cast<std::size_t>(slot)]; }
  const CourtControlItem& Ball() const { return *ball_; }
  const CourtControlItem& FastbreakBanner() const { return *fastbreak_; }
  // The item of player picture 1..10.
  const CourtControlItem& Picture(int i) const { return *picture_[static_cast<std::size_t>(i)]; }
  // The shown name label under a viewport point: its court slot 1..5 (0 for none), and whether it is an
  // offense marker.
  int MarkerAt(const QPoint& at, bool& offense) const;

 private:
  CourtControlItem* Add(CourtControlItem::Kind kind);

  QGraphicsScene* scene_;
  std::array<CourtControlItem*, 6> olab_{}, dlab_{}, oshape_{}, dshape_{}, tag_{}, ostat_{}, dstat_{};
  std::array<CourtControlItem*, 11> picture_{};
  CourtControlItem* ball_ = nullptr;
  CourtControlItem* ballImage_ = nullptr;
  CourtControlItem* fastbreak_ = nullptr;
};

}  // namespace ui
