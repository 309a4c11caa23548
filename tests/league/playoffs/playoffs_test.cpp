// The playoff window's logic on a league of sixteen teams held in memory: pairings, home court, dates,
// the bracket grid and report, clearing, and the dealing of a tournament.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "league/playoffs/bracket.h"
#include "league/playoffs/bracket_view.h"
#include "league/playoffs/playoff_dates.h"
#include "league/playoffs/tournament.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/playoff_file.h"
#include "storage/records/box_record.h"
#include "storage/records/playoff_record.h"
#include "storage/records/schedule_record.h"
#include "support/temp_folder.h"

namespace {

using namespace ZqPlayoffs2011;

class PlayoffsTest : public ::testing::Test {
 protected:
  PlayoffsTest() {
    p.folders.LeagueFolder = folder.path();
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    prompts = scripted.get();
    prompts->defaultYes = true;
    p.prompts = std::move(scripted);
    for (int t = 1; t <= 16; ++t) {
      TeamRecord& team = p.league.Teams[static_cast<std::size_t>(t)];
      team.InUse = 1;
      team.City = "Team " + std::string(t < 10 ? "0" : "") + std::to_string(t);
      team.SeasonYear = 2015;
    }
    ZQLOAD::LoadPlayoffs(p);  // a new record: lengths 1, re-seeding on, bracket 1
  }

  PlayoffRecord& r() { return p.sideFiles.Playoffs.at(1); }
  // Team 100 + k in seed slot k of bracket 1 for the first n slots of each half.
  void Seed(int perHalf) {
    for (int k = 1; k <= perHalf; ++k) {
      r().Seeds(1, k) = static_cast<std::int16_t>(k);
      r().Seeds(1, k + 8) = static_cast<std::int16_t>(k + 8);
    }
  }
  std::vector<std::string> messages() const { return prompts->Messages(); }

