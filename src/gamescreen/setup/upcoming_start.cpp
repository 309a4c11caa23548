#include "gamescreen/setup/upcoming_start.h"

#include <algorithm>

#include "base/index.h"
#include "dashboard/game_lists.h"
#include "engine/flow/game_tools.h"
#include "league/autoplay/autoplay_step.h"
#include "program/program.h"
#include "storage/schedule_file.h"
#include "teams/team_loader.h"

namespace ZQMAINMENU {

namespace {

using base::Ix;

}  // namespace

bool UpcomingGameClicked(Program& p, int row) {
  const DashboardTable& grid = p.dashboard.UpcomingGamesGrid;
  const auto& rows = p.dashboard.UpcomingGameRows;
  if (grid.Rows() < 2 || row < 1 || row >= grid.Rows() || Ix(row) >= rows.size()) return false;
  p.session.game.CurrentGame = rows[Ix(row)];
  p.gameStart.PlayNowChosen = 0;
  return true;
}

void PlayUpcomingGame(Program& p) {
  GameStartState& start = p.gameStart;
  if (start.PlayNowChosen != 1) return;
  const int game = p.session.game.CurrentGame;
  // Only a game of the loaded schedule is played.
  const int last = std::min(p.league.ScheduleCount, static_cast<int>(p.league.Schedule.size()) - 1);
  if (game < 1 || game > last) return;
  const ScheduleGameRecord e = p.league.Schedule[Ix(game)];

  ZQGAMETOOLS::NewGameSession(p);
  GameState& g = p.session.game;
  g.CurrentGame = game;
  p.session.flow.ScheduledGame = 1;
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  p.shell.NewsRefresh = false;
  p.presentation->ClearPlayByPlay(p);
  g.ComputerPlaysUntil = StopPoint::None;
  // The date: the season year is the year the season begins, so games from January on fall in the
  // next calendar year.
  g.CurrentMonth = e.Month;
  g.CurrentDay = e.Day;
  int year = p.league.Schedule[1].SeasonYear;
  g.CurrentMonthOrder = static_cast<std::int16_t>(ZQAUTOPLAY::SeasonMonthOrder(e.Month));
  if (g.CurrentMonthOrder >= 5) ++year;
  g.CurrentYear = static_cast<std::int16_t>(year);
  std::fill(p.teamSlots.TeamPlayers.begin(), p.teamSlots.TeamPlayers.end(), PlayerRecord{});
  p.session.flags.GameInProgress = true;
  p.session.flags.GameType = GameType::League;
  g.Situation = Situation::Offense;
  p.session.flow.GameUnderway = false;
  g.GameOver = false;
  g.PostGameDone = false;
  g.Controllers = {Controller::Human, Controller::Human};
  for (int side = 1; side <= 2; ++side) {
    p.teamSlots.SlotTeam[Ix(side)] = e.Teams[side];
    p.teamSlots.CurrentTeam = e.Teams[side];
    ZQLOADTEAM::LoadTeam(p, side, e.Teams[side]);
  }
  p.session.possession.NeutralCourt = e.Neutral == 1;
  ZQGAMETOOLS::SetupGame(p);
  ZQGAMETOOLS::ClearDefenseSettings(p);

  if (start.ShowGamePreferences) start.ShowGamePreferences(p);
  ZQGAMETOOLS::StartGame(p);
  if (g.Controllers[1] == Controller::Human || g.Controllers[2] == Controller::Human) {
    start.GameScreenShown = 1;
    if (start.ShowGameScreen) start.ShowGameScreen(p);
    g.GamesMarked = false;
  }
  ZQLOAD::LoadSchedule(p);
  p.shell.NewsRefresh = true;
  p.session.flags.GameInProgress = false;
  SetNews(p);
  if (p.shell.RepaintDashboard) p.shell.RepaintDashboard();
}

}  // namespace ZQMAINMENU
