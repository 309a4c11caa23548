// Program: all program-wide data of one running program (or of one test), in plain parts by concern.
// Procedures take Program& (or the one part they need). There are no mutable globals.
#pragma once

#include <memory>

#include "base/rng.h"
#include "base/scripted_prompts.h"
#include "base/user_prompts.h"
#include "program/autoplay_state.h"
#include "program/calibration_state.h"
#include "program/college_state.h"
#include "program/court_markers_state.h"
#include "program/dashboard_state.h"
#include "program/day_display_state.h"
#include "program/defense_state.h"
#include "program/draft_state.h"
#include "program/encyclopedia_state.h"
#include "program/era_state.h"
#include "program/exchange_state.h"
#include "program/export_state.h"
#include "program/fiction_state.h"
#include "program/folders.h"
#include "program/full_court_animation_state.h"
#include "program/game_display_state.h"
#include "program/game_session.h"
#include "program/game_start_state.h"
#include "program/half_court_animation_state.h"
#include "program/head_to_head_link.h"
#include "program/journal_state.h"
#include "program/leader_boards_state.h"
#include "program/league_state.h"
#include "program/pbp_state.h"
#include "program/phrase_state.h"
#include "program/play_aids_state.h"
#include "program/player_card_state.h"
#include "program/power_rankings_state.h"
#include "program/presentation.h"
#include "program/ratings_state.h"
#include "program/report_state.h"
#include "program/report_windows.h"
#include "program/roster_screen_state.h"
#include "program/schedule_generator_state.h"
#include "program/settings_state.h"
#include "program/shell_state.h"
#include "program/side_files_state.h"
#include "program/sound_state.h"
#include "program/stat_panels_state.h"
#include "program/strategy_state.h"
#include "program/team_reports_state.h"
#include "program/team_slots.h"

struct Program {
  // Made, moved and destroyed out of line: the state structs are large, and code that builds and
  // destroys them in every file that uses a Program would weigh on every build.
  Program();
  ~Program();
  Program(Program&&) noexcept;
  Program& operator=(Program&&) noexcept;

  Folders folders;
  SettingsState settings;            // QXsetup and the name tables filled with it
  LeagueState league;                // the open league: rules, teams, schedule, results
  PhraseState phrases;               // narration phrases and word tables
  SideFilesState sideFiles;          // record book, draft, playoffs, address book, ticker
  FictionState fiction;              // fictional name lists
  DraftState draft;                  // the team drafting, the computer choice, the pool flag
  CollegeState colleges;             // the colleges list
  DefenseState defense;              // the overall defence value's record source
  TeamSlots teamSlots;               // the loaded teams: players, game plans, daily lineups
  GameSession session;               // the game in progress and everything it holds until booked
  ShellState shell;                  // the main window shell: its command colour and texture
  EraState era;                      // the era tables: league averages by season year
  PowerRankingsState powerRankings;  // opponent totals behind the power rankings report
  RatingsState ratings;              // the default ratings generator's settings
  RosterScreenState roster;          // the roster screen: shown period, picked player, grid texts
  PlayerCardState card;              // the player card: single-player opening, usage level, history index
  JournalState journal;              // the league journal of the procedure writing now
  CalibrationState calibration;      // the calibration tallies of every game the program plays
  ExportState exportFile;            // the file-choice dialogs' answers for writing a report file
  // The games per team and divisional games that the schedule generator makes a schedule of.
  ScheduleGeneratorState scheduleGenerator;
  DayDisplayState dayDisplay;    // the auto-play window's day display and now-playing frame
  DashboardState dashboard;      // the dashboard refresh: aggregates, teams by name, factors
  ReportState reports;           // the loaded report and the report viewer's flags
  TeamReportsState teamReports;  // the team reports window's report choice and team label
  AutoPlayState autoplay;        // the auto-play driver: run flags, the day shown, the day journal
  StrategyState strategy;        // the game plan window and the matchup drag
  GameStartState gameStart;      // the game kind being set up, the game screen shown, the start hooks
  GameDisplayState gameDisplay;  // the game screen layout's font size and scoreboard size, key picture
  PlayAidsState playAids;        // the game screen's pointer, box-grid rows and expected-result slot
  CourtMarkersState courtMarkers;  // the court markers, the ball, their geometry and the glide
  HalfCourtAnimationState halfCourtAnimation;  // the half-court play animation: next holder, shot sound
  FullCourtAnimationState fullCourtAnimation;  // the chalkboard animation's step facts and label places
  StatPanelsState statPanels;    // the box grids, their row bookkeeping and the statistics labels' players
  PbpState pbp;                  // the play-by-play box, replay store, spoken calls and film viewing
  SoundState sound;              // the sound last started, the crowd per line, the narrator's table
  LeaderBoardsState leaderBoards;  // the league's players prepared for the leader boards
  EncyclopediaState encyclopedia;  // the seasons of the current encyclopedia, the last search found
  base::Rng rng;
  // The user and the desktop. A new Program answers silently (ScriptedPrompts); the program installs
  // the Qt implementation at start-up.
  std::unique_ptr<base::UserPrompts> prompts = std::make_unique<base::ScriptedPrompts>();
  // The game screen, sound, speech and internet peer as the engine sees them; presents nothing until
  // a game screen installs its own.
  std::unique_ptr<GamePresentation> presentation = std::make_unique<NullPresentation>();
  ExchangeState exchange;  // the head-to-head game's side this machine plays
  // The open head-to-head connection (not owned), null while there is none.
  HeadToHeadLink* headToHead = nullptr;
  // The report viewer and the desktop's "open" action; none until the windows install theirs.
  std::unique_ptr<ReportWindows> reportWindows;
};
