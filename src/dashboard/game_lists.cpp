#include "dashboard/game_lists.h"

#include <cmath>
#include <string>

#include "base/index.h"
#include "base/record_file.h"
#include "dashboard/season_aggregates.h"
#include "engine/setup/point_spread.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "storage/schedule_file.h"

namespace ZQMAINMENU {

namespace {

using base::Ix;

// The team of a record's side, or none for a number outside the team table.
const TeamRecord* TeamAt(const Program& p, int team) {
  if (team < 0 || team >= kTeamNumbers) return nullptr;
  return &p.league.Teams[Ix(team)];
}

std::string NameOf(const Program& p, int team) {
  const TeamRecord* t = TeamAt(p, team);
  return t ? t->City.trimmed() : std::string();
}

// The main window's hourglass from construction to destruction, so also when a file error ends the refresh.
class BusyPointer {
 public:
  explicit BusyPointer(Program& p) : p_(p) { Show(true); }
  ~BusyPointer() { Show(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  void Show(bool busy) const { dashboard::ShowBusyPointer(p_, busy); }
  Program& p_;
};

}  // namespace

std::string GameDateText(const Program& p, int month, int day, bool fullMonth) {
  std::string name;
  if (month >= 1 && month <= 12) {
    int index = month + 4;
    if (index > 12) index -= 12;
    name = p.phrases.MonthNames[Ix(index)];
  }
  if (!fullMonth) name = name.substr(0, 3);
  return name + " " + std::to_string(day);
}

void FillRecentGames(Program& p) {
  DashboardTable& grid = p.dashboard.RecentGamesGrid;
  grid.Reset(1, 3);
  grid.At(0, 2) = "Recent Games";
  int row = 0;
  for (int r = p.league.ResultCount; r >= 1 && row < kRecentGamesShown; --r) {
    const ScheduleGameRecord& g = p.league.Results[Ix(r)];
    ++row;
    grid.SetRows(row + 1);
    grid.At(row, 0) = g.BoxFile.trimmed();
    grid.At(row, 1) = GameDateText(p, g.Month, g.Day, false);
    grid.At(row, 2) = std::string(g.Overtime == 1 ? "OT " : "     ") + NameOf(p, g.Teams[1]) + " " +
                      std::to_string(g.Scores[1]) + " " + NameOf(p, g.Teams[2]) + " " +
                      std::to_string(g.Scores[2]);
  }
}

void FillUpcomingGames(Program& p) {
  DashboardTable& grid = p.dashboard.UpcomingGamesGrid;
  grid.Reset(1, 5);
  grid.At(0, 1) = "Upcoming Games";
  p.dashboard.UpcomingGameRows.fill(0);
  const LeagueState& lg = p.league;
  const bool calendarOrder = lg.ScheduleHasAugust == 1 && lg.ScheduleHasSeptember == 1;
  int row = 0;
  for (int position = 1; position <= 12; ++position) {
    int month = position;
    if (!calendarOrder) {
      month = position + 8;
      if (month > 12) month -= 12;
    }
    for (int day = 1; day <= 31; ++day) {
      for (int n = 1; n <= lg.ScheduleCount; ++n) {
        const ScheduleGameRecord& g = lg.Schedule[Ix(n)];
        if (g.Status.str() != "U" || g.Month != month || g.Day != day) continue;
        ++row;
        grid.SetRows(row + 1);
        p.dashboard.UpcomingGameRows[Ix(row)] = static_cast<std::int16_t>(n);
        const int visitor = g.Teams[1];
        const int home = g.Teams[2];
        const bool neutral = g.Neutral == 1;
        grid.At(row, 0) = GameDateText(p, month, day, false);
        grid.At(row, 4) = GameDateText(p, month, day, true);
        grid.At(row, 1) = NameOf(p, visitor) + (neutral ? " vs " : " @ ") + NameOf(p, home);

        grid.At(row, 2) = "NL";
        grid.At(row, 3) = "No line";
        const TeamRecord* v = TeamAt(p, visitor);
        const TeamRecord* h = TeamAt(p, home);
        if (v && h) {
          p.teamSlots.SlotTeam[Side::Visitor] = static_cast<std::int16_t>(visitor);
          p.teamSlots.SlotTeam[Side::Home] = static_cast<std::int16_t>(home);
          setup::WorkOutPointSpread(p, neutral);
          const FlowState& f = p.session.flow;
          const double vPower = v->PowerValue;
          const double hPower = h->PowerValue;
          if (vPower != 0 && hPower != 0 && f.SpreadFavorite != 0) {
            const TeamRecord& favourite = f.SpreadFavorite == 1 ? *v : *h;
            const std::string by = std::to_string(static_cast<long long>(std::fabs(f.PointSpread)));
            grid.At(row, 2) = favourite.Abbreviation.trimmed() + " by " + by;
            grid.At(row, 3) = favourite.City.trimmed() + " favored by " + by;
          }
        }
        if (row >= kUpcomingGamesShown) return;
      }
    }
  }
}

void SetNews(Program& p) {
  if (p.session.flags.GameInProgress || !p.dashboard.NewsRefresh) return;
  const BusyPointer busy(p);
  RefreshPlayerAggregates(p);
  RefreshTeamAggregates(p);
  FillRecentGames(p);
  ZQLOAD::LoadSchedule(p);
  FillUpcomingGames(p);
}

void RefreshDashboard(Program& p) {
  p.dashboard.NewsRefresh = true;
  try {
    SetNews(p);
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what(), "Ruduvadodu");
  }
  dashboard::Repaint(p);
}

}  // namespace ZQMAINMENU
