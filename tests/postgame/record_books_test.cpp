#include <gtest/gtest.h>

#include <string>

#include "base/numtext.h"
#include "postgame/game_records.h"
#include "postgame/season_statistics.h"
#include "storage/record_book_file.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;

constexpr int kSeason = 2;
constexpr int kGame = 3;

class RecordBookTest : public FixtureLeagueTest {
 protected:
  void SetUp() override {
    ZQLOAD::LoadRecordBook(p);  // a fresh book and the category names
    for (Side side : kSides) {
      for (int place = 1; place <= 30; ++place) {
        PlayerRecord& pl = player(side, place);
        for (int set = 1; set <= 3; ++set) {
          pl.Stats[set] = StatLine{};
          pl.HomeStats[set] = StatLine{};
          pl.RoadStats[set] = StatLine{};
        }
        p.session.game.PlayingTime[side][static_cast<std::size_t>(place)] = 0;
      }
    }
    teamOf(Side::Visitor).Abbreviation = "ATL";
    teamOf(Side::Home).Abbreviation = "BOS";
    teamOf(Side::Visitor).City = "Atlanta";
    teamOf(Side::Home).City = "Boston";
    teamOf(Side::Visitor).SeasonYear = 2021;
    teamOf(Side::Home).SeasonYear = 2021;
    p.session.game.CurrentMonthOrder = 7;  // March
    p.session.game.CurrentDay = 14;
    p.session.game.CurrentYear = 2021;
    p.session.flags.GameType = GameType::League;
  }
  int Row(const std::string& name) const {
    for (int c = 1; c <= 300; ++c) {
      if (numtext::UCase(p.sideFiles.RecordCategories[static_cast<std::size_t>(c)]) == name) return c;
    }
    return 0;
  }
  RecordBookRow& Book(int row, int book) { return p.sideFiles.RecordBookAt(row, book); }
  void Fill(int row, int book, std::initializer_list<int> values) {
    int k = 1;
    for (int v : values) {
      Book(row, book).Values[k] = static_cast<std::int16_t>(v);
      Book(row, book).Names[k] = "Old " + std::to_string(k);
      ++k;
    }
  }
  void Plays(Side side, int place, int points) {
    p.session.game.PlayingTime[side][static_cast<std::size_t>(place)] = 6000;
    player(side, place).Stats[kGame].FreeThrowsMade = static_cast<std::int16_t>(points);
    player(side, place).Stats[kSeason].FreeThrowsMade = static_cast<std::int16_t>(points);
  }
};

TEST_F(RecordBookTest, ASingleGameValueEqualToRankTwoLandsAtRankThreeWithAFourDigitYear) {
  const int points = Row("POINTS");
  ASSERT_GT(points, 0);
  Fill(points, kGame, {60, 50, 40, 30, 20});
  Plays(Side::Visitor, 1, 50);
  ZQGAMEDONEMODULE::CheckPlayerRecords(p);
  const RecordBookRow& row = Book(points, kGame);
  EXPECT_EQ(row.Names[2].trimmed(), "Old 2");
  EXPECT_EQ(row.Values[3], 50);
  EXPECT_EQ(row.Names[3].trimmed(), player(Side::Visitor, 1).ShortName.trimmed());
  EXPECT_EQ(row.Teams[3].trimmed(), "ATL");
  EXPECT_EQ(row.Opponents[3].trimmed(), "BOS");
  EXPECT_EQ(row.Dates[3].trimmed(), "3/14/2021");
  EXPECT_EQ(row.Names[5].trimmed(), "Old 4");  // the former fifth is lost
}

// The check goes by the names the book holds when it runs: a row named after the load is checked under
// its name and a row whose name was cleared is passed over, until a load gives the names back.
TEST_F(RecordBookTest, TheCheckReadsTheCategoryNamesAsTheyStand) {
  const int points = Row("POINTS");
  constexpr int kUnnamed = 200;
  ASSERT_TRUE(p.sideFiles.RecordCategories[kUnnamed].empty());
  p.sideFiles.RecordCategories[kUnnamed] = "Points";
  p.sideFiles.RecordCategories[static_cast<std::size_t>(points)].clear();
  Plays(Side::Visitor, 1, 50);
  ZQGAMEDONEMODULE::CheckPlayerRecords(p);
  EXPECT_EQ(Book(points, kGame).Values[1], 0);
  EXPECT_EQ(Book(kUnnamed, kGame).Values[1], 50);
  ZQLOAD::LoadRecordBook(p);  // the book as saved: empty
  EXPECT_EQ(Row("POINTS"), points);
  ZQGAMEDONEMODULE::CheckPlayerRecords(p);
  EXPECT_EQ(Book(points, kGame).Values[1], 50);
  EXPECT_EQ(Book(kUnnamed, kGame).Values[1], 0);
}

