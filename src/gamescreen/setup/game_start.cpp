#include "gamescreen/setup/game_start.h"

#include <algorithm>
#include <array>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/coach/coach.h"
#include "engine/control/play_calls.h"
#include "engine/control/setup_calls.h"
#include "engine/flow/game_loop.h"
#include "engine/flow/game_tools.h"
#include "engine/lineups/lineups.h"
#include "gamescreen/setup/team_choice.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQGameTeams2008 {

namespace {

using base::Ix;

// The number at the start of a scenario text, rounded to the nearest whole number.
double TextNumber(const std::string& text) { return numtext::Val(text); }

// A fresh game session that keeps what the set-up chose: the kind of game, the date and the coaches.
void FreshSession(Program& p) { ZQGAMECALLS::StartFreshSessionKeepingSetUp(p); }

// The starting state of a scenario game, from the window's scenario controls.
void SetScenarioState(Program& p, const TeamChoice& c) {
  ZQGAMECALLS::SetLineupUpdateSide(p, std::nullopt);
  ZQLOADLINEUPS::SetCourtLineups(p);
  // A score is a 16-bit value.
  std::array<int, 3> score{};
  for (Side side : kSides) {
    score[Ix(SideNumber(side))] =
        std::clamp<std::int32_t>(numtext::CLng(TextNumber(c.ScenarioPointsText[side])), 0, 32767);
  }
  ZQGAMECALLS::StartScenario(
      p, std::max(c.ScenarioPeriodIndex, 0) + 1,
      numtext::CLng(TextNumber(c.ScenarioMinutesText) * 600 + TextNumber(c.ScenarioSecondsText) * 10),
      score[1], score[2]);
  GameScreenModel& m = p.session.screen;
  const int entry = c.ScenarioSituationIndex;
  if (entry == 0) {
    ZQGAMECALLS::SetSituation(p, Situation::JumpBall1);
    ZQSETPLAYBOX::RunGameLoop(p);
    m.DefenseFrameVisible = false;
    m.OffenseFrameVisible = false;
  } else if (entry == 1 || entry == 2) {
    ZQGAMECALLS::StartScenarioPossession(p, entry == 1 ? Side::Visitor : Side::Home);
    ZQSETPLAYBOX::RunGameLoop(p);
    m.DefenseFrameVisible = false;
    m.OffenseFrameVisible = true;
  }
}

}  // namespace

void PlayCommand(Program& p, TeamChoice& c) {
  const GameState& g = p.session.game;
  GameStartState& start = p.gameStart;
  // 1. The game-start state.
  ZQGAMECALLS::BeginGameStart(p, c.MonthViewYear);
  p.session.notes.InjuryNotes.clear();
  p.session.narration.EjectionNotes.clear();
  start.GameScreenShown = 0;
  // 2 to 4. The date and the two teams.
  const bool exhibition = p.session.flags.GameType == GameType::Exhibition;
  if (g.CurrentDay == 0 || g.CurrentMonthOrder == 0 || g.CurrentYear == 0) {
    if (!exhibition) {
      p.prompts->Message("You must select a month, day, and year for this game!");
      return;
    }
    ZQGAMECALLS::SetGameDate(p, 2, 10, 1, c.MonthViewYear);
  }
  const auto& slot = p.teamSlots.SlotTeam;
  if (slot[Side::Visitor] == 0 || slot[Side::Home] == 0) {
    p.prompts->Message("You must select two teams!");
    return;
  }
  if (slot[Side::Visitor] == slot[Side::Home] && p.session.flags.GameType == GameType::League) {
    p.prompts->Message("You must select two different teams for a league game!");
    return;
  }
  FreshSession(p);
  // 5. A game between teams of two folders cannot be saved for resuming.
  ZQGAMECALLS::SetUnsavableGame(p, c.TeamDir[Side::Visitor] != c.TeamDir[Side::Home] && exhibition);
  // 6. A league game is played with the league's own teams; computer-coached sides get their strategy.
  for (Side side : kSides) {
    ZQGAMECALLS::GiveDecisionTo(p, side);
    if (p.session.flags.GameType == GameType::League) {
      ZQLOADTEAM::LeaveCurrentTeam(p, slot[side]);
      ZQLOADTEAM::LoadTeam(p, side, slot[side]);
    }
    if (g.Controllers[side] == Controller::Computer) ZQCOACH::SetComputerStrategy(p);
  }
  // 7, 8.
  ZQGAMETOOLS::SetupGame(p);
  if (start.ScenarioGame == 1) SetScenarioState(p, c);
  // 9.
  c.Hidden = true;
  if (c.Hide) c.Hide();
  ZQGAMECALLS::MarkGameOnScreen(p);
  dashboard::WithdrawRefresh(p);
  // 10.
  if (start.ShowGamePreferences) start.ShowGamePreferences(p);
  // 11. A watched game between two computer coaches is started by the game screen itself.
  const bool computerGame = g.Controllers[Side::Visitor] == Controller::Computer &&
                            g.Controllers[Side::Home] == Controller::Computer;
  if (p.settings.QXsetup.WatchComputerGames == 1 && computerGame) {
    start.GameScreenShown = 1;
    if (start.ShowGameScreen) start.ShowGameScreen(p);
  }
  // 12, 13.
  if (!g.GameOver && start.ScenarioGame != 1) ZQGAMETOOLS::StartGame(p);
  if (!g.GameOver && g.FastMode == 0) {
    start.GameScreenShown = 1;
    if (start.ShowGameScreen) start.ShowGameScreen(p);
  }
}

}  // namespace ZQGameTeams2008
