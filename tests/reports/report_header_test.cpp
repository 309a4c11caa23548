#include "reports/report_header.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "program/program.h"
#include "reports/team/shown_team_slot.h"
#include "storage/report_output/report_kind.h"
#include "support/temp_folder.h"

namespace {

using reports::LogoShow;

class ReportHeaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p.folders.LogoFolder = folder.path() + "/";
    std::filesystem::create_directory(folder.file("sub"));
    for (const char* name : {"B.gif", "BO.gif", "bos.jpg", "BOS.png", "ATL.JPEG", "sub/BO.gif"})
      std::ofstream(folder.file(name)) << "picture";
    window.width = 15000;
    window.scrollBarWidth = 300;
    window.row1Left = 0;
    window.row1Width = 14400;
    window.headlineWidth = [](const std::string& caption) { return 100 * static_cast<int>(caption.size()); };
  }
  void Team(int t, const char* city, const char* logo) {
    p.league.Teams[static_cast<std::size_t>(t)].City = city;
    p.league.Teams[static_cast<std::size_t>(t)].LogoFile = logo;
  }
  reports::PageHeader Header(const std::string& key) {
    p.reports.ReportType = reports::ReportKindOfKey(key);
    return reports::ReportPageHeader(p, window);
  }

  testsupport::TempFolder folder;
  Program p;
  reports::HeaderWindow window;
};

TEST_F(ReportHeaderTest, ALogoIsShownOnlyFromAPictureFileNameInTheLogoFolder) {
  const struct {
    const char* logo;
    bool shown;
  } cases[] = {
      {"B.gif", false},  // five characters
      {"BO.gif", true},      {"  bos.jpg  ", true}, {"BOS.png", false},     {"ATL.JPEG", true},
      {"sub/BO.gif", false}, {"..\\BO.gif", false}, {"missing.gif", false}, {"sub\\BO.gif", true},
  };
  for (const auto& c : cases) {
    Team(5, "Boston", c.logo);
    EXPECT_EQ(reports::LogoPath(p, 5).has_value(), c.shown) << c.logo;
  }
  Team(0, "Nobody", "BO.gif");
  EXPECT_FALSE(reports::LogoPath(p, 0).has_value());
}

TEST_F(ReportHeaderTest, ABoxScoreShowsBothLogosAndTheResultOverTheBand) {
  Team(1, "Atlanta A", "ATL.JPEG");
  Team(2, "Boston", "B.gif");
  p.teamSlots.SlotTeam[Side::Visitor] = 1;
  p.teamSlots.SlotTeam[Side::Home] = 2;
  p.session.game.Score[Side::Visitor] = 102;
  p.session.game.Score[Side::Home] = 99;
  const reports::PageHeader h = Header("BOX");
  EXPECT_EQ(h.headline.caption, "Atlanta 102 Boston 99");
  EXPECT_TRUE(h.headline.visible);
  EXPECT_EQ(h.logos[0].show, LogoShow::Show);
  EXPECT_EQ(h.logos[1].show, LogoShow::Hide);
  EXPECT_EQ(h.logos[0].left, 150);
  EXPECT_EQ(h.logos[0].top, 100);
  EXPECT_EQ(h.logos[0].width, 1410);  // square
  EXPECT_EQ(h.logos[1].width, 1410);
  EXPECT_EQ(h.logos[1].left, 14400 - 1410 - 70);
  const int band = 100 + 1410 + 100;
  EXPECT_EQ(h.firstRowTop, band + 60);
  EXPECT_EQ(h.headline.left, (7500 - 300) - 21 * 100 / 2);
  EXPECT_TRUE(h.band.visible);
  EXPECT_EQ(h.band.width, 15000 - 300 - 40);
  EXPECT_EQ(h.band.height, band);
}

TEST_F(ReportHeaderTest, OtherBandKeysDrawTheBandWithoutLogosOrHeadline) {
  window.logoTop = 200;
  for (const char* key : {".BOXSCORE", "FINEPRINT", "BOXSCORE--xxx"}) {
    const reports::PageHeader h = Header(key);
    EXPECT_FALSE(h.headline.visible) << key;
    EXPECT_EQ(h.logos[0].show, LogoShow::Hide) << key;
    EXPECT_TRUE(h.band.visible) << key;
    EXPECT_EQ(h.firstRowTop, 200 + 1410 + 200 + 60) << key;
  }
}

TEST_F(ReportHeaderTest, AOneTeamReportFramesTheTeamsNameBesideItsLogo) {
  Team(4, "Boston", "BO.gif");
  window.shownTeam = 4;
  window.oneTeamOption = true;
  window.teamLabelCaption = "Boston";
  window.teamLabelForeColor = 255;
  window.teamLabelBackColor = 65280;
  reports::PageHeader h = Header("TEAMREPORT");
  EXPECT_EQ(p.teamSlots.SlotTeam[ZQTEAMREPORTS::kShownTeamSlot], 4);
  EXPECT_EQ(h.headline.caption, " Boston ");
  EXPECT_TRUE(h.headline.teamLabelLook);
  EXPECT_EQ(h.headline.foreColor, 255);
  EXPECT_EQ(h.headline.backColor, 65280);
  EXPECT_EQ(h.headline.top, 120);
  EXPECT_EQ(h.headline.left, 1900);
  EXPECT_EQ(h.logos[0].show, LogoShow::Show);
  EXPECT_EQ(h.logos[1].show, LogoShow::Hide);
  EXPECT_EQ(h.firstRowTop, 1650);
  EXPECT_FALSE(h.band.visible);

  Team(4, "Boston", "B.gif");  // no usable logo: the hidden box still counts
  h = Header("TEAMREPORT");
  EXPECT_EQ(h.logos[0].show, LogoShow::Hide);
  EXPECT_EQ(h.headline.left, 100);
  EXPECT_EQ(h.firstRowTop, 240 + 1410);

  window.oneTeamOption = false;  // every team: the logo boxes keep what they had
  h = Header("TEAMREPORT");
  EXPECT_EQ(h.logos[0].show, LogoShow::Keep);
  EXPECT_FALSE(h.headline.teamLabelLook);
  EXPECT_EQ(h.headline.top, 30);
}

TEST_F(ReportHeaderTest, OtherReportsHaveNoHeaderAndStartNearTheTop) {
  for (const char* key : {"TEAMREPORT-ALL", "STANDINGS"}) {
    const reports::PageHeader h = Header(key);
    EXPECT_FALSE(h.headline.visible) << key;
    EXPECT_EQ(h.logos[0].show, LogoShow::Hide) << key;
    EXPECT_EQ(h.logos[1].show, LogoShow::Hide) << key;
    EXPECT_FALSE(h.band.visible) << key;
    EXPECT_EQ(h.firstRowTop, 60) << key;
  }
}

}  // namespace
