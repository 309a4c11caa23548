#include "engine/lineups/coaching_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/scripted_prompts.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;

std::vector<unsigned char> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Int16At(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::int16_t>(b.at(at) | (b.at(at + 1) << 8));
}

class CoachingExportTest : public FixtureLeagueTest {
 protected:
  void SetUp() override {
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.teamSlots.CurrentTeam = 1;
    p.league.Teams[1].City = "Lakeside";
  }
};

TEST_F(CoachingExportTest, TheCoachingFileHoldsThePlanAndThePlayersCopiesAtTheirOffsets) {
  for (int pl = 1; pl <= 30; ++pl) player(Side::Visitor, pl).DepthRank[5] = 0;
  PlayerRecord& a = player(Side::Visitor, 3);
  a.Rotation(2, 7) = 4;  // period 2, row 7, position 4
  a.DepthRank[5] = 6;    // starter at center
  a.ShotSelection[4] = 5;
  a.SpecialLineups[6] = 2;
  a.PreferredPositions[3] = 1;
  a.UsageMinutes = 33;
  a.DontPlayWhenTired = 1;
  player(Side::Visitor, 4).DepthRank[5] = 5;
  player(Side::Visitor, 4).Availability = 99;
  p.teamSlots.DailyLineups[1 * TeamSlots::kPlacesPerSlot + 3].InactiveDates[2] = 1234;
  p.roster.HighlightedPlayer = 2;
  const std::string path = ZQROSTER::ExportGamePlan(p, TeamSlot{1}, 1);
  EXPECT_EQ(path, base::JoinPath(p.folders.LeagueFolder, "Lakeside.coa"));
  EXPECT_EQ(p.roster.HighlightedPlayer, 31);  // no player highlighted after the export
  const std::vector<unsigned char> b = FileBytes(path);
  ASSERT_GE(b.size(), 12024u);
  EXPECT_EQ(Int16At(b, 2), 1);
  EXPECT_EQ(b[4 + 3], 99);                                           // inactive mark of place 4
  EXPECT_EQ(b[56 + (2 - 1) + 5 * (7 - 1) + 100 * (4 - 1)], 3);       // rotation cell
  EXPECT_EQ(b[556 + (5 - 1) + 5 * (6 - 1)], 3);                      // depth: center, rank 6
  EXPECT_EQ(b[556 + (5 - 1) + 5 * (5 - 1)], 4);                      // depth: center, rank 5
  EXPECT_EQ(b[586 + (3 - 1) + 30 * (4 - 1)], 5);                     // three preference
  EXPECT_EQ(b[3222 + (3 - 1) + 30 * (6 - 1)], 2);                    // defense lineup position
  EXPECT_EQ(b[3523 + (3 - 1) + 30 * (3 - 1)], 1);                    // preferred position 3
  EXPECT_EQ(b[3733 + (3 - 1)], 33);                                  // preferred minutes
  EXPECT_EQ(b[3835 + (3 - 1)], 1);                                   // don't play when tired
  EXPECT_EQ(Int16At(b, 4014 + 2 * ((3 - 1) + 30 * (2 - 1))), 1234);  // daily availability
  auto* prompts = dynamic_cast<base::ScriptedPrompts*>(p.prompts.get());
  ASSERT_NE(prompts, nullptr);
  EXPECT_EQ(prompts->Messages().back(),
            "The file Lakeside.coa has been saved in the folder " + p.folders.LeagueFolder);
}

// The file is the trimmed team name followed by ".coa", one file in the league folder: a folder
// separator in the name becomes "_"; an empty or dotted name is a plain file name all the same.
TEST_F(CoachingExportTest, TheFileIsTheTeamNameAndStaysOneFileInTheLeagueFolder) {
  const struct {
    const char* city;
    const char* file;
  } cases[] = {{"../Up/Down", ".._Up_Down.coa"}, {"", ".coa"}, {".", "..coa"}, {"..", "...coa"}};
  for (const auto& c : cases) {
    p.league.Teams[1].City = c.city;
    const std::string path = ZQROSTER::ExportGamePlan(p, TeamSlot{1}, 1);
    EXPECT_EQ(path, base::JoinPath(p.folders.LeagueFolder, c.file)) << c.city;
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << c.city;
  }
}

}  // namespace
