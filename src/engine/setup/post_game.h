// The calls through which the post-game booking puts its results into the finished game: the winner,
// each side's record and turnovers, the rotations kept over the game, and the notes and line the box
// score shows.
#pragma once

#include <cstdint>
#include <string>

#include "program/game_state.h"
#include "program/game_tables.h"

struct Program;

namespace setup {

// The line as seen from the other side: the points the favourite wins by change sign.
void TurnPointSpread(Program& p);
// The technical-foul notes of the box score.
void SetTechnicalNotes(Program& p, const std::string& notes);
// Each side's turnovers are counted afresh from none.
void ClearSideTurnovers(Program& p);
// The side that won (1 visitor, 2 home); the other lost.
void SetWinnerAndLoser(Program& p, Side winSide);
// A side's won-lost record after the game, as the box record copies it ("45-3").
void SetSideRecordText(Program& p, Side side, const std::string& record);
// Every player's rotation of both slot teams as the game's set-up left them, kept to be put back after
// the game.
void TakeRotationsAtStart(Program& p);
// The rotations kept at the game's set-up serve no longer.
void ForgetRotationsAtStart(Program& p);

// The tenths each player stood in each court slot are held to `most`, as a box record stores them.
void CapCourtSlotTimes(Program& p, std::int32_t most);
// A post-game booking that failed puts back what it changed of the game as it stood before: the game's
// state, each side's turnovers, the line, the box file name and the technical-foul notes.
void PutBackBookedGame(Program& p, const GameState& game, const BySide<std::int16_t>& sideTurnovers,
                       double pointSpread, const std::string& boxFileName, const std::string& technicalNotes);

}  // namespace setup
