#include "league/roster/roster_window.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include "base/index.h"
#include "engine/setup/roster_changes.h"
#include "league/roster/roster_display.h"
#include "program/program.h"
#include "storage/setup_file.h"
#include "teams/team_loader.h"

namespace ZQROSTER {

namespace {

using base::Ix;

// SlotTeam(slot) = team and, with no game in progress, the team saved. False when the save failed
// (reported; the save puts the league files back as they were).
bool KeepAndSaveTeam(Program& p, TeamSlot slot, int team) {
  if (!slot.InRange()) return true;
  p.teamSlots.SlotTeam[slot] = static_cast<std::int16_t>(team);
  if (p.session.flags.GameInProgress) return true;
  try {
    ZQLOADTEAM::SaveTeam(p, slot, team);
  } catch (const std::exception& e) {
    p.prompts->Message(e.what(), "Roster");
    return false;
  }
  return true;
}

}  // namespace

void LeaveSlotAndTeam(Program& p, const RosterTeam& shown) {
  p.teamSlots.SlotIndex = shown.Slot;
  p.teamSlots.CurrentTeam = shown.Team;
}

std::string RosterLimitQuestion(const Program& p, TeamSlot slot) {
  const GameFlags& f = p.session.flags;
  const int limit = p.league.LeagueRules.RosterLimit;
  if (!f.GameInProgress || f.GameType == GameType::Exhibition || limit == 0) return "";
  if (!slot.InRange()) return "";
  const int active = p.session.lineups.ActivePlayerCount[slot];
  if (active <= limit) return "";
  const int team = p.teamSlots.SlotTeam[slot];
  const std::string name = team >= 0 && team < static_cast<int>(p.league.Teams.size())
                               ? p.league.Teams[Ix(team)].City.trimmed()
                               : "";
  return name + " is " + std::to_string(active - limit) + " Over The Roster Limit. Continue?";
}

bool OkCommand_Click(Program& p, TeamSlot slot, int team, int currentTab) {
  const std::string question = RosterLimitQuestion(p, slot);
  if (!question.empty() && !p.prompts->AskYesNo(question, "Continue?")) return false;
  p.settings.QXsetup.RosterTab = static_cast<std::uint8_t>(currentTab);
  ZQLOAD::SaveSetup(p);
  return KeepAndSaveTeam(p, slot, team);
}

void Form_QueryUnload(Program& p, TeamSlot slot, int team) { KeepAndSaveTeam(p, slot, team); }

std::optional<RosterTeam> TeamList_Click(Program& p, TeamSlot slot, int team, int listIndex) {
  if (p.session.flags.GameInProgress) return std::nullopt;
  const std::vector<int>& teams = p.roster.TeamListTeams;
  if (listIndex < 0 || listIndex >= static_cast<int>(teams.size())) return std::nullopt;
  try {
    ZQLOADTEAM::SaveTeam(p, slot, team);
  } catch (const std::exception& e) {
    p.prompts->Message(e.what(), "Roster");
    return std::nullopt;
  }
  // The window goes on with the chosen team in slot 1.
  const RosterTeam chosen{TeamSlot{1}, teams[Ix(listIndex)]};
  p.teamSlots.SlotTeam[chosen.Slot] = static_cast<std::int16_t>(chosen.Team);
  ZQLOADTEAM::LoadTeam(p, chosen.Slot, chosen.Team);
  LeaveSlotAndTeam(p, chosen);
  p.roster.SelectedPlayer = 0;
  return chosen;
}

int Form_Activate(Program& p) {
  if (!p.session.flags.GameInProgress) setup::ClearInGameInjuries(p);
  return LastRosterTab(p);
}

void DisplayCheck_Click(Program& p, bool checked) {
  p.settings.QXsetup.RosterDisplayOption = checked ? 1 : 0;
  ZQLOAD::SaveSetup(p);
}

void PhotosCheck_Click(Program& p, bool checked) {
  p.settings.QXsetup.RosterPhotos = checked ? 1 : 0;
  ZQLOAD::SaveSetup(p);
}

std::vector<std::string> EncyclopediaListNames(const Program& p) {
  std::vector<std::string> names;
  for (int k = 1; k <= 10; ++k) names.push_back(p.settings.QXsetup.EncName[k].str());
  return names;
}

int EncyclopediaListIndex(const Program& p) { return p.settings.QXsetup.CurrentEncyclopedia - 1; }

void EncyclopediaList_Click(Program& p, int listIndex) {
  if (listIndex < 0 || listIndex > 9) return;
  p.settings.QXsetup.CurrentEncyclopedia = static_cast<std::uint8_t>(listIndex + 1);
  ZQLOAD::SaveSetup(p);
}

void DEFAULTRATINGS_Click(Program& p, const RosterTeam& shown, const std::function<void()>& showGenerator) {
  LeaveSlotAndTeam(p, shown);
  showGenerator();
  LeaveSlotAndTeam(p, shown);
}

void RosterGrid_Click(Program& p, int row) {
  const int k = row + 1;
  p.roster.SelectedPlayer =
      k >= 1 && k <= p.roster.RosterRowCount && k < static_cast<int>(p.roster.RosterOrder.size())
          ? p.roster.RosterOrder[Ix(k)]
          : std::int16_t{0};
  // The situational lineups grid enters the highlighted player.
  p.roster.HighlightedPlayer = p.roster.SelectedPlayer;
}

void SSTab1_MouseUp(Program& p, int tabIndex) {
  if (tabIndex < 0 || tabIndex > 255) return;
  p.settings.QXsetup.RosterTab = static_cast<std::uint8_t>(tabIndex);
  ZQLOAD::SaveSetup(p);
}

}  // namespace ZQROSTER
