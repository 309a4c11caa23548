#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/paths.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "postgame/unfinished_game.h"
#include "storage/builtin_phrases.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"

namespace {

using fixture_league::FixtureLeagueTest;

// A game screen whose play-by-play list holds a few lines.
class ListPresentation final : public GamePresentation {
 public:
  void RefreshGameScreen(Program&) override {}
  void ShowPlayByPlay(Program&) override {}
  void PlaceCourtMarkers(Program&) override {}
  void PlayCrowdSound(Program&, int) override {}
  void SpeakText(Program&, std::string_view) override {}
  void SendUpdate(Program&) override {}
  void HideReplayFrame(Program&) override {}
  std::vector<std::string> PlayByPlayListLines(const Program&) const override { return lines; }
  std::vector<std::string> lines;
};

class UnfinishedGameTest : public FixtureLeagueTest {
 protected:
  UnfinishedGameTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    teamOf(Side::Visitor).Abbreviation = "ABC";
    teamOf(Side::Home).Abbreviation = "XYZ";
    p.session.flags.GameType = GameType::League;
    p.session.game.CurrentMonthOrder = 5;  // January
    p.session.game.CurrentDay = 12;
    p.session.game.FastMode = 0;
    p.session.game.ComputerPlaysUntil = StopPoint::None;
    p.session.game.Period = 3;
    p.session.game.GameClock = 7200;
    p.session.game.Score[Side::Visitor] = 45;
    p.session.game.Score[Side::Home] = 50;
    auto screen = std::make_unique<ListPresentation>();
    screen->lines = {"Abbott drives to the basket", "He says \"what a move\", and scores"};
    p.presentation = std::move(screen);
  }
  std::string date() const { return postgame::ComputerDateText() + " Jan-12 "; }
  std::string file(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }
  std::vector<std::string> lines(const std::string& name) const {
    return postgame::ReadTextLines(file(name));
  }
  // Saves the game, lets `patch` change the saved box record's bytes, and resumes the game from it.
  record_bytes::Bytes SaveAndResume(const std::function<void(record_bytes::Bytes&)>& patch = {}) {
    ZqSaveGame::SaveUnfinishedGame(p);
    const std::string saved = p.session.possession.BoxFileName;
    record_bytes::Bytes bytes = record_bytes::ReadFileBytes(file(saved));
    if (patch) patch(bytes);
    record_bytes::WriteFileBytes(file(saved), bytes);
    p.session.game = GameState{};
    p.session.flags = GameFlags{};
    p.gameStart.ResumedGame = true;
    p.session.possession.BoxFileName = saved;
    EXPECT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
    return bytes;
  }
};

