// The game plan record: a team's coaching record, as stored in the league's game plan file (record
// number = team number), in coaching files (".coa", record 1) and in the internet message that carries
// both teams' coaching at game start.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/field_array.h"
#include "base/fixed_text.h"

// Slot length of the game plan file and of coaching files. A record fills the first
// sizeof(GamePlanRecord) = 12024 bytes of its slot; a write leaves the rest of the slot as it was.
constexpr std::size_t kGamePlanRecordLength = 15000;
// The game plan file in the league folder.
constexpr const char* kGamePlanFileName = "ZQgameplan";
// The version a game plan carries once the team loader has built the computer's plan for it.
constexpr int16_t kGamePlanVersion = 20;

// Eleven plans: plan 0 serves all opponents, plans 1..10 the team named in PlanOpponents.
constexpr int kPlanCount = 11;
constexpr int kRosterPlaces = 30;

#pragma pack(push, 1)

// Arrays are indexed from their own lower bounds: plan p 0..10 (one element per plan), roster player
// 1..30; in the two- and three-dimensional ones the first index varies fastest on disk. Settings marked
// 0..4 are the sliders of the game-plan window, levels 0 (least) to 4 (most), 2 the middle. A "version
// marker" holds a fixed value once the fields behind it have their defaults.
struct GamePlanRecord {
  int16_t PlanVersion;  // kGamePlanVersion once the team loader built the computer game plan
  int16_t PlanTeam;     // team number, set when a coaching file is built
  FieldArray<uint8_t, 1, 30> RosterAvailability;  // copy of roster player 1..30's Availability
  FieldArray<int16_t, 0, 10> PlanOpponents;  // opponent team number of plan 0..10 (plan 0 = all opponents)
  // By (period 1..5, segment 1..20, court position 1..5): roster index 1..30 of the player set there
  // (0 = none).
  FieldArray3<uint8_t, 1, 5, 1, 20, 1, 5> RotationByPosition;
  FieldArray2<uint8_t, 1, 5, 1, 6> Reserved556;  // cleared when a coaching file is built
  // By (roster player 1..30, kind 1..5): copy of the player's ShotSelection.
  FieldArray2<uint8_t, 1, 30, 1, 5> RosterShotSelection;
  // Team settings per plan 0..10, each 0..4.
  FieldArray<uint8_t, 0, 10> CoverageOff;    // use of the "Off" coverage against poor shooters
  FieldArray<uint8_t, 0, 10> CoverageLoose;  // "Loose" coverage against poor shooters
  FieldArray<uint8_t, 0, 10> CoverageTight;  // "Tight" coverage against good shooters
  FieldArray<uint8_t, 0, 10> CoverageDeny;   // denying the ball to good shooters
  FieldArray<uint8_t, 0, 10> CoverageFoul;   // fouling
  FieldArray<uint8_t, 0, 10> PressTrap;
  FieldArray<uint8_t, 0, 10> InsideHelp;
  FieldArray<uint8_t, 0, 10> OutsideHelp;
  FieldArray<uint8_t, 0, 10> UseZones;  // use of zone defenses
  FieldArray<uint8_t, 0, 10> DoubleTeams;
  FieldArray<uint8_t, 0, 10> FastbreakPlay;  // offense
  FieldArray<uint8_t, 0, 10> DrivePlay;      // offense
  FieldArray<uint8_t, 0, 10> InsidePlay;     // offense
  FieldArray<uint8_t, 0, 10> OutsidePlay;    // offense
  FieldArray<uint8_t, 0, 10> ThreePlay;      // offense
  // By (plan 0..10, roster player 1..30).
  FieldArray2<uint8_t, 0, 10, 1, 30>
      CoverInside;  // coverage 1..6 = "Off", "Loose", "Normal", "Tight", "Deny", "Foul"
  FieldArray2<uint8_t, 0, 10, 1, 30> CoverOutside;  // the same for outside shots
  FieldArray2<uint8_t, 0, 10, 1, 30> CoverThree;    // the same for three-point shots
  FieldArray2<uint8_t, 0, 10, 1, 30> DoubleInside;  // 1 = double-team him inside
  FieldArray2<uint8_t, 0, 10, 1, 30> DoubleOutside;
  FieldArray2<uint8_t, 0, 10, 1, 30> DoubleThree;
  // How often his settings apply: 0..3 = "25%", "50%", "75%", "100%".
  FieldArray2<uint8_t, 0, 10, 1, 30> DefenseUsage;
  FieldArray<uint8_t, 0, 10> OffenseCrashBoards;  // per plan, 0..4
  // By (roster player 1..30, lineup 1..10): copy of the player's SpecialLineups.
  FieldArray2<uint8_t, 1, 30, 1, 10> RosterSpecialLineups;
  uint8_t PlanMarker1;  // 99
  // By (roster player 1..30, position 1..5): copy of the player's PreferredPositions.
  FieldArray2<uint8_t, 1, 30, 1, 5> RosterPreferredPositions;
  // Copies of roster player 1..30's fields.
  FieldArray<uint8_t, 1, 30> RosterOnlyBlowouts;
  FieldArray<uint8_t, 1, 30> RosterNeverBlowouts;
  FieldArray<uint8_t, 1, 30> RosterUsageMinutes;
  FieldArray<uint8_t, 0, 10> DefenseCrashBoards;    // per plan, 0..4
  uint8_t Reserved3774;                             // written by the team loader
  FieldArray<uint8_t, 1, 30> RosterNeverBlowouts2;  // the copy of NeverPlayInBlowouts read back on import
  FieldArray<uint8_t, 1, 30> RosterDontPlayCrunchTime;
  FieldArray<uint8_t, 1, 30> RosterDontPlayWhenTired;
  uint8_t PlanMarker2;       // 11 once ComputerMatchups was cleared
  uint8_t ComputerMatchups;  // 1 = the computer sets the man-to-man matchups
  uint8_t PlanMarker3;       // 99
  uint8_t OverallPace;       // 0..4 = "Very Slow", "Slow", "Average", "Fast", "Very Fast"
  uint8_t PlanMarker4;       // 99
  FixedText<40> CoachPicture;
  uint8_t PlanMarker5;                              // 99
  FieldArray<FixedText<50>, 1, 2> UniformPictures;  // 1 = road, 2 = home
  uint8_t PlanMarker6;                              // 99
  uint8_t UseDailyLineups;            // 1 = apply the players' daily lineups when a game is prepared
  uint8_t ActivateAdditionalPlayers;  // AllowGmRosterChanges: the daily-lineup window check box
  // By (roster player 1..30, entry 1..100): copy of the player's InactiveDates.
  FieldArray2<int16_t, 1, 30, 1, 100> RosterInactiveDates;
  uint8_t PlanMarker7;                         // 99
  FieldArray<FixedText<3>, 1, 3> AlsoKnownAs;  // three further abbreviations
  FixedText<1000> Reserved10024;
  FixedText<1000> Reserved11024;
};

