#include "dashboard/news_standings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "dashboard/news_leaders.h"
#include "dashboard/season_aggregates.h"
#include "league/autoplay/day_display_league.h"
#include "league/autoplay/standings_by_date.h"
#include "program/program.h"
#include "storage/team_file.h"
#include "support/fixture_league.h"
#include "support/temp_folder.h"

namespace {

using namespace ZQMAINMENU;

std::string Padded(const std::string& s, std::size_t n) { return s + std::string(n - s.size(), ' '); }

// The records of the pass as the dashboard prepares them: each team's season record.
StandingsRecords SeasonRecords(const Program& p) {
  StandingsRecords r;
  for (int t = 1; t <= kLeagueTeams; ++t) {
    r.Wins[static_cast<std::size_t>(t)] = p.league.Teams[static_cast<std::size_t>(t)].Wins;
    r.Losses[static_cast<std::size_t>(t)] = p.league.Teams[static_cast<std::size_t>(t)].Losses;
  }
  return r;
}

// One shown group: its header label and its team rows' labels.
struct Group {
  int header = 0;
  int rows = 0;
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

std::vector<Group> GroupsOf(const NewsLabels& n) {
  std::vector<Group> groups;
  for (int i = 1; i <= n.SlabCount; ++i) {
    const NewsLabel& l = n.Slab[static_cast<std::size_t>(i)];
    if (n.SlabKind[static_cast<std::size_t>(i)] == 0 && (i - 1) % 5 == 0)
      groups.push_back({i, 0, l.Left, l.Top, l.Left, l.Top});
    Group& g = groups.back();
    if (n.SlabKind[static_cast<std::size_t>(i)] == 1 && (i - g.header) % 5 == 0) ++g.rows;
    g.right = std::max(g.right, l.Left + l.Width);
    g.bottom = std::max(g.bottom, l.Top + l.Height);
  }
  return groups;
}

// No group's labels reach into another's.
void ExpectApart(const std::vector<Group>& groups) {
  for (std::size_t a = 0; a < groups.size(); ++a) {
    for (std::size_t b = a + 1; b < groups.size(); ++b) {
      const Group& x = groups[a];
      const Group& y = groups[b];
      const bool apart = x.right <= y.left || y.right <= x.left || x.bottom <= y.top || y.bottom <= x.top;
      EXPECT_TRUE(apart) << "groups " << a + 1 << " and " << b + 1;
    }
  }
}

class FixtureStandingsTest : public fixture_league::FixtureLeagueTest {};

TEST_F(FixtureStandingsTest, TheFixtureLeaguesDivisionReadsLabelByLabel) {
  p.league.LeagueRules.StandingsMode = 0;
  p.league.LeagueRules.DivisionNames[1].set("Atlantic");
  p.league.LeagueRules.FavoriteTeams[2] = 1;
  const int records[][2] = {{3, 1}, {2, 2}, {1, 3}, {2, 2}};
  for (int t = 1; t <= 4; ++t) {
    p.league.Teams[static_cast<std::size_t>(t)].Wins = static_cast<std::int16_t>(records[t - 1][0]);
    p.league.Teams[static_cast<std::size_t>(t)].Losses = static_cast<std::int16_t>(records[t - 1][1]);
  }
  p.league.Teams[2].HomeForeColor = 0x112233;
  p.league.Teams[2].HomeBackColor = 0x445566;
  p.league.ResultCount = 8;
  ZQLOAD::ComputeTeamTables(p);
  BuildTeamGrid(p, PowerRanking{});
  const NewsArea area{10000, 8000};
  const StandingsScroll scroll = PaintStandingsPanel(p, area, SeasonRecords(p));

  const NewsLabels& n = p.dashboard.News;
  EXPECT_EQ(p.dashboard.ListCount, 4);
  ASSERT_EQ(n.SlabCount, 25);
  // Denver and Boston tie at .500: the team grid's key puts the higher team number first.
  const std::vector<std::vector<std::string>> rows = {
      {"          Atlantic       ", "  W ", "  L ", "  Pct ", "  GB  "},
      {"          " + Padded("Atlanta", 20), "3 ", "1 ", ".750 ", "-  "},
      {"          " + Padded("Denver", 20), "2 ", "2 ", ".500 ", "1.0  "},
      {"          " + Padded("Boston", 20), "2 ", "2 ", ".500 ", "1.0  "},
      {"          " + Padded("Chicago", 20), "1 ", "3 ", ".250 ", "2.0  "},
  };
  const int teams[] = {0, 1, 4, 2, 3};
  const std::int32_t lefts[] = {130, 2523, 3016, 3509, 4202};
  const std::int32_t widths[] = {2400, 500, 500, 700, 700};
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 5; ++c) {
      SCOPED_TRACE(testing::Message() << "row " << r << " cell " << c);
      const int i = 5 * r + c + 1;
      const NewsLabel& l = n.Slab[static_cast<std::size_t>(i)];
      EXPECT_EQ(l.Caption, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
      EXPECT_EQ(l.Left, lefts[c]);
      EXPECT_EQ(l.Width, widths[c]);
      EXPECT_EQ(l.Top, r == 0 ? 298 : 530 + 232 * (r - 1));
      EXPECT_EQ(l.Alignment, c == 0 ? 0 : 1);
      EXPECT_TRUE(l.Visible);
      EXPECT_EQ(l.FontBold, r == 0);
      EXPECT_EQ(n.SlabKind[static_cast<std::size_t>(i)], r == 0 ? 0 : 1);
      EXPECT_EQ(n.SlabTeam[static_cast<std::size_t>(i)], teams[r]);
      // The header is white on black; the favourite Boston takes its home colours the other way round.
      EXPECT_EQ(l.BackColor, r == 0 ? 0 : teams[r] == 2 ? 0x112233 : 0xFFFFFF);
      EXPECT_EQ(l.ForeColor, r == 0 ? 0xFFFFFF : teams[r] == 2 ? 0x445566 : 0);
    }
  }
  EXPECT_FALSE(n.Slab[26].Visible);
  EXPECT_EQ(n.LowestSlabTop, 530 + 232 * 3);
  EXPECT_FALSE(scroll.Visible);
  EXPECT_FALSE(scroll.HideGameLists);
  EXPECT_EQ(scroll.Left, (10000 - 4515) / 2);
  EXPECT_EQ(scroll.Top, 8000 - 360);

