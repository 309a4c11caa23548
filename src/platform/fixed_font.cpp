#include "platform/fixed_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace platform {

namespace {

// The first family of `candidates` in which `font` resolves to a fixed-pitch face; empty for none.
QString FixedFamilyAmong(QFont font, const QStringList& candidates) {
  for (const QString& family : candidates) {
    font.setFamilies({family});
    if (QFontInfo(font).fixedPitch()) return family;
  }
  return {};
}

// The family that stands in for one that is not fixed-pitch: the system's fixed font, else a fixed-pitch
// face the machine has (the "monospace" alias can name a face of two widths). Looked up once.
QString FixedFallbackFamily() {
  static const QString family = [] {
    QFont probe;
    probe.setStyleHint(QFont::TypeWriter);
    probe.setFixedPitch(true);
    const QStringList system = QFontDatabase::systemFont(QFontDatabase::FixedFont).families();
    QString found = FixedFamilyAmong(probe, system);
    if (found.isEmpty()) {
      QStringList known;
      for (const char* name :
           {"DejaVu Sans Mono", "Liberation Mono", "Noto Mono", "Nimbus Mono PS", "Courier"})
        if (QFontDatabase::hasFamily(name)) known << name;
      found = FixedFamilyAmong(probe, known);
    }
    if (found.isEmpty()) {
      QStringList fixed;
      for (const QString& name : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(name)) fixed << name;
      found = FixedFamilyAmong(probe, fixed);
    }
    return found.isEmpty() && !system.isEmpty() ? system.front() : found;
  }();
  return family;
}

}  // namespace

QFont FixedColumnFont(double pointSize, QFont::Weight weight, const QString& family) {
  QFont font(family);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  if (pointSize > 0) font.setPointSizeF(pointSize);
  if (weight != QFont::Normal) font.setWeight(weight);
  if (QFontInfo(font).fixedPitch()) return font;
  // Only the family changes: the size (or its absence) and the weight stay as asked.
  font.setFamilies({FixedFallbackFamily()});
  return font;
}

}  // namespace platform
