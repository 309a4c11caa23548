// A league of named teams in memory and in its team file, on a temporary folder, for the schedule
// generator and the schedule import.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "support/temp_folder.h"

namespace schedule_league {

class ScheduleLeagueTest : public ::testing::Test {
 protected:
  ScheduleLeagueTest() {
    p.folders.ProgramFolder = root.path();
    p.folders.LeagueFolder = root.path();
    p.league.SeasonYear = 2016;
  }

  // Teams `numbers` in use, named "Team <number>", written to the team file and loaded back.
  void useTeams(const std::vector<int>& numbers) {
    for (int t : numbers) {
      TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
      team.InUse = 1;
      team.City = "Team " + std::to_string(t);
      team.SeasonYear = 2016;
    }
    ZQLOAD::SaveAllTeams(p);
    ZQLOAD::LoadAllTeams(p);
  }
  // Teams first..first+count-1 of division d (the first twelve team numbers of each division).
  static std::vector<int> division(int d, int count) {
    std::vector<int> out;
    for (int j = 1; j <= count; ++j) out.push_back((d - 1) * 12 + j);
    return out;
  }

  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::string schedulePath() const { return ZQLOAD::ScheduleFilePath(p); }
  // Games in the schedule file: 200-byte slots, the last one's record of 198 bytes ending the file.
  std::uint64_t gamesInFile() const { return (base::FileLength(schedulePath()) + 2) / 200; }

  struct Tally {
    int home = 0;
    int away = 0;
  };
  // Home and away games of each team in the schedule table.
  std::map<int, Tally> tally() const {
    std::map<int, Tally> out;
    for (int g = 1; g <= p.league.ScheduleCount; ++g) {
      const ScheduleGameRecord& game = p.league.Schedule[static_cast<std::size_t>(g)];
      out[game.Teams[1]].away += 1;
      out[game.Teams[2]].home += 1;
    }
    return out;
  }

  testsupport::TempFolder root;
  Program p;
};

}  // namespace schedule_league
