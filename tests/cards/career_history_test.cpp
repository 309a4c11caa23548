#include "cards/playercard/career_history.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "support/temp_folder.h"

namespace {

using namespace ZQPLAYERCARD;

class CareerHistoryTest : public ::testing::Test {
 protected:
  CareerHistoryTest() {
    p.folders.DataRoot = folder.path();
    p.settings.QXsetup.CurrentEncyclopedia = 1;
    p.settings.QXsetup.EncName[1].set("Enc");
    p.league.Teams[3].Abbreviation.set("ABC");
    PlayerRecord& r = me();
    Named(r, 2016, 25, 3);
    p.teamSlots.SlotIndex = Side::Visitor;
    totals = TotalsGrid(p, Side::Visitor, 2);
  }
  PlayerRecord& me() { return p.teamSlots.Player(Side::Visitor, 2); }
  static void Named(PlayerRecord& r, int year, int age, int team) {
    r.FirstName.set("John");
    r.LastName.set("Smith");
    r.BaseYear = static_cast<std::int16_t>(year);
    r.Age = static_cast<std::uint8_t>(age);
    r.TeamNumber = static_cast<std::int16_t>(team);
    StatLine s{};
    s.Games = 10;
    s.FieldGoalsMade = 40;
    s.FieldGoalsAttempted = 80;
    r.Stats[1] = s;
  }
  // Appends a season of John Smith to the encyclopedia.
  void Season(std::int64_t n, int year, int age, int team, const char* abbrev, const char* first = "John") {
    PlayerRecord r{};
    Named(r, year, age, team);
    r.FirstName.set(first);
    r.SeasonTeamAbbrev.set(abbrev);
    base::RecordFile(base::JoinPath(folder.path(), "Enc"), kPlayerRecordLength).writeRecord(n, r);
  }
  HistoryView Show(bool previousOnly = false, std::span<const NameChange> nameChanges = kNameChanges) {
    return DisplayHistory(p, card, Side::Visitor, RosterPlace{2}, 0, previousOnly, totals, nameChanges);
  }

