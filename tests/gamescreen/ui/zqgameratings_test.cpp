#include "gamescreen/ui/zqgameratings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <string>
#include <vector>

#include "base/index.h"
#include "platform/flex_grid.h"
#include "program/program.h"
#include "support/fixture_league.h"

namespace {

// The window's control of that object name.
template <class T>
T* Find(const QWidget& window, const char* name) {
  T* control = window.findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

using fixture_league::FixtureLeagueTest;

using base::Ix;

class RatingsWindowTest : public FixtureLeagueTest {
 protected:
  RatingsWindowTest() {
    p.session.flags.GameInProgress = true;
    p.league.LeagueRules.UsagePenalties = 0;
    // The level words, as the program's start-up fills them.
    p.settings.RatingWords = {"",         "Very Poor",     "Poor", "Fair",      "Below Average",
                              "Average",  "Above Average", "Good", "Very Good", "Excellent",
                              "Excellent"};
  }
  // The five on court of `side` with these offense ratings, each at his own position.
  void Offense(Side side, const std::vector<int>& ratings) {
    for (int slot = 1; slot <= 5; ++slot) {
      PlayerRecord& r = player(side, slot);
      r.PrimaryPosition = static_cast<std::uint8_t>(slot);
      r.OffenseRating = static_cast<std::uint8_t>(ratings[Ix(slot - 1)]);
    }
  }
  // Opens the window modally as the game screen does; the texts of its grid while shown.
  int colours = 0;  // the colours seen in the window's picture at its last showing
  std::vector<std::vector<std::string>> Shown() {
    std::vector<std::vector<std::string>> texts;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<ui::ZQGAMERATINGS*>(w);
        if (window == nullptr || !window->isVisible()) continue;
        EXPECT_EQ(window->windowTitle(), "Team Ratings");
        auto* grid = Find<platform::FlexGrid>(*window, "Grid");
        for (int r = 0; r < grid->Rows(); ++r) {
          texts.emplace_back();
          for (int c = 0; c < grid->Cols(); ++c) texts.back().push_back(grid->TextMatrix(r, c));
        }
        const QImage image = window->grab().toImage();
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); y += 4)
          for (int x = 0; x < image.width(); x += 4) seen.insert(image.pixel(x, y));
        colours = static_cast<int>(seen.size());
        Find<QPushButton>(*window, "Command1")->click();
      }
    });
    ui::ZQGAMERATINGS::ShowForGame(p);
    return texts;
  }
};

// Offense totals 250, 300, 400 and 209 of the five on court read "Average", "Very Good" (7.5 rounds
// to 8), "Excellent" (12.5 rounds to 12, held at 10) and "Poor" (2.5 rounds to the even 2).
TEST_F(RatingsWindowTest, ShowsEachSidesOffenseAsALevelWord) {
  Offense(Side::Visitor, {50, 50, 50, 50, 50});
  Offense(Side::Home, {60, 60, 60, 60, 60});
  std::vector<std::vector<std::string>> texts = Shown();
  ASSERT_EQ(texts.size(), 11u);
  EXPECT_EQ(texts[0][1], teamOf(Side::Visitor).City.rtrimmed());
  EXPECT_EQ(texts[0][2], teamOf(Side::Home).City.rtrimmed());
  EXPECT_EQ(texts[1][0], "Offense");
  EXPECT_EQ(texts[10][0], "Rebounding-Def");
  EXPECT_EQ(texts[1][1], "Average");
  EXPECT_EQ(texts[1][2], "Very Good");
  EXPECT_GT(colours, 2);

  // Shown again, the window reflects the five as they are now.
  Offense(Side::Visitor, {80, 80, 80, 80, 80});
  Offense(Side::Home, {41, 42, 42, 42, 42});
  texts = Shown();
  ASSERT_EQ(texts.size(), 11u);
  EXPECT_EQ(texts[1][1], "Excellent");
  EXPECT_EQ(texts[1][2], "Poor");
}

}  // namespace
