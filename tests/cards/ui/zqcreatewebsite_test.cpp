// The web site window on the shipped league: the Internet menu's "Create &Website" opens it, and Build
// Website with Team Pages ticked writes the home page with every division and a link to each team.
#include "cards/ui/zqcreatewebsite.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <set>
#include <string>

#include "base/index.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "program/program.h"
#include "shell/startup.h"
#include "shell/ui/main_menu_bar.h"
#include "support/build_folders.h"
#include "support/drawn_image.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"

namespace {

// How often `what` occurs in `text`.
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(ZqCreateWebsiteTest, TheMenuEntryBuildsTheShippedLeaguesHomePageWithItsTeamPages) {
  testsupport::TempFolder home;
  Program p;
  auto scripted = std::make_unique<base::ScriptedPrompts>();
  base::ScriptedPrompts* prompts = scripted.get();
  p.prompts = std::move(scripted);
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  prompts->shown.clear();

  QWidget mainWindow;
  auto* bar = new ui::MainMenuBar(p, &mainWindow);
  int shown = 0;
  bar->setModalRunner([&](QDialog& window, const std::function<void()>&) {
    auto* site = qobject_cast<ui::ZQCREATEWEBSITE*>(&window);
    ASSERT_NE(site, nullptr);
    window.show();
    QApplication::processEvents();
    if (++shown == 2) {
      // Kept: the tick of the first showing is still there.
      EXPECT_TRUE(site->TeamPagesCheck->isChecked());
      site->Command2->click();
      return;
    }
    EXPECT_TRUE(testsupport::Drawn(site->grab().toImage()));
    EXPECT_EQ(site->windowTitle(), "Create Website");
    EXPECT_EQ(site->Frame1->title(), "Reports To Include");
    EXPECT_EQ(site->Command1->text(), "&Build Website");
    EXPECT_TRUE(site->StandingsCheck->isChecked());
    EXPECT_FALSE(site->StandingsCheck->isEnabled());
    ASSERT_EQ(site->GameList->count(), 7);
    EXPECT_EQ(site->GameList->currentText(), "None");
    EXPECT_EQ(site->GameList->itemText(6), "All Games");
    site->TeamPagesCheck->click();
    site->Command1->click();
    EXPECT_FALSE(site->isVisible());
  });
  QAction* entry = bar->findChild<QAction*>("CREATEWEBSITE");
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());
  entry->trigger();
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"Website finished!"});

  const std::string folder = base::JoinPath(p.folders.LeagueFolder, "WEBSITE");
  const std::string index = base::ReadWholeFile(base::JoinPath(folder, "INDEX.htm"));
  std::set<int> divisions;
  int teams = 0;
  for (int t = 1; t <= 720; ++t) {
    if (p.league.Teams[base::Ix(t)].InUse != 1) continue;
    ++teams;
    divisions.insert(p.league.TeamDivision[base::Ix(t)]);
    const std::string page = "TeamPage" + std::to_string(t) + ".htm";
    EXPECT_EQ(Count(index, "\"" + page + "\">"), 1) << page;
    EXPECT_GT(base::FileLength(base::JoinPath(folder, page)), 0u) << page;
  }
  EXPECT_EQ(teams, 30);
  EXPECT_EQ(Count(index, "<A HREF="), 30);
  // Each division with teams under its own heading.
  EXPECT_GT(divisions.size(), 1u);
  EXPECT_EQ(Count(index, "  W   L   Pct    GB  Stk"), static_cast<int>(divisions.size()));
  for (int d : divisions) {
    const std::string name = p.league.LeagueRules.DivisionNames[d].trimmed();
    EXPECT_NE(index.find("\r\n" + name.substr(0, 13)), std::string::npos) << name;
  }

  entry->trigger();
  EXPECT_EQ(shown, 2);
}

}  // namespace
