#include "league/organisation/move_team.h"

#include "base/index.h"
#include "base/numtext.h"
#include "base/rollback_journal.h"
#include "league/transactions/all_or_nothing.h"
#include "league/transactions/transactions_window.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "storage/records/player_record.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQMOVETEAM {

namespace {

using base::Ix;

void Renumber(ScheduleGameRecord& game, int from, int to) {
  for (Side side : kSides)
    if (game.Teams[SideNumber(side)] == from) game.Teams[SideNumber(side)] = static_cast<std::int16_t>(to);
}

}  // namespace

std::string FrameCaption(const Program& p, int movingTeam) {
  const std::string name =
      movingTeam >= 0 && movingTeam < kTeamNumbers ? p.league.Teams[Ix(movingTeam)].City.rtrimmed() : "";
  return "Move " + name + " to where?";
}

int SlotOfLine(const Program& p, int line) {
  if (line < 0 || line >= kListLines) return 0;
  return p.league.DivisionTeamSlots[Ix(line + 1)];
}

std::vector<std::string> ListLines(const Program& p) {
  std::vector<std::string> lines;
  lines.reserve(kListLines);
  for (int line = 0; line < kListLines; ++line) {
    const int slot = SlotOfLine(p, line);
    const int division = line / 20 + 1;
    const std::string label = numtext::Right("  Div-" + numtext::CStr(division), 6);
    const std::string team = slot >= 1 && slot <= kLeagueTeams ? p.league.Teams[Ix(slot)].City.trimmed() : "";
    lines.push_back(label + " " + p.league.LeagueRules.DivisionNames[division].trimmed() + "-" + team);
  }
  return lines;
}

bool List1_DblClick(Program& p, int movingTeam, int line) {
  const int target = SlotOfLine(p, line);
  if (target < 1 || target > kLeagueTeams || movingTeam < 1 || movingTeam > kLeagueTeams) return false;
  if (p.league.Teams[Ix(target)].InUse == 1) {
    p.prompts->Message("This spot is not available!", "This spot is not available!");
    return false;
  }
  const std::string question = "Move " + p.league.Teams[Ix(movingTeam)].City.rtrimmed() + "?";
  if (!p.prompts->AskYesNo(question, question)) return false;

  TeamSlots& ts = p.teamSlots;
  const TeamSlots slotsBefore = ts;
  const std::optional<std::string> failure = ZqTransactions::WriteAllOrNothing(
      p, "The team could not be moved", "the move", [&](base::RollbackJournal&) {
        ZQLOAD::LoadSchedule(p);
        for (int g = 1; g <= p.league.ScheduleCount; ++g)
          Renumber(p.league.Schedule[Ix(g)], movingTeam, target);
        ZQLOAD::LoadScores(p);
        for (int r = 1; r <= p.league.ResultCount; ++r) Renumber(p.league.Results[Ix(r)], movingTeam, target);
        ts.SlotTeam[TeamSlot{1}] = static_cast<std::int16_t>(movingTeam);
        ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, movingTeam);
        for (int place = 1; place <= 30; ++place) {
          PlayerRecord& player = ts.Player(TeamSlot{1}, place);
          if (player.TeamNumber == movingTeam) player.TeamNumber = static_cast<std::int16_t>(target);
        }
        // The record and the game plan go with the team to its new number; the team's save there
        // writes both with its players.
        TeamRecord& moved = p.league.Teams[Ix(target)];
        moved = p.league.Teams[Ix(movingTeam)];
        ts.GamePlans.at(Ix(target)) = ts.GamePlans.at(Ix(movingTeam));
        ts.SlotTeam[TeamSlot{1}] = static_cast<std::int16_t>(target);
        ZQLOADTEAM::SaveTeam(p, TeamSlot{1}, target);
        TeamRecord& old = p.league.Teams[Ix(movingTeam)];
        for (int place = 1; place <= 30; ++place) old.Roster[place] = 0;
        old.InUse = 0;
        old.ArenaName.set("");
        old.City.set("");
        old.Nickname.set("");
        old.Abbreviation.set("");
        old.Coach.set("");
        ZQLOAD::SaveAllTeams(p);
        ZQLOAD::LoadAllTeams(p);
        ZQLOAD::SaveSchedule(p);
        ZQLOAD::SaveScores(p);
      });
  if (failure) {
    ts = slotsBefore;
    try {
      ZQLOAD::LoadAllTeams(p);
    } catch (const std::exception&) {
    }
    p.prompts->Message(*failure, "Move Team");
    return false;
  }
  // The emptied old slot stays current in slot 1, where the organisation window takes it up again.
  ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p, movingTeam);
  ts.SlotTeam[TeamSlot{1}] = static_cast<std::int16_t>(movingTeam);
  return true;
}

}  // namespace ZQMOVETEAM
