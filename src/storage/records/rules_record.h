// The rules record: the rules and choices of one league, kept as record 1 of the rules file in the
// league folder.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/field_array.h"
#include "base/fixed_text.h"

// Record length of the rules file; the record fills the first sizeof(RulesRecord) bytes of the slot and
// a write leaves the rest of the slot as it was.
constexpr std::size_t kRulesRecordLength = 10000;
// The rules file in the league folder.
constexpr const char* kRulesFileName = "ZQRULES";

// Check boxes hold 0 or 1, list choices the 0-based list index unless noted. A "version marker" holds a
// fixed value once the fields it guards have been given their defaults. Arrays are indexed from their
// own lower bounds.
#pragma pack(push, 1)
struct RulesRecord {
  FieldArray<FixedText<15>, 1, 36> DivisionNames;  // names of the divisions 1..36
  FixedText<30> LeagueName;                        // league name shown in titles and reports
  std::uint8_t PeriodsPerGame;    // periods per game, 2 or 4 ("Periods Per Game": "2 Per Game", "4 Per Game")
  std::uint8_t MinutesPerPeriod;  // minutes per period, 1 upward ("Minutes Per Period" list choice + 1)
  std::uint8_t OvertimeMinutes;   // overtime length in minutes, 1 upward ("Overtime Length" list choice + 1)
  std::uint8_t ThreePointShot;    // "Three Point Shot" in use, 0/1
  FieldArray<std::uint8_t, 1, 3>
      TeamFoulLimits;  // team-foul limits of the penalty steps 1..3, kept non-decreasing
  FieldArray<std::uint8_t, 1, 3> FoulPenalty;  // penalty of the steps 1..3
  std::uint8_t ThreeToMakeTwo;                 // "3 To Make 2 When In Penalty On Missed Shots", 0/1
  std::uint8_t FlagrantFouls;                  // "Flagrant Fouls", 0/1
  std::uint8_t DisqualificationLevel;  // "DQ Level": personal fouls that disqualify a player, 1..10; 0 "None"
  std::uint8_t PeriodJump;             // "Period Jump": a jump ball starts every period, 0/1
  std::uint8_t ShotClockSeconds;       // shot clock ("Shot Clock" list choice); 0 = no shot clock
  std::uint8_t ZoneLegal;              // "Zone Legal", 0/1
  std::uint8_t TimeoutsRegulation;     // "Timeouts - Regulation" per team and game
  // "Tech Ejections": 0 "No Ejections", 1 "1 Technical", 2 "2 Technicals", 3 "3 Technicals"
  std::uint8_t TechEjections;
  std::uint8_t OneShotPrePenalty;       // "One Shot Pre Penalty", 0/1
  std::uint8_t BackcourtTwoShots;       // "Backcourt Two Shots", 0/1
  std::uint8_t TimeoutsLastPeriod;      // "Timeouts - Last Period"; never above TimeoutsRegulation
  std::uint8_t InjuryMode;              // injuries: 0 "None", 1 "In Game", 2 "Pregame"
  std::uint8_t PenaltyUnderTwoMinutes;  // "One Foul Before Penalty Under Two Minutes", 0/1
  std::uint8_t TechnicalFreeThrows;     // technical free throws, 1 or 2 ("Technical FTs" list choice + 1)
  std::uint8_t TechnicalCountsAsFoul;   // "Count Technical As Personal Foul": 1 no, 2 yes
  std::uint8_t MediaTimeouts;           // "Media Timeouts" (required media timeouts), 0/1
  std::uint8_t NeutralCourts;           // "All Games On Neutral Courts", 0/1
  std::uint8_t GameEra;        // "Game Era": 0 blended, 1 average historical, 2..7 the 1950's to the 2000's
  std::uint8_t GameEraMarker;  // version marker 99 for GameEra
  std::uint8_t PrePenaltyMarker;      // version marker 1 for OneShotPrePenalty
  std::uint8_t FilmsComputerGames;    // "Save Game Films From Computer Games", 0/1
  std::uint8_t FilmsHumanGames;       // "Save Game Films From Human Games", 0/1
  std::uint8_t UseTransactionDates;   // "Use Transaction Dates (If Available)", 0/1
  std::uint8_t RosterLimit;           // "Active Roster Limit"
  std::uint8_t RosterLimitMarker;     // version marker 199 for RosterLimit
  std::uint8_t TraditionalPositions;  // "Traditional Position Labels (C-F-G)", 0/1
  std::uint8_t StandingsMode;         // standings display: 0 "Total Record", 1 "Division\Conference"
  std::uint8_t StandingsModeMarker;   // version marker 99 for StandingsMode
  std::uint8_t Reserved608;           // not used
  // per team 1..720 (index = team number; 0 unused): 1 = a favourite team of the dashboard
  FieldArray<std::uint8_t, 0, 720> FavoriteTeams;
  std::uint8_t HighlightAllTeams;  // "Highlight All Teams In Standings", 0/1
  std::uint8_t PlayoffMarker;      // version marker 99 for PlayoffModule and HasPlayoffModule
  std::uint8_t PlayoffModule;      // 1 = this league is a playoff module made from a regular-season league
  std::uint8_t HasPlayoffModule;  // 1 = a playoff module exists for this league (also 1 in the module itself)
  FixedText<100> Reserved1334;    // not used
  std::uint8_t AlternateReality;  // "Alternate Reality (Play Analysis Disabled)", 0/1
  std::uint8_t AlternateRealityMarker;         // version marker 99 for AlternateReality
  std::uint8_t TwoToMakeOne;                   // "2 To Make 1 When In Penalty On Made Shots", 0/1
  std::uint8_t TwoToMakeOneMarker;             // version marker 22 for TwoToMakeOne
  std::uint8_t BackcourtThreeToMakeTwoMarker;  // version marker 99 for BackcourtThreeToMakeTwo
  std::uint8_t BackcourtThreeToMakeTwo;        // "3 To Make 2 When In Penalty On Backcourt Fouls", 0/1
  std::uint8_t OffensiveFoulMarker;            // version marker 77 for the offensive-foul rules
  std::uint8_t OffensiveFoulTeamFoul;          // "Offensive Foul Counts As Team Foul", 0/1
  std::uint8_t OffensiveFoulOneShot;           // "One FT Before Penalty" on offensive fouls, 0/1
  std::uint8_t OffensiveFoulOnePlusOne;        // "One + One After Penalty" on offensive fouls, 0/1
  std::uint8_t ReplayReviewsMarker;            // version marker 33 for ReplayReviews
  std::uint8_t ReplayReviews;                  // "Replay Reviews", 0/1
  std::uint8_t TemporaryInjuriesMarker;        // version marker 199 for TemporaryInjuries
  std::uint8_t TemporaryInjuries;              // "Temporary Game Injuries" choice
  std::uint8_t FlagrantMarker;                 // version marker 22 for FlagrantFouls
  // "Locate Player Photos in Sub-Folder of veltro-data\basketball\PlayerPhotos", 0/1
  std::uint8_t PrivatePhotoFolder;
  std::uint8_t PrivatePhotoMarker;        // version marker 99 for PrivatePhotoFolder
  std::uint8_t AllTimeRecordMarker;       // version marker 99 for AllTimeRecords
  std::uint8_t AllTimeRecords;            // all-time record book kept for this league's games, 0/1
  std::uint8_t JumpBallMarker;            // version marker 99 for JumpBallRule
  std::uint8_t JumpBallRule;              // "Tied Ball Jump Rule" list choice
  std::uint8_t DisplayTenthsMarker;       // version marker 99 for DisplayTenths
  std::uint8_t DisplayTenths;             // "Display Tenths" of a second on the clock, 0/1
  std::uint8_t ComputerMatchupsMarker;    // version marker 11 for ComputerMatchups
  std::uint8_t ComputerMatchups;          // "Allow Human Coaches To Use Computer Man Matchups", 0/1
  FixedText<200> RegularSeasonFolder;     // in a playoff module: folder of the league it was made from
  std::uint8_t DashboardStandingsMarker;  // version marker 99 for DashboardStandings
  std::uint8_t DashboardStandings;    // standings view choice of the main-window dashboard (its scroll bar)
  std::uint8_t UsagePenaltiesMarker;  // version marker 22 for the season-usage penalty settings
  std::uint8_t UsagePenalties;        // "Season Usage Penalties", 0/1
  // "Games Played" levels of the mild, moderate and major usage penalties 1..3, kept non-decreasing
  FieldArray<std::uint8_t, 1, 3> UsageGamesLevels;
  // "Minutes Played" levels of the usage penalties 1..3, kept non-decreasing
  FieldArray<std::uint8_t, 1, 3> UsageMinutesLevels;
  std::uint8_t UsageGamesExemption;      // games exemption of the usage penalties
  std::uint8_t UsageMinutesExemption;    // minutes exemption of the usage penalties
  std::uint8_t TickerMarker;             // version marker 99 for ScoreTicker
  std::uint8_t ScoreTicker;              // "Game Score Ticker", 0/1
  std::uint8_t PlayAnalysisMarker;       // version marker 99 for the play-analysis team choices
  std::int16_t PlayAnalysisOffenseTeam;  // offence team choice of the play-analysis window
  std::int16_t PlayAnalysisDefenseTeam;  // defence team choice of the play-analysis window
  std::uint8_t FilmsMarker;              // version marker 99 for FilmsComputerGames and FilmsHumanGames
  std::uint8_t PauseTeamsMarker;         // version marker 77 for PauseTeams and the key-play pause settings
  // per team 1..720 (index = team number; 0 unused): key-play pauses, 255 = team chosen
  FieldArray<std::uint8_t, 0, 720> PauseTeams;
  std::uint8_t KeyPlayPauseTime;                      // "Key Play Pause Time" list choice
  std::uint8_t SkipPausesInBlowouts;                  // "Skip Pauses In Blowouts", 0/1
  std::uint8_t PauseEndOfGame;                        // "End Of Game", 0/1
  std::uint8_t PauseEndOfPeriod;                      // "End Of Period", 0/1
  std::uint8_t PauseLastPeriodScore;                  // last period "Score Within" list choice
  std::uint8_t PauseLastPeriodTime;                   // last period "Time Remaining" list choice
  FieldArray<std::uint8_t, 0, 5> PausePlayerReaches;  // six "Player Reaches:" list choices
  std::uint8_t PauseDoubleDouble;                     // "Double-Double Achieved", 0/1
  std::uint8_t PauseTripleDouble;                     // "Triple-Double Achieved", 0/1
  std::uint8_t PauseInjury;                           // "Injury", 0/1
  std::uint8_t PauseEjection;                         // "Ejection", 0/1
  std::uint8_t Reserved2417;                          // not used
  std::uint8_t MinutesPerGameExemption;               // minutes-per-game exemption of the usage penalties
  std::uint8_t DraftEligibilityMarker;                // version marker 33 for the draft eligibility ranges
  std::int16_t DraftMinutesMin;                       // draft eligibility: minimum minutes ("Minutes" "Min")
  std::int16_t DraftMinutesMax;                       // draft eligibility: maximum minutes
  std::int16_t DraftGamesMin;                         // draft eligibility: minimum games
  std::int16_t DraftGamesMax;                         // draft eligibility: maximum games
  std::int16_t DraftAgeMin;                           // draft eligibility: minimum age
  std::int16_t DraftAgeMax;                           // draft eligibility: maximum age
  std::int16_t DraftYearMin;                          // draft eligibility: minimum year
  std::int16_t DraftYearMax;                          // draft eligibility: maximum year
  std::uint8_t SuspensionsMarker;                     // version marker 99 for Suspensions
  std::uint8_t Suspensions;                           // "Suspensions", 0/1
  // marker 99 of a one-time player-file correction that the dashboard news does for 2017 leagues
  std::uint8_t PlayerFixMarker;
  std::uint8_t LeagueLogoMarker;          // version marker 99 for LeagueLogo
  FixedText<50> LeagueLogo;               // league logo picture file ("League Logo")
  std::int16_t Reserved2490;              // not used
  std::uint8_t SalaryValueMarker;         // version marker 199 for SalaryValue
  std::uint8_t SalaryValue;               // "Salary\Value Display" list choice
  std::uint8_t IllegalDefenseMarker;      // version marker 111 for IllegalDefense
  std::uint8_t IllegalDefense;            // "Illegal Defense" list choice
  std::uint8_t TimeoutsMarker;            // version marker 99 for the timeout settings and MediaTimeouts
  std::uint8_t TimeoutsLastThreeMinutes;  // "Timeouts - Last 3 Min"; the game clock's LateTimeoutLimit
  std::uint8_t TimeoutsOvertime;          // "Timeouts - Overtime"
  std::uint8_t SpareRulesCheckMarker;     // version marker 99 for SpareRulesCheck
  std::uint8_t SpareRulesCheck;           // a check box of the rules window; nothing else reads it
  std::uint8_t ScheduleFileMarker;        // version marker 99 for ScheduleFile
  FixedText<30> ScheduleFile;             // schedule file name in the league folder
  std::uint8_t ExporterNameMarker;        // version marker 99 for ExporterName
  FixedText<25> ExporterName;             // the user's name on exported games
  std::uint8_t RecapMarker;               // version marker 99 for the game-recap choices
  std::uint8_t RecapChoice1;              // first choice of the game-recaps window
  std::uint8_t RecapChoice2;              // second choice of the game-recaps window
  std::uint8_t RecapChoice3;              // third choice of the game-recaps window
  std::uint8_t DurabilityMarker;          // version marker 99 for UniversalDurability
  // "Player Durabilty Rating": 0 each player's own rating, 1..10 every player rated that value
  std::uint8_t UniversalDurability;
  std::uint8_t HideRealStatsMarker;  // version marker 99 for HideRealStats
  std::uint8_t HideRealStats;        // "Hide Real Stats", 0/1
  std::uint8_t ReboundResetMarker;   // version marker 99 for ReboundReset
  std::uint8_t ReboundReset;         // "Off Rebound Reset": shot clock after an offensive rebound
  FixedText<100> Reserved2568;       // not used
};
#pragma pack(pop)

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");
static_assert(std::is_trivially_copyable_v<RulesRecord> && std::is_standard_layout_v<RulesRecord>);
static_assert(sizeof(RulesRecord) == 2668);
static_assert(sizeof(RulesRecord) <= kRulesRecordLength);
static_assert(offsetof(RulesRecord, DivisionNames) == 0);
static_assert(offsetof(RulesRecord, LeagueName) == 540);
static_assert(offsetof(RulesRecord, PeriodsPerGame) == 570);
static_assert(offsetof(RulesRecord, MinutesPerPeriod) == 571);
static_assert(offsetof(RulesRecord, OvertimeMinutes) == 572);
static_assert(offsetof(RulesRecord, ThreePointShot) == 573);
static_assert(offsetof(RulesRecord, TeamFoulLimits) == 574);
static_assert(offsetof(RulesRecord, FoulPenalty) == 577);
static_assert(offsetof(RulesRecord, ThreeToMakeTwo) == 580);
static_assert(offsetof(RulesRecord, FlagrantFouls) == 581);
static_assert(offsetof(RulesRecord, DisqualificationLevel) == 582);
static_assert(offsetof(RulesRecord, PeriodJump) == 583);
static_assert(offsetof(RulesRecord, ShotClockSeconds) == 584);
static_assert(offsetof(RulesRecord, ZoneLegal) == 585);
static_assert(offsetof(RulesRecord, TimeoutsRegulation) == 586);
static_assert(offsetof(RulesRecord, TechEjections) == 587);
static_assert(offsetof(RulesRecord, OneShotPrePenalty) == 588);
static_assert(offsetof(RulesRecord, BackcourtTwoShots) == 589);
static_assert(offsetof(RulesRecord, TimeoutsLastPeriod) == 590);
static_assert(offsetof(RulesRecord, InjuryMode) == 591);
static_assert(offsetof(RulesRecord, PenaltyUnderTwoMinutes) == 592);
static_assert(offsetof(RulesRecord, TechnicalFreeThrows) == 593);
static_assert(offsetof(RulesRecord, TechnicalCountsAsFoul) == 594);
static_assert(offsetof(RulesRecord, MediaTimeouts) == 595);
static_assert(offsetof(RulesRecord, NeutralCourts) == 596);
static_assert(offsetof(RulesRecord, GameEra) == 597);
static_assert(offsetof(RulesRecord, GameEraMarker) == 598);
static_assert(offsetof(RulesRecord, PrePenaltyMarker) == 599);
static_assert(offsetof(RulesRecord, FilmsComputerGames) == 600);
static_assert(offsetof(RulesRecord, FilmsHumanGames) == 601);
static_assert(offsetof(RulesRecord, UseTransactionDates) == 602);
static_assert(offsetof(RulesRecord, RosterLimit) == 603);
static_assert(offsetof(RulesRecord, RosterLimitMarker) == 604);
static_assert(offsetof(RulesRecord, TraditionalPositions) == 605);
static_assert(offsetof(RulesRecord, StandingsMode) == 606);
static_assert(offsetof(RulesRecord, StandingsModeMarker) == 607);
static_assert(offsetof(RulesRecord, Reserved608) == 608);
static_assert(offsetof(RulesRecord, FavoriteTeams) == 609);
static_assert(offsetof(RulesRecord, HighlightAllTeams) == 1330);
static_assert(offsetof(RulesRecord, PlayoffMarker) == 1331);
static_assert(offsetof(RulesRecord, PlayoffModule) == 1332);
static_assert(offsetof(RulesRecord, HasPlayoffModule) == 1333);
static_assert(offsetof(RulesRecord, Reserved1334) == 1334);
static_assert(offsetof(RulesRecord, AlternateReality) == 1434);
static_assert(offsetof(RulesRecord, AlternateRealityMarker) == 1435);
static_assert(offsetof(RulesRecord, TwoToMakeOne) == 1436);
static_assert(offsetof(RulesRecord, TwoToMakeOneMarker) == 1437);
static_assert(offsetof(RulesRecord, BackcourtThreeToMakeTwoMarker) == 1438);
static_assert(offsetof(RulesRecord, BackcourtThreeToMakeTwo) == 1439);
static_assert(offsetof(RulesRecord, OffensiveFoulMarker) == 1440);
static_assert(offsetof(RulesRecord, OffensiveFoulTeamFoul) == 1441);
static_assert(offsetof(RulesRecord, OffensiveFoulOneShot) == 1442);
static_assert(offsetof(RulesRecord, OffensiveFoulOnePlusOne) == 1443);
static_assert(offsetof(RulesRecord, ReplayReviewsMarker) == 1444);
static_assert(offsetof(RulesRecord, ReplayReviews) == 1445);
static_assert(offsetof(RulesRecord, TemporaryInjuriesMarker) == 1446);
static_assert(offsetof(RulesRecord, TemporaryInjuries) == 1447);
static_assert(offsetof(RulesRecord, FlagrantMarker) == 1448);
static_assert(offsetof(RulesRecord, PrivatePhotoFolder) == 1449);
static_assert(offsetof(RulesRecord, PrivatePhotoMarker) == 1450);
static_assert(offsetof(RulesRecord, AllTimeRecordMarker) == 1451);
static_assert(offsetof(RulesRecord, AllTimeRecords) == 1452);
static_assert(offsetof(RulesRecord, JumpBallMarker) == 1453);
static_assert(offsetof(RulesRecord, JumpBallRule) == 1454);
static_assert(offsetof(RulesRecord, DisplayTenthsMarker) == 1455);
static_assert(offsetof(RulesRecord, DisplayTenths) == 1456);
static_assert(offsetof(RulesRecord, ComputerMatchupsMarker) == 1457);
static_assert(offsetof(RulesRecord, ComputerMatchups) == 1458);
static_assert(offsetof(RulesRecord, RegularSeasonFolder) == 1459);
static_assert(offsetof(RulesRecord, DashboardStandingsMarker) == 1659);
static_assert(offsetof(RulesRecord, DashboardStandings) == 1660);
static_assert(offsetof(RulesRecord, UsagePenaltiesMarker) == 1661);
static_assert(offsetof(RulesRecord, UsagePenalties) == 1662);
static_assert(offsetof(RulesRecord, UsageGamesLevels) == 1663);
static_assert(offsetof(RulesRecord, UsageMinutesLevels) == 1666);
static_assert(offsetof(RulesRecord, UsageGamesExemption) == 1669);
static_assert(offsetof(RulesRecord, UsageMinutesExemption) == 1670);
static_assert(offsetof(RulesRecord, TickerMarker) == 1671);
static_assert(offsetof(RulesRecord, ScoreTicker) == 1672);
static_assert(offsetof(RulesRecord, PlayAnalysisMarker) == 1673);
static_assert(offsetof(RulesRecord, PlayAnalysisOffenseTeam) == 1674);
static_assert(offsetof(RulesRecord, PlayAnalysisDefenseTeam) == 1676);
static_assert(offsetof(RulesRecord, FilmsMarker) == 1678);
static_assert(offsetof(RulesRecord, PauseTeamsMarker) == 1679);
static_assert(offsetof(RulesRecord, PauseTeams) == 1680);
static_assert(offsetof(RulesRecord, KeyPlayPauseTime) == 2401);
static_assert(offsetof(RulesRecord, SkipPausesInBlowouts) == 2402);
static_assert(offsetof(RulesRecord, PauseEndOfGame) == 2403);
static_assert(offsetof(RulesRecord, PauseEndOfPeriod) == 2404);
static_assert(offsetof(RulesRecord, PauseLastPeriodScore) == 2405);
static_assert(offsetof(RulesRecord, PauseLastPeriodTime) == 2406);
static_assert(offsetof(RulesRecord, PausePlayerReaches) == 2407);
static_assert(offsetof(RulesRecord, PauseDoubleDouble) == 2413);
static_assert(offsetof(RulesRecord, PauseTripleDouble) == 2414);
static_assert(offsetof(RulesRecord, PauseInjury) == 2415);
static_assert(offsetof(RulesRecord, PauseEjection) == 2416);
static_assert(offsetof(RulesRecord, Reserved2417) == 2417);
static_assert(offsetof(RulesRecord, MinutesPerGameExemption) == 2418);
static_assert(offsetof(RulesRecord, DraftEligibilityMarker) == 2419);
static_assert(offsetof(RulesRecord, DraftMinutesMin) == 2420);
static_assert(offsetof(RulesRecord, DraftMinutesMax) == 2422);
static_assert(offsetof(RulesRecord, DraftGamesMin) == 2424);
static_assert(offsetof(RulesRecord, DraftGamesMax) == 2426);
static_assert(offsetof(RulesRecord, DraftAgeMin) == 2428);
static_assert(offsetof(RulesRecord, DraftAgeMax) == 2430);
static_assert(offsetof(RulesRecord, DraftYearMin) == 2432);
static_assert(offsetof(RulesRecord, DraftYearMax) == 2434);
static_assert(offsetof(RulesRecord, SuspensionsMarker) == 2436);
static_assert(offsetof(RulesRecord, Suspensions) == 2437);
static_assert(offsetof(RulesRecord, PlayerFixMarker) == 2438);
static_assert(offsetof(RulesRecord, LeagueLogoMarker) == 2439);
static_assert(offsetof(RulesRecord, LeagueLogo) == 2440);
static_assert(offsetof(RulesRecord, Reserved2490) == 2490);
static_assert(offsetof(RulesRecord, SalaryValueMarker) == 2492);
static_assert(offsetof(RulesRecord, SalaryValue) == 2493);
static_assert(offsetof(RulesRecord, IllegalDefenseMarker) == 2494);
static_assert(offsetof(RulesRecord, IllegalDefense) == 2495);
static_assert(offsetof(RulesRecord, TimeoutsMarker) == 2496);
static_assert(offsetof(RulesRecord, TimeoutsLastThreeMinutes) == 2497);
static_assert(offsetof(RulesRecord, TimeoutsOvertime) == 2498);
static_assert(offsetof(RulesRecord, SpareRulesCheckMarker) == 2499);
static_assert(offsetof(RulesRecord, SpareRulesCheck) == 2500);
static_assert(offsetof(RulesRecord, ScheduleFileMarker) == 2501);
static_assert(offsetof(RulesRecord, ScheduleFile) == 2502);
static_assert(offsetof(RulesRecord, ExporterNameMarker) == 2532);
static_assert(offsetof(RulesRecord, ExporterName) == 2533);
static_assert(offsetof(RulesRecord, RecapMarker) == 2558);
static_assert(offsetof(RulesRecord, RecapChoice1) == 2559);
static_assert(offsetof(RulesRecord, RecapChoice2) == 2560);
static_assert(offsetof(RulesRecord, RecapChoice3) == 2561);
static_assert(offsetof(RulesRecord, DurabilityMarker) == 2562);
static_assert(offsetof(RulesRecord, UniversalDurability) == 2563);
static_assert(offsetof(RulesRecord, HideRealStatsMarker) == 2564);
static_assert(offsetof(RulesRecord, HideRealStats) == 2565);
static_assert(offsetof(RulesRecord, ReboundResetMarker) == 2566);
static_assert(offsetof(RulesRecord, ReboundReset) == 2567);
static_assert(offsetof(RulesRecord, Reserved2568) == 2568);
