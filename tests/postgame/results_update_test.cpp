#include "postgame/results_update.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>

#include "storage/playoff_file.h"
#include "storage/record_book_file.h"
#include "storage/schedule_file.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"

namespace {

using fixture_league::FixtureLeagueTest;
using ZQGAMEDONEMODULE::ResultTotals;

std::string LeagueFile(const Program& p, const char* name) {
  return base::JoinPath(p.folders.LeagueFolder, name);
}

TEST(RecordTexts, ScheduleAndResultsFormsOfAWonLostRecord) {
  EXPECT_EQ(ZQGAMEDONEMODULE::ScheduleRecordText(5, 12), "  5-12 ");
  EXPECT_EQ(ZQGAMEDONEMODULE::ScheduleRecordText(45, 3), " 45-3  ");
  EXPECT_EQ(ZQGAMEDONEMODULE::ResultRecordText(45, 3), "45-3");
  EXPECT_EQ(ZQGAMEDONEMODULE::ResultRecordText(0, 0), "0-0");
}

// One case of the clubs' result counters: the game and the records before it, and the counters it
// should raise for the winner (W) and the loser (L).
struct CounterCase {
  const char* what;
  int visitor, home;          // final score
  int halfVisitor, halfHome;  // half-time score
  int period;
  bool neutral;
  int winnerWins, winnerLosses, loserWins, loserLosses;  // before the game
  // Expected split pairs 1..9 as wins of W and losses of L.
  std::array<int, 10> winnerSplits, loserSplits;
  int winnerHomeWins, loserHomeLosses;
};

// Split pairs: 1 OT, 2 .500+, 3 .500-, 4 close, 5 wide, 6 led at half, 7 trailed at half, 8 100+,
// 9 opponent 100+.
// clang-format off
const CounterCase kCounterCases[] = {
    {"visitor wins by exactly 3, level at half, .500 opponent (0-0)", 100, 97, 50, 50, 4, false, 0, 0, 0, 0,
     {0, 0, 1, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 1, 0, 1, 0, 0, 0, 0, 1}, 0, 1},
    {"home wins by exactly 10 after trailing at half; loser scores 100", 100, 110, 60, 50, 4, false, 3, 5, 6, 2,
     {0, 0, 1, 0, 0, 1, 0, 1, 1, 1}, {0, 0, 0, 1, 0, 1, 1, 0, 1, 1}, 1, 0},
    {"margin 4 to 9 is neither; 99 points count in no 100 pair; overtime", 99, 94, 40, 45, 5, false, 4, 4, 1, 3,
     {0, 1, 0, 1, 0, 0, 0, 1, 0, 0}, {0, 1, 1, 0, 0, 0, 1, 0, 0, 0}, 0, 1},
    {"neutral court changes no home counter", 80, 90, 40, 30, 4, true, 0, 0, 0, 0,
     {0, 0, 1, 0, 0, 1, 0, 1, 0, 0}, {0, 0, 1, 0, 0, 1, 1, 0, 0, 0}, 0, 0},
    {"a level score counts as a visitors' win", 88, 88, 40, 40, 4, false, 0, 0, 0, 0,
     {0, 0, 1, 0, 1, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 1, 0, 0, 0, 0, 0}, 0, 1},
};
// clang-format on

TEST_F(FixtureLeagueTest, TheClubsResultCountersFollowTheGame) {
  p.session.flags.GameType = GameType::League;
  p.league.LeagueRules.PeriodsPerGame = 4;
  for (const CounterCase& c : kCounterCases) {
    SCOPED_TRACE(c.what);
    for (Side side : kSides) {
      TeamRecord& t = teamOf(side);
      t.SplitRecords.fill(WonLostPair{});
      t.HomeWins = t.HomeLosses = t.NeutralWins = t.NeutralLosses = 0;
      t.DivisionWins = t.DivisionLosses = t.ConferenceWins = t.ConferenceLosses = 0;
      t.Streak = 0;
    }
    p.session.game.Score[Side::Visitor] = static_cast<std::int16_t>(c.visitor);
    p.session.game.Score[Side::Home] = static_cast<std::int16_t>(c.home);
    p.session.flow.HalftimeScore[Side::Visitor] = static_cast<std::int16_t>(c.halfVisitor);
    p.session.flow.HalftimeScore[Side::Home] = static_cast<std::int16_t>(c.halfHome);
    p.session.game.Period = static_cast<std::int16_t>(c.period);
    p.session.possession.NeutralCourt = c.neutral;
    const Side winSide = c.visitor < c.home ? Side::Home : Side::Visitor;
    TeamRecord& w = teamOf(winSide);
    TeamRecord& l = teamOf(Opposite(winSide));
    w.Wins = static_cast<std::int16_t>(c.winnerWins);
    w.Losses = static_cast<std::int16_t>(c.winnerLosses);
    l.Wins = static_cast<std::int16_t>(c.loserWins);
    l.Losses = static_cast<std::int16_t>(c.loserLosses);

    ZQGAMEDONEMODULE::BookWinnerAndLoser(p);
    EXPECT_EQ(p.session.game.WinSide, winSide);
    EXPECT_EQ(p.session.game.LoseSide, Opposite(winSide));
    for (int k = 1; k <= 9; ++k) {
      EXPECT_EQ(w.SplitRecords[k].Wins, c.winnerSplits[static_cast<std::size_t>(k)]) << "winner pair " << k;
      EXPECT_EQ(w.SplitRecords[k].Losses, 0) << "winner pair " << k;
      EXPECT_EQ(l.SplitRecords[k].Losses, c.loserSplits[static_cast<std::size_t>(k)]) << "loser pair " << k;
      EXPECT_EQ(l.SplitRecords[k].Wins, 0) << "loser pair " << k;
    }
    EXPECT_EQ(w.HomeWins, c.winnerHomeWins);
    EXPECT_EQ(l.HomeLosses, c.loserHomeLosses);
    EXPECT_EQ(w.NeutralWins, c.neutral ? 1 : 0);
    EXPECT_EQ(l.NeutralLosses, c.neutral ? 1 : 0);
    EXPECT_EQ(w.Wins, c.winnerWins + 1);
    EXPECT_EQ(l.Losses, c.loserLosses + 1);
    EXPECT_EQ(w.Streak, 1);
    EXPECT_EQ(l.Streak, -1);
    EXPECT_EQ(w.LastTen[1].str(), "W");
    EXPECT_EQ(l.LastTen[1].str(), "L");
    // Both teams share division and conference 0 here: both counters move, neutral court or not.
    EXPECT_EQ(w.DivisionWins, 1);
    EXPECT_EQ(l.ConferenceLosses, 1);
  }
}

TEST_F(FixtureLeagueTest, StreaksTurnAndTheLastTenShiftsDown) {
  p.session.flags.GameType = GameType::League;
  TeamRecord& visitor = teamOf(Side::Visitor);
  TeamRecord& home = teamOf(Side::Home);
  visitor.Streak = -4;
  home.Streak = 6;
  for (int k = 1; k <= 10; ++k) {
    visitor.LastTen[k] = k % 2 ? "L" : "W";
    home.LastTen[k] = "W";
  }
  p.league.TeamDivision[1] = 1;
  p.league.TeamDivision[2] = 2;
  p.session.game.Score[Side::Visitor] = 100;
  p.session.game.Score[Side::Home] = 90;
  ZQGAMEDONEMODULE::BookWinnerAndLoser(p);
  EXPECT_EQ(visitor.Streak, 1);
  EXPECT_EQ(home.Streak, -1);
  EXPECT_EQ(visitor.LastTen[1].str(), "W");
  EXPECT_EQ(visitor.LastTen[2].str(), "L");
  EXPECT_EQ(visitor.LastTen[10].str(), "L");  // the old ninth
  EXPECT_EQ(home.LastTen[1].str(), "L");
  EXPECT_EQ(visitor.DivisionWins, 0);
  ZQGAMEDONEMODULE::BookWinnerAndLoser(p);
  EXPECT_EQ(visitor.Streak, 2);
  EXPECT_EQ(home.Streak, -2);
}

TEST_F(FixtureLeagueTest, AnExhibitionChangesNoClubRecord) {
  p.session.flags.GameType = GameType::Exhibition;
  p.session.game.Score[Side::Visitor] = 100;
  p.session.game.Score[Side::Home] = 90;
  const int wins = teamOf(Side::Visitor).Wins;
  ZQGAMEDONEMODULE::BookWinnerAndLoser(p);
  EXPECT_EQ(teamOf(Side::Visitor).Wins, wins);
}

// A SCORES whose length is not a multiple of 200 is counted to the nearest whole record, a tail of 100
// bytes or more counting as a record, and the next row takes the number after: 300 bytes give row 3 and
// its box file "BOX3.BOX".
TEST_F(FixtureLeagueTest, ScoresRowsAreCountedToTheNearestWholeRecord) {
  const std::string scores = LeagueFile(p, kResultsFileName);
  const std::pair<std::size_t, int> cases[] = {{0, 0},   {1, 0},   {99, 0},  {100, 1}, {198, 1},
                                               {200, 1}, {299, 1}, {300, 2}, {399, 2}, {400, 2}};
  for (const auto& [length, rows] : cases) {
    record_bytes::WriteFileBytes(scores, record_bytes::Bytes(length, 0));
    EXPECT_EQ(ZQGAMEDONEMODULE::ScoresRowCount(p), rows) << length;
  }
  p.session.flags.GameType = GameType::League;
  record_bytes::WriteFileBytes(scores, record_bytes::Bytes(300, 0));
  ZQGAMEDONEMODULE::WriteResultsRow(p, ResultTotals{});
  EXPECT_EQ(p.session.possession.BoxFileName, "BOX3.BOX");
  EXPECT_EQ(p.league.ResultCount, 3);
  const auto b = record_bytes::ReadFileBytes(scores);
  ASSERT_EQ(b.size(), 3 * 200 - 2);
  EXPECT_EQ(record_bytes::Text(b, 400 + 99, 8), "BOX3.BOX");
}

TEST_F(FixtureLeagueTest, TheResultsRowIsAppendedWithItsBoxFileName) {
  p.session.flags.GameType = GameType::League;
  p.session.game.CurrentMonthOrder = 7;
  p.session.game.CurrentDay = 14;
  p.session.game.Score[Side::Visitor] = 101;
  p.session.game.Score[Side::Home] = 99;
  p.session.game.Period = 5;
  p.league.LeagueRules.PeriodsPerGame = 4;
  teamOf(Side::Visitor).Wins = 45;
  teamOf(Side::Visitor).Losses = 3;
  teamOf(Side::Home).Wins = 0;
  teamOf(Side::Home).Losses = 12;
  ResultTotals totals{};
  for (Side side : kSides) {
    for (int k = 1; k <= 12; ++k)
      totals[static_cast<std::size_t>(SideNumber(side))][static_cast<std::size_t>(k)] =
          SideNumber(side) * 20 + k;
  }
  ZQGAMEDONEMODULE::WriteResultsRow(p, totals);
  EXPECT_EQ(p.session.possession.BoxFileName, "BOX1.BOX");
  EXPECT_EQ(p.league.ResultCount, 1);
  EXPECT_EQ(p.session.game.SideRecordText[Side::Visitor], "45-3");
  EXPECT_EQ(p.session.game.SideRecordText[Side::Home], "0-12");
  ZQGAMEDONEMODULE::WriteResultsRow(p, totals);
  EXPECT_EQ(p.session.possession.BoxFileName, "BOX2.BOX");

  const auto b = record_bytes::ReadFileBytes(LeagueFile(p, kResultsFileName));
  ASSERT_EQ(b.size(), 2 * 200 - 2);
  const std::size_t at = 200;  // row 2
  EXPECT_EQ(b[at + 4], 3);     // month
  EXPECT_EQ(b[at + 5], 14);    // day
  EXPECT_TRUE(
      std::regex_match(record_bytes::Text(b, at + 8, 10), std::regex("[01][0-9]-[0-3][0-9]-20[0-9][0-9]")));
  EXPECT_EQ(record_bytes::Text(b, at + 80, 1), " ");  // status left empty
  EXPECT_EQ(record_bytes::I16(b, at + 81), 101);
  EXPECT_EQ(record_bytes::I16(b, at + 83), 99);
  EXPECT_EQ(record_bytes::Text(b, at + 85, 14), "45-3   0-12   ");
  EXPECT_EQ(record_bytes::Text(b, at + 99, 15), "BOX2.BOX       ");
  EXPECT_EQ(record_bytes::I16(b, at + 114),
            teamOf(Side::Visitor).InUse ? p.teamSlots.SlotTeam[Side::Visitor] : 0);
  EXPECT_EQ(record_bytes::I16(b, at + 116), p.teamSlots.SlotTeam[Side::Home]);
  EXPECT_EQ(record_bytes::Text(b, at + 119, 1), "N");
  EXPECT_EQ(b[at + 120], 1);                                            // overtime
  EXPECT_EQ(record_bytes::Text(b, at + 20, 20), std::string(20, ' '));  // no game leaders
  // The game totals: visitor and home of each total together, in the order of the totals given.
  EXPECT_EQ(b[at + 163], 21);
  EXPECT_EQ(b[at + 164], 41);
  EXPECT_EQ(b[at + 185], 32);
  EXPECT_EQ(b[at + 186], 52);
}

// A playoff game's row carries its playoff flag and nothing of its series: the character at 161 stays
// blank and the byte at 162 zero, so that clearing the playoffs keeps the row.
TEST_F(FixtureLeagueTest, APlayoffResultsRowCarriesOnlyItsPlayoffFlag) {
  p.session.flags.GameType = GameType::League;
  p.session.flags.PlayoffMode = true;
  p.session.game.PlayoffSeries = 15;
  p.session.game.CurrentMonthOrder = 10;
  p.session.game.CurrentDay = 3;
  ZQGAMEDONEMODULE::WriteResultsRow(p, ResultTotals{});
  const auto b = record_bytes::ReadFileBytes(LeagueFile(p, kResultsFileName));
  ASSERT_EQ(b.size(), 200u - 2);
  EXPECT_EQ(record_bytes::Text(b, 119, 1), "Y");
  EXPECT_EQ(record_bytes::Text(b, 161, 1), " ");
  EXPECT_EQ(b[162], 0);
}

class ScheduleEntryTest : public FixtureLeagueTest {
 protected:
  void SetUp() override {
    p.league.ScheduleCount = 3;
    for (int i = 1; i <= 3; ++i) {
      ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(i)];
      e.Teams[1] = 1;
      e.Teams[2] = 2;
      e.Month = 7;
      e.Day = static_cast<std::uint8_t>(i);
      e.Status = "N";
    }
    p.session.flow.ScheduledGame = 1;
    p.session.game.CurrentGame = 2;
    p.session.game.Score[Side::Visitor] = 95;
    p.session.game.Score[Side::Home] = 102;
    teamOf(Side::Visitor).Wins = 5;
    teamOf(Side::Visitor).Losses = 12;
    for (Side side : kSides) {
      for (int place = 1; place <= 30; ++place) player(side, place).Stats[kGameSet] = StatLine{};
    }
  }
  const ScheduleGameRecord& Entry(int i) { return p.league.Schedule[static_cast<std::size_t>(i)]; }
};