#pragma pack(pop)

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");
static_assert(std::is_trivially_copyable_v<GamePlanRecord> && std::is_standard_layout_v<GamePlanRecord>);
static_assert(sizeof(GamePlanRecord) == 12024);
static_assert(sizeof(GamePlanRecord) <= kGamePlanRecordLength);
static_assert(offsetof(GamePlanRecord, PlanVersion) == 0);
static_assert(offsetof(GamePlanRecord, PlanTeam) == 2);
static_assert(offsetof(GamePlanRecord, RosterAvailability) == 4);
static_assert(offsetof(GamePlanRecord, PlanOpponents) == 34);
static_assert(offsetof(GamePlanRecord, RotationByPosition) == 56);
static_assert(offsetof(GamePlanRecord, Reserved556) == 556);
static_assert(offsetof(GamePlanRecord, RosterShotSelection) == 586);
static_assert(offsetof(GamePlanRecord, CoverageOff) == 736);
static_assert(offsetof(GamePlanRecord, CoverageLoose) == 747);
static_assert(offsetof(GamePlanRecord, CoverageTight) == 758);
static_assert(offsetof(GamePlanRecord, CoverageDeny) == 769);
static_assert(offsetof(GamePlanRecord, CoverageFoul) == 780);
static_assert(offsetof(GamePlanRecord, PressTrap) == 791);
static_assert(offsetof(GamePlanRecord, InsideHelp) == 802);
static_assert(offsetof(GamePlanRecord, OutsideHelp) == 813);
static_assert(offsetof(GamePlanRecord, UseZones) == 824);
static_assert(offsetof(GamePlanRecord, DoubleTeams) == 835);
static_assert(offsetof(GamePlanRecord, FastbreakPlay) == 846);
static_assert(offsetof(GamePlanRecord, DrivePlay) == 857);
static_assert(offsetof(GamePlanRecord, InsidePlay) == 868);
static_assert(offsetof(GamePlanRecord, OutsidePlay) == 879);
static_assert(offsetof(GamePlanRecord, ThreePlay) == 890);
static_assert(offsetof(GamePlanRecord, CoverInside) == 901);
static_assert(offsetof(GamePlanRecord, CoverOutside) == 1231);
static_assert(offsetof(GamePlanRecord, CoverThree) == 1561);
static_assert(offsetof(GamePlanRecord, DoubleInside) == 1891);
static_assert(offsetof(GamePlanRecord, DoubleOutside) == 2221);
static_assert(offsetof(GamePlanRecord, DoubleThree) == 2551);
static_assert(offsetof(GamePlanRecord, DefenseUsage) == 2881);
static_assert(offsetof(GamePlanRecord, OffenseCrashBoards) == 3211);
static_assert(offsetof(GamePlanRecord, RosterSpecialLineups) == 3222);
static_assert(offsetof(GamePlanRecord, PlanMarker1) == 3522);
static_assert(offsetof(GamePlanRecord, RosterPreferredPositions) == 3523);
static_assert(offsetof(GamePlanRecord, RosterOnlyBlowouts) == 3673);
static_assert(offsetof(GamePlanRecord, RosterNeverBlowouts) == 3703);
static_assert(offsetof(GamePlanRecord, RosterUsageMinutes) == 3733);
static_assert(offsetof(GamePlanRecord, DefenseCrashBoards) == 3763);
static_assert(offsetof(GamePlanRecord, Reserved3774) == 3774);
static_assert(offsetof(GamePlanRecord, RosterNeverBlowouts2) == 3775);
static_assert(offsetof(GamePlanRecord, RosterDontPlayCrunchTime) == 3805);
static_assert(offsetof(GamePlanRecord, RosterDontPlayWhenTired) == 3835);
static_assert(offsetof(GamePlanRecord, PlanMarker2) == 3865);
static_assert(offsetof(GamePlanRecord, ComputerMatchups) == 3866);
static_assert(offsetof(GamePlanRecord, PlanMarker3) == 3867);
static_assert(offsetof(GamePlanRecord, OverallPace) == 3868);
static_assert(offsetof(GamePlanRecord, PlanMarker4) == 3869);
static_assert(offsetof(GamePlanRecord, CoachPicture) == 3870);
static_assert(offsetof(GamePlanRecord, PlanMarker5) == 3910);
static_assert(offsetof(GamePlanRecord, UniformPictures) == 3911);
static_assert(offsetof(GamePlanRecord, PlanMarker6) == 4011);
static_assert(offsetof(GamePlanRecord, UseDailyLineups) == 4012);
static_assert(offsetof(GamePlanRecord, ActivateAdditionalPlayers) == 4013);
static_assert(offsetof(GamePlanRecord, RosterInactiveDates) == 4014);
static_assert(offsetof(GamePlanRecord, PlanMarker7) == 10014);
static_assert(offsetof(GamePlanRecord, AlsoKnownAs) == 10015);
static_assert(offsetof(GamePlanRecord, Reserved10024) == 10024);
static_assert(offsetof(GamePlanRecord, Reserved11024) == 11024);
