// The window "Move Multiple Players" as logic: the players of the roster screen's team, chosen several
// at a time, deleted from the league or released to the free-agent pool in one step, and the list of
// teams for a trade (which only checks that a team was chosen).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "program/team_slot.h"

struct Program;

namespace ZqMoveMultiplePlayers {

struct View {
  std::string TeamLabel;  // the team's label with two blanks either side
  std::int32_t LabelBackColor = 0, LabelForeColor = 0;
  std::vector<std::string> PlayerRows;  // PlayerList
  std::vector<std::string> TeamRows;    // TeamList: "Select A Trade Team", then the teams by name
};

class Window {
 public:
  explicit Window(Program& p) : p_(p) {}

  // Each showing, on team `team` held in team slot `slot`: the label, the players in the roster
  // screen's row order (only those of the team) and the trade teams; no trade team chosen. The
  // commands work on that slot and team.
  void Form_Activate(TeamSlot slot, int team, const std::string& rosterTeamLabel);
  void DisplayPlayers();
  void TeamList_Click(int row);

  // The commands on the chosen rows of PlayerList (ascending): true when the window is to close.
  // Delete asks twice, then frees each player's record (team 0) and empties his roster place. Release
  // asks once, then makes each player a free agent: one who played for the team leaves his record to it
  // (team + 1000) and goes to a new record at the end of the player file. The player records are
  // written in one step under the league journal, all or nothing; on failure, or when the player file
  // has no room for the new records ("Data base is full!"), nothing changes.
  bool DeleteCommand_Click(const std::vector<int>& selectedRows);
  bool ReleaseCommand_Click(const std::vector<int>& selectedRows);
  void TradeCommand_Click();

  const View& view() const { return view_; }
  // The slot place of each PlayerList row, and the team of each TeamList row (0 for the prompt).
  const std::vector<int>& PlayerSlots() const { return playerSlots_; }
  const std::vector<int>& TradeTeams() const { return tradeTeams_; }
  int TradeTeam() const { return tradeTeam_; }

 private:
  // The selection's count, or 0 after telling "No Players Selected!" (or with an empty list).
  int CountSelection(const std::vector<int>& rows);
  void Tell(const std::string& text);

  Program& p_;
  TeamSlot slot_{1};
  int team_ = 0;
  View view_;
  std::vector<int> playerSlots_;
  std::vector<int> tradeTeams_;
  int tradeTeam_ = 0;
};

}  // namespace ZqMoveMultiplePlayers
