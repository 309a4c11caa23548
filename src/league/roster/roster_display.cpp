#include "league/roster/roster_display.h"

#include <utility>

#include "base/index.h"
#include "engine/coach/general_manager.h"
#include "league/roster/roster_header.h"
#include "league/roster/roster_views.h"
#include "league/roster/roster_window.h"
#include "program/league_limits.h"
#include "program/program.h"

namespace ZQROSTER {

using base::Ix;

RosterScreenView DisplayRoster(Program& p, TeamSlot slot, int team, int tabIndex, const std::string& caption,
                               std::span<const int> powerRankOrder, const RosterLayout& layout) {
  RosterScreenView v;
  const SetupRecord& setup = p.settings.QXsetup;
  const bool teamOrHistory = caption == "Team" || caption == "History";
  v.DisplayAllChecked = setup.RosterDisplayOption != 0;
  // A stored value other than 0 or 1 shows checked, which the box's handler then stores as 1.
  if (setup.RosterDisplayOption > 1) DisplayCheck_Click(p, true);
  v.PhotosChecked = setup.RosterPhotos == 1;
  v.HeaderVisible = !teamOrHistory;
  v.PlaySpurtFrameVisible = caption == "Status";
  v.HistoryVisible = caption == "History";
  if (team >= 0 && team < static_cast<int>(p.league.Teams.size())) {
    const TeamRecord& t = p.league.Teams[Ix(team)];
    v.TeamListText = t.City.trimmed();
    v.Caption = v.TeamListText + " Roster";
    v.ForeColor = t.HomeForeColor;
    v.BackColor = t.HomeBackColor;
    v.ThirdColor = t.ThirdColor;
    v.ArenaLabel = t.ArenaName.trimmed();
    v.CoachLabel = t.Coach.trimmed();
  }
  v.RecordLine = RecordLine(p, team, powerRankOrder);
  v.TeamLabel = TeamLabelText(p, slot, team);
  v.RealTabCaption = RealTabCaption(p, team);

  // A slot of 0 is counted as slot 1, and the redraw goes on with slot 1.
  v.Slot = slot == TeamSlot{0} ? TeamSlot{1} : slot;
  ZqGeneralManager::CountRosterAndPayroll(p, v.Slot);
  ListRosterCandidates(p, v.Slot, team);
  const bool seasonColumn = ShowSeasonColumn(p, v.Slot, caption == "Info");
  if (caption == "Team") {
    v.Games = DisplayTeamGames(p, team);
    v.Ranks = DisplayRankGrid(p, team);
  }
  FillRosterGrid(p, v.Slot, team, v.Grid, tabIndex, ViewForCaption(caption), layout.WindowWidth,
                 seasonColumn);

  ZqGeneralManager::CountRosterAndPayroll(p, v.Slot);
  v.ActivePlayersLabel = ActivePlayersText(p, v.Slot, team);
  p.roster.PhotoBarSlots = static_cast<std::int16_t>(
      PhotoBarPlaces(layout.PhotoBoxWidth, layout.PhotoLabelWidth, layout.PhotoLabelLeft));
  p.roster.PhotoBarCount = 0;
  const bool noRow = v.Grid.NoPlayerRow();
  v.PhotoBoxVisible = tabIndex >= 0 && tabIndex <= 10 && v.PhotosChecked && !noRow;
  v.GridVisible = !noRow && !teamOrHistory;
  return v;
}

std::vector<std::string> FillTeamList(Program& p) {
  std::vector<std::pair<std::string, int>> named;
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const TeamRecord& rec = p.league.Teams[Ix(t)];
    if (rec.City.rtrimmed().empty()) continue;
    named.emplace_back(rec.City.trimmed(), t);
  }
  for (std::size_t i = 0; i < named.size(); ++i) {
    for (std::size_t j = i; j < named.size(); ++j) {
      if (named[i].first > named[j].first) std::swap(named[i], named[j]);
    }
  }
  std::vector<std::string> names;
  p.roster.TeamListTeams.clear();
  for (const auto& [name, t] : named) {
    if (p.league.Teams[Ix(t)].InUse != 1) continue;
    names.push_back(name);
    p.roster.TeamListTeams.push_back(t);
  }
  return names;
}

RosterMenuState ActivationMenus(const Program& p, int team) {
  RosterMenuState m;
  if (team >= 0 && team < static_cast<int>(p.teamSlots.GamePlans.size())) {
    m.AllowComputerGmChecked = p.teamSlots.GamePlans[Ix(team)].ActivateAdditionalPlayers != 0;
  }
  const bool inGame = p.session.flags.GameInProgress;
  const GameState& g = p.session.game;
  m.DailyLineups = !inGame;
  m.PlayerMenu = !inGame;
  m.PlayerEntries = !inGame;
  m.ActiveInactive = !inGame || (g.Period == 1 && g.GameClock == p.league.LeagueRules.MinutesPerPeriod * 600);
  m.PlayerUsage = !(inGame && p.session.flow.GameUnderway);
  m.TeamList = !inGame;
  return m;
}

int LastRosterTab(Program& p) {
  std::uint8_t& tab = p.settings.QXsetup.RosterTab;
  if (tab > kRosterTabCount - 1) tab = 0;
  return tab;
}

}  // namespace ZQROSTER
