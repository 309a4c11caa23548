// BoxScoreRecord: the whole picture of one game, the one record of a box file ("BOX<n>.BOX", "TempBox",
// "Temp.box", a resume snapshot ".ZAZ") and each record of a game exchange file. The record is stored in
// the first bytes of a 20000-byte slot.
//
// One field has a variable length: the two controller codes, each stored as a 16-bit character count
// followed by the characters. The record is therefore kept in memory as two packed parts with fixed
// offsets, the front (offsets 0 to 15538) and the back (offsets B + 0 to B + 4450, where B = 15543 + the
// character counts of the two codes), and the codes between them; EncodeBoxRecord and DecodeBoxRecord
// turn it into the stored bytes and back.
//
// Tables by player and side are indexed (player 1..30, side 1..2), the player index running fastest on
// disk: 30 entries of side 1, then 30 of side 2.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "base/field_array.h"
#include "base/fixed_text.h"
#include "program/game_log.h"
#include "storage/records/player_record.h"

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr std::size_t kBoxRecordLength = 20000;
constexpr int kBoxTextLines = 65;      // stored lines of the text box score
constexpr int kBoxTextWidth = 85;      // characters of each stored line
constexpr int kBoxScoringPlays = 250;  // stored scoring plays
// The two controller codes together hold at most this many characters, so that the record fits its
// slot.
constexpr int kBoxControllerChars = 6;
constexpr int kBoxFormatVersion = 2018;
constexpr std::uint8_t kBoxMarker = 99;  // a group of fields written by a program that knows it

#pragma pack(push, 1)

template <class T>
using BoxByPlayer = FieldArray2<T, 1, 30, 1, 2>;  // (player 1..30, side 1..2)
template <class T>
using BoxBySide = FieldArray<T, 1, 2>;