  testsupport::TempFolder folder;
  Program p;
  Card card;
  GridView totals;
};

TEST_F(CareerHistoryTest, TheColumnsTakeTheirWidthsFromTheTotalsGrid) {
  const GridView& g = Show().Grid;
  ASSERT_EQ(g.Cols(), 27);
  EXPECT_EQ(g.Widths[0], 511);
  EXPECT_EQ(g.Widths[1], 438);
  EXPECT_EQ(g.Widths[7], 510);
  EXPECT_EQ(g.Widths[2], 459);
  EXPECT_EQ(g.Widths[4], 561);
  EXPECT_EQ(g.Widths[21], 357);
  EXPECT_EQ(g.Widths[3], 0);
  EXPECT_EQ(g.Widths[24], 460);
  EXPECT_EQ(g.Widths[25], 409);
  // Steals, blocks, fouls and turnovers nine tenths of the totals grid's column 7.
  for (const char* heading : {"ST", "BK", "PF", "TO"}) {
    int column = -1;
    for (int j = 0; j < g.Cols(); ++j)
      if (numtext::UCase(numtext::Trim(g.At(0, j))) == heading) column = j;
    ASSERT_GE(column, 0) << heading;
    EXPECT_EQ(g.Widths[static_cast<std::size_t>(column)], 459) << heading;
  }
  EXPECT_EQ(g.At(0, 2), "     G");
  EXPECT_EQ(g.At(0, 21), " DQ");
  EXPECT_EQ(g.At(0, 23), " Avg");
}

TEST_F(CareerHistoryTest, AnEmptyEncyclopediaShowsTheCurrentSeasonAndTheTotal) {
  const HistoryView h = Show();
  EXPECT_EQ(h.HistoryLabel, "Records Found: 0");
  EXPECT_EQ(h.EncyclopediaNameLabel, "Encyclopedia: Enc");
  ASSERT_EQ(h.Grid.Rows(), 3);
  EXPECT_EQ(h.Grid.At(1, 0), "2016");
  EXPECT_EQ(h.Grid.At(1, 1), "ABC");
  EXPECT_EQ(h.Grid.At(2, 1), "TOT");
  EXPECT_EQ(h.Grid.At(2, 7), ".500");
  // A missing player file is created empty by the look.
  const std::string file = base::JoinPath(folder.path(), "Enc");
  ASSERT_TRUE(base::PathExists(file));
  EXPECT_EQ(base::FileLength(file), 0u);
  // One that cannot be made (its folder is gone) reads as empty too.
  p.folders.DataRoot = base::JoinPath(folder.path(), "gone");
  EXPECT_EQ(Show().HistoryLabel, "Records Found: 0");
}

TEST_F(CareerHistoryTest, EarlierSeasonsAreFoundByNameAndTheIndexFollowsAGrownFile) {
  Season(1, 2014, 23, 3, "ABC");
  Season(2, 2015, 40, 3, "ABC");  // born 1975, not 1991: another John Smith
  HistoryView h = Show();
  EXPECT_EQ(h.HistoryLabel, "Records Found: 1");
  ASSERT_EQ(h.Grid.Rows(), 4);
  EXPECT_EQ(h.Grid.At(1, 0), "2014");
  EXPECT_EQ(h.Grid.At(3, 2), "20");
  // A season added while the program runs is found at the next display.
  Season(3, 2015, 24, 3, "ABC");
  h = Show();
  EXPECT_EQ(h.HistoryLabel, "Records Found: 2");
  EXPECT_EQ(Show(true).HistoryLabel, "Records Found: 2");
  Season(4, 2016, 25, 7, "XYZ");  // traded in the open season
  EXPECT_EQ(Show().HistoryLabel, "Records Found: 3");
  EXPECT_EQ(Show(true).HistoryLabel, "Records Found: 2");
  // Another encyclopedia of the same length is indexed anew.
  base::RecordFile(base::JoinPath(folder.path(), "Other"), kPlayerRecordLength)
      .writeRecord(4, PlayerRecord{});
  p.settings.QXsetup.EncName[1].set("Other");
  EXPECT_EQ(Show().HistoryLabel, "Records Found: 0");
}

// A player of a name-change pair is found under either of its names, whichever he has now.
TEST_F(CareerHistoryTest, APlayerWhoChangedHisNameIsFoundUnderBoth) {
  Season(1, 2014, 23, 3, "ABC", "Jon");
  Season(2, 2015, 24, 3, "ABC");
  Season(3, 2015, 24, 3, "ABC", "Jack");
  EXPECT_EQ(Show().HistoryLabel, "Records Found: 1");
  const NameChange pairs[] = {{"JONSMITH", "JOHNSMITH"}, {"JACKSMITH", "JACKJONES"}};
  EXPECT_EQ(Show(false, pairs).HistoryLabel, "Records Found: 2");
  EXPECT_EQ(Show(false, pairs).Grid.At(1, 0), "2014");
  me().FirstName.set("Jon");
  EXPECT_EQ(Show(false, pairs).HistoryLabel, "Records Found: 2");
  EXPECT_EQ(OtherNameKey("JOHNSMITH", pairs), "JONSMITH");
  EXPECT_EQ(OtherNameKey("JOHNSMITH"), "XXXXXXXXXXXXXXXXXXXXXXXXXXXXX");
}

TEST_F(CareerHistoryTest, WhileTheCardLoadsOnlyTheLayoutIsMade) {
  card.CardLoading = true;
  const HistoryView h = Show();
  EXPECT_FALSE(h.Built);
  EXPECT_EQ(h.Grid.Rows(), 1);
  EXPECT_EQ(h.HistoryLabel, "");
}

}  // namespace
