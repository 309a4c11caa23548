#include "storage/playoff_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "storage/records/playoff_record.h"
#include "storage/side_file_fixture.h"

namespace {

using namespace side_files_test;
using record_bytes::Untouched;

// Teams 1 to 720 in use; in bracket 1 seed d is held by team 100 + d.
class PlayoffFileTest : public SideFileTest {
 protected:
  PlayoffFileTest() {
    for (int t = 1; t <= 720; ++t) p.league.Teams[static_cast<std::size_t>(t)].InUse = 1;
  }

  PlayoffRecord& rec() { return p.sideFiles.Playoffs.at(1); }

  // A record as the playoff screens leave it: defaults applied, re-seeding as given, one-game series
  // unless a test says otherwise, bracket 1 seeded.
  void Prepare(bool reseed = true) {
    rec().DefaultsMarker = 99;
    rec().ReSeed = reseed ? 1 : 0;
    for (std::uint8_t& wins : rec().SeriesLength) wins = 1;
    rec().CurrentBracket = 1;
    for (int d = 1; d <= 16; ++d) rec().Seeds(1, d) = static_cast<std::int16_t>(100 + d);
  }

  void Series(int s, int home, int away, int homeWins = 0, int awayWins = 0, int b = 1) {
    rec().HomeTeams(b, s) = static_cast<std::int16_t>(home);
    rec().AwayTeams(b, s) = static_cast<std::int16_t>(away);
    rec().HomeWins(b, s) = static_cast<std::uint8_t>(homeWins);
    rec().AwayWins(b, s) = static_cast<std::uint8_t>(awayWins);
  }

  // Saves the record as it stands, forgets it and loads it again.
  void SaveAndLoad() {
    ZQLOAD::SavePlayoffs(p);
    rec() = PlayoffRecord{};
    ZQLOAD::LoadPlayoffs(p);
  }

