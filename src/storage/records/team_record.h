// TeamRecord: one team of a league, record n of the team file ZQTEAMS (n = team number). The record
// fills its 1500-byte slot and is always read and written whole.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/field_array.h"
#include "base/fixed_text.h"

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr std::size_t kTeamRecordLength = 1500;
constexpr const char* kTeamFileName = "ZQTEAMS";

#pragma pack(push, 1)

// Totals of a team's games, laid out like a player's statistic line (64 bytes); the fields carry the
// names of the player line's numbers. Numbers 0 and 1 and the bytes 35 to 63 are not used by team
// statistics.
struct TeamStatLine {
  std::int16_t Reserved0;
  std::int16_t Reserved2;
  std::int16_t Minutes;
  std::int16_t FieldGoalsAttempted;
  std::int16_t FieldGoalsMade;  // three-pointers included
  std::int16_t ThreesAttempted;
  std::int16_t ThreesMade;
  std::int16_t FreeThrowsAttempted;
  std::int16_t FreeThrowsMade;
  std::int16_t Rebounds;
  std::int16_t OffensiveRebounds;
  std::int16_t Assists;
  std::int16_t Steals;
  std::int16_t BlockedShots;
  std::int16_t Turnovers;
  std::int16_t PersonalFouls;
  std::int16_t Disqualifications;
  std::uint8_t Technicals;
  std::uint8_t Reserved35;
  std::int16_t Reserved36;
  FieldArray<std::uint8_t, 1, 4> Reserved38;
  FixedText<22> Reserved42;

  int Points() const { return 2 * FieldGoalsMade + ThreesMade + FreeThrowsMade; }
};

// A team's real-life season figures (52 bytes): 16 numbers, of which 0, 14 and 15 are not used, and an
// unused text.
struct RealTeamLine {
  std::int16_t Reserved0;
  std::int16_t FieldGoalsAttempted;
  std::int16_t FieldGoalsMade;
  std::int16_t ThreesAttempted;
  std::int16_t ThreesMade;
  std::int16_t FreeThrowsAttempted;
  std::int16_t FreeThrowsMade;
  std::int16_t Rebounds;
  std::int16_t OffensiveRebounds;
  std::int16_t Assists;
  std::int16_t Steals;
  std::int16_t BlockedShots;
  std::int16_t Turnovers;
  std::int16_t PersonalFouls;
  std::int16_t Reserved28;
  std::int16_t Reserved30;
  FixedText<20> Reserved32;
};

// One entry of the season highs or lows: the team's own value, then the opponents' against it.
struct TeamHighLow {
  std::uint8_t Own;
  std::uint8_t Opponent;
};

// One won-lost pair of the split records.
struct WonLostPair {
  std::uint8_t Wins;
  std::uint8_t Losses;
};

