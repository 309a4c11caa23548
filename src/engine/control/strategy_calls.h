// The calls through which the game screen's strategy controls change the sides' strategy in the game
// in progress: matchups, the double teams counted for the play grid.
//
// A side is a Side (visitor or home); court slots are 1..5.
#pragma once

#include "program/possession_state.h"
#include "program/roster_place.h"

struct Program;

namespace ZQGAMECALLS {

// The substitution options of `side` (1 = on): substitute the tired, substitute for foul trouble, and
// with the third form play by the rotation grid.
void SetSubstitutionOptions(Program& p, Side side, int autoSubTired, int autoSubFoulTrouble);
void SetSubstitutionOptions(Program& p, Side side, int autoSubTired, int autoSubFoulTrouble,
                            int useRotationGrid);

// The late-game options of a side (1 = on; QuickFoul is the quick-foul list's entry).
struct LateGameOptions {
  int LastShot = 0, QuickShot = 0, NoFouls = 0, QuickFoul = 0, StealFoul = 0;
  int TimeoutAfterOppPossession = 0, TimeoutAfterScore = 0;
};
void SetLateGameOptions(Program& p, Side side, const LateGameOptions& options);
// The quick-foul entry of `side` alone.
void SetQuickFoul(Program& p, Side side, int entry);
// One on-off option of a side (1 = on), as the game screen's check boxes set them one at a time.
enum class SideOption {
  QuickShot,
  LastShot,
  StealFoul,
  NoFouls,
  TimeoutAfterScore,
  TimeoutAfterOppPossession,
  AutoSubTired,
  AutoSubFoulTrouble,
  UseRotationGrid
};
void SetSideOption(Program& p, Side side, SideOption option, int value);
// The focus `side` chose at its timeout.
void SetTimeoutFocus(Program& p, Side side, TimeoutFocusKind focus);

// The coverage (1 Off .. 6) and the double team (0 or 1) that the defence puts on `player` of the
// offensive `side` at shot kind `location` (0 inside, 1 outside, 2 three).
void SetCoverage(Program& p, Side side, RosterPlace player, int location, int coverage);
void SetDoubleTeam(Program& p, Side side, RosterPlace player, int location, int doubleTeam);
// The coverage and double teams on the players 1..30 of both sides and each side's help, kept as the
// confirmed settings the step puts back after a one-play call.
void KeepDefenseSettings(Program& p);
// How a player of `side` is used on offense (0 real, 1 inside, 2 outside, 3 three) and whether he
// shoots safely (1) or normally (0).
void SetOffenseUsage(Program& p, Side side, RosterPlace player, int usage);
void SetShooterSafe(Program& p, Side side, RosterPlace player, int safe);

// A side's strategy setting, as the strategy lists show it (codes as GameState and the coach keep them).
enum class StrategySetting {
  DefenseType,
  DefensePressure,
  DefenseHelp,
  CrashBoardsDefense,
  CrashBoardsOffense,
  Pace,
  InsideOffense
};
void SetStrategy(Program& p, Side side, StrategySetting setting, int code);

// Each defender of `side` guards the offensive player in his own court slot.
void MatchDefendersByPosition(Program& p, Side side);
// Two defenders of `side` exchange the men they guard (the matchups of court slots `a` and `b`).
void SwapMatchups(Program& p, Side side, int a, int b);
// The number of the offense's five who are double-teamed at their shot option.
void SetDoubleTeamCount(Program& p, int count);

}  // namespace ZQGAMECALLS
