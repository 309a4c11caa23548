#include <gtest/gtest.h>

#include <string>

#include "base/delimited_text.h"
#include "postgame/game_records.h"
#include "postgame/highlights.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"

namespace {

using fixture_league::FixtureLeagueTest;

TEST_F(FixtureLeagueTest, LastGameLinesTakeThePointsReboundsAssistsAndTheOpponentsName) {
  teamOf(Side::Home).City = "Kingdom of Rivertown";  // more than 15 characters
  StatLine& line = player(Side::Visitor, 1).Stats[kGameSet];
  line = StatLine{};
  line.FieldGoalsMade = 12;
  line.ThreesMade = 3;
  line.FreeThrowsMade = 5;
  line.Rebounds = 9;
  line.Assists = 4;
  // A player of another team left in the slot keeps his line.
  player(Side::Visitor, 2).TeamNumber = 3;
  player(Side::Visitor, 2).LastGamePoints = 77;
  ZQGAMEDONEMODULE::StoreLastGameLines(p);
  EXPECT_EQ(player(Side::Visitor, 1).LastGamePoints, 32);
  EXPECT_EQ(player(Side::Visitor, 1).LastGameRebounds, 9);
  EXPECT_EQ(player(Side::Visitor, 1).LastGameAssists, 4);
  EXPECT_EQ(player(Side::Visitor, 1).LastGameOpponent.str(), "Kingdom of Rive");
  EXPECT_EQ(player(Side::Visitor, 2).LastGamePoints, 77);
  EXPECT_EQ(player(Side::Home, 1).LastGameOpponent.trimmed(), teamOf(Side::Visitor).City.trimmed());
}

TEST_F(FixtureLeagueTest, HighlightsAreAppendedAsQuotedLinesWithTheirInnerQuotesAsTheyAre) {
  ZQGAMEDONEMODULE::AddHighlightLine(p, "Mar  5 ", "ATL Smith", " Injured");
  ZQGAMEDONEMODULE::AddHighlightLine(p, "Mar  5 ", "BOS Jones", " Scores 40, a \"career\" high");
  const std::string path = base::JoinPath(p.folders.LeagueFolder, ZQGAMEDONEMODULE::kHighlightsFileName);
  const auto bytes = record_bytes::ReadFileBytes(path);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text,
            "\"Mar  5 ATL Smith Injured\"\r\n"
            "\"Mar  5 BOS Jones Scores 40, a \"career\" high\"\r\n");
  base::DelimitedReader reader(text);
  std::string field;
  ASSERT_TRUE(reader.next(field));
  EXPECT_EQ(field, "Mar  5 ATL Smith Injured");
  // A game's lines go on in one append, as they would one by one.
  ZQGAMEDONEMODULE::AddHighlightLines(p, "Mar  6 ", {{"ATL Smith", " 30 Pts"}, {"BOS \"Jo\"", " Ejected"}});
  const auto more = record_bytes::ReadFileBytes(path);
  EXPECT_EQ(std::string(more.begin(), more.end()),
            text + "\"Mar  6 ATL Smith 30 Pts\"\r\n\"Mar  6 BOS \"Jo\" Ejected\"\r\n");
}

}  // namespace

namespace {

TEST(HighlightGrid, TheNewestHighlightGoesOnTopAndHiddenScoresShowAsterisks) {
  std::vector<std::string> rows(1);
  ZQGAMEDONEMODULE::PutHighlightInGrid(rows, "first", false);
  EXPECT_EQ(rows, std::vector<std::string>{"first"});
  ZQGAMEDONEMODULE::PutHighlightInGrid(rows, "second", false);
  EXPECT_EQ(rows, (std::vector<std::string>{"second", "first"}));
  ZQGAMEDONEMODULE::PutHighlightInGrid(rows, "third", true);
  EXPECT_EQ(rows, (std::vector<std::string>{std::string(99, '*'), "second", "first"}));
}

}  // namespace