TEST_F(ScheduleEntryTest, TheEntryIsMarkedPlayedWithItsLeadersRecordsAndBoxFileName) {
  player(Side::Visitor, 2).Stats[kGameSet].FreeThrowsMade = 20;
  player(Side::Home, 4).Stats[kGameSet].FreeThrowsMade = 20;  // equal: the first found stays
  player(Side::Home, 1).Stats[kGameSet].Rebounds = 11;
  player(Side::Visitor, 7).Stats[kGameSet].Steals = 3;
  p.session.game.Controllers = {Controller::Computer, Controller::Computer};
  ZQGAMEDONEMODULE::UpdateScheduleEntry(p);
  const ScheduleGameRecord& e = Entry(2);
  EXPECT_EQ(e.Status.str(), "P");
  EXPECT_EQ(e.Coaches[1].str(), "C");
  EXPECT_EQ(e.Scores[2], 102);
  EXPECT_EQ(e.PointsLeader.trimmed(), player(Side::Visitor, 2).ShortName.rtrimmed() + " 20");
  EXPECT_EQ(e.ReboundsLeader.trimmed(), player(Side::Home, 1).ShortName.rtrimmed() + " 11");
  EXPECT_EQ(e.StealsLeader.trimmed(), player(Side::Visitor, 7).ShortName.rtrimmed() + " 3");
  EXPECT_TRUE(e.AssistsLeader.isBlank());
  EXPECT_EQ(e.Records[1].str(), "  5-12 ");
  EXPECT_EQ(e.Playoff.str(), "N");
  EXPECT_EQ(e.BoxFile.trimmed(), "BOX1.BOX");
  EXPECT_EQ(p.session.possession.BoxFileName, "BOX1.BOX");
  EXPECT_EQ(e.Overtime, 0);
  // Two computer teams in instant mode leave the marks.
  EXPECT_EQ(Entry(1).Status.str(), "N");
  ZQLOAD::ReadSchedule(p);
  EXPECT_EQ(Entry(2).Status.str(), "P");
  EXPECT_EQ(Entry(3).Status.str(), "N");
}

