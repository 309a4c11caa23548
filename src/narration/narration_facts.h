// The game facts a narrator decides while it tells a play. A narrator reads the game and writes only
// the narration's own state; what it decides of the game it returns, and its caller in the engine
// applies it as soon as the narrator returns, before anything else reads the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "program/game_tables.h"

namespace ZQDESCRIPTIONS {

// The defender a narrator settled on the ball handler, and the name it told him by.
struct BallDefenderFacts {
  std::optional<int> ballDefender;  // the ball handler's defender (0 when none was found)
  // His last name as told: a view of the kept name text, which stands while the facts are applied.
  std::optional<std::string_view> ballDefenderName;

  // The facts of a narrator told after this one in the same play: each settled fact stands.
  void Add(const BallDefenderFacts& later) {
    if (later.ballDefender) ballDefender = later.ballDefender;
    if (later.ballDefenderName) ballDefenderName = later.ballDefenderName;
  }
};

// The shooter told with the ball on an unassisted play: a putback (the booking makes the call the
// offensive rebound), or the defender the on-ball defense settled.
struct ShooterWithBallFacts {
  bool putback = false;
  BallDefenderFacts defender;
};

// What a shot's narration decided.
struct ShotFacts {
  std::optional<bool> dunk;      // the shot was told as a dunk or not (unset: the style told neither)
  bool backboardRest = false;    // a shattered backboard held play up: every player rests
  bool shotClockRefill = false;  // basket interference was called: the shot clock is full again
  bool foulAtTheShot = false;    // a foul of the play is on the drive, not away from the ball
  bool dunkCounted = false;      // the made dunk counts in the shooter's dunks
  bool blockWavedOff = false;    // the block of a lob or alley-oop was not told: the shot is not blocked
  BallDefenderFacts defender;    // the defender the shooting foul's hard-foul decision found

  // The facts of a shot told after this one in the same play: each decided fact stands.
  void Add(const ShotFacts& later) {
    if (later.dunk) dunk = later.dunk;
    backboardRest = backboardRest || later.backboardRest;
    shotClockRefill = shotClockRefill || later.shotClockRefill;
    foulAtTheShot = foulAtTheShot || later.foulAtTheShot;
    dunkCounted = dunkCounted || later.dunkCounted;
    blockWavedOff = blockWavedOff || later.blockWavedOff;
    defender.Add(later.defender);
  }
};

// The side that inbounds after the ball went out of bounds, and where.
struct OutOfBoundsFacts {
  Side offenseSide{};    // the side that inbounds; the other side defends
  bool changed = false;  // the ball went to the other side: the turnover is counted, the shot clock full
  int inboundSpot = 0;   // the inbound spot after the play
};

// Who jumps after a tie-up, and the ball handler when a pass went into the tie-up.
struct TieUpFacts {
  BySide<int> jumpers{};    // each side's jumper (0 = the lineup chooses)
  int ballHandler = 0;      // the pass receiver who now has the ball, 0 = the ball handler stays
  int ballHandlerSlot = 0;  // his court slot
};

// The game-flow commentary weighed the lead: the coach keeps its size as the margin last looked at.
struct GameFlowFacts {
  std::optional<int> scoreMargin;
};

// Where the ball is inbounded after a turnover, and whether the turnover was the ball handler's own
// (no pass to assist).
struct TurnoverFacts {
  int inboundSpot = 0;
  bool assistCleared = false;
};

// An illegal screen away from the ball: the screener is charged with the foul as the ball handler.
struct OffensiveFoulFacts {
  std::optional<int> screener;  // the screener (0 when slots 3..5 hold no other player)
};

// The steal's narration matched the defender to the ball handler's court slot.
struct StealFacts {
  std::optional<int> ballDefenderSlot;
};

// The side the rebound narration gives the ball (an air ball out of bounds goes to the defense) and
// the rebounder's name as it was told.
struct ReboundFacts {
  std::optional<Side> reboundSide;  // none when nobody takes the rebound
  std::string rebounderName;
};

}  // namespace ZQDESCRIPTIONS
