// The fixture league as a test fixture: a Program on a temporary folder holding the four-team 2016
// league (support/fixture_league_files.h), opened with team `visitor` in slot 1 and `home` in slot 2.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/flow/game_tools.h"
#include "support/build_folders.h"
#include "support/fixture_league_files.h"
#include "support/temp_folder.h"

namespace fixture_league {

// Sets the game up with each side's first five places on court and plays it to its end, the step the
// test set as the flow's play step running each possession step; the step is taken off after.
inline void PlayWithTheFirstFives(Program& p) {
  ZQGAMETOOLS::SetupGame(p);
  for (Side side : kSides) {
    for (int j = 1; j <= 5; ++j) p.session.game.OnCourt[side][j] = j;
  }
  ZQGAMETOOLS::StartGame(p);
  p.session.flow.RunPlayStep = nullptr;
}

class FixtureLeagueTest : public ::testing::Test {
 protected:
  explicit FixtureLeagueTest(int visitor = 1, int home = 2) {
    const std::string league = base::JoinPath(root.path(), "Fixture League");
    std::filesystem::create_directories(league);
    OpenFixtureLeague(p, OwnProgramFolder(), league, visitor, home);
  }

  // A program folder of the test's own, its shipped files linked from the build's: what a test's windows
  // and connections write there (the settings file, the head-to-head record file) stays with the test.
  std::string OwnProgramFolder(const std::string& name = "Own Program") {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(root.path()) / name;
    fs::create_directories(folder);
    for (const fs::directory_entry& e : fs::directory_iterator(testsupport::DataDir()))
      fs::create_symlink(e.path(), folder / e.path().filename());
    return folder.string();
  }

  PlayerRecord& player(Side side, int place) { return p.teamSlots.Player(side, place); }
  TeamRecord& teamOf(Side side) {
    return p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side]));
  }

  testsupport::TempFolder root;
  Program p;
};

}  // namespace fixture_league