TEST_F(RecordBookTest, AValueEqualToTheFifthAndPlayersWhoDidNotPlayDoNotEnter) {
  const int points = Row("POINTS");
  Fill(points, kGame, {60, 50, 40, 30, 20});
  Plays(Side::Visitor, 1, 20);
  player(Side::Visitor, 2).Stats[kGame].FreeThrowsMade = 45;  // did not play
  ZQGAMEDONEMODULE::CheckPlayerRecords(p);
  EXPECT_EQ(Book(points, kGame).Names[5].trimmed(), "Old 5");
  EXPECT_EQ(Book(points, kGame).Values[4], 30);
}

// A row whose entries are out of order (a book edited by hand) keeps a lower fifth entry once a
// record moves up through it: a later player who beats that one enters too, in either book.
TEST_F(RecordBookTest, APlayerEntersAboveTheFifthThatAnEarlierEntryLeftInARowOutOfOrder) {
  const int points = Row("POINTS");
  for (const int book : {kSeason, kGame}) {
    SCOPED_TRACE(book);
    SetUp();
    for (int row = 1; row <= 300; ++row) Fill(row, book, {10, 20, 30, 40, 50});
    Plays(Side::Visitor, 1, 55);
    Plays(Side::Visitor, 2, 45);
    ZQGAMEDONEMODULE::CheckPlayerRecords(p);
    const RecordBookRow& row = Book(points, book);
    bool entered = false;
    for (int k = 1; k <= 5; ++k) entered = entered || row.Values[k] == 45;
    EXPECT_TRUE(entered);
    EXPECT_EQ(row.Values[1], 55);
  }
}

TEST_F(RecordBookTest, ASeasonEntryFollowsItsPlayerAndKeepsItsDate) {
  const int points = Row("POINTS");
  Fill(points, kSeason, {900, 800, 700, 600, 500});
  Book(points, kSeason).Names[3] = player(Side::Visitor, 1).ShortName.rtrimmed();
  Book(points, kSeason).Teams[3] = "ATL";
  Book(points, kSeason).Dates[3] = "2020";
  Plays(Side::Visitor, 1, 850);
  ZQGAMEDONEMODULE::CheckPlayerRecords(p);
  const RecordBookRow& row = Book(points, kSeason);
  EXPECT_EQ(row.Names[2].trimmed(), player(Side::Visitor, 1).ShortName.trimmed());
  EXPECT_EQ(row.Values[2], 850);
  EXPECT_EQ(row.Dates[2].trimmed(), "2020");
  EXPECT_EQ(row.Names[3].trimmed(), "Old 2");
  EXPECT_EQ(row.Names[5].trimmed(), "Old 5");  // one entry: nothing is lost
}

TEST_F(RecordBookTest, ANewSeasonEntryTakesTheYearAndQuarterRecordsStayOutOfTheSeasonBook) {
  const int points = Row("POINTS");
  const int quarter = Row("POINTS IN A QUARTER");
  Plays(Side::Home, 3, 30);
  p.session.flow.BestQuarterStats[0][Side::Home][3] = 14;
  ZQGAMEDONEMODULE::CheckPlayerRecords(p);
  EXPECT_EQ(Book(points, kSeason).Dates[1].trimmed(), "2021");
  EXPECT_EQ(Book(points, kSeason).Teams[1].trimmed(), "BOS");
  EXPECT_EQ(Book(quarter, kGame).Values[1], 14);
  EXPECT_EQ(Book(quarter, kSeason).Values[1], 0);
}

// A home player's road game line still holds his last road game: the single-game book takes this
// game's home figures only, the season book both of his season lines.
TEST_F(RecordBookTest, TheSingleGameBookTakesOnlyTheLineOfTheGroupThisGameBelongsTo) {
  PlayerRecord& pl = player(Side::Home, 2);
  StatLine road{}, home{};
  road.FreeThrowsMade = 40;
  home.FreeThrowsMade = 10;
  ZQGAMEDONEMODULE::BookHomeOrRoadLine(pl, Side::Visitor, road, false);  // an earlier road game
  ZQGAMEDONEMODULE::BookHomeOrRoadLine(pl, Side::Home, home, false);     // this game
  p.session.game.PlayingTime[Side::Home][2] = 6000;
  ZQGAMEDONEMODULE::CheckPlayerRecords(p);
  EXPECT_EQ(Book(Row("POINTS AT HOME"), kGame).Values[1], 10);
  EXPECT_EQ(Book(Row("POINTS ON ROAD"), kGame).Values[1], 0);
  EXPECT_EQ(Book(Row("POINTS ON ROAD"), kGame).Names[1].trimmed(), "");
  EXPECT_EQ(Book(Row("POINTS ON ROAD"), kSeason).Values[1], 40);
  EXPECT_EQ(Book(Row("POINTS AT HOME"), kSeason).Values[1], 10);
}