// Offsets 0 to 15538.
struct BoxScoreFront {
  BoxBySide<std::uint8_t> OldTeamNumbers;  // team numbers of the first layout; 0 in newer records
  BoxBySide<std::uint8_t> FinalScore;
  FieldArray2<std::uint8_t, 1, 10, 1, 2> PeriodScoreTable;  // (period, side)
  std::uint8_t Period;
  std::int32_t GameClock;  // tenths left in the period
  std::int16_t ShotClock;
  FixedText<20> Situation;
  FixedText<1> GameType;    // "E" or "L"
  std::int16_t GameNumber;  // schedule game of a scheduled game, else 0
  FixedText<1> ScheduledFlag;
  std::uint8_t DecidingSide;
  std::uint8_t OffenseSide;
  std::uint8_t DefenseSide;
  std::uint8_t BallHandler;
  FixedText<20> PlayResult;
  FixedText<20> LastPlayResult;
  BoxByPlayer<std::int32_t> PlayingTime;  // tenths on court in this game
  BoxByPlayer<std::int32_t> StintBenchTime;
  BoxByPlayer<std::int32_t> StintCourtTime;
  FieldArray2<std::uint8_t, 1, 5, 1, 2> OnCourt;  // (court slot, side)
  FieldArray2<std::uint8_t, 1, 5, 1, 2> StartingLineup;
  FieldArray<std::uint8_t, 1, 2> Reserved1;
  std::uint8_t GameDay;
  std::uint8_t GameMonthOrder;  // 1 = September .. 12 = August
  std::int16_t GameYear;
  std::uint8_t Reserved2;
  FixedText<20> SaveDate;
  BoxBySide<FixedText<8>> RecordText;  // won-lost record of each side after the game
  std::uint8_t TextLineCount;          // 0..65
  FieldArray<FixedText<85>, 1, 65> TextLines;
  FixedText<369> Reserved3;
  std::uint8_t TurnoverMarker;
  BoxBySide<std::uint8_t> TeamTurnoverCounts;
  std::int16_t FormatVersion;  // 2018
  std::uint8_t PositionDataMarker;
  FieldArray3<std::int16_t, 1, 30, 1, 2, 1, 5> PositionTime;  // (player, side, court position)
  FieldArray3<std::uint8_t, 1, 30, 1, 2, 1, 5> PositionPointsTable;
  BoxByPlayer<std::int16_t> PlayerIds;  // record number in the player file; 0 = empty
  BoxByPlayer<StatLine> GameLines;
  // Shot-type counters 0..15 (attempts inside, outside, half-court three, drive, fastbreak two,
  // offensive-rebound two, fastbreak three, offensive-rebound three, then the makes in that order).
  FieldArray<BoxByPlayer<std::uint8_t>, 0, 15> ShotTypeCounts;
  BoxByPlayer<std::uint8_t> Reserved4;
  BoxByPlayer<std::uint8_t> CoverInside;
  BoxByPlayer<std::uint8_t> CoverOutside;
  BoxByPlayer<std::uint8_t> CoverThree;
  BoxByPlayer<std::uint8_t> DoubleInside;
  BoxByPlayer<std::uint8_t> DoubleOutside;
  BoxByPlayer<std::uint8_t> DoubleThree;
  std::uint8_t RunSide;
  std::uint8_t RunPoints;
  FixedText<12> Reserved5;
  std::uint8_t StateMarker;
  std::uint8_t NeutralFlag;  // 1 = neutral court
  std::uint8_t InboundSpot;
  std::uint8_t BackcourtStart;
  BoxBySide<std::uint8_t> HalftimeScores;
  std::uint8_t TickerNumber;
  BoxBySide<std::uint8_t> PaceSettings;
  BoxBySide<std::uint8_t> DefenseKinds;
  BoxBySide<std::uint8_t> InsideSettings;
  BoxBySide<std::uint8_t> HelpSettings;
  BoxBySide<std::uint8_t> PressureSettings;
  BoxBySide<std::uint8_t> CrashOffSettings;
  BoxBySide<std::uint8_t> CrashDefSettings;
  BoxBySide<std::uint8_t> LastShotSettings;
  BoxBySide<std::uint8_t> QuickShotSettings;
  BoxBySide<std::uint8_t> StealFoulSettings;
  BoxBySide<std::uint8_t> NoFoulsSettings;
  BoxBySide<std::uint8_t> TimeoutScoreSettings;
  BoxBySide<std::uint8_t> TimeoutPossSettings;
  FieldArray2<std::uint8_t, 1, 5, 1, 2> Matchups;  // (offensive court slot, side)
  std::uint8_t NextDefenseSide;
  BoxBySide<std::uint8_t> JumpBallPlayers;
  BoxByPlayer<std::int16_t> PlayerCounterA;  // game values of the player record's four further counters
  BoxByPlayer<std::int16_t> PlayerCounterB;
  BoxByPlayer<std::int16_t> PlayerCounterC;
  BoxByPlayer<std::int16_t> PlayerCounterD;
  BoxByPlayer<std::uint8_t> EjectedFlags;
  std::uint8_t TiesCount;
  BoxBySide<std::uint8_t> TimeoutsLeft;
  FixedText<1> PlayoffFlag;
  std::uint8_t SeriesIndex;
  std::uint8_t PlayoffBracketNumber;
  std::uint8_t PlayoffRoundNumber;
  std::uint8_t SeriesGame;
  BoxByPlayer<std::uint8_t> InjuryReturnMonth;
  BoxByPlayer<std::uint8_t> InjuryReturnDay;
  BoxByPlayer<std::uint8_t> InactiveFlags;
  FixedText<60> InjuryText;
  FixedText<60> TechnicalText;
  FixedText<60> EjectionText;
  FixedText<60> FlagrantText;
  std::uint8_t Reserved6;
  BoxBySide<std::uint8_t> TeamFoulCounts;
  std::uint8_t Reserved7;
  BoxBySide<std::uint8_t> AutoSubTiredFlags;
  std::uint8_t Reserved8;
  BoxBySide<std::uint8_t> AutoSubFoulFlags;
  std::uint8_t Reserved9;
  BoxBySide<std::uint8_t> RotationFlags;
  std::uint8_t TipWinner;
  BoxBySide<std::int16_t> TeamNumbers;
  FieldArray2<std::int16_t, 0, 2, 0, 10> PlayTypeTable;  // (side, play type)
  FieldArray2<std::int16_t, 0, 2, 0, 4> PlayTableA;
  FieldArray2<std::int16_t, 0, 2, 0, 4> PlayTableB;
  FieldArray2<std::int16_t, 0, 2, 0, 4> PlayTableC;
  // (side 0..2, 1..3, 0..10) for each of 1..6, the side running fastest.
  FieldArray<FieldArray3<std::int16_t, 0, 2, 1, 3, 0, 10>, 1, 6> PlayGridTable;
  BoxBySide<std::uint8_t> FastbreakPointsBySide;
  std::uint8_t LeadChangesCount;
  BoxBySide<std::uint8_t> BenchPointsBySide;
  BoxBySide<std::uint8_t> BiggestLeads;
  BoxByPlayer<std::uint8_t> ShotsDefended;
  BoxByPlayer<std::uint8_t> ShotsAllowed;
};

