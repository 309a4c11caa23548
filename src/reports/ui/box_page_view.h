// The report viewer's graphical box score: the header band with the teams' logos and the headline, the
// line score (ScoreGrid), the eight tab buttons (BoxButton 1..8) and the scrolled drawing area with its
// cells (BoxLabel 1..5000), the leaders' photos, the arena picture and the logo, painted in one view.
// The film search box (SearchText) is a child line edit. Positions are kept in twips.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <map>
#include <string>

#include "reports/graphicalbox/box_page.h"
#include "reports/report_header.h"

class QLineEdit;

namespace ui {

class BoxPageView : public QWidget {
  Q_OBJECT
 public:
  explicit BoxPageView(QWidget* parent = nullptr);

  // Shows `page` (and the header of its report); the pictures it names are loaded once each.
  void SetPage(const graphicalbox::BoxPage& page, const reports::PageHeader& header);
  // Moves the drawing area to its scrolled top (twips, 0 or less).
  void SetPictureTop(double top);

  const graphicalbox::BoxPage& Page() const { return page_; }
  // The picture the arena image holds: the built-in arena until a picture file loads, then the last
  // one that loaded (a file that does not load as a picture leaves it as it was).
  const QPixmap& ArenaShown() const { return arenaShown_; }
  // The built-in arena picture, 293 by 172 pixels.
  static QPixmap DefaultArenaPicture();
  const reports::PageHeader& Header() const { return header_; }
  const graphicalbox::BoxCell& BoxLabel(int i) const {
    return page_.BoxLabel.at(static_cast<std::size_t>(i));
  }
  const graphicalbox::TabButton& BoxButton(int i) const {
    return page_.BoxButton.at(static_cast<std::size_t>(i));
  }
  // The centre of tab button `i` in the view's pixels, for a click.
  QPoint ButtonCentre(int i) const;
  // The font a cell's caption is painted in: Arial of the cell's size or, with `shrinkToFit` (the
  // photos' captions, whose size follows the page's and not their photo's), the largest size up to that
  // in which its lines fit its box.
  static QFont CellFont(const graphicalbox::BoxCell& cell, bool shrinkToFit);

  QLineEdit* SearchText = nullptr;

 signals:
  void tabClicked(int index);
  void closeRequested();
  void searchChanged(const QString& text);
  void wheelTurned(int notches);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  const QPixmap& Picture(const std::string& path);

  graphicalbox::BoxPage page_;
  reports::PageHeader header_;
  std::map<std::string, QPixmap> pictures_;
  QPixmap arenaShown_ = DefaultArenaPicture();
  int wheelAngle_ = 0;
};

}  // namespace ui
