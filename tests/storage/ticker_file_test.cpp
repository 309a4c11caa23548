#include "storage/ticker_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/record_file.h"
#include "storage/records/ticker_record.h"
#include "storage/side_file_fixture.h"

namespace {

using namespace side_files_test;
using record_bytes::I16;
using record_bytes::Text;

// Team 10 (ABC) visits team 20 (XYZ) early in the first period; their players hold places 1 to 30 of
// slots 1 and 2.
class TickerFileTest : public SideFileTest {
 protected:
  TickerFileTest() {
    p.teamSlots.SlotTeam[Side::Visitor] = 10;
    p.teamSlots.SlotTeam[Side::Home] = 20;
    p.league.Teams[10].Abbreviation.set("ABC");
    p.league.Teams[20].Abbreviation.set("XYZ");
    for (Side side : kSides) {
      for (int place = 1; place <= 30; ++place) {
        p.teamSlots.Player(side, place).TeamNumber = p.teamSlots.SlotTeam[side];
        p.teamSlots.Player(side, place)
            .ShortName.set("P" + std::to_string(SideNumber(side)) + "-" + std::to_string(place));
      }
    }
    p.session.game.Period = 1;
    p.session.game.GameClock = 4000;
  }

  // Gives a player his game line: points from field goals made (each worth 2) and free throws made.
  StatLine& Line(Side side, int place, int points, int rebounds = 0, int assists = 0) {
    StatLine& line = p.teamSlots.Player(side, place).Stats[kGameSet];
    line.FieldGoalsMade = static_cast<std::int16_t>(points / 2);
    line.FreeThrowsMade = static_cast<std::int16_t>(points % 2);
    line.Rebounds = static_cast<std::int16_t>(rebounds);
    line.Assists = static_cast<std::int16_t>(assists);
    return line;
  }

  // Appends one entry and returns the text stored in the file's last record.
  std::string AppendAndReadText() {
    ZQLOAD::AppendTickerEntry(p);
    const Bytes file = bytes(kTickerFileName);
    return Text(file, file.size() - 30, 30);
  }

  // The text as the 30-character field holds it.
  static std::string Padded(const std::string& text) { return (text + std::string(30, ' ')).substr(0, 30); }
};

// The worked example of a scorer line, and every field of the entry at its offset.
TEST_F(TickerFileTest, EntryHoldsTheGameAndItsTopScorer) {
  p.sideFiles.TickerCounter = 7;
  p.session.game.CurrentMonthOrder = 4;
  p.session.game.CurrentDay = 15;
  p.session.game.Period = 2;
  p.session.game.GameClock = 1234;
  p.session.game.GameOver = false;
  p.session.game.Score = {50, 48};
  p.teamSlots.Player(Side::Visitor, 4).ShortName.set("  NAME");
  StatLine& line = Line(Side::Visitor, 4, 0, 10, 3);
  line.FieldGoalsMade = 4;
  line.ThreesMade = 2;
  line.FreeThrowsMade = 2;  // 2 x 4 + 2 + 2 = 12 points
  Line(Side::Home, 9, 11);

  EXPECT_EQ(ZQLOAD::AppendTickerEntry(p), 4);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 1);
  EXPECT_EQ(p.sideFiles.TickerCounter, 8);

  const Bytes file = bytes(kTickerFileName);
  ASSERT_EQ(file.size(), sizeof(TickerRecord));
  EXPECT_EQ(file[0], 7);
  EXPECT_EQ(file[1], 4);
  EXPECT_EQ(file[2], 15);
  EXPECT_EQ(file[3], 2);
  EXPECT_EQ(I16(file, 4), 1234);
  EXPECT_EQ(file[6], 0);
  EXPECT_EQ(I16(file, 7), 10);
  EXPECT_EQ(I16(file, 9), 20);
  EXPECT_EQ(I16(file, 11), 50);
  EXPECT_EQ(I16(file, 13), 48);
  EXPECT_EQ(Text(file, 15, 30), Padded("NAME(ABC) 12 Pts, 10 Reb"));
}

TEST_F(TickerFileTest, FinalEntryAfterTheBuzzer) {
  p.session.game.GameOver = true;
  p.session.game.Period = 4;
  p.session.game.GameClock = 0;
  p.session.game.Score = {99, 101};
  ZQLOAD::AppendTickerEntry(p);
  const Bytes file = bytes(kTickerFileName);
  EXPECT_EQ(file[6], 1);
  EXPECT_EQ(I16(file, 11), 99);
  EXPECT_EQ(I16(file, 13), 101);
}

