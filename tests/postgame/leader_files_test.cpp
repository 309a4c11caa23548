#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "postgame/game_records.h"
#include "storage/league_journal.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"

namespace {

using fixture_league::FixtureLeagueTest;
using record_bytes::Bytes;
using record_bytes::ReadFileBytes;

std::string LeagueFile(const Program& p, const char* name) {
  return base::JoinPath(p.folders.LeagueFolder, name);
}

float F32(const Bytes& b, std::size_t at) {
  float f;
  std::uint8_t raw[4] = {b.at(at), b.at(at + 1), b.at(at + 2), b.at(at + 3)};
  std::memcpy(&f, raw, 4);
  return f;
}

// Only the statistics a test sets: every game and season line of both sides starts empty.
void ClearLines(Program& p) {
  for (Side side : kSides) {
    for (int place = 1; place <= 30; ++place) {
      PlayerRecord& player = p.teamSlots.Player(side, place);
      player.Stats[kGameSet] = StatLine{};
      player.Stats[kReplaySet] = StatLine{};
    }
  }
}

TEST_F(FixtureLeagueTest, TheLeadersRecordKeepsCellsAtTheirFileOffsetsAndTheRestOfTheSlot) {
  record_bytes::WriteFileBytes(LeagueFile(p, kLeadersFileName),
                               Bytes(kLeadersRecordLength, record_bytes::kFill));
  LeadersRecord lists{};
  lists.LeadersMarker = 22;
  lists.LeaderValue(1, 1) = 2345;
  lists.LeaderName(1, 1) = "Smith";
  lists.LeaderTeam(1, 1) = "ATL";
  lists.LeaderPlayerId(1, 1) = 17;
  lists.LeaderValue(8, 10) = -99;
  ZQGAMEDONEMODULE::WriteLeaders(p, lists);

  const Bytes b = ReadFileBytes(LeagueFile(p, kLeadersFileName));
  EXPECT_EQ(b.at(0), 22);
  EXPECT_EQ(record_bytes::I16(b, 9613), 2345);
  EXPECT_EQ(record_bytes::Text(b, 801, 25), "Smith" + std::string(20, ' '));
  EXPECT_EQ(record_bytes::Text(b, 8526 + 3 * 32, 3), "ATL");
  EXPECT_EQ(record_bytes::I16(b, 10231 + 2 * 32), 17);
  EXPECT_EQ(record_bytes::I16(b, 9549 + 2 * (10 * 31 + 8)), -99);
  EXPECT_TRUE(record_bytes::Untouched(b, 10913, kLeadersRecordLength));
  EXPECT_EQ(b.size(), kLeadersRecordLength);
}

TEST_F(FixtureLeagueTest, TheTop40RecordKeepsEntriesAtTheirFileOffsets) {
  record_bytes::WriteFileBytes(LeagueFile(p, kTop40FileName), Bytes(kTop40RecordLength, record_bytes::kFill));
  Top40Record lists{};
  lists.Marker = 22;
  lists.Values(2, 3) = 17.5f;
  lists.Players(2, 3) = "Jones";
  lists.GameTexts(2, 3) = "ATL vs BOS  3/5";
  lists.BoxFiles(2, 3) = "BOX7.BOX";
  lists.ThreeAttemptValues[2] = 12.0f;
  lists.ThreeAttemptPlayers[2] = "Brown";
  lists.ThreeAttemptGameTexts[2] = "BOS vs ATL 12/25";
  ZQGAMEDONEMODULE::WriteTop40(p, lists);

  const Bytes b = ReadFileBytes(LeagueFile(p, kTop40FileName));
  const std::size_t cell = (3 - 1) * 12 + (2 - 1);
  EXPECT_EQ(b.at(0), 22);
  EXPECT_FLOAT_EQ(F32(b, 1 + 4 * cell), 17.5f);
  EXPECT_EQ(record_bytes::Text(b, 1921 + 15 * cell, 5), "Jones");
  EXPECT_EQ(record_bytes::Text(b, 9121 + 20 * cell, 20), "ATL vs BOS  3/5     ");
  EXPECT_EQ(record_bytes::Text(b, 18721 + 20 * cell, 8), "BOX7.BOX");
  EXPECT_FLOAT_EQ(F32(b, 28321 + 4), 12.0f);
  EXPECT_EQ(record_bytes::Text(b, 28481 + 15, 5), "Brown");
  EXPECT_EQ(record_bytes::Text(b, 29081 + 20, 16), "BOS vs ATL 12/25");
  EXPECT_TRUE(record_bytes::Untouched(b, 29881, kTop40RecordLength));
}

// Leader lists: per-game and percentage values, qualification, and the tenth place.
class LeaderListsTest : public FixtureLeagueTest {
 protected:
  void SetUp() override {
    ClearLines(p);
    p.session.flags.GameType = GameType::League;
    for (Side side : kSides) {
      teamOf(side).Wins = 2;
      teamOf(side).Losses = 1;  // 3 team games
      teamOf(side).Abbreviation = side == Side::Visitor ? "ATL" : "BOS";
    }
  }
  void SetSeason(int place, int games, int fgm, int ftm, int threes = 0) {
    StatLine& s = player(Side::Visitor, place).Stats[kReplaySet];
    s.Games = static_cast<std::int16_t>(games);
    s.FieldGoalsMade = static_cast<std::int16_t>(fgm);
    s.FreeThrowsMade = static_cast<std::int16_t>(ftm);
    s.ThreesMade = static_cast<std::int16_t>(threes);
  }
};

TEST_F(LeaderListsTest, PointsPerGameAreStoredTimesAHundredAndRankedHighestFirst) {
  SetSeason(1, 3, 20, 17);  // 57 points in 3 games
  SetSeason(2, 3, 10, 5);   // 25 points
  ZQGAMEDONEMODULE::UpdateLeagueLeaders(p);
  const LeadersRecord lists = ZQGAMEDONEMODULE::ReadLeaders(p);
  EXPECT_EQ(lists.LeadersMarker, 22);
  EXPECT_EQ(lists.LeaderValue(1, 1), 1900);
  EXPECT_EQ(lists.LeaderName(1, 1).trimmed(), player(Side::Visitor, 1).ShortName.trimmed());
  EXPECT_EQ(lists.LeaderTeam(1, 1).str(), "ATL");
  EXPECT_EQ(lists.LeaderPlayerId(1, 1), player(Side::Visitor, 1).PlayerId);
  EXPECT_EQ(lists.LeaderValue(1, 2), 833);
  // Players with 0 games of 3 team games do not qualify.
  EXPECT_EQ(lists.LeaderValue(1, 10), -99);
}

TEST_F(LeaderListsTest, AHundredPointsInSixGamesRoundToTheNearest) {
  teamOf(Side::Visitor).Wins = 6;
  teamOf(Side::Visitor).Losses = 0;
  SetSeason(1, 6, 50, 0);
  ZQGAMEDONEMODULE::UpdateLeagueLeaders(p);
  EXPECT_EQ(ZQGAMEDONEMODULE::ReadLeaders(p).LeaderValue(1, 1), 1667);
}

TEST_F(LeaderListsTest, APlayerNotListedReplacesTheTenthEntryEvenWhenItIsBetter) {
  LeadersRecord lists{};
  lists.LeadersMarker = 22;
  for (int r = 1; r <= 10; ++r) {
    lists.LeaderValue(1, r) = static_cast<std::int16_t>(5000 - 100 * r);
    lists.LeaderName(1, r) = "Other " + std::to_string(r);
    lists.LeaderTeam(1, r) = "CHI";
  }
  ZQGAMEDONEMODULE::WriteLeaders(p, lists);
  // Only the visitors' first player is processed: the others have left the slots' teams.
  for (Side side : kSides) {
    for (int place = 1; place <= 30; ++place) {
      if (side != Side::Visitor || place != 1) p.teamSlots.Player(side, place).TeamNumber = -1;
    }
  }
  SetSeason(1, 3, 20, 17);  // 1900: below the tenth entry's 4000
  ZQGAMEDONEMODULE::UpdateLeagueLeaders(p);
  const LeadersRecord after = ZQGAMEDONEMODULE::ReadLeaders(p);
  EXPECT_EQ(after.LeaderName(1, 10).trimmed(), player(Side::Visitor, 1).ShortName.trimmed());
  EXPECT_EQ(after.LeaderValue(1, 10), 1900);
  EXPECT_EQ(after.LeaderName(1, 9).trimmed(), "Other 9");
  for (int r = 0; r <= 10; ++r) EXPECT_NE(after.LeaderName(1, r).trimmed(), "Other 10") << r;

  // One who beats it takes its place.
  SetSeason(1, 3, 100, 17);  // 7233
  ZQGAMEDONEMODULE::UpdateLeagueLeaders(p);
  const LeadersRecord later = ZQGAMEDONEMODULE::ReadLeaders(p);
  EXPECT_EQ(later.LeaderName(1, 1).trimmed(), player(Side::Visitor, 1).ShortName.trimmed());
  EXPECT_EQ(later.LeaderValue(1, 1), 7233);
  EXPECT_EQ(later.LeaderName(1, 10).trimmed(), "Other 9");
}

// A listed player is found at his entry after a teammate's entry moved it, and updates it in place.
TEST_F(LeaderListsTest, AListedPlayerIsFoundAfterATeammatesEntryMovedHim) {
  LeadersRecord lists{};
  lists.LeadersMarker = 22;
  lists.LeaderValue(1, 1) = 3000;
  lists.LeaderName(1, 1) = player(Side::Visitor, 2).ShortName.trimmed();
  lists.LeaderTeam(1, 1) = "ATL";
  for (int r = 2; r <= 10; ++r) {
    lists.LeaderValue(1, r) = static_cast<std::int16_t>(2000 - 100 * r);
    lists.LeaderName(1, r) = "Other " + std::to_string(r);
    lists.LeaderTeam(1, r) = "CHI";
  }
  ZQGAMEDONEMODULE::WriteLeaders(p, lists);
  SetSeason(1, 3, 75, 0);   // 5000: enters first and moves his teammate down
  SetSeason(2, 3, 30, 15);  // 2500, below his listed 3000
  ZQGAMEDONEMODULE::UpdateLeagueLeaders(p);
  const LeadersRecord after = ZQGAMEDONEMODULE::ReadLeaders(p);
  EXPECT_EQ(after.LeaderName(1, 1).trimmed(), player(Side::Visitor, 1).ShortName.trimmed());
  EXPECT_EQ(after.LeaderName(1, 2).trimmed(), player(Side::Visitor, 2).ShortName.trimmed());
  EXPECT_EQ(after.LeaderValue(1, 2), 2500);
  EXPECT_EQ(after.LeaderName(1, 3).trimmed(), "Other 2");
  // Rank 10 went to each player processed after them in turn.
  EXPECT_EQ(after.LeaderName(1, 9).trimmed(), "Other 8");
}

TEST_F(LeaderListsTest, CollegePlayersQualifyForFieldGoalPercentageAtHalfTheMadeShots) {
  teamOf(Side::Visitor).Wins = 10;
  teamOf(Side::Visitor).Losses = 0;
  StatLine& s = player(Side::Visitor, 1).Stats[kReplaySet];
  s.Games = 10;
  s.FieldGoalsMade = 30;
  s.FieldGoalsAttempted = 50;
  player(Side::Visitor, 1).PlayerType = "P";
  ZQGAMEDONEMODULE::UpdateLeagueLeaders(p);
  EXPECT_EQ(ZQGAMEDONEMODULE::ReadLeaders(p).LeaderValue(6, 1), 0);
  player(Side::Visitor, 1).PlayerType = "C";
  ZQGAMEDONEMODULE::UpdateLeagueLeaders(p);
  EXPECT_EQ(ZQGAMEDONEMODULE::ReadLeaders(p).LeaderValue(6, 1), 600);
}

// Lists that a game leaves as they were are not written again; a file cut short is written whole.
TEST_F(LeaderListsTest, UnchangedListsAreNotWrittenAgainUnlessTheFileIsShort) {
  SetSeason(1, 3, 20, 17);
  ZQGAMEDONEMODULE::UpdateLeagueLeaders(p);
  const Bytes leaders = ReadFileBytes(LeagueFile(p, kLeadersFileName));
  ASSERT_EQ(leaders.size(), sizeof(LeadersRecord));
  {
    storage::LeagueJournalScope scope(p);
    ZQGAMEDONEMODULE::UpdateLeagueLeaders(p);
    EXPECT_EQ(scope.journal().DataWrites(), 0);
    scope.Commit();
  }
  std::filesystem::resize_file(LeagueFile(p, kLeadersFileName), sizeof(LeadersRecord) - 1);
  ZQGAMEDONEMODULE::UpdateLeagueLeaders(p);
  EXPECT_EQ(ReadFileBytes(LeagueFile(p, kLeadersFileName)), leaders);
}

// The lists' changes are written as the stretches that differ, one write for changes close together
// and one for each stretch far from the others; the rest of the file keeps its bytes.
TEST_F(FixtureLeagueTest, ListChangesAreWrittenStretchByStretch) {
  constexpr std::size_t kSize = sizeof(LeadersRecord);
  const struct {
    std::vector<std::size_t> changed;  // the bytes that change
    int writes;
  } cases[] = {{{}, 0}, {{0, kSize - 1}, 2}, {{100, 3000}, 1}, {{64, 63}, 1}, {{10, 5000, 9000}, 2}};
  const std::string path = LeagueFile(p, kLeadersFileName);
  for (const auto& c : cases) {
    Bytes before(kLeadersRecordLength, record_bytes::kFill);
    for (std::size_t i = 0; i < kSize; ++i) before[i] = static_cast<std::uint8_t>(i * 7);
    record_bytes::WriteFileBytes(path, before);
    Bytes after = before;
    for (const std::size_t at : c.changed) after[at] ^= 0x5a;
    storage::LeagueJournalScope scope(p);
    {
      base::RecordFile file(path, 1, &scope.journal());
      ZQGAMEDONEMODULE::WriteListChanges(file, before.data(), after.data(), kSize);
    }
    EXPECT_EQ(scope.journal().DataWrites(), c.writes) << testing::PrintToString(c.changed);
    scope.Commit();
    EXPECT_EQ(ReadFileBytes(path), after) << testing::PrintToString(c.changed);
  }
}

// Under a day's journal, which knows the lists' files whole and holds their writes back, each game's
// lists are compared with what the file holds after the games before it: two games leave the files as
// they leave them without a journal.
TEST_F(LeaderListsTest, ListsUnderADaysJournalAreComparedWithWhatTheGamesBeforeLeft) {
  struct Case {
    const char* name;
    void (*update)(Program&);
  } cases[] = {{kLeadersFileName, ZQGAMEDONEMODULE::UpdateLeagueLeaders},
               {kTop40FileName, ZQGAMEDONEMODULE::UpdateTopPerformances}};
  auto game = [this](int k) {
    SetSeason(1, 3, 20 + 5 * k, 17);
    SetSeason(2, 3, 30 - 10 * k, 5);
    StatLine& line = player(Side::Visitor, 3).Stats[kGameSet];
    line.FieldGoalsMade = static_cast<std::int16_t>(8 + 3 * k);
    line.Rebounds = static_cast<std::int16_t>(12 - 4 * k);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = LeagueFile(p, c.name);
    const Bytes start(kLeadersRecordLength, 0);
    record_bytes::WriteFileBytes(path, start);
    for (int k = 0; k < 2; ++k) {
      game(k);
      c.update(p);
    }
    const Bytes alone = ReadFileBytes(path);
    record_bytes::WriteFileBytes(path, start);
    {
      storage::LeagueJournalScope scope(p);
      scope.journal().HoldBackWritesToKnownFiles();
      ASSERT_NE(scope.journal().KnowWholeFile(path), nullptr);
      for (int k = 0; k < 2; ++k) {
        game(k);
        c.update(p);
      }
      scope.Commit();
    }
    EXPECT_EQ(ReadFileBytes(path), alone);
  }
}

TEST_F(LeaderListsTest, APlayoffGameLeavesTheLeadersFileAlone) {
  p.session.flags.PlayoffMode = true;
  ZQGAMEDONEMODULE::UpdateLeagueLeaders(p);
  EXPECT_FALSE(std::filesystem::exists(LeagueFile(p, kLeadersFileName)));
}

TEST_F(FixtureLeagueTest, TopPerformancesEnterTheGameScoreAndTheGameText) {
  ClearLines(p);
  teamOf(Side::Visitor).Abbreviation = "ATL";
  teamOf(Side::Home).Abbreviation = "BOS";
  p.session.game.CurrentMonthOrder = 7;  // March
  p.session.game.CurrentDay = 5;
  p.session.possession.BoxFileName = "BOX3.BOX";
  StatLine& l = player(Side::Visitor, 1).Stats[kGameSet];
  l.FieldGoalsMade = 10;
  l.FieldGoalsAttempted = 20;
  l.ThreesMade = 2;
  l.ThreesAttempted = 5;
  l.FreeThrowsMade = 4;
  l.FreeThrowsAttempted = 6;
  l.Rebounds = 8;
  l.OffensiveRebounds = 3;
  l.Assists = 5;
  l.Steals = 2;
  l.BlockedShots = 1;
  l.Turnovers = 3;
  l.PersonalFouls = 2;
  ZQGAMEDONEMODULE::UpdateTopPerformances(p);
  const Top40Record lists = ZQGAMEDONEMODULE::ReadTop40(p);
  EXPECT_EQ(lists.Marker, 22);
  EXPECT_FLOAT_EQ(lists.Values(1, 1), 26.0f);
  EXPECT_NEAR(lists.Values(6, 1), 27.2f, 1e-4);
  EXPECT_EQ(lists.Players(6, 1).trimmed(), player(Side::Visitor, 1).ShortName.trimmed());
  EXPECT_EQ(lists.GameTexts(1, 1).trimmed(), "ATL vs BOS  3/5");
  EXPECT_EQ(lists.BoxFiles(1, 1).trimmed(), "BOX3.BOX");
  EXPECT_FLOAT_EQ(lists.ThreeAttemptValues[1], 5.0f);
  // Every player of both sides enters with empty lists, also with 0; the newest first among equals.
  EXPECT_FLOAT_EQ(lists.Values(1, 26), 0.0f);
  EXPECT_EQ(lists.Players(1, 2).trimmed(), player(Side::Home, 13).ShortName.trimmed());
  EXPECT_EQ(lists.GameTexts(1, 2).trimmed(), "BOS vs ATL  3/5");
}

TEST_F(FixtureLeagueTest, ATop40ValueEqualToARankGoesBeforeItAndTheLastRankFallsOff) {
  Top40Record lists{};
  lists.Marker = 22;
  for (int r = 1; r <= 40; ++r) {
    lists.Values(1, r) = static_cast<float>(50 - r);
    lists.Players(1, r) = "P" + std::to_string(r);
  }
  p.teamSlots.Player(Side::Visitor, 1).ShortName = "New";
  ZQGAMEDONEMODULE::InsertTopPerformance(p, lists, Side::Visitor, RosterPlace{1}, 1,
                                         45.0f);  // equal to rank 5
  EXPECT_EQ(lists.Players(1, 5).trimmed(), "New");
  EXPECT_EQ(lists.Players(1, 6).trimmed(), "P5");
  EXPECT_EQ(lists.Players(1, 40).trimmed(), "P39");
  ZQGAMEDONEMODULE::InsertTopPerformance(p, lists, Side::Visitor, RosterPlace{1}, 1,
                                         10.0f);  // equal to rank 40
  EXPECT_EQ(lists.Players(1, 40).trimmed(), "New");
  EXPECT_EQ(lists.Players(1, 39).trimmed(), "P38");
}

TEST_F(FixtureLeagueTest, AMarkerOtherThan22ClearsTheTwelveListsButKeepsThreePointAttempts) {
  ClearLines(p);
  Top40Record lists{};
  lists.Marker = 5;
  lists.Values(1, 1) = 99.0f;
  lists.Players(1, 1) = "Old";
  lists.ThreeAttemptValues[1] = 30.0f;
  lists.ThreeAttemptPlayers[1] = "Bomber";
  ZQGAMEDONEMODULE::WriteTop40(p, lists);
  ZQGAMEDONEMODULE::UpdateTopPerformances(p);
  const Top40Record after = ZQGAMEDONEMODULE::ReadTop40(p);
  EXPECT_FLOAT_EQ(after.Values(1, 1), 0.0f);
  EXPECT_NE(after.Players(1, 1).trimmed(), "Old");
  EXPECT_EQ(after.ThreeAttemptPlayers[1].trimmed(), "Bomber");
}

}  // namespace
