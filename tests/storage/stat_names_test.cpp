#include "storage/stat_names.h"

#include <gtest/gtest.h>

#include <string>

#include "program/program.h"

namespace {

TEST(StatNamesTest, NamesOfCodes) {
  Program p;
  ZQLOAD::LoadStatNames(p);
  struct Case {
    int code;
    const char* name;
    const char* shortName;
  };
  const Case cases[] = {
      {1, "Games Played", "G"},
      {17, "Turnovers", "TO"},
      {18, "Steals", "ST"},
      {19, "Blocked Shots", "BK"},
      {21, "Disqualified", "DQ"},
      {22, "Points", "Pts"},
      {41, "Turnovers/Game", "TO"},
      {42, "Steals/Game", "St"},
      {43, "Blocked Shots/Game", "Bk"},
      {45, "Points/Game", "Avg"},
      {61, "Turnovers/48", "To"},
      {65, "Points/48", "Avg"},
      {78, "Off Rebounds/High", "Off"},
      {79, "Assists/High", "Ast"},
      {82, "Blocked Shots/High", "Bk"},
      {83, "Points/High", "Pts"},
      {96, "Three Point%/Home", "F3%"},
      {9, "Three Point%", "3P%"},
      {102, "Def Rebounds/Home", "Def"},
      {109, "Avg/Home", "Avg"},
      {126, "Blocked Shots/Road", "Bk"},
      {129, "Avg/Road", "Avg"},
      {140, "Inside Attempts", "FGAi"},
      {143, "Inside Pts/Game", "AVEi"},
      {146, "Outside Percentage", "FG%o"},
      {157, "Off-Reb Made", "FGMr"},
      {159, "Off-Reb Pts/Game", "AVEr"},
      {200, "Offense", "Off"},
      {208, "Rebounding-Off", "RebO"},
      {210, "Defense-Outside", "D-Out"},
      {213, "Overall", "Rate"},
      {253, "Free Throw Streak", "FTs"},
      {281, "Player Efficiency Rating", "PER"},
      {300, "Hidden Salary", "Hidden Salary"},
      {301, "G-Real", "G(Real)"},
      {305, "FG%-Real", "FG%(Real)"},
      {306, "FG%-Replay", "Rep"},
      {316, "Avg-Replay", "Rep"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(p.settings.StatisticNames[c.code], c.name) << c.code;
    EXPECT_EQ(p.settings.StatisticShortNames[c.code], c.shortName) << c.code;
  }
}

// Codes without a statistic stay empty (the pick lists skip them), and the fill touches no other entry.
TEST(StatNamesTest, UnlistedCodesAreUntouched) {
  Program p;
  p.settings.StatisticNames[400] = "kept";
  ZQLOAD::LoadStatNames(p);
  for (int code : {0,   23,  29,  46,  49,  66,  69,  84,  89,  130, 139, 160,
                   199, 209, 214, 249, 254, 264, 266, 279, 282, 299, 317, 399}) {
    EXPECT_EQ(p.settings.StatisticNames[code], "") << code;
    EXPECT_EQ(p.settings.StatisticShortNames[code], "") << code;
  }
  EXPECT_EQ(p.settings.StatisticNames[400], "kept");
  // "Def Rebounds" and "Personal Fouls" have no high code; 84 is past the last high code.
  int named = 0;
  for (const std::string& name : p.settings.StatisticNames) named += name.empty() ? 0 : 1;
  // 108 base-view codes, 20 shot-type codes, 13 ratings, 8 special codes, 16 real/replay codes, "kept".
  EXPECT_EQ(named, 108 + 20 + 13 + 8 + 16 + 1);
}

}  // namespace
