// The game flow of the game in progress: the main loop's per-pass values, the clock's bookkeeping, the
// timeouts, the energy counters, the per-game values of the game preparation and the court totals of
// the five on court. Sized once, so that a possession step allocates nothing.
//
// A side is a Side (visitor or home); players are roster places 1..30 of a side; court slots 1..5.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "program/game_state.h"
#include "program/game_tables.h"

struct Program;

struct FlowState {
  // Totals of the five on court, worked out before each step (the offense, defence, passing and
  // forcing totals are kept with the possession step that weighs them).
  BySide<double> CourtInsideTotal{};
  BySide<double> CourtOutsideTotal{};
  BySide<double> CourtFastbreakTotal{};
  BySide<double> CourtInsideDefenseTotal{};
  BySide<double> CourtOffReboundTotal{};
  BySide<double> CourtDefReboundTotal{};
  // The season-usage level 0..3 of the player last rated: nothing reads it (the rating uses it at once).
  int UsagePenaltyLevel = 0;

  // Stint counters of each player, tenths: on court in the current stint, rested since leaving it.
  BySidePlace<std::int32_t> StintCourtTime{};
  BySidePlace<std::int32_t> StintBenchTime{};
  // The active places 1..30 of each side (the player on the slot's team and not inactive), as bits, kept
  // for the clock's run-down after every step (ZQclock::AdvanceClock) with the team and the inactive flags
  // they were worked out from: who is on a side does not change while a game is played, and the flags are
  // compared at every run-down. Worked out at the first run-down of a game, again when the slot holds
  // another team or a flag changed; the game's preparation (SetupGame) and a new session forget them.
  struct SidePlaces {
    bool known = false;
    int team = 0;
    std::array<int, 32> inactive{};  // the side's row of TeamSlots::PlayerInactive
    std::uint32_t active = 0;
  };
  BySide<SidePlaces> ActivePlaces{};

  // Flags of the play step that the time computation reads.
  // 1 once a timeout was taken, until play goes on after it or the next step's time is worked out (the
  // play calls' FrontCourtStart).
  int TimeoutInProgress = 0;
  // 1 when a side's timeout preceded this step: its time is cut late in a half, and the booking
  // (which calls it TimeoutAdvance) tells no press then.
  int AdvanceAfterTimeout = 0;
  int PassStep = 0;             // 1 when the step is a pass chosen on the game screen

  // A possession step of the caller's own for the loop to run instead of the engine's (tests drive
  // the loop with it); empty = the engine's step.
  std::function<void(Program&)> RunPlayStep;
  // The end of the game's post-game processing of the caller's own, in place of the booking (the
  // benchmarks time the engine without it); returns whether the game was booked. Empty = the booking.
  std::function<bool(Program&)> FinishGame;

  // The main loop's per-pass values.
  // The coming possession first plays its backcourt phase; the possession step, the booking (which
  // calls it MoveUpPhase) and the narration read it.
  int BackcourtPhase = 0;
  int CrunchTime = 0;  // a close game late in the last period; the lineup call works it out again
  // Two defenders swapped their men this pass; the possession step then counts no double team (it
  // calls the flag DoubleTeamsOff).
  int DefenseSwitched = 0;
  int LastFreeThrowBreak = 0;  // the defense had its call before the trip's last free throw
  int HumanCallPending = 0;    // the deciding side's next call stays with the user
  // The side whose lineup the lineup chooser changes next; none for both sides.
  std::optional<Side> LineupUpdateSide;
  // Where the next play's text starts on the display, 0 = cleared: the rules never set it beyond 0 (no
  // presentation Part does), and nothing reads it (the box keeps its own count of lines).
  int PbpDisplayLine = 0;
  int AutoPlayExit = 0;        // the auto-play window's Exit was pressed
  ByCourtSlot<int> FastbreakLane{};  // lane of each offensive court slot

  // Timeouts and the computer's late-game settings.
  BySide<int> TimeoutAfterScore{}, TimeoutAfterOppPossession{};
  BySidePlace<int> OffenseUsage{};                        // 0 real, 1 inside, 2 outside, 3 three
  std::array<BySide<std::int16_t>, 13> PeriodTimeouts{};  // by period 0..12 and side
  int TimeoutTaken = 0;             // nothing reads it: the bench screen's Part reads TimeoutCalled
  std::optional<Side> TimeoutSide;  // the side that took the last timeout, none before the first
  std::string TimeoutTeamAbbrev;
  // -3..3, drawn per game: moves the run lengths at which the computer's run rule asks for a timeout.
  int RunTimeoutOffset = 0;
  int MediaTimeoutThisPass = 0;
  std::string PlayTrailText;  // running text of the possession; nothing reads it (no Part does)

