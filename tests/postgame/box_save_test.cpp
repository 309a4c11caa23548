#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "engine/flow/game_tools.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "storage/builtin_phrases.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"

namespace {

using fixture_league::FixtureLeagueTest;
using record_bytes::Bytes;
using record_bytes::I16;

using base::Ix;

class BoxSaveTest : public FixtureLeagueTest {
 protected:
  void PlayGame(unsigned seed) {
    p.rng.seed(seed);
    p.session.flags.GameType = GameType::League;
    p.session.game.FastMode = 1;
    p.session.game.CurrentMonthOrder = 5;  // January
    p.session.game.CurrentDay = 12;
    p.session.game.CurrentYear = 2017;
    ZQGAMETOOLS::SetupGame(p);
    ZQBOXTOOLS::ClearForNewGame(p);
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot) p.session.game.OnCourt[side][Ix(slot)] = slot;
    }
    ZQLOAD::FillMonthNames(p.phrases);
    ZQGAMETOOLS::StartGame(p);
    ASSERT_TRUE(p.session.game.GameOver);
  }
  std::string file(const std::string& name) { return base::JoinPath(p.folders.LeagueFolder, name); }
};

TEST_F(BoxSaveTest, AFinishedGameIsSavedAsA19996ByteRecordThatHoldsItsTextAndFigures) {
  PlayGame(20161);
  ZQBOXTOOLS::WriteBoxScoreText(p);
  p.session.possession.BoxFileName = "BOX1.BOX";
  ZQBOXTOOLS::SaveBoxScore(p);
  const Bytes b = record_bytes::ReadFileBytes(file("BOX1.BOX"));
  ASSERT_EQ(b.size(), 19996u);
  EXPECT_EQ(I16(b, 6780), 2018);
  EXPECT_EQ(b[2], p.session.game.Score[Side::Visitor]);
  EXPECT_EQ(b[3], p.session.game.Score[Side::Home]);
  const BoxScoreRecord& box = p.session.box.BoxScores;
  const int gameMonth = box.GameMonth;
  EXPECT_EQ(b[15541], 'C');
  EXPECT_EQ(b[15544], 'C');
  EXPECT_EQ(gameMonth, 1);
  EXPECT_EQ(p.session.game.CurrentMonth, 1);
  EXPECT_GT(box.TextLineCount, 30);
  EXPECT_EQ(box.TextLines[4].str().substr(0, 8), " Atlanta");
  EXPECT_EQ(static_cast<int>(box.ScoringPlayTotal), p.session.log.ScoringPlayCount);
  EXPECT_EQ(box.ScoringMarker, 99);
  EXPECT_EQ(box.LineExtraMarker, 99);
  // Each player's minutes are his time on court rounded half up; a player who played counts a game.
  for (Side side : kSides) {
    int minutes = 0;
    for (int player = 1; player <= 30; ++player) {
      const StatLine line = box.GameLines(player, SideNumber(side));
      const std::int32_t tenths = p.session.game.PlayingTime[side][Ix(player)];
      const int lineMinutes = line.Minutes, games = line.Games;
      EXPECT_EQ(lineMinutes, (tenths + 300) / 600);
      EXPECT_EQ(games, lineMinutes > 0 ? 1 : 0);
      minutes += lineMinutes;
      const int id = p.teamSlots.Player(side, player).PlayerId,
                stored = box.PlayerIds(player, SideNumber(side));
      EXPECT_EQ(stored, id);
    }
    EXPECT_NEAR(minutes, 240 + 25 * (p.session.game.Period - 4), 3);
    const int made = p.session.box.TeamGameTotals[side].FieldGoalsMade;
    EXPECT_EQ(box.SideTotals[1][SideNumber(side)], made);
  }
}

// The booking takes the box's text lines from the bytes the box text gives: the report file's bytes,
// which make the same box as the report file read back.
TEST_F(BoxSaveTest, TheBoxTextsBytesAreTheReportFileAndMakeTheSameBox) {
  PlayGame(20162);
  const std::string report = ZQBOXTOOLS::WriteBoxScoreText(p);
  EXPECT_EQ(report, base::ReadWholeFile(file("VLT.txt")));
  p.session.possession.BoxFileName = "BOX1.BOX";
  ZQBOXTOOLS::SaveBoxScore(p);
  p.session.possession.BoxFileName = "BOX2.BOX";
  ZQBOXTOOLS::SaveBoxScore(p, report);
  EXPECT_GT(p.session.box.BoxScores.TextLineCount, 30);
  EXPECT_EQ(record_bytes::ReadFileBytes(file("BOX2.BOX")), record_bytes::ReadFileBytes(file("BOX1.BOX")));
}

