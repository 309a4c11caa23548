#include "reports/ui/box_page_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <memory>
#include <string>

#include "base/index.h"
#include "dashboard/season_aggregates.h"
#include "postgame/box_tools.h"
#include "reports/report_viewer.h"
#include "reports/ui/report_page.h"
#include "reports/ui/zqstatreport.h"
#include "storage/builtin_phrases.h"
#include "storage/report_output/report_kind.h"
#include "support/drawn_image.h"
#include "support/fixture_league.h"

namespace {

using base::Ix;

void Click(QWidget* widget, Qt::MouseButton button, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), widget->mapToGlobal(QPointF(at)), button, button,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), widget->mapToGlobal(QPointF(at)), button,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
  QApplication::processEvents();
}

// A game of the fixture league written as its box score and shown by the report viewer.
class BoxPageViewTest : public fixture_league::FixtureLeagueTest {
 protected:
  BoxPageViewTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    ZQMAINMENU::LoadPlayerTable(p);
    // The settings the tests save go to the test's own folder, not to the shipped data.
    p.folders.ProgramFolder = root.path();
    p.session.game.GameOver = true;
    p.session.game.Period = 4;
    for (int place = 1; place <= 5; ++place) {
      for (Side side : kSides) {
        StatLine s{};
        s.FieldGoalsMade = static_cast<std::int16_t>(3 + place);
        s.FieldGoalsAttempted = static_cast<std::int16_t>(9 + place);
        s.Rebounds = static_cast<std::int16_t>(place);
        player(side, place).Stats[kGameSet] = s;
        p.session.game.PlayingTime[side][Ix(place)] = 28800;
      }
    }
    p.session.game.Score[Side::Visitor] = 60;
    p.session.game.Score[Side::Home] = 55;
    p.session.possession.BoxFileName = "TempBox";
    ZQBOXTOOLS::SaveBoxScore(p, ZQBOXTOOLS::WriteBoxScoreText(p));
    p.reports.ReportType = ReportKind::BoxScore;
    p.settings.QXsetup.BoxViewMarker = 222;
    p.settings.QXsetup.BoxViewTab = 2;
  }

  ui::ZQSTATREPORT& Open() {
    viewer = std::make_unique<ui::ZQSTATREPORT>(p);
    viewer->resize(1000, 700);
    viewer->show();
    QApplication::processEvents();
    return *viewer;
  }

  std::unique_ptr<ui::ZQSTATREPORT> viewer;
};

