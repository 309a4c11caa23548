#include <gtest/gtest.h>

#include <string>

#include "base/paths.h"
#include "engine/flow/game_tools.h"
#include "postgame/box_tools.h"
#include "storage/builtin_phrases.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"

namespace {

using fixture_league::FixtureLeagueTest;
using record_bytes::Bytes;
using record_bytes::I16;

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

class BoxSaveTest : public FixtureLeagueTest {
 protected:
  void PlayGame(unsigned seed) {
    p.rng.seed(seed);
    p.gameFlags.GameType = "L";
    p.game.FastMode = 1;
    p.game.CurrentMonthOrder = 5;  // January
    p.game.CurrentDay = 12;
    p.game.CurrentYear = 2017;
    ZQGAMETOOLS::SetupGame(p);
    ZQBOXTOOLS::ClearForNewGame(p);
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= 5; ++slot) p.game.OnCourt[Ix(side)][Ix(slot)] = slot;
    }
    ZQLOAD::FillMonthNames(p.phrases);
    ZQGAMETOOLS::StartGame(p);
    ASSERT_TRUE(p.game.GameOver);
  }
  std::string file(const std::string& name) { return base::JoinPath(p.folders.LeagueFolder, name); }
};

TEST_F(BoxSaveTest, AFinishedGameIsSavedAsA19996ByteRecordThatHoldsItsTextAndFigures) {
  PlayGame(20161);
  ZQBOXTOOLS::WriteBoxScoreText(p);
  p.possession.BoxFileName = "BOX1.BOX";
  ZQBOXTOOLS::SaveBoxScore(p);
  const Bytes b = record_bytes::ReadFileBytes(file("BOX1.BOX"));
  ASSERT_EQ(b.size(), 19996u);
  EXPECT_EQ(I16(b, 6780), 2018);
  EXPECT_EQ(b[2], p.game.Score[1]);
  EXPECT_EQ(b[3], p.game.Score[2]);
  const BoxScoreRecord& box = p.box.BoxScores;
  const int gameMonth = box.GameMonth;
  EXPECT_EQ(b[15541], 'C');
  EXPECT_EQ(b[15544], 'C');
  EXPECT_EQ(gameMonth, 1);
  EXPECT_EQ(p.game.CurrentMonth, 1);
  EXPECT_GT(box.TextLineCount, 30);
  EXPECT_EQ(box.TextLines[4].str().substr(0, 8), " Atlanta");
  EXPECT_EQ(static_cast<int>(box.ScoringPlayTotal), p.gameLog.ScoringPlayCount);
  EXPECT_EQ(box.ScoringMarker, 99);
  EXPECT_EQ(box.LineExtraMarker, 99);
  // Each player's minutes are his time on court rounded half up; a player who played counts a game.
  for (int side = 1; side <= 2; ++side) {
    int minutes = 0;
    for (int player = 1; player <= 30; ++player) {
      const StatLine line = box.GameLines(player, side);
      const std::int32_t tenths = p.game.PlayingTime[Ix(side)][Ix(player)];
      const int lineMinutes = line.Minutes, games = line.Games;
      EXPECT_EQ(lineMinutes, (tenths + 300) / 600);
      EXPECT_EQ(games, lineMinutes > 0 ? 1 : 0);
      minutes += lineMinutes;
      const int id = p.teamSlots.Player(side, player).PlayerId, stored = box.PlayerIds(player, side);
      EXPECT_EQ(stored, id);
    }
    EXPECT_NEAR(minutes, 240 + 25 * (p.game.Period - 4), 3);
    const int made = p.box.TeamGameTotals[Ix(side)].FieldGoalsMade;
    EXPECT_EQ(box.SideTotals[1][side], made);
  }
}

}  // namespace
