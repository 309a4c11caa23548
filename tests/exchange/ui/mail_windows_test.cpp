#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "engine/flow/game_tools.h"
#include "postgame/box_tools.h"
#include "program/program.h"
#include "shell/ui/main_menu_bar.h"
#include "storage/builtin_phrases.h"
#include "storage/schedule_file.h"
#include "support/fixture_league.h"
#include "support/window_checks.h"

namespace {

using window_checks::Find;

class MailWindowsTest : public fixture_league::FixtureLeagueTest {
 protected:
  MailWindowsTest() {
    bar = new ui::MainMenuBar(p, &mainWindow);
    bar->setModalRunner([this](QDialog& window, const std::function<void()>&) {
      shown.push_back(window.objectName());
      window.show();
      if (work) work(window);
      window.hide();
    });
  }
  // One game played and booked by the engine, as the league's first result.
  void PlayGame() {
    p.rng.seed(7);
    p.session.flags.GameType = GameType::League;
    p.session.game.FastMode = 1;
    p.session.game.CurrentMonthOrder = 5;
    p.session.game.CurrentDay = 12;
    p.session.game.CurrentYear = 2017;
    ZQGAMETOOLS::SetupGame(p);
    ZQBOXTOOLS::ClearForNewGame(p);
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= 5; ++slot) p.session.game.OnCourt[base::Ix(side)][base::Ix(slot)] = slot;
    }
    ZQLOAD::FillMonthNames(p.phrases);
    ZQGAMETOOLS::StartGame(p);
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::string league(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }

  QWidget mainWindow;
  ui::MainMenuBar* bar = nullptr;
  std::vector<QString> shown;
  std::function<void(QDialog&)> work;
};

TEST_F(MailWindowsTest, ExportGamesWritesTheMarkedGameAndImportGamesListsIt) {
  PlayGame();
  work = [&](QDialog& w) {
    EXPECT_EQ(w.windowTitle(), "Export Games");
    EXPECT_GT(window_checks::ColoursDrawn(w), 3);
    auto* grid = Find<QTableWidget>(w, "GameGrid");
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 2)->text(), "Game Score");
    EXPECT_TRUE(Find<QLineEdit>(w, "ExportText")->text().startsWith("Export-ZQ-"));
    emit grid->cellClicked(1, 1);
    EXPECT_EQ(grid->item(1, 1)->text(), "Yes");
    Find<QLineEdit>(w, "ExportText")->setText("games");
    Find<QPushButton>(w, "Command3")->click();
  };
  ASSERT_TRUE(bar->runCommand("ExportGamesMenu2"));
  EXPECT_EQ(shown, std::vector<QString>{"ZQEXPORTGAMES"});
  EXPECT_EQ(std::filesystem::file_size(league("games.ZQX")), 20000u);
  ASSERT_FALSE(prompts().shown.empty());
  EXPECT_EQ(prompts().shown.back().text, "Games Exported To:" + league("games.ZQX"));

  prompts().shown.clear();
  work = [&](QDialog& w) {
    EXPECT_EQ(w.windowTitle(), "Import Games");
    EXPECT_GT(window_checks::ColoursDrawn(w), 3);
    auto* grid = Find<QTableWidget>(w, "ImportGrid");
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(1, 1)->text(), "games.ZQX");
    EXPECT_EQ(grid->item(1, 2)->text(), "1");
    emit grid->cellClicked(1, 0);
    emit grid->cellClicked(1, 0);  // twice: unmarked again
    Find<QPushButton>(w, "Command2")->click();
  };
  ASSERT_TRUE(bar->runCommand("ImportGamesMenu"));
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_EQ(prompts().shown[0].text, "There are no games marked for import!");
  EXPECT_TRUE(std::filesystem::exists(league("games.ZQX")));
}

}  // namespace
