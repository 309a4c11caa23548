#include "league/roster/roster_team_tab.h"

#include <cmath>
#include <cstdint>

#include "base/grid_sort.h"
#include "base/index.h"
#include "base/numtext.h"
#include "engine/setup/point_spread.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "program/side.h"
#include "storage/schedule_file.h"

namespace ZQROSTER {

namespace {

using base::Ix;

constexpr int kListedGames = 100;

bool KnownTeam(const Program& p, int team) {
  return team >= 0 && team < static_cast<int>(p.league.Teams.size());
}

std::string TeamName(const Program& p, int team) {
  return KnownTeam(p, team) ? p.league.Teams[Ix(team)].City.trimmed() : std::string();
}

// The calendar month of season-order counter m (1 = May .. 12 = April) and its name's first letters.
int CalendarMonth(int m) { return m + 4 > 12 ? m + 4 - 12 : m + 4; }
std::string DateText(const Program& p, int m, int day) {
  const int name = m + 8 > 12 ? m + 8 - 12 : m + 8;
  return numtext::Left(p.phrases.MonthNames[Ix(name)], 3) + " " + std::to_string(day);
}

// The records 1..count of `games` with `team` on either side and a month and day in range.
std::vector<int> TeamGameIndexes(const std::vector<ScheduleGameRecord>& games, int count, int team,
                                 bool unplayedOnly) {
  std::vector<int> out;
  const int last = std::min(count, static_cast<int>(games.size()) - 1);
  for (int g = 1; g <= last; ++g) {
    const ScheduleGameRecord& s = games[Ix(g)];
    if (s.Month < 1 || s.Month > 12 || s.Day < 1 || s.Day > 31) continue;
    if (s.Teams[1] != team && s.Teams[2] != team) continue;
    if (unplayedOnly && s.Status.str() != "U") continue;
    out.push_back(g);
  }
  return out;
}

std::string SpreadLine(Program& p, const ScheduleGameRecord& s) {
  const int visitor = s.Teams[1], home = s.Teams[2];
  if (!KnownTeam(p, visitor) || !KnownTeam(p, home)) return "NL";
  p.teamSlots.SlotTeam[Side::Visitor] = static_cast<std::int16_t>(visitor);
  p.teamSlots.SlotTeam[Side::Home] = static_cast<std::int16_t>(home);
  setup::WorkOutPointSpread(p, s.Neutral == 1);
  const FlowState& f = p.session.flow;
  const bool rated = p.league.Teams[Ix(visitor)].PowerValue != 0 && p.league.Teams[Ix(home)].PowerValue != 0;
  if (!rated || f.SpreadFavorite == 0) return "NL";
  const int favourite = f.SpreadFavorite == 1 ? visitor : home;
  return p.league.Teams[Ix(favourite)].Abbreviation.trimmed() + " by " +
         numtext::CStr(std::fabs(f.PointSpread));
}

}  // namespace

std::vector<int> ShareWidths(int width, std::initializer_list<double> shares) {
  std::vector<int> out;
  for (double share : shares) out.push_back(numtext::CInt(width * share));
  return out;
}

TeamGamesLists DisplayTeamGames(Program& p, int team) {
  TeamGamesLists lists;
  lists.Recent.push_back({"", "Recent Games"});
  ZQLOAD::LoadScores(p);
  const std::vector<int> results = TeamGameIndexes(p.league.Results, p.league.ResultCount, team, false);
  for (int m = 12; m >= 1; --m) {
    for (int day = 31; day >= 1; --day) {
      for (int g : results) {
        const ScheduleGameRecord& s = p.league.Results[Ix(g)];
        if (s.Month != CalendarMonth(m) || s.Day != day) continue;
        if (static_cast<int>(lists.Recent.size()) > kListedGames) break;
        const std::string prefix = s.Overtime == 1 ? "OT " : "     ";
        lists.Recent.push_back(
            {DateText(p, m, day), prefix + TeamName(p, s.Teams[1]) + " " + std::to_string(s.Scores[1]) + " " +
                                      TeamName(p, s.Teams[2]) + " " + std::to_string(s.Scores[2])});
      }
    }
  }

  lists.Upcoming.push_back({"", "Upcoming Games", ""});
  const auto keptSlotTeams = p.teamSlots.SlotTeam;
  const bool keptNeutral = p.session.possession.NeutralCourt;
  const double keptSpread = p.session.flow.PointSpread;
  const int keptFavourite = p.session.flow.SpreadFavorite;
  const std::vector<int> upcoming = TeamGameIndexes(p.league.Schedule, p.league.ScheduleCount, team, true);
  for (int m = 1; m <= 12 && static_cast<int>(lists.Upcoming.size()) <= kListedGames; ++m) {
    for (int day = 1; day <= 31; ++day) {
      for (int g : upcoming) {
        const ScheduleGameRecord& s = p.league.Schedule[Ix(g)];
        if (s.Month != CalendarMonth(m) || s.Day != day) continue;
        if (static_cast<int>(lists.Upcoming.size()) > kListedGames) break;
        const std::string opponent =
            s.Teams[2] == team ? TeamName(p, s.Teams[1]) : "@ " + TeamName(p, s.Teams[2]);
        lists.Upcoming.push_back({DateText(p, m, day), opponent, SpreadLine(p, s)});
      }
    }
  }
  p.teamSlots.SlotTeam[Side::Visitor] = keptSlotTeams[Side::Visitor];
  p.teamSlots.SlotTeam[Side::Home] = keptSlotTeams[Side::Home];
  setup::PutBackPointSpread(p, keptNeutral, keptSpread, keptFavourite);
  return lists;
}

GridTexts DisplayRankGrid(Program& p, int team) {
  struct Category {
    int Row;
    const char* Label;
    int Col;
    bool LowestFirst;
    bool ThreePoint;
  };
  static constexpr Category kCategories[] = {
      {1, " Points", 3, false, false},      {2, " Opponent", 4, true, false},
      {4, " FG%", 6, false, false},         {5, " Opp FG%", 15, true, false},
      {6, " 3P%", 7, false, true},          {7, " Opp 3P%", 16, true, true},
      {8, " FT%", 8, false, false},         {9, " Opp FT%", 17, true, false},
      {11, " Rebounds", 9, false, false},   {12, " Assists", 10, false, false},
      {13, " Turnovers", 11, false, false}, {14, " Steals", 12, false, false},
      {15, " Blocks", 13, false, false},    {16, " Fouls", 18, true, false}};
  GridTexts grid(17, std::vector<std::string>(4));
  grid[0][0] = KnownTeam(p, team) ? " " + p.league.Teams[Ix(team)].City.str() : " ";
  grid[0][2] = "    Rank";
  DashboardTable& table = p.dashboard.TeamGrid;
  const auto cell = [&](int r, int c) -> std::string {
    const auto& row = table.Cells[Ix(r)];
    return c < static_cast<int>(row.size()) ? row[Ix(c)] : std::string();
  };
  int notPlayed = 0;
  for (int r = 1; r < table.Rows(); ++r) {
    if (numtext::Val(cell(r, 15)) == 0) ++notPlayed;
  }
  for (const Category& cat : kCategories) {
    if (cat.ThreePoint && p.league.LeagueRules.ThreePointShot != 1) continue;
    grid[Ix(cat.Row)][0] = cat.Label;
    if (table.Rows() > 1) base::SortGridRows(table.Cells, 1, Ix(cat.Col), !cat.LowestFirst);
    for (int r = 1; r < table.Rows(); ++r) {
      if (numtext::CInt(numtext::Val(cell(r, 0))) != team) continue;
      grid[Ix(cat.Row)][1] = cell(r, cat.Col);
      grid[Ix(cat.Row)][2] = std::to_string(cat.LowestFirst ? r - notPlayed : r);
    }
  }
  const bool played =
      KnownTeam(p, team) && p.league.Teams[Ix(team)].Wins + p.league.Teams[Ix(team)].Losses != 0;
  if (!played) {
    for (int r = 1; r <= 16; ++r) grid[Ix(r)][1] = grid[Ix(r)][2] = "";
  }
  return grid;
}

}  // namespace ZQROSTER
