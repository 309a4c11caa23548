#include "dashboard/ui/news_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "program/dashboard_state.h"

namespace {

void Click(QWidget* w, const QPoint& at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

NewsLabel Shown(const std::string& caption, int left, int top, std::int32_t back) {
  NewsLabel l;
  l.Caption = caption;
  l.Left = left;
  l.Top = top;
  l.Width = 1500;
  l.Height = 240;
  l.BackColor = back;
  l.ForeColor = 0xFFFFFF;
  l.Visible = true;
  return l;
}

TEST(NewsViewTest, PaintsTheShownLabelsAndAnswersClicksByName) {
  NewsLabels news;
  news.Slab[3] = Shown("Lions", 300, 300, 0x0000FF);  // 20,20 .. 120,36 in pixels
  news.Slab[4] = Shown("Hidden", 300, 600, 0x00FF00);
  news.Slab[4].Visible = false;
  news.Llab[1] = Shown("Over", 1200, 300, 0xFF0000);  // over the right part of Slab 3
  ui::NewsView view(news);
  view.resize(400, 300);

  EXPECT_EQ(view.LabelAt({30, 25}), "Slab_3");
  EXPECT_EQ(view.LabelAt({100, 25}), "Llab_1");
  EXPECT_EQ(view.LabelAt({30, 45}), "") << "a hidden label";
  EXPECT_EQ(view.LabelRect("Slab_3"), QRect(20, 20, 100, 16));
  EXPECT_TRUE(view.LabelRect("Slab_4").isEmpty());
  EXPECT_TRUE(view.LabelRect("Slab_501").isEmpty());

  // Drawn: the label's background shows where no text is, nothing where no label is.
  const QImage image = view.grab().toImage();
  EXPECT_EQ(QColor(image.pixel(70, 34)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(image.pixel(110, 34)), QColor(0, 0, 255));
  EXPECT_NE(QColor(image.pixel(30, 50)), QColor(0, 255, 0));
  int text = 0;
  for (int x = 20; x < 80; ++x)
    for (int y = 20; y < 36; ++y) text += QColor(image.pixel(x, y)) != QColor(0, 0, 255) ? 1 : 0;
  EXPECT_GT(text, 5) << "the caption is drawn";

  std::vector<QString> clicks;
  QObject::connect(&view, &ui::NewsView::SlabClicked,
                   [&](int i) { clicks.push_back(QString("Slab_%1").arg(i)); });
  QObject::connect(&view, &ui::NewsView::LlabClicked,
                   [&](int i) { clicks.push_back(QString("Llab_%1").arg(i)); });
  Click(&view, {30, 25});
  Click(&view, {100, 25});
  Click(&view, {30, 45});
  EXPECT_EQ(clicks, (std::vector<QString>{"Slab_3", "Llab_1"}));
}

}  // namespace
