#include "engine/control/setup_calls.h"

#include <algorithm>

#include "base/index.h"
#include "engine/flow/game_tools.h"
#include "program/program.h"
#include "storage/records/box_record.h"

namespace ZQGAMECALLS {

using base::Ix;

void SetGameKind(Program& p, GameType type, bool playoffs) {
  p.session.flags.GameType = type;
  p.session.flags.PlayoffMode = playoffs;
  p.session.flags.GameInProgress = true;
}

void SetPlayoffMode(Program& p, bool playoffs) { p.session.flags.PlayoffMode = playoffs; }

void SetGameType(Program& p, GameType type) { p.session.flags.GameType = type; }

void SetGameInProgress(Program& p, bool inProgress) { p.session.flags.GameInProgress = inProgress; }

void SetScheduledGame(Program& p, int scheduled) { p.session.flow.ScheduledGame = scheduled; }

void SetCurrentGame(Program& p, int game) { p.session.game.CurrentGame = game; }

void SetGameDate(Program& p, int monthOrder, int month, int day, int year) {
  GameState& g = p.session.game;
  g.CurrentMonthOrder = static_cast<std::int16_t>(monthOrder);
  g.CurrentMonth = static_cast<std::int16_t>(month);
  g.CurrentDay = static_cast<std::int16_t>(day);
  g.CurrentYear = static_cast<std::int16_t>(year);
}

void BeginGameStart(Program& p, int year) {
  GameState& g = p.session.game;
  p.session.flags.GameInProgress = true;
  g.CurrentYear = static_cast<std::int16_t>(year);
  g.ComputerPlaysUntil = StopPoint::None;
  p.session.flow.GameUnderway = false;
  g.GameOver = false;
  p.session.possession.TechnicalNotes.clear();
  g.PostGameDone = false;
}

void StartFreshSessionKeepingSetUp(Program& p) {
  const GameState before = p.session.game;
  const GameType type = p.session.flags.GameType;
  ZQGAMETOOLS::NewGameSession(p);
  GameState& g = p.session.game;
  p.session.flags.GameType = type;
  p.session.flags.GameInProgress = true;
  g.CurrentYear = before.CurrentYear;
  g.CurrentMonthOrder = before.CurrentMonthOrder;
  g.CurrentMonth = before.CurrentMonth;
  g.CurrentDay = before.CurrentDay;
  g.Controllers = before.Controllers;
  g.CurrentGame = 0;
}

void SetUnsavableGame(Program& p, bool unsavable) { p.session.possession.UnsavableGame = unsavable; }

void MarkGameOnScreen(Program& p) {
  p.session.game.FastMode = 0;
  p.session.flags.GameInProgress = true;
}

void SetLineupUpdateSide(Program& p, std::optional<Side> side) { p.session.flow.LineupUpdateSide = side; }

void StartScenario(Program& p, int period, std::int32_t clock, int visitorScore, int homeScore) {
  GameState& g = p.session.game;
  p.session.flow.GameUnderway = true;
  g.Period = static_cast<std::int16_t>(period);
  g.GameClock = clock;
  g.Score[Side::Visitor] = static_cast<std::int16_t>(visitorScore);
  g.Score[Side::Home] = static_cast<std::int16_t>(homeScore);
}

void StartScenarioPossession(Program& p, Side side) {
  GameState& g = p.session.game;
  g.Situation = Situation::Offense;
  g.OffenseSide = side;
  g.DefenseSide = Opposite(side);
  g.ShotClock = p.league.LeagueRules.ShotClockSeconds * 10;
}

void PrepareScheduledGame(Program& p, int game) {
  GameState& g = p.session.game;
  g.CurrentGame = game;
  p.session.flow.ScheduledGame = 1;
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
}

void BeginLeagueGame(Program& p) {
  GameState& g = p.session.game;
  p.session.flags.GameInProgress = true;
  p.session.flags.GameType = GameType::League;
  g.Situation = Situation::Offense;
  p.session.flow.GameUnderway = false;
  g.GameOver = false;
  g.PostGameDone = false;
  g.Controllers = {Controller::Human, Controller::Human};
}

void GiveBothSidesToUser(Program& p) { p.session.game.Controllers = {Controller::Human, Controller::Human}; }

void ClearGameStartFlags(Program& p) {
  p.session.game.ComputerPlaysUntil = StopPoint::None;
  p.session.game.GameOver = false;
  p.session.flow.GameUnderway = false;
}

void SetBoxFileName(Program& p, const std::string& name) { p.session.possession.BoxFileName = name; }

void ClearTechnicalNotes(Program& p) { p.session.possession.TechnicalNotes.clear(); }

void BeginResumedGame(Program& p, const std::string& name) {
  p.session.flags.GameInProgress = true;
  p.session.possession.BoxFileName = name;
  p.session.game.ComputerPlaysUntil = StopPoint::None;
}

void SetCourtSlotRecord(Program& p, int slot, Side side, RosterPlace player, std::int32_t tenths,
                        int points) {
  p.session.flow.PeriodPlayingTime[Ix(slot)][side][player.Index()] = tenths;
  p.session.booking.PointsByCourtSlot[Ix(slot)][side][player.Index()] = static_cast<std::int16_t>(points);
}

void SetGameUnderway(Program& p, bool underway) { p.session.flow.GameUnderway = underway; }

void ClearGameOver(Program& p) { p.session.game.GameOver = false; }

void ClearDefenses(Program& p, bool pressureToo) {
  GameState& g = p.session.game;
  PossessionState& ps = p.session.possession;
  for (Side side : kSides) {
    ps.StealFoul[side] = 0;
    ps.QuickFoul[side] = 0;
    if (pressureToo) g.DefensePressure[side] = 0;
    for (int place = 0; place < GameState::kPlaces; ++place) {
      const std::size_t i = Ix(place);
      ps.CoverageInside[side][i] = ps.CoverageOutside[side][i] = ps.CoverageThree[side][i] = 0;
      ps.DoubleTeamInside[side][i] = ps.DoubleTeamOutside[side][i] = 0;
      ps.DoubleTeamThree[side][i] = 0;
    }
  }
}

void SetController(Program& p, Side side, Controller controller) {
  p.session.game.Controllers[side] = controller;
}

void SetFastMode(Program& p, int fast) { p.session.game.FastMode = static_cast<std::int16_t>(fast); }

void SetNetOpponentSide(Program& p, std::optional<Side> side) { p.session.flow.NetOpponentSide = side; }

void SetPlayoffSeries(Program& p, int series, int round, int seriesGame) {
  p.session.game.PlayoffSeries = series;
  p.session.game.PlayoffRound = round;
  p.session.game.SeriesGameNumber = seriesGame;
}

void SetInjuredInGame(Program& p, Side side, RosterPlace player, int injured) {
  p.session.possession.InjuredInGame[side][player.Index()] = injured;
}

void RestoreSideStrategy(Program& p, const BoxScoreRecord& box, Side side) {
  const int n = SideNumber(side);  // the record's index
  GameState& g = p.session.game;
  PossessionState& ps = p.session.possession;
  FlowState& f = p.session.flow;
  for (int player = 1; player <= 30; ++player) {
    const std::size_t pl = Ix(player);
    ps.CoverageInside[side][pl] = box.CoverInside(player, n);
    ps.CoverageOutside[side][pl] = box.CoverOutside(player, n);
    ps.CoverageThree[side][pl] = box.CoverThree(player, n);
    ps.DoubleTeamInside[side][pl] = box.DoubleInside(player, n);
    ps.DoubleTeamOutside[side][pl] = box.DoubleOutside(player, n);
    ps.DoubleTeamThree[side][pl] = box.DoubleThree(player, n);
    f.OffenseUsage[side][pl] = box.UsageSettings(player, n);
    ps.ShooterSafe[side][pl] = box.SafeSettings(player, n);
  }
  // The restored coverage and double teams are the ones a one-play call returns to; the kept help stays
  // as it was.
  ZQGAMETOOLS::KeepCoverageSettings(p, side);
  g.Pace[side] = box.PaceSettings[n];
  g.DefenseType[side] = box.DefenseKinds[n];
  p.session.offenseSet.InsideOffense[side] = box.InsideSettings[n];
  g.DefenseHelp[side] = box.HelpSettings[n];
  g.DefensePressure[side] = box.PressureSettings[n];
  p.session.coach.CrashBoardsOffense[side] = box.CrashOffSettings[n];
  p.session.coach.CrashBoardsDefense[side] = box.CrashDefSettings[n];
  ps.LastShot[side] = box.LastShotSettings[n];
  ps.QuickShot[side] = box.QuickShotSettings[n];
  ps.StealFoul[side] = box.StealFoulSettings[n];
  ps.NoFouls[side] = box.NoFoulsSettings[n];
  f.TimeoutAfterScore[side] = box.TimeoutScoreSettings[n];
  f.TimeoutAfterOppPossession[side] = box.TimeoutPossSettings[n];
  for (int slot = 1; slot <= 5; ++slot) {
    const int saved = box.Matchups(slot, n);
    g.DefenseMatchups[side][Ix(slot)] = saved >= 1 && saved <= 5 ? saved : slot;
  }
  p.session.lineups.AutoSubFoulTrouble[side] = box.AutoSubFoulFlags[n];
  p.session.lineups.AutoSubTired[side] = box.AutoSubTiredFlags[n];
  p.session.lineups.UseRotationGrid[side] = box.RotationFlags[n];
}

}  // namespace ZQGAMECALLS
