#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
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

TEST_F(BoxLoadTest, ViewingAPlayedGameRestoresItsStateAndChangesNoSeasonLine) {
  PlayAndSave();
  const auto score = p.session.game.Score;
  const auto periods = p.session.game.PeriodScores;
  const auto time = p.session.game.PlayingTime;
  const int scoringPlays = p.session.log.ScoringPlayCount;
  const StatLine seasonBefore = player(Side::Visitor, 1).Stats[kReplaySet];
  const std::int16_t tallyBefore = player(Side::Visitor, 1).SignedTallies(kReplaySet, 3);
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
  const StatLine seasonAfter = player(Side::Visitor, 1).Stats[kReplaySet];
  EXPECT_EQ(std::memcmp(&seasonBefore, &seasonAfter, sizeof(StatLine)), 0);
  EXPECT_EQ(player(Side::Visitor, 1).SignedTallies(kReplaySet, 3), tallyBefore);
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

TEST_F(BoxLoadTest, AMissingFileIsReportedAndShowsNothing) {
  BoxScoreRecord held{};
  held.FinalScore[1] = 77;
  p.session.box.BoxScores = held;
  p.session.game.Score[Side::Visitor] = 5;
  p.session.possession.BoxFileName = "BOX999.BOX";
  EXPECT_FALSE(ZQBOXTOOLS::LoadBoxScore(p));
  EXPECT_EQ(p.session.box.BoxScores.FinalScore[1], 77);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 5);
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  ASSERT_EQ(prompts.Messages().size(), 1u);
  EXPECT_NE(prompts.Messages()[0].find("BOX999.BOX"), std::string::npos);
  EXPECT_FALSE(base::PathExists(base::JoinPath(p.folders.LeagueFolder, "BOX999.BOX")));
  // A name that is not one file of the league folder is refused.
  p.session.possession.BoxFileName = "../BOX1.BOX";
  EXPECT_THROW(ZQBOXTOOLS::LoadBoxScore(p), base::FileError);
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

TEST_F(BoxLoadTest, AResumedGameKeepsItsScoringPlays) {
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
  ASSERT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
  EXPECT_EQ(p.session.log.ScoringPlayCount, 3);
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

// A box file that fails the checks its record allows is reported as damaged in every mode and shows
// nothing: an empty or cut file, garbage, team numbers outside the league, points by period beyond the
// final score, counts beyond their tables.
TEST_F(BoxLoadTest, ADamagedBoxFileIsReportedAndShowsNothing) {
  PlayAndSave();
  const std::string saved = base::JoinPath(p.folders.LeagueFolder, "BOX1.BOX");
  const Bytes sound = record_bytes::ReadFileBytes(saved);
  ASSERT_EQ(sound.size(), 19996u);
  // A damage made on the decoded record, written back whole.
  using Damage = std::function<void(Bytes&)>;
  auto field = [](std::function<void(BoxScoreRecord&)> change) -> Damage {
    return [change](Bytes& b) {
      BoxScoreRecord box = DecodeBoxRecord(b);
      change(box);
      b = EncodeBoxRecord(box);
    };
  };
  std::uint32_t seed = 86067;
  Bytes garbage(sound.size());
  for (std::uint8_t& byte : garbage)
    byte = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
  struct Case {
    const char* what;
    Damage damage;
    const char* problem;
  };
  const Case cases[] = {
      {"empty", [](Bytes& b) { b.clear(); }, "it is empty"},
      {"cut in its front", [](Bytes& b) { b.resize(10000); }, "it is cut short"},
      {"cut by a byte", [](Bytes& b) { b.pop_back(); }, "it is cut short (19995 of its 19996 bytes)"},
      {"zeros", [](Bytes& b) { b.assign(b.size(), 0); },
       "the visitors' team number 0 is not a team of the league"},
      {"garbage", [&](Bytes& b) { b = garbage; }, ""},
      {"a team number past the table", field([](BoxScoreRecord& r) { r.TeamNumbers[2] = 1000; }),
       "the home side's team number 1000 is not a team of the league"},
      {"a negative team number", field([](BoxScoreRecord& r) { r.TeamNumbers[1] = -3; }),
       "the visitors' team number -3"},
      {"points by period beyond the final score", field([](BoxScoreRecord& r) {
         r.PeriodScoreTable(2, 2) = static_cast<std::uint8_t>(r.PeriodScoreTable(2, 2) + 1);
       }),
       "the home side's points by period"},
      {"a final score below its periods", field([](BoxScoreRecord& r) { r.FinalScore[1] = 3; }),
       "the visitors' points by period"},
      {"controller codes too long", [](Bytes& b) { b[sizeof(BoxScoreFront)] = 7; },
       "its controller codes are damaged"},
      {"a negative controller code count", [](Bytes& b) { b[sizeof(BoxScoreFront) + 1] = 0x80; },
       "its controller codes are damaged"},
      {"text lines past the table", field([](BoxScoreRecord& r) { r.TextLineCount = 66; }),
       "its count of text lines is damaged"},
      {"scoring plays past the table", field([](BoxScoreRecord& r) { r.ScoringPlayTotal = 251; }),
       "its count of scoring plays is damaged"},
  };
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes damaged = sound;
    c.damage(damaged);
    record_bytes::WriteFileBytes(base::JoinPath(p.folders.LeagueFolder, "BOX9.BOX"), damaged);
    p.session.possession.BoxFileName = "BOX9.BOX";
    for (const bool statsOnly : {false, true}) {
      BoxScoreRecord held{};
      held.FinalScore[1] = 77;
      p.session.box.BoxScores = held;
      p.session.box.BoxStatsOnly = statsOnly;
      p.session.game.Score[Side::Visitor] = 5;
      p.session.log.ScoringPlayCount = 3;
      prompts.shown.clear();
      EXPECT_FALSE(ZQBOXTOOLS::LoadBoxScore(p));
      EXPECT_EQ(p.session.box.BoxScores.FinalScore[1], 77);
      EXPECT_EQ(p.session.game.Score[Side::Visitor], 5);
      EXPECT_EQ(p.session.log.ScoringPlayCount, 3);
      ASSERT_EQ(prompts.Messages().size(), 1u);
      EXPECT_NE(
          prompts.Messages()[0].find("The box score file BOX9.BOX is damaged: " + std::string(c.problem)),
          std::string::npos)
          << prompts.Messages()[0];
    }
  }
  p.session.box.BoxStatsOnly = false;
  // The sound file still shows.
  p.session.possession.BoxFileName = "BOX1.BOX";
  EXPECT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
}

// A flipped byte anywhere in a box file either still loads or is reported as damaged; neither reads
// outside a table (the sanitizers watch every load).
TEST_F(BoxLoadTest, AFlippedByteAnywhereLoadsOrIsReported) {
  PlayAndSave();
  const Bytes sound = record_bytes::ReadFileBytes(base::JoinPath(p.folders.LeagueFolder, "BOX1.BOX"));
  const std::string flipped = base::JoinPath(p.folders.LeagueFolder, "BOX8.BOX");
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  int reported = 0;
  for (std::size_t at = 0; at < sound.size(); at += at < 30 ? 1 : 61) {  // the scores, then a spread
    Bytes bytes = sound;
    bytes[at] ^= 0xA5;
    record_bytes::WriteFileBytes(flipped, bytes);
    p.session.possession.BoxFileName = "BOX8.BOX";
    prompts.shown.clear();
    if (!ZQBOXTOOLS::LoadBoxScore(p)) {
      ++reported;
      ASSERT_EQ(prompts.Messages().size(), 1u) << at;
      EXPECT_NE(prompts.Messages()[0].find("BOX8.BOX is damaged"), std::string::npos) << at;
    }
  }
  EXPECT_GT(reported, 0);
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
