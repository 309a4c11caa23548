// The printed player cards on a printer: the printer's measures for the card layouts, and the layouts'
// draw steps painted on it, each document a print job of its own, or the pages after the one before when
// the printer writes one file.
#pragma once

#include <QFont>
#include <QImage>
#include <string>
#include <vector>

#include "cards/print/card_page.h"

class QPrinter;

namespace platform {
class PrintTarget;
}

namespace ui {

// The measures of the printer in twips, fonts at their point sizes on its resolution.
class PrinterCardMetrics final : public ::ZQPrintPlayerCards::CardMetrics {
 public:
  explicit PrinterCardMetrics(QPrinter& printer) : printer_(printer) {}
  ::ZQPrintPlayerCards::PaperSize Paper(::ZQPrintPlayerCards::PageOrientation orientation) const override;
  double TextWidth(const ::ZQPrintPlayerCards::CardFont& font, const std::string& text) const override;
  double LineHeight(const ::ZQPrintPlayerCards::CardFont& font) const override;

 private:
  QPrinter& printer_;
};

// The card font on this platform (Courier New through the fixed-column font).
QFont CardQFont(const ::ZQPrintPlayerCards::CardFont& font);
// The window's emblem: a basketball of 65 x 64 pixels on a transparent ground.
QImage CardEmblem();

struct CardPrintout {
  int jobs = 0;           // documents that went to the printer whole
  bool finished = false;  // every document did; false when a job could not begin or ended in error
};

// Paints `steps` on the target's printer; a photo that cannot be read is left out of its card.
CardPrintout PrintCardSteps(const std::vector<::ZQPrintPlayerCards::DrawStep>& steps,
                            platform::PrintTarget& target);

}  // namespace ui
