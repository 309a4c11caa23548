#include "gamescreen/setup/upcoming_start.h"

#include <algorithm>
#include <cstdint>

#include "base/index.h"
#include "dashboard/game_lists.h"
#include "engine/control/game_calls.h"
#include "engine/control/setup_calls.h"
#include "engine/flow/game_tools.h"
#include "engine/setup/game_kind.h"
#include "engine/setup/point_spread.h"
#include "league/autoplay/autoplay_step.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "storage/schedule_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQMAINMENU {

namespace {

using base::Ix;

}  // namespace

bool UpcomingGameClicked(Program& p, int row) {
  const DashboardTable& grid = p.dashboard.UpcomingGamesGrid;
  const auto& rows = p.dashboard.UpcomingGameRows;
  if (grid.Rows() < 2 || row < 1 || row >= grid.Rows() || Ix(row) >= rows.size()) return false;
  ZQGAMECALLS::SetCurrentGame(p, rows[Ix(row)]);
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
  const GameState& g = p.session.game;
  dashboard::WithdrawRefresh(p);
  ZQGAMECALLS::PrepareScheduledGame(p, game);
  p.presentation->ClearPlayByPlay(p);
  ZQGAMECALLS::SetComputerPlaysUntil(p, StopPoint::None);
  // The date: the season year is the year the season begins, so games from January on fall in the
  // next calendar year.
  int year = p.league.Schedule[1].SeasonYear;
  const int monthOrder = static_cast<std::int16_t>(ZQAUTOPLAY::SeasonMonthOrder(e.Month));
  if (monthOrder >= 5) ++year;
  ZQGAMECALLS::SetGameDate(p, monthOrder, e.Month, e.Day, year);
  std::fill(p.teamSlots.TeamPlayers.begin(), p.teamSlots.TeamPlayers.end(), PlayerRecord{});
  ZQGAMECALLS::BeginLeagueGame(p);
  for (Side side : kSides) {
    const std::int16_t team = e.Teams[SideNumber(side)];
    p.teamSlots.SlotTeam[side] = team;
    ZQLOADTEAM::LeaveCurrentTeam(p, team);
    ZQLOADTEAM::LoadTeam(p, side, team);
  }
  setup::SetNeutralCourt(p, e.Neutral == 1);
  ZQGAMETOOLS::SetupGame(p);
  ZQGAMETOOLS::ClearDefenseSettings(p);

  if (start.ShowGamePreferences) start.ShowGamePreferences(p);
  ZQGAMETOOLS::StartGame(p);
  if (g.Controllers[Side::Visitor] == Controller::Human || g.Controllers[Side::Home] == Controller::Human) {
    start.GameScreenShown = 1;
    start.WatchedGame = 1;
    if (start.ShowGameScreen) start.ShowGameScreen(p);
    setup::ClearGamesMarked(p);
  }
  ZQLOAD::LoadSchedule(p);
  dashboard::RequestRefresh(p);
  ZQGAMECALLS::SetGameInProgress(p, false);
  SetNews(p);
  dashboard::Repaint(p);
}

}  // namespace ZQMAINMENU
