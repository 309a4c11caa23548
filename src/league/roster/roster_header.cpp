#include "league/roster/roster_header.h"

#include <algorithm>
#include <cstdint>

#include "base/index.h"
#include "base/numtext.h"
#include "program/league_limits.h"
#include "program/program.h"

namespace ZQROSTER {

namespace {

using base::Ix;

// The team record of a team number, or nullptr past the team table.
const TeamRecord* HeaderTeam(const Program& p, int team) {
  if (team < 0 || team >= static_cast<int>(p.league.Teams.size())) return nullptr;
  return &p.league.Teams[Ix(team)];
}

bool InExhibition(const Program& p) {
  return p.session.flags.GameInProgress && p.session.flags.GameType == GameType::Exhibition;
}

}  // namespace

std::string SeasonText(int year) {
  const int next = ((year % 100) + 1) % 100;
  return " " + std::to_string(year) + "-" + (next < 10 ? "0" : "") + std::to_string(next);
}

std::string RecordLine(const Program& p, int team, std::span<const int> powerRankOrder) {
  const TeamRecord* t = HeaderTeam(p, team);
  if (t == nullptr || t->Wins + t->Losses < 1 || InExhibition(p)) return "";
  std::string line = std::to_string(t->Wins) + "-" + std::to_string(t->Losses);
  if (t->Streak >= 3) line += "  " + std::to_string(t->Streak) + " game winning streak    ";
  if (t->Streak <= -3) line += "  " + std::to_string(-t->Streak) + " game losing streak    ";
  if (!p.exchange.NetClientSide) {
    int place = 0;
    for (int k = 1; k <= kLeagueTeams && k < static_cast<int>(powerRankOrder.size()); ++k) {
      if (powerRankOrder[Ix(k)] == team) place = k;
    }
    if (place > 0) line = numtext::Trim(line) + "  Rank: " + std::to_string(place);
  }
  return line;
}

std::string TeamLabelText(const Program& p, TeamSlot slot, int team) {
  const TeamRecord* t = HeaderTeam(p, team);
  if (t == nullptr) return "";
  bool oneSeason = true;
  int season = 0;
  bool seen = false;
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& pl = p.teamSlots.Player(slot, place);
    if (pl.TeamNumber != team) continue;
    if (seen && pl.BaseYear != season) oneSeason = false;
    season = pl.BaseYear;
    seen = true;
  }
  std::string nm = t->City.rtrimmed();
  if (nm.size() >= 2) {
    const std::string end = nm.substr(nm.size() - 2);
    if (end == " L" || end == " C" || end == " N" || end == " A" || end == " K") nm.resize(nm.size() - 2);
  }
  if (numtext::Val(nm) > 0) oneSeason = false;
  std::string text;
  if (!oneSeason) {
    text = " " + nm + " ";
  } else {
    const std::string year = std::to_string(t->SeasonYear);
    const std::string yy = numtext::Right(year, 2);
    if (numtext::Left(numtext::Trim(nm), 3) == yy + " ") {
      const std::string rest = nm.size() > 2 ? nm.substr(2, 17) : std::string();
      text = " " + year + " " + numtext::Trim(rest) + " ";
    } else {
      text = " " + SeasonText(t->SeasonYear) + " " + nm + " ";
    }
  }
  const std::string nickname = t->Nickname.rtrimmed();
  if (nickname != t->City.trimmed()) text += nickname + "  ";
  return " " + numtext::Trim(text) + " ";
}

std::string TeamKindText(const Program& p, TeamSlot slot, int team) {
  const TeamRecord* t = HeaderTeam(p, team);
  if (t == nullptr) return "";
  const std::string type = t->TeamType.str();
  const std::string kind = type == "A" ? "ABA" : type == "C" ? "College" : type == "O" ? "Olympic" : "Pro";
  const std::string stock = t->DraftFlag.str() == "D" ? "Draft" : "Stock";
  const std::string teamSex = t->Sex.str();
  bool coed = false;
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& pl = p.teamSlots.Player(slot, place);
    if (pl.TeamNumber == team && pl.Sex.str() != teamSex) coed = true;
  }
  const std::string sex = coed ? "Coed" : teamSex == "W" ? "Women" : "Men";
  return kind + "-" + stock + "-" + sex;
}

std::string CountLineText(const Program& p, TeamSlot slot) {
  const LineupState& l = p.session.lineups;
  const bool counted = slot.InRange();
  std::string text = std::to_string(counted ? l.RosterPlayerCount[slot] : 0) + " Players, " +
                     std::to_string(counted ? l.ActivePlayerCount[slot] : 0) + " Active";
  if (l.TeamPayroll >= 1) {
    const std::int64_t dollars = static_cast<std::int64_t>(l.TeamPayroll) * 1000;
    text += "\nSalary: " + numtext::Format(static_cast<double>(dollars), "###,###,###");
  }
  return text;
}

std::string ActivePlayersText(const Program& p, TeamSlot slot, int team) {
  return CountLineText(p, slot) + "\n" + TeamKindText(p, slot, team);
}

std::string RealTabCaption(const Program& p, int team) {
  const TeamRecord* t = HeaderTeam(p, team);
  return t != nullptr && t->TeamType.str() == "C" ? "Real/40" : "Real/48";
}

int PhotoBarPlaces(int boxWidth, int labelWidth, int labelLeft) {
  const double per = labelWidth + 1.5 * labelLeft;
  if (per <= 0) return 20;
  const double places = numtext::Int(boxWidth / per + 0.5);
  return places > 20 ? 20 : static_cast<int>(places);
}

int CountTeamScheduleGames(const Program& p, int team) {
  int games = 0;
  const int count = std::min(p.league.ScheduleCount, static_cast<int>(p.league.Schedule.size()) - 1);
  for (int g = 1; g <= count; ++g) {
    const ScheduleGameRecord& s = p.league.Schedule[Ix(g)];
    if (s.Teams[1] == team || s.Teams[2] == team) ++games;
  }
  return games;
}

bool ShowSeasonColumn(const Program& p, TeamSlot slot, bool infoTab) {
  const int team = p.teamSlots.SlotTeam[slot];
  if (const TeamRecord* t = HeaderTeam(p, team)) {
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& pl = p.teamSlots.Player(slot, place);
      if (pl.TeamNumber == team && pl.BaseYear != t->SeasonYear) return true;
    }
  }
  int firstSeason = -1;
  for (int k = 1; k <= kLeagueTeams; ++k) {
    const TeamRecord& t = p.league.Teams[Ix(k)];
    if (t.InUse != 1) continue;
    if (firstSeason < 0) firstSeason = t.SeasonYear;
    if (t.SeasonYear != firstSeason) return true;
  }
  return infoTab;
}

void ListRosterCandidates(Program& p, TeamSlot slot, int team) {
  RosterScreenState& r = p.roster;
  r.RosterOrder.fill(0);
  r.RosterRowCount = 0;
  for (int place = 1; place <= 30; ++place) {
    if (p.teamSlots.Player(slot, place).TeamNumber != team) continue;
    ++r.RosterRowCount;
    r.RosterOrder[Ix(r.RosterRowCount)] = static_cast<std::int16_t>(place);
  }
}

}  // namespace ZQROSTER
