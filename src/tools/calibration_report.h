// The maker's calibration report ("ALT-L"): one pass over every team of the open league sets the real
// season (statistics line 1) beside the replay season (line 2) by conference, position, rating band and
// shot type, next to the calibration totals the engine keeps while it plays. The report works on a copy
// of those totals; the engine divisors that its league lines raise from 0 to 1 are raised in the
// engine's own counters too, and stay 1 for the games played after.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program/calibration_state.h"

struct Program;

namespace ZQMAINMENU {

// What the pass over the league gathers. Tables by statistics line are indexed [cell][line 1..2].
struct CalibrationSums {
  template <std::size_t N>
  using ByLine = std::array<std::array<double, 3>, N>;
  using Lines = std::array<double, 3>;

  int ListCount = 0;  // teams in use
  double HomeWinsTotal = 0, ReplayTeamGames = 0, RealTeamGames = 0;
  double FlagrantFoulsTotal = 0, TechnicalFoulsTotal = 0;
  std::array<double, 3> InterConferenceWins{}, InterConferenceLosses{};  // conference 1..2

  Lines PointsByLine{}, FgaByLine{}, FtaByLine{}, FtmByLine{}, TurnoversByLine{}, FoulsByLine{},
      DisqualificationsByLine{}, StealsByLine{}, BlocksByLine{}, ReboundsByLine{}, OffensiveReboundsByLine{},
      AssistsByLine{};
  // The four shooting totals start at 1.
  Lines PctFgaByLine{0, 1, 1}, PctFgmByLine{0, 1, 1}, PctThreeAttemptsByLine{0, 1, 1},
      PctThreesMadeByLine{0, 1, 1};

  // By primary position 0..5.
  ByLine<6> PositionMinutes{}, DefensePositionMinutes{}, PositionFga{}, PositionFgaForThrees{},
      PositionThreeAttempts{}, PositionAssists{}, PositionBlocks{}, PositionFta{}, PositionTurnovers{},
      PositionRebounds{}, PositionFouls{}, PositionTwoPointAttempts{}, PositionTwoPointMakes{};
  std::array<double, 6> PositionWeightedMinutes{}, PositionWeightedRealInside{}, PositionDefenseInsideSum{},
      PositionDefenseManSum{}, PositionDefenseForceSum{};
  std::array<std::array<std::int32_t, 11>, 6> DefenseForceCount{};  // [position][force-to rating 0..10]
  std::array<std::array<std::int32_t, 16>, 6> DefenseManCount{};    // [position][man rating 0..15]

  // Two-point shooting by rating cell 0..19.
  ByLine<20> TwoPointAttemptsByRealInside{}, TwoPointMakesByRealInside{}, TwoPointAttemptsByDrive{},
      TwoPointMakesByDrive{}, TwoPointAttemptsByInside{}, TwoPointMakesByInside{},
      TwoPointAttemptsByOutside{}, TwoPointMakesByOutside{}, TwoPointAttemptsByFastbreak{},
      TwoPointMakesByFastbreak{};
  // Free throws and minutes by rating cell 0..20.
  ByLine<21> FtaByOffense{}, MinutesByOffense{}, FtaByRealInside{}, MinutesByRealInside{}, FtaByDrive{},
      MinutesByDrive{}, FtaByInside{}, MinutesByInside{}, FtaByOutside{}, MinutesByOutside{},
      FtaByFastbreak{}, MinutesByFastbreak{};
  // Three-point attempts and field-goal attempts by rating cell 0..10.
  ByLine<11> ThreeAttemptsByThree{}, FgaByThree{}, ThreeAttemptsByPass{}, FgaByPass{},
      ThreeAttemptsByFastbreak{}, FgaByFastbreak{}, ThreeAttemptsByDrive{}, FgaByDrive{},
      ThreeAttemptsByOffense{}, FgaByOffense{};

  // The replay shot counters by primary position 0..5, in the order of the shot kinds: offensive-rebound
  // two, offensive-rebound three, drive, inside, outside, play-call three, fastbreak two, fastbreak three.
  enum Kind { OffRebTwo, OffRebThree, Drive, Inside, Outside, ThreePlay, FastbreakTwo, FastbreakThree };
  static constexpr int kKinds = 8;
  std::array<std::array<double, 6>, kKinds> ShotAttempts{}, ShotMakes{};
  std::array<double, 6> PositionShotAttempts{};
  double AllShotAttempts = 0;
};

// The engine's totals that the report reads, copied; the report's guards raise a zero divisor in the copy.
struct CalibrationTallies {
  CalibrationState cal;
  std::array<std::int32_t, 4> OffReboundKinds{};
  double FormulaShotCount = 0;
  std::array<double, 5> FormulaShares{};  // put-back, drive, fastbreak, inside, outside
  std::array<double, 6> FastbreakShotsByPosition{}, FastbreakShareSumByPosition{};
};

// The pass over the teams in use, each loaded into slot 1.
CalibrationSums GatherCalibrationSums(Program& p);
CalibrationTallies CopyCalibrationTallies(const Program& p);

// The report's lines.
std::vector<std::string> CalibrationReportLines(Program& p);

// The sections, in report order (each appends its lines).
void LeagueTotalsSections(const Program& p, CalibrationSums& s, CalibrationTallies& t,
                          std::vector<std::string>& out);
void ShotLocationSections(const Program& p, CalibrationSums& s, CalibrationTallies& t,
                          std::vector<std::string>& out);
void RatingSections(const Program& p, CalibrationSums& s, CalibrationTallies& t,
                    std::vector<std::string>& out);
void EngineCounterSections(const Program& p, CalibrationTallies& t, std::vector<std::string>& out);

// The "&L Test" button: where the maker folder exists, the report is written to the league's report file
// and shown as "ALT-L"; elsewhere nothing happens (false).
bool Command1_Click(Program& p);

}  // namespace ZQMAINMENU
