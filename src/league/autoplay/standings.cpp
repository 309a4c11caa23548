#include "league/autoplay/standings.h"

#include <cmath>

#include "base/index.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/league_file_path.h"

namespace ZQAUTOPLAY {

namespace {

using base::Ix;

const std::string kRecordStars(19, '*');

int DivisionOf(int team) { return team <= 432 ? (team + 11) / 12 : (team - 432 + 7) / 8; }

}  // namespace

bool DayDisplayBlocked(const Program& p, bool bulkTestShown) {
  if (p.session.flags.GameInProgress && !p.session.game.GameOver) return true;
  return bulkTestShown;
}

void CountDayGames(Program& p, int month, int day) {
  DayDisplayState& d = p.dayDisplay;
  d.DayUnplayedCount = 0;
  d.DayPlayedCount = 0;
  for (int g = 1; g <= p.league.ScheduleCount; ++g) {
    const ScheduleGameRecord& game = p.league.Schedule.at(Ix(g));
    if (game.Month != month || game.Day != day) continue;
    const std::string status = game.Status.str();
    if (status == "U" || status == "N") d.DayUnplayedCount += 1;
    if (status == "P") d.DayPlayedCount += 1;
  }
  d.HideScores =
      (p.league.LeagueRules.ScoreTicker == 1 && d.DayUnplayedCount >= 1 && d.DayPlayedCount >= 1) ? 1 : 0;
}

double StandingsKey(int wins, int losses) {
  double key = 0;
  if (wins + losses > 0) key = 100.0 * wins / (wins + losses) + wins - losses;
  if (key >= 1) key += wins;
  if (key <= 0) key -= losses;
  return key;
}

std::string GamesBehindText(double gamesBehind) {
  if (gamesBehind == 0) return "-";
  return numtext::CStr(gamesBehind);
}

bool DisplayStandings(Program& p, bool bulkTestShown, int tab, StandingsView& view) {
  if (DayDisplayBlocked(p, bulkTestShown)) return false;
  CountDayGames(p, p.autoplay.ShownMonth, p.autoplay.ShownDay);
  const bool hidden = p.dayDisplay.HideScores == 1;

  view = StandingsView{};
  const int first = 6 * tab + 1;
  for (int k = 1; k <= 6; ++k) {
    const int col = 4 * (k - 1);
    for (int c = 1; c <= 3; ++c) view.Cells[0][Ix(col + c)] = kStandingsGroupHeadings[Ix(c)];
    const int d = first + k - 1;
    if (d >= 1 && d <= kDivisions) view.Cells[0][Ix(col)] = p.league.LeagueRules.DivisionNames[d].str();
  }

  LeagueState& L = p.league;
  const bool conference = L.LeagueRules.StandingsMode == 1 && L.LeagueRules.PeriodsPerGame <= 2;
  struct Entry {
    int team;
    int wins;
    int losses;
    double key;
  };
  std::vector<Entry> order;
  std::array<bool, kDivisions + 1> holdsTeams{};
  base::RecordFile file(base::ResolveCase(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kTeamFileName)),
                        kTeamRecordLength);
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (L.Teams.at(Ix(t)).InUse != 1) continue;
    TeamRecord& team = L.Teams.at(Ix(t));
    file.readRecord(t, team);
    L.TeamDivision[Ix(t)] = DivisionOf(t);
    if (team.Wins + team.Losses == 0) {
      team.Streak = 0;
      team.HomeWins = team.HomeLosses = 0;
      team.NeutralWins = team.NeutralLosses = 0;
      team.DivisionWins = team.DivisionLosses = 0;
    }
    const int w = conference ? team.DivisionWins : team.Wins;
    const int l = conference ? team.DivisionLosses : team.Losses;
    order.push_back({t, w, l, StandingsKey(w, l)});
    holdsTeams[Ix(DivisionOf(t))] = true;
  }

  // The exchange order: equal keys keep the order the exchanges leave them in.
  if (!hidden) {
    for (std::size_t i = 0; i < order.size(); ++i) {
      for (std::size_t j = i; j < order.size(); ++j) {
        if (order[j].key > order[i].key) std::swap(order[i], order[j]);
      }
    }
  }

  const bool nickname = p.settings.QXsetup.StandingsTeamName == 1;
  for (int k = 1; k <= 6; ++k) {
    const int d = first + k - 1;
    if (d < 1 || d > kDivisions || !holdsTeams[Ix(d)]) continue;
    const int col = 4 * (k - 1);
    int row = 0;
    int leaderDifference = 0;
    for (const Entry& e : order) {
      if (DivisionOf(e.team) != d) continue;
      if (row == 0) leaderDifference = e.wins - e.losses;
      row += 1;
      // The grid has rows for twelve teams of a division: the rest are not shown.
      if (row > kStandingsRows - 1) break;
      auto& cells = view.Cells[Ix(row)];
      const TeamRecord& team = L.Teams.at(Ix(e.team));
      cells[Ix(col)] = nickname ? team.Nickname.str() : team.City.str();
      if (hidden) {
        for (int c = 1; c <= 3; ++c) cells[Ix(col + c)] = kRecordStars;
        continue;
      }
      cells[Ix(col + 1)] = std::to_string(e.wins);
      cells[Ix(col + 2)] = std::to_string(e.losses);
      const double behind = (leaderDifference - (e.wins - e.losses)) / 2.0;
      cells[Ix(col + 3)] = GamesBehindText(behind);
    }
  }
  return true;
}

}  // namespace ZQAUTOPLAY
