// The game in progress: the values that the game flow, the possession step, the computer coach, the
// lineups and the booking share. Tables are sized once here, so that a possession step allocates
// nothing.
//
// Sides: 1 = visitor (team slot 1), 2 = home (team slot 2). Players of a side are their roster places
// 0..31 in the side's team slot (TeamSlots::Player(side, place)); place 0 means "nobody". Court slots
// are 1..5. The tables by side, place and court slot (game_tables.h) hold exactly these indexes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "program/controller.h"
#include "program/game_tables.h"
#include "program/offense_call.h"
#include "program/play_result.h"
#include "program/side.h"
#include "program/situation.h"
#include "program/stop_point.h"

struct GameState {
  static constexpr int kSides = 3;       // sides 1..2
  static constexpr int kPlaces = 32;     // roster places 0..31 of a side
  static constexpr int kCourtSlots = 6;  // court slots 1..5
  static constexpr int kPeriods = 21;    // periods 0..20 (overtimes follow regulation)
  static constexpr int kStoredPeriods = 11;  // periods 1..10, as the box and the game messages hold them

  // The current game date: season month (1 = September .. 12 = August) and day. Set by the auto-play
  // driver.
  std::int16_t CurrentMonthOrder = 0;
  std::int16_t CurrentDay = 0;

  ::Situation Situation = ::Situation::None;  // the main loop's state: what comes next, whose call
  ::OffenseCall OffenseCall = ::OffenseCall::None;  // the offensive call of the current play
  ::PlayResult PlayResult = ::PlayResult::None;  // the result of the current play step
  std::string PlayResultText;                    // the text of an `Other` result
  Side OffenseSide = Side::Visitor;              // the side with the ball
  Side DefenseSide = Side::Home;
  // The side whose call is pending, none while nobody has a call to make.
  std::optional<Side> DecidingSide = Side::Visitor;
  BySide<Controller> Controllers{Controller::Computer, Controller::Computer};  // per side

  // Tenths of a second left in the period and on the shot clock. Set by the game clock.
  std::int32_t GameClock = 0;
  std::int32_t ShotClock = 0;
  // The current period; overtime periods follow regulation. Set by the game flow.
  std::int16_t Period = 0;
  BySide<std::int16_t> TimeoutsLeft{};

  // Points by side. Set by the booking.
  BySide<std::int16_t> Score{};
  // Points by side and period 1..10.
  BySide<std::array<std::int16_t, kPeriods>> PeriodScores{};

  int BallHandler = 0;                      // roster place of the offensive player who takes the play
  BySideSlot<int> OnCourt{};                // roster place on court per side and court slot 1..5; 0 = empty
  BySidePlace<double> Energy{};             // 100 = fresh
  BySidePlace<std::int32_t> PlayingTime{};  // tenths of a second on court in this game

  // The sides' strategy: list indexes as the strategy windows show them.
  BySide<int> DefenseType{};          // 0 man-to-man, 1 "2-1-2 Zone", 2 "2-3 Zone", 3 "3-2 Zone"
  BySide<int> DefensePressure{};      // 0 "None" .. 4 "Fullcourt Pressure"
  BySide<int> DefenseHelp{};          // 0 "Normal" .. 4 "Strong Outside"
  BySide<int> Pace{};                 // 0 "Very Slow" .. 6 "Last Shot"
  BySideSlot<int> DefenseMatchups{};  // the defending court slot guarding each offensive court slot
  BySidePlace<int> ShotOption{};      // 1 inside, 2 outside, 3 three

  // True once the final buzzer has sounded. Set by the game flow.
  bool GameOver = false;
  bool PostGameDone = false;  // the post-game processing ran for this game
  // 1 when the game runs without display (fast mode). Set by the game flow.
  std::int16_t FastMode = 0;
  // The point until which the computer also calls the user's plays; None when it calls only its own.
  StopPoint ComputerPlaysUntil = StopPoint::None;

