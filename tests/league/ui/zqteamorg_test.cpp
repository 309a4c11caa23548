// The league organisation window on the shipped sample league, opened from the main window's
// Organize menu and command row: the user edits, creates, moves and deletes teams and opens a roster,
// and the league files hold the result; "Team Information" edits any team.
#include "league/ui/zqteamorg.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "league/draft/ui/zqdraftform.h"
#include "league/organisation/move_team.h"
#include "league/ui/zqcreatefictionalplayer.h"
#include "league/ui/zqmodifyteam.h"
#include "league/ui/zqmoveteam.h"
#include "league/ui/zqroster.h"
#include "platform/flex_grid.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "shell/main_commands.h"
#include "shell/startup.h"
#include "shell/ui/main_menu_bar.h"
#include "shell/ui/zqmainmenu.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "storage/schedule_file.h"
#include "support/build_folders.h"
#include "support/drawn_image.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"

namespace {

void OrgMouseAt(QWidget* w, const QPoint& at, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton) {
  QMouseEvent event(type, at, w->mapToGlobal(at), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                    Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

void OrgClickAt(QWidget* w, const QPoint& at) {
  OrgMouseAt(w, at, QEvent::MouseButtonPress);
  OrgMouseAt(w, at, QEvent::MouseButtonRelease);
}

void OrgDoubleClickAt(QWidget* w, const QPoint& at) {
  OrgClickAt(w, at);
  OrgMouseAt(w, at, QEvent::MouseButtonDblClick);
  OrgMouseAt(w, at, QEvent::MouseButtonRelease);
}

// Types `text` over the box's text, key by key.
void OrgType(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  for (const QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(box, &press);
  }
}

// Runs `work` on the modal window of type W as soon as it shows; false when none showed.
template <class W>
void OrgOnModal(const std::function<void(W&)>& work, bool& shown) {
  QTimer::singleShot(0, [work, &shown] {
    auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
    shown = window != nullptr;
    if (window != nullptr) work(*window);
    if (QWidget* left = QApplication::activeModalWidget();
        left != nullptr && qobject_cast<W*>(left) != nullptr)
      left->hide();
  });
}

TeamRecord OrgTeamInFile(const Program& p, int team) {
  TeamRecord rec{};
  const std::string path = base::ExistingPath(base::JoinPath(p.folders.LeagueFolder, kTeamFileName));
  base::RecordFile(path, kTeamRecordLength).readRecord(team, rec);
  return rec;
}

PlayerRecord OrgPlayerInFile(const Program& p, int id) {
  PlayerRecord rec{};
  const std::string path = base::ExistingPath(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName));
  base::RecordFile(path, kPlayerRecordLength).readRecord(id, rec);
  return rec;
}

// The team editor's boxes stand beside their captions, the three further abbreviations in their frame.
TEST(ZqModifyTeamTest, TheBoxesStandBesideTheirCaptions) {
  Program p;
  ui::ZQMODIFYTEAM editor(p, nullptr);
  QStringList labels;
  for (const QLabel* label : editor.findChildren<QLabel*>()) labels << label->text();
  for (const char* caption : {"City", "Nickname", "Abbreviation", "Coach", "Arena", "AKA", "Real", "Wins",
                              "Losses", "Anthem", "Time Zone"})
    EXPECT_TRUE(labels.contains(caption)) << caption;
  EXPECT_FALSE(labels.contains("Real Wins"));
  const auto* aka = editor.findChild<QFrame*>("AkaFrame");
  ASSERT_NE(aka, nullptr);
  QStringList captions;
  for (const QLabel* label : aka->findChildren<QLabel*>()) captions << label->text();
  EXPECT_EQ(captions, QStringList{" Also Known As "});
  for (int i = 1; i <= 3; ++i) {
    const QLineEdit* box = editor.AkaText[static_cast<std::size_t>(i)];
    EXPECT_EQ(box->parentWidget(), aka) << i;
    EXPECT_TRUE(box->toolTip().isEmpty()) << i;
  }
}

class ZqTeamOrgTest : public ::testing::Test {
 protected:
  ZqTeamOrgTest() {
    window = std::make_unique<ui::ZQMAINMENU>(
        p, ZQMAINMENU::StartupOptions{home.path(), testsupport::DataDir(), 11, ""});
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    prompts = scripted.get();
    p.prompts = std::move(scripted);
  }
  // The cell of slot `slot` in the window, its tab chosen with the mouse.
  void clickSlot(ui::ZQTEAMORG& org, int slot, bool twice = false) {
    for (int tab = 1; tab <= 6; ++tab)
      for (int k = 1; k <= 6; ++k)
        for (int row = 0; row < 20; ++row) {
          if (ZQTEAMORG_SlotOf(tab, k, row) != slot) continue;
          OrgClickAt(org.SSTab1, org.SSTab1->tabRect(tab - 1).center());
          platform::FlexGrid* grid = org.TeamList[static_cast<std::size_t>(k)];
          const QPoint at = grid->visualItemRect(grid->item(row, 0)).center();
          if (twice)
            OrgDoubleClickAt(grid->viewport(), at);
          else
            OrgClickAt(grid->viewport(), at);
          return;
        }
  }
  static int ZQTEAMORG_SlotOf(int tab, int k, int row) {
    const int d = 6 * (tab - 1) + k;
    return row <= 11 ? 12 * (d - 1) + row + 1 : 432 + 8 * (d - 1) + (row - 11);
  }
  int scheduledGamesOf(int team) {
    ZQLOAD::ReadSchedule(p);
    int n = 0;
    for (int g = 1; g <= p.league.ScheduleCount; ++g) {
      const ScheduleGameRecord& game = p.league.Schedule[static_cast<std::size_t>(g)];
      n += game.Teams[1] == team || game.Teams[2] == team;
    }
    return n;
  }

  testsupport::TempFolder home;
  Program p;
  std::unique_ptr<ui::ZQMAINMENU> window;
  base::ScriptedPrompts* prompts = nullptr;
};

TEST_F(ZqTeamOrgTest, RostersOpensTheThirtyTeamsWhoseTeamIsEditedMovedAndDeletedAndANewTeamCreated) {
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  ASSERT_TRUE(window->Menu->entry("Teams")->isEnabled());
  int first = 0, blank = 0, spare = 0;
  for (int t = 1; t <= 432 && (first == 0 || blank == 0); ++t) {
    if (p.league.Teams[static_cast<std::size_t>(t)].InUse == 1 && first == 0) first = t;
    if (p.league.Teams[static_cast<std::size_t>(t)].InUse != 1 && blank == 0) blank = t;
  }
  for (int t = 433; t <= 720 && spare == 0; ++t)
    if (p.league.Teams[static_cast<std::size_t>(t)].InUse != 1) spare = t;
  ASSERT_GT(first, 0);
  ASSERT_GT(blank, 0);
  ASSERT_GT(spare, 0);
  const std::string firstCity = p.league.Teams[static_cast<std::size_t>(first)].City.trimmed();
  const int gamesBefore = [&] {
    ZQLOAD::ReadSchedule(p);
    return p.league.ScheduleCount;
  }();
  EXPECT_EQ(gamesBefore, 1230);
  const int gamesOfFirst = scheduledGamesOf(first);
  ASSERT_GT(gamesOfFirst, 0);
  const int firstPlayer = p.league.Teams[static_cast<std::size_t>(first)].Roster[1];

  bool shown = false;
  OrgOnModal<ui::ZQTEAMORG>(
      [&](ui::ZQTEAMORG& org) {
        EXPECT_EQ(org.windowTitle(), "Organize Teams");
        EXPECT_TRUE(testsupport::Drawn(org.grab().toImage()));
        EXPECT_EQ(org.SSTab1->tabText(0), "Divisions 1-6");
        EXPECT_EQ(org.EraseCommand->text(), "Delete Team");
        EXPECT_EQ(org.Label1->text(), "Double-click team to view roster.");
        // The decoration picture's place, beside the label and holding no picture.
        ASSERT_NE(org.Image2, nullptr);
        EXPECT_TRUE(org.Image2->isVisible());
        EXPECT_TRUE(org.Image2->pixmap().isNull());
        EXPECT_FALSE(org.Image2->geometry().intersects(org.Label1->geometry()));
        EXPECT_TRUE(org.rect().contains(org.Image2->geometry()));
        EXPECT_TRUE(org.Command1->isEnabled());  // "Import Team"
        int teams = 0;
        for (int tab = 0; tab < 6; ++tab) {
          OrgClickAt(org.SSTab1, org.SSTab1->tabRect(tab).center());
          for (int k = 1; k <= 6; ++k)
            for (int row = 0; row < 20; ++row)
              teams += !org.TeamList[static_cast<std::size_t>(k)]->TextMatrix(row, 0).empty();
        }
        EXPECT_EQ(teams, 30);

        // Modify Team: a nickname typed and confirmed.
        clickSlot(org, first);
        bool edited = false;
        OrgOnModal<ui::ZQMODIFYTEAM>(
            [&](ui::ZQMODIFYTEAM& editor) {
              EXPECT_TRUE(testsupport::Drawn(editor.grab().toImage()));
              EXPECT_EQ(editor.windowTitle().toStdString(), "Modify " + firstCity);
              EXPECT_FALSE(editor.TeamList->isEnabled());
              EXPECT_EQ(editor.CITYText->text().toStdString(), firstCity);
              OrgType(editor.NicknameText, "Comets");
              editor.Command1->click();
            },
            edited);
        org.ModifyCommand->click();
        EXPECT_TRUE(edited);
        EXPECT_EQ(OrgTeamInFile(p, first).Nickname.trimmed(), "Comets");

        // Create Team on a blank slot.
        clickSlot(org, blank);
        bool created = false;
        OrgOnModal<ui::ZQMODIFYTEAM>(
            [&](ui::ZQMODIFYTEAM& editor) {
              OrgType(editor.CITYText, "Omaha");
              OrgType(editor.NicknameText, "Knights");
              OrgType(editor.AbbrevText, "OMA");
              editor.Command1->click();
            },
            created);
        org.CreateCommand->click();
        EXPECT_TRUE(created);
        EXPECT_EQ(OrgTeamInFile(p, blank).InUse, 1);
        EXPECT_EQ(OrgTeamInFile(p, blank).City.trimmed(), "Omaha");

        // Move Team: the first team to a slot of the second range.
        clickSlot(org, first);
        bool moving = false;
        prompts->yesNo = {true};
        OrgOnModal<ui::ZQMOVETEAM>(
            [&](ui::ZQMOVETEAM& move) {
              EXPECT_EQ(move.Frame1->title().toStdString(), "Move " + firstCity + " to where?");
              ASSERT_EQ(move.List1->count(), 720);
              int line = 0;
              while (ZQMOVETEAM::SlotOfLine(p, line) != spare) ++line;
              QListWidgetItem* item = move.List1->item(line);
              move.List1->scrollToItem(item);
              OrgDoubleClickAt(move.List1->viewport(), move.List1->visualItemRect(item).center());
              EXPECT_FALSE(move.isVisible());
            },
            moving);
        org.MoveCommand->click();
        EXPECT_TRUE(moving);
        EXPECT_EQ(OrgTeamInFile(p, spare).City.trimmed(), firstCity);
        EXPECT_EQ(OrgTeamInFile(p, first).InUse, 0);
        EXPECT_EQ(+OrgPlayerInFile(p, firstPlayer).TeamNumber, spare);
        EXPECT_EQ(scheduledGamesOf(spare), gamesOfFirst);
        EXPECT_EQ(scheduledGamesOf(first), 0);

        // Delete Team: the moved team and its games.
        clickSlot(org, spare);
        prompts->yesNo = {true, true};
        org.EraseCommand->click();
        EXPECT_EQ(OrgTeamInFile(p, spare).InUse, 0);
        org.Command6->click();
      },
      shown);
  window->Menu->entry("Teams")->trigger();
  ASSERT_TRUE(shown);
  ZQLOAD::ReadSchedule(p);
  EXPECT_EQ(p.league.ScheduleCount, gamesBefore - gamesOfFirst);
  EXPECT_EQ(p.league.ScheduleCount, 1148);
  EXPECT_EQ(+OrgPlayerInFile(p, firstPlayer).TeamNumber, 0);
}

TEST_F(ZqTeamOrgTest, ItsRosterReleasesAPlayerAndTeamInformationEditsAnyTeam) {
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  int team = 0;
  for (int t = 1; t <= 720 && team == 0; ++t)
    if (p.league.Teams[static_cast<std::size_t>(t)].InUse == 1) team = t;
  int released = 0;
  const ui::ZQMODIFYTEAM* teamEditor = nullptr;
  bool shown = false;
  OrgOnModal<ui::ZQTEAMORG>(
      [&](ui::ZQTEAMORG& org) {
        clickSlot(org, team);
        bool rostered = false;
        OrgOnModal<ui::ZQROSTER>(
            [&](ui::ZQROSTER& roster) {
              // The roster's adding commands: the player import, the draft room and the fictional players
              // open for the team.
              EXPECT_TRUE(roster.MenuEntry("ImportPlayerMenu")->isEnabled());
              EXPECT_EQ(roster.AltLCommand->text(), "&L Test");
              EXPECT_FALSE(roster.AltLCommand->isEnabled());  // no maker folder here
              bool drafting = false, fiction = false;
              OrgOnModal<ui::ZQDRAFTFORM>([&](ui::ZQDRAFTFORM&) { EXPECT_EQ(p.draft.DraftPickTeam, team); },
                                          drafting);
              roster.MenuEntry("DRAFTMENU")->trigger();
              EXPECT_TRUE(drafting);
              EXPECT_EQ(p.teamSlots.CurrentTeam, team);
              OrgOnModal<ui::ZqCreateFictionalPlayer>([&](ui::ZqCreateFictionalPlayer&) {}, fiction);
              roster.MenuEntry("CreateFictionalPlayerMenu")->trigger();
              EXPECT_TRUE(fiction);
              bool modified = false;
              OrgOnModal<ui::ZQMODIFYTEAM>(
                  [&](ui::ZQMODIFYTEAM& editor) {
                    teamEditor = &editor;
                    editor.SSTab1->setCurrentIndex(6);  // "Arena"
                    editor.Command2->click();
                  },
                  modified);
              roster.MenuEntry("MODIFYTEAMMENU")->trigger();
              EXPECT_TRUE(modified);
              const QPoint cell = roster.RosterGrid->visualItemRect(roster.RosterGrid->item(0, 2)).center();
              OrgClickAt(roster.RosterGrid->viewport(), cell);
              ASSERT_GT(p.roster.SelectedPlayer, 0);
              released = p.teamSlots.Player(TeamSlot{1}, p.roster.SelectedPlayer).PlayerId;
              prompts->yesNo = {true};
              roster.MenuEntry("RELEASEPLAYER")->trigger();
              roster.OkCommand->click();
            },
            rostered);
        org.RosterCommand->click();
        EXPECT_TRUE(rostered);
        org.Command6->click();
      },
      shown);
  // From the main command row.
  auto* rosters = window->findChild<QPushButton*>("MainCommand_2");
  ASSERT_NE(rosters, nullptr);
  EXPECT_EQ(rosters->text(), "Rosters");
  ASSERT_TRUE(rosters->isEnabled());
  rosters->click();
  ASSERT_TRUE(shown);
  ASSERT_GT(released, 0);
  EXPECT_EQ(+OrgPlayerInFile(p, released).TeamNumber, kFreeAgentTeam);

  // Team Information: the second team of the list in city order gets a coach.
  bool editing = false;
  std::string second;
  int secondTeam = 0;
  OrgOnModal<ui::ZQMODIFYTEAM>(
      [&](ui::ZQMODIFYTEAM& editor) {
        // The team editor is one window for the run: the one the roster left on its tab.
        EXPECT_EQ(&editor, teamEditor);
        EXPECT_EQ(editor.SSTab1->currentIndex(), 6);
        EXPECT_TRUE(editor.TeamList->isEnabled());
        ASSERT_GE(editor.TeamList->count(), 30);
        QListWidgetItem* item = editor.TeamList->item(1);
        OrgClickAt(editor.TeamList->viewport(), editor.TeamList->visualItemRect(item).center());
        second = item->text().toStdString();
        secondTeam = p.teamSlots.CurrentTeam;
        EXPECT_EQ(editor.CITYText->text().toStdString(), second);
        OrgType(editor.COACHText, "Red Holzman");
        editor.Command1->click();
      },
      editing);
  window->Menu->entry("TeamInformationMenu")->trigger();
  ASSERT_TRUE(editing);
  ASSERT_GT(secondTeam, 0);
  EXPECT_EQ(OrgTeamInFile(p, secondTeam).City.trimmed(), second);
  EXPECT_EQ(OrgTeamInFile(p, secondTeam).Coach.trimmed(), "Red Holzman");
}

}  // namespace
