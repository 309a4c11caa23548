#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/index.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "engine/flow/game_tools.h"
#include "postgame/box_tools.h"
#include "storage/builtin_phrases.h"
#include "storage/league_journal.h"
#include "support/fixture_league.h"
#include "support/play_codes.h"
#include "support/record_bytes.h"

namespace {

using fixture_league::FixtureLeagueTest;
using Bytes = std::vector<std::uint8_t>;

using base::Ix;

class BoxLoadTest : public FixtureLeagueTest {
 protected:
  // Plays a league game of the fixture league to its end and saves its box as "BOX1.BOX".
  void PlayAndSave() {
    p.rng.seed(515);
    p.session.flags.GameType = GameType::League;
    p.session.game.FastMode = 1;
    p.session.game.CurrentMonthOrder = 4;  // December
    p.session.game.CurrentDay = 3;
    p.session.game.CurrentYear = 2016;
    p.session.flow.ScheduledGame = 1;
    p.session.game.CurrentGame = 17;
    ZQGAMETOOLS::SetupGame(p);
    ZQBOXTOOLS::ClearForNewGame(p);
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot) p.session.game.OnCourt[side][Ix(slot)] = slot;
    }
    ZQGAMETOOLS::StartGame(p);
    ZQBOXTOOLS::WriteBoxScoreText(p);
    p.session.possession.BoxFileName = "BOX1.BOX";
    ZQBOXTOOLS::SaveBoxScore(p);
  }
  // A record written as a box file by hand.
  void WriteBox(const std::string& name, const BoxScoreRecord& box) {
    const std::vector<std::uint8_t> bytes = EncodeBoxRecord(box);
    base::RecordFile file(base::JoinPath(p.folders.LeagueFolder, name), kBoxRecordLength);
    file.write(1, bytes.data(), bytes.size());
  }
};

TEST_F(BoxLoadTest, ViewingAPlayedGameRestoresItsState) {
  PlayAndSave();
  const auto score = p.session.game.Score;
  const auto periods = p.session.game.PeriodScores;
  const auto time = p.session.game.PlayingTime;
  const int scoringPlays = p.session.log.ScoringPlayCount;
  // The game is over and another state is in memory.
  p.session.game.Score = {};
  p.session.game.PeriodScores = {};
  p.session.game.PlayingTime = {};
  p.session.game.Situation = Situation::Offense;
  p.session.game.CurrentGame = 0;
  p.session.log.ScoringPlayCount = 0;
  p.session.flags.GameInProgress = false;
  p.teamSlots.SlotTeam[Side::Visitor] = 3;

  ASSERT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
  EXPECT_EQ(p.session.game.Score, score);
  EXPECT_EQ(p.session.game.PeriodScores, periods);
  EXPECT_EQ(p.session.game.PlayingTime, time);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 1);
  EXPECT_EQ(p.session.game.CurrentGame, 17);
  EXPECT_EQ(p.session.game.CurrentYear, 2016) << "a December game keeps its year";
  EXPECT_EQ(p.session.log.ScoringPlayCount, scoringPlays);
  EXPECT_EQ(SituationCode(p.session.game.Situation), p.session.box.BoxScores.Situation.rtrimmed());
}

