// The roster window "Roster": one team of the league with its header (name, record, pictures, counts),
// the thirteen tabbed views of its players, the Team and History tabs, the photo strip, the rotation
// and depth chart grids, the team list and the menus of the roster's commands.
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <vector>

#include "league/roster/roster_display.h"
#include "league/roster/roster_window.h"
#include "program/team_slot.h"
#include "teams/team_left.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabBar;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

class RosterGridsPanel;

// The windows the roster window opens that other areas own, each shown modally over `owner` and
// returning when closed. An empty one is not offered: its entry stays disabled. Those given the slot
// and the team work on the roster's; the others read them from the team slots, where the roster leaves
// them (::ZQROSTER::LeaveSlotAndTeam).
struct RosterChildWindows {
  using OnTeam = std::function<void(Program&, TeamSlot slot, int team, QWidget* owner)>;
  OnTeam EditRatings;   // ZQEDITRATINGS, "Player Ratings"
  OnTeam PlayerPhotos;  // ZQPHOTOS, "Player Photos"
  // ZqModifyPlayer on place SelectedPlayer of the slot, "Modify Player" (and after "Create Player").
  OnTeam ModifyPlayer;
  std::function<void(Program&, QWidget* owner)> PlayerCard;        // ZQPLAYERCARD, a row's double-click
  std::function<void(Program&, QWidget* owner)> ModifyTeam;        // ZQMODIFYTEAM, "Modify Team"
  OnTeam EditGeneral;                                              // ZQEDITROSTER
  OnTeam EditStats;                                                // ZQEDITSTATS, real statistics
  OnTeam Positions;                                                // ZQPOSITIONS
  std::function<void(Program&, QWidget* owner)> RealTeamStats;     // ZQREALTEAM
  std::function<void(Program&, QWidget* owner)> PrintPlayerCards;  // ZQPrintPlayerCards
  OnTeam MoveMultiplePlayers;                                      // ZqMoveMultiplePlayers
  std::function<void(Program&, QWidget* owner)> ImportPlayer;      // ZqImportPlayer, "Import Player"
  std::function<void(Program&, QWidget* owner)> EmailGameplan;     // ZQEMAILGAMEPLAN, "Email Gameplan"
  OnTeam ImportSpreadsheet;  // ZqImportSpreadsheet, "&Import From Spreadsheet"
};

class ZQROSTER : public QDialog {
  Q_OBJECT
 public:
  // The roster of team `team` held in slot `slot`.
  ZQROSTER(Program& p, TeamSlot slot, int team, QWidget* parent = nullptr, RosterChildWindows children = {});
  // The roster of the team its opener has left current (ZQLOADTEAM::CurrentTeamLeft).
  explicit ZQROSTER(Program& p, QWidget* parent = nullptr, RosterChildWindows children = {});

  // Shows the roster window modally for team `team` held in slot `slot`; returns when it is hidden or
  // closed.
  static void ShowFor(Program& p, TeamSlot slot, int team, QWidget* owner);
  // The same for the team its opener has left in the team slots.
  static void ShowFor(Program& p, QWidget* owner);

  // The activation: menus, lists and the last tab, then everything drawn for the team.
  void Form_Activate();
  // Redraws the screen for the tab shown (ZQROSTER::DisplayRoster) with the rotation and depth grids.
  void DisplayRoster();
  // The History tab's grid for its lists' choices.
  void DisplayHistory();

  // The entry of the window's menus of that object name; nullptr when there is none.
  QAction* MenuEntry(const char* name) const;

  QMenuBar* MenuBar = nullptr;
  QMenu* TEAMMENU = nullptr;
  QMenu* EDITROSTER = nullptr;  // "Edit "
  QMenu* PLAYERMENU = nullptr;
  QMenu* COACHMENU = nullptr;
  QMenu* REPORTSMENU = nullptr;
  QWidget* Form = nullptr;  // the client area under the menus

