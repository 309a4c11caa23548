#include "narration/starting_lineups.h"

#include <gtest/gtest.h>

#include "program/program.h"
#include "support/pbp_text.h"

namespace {

std::string Lines(const Program& p) { return testsupport::PbpText(p); }

std::unique_ptr<Program> Lineups() {
  auto pp = std::make_unique<Program>();
  Program& p = *pp;
  p.teamSlots.SlotTeam = {0, 11, 12};
  p.league.Teams[11].City = "Boston";
  p.league.Teams[11].Nickname = "Celtics";
  p.league.Teams[11].Coach = "Red Auerbach";
  p.league.Teams[12].City = "Tech";
  p.league.Teams[12].Nickname = "Tech";
  p.league.Teams[12].Coach = "Bob";
  p.session.narration.SideName = {"Boston", "Tech"};
  static const char* kLast[3][6] = {{},
                                    {"", "Cousy", "Sharman", "Heinsohn", "Loscutoff", "Russell"},
                                    {"", "Ames", "Bond", "Cole", "Dunn", "Eads"}};
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) {
      p.session.game.OnCourt[side][slot] = slot + 5;
      PlayerRecord& player = p.teamSlots.Player(side, slot + 5);
      player.FirstName = "Al";
      player.LastName = kLast[SideNumber(side)][slot];
      player.College = " ";
      player.UniformNumber = "  ";
    }
  }
  p.session.game.Period = 1;
  p.league.LeagueRules.PeriodsPerGame = 4;
  return pp;
}

TEST(StartingLineups, ShortStyleNamesTheFiveAndTheCoach) {
  auto pp = Lineups();
  Program& p = *pp;
  p.settings.QXsetup.PbpStartingLineups = 1;
  ZQGAMETOOLS::NarrateStartingLineups(p);
  EXPECT_EQ(Lines(p),
            "here are the starting lineups..\n..\nfirst for the visiting Boston Celtics\n"
            "Cousy, Sharman, Heinsohn, Loscutoff, and Russell\nBoston is coached by Red Auerbach\n"
            "..\nand now for Tech\nAmes, Bond, Cole, Dunn, and Eads\n..\n");
  EXPECT_EQ(p.session.narration.PbpLineCode[3], 1);
  EXPECT_EQ(p.session.narration.PbpLineCode[7], 2);
}

TEST(StartingLineups, LongStyleExperienceCollegeHeightNumberAndNickname) {
  auto pp = Lineups();
  Program& p = *pp;
  p.settings.QXsetup.PbpStartingLineups = 2;
  struct Case {
    Side side;
    int slot;
    int base, first;
    const char* college;
    int feet, inches;
    const char* number;
    const char* nickname;
    const char* position;
    const char* name;
  } cases[] = {
      {Side::Visitor, 1, 1960, 1960, "Holy Cross", 6, 1, "14", "",
       "at guard, in his 1st year, from Holy Cross..", "6 foot 1 inch, #14, Al Cousy"},
      {Side::Visitor, 2, 1980, 1959, "usc", 6, 0, "00", "",
       "at the other guard, in his 22th year, from usc..", "6 foot, #00, Al Sharman"},
      {Side::Visitor, 3, 1960, 1929, "1st College", 2, 6, "X", "Tommy", "at forward", "Al Heinsohn"},
      {Side::Home, 4, 1960, 1961, "-", 6, 9, "0", "Ace", "at the other forward",
       "6 foot 9 inches, #0, 'Ace', Al Dunn"},
      {Side::Home, 5, 1962, 1960, " State", 0, 0, "33", "", "and at center, in his 3rd year",
       " #33, Al Eads"},
  };
  for (const Case& c : cases) {
    PlayerRecord& player = p.teamSlots.Player(c.side, c.slot + 5);
    player.BaseYear = static_cast<std::int16_t>(c.base);
    player.DebutYear = static_cast<std::int16_t>(c.first);
    player.College = c.college;
    player.HeightFeet = static_cast<std::uint8_t>(c.feet);
    player.HeightInches = static_cast<std::uint8_t>(c.inches);
    player.UniformNumber = c.number;
    p.teamSlots.PlayerNicknames[c.side][static_cast<std::size_t>(c.slot + 5)] = c.nickname;
  }
  ZQGAMETOOLS::NarrateStartingLineups(p);
  const std::string text = Lines(p);
  for (const Case& c : cases) {
    EXPECT_NE(text.find(std::string("\n") + c.position + "\n" + c.name + "\n"), std::string::npos) << c.name;
  }
  EXPECT_EQ(text.find("coached by Bob"), std::string::npos);  // three characters: no coach line
}

TEST(StartingLineups, LaterPeriods) {
  auto pp = Lineups();
  Program& p = *pp;
  p.session.game.Period = 5;
  ZQGAMETOOLS::NarrateStartingLineups(p);
  EXPECT_EQ(Lines(p),
            "on the court to start this overtime, \nfor Boston..\nCousy, Sharman, Heinsohn\n"
            "Loscutoff and Russell\nand for Tech..\nAmes, Bond, Cole\nDunn and Eads\n");
  EXPECT_EQ(p.session.narration.PbpLineCode[1], 0);
  EXPECT_EQ(p.session.narration.PbpLineCode[2], 1);
  for (auto [periods, period, first] : {std::tuple{2, 2, "on the court to start the second half.."},
                                        std::tuple{4, 2, "on the court to start the second quarter.."},
                                        std::tuple{4, 4, "on the court to start the fourth quarter.."}}) {
    p.session.narration.PbpLineCount = 0;
    p.league.LeagueRules.PeriodsPerGame = static_cast<std::uint8_t>(periods);
    p.session.game.Period = static_cast<std::int16_t>(period);
    ZQGAMETOOLS::NarrateStartingLineups(p);
    EXPECT_EQ(p.session.narration.PbpLines[1], first);
  }
}

}  // namespace