// Viewing a box adds its game lines into the replay lines of the players the slots hold: the counted
// items, minutes and dunks, the byte at offset 40 only with its marker; the further counters' season
// values, the third lowered to 25000 first. A player with 6000 replay minutes or more is left out, and
// a sum past its field stays at the field's largest value.
TEST_F(BoxLoadTest, ViewingABoxMergesItsGameLinesIntoThePlayersOfTheSlots) {
  BoxScoreRecord box{};
  box.TeamNumbers[1] = p.teamSlots.SlotTeam[Side::Visitor];
  box.TeamNumbers[2] = p.teamSlots.SlotTeam[Side::Home];
  StatLine line{};
  line.Games = 1;
  line.GamesStarted = 1;
  line.Minutes = 30;
  line.FieldGoalsAttempted = 12;
  line.FieldGoalsMade = 5;
  line.ThreesAttempted = 4;
  line.ThreesMade = 2;
  line.FreeThrowsAttempted = 6;
  line.FreeThrowsMade = 5;
  line.Rebounds = 7;
  line.OffensiveRebounds = 2;
  line.Assists = 3;
  line.Steals = 1;
  line.BlockedShots = 2;
  line.Turnovers = 4;
  line.PersonalFouls = 3;
  line.Disqualifications = 1;
  line.Technicals = 1;
  line.GameMvps = 1;
  line.Dunks = 2;
  line.Flagrant2Fouls = 1;
  for (int place = 1; place <= 4; ++place) box.GameLines(place, 1) = line;
  box.PlayerCounterA(1, 1) = 3;
  box.PlayerCounterC(1, 1) = 7;
  player(Side::Visitor, 1).Stats[kReplaySet].Minutes = 5999;
  player(Side::Visitor, 1).SignedTallies(kReplaySet, 3) = 30000;
  player(Side::Visitor, 2).Stats[kReplaySet].Minutes = 6000;
  player(Side::Visitor, 3).Stats[kReplaySet].Minutes = 0;
  player(Side::Visitor, 4).Stats[kReplaySet].Minutes = 0;
  player(Side::Visitor, 4).Stats[kReplaySet].Rebounds = 32767;
  const PlayerRecord before = player(Side::Visitor, 1);
  const StatLine skipped = player(Side::Visitor, 2).Stats[kReplaySet];
  WriteBox("BOX4.BOX", box);
  p.session.possession.BoxFileName = "BOX4.BOX";
  ASSERT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));

  const StatLine was = before.Stats[kReplaySet], now = player(Side::Visitor, 1).Stats[kReplaySet];
  const std::vector<std::array<int, 2>> sums = {
      {now.Games, was.Games + 1},
      {now.GamesStarted, was.GamesStarted + 1},
      {now.Minutes, 6029},
      {now.FieldGoalsAttempted, was.FieldGoalsAttempted + 12},
      {now.FieldGoalsMade, was.FieldGoalsMade + 5},
      {now.ThreesAttempted, was.ThreesAttempted + 4},
      {now.ThreesMade, was.ThreesMade + 2},
      {now.FreeThrowsAttempted, was.FreeThrowsAttempted + 6},
      {now.FreeThrowsMade, was.FreeThrowsMade + 5},
      {now.Rebounds, was.Rebounds + 7},
      {now.OffensiveRebounds, was.OffensiveRebounds + 2},
      {now.Assists, was.Assists + 3},
      {now.Steals, was.Steals + 1},
      {now.BlockedShots, was.BlockedShots + 2},
      {now.Turnovers, was.Turnovers + 4},
      {now.PersonalFouls, was.PersonalFouls + 3},
      {now.Disqualifications, was.Disqualifications + 1},
      {now.Dunks, was.Dunks + 2},
      {now.Technicals, was.Technicals},
      {now.GameMvps, was.GameMvps},
      {now.Flagrant2Fouls, was.Flagrant2Fouls},
      {player(Side::Visitor, 1).SignedTallies(kReplaySet, 1), before.SignedTallies(kReplaySet, 1) + 3},
      {player(Side::Visitor, 1).SignedTallies(kReplaySet, 3), 25007},
      {player(Side::Visitor, 4).Stats[kReplaySet].Rebounds, 32767},
  };
  for (std::size_t i = 0; i < sums.size(); ++i) EXPECT_EQ(sums[i][0], sums[i][1]) << i;
  const StatLine left = player(Side::Visitor, 2).Stats[kReplaySet];
  EXPECT_EQ(std::memcmp(&left, &skipped, sizeof(StatLine)), 0);

  // With its marker, the byte at offset 40 is added too.
  const int flagrants = player(Side::Visitor, 3).Stats[kReplaySet].Flagrant2Fouls;
  box.LineExtraMarker = 99;
  WriteBox("BOX4.BOX", box);
  ASSERT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
  const StatLine third = player(Side::Visitor, 3).Stats[kReplaySet];
  EXPECT_EQ(third.Flagrant2Fouls, flagrants + 1);
  EXPECT_EQ(third.Minutes, 60);
}

