#include "postgame/power_values.h"

#include <cmath>

#include "engine/setup/post_game.h"
#include "program/program.h"

namespace ZQGAMEDONEMODULE {

double PowerChange(double a, double s) {
  if (a > s) {
    double c = 0.3;
    if (a > s + 3) c += 0.2;
    if (a > s + 6) c += 0.2;
    if (a > s + 9) c += 0.2;
    return c;
  }
  double c = -0.3;
  if (a < s - 3) c -= 0.2;
  if (a < s - 6) c -= 0.2;
  if (a < s - 9) c -= 0.2;
  return c;
}

double PowerWeight(int g) {
  if (g < 10) return 1.0;
  if (g <= 19) return 0.9;
  if (g <= 29) return 0.8;
  return 0.7;
}

void UpdatePowerValues(Program& p) {
  const double m =
      static_cast<double>(p.session.game.Score[Side::Visitor]) - p.session.game.Score[Side::Home];
  const double size = std::fabs(m);
  double damped = m;
  if (size > 29)
    damped = m * 0.5;
  else if (size > 24)
    damped = m * 0.6;
  else if (size > 19)
    damped = m * 0.7;
  else if (size > 14)
    damped = m * 0.8;
  else if (size > 9)
    damped = m * 0.9;
  double a = damped + 1.0;
  for (Side side : kSides) {
    if (side == Side::Home) {
      setup::TurnPointSpread(p);
      a = -a;
    }
    TeamRecord& club = p.league.Teams.at(p.teamSlots.SlotTeam[side]);
    const double c = PowerChange(a, p.session.flow.PointSpread);
    club.PowerValue = club.PowerValue + c * PowerWeight(club.Wins + club.Losses);
  }
  LeaveHomeClubCurrent(p);
}

void LeaveHomeClubCurrent(Program& p) { p.teamSlots.CurrentTeam = p.teamSlots.SlotTeam[Side::Home]; }

}  // namespace ZQGAMEDONEMODULE
