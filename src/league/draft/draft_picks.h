// The draft room's two pick commands: "&Draft" drafts the chosen player for the team drafting, and
// "&Continue Draft" runs the round-by-round draft over the register, letting the computer choose for
// computer general managers and stopping at a human general manager's pick.
#pragma once

#include <optional>
#include <string>

struct Program;

namespace ZQDRAFTFORM {

struct DraftRoom;

// What the window shows after a pick command.
struct PickRun {
  bool ran = false;          // the command went past its checks
  std::string pickLabel;     // "Round:" and the round last searched; empty when no search ran
  int clockTeam = 0;         // the team of the pick on the clock when the run stopped at one, else 0
  std::optional<bool> draftEnabled;  // "&Draft" afterwards; empty: left as it was
};

// "&Continue Draft": saves the draft files and puts the first open pick, round by round (rounds
// 1..Rounds, at most 15; picks 1..720 with a team 1..720 and no player), on the clock. A human general
// manager's pick waits for "&Draft"; a computer's is chosen and placed, and the run goes on. A pick
// whose team is full is passed: its team becomes 0 and no player is booked. Ends with "Round-By-Round
// Draft Is Complete!" when no open pick is left, "Round-By-Round Draft Is Complete (Free agents
// depleted)." when the computer finds nobody (the pick stays open), or silently at a general-manager
// byte other than 0 and 1.
PickRun ContinueCommand(Program& p, DraftRoom& room);

// "&Draft": drafts room.SelectedPlayer for p.draft.DraftPickTeam. Manual draft (mode 1): the pick is
// logged in the first free log entry when he was placed, and the draft files are saved. Round-by-round
// (mode 2): only a human general manager's pick on the clock is made (otherwise "You must specify the
// number of rounds and drafting order for a round by round draft." and nothing is placed); a full
// team's pick is passed; then the draft continues. The chosen player is cleared afterwards.
PickRun DraftCommand(Program& p, DraftRoom& room);

}  // namespace ZQDRAFTFORM