// The play results are stored as their codes, blank-padded in 20 bytes at offsets 59 and 79; a code
// that is cut there, or a text that is no code, is read back as no result.
TEST_F(BoxLoadTest, ThePlayResultsAreStoredAsTheirCodes) {
  PlayAndSave();
  p.session.game.PlayResult = PlayResult::InSteal;
  p.session.possession.LastPlayResult = PlayResult::OffenseBasketInterference;
  ZQBOXTOOLS::SaveBoxScore(p);
  const Bytes bytes = record_bytes::ReadFileBytes(base::JoinPath(p.folders.LeagueFolder, "BOX1.BOX"));
  ASSERT_GE(bytes.size(), 99u);
  EXPECT_EQ(std::string(bytes.begin() + 59, bytes.begin() + 79), "IN-ST               ");
  EXPECT_EQ(std::string(bytes.begin() + 79, bytes.begin() + 99), "OFFENSE-BASKET-INTER");

  p.session.game.PlayResult = PlayResult::None;
  p.session.possession.LastPlayResult = PlayResult::Made;
  ASSERT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::InSteal);
  EXPECT_EQ(p.session.possession.LastPlayResult, PlayResult::None);

  BoxScoreRecord box = p.session.box.BoxScores;
  box.PlayResult = "XYZ";
  box.LastPlayResult = "FTG";
  WriteBox("BOX1.BOX", box);
  ASSERT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::None);
  EXPECT_EQ(p.session.possession.LastPlayResult, PlayResult::FreeThrowMade);
}

// The team technicals and the coverage logic's slots of a box read back are written again by the next
// save, at their places behind the controller codes.
TEST_F(BoxLoadTest, ABoxReadBackKeepsItsTeamTechnicalsAndCoverSlotsInTheNextSave) {
  PlayAndSave();
  const std::string first = base::JoinPath(p.folders.LeagueFolder, "BOX1.BOX");
  Bytes b = record_bytes::ReadFileBytes(first);
  const auto behindCodes = [](const Bytes& bytes) {
    const int one = record_bytes::I16(bytes, 15539);
    return std::size_t{15543} + static_cast<std::size_t>(one + record_bytes::I16(bytes, 15541 + one));
  };
  const std::size_t at = behindCodes(b);
  // TeamTechnicalCounts (1 to 2), CoverDefenders (1 to 5), CoverStatusCodes (1 to 5).
  const std::vector<std::pair<std::size_t, std::vector<std::uint8_t>>> fields = {
      {4229, {2, 1}}, {458, {3, 4, 5, 1, 2}}, {463, {6, 0, 2, 1, 5}}};
  for (const auto& [offset, values] : fields)
    std::copy(values.begin(), values.end(), b.begin() + at + offset);
  base::RecordFile(first, kBoxRecordLength).write(1, b.data(), b.size());
  ASSERT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
  p.session.possession.BoxFileName = "BOX2.BOX";
  ZQBOXTOOLS::SaveBoxScore(p);
  const Bytes saved = record_bytes::ReadFileBytes(base::JoinPath(p.folders.LeagueFolder, "BOX2.BOX"));
  const std::size_t savedAt = behindCodes(saved);
  for (const auto& [offset, values] : fields) {
    EXPECT_EQ(Bytes(saved.begin() + savedAt + offset, saved.begin() + savedAt + offset + values.size()),
              values)
        << offset;
  }
}

