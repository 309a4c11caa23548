#include "cards/ui/card_printout.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "platform/fixed_font.h"
#include "platform/print_target.h"
#include "platform/qt_conversions.h"

namespace ui {

namespace {

using ::ZQPrintPlayerCards::CardFont;
using ::ZQPrintPlayerCards::DrawStep;
using ::ZQPrintPlayerCards::PageOrientation;

constexpr double kTwipsPerInch = 1440;

// A page size in twips from the units it is defined in, so that letter stays 12240 x 15840.
QSizeF PageTwips(const QPageSize& size) {
  const QSizeF defined = size.definitionSize();
  switch (size.definitionUnits()) {
    case QPageSize::Inch:
      return defined * kTwipsPerInch;
    case QPageSize::Point:
      return defined * 20.0;
    case QPageSize::Millimeter:
      return defined * (kTwipsPerInch / 25.4);
    default:
      return size.size(QPageSize::Millimeter) * (kTwipsPerInch / 25.4);
  }
}

}  // namespace

::ZQPrintPlayerCards::PaperSize PrinterCardMetrics::Paper(PageOrientation orientation) const {
  const QSizeF twips = PageTwips(printer_.pageLayout().pageSize());
  const double shorter = std::min(twips.width(), twips.height());
  const double longer = std::max(twips.width(), twips.height());
  if (orientation == PageOrientation::Landscape) return {longer, shorter};
  return {shorter, longer};
}

double PrinterCardMetrics::TextWidth(const CardFont& font, const std::string& text) const {
  const QFontMetricsF metrics(CardQFont(font), &printer_);
  return metrics.horizontalAdvance(platform::Q(text)) * kTwipsPerInch / printer_.resolution();
}

double PrinterCardMetrics::LineHeight(const CardFont& font) const {
  const QFontMetricsF metrics(CardQFont(font), &printer_);
  return metrics.lineSpacing() * kTwipsPerInch / printer_.resolution();
}

QFont CardQFont(const CardFont& font) {
  const QFont::Weight weight = font.bold ? QFont::Bold : QFont::Normal;
  QFont f;
  if (QString::fromStdString(font.name).compare("Courier New", Qt::CaseInsensitive) == 0) {
    f = platform::FixedColumnFont(font.size, weight);
  } else {
    f = QFont(QString::fromStdString(font.name));
    f.setPointSizeF(font.size);
    f.setWeight(weight);
  }
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

QImage CardEmblem() {
  QImage image(65, 64, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF ball(2.5, 2, 60, 60);
  painter.setPen(QPen(QColor(60, 30, 10), 2));
  painter.setBrush(QColor(226, 112, 30));
  painter.drawEllipse(ball);
  // The seams: one across, one down and two arcs.
  const QPointF c = ball.center();
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(QPointF(ball.left(), c.y()), QPointF(ball.right(), c.y()));
  painter.drawLine(QPointF(c.x(), ball.top()), QPointF(c.x(), ball.bottom()));
  painter.drawArc(QRectF(ball.left() - 22, ball.top() + 6, 44, 48), -60 * 16, 120 * 16);
  painter.drawArc(QRectF(ball.right() - 22, ball.top() + 6, 44, 48), 120 * 16, 120 * 16);
  return image;
}

CardPrintout PrintCardSteps(const std::vector<DrawStep>& steps, platform::PrintTarget& target) {
  CardPrintout out;
  QPrinter& printer = target.Printer();
  const double scale = printer.resolution() / kTwipsPerInch;
  const QImage emblem = CardEmblem();
  // Printed to one file that each job would replace, the documents go into it one after another.
  const bool oneFile = target.JobsShareFile();
  QPainter painter;
  bool open = false;       // a job has begun on the printer
  bool pageEnded = false;  // the open job's last document has ended; the next one goes on a new page
  int ended = 0;           // documents of the open job that have ended
  const auto endJob = [&] {
    const int documents = ended + (pageEnded ? 0 : 1);
    open = pageEnded = false;
    ended = 0;
    const bool finished = painter.end();
    if (!finished || printer.printerState() == QPrinter::Error) return false;
    out.jobs += documents;
    return true;
  };
  for (const DrawStep& step : steps) {
    if (step.kind == DrawStep::Kind::Orientation) {
      if (!open || pageEnded)
        printer.setPageOrientation(step.orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                                  : QPageLayout::Portrait);
      continue;
    }
    if (step.kind == DrawStep::Kind::EndDocument) {
      if (!open || pageEnded) continue;
      if (oneFile) {
        ++ended;
        pageEnded = true;
      } else if (!endJob()) {
        return out;
      }
      continue;
    }
    if (!open) {
      target.BeforeJob(out.jobs + 1);
      if (!painter.begin(&printer)) return out;
      open = true;
    } else if (pageEnded) {
      if (!printer.newPage()) {
        painter.end();
        return out;
      }
      pageEnded = false;
    }
    const QRectF box(step.x * scale, step.y * scale, step.width * scale, step.height * scale);
    if (step.kind == DrawStep::Kind::Text) {
      const QFont font = CardQFont(step.font);
      painter.setFont(font);
      const QFontMetricsF metrics(font, &printer);
      painter.drawText(QPointF(box.left(), box.top() + metrics.ascent()), platform::Q(step.text));
    } else if (step.picture == ::ZQPrintPlayerCards::CardPicture::Emblem) {
      painter.drawImage(box, emblem);
    } else {
      QImage photo;
      if (photo.load(platform::Q(step.path)) && !photo.isNull()) painter.drawImage(box, photo);
    }
  }
  if (open && !endJob()) return out;
  out.finished = true;
  return out;
}

}  // namespace ui
