#include "gamescreen/panels/score_ticker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/record_file.h"
#include "gamescreen/panels/panels_fixture.h"
#include "storage/records/ticker_record.h"

namespace {

using ZqGameDisplay::ScoreTickerView;
using ZqGameDisplay::ShowScoreTicker;
using ZqGameDisplay::TickerClockText;

TEST(TickerClockTextTest, ShowsTheClockWithOrWithoutTenths) {
  struct Case {
    int tenths;
    const char* with;
    const char* without;
  };
  for (const Case& c : {Case{7200, "12:00", "12:00"}, Case{3123, "5:12", "5:12"},
                        Case{1053, "1:45.3", "1:45"}, Case{603, "1:00.3", "1:01"}, Case{453, "45.3", ":45"},
                        Case{53, "05.3", ":05"}, Case{3, "00.3", ":01"}, Case{0, "00.0", ":00"}}) {
    EXPECT_EQ(TickerClockText(c.tenths, true), c.with) << c.tenths;
    EXPECT_EQ(TickerClockText(c.tenths, false), c.without) << c.tenths;
  }
}

class ScoreTickerTest : public panels_test::PanelsTest {
 protected:
  ScoreTickerTest() {
    p.league.LeagueRules.ScoreTicker = 1;
    p.league.LeagueRules.DisplayTenths = 1;
    p.session.flags.GameType = GameType::League;
    p.session.game.CurrentMonthOrder = 3;  // November
    p.session.game.CurrentDay = 10;
    p.sideFiles.TickerCounter = 5;
    for (int team = 5; team <= 8; ++team)
      p.league.Teams.at(static_cast<std::size_t>(team)).City = "Town " + std::to_string(team);
    // On the date: the game on screen, then three others.
    const int pairs[4][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    for (int g = 1; g <= 4; ++g) {
      ScheduleGameRecord& e = p.league.Schedule.at(static_cast<std::size_t>(g));
      e.Month = 11;
      e.Day = 10;
      e.Teams[1] = static_cast<std::int16_t>(pairs[g - 1][0]);
      e.Teams[2] = static_cast<std::int16_t>(pairs[g - 1][1]);
    }
    p.league.ScheduleCount = 4;
  }
  std::string file() { return base::JoinPath(p.folders.LeagueFolder, kTickerFileName); }
  void Entry(int slot, int number, int a, int b, int final, int period, int clock, const char* text = "") {
    TickerRecord r{};
    r.Number = static_cast<std::uint8_t>(number);
    r.MonthOrder = 3;
    r.Day = 10;
    r.Period = static_cast<std::uint8_t>(period);
    r.Clock = static_cast<std::int16_t>(clock);
    r.Final = static_cast<std::uint8_t>(final);
    r.Teams[1] = static_cast<std::int16_t>(a);
    r.Teams[2] = static_cast<std::int16_t>(b);
    r.Scores[1] = 50;
    r.Scores[2] = 47;
    r.Text = text;
    base::RecordFile f(file(), kTickerRecordLength);
    f.writeRecord(slot, r);
  }
  ScoreTickerView Ticker(int tab = 4) { return ShowScoreTicker(p, tab, ZqGameDisplay::TickerMeasures{}); }
  static std::vector<double> Tops(const ScoreTickerView& v) {
    std::vector<double> out;
    for (const auto& l : v.Labels) out.push_back(l.Place.Top);
    return out;
  }
};

TEST_F(ScoreTickerTest, ListsTheOtherScheduledGamesAsLaterAndMakesTheMissingFileEmpty) {
  const ScoreTickerView v = Ticker();
  EXPECT_EQ(v.PictureState, ScoreTickerView::Picture::Shown);
  EXPECT_EQ(Tops(v), (std::vector<double>{90, 330, 570, 1050, 1290, 1530, 2010, 2250, 2490}));
  EXPECT_EQ(v.Labels[0].Caption, "Later");
  EXPECT_EQ(v.Labels[1].Caption, "    Chicago");
  EXPECT_EQ(v.Labels[2].Caption, " @Denver");
  ASSERT_TRUE(std::filesystem::exists(file()));
  EXPECT_EQ(std::filesystem::file_size(file()), 0u);
}

TEST_F(ScoreTickerTest, ShowsGamesInProgressAtTheSameSlotThenFinalsAndSkipsBadEntries) {
  Entry(1, 5, 900, 3, 0, 1, 100);  // no league team: skipped
  Entry(2, 5, 3, 4, 0, 2, 3123, "Carver 20 Pts");
  Entry(3, 4, 5, 6, 1, 4, 0, "Town 5 wins");
  Entry(4, 5, 5, 6, 1, 4, 0, "second final");  // the first final entry wins
  Entry(5, 6, 7, 8, 1, 4, 0);                  // a later slot: still "Later"
  Entry(6, 5, 1, 2, 0, 1, 100);                // the game on screen is never listed
  p.league.Teams.at(3).HomeForeColor = 255;
  const ScoreTickerView v = Ticker();
  EXPECT_EQ(Tops(v), (std::vector<double>{90, 330, 570, 810, 1290, 1530, 1770, 2010, 2490, 2730, 2970}));
  EXPECT_EQ(v.Labels[0].Caption, " 2    5:12");
  EXPECT_EQ(v.Labels[1].Caption, " Chicago 50");
  EXPECT_EQ(v.Labels[1].BackColor, 255);
  EXPECT_EQ(v.Labels[3].Caption, " Carver 20 Pts" + std::string(17, ' '));
  EXPECT_EQ(v.Labels[4].Caption, "Final");
  EXPECT_EQ(v.Labels[7].Caption, " Town 5 wins");
  EXPECT_EQ(v.Labels[8].Caption, "Later");
}

TEST_F(ScoreTickerTest, EmptiesAnOverlongFileAndHidesInExhibitions) {
  {
    std::ofstream out(file(), std::ios::binary);
    out << std::string(34001 * kTickerRecordLength, '\0');
  }
  EXPECT_EQ(Ticker().Labels.size(), 9u);
  EXPECT_EQ(std::filesystem::file_size(file()), 0u);

  EXPECT_FALSE(Ticker(2).Rebuilt);
  p.session.flags.GameType = GameType::Exhibition;
  const ScoreTickerView hidden = Ticker();
  EXPECT_EQ(hidden.PictureState, ScoreTickerView::Picture::Hidden);
  EXPECT_FALSE(hidden.Rebuilt);
}

TEST_F(ScoreTickerTest, ListsAGameOfTeamNumberZeroLikeAnyOther) {
  p.league.Teams.at(0).City = "Nowhere";
  p.league.Teams.at(9).City = "Town 9";
  ScheduleGameRecord& e = p.league.Schedule.at(5);
  e.Month = 11;
  e.Day = 10;
  e.Teams[1] = 0;
  e.Teams[2] = 9;
  p.league.ScheduleCount = 5;
  const ScoreTickerView v = Ticker();
  ASSERT_EQ(v.Labels.size(), 12u);
  EXPECT_EQ(v.Labels[9].Caption, "Later");
  EXPECT_EQ(v.Labels[10].Caption, "    Nowhere");
  EXPECT_EQ(v.Labels[11].Caption, " @Town 9");
}

}  // namespace
