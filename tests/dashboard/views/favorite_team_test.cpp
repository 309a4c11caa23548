#include "dashboard/views/favorite_team.h"

#include <gtest/gtest.h>

#include <string>

#include "base/index.h"
#include "dashboard/news_frame.h"
#include "program/program.h"
#include "storage/builtin_phrases.h"

namespace {

using namespace ZQMAINMENU;
using base::Ix;

TEST(TeamPageTest, TheTitleNamesTheTeamOnce) {
  EXPECT_EQ(TeamDisplayName("Harbor City C       ", "Pilots              "), "Harbor City Pilots");
  EXPECT_EQ(TeamDisplayName("Pilots", "Pilots"), "Pilots");
  EXPECT_EQ(TeamDisplayName("1996-97 Pilots", "Pilots"), "Pilots");
  EXPECT_EQ(TeamDisplayName("Harbor l", "Pilots"), "Harbor l Pilots");
}

TEST(TeamPageTest, TheSpreadNamesTheFavouriteOrNoLine) {
  Program p;
  p.league.Teams[1].Abbreviation.set("HAR");
  p.league.Teams[2].Abbreviation.set("PIL");
  p.league.Teams[1].PowerValue = 100;
  p.league.Teams[2].PowerValue = 90;
  p.teamSlots.SlotTeam[Side::Visitor] = 5;
  p.session.possession.NeutralCourt = true;
  EXPECT_EQ(SpreadText(p, 1, 2, false), "HAR by 7");
  // The game's teams and court are left in the slots and the court setting.
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 1);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 2);
  EXPECT_FALSE(p.session.possession.NeutralCourt);
  EXPECT_EQ(SpreadText(p, 1, 2, true), "HAR by 10");
  EXPECT_TRUE(p.session.possession.NeutralCourt);
  p.league.Teams[1].PowerValue = 93;
  EXPECT_EQ(SpreadText(p, 1, 2, false), "NL");
  p.league.Teams[1].PowerValue = 92;
  EXPECT_EQ(SpreadText(p, 1, 2, false), "PIL by 1");
  p.league.Teams[2].PowerValue = 0;
  EXPECT_EQ(SpreadText(p, 1, 2, false), "NL");
}

}  // namespace

#include "base/record_file.h"
#include "support/fixture_league.h"

namespace {

using base::Ix;

// Team 3 of the fixture league after 70 games, its first three players with replay lines of their own.
class TeamPageLeagueTest : public fixture_league::FixtureLeagueTest {
 protected:
  TeamPageLeagueTest() {
    LoadNewsLabels(p.dashboard.News);
    ZQLOAD::FillMonthNames(p.phrases);
    base::RecordFile teams(base::JoinPath(p.folders.LeagueFolder, kTeamFileName), kTeamRecordLength);
    TeamRecord t{};
    teams.readRecord(3, t);
    t.Wins = 40;
    t.Losses = 30;
    TeamStatLine line = t.SeasonTotals[1];
    line.BlockedShots = 3;
    t.SeasonTotals[1] = line;
    teams.writeRecord(3, t);
    p.league.Teams[3] = t;
    base::RecordFile players(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength);
    const int lines[][2] = {{10, 95}, {1, 10}, {2, 20}};  // games, points
    for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place) {
      PlayerRecord r{};
      const int id = fixture_league::PlayerId(3, place);
      players.readRecord(id, r);
      StatLine s{};
      if (place <= 3) {
        s.Games = static_cast<std::int16_t>(lines[place - 1][0]);
        s.FreeThrowsMade = static_cast<std::int16_t>(lines[place - 1][1]);
      }
      r.Stats[kReplaySet] = s;
      players.writeRecord(id, r);
    }
    p.dashboard.TeamsByName[1] = 3;
  }
  void AddResult(int month, int day, const char* box) {
    ScheduleGameRecord& r = p.league.Results[Ix(++p.league.ResultCount)];
    r.Teams[1] = 3;
    r.Teams[2] = 4;
    r.Month = static_cast<std::uint8_t>(month);
    r.Day = static_cast<std::uint8_t>(day);
    r.BoxFile.set(box);
  }
  const NewsLabel& L(int i) const { return p.dashboard.News.Llab[Ix(i)]; }
};

