#include "reports/ui/report_printout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "platform/fixed_font.h"
#include "reports/report_viewer.h"

namespace ui {

QFont PrinterFont(int points) { return platform::FixedColumnFont(points); }

Printout PrintReport(const Program& p, QPrinter& printer) {
  Printout out;
  out.font = PrinterFont(::ZQSTATREPORT::PrintFontPoints(p));
  QPainter painter;
  if (!painter.begin(&printer)) return out;  // the printer cannot be used: nothing printed

  QFont bold = out.font;
  bold.setBold(true);
  QFont boldUnderlined = bold;
  boldUnderlined.setUnderline(true);
  const QFontMetrics metrics(out.font, &printer);
  out.lineSpacing = std::max(1, metrics.lineSpacing());
  const int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
  const int linesPerPage = std::max(1, pageHeight / out.lineSpacing);

  int y = 0;
  for (const ::ZQSTATREPORT::PrintLine& line : ::ZQSTATREPORT::PrintLines(p)) {
    if (out.pages.empty() || static_cast<int>(out.pages.back().size()) == linesPerPage) {
      if (!out.pages.empty()) printer.newPage();
      out.pages.emplace_back();
      y = 0;
    }
    const PrintedLine printed{QString::fromStdString(line.text), line.style};
    out.pages.back().push_back(printed);
    painter.setFont(!line.style.emphasised ? out.font : line.style.underlined ? boldUnderlined : bold);
    painter.drawText(0, y + metrics.ascent(), printed.text);
    y += out.lineSpacing;
  }
  painter.end();
  return out;
}

}  // namespace ui
