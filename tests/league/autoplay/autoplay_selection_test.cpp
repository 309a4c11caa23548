// The selection lists and the calendar: marking and unmarking by date and team, and the texts of the
// lists, the range buttons and the date label for the shown day.
#include "league/autoplay/autoplay_selection.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "league/autoplay/autoplay_league.h"
#include "storage/builtin_phrases.h"

namespace {

using autoplay_league::AutoPlayTest;

class SelectionTest : public AutoPlayTest {
 protected:
  SelectionTest() {
    // Sep 30, Oct 1, Oct 15, Oct 16, Oct 15 played, Oct 15 deleted, Jan 3 (teams 3 v 4).
    schedule({{1, 2, 9, 30},
              {1, 3, 10, 1},
              {2, 4, 10, 15},
              {1, 4, 10, 16},
              {2, 3, 10, 15, "CC", "P"},
              {1, 2, 10, 15, "CC", "D"},
              {3, 4, 1, 3}});
    showDay(10, 15);
    ZQAUTOPLAY::FillTeamLists(p);
  }
};

TEST_F(SelectionTest, TheSelectListMarksByDateAndNeverTouchesPlayedOrDeletedGames) {
  struct Case {
    int position;
    const char* after;
  };
  for (const Case c : {Case{0, "UUNUPDU"}, Case{1, "UNNNPDU"}, Case{2, "UNNUPDU"}, Case{3, "NNNNPDN"},
                       Case{-1, "UUUUPDU"}}) {
    for (int g = 1; g <= 7; ++g) {
      if (g != 5 && g != 6) p.league.Schedule[static_cast<std::size_t>(g)].Status = "U";
    }
    ZQAUTOPLAY::SelectList_Click(p, c.position);
    EXPECT_EQ(statuses(), c.after) << c.position;
  }
  EXPECT_EQ(statusesOnDisk(), "UUUUPU");  // nothing saved
}

TEST_F(SelectionTest, TheUnselectListAndTheTeamListsUnmark) {
  ZQAUTOPLAY::SelectList_Click(p, 3);
  ZQAUTOPLAY::UnselectList_Click(p, 0);
  EXPECT_EQ(statuses(), "NNUNPDN");
  ZQAUTOPLAY::UnselectList_Click(p, 1);
  EXPECT_EQ(statuses(), "NUUUPDN");
  ZQAUTOPLAY::UnselectTeamList_Click(p, 0);  // team 1
  EXPECT_EQ(statuses(), "UUUUPDN");
  ZQAUTOPLAY::SelectTeamList_Click(p, 3);  // team 4
  EXPECT_EQ(statuses(), "UUNNPDN");
  ZQAUTOPLAY::UnselectList_Click(p, 2);
  EXPECT_EQ(statuses(), "UUUUPDU");
}

TEST_F(SelectionTest, TheTeamListsHoldTheTeamsInUseByNumber) {
  const std::vector<std::string> names = ZQAUTOPLAY::FillTeamLists(p);
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], "Atlanta             ");  // as stored
  EXPECT_EQ(p.autoplay.TeamListNumbers, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(AutoPlayDateTexts, TheListsButtonsAndLabelNameTheShownDay) {
  Program p;
  ZQLOAD::FillMonthNames(p.phrases);
  p.autoplay.ShownMonth = 9;
  p.autoplay.ShownDay = 15;
  EXPECT_EQ(ZQAUTOPLAY::SelectListItems(p), (std::vector<std::string>{"September 15 only", "All of September",
                                                                      "Through September 15", "All Games"}));
  EXPECT_EQ(ZQAUTOPLAY::UnselectListItems(p),
            (std::vector<std::string>{"September 15", "September", "All Games"}));
  EXPECT_EQ(ZQAUTOPLAY::RangeButtonCaptions(p),
            (std::array<std::string, 3>{"Play Sep 15", "Play Through Sep 15", "Play September"}));
  EXPECT_EQ(ZQAUTOPLAY::DateLabelText(p), "September 15");
  p.autoplay.ShownMonth = 8;
  p.autoplay.ShownDay = 1;
  EXPECT_EQ(ZQAUTOPLAY::RangeButtonCaptions(p)[0], "Play Aug 1");
}

TEST_F(SelectionTest, ACalendarDateBecomesTheShownDayAndIsRedrawn) {
  windowCalls.clear();
  EXPECT_TRUE(ZQAUTOPLAY::UpdateAutoplayCalendarDates(p, {}, 2, 10));
  EXPECT_EQ(p.autoplay.ShownMonth, 2);
  EXPECT_EQ(p.autoplay.ShownDay, 10);
  EXPECT_EQ(windowCalls, std::vector<std::string>{"DisplaySked"});
}

// Which windows shown beside the auto-play window hold a date change, a date click and a change of the
// calendar's selection off.
TEST_F(SelectionTest, TheCalendarIsHeldOffByTheWindowsShownOverIt) {
  using ZQAUTOPLAY::ShownWindows;
  struct Case {
    const char* name;
    ShownWindows shown;
    bool update, click, selection;
  };
  const auto with = [](bool ShownWindows::*flag) {
    ShownWindows s;
    s.AutoPlay = true;
    if (flag != nullptr) s.*flag = true;
    return s;
  };
  for (const Case& c : {Case{"auto-play alone", with(nullptr), true, true, true},
                        Case{"auto-play hidden", ShownWindows{}, true, false, false},
                        Case{"game screen", with(&ShownWindows::GameScreen), false, false, false},
                        Case{"roster", with(&ShownWindows::Roster), false, true, false},
                        Case{"player card", with(&ShownWindows::PlayerCard), true, true, false},
                        Case{"report viewer", with(&ShownWindows::StatReport), false, true, false},
                        Case{"game finished", with(&ShownWindows::GameDone), false, false, false}}) {
    showDay(10, 15);
    EXPECT_EQ(ZQAUTOPLAY::UpdateAutoplayCalendarDates(p, c.shown, 1, 3), c.update) << c.name;
    EXPECT_EQ(p.autoplay.ShownMonth, c.update ? 1 : 10) << c.name;
    EXPECT_EQ(ZQAUTOPLAY::DateClickTakesDate(c.shown), c.click) << c.name;
    EXPECT_EQ(ZQAUTOPLAY::MonthView_SelChange(p, c.shown, 8, 1).LabelChanged, c.selection) << c.name;
  }
}

TEST_F(SelectionTest, DuringAGameASelectionChangeOnlyRelabelsTheDate) {
  ZQLOAD::FillMonthNames(p.phrases);
  ZQAUTOPLAY::ShownWindows shown;
  shown.AutoPlay = true;
  for (const bool inGame : {false, true}) {
    p.session.flags.GameInProgress = inGame;
    const ZQAUTOPLAY::SelectionChange change = ZQAUTOPLAY::MonthView_SelChange(p, shown, 8, 1);
    EXPECT_EQ(change.Label, "August 1");
    EXPECT_EQ(change.TakeDate, !inGame);
  }
}

}  // namespace
