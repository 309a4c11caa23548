#include "reports/ui/report_page.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "platform/fixed_font.h"
#include "platform/qt_conversions.h"

namespace ui {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kWheelNotch = 120;

int ToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// Both edges are rounded, so that boxes that touch in twips touch on the screen.
QRect ToPixels(const QRect& twips) {
  const int left = ToPixels(twips.x());
  const int top = ToPixels(twips.y());
  return {left, top, ToPixels(twips.x() + twips.width()) - left, ToPixels(twips.y() + twips.height()) - top};
}

// The band behind a box score's headline and logos.
const QColor kBandColor(255, 224, 192);

}  // namespace

ReportPage::ReportPage(QWidget* parent) : QWidget(parent) {
  setObjectName("ReportPage");
  setAutoFillBackground(false);
  logos_[0].box = QRect(200, 200, 1500, 1410);
  logos_[1].box = QRect(0, 200, 1500, 1410);
}

QFont ReportPage::RowFont(int points) { return platform::FixedColumnFont(points > 0 ? points : 1); }

QFont ReportPage::HeadlineFont() {
  QFont font("Arial");
  font.setPointSize(24);
  font.setBold(true);
  return font;
}

int ReportPage::HeadlineWidth(const QString& caption) {
  return QFontMetrics(HeadlineFont()).horizontalAdvance(caption) * kTwipsPerPixel;
}

void ReportPage::SetRows(const std::array<::ZQSTATREPORT::PageRow, ::ZQSTATREPORT::kPageRows>& rows,
                         int fontPoints, int rowHeight) {
  rows_ = rows;
  fontPoints_ = fontPoints;
  rowHeight_ = rowHeight;
  update();
}

void ReportPage::SetRowLayout(int left, int width, int firstTop) {
  rowLeft_ = left;
  rowWidth_ = width;
  firstRowTop_ = firstTop;
  update();
}

void ReportPage::SetHeader(const reports::PageHeader& header) {
  for (std::size_t i = 0; i < logos_.size(); ++i) {
    const reports::LogoView& view = header.logos[i];
    Logo& logo = logos_[i];
    if (i == 0 || view.width > 0) logo.box = QRect(view.left, view.top, view.width, view.height);
    if (view.show == reports::LogoShow::Hide) {
      logo.visible = false;
    } else if (view.show == reports::LogoShow::Show) {
      QPixmap picture;
      if (picture.load(QString::fromStdString(view.picture))) {
        logo.picture = picture;
        logo.visible = true;
      }
    }
  }
  headline_.visible = header.headline.visible;
  headline_.caption = QString::fromStdString(header.headline.caption);
  headline_.teamLabelLook = header.headline.teamLabelLook;
  headline_.fore =
      header.headline.teamLabelLook ? platform::StoredColor(header.headline.foreColor) : Qt::black;
  headline_.back = platform::StoredColor(header.headline.backColor);
  headline_.left = header.headline.left;
  headline_.top = header.headline.top;
  bandVisible_ = header.band.visible;
  band_ = QRect(header.band.left, header.band.top, header.band.width, header.band.height);
  update();
}

const ::ZQSTATREPORT::PageRow& ReportPage::Row(int k) const {
  return rows_.at(static_cast<std::size_t>(k - 1));
}

QRect ReportPage::RowRect(int k) const {
  return {rowLeft_, firstRowTop_ + (k - 1) * rowHeight_, rowWidth_, rowHeight_};
}

void ReportPage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  if (bandVisible_) {
    painter.setPen(Qt::black);
    painter.setBrush(kBandColor);
    painter.drawRect(ToPixels(band_));
  }
  for (const Logo& logo : logos_)
    if (logo.visible && !logo.picture.isNull()) painter.drawPixmap(ToPixels(logo.box), logo.picture);

  const QFont font = RowFont(fontPoints_);
  for (int k = 1; k <= ::ZQSTATREPORT::kPageRows; ++k) {
    const QRect box = ToPixels(RowRect(k));
    if (box.top() > height()) break;
    const ::ZQSTATREPORT::PageRow& row = Row(k);
    const bool emphasised = row.style.emphasised;
    painter.fillRect(box, emphasised ? Qt::black : Qt::white);
    QFont rowFont = font;
    rowFont.setUnderline(row.style.underlined);
    painter.setFont(rowFont);
    painter.setPen(emphasised ? Qt::white : Qt::black);
    // The text is cut at its row's right edge.
    painter.save();
    painter.setClipRect(box);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QString::fromStdString(row.caption));
    painter.restore();
  }

  if (headline_.visible) {
    painter.setFont(HeadlineFont());
    const QFontMetrics metrics(painter.font());
    const QRect box(ToPixels(headline_.left), ToPixels(headline_.top),
                    metrics.horizontalAdvance(headline_.caption), metrics.height());
    if (headline_.teamLabelLook) {
      painter.setPen(Qt::black);
      painter.setBrush(headline_.back);
      painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    painter.setPen(headline_.fore);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, headline_.caption);
  }
}

void ReportPage::mousePressEvent(QMouseEvent* event) { emit pressed(event->button()); }

void ReportPage::wheelEvent(QWheelEvent* event) {
  wheelAngle_ += event->angleDelta().y();
  const int notches = wheelAngle_ / kWheelNotch;
  if (notches == 0) return;
  wheelAngle_ -= notches * kWheelNotch;
  emit wheelTurned(-notches);  // turning the wheel towards the user moves down the report
}

}  // namespace ui
