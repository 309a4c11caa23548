#include "exchange/import/team_details_import.h"

#include <vector>

#include "base/index.h"
#include "exchange/import/other_league.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "teams/team_loader.h"

namespace ZqImportTeamColorsNicknamesLogos {

std::string CurrentLeagueCaption(const Program& p) { return " " + p.folders.LeagueFolder + " "; }

std::string ImportQuestion(const std::string& folder) { return "Import from " + folder; }

int ImportTeamDetails(Program& p, const std::string& folder) {
  const std::vector<TeamRecord> other = exchange_import::ReadLeagueTeams(folder);
  TeamSlots& t = p.teamSlots;
  int matched = 0;
  for (int team = 1; team <= kLeagueTeams; ++team) {
    if (p.league.Teams.at(base::Ix(team)).City.trimmed().empty()) continue;
    t.SlotTeam[TeamSlot{1}] = static_cast<std::int16_t>(team);
    ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, team);
    TeamRecord& r = p.league.Teams.at(base::Ix(team));
    const std::string name = r.City.trimmed();
    bool any = false;
    for (int o = 1; o <= kLeagueTeams; ++o) {
      const TeamRecord& from = other[base::Ix(o)];
      if (from.City.trimmed() != name) continue;
      any = true;
      r.Nickname = from.Nickname;
      r.Abbreviation = from.Abbreviation;
      r.RoadBackColor = from.RoadBackColor;
      r.RoadForeColor = from.RoadForeColor;
      r.ThirdColor = from.ThirdColor;
      r.HomeBackColor = from.HomeBackColor;
      r.HomeForeColor = from.HomeForeColor;
      r.LogoFile = from.LogoFile;
    }
    if (any) ++matched;
    ZQLOADTEAM::SaveTeam(p, TeamSlot{1}, team);
  }
  return matched;
}

}  // namespace ZqImportTeamColorsNicknamesLogos
