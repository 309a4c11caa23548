#include "dashboard/news_leaders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dashboard/season_aggregates.h"
#include "program/program.h"
#include "storage/team_file.h"
#include "support/fixture_league.h"
#include "support/temp_folder.h"

namespace {

using namespace ZQMAINMENU;

void WriteBytes(const std::string& path, std::size_t n) {
  std::ofstream(path, std::ios::binary) << std::string(n, 'x');
}

TEST(LeaderLogo, ALogoIsOneImageFileOfTheLogoFolder) {
  testsupport::TempFolder root;
  const std::string folder = root.path() + "/";
  for (const char* name : {"ab.jpg", "a.jpg", "ab.JpEg", "Logo.Gif", "ab.bmp", "ab.wmf", "ab.jpe", "ab.png",
                           "small.jpg", ".hid.jpg"})
    WriteBytes(folder + name, std::string(name) == "small.jpg" ? 49 : 50);
  std::filesystem::create_directory(folder + "dir.jpg");
  std::filesystem::create_directory(folder + "sub");
  WriteBytes(folder + "sub/in.jpg", 80);
  struct Case {
    const char* name;
    bool accepted;
  };
  const Case cases[] = {
      {"ab.jpg", true},      {"  ab.jpg  ", true}, {"ab.JpEg", true},      {"logo.gif", true},
      {"ab.bmp", true},      {"ab.wmf", true},     {"ab.jpe", true},       {"a.jpg", false},
      {"ab.png", false},     {"small.jpg", false}, {"missing.jpg", false}, {"dir.jpg", false},
      {"sub/in.jpg", false}, {"/ab.jpg", false},   {"ab.jpg/", false},     {"../x/ab.jpg", false},
      {".hid.jpg", false},   {"", false},
  };
  for (const Case& c : cases) {
    const std::string path = AcceptedLogoPath(folder, c.name);
    EXPECT_EQ(!path.empty(), c.accepted) << "'" << c.name << "'";
  }
  EXPECT_EQ(AcceptedLogoPath(folder, " ab.jpg "), folder + "ab.jpg");
}

class LeaderLogoTest : public fixture_league::FixtureLeagueTest {
 protected:
  LeaderLogoTest() {
    p.folders.LogoFolder = root.path() + "/logos/";
    std::filesystem::create_directories(p.folders.LogoFolder);
    WriteBytes(p.folders.LogoFolder + "hawks.gif", 64);
    WriteBytes(p.folders.LogoFolder + "celtics.gif", 64);
    p.league.LeagueRules.StandingsMode = 0;
    p.league.ResultCount = 1;
  }
  // Atlanta leads 3-1, then Boston 2-2; the logo names as the team file holds them.
  void Season(const char* atlanta, const char* boston, int games = 4) {
    for (int t = 1; t <= 4; ++t) {
      TeamRecord& team = p.league.Teams[static_cast<std::size_t>(t)];
      team.Wins = static_cast<std::int16_t>(t == 1 && games > 0 ? games - 1 : games / 2);
      team.Losses = static_cast<std::int16_t>(games - team.Wins);
      team.RealWins = 0;
      team.RealLosses = 0;
    }
    p.league.Teams[1].LogoFile.set(atlanta);
    p.league.Teams[2].LogoFile.set(boston);
    ZQLOAD::SaveAllTeams(p);
  }
  const NewsImage& Paint() {
    ZQLOAD::ComputeTeamTables(p);
    BuildTeamGrid(p, PowerRanking{});
    p.dashboard.News = NewsLabels{};
    StandingsRecords records;
    for (int t = 1; t <= 4; ++t) {
      records.Wins[static_cast<std::size_t>(t)] = p.league.Teams[static_cast<std::size_t>(t)].Wins;
      records.Losses[static_cast<std::size_t>(t)] = p.league.Teams[static_cast<std::size_t>(t)].Losses;
    }
    PaintStandings(p, NewsArea{10000, 8000}, records);
    return p.dashboard.News.DivisionLeaderImage[1];
  }
};

TEST_F(LeaderLogoTest, TheLeaderOfAGroupThatHasPlayedShowsItsLogoAboveItsRow) {
  Season("hawks.gif", "celtics.gif");
  const NewsImage& logo = Paint();
  EXPECT_TRUE(logo.Visible);
  EXPECT_EQ(logo.File, p.folders.LogoFolder + "hawks.gif");
  EXPECT_EQ(logo.Width, 360);
  EXPECT_EQ(logo.Height, 360);
  EXPECT_EQ(logo.Left, 130);       // the leader's name cell
  EXPECT_EQ(logo.Top, 530 - 360);  // its bottom on the leader's row
  for (int g = 2; g <= 36; ++g)
    EXPECT_FALSE(p.dashboard.News.DivisionLeaderImage[static_cast<std::size_t>(g)].Visible);
}

TEST_F(LeaderLogoTest, TheLeadersRecordIsReadAfreshAndOnlyTheLeaderIsTried) {
  Season("hawks.gif", "celtics.gif");
  const TeamRecord saved = p.league.Teams[1];
  // As loaded before the file changed: the leader's whole record is read again, the second team's not.
  p.league.Teams[1].LogoFile.set("gone.gif");
  p.league.Teams[1].Nickname.set("Loaded");
  p.league.Teams[1].Coach.set("Loaded");
  p.league.Teams[2].Nickname.set("Loaded");
  EXPECT_TRUE(Paint().Visible);
  EXPECT_EQ(p.league.Teams[1].LogoFile.trimmed(), "hawks.gif");
  EXPECT_EQ(p.league.Teams[1].Nickname.trimmed(), saved.Nickname.trimmed());
  EXPECT_EQ(p.league.Teams[1].Coach.trimmed(), saved.Coach.trimmed());
  EXPECT_EQ(p.league.Teams[2].Nickname.trimmed(), "Loaded");

  // A refused leader's logo leaves the group without one, whatever the next team's.
  Season("h.gif", "celtics.gif");
  WriteBytes(p.folders.LogoFolder + "h.gif", 64);
  EXPECT_FALSE(Paint().Visible);

  // A group that has not played shows none.
  Season("hawks.gif", "celtics.gif", 0);
  EXPECT_FALSE(Paint().Visible);
}

}  // namespace