TEST_F(RecordBookTest, APlayoffGameEntersNoRecord) {
  p.session.flags.PlayoffMode = true;
  Plays(Side::Visitor, 1, 50);
  ZQGAMEDONEMODULE::CheckPlayerRecords(p);
  ZQGAMEDONEMODULE::CheckTeamRecords(p);
  EXPECT_EQ(Book(Row("POINTS"), kGame).Values[1], 0);
  EXPECT_EQ(Book(200 + Row("POINTS"), kGame).Values[1], 0);
}

TEST_F(RecordBookTest, TeamGameRecordsUseTheGamesLengthAndTheSumOfThePlayersMinutes) {
  // A 53-minute overtime game: 265 player minutes on each side.
  for (Side side : kSides) p.session.box.TeamGameTotals[side].Minutes = 265;
  p.session.game.Score[Side::Visitor] = 110;
  p.session.game.Score[Side::Home] = 90;
  p.session.game.PeriodScores[Side::Visitor][1] = 30;
  ZQGAMEDONEMODULE::CheckTeamRecords(p);
  const int minutes = 200 + Row("MINUTES");
  EXPECT_EQ(Book(minutes, kGame).Values[1], 53);
  EXPECT_EQ(Book(minutes, kSeason).Values[1], 0);
  EXPECT_EQ(Book(200 + Row("MINUTES ON ROAD"), kGame).Values[1], 265);
  EXPECT_EQ(Book(200 + Row("MINUTES ON ROAD"), kGame).Names[1].trimmed(), "2021 Atlanta");
  EXPECT_EQ(Book(200 + Row("MINUTES AT HOME"), kGame).Values[1], 265);
  EXPECT_EQ(Book(200 + Row("MINUTES AT HOME"), kGame).Names[1].trimmed(), "2021 Boston");
  EXPECT_EQ(Book(200 + Row("MINUTES AT HOME"), kGame).Names[2].trimmed(), "");

  const RecordBookRow& margin = Book(200 + Row("MARGIN OF VICTORY"), kGame);
  EXPECT_EQ(margin.Values[1], 20);
  EXPECT_EQ(margin.Names[1].trimmed(), "2021 Atlanta");
  EXPECT_EQ(margin.Teams[1].trimmed(), "");  // single-game team entries show only the opponent
  EXPECT_EQ(margin.Opponents[1].trimmed(), "BOS");
  EXPECT_EQ(margin.Dates[1].trimmed(), "3/14/21");
  EXPECT_EQ(margin.Values[2], 0);  // the loser's 0 never enters
  EXPECT_EQ(Book(200 + Row("POINTS BY QUARTER: 1"), kGame).Values[1], 30);
  EXPECT_EQ(Book(200 + Row("OPP POINTS BY QUARTER: 1"), kGame).Names[1].trimmed(), "2021 Boston");
  EXPECT_EQ(Book(200 + Row("POINTS BY QUARTER: 5"), kGame).Values[1], 0);
}

TEST_F(RecordBookTest, ALongTeamNameIsCutAndItsSeasonEntryIsStillRaised) {
  // 20 characters each; the second one's cut ends in a blank.
  const struct {
    const char* city;
    const char* identity;
  } cases[] = {{"Kingdom of Rivertown", "2021 Kingdom of Rive"},
               {"Salt Lake City Stars", "2021 Salt Lake City "}};
  const int points = 200 + Row("POINTS");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.city);
    ZQLOAD::LoadRecordBook(p);
    teamOf(Side::Visitor).City = c.city;
    p.session.box.TeamGameTotals[Side::Visitor].FreeThrowsMade = 1;  // a team with points
    teamOf(Side::Visitor).SeasonTotals[1].FreeThrowsMade = 90;
    ZQGAMEDONEMODULE::CheckTeamRecords(p);
    EXPECT_EQ(Book(points, kSeason).Names[1].str(), c.identity);
    EXPECT_EQ(Book(points, kSeason).Teams[1].trimmed(), "ATL");
    teamOf(Side::Visitor).SeasonTotals[1].FreeThrowsMade = 180;
    ZQGAMEDONEMODULE::CheckTeamRecords(p);
    EXPECT_EQ(Book(points, kSeason).Values[1], 180);
    EXPECT_EQ(Book(points, kSeason).Names[2].trimmed(), "");
  }
}

}  // namespace
