// The dashboard's game lists: the latest results and the next unplayed games with their point spreads,
// and the whole refresh of the dashboard's data.
#pragma once

#include <string>

struct Program;

namespace ZQMAINMENU {

inline constexpr int kRecentGamesShown = 100;
inline constexpr int kUpcomingGamesShown = 200;

// RecentGamesGrid from the results, newest first, at most 100 rows.
void FillRecentGames(Program& p);

// UpcomingGamesGrid and UpcomingGameRows from the loaded schedule: the games not yet played ("U") by
// month in season order (calendar order when the schedule has games in both August and September),
// day and game number, at most 200, each with its spread from the teams' power values. Leaves the
// spread values (SlotTeam 1 and 2, NeutralCourt, PointSpread, SpreadFavorite) of the last game listed.
void FillUpcomingGames(Program& p);

// The date of a game as the lists show it: the first three letters of the month's name, a blank and
// the day ("Jan 5"); with `fullMonth` the whole name ("January 5").
std::string GameDateText(const Program& p, int month, int day, bool fullMonth);

// The refresh of the dashboard's data: nothing while a game is in progress or no refresh is due;
// otherwise the season aggregates of players and teams, then the recent results, the schedule reloaded
// and the upcoming games.
void SetNews(Program& p);

// After a command that changed the open league: the refresh made due and run (a league file that cannot
// be read is told), then the dashboard repainted.
void RefreshDashboard(Program& p);

}  // namespace ZQMAINMENU
