#include "dashboard/views/league_analysis.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "dashboard/news_frame.h"
#include "program/program.h"
#include "shell/startup.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "support/fixture_league.h"

namespace {

using namespace ZQMAINMENU;
using base::Ix;

// The four-team fixture league (teams 1 and 2 in slots 1 and 2) with the dashboard's labels.
class LeagueAnalysisTest : public fixture_league::FixtureLeagueTest {
 protected:
  LeagueAnalysisTest() {
    LoadNewsLabels(p.dashboard.News);
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    p.league.LeagueRules.LeagueName.set("  Harbor  ");
  }

  // Changes the league's record of team `team` and reloads the teams.
  void EditTeam(int team, const std::function<void(TeamRecord&)>& edit) {
    {
      base::RecordFile teams(base::JoinPath(p.folders.LeagueFolder, kTeamFileName), kTeamRecordLength);
      TeamRecord t{};
      teams.readRecord(team, t);
      edit(t);
      teams.writeRecord(team, t);
    }
    ZQLOAD::LoadAllTeams(p);
  }
  // Changes player record `id` in the player file.
  void EditPlayer(int id, const std::function<void(PlayerRecord&)>& edit) {
    base::RecordFile players(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength);
    PlayerRecord r{};
    players.readRecord(id, r);
    edit(r);
    players.writeRecord(id, r);
  }
  // Played games with their visitors' and home sides' scores, stored in the results file.
  void StoreResults(const std::vector<std::pair<int, int>>& scores) {
    p.league.ResultCount = 0;
    for (auto [visitor, home] : scores) {
      ScheduleGameRecord& r = p.league.Results[Ix(++p.league.ResultCount)];
      r.Teams[1] = 1;
      r.Teams[2] = 2;
      r.Scores[1] = static_cast<std::int16_t>(visitor);
      r.Scores[2] = static_cast<std::int16_t>(home);
    }
    ZQLOAD::SaveScores(p);
    p.league.ResultCount = 0;
  }

