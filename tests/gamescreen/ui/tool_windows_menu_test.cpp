// The main menu opens the films list, the play analysis and the phrase editor, each made once and kept.
#include <gtest/gtest.h>

#include <QDialog>
#include <QWidget>
#include <vector>

#include "gamescreen/ui/zqdescrips.h"
#include "gamescreen/ui/zqgamefilmslist.h"
#include "gamescreen/ui/zqplayanalysis.h"
#include "shell/ui/main_menu_bar.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;

TEST_F(FixtureLeagueTest, TheMainMenuOpensEachToolWindowAndKeepsIt) {
  QWidget mainWindow;
  auto* bar = new ui::MainMenuBar(p, &mainWindow);
  std::vector<QDialog*> shown;
  bar->setModalRunner([&](QDialog& window, const std::function<void()>&) { shown.push_back(&window); });
  struct Case {
    const char* command;
    const char* window;
  };
  for (const Case& c : {Case{"GameFilms", "ZQGameFilmsList"}, Case{"PlayAnalysisMenu", "ZqPlayAnalysis"},
                        Case{"PlayByPlayMenu", "ZQDESCRIPS"}}) {
    shown.clear();
    ASSERT_TRUE(bar->runCommand(c.command)) << c.command;
    ASSERT_TRUE(bar->runCommand(c.command));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->objectName(), c.window);
    EXPECT_EQ(shown[0], shown[1]) << "made once, shown again";
    EXPECT_EQ(shown[0]->parentWidget(), &mainWindow);
  }
}

}  // namespace
