// The calls through which the game screen's set-up windows (the team choice, the upcoming games, the
// play menu, the game preferences, a saved game's resumption) prepare the game in progress.
//
// A side is a Side (visitor or home).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "program/controller.h"
#include "program/game_type.h"
#include "program/roster_place.h"
#include "program/side.h"

struct Program;
struct BoxScoreRecord;

namespace ZQGAMECALLS {

// The kind of game being prepared: league or exhibition, playoff or not, and a game in progress.
void SetGameKind(Program& p, GameType type, bool playoffs);
void SetPlayoffMode(Program& p, bool playoffs);
void SetGameType(Program& p, GameType type);
// A game being prepared or played (true) or none.
void SetGameInProgress(Program& p, bool inProgress);
// A game from the schedule (1) or not (0).
void SetScheduledGame(Program& p, int scheduled);
// The scheduled game to be played: its index in the schedule (0 = none).
void SetCurrentGame(Program& p, int game);
// The game date: the season month (1 = September), the calendar month, the day and the year.
void SetGameDate(Program& p, int monthOrder, int month, int day, int year);
// The team choice's Play: a game in progress in `year`, nobody playing on for the user, not yet tipped
// off, not over, no technical-foul notes, its post-game processing still to run.
void BeginGameStart(Program& p, int year);
// A fresh game session that keeps what the set-up chose: the kind of game, the date and the coaches;
// no scheduled game.
void StartFreshSessionKeepingSetUp(Program& p);
// The game cannot be saved for resuming (teams of two folders).
void SetUnsavableGame(Program& p, bool unsavable);
// The game is played on the screen: not in fast mode, and in progress.
void MarkGameOnScreen(Program& p);
// The side whose lineup the lineup chooser changes next (none for both).
void SetLineupUpdateSide(Program& p, std::optional<Side> side);
// A scenario game starts underway in `period` with `clock` tenths left and the scores given.
void StartScenario(Program& p, int period, std::int32_t clock, int visitorScore, int homeScore);
// The scenario's possession: `side` has the ball on offense with a full shot clock.
void StartScenarioPossession(Program& p, Side side);
// An upcoming scheduled game: schedule game `game`, the visitor on offense.
void PrepareScheduledGame(Program& p, int game);
// A league game in progress that has not tipped off yet, not over, its post-game processing to run,
// both sides with the user.
void BeginLeagueGame(Program& p);
// Both sides are coached by the user.
void GiveBothSidesToUser(Program& p);
// The team choice opens: nobody playing on for the user, the game neither over nor tipped off.
void ClearGameStartFlags(Program& p);
// The box record the game is saved in or resumed from ("" = none yet).
void SetBoxFileName(Program& p, const std::string& name);
// The technical-foul notes of the box score are emptied.
void ClearTechnicalNotes(Program& p);
// A saved game resumed from box record `name`: in progress, nobody playing on for the user.
void BeginResumedGame(Program& p, const std::string& name);
// The tenths a player stood in court slot `slot` and the points he scored there, as saved.
void SetCourtSlotRecord(Program& p, int slot, Side side, RosterPlace player, std::int32_t tenths, int points);
// The opening tip has been played (true) or not.
void SetGameUnderway(Program& p, bool underway);
// The game is not over (again).
void ClearGameOver(Program& p);
// Each side's defence starts afresh: no steal fouls, quick fouls, coverage or double teams, and with
// `pressureToo` no pressure.
void ClearDefenses(Program& p, bool pressureToo);
// Who coaches `side`.
void SetController(Program& p, Side side, Controller controller);
// The game runs without display (1) or on the screen (0).
void SetFastMode(Program& p, int fast);
// The side played by the internet opponent (none while none is chosen).
void SetNetOpponentSide(Program& p, std::optional<Side> side);
// The playoff series being played: its index in the bracket, its round and the game of the series.
void SetPlayoffSeries(Program& p, int series, int round, int seriesGame);
// Whether a player of `side` was hurt in the game, as saved.
void SetInjuredInGame(Program& p, Side side, RosterPlace player, int injured);
// A resumed game's strategy of `side` as its box record saved it: each player's coverage, double teams
// (the confirmed copies too), offensive usage and safe shooting, the side's pace, defence, inside
// offense, help, pressure, crash boards, late-game options and timeouts, its matchups (a slot outside
// 1..5 is the defender in the same slot) and its substitution options.
void RestoreSideStrategy(Program& p, const BoxScoreRecord& box, Side side);

}  // namespace ZQGAMECALLS
