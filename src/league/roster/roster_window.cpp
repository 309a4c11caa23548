#include "league/roster/roster_window.h"

#include <exception>

#include "base/index.h"
#include "program/program.h"
#include "storage/setup_file.h"
#include "teams/team_loader.h"

namespace ZQROSTER {

namespace {

using base::Ix;

// SlotTeam(SlotIndex) = CurrentTeam and, with no game in progress, the team saved. False when the save
// failed (reported; the save puts the league files back as they were).
bool KeepAndSaveTeam(Program& p) {
  TeamSlots& ts = p.teamSlots;
  if (ts.SlotIndex < 0 || ts.SlotIndex >= TeamSlots::kSlotCount) return true;
  ts.SlotTeam[Ix(ts.SlotIndex)] = static_cast<std::int16_t>(ts.CurrentTeam);
  if (p.session.flags.GameInProgress) return true;
  try {
    ZQLOADTEAM::SaveTeam(p);
  } catch (const std::exception& e) {
    p.prompts->Message(e.what(), "Roster");
    return false;
  }
  return true;
}

}  // namespace

std::string RosterLimitQuestion(const Program& p) {
  const GameFlags& f = p.session.flags;
  const int limit = p.league.LeagueRules.RosterLimit;
  if (!f.GameInProgress || f.GameType == GameType::Exhibition || limit == 0) return "";
  const int slot = p.teamSlots.SlotIndex;
  if (slot < 0 || slot >= static_cast<int>(p.session.lineups.ActivePlayerCount.size())) return "";
  const int active = p.session.lineups.ActivePlayerCount[Ix(slot)];
  if (active <= limit) return "";
  const int team = p.teamSlots.SlotTeam[Ix(slot)];
  const std::string name = team >= 0 && team < static_cast<int>(p.league.Teams.size())
                               ? p.league.Teams[Ix(team)].City.trimmed()
                               : "";
  return name + " is " + std::to_string(active - limit) + " Over The Roster Limit. Continue?";
}

bool OkCommand_Click(Program& p, int currentTab) {
  const std::string question = RosterLimitQuestion(p);
  if (!question.empty() && !p.prompts->AskYesNo(question, "Continue?")) return false;
  p.settings.QXsetup.RosterTab = static_cast<std::uint8_t>(currentTab);
  ZQLOAD::SaveSetup(p);
  return KeepAndSaveTeam(p);
}

void Form_QueryUnload(Program& p) { KeepAndSaveTeam(p); }

}  // namespace ZQROSTER
