#include "league/autoplay/autoplay_activation.h"

#include "league/autoplay/autoplay_panels.h"
#include "league/autoplay/autoplay_run.h"
#include "league/autoplay/autoplay_selection.h"
#include "program/program.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"

namespace ZQAUTOPLAY {

ActivationView Form_Activate(Program& p) {
  ActivationView v;
  std::string& photos = p.folders.PhotoFolder;
  if (!photos.empty() && photos.back() != '/') photos += '/';
  if (p.session.flags.GameInProgress && !p.session.game.GameOver) return v;
  v.Proceeded = true;
  const RulesRecord& rules = p.league.LeagueRules;
  v.Ticker = rules.ScoreTicker == 1;
  v.SideTab = p.settings.QXsetup.AutoPlayTab <= 2 ? p.settings.QXsetup.AutoPlayTab : 0;
  v.LeagueName = rules.LeagueName.trimmed();
  ZQLOAD::LoadRules(p);
  v.StandingsOption = p.league.LeagueRules.StandingsMode == 1 ? 1 : 0;
  v.StandingsEnabled = p.league.LeagueRules.PeriodsPerGame != 4;

  AutoPlayState& a = p.autoplay;
  a.ContinuingRun = false;
  a.AutoPlayRunning = false;
  if (a.KeepDisplayOnActivate) {
    a.KeepDisplayOnActivate = false;
    v.Month = a.ShownMonth;
    v.Day = a.ShownDay;
    return v;
  }
  v.Reloaded = true;
  ZQLOAD::LoadSchedule(p);
  v.TeamNames = FillTeamLists(p);
  const ActivationDate date = EarliestOpenDate(p);
  v.SeasonComplete = date.seasonComplete;
  v.Month = date.month;
  v.Day = date.day;
  a.ShownMonth = date.month;
  a.ShownDay = date.day;
  ZQLOAD::LoadAllTeams(p);
  // The lowest-numbered team with a season year gives the schedule's year; the calendar shows the
  // second calendar year of the season from January to June.
  for (int t = kLeagueTeams; t >= 1; --t) {
    const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
    if (team.InUse != 1 || team.SeasonYear <= 1900) continue;
    if (p.league.ScheduleCount >= 1) p.league.Schedule.at(1).SeasonYear = team.SeasonYear;
    v.CalendarYear = v.Month >= 7 ? team.SeasonYear : team.SeasonYear + 1;
  }
  return v;
}

}  // namespace ZQAUTOPLAY
