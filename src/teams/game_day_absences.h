// Random game-day absences: with the league's "Pregame" injury option, players of a team loaded for a
// game in progress sit the game out at random, the likelier the fewer games they played in real life.
#pragma once

#include "teams/post_load_slot.h"

struct Program;

namespace ZQLOADTEAM {

// Runs only when LeagueRules.InjuryMode is 2 and a game is in progress. Counts the available players of
// the slot's team (SlotTeam at the loaded slot), draws how many of them sit out, and visits the roster places
// in a random order, sitting players out (PlayerInactive 1, short name appended to
// p.session.notes.InjuryNotes, emptied first for slot 1) until that many have. In an exhibition game the
// draws are made but nobody sits out.
void DrawGameDayAbsences(Program& p, LoadedSlot at);

}  // namespace ZQLOADTEAM
