#include "storage/editors/era_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/records/era_record.h"

namespace {

using ZQERAFORM::EraBox;

TEST(EraEditor, SeasonTexts) {
  EXPECT_EQ(ZQERAFORM::EraYearListItem(2019), "2019   ");
  EXPECT_EQ(ZQERAFORM::EraSeasonText(1946), "1946-1947");
  EXPECT_EQ(ZQERAFORM::EraFrameCaption(0, 1946), "Pro: 1946-1947");
  EXPECT_EQ(ZQERAFORM::EraFrameCaption(1, 2050), "College: 2050-2051");
}

TEST(EraEditor, DisplayShowsOneDecimalAndPercentagesOfTheShownTexts) {
  EraYearRecord r{};
  r.GamesPerTeam = 82;
  r.FGA = 85.26f, r.FGM = 38.04f;  // shown 85.3 and 38.0: 38.0 / 85.3 = .4455
  r.ThreePA = 0, r.ThreePM = 0;
  r.FTA = 4, r.FTM = 4;
  r.Reb = 5.04f, r.PF = 100.25f;
  const ZQERAFORM::EraSideTexts t = ZQERAFORM::EraSideDisplay(r);
  EXPECT_EQ(t.Games, "82");
  EXPECT_EQ(t.Values[static_cast<int>(EraBox::FGA)], "85.3");
  EXPECT_EQ(t.Values[static_cast<int>(EraBox::FGM)], "38.0");
  EXPECT_EQ(t.Values[static_cast<int>(EraBox::ThreePA)], "0.0");
  EXPECT_EQ(t.Values[static_cast<int>(EraBox::Reb)], "5.0");
  EXPECT_EQ(t.Values[static_cast<int>(EraBox::PF)], "100.3");
  EXPECT_EQ(t.Percentages[0], ".445");
  EXPECT_EQ(t.Percentages[1], ".000");
  EXPECT_EQ(t.Percentages[2], "1.000");

  r.GamesPerTeam = 0;
  EXPECT_EQ(ZQERAFORM::EraSideDisplay(r).Games, "");
  r.GamesPerTeam = -3;
  EXPECT_EQ(ZQERAFORM::EraSideDisplay(r).Games, "");
}

TEST(EraEditor, GamesBoxStoresNearestWholeNumberFrom0To32767) {
  struct Case {
    const char* text;
    bool stored;
    std::int16_t games;
  };
  const Case cases[] = {{"82.5", true, 82},     {"83.5", true, 84},     {"", true, 0},
                        {"abc", true, 0},       {"70 games", true, 70}, {"-1", false, 50},
                        {"32767", true, 32767}, {"32768", false, 50},   {"1e30", false, 50}};
  for (const Case& c : cases) {
    EraYearRecord r{};
    r.GamesPerTeam = 50;
    EXPECT_EQ(ZQERAFORM::ApplyEraGamesEdit(r, c.text).Stored, c.stored) << c.text;
    EXPECT_EQ(r.GamesPerTeam, c.games) << c.text;
  }
}

TEST(EraEditor, ValueBoxStoresANumberNotBelowZero) {
  struct Case {
    EraBox box;
    const char* text;
    bool stored;
    float value;
  };
  const Case cases[] = {{EraBox::TO, "12abc", true, 12}, {EraBox::TO, "abc", true, 0},
                        {EraBox::TO, "-3", false, 7.5f}, {EraBox::FGA, " 85.4", true, 85.4f},
                        {EraBox::OffReb, "0", true, 0},  {EraBox::Stl, "1e300", false, 7.5f}};
  for (const Case& c : cases) {
    EraYearRecord r{};
    r.TO = r.FGA = r.OffReb = r.Stl = 7.5f;
    const ZQERAFORM::EraEditResult result = ZQERAFORM::ApplyEraValueEdit(r, c.box, c.text);
    EXPECT_EQ(result.Stored, c.stored) << c.text;
    EXPECT_FALSE(result.Redisplay) << c.text;
    const float got = c.box == EraBox::TO       ? r.TO
                      : c.box == EraBox::FGA    ? r.FGA
                      : c.box == EraBox::OffReb ? r.OffReb
                                                : r.Stl;
    EXPECT_EQ(got, c.value) << c.text;
  }
}

TEST(EraEditor, ReboundsSetOffensiveReboundsAndRedisplay) {
  EraYearRecord r{};
  r.Reb = 40, r.OffReb = 12.3f;
  const ZQERAFORM::EraEditResult result = ZQERAFORM::ApplyEraValueEdit(r, EraBox::Reb, "45.5");
  EXPECT_TRUE(result.Stored);
  EXPECT_TRUE(result.Redisplay);
  EXPECT_EQ(+r.Reb, 45.5f);
  EXPECT_EQ(+r.OffReb, 15);  // 0.33 x 45.5 + 0.5 = 15.515

  // 0 is refused for rebounds.
  const ZQERAFORM::EraEditResult zero = ZQERAFORM::ApplyEraValueEdit(r, EraBox::Reb, "0");
  EXPECT_FALSE(zero.Stored);
  EXPECT_FALSE(zero.Redisplay);
  EXPECT_EQ(+r.Reb, 45.5f);
  EXPECT_EQ(+r.OffReb, 15);
}

}  // namespace