  // Period-end bookkeeping: the counts of the current half and each player's best period and half of
  // points, rebounds, assists, steals, blocks and turnovers (statistic 0..5).
  static constexpr int kStats = 6;
  std::array<BySidePlace<std::int16_t>, kStats> HalfStats{}, BestQuarterStats{}, BestHalfStats{};
  BySide<std::int16_t> HalftimeScore{};
  // Tenths each player stood in each court slot 1..5 this game.
  ByCourtSlot<BySidePlace<std::int32_t>> PeriodPlayingTime{};
  int LastLineupClock = 0;  // the game clock when the lineups were last chosen
  // An overtime has begun: its players rest (energy 100, stints 0) once the main loop that plays it
  // returns.
  bool OvertimeRestPending = false;

  // The jump ball.
  BySide<int> JumpBallPlayer{};  // the jumper of each side, 0 = the lineup chooses
  std::optional<Side> TipWinnerSide;  // the side that won the last jump ball, none before the first
  int TipReceiverSlot = 0;  // the winner's teammate who receives the tip (the play message's TipDirection)
  int EasyTip = 0;               // the taller jumper controlled the tip easily
  // The side and court slot of a player who touched the tip, none and 0 for nobody (TipSide, TipOffFlag).
  std::optional<Side> TipDeflectSide;
  int TipDeflectSlot = 0;
  bool GameUnderway = false;  // once the opening tip has been played
  BySideSlot<int> StartingLineup{};  // the starters of the game

  // The end of the game.
  int ScheduledGame = 0;     // 1 for a game from the schedule
  // In an internet game: the side coached on this computer, the side played by the internet opponent and
  // the side coached at the host; none outside an internet game (and before the sides are chosen).
  std::optional<Side> NetHostTeam;
  std::optional<Side> NetOpponentSide;
  std::optional<Side> NetLocalSide;
  // 1 while the offense burns the clock: set by the booking of a burn or a move-up, cleared by the
  // screen's Pass and Burn and by the booking of a shot, turnover or steal. The offense's play box then
  // offers no shot.
  int BurnCalled = 0;
  bool EndShown = false;     // the end of the last game was shown to the user

  // The line of the coming game.
  double PointSpread = 0;  // whole points, > 0 when the visitor is favoured
  int SpreadFavorite = 0;  // 0 none, 1 visitor, 2 home

  // The defence's settings as they stood before a one-play call (and at the game preparation): the
  // coverage and double teams on each opposing player and the help of each side. The possession step
  // puts the coverage and double teams back from them after a play on screen.
  BySidePlace<int> CoverageInsideCopy{}, CoverageOutsideCopy{}, CoverageThreeCopy{};
  BySidePlace<int> DoubleTeamInsideCopy{}, DoubleTeamOutsideCopy{}, DoubleTeamThreeCopy{};
  BySide<int> DefenseHelpCopy{};  // nothing reads it: the Parts put back only the six tables above

  // The parts of each side's court totals that follow from its five and their ratings alone, kept
  // between steps with the rating bytes they were worked out from (see CalculateCourtRatings).
  struct CourtUnit {
    bool valid = false;
    bool traditional = false;
    ByCourtSlot<int> players{};
    ByCourtSlot<std::array<std::uint8_t, 16>> ratingBytes{};
    double rating = 0, defense = 0, dforce = 0, passing = 0, insideDefense = 0;
    double inside = 0, outside = 0, fastbreak = 0;
    ByCourtSlot<int> defRebound{}, offRebound{};
    ByCourtSlot<bool> facingSlot{};
    bool endedAtEmptySlot = false;  // an empty slot ended the rating: later slots are not worked out
  };
  BySide<CourtUnit> CourtUnits{};
  // The last team-pace ratio of each offense and its power, kept between steps (see CalculatePlayTime).
  struct PaceFactor {
    bool valid = false;
    double ratio = 0, factor = 0;
  };
  BySide<PaceFactor> PaceFactors{};
};
