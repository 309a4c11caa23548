// The offense setting up: shot options of the five, how open each court slot is against the
// defense's coverage, and the court spots.
#pragma once

struct Program;

namespace ZqSetOpenStatus {

// Shot options, slot statuses (0 covered .. 3 open), NaturalShotOption and court spots of the offense's
// five; a computer offense trailing by 3 or 6 late pushes threes. Returns true when the court markers
// were redrawn (never in fast mode or while the computer plays for the user).
bool CalculateOpenStatus(Program& p);
// One run of the shot-option choice: passes over the five until the inside count suits the side's
// inside offense; sets the shooter counts and the five's current-game minutes.
void AssignShotOptions(Program& p);

}  // namespace ZqSetOpenStatus