  void ExpectSeries(int s, int home, int away, int b = 1) {
    EXPECT_EQ(rec().HomeTeams(b, s), home) << "series " << s;
    EXPECT_EQ(rec().AwayTeams(b, s), away) << "series " << s;
  }
};

TEST_F(PlayoffFileTest, LeagueWithoutFileLoadsTheDefaults) {
  rec().HomeTeams(1, 1) = 5;  // whatever memory held is replaced
  ZQLOAD::LoadPlayoffs(p);
  EXPECT_TRUE(std::filesystem::exists(league.file(kPlayoffFileName)));
  EXPECT_EQ(base::FileLength(league.file(kPlayoffFileName)), 0u);  // created, not written
  EXPECT_EQ(rec().ReSeed, 1);
  EXPECT_EQ(rec().DefaultsMarker, 99);
  for (int r = 0; r <= 5; ++r) EXPECT_EQ(rec().SeriesLength[r], 1) << r;
  EXPECT_EQ(rec().CurrentBracket, 1);
  EXPECT_EQ(rec().HomeTeams(1, 1), 0);
  EXPECT_EQ(p.sideFiles.PlayoffGame, 1);
  EXPECT_EQ(p.sideFiles.PlayoffRounds, 4);

  ZQLOAD::SavePlayoffs(p);
  const Bytes file = bytes(kPlayoffFileName);
  ASSERT_EQ(file.size(), sizeof(PlayoffRecord));
  EXPECT_EQ(file[24970], 1);
  EXPECT_EQ(file[24971], 99);
  EXPECT_EQ(file[24973], 1);
}

TEST_F(PlayoffFileTest, DefaultsOnlyWhereTheyAreMissing) {
  rec().DefaultsMarker = 99;
  rec().ReSeed = 0;
  const std::uint8_t lengths[6] = {0, 4, 0, 3, 2, 0};
  std::memcpy(rec().SeriesLength.begin(), lengths, 6);
  SaveAndLoad();
  EXPECT_EQ(rec().ReSeed, 0);
  const std::uint8_t raised[6] = {1, 4, 1, 3, 2, 1};
  EXPECT_EQ(std::memcmp(rec().SeriesLength.begin(), raised, 6), 0);

  rec().DefaultsMarker = 98;
  SaveAndLoad();
  EXPECT_EQ(rec().ReSeed, 1);
  EXPECT_EQ(rec().DefaultsMarker, 99);
}

// A settled record (only the finals bracket filled, undecided orders included) loads unchanged, and the
// save keeps the rest of its slot.
TEST_F(PlayoffFileTest, FinalsBracketAndOtherFieldsAreLeftAsTheyAre) {
  prefill(kPlayoffFileName, kPlayoffRecordLength + 10);
  rec().DefaultsMarker = 99;
  rec().ReSeed = 1;
  for (std::uint8_t& wins : rec().SeriesLength) wins = 2;
  rec().CurrentBracket = 5;
  for (int d = 1; d <= 16; ++d) rec().Seeds(5, d) = static_cast<std::int16_t>(200 + d);
  Series(1, 216, 201, 0, 0, 5);  // the worse seed at home, not started
  Series(2, 204, 205, 1, 2, 5);  // decided for the visitors
  Series(15, 208, 201, 0, 0, 5);
  rec().BoxFiles(5, 2, 4).set("BOX17.BOX");
  rec().GameResults(5, 2, 7).set("Visitors 101-99");
  rec().LastScores(5, 2, 2) = 99;
  rec().GameMonths(5, 15, 0) = 3;
  rec().GameDays(5, 15, 7) = 28;
  rec().Reserved967[2] = 0x42;
  rec().SpareByte = 7;
  const PlayoffRecord before = rec();

  SaveAndLoad();
  EXPECT_EQ(std::memcmp(&rec(), &before, sizeof(PlayoffRecord)), 0);
  EXPECT_EQ(p.sideFiles.PlayoffGame, 5);
  const Bytes file = bytes(kPlayoffFileName);
  ASSERT_EQ(file.size(), kPlayoffRecordLength + 10);
  EXPECT_TRUE(Untouched(file, sizeof(PlayoffRecord), kPlayoffRecordLength + 10));
}

// Upper half of bracket 1, best of 7 in round 1: seed 8 upsets seed 1, seeds 4, 2 and 3 win.
TEST_F(PlayoffFileTest, WinnersMoveOnAndRoundTwoIsRepairedBySeed) {
  for (bool reseed : {true, false}) {
    SCOPED_TRACE(reseed ? "re-seeding" : "fixed pairings");
    rec() = PlayoffRecord{};
    Prepare(reseed);
    rec().SeriesLength[1] = 4;
    Series(1, 101, 108, 2, 4);
    Series(2, 104, 105, 4, 3);
    Series(3, 102, 107, 4, 0);
    Series(4, 103, 106, 4, 1);
    SaveAndLoad();
    if (reseed) {
      // Best against worst, second against third, the better seed at home.
      ExpectSeries(9, 102, 108);
      ExpectSeries(10, 103, 104);
    } else {
      // The winners of series 1 and 2 meet in series 9, those of 3 and 4 in series 10; the better seed
      // gets home court.
      ExpectSeries(9, 104, 108);
      ExpectSeries(10, 102, 103);
    }
    EXPECT_EQ(p.sideFiles.PlayoffRounds, 4);
    // A second load changes nothing more.
    const PlayoffRecord once = rec();
    SaveAndLoad();
    EXPECT_EQ(std::memcmp(&rec(), &once, sizeof(PlayoffRecord)), 0);
  }
}

// Only a win count equal to the round's series length decides; when both sides show it the home side
// is taken.
TEST_F(PlayoffFileTest, OnlyTheExactWinCountDecides) {
  struct Case {
    int homeWins, awayWins, expectedWinner;
  };
  const Case cases[] = {{0, 5, 0}, {4, 4, 104}, {3, 4, 105}, {4, 3, 104}, {9, 9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.homeWins << "-" << c.awayWins);
    rec() = PlayoffRecord{};
    Prepare();
    rec().SeriesLength[1] = 4;
    Series(2, 104, 105, c.homeWins, c.awayWins);
    SaveAndLoad();
    // An empty place ranks ahead of every team, so the lone winner sits in the away place.
    ExpectSeries(9, 0, c.expectedWinner);
  }
}

// The first winner enters the home place of an empty next series and is moved away by the home-court
// step; the next winner takes the home place, and home court goes to the better seed.
TEST_F(PlayoffFileTest, WinnersArriveOneAtATime) {
  Prepare();
  Series(2, 104, 105, 1, 0);
  SaveAndLoad();
  ExpectSeries(9, 0, 104);

  Series(1, 101, 108, 0, 1);
  SaveAndLoad();
  ExpectSeries(9, 104, 108);

  // With three of the four teams of round 2's upper half known there is no re-pairing yet.
  Series(3, 102, 107, 1, 0);
  SaveAndLoad();
  ExpectSeries(9, 104, 108);
  ExpectSeries(10, 0, 102);
}

// A winner already standing in its next series, or in the other series of the same half, is not
// entered again; a filled series takes a new winner in its away place.
TEST_F(PlayoffFileTest, WinnerIsNotEnteredTwice) {
  Prepare(false);
  Series(1, 101, 108, 1, 0);
  Series(10, 101, 0);  // already placed in the other series of the half
  Series(5, 109, 116, 1, 0);
  Series(11, 0, 109);         // already placed in its next series
  Series(3, 102, 107, 1, 0);  // enters the free away place of series 10
  Series(7, 107, 110, 1, 0);
  Series(12, 103, 105);  // a full next series: its away place is overwritten
  SaveAndLoad();
  ExpectSeries(10, 101, 102);
  ExpectSeries(11, 0, 109);
  ExpectSeries(12, 103, 107);
}

TEST_F(PlayoffFileTest, ChampionEntersSeriesZero) {
  Prepare();
  rec().SeriesLength[4] = 4;
  Series(15, 101, 102, 4, 2);
  SaveAndLoad();
  ExpectSeries(0, 101, 0);
  SaveAndLoad();
  ExpectSeries(0, 101, 0);
}

// With re-seeding on, the final is given to the better seed unless the user swapped it; without
// re-seeding the final keeps its places.
TEST_F(PlayoffFileTest, FinalHomeCourt) {
  struct Case {
    bool reseed;
    int swapped;
    int home, away;
  };
  const Case cases[] = {{true, 0, 101, 104}, {true, 1, 104, 101}, {false, 0, 104, 101}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.reseed << " " << c.swapped);
    rec() = PlayoffRecord{};
    Prepare(c.reseed);
    rec().FinalHomeSwap = static_cast<std::uint8_t>(c.swapped);
    Series(15, 104, 101);
    SaveAndLoad();
    ExpectSeries(15, c.home, c.away);
  }
}

