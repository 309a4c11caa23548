#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "cards/playercard/player_card.h"
#include "program/program.h"
#include "storage/report_output/report_kind.h"
#include "support/recording_report_windows.h"
#include "support/temp_folder.h"

namespace {

using namespace ZQPLAYERCARD;

class PlayerReportTest : public ::testing::Test {
 protected:
  PlayerReportTest() {
    p.folders.LeagueFolder = folder.path() + "/";
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    p.teamSlots.SlotIndex = Side::Visitor;
    p.roster.SelectedPlayer = 2;
    PlayerRecord& r = p.teamSlots.Player(Side::Visitor, 2);
    r.LastName.set("Smith");
    r.BaseYear = 2013;
    r.PrimaryPosition = 1;
  }
  CardView View() {
    const auto v = DisplayPlayer(p, card, Side::Visitor, 0);
    EXPECT_TRUE(v);
    return v ? *v : CardView{};
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }

  testsupport::TempFolder folder;
  Program p;
  Card card;
};

TEST_F(PlayerReportTest, TheReportWritesTheCardsGridsRowByRow) {
  const std::vector<std::string> lines = PlayerReportLines(p, View(), Side::Visitor, 2);
  // A blank first name leaves two blanks before the last name.
  EXPECT_EQ(lines[0], "2013-2014  Smith(Free Agent)   PG");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].substr(0, 16), "   Season     G ");
  EXPECT_EQ(lines[6].substr(0, 16), " Game Avg   Min ");
  // No replay games: no special statistics, two empty lines before the ratings.
  std::size_t ratings = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == "Ratings") ratings = i;
  ASSERT_GT(ratings, 2u);
  EXPECT_EQ(lines[ratings - 1], "");
  EXPECT_EQ(lines[ratings - 2], "");
  EXPECT_EQ(lines[ratings + 1].substr(0, 9), "Offense 0");
  EXPECT_EQ(lines[ratings + 1].size(), 32u);  // row 10, a spacer, on the right
  EXPECT_EQ(lines[ratings + 2].substr(0, 7), "Inside ");
  EXPECT_EQ(lines[ratings + 2].substr(31, 11), "Durability ");
}

TEST_F(PlayerReportTest, AReportFileThatCannotBeWrittenIsToldAndNotRouted) {
  auto& windows = testsupport::RecordReports(p);
  const CardView v = View();
  EXPECT_TRUE(ViewPrintPlayerReport(p, v, Side::Visitor, 2));
  EXPECT_EQ(windows.calls.front(), "viewer PLAYERREPORT");
  const std::size_t calls = windows.calls.size();
  p.folders.LeagueFolder = folder.file("missing") + "/";
  EXPECT_FALSE(ViewPrintPlayerReport(p, v, Side::Visitor, 2));
  EXPECT_EQ(windows.calls.size(), calls);
  ASSERT_FALSE(prompts().Messages().empty());
  EXPECT_NE(prompts().Messages().back().find("could not be written"), std::string::npos);
  EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "");
}

}  // namespace
