#include "gamescreen/setup/play_menu.h"

#include <algorithm>

#include "engine/control/setup_calls.h"
#include "league/autoplay/autoplay_run.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "storage/playoff_file.h"
#include "storage/schedule_file.h"

namespace ZQMAINMENU {

namespace {

void SetTeamChoiceGame(Program& p, GameType type, bool playoffs) {
  ZQGAMECALLS::SetGameKind(p, type, playoffs);
}

}  // namespace

void SetExhibitionGame(Program& p) {
  SetTeamChoiceGame(p, GameType::Exhibition, false);
  p.gameStart.ScenarioGame = 0;
  dashboard::WithdrawRefresh(p);
}

void SetScenarioGame(Program& p) {
  SetTeamChoiceGame(p, GameType::Exhibition, false);
  p.gameStart.ScenarioGame = 1;
  dashboard::WithdrawRefresh(p);
}

// The unscheduled league and playoff games leave the scenario flag as the last command left it.
void SetUnscheduledLeagueGame(Program& p) { SetTeamChoiceGame(p, GameType::League, false); }

void SetUnscheduledPlayoffGame(Program& p) { SetTeamChoiceGame(p, GameType::League, true); }

void SetScheduledGames(Program& p, bool playoffs) {
  ZQGAMECALLS::SetPlayoffMode(p, playoffs);
  if (!playoffs) p.gameStart.ScenarioGame = 0;
  ZQLOAD::LoadSchedule(p);
  ZQAUTOPLAY::UnmarkAll(p);
  ZQLOAD::SaveSchedule(p);
}

void BeginPlayoffBracket(Program& p) {
  std::fill(p.teamSlots.TeamPlayers.begin(), p.teamSlots.TeamPlayers.end(), PlayerRecord{});
  ZQGAMECALLS::SetScheduledGame(p, 0);
  ZQGAMECALLS::SetGameType(p, GameType::Exhibition);
  ZQGAMECALLS::SetPlayoffMode(p, true);
  dashboard::RequestRefresh(p);
  ZQLOAD::LoadPlayoffs(p);
}

void EndPlayoffBracket(Program& p) { ZQLOAD::SavePlayoffs(p); }

}  // namespace ZQMAINMENU
