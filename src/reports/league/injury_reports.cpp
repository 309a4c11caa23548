#include "reports/league/injury_reports.h"

#include <functional>

#include "base/index.h"
#include "base/numtext.h"
#include "program/program.h"
#include "reports/league/report_output.h"
#include "teams/team_left.h"

namespace ZQLEAGUEREPORTS {

namespace {

using base::Ix;

// Each team in use loaded into slot 1 as the current team, and `each` called for every roster place whose
// player belongs to that team. The last team in use stays current in slot 1.
void ForEachTeamPlayer(Program& p, const std::function<void(int team, const PlayerRecord&)>& each) {
  ZQLOADTEAM::LoadEachTeamInUseInSlotOne(p, [&](int t) {
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& player = p.teamSlots.Player(kEachTeamSlot, place);
      if (player.TeamNumber == t) each(t, player);
    }
  });
}

// The start of a player's line: position, names, and the team's abbreviation at column 30.
numtext::PrintLine PlayerLineStart(const Program& p, int team, const PlayerRecord& player) {
  const int position = player.PrimaryPosition;
  numtext::PrintLine line;
  line << numtext::RightField(position <= 5 ? p.settings.PositionAbbrev[Ix(position)] : "", 2) << " "
       << player.FirstName.trimmed() << " " << player.LastName.trimmed();
  line.tab(30) << p.league.Teams[Ix(team)].Abbreviation.str();
  return line;
}

// The return date from column 35: the month's name and the day with one leading blank.
void ReturnDate(const Program& p, numtext::PrintLine& line, const PlayerRecord& player) {
  const int month = player.InjuryReturnMonth;
  line.tab(35) << (month <= 12 ? p.phrases.MonthNames[Ix(month)] : "")
               << numtext::Str(player.InjuryReturnDay);
}

}  // namespace

std::vector<std::string> WindowInjuryLines(Program& p) {
  std::vector<std::string> lines{LeagueNameOf(p) + " Injuries", ""};
  ForEachTeamPlayer(p, [&](int t, const PlayerRecord& player) {
    if (player.InjuryReturnMonth == 0) return;
    numtext::PrintLine line = PlayerLineStart(p, t, player);
    ReturnDate(p, line, player);
    lines.push_back(line.str());
  });
  return lines;
}

}  // namespace ZQLEAGUEREPORTS

namespace ZQMAINMENU {

std::vector<std::string> InjuryReportLines(Program& p) {
  using ZQLEAGUEREPORTS::PlayerLineStart;
  std::vector<std::string> lines{ZQLEAGUEREPORTS::LeagueNameOf(p) + " Injuries", ""};
  ZQLEAGUEREPORTS::ForEachTeamPlayer(p, [&](int t, const PlayerRecord& player) {
    if (player.InjuryReturnMonth == 0) return;
    numtext::PrintLine line = PlayerLineStart(p, t, player);
    ZQLEAGUEREPORTS::ReturnDate(p, line, player);
    if (player.InjuryQuestionable == 1) line << "?";
    if (player.InjuryType > 0 && player.InjuryType < p.settings.InjuryNames.size())
      line.tab(50) << p.settings.InjuryNames[player.InjuryType];
    lines.push_back(line.str());
  });
  lines.emplace_back();
  ZQLEAGUEREPORTS::ForEachTeamPlayer(p, [&](int t, const PlayerRecord& player) {
    const int games = player.SuspensionGames;
    if (games == 0) return;
    numtext::PrintLine line = PlayerLineStart(p, t, player);
    line.tab(35) << "Suspended " << std::to_string(games) << (games == 1 ? " Game" : " Games");
    lines.push_back(line.str());
    lines.emplace_back();
  });
  return lines;
}

}  // namespace ZQMAINMENU