// Report bytes with every kind of line end, bytes above 0x7F (those Windows-1252 leaves undefined
// too), lines longer than the field and more lines than the box holds make the same box as the report
// file read back.
TEST_F(BoxSaveTest, AnyReportBytesMakeTheSameBoxAsTheReportFile) {
  PlayGame(20162);
  std::string many;
  for (int i = 1; i <= 70; ++i) many += "line " + std::to_string(i) + (i % 3 == 0 ? "\n" : "\r\n");
  const std::string cases[] = {
      std::string(100, 'a') + "\r\nb\rc\n\nd\x80\x81\x8d\x9d\xa0\xe9\xff" + std::string(90, 'e') + "\r\r\n",
      many + "last without an end",
      "\r\n\n" + std::string(120, '\x93') + "\r",
  };
  for (const std::string& raw : cases) {
    std::ofstream(file("VLT.txt"), std::ios::binary | std::ios::trunc) << raw;
    p.session.possession.BoxFileName = "BOX1.BOX";
    ZQBOXTOOLS::SaveBoxScore(p);
    p.session.possession.BoxFileName = "BOX2.BOX";
    ZQBOXTOOLS::SaveBoxScore(p, raw);
    EXPECT_EQ(record_bytes::ReadFileBytes(file("BOX2.BOX")), record_bytes::ReadFileBytes(file("BOX1.BOX")))
        << raw.substr(0, 20);
  }
}

// The box stores each line's bytes as they are: the bytes that setting the line, read as text, gives.
TEST_F(BoxSaveTest, StoredLineBytesAreTheLinesReadAsText) {
  PlayGame(20162);
  const std::string raw = std::string(100, 'a') + "\r\nd\x80\x81\x8d\x9d\xa0\xe9\xff" + std::string(90, 'e') +
                          "\r\n\x93quoted\x94";
  p.session.possession.BoxFileName = "BOX1.BOX";
  ZQBOXTOOLS::SaveBoxScore(p, raw);
  const std::vector<std::string> lines = postgame::TextLinesOf(raw);
  ASSERT_EQ(lines.size(), 3u);
  ASSERT_EQ(p.session.box.BoxScores.TextLineCount, 3);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    FixedText<85> expected;
    expected.set(lines[i]);
    const FixedText<85>& stored = p.session.box.BoxScores.TextLines[static_cast<int>(i) + 1];
    EXPECT_EQ(std::string(stored.bytes, 85), std::string(expected.bytes, 85)) << i;
  }
}