// Offsets B + 0 to B + 4450.
struct BoxScoreBack {
  BoxByPlayer<std::uint8_t> OnCourtShotCounts;
  BoxByPlayer<std::uint8_t> OnCourtOppShotCounts;
  BoxByPlayer<std::uint8_t> OnCourtAssistCounts;
  BoxByPlayer<std::uint8_t> OnCourtMissCounts;
  BoxByPlayer<std::uint8_t> OnCourtOppMissCounts;
  BoxByPlayer<std::int16_t> PlusMinusValues;
  BoxBySide<std::int16_t> PressCounterA;  // game values of the side's team record's two press counters
  BoxBySide<std::int16_t> PressCounterB;
  std::uint8_t GameMonth;  // calendar month of the game date
  // Side totals k = 0..11: field-goal attempts, field goals made, three-point attempts, threes made,
  // free-throw attempts, free throws made, rebounds, assists, turnovers, steals, blocks, fouls.
  FieldArray<BoxBySide<std::uint8_t>, 0, 11> SideTotals;
  FieldArray<std::uint8_t, 1, 5> ActiveMatchupSlots;
  FieldArray<std::uint8_t, 1, 5> CoverDefenders;
  FieldArray<std::uint8_t, 1, 5> CoverStatusCodes;
  BoxBySide<std::uint8_t> TeamReboundCounts;
  BoxByPlayer<std::uint8_t> InjuredFlags;
  FieldArray3<std::uint8_t, 1, 30, 1, 2, 1, 5> PlayerPeriodPoints;  // (player, side, period; 5 = overtime)
  FieldArray<BoxByPlayer<std::uint8_t>, 1, 3> Reserved10;
  BoxByPlayer<std::uint8_t> FlagrantValues;
  std::uint8_t ScoringMarker;
  std::int16_t ScoringPlayTotal;  // 0..250
  BoxByPlayer<FixedText<15>> PlayerNames;
  BoxBySide<FixedText<3>> TeamAbbreviations;
  FieldArray<ScoringPlayEntry, 1, 250> ScoringPlayList;
  BoxBySide<std::uint8_t> TeamTechnicalCounts;
  BoxByPlayer<std::uint8_t> UsageSettings;
  BoxByPlayer<std::uint8_t> SafeSettings;
  std::uint8_t OvertimeFlag;
  std::uint8_t LineExtraMarker;  // 99 = byte 40 of the game lines is valid
  std::uint8_t GamesOutMarker;
  BoxByPlayer<std::uint8_t> GamesOutCounts;
  FieldArray<std::int16_t, 1, 5> CourtSpots;  // of the offense's player on each court slot
  FixedText<27> Reserved11;
};

#pragma pack(pop)

// The record in memory: both packed parts and the two controller codes ("C" computer, "H" the user).
struct BoxScoreRecord : BoxScoreFront, BoxScoreBack {
  std::array<std::string, 3> ControllerCodes;  // entries 1 and 2

  // Back to an empty record: every byte zero, the codes empty. Both parts are trivial (asserted below),
  // so zero bytes are their value-initialized state: they are zeroed in place, not copied from an
  // empty record made first.
  void clear() {
    std::memset(static_cast<void*>(static_cast<BoxScoreFront*>(this)), 0, sizeof(BoxScoreFront));
    std::memset(static_cast<void*>(static_cast<BoxScoreBack*>(this)), 0, sizeof(BoxScoreBack));
    for (std::string& code : ControllerCodes) code.clear();
  }
};

