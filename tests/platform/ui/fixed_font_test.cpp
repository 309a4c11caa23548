#include "platform/fixed_font.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>

namespace {

TEST(FixedColumnFont, IsFixedPitchAtTheSizeAndWeightAskedWhateverTheFamilyResolvesTo) {
  // The application's own face is proportional on most machines: asked for by name, it must give way.
  const QString proportional = QFontInfo(QApplication::font()).family();
  for (const QString& family :
       {QString(platform::kFixedColumnFamily), proportional, QString("DejaVu Sans")}) {
    SCOPED_TRACE(family.toStdString());
    for (const QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
      const QFont font = platform::FixedColumnFont(9, weight, family);
      EXPECT_TRUE(QFontInfo(font).fixedPitch());
      EXPECT_EQ(font.pointSizeF(), 9);
      EXPECT_EQ(font.weight(), weight);
      EXPECT_EQ(font.styleHint(), QFont::TypeWriter);
    }
  }
}

TEST(FixedColumnFont, KeepsTheFamilyWhereItIsFixedPitchAndLeavesAnUnsetSizeToTheWidget) {
  QFont courier(platform::kFixedColumnFamily);
  courier.setStyleHint(QFont::TypeWriter);
  courier.setFixedPitch(true);
  const QFont font = platform::FixedColumnFont();
  if (QFontInfo(courier).fixedPitch()) {
    EXPECT_EQ(font.family(), platform::kFixedColumnFamily);
  } else {
    EXPECT_NE(font.family(), platform::kFixedColumnFamily);
  }
  EXPECT_TRUE(QFontInfo(font).fixedPitch());
  EXPECT_FALSE(font.resolveMask() & QFont::SizeResolved);
}

}  // namespace