// Rebounds and assists are shown above 5 a period or from 10 on.
TEST_F(TickerFileTest, ReboundsAndAssistsWhenNotable) {
  struct Case {
    int period, rebounds, assists;
    const char* text;
  };
  const Case cases[] = {
      {1, 6, 0, "P1-1(ABC) 20 Pts, 6 Reb"},
      {1, 5, 0, "P1-1(ABC) 20 Pts"},
      {2, 9, 0, "P1-1(ABC) 20 Pts"},
      {3, 10, 0, "P1-1(ABC) 20 Pts, 10 Reb"},
      {2, 11, 6, "P1-1(ABC) 20 Pts, 11 Reb"},
      {1, 2, 6, "P1-1(ABC) 20 Pts, 6 Ast"},
      {4, 21, 20, "P1-1(ABC) 20 Pts, 21 Reb, 20 Ast"},
  };
  for (const Case& c : cases) {
    p.session.game.Period = static_cast<std::int16_t>(c.period);
    Line(Side::Visitor, 1, 20, c.rebounds, c.assists);
    EXPECT_EQ(AppendAndReadText(), Padded(c.text)) << c.period << " " << c.rebounds << " " << c.assists;
  }
}

// On a tie the earlier player stays: side 1 before side 2, a lower place first. A player whose team
// number is not his side's team is never the top scorer.
TEST_F(TickerFileTest, TopScorerTiesAndPlayersWhoLeft) {
  Line(Side::Home, 1, 10);
  Line(Side::Visitor, 7, 10);
  Line(Side::Visitor, 3, 10);
  Line(Side::Visitor, 2, 30);
  p.teamSlots.Player(Side::Visitor, 2).TeamNumber = 11;
  EXPECT_EQ(AppendAndReadText(), Padded("P1-3(ABC) 10 Pts"));
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 1);

  Line(Side::Home, 5, 11, 1);
  EXPECT_EQ(ZQLOAD::AppendTickerEntry(p), 5);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 2);
}

// The entry alone names the top scorer and leaves the team slot as it was.
TEST_F(TickerFileTest, TheEntryAloneLeavesTheTeamSlot) {
  Line(Side::Home, 5, 11, 1);
  p.teamSlots.SlotIndex = TeamSlot{4};
  const ZQLOAD::TickerTopScorer scorer = ZQLOAD::WriteTickerEntry(p);
  EXPECT_EQ(scorer.side, Side::Home);
  EXPECT_EQ(scorer.place, 5);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 4);
  EXPECT_EQ(p.sideFiles.TickerCounter, 1);
}

// Before anyone scores the slot index and place are left at 3 and 31.
TEST_F(TickerFileTest, NobodyHasScored) {
  EXPECT_EQ(AppendAndReadText(), std::string(30, ' '));
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 3);
  Line(Side::Visitor, 1, 0, 12, 12);
  EXPECT_EQ(ZQLOAD::AppendTickerEntry(p), 31);
}

// Early in a quiet first period a streak of 5 or more games replaces the scorer line; the home side's
// line wins.
TEST_F(TickerFileTest, StreakLinesEarlyInAQuietGame) {
  struct Case {
    int points, period, clock, streak1, streak2;
    const char* text;
  };
  const Case cases[] = {
      {0, 1, 4000, 4, -4, ""},
      {0, 1, 4000, 5, 0, "ABC - 5 Game Win Streak"},
      {7, 1, 4000, 5, 0, "ABC - 5 Game Win Streak"},
      {8, 1, 4000, 5, 0, "P1-1(ABC) 8 Pts"},
      {7, 1, 4000, -6, 0, "ABC - 6 Game Losing Streak"},
      {7, 1, 4000, 0, 12, "XYZ - 12 Game Win Streak"},
      {7, 1, 4000, 9, -7, "XYZ - 7 Game Losing Streak"},
      {7, 1, 3600, 5, 5, "P1-1(ABC) 7 Pts"},
      {7, 2, 4000, 5, 5, "P1-1(ABC) 7 Pts"},
  };
  for (const Case& c : cases) {
    Line(Side::Visitor, 1, c.points);
    p.session.game.Period = static_cast<std::int16_t>(c.period);
    p.session.game.GameClock = c.clock;
    p.league.Teams[10].Streak = static_cast<std::int16_t>(c.streak1);
    p.league.Teams[20].Streak = static_cast<std::int16_t>(c.streak2);
    EXPECT_EQ(AppendAndReadText(), Padded(c.text))
        << c.points << " " << c.period << " " << c.clock << " " << c.streak1 << " " << c.streak2;
  }
}