// The stored bytes of a record: front, the two codes (16-bit count and characters), back. Codes longer
// than kBoxControllerChars together are cut so that the record fits its slot.
std::vector<std::uint8_t> EncodeBoxRecord(const BoxScoreRecord& box);
// The same bytes in a string, for a writer that hands them over whole (RecordFile::writeStart).
std::string EncodeBoxRecordBytes(const BoxScoreRecord& box);
// A record from stored bytes (a short run reads as zeros past its end). Controller-code counts that do
// not fit the slot are taken as empty codes and the back of the record as zeros.
BoxScoreRecord DecodeBoxRecord(const std::vector<std::uint8_t>& bytes);

static_assert(std::is_trivially_default_constructible_v<BoxScoreFront> &&
              std::is_trivially_default_constructible_v<BoxScoreBack>);
static_assert(std::is_trivially_copyable_v<BoxScoreFront> && std::is_standard_layout_v<BoxScoreFront>);
static_assert(std::is_trivially_copyable_v<BoxScoreBack> && std::is_standard_layout_v<BoxScoreBack>);
static_assert(sizeof(BoxScoreFront) == 15539);
static_assert(sizeof(BoxScoreBack) == 4451);
static_assert(sizeof(BoxScoreFront) + 4 + kBoxControllerChars + sizeof(BoxScoreBack) == kBoxRecordLength);
static_assert(offsetof(BoxScoreFront, FinalScore) == 2);
static_assert(offsetof(BoxScoreFront, PeriodScoreTable) == 4);
static_assert(offsetof(BoxScoreFront, Period) == 24);
static_assert(offsetof(BoxScoreFront, GameClock) == 25);
static_assert(offsetof(BoxScoreFront, ShotClock) == 29);
static_assert(offsetof(BoxScoreFront, Situation) == 31);
static_assert(offsetof(BoxScoreFront, GameType) == 51);
static_assert(offsetof(BoxScoreFront, GameNumber) == 52);
static_assert(offsetof(BoxScoreFront, ScheduledFlag) == 54);
static_assert(offsetof(BoxScoreFront, DecidingSide) == 55);
static_assert(offsetof(BoxScoreFront, BallHandler) == 58);
static_assert(offsetof(BoxScoreFront, PlayResult) == 59);
static_assert(offsetof(BoxScoreFront, LastPlayResult) == 79);
static_assert(offsetof(BoxScoreFront, PlayingTime) == 99);
static_assert(offsetof(BoxScoreFront, StintBenchTime) == 339);
static_assert(offsetof(BoxScoreFront, StintCourtTime) == 579);
static_assert(offsetof(BoxScoreFront, OnCourt) == 819);
static_assert(offsetof(BoxScoreFront, StartingLineup) == 829);
static_assert(offsetof(BoxScoreFront, Reserved1) == 839);
static_assert(offsetof(BoxScoreFront, GameDay) == 841);
static_assert(offsetof(BoxScoreFront, GameMonthOrder) == 842);
static_assert(offsetof(BoxScoreFront, GameYear) == 843);
static_assert(offsetof(BoxScoreFront, Reserved2) == 845);
static_assert(offsetof(BoxScoreFront, SaveDate) == 846);
static_assert(offsetof(BoxScoreFront, RecordText) == 866);
static_assert(offsetof(BoxScoreFront, TextLineCount) == 882);
static_assert(offsetof(BoxScoreFront, TextLines) == 883);
static_assert(offsetof(BoxScoreFront, Reserved3) == 6408);
static_assert(offsetof(BoxScoreFront, TurnoverMarker) == 6777);
static_assert(offsetof(BoxScoreFront, TeamTurnoverCounts) == 6778);
static_assert(offsetof(BoxScoreFront, FormatVersion) == 6780);
static_assert(offsetof(BoxScoreFront, PositionDataMarker) == 6782);
static_assert(offsetof(BoxScoreFront, PositionTime) == 6783);
static_assert(offsetof(BoxScoreFront, PositionPointsTable) == 7383);
static_assert(offsetof(BoxScoreFront, PlayerIds) == 7683);
static_assert(offsetof(BoxScoreFront, GameLines) == 7803);
static_assert(offsetof(BoxScoreFront, ShotTypeCounts) == 11643);
static_assert(offsetof(BoxScoreFront, Reserved4) == 12603);
static_assert(offsetof(BoxScoreFront, CoverInside) == 12663);
static_assert(offsetof(BoxScoreFront, CoverOutside) == 12723);
static_assert(offsetof(BoxScoreFront, CoverThree) == 12783);
static_assert(offsetof(BoxScoreFront, DoubleInside) == 12843);
static_assert(offsetof(BoxScoreFront, DoubleOutside) == 12903);
static_assert(offsetof(BoxScoreFront, DoubleThree) == 12963);
static_assert(offsetof(BoxScoreFront, RunSide) == 13023);
static_assert(offsetof(BoxScoreFront, RunPoints) == 13024);
static_assert(offsetof(BoxScoreFront, Reserved5) == 13025);
static_assert(offsetof(BoxScoreFront, StateMarker) == 13037);
static_assert(offsetof(BoxScoreFront, NeutralFlag) == 13038);
static_assert(offsetof(BoxScoreFront, InboundSpot) == 13039);
static_assert(offsetof(BoxScoreFront, BackcourtStart) == 13040);
static_assert(offsetof(BoxScoreFront, HalftimeScores) == 13041);
static_assert(offsetof(BoxScoreFront, TickerNumber) == 13043);
static_assert(offsetof(BoxScoreFront, PaceSettings) == 13044);
static_assert(offsetof(BoxScoreFront, DefenseKinds) == 13046);
static_assert(offsetof(BoxScoreFront, InsideSettings) == 13048);
static_assert(offsetof(BoxScoreFront, HelpSettings) == 13050);
static_assert(offsetof(BoxScoreFront, PressureSettings) == 13052);
static_assert(offsetof(BoxScoreFront, CrashOffSettings) == 13054);
static_assert(offsetof(BoxScoreFront, CrashDefSettings) == 13056);
static_assert(offsetof(BoxScoreFront, LastShotSettings) == 13058);
static_assert(offsetof(BoxScoreFront, QuickShotSettings) == 13060);
static_assert(offsetof(BoxScoreFront, StealFoulSettings) == 13062);
static_assert(offsetof(BoxScoreFront, NoFoulsSettings) == 13064);
static_assert(offsetof(BoxScoreFront, TimeoutScoreSettings) == 13066);
static_assert(offsetof(BoxScoreFront, TimeoutPossSettings) == 13068);
static_assert(offsetof(BoxScoreFront, Matchups) == 13070);
static_assert(offsetof(BoxScoreFront, NextDefenseSide) == 13080);
static_assert(offsetof(BoxScoreFront, JumpBallPlayers) == 13081);
static_assert(offsetof(BoxScoreFront, PlayerCounterA) == 13083);
static_assert(offsetof(BoxScoreFront, PlayerCounterB) == 13203);
static_assert(offsetof(BoxScoreFront, PlayerCounterC) == 13323);
static_assert(offsetof(BoxScoreFront, PlayerCounterD) == 13443);
static_assert(offsetof(BoxScoreFront, EjectedFlags) == 13563);
static_assert(offsetof(BoxScoreFront, TiesCount) == 13623);
static_assert(offsetof(BoxScoreFront, TimeoutsLeft) == 13624);
static_assert(offsetof(BoxScoreFront, PlayoffFlag) == 13626);
static_assert(offsetof(BoxScoreFront, SeriesIndex) == 13627);
static_assert(offsetof(BoxScoreFront, PlayoffBracketNumber) == 13628);
static_assert(offsetof(BoxScoreFront, PlayoffRoundNumber) == 13629);
static_assert(offsetof(BoxScoreFront, SeriesGame) == 13630);
static_assert(offsetof(BoxScoreFront, InjuryReturnMonth) == 13631);
static_assert(offsetof(BoxScoreFront, InjuryReturnDay) == 13691);
static_assert(offsetof(BoxScoreFront, InactiveFlags) == 13751);
static_assert(offsetof(BoxScoreFront, InjuryText) == 13811);
static_assert(offsetof(BoxScoreFront, TechnicalText) == 13871);
static_assert(offsetof(BoxScoreFront, EjectionText) == 13931);
static_assert(offsetof(BoxScoreFront, FlagrantText) == 13991);
static_assert(offsetof(BoxScoreFront, Reserved6) == 14051);
static_assert(offsetof(BoxScoreFront, TeamFoulCounts) == 14052);
static_assert(offsetof(BoxScoreFront, AutoSubTiredFlags) == 14055);
static_assert(offsetof(BoxScoreFront, AutoSubFoulFlags) == 14058);
static_assert(offsetof(BoxScoreFront, RotationFlags) == 14061);
static_assert(offsetof(BoxScoreFront, TipWinner) == 14063);
static_assert(offsetof(BoxScoreFront, TeamNumbers) == 14064);
static_assert(offsetof(BoxScoreFront, PlayTypeTable) == 14068);
static_assert(offsetof(BoxScoreFront, PlayTableA) == 14134);
static_assert(offsetof(BoxScoreFront, PlayTableB) == 14164);
static_assert(offsetof(BoxScoreFront, PlayTableC) == 14194);
static_assert(offsetof(BoxScoreFront, PlayGridTable) == 14224);
static_assert(offsetof(BoxScoreFront, FastbreakPointsBySide) == 15412);
static_assert(offsetof(BoxScoreFront, LeadChangesCount) == 15414);
static_assert(offsetof(BoxScoreFront, BenchPointsBySide) == 15415);
static_assert(offsetof(BoxScoreFront, BiggestLeads) == 15417);
static_assert(offsetof(BoxScoreFront, ShotsDefended) == 15419);
static_assert(offsetof(BoxScoreFront, ShotsAllowed) == 15479);
static_assert(offsetof(BoxScoreBack, OnCourtOppShotCounts) == 60);
static_assert(offsetof(BoxScoreBack, OnCourtAssistCounts) == 120);
static_assert(offsetof(BoxScoreBack, OnCourtMissCounts) == 180);
static_assert(offsetof(BoxScoreBack, OnCourtOppMissCounts) == 240);
static_assert(offsetof(BoxScoreBack, PlusMinusValues) == 300);
static_assert(offsetof(BoxScoreBack, PressCounterA) == 420);
static_assert(offsetof(BoxScoreBack, PressCounterB) == 424);
static_assert(offsetof(BoxScoreBack, GameMonth) == 428);
static_assert(offsetof(BoxScoreBack, SideTotals) == 429);
static_assert(offsetof(BoxScoreBack, ActiveMatchupSlots) == 453);
static_assert(offsetof(BoxScoreBack, CoverDefenders) == 458);
static_assert(offsetof(BoxScoreBack, CoverStatusCodes) == 463);
static_assert(offsetof(BoxScoreBack, TeamReboundCounts) == 468);
static_assert(offsetof(BoxScoreBack, InjuredFlags) == 470);
static_assert(offsetof(BoxScoreBack, PlayerPeriodPoints) == 530);
static_assert(offsetof(BoxScoreBack, Reserved10) == 830);
static_assert(offsetof(BoxScoreBack, FlagrantValues) == 1010);
static_assert(offsetof(BoxScoreBack, ScoringMarker) == 1070);
static_assert(offsetof(BoxScoreBack, ScoringPlayTotal) == 1071);
static_assert(offsetof(BoxScoreBack, PlayerNames) == 1073);
static_assert(offsetof(BoxScoreBack, TeamAbbreviations) == 1973);
static_assert(offsetof(BoxScoreBack, ScoringPlayList) == 1979);
static_assert(offsetof(BoxScoreBack, TeamTechnicalCounts) == 4229);
static_assert(offsetof(BoxScoreBack, UsageSettings) == 4231);
static_assert(offsetof(BoxScoreBack, SafeSettings) == 4291);
static_assert(offsetof(BoxScoreBack, OvertimeFlag) == 4351);
static_assert(offsetof(BoxScoreBack, LineExtraMarker) == 4352);
static_assert(offsetof(BoxScoreBack, GamesOutMarker) == 4353);
static_assert(offsetof(BoxScoreBack, GamesOutCounts) == 4354);
static_assert(offsetof(BoxScoreBack, CourtSpots) == 4414);
static_assert(offsetof(BoxScoreBack, Reserved11) == 4424);
