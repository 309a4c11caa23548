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
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "program/program.h"
#include "shell/startup.h"
#include "shell/ui/main_menu_bar.h"
#include "storage/records/player_record.h"
#include "storage/schedule_file.h"
#include "support/build_folders.h"
#include "support/drawn_image.h"
#include "support/fixture_league_files.h"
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
    EXPECT_EQ(Count(index, "\n" + page + ">"), 1) << page;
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

// Every box ticked and every game: each page of the shipped league's site ends in the shared tail, and
// the home page lists each division's teams best fraction first.
TEST(ZqCreateWebsiteTest, EveryPageOfTheShippedLeaguesWholeSiteIsWrittenAndItsStandingsGoByFraction) {
  testsupport::TempFolder home;
  Program p;
  auto scripted = std::make_unique<base::ScriptedPrompts>();
  base::ScriptedPrompts* prompts = scripted.get();
  p.prompts = std::move(scripted);
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  // Two scheduled games played and booked: two winners, two losers and teams without a game.
  ZQLOAD::LoadSchedule(p);
  for (int g = 1; g <= 2; ++g) fixture_league::PlayScheduledComputerGame(p, g);
  p.session.flags.GameInProgress = false;
  prompts->shown.clear();

  QWidget mainWindow;
  auto* bar = new ui::MainMenuBar(p, &mainWindow);
  bar->setModalRunner([&](QDialog& window, const std::function<void()>&) {
    auto* site = qobject_cast<ui::ZQCREATEWEBSITE*>(&window);
    ASSERT_NE(site, nullptr);
    window.show();
    QApplication::processEvents();
    for (QCheckBox* box :
         {site->TeamCompareCheck, site->LeadersCheck, site->RecordsCheck, site->TeamPagesCheck})
      box->click();
    site->GameList->setCurrentIndex(6);
    site->Command1->click();
  });
  bar->findChild<QAction*>("CREATEWEBSITE")->trigger();
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"Website finished!"});

  const std::string folder = base::JoinPath(p.folders.LeagueFolder, "WEBSITE");
  int pages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".htm") continue;
    ++pages;
    EXPECT_TRUE(base::ReadWholeFile(entry.path().string()).ends_with("</BODY>\r\n</HEAD>\r\n</htmL>\r\n"))
        << entry.path();
  }
  EXPECT_EQ(pages, 4 + 30 + 2);  // the four league pages, the team pages and the box scores

  // The team lines of the home page by division, each fraction no better than the one before.
  std::set<std::string> names;  // the first 13 characters of each team's name
  for (int t = 1; t <= 720; ++t) {
    if (p.league.Teams[base::Ix(t)].InUse == 1)
      names.insert(numtext::Left(p.league.Teams[base::Ix(t)].City.str(), 13));
  }
  std::istringstream index(base::ReadWholeFile(base::JoinPath(folder, "INDEX.htm")));
  int divisions = 0, teams = 0;
  double last = 1;
  for (std::string line; std::getline(index, line);) {
    if (line.find("  W   L   Pct    GB") != std::string::npos) {
      ++divisions;
      last = 1;
      continue;
    }
    if (divisions == 0 || names.count(line.substr(0, 13)) == 0) continue;
    ++teams;
    const double fraction = std::stod(line.substr(22, 5));
    EXPECT_LE(fraction, last) << line;
    last = fraction;
  }
  EXPECT_GT(divisions, 1);
  EXPECT_EQ(teams, 30);
}

// Before its window opens the command reads the settings again and the league's player table anew: every
// entry cleared, then the file's records, at most the first 32,000.
TEST(ZqCreateWebsiteTest, TheMenuEntryReadsTheSettingsAndTheFirst32000PlayersAgain) {
  testsupport::TempFolder home;
  Program p;
  p.prompts = std::make_unique<base::ScriptedPrompts>();
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  // The player file grows to 32,001 records, the last two named.
  {
    base::RecordFile file(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength);
    PlayerRecord named{};
    named.LastName.set("Last Read");
    file.writeRecord(32000, named);
    named.LastName.set("Not Read");
    file.writeRecord(32001, named);
  }
  const std::uint8_t stored = p.settings.QXsetup.PlayerViewLayout;
  p.settings.QXsetup.PlayerViewLayout = static_cast<std::uint8_t>(stored + 1);
  p.league.AllPlayers.assign(32003, PlayerRecord{});
  p.league.AllPlayers[32001].LastName.set("Stale");
  p.league.AllPlayersCount = 5;

  QWidget mainWindow;
  auto* bar = new ui::MainMenuBar(p, &mainWindow);
  int shown = 0;
  bar->setModalRunner([&](QDialog&, const std::function<void()>&) {
    ++shown;
    EXPECT_EQ(p.settings.QXsetup.PlayerViewLayout, stored);
    EXPECT_EQ(p.league.AllPlayersCount, 32000);
    EXPECT_EQ(p.league.AllPlayers[32000].LastName.trimmed(), "Last Read");
    EXPECT_TRUE(p.league.AllPlayers[32001].LastName.trimmed().empty());
  });
  bar->findChild<QAction*>("CREATEWEBSITE")->trigger();
  EXPECT_EQ(shown, 1);
}

}  // namespace