// A missing box file is created empty and restores zeros; a name that is not one file of the league
// folder, or a file that cannot be read, is reported and shows nothing.
TEST_F(BoxLoadTest, AMissingFileIsCreatedEmptyAndRestoresZeros) {
  BoxScoreRecord held{};
  held.FinalScore[1] = 77;
  p.session.box.BoxScores = held;
  p.session.game.Score[Side::Visitor] = 5;
  p.session.possession.BoxFileName = "BOX999.BOX";
  EXPECT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
  EXPECT_EQ(p.session.box.BoxScores.FinalScore[1], 0);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 0);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 0);
  const std::string created = base::JoinPath(p.folders.LeagueFolder, "BOX999.BOX");
  ASSERT_TRUE(base::PathExists(created));
  EXPECT_EQ(base::FileLength(created), 0u);
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  EXPECT_TRUE(prompts.Messages().empty());

  for (const char* name : {"../BOX1.BOX", "Folder.BOX"}) {
    SCOPED_TRACE(name);
    std::filesystem::create_directory(base::JoinPath(p.folders.LeagueFolder, "Folder.BOX"));
    p.session.box.BoxScores = held;
    prompts.shown.clear();
    p.session.possession.BoxFileName = name;
    EXPECT_FALSE(ZQBOXTOOLS::LoadBoxScore(p));
    EXPECT_EQ(p.session.box.BoxScores.FinalScore[1], 77);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].find(name), std::string::npos);
  }
}

TEST_F(BoxLoadTest, FiguresOnlyChangeTheRecordAndTheScoringPlays) {
  BoxScoreRecord box{};
  box.TeamNumbers[1] = 1;
  box.TeamNumbers[2] = 2;
  box.FinalScore[1] = 99;
  box.ScoringMarker = 99;
  box.ScoringPlayTotal = 2;
  box.ScoringPlayList[2].Scorer = 4;
  WriteBox("TempBox", box);
  p.session.possession.BoxFileName = "TempBox";
  p.session.box.BoxStatsOnly = true;
  p.session.game.Score[Side::Visitor] = 5;
  ASSERT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
  EXPECT_EQ(p.session.box.BoxScores.FinalScore[1], 99);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 5);
  EXPECT_EQ(p.session.log.ScoringPlayCount, 2);
  EXPECT_EQ(p.session.log.ScoringPlays[2].Scorer, 4);
}

// The resume reads the box while the game is already in progress: it starts with no scoring plays.
TEST_F(BoxLoadTest, AResumedGameStartsWithNoScoringPlays) {
  BoxScoreRecord box{};
  box.ScoringMarker = 99;
  box.ScoringPlayTotal = 3;
  box.TeamNumbers[1] = 3;
  box.TeamNumbers[2] = 4;
  box.GameClock = 4321;
  WriteBox("Ex ABC at XYZ.ZAZ", box);
  p.session.possession.BoxFileName = "Ex ABC at XYZ.ZAZ";
  p.session.flags.GameInProgress = true;
  p.gameStart.ResumedGame = true;
  p.session.log.ScoringPlayCount = 7;
  ASSERT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
  EXPECT_EQ(p.session.log.ScoringPlayCount, 0);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 3);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 4);
  EXPECT_EQ(p.session.game.GameClock, 4321);
  // A game in progress that is not being resumed shows no scoring plays of a box.
  p.gameStart.ResumedGame = false;
  p.session.box.KeepGameState = true;
  ASSERT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
  EXPECT_EQ(p.session.log.ScoringPlayCount, 0);
}

TEST_F(BoxLoadTest, ARecordOfTheFirstLayoutRestoresDefaultsForItsMissingGroups) {
  BoxScoreRecord box{};
  box.OldTeamNumbers[1] = 12;
  box.OldTeamNumbers[2] = 40;
  box.TeamNumbers[1] = 1;
  box.TeamNumbers[2] = 2;
  box.NeutralFlag = 1;            // no state marker: not taken
  box.TeamTurnoverCounts[1] = 6;  // no marker: not taken
  box.PositionTime(1, 1, 1) = 500;
  box.ScoringPlayTotal = 4;  // no marker: no scoring plays
  box.GameMonthOrder = 5;    // January
  box.GameYear = 2016;
  box.ScheduledFlag = "N";
  box.PlayoffFlag = "N";
  box.SeriesIndex = 3;
  WriteBox("BOX2.BOX", box);
  p.session.possession.BoxFileName = "BOX2.BOX";
  p.league.Teams[1].SeasonYear = 2016;
  p.session.possession.NeutralCourt = true;
  p.session.booking.TeamTurnovers[Side::Visitor] = 2;
  p.session.flow.PeriodPlayingTime[1][Side::Visitor][1] = 900;
  p.session.game.PlayoffSeries = 5;
  p.session.flow.ScheduledGame = 1;
  ASSERT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 12);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 40);
  EXPECT_FALSE(p.session.possession.NeutralCourt);
  EXPECT_EQ(p.session.booking.TeamTurnovers[Side::Visitor], 0);
  EXPECT_EQ(p.session.flow.PeriodPlayingTime[1][Side::Visitor][1], 0);
  EXPECT_EQ(p.session.log.ScoringPlayCount, 0);
  EXPECT_EQ(p.session.game.CurrentYear, 2017) << "January of a season that began in 2016";
  EXPECT_EQ(p.session.game.CurrentGame, 0);
  EXPECT_EQ(p.session.flow.ScheduledGame, 1) << "an unscheduled box leaves the flag as it was";
  EXPECT_EQ(p.session.game.PlayoffSeries, 0);
}

