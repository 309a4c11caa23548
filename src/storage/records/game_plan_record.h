// The game plan record: a team's coaching record, as stored in the league's game plan file (record
// number = team number), in coaching files (".coa", record 1) and in the internet message that carries
// both teams' coaching at game start.
#pragma once

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>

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

// Arrays with bounds 0..10 (one element per plan) are indexed as stored. Arrays with bounds 1..N are
// stored from [0] (index - 1). Multi-dimensional arrays are stored with the first index varying fastest,
// so the C dimensions are reversed: use the accessors, which take the indexes as the record names them.
// Settings marked 0..10 are the sliders of the game-plan window ("least..most"). A "version marker"
// holds a fixed value once the fields behind it have their defaults.
struct GamePlanRecord {
  int16_t PlanVersion;             // kGamePlanVersion once the team loader built the computer game plan
  int16_t PlanTeam;                // team number, set when a coaching file is built
  uint8_t RosterAvailability[30];  // copy of roster player 1..30's Availability, stored from [0]
  int16_t PlanOpponents[11];       // opponent team number of plan 0..10 (plan 0 = all opponents)
  // Roster index 1..30 of the player set at period 1..5, segment 1..20, court position 1..5 (0 = none):
  // use RotationByPositionAt().
  uint8_t RotationByPosition[5][20][5];
  uint8_t Reserved556[6][5];  // bounds (1 To 5, 1 To 6); cleared when a coaching file is built
  // Copy of roster player 1..30's ShotSelection 1..5: use RosterShotSelectionAt(player, kind).
  uint8_t RosterShotSelection[5][30];
  // Team settings per plan 0..10, each 0..10.
  uint8_t CoverageOff[11];    // use of the "Off" coverage against poor shooters
  uint8_t CoverageLoose[11];  // "Loose" coverage against poor shooters
  uint8_t CoverageTight[11];  // "Tight" coverage against good shooters
  uint8_t CoverageDeny[11];   // denying the ball to good shooters
  uint8_t CoverageFoul[11];   // fouling
  uint8_t PressTrap[11];
  uint8_t InsideHelp[11];
  uint8_t OutsideHelp[11];
  uint8_t UseZones[11];  // use of zone defenses
  uint8_t DoubleTeams[11];
  uint8_t FastbreakPlay[11];  // offense
  uint8_t DrivePlay[11];      // offense
  uint8_t InsidePlay[11];     // offense
  uint8_t OutsidePlay[11];    // offense
  uint8_t ThreePlay[11];      // offense
  // Per plan 0..10 and roster player 1..30: use CoverInsideAt(plan, player) and the like.
  uint8_t CoverInside[30][11];   // coverage 1..6 = "Off", "Loose", "Normal", "Tight", "Deny", "Foul"
  uint8_t CoverOutside[30][11];  // the same for outside shots
  uint8_t CoverThree[30][11];    // the same for three-point shots
  uint8_t DoubleInside[30][11];  // 1 = double-team him inside
  uint8_t DoubleOutside[30][11];
  uint8_t DoubleThree[30][11];
  uint8_t DefenseUsage[30][11];    // how often his settings apply: 0..3 = "25%", "50%", "75%", "100%"
  uint8_t OffenseCrashBoards[11];  // per plan, 0..10
  // Copy of roster player 1..30's SpecialLineups 1..10: use RosterSpecialLineupsAt(player, lineup).
  uint8_t RosterSpecialLineups[10][30];
  uint8_t PlanMarker1;  // 99
  // Copy of roster player 1..30's PreferredPositions 1..5: use RosterPreferredPositionsAt().
  uint8_t RosterPreferredPositions[5][30];
  // Copies of roster player 1..30's fields, stored from [0].
  uint8_t RosterOnlyBlowouts[30];
  uint8_t RosterNeverBlowouts[30];
  uint8_t RosterUsageMinutes[30];
  uint8_t DefenseCrashBoards[11];    // per plan, 0..10
  uint8_t Reserved3774;              // written by the team loader
  uint8_t RosterNeverBlowouts2[30];  // the copy of NeverPlayInBlowouts read back on import
  uint8_t RosterDontPlayCrunchTime[30];
  uint8_t RosterDontPlayWhenTired[30];
  uint8_t PlanMarker2;       // 99
  uint8_t ComputerMatchups;  // 1 = the computer sets the man-to-man matchups
  uint8_t PlanMarker3;       // 99
  uint8_t OverallPace;       // 0..4 = "Very Slow", "Slow", "Average", "Fast", "Very Fast"
  uint8_t PlanMarker4;       // 99
  FixedText<40> CoachPicture;
  uint8_t PlanMarker5;                // 99
  FixedText<50> UniformPictures[2];   // 1 = road, 2 = home; stored from [0]
  uint8_t PlanMarker6;                // 99
  uint8_t UseDailyLineups;            // 1 = apply the players' daily lineups when a game is prepared
  uint8_t ActivateAdditionalPlayers;  // daily-lineup window check box
  // Copy of roster player 1..30's InactiveDates 1..100: use RosterInactiveDatesAt(player, entry).
  int16_t RosterInactiveDates[100][30];
  uint8_t PlanMarker7;          // 99
  FixedText<3> AlsoKnownAs[3];  // three further abbreviations 1..3, stored from [0]
  FixedText<1000> Reserved10024;
  FixedText<1000> Reserved11024;