  // --- booking: step values the possession step leaves and the booking reads (and partly rewrites).
  std::int32_t PlayTimeUsed = 0;  // tenths the current step uses
  int ShotBlocker = 0;
  bool ShotAssisted = false;
  int Assister = 0;  // the passer credited with the assist, 0 = none
  int Fouler = 0;    // the player charged with the step's foul
  std::optional<Side> FoulerSide;  // the side of the player charged with the step's foul; none without a foul
  int Stealer = 0;             // the defender credited with a steal
  int Rebounder = 0;           // 0 = nobody
  // The side that gets the rebound; none before the step's rebound is found and when none follows.
  std::optional<Side> ReboundSide;
  bool NoReboundFollows = false;  // the shot stuck or met basket interference: nobody rebounds it
  int InboundSpotBefore = 0;   // the inbound spot with which the current step began
  int TechnicalFreeThrow = 0;  // 1 while technical, flagrant or fight free throws are shot
  int FastbreakNoAssist = 0;   // the rules never set it; the assist rules read it as 0
  int FoulAwayFromBall = 0;       // the step's non-shooting foul is away from the ball
  // The side that began the period on defense (the alternating arrow); none from the game's preparation
  // until the opening tip.
  std::optional<Side> NextPeriodDefenseSide = Side::Home;
  int FirstPlayOfPeriod = 0;      // 1 when the play starts with the full period time on the clock
  BySidePlace<int> CourtSpot{};   // spot code of each player: 1xx inside, 2xx outside, 3xx three range
  // The ball went to the guard bringing it up early, so no build-up follows: the rules never set it.
  int GuardBringsBallUp = 0;
  int SetPlayPass = 0;  // the set play's shot comes off a pass; the rules never set it
  // Flags the game screen's play calling leaves for the next step (1 = on). The step after a timeout
  // is FlowState::AdvanceAfterTimeout.
  // (That the user pressed Pass in this game, PassCommandUsed, is the play call's PassCalled; that the
  // play was set up by the play-now routine, PlayNowUsed, is the play call's CustomPlayActive; that the
  // call makes the shot come off a pass, PassFirstCall, is the play call's ForcedPassOut.)
  // PlayGridCall: the call came from the play grid or the play-now routine, so that the step moves the
  // ball to another player less often; the play's start clears it.
  int PlayGridCall = 0;
  // The play-now routine's shot comes off a pass: the rules never set it.
  int PlayNowPass = 0;
  // Timeouts each side took, by six-second bucket Int(GameClock / 60) of the clock, 0..20.
  BySide<std::array<std::int16_t, 21>> TimeoutClockBuckets{};
  int TimeoutCalled = 0;   // a timeout has been called and not yet played out
  // From a timeout until play resumes: the open status redraws the markers of a play-now step only then.
  int AfterTimeout = 0;
  int PeriodClockOut = 0;  // the step used up the period's clock; nothing reads it (no Part does)
  int FinalHorn = 0;       // a held ball ran out the last regulation period or an overtime

  // --- box score and post-game results: the schedule game and playoff series being played, the
  // calendar date of the game, and what the result steps work out for the box record and the playoff
  // entry.
  int CurrentGame = 0;            // index in Schedule of the scheduled game being played, 0 = none
  bool GamesMarked = false;       // schedule games are marked "N" to be played in a run
  std::int16_t CurrentYear = 0;   // calendar year of the game date (set with CurrentMonthOrder)
  std::int16_t CurrentMonth = 0;  // calendar month of the game date, derived by the box save
  int PlayoffSeries = 0;          // series 1..15 of the bracket being played (SideFilesState::PlayoffGame)
  int PlayoffRound = 0;           // round 1..4 of that series
  int SeriesGameNumber = 0;       // the game of the series
  Side WinSide = Side::Visitor, LoseSide = Side::Home;  // the game sides that won and lost
  BySide<std::string> SideRecordText{};  // each side's won-lost record after the game, as "45-3"
  // The rotation bytes of every game player as the game set-up found them, by side, place, period 1..5
  // and rotation slot 1..20; the teams are saved with these after the game.
  BySidePlace<std::array<std::array<std::uint8_t, 21>, 6>> RotationAtStart{};
  bool RotationAtStartTaken = false;  // RotationAtStart holds this game's rotations
};

// The code text of the current play's result: the held text of an `Other` result.
inline std::string_view PlayResultText(const GameState& g) {
  return g.PlayResult == PlayResult::Other ? std::string_view(g.PlayResultText) : PlayResultCode(g.PlayResult);
}
