// The player record: everything kept about one player, as stored in the league's player file (record
// number = PlayerId), in the encyclopedias' player files and in the internet message that carries the
// players at game start.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/field_array.h"
#include "base/fixed_text.h"

// Slot length of the player file. A record fills the first sizeof(PlayerRecord) = 1499 bytes of its slot;
// the 1500th byte is never written, so a file whose last slot was written last is one byte short.
constexpr std::size_t kPlayerRecordLength = 1500;
// The player file in the league folder.
constexpr const char* kPlayerFileName = "ZQPLAYER";

// Statistics sets: wherever a field is indexed by set, 1 is the real-life season, 2 the replay season in
// this league, 3 the current game. Arrays with bounds 2..3 hold sets 2 and 3 only.
constexpr int kRealSet = 1;
constexpr int kReplaySet = 2;
constexpr int kGameSet = 3;

#pragma pack(push, 1)

// One statistic line of a player or team (64 bytes).
struct StatLine {
  int16_t Games;
  int16_t GamesStarted;
  int16_t Minutes;
  int16_t FieldGoalsAttempted;  // twos and threes
  int16_t FieldGoalsMade;
  int16_t ThreesAttempted;
  int16_t ThreesMade;
  int16_t FreeThrowsAttempted;
  int16_t FreeThrowsMade;
  int16_t Rebounds;  // total rebounds
  int16_t OffensiveRebounds;
  int16_t Assists;
  int16_t Steals;
  int16_t BlockedShots;
  int16_t Turnovers;
  int16_t PersonalFouls;
  int16_t Disqualifications;  // games fouled out
  uint8_t Technicals;
  uint8_t GameMvps;
  int16_t Dunks;
  uint8_t DunksMarker;      // version marker 99 once Dunks of the line was cleared
  uint8_t EjectionsMarker;  // version marker 99 once Flagrant2Fouls and Ejections were cleared
  uint8_t Flagrant2Fouls;
  uint8_t Ejections;
  FixedText<22> TeamName;  // team the line belongs to

  // Points are not stored.
  int Points() const { return 2 * FieldGoalsMade + ThreesMade + FreeThrowsMade; }
};

// Totals of the current playoff series (30 bytes).
struct PlayoffTotals {
  uint8_t Games;
  uint8_t GamesStarted;  // reset with the others; nothing else writes it
  int16_t Minutes;
  uint8_t FieldGoalsAttempted;
  uint8_t FieldGoalsMade;
  uint8_t ThreesAttempted;
  uint8_t ThreesMade;
  uint8_t FreeThrowsAttempted;
  uint8_t FreeThrowsMade;
  uint8_t Rebounds;
  uint8_t OffensiveRebounds;
  uint8_t Assists;
  uint8_t Steals;
  uint8_t BlockedShots;
  uint8_t Turnovers;
  uint8_t PersonalFouls;
  uint8_t Disqualifications;  // +1 when the game's fouls equal the league's foul-out limit
  FixedText<12> Reserved18;   // carried as read
};

