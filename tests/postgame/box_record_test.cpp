#include "storage/records/box_record.h"

#include <gtest/gtest.h>

#include <string>

#include "base/paths.h"
#include "base/record_file.h"
#include "engine/flow/game_tools.h"
#include "postgame/box_tools.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"

namespace {

using fixture_league::FixtureLeagueTest;
using record_bytes::Bytes;
using record_bytes::I16;
using record_bytes::I32;
using record_bytes::Text;

// The stored bytes of a record, read back through a box file.
class BoxRecordBytesTest : public record_bytes::RecordFileTest {};

TEST_F(BoxRecordBytesTest, FieldsLieAtTheirOffsetsWithTheControllerCodesBetweenTheTwoParts) {
  BoxScoreRecord box{};
  box.ControllerCodes[1] = "C";
  box.ControllerCodes[2] = "H";
  box.FinalScore[2] = 101;
  box.PeriodScoreTable(3, 2) = 27;  // (period 3, side 2) lies at 4 + 10 + 2
  box.GameClock = 7200;
  box.Situation = "OFFENSE";
  box.PlayingTime(2, 2) = 28800;  // player 2 of side 2: entry 31
  box.TextLineCount = 2;
  box.TextLines[2] = "line two";
  box.FormatVersion = kBoxFormatVersion;
  box.PositionTime(1, 2, 3) = 1234;  // (player 1, side 2, position 3): 1 + 30 + 60 * 2 = entry 150
  box.PlayerIds(30, 1) = 77;
  StatLine line{};
  line.Minutes = 36;
  line.FieldGoalsMade = 11;
  box.GameLines(1, 2) = line;  // entry 30
  box.ShotTypeCounts[15](1, 1) = 4;
  box.TeamNumbers[2] = 712;
  box.PlayGridTable[6](2, 3, 10) = 5;  // the side runs fastest, then 1..3, then 0..10, then 1..6
  box.PlusMinusValues(1, 1) = -7;
  box.GameMonth = 3;
  box.SideTotals[11][2] = 19;
  box.ScoringPlayTotal = 1;
  ScoringPlayEntry play{};
  play.Scorer = 5;
  play.ClockTenths = 6543;
  play.ShotCode = "3";
  box.ScoringPlayList[1] = play;
  box.CourtSpots[5] = 309;
  const std::string path = this->path("BOX1.BOX");
  const std::vector<std::uint8_t> encoded = EncodeBoxRecord(box);
  {
    base::RecordFile file(path, kBoxRecordLength);
    file.write(1, encoded.data(), encoded.size());
  }
  const Bytes b = bytes("BOX1.BOX");
  ASSERT_EQ(b.size(), 19996u);
  EXPECT_EQ(b[3], 101);
  EXPECT_EQ(b[4 + 10 + 2], 27);
  EXPECT_EQ(I32(b, 25), 7200);
  EXPECT_EQ(Text(b, 31, 20), "OFFENSE             ");
  EXPECT_EQ(I32(b, 99 + 4 * 31), 28800);
  EXPECT_EQ(b[882], 2);
  EXPECT_EQ(Text(b, 883 + 85, 8), "line two");
  EXPECT_EQ(I16(b, 6780), 2018);
  EXPECT_EQ(I16(b, 6783 + 2 * 150), 1234);
  EXPECT_EQ(I16(b, 7683 + 2 * 29), 77);
  EXPECT_EQ(I16(b, 7803 + 64 * 30 + 4), 36);
  EXPECT_EQ(I16(b, 7803 + 64 * 30 + 8), 11);
  EXPECT_EQ(b[11643 + 60 * 15], 4);
  EXPECT_EQ(I16(b, 14064 + 2), 712);
  EXPECT_EQ(I16(b, 14224 + 2 * (2 + 3 * (2 + 3 * (10 + 11 * 5)))), 5);
  // The controller codes: a count and the characters each, then the back part from B = 15545.
  EXPECT_EQ(I16(b, 15539), 1);
  EXPECT_EQ(b[15541], 'C');
  EXPECT_EQ(I16(b, 15542), 1);
  EXPECT_EQ(b[15544], 'H');
  const std::size_t B = 15545;
  EXPECT_EQ(I16(b, B + 300), -7);
  EXPECT_EQ(b[B + 428], 3);
  EXPECT_EQ(b[B + 429 + 2 * 11 + 1], 19);
  EXPECT_EQ(I16(b, B + 1071), 1);
  EXPECT_EQ(b[B + 1979], 5);
  EXPECT_EQ(I16(b, B + 1979 + 5), 6543);
  EXPECT_EQ(b[B + 1979 + 7], '3');
  EXPECT_EQ(I16(b, 17524 + 5), 6543) << "the scoring-play list at 17524";
  EXPECT_EQ(I16(b, B + 4414 + 8), 309);

  // Read back, the record is the same.
  const BoxScoreRecord back = DecodeBoxRecord(b);
  EXPECT_EQ(EncodeBoxRecord(back), encoded);
  EXPECT_EQ(back.ControllerCodes[2], "H");
}

TEST_F(BoxRecordBytesTest, EmptyCodesMakeA19994ByteRecordAndCodesNeverOverflowTheSlot) {
  BoxScoreRecord box{};
  EXPECT_EQ(EncodeBoxRecord(box).size(), 19994u);
  box.ControllerCodes[1] = "ABCDE";
  box.ControllerCodes[2] = "FGHIJ";
  const std::vector<std::uint8_t> encoded = EncodeBoxRecord(box);
  EXPECT_EQ(encoded.size(), kBoxRecordLength);
  EXPECT_EQ(DecodeBoxRecord(encoded).ControllerCodes[2], "F");
}

TEST_F(BoxRecordBytesTest, CountsFromAFileThatDoNotFitTheSlotGiveEmptyCodesAndAZeroBack) {
  BoxScoreRecord box{};
  box.ControllerCodes[1] = "C";
  box.ControllerCodes[2] = "H";
  box.ScoringPlayTotal = 3;
  box.FinalScore[1] = 88;
  std::vector<std::uint8_t> bytes = EncodeBoxRecord(box);
  bytes[15539] = 0x30;  // a count of 12336 characters
  const BoxScoreRecord read = DecodeBoxRecord(bytes);
  EXPECT_EQ(read.FinalScore[1], 88);
  EXPECT_EQ(read.ControllerCodes[1], "");
  EXPECT_EQ(static_cast<int>(read.ScoringPlayTotal), 0);
  // A short file reads as zeros past its end.
  const BoxScoreRecord shortRecord = DecodeBoxRecord(std::vector<std::uint8_t>(100, 1));
  EXPECT_EQ(shortRecord.FinalScore[1], 1);
  EXPECT_EQ(shortRecord.Period, 1);
  EXPECT_EQ(static_cast<int>(shortRecord.FormatVersion), 0);
}

}  // namespace