TEST_F(TickerFileTest, LongLineIsCutToThirtyCharacters) {
  p.session.game.Period = 2;
  p.teamSlots.Player(Side::Home, 30).ShortName.set("ABCDEFGHIJKLMN");
  Line(Side::Home, 30, 42, 15, 11);
  p.league.Teams[20].Abbreviation.set("ABC");
  EXPECT_EQ(AppendAndReadText(), "ABCDEFGHIJKLMN(ABC) 42 Pts, 15");
}

// Each entry follows the last, whose slot ends 5 bytes short; a damaged length rounds to whole slots.
TEST_F(TickerFileTest, EntryGoesBehindTheLastOne) {
  ZQLOAD::AppendTickerEntry(p);
  EXPECT_EQ(base::FileLength(league.file(kTickerFileName)), 45u);
  ZQLOAD::AppendTickerEntry(p);
  EXPECT_EQ(base::FileLength(league.file(kTickerFileName)), 95u);
  EXPECT_EQ(bytes(kTickerFileName)[50], 1);  // the second entry's number

  struct Case {
    std::size_t length, at;
  };
  for (const Case c : {Case{50, 50}, Case{74, 50}, Case{75, 100}, Case{145, 150}}) {
    prefill(kTickerFileName, c.length);
    ZQLOAD::AppendTickerEntry(p);
    EXPECT_EQ(base::FileLength(league.file(kTickerFileName)), std::max(c.length, c.at + 45)) << c.length;
    EXPECT_EQ(bytes(kTickerFileName)[c.at + 3], 1) << c.length;  // the period
  }
}

// In fast mode the entries stay in memory, the scorer is found at once, and the entries are written
// later in the slots and bytes that writing them one by one gives.
TEST_F(TickerFileTest, FastModeEntriesAreWrittenLaterAsTheyWouldHaveBeen) {
  Line(Side::Home, 7, 9);
  prefill(kTickerFileName, 74);
  ZQLOAD::AppendTickerEntry(p);
  ZQLOAD::AppendTickerEntry(p);
  const Bytes oneByOne = bytes(kTickerFileName);

  prefill(kTickerFileName, 74);
  p.sideFiles.TickerCounter = 0;
  p.session.game.FastMode = 1;
  EXPECT_EQ(ZQLOAD::AppendTickerEntry(p), 7);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 2);
  ZQLOAD::AppendTickerEntry(p);
  EXPECT_EQ(base::FileLength(league.file(kTickerFileName)), 74u) << "nothing written yet";
  EXPECT_EQ(p.sideFiles.PendingTickerEntries.size(), 2u);
  ZQLOAD::WritePendingTickerEntries(p);
  EXPECT_TRUE(p.sideFiles.PendingTickerEntries.empty());
  EXPECT_EQ(bytes(kTickerFileName), oneByOne);
}

// Values that do not fit their fields are kept at the fields' limits.
TEST_F(TickerFileTest, ValuesBeyondTheirFieldsAreKeptInRange) {
  p.sideFiles.TickerCounter = 300;
  p.session.game.GameClock = 40000;
  p.session.game.CurrentMonthOrder = -1;
  ZQLOAD::AppendTickerEntry(p);
  const Bytes file = bytes(kTickerFileName);
  EXPECT_EQ(file[0], 255);
  EXPECT_EQ(file[1], 0);
  EXPECT_EQ(I16(file, 4), 32767);
  EXPECT_EQ(p.sideFiles.TickerCounter, 301);

  p.sideFiles.TickerCounter = 32767;
  ZQLOAD::AppendTickerEntry(p);
  EXPECT_EQ(p.sideFiles.TickerCounter, 32767);
}

// A slot holding a team number outside the team table gives no abbreviation and no streak.
TEST_F(TickerFileTest, TeamNumberOutsideTheTable) {
  p.teamSlots.SlotTeam[Side::Home] = 5000;
  for (int place = 1; place <= 30; ++place) p.teamSlots.Player(Side::Home, place).TeamNumber = 5000;
  Line(Side::Home, 1, 4);
  EXPECT_EQ(AppendAndReadText(), Padded("P2-1() 4 Pts"));
}

TEST_F(TickerFileTest, MissingLeagueFolderRaisesError) {
  p.folders.LeagueFolder = league.file("gone");
  EXPECT_THROW(ZQLOAD::AppendTickerEntry(p), base::FileError);
}

}  // namespace