TEST_F(ScheduleEntryTest, AGameAUserCoachedOrWatchedClearsTheMarks) {
  for (int run = 0; run < 2; ++run) {
    SetUp();
    p.session.game.Controllers = {run == 0 ? Controller::Human : Controller::Computer, Controller::Computer};
    p.settings.QXsetup.WatchComputerGames = run == 1 ? 1 : 0;
    p.session.game.GamesMarked = true;
    ZQGAMEDONEMODULE::UpdateScheduleEntry(p);
    EXPECT_EQ(Entry(1).Status.str(), "U") << run;
    EXPECT_EQ(Entry(3).Status.str(), "U") << run;
    EXPECT_FALSE(p.session.game.GamesMarked);
  }
}

TEST_F(ScheduleEntryTest, AnUnscheduledGameChangesNoEntry) {
  p.session.flow.ScheduledGame = 0;
  ZQGAMEDONEMODULE::UpdateScheduleEntry(p);
  EXPECT_EQ(Entry(2).Status.str(), "N");
}

// The playoff record: bracket 1 series 1 between teams 1 (first) and 2 (second), best of seven.
class PlayoffEntryTest : public FixtureLeagueTest {
 protected:
  void SetUp() override {
    p.session.flags.PlayoffMode = true;
    p.sideFiles.PlayoffGame = 1;
    p.session.game.PlayoffSeries = 1;
    p.session.game.PlayoffRound = 1;
    r().SeriesLength[1] = 4;
    r().HomeTeams(1, 1) = 2;
    r().AwayTeams(1, 1) = 1;
    r().Seeds(1, 1) = 2;
    r().Seeds(1, 2) = 1;
    teamOf(Side::Visitor).Abbreviation = "ABC";
    teamOf(Side::Home).Abbreviation = "XYZ";
    p.session.possession.BoxFileName = "BOX9.BOX";
  }
  PlayoffRecord& r() { return p.sideFiles.Playoffs[1]; }
  void Play(int visitor, int home) {
    p.session.game.Score[Side::Visitor] = static_cast<std::int16_t>(visitor);
    p.session.game.Score[Side::Home] = static_cast<std::int16_t>(home);
    ZQGAMEDONEMODULE::UpdatePlayoffRecord(p);
  }
};

