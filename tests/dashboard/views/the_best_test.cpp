#include "dashboard/views/the_best.h"

#include <gtest/gtest.h>

#include <string>

#include "base/index.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "dashboard/news_frame.h"
#include "postgame/game_records.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/schedule_record.h"
#include "storage/schedule_file.h"
#include "support/temp_folder.h"

namespace {

using namespace ZQMAINMENU;
using base::Ix;

// Two teams and their results and top-40 lists written to the league folder.
class TheBestTest : public ::testing::Test {
 protected:
  TheBestTest() {
    LoadNewsLabels(p.dashboard.News);
    p.folders.LeagueFolder = league.path();
    p.dashboard.News.Slab[1].Left = 315;
    p.dashboard.News.Slab[1].Top = 360;
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    const char* cities[] = {"", "Harbor City", "Pilots"};
    const char* abbreviations[] = {"", "HAR", "PIL"};
    for (int t : {1, 2}) {
      TeamRecord& r = p.league.Teams[Ix(t)];
      r.InUse = 1;
      r.City.set(cities[t]);
      r.Abbreviation.set(abbreviations[t]);
    }
  }
  // A played game: the visitor, the home team and their scores, on 12 March.
  void AddResult(int visitor, int home, int visitorScore, int homeScore, const std::string& box) {
    ScheduleGameRecord& r = p.league.Results[Ix(++p.league.ResultCount)];
    r.Teams[1] = static_cast<std::int16_t>(visitor);
    r.Teams[2] = static_cast<std::int16_t>(home);
    r.Scores[1] = static_cast<std::int16_t>(visitorScore);
    r.Scores[2] = static_cast<std::int16_t>(homeScore);
    r.Month = 3;
    r.Day = 12;
    r.BoxFile.set(box);
    r.Status.set("P");
  }
  const NewsLabel& L(int i) const { return p.dashboard.News.Llab[Ix(i)]; }
  int Find(const std::string& caption) const {
    for (int i = 1; i <= p.dashboard.News.LabelIndex; ++i)
      if (L(i).Caption == caption) return i;
    return 0;
  }