  // Header.
  QLabel* LOGOImage = nullptr;
  QLabel* TeamLabel = nullptr;
  std::vector<QLabel*> UniformImage;  // 1..2 (element 0 unused)
  QLabel* CoachImage = nullptr;
  QLabel* ArenaImage = nullptr;
  QLabel* LeagueLogoImage = nullptr;
  QLabel* WLLabel = nullptr;
  QLabel* CoachLabel = nullptr;
  QLabel* ArenaLabel = nullptr;
  QFrame* ThirdColorLine = nullptr;
  QComboBox* TeamList = nullptr;
  QCheckBox* DisplayCheck = nullptr;  // "Display All Players"
  QCheckBox* PhotosCheck = nullptr;   // "Photos"
  QLabel* ActivePlayersLabel = nullptr;

  // The tabs and their grids.
  QTabBar* SSTab1 = nullptr;
  platform::FlexGrid* RosterGridHeader = nullptr;
  platform::FlexGrid* RosterGrid = nullptr;
  QGroupBox* PlaySpurtFrame = nullptr;  // the Status tab's legend "Playing Time"
  platform::FlexGrid* RecentGamesGrid = nullptr;
  platform::FlexGrid* UpcomingGamesGrid = nullptr;
  platform::FlexGrid* RankGrid = nullptr;
  platform::FlexGrid* Grid = nullptr;  // History
  QGroupBox* Frame6 = nullptr;         // History lists
  QComboBox* EncyclopediaList = nullptr;
  QComboBox* TeamReportList = nullptr;
  QComboBox* TeamStatsTypeList = nullptr;

  // The photo strip.
  QFrame* PlayerPhotoBox = nullptr;
  std::vector<QLabel*> PlayerImage;       // 1..20 (element 0 unused)
  std::vector<QLabel*> PlayerImageLabel;  // 1..20

  // Commands and the rotation and depth chart grids.
  QPushButton* GamePlanCommand = nullptr;     // "Game Plan"
  QPushButton* PlayerUsageCommand = nullptr;  // "Player Usage"
  QPushButton* ModifyTeamCommand = nullptr;   // "Modify Team"
  QPushButton* OkCommand = nullptr;           // "E&xit"
  QPushButton* AltLCommand = nullptr;         // "&L Test", placed out of sight

  // "&Import From Spreadsheet", placed out of sight.
  QPushButton* ImportSpreadsheetCommand = nullptr;
  RosterGridsPanel* Grids = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* Entry(QMenu* menu, const char* name, const char* caption, std::function<void()> handler);
  void BuildMenus();
  void BuildHeader();
  void BuildTabs();
  void BuildPhotoStrip();
  void BuildCommands();
  void ApplyMenuState();
  void FillTeamList();
  void DrawView(const ::ZQROSTER::RosterScreenView& v);
  void DrawPictures(const ::ZQROSTER::RosterScreenView& v);
  void DrawPlayerGrid(const ::ZQROSTER::RosterScreenView& v);
  void DrawTeamTab(const ::ZQROSTER::RosterScreenView& v);
  void DrawPhotoStrip(const ::ZQROSTER::RosterScreenView& v);
  void HeaderColors(platform::FlexGrid* grid) const;
  // The slot and the team the roster works on. The team list moves them, and so does the fictional
  // players' creation when it hands back the slot of the player whose card it showed.
  TeamSlot Slot() const { return shown_.Slot; }
  int Team() const { return shown_.Team; }
  // The slot and the team left in the team slots for the readers that take them from there.
  void LeaveSlotAndTeam();
  // Runs a window opened from the roster, then the roster activated again.
  void Child(const std::function<void()>& show);
  void TeamList_Click(int index);
  // A player action done: the roster redrawn when it changed something.
  void Redrawn(bool changed);
  // "Player Usage" and its menu entry: the usage window, then the count line written after a recount.
  void PlayerUsage();
  void CREATEPLAYER_Click();
  void ModifyPlayerMenu_Click();
  void TRADEPLAYER_Click();
  void OkCommand_Click();

  Program& p_;
  ::ZQROSTER::RosterTeam shown_;
  RosterChildWindows children_;
  std::map<QAction*, bool> built_;  // entries with a handler
  ::ZQROSTER::RosterMenuState menus_;
  ::ZQROSTER::RosterScreenView view_;  // as last drawn
  std::int32_t foreColor_ = 0, backColor_ = 0xFFFFFF;
  bool activating_ = false;
};

}  // namespace ui