// A "version marker" holds a fixed value once the group of fields behind it has its defaults; markers
// are written back unchanged by every save. Reserved fields are carried as read. Arrays are indexed
// from their own lower bounds: p.Stats[kReplaySet], p.InsideAttempts[kGameSet], p.Rotation(period,
// segment).
struct PlayerRecord {
  FixedText<15> FirstName;
  FixedText<15> LastName;
  FixedText<15> ShortName;  // name used in play-by-play and box scores; the loader fills a blank one
  int16_t BaseYear;         // base season year of the player's data (1940..2050)
  uint8_t Reserved47;
  FieldArray<StatLine, 1, 3> Stats;      // overall statistics of sets 1..3
  FieldArray<StatLine, 1, 3> HomeStats;  // home games only, sets 1..3
  FieldArray<StatLine, 1, 3> RoadStats;  // road games only, sets 1..3
  uint8_t VersionMarker1;                // 99
  FixedText<3> Reserved625;
  uint8_t VersionMarker2;     // 99
  uint8_t UseFirstName;       // 1 = the narration calls him by his first name
  uint8_t SavedAvailability;  // Availability saved by the set-all-active tool, which restores it
  uint8_t Reserved631;
  FixedText<6> Reserved632;
  uint8_t VersionMarker3;       // 99
  uint8_t SuspensionsIncurred;  // automatic suspensions incurred
  uint8_t VersionMarker4;       // 33
  uint8_t InjuryType;           // InjuryCode: 0 = not injured, else the injury number 1..199
  uint8_t InjuryQuestionable;   // 1 = the return date is uncertain ("?")
  uint8_t SuspensionGames;      // games of suspension still to serve
  FixedText<25> College;
  uint8_t VersionMarker5;    // 33
  uint8_t FavoriteShotType;  // kind of the favourite shot used by the shot narration
  FixedText<20> FavoriteShot;
  uint8_t VersionMarker6;  // 99
  uint8_t VersionMarker7;  // RealTeamStatsMarker: 11 (the draft tools write 119)
  // RealTeamStats: eight Integer pairs read by the efficiency rating, by (set, pair): set 1 = real-life, 2 =
  // replay; pair 1..8.
  FieldArray2<int16_t, 1, 2, 1, 8> EfficiencyInputs;
  uint8_t VersionMarker8;  // 99
  uint8_t LastGamePoints;
  uint8_t LastGameRebounds;
  uint8_t LastGameAssists;
  FixedText<15> LastGameOpponent;
  uint8_t Reserved744;
  FieldArray2<int16_t, 1, 5, 1, 3> PeriodPoints;  // points by (period 1..5, 5 = overtime; set 1..3)
  uint8_t VersionMarker9;                         // 99
  FixedText<20> Reserved776;
  FixedText<20> Notes;  // free notes ("Notes" column of the roster)
  // Single-game highs: line 1 of the real season (carried as read), line 2 the best of each statistic in
  // one replay game.
  FieldArray<StatLine, 1, 2> Highs;
  uint8_t HeightFeet;
  uint8_t HeightInches;  // 0..11
  int16_t Weight;        // pounds
  uint8_t Age;
  int32_t Salary;             // dollars; written by the default-salary routine
  uint8_t PrimaryPosition;    // 1..5 = PG, SG, SF, PF, C
  uint8_t SecondaryPosition;  // 1..5
  uint8_t SpotPosition;       // 1..5
  uint8_t Availability;       // InactiveFlag: 99 = inactive ("IA-"), any other value = active
  uint8_t VersionMarker10;    // 55
  FixedText<2> Reserved958;
  uint8_t VersionMarker11;  // 99
  int16_t CourtPoints;      // plus/minus of the replay season
  FixedText<35> Reserved963;
  uint8_t VersionMarker12;  // 55
  FixedText<1> Sex;         // "M" man, "W" woman
  FixedText<30> Nickname;
  uint8_t VersionMarker13;  // 99
  int32_t RealSalary;       // salary entered in the player editor ("Salary(M)")
  uint8_t VersionMarker14;  // 99
  // Replay season by court position 1..5 (PG..C).
  FieldArray<uint8_t, 1, 5> PositionGames;
  FieldArray<int16_t, 1, 5> PositionMinutes;
  FieldArray<int16_t, 1, 5> PositionPoints;
  ::PlayoffTotals PlayoffTotals;
  int16_t PlayerId;    // = record number in the player file; 0 = empty slot
  int16_t TeamNumber;  // 1..720; 999 = free agent; 0 = deleted record
  // Shot-selection setting per kind 1..5 = inside, outside, three, drive, fastbreak; 1 "Rarely" .. 5 "Much
  // More Than Real".
  FieldArray<uint8_t, 1, 5> ShotSelection;
  // Up to five extra inactive periods 1..5; start month 0 = no period.
  FieldArray<uint8_t, 1, 5> InactiveStartMonth;
  FieldArray<uint8_t, 1, 5> InactiveStartDay;
  FieldArray<uint8_t, 1, 5> InactiveStopMonth;
  FieldArray<uint8_t, 1, 5> InactiveStopDay;
  uint8_t Reserved1120;  // written when the player is added to an encyclopedia (0 or 99)
  uint8_t Reserved1121;  // written when the player is added to an encyclopedia (0 or 99)
  FixedText<7> Reserved1122;
  FixedText<3> OriginalTeam;   // team number as text, or "FA"
  uint8_t OriginalTeamMarker;  // 22 once OriginalTeam was recorded
  // Form modifiers 0..20, 10 = neutral.
  uint8_t FormModifier1;  // two- and three-point chances: +7 per step above 10, -7 per step below
  uint8_t FormModifier2;  // two-point chance as above; read by the turnover chance too
  uint8_t FormModifier3;  // turnover chance and defensive coverage
  uint8_t FormModifier4;  // defensive coverage
  uint8_t FormModifier5;  // two-point chance: 0.6 per step away from 10
  uint8_t PlayAtCrunchTime;
  uint8_t DontPlayCrunchTime;
  uint8_t DontPlayWhenTired;  // 1 = always take him out when tired
  uint8_t UsageMarker;        // UsageFlagsMarker: 33 once the usage flags were set from his real minutes
  // Special-situation lineups 1..10 (1..7 = Blowout, Offense, Three Point, Free Throw, Fastbreak,
  // Defense, Press): the court position 1..5 he takes, 0 = not in it.
  FieldArray<uint8_t, 1, 10> SpecialLineups;
  uint8_t VersionMarker15;  // 22
  FixedText<2> CollegeYear;
  // Depth-chart rank per position 1..5 (PG..C): 6 = first choice .. 1 = sixth, 0 = none.
  FieldArray<uint8_t, 1, 5> DepthRank;
  uint8_t VersionMarker16;  // 199
  FixedText<19> Reserved1161;
  uint8_t PassingRating;        // "Pass"
  uint8_t OffenseRating;        // "Off"
  uint8_t InsideRating;         // "In"
  uint8_t OutsideRating;        // "Out"
  uint8_t FastbreakRating;      // "Fast"
  uint8_t DriveRating;          // "Drv"
  uint8_t ThreeRating;          // "3"
  uint8_t ExtraShootingRating;  // written by the default-shooting routine
  uint8_t RealInsidePct;        // "In%"
  uint8_t DunkRating;           // "Dunk"
  uint8_t DefReboundRating;     // "DReb"
  uint8_t OffReboundRating;     // "OReb"
  uint8_t BaseManDefense;       // 0..10, input of the man and inside defence calculation
  uint8_t BaseInsideDefense;    // 0..10, input of the same calculation
  uint8_t Reserved1194;
  FieldArray<uint8_t, 1, 3> Reserved1195;
  uint8_t ForceTurnoverRating;  // "DTo"
  uint8_t Reserved1199;
  uint8_t SportsmanshipRating;  // "Spo"
  // Shot-type counters of sets 2..3.
  FieldArray<int16_t, 2, 3> InsideAttempts;
  FieldArray<int16_t, 2, 3> OutsideAttempts;
  FieldArray<int16_t, 2, 3> PlayThreeAttempts;  // threes from a called three
  FieldArray<int16_t, 2, 3> DriveAttempts;
  FieldArray<int16_t, 2, 3> FastbreakAttempts;       // two-point fastbreak attempts
  FieldArray<int16_t, 2, 3> PutbackAttempts;         // two-point attempts after an offensive rebound
  FieldArray<int16_t, 2, 3> FastbreakThreeAttempts;  // threes on a fastbreak
  FieldArray<int16_t, 2, 3> PutbackThreeAttempts;    // threes after an offensive rebound
  FieldArray<int16_t, 2, 3> InsideMade;
  FieldArray<int16_t, 2, 3> OutsideMade;
  FieldArray<int16_t, 2, 3> PlayThreeMade;
  FieldArray<int16_t, 2, 3> DriveMade;
  FieldArray<int16_t, 2, 3> FastbreakMade;
  FieldArray<int16_t, 2, 3> PutbackMade;
  FieldArray<int16_t, 2, 3> FastbreakThreeMade;
  FieldArray<int16_t, 2, 3> PutbackThreeMade;
  uint8_t TeamAssistShare;  // written by the team loader
  uint8_t TeamBlockShare;   // written by the team loader
  uint8_t Reserved1267;
  FieldArray<uint8_t, 1, 2> PointsHigh;  // points high of Highs line 1 (real) and 2 (replay)
  uint8_t Reserved1270;
  uint8_t DoubleDoubles;  // replay season
  uint8_t TripleDoubles;
  uint8_t QuadDoubles;
  // Four further counters kept in the box records, by (set 2..3, counter 1..4).
  FieldArray2<int16_t, 2, 3, 1, 4> SignedTallies;
  FixedText<9> Reserved1290;
  uint8_t LastGameMonth;  // season month order (1 = September .. 12 = August) of his last game
  uint8_t LastGameDay;
  int16_t DebutYear;              // year of his first season
  uint8_t VersionMarker17;        // successive values 123, 155, 210
  uint8_t ManDefense;             // derived ("DOut")
  uint8_t InsideDefense;          // derived ("DIn")
  uint8_t DefenseMarker;          // 99 once ManDefense and InsideDefense were derived
  FixedText<3> SeasonTeamAbbrev;  // his team when the season was closed ("FA" for free agents)
  // Roster availability, season month order and day: the two months, then the two days.
  uint8_t AvailableStartMonth;
  uint8_t AvailableEndMonth;
  uint8_t AvailableStartDay;  // in AvailableStartMonth
  uint8_t AvailableEndDay;    // in AvailableEndMonth
  uint8_t InjuryReturnMonth;  // 1..12; 0 = not injured
  uint8_t InjuryReturnDay;
  uint8_t DurabilityRating;  // "Dur"
  uint8_t Reserved1317;
  uint8_t GamesMissed;  // counter kept by the team loader (0 again above 99)
  int16_t FreeThrowStreak;
  int16_t LongFreeThrowStreak;
  int16_t FieldGoalStreak;
  int16_t LongFieldGoalStreak;
  // Rotation grid: court position 1..5 he takes (0 = bench) in period 1..5 (5 = overtime) and segment
  // 1..20: Rotation(period, segment).
  FieldArray2<uint8_t, 1, 5, 1, 20> Rotation;
  uint8_t InjuryCheckCount;  // counter of the in-game injury check
  uint8_t ClutchRating;      // "Clutch"
  // Shots of the players he guarded as ball defender, sets 2..3.
  FieldArray<int16_t, 2, 3> OpponentFieldGoalsAttempted;
  FieldArray<int16_t, 2, 3> OpponentFieldGoalsMade;
  FieldArray<int16_t, 1, 2> Reserved1437;  // zeroed with the statistics
  uint8_t SalaryMarker;                    // 77 once the team set-up tools computed his salary anew
  FixedText<1> PlayerType;                 // "P" pro, "C" college, "A" ABA, "O" Olympic, "D" draft
  // 1..10 for the team whose real statistics he carries; 0 or above 10: his team's value is taken.
  uint8_t StrengthOfSchedule;
  // Replay-season totals while he was on court, the bases of the player card's shares.
  int16_t ShotShareBase;      // team field-goal attempts ("Shot Share")
  int16_t BlockBase;          // opponent attempts ("Block%")
  int16_t AssistShareBase;    // team field goals ("Assist Share")
  int16_t OffReboundChances;  // "Offensive Reb%"
  int16_t DefReboundChances;  // "Defensive Reb%"
  uint8_t Reserved1454;  // on-court counting marker: 99 when the counters above cover his whole season
  uint8_t VersionMarker18;  // UsageMarker: 33 once preferred minutes and positions were set
  // 1 = he may be played at position 1..5 (PG..C).
  FieldArray<uint8_t, 1, 5> PreferredPositions;
  uint8_t OnlyPlayInBlowouts;
  uint8_t NeverPlayInBlowouts;
  uint8_t UsageMinutes;  // PreferredMinutes: preferred minutes per game; 0 = follow his real statistics
  FixedText<2> UniformNumber;
  uint8_t VersionMarker19;  // 33
  FixedText<25> PhotoFile;
  uint8_t VersionMarker20;                   // 99
  FieldArray<uint8_t, 2, 3> FlagrantPoints;  // flagrant fouls of both kinds, sets 2..3
  FixedText<4> Reserved1495;
};