  void Paint(const ViewArea& area = ViewArea{}) { RunNewsView(p, "League Analysis", area); }
  const NewsLabel& L(int i) const { return p.dashboard.News.Llab[Ix(i)]; }
  // The first label of the view with exactly this caption, 0 for none.
  int Find(const std::string& caption) const {
    for (int i = 1; i <= p.dashboard.News.LabelIndex; ++i)
      if (L(i).Caption == caption) return i;
    return 0;
  }
  // The captions of the label `caption` and of the `count` labels after it.
  std::vector<std::string> Row(const std::string& caption, int count) const {
    const int first = Find(caption);
    std::vector<std::string> row;
    if (first == 0) return row;
    for (int i = first + 1; i <= first + count; ++i) row.push_back(L(i).Caption);
    return row;
  }
  std::string Value(const std::string& caption) const {
    const std::vector<std::string> row = Row(caption, 1);
    return row.empty() ? "(none)" : row[0];
  }
};

TEST_F(LeagueAnalysisTest, WithoutResultsTheTitleAndNoGamesPlayedAlone) {
  p.league.LeagueRules.LeagueName.set("");
  Paint();
  const NewsLabels& news = p.dashboard.News;
  ASSERT_EQ(news.LabelIndex, 2);
  EXPECT_EQ(L(1).Caption, " League Analysis");
  EXPECT_TRUE(L(1).FontBold);
  EXPECT_EQ(L(1).Width, 8880 - 90);
  EXPECT_EQ(L(2).Caption, "No Games Played");
  EXPECT_EQ(L(2).Width, 1776);  // a fifth of the page
  EXPECT_EQ(L(2).Alignment, 2);
  EXPECT_TRUE(L(2).FontBold);
  EXPECT_EQ(L(2).BackColor, 0xFFFFFF);
  // Directly under the title: 45 + 1.5 x 229 - 6 = 382.5, to even.
  EXPECT_EQ(L(2).Left, 45);
  EXPECT_EQ(L(2).Top, 382);
  EXPECT_TRUE(L(2).Visible);
  EXPECT_FALSE(L(3).Visible);
}

// Teams 1 and 2 with 20 games between them, team 4 out of use; team 1's point guard shoots 4 of 10 on
// the road and 6 of 10 at home, and a released player still on its roster adds nothing.
TEST_F(LeagueAnalysisTest, TheColumnsSumTheTeamsInUseAndTheirOwnPlayers) {
  EditTeam(1, [](TeamRecord& t) {
    t.Wins = 6;
    t.Losses = 4;
    TeamStatLine s = t.SeasonTotals[1];
    s.FieldGoalsAttempted = 10000;
    s.FieldGoalsMade = 4500;
    s.ThreesAttempted = 3000;
    s.ThreesMade = 1050;
    s.Rebounds = 98;
    t.SeasonTotals[1] = s;
  });
  EditTeam(2, [](TeamRecord& t) {
    t.Wins = 4;
    t.Losses = 6;
    TeamStatLine s = t.SeasonTotals[1];
    s.Rebounds = 100;
    t.SeasonTotals[1] = s;
  });
  EditTeam(4, [](TeamRecord& t) {
    t.InUse = 0;
    t.Wins = 30;
    TeamStatLine s = t.SeasonTotals[1];
    s.FreeThrowsAttempted = 50;
    t.SeasonTotals[1] = s;
  });
  EditPlayer(fixture_league::PlayerId(1, 1), [](PlayerRecord& r) {
    StatLine road{}, home{};
    road.FieldGoalsAttempted = 10;
    road.FieldGoalsMade = 4;
    home.FieldGoalsAttempted = 10;
    home.FieldGoalsMade = 6;
    r.RoadStats[kReplaySet] = road;
    r.HomeStats[kReplaySet] = home;
  });
  EditPlayer(fixture_league::PlayerId(1, 2), [](PlayerRecord& r) {
    r.TeamNumber = 3;
    StatLine line{};
    line.FieldGoalsAttempted = 100;
    r.RoadStats[kReplaySet] = line;
    r.HomeStats[kReplaySet] = line;
  });
  // A visitors' win by 2, home wins by 6 and 5.
  StoreResults({{101, 99}, {98, 104}, {100, 105}});

  TeamSlots& slots = p.teamSlots;
  slots.SlotIndex = TeamSlot{2};
  ViewArea area;
  area.NewsWidth = 11000;
  Paint(area);
  EXPECT_EQ(L(1).Caption, "Harbor League Analysis");
  EXPECT_EQ(L(1).Width, 10910);
  EXPECT_EQ(p.dashboard.News.LabelIndex, 1 + 29 + 13 + 21 + 140);

  // Per team and game over 20 team games: 2 x 4,500 + 1,050 points.
  EXPECT_EQ(Value(" Points"), "502.5 ");
  EXPECT_EQ(Value(" Rebounds"), "9.9 ");
  EXPECT_EQ(Value(" Free Throw Attempts"), "0.0 ");
  for (const auto& [caption, value] : std::vector<std::pair<std::string, std::string>>{
           {" Field Goals", ".450 "},
           {" Two Pointers", ".493 "},
           {" Three Pointers", ".350 "},
           {" Free Throws", ".000 "},
           {" Road", ".400 "},
           {" Home", ".600 "},
           {" Home Winning%", ".667 "},
           {" Winning Margin", "4.3 "},
           {" Home Margin", "5.5 "},
           {" Road Margin", "2.0 "},
           {" Winning Margin: 1-3", "33% "},
           {" Winning Margin: 4-6", "67% "},
           {" Winning Margin: 7-9", "% "},
       })
    EXPECT_EQ(Value(caption), value) << caption;

  // The three columns side by side under the title: (label, left, width) of headings, captions and values.
  const int fieldGoals = Find(" Field Goals"), band = Find(" Winning Margin: 10-19");
  ASSERT_GT(fieldGoals, 0);
  ASSERT_GT(band, 0);
  const int columns[][3] = {{Find("Per Game"), 45, 2633},
                            {Find(" Points"), 45, 1870},
                            {Find(" Points") + 1, 1908, 763},
                            {Find("Shooting"), 2750, 2633},
                            {fieldGoals, 2750, 1870},
                            {fieldGoals + 1, 4613, 763},
                            {Find("Game Results"), 5467, 2633},
                            {Find(" Home Margin") + 1, 7330, 763},
                            {band, 5467, 1980},
                            {band + 1, 7440, 653}};
  for (const auto& [label, left, width] : columns) {
    EXPECT_EQ(L(label).Left, left) << L(label).Caption;
    EXPECT_EQ(L(label).Width, width) << L(label).Caption;
  }
  for (const char* heading : {"Per Game", "Shooting", "Game Results"}) {
    EXPECT_EQ(L(Find(heading)).Top, 382) << heading;
    EXPECT_EQ(L(Find(heading)).BackColor, 0) << heading;
    EXPECT_FALSE(L(Find(heading)).FontBold) << heading;
  }
  // Rows 229 - 6 apart.
  EXPECT_EQ(L(fieldGoals).Top, 382 + 223);
  EXPECT_EQ(L(fieldGoals + 3).Top, L(fieldGoals).Top + 223);

  // The team loop leaves CurrentTeam past the last team, and slot 1 holding the last team in use.
  EXPECT_EQ(slots.CurrentTeam, 721);
  EXPECT_EQ(slots.SlotIndex, TeamSlot{1});
  EXPECT_EQ(slots.Player(TeamSlot{1}, 1).TeamNumber, 3);
}

// The by-position table over the players of the league table, on a page 11,000 twips wide.
TEST_F(LeagueAnalysisTest, TheTableSumsEachPositionOverItsPlayingTime) {
  struct Case {
    const char* name;
    std::function<void()> players;
    std::string row;
    std::vector<std::string> cells;
  };
  const int pointGuard = fixture_league::PlayerId(1, 1), center = fixture_league::PlayerId(1, 5);
  const Case cases[] = {
      {"points per 48 minutes count threes by their play types",
       [&] {
         EditPlayer(pointGuard, [](PlayerRecord& r) {
           StatLine s{};
           s.Minutes = 9600;
           s.FieldGoalsMade = 1500;
           s.ThreesMade = 300;
           s.FreeThrowsMade = 500;
           r.Stats[kReplaySet] = s;
           r.PlayThreeMade[kReplaySet] = 250;
           r.FastbreakThreeMade[kReplaySet] = 30;
           r.PutbackThreeMade[kReplaySet] = 20;
         });
       },
       " Points/48",
       {"19.0 ", ".0 ", ".0 ", ".0 ", ".0 ", "19.0   "}},
      {"the average pools the playing time",
       [&] {
         auto line = [](int minutes, int rebounds) {
           StatLine s{};
           s.Minutes = static_cast<std::int16_t>(minutes);
           s.Rebounds = static_cast<std::int16_t>(rebounds);
           return s;
         };
         EditPlayer(pointGuard, [&](PlayerRecord& r) { r.Stats[kReplaySet] = line(4800, 300); });
         EditPlayer(center, [&](PlayerRecord& r) { r.Stats[kReplaySet] = line(14400, 2940); });
         // A position byte past the table and a free agent count nowhere.
         EditPlayer(fixture_league::PlayerId(2, 1), [&](PlayerRecord& r) {
           r.Stats[kReplaySet] = line(4800, 9000);
           r.PrimaryPosition = 6;
         });
         EditPlayer(fixture_league::PlayerId(2, 2), [&](PlayerRecord& r) {
           r.Stats[kReplaySet] = line(4800, 9000);
           r.TeamNumber = 999;
         });
       },
       " Rebounds/48",
       {"3.0 ", ".0 ", ".0 ", ".0 ", "9.8 ", "8.1   "}},
      {"a position without playing time shows .0 and still adds its rebounds to the average",
       [&] {
         const int rebounds[] = {90, 30, 10}, minutes[] = {96, 48, 0};
         for (int place = 1; place <= 3; ++place)
           EditPlayer(fixture_league::PlayerId(1, place), [&](PlayerRecord& r) {
             StatLine s{};
             s.Minutes = static_cast<std::int16_t>(minutes[place - 1]);
             s.Rebounds = static_cast<std::int16_t>(rebounds[place - 1]);
             r.Stats[kReplaySet] = s;
           });
       },
       " Rebounds/48",
       {"45.0 ", "30.0 ", ".0 ", ".0 ", ".0 ", "43.3   "}},
      {"a play type's rate pools the attempts",
       [&] {
         EditPlayer(pointGuard, [](PlayerRecord& r) {
           r.DriveAttempts[kReplaySet] = 1;
           r.DriveMade[kReplaySet] = 1;
         });
         EditPlayer(center, [](PlayerRecord& r) { r.DriveAttempts[kReplaySet] = 3; });
       },
       " Drive%",
       {"1.000 ", ".000 ", ".000 ", ".000 ", ".000 ", ".250   "}},
  };
  StoreResults({{90, 100}});
  ViewArea area;
  area.NewsWidth = 11000;
  area.PictureHeight = 9010;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fixture_league::WriteLeague(p.folders.LeagueFolder);
    c.players();
    ASSERT_GT(LoadAllPlayers(p), 0);
    Paint(area);
    EXPECT_EQ(Row(c.row, 6), c.cells);
  }

