// The dashboard's labels and division leaders' logos as one painted view: it draws what the last paint
// left in NewsLabels (the news panel's Slab labels, the view's Llab labels over them) and answers a
// click on a label with the label's array and index. Labels are named as their arrays name them,
// "Slab_5", "Llab_12", for those who look them up.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <string>

struct NewsLabels;

namespace ui {

// The picture of a logo file the dashboard's helpers accepted: null when it is too large or cannot be
// decoded.
QPixmap LoadDashboardPicture(const std::string& path);
// The picture of a league or team logo file as the main window's logo loader reads it: a JPEG, GIF or
// BMP picture by its contents, whatever its name ends in; null for another kind of file.
QPixmap LoadLogoPicture(const std::string& path);

class NewsView : public QWidget {
  Q_OBJECT
 public:
  // What a view draws and answers clicks on: the news panel's labels and logos, the view area's labels,
  // or both (the view labels over the news labels).
  enum class Layer { All, News, View };

  NewsView(const NewsLabels& news, QWidget* parent = nullptr, Layer layer = Layer::All);

  // The shown label under a point of the view, "" for none; a view label lies over a news label.
  QString LabelAt(const QPoint& point) const;
  // Where label `name` is drawn, in the view's pixels; empty when it is hidden or not a label.
  QRect LabelRect(const QString& name) const;
  // The picture of a division leader's logo as drawn (null while none); for tests.
  QPixmap LeaderImage(int group) const;

  // Draws the labels afresh after a paint (logos reread when their files changed name).
  void Refresh();

 signals:
  void SlabClicked(int index);
  void LlabClicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QPixmap Logo(const std::string& path) const;

  const NewsLabels& news_;
  Layer layer_;
  QString pressed_;  // the label a press began on; a click is a press and release on one label
  mutable QHash<QString, QPixmap> logos_;
};

}  // namespace ui