// Arrays are indexed from their own lower bounds, as the league data numbers them (roster places 1 to
// 30, sides 1 and 2, ...); in the multi-dimensional ones the first index runs fastest on disk.
struct TeamRecord {
  std::int16_t InUse;  // 1 = the team exists
  FixedText<20> City;
  FixedText<20> Nickname;
  FixedText<20> Coach;
  FixedText<3> Abbreviation;
  std::int32_t HomeForeColor;
  std::int32_t HomeBackColor;
  std::int16_t SeasonYear;
  FixedText<1> TeamType;                        // "P" pro, "C" college, "A" ABA, "O" Olympic
  FieldArray<RealTeamLine, 1, 2> RealTotals;    // 1 the team, 2 its opponents
  FieldArray<std::int16_t, 1, 30> Roster;       // player-file record numbers of places 1 to 30, 0 = empty
  FieldArray<TeamStatLine, 1, 2> SeasonTotals;  // 1 the team, 2 its opponents
  std::int16_t Wins;
  std::int16_t Losses;
  std::int16_t Streak;  // > 0 wins in a row, < 0 losses in a row
  std::uint8_t HomeWins;
  std::uint8_t HomeLosses;
  std::uint8_t DivisionWins;
  std::uint8_t DivisionLosses;
  TeamStatLine Reserved378;
  std::int16_t Reserved442;
  FixedText<30> ArenaNameOld;
  std::uint8_t ScheduleStrength;              // StrengthOfSchedule 0..10
  FieldArray<TeamStatLine, 1, 2> HomeTotals;  // 1 the team, 2 its opponents
  FixedText<40> LogoFile;
  std::uint8_t Reserved643;
  std::int32_t RoadForeColor;
  std::int32_t RoadBackColor;
  std::uint8_t NeutralWins;
  std::uint8_t NeutralLosses;
  FieldArray<std::int16_t, 0, 10> OffensePlayCounts;
  FieldArray<std::int16_t, 0, 4> DefenseHelpCounts;
  FieldArray<std::int16_t, 0, 4> DefensePressureCounts;
  FieldArray<std::int16_t, 0, 4> DefenseTypeCounts;
  // By (group g 1 to 3, rating r 0 to 10, coverage level c 1 to 6).
  FieldArray3<std::int16_t, 1, 3, 0, 10, 1, 6> CoverageCounts;
  FixedText<40> HalfCourtPicture;
  std::uint8_t HalfCourtMarker;
  FieldArray2<std::int16_t, 1, 10, 1, 2> PeriodPoints;  // by (period 1 to 10, game side 1 or 2)
  std::uint8_t GamePlanMarker;
  std::int32_t ThirdColor;
  std::uint8_t AbbreviationMarker;
  std::uint8_t DepthChartMarker;
  std::uint8_t SpecialLineupsMarker;
  double PowerValue;
  std::uint8_t Reserved1199;
  FieldArray<std::int16_t, 2, 3> Possessions;  // 2 the season, 3 the game in progress
  FieldArray<std::int16_t, 2, 3> OpponentPossessions;
  std::uint8_t PossessionCountsMarker;
  std::uint8_t HighsLowsMarker;
  FieldArray<TeamHighLow, 1, 14> Highs;
  FieldArray<TeamHighLow, 1, 14> Lows;          // 0 = not yet set
  FieldArray<std::int16_t, 1, 3> TeamRebounds;  // only 2 (the season) is used
  FieldArray<FixedText<1>, 1, 10> LastTen;      // 1 = latest game, "W" or "L"
  std::uint8_t LastTenMarker;
  std::uint8_t SavedWins;
  std::uint8_t SavedLosses;
  double SavedPowerValue;
  std::uint8_t SavedDivisionLosses;
  std::uint8_t Reserved1294;
  std::uint8_t ConferenceMarker;
  std::uint8_t ConferenceWins;
  std::uint8_t ConferenceLosses;
  std::uint8_t ShotTypeMarker;
  FieldArray<std::int16_t, 1, 9> ShotAttempts;  // shot types 1 to 9
  FieldArray<std::int16_t, 1, 9> ShotsMade;
  std::uint8_t CourtPictureMarker;
  std::uint8_t ArenaMarker;
  FixedText<40> ArenaName;
  std::uint8_t TimeZoneMarker;
  std::uint8_t TimeZone;
  std::uint8_t SplitRecordsMarker;
  FieldArray<WonLostPair, 1, 9> SplitRecords;
  std::uint8_t FullCourtMarker;
  FixedText<40> FullCourtPicture;
  FixedText<40> ArenaPicture;
  std::uint8_t ArenaPictureMarker;
  std::uint8_t RealRecordMarker;
  std::uint8_t RealWins;
  std::uint8_t RealLosses;
  std::uint8_t LogoMarker;
  std::uint8_t TeamCountsMarker;
  FieldArray<std::int16_t, 1, 2> TeamTurnovers;  // 1 the team, 2 its opponents
  std::int16_t OpponentTeamRebounds;
  std::uint8_t AnthemMarker;
  std::uint8_t Anthem;
  FixedText<1> DraftFlag;  // DraftStock: "S" stock team, "D" draft team
  FixedText<1> Sex;        // "M" men, "W" women
  FixedText<5> Reserved1495;
};