  // No team has played: every average per team and game is 0.0.
  EXPECT_EQ(Value(" Points"), "0.0 ");
  // The heading at 0.45 of the area's height (4054.5, to even) and the columns of every row.
  const int heading = Find(" By Position");
  ASSERT_GT(heading, 0);
  EXPECT_EQ(L(heading).Top, 4054);
  EXPECT_EQ(L(heading + 1).Caption, "PG ");
  EXPECT_EQ(L(heading + 6).Caption, "Average ");
  const int drives = Find(" Drive%");
  const int lefts[] = {45, 2011, 2767, 3523, 4279, 5035, 5791};
  const int widths[] = {1973, 763, 763, 763, 763, 763, 1203};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(L(drives + k).Left, lefts[k]) << k;
    EXPECT_EQ(L(drives + k).Width, widths[k]) << k;
    EXPECT_EQ(L(drives + k).Top, L(drives).Top) << k;
  }
  // Rows step 229 - 6 down; the shooting rows start a third of a row lower (291.7, to 292).
  const int points = Find(" Points/48");
  EXPECT_EQ(L(points).Top, 4054 + 223);
  EXPECT_EQ(L(Find(" Rebounds/48")).Top, L(points).Top + 223);
  EXPECT_EQ(L(Find(" Field Goal%")).Top, L(Find(" Personal Fouls/48")).Top + 292);
  EXPECT_EQ(L(p.dashboard.News.LabelIndex).Caption, ".000   ");
  EXPECT_EQ(L(p.dashboard.News.LabelIndex - 6).Caption, " Fastbreak(3)%");
}

// Every average divides by the team games as they add up, a count below 0 included; only 0 shows 0.0.
TEST_F(LeagueAnalysisTest, TheAveragesDivideByTheTeamGamesWhateverTheirSign) {
  for (int team = 1; team <= 4; ++team)
    EditTeam(team, [team](TeamRecord& t) {
      t.Wins = team == 1 ? -4 : 0;
      t.Losses = 0;
      TeamStatLine s{};
      if (team == 1) s.Rebounds = 10;
      t.SeasonTotals[1] = s;
    });
  StoreResults({{90, 100}});
  Paint();
  EXPECT_EQ(Value(" Rebounds"), "-2.5 ");
  EXPECT_EQ(Value(" Assists"), "0.0 ");
}

}  // namespace
