// The payload records of the head-to-head messages during play: packed, numbers little-endian, one
// byte a character of a fixed text. Each is carried at the start of its message's slot; the bytes of
// the slot behind the record carry nothing and are sent as zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/field_array.h"
#include "base/fixed_text.h"
#include "program/game_log.h"

namespace ZQINTERNET {

using base::FieldArray;
using base::FieldArray2;
using base::FieldArray3;

// The slot lengths (the payload lengths of the codes).
inline constexpr std::size_t kPlayCallSlot = 101;
inline constexpr std::size_t kClientLineupSlot = 1000;
inline constexpr std::size_t kRotationSlot = 3500;
inline constexpr std::size_t kLineupSlot = 100;
inline constexpr std::size_t kStrategySlot = 530;
inline constexpr std::size_t kPlayByPlaySlot = 7000;
inline constexpr std::size_t kUpdateSlot = 2700;
inline constexpr std::size_t kPlayBoxSlot = 1500;

// A yes/no byte of the play box: 255 yes, 0 no; any value but 0 reads as yes.
inline constexpr std::uint8_t kYes = 255;
// The play box's layout marker: the jump-ball players are taken only when it holds this.
inline constexpr std::uint8_t kPlayBoxMarker = 123;

#pragma pack(push, 1)

// "PLAYCALL": a call made on the client's game screen.
struct NetPlayCallRecord {
  FixedText<20> PlayCode;  // "SHOOT", "PLAYGRID", "READY", ...
  std::uint8_t CallPlayerChoice;
  std::uint8_t Reserved21;
  FixedText<20> OffenseCall;  // taken only for "PLAYGRID"
  std::uint8_t BallHandler;
  std::uint8_t PlayRoutineFlag;
  std::uint8_t
      CalledPlayType;  // 0 computer, 1 inside, 2 outside, 3 three, 4 drive, 5 create, 6 force three, 7 hold
  std::uint8_t CalledPlayPlayer;
  std::uint8_t CalledPlayActive;
  std::uint8_t DefenseCallType;  // defence list index + 1
  std::uint8_t DefenseCallHelp;  // help list index
  std::uint8_t QuickShot;
  // Filled only late in the game (the last regulation period or overtime, two minutes or less left).
  std::uint8_t QuickFoul;
  std::uint8_t StealFoul;
  std::uint8_t TimeoutAfterScore;
  std::uint8_t TimeoutAfterOppPossession;
  std::uint8_t IntentionalMissFt;  // only while the client's side has the ball
  FixedText<20> TimeoutFocus;
};

// "CLIENT-LINEUP": the client's five on court and substitution switches from its dead-ball bench.
struct NetClientLineupRecord {
  FieldArray<std::uint8_t, 1, 5> OnCourt;
  std::uint8_t AutoSubTired;
  std::uint8_t AutoSubFoulTrouble;
  std::uint8_t UseRotationGrid;
  std::uint8_t FreeThrowShooterSub;
};

// "ROTATION": the rotation grid and depth chart of the client's players 1..30.
struct NetRotationRecord {
  FieldArray3<std::uint8_t, 1, 30, 1, 5, 1, 20> Rotation;  // (player, period, rotation slot)
  FieldArray2<std::uint8_t, 1, 30, 1, 5> DepthRank;        // (player, position)
};

// "LINEUP": the host's five on court of both sides, (court slot 0..5, side 0..2); 0 rows unused.
struct NetLineupRecord {
  FieldArray2<std::uint8_t, 0, 5, 0, 2> OnCourt;
};

// "STRATEGY": the strategy of the sender's own side and its coverage of the other side's players.
// Player blocks are indexed 0..30 and court-slot blocks 0..5; element 0 is not filled.
struct NetStrategyRecord {
  FieldArray<std::uint8_t, 0, 30> CoverageInside;  // of the other side's players
  FieldArray<std::uint8_t, 0, 30> CoverageOutside;
  FieldArray<std::uint8_t, 0, 30> CoverageThree;
  FieldArray<std::uint8_t, 0, 30> DoubleTeamInside;
  FieldArray<std::uint8_t, 0, 30> DoubleTeamOutside;
  FieldArray<std::uint8_t, 0, 30> DoubleTeamThree;
  FieldArray<std::uint8_t, 0, 5> DefenseMatchups;
  std::uint8_t CustomPlayType;
  std::uint8_t CustomPlayPlayer;
  std::uint8_t AutoSubTired;
  std::uint8_t AutoSubFoulTrouble;
  std::uint8_t UseRotationGrid;
  std::uint8_t LastShot;
  std::uint8_t QuickFoul;
  std::uint8_t StealFoul;
  std::uint8_t TimeoutAfterScore;
  std::uint8_t TimeoutAfterOppPossession;
  std::uint8_t QuickShot;
  FieldArray<std::uint8_t, 0, 30> OffenseUsage;
  FieldArray<std::uint8_t, 0, 30> ShooterSafe;
  std::uint8_t DefensePressure;
  std::uint8_t DefenseType;
  std::uint8_t DefenseHelp;
  std::uint8_t Pace;
  std::uint8_t NoFouls;
  std::uint8_t CrashBoardsOffense;
  std::uint8_t CrashBoardsDefense;
  std::uint8_t InsideOffense;
  std::uint8_t ManualSubFlag;
  std::uint8_t ComputerMatchups;  // the side's team game plan's byte
};

// "PLAYBYPLAY": one play's narration, cues, spoken texts and animation values.
struct NetPlayByPlayRecord {
  std::uint8_t PbpLineCount;  // at most 50
  FieldArray<FixedText<60>, 1, 50> PbpLines;
  FieldArray<std::uint8_t, 0, 50> PbpLineCue;
  FixedText<15> PlayEventTitle;
  FieldArray<std::uint8_t, 1, 50> PbpLineCode;
  FieldArray<std::uint8_t, 1, 50>
      PbpLineBallSlot;  // element j holds the ball slot of line j (stored at j + 1)
  std::uint8_t PbpLinePosition;
  FieldArray<std::uint8_t, 1, 5> SlotGridColumn;
  FieldArray<std::uint8_t, 1, 5> SlotGridRow;
  FixedText<20> PlaySituation;
  std::uint8_t PlayBallHandlerSlot;
  FieldArray<std::uint8_t, 0, 100> PlayStepEvent;
  FieldArray<std::uint8_t, 0, 100> PbpLineCrowdSound;
  FieldArray<float, 0, 100> PlayStepCrowdLevel;
  FixedText<100> ScoreCallText;
  FixedText<100> FoulCallText;
  FixedText<100> PossessionCallText;
  FixedText<200> PeriodEndCallText;
  FixedText<1000> SubstitutionCallText;
  std::uint8_t DunkFlag;
  std::uint8_t Reserved5306;
  FixedText<5> PlayResult;
  ScoringPlayEntry ScoringPlay;  // the newest scoring play after a scoring result, else zeros
  std::uint8_t BackcourtStart;
  std::uint8_t InboundSpot;
  std::uint8_t InbounderSlot;
  std::uint8_t InboundReceiverSlot;
  std::uint8_t PossessionContinues;
  FixedText<1> ShotFlagText;
  std::uint8_t ShotMissedFlag;
  std::uint8_t ShotCueSpare;
  std::uint8_t ShotTakenFlag;
  std::uint8_t DriveShotFlag;
  FixedText<1> ShotBlocked;
  std::uint8_t PlayOffenseSide;
  std::uint8_t PlayDefenseSide;
  std::uint8_t ReboundFlag;
  std::uint8_t MilestonePlayer;
  std::uint8_t MilestoneSide;
  FixedText<50> MilestoneLine;
  std::uint8_t JumpBallSpot;
  std::uint8_t TipWinnerSide;
  std::uint8_t TipOffFlag;
  FieldArray<std::uint8_t, 0, 2> JumpBallPlayer;
  std::uint8_t TipSide;
  std::uint8_t TipDirection;
  std::uint8_t ShotFinishFlag;
  std::uint8_t ReboundKind;
  std::uint8_t BlockKind;
  std::uint8_t SpareFlag1;
  std::uint8_t SpareFlag2;
  std::uint8_t FullCourtMarkerIndex;
  std::uint8_t Reserved5401;
  FieldArray<std::uint8_t, 0, 99> PlayStepAction;
  FieldArray<std::uint8_t, 0, 99> PlayStepToSlot;
  FieldArray<std::uint8_t, 0, 99> PlayStepFromSlot;
  std::uint8_t IncidentPlayer;
  std::uint8_t IncidentSide;
  FieldArray<std::int16_t, 0, 30> FullCourtPlayerSpot;
  std::uint8_t PassToSlot;
  std::uint8_t HelpFoulFlag;
  std::uint8_t HelpDefenderSlot;
  FixedText<1> DefenderMoveCode1;
  FixedText<1> DefenderMoveCode2;
  std::uint8_t DeflectorSlot;
  std::uint8_t DeflectorSide;
  std::uint8_t PassFromSlot;
  FieldArray<std::int16_t, 0, 5> CourtSpot;  // of the offense's player on court slot j
  std::uint8_t BringUpPlayer;
  std::uint8_t TimeoutSide;
};

// "UPDATE": the visible game state after a step. Player tables are (player 1..30, side 1..2).
struct NetUpdateRecord {
  using PlayerBytes = FieldArray2<std::uint8_t, 1, 30, 1, 2>;
  PlayerBytes FieldGoalsAttempted, FieldGoalsMade, ThreesAttempted, ThreesMade, FreeThrowsAttempted,
      FreeThrowsMade, Rebounds, OffensiveRebounds, Assists, Steals, BlockedShots, Turnovers, PersonalFouls;
  FieldArray2<std::int16_t, 1, 30, 1, 2> PlayingTime;
  PlayerBytes Energy, EjectedInGame, PlayerInactive;
  FieldArray2<std::uint8_t, 1, 2, 1, 10> PeriodScores;  // (side, period)
  FieldArray<std::uint8_t, 1, 2> Score;
  std::int16_t GameClock;
  std::uint8_t Period;
  FieldArray<std::uint8_t, 1, 2> TeamFouls;  // the side's count the scoreboard compares with the limits
  std::int16_t ShotClock;
  FieldArray<std::uint8_t, 1, 2> TimeoutsLeft;
  std::uint8_t OffenseSide;
  std::uint8_t DefenseSide;
  FieldArray2<std::uint8_t, 1, 5, 1, 2> StartingLineup;  // (court slot, side)
  std::int16_t EventLogCount;
  EventLogEntry Event;  // the newest event-log entry
  std::uint8_t ZoomFlag;
  std::uint8_t LeadChanges;
  std::uint8_t TimesTied;
  FieldArray<std::uint8_t, 1, 2> BiggestLead;
  FieldArray<std::uint8_t, 1, 2> FastbreakPoints;
  std::uint8_t ClockStopped;
  // The game's shot-kind counts (player, side, kind): attempts of kinds 1..8 (inside, outside, three,
  // drive, fastbreak, put-back, fastbreak three, put-back three), then makes of the same as 9..16.
  FieldArray3<std::uint8_t, 1, 30, 1, 2, 1, 16> ShotKinds;
  PlayerBytes InjuredInGame;
  FieldArray3<std::uint8_t, 1, 30, 1, 2, 1, 5> Reserved2223;
  std::uint8_t ScoringPlayCount;
  ScoringPlayEntry ScoringPlay;  // the newest scoring play
};

// "PLAYBOX": the host's play box at a stop for a user's decision and the state the client's prompt
// needs. Court-slot and player arrays are indexed from 1; the jump-ball and court-spot arrays from 0.
struct NetPlayBoxRecord {
  FixedText<20> Situation;
  std::uint8_t DecidingSide;
  std::uint8_t ShootEnabled, FreeThrowEnabled, FastbreakEnabled, PassEnabled, ContinueEnabled, DriveEnabled,
      StrategyEnabled;  // yes/no
  FieldArray<std::uint8_t, 1, 2> Reserved28;
  std::uint8_t ComputerEnabled, OffenseFrameShown, DefenseFrameShown;  // yes/no
  FieldArray<FixedText<60>, 0, 4> PlayGridLines;
  FieldArray<FixedText<20>, 1, 7> Reserved333;
  FieldArray<FixedText<20>, 1, 5> Reserved473;
  FieldArray<std::uint8_t, 1, 5> ShotOption;      // of the offence's player in court slot k
  FieldArray<std::uint8_t, 1, 5> ActiveMatchups;  // (offence, k)
  FieldArray<std::uint8_t, 1, 5> SlotOpenStatus;
  std::uint8_t TimeoutCalled;
  std::uint8_t BallHandler;
  FixedText<100> PlayLabel;
  FixedText<40> PlayerLabel;
  FixedText<40> ShooterLabel;
  FixedText<40> RatingLabel;
  std::int16_t DefenseListIndex;
  std::int16_t DefenseHelpListIndex;
  std::int16_t ShotClock;
  std::int16_t GameClock;
  std::uint8_t OffenseSide;
  std::uint8_t DefenseSide;
  FixedText<20> ComputerPlaysUntil;
  std::uint8_t TimeoutEnabled;  // yes/no
  std::uint8_t NetBenchScreenDue;
  FieldArray<std::int32_t, 1, 2> HomeForeColor;
  FieldArray<std::int32_t, 1, 2> HomeBackColor;
  FieldArray<std::int32_t, 1, 2> RoadForeColor;
  FieldArray<std::int32_t, 1, 2> RoadBackColor;
  FieldArray<std::uint8_t, 1, 5> SlotGridColumn;
  FieldArray<std::uint8_t, 1, 5> SlotGridRow;
  FieldArray<std::uint8_t, 1, 30> FastbreakOffense;
  FieldArray<std::uint8_t, 1, 30> FastbreakDefense;
  std::uint8_t FastbreakAttackers;
  std::uint8_t ReboundState;
  std::uint8_t NextPeriodDefenseSide;
  std::uint8_t ComputerMatchupsRule;
  FixedText<10> ShootCaption;
  FixedText<10> PassCaption;
  FixedText<10> DriveCaption;
  std::uint8_t BackcourtStart;
  std::uint8_t InboundSpot;
  std::uint8_t InbounderSlot;
  std::uint8_t InboundReceiverSlot;
  std::uint8_t PossessionContinues;
  std::uint8_t BenchShown;  // yes/no
  std::uint8_t LayoutMarker;
  FieldArray<std::uint8_t, 0, 2> JumpBallPlayer;  // element 0 is not used
  FieldArray<std::int16_t, 0, 5> CourtSpot;       // of the offence's player in court slot k; 0 not used
};

#pragma pack(pop)

static_assert(sizeof(NetPlayCallRecord) == 75);
static_assert(offsetof(NetPlayCallRecord, OffenseCall) == 22);
static_assert(offsetof(NetPlayCallRecord, BallHandler) == 42);
static_assert(offsetof(NetPlayCallRecord, QuickShot) == 49);
static_assert(offsetof(NetPlayCallRecord, IntentionalMissFt) == 54);
static_assert(offsetof(NetPlayCallRecord, TimeoutFocus) == 55);

static_assert(sizeof(NetClientLineupRecord) == 9);
static_assert(offsetof(NetClientLineupRecord, FreeThrowShooterSub) == 8);

static_assert(sizeof(NetRotationRecord) == 3150);
static_assert(offsetof(NetRotationRecord, DepthRank) == 3000);

static_assert(sizeof(NetLineupRecord) == 18);

static_assert(sizeof(NetStrategyRecord) == 275);
static_assert(offsetof(NetStrategyRecord, DefenseMatchups) == 186);
static_assert(offsetof(NetStrategyRecord, CustomPlayType) == 192);
static_assert(offsetof(NetStrategyRecord, QuickShot) == 202);
static_assert(offsetof(NetStrategyRecord, OffenseUsage) == 203);
static_assert(offsetof(NetStrategyRecord, ShooterSafe) == 234);
static_assert(offsetof(NetStrategyRecord, DefensePressure) == 265);
static_assert(offsetof(NetStrategyRecord, ComputerMatchups) == 274);

static_assert(sizeof(NetPlayByPlayRecord) == 5788);
static_assert(offsetof(NetPlayByPlayRecord, PbpLineCue) == 3001);
static_assert(offsetof(NetPlayByPlayRecord, PlayEventTitle) == 3052);
static_assert(offsetof(NetPlayByPlayRecord, PbpLineCode) == 3067);
static_assert(offsetof(NetPlayByPlayRecord, PbpLineBallSlot) == 3117);
static_assert(offsetof(NetPlayByPlayRecord, PbpLinePosition) == 3167);
static_assert(offsetof(NetPlayByPlayRecord, PlaySituation) == 3178);
static_assert(offsetof(NetPlayByPlayRecord, PlayStepEvent) == 3199);
static_assert(offsetof(NetPlayByPlayRecord, PlayStepCrowdLevel) == 3401);
static_assert(offsetof(NetPlayByPlayRecord, ScoreCallText) == 3805);
static_assert(offsetof(NetPlayByPlayRecord, PeriodEndCallText) == 4105);
static_assert(offsetof(NetPlayByPlayRecord, SubstitutionCallText) == 4305);
static_assert(offsetof(NetPlayByPlayRecord, DunkFlag) == 5305);
static_assert(offsetof(NetPlayByPlayRecord, PlayResult) == 5307);
static_assert(offsetof(NetPlayByPlayRecord, ScoringPlay) == 5312);
static_assert(offsetof(NetPlayByPlayRecord, BackcourtStart) == 5321);
static_assert(offsetof(NetPlayByPlayRecord, ShotBlocked) == 5331);
static_assert(offsetof(NetPlayByPlayRecord, MilestoneLine) == 5337);
static_assert(offsetof(NetPlayByPlayRecord, JumpBallPlayer) == 5390);
static_assert(offsetof(NetPlayByPlayRecord, Reserved5401) == 5401);
static_assert(offsetof(NetPlayByPlayRecord, PlayStepAction) == 5402);
static_assert(offsetof(NetPlayByPlayRecord, IncidentPlayer) == 5702);
static_assert(offsetof(NetPlayByPlayRecord, FullCourtPlayerSpot) == 5704);
static_assert(offsetof(NetPlayByPlayRecord, PassToSlot) == 5766);
static_assert(offsetof(NetPlayByPlayRecord, CourtSpot) == 5774);
static_assert(offsetof(NetPlayByPlayRecord, TimeoutSide) == 5787);

static_assert(sizeof(NetUpdateRecord) == 2533);
static_assert(offsetof(NetUpdateRecord, PersonalFouls) == 720);
static_assert(offsetof(NetUpdateRecord, PlayingTime) == 780);
static_assert(offsetof(NetUpdateRecord, Energy) == 900);
static_assert(offsetof(NetUpdateRecord, PlayerInactive) == 1020);
static_assert(offsetof(NetUpdateRecord, PeriodScores) == 1080);
static_assert(offsetof(NetUpdateRecord, Score) == 1100);
static_assert(offsetof(NetUpdateRecord, GameClock) == 1102);
static_assert(offsetof(NetUpdateRecord, Period) == 1104);
static_assert(offsetof(NetUpdateRecord, TeamFouls) == 1105);
static_assert(offsetof(NetUpdateRecord, ShotClock) == 1107);
static_assert(offsetof(NetUpdateRecord, TimeoutsLeft) == 1109);
static_assert(offsetof(NetUpdateRecord, OffenseSide) == 1111);
static_assert(offsetof(NetUpdateRecord, StartingLineup) == 1113);
static_assert(offsetof(NetUpdateRecord, EventLogCount) == 1123);
static_assert(offsetof(NetUpdateRecord, Event) == 1125);
static_assert(offsetof(NetUpdateRecord, ZoomFlag) == 1195);
static_assert(offsetof(NetUpdateRecord, BiggestLead) == 1198);
static_assert(offsetof(NetUpdateRecord, ClockStopped) == 1202);
static_assert(offsetof(NetUpdateRecord, ShotKinds) == 1203);
static_assert(offsetof(NetUpdateRecord, InjuredInGame) == 2163);
static_assert(offsetof(NetUpdateRecord, Reserved2223) == 2223);
static_assert(offsetof(NetUpdateRecord, ScoringPlayCount) == 2523);
static_assert(offsetof(NetUpdateRecord, ScoringPlay) == 2524);

static_assert(sizeof(NetPlayBoxRecord) == 1000);
static_assert(offsetof(NetPlayBoxRecord, DecidingSide) == 20);
static_assert(offsetof(NetPlayBoxRecord, StrategyEnabled) == 27);
static_assert(offsetof(NetPlayBoxRecord, ComputerEnabled) == 30);
static_assert(offsetof(NetPlayBoxRecord, PlayGridLines) == 33);
static_assert(offsetof(NetPlayBoxRecord, ShotOption) == 573);
static_assert(offsetof(NetPlayBoxRecord, ActiveMatchups) == 578);
static_assert(offsetof(NetPlayBoxRecord, SlotOpenStatus) == 583);
static_assert(offsetof(NetPlayBoxRecord, TimeoutCalled) == 588);
static_assert(offsetof(NetPlayBoxRecord, PlayLabel) == 590);
static_assert(offsetof(NetPlayBoxRecord, PlayerLabel) == 690);
static_assert(offsetof(NetPlayBoxRecord, ShooterLabel) == 730);
static_assert(offsetof(NetPlayBoxRecord, RatingLabel) == 770);
static_assert(offsetof(NetPlayBoxRecord, DefenseListIndex) == 810);
static_assert(offsetof(NetPlayBoxRecord, ShotClock) == 814);
static_assert(offsetof(NetPlayBoxRecord, GameClock) == 816);
static_assert(offsetof(NetPlayBoxRecord, OffenseSide) == 818);
static_assert(offsetof(NetPlayBoxRecord, ComputerPlaysUntil) == 820);
static_assert(offsetof(NetPlayBoxRecord, TimeoutEnabled) == 840);
static_assert(offsetof(NetPlayBoxRecord, NetBenchScreenDue) == 841);
static_assert(offsetof(NetPlayBoxRecord, HomeForeColor) == 842);
static_assert(offsetof(NetPlayBoxRecord, RoadBackColor) == 866);
static_assert(offsetof(NetPlayBoxRecord, SlotGridColumn) == 874);
static_assert(offsetof(NetPlayBoxRecord, FastbreakOffense) == 884);
static_assert(offsetof(NetPlayBoxRecord, FastbreakDefense) == 914);
static_assert(offsetof(NetPlayBoxRecord, FastbreakAttackers) == 944);
static_assert(offsetof(NetPlayBoxRecord, ComputerMatchupsRule) == 947);
static_assert(offsetof(NetPlayBoxRecord, ShootCaption) == 948);
static_assert(offsetof(NetPlayBoxRecord, PassCaption) == 958);
static_assert(offsetof(NetPlayBoxRecord, DriveCaption) == 968);
static_assert(offsetof(NetPlayBoxRecord, BackcourtStart) == 978);
static_assert(offsetof(NetPlayBoxRecord, BenchShown) == 983);
static_assert(offsetof(NetPlayBoxRecord, LayoutMarker) == 984);
static_assert(offsetof(NetPlayBoxRecord, JumpBallPlayer) == 985);
static_assert(offsetof(NetPlayBoxRecord, CourtSpot) == 988);

static_assert(std::is_trivially_copyable_v<NetPlayByPlayRecord> &&
              std::is_trivially_copyable_v<NetUpdateRecord> &&
              std::is_trivially_copyable_v<NetPlayBoxRecord> &&
              std::is_trivially_copyable_v<NetStrategyRecord>);

}  // namespace ZQINTERNET
