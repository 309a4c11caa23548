// Printing the loaded report: Courier New (or the system's fixed-pitch face where it is missing) of 9
// points, 8 when a line passes 70 characters, one printer line per report line with a one-blank margin,
// headings bold or bold and underlined, a new page when one is full.
#pragma once

#include <QFont>
#include <QString>
#include <vector>

#include "reports/report_styles.h"

class QPrinter;
struct Program;

namespace ui {

struct PrintedLine {
  QString text;
  reports::LineStyle style;  // emphasised: bold
};

struct Printout {
  QFont font;
  int lineSpacing = 0;  // device pixels
  std::vector<std::vector<PrintedLine>> pages;
};

// The printer font of `points` points.
QFont PrinterFont(int points);

// Prints the loaded report on `printer` (no dialog) and returns what went on each page.
Printout PrintReport(const Program& p, QPrinter& printer);

}  // namespace ui