#pragma pack(pop)

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

static_assert(std::is_trivially_copyable_v<StatLine> && std::is_standard_layout_v<StatLine>);
static_assert(sizeof(StatLine) == 64);
static_assert(offsetof(StatLine, Games) == 0);
static_assert(offsetof(StatLine, GamesStarted) == 2);
static_assert(offsetof(StatLine, Minutes) == 4);
static_assert(offsetof(StatLine, FieldGoalsAttempted) == 6);
static_assert(offsetof(StatLine, FieldGoalsMade) == 8);
static_assert(offsetof(StatLine, ThreesAttempted) == 10);
static_assert(offsetof(StatLine, ThreesMade) == 12);
static_assert(offsetof(StatLine, FreeThrowsAttempted) == 14);
static_assert(offsetof(StatLine, FreeThrowsMade) == 16);
static_assert(offsetof(StatLine, Rebounds) == 18);
static_assert(offsetof(StatLine, OffensiveRebounds) == 20);
static_assert(offsetof(StatLine, Assists) == 22);
static_assert(offsetof(StatLine, Steals) == 24);
static_assert(offsetof(StatLine, BlockedShots) == 26);
static_assert(offsetof(StatLine, Turnovers) == 28);
static_assert(offsetof(StatLine, PersonalFouls) == 30);
static_assert(offsetof(StatLine, Disqualifications) == 32);
static_assert(offsetof(StatLine, Technicals) == 34);
static_assert(offsetof(StatLine, GameMvps) == 35);
static_assert(offsetof(StatLine, Dunks) == 36);
static_assert(offsetof(StatLine, DunksMarker) == 38);
static_assert(offsetof(StatLine, EjectionsMarker) == 39);
static_assert(offsetof(StatLine, Flagrant2Fouls) == 40);
static_assert(offsetof(StatLine, Ejections) == 41);
static_assert(offsetof(StatLine, TeamName) == 42);

