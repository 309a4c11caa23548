#include "tools/fiction_averages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "shell/startup.h"
#include "storage/report_output/report_file.h"
#include "support/league_file_fixture.h"

namespace {

using fixture_league::PlayerId;

class FictionAveragesTest : public fixture_league::LeagueFileTest {
 protected:
  // Player 1 with the given real season and team, the league's players then loaded.
  ZqMakersToolForm::FictionAverages GatherWith(int games, int minutes, int team) {
    PlayerRecord r = PlayerInFile(1);
    StatLine s = r.Stats[kRealSet];
    s.Games = static_cast<std::int16_t>(games);
    s.Minutes = static_cast<std::int16_t>(minutes);
    r.Stats[kRealSet] = s;
    r.TeamNumber = static_cast<std::int16_t>(team);
    PutPlayer(1, r);
    ZQMAINMENU::LoadAllPlayers(p);
    return ZqMakersToolForm::GatherFictionAverages(p);
  }
  void SetAllAges(int age) {
    for (int id = 1; id <= PlayerId(fixture_league::kTeams, fixture_league::kPlayersPerTeam); ++id) {
      PlayerRecord r = PlayerInFile(id);
      r.Age = static_cast<std::uint8_t>(age);
      PutPlayer(id, r);
    }
  }
};

TEST_F(FictionAveragesTest, PlayersNeedTenGamesSevenMinutesAGameAndALeagueTeam) {
  const int others = GatherWith(82, 2000, 0).PositionTotals[0].Players;
  const struct {
    int games, minutes, team;
    bool counted;
  } cases[] = {{10, 70, 1, false}, {10, 71, 1, true},      {9, 500, 1, false},
               {10, 100, 1, true}, {82, 2000, 999, false}, {82, 2000, 720, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(GatherWith(c.games, c.minutes, c.team).PositionTotals[0].Players, others + (c.counted ? 1 : 0))
        << c.games << " games, " << c.minutes << " minutes, team " << c.team;
  }
}

TEST_F(FictionAveragesTest, RatioPlayersNeedFiftyGamesAndTenMinutesAGame) {
  SetAllAges(27);
  const struct {
    int games, minutes;
    bool ratios;
  } cases[] = {{50, 510, true}, {49, 510, false}, {50, 509, false}};
  for (const auto& c : cases) {
    // Only player 1 of his position: every other one is moved off the league's teams.
    const int position = PlayerInFile(1).PrimaryPosition;
    for (int id = 2; id <= PlayerId(fixture_league::kTeams, fixture_league::kPlayersPerTeam); ++id) {
      PlayerRecord r = PlayerInFile(id);
      if (r.PrimaryPosition == position) r.TeamNumber = 0;
      PutPlayer(id, r);
    }
    const auto totals = GatherWith(c.games, c.minutes, 1);
    const auto& group = totals.PositionTotals[static_cast<std::size_t>(position)];
    EXPECT_EQ(group.Players, 1);
    EXPECT_EQ(group.LowRatio[0] < 99999, c.ratios) << c.games << " games, " << c.minutes << " minutes";
    if (c.ratios) {
      EXPECT_EQ(group.LowRatio[0], group.HighRatio[0]);
    }
    EXPECT_EQ(totals.PositionTotals[0].LowRatio[0], 0);
    EXPECT_EQ(totals.AgeTotals[27].Players, totals.PositionTotals[0].Players);
  }
}

TEST_F(FictionAveragesTest, TheReportIsWrittenInItsColumnsAndShownAsData) {
  SetAllAges(25);
  ZQMAINMENU::LoadAllPlayers(p);
  ZqMakersToolForm::FictionLeagueAveragesCommand_Click(p);
  EXPECT_EQ(prompts().shown.front().text, "Important: Formulas Based on 2016");

  auto totals = ZqMakersToolForm::GatherFictionAverages(p);
  const std::vector<std::string> lines = ZqMakersToolForm::WriteFictionAveragesReport(p, totals);
  const auto& abbrev = p.settings.PositionAbbrev;
  std::string head = "     ";
  for (int j = 1; j <= 5; ++j) {
    head.resize(static_cast<std::size_t>(10 * j + 6), ' ');
    head += " " + abbrev[static_cast<std::size_t>(j)];
  }
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Important: Formulas Based on 2016");
  EXPECT_EQ(lines[1], head);
  EXPECT_EQ(lines[2].substr(0, 5), "Age  ");
  EXPECT_EQ(lines[2].substr(5, 5), "25.00");
  EXPECT_EQ(lines[2].substr(16, 4), "25.0");
  // Ages 21 to 23 have no minutes near them; 24 has its neighbour's.
  const auto ages = std::find(lines.begin(), lines.end(), "Age Adjustments");
  ASSERT_LT(ages + 4, lines.end());
  EXPECT_EQ(ages[1], "Age 21 ");
  EXPECT_EQ(ages[3], "Age 23 ");
  EXPECT_EQ(ages[4].substr(0, 19), "Age 24 G=0.0 M=0.0 ");
  const auto ranges = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.rfind("Stat Ranges", 0) == 0; });
  ASSERT_NE(ranges, lines.end());
  // The heading is longer than the first column: the abbreviations stand on the line below it.
  EXPECT_EQ(ranges->substr(0, ranges->find('\n')), "Stat Ranges   Min-Avg-Max Compared to League Averages");
  EXPECT_EQ(ranges->substr(ranges->find('\n') + 1, 10 + abbrev[1].size()),
            std::string(9, ' ') + " " + abbrev[1]);
  EXPECT_EQ(lines.back(),
            "Range should start with a smaller +/- than half the range(40%?). Then some + and a smaller % -");

  std::ifstream in(reports::ReportFilePath(p));
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text.substr(0, 35), "Important: Formulas Based on 2016\r\n");
}

}  // namespace
