#include "platform/form_kit.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QTabBar>

namespace platform {

QString CssColor(std::int32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff).name(); }

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h) {
  auto* f = new QGroupBox(caption, parent);
  f->setObjectName(name);
  f->setGeometry(x, y, w, h);
  return f;
}

QLabel* Label(QWidget* parent, const char* caption, int x, int y, int w) {
  auto* l = new QLabel(caption, parent);
  l->setTextFormat(Qt::PlainText);
  l->setGeometry(x, y, w, 20);
  return l;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x, int y, int w) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setGeometry(x, y, w, 26);
  return b;
}

namespace {

// The style of the application with a narrow space beside each tab's caption.
class CompactTabStyle final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) return 10;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

void CompactTabs(QTabBar& bar) {
  auto* style = new CompactTabStyle;
  style->setParent(&bar);
  bar.setStyle(style);
}

}  // namespace platform
