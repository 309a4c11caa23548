#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/paths.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "postgame/unfinished_game.h"
#include "storage/builtin_phrases.h"
#include "support/fixture_league.h"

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
    teamOf(1).Abbreviation = "ABC";
    teamOf(2).Abbreviation = "XYZ";
    p.gameFlags.GameType = "L";
    p.game.CurrentMonthOrder = 5;  // January
    p.game.CurrentDay = 12;
    p.game.FastMode = 0;
    p.game.ComputerPlaysUntil = "NONE";
    p.game.Period = 3;
    p.game.GameClock = 7200;
    p.game.Score[1] = 45;
    p.game.Score[2] = 50;
    auto screen = std::make_unique<ListPresentation>();
    screen->lines = {"Abbott drives to the basket", "He says \"what a move\", and scores"};
    p.presentation = std::move(screen);
  }
  std::string date() const { return postgame::ComputerDateText() + " Jan-12 "; }
  std::string file(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }
  std::vector<std::string> lines(const std::string& name) const {
    return postgame::ReadTextLines(file(name));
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
    p.possession.SaveGameKind = c.tag;
    ZqSaveGame::SaveUnfinishedGame(p);
    const std::string base = date() + c.name;
    EXPECT_EQ(p.possession.BoxFileName, base + ".ZAZ");
    EXPECT_EQ(p.possession.SaveGameKind, "");
    for (const char* ext : {".ZAZ", ".Ha2", ".Ha3"}) EXPECT_TRUE(base::PathExists(file(base + ext))) << ext;
    EXPECT_EQ(std::filesystem::file_size(file(base + ".ZAZ")), 19996u);
  }
  p.gameFlags.GameType = "E";
  ZqSaveGame::SaveUnfinishedGame(p);
  EXPECT_EQ(p.possession.BoxFileName, "Ex  ABC at XYZ.ZAZ");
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
    p.game.GameClock = c.clock;
    p.league.LeagueRules.DisplayTenths = static_cast<std::uint8_t>(c.tenthsShown);
    EXPECT_EQ(ZqSaveGame::ClockTag(p), c.tag) << c.clock;
  }
  p.league.LeagueRules.PeriodsPerGame = 2;
  p.game.Period = 2;
  EXPECT_EQ(ZqSaveGame::ClockTag(p), " H2 1200");
}

TEST_F(UnfinishedGameTest, TheEventFileHoldsTheLogAndTheListAndComesBackFieldByField) {
  EventLogEntry& e = p.gameLog.AppendEvent();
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
  p.flow.PeriodPlayingTime[2][1][1] = 4500;
  p.booking.PointsByCourtSlot[2][1][1] = 7;
  p.flow.PeriodPlayingTime[5][2][30] = 12;
  ZqSaveGame::SaveUnfinishedGame(p);
  const std::vector<std::string> ha3 = lines(date() + "ABC at XYZ.Ha3");
  ASSERT_EQ(ha3.size(), 300u);
  EXPECT_EQ(ha3[0], "0,0");
  EXPECT_EQ(ha3[1], "4500,7");
  EXPECT_EQ(ha3[299], "12,0");
}

TEST_F(UnfinishedGameTest, NothingIsSavedWhileTheComputerPlaysOnOrInFastModeAndNamesStayInTheFolder) {
  p.game.ComputerPlaysUntil = "END";
  ZqSaveGame::SaveUnfinishedGame(p);
  p.game.ComputerPlaysUntil = "NONE";
  p.game.FastMode = 1;
  ZqSaveGame::SaveUnfinishedGame(p);
  for (const auto& entry : std::filesystem::directory_iterator(p.folders.LeagueFolder)) {
    EXPECT_NE(entry.path().extension(), ".Ha2") << entry.path();
  }
  p.game.FastMode = 0;
  teamOf(1).Abbreviation = "../";
  ZqSaveGame::SaveUnfinishedGame(p);
  EXPECT_EQ(p.possession.BoxFileName, date() + ".._ at XYZ.ZAZ");
  EXPECT_TRUE(base::PathExists(file(p.possession.BoxFileName)));
}

TEST_F(UnfinishedGameTest, ASavedGameIsResumedFromItsBoxRecordWithItsScoringPlays) {
  p.game.Situation = "DEADBALL-OFFENSE";
  p.game.OffenseSide = 2;
  p.game.DefenseSide = 1;
  p.game.GameClock = 4000;
  p.game.PeriodScores[2][3] = 11;
  p.game.PlayingTime[1][4] = 15000;
  p.game.OnCourt[2][3] = 7;
  p.game.CourtSpot[2][7] = 205;
  for (int i = 1; i <= 3; ++i) p.gameLog.AppendScoringPlay().Scorer = static_cast<std::uint8_t>(i);
  p.gameFlags.GameInProgress = true;
  ZqSaveGame::SaveUnfinishedGame(p);
  const std::string saved = p.possession.BoxFileName;

  // The resume: a new game is prepared, then the box is read in the resume mode.
  p.game = GameState{};
  p.gameLog.ScoringPlayCount = 0;
  p.teamSlots.SlotTeam = {};
  p.box.ResumedGame = true;
  p.possession.BoxFileName = saved;
  ASSERT_TRUE(ZQBOXTOOLS::LoadBoxScore(p));
  EXPECT_EQ(p.teamSlots.SlotTeam[1], 1);
  EXPECT_EQ(p.teamSlots.SlotTeam[2], 2);
  EXPECT_EQ(p.game.Situation, "DEADBALL-OFFENSE");
  EXPECT_EQ(p.game.OffenseSide, 2);
  EXPECT_EQ(p.game.Period, 3);
  EXPECT_EQ(p.game.GameClock, 4000);
  EXPECT_EQ(p.game.Score[1], 45);
  EXPECT_EQ(p.game.PeriodScores[2][3], 11);
  EXPECT_EQ(p.game.PlayingTime[1][4], 15000);
  EXPECT_EQ(p.game.OnCourt[2][3], 7);
  EXPECT_EQ(p.game.CourtSpot[2][7], 205);
  EXPECT_EQ(p.gameLog.ScoringPlayCount, 3);
  EXPECT_EQ(p.gameLog.ScoringPlays[3].Scorer, 3);
}

}  // namespace