// A record of the first layout restoring its game holds the teams of OldTeamNumbers in its TeamNumbers,
// where the viewers read them; a record read for its figures only keeps its TeamNumbers.
TEST_F(BoxLoadTest, TheOldTeamNumbersReplaceTheTeamNumbersOfTheRecordHeldWhenTheGameIsRestored) {
  BoxScoreRecord box{};
  box.OldTeamNumbers[1] = 12;
  box.OldTeamNumbers[2] = 40;
  box.TeamNumbers[1] = 1;
  box.TeamNumbers[2] = 2;
  WriteBox("BOX2.BOX", box);
  const struct {
    const char* mode;
    bool statsOnly, keepState, resumed;
    int visitor, home;
  } cases[] = {
      {"viewed", false, false, false, 12, 40},
      {"resumed", false, false, true, 12, 40},
      {"figures only", true, false, false, 1, 2},
      {"game state kept", false, true, false, 1, 2},
  };
  for (const auto& c : cases) {
    p.session.possession.BoxFileName = "BOX2.BOX";
    p.session.box.BoxStatsOnly = c.statsOnly;
    p.session.box.KeepGameState = c.keepState;
    p.gameStart.ResumedGame = c.resumed;
    ASSERT_TRUE(ZQBOXTOOLS::LoadBoxScore(p)) << c.mode;
    EXPECT_EQ(p.session.box.BoxScores.TeamNumbers[1], c.visitor) << c.mode;
    EXPECT_EQ(p.session.box.BoxScores.TeamNumbers[2], c.home) << c.mode;
    EXPECT_EQ(p.session.box.BoxScores.OldTeamNumbers[1], 12) << c.mode;
  }
}

TEST_F(BoxLoadTest, PlacesSidesAndCountsFromTheFileAreKeptWithinTheirTables) {
  BoxScoreRecord box{};
  box.OnCourt(1, 1) = 200;
  box.StartingLineup(2, 2) = 31;
  box.BallHandler = 90;
  box.OffenseSide = 7;
  box.TeamNumbers[1] = 4;
  box.TeamNumbers[2] = 3;
  box.ScoringPlayTotal = 30000;  // no scoring marker: not read as a count
  box.Period = 40;
  box.NextDefenseSide = 9;
  box.InboundSpot = 77;
  WriteBox("BOX3.BOX", box);
  p.session.possession.BoxFileName = "BOX3.BOX";
  ASSERT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
  EXPECT_EQ(p.session.game.OnCourt[Side::Visitor][1], 0);
  EXPECT_EQ(p.session.flow.StartingLineup[Side::Home][2], 0);
  EXPECT_EQ(p.session.game.BallHandler, 0);
  EXPECT_EQ(p.session.game.OffenseSide, Side::Visitor);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 4);
  EXPECT_EQ(p.session.log.ScoringPlayCount, 0);
  EXPECT_EQ(p.session.box.BoxScores.ScoringPlayTotal, 250);
  EXPECT_EQ(p.session.game.Period, 10);
  EXPECT_EQ(p.session.game.NextPeriodDefenseSide, std::nullopt);
  EXPECT_EQ(p.session.possession.InboundSpot, 0);
}