TEST_F(TeamPageLeagueTest, ThePageListsTheBestScorerFirstAndTheNewestGameFirst) {
  AddResult(10, 20, "OCT.BOX");
  AddResult(5, 10, "MAY.BOX");
  EXPECT_EQ(DisplaySnapShotFavoriteTeam(p, ViewArea{}, 7), 3);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 3);
  const NewsLabels& news = p.dashboard.News;
  EXPECT_NE(news.TeamLabel.Caption.find("40-30"), std::string::npos);
  // The headings: "Pos " on the left, the others on the right; the summary rows' Pos cell on the right.
  EXPECT_EQ(L(2).Caption, "Pos ");
  EXPECT_EQ(L(2).Alignment, 0);
  EXPECT_EQ(L(3).Alignment, 1);
  EXPECT_EQ(L(17).Alignment, 0);
  EXPECT_EQ(L(62).Alignment, 1);
  // 20 points in 2 games (95 in tenths), 95 in 10 (94), 10 in 1 (91).
  const std::string third = fixture_league::MakePlayer(3, 3).FirstName.trimmed();
  EXPECT_EQ(L(16).Caption.substr(0, 3 + third.size()), "   " + third);
  EXPECT_EQ(L(30).Caption, "10.0 ");
  EXPECT_EQ(L(31 + 14).Caption, "9.5 ");
  EXPECT_EQ(L(46 + 14).Caption, "10.0 ");
  EXPECT_EQ(news.LlabKind[16], kLinkPlayer);
  // The total row: 3 blocks in 70 games read as nothing.
  EXPECT_EQ(L(61).Caption, "   Total");
  EXPECT_EQ(L(61 + 11).Caption, "--- ");
  EXPECT_EQ(L(76).Caption, "   Opponent");
  // The list's year runs May to April, scanned backward: October before May.
  EXPECT_EQ(L(91).Caption, "Recent Games");
  EXPECT_EQ(news.LlabBoxFile[92], "OCT.BOX");
  EXPECT_EQ(news.LlabBoxFile[94], "MAY.BOX");
  EXPECT_EQ(L(92).Caption, "  Oct 20");
  EXPECT_EQ(L(94).Caption, "  May 10");
  EXPECT_EQ(L(96).Caption, "Upcoming Games");
  EXPECT_EQ(L(96).Left, 3952);
  EXPECT_EQ(L(96).Top, L(91).Top);
  EXPECT_EQ(news.CoachLabel.Top, 8325);
  EXPECT_TRUE(news.CoachLabel.Visible);  // "Coach"
}

TEST_F(TeamPageLeagueTest, TheRecentGamesRunFromAprilBackToMay) {
  AddResult(6, 15, "JUN.BOX");
  AddResult(5, 10, "MAY.BOX");
  AddResult(10, 20, "OCT.BOX");
  AddResult(4, 2, "APR.BOX");
  AddResult(0, 2, "NOMONTH.BOX");
  DisplaySnapShotFavoriteTeam(p, ViewArea{}, 7);
  const NewsLabels& news = p.dashboard.News;
  ASSERT_EQ(L(91).Caption, "Recent Games");
  const char* order[] = {"APR.BOX", "OCT.BOX", "JUN.BOX", "MAY.BOX"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(news.LlabBoxFile[Ix(92 + 2 * k)], order[k]) << k;
  EXPECT_EQ(L(100).Caption, "Upcoming Games");
}

// An upcoming game whose other team lies outside the team table (a damaged schedule) is passed over.
TEST_F(TeamPageLeagueTest, AnUpcomingGameAgainstATeamOutsideTheTableIsPassedOver) {
  for (int other : {30000, 4}) {
    ScheduleGameRecord& r = p.league.Schedule[Ix(++p.league.ScheduleCount)];
    r.Teams[1] = 3;
    r.Teams[2] = static_cast<std::int16_t>(other);
    r.Month = 11;
    r.Day = 5;
    r.Status.set("U");
  }
  DisplaySnapShotFavoriteTeam(p, ViewArea{}, 7);
  ASSERT_EQ(L(92).Caption, "Upcoming Games");
  // One game listed, the other team's: its date, its teams and its spread.
  EXPECT_EQ(L(93).Caption, "  Nov 5");
  EXPECT_EQ(L(94).Caption, "Chicago @ Denver");
  EXPECT_EQ(p.dashboard.News.LabelIndex, 95);
}

}  // namespace
