// The roster screen's redraw for one team (held in a team slot): what the window shows for the tab
// shown, as one view, and the activation's team list and last tab.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "league/roster/roster_grid.h"
#include "league/roster/roster_team_tab.h"
#include "program/team_slot.h"

struct Program;

namespace ZQROSTER {

// The tabs' captions by index; tab 1 is "Real/48" or "Real/40" by the team's type.
inline constexpr const char* kRosterTabs[] = {"Real",    "Real/48", "Replay", "Ratings", "Offense",
                                              "Defense", "Special", "Info",   "Highs",   "Usage",
                                              "Status",  "Team",    "History"};
inline constexpr int kRosterTabCount = 13;

// The parts of the window's layout the redraw reads, in twips.
struct RosterLayout {
  int WindowWidth = 14500;
  int PhotoBoxWidth = 0;
  int PhotoLabelWidth = 0;
  int PhotoLabelLeft = 0;
};

struct RosterScreenView {
  TeamSlot Slot;             // the slot redrawn (and counted), which the window goes on with
  std::string Caption;       // "<team> Roster"
  std::string TeamListText;  // the trimmed team name
  std::string RecordLine;    // WLLabel
  std::string TeamLabel;
  std::string ArenaLabel;
  std::string CoachLabel;
  std::string ActivePlayersLabel;
  std::string RealTabCaption;  // tab 1
  std::int32_t ForeColor = 0, BackColor = 0, ThirdColor = 0;
  bool DisplayAllChecked = false;  // "Display All Players"
  bool PhotosChecked = false;      // "Photos"
  bool GridVisible = false;        // RosterGrid
  bool HeaderVisible = false;      // RosterGridHeader
  bool PlaySpurtFrameVisible = false;
  bool HistoryVisible = false;   // Frame6 and Grid
  bool PhotoBoxVisible = false;  // PlayerPhotoBox (before the strip finds its photos)
  RosterGridModel Grid;
  TeamGamesLists Games;  // the Team tab only
  GridTexts Ranks;       // the Team tab only
};

// Redraws the screen of team `team` in slot `slot` for the tab `tabIndex` captioned `caption`: the
// header, the candidate rows, the player grid of the view and, on the Team tab, its games and ranks;
// the counts are made again afterwards (ZqGeneralManager::CountRosterAndPayroll) and the photo strip's
// places set in p.roster.PhotoBarSlots (PhotoBarCount back to 0). `powerRankOrder` holds the team at
// each place of the last power ranking (entry 0 unused).
RosterScreenView DisplayRoster(Program& p, TeamSlot slot, int team, int tabIndex, const std::string& caption,
                               std::span<const int> powerRankOrder, const RosterLayout& layout);

// The team list: the teams 1..720 in use with a name, ordered by their trimmed names (byte codes, upper
// case before lower) with an exchange sort; their numbers go to p.roster.TeamListTeams. Returns the
// names in list order.
std::vector<std::string> FillTeamList(Program& p);

// What the activation enables and checks in the window's menus and controls.
struct RosterMenuState {
  bool AllowComputerGmChecked = false;  // "Allow Computer GM To Make Roster Changes"
  bool DailyLineups = false;            // "Daily Lineups"
  bool PlayerMenu = false;              // "Player" and "Edit "
  // "Release/Delete Multiple Players", "Create Player", "Modify Player", "Delete Player", "Draft
  // Player", "Release Player", "Copy Player", "Import Player", "Trade Player".
  bool PlayerEntries = false;
  bool ActiveInactive = false;  // "Active/Inactive"
  bool PlayerUsage = false;     // "Player Usage" and "Player Usage and Availability"
  bool TeamList = false;
};
// With no game in progress everything is enabled; during a game only "Active/Inactive" before the
// first period's clock has run, and the usage commands until the game is under way.
RosterMenuState ActivationMenus(const Program& p, int team);

// The settings' last roster tab, set to 0 (in the settings) when past the last tab.
int LastRosterTab(Program& p);

}  // namespace ZQROSTER