TEST_F(UnfinishedGameTest, TheThreeFilesShareOneNameByTag) {
  struct Case {
    std::string tag, name;
  };
  const std::vector<Case> cases = {
      {"", "ABC at XYZ"}, {" Previous Play", "ABC at XYZ Previous Play"}, {"TIME", "ABC 45 XYZ 50 Q3 1200"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.session.possession.SaveGameKind = c.tag;
    ZqSaveGame::SaveUnfinishedGame(p);
    const std::string base = date() + c.name;
    EXPECT_EQ(p.session.possession.BoxFileName, base + ".ZAZ");
    EXPECT_EQ(p.session.possession.SaveGameKind, "");
    for (const char* ext : {".ZAZ", ".Ha2", ".Ha3"}) EXPECT_TRUE(base::PathExists(file(base + ext))) << ext;
    EXPECT_EQ(std::filesystem::file_size(file(base + ".ZAZ")), 19996u);
  }
  p.session.flags.GameType = GameType::Exhibition;
  ZqSaveGame::SaveUnfinishedGame(p);
  EXPECT_EQ(p.session.possession.BoxFileName, "Ex  ABC at XYZ.ZAZ");
}

TEST_F(UnfinishedGameTest, TheClockTagCountsMinutesAndSecondsWithoutASeparator) {
  struct Case {
    int clock, tenthsShown;
    std::string tag;
  };
  for (const Case& c : std::vector<Case>{{5, 0, " Q3 01"},
                                         {5, 1, " Q3 00"},
                                         {3000, 0, " Q3 500"},
                                         {3070, 0, " Q3 507"},
                                         {7200, 0, " Q3 1200"}}) {
    p.session.game.GameClock = c.clock;
    p.league.LeagueRules.DisplayTenths = static_cast<std::uint8_t>(c.tenthsShown);
    EXPECT_EQ(ZqSaveGame::ClockTag(p), c.tag) << c.clock;
  }
  p.league.LeagueRules.PeriodsPerGame = 2;
  p.session.game.Period = 2;
  EXPECT_EQ(ZqSaveGame::ClockTag(p), " H2 1200");
}

TEST_F(UnfinishedGameTest, TheEventFileHoldsTheLogAndTheListAndComesBackFieldByField) {
  EventLogEntry& e = p.session.log.AppendEvent();
  e.Quarter = 3;
  e.ClockText = "7:12";
  e.ScoreText = " 45-50";
  e.TeamAbbrev = "ABC";
  e.PlayerName = "Abbott";
  e.EventWord = "drive";
  e.ResultCode = "G";
  e.Detail = "A:\"Bo\" Barker";
  ZqSaveGame::SaveUnfinishedGame(p);
  const std::vector<std::string> ha2 = lines(date() + "ABC at XYZ.Ha2");
  ASSERT_EQ(ha2.size(), 4u);
  EXPECT_EQ(ha2[0], "1");
  EXPECT_EQ(ha2[1],
            "3,\"7:12  \",\" 45-50 \",\"ABC\",\"Abbott      \",\"drive     \",\"G     \","
            "\"A:\"\"Bo\"\" Barker            \"");
  const std::vector<std::string> fields = ZqSaveGame::ReadResumeFields(ha2[1]);
  ASSERT_EQ(fields.size(), 8u);
  EXPECT_EQ(fields[0], "3");
  EXPECT_EQ(fields[7], "A:\"Bo\" Barker            ");
  EXPECT_EQ(ZqSaveGame::ReadResumeFields(ha2[3]),
            std::vector<std::string>{"He says \"what a move\", and scores"});
  // Time and points by court position: 300 lines, the position running fastest.
  p.session.flow.PeriodPlayingTime[2][Side::Visitor][1] = 4500;
  p.session.booking.PointsByCourtSlot[2][Side::Visitor][1] = 7;
  p.session.flow.PeriodPlayingTime[5][Side::Home][30] = 12;
  ZqSaveGame::SaveUnfinishedGame(p);
  const std::vector<std::string> ha3 = lines(date() + "ABC at XYZ.Ha3");
  ASSERT_EQ(ha3.size(), 300u);
  EXPECT_EQ(ha3[0], "0,0");
  EXPECT_EQ(ha3[1], "4500,7");
  EXPECT_EQ(ha3[299], "12,0");
}

TEST_F(UnfinishedGameTest, NothingIsSavedWhileTheComputerPlaysOnOrInFastModeAndNamesStayInTheFolder) {
  p.session.game.ComputerPlaysUntil = StopPoint::EndPeriod4;
  ZqSaveGame::SaveUnfinishedGame(p);
  p.session.game.ComputerPlaysUntil = StopPoint::None;
  p.session.game.FastMode = 1;
  ZqSaveGame::SaveUnfinishedGame(p);
  for (const auto& entry : std::filesystem::directory_iterator(p.folders.LeagueFolder)) {
    EXPECT_NE(entry.path().extension(), ".Ha2") << entry.path();
  }
  p.session.game.FastMode = 0;
  teamOf(Side::Visitor).Abbreviation = "../";
  ZqSaveGame::SaveUnfinishedGame(p);
  EXPECT_EQ(p.session.possession.BoxFileName, date() + ".._ at XYZ.ZAZ");
  EXPECT_TRUE(base::PathExists(file(p.session.possession.BoxFileName)));
}

TEST_F(UnfinishedGameTest, ASavedGameIsResumedFromItsBoxRecordWithNoScoringPlays) {
  p.session.game.Situation = Situation::DeadBallOffense;
  p.session.game.OffenseSide = Side::Home;
  p.session.game.DefenseSide = Side::Visitor;
  p.session.game.GameClock = 4000;
  p.session.game.PeriodScores[Side::Home][3] = 11;
  p.session.game.PlayingTime[Side::Visitor][4] = 15000;
  p.session.game.OnCourt[Side::Home][3] = 7;
  p.session.game.CourtSpot[Side::Home][7] = 205;
  for (int i = 1; i <= 3; ++i) p.session.log.AppendScoringPlay().Scorer = static_cast<std::uint8_t>(i);
  p.session.flags.GameInProgress = true;
  ZqSaveGame::SaveUnfinishedGame(p);
  const std::string saved = p.session.possession.BoxFileName;

  // The resume: a new game is prepared, then the box is read in the resume mode.
  p.session.game = GameState{};
  p.session.log.ScoringPlayCount = 0;
  p.teamSlots.SlotTeam = {};
  p.gameStart.ResumedGame = true;
  p.session.possession.BoxFileName = saved;
  ASSERT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 1);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 2);
  EXPECT_EQ(p.session.game.Situation, Situation::DeadBallOffense);
  EXPECT_EQ(p.session.game.OffenseSide, Side::Home);
  EXPECT_EQ(p.session.game.Period, 3);
  EXPECT_EQ(p.session.game.GameClock, 4000);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 45);
  EXPECT_EQ(p.session.game.PeriodScores[Side::Home][3], 11);
  EXPECT_EQ(p.session.game.PlayingTime[Side::Visitor][4], 15000);
  EXPECT_EQ(p.session.game.OnCourt[Side::Home][3], 7);
  EXPECT_EQ(p.session.game.CourtSpot[Side::Home][7], 205);
  // The game is in progress when it is read back: the resumed game starts with no scoring plays.
  EXPECT_EQ(p.session.box.BoxScores.ScoringPlayTotal, 3);
  EXPECT_EQ(p.session.log.ScoringPlayCount, 0);
}