// A text's lines end in CR LF, LF or a lone CR, each ending once; a last line without an ending counts
// when it is not empty.
TEST(TextLines, EachEndingEndsOneLine) {
  const struct {
    std::string raw;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"ab\r\ncd\r\n", {"ab", "cd"}},
      {"ab\ncd", {"ab", "cd"}},
      {"ab\rcd\r", {"ab", "cd"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\n\n", {"", ""}},
      {"\r\n", {""}},
      {"x\r\n\r\ny\n", {"x", "", "y"}},
      {"a\nb\r\nc\rd", {"a", "b", "c", "d"}},
  };
  for (const auto& c : cases) EXPECT_EQ(postgame::TextLinesOf(c.raw), c.lines) << testing::PrintToString(c.raw);
}

// The report file as the box save finds it.
void WriteReport(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

TEST_F(BoxSaveTest, TheStoredTextKeepsSixtyFiveLinesOfEightyFiveCharactersAndTheLastLineLast) {
  p.session.possession.BoxFileName = "TempBox";
  std::string text;
  for (int i = 1; i <= 70; ++i)
    text += "row " + std::to_string(i) + (i == 2 ? std::string(100, 'x') : "") + "\r\n";
  WriteReport(file("VLT.txt"), text);
  ZQBOXTOOLS::SaveBoxScore(p);
  const BoxScoreRecord& box = p.session.box.BoxScores;
  EXPECT_EQ(box.TextLineCount, 65);
  EXPECT_EQ(box.TextLines[1].rtrimmed(), "row 1");
  EXPECT_EQ(box.TextLines[2].str(), "row 2" + std::string(80, 'x'));
  EXPECT_EQ(box.TextLines[64].rtrimmed(), "row 64");
  EXPECT_EQ(box.TextLines[65].rtrimmed(), "row 70");
  // A report under 100 bytes stores no text: the record was cleared, so nothing of the last box stays.
  WriteReport(file("VLT.txt"), "short\r\n");
  ZQBOXTOOLS::SaveBoxScore(p);
  EXPECT_EQ(p.session.box.BoxScores.TextLineCount, 0);
  EXPECT_TRUE(p.session.box.BoxScores.TextLines[1].isBlank());
  // A missing report file reads as empty and is created empty.
  std::filesystem::remove(file("VLT.txt"));
  ZQBOXTOOLS::SaveBoxScore(p);
  EXPECT_EQ(p.session.box.BoxScores.TextLineCount, 0);
  ASSERT_TRUE(std::filesystem::exists(file("VLT.txt")));
  EXPECT_EQ(std::filesystem::file_size(file("VLT.txt")), 0u);
}

TEST_F(BoxSaveTest, TheSaveLimitsPositionTimesAndShotCountersAndStoresOnlyTheGamesOwnSchedulingData) {
  p.session.possession.BoxFileName = "TempBox";
  p.session.flow.PeriodPlayingTime[3][Side::Visitor][2] = 45000;
  player(Side::Visitor, 2).InsideAttempts[kGameSet] = 120;
  player(Side::Visitor, 2).FastbreakThreeAttempts[kGameSet] = 120;  // not limited
  p.session.game.CurrentGame = 33;
  p.session.flow.ScheduledGame = 0;
  p.session.flags.PlayoffMode = false;
  p.session.game.PlayoffSeries = 4;
  p.session.game.Period = 5;
  p.session.offenseSet.InsideOffense[Side::Home] = 4;
  ZQBOXTOOLS::SaveBoxScore(p);
  const BoxScoreRecord& box = p.session.box.BoxScores;
  const int stored = box.PositionTime(2, 1, 3), gameNumber = box.GameNumber;
  EXPECT_EQ(stored, 32000);
  EXPECT_EQ(p.session.flow.PeriodPlayingTime[3][Side::Visitor][2], 32000);
  EXPECT_EQ(box.ShotTypeCounts[0](2, 1), 120);
  EXPECT_EQ(player(Side::Visitor, 2).InsideAttempts[kGameSet], 100);
  EXPECT_EQ(player(Side::Visitor, 2).FastbreakThreeAttempts[kGameSet], 120);
  EXPECT_EQ(gameNumber, 0);
  EXPECT_EQ(box.ScheduledFlag.str(), "N");
  EXPECT_EQ(box.SeriesIndex, 0);
  EXPECT_EQ(box.OvertimeFlag, 1) << "period 5 of a four-period league";
  EXPECT_EQ(box.InsideSettings[2], 4);
  p.session.flow.ScheduledGame = 1;
  p.session.game.Period = 4;
  ZQBOXTOOLS::SaveBoxScore(p);
  const int scheduledNumber = p.session.box.BoxScores.GameNumber;
  EXPECT_EQ(scheduledNumber, 33);
  EXPECT_EQ(p.session.box.BoxScores.OvertimeFlag, 0);
  // A box file name from data never leaves the league folder.
  p.session.possession.BoxFileName = "../BOX1.BOX";
  EXPECT_THROW(ZQBOXTOOLS::SaveBoxScore(p), base::FileError);
}

// A figure beyond its byte does not stop the save: the box is written with the byte at 255.
TEST_F(BoxSaveTest, AScoreBeyondItsByteIsStoredAs255AndTheBoxIsStillWritten) {
  p.session.possession.BoxFileName = "TempBox";
  p.session.game.Score[Side::Visitor] = 301;
  p.session.game.Score[Side::Home] = 254;
  ASSERT_NO_THROW(ZQBOXTOOLS::SaveBoxScore(p));
  const Bytes b = record_bytes::ReadFileBytes(file("TempBox"));
  ASSERT_GE(b.size(), 4u);
  EXPECT_EQ(b[2], 255);
  EXPECT_EQ(b[3], 254);
}

TEST_F(BoxSaveTest, EachGameAfterTheSetUpIsBookedIntoTheClubsOnce) {
  const auto made = [&](Side side) {
    return static_cast<int>(teamOf(side).SeasonTotals.get(1).FieldGoalsMade);
  };
  const int before = made(Side::Visitor);
  PlayGame(31);
  ZQBOXTOOLS::WriteBoxScoreText(p);
  const int first = p.session.box.TeamGameTotals[Side::Visitor].FieldGoalsMade;
  EXPECT_EQ(made(Side::Visitor) - before, first);
  PlayGame(32);  // the set-up clears the box state of the last game
  ZQBOXTOOLS::WriteBoxScoreText(p);
  ZQBOXTOOLS::WriteBoxScoreText(p);
  const int second = p.session.box.TeamGameTotals[Side::Visitor].FieldGoalsMade;
  EXPECT_EQ(made(Side::Visitor) - before, first + second);
}

}  // namespace