// Seeds 1 and 9 rank alike; a team holding two seeds takes the higher-numbered; unseeded teams and
// teams not in use rank last; a series that has started keeps its places.
TEST_F(PlayoffFileTest, HomeCourtGoesToTheBetterSeedInUnplayedSeries) {
  Prepare(false);
  rec().Seeds(1, 3) = 150;
  rec().Seeds(1, 10) = 150;  // rank 2, not 3
  p.league.Teams[113].InUse = 0;
  Series(1, 109, 101);           // ranks 1 and 1
  Series(2, 150, 102);           // ranks 2 and 2
  Series(3, 300, 116);           // unseeded at home against rank 8
  Series(4, 113, 105);           // a seed not in use ranks last
  Series(5, 108, 101);           // rank 8 at home against rank 1
  Series(6, 108, 101, 0, 1);     // started
  Series(7, 108, 101, 0, 0, 2);  // bracket 2 has no seeds: nobody is ranked
  SaveAndLoad();
  ExpectSeries(1, 109, 101);
  ExpectSeries(2, 150, 102);
  ExpectSeries(3, 116, 300);
  ExpectSeries(4, 105, 113);
  ExpectSeries(5, 101, 108);
  ExpectSeries(6, 108, 101);
  ExpectSeries(7, 108, 101, 2);
}

