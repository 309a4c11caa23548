// The transactions window "Transactions and Roster Tools" as logic: the league's teams by name, the
// roster of the team shown (always loaded in team slot 1), the selected player's availability, and the
// roster transactions (create, delete, release; the trade is the trade window's). The window draws
// View() and forwards each act to one call here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "program/team_slot.h"

struct Program;
struct PlayerRecord;

namespace base {
class RecordFile;
}

namespace ZqTransactions {

// The import window's transfer file in the program folder, emptied before that window opens.
inline constexpr const char* kImportPlayerFileName = "ImportPlayer";

// One line of PlayerList for a player: the active mark (every player whose inactive marker is not 99),
// "Last, First", the position, the real-life games and minutes per game, 46 characters in fixed columns.
std::string RosterLine(const PlayerRecord& player, const std::string& positionAbbrev);

// The roster places 1..30 of slot `slot` whose player is of team `team`, sorted by last name and then
// first name in character-code order (the exchange sort of the list; equal names keep their order).
std::vector<int> RosterOrder(const Program& p, TeamSlot slot, int team);

// RosterLabel: "  <name>       Players: <n> (<active> Active)  " over the team's players in slot `slot`; a
// player is active unless his inactive marker is 99.
std::string RosterSummary(const Program& p, TeamSlot slot, int team);

// The place of slot `slot` that a new player of team `team` takes: the lowest place whose player is
// not of the team, and is not a free agent or the team's kept record of a former player who has games
// in the league; 0 when the team is full.
int FreeRosterSlot(const Program& p, TeamSlot slot, int team);

// The record number of a new player: the lowest record of the player file whose player is deleted
// (team 0), or the record after the last.
int NewPlayerRecordNumber(const Program& p);

// The availability controls of the selected player, as list positions (0 = the first entry; for the
// inactive periods 0 = "None"); -1 = no entry selected.
struct DateLists {
  int StartMonth = -1, StartDay = -1, EndMonth = -1, EndDay = -1;
  int InactiveStartMonth[6]{}, InactiveStartDay[6]{}, InactiveStopMonth[6]{}, InactiveStopDay[6]{};  // 1..5
};

// What the window shows.
struct View {
  std::vector<std::string> TeamNames;  // TeamList rows
  int TeamRow = -1;                    // the selected row, -1 = none
  std::vector<std::string> PlayerLines;
  int PlayerRow = -1;
  std::string RosterLabel, PlayerLabel, Frame1Caption;
  std::int32_t LabelBackColor = 0, LabelForeColor = 0;  // the team's colours for both labels
  bool PlayerButtonsEnabled = false;                    // Modify, Delete, Release and Trade
  bool AvailabilityEnabled = false;                     // Frame2 and Frame5
  bool Active = false;                                  // ActiveCheck
  DateLists Dates;
};

// The window's state between its acts; every act works on the team shown, held in team slot 1, which it
// also leaves current for the windows it opens and the next one.
class Window {
 public:
  explicit Window(Program& p) : p_(p) {}

  // Each showing of the window (from the main menu): the team list built again and the first team
  // shown; only clears the skip mark when the last act set it without opening another window. Either
  // way the window takes up the team the last window left current.
  void Form_Activate();
  // A click on a TeamList row: the team shown until now is saved, the team of the row loaded and shown.
  void TeamList_Click(int row);
  // A click on a PlayerList row (-1 = none): that player selected.
  void PlayerList_Click(int row);

  // The availability controls of the selected player; each stores into his record in slot 1.
  void ActiveCheck_Click(bool ticked);  // saved at once
  void SetStartMonth(int position);
  void SetStartDay(int position);
  void SetEndMonth(int position);
  void SetEndDay(int position);
  void SetInactiveStartMonth(int k, int position);
  void SetInactiveStartDay(int k, int position);
  void SetInactiveStopMonth(int k, int position);
  void SetInactiveStopDay(int k, int position);
  void ClearInactiveDates();  // Command1

  // "Create New Player": a new player ("Noname") on the team's lowest free place, with the lowest free
  // record number of the player file; his roster place, for the player editor, or 0 when refused.
  // ChildDone(false) then saves him with the team.
  int CreateCommand_Click();
  // "Delete Player" of the selected player who has not played in the league, after asking: his record
  // is freed and his place emptied, in one procedure with the team's save.
  void DeleteCommand_Click();
  // "Release Player" of the selected player, after asking: he becomes a free agent; a player who
  // played for the team leaves it his record as its kept record of a former player. The free agent and
  // the team are saved in one procedure.
  void ReleaseCommand_Click();
  // "Trade Player": the roster place of the selected player, whom the trade window trades away from
  // Team() (0 when none is selected); ChildDone(false) afterwards.
  int TradeCommand_Click();
  // "Modify Player Ratings" and the player card: the place of the selected player before the window
  // opens; ChildDone(true) afterwards.
  int ChildOpening();
  // Back from the player editor, the player card or the trade window: the same team shown again as
  // stored after saving what the child window changed in slot 1, and with `samePlayer` the same player
  // row selected again.
  void ChildDone(bool samePlayer);
  // "Import Player": the team saved and the transfer file emptied before the import window opens, which
  // takes the chosen player in memory; false when the team is full. ImportDone loads the league and the team
  // again.
  bool ImportCommand_Click();
  void ImportDone();

  // "Exit": sets the dashboard's refresh mark; it writes nothing.
  void OKCommand_Click();

  const View& view() const { return view_; }
  int Team() const;  // the team shown
  int SelectedPlayer() const;
  // Whether the team in slot 1 holds changes that are not saved yet.
  bool Unsaved() const { return unsaved_; }

 private:
  void DisplayTeam(int row);
  void DisplayRoster();
  void DisplayPlayer();
  bool SaveShownTeam();
  PlayerRecord* Selected();
  void SetDate(std::uint8_t PlayerRecord::*field, int position, int last, int offset);
  template <class Field>
  void SetPeriod(Field PlayerRecord::*field, int k, int position, int last);
  // Runs `change` on the player file and saves the team of slot 1, in one procedure under the league
  // journal; false, with the user told, when it fails (the files and slot 1 are then as they were).
  bool SaveRosterChange(const std::function<void(base::RecordFile& players)>& change);
  void Tell(const std::string& text, const std::string& title);

  Program& p_;
  View view_;
  std::vector<int> teamListOrder_;  // TeamListOrder: the team of each TeamList row
  std::vector<int> rosterOrder_;    // RosterOrder: the roster place of each PlayerList row
  bool skipActivate_ = false;       // SkipActivate
  bool unsaved_ = false;            // availability changes in slot 1 not yet saved
  int keptTeamRow_ = -1, keptPlayerRow_ = -1;
  int team_ = 0;                   // the team shown, kept across the trade and the import
  std::string savedLeagueFolder_;  // SavedLeagueFolder, kept across the import
};

}  // namespace ZqTransactions
