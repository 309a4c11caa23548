// A Program on a temporary home folder with the shipped data installed in its program folder and the
// settings loaded, as the program starts; prompts are scripted.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "folders/program_folders.h"
#include "program/program.h"
#include "storage/records/setup_record.h"
#include "storage/setup_file.h"
#include "support/build_folders.h"
#include "support/temp_folder.h"

namespace folders_test {

class FoldersTest : public ::testing::Test {
 protected:
  FoldersTest() {
    ZQMAINMENU::SetUpFolders(p, home.path(), testsupport::DataDir());
    ZQMAINMENU::InstallShippedData(p);
    auto owned = std::make_unique<base::ScriptedPrompts>();
    prompts = owned.get();
    p.prompts = std::move(owned);
    ZQLOAD::LoadSetup(p);
  }

  std::string season(const std::string& name) const { return base::JoinPath(p.folders.SeasonsFolder, name); }

  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The last league folder as the settings file keeps it.
  std::string StoredLastLeague() const {
    SetupRecord r{};
    base::RecordFile(base::JoinPath(p.folders.ProgramFolder, kSetupFileName), kSetupRecordLength)
        .readRecord(1, r);
    return r.LastLeagueFolder.rtrimmed();
  }

  testsupport::TempFolder home;
  Program p;
  base::ScriptedPrompts* prompts = nullptr;
};

}  // namespace folders_test