  testsupport::TempFolder league;
  Program p;
};

// A league folder without results shows the notice alone and leaves the results and top-40 files behind,
// both empty.
TEST_F(TheBestTest, AFolderWithoutResultsShowsNoGamesPlayedAndMakesBothFilesEmpty) {
  DisplayOpeningBest(p, ViewArea{});
  EXPECT_EQ(p.dashboard.News.LabelIndex, 1);
  EXPECT_EQ(L(1).Caption, "No Games Played");
  for (const char* name : {"SCORES", "ZqTop40"}) {
    const std::string path = base::JoinPath(league.path(), name);
    ASSERT_TRUE(base::PathExists(path)) << name;
    EXPECT_EQ(base::FileLength(path), 0u) << name;
  }
}

TEST_F(TheBestTest, AGameGivesARowForEachSideBestFirst) {
  AddResult(1, 2, 98, 104, "G1.BOX");
  AddResult(2, 1, 90, 90, "G2.BOX");
  ZQLOAD::SaveScores(p);
  Top40Record lists{};
  lists.Values(1, 1) = 52;
  lists.Players(1, 1).set("Jones");
  lists.GameTexts(1, 1).set("PIL vs HAR  3/12");
  lists.BoxFiles(1, 1).set("G1.BOX");
  ZQGAMEDONEMODULE::WriteTop40(p, lists);
  p.league.LeagueRules.FavoriteTeams[2] = 1;
  p.league.Teams[2].HomeForeColor = 0x0000FF;
  p.league.Teams[2].HomeBackColor = 0x00FF00;

  DisplayOpeningBest(p, ViewArea{8880, 900, 800});
  EXPECT_EQ(L(1).Caption, "High Scoring Games");
  EXPECT_EQ(L(1).Top, 298);
  EXPECT_EQ(L(2).Caption, " 52 ");
  EXPECT_EQ(L(3).Caption, " Jones ");
  EXPECT_EQ(L(4).Caption, "PIL vs HAR  3/12 ");
  EXPECT_EQ(p.dashboard.News.LlabKind[3], kLinkGame);
  EXPECT_EQ(p.dashboard.News.LlabBoxFile[4], "G1.BOX" + std::string(14, ' '));
  EXPECT_EQ(L(2).BackColor, 0x0000FF);  // a player of the favourite Pilots

  const int team = Find("High Scoring Games - Team");
  ASSERT_GT(team, 0);
  EXPECT_EQ(L(team).Left, 324);  // 0.36 of 900
  EXPECT_EQ(L(team).Top, 360);
  // 104 for the home side, then 98 for the visitor, then the tie of 90 once, for the visitor.
  EXPECT_EQ(L(team + 1).Caption, " 104 ");
  EXPECT_EQ(L(team + 2).Caption, " Pilots               ");
  EXPECT_EQ(L(team + 3).Caption, "HAR vs PIL 3/12");
  EXPECT_EQ(L(team + 4).Caption, " 98 ");
  EXPECT_EQ(L(team + 5).Caption, " Harbor City          ");
  EXPECT_EQ(L(team + 7).Caption, " 90 ");
  EXPECT_EQ(L(team + 8).Caption, " Pilots               ");
  EXPECT_EQ(L(team + 10).Caption, "High Rebound Games - Team");
  EXPECT_EQ(p.dashboard.News.LlabBoxFile[Ix(team + 6)], "G1.BOX");
  EXPECT_EQ(L(team + 1).BackColor, 0x0000FF);
  EXPECT_EQ(L(team + 4).BackColor, 0xFFFFFF);

  const int stars = Find("All-Stars");
  ASSERT_GT(stars, 0);
  EXPECT_EQ(L(stars).Left, LayoutTwips(0.715 * 900));
  EXPECT_EQ(L(stars).Top, 298);
  EXPECT_EQ(L(stars + 1).Caption, "First Team");
  EXPECT_EQ(L(stars + 2).Caption, "PG ");
  EXPECT_EQ(L(stars + 12).Caption, "Second Team");
  const int mvp = Find("League MVP");
  EXPECT_EQ(mvp, stars + 34);
  EXPECT_EQ(L(mvp).Top, LayoutTwips(L(mvp - 1).Top + 1.4 * kLlabDesignHeight));
  EXPECT_EQ(p.dashboard.News.LabelIndex, mvp);  // no player in the league
}

// A game text begins with the player's team abbreviation as stored, three characters with their
// blanks: a shorter abbreviation still names its team, whose colours the row takes.
TEST_F(TheBestTest, APlayerRowFindsATeamOfAShortAbbreviation) {
  AddResult(1, 2, 98, 104, "G1.BOX");
  ZQLOAD::SaveScores(p);
  p.league.Teams[2].Abbreviation.set("PI");
  p.league.LeagueRules.FavoriteTeams[2] = 1;
  p.league.Teams[2].HomeForeColor = 0x0000FF;
  p.league.Teams[2].HomeBackColor = 0x00FF00;
  Top40Record lists{};
  lists.Values(2, 1) = 21;
  lists.Players(2, 1).set("Jones");
  lists.GameTexts(2, 1).set("PI  vs HAR  3/12");
  lists.BoxFiles(2, 1).set("G1.BOX");
  ZQGAMEDONEMODULE::WriteTop40(p, lists);

  DisplayOpeningBest(p, ViewArea{8880, 900, 800});
  const int rebounds = Find("High Rebound Games");
  ASSERT_GT(rebounds, 0);
  EXPECT_EQ(L(rebounds + 1).Caption, " 21 ");
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(L(rebounds + k).BackColor, 0x0000FF) << k;
    EXPECT_EQ(L(rebounds + k).ForeColor, 0x00FF00) << k;
  }
}

TEST_F(TheBestTest, TheSearchKeepsTheResultsOrderAndStopsAtTheLimit) {
  for (int g = 1; g <= 11; ++g) AddResult(1, 2, 130, 100, "G" + std::to_string(g) + ".BOX");
  const std::vector<TeamHigh> rows = TeamHighs(p, 0, 299, 10);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0].Result, 1);
  EXPECT_EQ(rows[9].Result, 10);
  EXPECT_EQ(rows[9].Value, 130);
  EXPECT_TRUE(TeamHighs(p, 0, 99, 10).empty());  // totals above the start are never shown
}

// The name cell of an MVP row is the line from its third character on, after the position abbreviation
// right-aligned in two characters, whatever the abbreviation's letters.
TEST_F(TheBestTest, AnMvpNameCellStartsAfterTheTwoCharacterPosition) {
  AddResult(1, 2, 98, 104, "G1.BOX");
  ZQLOAD::SaveScores(p);
  for (const char* abbrev : {"C", "\u00c4", "PG"}) {
    p.settings.PositionAbbrev[1] = abbrev;
    PlayerRecord r{};
    r.FirstName.set("Al");
    r.LastName.set("Star");
    r.PrimaryPosition = 1;
    r.TeamNumber = 1;
    r.Stats[kReplaySet].FreeThrowsMade = r.Stats[kReplaySet].FreeThrowsAttempted = 20;
    base::RecordFile(base::JoinPath(league.path(), kPlayerFileName), kPlayerRecordLength).writeRecord(1, r);
    DisplayOpeningBest(p, ViewArea{8880, 900, 800});
    const int mvp = Find("League MVP");
    ASSERT_GT(mvp, 0);
    EXPECT_EQ(L(mvp + 1).Caption, "1 ");
    EXPECT_EQ(L(mvp + 2).Caption, "  Al Star - HAR") << abbrev;
  }
}

}  // namespace
