#include "reports/ui/box_page_view.h"

#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QWheelEvent>

#include "platform/generic_player_picture.h"
#include "platform/qt_conversions.h"

namespace ui {

namespace {

constexpr double kBoxViewTwips = 15.0;
const QColor kBandColour(255, 224, 192);
constexpr int kLineScoreMargin = 3;  // pixels

QRect Pixels(const graphicalbox::Rect& r, double dx = 0, double dy = 0) {
  const int left = static_cast<int>((r.left + dx) / kBoxViewTwips + 0.5);
  const int top = static_cast<int>((r.top + dy) / kBoxViewTwips + 0.5);
  const int right = static_cast<int>((r.right() + dx) / kBoxViewTwips + 0.5);
  const int bottom = static_cast<int>((r.bottom() + dy) / kBoxViewTwips + 0.5);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Qt::Alignment Aligned(graphicalbox::CellAlign a) {
  switch (a) {
    case graphicalbox::CellAlign::Left:
      return Qt::AlignLeft | Qt::AlignVCenter;
    case graphicalbox::CellAlign::Center:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case graphicalbox::CellAlign::Right:
      break;
  }
  return Qt::AlignRight | Qt::AlignVCenter;
}

// A cell's caption: a carriage return breaks the line.
QString CellText(const std::string& caption) {
  QString text = QString::fromStdString(caption);
  text.replace('\r', '\n');
  return text;
}

void PaintCell(QPainter& painter, const graphicalbox::BoxCell& cell, double dx, double dy,
               bool shrinkToFit = false) {
  const QRect box = Pixels(cell.box, dx, dy);
  painter.fillRect(box, platform::StoredColor(cell.back));
  painter.setFont(BoxPageView::CellFont(cell, shrinkToFit));
  painter.setPen(platform::StoredColor(cell.fore));
  painter.drawText(box, static_cast<int>(Aligned(cell.align)), CellText(cell.caption));
}

}  // namespace

QFont BoxPageView::CellFont(const graphicalbox::BoxCell& cell, bool shrinkToFit) {
  QFont font("Arial");
  font.setPointSizeF(std::max(1.0, cell.fontPoints));
  if (!shrinkToFit) return font;
  const QSize room = Pixels(cell.box).size();
  const QString text = CellText(cell.caption);
  for (double points = font.pointSizeF(); points > 4; points -= 0.5) {
    font.setPointSizeF(points);
    const QSize needs = QFontMetrics(font).size(0, text);
    if (needs.width() <= room.width() && needs.height() <= room.height()) break;
  }
  return font;
}

BoxPageView::BoxPageView(QWidget* parent) : QWidget(parent) {
  setObjectName("BoxPageView");
  SearchText = new QLineEdit(this);
  SearchText->setObjectName("SearchText");
  SearchText->setPlaceholderText(" Enter a player, team, or any phrase. ");
  SearchText->hide();
  connect(SearchText, &QLineEdit::textChanged, this, [this](const QString& t) { emit searchChanged(t); });
}

const QPixmap& BoxPageView::Picture(const std::string& path) {
  auto it = pictures_.find(path);
  if (it == pictures_.end()) {
    QPixmap pixmap;
    pixmap.load(QString::fromStdString(path));
    it = pictures_.emplace(path, pixmap).first;
  }
  return it->second;
}

QPixmap BoxPageView::DefaultArenaPicture() {
  // An arena seen from the stands: the lit roof, the crowd's tiers, the floor with its court lines.
  QPixmap picture(293, 172);
  picture.fill(QColor(30, 30, 40));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  for (int x = 20; x < 293; x += 50) painter.fillRect(x, 8, 14, 5, QColor(255, 250, 210));
  for (int tier = 0; tier < 4; ++tier) {
    const int top = 22 + tier * 16;
    painter.fillRect(0, top, 293, 14, tier % 2 ? QColor(120, 30, 30) : QColor(90, 25, 25));
    for (int x = 3 + (tier % 2) * 4; x < 293; x += 8)
      painter.fillRect(x, top + 3, 4, 6, QColor(200, 170, 140));
  }
  const QPolygon floor({QPoint(0, 172), QPoint(293, 172), QPoint(250, 88), QPoint(43, 88)});
  painter.setBrush(QColor(205, 160, 100));
  painter.drawPolygon(floor);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 2));
  painter.drawPolygon(QPolygon({QPoint(14, 166), QPoint(279, 166), QPoint(242, 94), QPoint(51, 94)}));
  painter.drawLine(146, 94, 146, 166);
  painter.drawEllipse(QPoint(146, 130), 20, 12);
  return picture;
}

void BoxPageView::SetPage(const graphicalbox::BoxPage& page, const reports::PageHeader& header) {
  page_ = page;
  header_ = header;
  if (page_.arenaVisible) {
    const QPixmap& loaded = Picture(page_.arenaPicture);
    if (!loaded.isNull()) arenaShown_ = loaded;
  }
  const graphicalbox::Rect& frame = page_.SearchFrame;
  SearchText->setGeometry(Pixels(frame));
  SearchText->setVisible(page_.searchVisible);
  update();
}

void BoxPageView::SetPictureTop(double top) {
  page_.BoxPicture.top = top;
  update();
}

QPoint BoxPageView::ButtonCentre(int i) const { return Pixels(BoxButton(i).box).center(); }

void BoxPageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  // The header band with the logos and the headline.
  if (header_.band.visible) {
    painter.setPen(Qt::black);
    painter.setBrush(kBandColour);
    painter.drawRect(
        Pixels({static_cast<double>(header_.band.left), static_cast<double>(header_.band.top),
                static_cast<double>(header_.band.width), static_cast<double>(header_.band.height)}));
  }
  for (const reports::LogoView& logo : header_.logos) {
    if (logo.show != reports::LogoShow::Show) continue;
    const QPixmap& picture = Picture(logo.picture);
    if (!picture.isNull())
      painter.drawPixmap(Pixels({static_cast<double>(logo.left), static_cast<double>(logo.top),
                                 static_cast<double>(logo.width), static_cast<double>(logo.height)}),
                         picture);
  }
  if (header_.headline.visible) {
    QFont font("Arial");
    font.setPointSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Centred over the line score's centre, at top 40.
    const graphicalbox::Rect& line = page_.ScoreGrid.box;
    const int centre = static_cast<int>((line.left + line.width / 2) / kBoxViewTwips + 0.5);
    const int top = static_cast<int>(40 / kBoxViewTwips + 0.5);
    painter.drawText(QRect(centre - width(), top, 2 * width(), Pixels(line).top() - top),
                     Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(header_.headline.caption));
  }
  // The line score.
  const graphicalbox::LineScore& grid = page_.ScoreGrid;
  if (grid.visible) {
    const QRect box = Pixels(grid.box);
    painter.fillRect(box, Qt::black);
    double x = grid.box.left;
    QFont font("Arial");
    font.setPointSize(9);
    font.setBold(true);
    painter.setFont(font);
    for (std::size_t c = 0; c < grid.columns.size(); ++c) {
      double y = grid.box.top;
      for (std::size_t r = 0; r < 4; ++r) {
        const QRect cell = Pixels({x, y, grid.widths[c], grid.rowHeights[r]});
        painter.fillRect(cell.adjusted(0, 0, -1, -1), r == 0 ? QColor(64, 64, 64) : QColor(250, 250, 240));
        painter.setPen(r == 0 ? Qt::white : Qt::black);
        // The left-aligned column aligns its scores; its heading stands centred like the others.
        const bool left = c == 0 || (r > 0 && static_cast<int>(c) == grid.leftAlignedColumn);
        const int align =
            static_cast<int>(left ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignHCenter | Qt::AlignVCenter);
        // Text aligned left keeps a grid cell's margin from the cell's left line.
        painter.drawText(left ? cell.adjusted(kLineScoreMargin, 0, 0, 0) : cell, align,
                         QString::fromStdString(grid.columns[c][r]));
        y += grid.rowHeights[r];
      }
      x += grid.widths[c];
    }
  }
  // The drawing area, scrolled inside its window.
  const graphicalbox::Rect& back = page_.BackgroundPicture;
  const QRect area = Pixels(back);
  painter.save();
  painter.setClipRect(area);
  painter.fillRect(area, platform::StoredColor(graphicalbox::kPictureColor));
  const double dx = back.left + page_.BoxPicture.left;
  const double dy = back.top + page_.BoxPicture.top;
  for (int i = 1; i <= page_.TempLong; ++i) {
    const graphicalbox::BoxCell& cell = page_.BoxLabel[static_cast<std::size_t>(i)];
    if (!cell.visible) continue;
    if (cell.box.bottom() + dy < back.top || cell.box.top + dy > back.bottom()) continue;
    PaintCell(painter, cell, dx, dy);
  }
  if (page_.arenaVisible) painter.drawPixmap(Pixels(page_.ArenaImage, dx, dy), arenaShown_);
  if (page_.logoVisible) {
    const QRect logo = Pixels(page_.OvgImage, dx, dy);
    painter.setPen(QColor(120, 60, 0));
    QFont font("Arial");
    font.setPointSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(logo, Qt::AlignCenter, "Ruduvadodu");
  }
  for (int j = 1; j <= graphicalbox::kPhotoSlots; ++j) {
    const graphicalbox::PhotoSlot& slot = page_.photos[static_cast<std::size_t>(j)];
    if (!slot.visible) continue;
    const QRect image = Pixels(slot.image, dx, dy);
    QPixmap picture = slot.picture.empty() ? QPixmap() : Picture(slot.picture);
    if (picture.isNull() && slot.genericPosition >= 1)
      picture = platform::GenericPlayerPicture(slot.genericPosition, image.size().expandedTo(QSize(8, 8)));
    if (!picture.isNull()) painter.drawPixmap(image, picture);
    if (slot.caption.visible) PaintCell(painter, slot.caption, dx, dy, true);
  }
  painter.restore();
  // The tab buttons.
  for (int n = 1; n <= graphicalbox::kBoxTabs; ++n) {
    const graphicalbox::TabButton& b = page_.BoxButton[static_cast<std::size_t>(n)];
    const QRect box = Pixels(b.box);
    painter.fillRect(box, b.chosen ? QColor(Qt::black) : kBandColour);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    QFont font("Arial");
    font.setPointSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(b.chosen ? kBandColour : QColor(Qt::black));
    painter.drawText(box, Qt::AlignCenter, QString::fromStdString(b.caption));
  }
}

void BoxPageView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    emit closeRequested();
    return;
  }
  for (int n = 1; n <= graphicalbox::kBoxTabs; ++n) {
    if (Pixels(BoxButton(n).box).contains(event->position().toPoint())) {
      emit tabClicked(n);
      return;
    }
  }
}

void BoxPageView::wheelEvent(QWheelEvent* event) {
  wheelAngle_ += event->angleDelta().y();
  const int notches = wheelAngle_ / 120;
  if (notches == 0) return;
  wheelAngle_ -= notches * 120;
  emit wheelTurned(-notches);
}

}  // namespace ui
