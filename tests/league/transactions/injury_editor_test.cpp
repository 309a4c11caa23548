#include "league/transactions/injury_editor.h"

#include <gtest/gtest.h>

#include "storage/records/player_record.h"

namespace {

PlayerRecord Injured() {
  PlayerRecord r{};
  r.FirstName.set("John ");
  r.LastName.set("Smith");
  r.SuspensionGames = 7;
  r.InjuryReturnMonth = 4;
  r.InjuryReturnDay = 12;
  r.InjuryType = 9;
  return r;
}

TEST(InjuryEditorTest, ShowsThePlayer) {
  const ZqEditInjuryStatus::View v = ZqEditInjuryStatus::Activate(Injured());
  EXPECT_EQ(v.Caption, "Edit Injury Status For John Smith");
  EXPECT_EQ(v.SuspensionText, "7");
  EXPECT_EQ(v.ReturnMonth, 4);
  EXPECT_EQ(v.ReturnDay, 12);
  ASSERT_EQ(ZqEditInjuryStatus::ReturnDayEntries().size(), 32u);
  EXPECT_EQ(ZqEditInjuryStatus::ReturnDayEntries()[0], "No Injury");
  EXPECT_EQ(ZqEditInjuryStatus::ReturnDayEntries()[31], "31");
}

TEST(InjuryEditorTest, TheDayIsLimitedToTheMonthsLength) {
  const struct {
    int month, day, storedDay;
  } cases[] = {{6, 31, 29}, {1, 31, 30}, {3, 31, 30}, {8, 31, 30}, {10, 31, 30}, {2, 31, 31}, {6, 28, 28}};
  for (const auto& c : cases) {
    PlayerRecord r = Injured();
    ZqEditInjuryStatus::Ok(r, "7", c.month, c.day);
    EXPECT_EQ(+r.InjuryReturnMonth, c.month);
    EXPECT_EQ(+r.InjuryReturnDay, c.storedDay) << c.month;
    EXPECT_EQ(+r.InjuryType, 9);  // the kind stays
  }
}

TEST(InjuryEditorTest, NoInjuryInEitherListClearsTheWholeInjury) {
  for (const auto& [month, day] : {std::pair{0, 12}, std::pair{4, 0}, std::pair{-1, -1}}) {
    PlayerRecord r = Injured();
    ZqEditInjuryStatus::Ok(r, "7", month, day);
    EXPECT_EQ(+r.InjuryReturnMonth, 0);
    EXPECT_EQ(+r.InjuryReturnDay, 0);
    EXPECT_EQ(+r.InjuryType, 0);
  }
  // A date chosen for a player who was not injured creates no kind of injury.
  PlayerRecord fit{};
  ZqEditInjuryStatus::Ok(fit, "0", 5, 3);
  EXPECT_EQ(+fit.InjuryReturnMonth, 5);
  EXPECT_EQ(+fit.InjuryReturnDay, 3);
  EXPECT_EQ(+fit.InjuryType, 0);
}

TEST(InjuryEditorTest, SuspensionFrom0To99RoundedHalfToEven) {
  const struct {
    const char* text;
    int stored;
  } cases[] = {{"2.5", 2}, {"3.5", 4}, {"100", 7}, {"-1", 7}, {"x4", 0}, {"99", 99}, {"", 0}};
  for (const auto& c : cases) {
    PlayerRecord r = Injured();
    ZqEditInjuryStatus::Ok(r, c.text, 4, 12);
    EXPECT_EQ(+r.SuspensionGames, c.stored) << c.text;
  }
}

}  // namespace
