#include <gtest/gtest.h>

#include "draft_league.h"
#include "league/draft/eligibility.h"
#include "league/draft/general_managers.h"
#include "storage/draft_files.h"

namespace {

using DraftRulesTest = draft_league::DraftLeagueTest;

TEST(DraftEligibilityRanges, InvertedOrNegativeRangesAreCorrected) {
  using ZqDraftEligibility::CorrectRange;
  EXPECT_EQ(CorrectRange(5, -3), std::make_pair(0, 0));
  EXPECT_EQ(CorrectRange(50, 20), std::make_pair(0, 20));
  EXPECT_EQ(CorrectRange(-4, 30), std::make_pair(0, 30));
  EXPECT_EQ(CorrectRange(3, 30), std::make_pair(3, 30));
}

TEST_F(DraftRulesTest, RulesWithoutTheRangesOpenWideAndBoxesStoreTheirLeadingNumber) {
  EXPECT_EQ(ZqDraftEligibility::BoxTexts(p),
            (ZqDraftEligibility::Boxes{"0", "9999", "0", "99", "0", "999", "0", "9999"}));
  ZqDraftEligibility::StoreBoxes(p, {"12abc", "2050", "2.5", "3.5", "", "99999", "5", "-3"});
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(ZqDraftEligibility::BoxTexts(p),
            (ZqDraftEligibility::Boxes{"12", "2050", "2", "4", "0", "32767", "0", "0"}));
}

TEST_F(DraftRulesTest, ABoxNumberEndsAtTheFirstCharacterThatCannotContinueIt) {
  ZqDraftEligibility::StoreBoxes(p, {"  1 2", "19 99", "&H1F", "40", "- 5", " 30x", "0", "4 0"});
  EXPECT_EQ(ZqDraftEligibility::BoxTexts(p),
            (ZqDraftEligibility::Boxes{"1", "19", "0", "40", "0", "30", "0", "4"}));
}

TEST_F(DraftRulesTest, ManagersAndPreferencesAreKeptByTeam) {
  const std::vector<int> teams = ZQDRAFTGENERALMANAGERS::Activate(p);
  EXPECT_EQ(teams, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(ZQDRAFTGENERALMANAGERS::ShowTeam(p, 2).option, 1);
  ZQDRAFTGENERALMANAGERS::SetPreference(p, 2, 3, 8);
  ZQDRAFTGENERALMANAGERS::SetAllManagers(p, teams, 1);
  const auto view = ZQDRAFTGENERALMANAGERS::ShowTeam(p, 2);
  EXPECT_EQ(view.option, 2);
  EXPECT_EQ(view.preferences[3], 8);
  EXPECT_EQ(view.managerCaption, "Boston General Manager");
  EXPECT_EQ(view.preferencesCaption, "Boston Preferences");
  // Entry (t, k) lies at offset 731 + (k - 1) x 720 + (t - 1) of the record; the manager at 10 + t.
  const auto* bytes = reinterpret_cast<const unsigned char*>(&settings());
  EXPECT_EQ(bytes[731 + 2 * 720 + 1], 8);
  EXPECT_EQ(bytes[10 + 2], 1);
}

}  // namespace