TEST_F(PlayoffEntryTest, GameOneOfASeriesStoresItsScoreTextAndBoxFile) {
  Play(98, 102);  // the home side (team 2, the series' first team) wins
  EXPECT_EQ(r().HomeWins(1, 1), 1);
  EXPECT_EQ(r().AwayWins(1, 1), 0);
  EXPECT_EQ(r().LastScores(1, 1, 1), 98);
  EXPECT_EQ(r().LastScores(1, 1, 2), 102);
  EXPECT_EQ(r().GameResults(1, 1, 1).trimmed(), "ABC 98 XYZ 102");
  EXPECT_EQ(r().BoxFiles(1, 1, 1).trimmed(), "BOX9.BOX");
  EXPECT_EQ(r().HomeTeams(1, 9), 0);  // not decided
  ZQLOAD::LoadPlayoffs(p);
  EXPECT_EQ(r().GameResults(1, 1, 1).trimmed(), "ABC 98 XYZ 102");
}

TEST_F(PlayoffEntryTest, DecidedSeriesMoveTheirWinnersOn) {
  r().SeriesLength[1] = 1;
  Play(100, 90);  // team 1 wins series 1: first team of series 9
  EXPECT_EQ(r().HomeTeams(1, 9), 1);
  // Series 2's winner becomes its second team.
  p.session.game.PlayoffSeries = 2;
  r().HomeTeams(1, 2) = 2;
  r().AwayTeams(1, 2) = 1;
  Play(80, 90);
  EXPECT_EQ(r().AwayTeams(1, 9), 2);
  // With series 9 full, a winner of series 1 goes into series 10.
  p.session.game.PlayoffSeries = 1;
  r().HomeWins(1, 1) = 0;
  r().AwayWins(1, 1) = 0;
  Play(100, 90);
  EXPECT_EQ(r().HomeTeams(1, 10), 1);
}

