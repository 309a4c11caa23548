#include "league/schedule/schedule_editor.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "league/schedule/schedule_save.h"
#include "storage/builtin_phrases.h"
#include "storage/league_fixture.h"
#include "storage/records/team_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"

namespace {

using ZQSCHEDULE::GridAction;
using Row = std::array<std::string, ZQSCHEDULE::kGridColumns>;

// Teams 1 "Denver", 2 "Boston", 13 "Atlanta" and 433 "Boston" (in the league's organisation order 1, 2,
// 433, 13), read through the team loader.
class ScheduleEditorTest : public league_test::LeagueTest {
 protected:
  ScheduleEditorTest() {
    const std::pair<int, const char*> teams[] = {
        {1, "Denver"}, {2, "Boston"}, {13, "Atlanta"}, {433, "Boston"}};
    for (const auto& [t, city] : teams) {
      TeamRecord team{};
      team.InUse = 1;
      team.City.set(city);
      team.ArenaName.set(std::string(city) + " Arena");
      team.SeasonYear = 2016;
      writeRecord("ZQTEAMS", sizeof(TeamRecord), t, team);
    }
    ZQLOAD::LoadAllTeams(p);
    p.league.LeagueRules.ScheduleFile.set("Sked.skd");
    ZQLOAD::FillMonthNames(p.phrases);
    ZQSCHEDULE::BuildTeamLists(p, s);
  }
  ScheduleGameRecord& Add(int visitor, int home, int month, int day, const char* status = "U") {
    ScheduleGameRecord& g = p.league.Schedule[++p.league.ScheduleCount];
    g = ScheduleGameRecord{};
    g.Teams[1] = static_cast<std::int16_t>(visitor);
    g.Teams[2] = static_cast<std::int16_t>(home);
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Status.set(status);
    g.Coaches[1].set("C");
    g.Coaches[2].set("C");
    return g;
  }
  static ScheduleGameRecord& Played(ScheduleGameRecord& g, int visitorScore, int homeScore) {
    g.Status.set("P");
    g.Scores[1] = static_cast<std::int16_t>(visitorScore);
    g.Scores[2] = static_cast<std::int16_t>(homeScore);
    g.Records[1].set("10-5");
    g.Records[2].set("7-8");
    g.PointsLeader.set("Smith 31");
    return g;
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  ZQSCHEDULE::EditorState s;
};

TEST_F(ScheduleEditorTest, TeamListsAreSortedByNameWithAnExchangeSort) {
  EXPECT_EQ(ZQSCHEDULE::BuildTeamLists(p, s),
            (std::vector<std::string>{"Atlanta             ", "Boston              ", "Boston              ",
                                      "Denver              "}));
  EXPECT_EQ(s.TeamListCount, 4);
  // The second Boston was swapped ahead of the first by the sort's exchanges.
  EXPECT_EQ(std::vector<int>(s.TeamOrder.begin() + 1, s.TeamOrder.begin() + 5),
            (std::vector<int>{13, 433, 2, 1}));
}

TEST_F(ScheduleEditorTest, TheGridShowsTheGamesOfTheSelectedDate) {
  Played(Add(2, 1, 11, 3), 102, 98).Overtime = 1;
  Add(1, 13, 11, 4);  // another date
  Add(13, 2, 11, 3, "N").Neutral = 1;
  Add(433, 1, 11, 3, "X");
  Add(2, 13, 11, 3, "D").Coaches[1].set("H");
  Played(Add(1, 2, 11, 3), 0, 2);

  p.session.game.CurrentMonthOrder = 11;
  p.session.game.CurrentDay = 3;
  const auto rows = ZQSCHEDULE::DisplaySked(p, s);
  const std::string blank(20, ' ');  // leader texts are shown as stored
  const std::vector<Row> expected = {
      {"Status", "Visitor", "", "Home", "", "Points", "Rebounds", "Assists",
       "Location - click for 'neutral'"},
      {" 102-98 (ot)", "Boston (10-5)", "C", "Denver (7-8)", "C", "Smith 31            ", blank, blank,
       "Denver Arena"},
      {"Play Now", "Atlanta", "C", "Boston", "C", "", "", "", "NEUTRAL COURT"},
      {"Unplayed", "Boston", "C", "Denver", "C", "", "", "", "Denver Arena"},
      {"Deleted", "Boston", "H", "Atlanta", "C", "", "", "", "Atlanta Arena"},
      {" 0-2", "Denver", "C", "Boston (7-8)", "C", "Smith 31            ", blank, blank, "Boston Arena"}};
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r], expected[r]) << "row " << r;
  EXPECT_EQ(s.GridRowGame, (std::vector<int>{0, 1, 3, 4, 5, 6}));
  EXPECT_EQ(p.league.Schedule[4].Status.str(), "U");

