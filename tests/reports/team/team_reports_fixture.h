// The fixture league opened for the team reports window's logic: its teams and players edited in their
// files, then the window made and activated as the main window opens it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "reports/team/team_reports_window.h"
#include "reports/team/team_stat_grid.h"
#include "storage/builtin_phrases.h"
#include "storage/records/game_plan_record.h"
#include "support/fixture_league.h"

namespace team_reports_test {

class TeamReportsFixture : public fixture_league::FixtureLeagueTest {
 protected:
  TeamReportsFixture() {
    // The window saves the settings: into a program folder of the test's own, not the shipped data's.
    p.folders.ProgramFolder = base::JoinPath(root.path(), "program");
    std::filesystem::create_directories(p.folders.ProgramFolder);
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    ZQLOAD::FillMonthNames(p.phrases);
  }

  // Rewrites player `place` of team `team` in the player file.
  void EditPlayer(int team, int place, const std::function<void(PlayerRecord&)>& edit) {
    base::RecordFile players(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength);
    PlayerRecord pl{};
    const int id = fixture_league::PlayerId(team, place);
    players.readRecord(id, pl);
    edit(pl);
    players.writeRecord(id, pl);
  }
  void EditTeam(int team, const std::function<void(TeamRecord&)>& edit) {
    base::RecordFile teams(base::JoinPath(p.folders.LeagueFolder, kTeamFileName), kTeamRecordLength);
    TeamRecord t{};
    teams.readRecord(team, t);
    edit(t);
    teams.writeRecord(team, t);
  }
  void EditGamePlan(int team, const std::function<void(GamePlanRecord&)>& edit) {
    base::RecordFile plans(base::JoinPath(p.folders.LeagueFolder, kGamePlanFileName), kGamePlanRecordLength);
    GamePlanRecord plan{};
    plans.readRecord(team, plan);
    edit(plan);
    plans.writeRecord(team, plan);
  }

  // The window made and shown from the main window.
  void Open() {
    w.Form_Load();
    p.teamReports.TeamReportsSkipActivate = 0;
    w.Form_Activate();
  }
  // The list line of the team named `city`; -1 when none.
  int LineOf(int team) const {
    const auto& listed = w.ListedTeams();
    for (std::size_t i = 1; i < listed.size(); ++i)
      if (listed[i] == team) return static_cast<int>(i) - 1;
    return -1;
  }
  // Team `team` chosen in the list, on tab `tab`.
  void Show(int team, int tab) {
    w.SSTab1_Click(tab);
    w.TeamList_Click(LineOf(team));
  }
  const ZQTEAMREPORTS::GridModel& grid() const { return w.view().Grid; }
  // The row of the statistics grid that shows player `place`; -1 when none.
  int RowOf(int place) const {
    for (int r = 1; r < grid().Rows(); ++r)
      if (grid().At(r, 0) == std::to_string(place)) return r;
    return -1;
  }
  std::string Cell(int place, int col) const { return grid().At(RowOf(place), col); }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }

  ZQTEAMREPORTS::Window w{p};
};

}  // namespace team_reports_test