TEST_F(PlayoffEntryTest, ABracketChampionGoesIntoTheFinalBracket) {
  // Brackets 2, 3 and 4 in use: bracket 2's champion is the first and only team of series 13 of
  // bracket 5; nothing goes into its final series 15.
  r().Seeds(1, 1) = 0;
  r().Seeds(1, 2) = 0;
  for (int b = 2; b <= 4; ++b) r().Seeds(b, 1) = static_cast<std::int16_t>(b);
  r().SeriesLength[4] = 1;
  p.sideFiles.PlayoffGame = 2;
  p.session.game.PlayoffSeries = 15;
  p.session.game.PlayoffRound = 4;
  r().HomeTeams(2, 15) = 1;
  r().AwayTeams(2, 15) = 2;
  Play(100, 90);
  EXPECT_EQ(r().HomeTeams(5, 13), 1);
  EXPECT_EQ(r().AwayTeams(5, 13), 0);
  EXPECT_EQ(r().HomeTeams(5, 15), 0);
  EXPECT_EQ(r().AwayTeams(5, 15), 0);
  // Bracket 4 then bracket 3: series 14.
  p.sideFiles.PlayoffGame = 4;
  r().HomeTeams(4, 15) = 2;
  r().AwayTeams(4, 15) = 1;
  Play(80, 90);
  EXPECT_EQ(r().HomeTeams(5, 14), 2);
  p.sideFiles.PlayoffGame = 3;
  r().HomeTeams(3, 15) = 1;
  r().AwayTeams(3, 15) = 2;
  Play(100, 90);
  EXPECT_EQ(r().AwayTeams(5, 14), 1);
  // The final of bracket 5 places its winner nowhere.
  p.sideFiles.PlayoffGame = 5;
  r().HomeTeams(5, 15) = 1;
  r().AwayTeams(5, 15) = 2;
  const PlayoffRecord before = r();
  Play(100, 90);
  EXPECT_EQ(r().HomeWins(5, 15), 1);
  EXPECT_EQ(r().HomeTeams(5, 13), before.HomeTeams(5, 13));
}

