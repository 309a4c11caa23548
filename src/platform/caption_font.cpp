#include "platform/caption_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QString>

namespace platform {

QFont CaptionFont() {
  QFont font(kCaptionFamily);
  font.setPointSizeF(kCaptionPoints);
  return font;
}

void UseCaptionFonts() {
  for (const char* named : {"Arial", "Arial Narrow", "MS Sans Serif"}) {
    if (!QFontDatabase::hasFamily(named)) QFont::insertSubstitution(named, kCaptionFamily);
  }
  QApplication::setFont(CaptionFont());
}

}  // namespace platform