  uint8_t& RotationByPositionAt(int period, int segment, int position) {
    assert(period >= 1 && period <= 5 && segment >= 1 && segment <= 20 && position >= 1 && position <= 5);
    return RotationByPosition[position - 1][segment - 1][period - 1];
  }
  uint8_t RotationByPositionAt(int period, int segment, int position) const {
    return const_cast<GamePlanRecord*>(this)->RotationByPositionAt(period, segment, position);
  }

  uint8_t& RosterShotSelectionAt(int player, int kind) { return ByPlayer(RosterShotSelection, player, kind); }
  uint8_t RosterShotSelectionAt(int player, int kind) const {
    return ByPlayer(RosterShotSelection, player, kind);
  }
  uint8_t& RosterSpecialLineupsAt(int player, int lineup) {
    return ByPlayer(RosterSpecialLineups, player, lineup);
  }
  uint8_t RosterSpecialLineupsAt(int player, int lineup) const {
    return ByPlayer(RosterSpecialLineups, player, lineup);
  }
  uint8_t& RosterPreferredPositionsAt(int player, int position) {
    return ByPlayer(RosterPreferredPositions, player, position);
  }
  uint8_t RosterPreferredPositionsAt(int player, int position) const {
    return ByPlayer(RosterPreferredPositions, player, position);
  }
  int16_t& RosterInactiveDatesAt(int player, int entry) {
    return ByPlayer(RosterInactiveDates, player, entry);
  }
  int16_t RosterInactiveDatesAt(int player, int entry) const {
    return ByPlayer(RosterInactiveDates, player, entry);
  }

  uint8_t& CoverInsideAt(int plan, int player) { return ByPlan(CoverInside, plan, player); }
  uint8_t CoverInsideAt(int plan, int player) const { return ByPlan(CoverInside, plan, player); }
  uint8_t& CoverOutsideAt(int plan, int player) { return ByPlan(CoverOutside, plan, player); }
  uint8_t CoverOutsideAt(int plan, int player) const { return ByPlan(CoverOutside, plan, player); }
  uint8_t& CoverThreeAt(int plan, int player) { return ByPlan(CoverThree, plan, player); }
  uint8_t CoverThreeAt(int plan, int player) const { return ByPlan(CoverThree, plan, player); }
  uint8_t& DoubleInsideAt(int plan, int player) { return ByPlan(DoubleInside, plan, player); }
  uint8_t DoubleInsideAt(int plan, int player) const { return ByPlan(DoubleInside, plan, player); }
  uint8_t& DoubleOutsideAt(int plan, int player) { return ByPlan(DoubleOutside, plan, player); }
  uint8_t DoubleOutsideAt(int plan, int player) const { return ByPlan(DoubleOutside, plan, player); }
  uint8_t& DoubleThreeAt(int plan, int player) { return ByPlan(DoubleThree, plan, player); }
  uint8_t DoubleThreeAt(int plan, int player) const { return ByPlan(DoubleThree, plan, player); }
  uint8_t& DefenseUsageAt(int plan, int player) { return ByPlan(DefenseUsage, plan, player); }
  uint8_t DefenseUsageAt(int plan, int player) const { return ByPlan(DefenseUsage, plan, player); }

 private:
  // Element (plan 0..10, roster player 1..30) of a per-plan, per-player table (T may be const).
  template <class T>
  static T& ByPlan(T (&table)[30][11], int plan, int player) {
    assert(plan >= 0 && plan <= 10 && player >= 1 && player <= 30);
    return table[player - 1][plan];
  }
  // Element (roster player 1..30, k 1..K) of a copy of the roster players' K-element fields.
  template <class T, std::size_t K>
  static T& ByPlayer(T (&table)[K][30], int player, int k) {
    assert(player >= 1 && player <= 30 && k >= 1 && k <= static_cast<int>(K));
    return table[k - 1][player - 1];
  }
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