TEST_F(PlayoffEntryTest, TwoBracketsMeetInTheFinalSeries) {
  r().Seeds(3, 1) = 3;  // brackets 1 and 3 in use
  r().SeriesLength[4] = 1;
  p.session.game.PlayoffSeries = 15;
  p.session.game.PlayoffRound = 4;
  p.sideFiles.PlayoffGame = 3;
  r().HomeTeams(3, 15) = 2;
  r().AwayTeams(3, 15) = 1;
  Play(80, 90);
  EXPECT_EQ(r().AwayTeams(5, 15), 2);  // bracket 1 is in use: bracket 3's champion is second
  p.sideFiles.PlayoffGame = 1;
  r().HomeTeams(1, 15) = 1;
  r().AwayTeams(1, 15) = 2;
  Play(100, 90);
  EXPECT_EQ(r().HomeTeams(5, 15), 1);
}

TEST_F(PlayoffEntryTest, ABracketOrSeriesOutsideTheRecordEntersNothing) {
  const struct {
    int bracket, series;
  } cases[] = {{0, 1}, {1, 16}};
  for (const auto& c : cases) {
    p.sideFiles.PlayoffGame = static_cast<std::int16_t>(c.bracket);
    p.session.game.PlayoffSeries = c.series;
    const PlayoffRecord before = r();
    EXPECT_NO_THROW(Play(100, 90)) << c.bracket << " " << c.series;
    EXPECT_EQ(std::memcmp(&before, &r(), sizeof before), 0) << c.bracket << " " << c.series;
  }
}

