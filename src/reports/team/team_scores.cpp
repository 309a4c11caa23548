#include "reports/team/team_scores.h"

#include <algorithm>

#include "base/index.h"
#include "base/numtext.h"
#include "program/league_limits.h"
#include "program/program.h"

namespace ZQTEAMREPORTS {

namespace {

using base::Ix;

const TeamRecord& ScoresTeam(const Program& p, int team) {
  return p.league.Teams.at(Ix(std::clamp(team, 0, kTeamNumbers - 1)));
}

std::string DivisionName(const Program& p, int team) {
  if (team < 1 || team > kLeagueTeams) return {};
  const int division = p.league.TeamDivision[Ix(team)];
  if (division < 1 || division > kDivisions) return {};
  return p.league.LeagueRules.DivisionNames[division].trimmed();
}

// made / attempted (0 without attempts) as "#.000", right-aligned in five.
std::string Pct5(int made, int attempted) {
  return numtext::RightField(
      numtext::Format(attempted != 0 ? static_cast<double>(made) / attempted : 0.0, "#.000"), 5);
}

std::string PlayedLine(const Program& p, const ScheduleGameRecord& g, int team) {
  const Side own = g.Teams[1] == team ? Side::Visitor : Side::Home;
  const Side other = Opposite(own);
  std::string line = GameDate(p, g.Month, g.Day);
  line += own == Side::Visitor ? " @" : "  ";
  line += numtext::Left(ScoresTeam(p, g.Teams[SideNumber(other)]).City.str(), 16);
  line += " ";
  line += g.Overtime == 1 ? "OT " : "   ";
  line += " ";
  line += g.Scores[SideNumber(own)] < g.Scores[SideNumber(other)] ? "L" : "W";
  line += "  ";
  line += g.Records[SideNumber(own)].str();
  line += numtext::RightField(std::to_string(g.Scores[SideNumber(own)]), 3);
  line += "-";
  line += numtext::LeftField(std::to_string(g.Scores[SideNumber(other)]), 3);

  const auto stat = [&g](Side side, int k) { return int{g.GameStats(SideNumber(side), k)}; };
  namespace S = GameStat;
  for (Side side : kSides)
    for (const int k :
         {S::FieldGoalsAttempted, S::FieldGoalsMade, S::ThreesAttempted, S::ThreesMade,
          S::FreeThrowsAttempted, S::FreeThrowsMade, S::Rebounds, S::Assists, S::Turnovers, S::PersonalFouls})
      if (stat(side, k) == 255) return line;
  if (stat(own, S::FieldGoalsAttempted) == 0) return line;
  line += " ";
  line += Pct5(stat(own, S::FieldGoalsMade), stat(own, S::FieldGoalsAttempted));
  line += Pct5(stat(other, S::FieldGoalsMade), stat(other, S::FieldGoalsAttempted));
  if (p.league.LeagueRules.ThreePointShot == 1) {
    line += " ";
    line += Pct5(stat(own, S::ThreesMade), stat(own, S::ThreesAttempted));
    line += Pct5(stat(other, S::ThreesMade), stat(other, S::ThreesAttempted));
  }
  line += " ";
  line += Pct5(stat(own, S::FreeThrowsMade), stat(own, S::FreeThrowsAttempted));
  line += Pct5(stat(other, S::FreeThrowsMade), stat(other, S::FreeThrowsAttempted));
  line += " " + numtext::RightField(std::to_string(stat(own, S::Rebounds)), 3) + "-" +
          numtext::LeftField(std::to_string(stat(other, S::Rebounds)), 3);
  for (const int k : {S::Assists, S::Turnovers, S::Steals, S::BlockedShots, S::PersonalFouls})
    line += " " + numtext::RightField(std::to_string(stat(own, k)), 2) + "-" +
            numtext::LeftField(std::to_string(stat(other, k)), 2);
  return line;
}

}  // namespace

std::string SeasonLabel(int year) {
  int next = (std::abs(year) % 100) + 1;
  if (next == 100) next = 0;
  return std::to_string(year) + "-" + std::to_string(next);
}

std::string TeamCaption(const Program& p, int team, int divisionMinimum) {
  const TeamRecord& t = ScoresTeam(p, team);
  std::string caption = t.City.rtrimmed();
  const std::string nickname = t.Nickname.rtrimmed();
  if (nickname != caption) caption += " " + nickname;
  if (numtext::Val(caption) == 0) caption = SeasonLabel(t.SeasonYear) + " " + caption;
  if (t.TeamType.str() == "C") {
    const std::string division = DivisionName(p, team);
    if (static_cast<int>(division.size()) > divisionMinimum)
      caption = numtext::Trim(caption) + " - " + division;
  }
  return caption;
}

std::string GameDate(const Program& p, int month, int day) {
  int order = month + 4;
  if (order > 12) order -= 12;
  const std::string name = order >= 1 && order <= 12 ? p.phrases.MonthNames[Ix(order)] : std::string();
  return numtext::Left(name, 3) + " " + numtext::LeftField(std::to_string(day), 2);
}

GameList BuildGameList(const Program& p, int team) {
  GameList list;
  list.teamCaption = TeamCaption(p, team, 1);
  const TeamRecord& t = ScoresTeam(p, team);
  list.recordCaption = "Record: " + std::to_string(t.Wins) + " - " + std::to_string(t.Losses);
  list.coachCaption = t.Coach.trimmed();
  const int threes = p.league.LeagueRules.ThreePointShot;
  if (threes == 0) {
    list.headerCaption =
        " Date                        Record     Score       FG%        FT%     Reb    Ast    To    St    Bk "
        "   Pf";
    list.headerSet = true;
  } else if (threes == 1) {
    list.headerCaption =
        " Date                        Record     Score       FG%        3p%        FT%     Reb    Ast    To  "
        "  St    "
        "Bk    Pf";
    list.headerSet = true;
  }

  const int count = std::clamp(p.league.ResultCount, 0, static_cast<int>(p.league.Results.size()) - 1);
  const bool newestFirst = p.settings.QXsetup.GameLogSortOrder == 0;
  for (int k = 1; k <= count; ++k) {
    const int i = newestFirst ? count + 1 - k : k;
    const ScheduleGameRecord& g = p.league.Results[Ix(i)];
    if (g.Teams[1] != team && g.Teams[2] != team) continue;
    list.resultIndex.push_back(i);
    list.lines.push_back(PlayedLine(p, g, team));
  }
  list.playedLines = static_cast<int>(list.lines.size());

  const int games = std::clamp(p.league.ScheduleCount, 0, static_cast<int>(p.league.Schedule.size()) - 1);
  for (int i = 1; i <= games; ++i) {
    const ScheduleGameRecord& g = p.league.Schedule[Ix(i)];
    if (g.Status.str() != "U" || (g.Teams[1] != team && g.Teams[2] != team)) continue;
    const bool visitor = g.Teams[1] == team;
    list.lines.push_back(GameDate(p, g.Month, g.Day) + (visitor ? " @" : "  ") +
                         ScoresTeam(p, g.Teams[visitor ? 2 : 1]).City.str());
  }
  return list;
}

}  // namespace ZQTEAMREPORTS