// A box file that is cut short, empty or odd loads as its bytes stand, the missing ones read as zeros;
// only a value that would index past a table is held within it: a team number outside the team table
// is no team, counts of text lines and scoring plays stay within their tables.
TEST_F(BoxLoadTest, AnOddBoxFileLoadsWithItsValuesKeptWithinTheirTables) {
  PlayAndSave();
  const std::string saved = base::JoinPath(p.folders.LeagueFolder, "BOX1.BOX");
  const Bytes sound = record_bytes::ReadFileBytes(saved);
  ASSERT_EQ(sound.size(), 19996u);
  const BoxScoreRecord whole = DecodeBoxRecord(sound);
  using Damage = std::function<void(Bytes&)>;
  auto field = [](std::function<void(BoxScoreRecord&)> change) -> Damage {
    return [change](Bytes& b) {
      BoxScoreRecord box = DecodeBoxRecord(b);
      change(box);
      b = EncodeBoxRecord(box);
    };
  };
  struct Case {
    const char* what;
    Damage damage;
    std::function<void(const Program&)> check;
  };
  const Case cases[] = {
      {"empty", [](Bytes& b) { b.clear(); },
       [](const Program& q) { EXPECT_EQ(q.session.box.BoxScores.FinalScore[1], 0); }},
      {"cut in its front", [](Bytes& b) { b.resize(10000); },
       [&](const Program& q) {
         EXPECT_EQ(q.session.box.BoxScores.FinalScore[1], whole.FinalScore[1]);
         EXPECT_EQ(q.session.box.BoxScores.ScoringMarker, 0);
       }},
      {"a team number past the table", field([](BoxScoreRecord& r) { r.TeamNumbers[2] = 1000; }),
       [](const Program& q) { EXPECT_EQ(q.teamSlots.SlotTeam[Side::Home], 0); }},
      {"a negative team number", field([](BoxScoreRecord& r) { r.TeamNumbers[1] = -3; }),
       [](const Program& q) { EXPECT_EQ(q.teamSlots.SlotTeam[Side::Visitor], 0); }},
      {"team number 0", field([](BoxScoreRecord& r) { r.TeamNumbers[1] = 0; }),
       [](const Program& q) { EXPECT_EQ(q.teamSlots.SlotTeam[Side::Visitor], 0); }},
      {"points by period beyond the final score", field([](BoxScoreRecord& r) { r.FinalScore[1] = 3; }),
       [](const Program& q) { EXPECT_EQ(q.session.game.Score[Side::Visitor], 3); }},
      {"text lines past the table", field([](BoxScoreRecord& r) { r.TextLineCount = 66; }),
       [](const Program& q) { EXPECT_EQ(q.session.box.BoxScores.TextLineCount, 65); }},
      {"scoring plays past the table", field([](BoxScoreRecord& r) { r.ScoringPlayTotal = 251; }),
       [](const Program& q) {
         EXPECT_EQ(q.session.box.BoxScores.ScoringPlayTotal, 250);
         EXPECT_EQ(q.session.log.ScoringPlayCount, 250);
       }},
      {"controller codes too long", [](Bytes& b) { b[sizeof(BoxScoreFront)] = 7; },
       [&](const Program& q) { EXPECT_EQ(q.session.box.BoxScores.FinalScore[1], whole.FinalScore[1]); }},
  };
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes damaged = sound;
    c.damage(damaged);
    record_bytes::WriteFileBytes(base::JoinPath(p.folders.LeagueFolder, "BOX9.BOX"), damaged);
    p.session.possession.BoxFileName = "BOX9.BOX";
    p.session.flags.GameInProgress = false;
    prompts.shown.clear();
    ASSERT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
    EXPECT_TRUE(prompts.Messages().empty());
    c.check(p);
  }
}

