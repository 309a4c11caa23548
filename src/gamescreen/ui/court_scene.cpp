#include "gamescreen/ui/court_scene.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include "base/twips.h"
#include "gamescreen/ui/zqdefense_picture.h"
#include "platform/qt_conversions.h"

namespace ui {

namespace {

// A stored colour (red + 256 green + 65536 blue).
using platform::StoredColor;

// One point is 20 twips: the scene's fonts are sized in its own units.
constexpr double kTwipsPerPoint = 20;

// A generic player's picture: a head and shoulders in the position's shade.
void PaintGeneric(QPainter& painter, const QRectF& r, int position) {
  const int shade = 90 + 25 * std::clamp(position, 0, 5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(shade, shade, shade));
  const double head = std::min(r.width(), r.height()) * 0.4;
  painter.drawEllipse(QRectF(r.center().x() - head / 2, r.top() + r.height() * 0.08, head, head));
  painter.drawRoundedRect(
      QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.5, r.width() * 0.7, r.height() * 0.5),
      head / 3, head / 3);
}

void ShapePath(QPainter& painter, const QRectF& r, int shape) {
  if (shape == 3) {
    const double d = std::min(r.width(), r.height());
    painter.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
  } else if (shape == 2) {
    painter.drawEllipse(r);
  } else if (shape == 4 || shape == 5) {
    const double radius = std::min(r.width(), r.height()) / 5;
    painter.drawRoundedRect(r, radius, radius);
  } else {
    painter.drawRect(r);
  }
}

// A tool tip shown as the plain text it is (a name from a league file), its blanks kept.
QString PlainTipText(const std::string& text) {
  if (text.empty()) return {};
  return "<p style='white-space:pre'>" + QString::fromStdString(text).toHtmlEscaped() + "</p>";
}

}  // namespace

void CourtControlItem::Set(const CourtControl& c) {
  if (c.Width != c_.Width || c.Height != c_.Height) prepareGeometryChange();
  // The name under the pointer over a player's picture.
  if (c.ToolTip != c_.ToolTip) setToolTip(PlainTipText(c.ToolTip));
  c_ = c;
  setPos(c.Left, c.Top);
  setZValue(c.Z);
  setVisible(c.Visible && c.Width > 0 && c.Height > 0);
  if (kind_ == Kind::Picture && c.File != loaded_) {
    loaded_ = c.File;
    picture_ = LoadStrategyPicture(c.File);
  }
  update();
}

QRectF CourtControlItem::boundingRect() const {
  return {0, 0, std::max(c_.Width, 0.0), std::max(c_.Height, 0.0)};
}

void CourtControlItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const QRectF r = boundingRect();
  painter->setRenderHint(QPainter::Antialiasing);
  switch (kind_) {
    case Kind::Picture:
      if (!c_.File.empty() && !picture_.isNull()) {
        painter->drawPixmap(r, picture_, QRectF(picture_.rect()));
      } else if (c_.File.empty() && c_.Generic >= 0) {
        PaintGeneric(*painter, r, c_.Generic);
      }
      return;
    case Kind::Shape: {
      const double border = std::max(c_.BorderWidth, 1.0) * base::kTwipsPerPixel;
      painter->setPen(QPen(StoredColor(c_.BorderColor), border));
      painter->setBrush(c_.BackStyle == 1 ? QBrush(StoredColor(c_.BackColor)) : QBrush(Qt::NoBrush));
      ShapePath(*painter, r.adjusted(border / 2, border / 2, -border / 2, -border / 2), c_.Shape);
      return;
    }
    case Kind::Label: {
      if (c_.BackStyle == 1) painter->fillRect(r, StoredColor(c_.BackColor));
      if (c_.BorderStyle != 0) {
        painter->setPen(QPen(StoredColor(c_.ForeColor), base::kTwipsPerPixel));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r);
      }
      if (c_.Caption.empty()) return;
      QFont font(QString::fromStdString(c_.FontName));
      font.setPixelSize(std::max(1, static_cast<int>(c_.FontSize * kTwipsPerPoint)));
      font.setBold(c_.Bold);
      painter->setFont(font);
      painter->setPen(StoredColor(c_.ForeColor));
      // The caption is plain text; a carriage return starts the second line.
      const QString text = QString::fromStdString(c_.Caption).replace('\r', '\n');
      painter->drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
      return;
    }
  }
}

CourtScene::CourtScene(QWidget* parent) : QGraphicsView(parent), scene_(new QGraphicsScene(this)) {
  setObjectName("CourtScene");
  setScene(scene_);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setInteractive(false);
  setFocusPolicy(Qt::NoFocus);
  // The court picture shows through the view.
  setStyleSheet("background: transparent;");
  viewport()->setAutoFillBackground(false);
  setRenderHint(QPainter::Antialiasing);
  scale(1.0 / base::kTwipsPerPixel, 1.0 / base::kTwipsPerPixel);
  using K = CourtControlItem::Kind;
  for (std::size_t j = 1; j <= 5; ++j) {
    oshape_[j] = Add(K::Shape);
    dshape_[j] = Add(K::Shape);
    olab_[j] = Add(K::Label);
    dlab_[j] = Add(K::Label);
    tag_[j] = Add(K::Label);
    ostat_[j] = Add(K::Label);
    dstat_[j] = Add(K::Label);
  }
  for (std::size_t i = 1; i <= 10; ++i) picture_[i] = Add(K::Picture);
  ball_ = Add(K::Shape);
  ballImage_ = Add(K::Picture);
  fastbreak_ = Add(K::Label);
}

CourtControlItem* CourtScene::Add(CourtControlItem::Kind kind) {
  auto* item = new CourtControlItem(kind);
  item->setVisible(false);
  scene_->addItem(item);
  return item;
}

void CourtScene::Draw(const CourtMarkersState& s) {
  const QRectF court(0, 0, std::max(s.CourtPicture.Width, 1.0), std::max(s.CourtPicture.Height, 1.0));
  if (scene_->sceneRect() != court) scene_->setSceneRect(court);
  for (int j = 1; j <= 5; ++j) {
    const auto k = static_cast<std::size_t>(j);
    oshape_[k]->Set(s.OlabShape[j]);
    dshape_[k]->Set(s.DlabShape[j]);
    olab_[k]->Set(s.Olab[j]);
    dlab_[k]->Set(s.Dlab[j]);
    tag_[k]->Set(s.DefendedTag[j]);
    ostat_[k]->Set(s.OStatLabel[j]);
    dstat_[k]->Set(s.DStatLabel[j]);
  }
  for (int i = 1; i <= 10; ++i) picture_[static_cast<std::size_t>(i)]->Set(s.PlayerImage[i]);
  ball_->Set(s.ZqBall);
  ballImage_->Set(s.BallImage);
  fastbreak_->Set(s.FastbreakLabel);
}

}  // namespace ui

namespace ui {

int CourtScene::MarkerAt(const QPoint& at, bool& offense) const {
  const QPointF point = mapToScene(at);
  for (std::size_t j = 1; j <= 5; ++j) {
    for (const bool o : {true, false}) {
      const CourtControlItem* item = o ? olab_[j] : dlab_[j];
      if (item->isVisible() && item->sceneBoundingRect().contains(point)) {
        offense = o;
        return static_cast<int>(j);
      }
    }
  }
  return 0;
}

}  // namespace ui
