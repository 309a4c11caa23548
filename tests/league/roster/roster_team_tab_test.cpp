#include "league/roster/roster_team_tab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program.h"
#include "program/team_slot.h"
#include "storage/builtin_phrases.h"
#include "storage/schedule_file.h"
#include "support/record_bytes.h"

namespace {

using namespace record_bytes;

constexpr int kTabTeam = 4;

class RosterTeamTabTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    p.folders.LeagueFolder = path("");
    ZQLOAD::FillMonthNames(p.phrases);
    const char* names[] = {"", "Boston", "Chicago", "Denver", "Gotham"};
    const char* abbrevs[] = {"", "BOS", "CHI", "DEN", "GOT"};
    for (int t = 1; t <= 4; ++t) {
      p.league.Teams[t].InUse = 1;
      p.league.Teams[t].City = names[t];
      p.league.Teams[t].Abbreviation = abbrevs[t];
      p.league.Teams[t].PowerValue = 10 * t;
    }
  }
  ScheduleGameRecord Game(int month, int day, int visitor, int home) {
    ScheduleGameRecord g{};
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Teams[1] = static_cast<std::int16_t>(visitor);
    g.Teams[2] = static_cast<std::int16_t>(home);
    g.Status = "U";
    return g;
  }
  void SaveResults(const std::vector<ScheduleGameRecord>& games) {
    p.league.ResultCount = static_cast<int>(games.size());
    for (std::size_t i = 0; i < games.size(); ++i) p.league.Results[i + 1] = games[i];
    ZQLOAD::SaveScores(p);
    p.league.ResultCount = 0;  // the view reads the file
  }
  std::vector<std::string> Column(const ZQROSTER::GridTexts& grid, std::size_t col) {
    std::vector<std::string> out;
    for (const auto& row : grid) out.push_back(row[col]);
    return out;
  }
  Program p;
};

TEST_F(RosterTeamTabTest, RecentResultsLatestFirstInSeasonOrder) {
  ScheduleGameRecord nov = Game(11, 3, 1, kTabTeam);
  nov.Scores[1] = 102;
  nov.Scores[2] = 99;
  nov.Overtime = 1;
  ScheduleGameRecord apr = Game(4, 21, kTabTeam, 2);
  apr.Scores[1] = 88;
  apr.Scores[2] = 90;
  ScheduleGameRecord may = Game(5, 2, kTabTeam, 3);
  ScheduleGameRecord other = Game(4, 22, 1, 2);
  ScheduleGameRecord broken = Game(13, 1, kTabTeam, 3);
  broken.Teams[2] = 3000;  // no such team either
  SaveResults({nov, apr, may, other, broken, Game(11, 3, 3, kTabTeam)});
  const auto lists = ZQROSTER::DisplayTeamGames(p, kTabTeam);
  EXPECT_EQ(Column(lists.Recent, 0), (std::vector<std::string>{"", "Apr 21", "Nov 3", "Nov 3", "May 2"}));
  EXPECT_EQ(lists.Recent[0][1], "Recent Games");
  EXPECT_EQ(lists.Recent[1][1], "     Gotham 88 Chicago 90");
  EXPECT_EQ(lists.Recent[2][1], "OT Boston 102 Gotham 99");
  EXPECT_EQ(lists.Recent[3][1], "     Denver 0 Gotham 0");
  EXPECT_EQ(p.league.ResultCount, 6);
}

TEST_F(RosterTeamTabTest, AtMostAHundredResults) {
  std::vector<ScheduleGameRecord> games;
  for (int i = 0; i < 120; ++i) games.push_back(Game(i < 60 ? 4 : 5, 1 + i % 28, kTabTeam, 1));
  SaveResults(games);
  const auto lists = ZQROSTER::DisplayTeamGames(p, kTabTeam);
  ASSERT_EQ(lists.Recent.size(), 101u);
  EXPECT_EQ(lists.Recent[1][0], "Apr 28");
  EXPECT_EQ(lists.Recent[100][0].substr(0, 3), "May");
}