TEST_F(PlayoffEntryTest, AWinnerOutsideTheSeriesRecordsOnlyTheScore) {
  r().HomeTeams(1, 1) = 3;
  r().AwayTeams(1, 1) = 4;
  Play(100, 90);
  EXPECT_EQ(r().LastScores(1, 1, 1), 100);
  EXPECT_EQ(r().HomeWins(1, 1) + r().AwayWins(1, 1), 0);
  EXPECT_TRUE(r().GameResults(1, 1, 1).isBlank());
}

}  // namespace

namespace {

TEST_F(FixtureLeagueTest, TheAllTimeBookInTheDataRootIsKeptOnlyWhenTheRulesAskForIt) {
  p.session.flags.GameType = GameType::League;
  p.folders.DataRoot = base::JoinPath(root.path(), "data root");
  std::filesystem::create_directories(p.folders.DataRoot);
  const std::string allTime = base::JoinPath(p.folders.DataRoot, kRecordBookFileName);
  p.session.game.Score[Side::Visitor] = 100;
  p.session.game.Score[Side::Home] = 80;
  p.league.LeagueRules.AllTimeRecords = 0;
  ZQGAMEDONEMODULE::UpdateRecordBooks(p);
  EXPECT_TRUE(std::filesystem::exists(LeagueFile(p, kRecordBookFileName)));
  EXPECT_FALSE(std::filesystem::exists(allTime));
  EXPECT_EQ(p.sideFiles.RecordsFolder, p.folders.LeagueFolder);

  p.league.LeagueRules.AllTimeRecords = 1;
  ZQGAMEDONEMODULE::UpdateRecordBooks(p);
  EXPECT_TRUE(std::filesystem::exists(allTime));
  EXPECT_EQ(p.sideFiles.RecordsFolder, p.folders.DataRoot);  // left at the last book processed
  // The winner's margin entered both books.
  int margin = 0;
  for (int c = 1; c <= 300; ++c) {
    if (p.sideFiles.RecordCategories[static_cast<std::size_t>(c)] == "Margin Of Victory") margin = 200 + c;
  }
  ASSERT_GT(margin, 200);
  EXPECT_EQ(p.sideFiles.RecordBookAt(margin, kRecordBookGameColumn).Values[1], 20);
  p.sideFiles.RecordsFolder = p.folders.LeagueFolder;
  ZQLOAD::LoadRecordBook(p);
  EXPECT_EQ(p.sideFiles.RecordBookAt(margin, kRecordBookGameColumn).Values[1], 20);
}

}  // namespace
