#include "engine/booking/calibration_divisors.h"

#include <cstdint>

#include "base/index.h"
#include "program/program.h"

namespace booking {

void RaiseZeroReportDivisors(Program& p) {
  const auto raise = [](std::int32_t& v) {
    if (v == 0) v = 1;
  };
  const auto atLeastOne = [](std::int32_t& v) {
    if (v < 1) v = 1;
  };
  CalibrationState& c = p.calibration;
  for (std::int32_t* v : {&c.FoulCallCount, &c.CalibrationPlays, &c.CoverageFactorCount, &c.TurnoverCallCount,
                          &c.FastbreakShots})
    raise(*v);
  for (int k = 1; k <= 5; ++k) raise(c.ShotTypeAttempts[base::Ix(k)]);
  for (int type = 1; type <= 6; ++type) atLeastOne(c.PlayTypeCount[base::Ix(type)]);
  for (int slot = 1; slot <= 5; ++slot) {
    for (int type = 1; type <= 5; ++type) raise(c.SlotPlayCount[base::Ix(slot)][base::Ix(type)]);
  }
  raise(p.session.coach.ReboundStateTally[1]);
  PossessionState& shots = p.session.possession;
  raise(shots.CalibrationShotCount);
  for (int slot = 1; slot <= 5; ++slot) atLeastOne(shots.CalibrationFastbreakCount.at(base::Ix(slot)));
}

}  // namespace booking