static_assert(std::is_trivially_copyable_v<PlayoffTotals> && std::is_standard_layout_v<PlayoffTotals>);
static_assert(sizeof(PlayoffTotals) == 30);
static_assert(offsetof(PlayoffTotals, Games) == 0);
static_assert(offsetof(PlayoffTotals, GamesStarted) == 1);
static_assert(offsetof(PlayoffTotals, Minutes) == 2);
static_assert(offsetof(PlayoffTotals, FieldGoalsAttempted) == 4);
static_assert(offsetof(PlayoffTotals, FieldGoalsMade) == 5);
static_assert(offsetof(PlayoffTotals, ThreesAttempted) == 6);
static_assert(offsetof(PlayoffTotals, ThreesMade) == 7);
static_assert(offsetof(PlayoffTotals, FreeThrowsAttempted) == 8);
static_assert(offsetof(PlayoffTotals, FreeThrowsMade) == 9);
static_assert(offsetof(PlayoffTotals, Rebounds) == 10);
static_assert(offsetof(PlayoffTotals, OffensiveRebounds) == 11);
static_assert(offsetof(PlayoffTotals, Assists) == 12);
static_assert(offsetof(PlayoffTotals, Steals) == 13);
static_assert(offsetof(PlayoffTotals, BlockedShots) == 14);
static_assert(offsetof(PlayoffTotals, Turnovers) == 15);
static_assert(offsetof(PlayoffTotals, PersonalFouls) == 16);
static_assert(offsetof(PlayoffTotals, Disqualifications) == 17);
static_assert(offsetof(PlayoffTotals, Reserved18) == 18);

