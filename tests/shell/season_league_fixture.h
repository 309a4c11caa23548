// A Program on a temporary home folder with league folders in its seasons folder, each holding a team
// file with one team and a rules file that names the league.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "folders/program_folders.h"
#include "program/program.h"
#include "storage/records/rules_record.h"
#include "storage/records/setup_record.h"
#include "storage/records/team_record.h"
#include "storage/setup_file.h"
#include "support/temp_folder.h"

namespace season_test {

class SeasonLeagueTest : public ::testing::Test {
 protected:
  SeasonLeagueTest() {
    ZQMAINMENU::SetUpFolders(*p, home.path(), "");
    auto prompts = std::make_unique<base::ScriptedPrompts>();
    scripted = prompts.get();
    p->prompts = std::move(prompts);
    ZQLOAD::LoadSetup(*p);  // as the start-up does, before any league is chosen
  }

  std::string LeaguePath(const std::string& name) const {
    return base::JoinPath(p->folders.SeasonsFolder, name);
  }

  // A league folder with team 1 (a pro team of 2019) and rules naming the league `leagueName`.
  std::string MakeLeague(const std::string& name, const std::string& leagueName) const {
    return MakeLeagueAt(LeaguePath(name), leagueName);
  }
  std::string MakeLeagueAt(const std::string& folder, const std::string& leagueName) const {
    base::EnsureFolder(folder);
    TeamRecord team{};
    team.SeasonYear = 2019;
    team.TeamType.set("P");
    base::RecordFile(base::JoinPath(folder, kTeamFileName), kTeamRecordLength).writeRecord(1, team);
    RulesRecord rules{};
    rules.LeagueName.set(leagueName);
    base::RecordFile(base::JoinPath(folder, kRulesFileName), kRulesRecordLength).writeRecord(1, rules);
    return folder;
  }

  // The last league folder as the settings file keeps it.
  std::string StoredLastLeague() const {
    SetupRecord r{};
    base::RecordFile(base::JoinPath(p->folders.ProgramFolder, kSetupFileName), kSetupRecordLength)
        .readRecord(1, r);
    return r.LastLeagueFolder.rtrimmed();
  }

  testsupport::TempFolder home;
  std::unique_ptr<Program> p = std::make_unique<Program>();
  base::ScriptedPrompts* scripted = nullptr;
};

}  // namespace season_test
