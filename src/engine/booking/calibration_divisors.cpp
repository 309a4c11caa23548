#include "engine/booking/calibration_divisors.h"

#include <cstdint>

#include "base/index.h"
#include "program/program.h"

namespace booking {

void RaiseZeroReportDivisors(Program& p) {
  const auto raise = [](std::int32_t& v) {
    if (v == 0) v = 1;
  };
  CalibrationState& c = p.calibration;
  for (std::int32_t* v : {&c.FoulCallCount, &c.CalibrationPlays, &c.CoverageFactorCount, &c.TurnoverCallCount,
                          &c.FastbreakShots})
    raise(*v);
  for (int k = 1; k <= 5; ++k) raise(c.ShotTypeAttempts[base::Ix(k)]);
  raise(p.session.coach.ReboundStateTally[1]);
  PossessionState& shots = p.session.possession;
  raise(shots.CalibrationShotCount);
  for (int slot = 1; slot <= 5; ++slot) {
    std::int32_t& count = shots.CalibrationFastbreakCount.at(base::Ix(slot));
    if (count < 1) count = 1;
  }
}

}  // namespace booking