// The kind of game is stored as its letter at offset 51 of the box record and comes back on resume;
// any other letter there reads as no kind.
TEST_F(UnfinishedGameTest, TheGameTypeIsStoredAsItsLetterAndComesBackOnResume) {
  const struct {
    GameType type;
    std::uint8_t letter;
  } cases[] = {{GameType::League, 'L'}, {GameType::Exhibition, 'E'}, {GameType::None, ' '}};
  for (const auto& c : cases) {
    p.session.flags.GameType = c.type;
    const record_bytes::Bytes bytes = SaveAndResume();
    ASSERT_GT(bytes.size(), 51u);
    EXPECT_EQ(bytes[51], c.letter);
    EXPECT_EQ(p.session.flags.GameType, c.type) << c.letter;
  }
  p.session.flags.GameType = GameType::League;
  SaveAndResume([](record_bytes::Bytes& b) { b[51] = 'X'; });
  EXPECT_EQ(p.session.flags.GameType, GameType::None);
}

// The situation is stored as its text, padded with blanks, in the 20 bytes at offset 31 of the box
// record and comes back on resume; a text there that names no situation reads as none.
TEST_F(UnfinishedGameTest, TheSituationIsStoredAsItsTextAndComesBackOnResume) {
  const struct {
    Situation situation;
    std::string text;
  } cases[] = {{Situation::JumpBall1, "JUMPBALL-1"},
               {Situation::FreeThrowWait, "FREETHROW-WAIT"},
               {Situation::DeadBallOffense, "DEADBALL-OFFENSE"},
               {Situation::OffensiveRebound, "OFFREB"},
               {Situation::None, ""}};
  for (const auto& c : cases) {
    p.session.game.Situation = c.situation;
    const record_bytes::Bytes bytes = SaveAndResume();
    ASSERT_GT(bytes.size(), 51u);
    EXPECT_EQ(std::string(bytes.begin() + 31, bytes.begin() + 51),
              c.text + std::string(20 - c.text.size(), ' '));
    EXPECT_EQ(p.session.game.Situation, c.situation) << c.text;
  }
  for (const std::string damaged : {"INBOUND", "offense", "\xff\xfe"}) {
    p.session.game.Situation = Situation::Offense;
    SaveAndResume([&](record_bytes::Bytes& b) { std::copy(damaged.begin(), damaged.end(), b.begin() + 31); });
    EXPECT_EQ(p.session.game.Situation, Situation::None) << damaged;
  }
}

}  // namespace
