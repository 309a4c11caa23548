// The report viewer's page: the 100 text rows (StatLabel 1..100) in a fixed-pitch font, the headline,
// the team logos and the header band, painted in one view. Positions and sizes are kept in twips.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>

#include "reports/report_header.h"
#include "reports/report_viewer.h"

namespace ui {

class ReportPage : public QWidget {
  Q_OBJECT
 public:
  explicit ReportPage(QWidget* parent = nullptr);

  // A team logo box (TeamImage 1 and 2): designed 1500 wide and 1410 high.
  struct Logo {
    bool visible = false;
    QPixmap picture;
    QRect box;  // twips
  };
  struct Headline {
    bool visible = false;
    QString caption;
    bool teamLabelLook = false;  // opaque and framed; otherwise black on a transparent background
    QColor fore = Qt::black;     // with the team label's look: its text and background colours
    QColor back = Qt::white;
    int left = 0, top = 200;  // twips
  };

  // The rows' text, style and font; the layout stays as the last fresh draw left it.
  void SetRows(const std::array<::ZQSTATREPORT::PageRow, ::ZQSTATREPORT::kPageRows>& rows, int fontPoints,
               int rowHeight);
  // The rows' left edge, width and the first row's top (twips); the rows touch.
  void SetRowLayout(int left, int width, int firstTop);
  // The headline, logos and band of a fresh draw. A logo picture that cannot be read leaves the box as
  // it was.
  void SetHeader(const reports::PageHeader& header);

  const ::ZQSTATREPORT::PageRow& Row(int k) const;  // StatLabel(k), k = 1..100
  QRect RowRect(int k) const;                       // twips
  int RowFontPoints() const { return fontPoints_; }
  const Logo& TeamImage(int i) const { return logos_[static_cast<std::size_t>(i - 1)]; }
  const Headline& HeadlineLabel() const { return headline_; }
  bool HeaderShapeVisible() const { return bandVisible_; }
  QRect HeaderShape() const { return band_; }

  // The rows' font and the headline's (Arial, 24 points, bold).
  static QFont RowFont(int points);
  static QFont HeadlineFont();
  // The width of the headline with `caption`, in twips.
  static int HeadlineWidth(const QString& caption);

 signals:
  // A mouse button pressed on the page (on a row or on the space around the rows).
  void pressed(Qt::MouseButton button);
  // The mouse wheel turned by `notches` (positive: towards the end of the report).
  void wheelTurned(int notches);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  std::array<::ZQSTATREPORT::PageRow, ::ZQSTATREPORT::kPageRows> rows_{};
  int fontPoints_ = 14;
  int rowHeight_ = 366;
  int rowLeft_ = 100, rowWidth_ = 0, firstRowTop_ = 60;
  std::array<Logo, 2> logos_;
  Headline headline_;
  bool bandVisible_ = false;
  QRect band_;
  int wheelAngle_ = 0;
};

}  // namespace ui
