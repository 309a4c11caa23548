#include "league/draft/agent_grid.h"

#include <algorithm>
#include <cstdint>

#include "base/grid_sort.h"
#include "base/numtext.h"
#include "league/draft/draft_pool.h"
#include "league/draft/draft_room.h"
#include "league/draft/eligibility.h"
#include "league/ratings/efficiency_rating.h"
#include "program/program.h"
#include "teams/default_salary.h"
#include "teams/man_inside_defense.h"

namespace ZQDRAFTFORM {

namespace {

using numtext::Format;

struct Column {
  const char* heading;
  int width;
};

const Column kBasic[] = {{"   G", 330}, {"   Min", 500}, {"  FG%", 500}, {"  F3%", 500}, {"   FT%", 500},
                         {"OReb", 500}, {"DReb", 470},   {"Pass", 470},  {"DOut", 470},  {"  DIn", 470},
                         {"DTo", 470},  {"Dur", 460},    {"  Avg", 460}};
const Column kPer48[] = {{"   G", 330},    {"  Min", 500},   {"  FG%", 500},   {"  3P%", 500},
                         {"  FT%", 500},   {" Reb", 500},    {"   Ast", 500},  {"     Bk", 500},
                         {"     St", 500}, {"     To", 500}, {"     Pf", 500}, {"   Avg", 500}};
const Column kRatings[] = {{"  Off", 435}, {"    In", 435}, {" Out", 435},  {"    3", 435}, {" Drv", 435},
                           {"   Fb", 435}, {"Pass", 520},   {"  In%", 520}, {"DOut", 520},  {" DIn", 520},
                           {"  DTo", 520}, {"OReb", 520},   {"DReb", 520}};

std::string Plain(long long v) { return std::to_string(v); }
std::string Pct(double v) { return Format(v, "#.000"); }
std::string One(double v) { return Format(v, "#0.0"); }

std::string Positions(const Program& p, const PlayerRecord& player) {
  std::string text;
  for (int position : {player.PrimaryPosition, player.SecondaryPosition, player.SpotPosition}) {
    if (position < 1 || position > 5) continue;
    if (!text.empty()) text += "-";
    text += p.settings.PositionAbbrev[static_cast<std::size_t>(position)];
  }
  return text;
}

double PointsPerGame(const StatLine& s) {
  return s.Games > 0 ? static_cast<double>(s.Points()) / s.Games : 0;
}

bool HasText(const std::string& s) { return !numtext::Trim(s).empty(); }

// The filters after the eligibility ranges, in their order.
bool Listed(const Program& p, PlayerRecord& player, const AgentChoices& c) {
  if (!ZqDraftEligibility::Eligible(p, player) || !InPool(player)) return false;
  if (player.LastName.rtrimmed().empty() && player.FirstName.rtrimmed().empty()) return false;
  const StatLine& s = player.Stats[kRealSet];
  if (c.position > 0) {
    for (std::uint8_t* position : {&player.PrimaryPosition, &player.SecondaryPosition, &player.SpotPosition})
      if (*position > 5) *position = 0;
    auto has = [&](int k) {
      return player.PrimaryPosition == k || player.SecondaryPosition == k || player.SpotPosition == k;
    };
    if (c.position <= 5 && !has(c.position)) return false;
    if (c.position == 6 && !has(1) && !has(2)) return false;
    if (c.position == 7 && !has(3) && !has(4)) return false;
  }
  if (c.minimum >= 1 && c.minimum <= 3 && s.Minutes < 1000 * c.minimum) return false;
  if (c.minimum >= 4 && c.minimum <= 6 && s.Games < 10 * (c.minimum + 1)) return false;
  if (HasText(c.search)) {
    const std::string name =
        numtext::Trim(player.LastName.str()) + "," + numtext::Trim(player.FirstName.str());
    if (numtext::UCase(numtext::Left(name, c.search.size())) != numtext::UCase(c.search)) return false;
  }
  if (HasText(c.originalTeam) && numtext::UCase(numtext::Trim(player.OriginalTeam.str())) !=
                                     numtext::UCase(numtext::Trim(c.originalTeam)))
    return false;
  if (HasText(c.college) && numtext::UCase(numtext::Left(numtext::Trim(player.College.str()),
                                                         c.college.size())) != numtext::UCase(c.college))
    return false;
  const double first = numtext::Val(c.firstYear);
  if (first >= 1870 && first <= 2100 && player.BaseYear < first) return false;
  const double last = numtext::Val(c.lastYear);
  if (last >= 1870 && last <= 2100 && player.BaseYear > last) return false;
  return true;
}

}  // namespace

std::vector<std::string> DisplayEntries() { return {"Basic", "Per 48 Minutes", "Ratings", "Statistics"}; }

std::vector<std::string> PositionEntries(const Program& p) {
  std::vector<std::string> e{"All Players"};
  for (int k = 1; k <= 5; ++k) e.push_back(p.settings.PositionNames[static_cast<std::size_t>(k)]);
  e.push_back("Guards");
  e.push_back("Forwards");
  return e;
}

std::vector<std::string> MinimumEntries() {
  return {"None", "1000 Minutes", "2000 Minutes", "3000 Minutes", "50 Games", "60 Games", "70 Games"};
}

double Tendex(const StatLine& s) {
  double t = 2.0 * s.FieldGoalsMade + s.FreeThrowsMade + s.ThreesMade;
  t -= s.FieldGoalsAttempted - s.FieldGoalsMade;
  t -= (s.FreeThrowsAttempted - s.FreeThrowsMade) / 2.0;
  t += 1.25 * s.Assists;
  t -= 1.25 * s.Turnovers;
  t += s.Rebounds + s.BlockedShots + 1.25 * s.Steals;
  t -= s.PersonalFouls / 2.0;
  return t / std::max(1.0, s.Minutes / 48.0);
}

int OffenseShown(int offense) { return std::min(10, static_cast<int>(offense / 10.0 + 0.5)); }

AgentGrid DisplayAgents(Program& p, const AgentChoices& c) {
  AgentGrid g;
  auto add = [&g](const std::string& heading, int width) {
    g.headings.push_back(heading);
    g.widths.push_back(width);
    return static_cast<int>(g.headings.size()) - 1;
  };
  add("", 0);
  add(c.positionText, 1550);
  add("", 400);
  add("Pos", 770);
  add("Age", 350);
  if (c.display == 0)
    for (const Column& col : kBasic) add(col.heading, col.width);
  else if (c.display == 2)
    for (const Column& col : kRatings) add(col.heading, col.width);
  else
    for (const Column& col : kPer48) add(col.heading, col.width);
  if (c.tendex) g.TendexColumn = add("Tendex", 570);
  if (c.per) g.PerColumn = add(" PER", 420);
  if (c.rating) g.RatingColumn = add(" Rating", 570);
  if (c.salary) {
    g.SalaryColumn = add("       Salary", 830);
    g.SalarySortColumn = add("", 0);
  }
  if (c.collegeColumn) g.CollegeColumn = add(" College", 2000);
  for (std::size_t k = 1; k < g.headings.size(); ++k) {
    const std::string h = numtext::UCase(numtext::Trim(g.headings[k]));
    if (h == "AVG" || h == "DTO" || h == "MIN") g.widths[k] -= 50;
    if (h == "DUR") g.widths[k] -= 150;
  }

  LeagueState& league = p.league;
  const int count = std::min(league.AllPlayersCount, static_cast<int>(league.AllPlayers.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    PlayerRecord& player = league.AllPlayers[static_cast<std::size_t>(i)];
    if (!Listed(p, player, c)) continue;
    if (player.DefenseMarker != 99 || (player.ManDefense == 0 && player.InsideDefense == 0 &&
                                       (player.BaseManDefense != 0 || player.BaseInsideDefense != 0)))
      ZQLOADTEAM::CopyBaseDefense(player);
    const StatLine& s = player.Stats[kRealSet];
    std::vector<std::string> row{
        Plain(i), numtext::RTrim(player.LastName.str()) + "," + numtext::RTrim(player.FirstName.str()),
        player.OriginalTeamMarker == 22 ? player.OriginalTeam.str() : "", Positions(p, player),
        Plain(player.Age)};
    const ZQFORMULAS::PlayerRates r = AgentAverages(player, kRealSet);
    if (c.display == 0) {
      for (const std::string& cell :
           {Plain(s.Games), One(r.MinutesPerGame), Pct(r.FieldGoalPct), Pct(r.ThreePointPct),
            Pct(r.FreeThrowPct), Plain(player.OffReboundRating), Plain(player.DefReboundRating),
            Plain(player.PassingRating), Plain(player.ManDefense), Plain(player.InsideDefense),
            Plain(player.ForceTurnoverRating), Plain(player.DurabilityRating), One(PointsPerGame(s))})
        row.push_back(cell);
    } else if (c.display == 2) {
      for (int v : {OffenseShown(player.OffenseRating), int{player.InsideRating}, int{player.OutsideRating},
                    int{player.ThreeRating}, int{player.DriveRating}, int{player.FastbreakRating},
                    std::min<int>(player.PassingRating, 10), int{player.RealInsidePct},
                    int{player.ManDefense}, int{player.InsideDefense}, int{player.ForceTurnoverRating},
                    int{player.OffReboundRating}, int{player.DefReboundRating}})
        row.push_back(Plain(v));
    } else if (c.display == 1) {
      for (const std::string& cell :
           {Plain(s.Games), One(r.MinutesPerGame), Pct(r.FieldGoalPct), Pct(r.ThreePointPct),
            Pct(r.FreeThrowPct), One(r.ReboundsPer48), One(r.AssistsPer48), One(r.BlocksPer48),
            One(r.StealsPer48), One(r.TurnoversPer48), One(r.FoulsPer48), One(r.PointsPer48)})
        row.push_back(cell);
    } else {
      for (const std::string& cell :
           {Plain(s.Games), Plain(s.Minutes), Pct(r.FieldGoalPct), Pct(r.ThreePointPct), Pct(r.FreeThrowPct),
            Plain(s.Rebounds), Plain(s.Assists), Plain(s.BlockedShots), Plain(s.Steals), Plain(s.Turnovers),
            Plain(s.PersonalFouls), One(PointsPerGame(s))})
        row.push_back(cell);
    }
    if (c.tendex) row.push_back(One(Tendex(s)));
    if (c.per)
      row.push_back(
          Format(zqratings::CalculatePlayerPer(p, player, zqratings::RatingSource::Data)[1], "##.0"));
    if (c.rating)
      row.push_back(Format(zqratings::DefaultSALARY(p, player, zqratings::RatingSource::Data, true), "##.0"));
    if (player.Salary < 300) player.Salary = 300;
    if (c.salary) {
      row.push_back(Format(static_cast<double>(player.Salary) * 1000.0, "##,###,###"));
      row.push_back(Plain(player.Salary));
    }
    if (c.collegeColumn) row.push_back(" " + player.College.str());
    g.rows.push_back(std::move(row));
  }
  return g;
}

SortOrder HeaderClick(DraftRoom& room, const AgentGrid& grid, int heading) {
  SortOrder order;
  order.column = heading == grid.SalaryColumn && grid.SalaryColumn > 0 ? grid.SalarySortColumn : heading;
  room.SortColumn = heading;
  if (room.SortDirection == 1) {
    room.SortDirection = 2;
    order.descending = true;
  } else {
    room.SortDirection = 1;
    order.descending = false;
  }
  if (order.column != room.LastSortedColumn) {
    room.SortDirection = 2;
    order.descending = true;
    room.LastSortedColumn = order.column;
  }
  return order;
}

void SortAgents(AgentGrid& grid, int column, bool descending) {
  if (column < 0) return;
  // Rows whose cells of the column are numbers rising strictly (the pool indexes as listed) are in
  // ascending order already: the descending order reverses them.
  const auto col = static_cast<std::size_t>(column);
  bool rising = true;
  for (std::size_t r = 1; r < grid.rows.size() && rising; ++r) {
    const auto a = col < grid.rows[r - 1].size() ? base::GridCellNumber(grid.rows[r - 1][col]) : std::nullopt;
    const auto b = col < grid.rows[r].size() ? base::GridCellNumber(grid.rows[r][col]) : std::nullopt;
    rising = a && b && *a < *b;
  }
  if (rising) {
    if (descending) std::reverse(grid.rows.begin(), grid.rows.end());
    return;
  }
  base::SortGridRows(grid.rows, 0, col, descending);
}

int RowPlayer(const AgentGrid& grid, int row) {
  if (row < 0 || row >= static_cast<int>(grid.rows.size()) ||
      grid.rows[static_cast<std::size_t>(row)].empty())
    return 0;
  return static_cast<int>(numtext::RoundHalfEven(numtext::Val(grid.rows[static_cast<std::size_t>(row)][0])));
}

}  // namespace ZQDRAFTFORM