  // Without a selected date the editor opens on October 1; a date without games shows the header alone.
  p.session.game.CurrentMonthOrder = 0;
  EXPECT_EQ(ZQSCHEDULE::DisplaySked(p, s).size(), 1u);
  EXPECT_EQ(p.session.game.CurrentMonthOrder, 10);
  EXPECT_EQ(p.session.game.CurrentDay, 1);
}

TEST_F(ScheduleEditorTest, TheEditorOpensOnTheEarliestUnplayedDate) {
  struct Case {
    std::vector<std::array<int, 2>> unplayed;  // month, day
    std::array<int, 2> date;
  };
  const Case cases[] = {
      {{}, {9, 30}},                          // no unplayed game
      {{{10, 5}, {9, 20}, {1, 2}}, {9, 20}},  // September leads the season
      {{{3, 9}, {12, 31}}, {12, 31}},
      {{{2, 31}}, {2, 28}},                      // cut to the month's length
      {{{13, 1}, {11, 30}, {4, 31}}, {11, 30}},  // a month outside 1..12 names no date
  };
  for (const Case& c : cases) {
    p.league.ScheduleCount = 0;
    Played(Add(1, 2, 9, 1), 90, 80);
    for (const auto& [month, day] : c.unplayed) Add(1, 2, month, day);
    EXPECT_EQ(ZQSCHEDULE::EarliestUnplayedDate(p), std::make_pair(c.date[0], c.date[1]));
  }
}

TEST_F(ScheduleEditorTest, UpdatingTheListsReloadsTheScheduleFromItsFile) {
  Add(1, 2, 12, 24);
  Add(2, 1, 11, 5);
  ZQSCHEDULE::UnloadSortedSchedule(p);
  writeRecord("Other.SKD", kScheduleRecordLength, 1, ScheduleGameRecord{});
  Add(13, 1, 10, 1);  // not saved: dropped by the reload

  auto view = ZQSCHEDULE::UpdateScheduleLists(p);
  EXPECT_EQ(p.league.ScheduleCount, 2);
  EXPECT_EQ(view.files, (std::vector<std::string>{"Other.SKD", "Sked.skd"}));
  EXPECT_TRUE(view.enabled);
  EXPECT_EQ(view.text, "Sked.skd");
  EXPECT_EQ(view.label, "File: SKED.SKD");
  // The date is the program's current game date, CurrentMonthOrder holding the calendar month.
  EXPECT_EQ(p.session.game.CurrentMonth, 11);
  EXPECT_EQ(p.session.game.CurrentMonthOrder, 11);
  EXPECT_EQ(p.session.game.CurrentDay, 5);

  p.league.Teams[433].Wins = 1;
  EXPECT_FALSE(ZQSCHEDULE::UpdateScheduleLists(p).enabled);
}

TEST_F(ScheduleEditorTest, ATeamsGamesAreListedWhateverTheirStatus) {
  Played(Add(2, 1, 11, 3), 98, 102);
  Add(1, 13, 1, 15, "D");
  Add(13, 433, 1, 16);
  Played(Add(1, 2, 9, 30), 101, 99);

  const auto view = ZQSCHEDULE::SkedTeamList_Click(p, s, 3);  // Denver
  EXPECT_EQ(view.lines, (std::vector<std::string>{"Nov 3  102  Boston  98", "Jan 15   0 @Atlanta   0",
                                                  "Sep 30 101 @Boston  99"}));
  EXPECT_EQ(view.label, " 3 Games Scheduled For Denver");
  EXPECT_EQ(s.BoxGames, (std::vector<int>{0, 1, 2, 4}));
  EXPECT_EQ(p.teamSlots.CurrentTeam, 1);
}

