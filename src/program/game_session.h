// GameSession: everything one game in progress holds, from its preparation to the end of its booking,
// as one value. A new game starts from a fresh session (the game start carries over what the game's
// set-up chose); the post-game booking keeps a copy to put back when it fails.
#pragma once

#include "program/bench_state.h"
#include "program/booking_state.h"
#include "program/box_state.h"
#include "program/coach_state.h"
#include "program/flow_state.h"
#include "program/game_flags.h"
#include "program/game_log.h"
#include "program/game_notes.h"
#include "program/game_screen_model.h"
#include "program/game_state.h"
#include "program/lineup_state.h"
#include "program/narration_state.h"
#include "program/offense_set_state.h"
#include "program/play_call_state.h"
#include "program/possession_state.h"
#include "program/postgame_state.h"

struct GameSession {
  GameState game;              // the game in progress: sides, clock, score, court, calls
  GameFlags flags;             // the kind of game: playoff, exhibition, in progress
  GameNotes notes;             // the game's notes texts for the box score
  BookingState booking;        // the game counters and the booking's per-play values
  NarrationState narration;    // the play-by-play lines of the step and the narrators' flags
  GameLog log;                 // the event log and the scoring plays
  PossessionState possession;  // the possession step's per-step values and counters
  FlowState flow;              // the game flow: loop, clock, timeouts, energy, court totals
  GameScreenModel screen;      // what the game screen shows and offers for the pending call
  CoachState coach;            // the computer coach: plan, matchups, the finders' credits
  OffenseSetState offenseSet;  // the offensive set: shooter counts, court spots, fouler search
  LineupState lineups;         // the lineup chooser: request, options, markers, narration stamp
  PostgameState postgame;      // post-game processing: highlights, side totals, game film
  BoxState box;                // the box score: record, load modes, game totals, MVP
  BenchState bench;            // the dead-ball bench panel and the substitution windows
  PlayCallState playCall;      // what the user's play call leaves for the play it starts
};
