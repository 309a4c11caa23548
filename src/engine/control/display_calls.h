// The calls through which the game screen's displays (the court markers, the animations, the
// play-by-play and the refresh) put right or set the few game values they show from.
//
// A side is a Side (visitor or home); court slots are 1..5.
#pragma once

#include <string>

#include "program/roster_place.h"
#include "program/side.h"

struct Program;

namespace ZQGAMECALLS {

// The court markers' icon style in force: 0 position .. 3 name (large icon), 4 photo.
void SetCourtIconStyle(Program& p, int style);

// The sides on offense and defense differ: a defence equal to the offense becomes side 1, or side 2
// when the offense is side 1.
void KeepSidesApart(Program& p);
// The same, and the play's own sides set from the game's where the step left them unset.
void RepairPlaySides(Program& p);
// The play's defending side, from the game's where the step left it unset.
void FillPlayDefenseSide(Program& p);
// The side on offense alone (the court spots of another basket are worked out for a moment).
void PutOffenseSide(Program& p, Side side);
// No court spot of the offense is held.
void ClearCourtSpotsTaken(Program& p);
// The court spot code of a player of `side`.
void SetCourtSpot(Program& p, Side side, RosterPlace player, int code);
// The court slot of the play's ball handler, of the help defender (0 = no help), of the inbounder and
// the inbound receiver.
void SetPlayBallHandlerSlot(Program& p, int slot);
void SetHelpDefenderSlot(Program& p, int slot);
void SetInboundSlots(Program& p, int inbounder, int receiver);
// The defending court slot guarding offensive slot `slot` of the defence `side` this play.
void SetActiveMatchup(Program& p, Side side, int slot, int defenderSlot);
// The jumper of `side` at the jump ball, and the side that won the tip.
void SetJumpBallPlayer(Program& p, Side side, int player);
void SetTipWinnerSide(Program& p, Side side);
// The shot of the step is not shown as blocked.
void ClearShotBlocked(Program& p);
// The inbound as the refresh shows it: no inbound or backcourt phase yet, and the inbound spot of a
// rebound or fast break (none), a timeout (2 unless at 1 or 2) or a period's start (4).
void ResetInboundForDisplay(Program& p, bool timeout, bool periodStart);
// The step does not start in the backcourt; the coming possession plays its backcourt phase (1) or not.
void ClearBackcourtStart(Program& p);
void SetBackcourtPhase(Program& p, int on);
// The calendar month of the game date.
void SetCurrentMonth(Program& p, int month);
// The milestone line of the step, as shown.
void SetMilestoneLine(Program& p, const std::string& line);
// Every turnover of `side` in this game, as the statistics panel sums it.
void SetSideTurnovers(Program& p, Side side, int turnovers);
// The spoken substitution sentence has been said.
void ClearSubstitutionCall(Program& p);

}  // namespace ZQGAMECALLS