#pragma pack(pop)

static_assert(sizeof(TeamStatLine) == 64);
static_assert(offsetof(TeamStatLine, Minutes) == 2 * 2);
static_assert(offsetof(TeamStatLine, FieldGoalsMade) == 2 * 4);
static_assert(offsetof(TeamStatLine, Disqualifications) == 2 * 16);
static_assert(offsetof(TeamStatLine, Technicals) == 34);
static_assert(offsetof(TeamStatLine, Reserved36) == 36);
static_assert(offsetof(TeamStatLine, Reserved42) == 42);
static_assert(sizeof(RealTeamLine) == 52);
static_assert(offsetof(RealTeamLine, FieldGoalsAttempted) == 2 * 1);
static_assert(offsetof(RealTeamLine, PersonalFouls) == 2 * 13);
static_assert(offsetof(RealTeamLine, Reserved32) == 32);
static_assert(sizeof(TeamHighLow) == 2);
static_assert(sizeof(WonLostPair) == 2);

static_assert(sizeof(TeamRecord) == kTeamRecordLength);
static_assert(std::is_trivially_copyable_v<TeamRecord> && std::is_standard_layout_v<TeamRecord>);
static_assert(offsetof(TeamRecord, InUse) == 0);
static_assert(offsetof(TeamRecord, City) == 2);
static_assert(offsetof(TeamRecord, Nickname) == 22);
static_assert(offsetof(TeamRecord, Coach) == 42);
static_assert(offsetof(TeamRecord, Abbreviation) == 62);
static_assert(offsetof(TeamRecord, HomeForeColor) == 65);
static_assert(offsetof(TeamRecord, HomeBackColor) == 69);
static_assert(offsetof(TeamRecord, SeasonYear) == 73);
static_assert(offsetof(TeamRecord, TeamType) == 75);
static_assert(offsetof(TeamRecord, RealTotals) == 76);
static_assert(offsetof(TeamRecord, Roster) == 180);
static_assert(offsetof(TeamRecord, SeasonTotals) == 240);
static_assert(offsetof(TeamRecord, Wins) == 368);
static_assert(offsetof(TeamRecord, Losses) == 370);
static_assert(offsetof(TeamRecord, Streak) == 372);
static_assert(offsetof(TeamRecord, HomeWins) == 374);
static_assert(offsetof(TeamRecord, HomeLosses) == 375);
static_assert(offsetof(TeamRecord, DivisionWins) == 376);
static_assert(offsetof(TeamRecord, DivisionLosses) == 377);
static_assert(offsetof(TeamRecord, Reserved378) == 378);
static_assert(offsetof(TeamRecord, Reserved442) == 442);
static_assert(offsetof(TeamRecord, ArenaNameOld) == 444);
static_assert(offsetof(TeamRecord, ScheduleStrength) == 474);
static_assert(offsetof(TeamRecord, HomeTotals) == 475);
static_assert(offsetof(TeamRecord, LogoFile) == 603);
static_assert(offsetof(TeamRecord, Reserved643) == 643);
static_assert(offsetof(TeamRecord, RoadForeColor) == 644);
static_assert(offsetof(TeamRecord, RoadBackColor) == 648);
static_assert(offsetof(TeamRecord, NeutralWins) == 652);
static_assert(offsetof(TeamRecord, NeutralLosses) == 653);
static_assert(offsetof(TeamRecord, OffensePlayCounts) == 654);
static_assert(offsetof(TeamRecord, DefenseHelpCounts) == 676);
static_assert(offsetof(TeamRecord, DefensePressureCounts) == 686);
static_assert(offsetof(TeamRecord, DefenseTypeCounts) == 696);
static_assert(offsetof(TeamRecord, CoverageCounts) == 706);
static_assert(offsetof(TeamRecord, HalfCourtPicture) == 1102);
static_assert(offsetof(TeamRecord, HalfCourtMarker) == 1142);
static_assert(offsetof(TeamRecord, PeriodPoints) == 1143);
static_assert(offsetof(TeamRecord, GamePlanMarker) == 1183);
static_assert(offsetof(TeamRecord, ThirdColor) == 1184);
static_assert(offsetof(TeamRecord, AbbreviationMarker) == 1188);
static_assert(offsetof(TeamRecord, DepthChartMarker) == 1189);
static_assert(offsetof(TeamRecord, SpecialLineupsMarker) == 1190);
static_assert(offsetof(TeamRecord, PowerValue) == 1191);
static_assert(offsetof(TeamRecord, Reserved1199) == 1199);
static_assert(offsetof(TeamRecord, Possessions) == 1200);
static_assert(offsetof(TeamRecord, OpponentPossessions) == 1204);
static_assert(offsetof(TeamRecord, PossessionCountsMarker) == 1208);
static_assert(offsetof(TeamRecord, HighsLowsMarker) == 1209);
static_assert(offsetof(TeamRecord, Highs) == 1210);
static_assert(offsetof(TeamRecord, Lows) == 1238);
static_assert(offsetof(TeamRecord, TeamRebounds) == 1266);
static_assert(offsetof(TeamRecord, LastTen) == 1272);
static_assert(offsetof(TeamRecord, LastTenMarker) == 1282);
static_assert(offsetof(TeamRecord, SavedWins) == 1283);
static_assert(offsetof(TeamRecord, SavedLosses) == 1284);
static_assert(offsetof(TeamRecord, SavedPowerValue) == 1285);
static_assert(offsetof(TeamRecord, SavedDivisionLosses) == 1293);
static_assert(offsetof(TeamRecord, Reserved1294) == 1294);
static_assert(offsetof(TeamRecord, ConferenceMarker) == 1295);
static_assert(offsetof(TeamRecord, ConferenceWins) == 1296);
static_assert(offsetof(TeamRecord, ConferenceLosses) == 1297);
static_assert(offsetof(TeamRecord, ShotTypeMarker) == 1298);
static_assert(offsetof(TeamRecord, ShotAttempts) == 1299);
static_assert(offsetof(TeamRecord, ShotsMade) == 1317);
static_assert(offsetof(TeamRecord, CourtPictureMarker) == 1335);
static_assert(offsetof(TeamRecord, ArenaMarker) == 1336);
static_assert(offsetof(TeamRecord, ArenaName) == 1337);
static_assert(offsetof(TeamRecord, TimeZoneMarker) == 1377);
static_assert(offsetof(TeamRecord, TimeZone) == 1378);
static_assert(offsetof(TeamRecord, SplitRecordsMarker) == 1379);
static_assert(offsetof(TeamRecord, SplitRecords) == 1380);
static_assert(offsetof(TeamRecord, FullCourtMarker) == 1398);
static_assert(offsetof(TeamRecord, FullCourtPicture) == 1399);
static_assert(offsetof(TeamRecord, ArenaPicture) == 1439);
static_assert(offsetof(TeamRecord, ArenaPictureMarker) == 1479);
static_assert(offsetof(TeamRecord, RealRecordMarker) == 1480);
static_assert(offsetof(TeamRecord, RealWins) == 1481);
static_assert(offsetof(TeamRecord, RealLosses) == 1482);
static_assert(offsetof(TeamRecord, LogoMarker) == 1483);
static_assert(offsetof(TeamRecord, TeamCountsMarker) == 1484);
static_assert(offsetof(TeamRecord, TeamTurnovers) == 1485);
static_assert(offsetof(TeamRecord, OpponentTeamRebounds) == 1489);
static_assert(offsetof(TeamRecord, AnthemMarker) == 1491);
static_assert(offsetof(TeamRecord, Anthem) == 1492);
static_assert(offsetof(TeamRecord, DraftFlag) == 1493);
static_assert(offsetof(TeamRecord, Sex) == 1494);
static_assert(offsetof(TeamRecord, Reserved1495) == 1495);
