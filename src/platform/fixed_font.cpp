#include "platform/fixed_font.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace platform {

QFont FixedColumnFont(double pointSize, QFont::Weight weight, const QString& family) {
  QFont font(family);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  if (pointSize > 0) font.setPointSizeF(pointSize);
  if (weight != QFont::Normal) font.setWeight(weight);
  if (QFontInfo(font).fixedPitch()) return font;
  // Only the family changes: the size (or its absence) and the weight stay as asked.
  font.setFamilies(QFontDatabase::systemFont(QFontDatabase::FixedFont).families());
  return font;
}

}  // namespace platform