// The list follows the schedule table: a game added for an earlier date stays below the games before it
// until the sorted save orders the file.
TEST_F(ScheduleEditorTest, ATeamsGamesAreListedInTableOrder) {
  Add(1, 2, 1, 15);
  Add(2, 1, 11, 3);
  Add(1, 13, 9, 30);
  const auto view = ZQSCHEDULE::SkedTeamList_Click(p, s, 3);  // Denver
  EXPECT_EQ(view.lines, (std::vector<std::string>{"Jan 15   0 @Boston   0", "Nov 3    0  Boston   0",
                                                  "Sep 30   0 @Atlanta   0"}));
  EXPECT_EQ(s.BoxGames, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ScheduleEditorTest, AFavoriteTeamGetsHumanCoachesAndOthersKeepTheirs) {
  Add(2, 1, 11, 3).Coaches[2].set("H");
  Add(1, 433, 11, 4);
  Add(433, 2, 11, 5);
  ZQSCHEDULE::FavoriteTeamList_Click(p, s, 2);  // the Boston at list position 3: team 2
  ZQSCHEDULE::FavoriteTeamList_Click(p, s, 1);  // team 433
  std::string flags;
  for (int g = 1; g <= 3; ++g)
    flags += p.league.Schedule[g].Coaches[1].str() + p.league.Schedule[g].Coaches[2].str();
  EXPECT_EQ(flags, "HHCHHH");
}

TEST_F(ScheduleEditorTest, GridClicksChangeUnplayedGamesOnly) {
  struct Case {
    const char* status;
    int column;
    GridAction action;
    const char* after;  // status, coaches and neutral byte afterwards
    const char* message;
  };
  const Case cases[] = {
      {"U", 0, GridAction::Redraw, "DCH0", ""},
      {"D", 0, GridAction::Redraw, "UCH0", ""},
      {"N", 0, GridAction::Redraw, "NCH0", ""},
      {"U", 2, GridAction::Redraw, "UHH0", ""},
      {"N", 4, GridAction::Redraw, "NCC0", ""},
      {"U", 8, GridAction::Redraw, "UCH1", ""},
      {"P", 0, GridAction::Nothing, "PCH0", "This game has already been played"},
      {"P", 2, GridAction::Nothing, "PCH0", "This game has been played"},
      {"P", 4, GridAction::Nothing, "PCH0", "This game has been played"},
      {"P", 8, GridAction::Nothing, "PCH0", "This game has been played"},
      {"P", 1, GridAction::BoxReport, "PCH0", ""},
      {"U", 7, GridAction::BoxReport, "UCH0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.status) + " column " + std::to_string(c.column));
    p.league.ScheduleCount = 0;
    Add(1, 2, 11, 2);
    Add(1, 2, 11, 3, c.status).Coaches[2].set("H");
    p.session.game.CurrentMonthOrder = 11;
    p.session.game.CurrentDay = 3;
    ZQSCHEDULE::DisplaySked(p, s);
    prompts().shown.clear();
    EXPECT_EQ(ZQSCHEDULE::Grid_Click(p, s, 1, c.column), c.action);
    const ScheduleGameRecord& g = p.league.Schedule[2];
    EXPECT_EQ(g.Status.str() + g.Coaches[1].str() + g.Coaches[2].str() + std::to_string(g.Neutral), c.after);
    EXPECT_EQ(p.session.game.CurrentGame, 2);
    const auto messages = prompts().Messages();
    EXPECT_EQ(messages.empty() ? "" : messages[0], c.message);
    if (!messages.empty()) {
      EXPECT_EQ(prompts().shown[0].title, c.message);
    }
  }
}

TEST_F(ScheduleEditorTest, AddingAGameChecksTeamsAndDate) {
  struct Case {
    int visitor, home, month;
    const char* message;
  };
  const Case refused[] = {
      {0, -1, 11, "You must select two teams for a game!"},
      {-1, 0, 11, "You must select two teams for a game!"},
      {1, 1, 11, "You must select two different teams for a game!"},
      {1, 2, 0, "You must specify a Month and Day for this game!"},
  };
  p.session.game.CurrentDay = 3;
  for (const Case& c : refused) {
    prompts().shown.clear();
    p.session.game.CurrentMonthOrder = c.month;
    EXPECT_FALSE(ZQSCHEDULE::AddGame(p, s, c.visitor, c.home));
    EXPECT_EQ(prompts().Messages(), std::vector<std::string>{c.message});
  }
  EXPECT_EQ(p.league.ScheduleCount, 0);

  // The two Bostons are different teams. The new game's other fields are cleared.
  p.league.Schedule[1].Scores[1] = 77;
  p.session.game.CurrentMonthOrder = 11;
  EXPECT_TRUE(ZQSCHEDULE::AddGame(p, s, 1, 2));
  ASSERT_EQ(p.league.ScheduleCount, 1);
  const ScheduleGameRecord& g = p.league.Schedule[1];
  EXPECT_EQ(g.Teams[1], 433);
  EXPECT_EQ(g.Teams[2], 2);
  EXPECT_EQ(g.Status.str() + g.Coaches[1].str() + g.Coaches[2].str(), "UCC");
  EXPECT_EQ(g.Month, 11);
  EXPECT_EQ(g.Day, 3);
  EXPECT_EQ(g.Scores[1], 0);
  EXPECT_EQ(ZQSCHEDULE::DisplaySked(p, s).size(), 2u);
}

TEST_F(ScheduleEditorTest, EraseEmptiesTheScheduleUnlessAnsweredNo) {
  for (int d = 1; d <= 4; ++d) Add(1, 2, 11, d);
  ZQLOAD::SaveSchedule(p);
  prompts().yesNo = {false};
  EXPECT_FALSE(ZQSCHEDULE::EraseSchedule(p));
  EXPECT_EQ(p.league.ScheduleCount, 4);
  EXPECT_EQ(prompts().shown.back().kind, "yesnostop");
  EXPECT_EQ(prompts().shown.back().text, "Delete All Games From The Schedule?");
  EXPECT_EQ(prompts().shown.back().title, "Delete All Games From The Schedule?");

  prompts().yesNo = {true};
  EXPECT_TRUE(ZQSCHEDULE::EraseSchedule(p));
  EXPECT_EQ(p.league.ScheduleCount, 0);
  ZQLOAD::LoadSchedule(p);
  EXPECT_EQ(p.league.ScheduleCount, 0);
}

TEST_F(ScheduleEditorTest, SettingAllCoachesReachesPlayedGamesToo) {
  Played(Add(1, 2, 11, 1), 90, 80);
  Add(2, 1, 11, 2, "D").Coaches[1].set("H");
  for (bool human : {true, false}) {
    ZQSCHEDULE::SetAllCoaches(p, human);
    for (int g = 1; g <= 2; ++g)
      EXPECT_EQ(p.league.Schedule[g].Coaches[1].str() + p.league.Schedule[g].Coaches[2].str(),
                human ? "HH" : "CC");
  }
}

TEST_F(ScheduleEditorTest, TheCalendarYearFollowsTheLowestNumberedTeam) {
  p.league.Teams[2].SeasonYear = 2020;
  p.league.Teams[1].SeasonYear = 1900;  // passed over
  EXPECT_EQ(ZQSCHEDULE::CalendarYear(p, 11), 2020);
  EXPECT_EQ(ZQSCHEDULE::CalendarYear(p, 3), 2021);
  EXPECT_EQ(p.league.Schedule[1].SeasonYear, 2020);
  for (int t : {2, 13, 433}) p.league.Teams[t].InUse = 0;
  EXPECT_EQ(ZQSCHEDULE::CalendarYear(p, 11), std::nullopt);
}

}  // namespace
