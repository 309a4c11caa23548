#include "shell/main_window_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "base/numtext.h"
#include "program/program.h"
#include "support/temp_folder.h"

namespace {

using ZQMAINMENU::Box;

TEST(MainCommandRow, WindowOf14000TwipsAsWorkedOut) {
  const auto row = ZQMAINMENU::MainCommandRow(14000, 900, 500);
  const double common = (14000.0 - 240) / 14;  // 982.857...
  EXPECT_NEAR(row[1].width, common, 1e-9);
  EXPECT_NEAR(row[0].width, 1282.857142857, 1e-6);  // "Play"
  EXPECT_NEAR(row[13].width, 592.857142857, 1e-6);  // "Exit"
  EXPECT_DOUBLE_EQ(row[0].left, 15);
  EXPECT_NEAR(row[13].left + row[13].width, 13980, 1e-6);
  for (const Box& b : row) {
    EXPECT_DOUBLE_EQ(b.top, 200);  // centred in the 900 above the dashboard
    EXPECT_DOUBLE_EQ(b.height, 500);
  }
}

TEST(MainCommandRow, EveryWidthEndsTwentyBeforeTheEdgeWithGapsOf15) {
  for (double width : {9000.0, 14000.0, 16500.0, 28800.0}) {
    const auto row = ZQMAINMENU::MainCommandRow(width, 690, 495);
    double widths = 0;
    for (int i = 0; i < ZQMAINMENU::kMainCommandCount; ++i) {
      widths += row[i].width;
      const double before = i == 0 ? 0 : row[i - 1].left + row[i - 1].width;
      EXPECT_NEAR(row[i].left - before, 15, 1e-9) << width << " " << i;
      EXPECT_NEAR(row[i].width - row[2].width, ZQMAINMENU::MainCommandWidthAdjustments()[i], 1e-9);
    }
    EXPECT_NEAR(widths, width - 230, 1e-6);
    EXPECT_NEAR(row[13].left + row[13].width, width - 20, 1e-6);
  }
}

TEST(MainCommandRow, WidthAdjustmentsAddUpToTen) {
  double sum = 0;
  for (double a : ZQMAINMENU::MainCommandWidthAdjustments()) sum += a;
  EXPECT_DOUBLE_EQ(sum, 10);
  EXPECT_DOUBLE_EQ(ZQMAINMENU::MainCommandWidthAdjustments()[13], -390);
}

TEST(TwipConversion, EdgesRoundToPixelsSoNeighboursKeepTheirGap) {
  EXPECT_EQ(ZQMAINMENU::TwipsToPixels(-9999), -667);
  EXPECT_EQ(ZQMAINMENU::TwipsToPixels(495), 33);
  // A 1100-pixel window: the row's pixel boxes never overlap and end inside the window.
  const auto row = ZQMAINMENU::MainCommandRow(ZQMAINMENU::PixelsToTwips(1100), 690, 495);
  int previousRight = 0;
  for (const Box& b : row) {
    const ZQMAINMENU::PixelBox px = ZQMAINMENU::ToPixels(b);
    EXPECT_GE(px.left - previousRight, 1);
    EXPECT_LE(px.left - previousRight, 2);
    previousRight = px.left + px.width;
  }
  EXPECT_EQ(previousRight, 1099);
}

TEST(StandingsLabels, EachTopIsFiveAboveTheBottomOfTheOneAbove) {
  const auto tops = ZQMAINMENU::StandingsLabelTops(150, 225, 100);
  ASSERT_EQ(tops.size(), 101u);
  EXPECT_DOUBLE_EQ(tops[1], 150);
  for (int k = 2; k <= 100; ++k) EXPECT_DOUBLE_EQ(tops[k], tops[k - 1] + 225 - 5);
  EXPECT_DOUBLE_EQ(tops[100], 150 + 99 * 220);
}

TEST(ProductLogo, CentredBelowTheDashboardInAFrameOfATenthMore) {
  const auto l = ZQMAINMENU::LayOutLogo(16500, Box{150, 690, 11550, 8400}, 3600, 885);
  EXPECT_DOUBLE_EQ(l.image.left, 16500 / 2.0 - 1800);
  EXPECT_DOUBLE_EQ(l.image.top, 690 + 8400 + 88.5 + 20);
  EXPECT_DOUBLE_EQ(l.frame.width, 3960);
  EXPECT_DOUBLE_EQ(l.frame.height, 973.5);
  EXPECT_DOUBLE_EQ(l.frame.left + l.frame.width / 2, l.image.left + l.image.width / 2);
  EXPECT_DOUBLE_EQ(l.frame.top + l.frame.height / 2, l.image.top + l.image.height / 2);
}

TEST(LeagueLabel, FontsOver9PointsBecome10) {
  EXPECT_DOUBLE_EQ(ZQMAINMENU::LeagueLabelPointSize(12), 10);
  EXPECT_DOUBLE_EQ(ZQMAINMENU::LeagueLabelPointSize(9.75), 10);
  EXPECT_DOUBLE_EQ(ZQMAINMENU::LeagueLabelPointSize(9), 9);
  EXPECT_DOUBLE_EQ(ZQMAINMENU::LeagueLabelPointSize(8), 8);
}

TEST(SplashLayout, PanelLogoFrameAndTwoRowsOfSlots) {
  // Screen 1920 pixels: the panel is 768 x 537.6 -> 538 pixels, centred at 47 % of the window's height.
  const auto s = ZQMAINMENU::LayOutSplash(28800, 16500, 10800, 3000, 300);
  EXPECT_DOUBLE_EQ(s.panel.width, 11520);
  EXPECT_DOUBLE_EQ(s.panel.height, 8070);
  EXPECT_DOUBLE_EQ(s.panel.left, 2490);  // 8250 - 5760
  EXPECT_DOUBLE_EQ(s.panel.top, ZQMAINMENU::SettleTwips(10800 * 0.47 - 8070 / 2.0));
  EXPECT_DOUBLE_EQ(s.logo.width, 6915);  // 0.6 x 11520 = 6912, held as 461 pixels
  EXPECT_DOUBLE_EQ(s.frame.left, ZQMAINMENU::SettleTwips(s.logo.left - s.logo.width * 0.05));
  EXPECT_DOUBLE_EQ(s.loadingLabel.top, ZQMAINMENU::SettleTwips(s.logo.top + s.logo.height * 1.15));

  const double g = 242;  // 8070 x 0.03 = 242.1
  EXPECT_DOUBLE_EQ(s.photoSlots[0].left, ZQMAINMENU::SettleTwips(g));
  EXPECT_DOUBLE_EQ(s.photoSlots[0].top, ZQMAINMENU::SettleTwips(g));
  for (int j = 0; j < 8; ++j) {
    EXPECT_DOUBLE_EQ(s.photoSlots[j + 8].left, s.photoSlots[j].left) << j;  // straight below
    EXPECT_DOUBLE_EQ(s.photoSlots[j].top, s.photoSlots[0].top);
    EXPECT_DOUBLE_EQ(s.photoSlots[j + 8].top, s.photoSlots[8].top);
  }
  const double w = (11520 - 9 * g) / 8;
  EXPECT_DOUBLE_EQ(s.photoSlots[8].top, ZQMAINMENU::SettleTwips(numtext::CLng(8070 - 1.5 * w - 2 * g)));
}

TEST(SplashPhotos, NamesHoldingAPictureExtensionAnywhereInAnyCase) {
  for (const char* name : {"x.jpg", "X.JPG", "x.jpg.bak", "a.Bmp", "b.wmf", "c.jpeg", "d.gif"})
    EXPECT_TRUE(ZQMAINMENU::IsSplashPhotoName(name)) << name;
  for (const char* name : {"x.png", "jpg", "x.jp", "readme.txt"})
    EXPECT_FALSE(ZQMAINMENU::IsSplashPhotoName(name)) << name;
}

TEST(SplashPhotos, ListsThePictureFilesOfTheFolderInNameOrder) {
  testsupport::TempFolder dir;
  for (const char* name : {"b.JPG", "A.jpg", "c.png", "d.bmp.old"}) std::ofstream(dir.file(name)) << "x";
  std::filesystem::create_directory(dir.file("folder.jpg"));
  EXPECT_EQ(ZQMAINMENU::SplashPhotoFiles(dir.path()),
            (std::vector<std::string>{"A.jpg", "b.JPG", "d.bmp.old"}));
  EXPECT_TRUE(ZQMAINMENU::SplashPhotoFiles(dir.file("missing")).empty());
}

TEST(SplashPhotos, SixteenDrawsOnlyWithMoreThanTwentyFiles) {
  auto p = std::make_unique<Program>();
  EXPECT_TRUE(ZQMAINMENU::DrawSplashPhotos(*p, 20).empty());
  EXPECT_EQ(p->rng.draws(), 0u);

  p->rng.script(
      {0.0f, 0.999f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.1f});
  const auto drawn = ZQMAINMENU::DrawSplashPhotos(*p, 21);
  ASSERT_EQ(drawn.size(), 16u);
  EXPECT_EQ(drawn[0], 1);
  EXPECT_EQ(drawn[1], 21);
  EXPECT_EQ(drawn[2], 11);  // floor(0.5 x 21) + 1
  EXPECT_EQ(drawn[3], 1);   // the same photo may fill several slots
  EXPECT_EQ(drawn[15], 3);
  EXPECT_EQ(p->rng.draws(), 16u);
}

}  // namespace