  testsupport::TempFolder folder;
  Program p;
  base::ScriptedPrompts* prompts = nullptr;
};

TEST_F(PlayoffsTest, PairingsFollowTheHalfTableAndTheReloadGivesTheBetterSeedHomeCourt) {
  struct Case {
    int perHalf;
    std::vector<std::array<int, 3>> series;  // series, home slot, road slot (0 = open)
  };
  const std::vector<Case> cases = {
      {8, {{1, 1, 8}, {2, 4, 5}, {3, 2, 7}, {4, 3, 6}, {5, 9, 16}, {6, 12, 13}, {7, 10, 15}, {8, 11, 14}}},
      {4, {{9, 1, 4}, {10, 2, 3}, {11, 9, 12}, {12, 10, 11}}},
      {1, {{15, 1, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.perHalf);
    for (int k = 1; k <= 16; ++k) r().Seeds(1, k) = 0;
    Seed(c.perHalf);
    ASSERT_TRUE(PairingsCommand(p));
    int filled = 0;
    for (int s = 1; s <= 15; ++s) filled += r().HomeTeams(1, s) != 0 || r().AwayTeams(1, s) != 0;
    EXPECT_EQ(filled, static_cast<int>(c.series.size()));
    for (const auto& [s, home, road] : c.series) {
      EXPECT_EQ(r().HomeTeams(1, s), home) << "series " << s;
      EXPECT_EQ(r().AwayTeams(1, s), road) << "series " << s;
    }
  }
  // Five in the top half: seed 1 waits alone in series 9, which the reload leaves on the road side.
  for (int k = 1; k <= 16; ++k) r().Seeds(1, k) = 0;
  Seed(5);
  ASSERT_TRUE(PairingsCommand(p));
  EXPECT_EQ(r().HomeTeams(1, 2), 4);
  EXPECT_EQ(r().AwayTeams(1, 2), 5);
  EXPECT_EQ(r().AwayTeams(1, 9), 1);
  EXPECT_EQ(r().HomeTeams(1, 9), 0);
}

// A playoff file holding a series length of 9 wins keeps it at the window's load, and the series panel
// lists the seven dates the record holds for such a series.
TEST_F(PlayoffsTest, TheSeriesPanelOfALengthAboveFourWinsListsTheSevenDatesOfTheRecord) {
  Seed(8);
  ASSERT_TRUE(PairingsCommand(p));
  r().SeriesLength[1] = 9;
  ZQLOAD::SavePlayoffs(p);
  prompts->shown.clear();

  ZQLOAD::LoadPlayoffs(p);  // as the window loads it when it is activated
  p.session.game.PlayoffSeries = 3;
  SeriesDetail detail;
  ASSERT_NO_THROW(detail = ShowPlayoffDetail(p));
  EXPECT_EQ(detail.Dates.size(), 7u);
  EXPECT_EQ(WinsNeeded(r(), 1), 9);
  EXPECT_TRUE(messages().empty());
}

// A gap in a half (slot 3 emptied while slots 1, 2, 4 and 5 hold teams) counts four teams: series 10
// gets the team of slot 2 and an empty place, and slot 5's team is left out.
TEST_F(PlayoffsTest, AGapInAHalfCountsItsTeamsAndLeavesTheLastOneOut) {
  Seed(5);
  r().Seeds(1, 3) = 0;
  ASSERT_TRUE(SetPairings(p));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(r().HomeTeams(1, 9), 1);
  EXPECT_EQ(r().AwayTeams(1, 9), 4);
  EXPECT_EQ(r().HomeTeams(1, 10), 2);
  EXPECT_EQ(r().AwayTeams(1, 10), 0);
  for (int s : {1, 2, 3, 4, 13, 15}) {
    EXPECT_NE(r().HomeTeams(1, s), 5) << "series " << s;
    EXPECT_NE(r().AwayTeams(1, s), 5) << "series " << s;
  }
}

TEST_F(PlayoffsTest, PairingRefusesDuplicatesAndAStartedBracket) {
  Seed(5);
  r().Seeds(3, 1) = 4;  // also in bracket 3
  EXPECT_FALSE(SetPairings(p));
  EXPECT_EQ(prompts->shown.back().text, "Team 04 is seeded more than once or in more than one bracket!");
  EXPECT_EQ(prompts->shown.back().title, "A team may only be seeded once!");
  r().Seeds(3, 1) = 0;
  ASSERT_TRUE(SetPairings(p));
  r().AwayWins(1, 2) = 1;
  EXPECT_FALSE(SetPairings(p));
  EXPECT_EQ(messages().back(), "The playoffs have already started!");
  EXPECT_FALSE(SetSeriesLength(p, 1, 4));
  EXPECT_EQ(messages().back(), "You may not change series length after the round has started!");
  EXPECT_TRUE(SetSeriesLength(p, 2, 4));  // a later round may still change
  p.sideFiles.PlayoffGame = 5;
  EXPECT_FALSE(ChooseSeed(p, 1, 3));
  EXPECT_EQ(messages().back(), "This Bracket Is Only Used As A Finals Bracket!");
  p.sideFiles.PlayoffGame = 1;
  EXPECT_FALSE(ChooseSeed(p, 8, 3));  // slot 7 is empty
  EXPECT_EQ(messages().back(), "The higher seed must be selected first!");
}

// Of two teams seeded twice, the message names the one of the lower team number, whichever of them is
// met twice first in slot order, and shows the stop icon.
TEST_F(PlayoffsTest, ADuplicateSeedNamesTheLowestTeamNumberUnderTheStopIcon) {
  Seed(5);
  r().Seeds(2, 1) = 12;  // met again in bracket 2
  r().Seeds(3, 1) = 3;   // met again only in bracket 3
  EXPECT_FALSE(PairingsCommand(p));
  ASSERT_FALSE(prompts->shown.empty());
  EXPECT_EQ(prompts->shown.back().kind, "messagestop");
  EXPECT_EQ(prompts->shown.back().text, "Team 03 is seeded more than once or in more than one bracket!");
  EXPECT_EQ(prompts->shown.back().title, "A team may only be seeded once!");
}

// A half counts the seeds its lists show: a seeded team whose name is one character is not offered in
// the lists, so five seeds count four and the table of four is read from the half's first four slots.
TEST_F(PlayoffsTest, AHalfCountsOnlyTheSeedsItsListsShow) {
  Seed(5);
  p.league.Teams[5].City = "E";
  ASSERT_TRUE(SetPairings(p));
  EXPECT_EQ(r().HomeTeams(1, 9), 1);
  EXPECT_EQ(r().AwayTeams(1, 9), 4);
  EXPECT_EQ(r().HomeTeams(1, 10), 2);
  EXPECT_EQ(r().AwayTeams(1, 10), 3);
  EXPECT_EQ(r().HomeTeams(1, 2) + r().AwayTeams(1, 2), 0);
}

// The seed lists offer the teams whose trimmed name is longer than one character, counted in the stored
// characters, sorted by the stored character codes: S with caron (138) before E with acute (201),
// capitals before small letters.
TEST_F(PlayoffsTest, TheSeedListsSortTheTeamsByTheirStoredCharacterCodes) {
  for (int t = 1; t <= 16; ++t) p.league.Teams[static_cast<std::size_t>(t)].InUse = 0;
  const char* names[] = {"", "\u00c9lan", "\u0160ibenik", "\u00c9", "zeta", "Zeta", "A"};
  for (int t = 1; t <= 6; ++t) {
    p.league.Teams[static_cast<std::size_t>(t)].InUse = 1;
    p.league.Teams[static_cast<std::size_t>(t)].City = names[t];
  }
  const SortedTeamList list = BuildSortedTeams(p);
  EXPECT_EQ(list.Teams, (std::vector<int>{5, 4, 2, 1}));
}

// A seed list knows the teams of its first 720 entries, the blank one included: in a league of 720 teams
// the last team is shown, and selected for its slot, but choosing it chooses no team.
TEST_F(PlayoffsTest, TheSeedListsKnowTheTeamsOfTheirFirst720Entries) {
  for (int t = 1; t <= kLeagueTeams; ++t) {
    TeamRecord& team = p.league.Teams[static_cast<std::size_t>(t)];
    team.InUse = 1;
    team.City = "Team " + std::string(t < 10 ? "00" : (t < 100 ? "0" : "")) + std::to_string(t);
  }
  r().Seeds(1, 1) = kLeagueTeams;
  const BracketView v = DisplayGames(p, BuildSortedTeams(p));
  EXPECT_EQ(v.SeedEntries.size(), 720u);
  EXPECT_EQ(v.SeedEntries.back(), "Team 720");
  EXPECT_EQ(v.SeedEntryTeams.size(), 719u);
  EXPECT_EQ(v.SeedSelection[1], 720);
}

TEST_F(PlayoffsTest, RoadTeamHostsGamesByTheSeriesLength) {
  const std::vector<std::pair<int, std::vector<int>>> cases = {
      {1, {}}, {2, {2}}, {3, {3, 4}}, {4, {3, 4, 6}}};
  for (const auto& [wins, roadGames] : cases) {
    for (int g = 1; g <= 2 * wins - 1; ++g) {
      const bool road = std::find(roadGames.begin(), roadGames.end(), g) != roadGames.end();
      EXPECT_EQ(RoadTeamHostsGame(wins, g), road) << wins << " wins, game " << g;
    }
  }
}

TEST_F(PlayoffsTest, StartDatesFollowTheSeasonAndTheLeaguesPeriods) {
  Seed(8);
  ASSERT_TRUE(PairingsCommand(p));
  r().SeriesLength[1] = 4;
  p.session.game.PlayoffSeries = 1;
  FindStartDate(p);
  const std::vector<std::pair<int, int>> expected = {{1, 19}, {1, 21}, {1, 23}, {1, 25},
                                                     {1, 27}, {1, 29}, {2, 1}};
  for (int g = 1; g <= 7; ++g) {
    EXPECT_EQ(r().GameMonths(1, 1, g), expected[static_cast<std::size_t>(g - 1)].first) << g;
    EXPECT_EQ(r().GameDays(1, 1, g), expected[static_cast<std::size_t>(g - 1)].second) << g;
  }
  EXPECT_EQ(p.session.game.CurrentMonthOrder, 2);
  EXPECT_EQ(p.session.game.CurrentDay, 1);
  EXPECT_EQ(p.session.game.CurrentYear, 2016);

  p.league.LeagueRules.PeriodsPerGame = 2;
  FindStartDate(p);
  EXPECT_EQ(r().GameMonths(1, 1, 1), 7);
  EXPECT_EQ(r().GameDays(1, 1, 1), 23);
  p.league.LeagueRules.PeriodsPerGame = 4;
  p.league.ScheduleCount = 1;
  p.league.Schedule[1].Month = 4;
  p.league.Schedule[1].Day = 27;
  FindStartDate(p);
  EXPECT_EQ(r().GameMonths(1, 1, 1), 9);  // May 1
  EXPECT_EQ(r().GameDays(1, 1, 1), 1);
  p.league.Schedule[1].Month = 8;
  p.league.Schedule[1].Day = 30;
  FindStartDate(p);
  EXPECT_EQ(r().GameMonths(1, 1, 1), 1);  // September 3
  EXPECT_EQ(r().GameDays(1, 1, 1), 3);
}

TEST_F(PlayoffsTest, TheDateCheckWantsRealOrderedDatesAfterTheTeamsLastResults) {
  Seed(8);
  ASSERT_TRUE(PairingsCommand(p));
  r().SeriesLength[1] = 2;
  p.session.game.PlayoffSeries = 1;
  const auto dates = [&](std::array<std::pair<int, int>, 3> d) {
    for (int g = 1; g <= 3; ++g) {
      r().GameMonths(1, 1, g) = static_cast<std::uint8_t>(d[static_cast<std::size_t>(g - 1)].first);
      r().GameDays(1, 1, g) = static_cast<std::uint8_t>(d[static_cast<std::size_t>(g - 1)].second);
    }
    return VerifyPlayoffDate(p);
  };
  EXPECT_TRUE(dates({{{6, 27}, {6, 29}, {6, 29}}}));   // February 29, two games on one day
  EXPECT_FALSE(dates({{{6, 27}, {6, 30}, {7, 2}}}));   // February 30
  EXPECT_FALSE(dates({{{8, 27}, {8, 31}, {9, 2}}}));   // April 31
  EXPECT_FALSE(dates({{{8, 27}, {8, 29}, {8, 28}}}));  // game 3 before game 2
  EXPECT_FALSE(dates({{{8, 27}, {8, 0}, {8, 29}}}));   // no day
  // A result of the road team (slot 8's team) on the next game's day fails, the day before passes.
  ScheduleGameRecord result{};
  result.Month = 4;
  result.Day = 27;
  result.Teams[1] = 8;
  result.Teams[2] = 12;
  {
    base::RecordFile scores(ZQLOAD::LeagueFilePath(folder.path(), kResultsFileName), kScheduleRecordLength);
    scores.writeRecord(1, result);
  }
  EXPECT_FALSE(dates({{{8, 27}, {8, 29}, {9, 1}}}));
  EXPECT_TRUE(dates({{{8, 28}, {8, 29}, {9, 1}}}));
}

TEST_F(PlayoffsTest, TheGridShowsSeedsWinsAndLocksTheSeedingOncePlayHasBegun) {
  Seed(8);
  ASSERT_TRUE(PairingsCommand(p));
  r().SeriesLength[1] = 4;
  const SortedTeamList teams = BuildSortedTeams(p);
  BracketView v = DisplayGames(p, teams);
  EXPECT_EQ(v.Series[1].Home.Caption, " 1 Team 01");
  EXPECT_EQ(v.Series[1].Visitor.Caption, "16 Team 08");
  EXPECT_TRUE(v.Series[1].GameEnabled && v.Series[1].AutoEnabled && v.Series[1].BoxEnabled);
  EXPECT_FALSE(v.Series[9].BoxEnabled);
  EXPECT_TRUE(v.SeedingEnabled);
  EXPECT_EQ(v.SeedSelection[9], 9);
  r().AwayWins(1, 1) = 3;
  r().HomeWins(1, 1) = 2;
  v = DisplayGames(p, teams);
  EXPECT_EQ(v.Series[1].Visitor.Caption, "16 Team 08  3");
  EXPECT_EQ(v.Series[1].Home.Caption, " 1 Team 01  2");
  EXPECT_TRUE(v.Series[1].GameEnabled);
  EXPECT_FALSE(v.SeedingEnabled);
  r().AwayWins(1, 1) = 4;
  v = DisplayGames(p, teams);
  EXPECT_FALSE(v.Series[1].GameEnabled || v.Series[1].AutoEnabled);
  EXPECT_TRUE(v.Series[1].BoxEnabled);
}

// A series label takes its team's colour at record offset 65 as background and the colour at 69 as text,
// also for a team no longer in use.
TEST_F(PlayoffsTest, TheGridLabelsTakeTheTeamColoursOfTheRecord) {
  const auto colour = [&](int team, std::size_t offset, std::int32_t value) {
    std::memcpy(reinterpret_cast<char*>(&p.league.Teams[static_cast<std::size_t>(team)]) + offset, &value,
                sizeof value);
  };
  colour(1, 65, 0x0000C0);
  colour(1, 69, 0xFFFFFF);
  colour(8, 65, 0x804000);
  colour(8, 69, 0x00FFFF);
  Seed(8);
  ASSERT_TRUE(PairingsCommand(p));
  const BracketView v = DisplayGames(p, BuildSortedTeams(p));
  EXPECT_EQ(v.Series[1].Home.BackColor, 0x0000C0);
  EXPECT_EQ(v.Series[1].Home.ForeColor, 0xFFFFFF);
  EXPECT_EQ(v.Series[1].Visitor.BackColor, 0x804000);
  EXPECT_EQ(v.Series[1].Visitor.ForeColor, 0x00FFFF);
  // A team of the record that is no longer in use is shown as it stands.
  p.league.Teams[8].InUse = 0;
  const BracketView gone = DisplayGames(p, BuildSortedTeams(p));
  EXPECT_EQ(gone.Series[1].Visitor.Caption, "16 Team 08");
  EXPECT_EQ(gone.Series[1].Visitor.BackColor, 0x804000);
  EXPECT_EQ(gone.Series[1].Visitor.ForeColor, 0x00FFFF);
}

TEST_F(PlayoffsTest, TheBracketReportSetsUnknownTeamsAtTheirRoundsColumns) {
  EXPECT_FALSE(ViewBrackets(p));
  EXPECT_EQ(messages().back(), "You must specify at least one game or series!");
  Seed(8);
  ASSERT_TRUE(PairingsCommand(p));
  r().SeriesLength[1] = 1;
  r().AwayWins(1, 1) = 1;
  r().LastScores(1, 1, 1) = 101;
  r().LastScores(1, 1, 2) = 98;
  const std::vector<std::string> lines = BracketReportLines(p);
  ASSERT_EQ(lines.size(), 38u);
  EXPECT_EQ(lines[0], "Veltro! Ruduvadodu Playoffs                 Bracket: 1");
  EXPECT_EQ(lines[1], "16 Team 08101");
  EXPECT_EQ(lines[2], " 1 Team 01 98");
  EXPECT_EQ(lines[5], " 9 Team 05");  // a one-game series not yet played
  EXPECT_EQ(lines[6], " 8 Team 04");
  EXPECT_EQ(lines[3], std::string(28, ' ') + "TBD_______________");
  EXPECT_EQ(lines[8], std::string(57, ' ') + "TBD_______________");
  EXPECT_EQ(lines[18], std::string(82, ' ') + "*Championship*");
  EXPECT_EQ(lines[19], std::string(82, ' ') + "TBD_______________");
  EXPECT_TRUE(lines[7].empty());
  EXPECT_TRUE(ViewBrackets(p));
}

TEST_F(PlayoffsTest, ClearPlayoffsEmptiesTheSeriesAndDropsThePlayoffResults) {
  Seed(8);
  ASSERT_TRUE(PairingsCommand(p));
  r().AwayWins(1, 3) = 1;
  r().GameResults(1, 3, 1) = "T07 90 T02 88";
  r().GameMonths(1, 3, 1) = 8;
  const std::string path = ZQLOAD::LeagueFilePath(folder.path(), kResultsFileName);
  {
    base::RecordFile scores(path, kScheduleRecordLength);
    for (int n = 1; n <= 3; ++n) {
      ScheduleGameRecord row{};
      row.Day = static_cast<std::uint8_t>(n);
      row.PlayoffMark = n == 2 ? "P" : " ";
      scores.writeRecord(n, row);
    }
  }
  ASSERT_TRUE(ClearPlayoffs(p));
  ZQLOAD::LoadPlayoffs(p);
  EXPECT_EQ(r().AwayWins(1, 3), 0);
  EXPECT_EQ(r().GameMonths(1, 3, 1), 0);
  EXPECT_EQ(r().GameResults(1, 3, 1).trimmed(), "");
  EXPECT_EQ(r().HomeTeams(1, 1), 0);
  EXPECT_EQ(r().Seeds(1, 16), 16);  // the seedings stay
  base::RecordFile scores(path, kScheduleRecordLength);
  ASSERT_EQ((scores.length() + kScheduleRecordLength - 1) / kScheduleRecordLength, 2u);  // rows 1 and 3
  ScheduleGameRecord row{};
  scores.readRecord(2, row);
  EXPECT_EQ(row.Day, 3);
}

TEST(TournamentDealTest, TheFieldIsDealtSerpentineAndSeededByOverallSeed) {
  const auto dealt = ZqCreateTournament::DealField(32, 2);
  const std::array<int, 16> bracket1 = {1, 8, 9, 16, 17, 24, 25, 32, 4, 5, 12, 13, 20, 21, 28, 29};
  const std::array<int, 16> bracket2 = {2, 7, 10, 15, 18, 23, 26, 31, 3, 6, 11, 14, 19, 22, 27, 30};
  for (int k = 1; k <= 16; ++k) {
    EXPECT_EQ(dealt[1][static_cast<std::size_t>(k)], bracket1[static_cast<std::size_t>(k - 1)]) << k;
    EXPECT_EQ(dealt[2][static_cast<std::size_t>(k)], bracket2[static_cast<std::size_t>(k - 1)]) << k;
  }
  const auto sixtyFour = ZqCreateTournament::DealField(64, 4);
  EXPECT_EQ(sixtyFour[4][1], 4);
  EXPECT_EQ(sixtyFour[4][16], 60);
}

}  // namespace

namespace {

// A series game's box is shown with its game restored from it, its teams and score with it; the series
// being shown stays the one chosen.
TEST_F(PlayoffsTest, ASeriesGamesBoxRestoresItsGameForTheBoxsHeadline) {
  BoxScoreRecord box{};
  box.TeamNumbers[1] = 3;
  box.TeamNumbers[2] = 4;
  box.FinalScore[1] = 90;
  box.FinalScore[2] = 85;
  box.TextLineCount = 1;
  box.TextLines[1] = "Team 03 90 at Team 04 85";
  const std::vector<std::uint8_t> bytes = EncodeBoxRecord(box);
  base::RecordFile(base::JoinPath(p.folders.LeagueFolder, "BOX5.BOX"), kBoxRecordLength)
      .write(1, bytes.data(), bytes.size());
  r().BoxFiles(1, 2, 1) = "BOX5.BOX";
  p.sideFiles.PlayoffGame = 1;
  p.session.game.PlayoffSeries = 2;
  p.session.game.PlayoffRound = 1;
  p.session.flags.PlayoffMode = true;
  p.teamSlots.SlotTeam[Side::Visitor] = 7;
  ShowGameBox(p, 1);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 3);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 4);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 90);
  EXPECT_EQ(p.session.game.Score[Side::Home], 85);
  EXPECT_EQ(p.session.game.PlayoffSeries, 2);
  EXPECT_EQ(p.session.box.BoxScores.TextLines[1].trimmed(), "Team 03 90 at Team 04 85");
}

}  // namespace