TEST_F(BoxPageViewTest, ABoxScoreOpensAsTheGraphicalPageAndItsTabsSwitchByAClick) {
  ui::ZQSTATREPORT& w = Open();
  ASSERT_TRUE(w.BoxView->isVisible());
  EXPECT_FALSE(w.StatPage->isVisible());
  EXPECT_EQ(p.reports.BoxPictureShown, 1);
  EXPECT_TRUE(testsupport::Drawn(w.BoxView->grab().toImage()));
  const ui::BoxPageView& view = *w.BoxView;
  EXPECT_EQ(view.BoxButton(1).caption, "Complete");
  EXPECT_TRUE(view.BoxButton(2).chosen);
  EXPECT_GT(view.Page().TempLong, 20);
  EXPECT_TRUE(view.BoxLabel(1).visible);

  Click(w.BoxView, Qt::LeftButton, view.ButtonCentre(1));
  EXPECT_TRUE(view.BoxButton(1).chosen);
  EXPECT_EQ(p.settings.QXsetup.BoxViewTab, 1);
  EXPECT_EQ(p.reports.BoxTabCaption, "Complete");
  bool shooting = false;
  for (int i = 1; i <= view.Page().TempLong; ++i)
    shooting = shooting || view.BoxLabel(i).caption == " Shooting";
  EXPECT_TRUE(shooting) << "the complete view holds the team block";

  // The scroll bar moves the drawing area by 300 twips a step.
  if (w.VScroll1->maximum() > 1) {
    w.VScroll1->setValue(2);
    EXPECT_EQ(view.Page().BoxPicture.top, -300);
  }
  // The film tab tells that the league saved no film, and shows the search box.
  Click(w.BoxView, Qt::LeftButton, view.ButtonCentre(8));
  EXPECT_EQ(view.BoxLabel(1).caption, "Not available. Check league rules to verify game films are saved.");
  EXPECT_TRUE(w.BoxView->SearchText->isVisible());

  // The font menu redraws the page.
  w.LargeFontMenu->trigger();
  EXPECT_EQ(p.settings.QXsetup.BoxFontSize, 2);

  // The arena picture: a file that does not load as a picture shows the built-in arena the first
  // time, afterwards the last arena picture that loaded.
  p.folders.ArenasFolder = root.path() + "/";
  QImage red(40, 20, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString(root.path() + "/ab.jpg"), "JPG"));
  QFile text(QString::fromStdString(root.path() + "/no.bmp"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a picture");
  text.close();
  TeamRecord& home = teamOf(Side::Home);
  const auto redShown = [&] {
    const QColor c(view.ArenaShown().toImage().pixel(20, 10));
    return c.red() > 200 && c.green() < 60;
  };
  const QImage builtIn = ui::BoxPageView::DefaultArenaPicture().toImage();
  const struct {
    const char* name;
    int tab;
    bool red;
  } arenas[] = {{"no.bmp", 2, false}, {"  ab.jpg", 1, true}, {"no.bmp", 2, true}};
  for (const auto& a : arenas) {
    home.ArenaPicture = a.name;
    Click(w.BoxView, Qt::LeftButton, view.ButtonCentre(a.tab));
    EXPECT_TRUE(view.Page().arenaVisible) << a.name;
    EXPECT_EQ(redShown(), a.red) << a.name;
    if (!a.red) {
      EXPECT_EQ(view.ArenaShown().toImage(), builtIn);
    }
  }

  // A right click closes the viewer.
  Click(w.BoxView, Qt::RightButton, QPoint(400, 300));
  EXPECT_FALSE(w.isVisible());
}

// On the box page the scroll bar reaches 50 twips (3 pixels) below the window's body.
TEST_F(BoxPageViewTest, TheBoxPagesScrollBarIsFiftyTwipsTallerThanTheWindow) {
  ui::ZQSTATREPORT& w = Open();
  ASSERT_TRUE(w.BoxView->isVisible());
  EXPECT_EQ(w.VScroll1->height(), w.Body->height() + 3);
}

// Over the box picture the wheel moves the wheel list, whose 51 entries spread over the whole scroll
// range; each scroll position is the page's top line and moves the picture 300 twips a step.
TEST_F(BoxPageViewTest, TheWheelOverTheBoxPictureScrollsThroughTheWheelList) {
  ui::ZQSTATREPORT& w = Open();
  ASSERT_TRUE(w.BoxView->isVisible());
  const int maximum = w.VScroll1->maximum();
  ASSERT_GT(maximum, 1);
  QWheelEvent notch(QPointF(400, 300), w.BoxView->mapToGlobal(QPointF(400, 300)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  for (int entry = 1; entry <= 2; ++entry) {
    QApplication::sendEvent(w.BoxView, &notch);
    const int position = std::max(1, maximum * entry / std::min(maximum, 50));
    EXPECT_EQ(w.WheelList->currentIndex(), entry);
    EXPECT_EQ(w.VScroll1->value(), std::min(position, maximum));
    EXPECT_EQ(w.TopLine, w.VScroll1->value());
    EXPECT_EQ(p.reports.ReportScrolled, 1);
    EXPECT_EQ(w.BoxView->Page().BoxPicture.top,
              ZQSTATREPORT::BoxPictureTop(w.VScroll1->value(),
                                          static_cast<int>(w.BoxView->Page().BoxPicture.height),
                                          static_cast<int>(w.BoxView->Page().BackgroundPicture.height)));
  }
}

// The viewer as a 1600 x 1000 desktop shows it: 0.93 of the screen's width, 0.92 of its height.
ui::ZQSTATREPORT& OpenOnAWideDesktop(Program& p, std::unique_ptr<ui::ZQSTATREPORT>& viewer) {
  viewer = std::make_unique<ui::ZQSTATREPORT>(p);
  viewer->resize(1488, 920);
  viewer->show();
  QApplication::processEvents();
  return *viewer;
}

// The line score's period headings stand centred over their columns, the last period's too.
TEST_F(BoxPageViewTest, TheLineScoresPeriodHeadingsStandCentredOverTheirColumns) {
  const ui::BoxPageView& view = *OpenOnAWideDesktop(p, viewer).BoxView;
  const graphicalbox::LineScore& grid = view.Page().ScoreGrid;
  ASSERT_EQ(grid.columns.size(), 6u);
  ASSERT_EQ(grid.columns[4][0], "4");

  // The middle of the heading's white text in each period's heading cell, against the cell's middle.
  const QImage image = viewer->BoxView->grab().toImage();
  const auto pixels = [](double twips) { return static_cast<int>(twips / 15 + 0.5); };
  double left = grid.box.left;
  for (std::size_t c = 0; c + 1 < grid.columns.size(); ++c) {
    const double right = left + grid.widths[c];
    if (c >= 1) {
      const int x0 = pixels(left), x1 = pixels(right) - 1;
      const int y0 = pixels(grid.box.top), y1 = pixels(grid.box.top + grid.rowHeights[0]) - 1;
      long sum = 0, count = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
          if (QColor(image.pixel(x, y)).lightness() > 200) {
            sum += x;
            ++count;
          }
      ASSERT_GT(count, 0) << "heading " << grid.columns[c][0];
      EXPECT_NEAR(static_cast<double>(sum) / count, (x0 + x1) / 2.0, 2.0) << "heading " << grid.columns[c][0];
    }
    left = right;
  }
}

// The headline stands centred over the line score, which stands left of the window's middle by the
// scroll bar's width.
TEST_F(BoxPageViewTest, TheHeadlineStandsCentredOverTheLineScore) {
  const ui::BoxPageView& view = *Open().BoxView;
  ASSERT_TRUE(view.Header().headline.visible);
  const graphicalbox::LineScore& grid = view.Page().ScoreGrid;
  const QImage image = viewer->BoxView->grab().toImage();
  const auto pixels = [](double twips) { return static_cast<int>(twips / 15 + 0.5); };
  // The dark pixels of the headline's text, between its top and the line score, across the view.
  long sum = 0, count = 0;
  for (int y = pixels(40) + 1; y < pixels(grid.box.top) - 1; ++y)
    for (int x = pixels(grid.box.left); x < pixels(grid.box.right()); ++x)
      if (QColor(image.pixel(x, y)).lightness() < 100) {
        sum += x;
        ++count;
      }
  ASSERT_GT(count, 0);
  const double centre = grid.box.left + grid.box.width / 2;
  EXPECT_NE(pixels(centre), view.width() / 2) << "the line score stands off the view's middle";
  EXPECT_NEAR(static_cast<double>(sum) / count, centre / 15, 3.0);
}

// The leaders' photos stand centred under their team's picture, the visitors' column 50 twips to the
// left of the centre, wherever that puts them on a wide desktop.
TEST_F(BoxPageViewTest, TheLeadersPhotosStandUnderTheirTeamsPicturesOnAWideDesktop) {
  const graphicalbox::BoxPage& page = OpenOnAWideDesktop(p, viewer).BoxView->Page();
  for (int j : {1, 11}) {
    const graphicalbox::PhotoSlot& slot = page.photos[Ix(j)];
    const auto& team = page.window.teamImage[j == 1 ? 0 : 1];
    ASSERT_TRUE(slot.visible) << "slot " << j;
    EXPECT_NEAR(slot.image.left, team.left + team.width / 2 - slot.image.width / 2 - (j == 1 ? 50 : 0), 1)
        << "slot " << j;
    EXPECT_EQ(slot.caption.box.left, slot.image.left) << "slot " << j;
  }
}

}  // namespace