// A flipped byte anywhere in a box file still loads without reading outside a table (the sanitizers
// watch every load).
TEST_F(BoxLoadTest, AFlippedByteAnywhereLoadsWithinItsTables) {
  PlayAndSave();
  const Bytes sound = record_bytes::ReadFileBytes(base::JoinPath(p.folders.LeagueFolder, "BOX1.BOX"));
  const std::string flipped = base::JoinPath(p.folders.LeagueFolder, "BOX8.BOX");
  for (std::size_t at = 0; at < sound.size(); at += at < 30 ? 1 : 61) {  // the scores, then a spread
    Bytes bytes = sound;
    bytes[at] ^= 0xA5;
    record_bytes::WriteFileBytes(flipped, bytes);
    p.session.possession.BoxFileName = "BOX8.BOX";
    p.session.flags.GameInProgress = false;
    EXPECT_TRUE(ZQBOXTOOLS::LoadBoxScore(p)) << at;
  }
}

// A new box score is written only where no other game's lies: a missing or empty file, or one that
// holds this game (its teams, date and schedule game).
TEST_F(BoxLoadTest, ABoxFileTakesOnlyItsOwnGame) {
  PlayAndSave();
  record_bytes::WriteFileBytes(base::JoinPath(p.folders.LeagueFolder, "BOX2.BOX"), Bytes());
  Bytes cut = record_bytes::ReadFileBytes(base::JoinPath(p.folders.LeagueFolder, "BOX1.BOX"));
  cut.resize(cut.size() / 2);
  record_bytes::WriteFileBytes(base::JoinPath(p.folders.LeagueFolder, "BOX3.BOX"), cut);
  struct Case {
    const char* what;
    const char* name;
    std::function<void(Program&)> change;
    bool takes;
  };
  const Case cases[] = {
      {"this game", "BOX1.BOX", [](Program&) {}, true},
      {"a missing file", "BOX5.BOX", [](Program&) {}, true},
      {"an empty file", "BOX2.BOX", [](Program&) {}, true},
      {"a damaged file", "BOX3.BOX", [](Program&) {}, false},
      {"another visitor", "BOX1.BOX", [](Program& q) { q.teamSlots.SlotTeam[Side::Visitor] = 3; }, false},
      {"another home side", "BOX1.BOX", [](Program& q) { q.teamSlots.SlotTeam[Side::Home] = 4; }, false},
      {"another day", "BOX1.BOX", [](Program& q) { q.session.game.CurrentDay = 4; }, false},
      {"another month", "BOX1.BOX", [](Program& q) { q.session.game.CurrentMonthOrder = 5; }, false},
      {"another season", "BOX1.BOX", [](Program& q) { q.session.game.CurrentYear = 2017; }, false},
      {"another schedule game", "BOX1.BOX", [](Program& q) { q.session.game.CurrentGame = 18; }, false},
      {"an unscheduled game", "BOX1.BOX", [](Program& q) { q.session.flow.ScheduledGame = 0; }, false},
      {"this game, named in another case", "box1.box", [](Program&) {}, true},
      {"a damaged file, named in another case", "Box3.box", [](Program&) {}, false},
      {"another game, named in another case", "box1.BOX", [](Program& q) { q.session.game.CurrentDay = 4; },
       false},
  };
  const auto slots = p.teamSlots.SlotTeam;
  const GameState game = p.session.game;
  // Alone, and inside a procedure that holds the league journal, whose listing of the folder then
  // matches the names: both find the same files.
  for (const bool underJournal : {false, true}) {
    std::optional<storage::LeagueJournalScope> scope;
    if (underJournal) scope.emplace(p);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (underJournal ? ", under the journal" : ""));
      c.change(p);
      EXPECT_EQ(ZQBOXTOOLS::BoxFileTakesGame(p, c.name), c.takes);
      p.teamSlots.SlotTeam = slots;
      p.session.game = game;
      p.session.flow.ScheduledGame = 1;
    }
    EXPECT_FALSE(base::PathExists(base::JoinPath(p.folders.LeagueFolder, "BOX5.BOX")));
    EXPECT_THROW(ZQBOXTOOLS::BoxFileTakesGame(p, "../BOX1.BOX"), base::FileError);
  }
}

}  // namespace
