#include "gamescreen/setup/play_menu.h"

#include <algorithm>

#include "league/autoplay/autoplay_run.h"
#include "program/program.h"
#include "storage/playoff_file.h"
#include "storage/schedule_file.h"

namespace ZQMAINMENU {

namespace {

void SetTeamChoiceGame(Program& p, GameType type, bool playoffs) {
  p.session.flags.GameType = type;
  p.session.flags.PlayoffMode = playoffs;
  p.session.flags.GameInProgress = true;
}

}  // namespace

void SetExhibitionGame(Program& p) {
  SetTeamChoiceGame(p, GameType::Exhibition, false);
  p.gameStart.ScenarioGame = 0;
  p.shell.NewsRefresh = false;
}

void SetScenarioGame(Program& p) {
  SetTeamChoiceGame(p, GameType::Exhibition, false);
  p.gameStart.ScenarioGame = 1;
  p.shell.NewsRefresh = false;
}

// A league or playoff game is never a scenario: a scenario game chosen before does not carry over.
void SetUnscheduledLeagueGame(Program& p) {
  SetTeamChoiceGame(p, GameType::League, false);
  p.gameStart.ScenarioGame = 0;
}

void SetUnscheduledPlayoffGame(Program& p) {
  SetTeamChoiceGame(p, GameType::League, true);
  p.gameStart.ScenarioGame = 0;
}

void SetScheduledGames(Program& p, bool playoffs) {
  p.session.flags.PlayoffMode = playoffs;
  if (!playoffs) p.gameStart.ScenarioGame = 0;
  ZQLOAD::LoadSchedule(p);
  ZQAUTOPLAY::UnmarkAll(p);
  ZQLOAD::SaveSchedule(p);
}

void BeginPlayoffBracket(Program& p) {
  std::fill(p.teamSlots.TeamPlayers.begin(), p.teamSlots.TeamPlayers.end(), PlayerRecord{});
  p.session.flow.ScheduledGame = 0;
  p.session.flags.GameType = GameType::Exhibition;
  p.session.flags.PlayoffMode = true;
  p.shell.NewsRefresh = true;
  ZQLOAD::LoadPlayoffs(p);
}

void EndPlayoffBracket(Program& p) { ZQLOAD::SavePlayoffs(p); }

}  // namespace ZQMAINMENU
