// What the play-calling code of the game screen shares: draws, the players of the loaded sides, the
// call from a ball handler's shot option, one possession step and the re-entry of the game loop.
#pragma once

#include <optional>
#include <string>

#include "program/coach_draws.h"
#include "program/program.h"
#include "program/side.h"

namespace ZQGAMESCREEN::play {

using coach::Ix;

inline int Roll(Program& p, int n) { return coach::Roll(p, n); }

// The last regulation period or an overtime.
inline bool LastPeriod(const Program& p) {
  return p.session.game.Period >= p.league.LeagueRules.PeriodsPerGame;
}
inline int ShotOptionOf(const Program& p, Side side, int player) {
  return p.session.game.ShotOption[side][Ix(player)];
}
// The offense's call from a player's shot option: 1 "INSIDE", 2 "OUTSIDE", 3 "THREE"; any other
// option leaves the call. Without a player named, the ball handler's.
void SetCallFromShotOption(Program& p, Side side, int player);
void SetCallFromShotOption(Program& p);
// One possession step (a step of the caller's own when one is installed, as the game loop runs it).
void RunStep(Program& p);
void ReenterGameLoop(Program& p);
// Whether the court slot is open enough for the play-now routine: its open status is at least Roll(3).
bool OpenEnough(Program& p, int slot);
// The first and last name of a player of a side, trimmed, with a blank between.
std::string FullName(Program& p, Side side, int player);

// The ball handler forced to give the ball up: another player takes the play, chosen as the
// computer chooses a shooter.
void PassOutOfPlay(Program& p);

// The side whose slot the game screen was last left (ZQGAMETOOLS::LeaveSlotForGameScreen), read by the
// jump-ball Continue and the matchup buttons; none when the slot names no side.
std::optional<Side> SideLeftForGameScreen(const Program& p);

// In an internet game, whether this computer's side decides now (always outside one).
bool LocalSideDecides(const Program& p);
// The guest of an internet game: the call code is stored and sent to the host, which runs the play;
// the decision passes locally to the other side and the play boxes close until the host answers.
void SendPlayCallToHost(Program& p, const char* code);

// The opening ceremony of a game, pressed by `side`: the next national anthem when one is due (true:
// the press ends there), then the spoken starting lineups when due. The lineups are announced for any
// narrator kind, or only for the first kind when `firstKindOnly`.
bool PlayAnthemIfDue(Program& p, Side side);
void AnnounceLineupsIfDue(Program& p, Side side, bool firstKindOnly);

}  // namespace ZQGAMESCREEN::play
