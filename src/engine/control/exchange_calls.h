// The calls through which the head-to-head connection, the mail import and the folder tools change the
// game in progress with what arrives from a peer or a file.
//
// A side is a Side (visitor or home).
#pragma once

#include <array>
#include <optional>

#include "program/offense_call.h"
#include "program/play_result.h"
#include "program/possession_state.h"
#include "program/situation.h"
#include "program/stop_point.h"

struct Program;
struct BoxScoreRecord;
namespace ZQINTERNET {
struct NetStrategyRecord;
struct NetUpdateRecord;
struct NetPlayCallRecord;
struct NetPlayBoxRecord;
struct NetPlayByPlayRecord;
}  // namespace ZQINTERNET
namespace ZQINTSENDDATA {
struct NetGameDataRecord;
}  // namespace ZQINTSENDDATA

namespace ZQGAMECALLS {

// The game is over (true) or not.
void SetGameOver(Program& p, bool over);
// The connection is gone: no internet sides and not a scheduled game.
void ForgetInternetSides(Program& p);
// The rotation grid switch of `side` (1 = on), as the lineup chooser reads it.
void SetUseRotationGrid(Program& p, Side side, int on);
// The figures of an imported game that its booking reads from the game state, taken from its box
// record: each side's final points, half-time points and points by period, each player's time on
// court, and no player's best quarter or half (a box record carries none).
void TakeImportedGameFigures(Program& p, const BoxScoreRecord& box);

// The strategy the internet peer coaching `side` sent (checked by the receiver): its defence, inside
// offense, crash boards, pressure, pace, substitution and late-game options, matchups and per-player
// usage and safe shooting, and the coverage and double teams it puts on this computer's side `own`
// (the confirmed copies too).
void ApplyPeerStrategy(Program& p, Side side, Side own, const ZQINTERNET::NetStrategyRecord& r);
// The game as the internet host sent it in an update (checked by the receiver): each player's injury,
// energy, playing time and ejection, each side's fast-break points, largest lead, timeouts, team fouls,
// score by game and period and starters, the sides with the ball, the lead changes and ties, the clocks
// and the period.
void ApplyPeerUpdate(Program& p, const ZQINTERNET::NetUpdateRecord& r);
// The play call the internet guest playing `opponent` sent (checked by the receiver): the offensive
// call of a play-grid call, the ball handler and the play-now flag, the opponent's quick shot, late in
// the game its fouling and timeout options as the situation allows, the intentional miss of its free
// throw and its timeout focus.
void ApplyPeerPlayCall(Program& p, Side opponent, std::optional<OffenseCall> call,
                       const ZQINTERNET::NetPlayCallRecord& r, TimeoutFocusKind focus, bool lateInGame);
// The play box the internet host sent the guest (checked by the receiver): the sides, clocks, deciding
// side, situation, ball handler, timeout and rebound state, the period's defending side, the jumpers
// (with `jumpers`), the inbound, the court spots, shot options and matchups of the offense's five (its
// roster places `places` 1..5), the fast-break runners and the point to which the computer plays on.
void ApplyPeerPlayBox(Program& p, const ZQINTERNET::NetPlayBoxRecord& r, Situation situation, StopPoint until,
                      bool jumpers, const std::array<int, 6>& places);
// The play the internet host sent for its play-by-play (checked by the receiver): the play's title, the
// inbound, the backcourt start, the play's situation and ball handler's slot, its milestone, block, sides
// and dunk, the substitution sentence, the result, the tip, the rebound animation, the help defender, the
// court spots of the offense's five, the timeout side, the last play's block, the step's ejected player,
// the team rebound, the passer's and blocker's slots, the court grid of the offense's five, the free-throw
// marker's slot and the full-court spots of the side on offense.
void ApplyPeerPlay(Program& p, const ZQINTERNET::NetPlayByPlayRecord& r, Situation situation, bool blocked,
                   bool lastShotBlocked, PlayResult result);
// The game the internet host sent the guest at its start (checked by the receiver): the internet sides,
// the date, both sides coached by users, the deciding side, the situation, the period and clocks, and
// each side's matchups, starters, five on court and timeouts.
void ApplyPeerGameStart(Program& p, const ZQINTSENDDATA::NetGameDataRecord& r, Situation situation);
// The internet sides: the side the opponent plays, the side coached here and the host's side.
void SetInternetSides(Program& p, Side opponent, Side local, Side host);
// No internet side is chosen yet (this computer's, then the opponent's).
void ClearInternetSidesChosen(Program& p);

}  // namespace ZQGAMECALLS
