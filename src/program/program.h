// Program: all program-wide data of one running program (or of one test), in plain parts by concern.
// Procedures take Program& (or the one part they need). There are no mutable globals.
#pragma once

#include <memory>

#include "base/rng.h"
#include "base/scripted_prompts.h"
#include "base/user_prompts.h"
#include "program/booking_state.h"
#include "program/box_state.h"
#include "program/coach_state.h"
#include "program/college_state.h"
#include "program/defense_state.h"
#include "program/era_state.h"
#include "program/fiction_state.h"
#include "program/flow_state.h"
#include "program/folders.h"
#include "program/game_flags.h"
#include "program/game_log.h"
#include "program/game_notes.h"
#include "program/game_screen_model.h"
#include "program/game_state.h"
#include "program/journal_state.h"
#include "program/league_state.h"
#include "program/lineup_state.h"
#include "program/narration_state.h"
#include "program/offense_set_state.h"
#include "program/phrase_state.h"
#include "program/possession_state.h"
#include "program/postgame_state.h"
#include "program/power_rankings_state.h"
#include "program/roster_screen_state.h"
#include "program/presentation.h"
#include "program/ratings_state.h"
#include "program/settings_state.h"
#include "program/shell_state.h"
#include "program/side_files_state.h"
#include "program/team_slots.h"

struct Program {
  Folders folders;
  SettingsState settings;            // QXsetup and the name tables filled with it
  LeagueState league;                // the open league: rules, teams, schedule, results
  PhraseState phrases;               // narration phrases and word tables
  SideFilesState sideFiles;          // record book, draft, playoffs, address book, ticker
  FictionState fiction;              // fictional name lists
  CollegeState colleges;             // the colleges list
  DefenseState defense;              // the overall defence value's record source
  TeamSlots teamSlots;               // the loaded teams: players, game plans, daily lineups
  GameState game;                    // the game in progress
  ShellState shell;                  // the main window shell and the league-wide player table
  GameFlags gameFlags;               // the kind of game: playoff, exhibition, in progress
  GameNotes gameNotes;               // the game's notes texts for the box score
  EraState era;                      // the era tables: league averages by season year
  PowerRankingsState powerRankings;  // opponent totals behind the power rankings report
  RatingsState ratings;              // the default ratings generator's settings
  BookingState booking;              // the game counters and the booking's per-play values
  NarrationState narration;          // the play-by-play lines of the step and the narrators' flags
  GameLog gameLog;                   // the event log and the scoring plays
  PossessionState possession;        // the possession step's per-step values and counters
  FlowState flow;                    // the game flow: loop, clock, timeouts, energy, court totals
  GameScreenModel screen;            // what the game screen shows and offers for the pending call
  CoachState coach;                  // the computer coach: plan, matchups, the finders' credits
  OffenseSetState offenseSet;        // the offensive set: shooter counts, court spots, fouler search
  LineupState lineups;               // the lineup chooser: request, options, markers, narration stamp
  RosterScreenState roster;          // the roster screen: shown period, picked player, grid texts
  JournalState journal;              // the league journal of the procedure writing now
  PostgameState postgame;            // post-game processing: highlights, side totals, game film
  BoxState box;                      // the box score: record, load modes, game totals, MVP
  base::Rng rng;
  // The user and the desktop. A new Program answers silently (ScriptedPrompts); the program installs
  // the Qt implementation at start-up.
  std::unique_ptr<base::UserPrompts> prompts = std::make_unique<base::ScriptedPrompts>();
  // The game screen, sound, speech and internet peer as the engine sees them; presents nothing until
  // a game screen installs its own.
  std::unique_ptr<GamePresentation> presentation = std::make_unique<NullPresentation>();
};
