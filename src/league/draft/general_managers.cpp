#include "league/draft/general_managers.h"

#include <algorithm>
#include <cstdint>

#include "league/transactions/teams_by_name.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/draft_files.h"

namespace ZQDRAFTGENERALMANAGERS {

namespace {
bool LeagueTeam(int team) { return team >= 1 && team <= kLeagueTeams; }
}  // namespace

std::vector<int> Activate(Program& p) {
  ZQLOAD::LoadDraftFiles(p);
  return ZqTransactions::TeamsByName(p);
}

TeamView ShowTeam(const Program& p, int team) {
  TeamView v;
  if (!LeagueTeam(team)) return v;
  const DraftSettingsRecord& s = p.sideFiles.DraftSettings.at(1);
  const TeamRecord& record = p.league.Teams.at(static_cast<std::size_t>(team));
  v.option = s.GeneralManagers(team, 0) == 1 ? 2 : 1;
  v.name = record.City.rtrimmed();
  v.managerCaption = v.name + " General Manager";
  v.preferencesCaption = v.name + " Preferences";
  v.textColor = record.HomeBackColor;
  v.backColor = record.HomeForeColor;
  for (int k = 1; k <= 4; ++k)
    v.preferences[static_cast<std::size_t>(k)] = std::min<int>(s.GeneralManagers(team, k), 10);
  return v;
}

void ChooseManager(Program& p, int team, int option) {
  if (LeagueTeam(team) && (option == 1 || option == 2))
    p.sideFiles.DraftSettings.at(1).GeneralManagers(team, 0) = static_cast<std::uint8_t>(option - 1);
}

void SetPreference(Program& p, int team, int k, int value) {
  if (LeagueTeam(team) && k >= 1 && k <= 4)
    p.sideFiles.DraftSettings.at(1).GeneralManagers(team, k) =
        static_cast<std::uint8_t>(std::clamp(value, 0, 10));
}

void SetAllManagers(Program& p, const std::vector<int>& teams, int manager) {
  for (int team : teams)
    if (LeagueTeam(team))
      p.sideFiles.DraftSettings.at(1).GeneralManagers(team, 0) = static_cast<std::uint8_t>(manager);
}

}  // namespace ZQDRAFTGENERALMANAGERS
