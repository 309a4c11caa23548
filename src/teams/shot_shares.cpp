// How each player's two-point attempts divide among putbacks, fastbreak shots, inside shots, outside
// shots and drives. The engine weighs the chance of each kind of shot by these shares.
#include "program/program.h"
#include "storage/records/player_record.h"
#include "teams/team_loader.h"

namespace ZQLOADTEAM {

void CalculateShotShares(Program& p, TeamSlot slot) {
  TeamSlots& ts = p.teamSlots;
  // The shares were kept for slots 0..2 only: a higher slot is worked on as slot 1.
  if (slot.Number() > 2) slot = TeamSlot{1};
  if (slot.Number() < 0) return;

  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& pl = ts.Player(slot, place);
    const StatLine& real = pl.Stats[kRealSet];
    const double offense = pl.OffenseRating;
    const double inside = pl.InsideRating;
    const double outside = pl.OutsideRating;
    const double fastbreak = pl.FastbreakRating;
    const double drive = pl.DriveRating;
    const double insidePct = pl.RealInsidePct;

    // Two-point attempts, plus one so that a player without attempts divides by 1. A damaged line
    // whose threes exceed its field goals by exactly one would divide by 0: it counts as no putbacks.
    // Kept (a): worked out beyond 16 bits, a count past 32,767 would end the team load half-done with an
    // overflow error.
    const int twoPointAttempts = real.FieldGoalsAttempted - real.ThreesAttempted + 1;
    const double reboundRate =
        twoPointAttempts == 0 ? 0.0 : static_cast<double>(real.OffensiveRebounds) / twoPointAttempts;

    double putback = (insidePct * 0.005 + 0.3 + inside * 0.05) * 0.4676692849 * reboundRate;
    putback *= 1.46;
    if (putback < 0.01) putback = 0.01;
    if (putback > 0.99) putback = 0.99;

    double fast = (-0.017001979 * offense / 10 + 0.01772924 * fastbreak + 0.150009904) * (1 - putback);
    if (fast < 0.01) fast = 0.01;
    fast *= 0.9;
    if (fast > 0.99) fast = 0.99;

    double wInside = 0.021730463 * inside + 0.008100465 * outside + 0.00270215 * drive +
                     0.008156387 * insidePct - 0.03027088;
    double wOutside = -0.00350097 * inside + 0.016665702 * outside + 0.002566626 * drive -
                      0.005463591 * insidePct + 0.575974541;
    double wDrive = 0.001611827 * inside - 0.011592598 * outside + 0.009389086 * drive -
                    0.003436008 * insidePct + 0.333163332;
    if (wInside < 0.01) wInside = 0.01;
    if (wOutside < 0.01) wOutside = 0.01;
    if (wDrive < 0.01) wDrive = 0.01;

    const double sum = wInside + wOutside + wDrive;
    const double rest = 1 - putback - fast;
    ts.InsideShare[slot][place] = rest * wInside / sum;
    ts.OutsideShare[slot][place] = rest * wOutside / sum;
    ts.DriveShare[slot][place] = rest * wDrive / sum;
    ts.PutbackShare[slot][place] = putback;
    ts.FastbreakShare[slot][place] = fast;
  }
}

}  // namespace ZQLOADTEAM
