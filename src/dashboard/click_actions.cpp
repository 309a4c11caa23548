#include "dashboard/click_actions.h"

#include <algorithm>

#include "base/index.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQMAINMENU {

namespace {

using base::Ix;

bool InLabels(int index) { return index >= 1 && index <= NewsLabels::kLabels; }

}  // namespace

void LeaveDashboardTeam(Program& p, int team) { ZQLOADTEAM::LeaveCurrentTeam(p, team); }

void LeaveDashboardTeamInSlotOne(Program& p, int team) {
  TeamSlots& slots = p.teamSlots;
  LeaveDashboardTeam(p, team);
  slots.SlotIndex = kDashboardTeamSlot;
  slots.SlotTeam[kDashboardTeamSlot] = static_cast<std::int16_t>(team);
}

void OpenTeamRoster(Program& p, int team, const DashboardWindows& windows) {
  LeaveDashboardTeamInSlotOne(p, team);
  ZQLOADTEAM::LoadTeam(p, kDashboardTeamSlot, team);
  if (windows.ShowRoster) windows.ShowRoster(p);
}

bool OpenPlayerCard(Program& p, int player, const DashboardWindows& windows, const char* scratchFile) {
  if (player == 0) return false;
  if (player < 0 || player > kAllPlayersLimit) return true;  // no player record: nothing to show
  auto& all = p.league.AllPlayers;
  if (all.size() < Ix(player) + 1) all.resize(Ix(player) + 1);
  // The card shows the player as the file holds him now; a missing file is not created.
  const std::string path = base::ExistingPath(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName));
  if (!path.empty()) base::RecordFile(path, kPlayerRecordLength).readRecord(player, all[Ix(player)]);

  TeamSlots& slots = p.teamSlots;
  PlayerRecord& shown = slots.Player(kDashboardTeamSlot, 1);
  shown = all[Ix(player)];
  if (scratchFile && !p.folders.ProgramFolder.empty()) {
    try {
      base::RecordFile scratch(base::JoinPath(p.folders.ProgramFolder, scratchFile), kPlayerRecordLength);
      scratch.writeRecord(1, all[Ix(player)]);
      scratch.readRecord(1, shown);
    } catch (const base::FileError&) {
      // Kept (a): a scratch file that cannot be written would end the click in a crash; the card shows
      // the player copied directly.
    }
  }
  LeaveDashboardTeamInSlotOne(p, all[Ix(player)].TeamNumber);
  p.roster.SelectedPlayer = 1;
  slots.PlayerNicknames[kDashboardTeamSlot][1].clear();
  if (windows.ShowPlayerCard) windows.ShowPlayerCard(p);
  return true;
}

bool Llab_Click(Program& p, int index, const DashboardWindows& windows) {
  if (p.session.flags.GameInProgress || !InLabels(index)) return false;
  const NewsLabels& news = p.dashboard.News;
  switch (news.LlabKind[Ix(index)]) {
    case 1:
      OpenTeamRoster(p, news.LlabNumber[Ix(index)], windows);
      return true;
    case 2:
      return OpenPlayerCard(p, news.LlabNumber[Ix(index)], windows, kTempPlayerFileName);
    case 3: {
      // A copy: the box's own paint clears the label tables.
      const std::string boxFile = news.LlabBoxFile[Ix(index)];
      return windows.ShowClickedBox ? windows.ShowClickedBox(p, boxFile) : true;
    }
    default:
      return true;
  }
}

bool Slab_Click(Program& p, int index, const DashboardWindows& windows) {
  if (p.session.flags.GameInProgress) return false;
  if (InLabels(index) && p.dashboard.News.SlabKind[Ix(index)] == 1)
    OpenTeamRoster(p, p.dashboard.News.SlabTeam[Ix(index)], windows);
  return true;
}

namespace {

// The team of standings label `index`, 0 for none or out of range.
int StandingsRowTeam(const Program& p, int index) {
  const auto& rows = p.reports.StandingsRowTeams;
  if (index < 1 || index >= static_cast<int>(rows.size())) return 0;
  const int team = rows[Ix(index)];
  return team >= 1 && team <= kLeagueTeams ? team : 0;
}

}  // namespace

void StandingsLabel_Click(Program& p, int index, const DashboardWindows& windows) {
  if (p.session.flags.GameInProgress) return;
  if (const int team = StandingsRowTeam(p, index); team > 0) OpenTeamRoster(p, team, windows);
}

std::string StandingsLabel_MouseMove(Program& p, int index) {
  if (p.session.flags.GameInProgress) return "";
  const int team = StandingsRowTeam(p, index);
  if (team == 0) return "";
  LeaveDashboardTeam(p, team);
  return " Click To View " + p.league.Teams[Ix(team)].City.trimmed() + " Roster ";
}

}  // namespace ZQMAINMENU
