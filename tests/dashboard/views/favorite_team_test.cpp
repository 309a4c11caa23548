#include "dashboard/views/favorite_team.h"

#include <gtest/gtest.h>

#include <string>

#include "base/index.h"
#include "dashboard/news_frame.h"
#include "program/program.h"
#include "storage/builtin_phrases.h"

namespace {

using namespace ZQMAINMENU;
using base::Ix;

TEST(TeamPageTest, TheTitleNamesTheTeamOnce) {
  EXPECT_EQ(TeamDisplayName("Harbor City C       ", "Pilots              "), "Harbor City Pilots");
  EXPECT_EQ(TeamDisplayName("Pilots", "Pilots"), "Pilots");
  EXPECT_EQ(TeamDisplayName("1996-97 Pilots", "Pilots"), "Pilots");
  EXPECT_EQ(TeamDisplayName("Harbor l", "Pilots"), "Harbor l Pilots");
}

TEST(TeamPageTest, TheSpreadNamesTheFavouriteOrNoLine) {
  Program p;
  p.league.Teams[1].Abbreviation.set("HAR");
  p.league.Teams[2].Abbreviation.set("PIL");
  p.league.Teams[1].PowerValue = 100;
  p.league.Teams[2].PowerValue = 90;
  p.teamSlots.SlotTeam[1] = 5;
  EXPECT_EQ(SpreadText(p, 1, 2, false), "HAR by 7");
  EXPECT_EQ(p.teamSlots.SlotTeam[1], 5);  // the slots are given back
  p.league.Teams[1].PowerValue = 93;
  EXPECT_EQ(SpreadText(p, 1, 2, false), "NL");
  p.league.Teams[1].PowerValue = 92;
  EXPECT_EQ(SpreadText(p, 1, 2, false), "PIL by 1");
  p.league.Teams[2].PowerValue = 0;
  EXPECT_EQ(SpreadText(p, 1, 2, false), "NL");
}

}  // namespace