TEST_F(RosterTeamTabTest, UpcomingGamesWithTheirLineAndTheGameLeftAsItWas) {
  p.league.ScheduleCount = 5;
  p.league.Schedule[1] = Game(1, 5, 1, kTabTeam);  // Boston 10 at Gotham 40: 10 - 40 - 3.5 = -33.5
  p.league.Schedule[2] = Game(11, 20, kTabTeam, 3);
  p.league.Schedule[2].Neutral = 1;                  // Gotham 40 against Denver 30 at no home
  p.league.Schedule[3] = Game(11, 10, kTabTeam, 2);  // played: not listed
  p.league.Schedule[3].Status = "P";
  p.league.Schedule[4] = Game(12, 1, 2, kTabTeam);
  p.league.Teams[2].PowerValue = 0;                  // no power value: no line
  p.league.Schedule[5] = Game(2, 1, kTabTeam, 900);  // a team number past the teams in use
  p.teamSlots.SlotTeam[TeamSlot{1}] = 3;
  p.teamSlots.SlotTeam[TeamSlot{2}] = 1;
  p.session.possession.NeutralCourt = true;
  p.session.flow.PointSpread = 7;
  p.session.flow.SpreadFavorite = 1;
  const auto lists = ZQROSTER::DisplayTeamGames(p, kTabTeam);
  EXPECT_EQ(lists.Upcoming, (ZQROSTER::GridTexts{{"", "Upcoming Games", ""},
                                                 {"Nov 20", "@ Denver", "GOT by 10"},
                                                 {"Dec 1", "Chicago", "NL"},
                                                 {"Jan 5", "Boston", "GOT by 33"},
                                                 {"Feb 1", "@ ", "NL"}}));
  EXPECT_EQ(p.teamSlots.SlotTeam[TeamSlot{1}], 3);
  EXPECT_EQ(p.teamSlots.SlotTeam[TeamSlot{2}], 1);
  EXPECT_TRUE(p.session.possession.NeutralCourt);
  EXPECT_EQ(p.session.flow.PointSpread, 7);
  EXPECT_EQ(p.session.flow.SpreadFavorite, 1);
}

TEST_F(RosterTeamTabTest, RanksFromTheDashboardsTeamTable) {
  DashboardTable& t = p.dashboard.TeamGrid;
  t.Reset(6, 25);
  // Teams 1..3 played; 5 and 6 did not (every value 0).
  const char* ids[] = {"", "1", "2", "3", "5", "6"};
  const char* points[] = {"", "101.0", "99.5", "105.3", "0.0", "0.0"};
  const char* opp[] = {"", "98.0", "97.0", "100.0", "0.0", "0.0"};
  const char* oppFg[] = {"", ".450", ".440", ".452", ".000", ""};
  for (int r = 1; r <= 5; ++r) {
    t.At(r, 0) = ids[r];
    t.At(r, 3) = points[r];
    t.At(r, 4) = opp[r];
    t.At(r, 15) = oppFg[r];
    t.At(r, 11) = std::to_string(10 + r) + ".0";
    t.At(r, 18) = std::to_string(20 - r) + ".0";
  }
  p.league.Teams[2].Wins = 3;
  p.league.LeagueRules.ThreePointShot = 0;
  const auto grid = ZQROSTER::DisplayRankGrid(p, 2);
  ASSERT_EQ(grid.size(), 17u);
  EXPECT_EQ(grid[0][0], " Chicago             ");
  EXPECT_EQ(grid[0][2], "    Rank");
  EXPECT_EQ(grid[1], (std::vector<std::string>{" Points", "99.5", "3", ""}));
  EXPECT_EQ(grid[2], (std::vector<std::string>{" Opponent", "97.0", "1", ""}));  // fourth in the table
  EXPECT_EQ(grid[5], (std::vector<std::string>{" Opp FG%", ".440", "1", ""}));
  EXPECT_EQ(grid[6], (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(grid[7], (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(grid[13], (std::vector<std::string>{" Turnovers", "12.0", "4", ""}));
  EXPECT_EQ(grid[16][0], " Fouls");
  EXPECT_EQ(grid[3][0], "");
  // A team that has not played shows the labels only.
  const auto unplayed = ZQROSTER::DisplayRankGrid(p, 1);
  EXPECT_EQ(unplayed[1], (std::vector<std::string>{" Points", "", "", ""}));
}

TEST(RosterShareWidths, RoundedToTheNearestTwip) {
  EXPECT_EQ(ZQROSTER::ShareWidths(4605, {0.17, 0.83}), (std::vector<int>{783, 3822}));
  EXPECT_EQ(ZQROSTER::ShareWidths(10, {0.25, 0.35}), (std::vector<int>{2, 4}));
}

}  // namespace