TEST_F(PlayoffFileTest, CurrentBracketOutsideOneToFiveBecomesOne) {
  struct Case {
    int stored, expected;
  };
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}, Case{5, 5}, Case{6, 1}, Case{255, 1}}) {
    rec() = PlayoffRecord{};
    Prepare();
    rec().CurrentBracket = static_cast<std::uint8_t>(c.stored);
    SaveAndLoad();
    EXPECT_EQ(p.sideFiles.PlayoffGame, c.expected) << c.stored;
    EXPECT_EQ(rec().CurrentBracket, c.expected) << c.stored;
  }
}

// Team numbers outside 0..720 in a damaged file rank like unseeded teams and are never used as an
// index; negative places are left alone by the home-court step; a winner is carried on as stored.
TEST_F(PlayoffFileTest, DamagedTeamNumbersAreHandledSafely) {
  Prepare();
  rec().Seeds(1, 1) = 32767;
  rec().Seeds(1, 2) = -5;
  rec().Seeds(1, 16) = 721;
  Series(1, 32767, 105);    // damaged at home against rank 5
  Series(2, -1, 104);       // negative place: untouched
  Series(3, -32768, 0, 1);  // a negative winner is not carried on
  Series(5, 30000, 0, 1);   // a damaged winner is carried on as it stands
  Series(13, 1000, 103);
  rec().SeriesLength[2] = 255;  // kept as stored
  SaveAndLoad();
  ExpectSeries(1, 105, 32767);
  ExpectSeries(2, -1, 104);
  ExpectSeries(10, 0, 0);
  ExpectSeries(11, 0, 30000);
  ExpectSeries(13, 103, 1000);
  EXPECT_EQ(rec().SeriesLength[2], 255);

  // Without any teams loaded nobody is in use and nothing is indexed.
  p.league.Teams.clear();
  Series(4, 108, 101);
  SaveAndLoad();
  ExpectSeries(4, 108, 101);
}

// A stored series length above 4 wins stays as stored through the load and the next save, in every round;
// the load writes nothing and says nothing.
TEST_F(PlayoffFileTest, SeriesLengthsAboveFourStayAsStoredThroughTheLoadAndTheNextSave) {
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  Prepare();
  rec().SeriesLength[3] = 5;
  rec().SeriesLength[5] = 200;
  Series(13, 103, 104, 3, 2);
  SaveAndLoad();
  EXPECT_EQ(rec().SeriesLength[3], 5);
  EXPECT_EQ(rec().SeriesLength[5], 200);
  EXPECT_EQ(rec().SeriesLength[1], 1);
  ExpectSeries(15, 0, 0);  // the series at 3-2 goes on
  EXPECT_TRUE(prompts.Messages().empty());
  EXPECT_EQ(bytes(kPlayoffFileName).at(801 + 3), 5);
  EXPECT_FALSE(std::filesystem::exists(league.file(std::string(kPlayoffFileName) + ".damaged")));
  // The next save keeps the stored length.
  ZQLOAD::SavePlayoffs(p);
  EXPECT_EQ(bytes(kPlayoffFileName).at(801 + 3), 5);
}

TEST_F(PlayoffFileTest, MissingLeagueFolderRaisesError) {
  p.folders.LeagueFolder = league.file("gone");
  EXPECT_THROW(ZQLOAD::LoadPlayoffs(p), base::FileError);
  EXPECT_THROW(ZQLOAD::SavePlayoffs(p), base::FileError);
}

}  // namespace