  // Nicknames by the game preference.
  p.settings.QXsetup.StandingsTeamName = 1;
  p.dashboard.News = NewsLabels{};
  PaintStandings(p, area, SeasonRecords(p));
  EXPECT_EQ(n.Slab[6].Caption, "          " + Padded("Hawks", 20));
}

class StandingsPanelTest : public ::testing::Test {
 protected:
  StandingsPanelTest() {
    p.folders.LeagueFolder = root.path();
    p.league.LeagueRules.StandingsMode = 0;
    p.league.LeagueRules.PeriodsPerGame = 4;
    p.league.ResultCount = 1;
    for (int d = 1; d <= kDivisions; ++d)
      p.league.LeagueRules.DivisionNames[d].set("Div " + std::to_string(d));
  }
  // A team of division d with the record w-l, in the division's next free slot.
  int Team(int d, int w = 1, int l = 1) {
    const int k = ++used[static_cast<std::size_t>(d)];
    const int t = k <= 12 ? 12 * (d - 1) + k : 432 + 8 * (d - 1) + (k - 12);
    TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
    team.InUse = 1;
    team.City.set("D" + std::to_string(d) + "T" + std::to_string(k));
    team.Wins = static_cast<std::int16_t>(w);
    team.Losses = static_cast<std::int16_t>(l);
    return t;
  }
  void Teams(int d, int count) {
    for (int k = 0; k < count; ++k) Team(d);
  }
  // The teams saved and the refresh's tables made, then the panel.
  int Paint() {
    p.folders.LeagueFolder = root.path();
    ZQLOAD::SaveAllTeams(p);
    ZQLOAD::ComputeTeamTables(p);
    BuildTeamGrid(p, PowerRanking{});
    p.dashboard.News = NewsLabels{};
    const int shown = PaintStandings(p, area, SeasonRecords(p));
    scroll = CloseStandings(p, area, shown);
    return shown;
  }
  std::string HeaderName(const Group& g) const {
    return numtext::Trim(p.dashboard.News.Slab[static_cast<std::size_t>(g.header)].Caption);
  }
  testsupport::TempFolder root;
  Program p;
  NewsArea area{10000, 8000};
  StandingsScroll scroll;
  std::array<int, kDivisions + 1> used{};
};

TEST_F(StandingsPanelTest, GroupsStandInTwoColumnsBelowEachOther) {
  struct Case {
    std::vector<int> teams;  // teams per division 1, 2, ...
    double height;
    // Expected groups: left, top.
    std::vector<std::pair<std::int32_t, std::int32_t>> places;
    bool scrollShown;
  };
  // Rows are 232 twips apart; a group that follows another starts 490 twips below its last row.
  const std::vector<Case> cases = {
      {{3, 3}, 8000, {{130, 298}, {5100, 298}}, false},                                   // one per column
      {{3, 3, 3}, 8000, {{130, 298}, {130, 1724}, {130, 3150}}, false},                   // stacked
      {{3, 3, 3, 3}, 8000, {{130, 298}, {130, 1724}, {5100, 298}, {5100, 1724}}, false},  // two and two
      {{3, 3, 3, 3, 3}, 8000, {{130, 298}, {130, 1724}, {130, 3150}, {5100, 298}, {5100, 1724}}, false},
      // The third group does not fit the first column and goes to the top of the second; the fourth
      // still takes the top of the second column, over the third, and the fifth follows the fourth.
      {{3, 3, 12, 3, 3}, 8000, {{130, 298}, {130, 1724}, {5100, 298}, {5100, 298}, {5100, 1724}}, false},
      // Too tall for the first column: the first group starts the second, and the second of two still
      // takes the top of the second column, over it.
      {{20, 2}, 6000, {{5100, 298}, {5100, 298}}, false},
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(k);
    const Case& c = cases[k];
    p = Program();
    p.league.LeagueRules.StandingsMode = 0;
    p.league.LeagueRules.PeriodsPerGame = 4;
    p.league.ResultCount = 1;
    for (int d = 1; d <= kDivisions; ++d)
      p.league.LeagueRules.DivisionNames[d].set("Div " + std::to_string(d));
    used = {};
    for (std::size_t d = 0; d < c.teams.size(); ++d) Teams(static_cast<int>(d) + 1, c.teams[d]);
    area.Height = c.height;
    EXPECT_EQ(Paint(), static_cast<int>(c.places.size()));
    const auto groups = GroupsOf(p.dashboard.News);
    ASSERT_EQ(groups.size(), c.places.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
      EXPECT_EQ(groups[g].left, c.places[g].first) << "group " << g + 1;
      EXPECT_EQ(groups[g].top, c.places[g].second) << "group " << g + 1;
      EXPECT_EQ(groups[g].rows, c.teams[g]) << "group " << g + 1;
    }
    const bool overlaid = std::adjacent_find(c.places.begin(), c.places.end()) != c.places.end();
    if (!overlaid) ExpectApart(groups);
    EXPECT_EQ(scroll.Visible, c.scrollShown);
    if (c.scrollShown) {
      EXPECT_EQ(scroll.Max, static_cast<int>(c.teams.size()));
    }
  }
}

TEST_F(StandingsPanelTest, SixGroupsFromTheScrollPositionWrapPastTheLast) {
  for (int d : {2, 5, 9, 20, 30, 33, 36}) Teams(d, 1);
  for (const auto& [position, first] :
       std::vector<std::pair<int, std::string>>{{0, "Div 2"}, {1, "Div 2"}, {31, "Div 33"}}) {
    SCOPED_TRACE(position);
    p.league.LeagueRules.DashboardStandings = static_cast<std::uint8_t>(position);
    area.Height = 30000;
    ASSERT_EQ(Paint(), 6);
    const auto groups = GroupsOf(p.dashboard.News);
    EXPECT_EQ(HeaderName(groups[0]), first);
    ExpectApart(groups);
    EXPECT_TRUE(scroll.Visible);
    EXPECT_EQ(scroll.Max, 7);
  }
  std::vector<std::string> names;
  for (const Group& g : GroupsOf(p.dashboard.News)) names.push_back(HeaderName(g));
  EXPECT_EQ(names, (std::vector<std::string>{"Div 33", "Div 36", "Div 2", "Div 5", "Div 9", "Div 20"}));
}

TEST_F(StandingsPanelTest, GroupsEndWhereTheLabelsRunOut) {
  for (int d = 1; d <= 6; ++d) Teams(d, 20);
  area.Height = 100000;
  EXPECT_EQ(Paint(), 4);  // four groups of 105 labels; a fifth would pass label 500
  EXPECT_EQ(p.dashboard.News.SlabCount, 420);
  ExpectApart(GroupsOf(p.dashboard.News));
}

TEST_F(StandingsPanelTest, GamesBehindFollowTheLeadersDifference) {
  // The team grid orders by percentage: the leader need not have the best difference.
  // In grid order: 1-0 leads, 20-2 is 8.5 games better, 25-3 more than 9 (no figure), 2-1 has the
  // same difference, 3-4 is 1 game behind and 0-24 12.5.
  Team(1, 1, 0);
  Team(1, 2, 1);
  Team(1, 20, 2);
  Team(1, 25, 3);
  Team(1, 3, 4);
  Team(1, 0, 24);
  ASSERT_EQ(Paint(), 1);
  std::vector<std::string> behind;
  for (int r = 1; r <= 6; ++r)
    behind.push_back(p.dashboard.News.Slab[static_cast<std::size_t>(5 * r + 5)].Caption);
  EXPECT_EQ(behind, (std::vector<std::string>{"-  ", "-8.5  ", "", "-  ", "1.0  ", "12.5  "}));
  EXPECT_EQ(p.dashboard.News.Slab[29].Caption, ".429 ");
}

TEST_F(StandingsPanelTest, ConferencesSplitWhereTheActiveDivisionsPassHalf) {
  p.league.LeagueRules.StandingsMode = 1;
  for (int d : {1, 4, 7, 9}) Teams(d, 2);
  EXPECT_EQ(Paint(), 2);
  const auto groups = GroupsOf(p.dashboard.News);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(HeaderName(groups[0]), "Div 1");
  EXPECT_EQ(HeaderName(groups[1]), "Div 2");
  EXPECT_EQ(groups[0].rows, 4);
  EXPECT_EQ(groups[1].rows, 4);
  EXPECT_EQ(p.league.TeamDivision[1], 1);
  EXPECT_EQ(p.league.TeamDivision[12 * 3 + 1], 1);  // division 4
  EXPECT_EQ(p.league.TeamDivision[12 * 6 + 1], 2);  // division 7
  EXPECT_EQ(p.league.TeamDivision[12 * 8 + 1], 2);  // division 9
  // Two groups of four active divisions: the scroll bar shows.
  EXPECT_TRUE(scroll.Visible);
  EXPECT_EQ(scroll.Max, 4);

  // A single active division: every team falls in the second conference.
  p = Program();
  p.league.LeagueRules.StandingsMode = 1;
  p.league.LeagueRules.PeriodsPerGame = 4;
  p.league.LeagueRules.DivisionNames[2].set("East");
  used = {};
  Teams(5, 3);
  EXPECT_EQ(Paint(), 1);
  EXPECT_EQ(numtext::Trim(p.dashboard.News.Slab[1].Caption), "East");

  // A conference of more than 20 teams lists its first 20.
  Teams(6, 20);
  Teams(7, 4);
  area.Height = 30000;
  EXPECT_EQ(Paint(), 2);
  const auto big = GroupsOf(p.dashboard.News);
  ASSERT_EQ(big.size(), 2u);
  EXPECT_EQ(big[0].rows, 3);
  EXPECT_EQ(big[1].rows, 20);
}

TEST_F(StandingsPanelTest, TwoPeriodDivisionStandingsCountDivisionGames) {
  p.league.LeagueRules.StandingsMode = 1;
  p.league.LeagueRules.PeriodsPerGame = 2;
  const int t = Team(3, 10, 2);
  p.league.Teams[static_cast<std::size_t>(t)].DivisionWins = 4;
  p.league.Teams[static_cast<std::size_t>(t)].DivisionLosses = 1;
  ASSERT_EQ(Paint(), 1);
  EXPECT_EQ(p.dashboard.News.Slab[7].Caption, "4 ");
  EXPECT_EQ(p.dashboard.News.Slab[8].Caption, "1 ");
  EXPECT_EQ(p.dashboard.News.Slab[9].Caption, ".800 ");
}

TEST_F(StandingsPanelTest, ALeagueWithoutTeamsSaysSo) {
  EXPECT_EQ(Paint(), 0);
  const NewsLabels& n = p.dashboard.News;
  EXPECT_EQ(p.dashboard.ListCount, 0);
  ASSERT_EQ(n.SlabCount, 1);
  EXPECT_EQ(n.Slab[1].Caption, " This League Contains No Teams. ");
  EXPECT_EQ(n.Slab[1].Left, 130);
  EXPECT_EQ(n.Slab[1].Top, 298);
  EXPECT_EQ(n.Slab[1].Width, 3300);
  EXPECT_EQ(n.Slab[1].BackColor, 0);
  EXPECT_EQ(n.Slab[1].ForeColor, 0xFFFFFF);
  EXPECT_EQ(n.Slab[1].Alignment, 2);
  EXPECT_TRUE(n.Slab[1].Visible);
  EXPECT_EQ(n.LowestSlabTop, 298);
  EXPECT_FALSE(scroll.Visible);
  EXPECT_TRUE(scroll.HideGameLists);
}

class DatedStandingsTest : public day_display_league::DayDisplayLeagueTest {};

TEST_F(DatedStandingsTest, TheStandingsOfADateFillThePanel) {
  addTeam(1, "One", "ONE", 30, 2);
  addTeam(2, "Two", "TWO", 2, 30);
  addTeam(3, "Three", "THR", 16, 16);
  saveTeams();
  addResult(11, 1, 1, 2, 100, 90);  // 1 wins away
  addResult(11, 5, 2, 3, 95, 95);   // a tie: a home win for 3
  addResult(12, 2, 3, 1, 80, 99);   // 1 wins away
  addResult(1, 10, 1, 3, 70, 71);   // after the date
  saveResults();
  ZQLOAD::ComputeTeamTables(p);
  BuildTeamGrid(p, PowerRanking{});
  const auto dated = ZqStandingsByDate::BuildStandingsByDate(p, ZqStandingsByDate::ByDateMode::Date, 12, 2);
  ASSERT_EQ(PaintStandings(p, NewsArea{10000, 8000}, DatedStandings(dated)), 1);
  const NewsLabels& n = p.dashboard.News;
  ASSERT_EQ(n.SlabCount, 20);
  // In the season's order, with the records of the date.
  const std::vector<std::vector<std::string>> rows = {
      {"2 ", "0 ", "1.000 ", "-  "}, {"1 ", "1 ", ".500 ", "1.0  "}, {"0 ", "2 ", ".000 ", "2.0  "}};
  const int teams[] = {1, 3, 2};
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 4; ++c)
      EXPECT_EQ(n.Slab[static_cast<std::size_t>(5 * r + 1 + c)].Caption,
                rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
    EXPECT_EQ(n.SlabTeam[static_cast<std::size_t>(5 * r + 1)], teams[r - 1]);
  }
  // The season records themselves are untouched.
  EXPECT_EQ(p.league.Teams[1].Wins, 30);
}

}  // namespace
