#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/setup/game_date.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/gamelogs/game_logs.h"
#include "storage/schedule_file.h"
#include "teams/team_left.h"

namespace ZqTeamVsTeam {

using base::Ix;
using gamelogs::LogRow;

const std::vector<std::string>& GridCaptions() {
  static const std::vector<std::string> kCaptions = {"Date",   "",         "Road",    "Home",
                                                     "Points", "Rebounds", "Assists", "Season Series"};
  return kCaptions;
}

const std::vector<std::string>& SumCaptions() {
  static const std::vector<std::string> kCaptions = {
      "Team Wins", "Opponent Wins", "Road", "Home", "     Points", "", ""};
  return kCaptions;
}

namespace {

const TeamRecord& PairTeam(const Program& p, int team) {
  static const TeamRecord kNone{};
  return team >= 0 && team < kTeamNumbers && Ix(team) < p.league.Teams.size() ? p.league.Teams[Ix(team)]
                                                                              : kNone;
}

// The series of every pair of teams 0..720 that met, by (team, opponent).
struct Series {
  std::map<std::pair<int, int>, int> wins, homeWins, points;
  int Wins(int a, int b) const { return Get(wins, a, b); }
  int HomeWins(int a, int b) const { return Get(homeWins, a, b); }
  int Points(int a, int b) const { return Get(points, a, b); }
  static int Get(const std::map<std::pair<int, int>, int>& m, int a, int b) {
    const auto it = m.find({a, b});
    return it == m.end() ? 0 : it->second;
  }
};

using GameKey = std::tuple<int, int, int, int, int, int>;

// The date cell: the name of the current season month (a game's month outside 1..12 leaves the month
// before it current) and the day.
std::string CurrentMonthDay(const Program& p, int day) {
  return gamelogs::MonthDayText(p, p.session.game.CurrentMonthOrder, day);
}

}  // namespace

std::vector<int> ListTeam(const Program& p) {
  std::vector<int> teams;
  for (int t = 1; t <= kLeagueTeams && Ix(t) < p.league.Teams.size(); ++t)
    if (p.league.Teams[Ix(t)].InUse == 1) teams.push_back(t);
  for (std::size_t a = 0; a < teams.size(); ++a)
    for (std::size_t b = a; b < teams.size(); ++b)
      if (std::memcmp(p.league.Teams[Ix(teams[a])].City.bytes, p.league.Teams[Ix(teams[b])].City.bytes, 20) >
          0)
        std::swap(teams[a], teams[b]);
  return teams;
}

int RosterTeam(const Program& p, bool rosterShown) {
  if (!rosterShown) return 0;
  const TeamSlot slot = ZQLOADTEAM::CurrentTeamLeft(p).Slot;
  if (!slot.InRange()) return 0;
  return p.teamSlots.SlotTeam[slot];
}

Listing Search(Program& p, const std::vector<int>& selected, int mustInclude,
               const std::vector<int>& listOrder) {
  Listing listing;
  const std::set<int> chosen(selected.begin(), selected.end());
  if (chosen.size() <= 1) {
    listing.message = "You must select 2 or more teams!";
    listing.title = "Invalid Selection!";
    return listing;
  }
  ZQLOAD::LoadScores(p);
  // Each game's leaders from the schedule's entry of the same teams, date and score (the last wins).
  std::map<GameKey, int> scheduled;
  const int scheduleCount =
      std::min<int>(p.league.ScheduleCount, static_cast<int>(p.league.Schedule.size()) - 1);
  for (int g = 1; g <= scheduleCount; ++g) {
    const ScheduleGameRecord& e = p.league.Schedule[Ix(g)];
    scheduled[{e.Teams[1], e.Month, e.Day, e.Teams[2], e.Scores[1], e.Scores[2]}] = g;
  }
  Series series;
  const int results = std::min<int>(p.league.ResultCount, static_cast<int>(p.league.Results.size()) - 1);
  for (int k = 1; k <= results; ++k) {
    ScheduleGameRecord& r = p.league.Results[Ix(k)];
    const int v = r.Teams[1], h = r.Teams[2];
    if (!chosen.contains(v) || !chosen.contains(h)) continue;
    if (mustInclude > 0 && v != mustInclude && h != mustInclude) continue;
    const int pv = r.Scores[1], ph = r.Scores[2];
    setup::SetGameMonthFromCalendar(p, r.Month);
    if (const auto it = scheduled.find({v, r.Month, r.Day, h, pv, ph}); it != scheduled.end()) {
      const ScheduleGameRecord& e = p.league.Schedule[Ix(it->second)];
      r.PointsLeader = e.PointsLeader;
      r.ReboundsLeader = e.ReboundsLeader;
      r.AssistsLeader = e.AssistsLeader;
    }
    if (pv > ph) {
      ++series.wins[{v, h}];
    } else {
      ++series.wins[{h, v}];
      ++series.homeWins[{h, v}];
    }
    series.points[{v, h}] += pv;
    series.points[{h, v}] += ph;
    const std::string vName = PairTeam(p, v).City.trimmed();
    const std::string hName = PairTeam(p, h).City.trimmed();
    LogRow row;
    row.result = k;
    row.boxFile = r.BoxFile.trimmed();
    row.cells = {CurrentMonthDay(p, r.Day),
                 "",
                 vName + " " + std::to_string(pv),
                 hName + " " + std::to_string(ph),
                 r.PointsLeader.str(),
                 r.ReboundsLeader.str(),
                 r.AssistsLeader.str(),
                 vName + " " + std::to_string(series.Wins(v, h)) + " " + hName + " " +
                     std::to_string(series.Wins(h, v))};
    listing.games.push_back(std::move(row));
  }
  if (listing.games.empty()) {
    listing.message = "No matches found!";
    listing.title = "No Matches";
    return listing;
  }
  for (int t1 : listOrder) {
    if (mustInclude > 0 && t1 != mustInclude) continue;
    for (int t2 : listOrder) {
      if (series.Wins(t1, t2) + series.Wins(t2, t1) < 1) continue;
      const std::string a1 = PairTeam(p, t1).Abbreviation.trimmed();
      const std::string a2 = PairTeam(p, t2).Abbreviation.trimmed();
      listing.pairs.push_back(
          {PairTeam(p, t1).City.trimmed() + " " + std::to_string(series.Wins(t1, t2)),
           PairTeam(p, t2).City.trimmed() + " " + std::to_string(series.Wins(t2, t1)),
           a1 + " " + std::to_string(series.Wins(t1, t2) - series.HomeWins(t1, t2)) + "  " + a2 + " " +
               std::to_string(series.HomeWins(t2, t1)),
           a1 + " " + std::to_string(series.HomeWins(t1, t2)) + "  " + a2 + " " +
               std::to_string(series.Wins(t2, t1) - series.HomeWins(t2, t1)),
           std::to_string(series.Points(t1, t2)) + "-" + std::to_string(series.Points(t2, t1)), "", ""});
    }
  }
  return listing;
}

std::vector<std::string> ReportLines(const Listing& listing) {
  auto field = [](const std::string& text, std::size_t w) {
    std::string t = numtext::LTrim(text);
    t.resize(w, ' ');
    return t;
  };
  std::vector<std::string> lines;
  auto sumLine = [&](const std::vector<std::string>& cells) {
    std::string out;
    for (std::size_t c = 0; c < 7; ++c) out += field(c < cells.size() ? cells[c] : "", c <= 3 ? 20 : 9);
    lines.push_back(out);
  };
  sumLine(SumCaptions());
  for (const auto& pair : listing.pairs) sumLine(pair);
  lines.emplace_back();
  auto gameLine = [&](const std::vector<std::string>& cells) {
    std::string out;
    for (std::size_t c = 0; c < 8; ++c) out += field(c < cells.size() ? cells[c] : "", c == 0 ? 8 : 20);
    lines.push_back(out);
  };
  gameLine(GridCaptions());
  for (const LogRow& game : listing.games) gameLine(game.cells);
  return lines;
}

}  // namespace ZqTeamVsTeam