static_assert(std::is_trivially_copyable_v<PlayerRecord> && std::is_standard_layout_v<PlayerRecord>);
static_assert(sizeof(PlayerRecord) == 1499);
static_assert(sizeof(PlayerRecord) < kPlayerRecordLength);
static_assert(offsetof(PlayerRecord, FirstName) == 0);
static_assert(offsetof(PlayerRecord, LastName) == 15);
static_assert(offsetof(PlayerRecord, ShortName) == 30);
static_assert(offsetof(PlayerRecord, BaseYear) == 45);
static_assert(offsetof(PlayerRecord, Reserved47) == 47);
static_assert(offsetof(PlayerRecord, Stats) == 48);
static_assert(offsetof(PlayerRecord, HomeStats) == 240);
static_assert(offsetof(PlayerRecord, RoadStats) == 432);
static_assert(offsetof(PlayerRecord, VersionMarker1) == 624);
static_assert(offsetof(PlayerRecord, Reserved625) == 625);
static_assert(offsetof(PlayerRecord, VersionMarker2) == 628);
static_assert(offsetof(PlayerRecord, UseFirstName) == 629);
static_assert(offsetof(PlayerRecord, SavedAvailability) == 630);
static_assert(offsetof(PlayerRecord, Reserved631) == 631);
static_assert(offsetof(PlayerRecord, Reserved632) == 632);
static_assert(offsetof(PlayerRecord, VersionMarker3) == 638);
static_assert(offsetof(PlayerRecord, SuspensionsIncurred) == 639);
static_assert(offsetof(PlayerRecord, VersionMarker4) == 640);
static_assert(offsetof(PlayerRecord, InjuryType) == 641);
static_assert(offsetof(PlayerRecord, InjuryQuestionable) == 642);
static_assert(offsetof(PlayerRecord, SuspensionGames) == 643);
static_assert(offsetof(PlayerRecord, College) == 644);
static_assert(offsetof(PlayerRecord, VersionMarker5) == 669);
static_assert(offsetof(PlayerRecord, FavoriteShotType) == 670);
static_assert(offsetof(PlayerRecord, FavoriteShot) == 671);
static_assert(offsetof(PlayerRecord, VersionMarker6) == 691);
static_assert(offsetof(PlayerRecord, VersionMarker7) == 692);
static_assert(offsetof(PlayerRecord, EfficiencyInputs) == 693);
static_assert(offsetof(PlayerRecord, VersionMarker8) == 725);
static_assert(offsetof(PlayerRecord, LastGamePoints) == 726);
static_assert(offsetof(PlayerRecord, LastGameRebounds) == 727);
static_assert(offsetof(PlayerRecord, LastGameAssists) == 728);
static_assert(offsetof(PlayerRecord, LastGameOpponent) == 729);
static_assert(offsetof(PlayerRecord, Reserved744) == 744);
static_assert(offsetof(PlayerRecord, PeriodPoints) == 745);
static_assert(offsetof(PlayerRecord, VersionMarker9) == 775);
static_assert(offsetof(PlayerRecord, Reserved776) == 776);
static_assert(offsetof(PlayerRecord, Notes) == 796);
static_assert(offsetof(PlayerRecord, Highs) == 816);
static_assert(offsetof(PlayerRecord, HeightFeet) == 944);
static_assert(offsetof(PlayerRecord, HeightInches) == 945);
static_assert(offsetof(PlayerRecord, Weight) == 946);
static_assert(offsetof(PlayerRecord, Age) == 948);
static_assert(offsetof(PlayerRecord, Salary) == 949);
static_assert(offsetof(PlayerRecord, PrimaryPosition) == 953);
static_assert(offsetof(PlayerRecord, SecondaryPosition) == 954);
static_assert(offsetof(PlayerRecord, SpotPosition) == 955);
static_assert(offsetof(PlayerRecord, Availability) == 956);
static_assert(offsetof(PlayerRecord, VersionMarker10) == 957);
static_assert(offsetof(PlayerRecord, Reserved958) == 958);
static_assert(offsetof(PlayerRecord, VersionMarker11) == 960);
static_assert(offsetof(PlayerRecord, CourtPoints) == 961);
static_assert(offsetof(PlayerRecord, Reserved963) == 963);
static_assert(offsetof(PlayerRecord, VersionMarker12) == 998);
static_assert(offsetof(PlayerRecord, Sex) == 999);
static_assert(offsetof(PlayerRecord, Nickname) == 1000);
static_assert(offsetof(PlayerRecord, VersionMarker13) == 1030);
static_assert(offsetof(PlayerRecord, RealSalary) == 1031);
static_assert(offsetof(PlayerRecord, VersionMarker14) == 1035);
static_assert(offsetof(PlayerRecord, PositionGames) == 1036);
static_assert(offsetof(PlayerRecord, PositionMinutes) == 1041);
static_assert(offsetof(PlayerRecord, PositionPoints) == 1051);
static_assert(offsetof(PlayerRecord, PlayoffTotals) == 1061);
static_assert(offsetof(PlayerRecord, PlayerId) == 1091);
static_assert(offsetof(PlayerRecord, TeamNumber) == 1093);
static_assert(offsetof(PlayerRecord, ShotSelection) == 1095);
static_assert(offsetof(PlayerRecord, InactiveStartMonth) == 1100);
static_assert(offsetof(PlayerRecord, InactiveStartDay) == 1105);
static_assert(offsetof(PlayerRecord, InactiveStopMonth) == 1110);
static_assert(offsetof(PlayerRecord, InactiveStopDay) == 1115);
static_assert(offsetof(PlayerRecord, Reserved1120) == 1120);
static_assert(offsetof(PlayerRecord, Reserved1121) == 1121);
static_assert(offsetof(PlayerRecord, Reserved1122) == 1122);
static_assert(offsetof(PlayerRecord, OriginalTeam) == 1129);
static_assert(offsetof(PlayerRecord, OriginalTeamMarker) == 1132);
static_assert(offsetof(PlayerRecord, FormModifier1) == 1133);
static_assert(offsetof(PlayerRecord, FormModifier2) == 1134);
static_assert(offsetof(PlayerRecord, FormModifier3) == 1135);
static_assert(offsetof(PlayerRecord, FormModifier4) == 1136);
static_assert(offsetof(PlayerRecord, FormModifier5) == 1137);
static_assert(offsetof(PlayerRecord, PlayAtCrunchTime) == 1138);
static_assert(offsetof(PlayerRecord, DontPlayCrunchTime) == 1139);
static_assert(offsetof(PlayerRecord, DontPlayWhenTired) == 1140);
static_assert(offsetof(PlayerRecord, UsageMarker) == 1141);
static_assert(offsetof(PlayerRecord, SpecialLineups) == 1142);
static_assert(offsetof(PlayerRecord, VersionMarker15) == 1152);
static_assert(offsetof(PlayerRecord, CollegeYear) == 1153);
static_assert(offsetof(PlayerRecord, DepthRank) == 1155);
static_assert(offsetof(PlayerRecord, VersionMarker16) == 1160);
static_assert(offsetof(PlayerRecord, Reserved1161) == 1161);
static_assert(offsetof(PlayerRecord, PassingRating) == 1180);
static_assert(offsetof(PlayerRecord, OffenseRating) == 1181);
static_assert(offsetof(PlayerRecord, InsideRating) == 1182);
static_assert(offsetof(PlayerRecord, OutsideRating) == 1183);
static_assert(offsetof(PlayerRecord, FastbreakRating) == 1184);
static_assert(offsetof(PlayerRecord, DriveRating) == 1185);
static_assert(offsetof(PlayerRecord, ThreeRating) == 1186);
static_assert(offsetof(PlayerRecord, ExtraShootingRating) == 1187);
static_assert(offsetof(PlayerRecord, RealInsidePct) == 1188);
static_assert(offsetof(PlayerRecord, DunkRating) == 1189);
static_assert(offsetof(PlayerRecord, DefReboundRating) == 1190);
static_assert(offsetof(PlayerRecord, OffReboundRating) == 1191);
static_assert(offsetof(PlayerRecord, BaseManDefense) == 1192);
static_assert(offsetof(PlayerRecord, BaseInsideDefense) == 1193);
static_assert(offsetof(PlayerRecord, Reserved1194) == 1194);
static_assert(offsetof(PlayerRecord, Reserved1195) == 1195);
static_assert(offsetof(PlayerRecord, ForceTurnoverRating) == 1198);
static_assert(offsetof(PlayerRecord, Reserved1199) == 1199);
static_assert(offsetof(PlayerRecord, SportsmanshipRating) == 1200);
static_assert(offsetof(PlayerRecord, InsideAttempts) == 1201);
static_assert(offsetof(PlayerRecord, OutsideAttempts) == 1205);
static_assert(offsetof(PlayerRecord, PlayThreeAttempts) == 1209);
static_assert(offsetof(PlayerRecord, DriveAttempts) == 1213);
static_assert(offsetof(PlayerRecord, FastbreakAttempts) == 1217);
static_assert(offsetof(PlayerRecord, PutbackAttempts) == 1221);
static_assert(offsetof(PlayerRecord, FastbreakThreeAttempts) == 1225);
static_assert(offsetof(PlayerRecord, PutbackThreeAttempts) == 1229);
static_assert(offsetof(PlayerRecord, InsideMade) == 1233);
static_assert(offsetof(PlayerRecord, OutsideMade) == 1237);
static_assert(offsetof(PlayerRecord, PlayThreeMade) == 1241);
static_assert(offsetof(PlayerRecord, DriveMade) == 1245);
static_assert(offsetof(PlayerRecord, FastbreakMade) == 1249);
static_assert(offsetof(PlayerRecord, PutbackMade) == 1253);
static_assert(offsetof(PlayerRecord, FastbreakThreeMade) == 1257);
static_assert(offsetof(PlayerRecord, PutbackThreeMade) == 1261);
static_assert(offsetof(PlayerRecord, TeamAssistShare) == 1265);
static_assert(offsetof(PlayerRecord, TeamBlockShare) == 1266);
static_assert(offsetof(PlayerRecord, Reserved1267) == 1267);
static_assert(offsetof(PlayerRecord, PointsHigh) == 1268);
static_assert(offsetof(PlayerRecord, Reserved1270) == 1270);
static_assert(offsetof(PlayerRecord, DoubleDoubles) == 1271);
static_assert(offsetof(PlayerRecord, TripleDoubles) == 1272);
static_assert(offsetof(PlayerRecord, QuadDoubles) == 1273);
static_assert(offsetof(PlayerRecord, SignedTallies) == 1274);
static_assert(offsetof(PlayerRecord, Reserved1290) == 1290);
static_assert(offsetof(PlayerRecord, LastGameMonth) == 1299);
static_assert(offsetof(PlayerRecord, LastGameDay) == 1300);
static_assert(offsetof(PlayerRecord, DebutYear) == 1301);
static_assert(offsetof(PlayerRecord, VersionMarker17) == 1303);
static_assert(offsetof(PlayerRecord, ManDefense) == 1304);
static_assert(offsetof(PlayerRecord, InsideDefense) == 1305);
static_assert(offsetof(PlayerRecord, DefenseMarker) == 1306);
static_assert(offsetof(PlayerRecord, SeasonTeamAbbrev) == 1307);
static_assert(offsetof(PlayerRecord, AvailableStartMonth) == 1310);
static_assert(offsetof(PlayerRecord, AvailableEndMonth) == 1311);
static_assert(offsetof(PlayerRecord, AvailableStartDay) == 1312);
static_assert(offsetof(PlayerRecord, AvailableEndDay) == 1313);
static_assert(offsetof(PlayerRecord, InjuryReturnMonth) == 1314);
static_assert(offsetof(PlayerRecord, InjuryReturnDay) == 1315);
static_assert(offsetof(PlayerRecord, DurabilityRating) == 1316);
static_assert(offsetof(PlayerRecord, Reserved1317) == 1317);
static_assert(offsetof(PlayerRecord, GamesMissed) == 1318);
static_assert(offsetof(PlayerRecord, FreeThrowStreak) == 1319);
static_assert(offsetof(PlayerRecord, LongFreeThrowStreak) == 1321);
static_assert(offsetof(PlayerRecord, FieldGoalStreak) == 1323);
static_assert(offsetof(PlayerRecord, LongFieldGoalStreak) == 1325);
static_assert(offsetof(PlayerRecord, Rotation) == 1327);
static_assert(offsetof(PlayerRecord, InjuryCheckCount) == 1427);
static_assert(offsetof(PlayerRecord, ClutchRating) == 1428);
static_assert(offsetof(PlayerRecord, OpponentFieldGoalsAttempted) == 1429);
static_assert(offsetof(PlayerRecord, OpponentFieldGoalsMade) == 1433);
static_assert(offsetof(PlayerRecord, Reserved1437) == 1437);
static_assert(offsetof(PlayerRecord, SalaryMarker) == 1441);
static_assert(offsetof(PlayerRecord, PlayerType) == 1442);
static_assert(offsetof(PlayerRecord, StrengthOfSchedule) == 1443);
static_assert(offsetof(PlayerRecord, ShotShareBase) == 1444);
static_assert(offsetof(PlayerRecord, BlockBase) == 1446);
static_assert(offsetof(PlayerRecord, AssistShareBase) == 1448);
static_assert(offsetof(PlayerRecord, OffReboundChances) == 1450);
static_assert(offsetof(PlayerRecord, DefReboundChances) == 1452);
static_assert(offsetof(PlayerRecord, Reserved1454) == 1454);
static_assert(offsetof(PlayerRecord, VersionMarker18) == 1455);
static_assert(offsetof(PlayerRecord, PreferredPositions) == 1456);
static_assert(offsetof(PlayerRecord, OnlyPlayInBlowouts) == 1461);
static_assert(offsetof(PlayerRecord, NeverPlayInBlowouts) == 1462);
static_assert(offsetof(PlayerRecord, UsageMinutes) == 1463);
static_assert(offsetof(PlayerRecord, UniformNumber) == 1464);
static_assert(offsetof(PlayerRecord, VersionMarker19) == 1466);
static_assert(offsetof(PlayerRecord, PhotoFile) == 1467);
static_assert(offsetof(PlayerRecord, VersionMarker20) == 1492);
static_assert(offsetof(PlayerRecord, FlagrantPoints) == 1493);
static_assert(offsetof(PlayerRecord, Reserved1495) == 1495);
