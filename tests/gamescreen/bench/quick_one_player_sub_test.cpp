#include "gamescreen/bench/quick_one_player_sub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "bench_game.h"
#include "gamescreen/bench/bench_screen.h"
#include "program/program.h"
#include "program/roster_place.h"

namespace {

using bench_test::BenchGameTest;
using bench_test::Ix;

class OnePlayerSubTest : public BenchGameTest {
 protected:
  OnePlayerSubTest() {
    auto owned = std::make_unique<base::ScriptedPrompts>();
    prompts = owned.get();
    p.prompts = std::move(owned);
    for (int j = 1; j <= 5; ++j) court(Side::Visitor, j) = j;
    deadBall(Side::Visitor);
  }
  std::vector<std::string> names(const ZQquickOnePlayerSub::View& v) {
    std::vector<std::string> out;
    for (int i : v.RosterOrder) out.push_back(player(Side::Visitor, i).LastName.trimmed());
    return out;
  }
  void positions(int place, int a, int b, int c) {
    player(Side::Visitor, place).PrimaryPosition = static_cast<std::uint8_t>(a);
    player(Side::Visitor, place).SecondaryPosition = static_cast<std::uint8_t>(b);
    player(Side::Visitor, place).SpotPosition = static_cast<std::uint8_t>(c);
  }
  // Double-clicks the line of player `place` in the window opened for court slot `slot`.
  bool subIn(int slot, int place) {
    const ZQquickOnePlayerSub::View v =
        ZQquickOnePlayerSub::Activate(p, Side::Visitor, slot, RosterPlace{court(Side::Visitor, slot)});
    int line = -1;
    for (std::size_t k = 0; k < v.RosterOrder.size(); ++k) {
      if (v.RosterOrder[k] == place) line = static_cast<int>(k);
    }
    return ZQquickOnePlayerSub::PlayerListDblClick(p, Side::Visitor, slot, v, line, true, true);
  }
  base::ScriptedPrompts* prompts = nullptr;
};

TEST_F(OnePlayerSubTest, TheWindowNamesTheSlotAndListsWhoMayComeInByName) {
  ASSERT_TRUE(ZqDeadBallBenchScreen::ShowBenchScreen(p, true));
  p.league.LeagueRules.DisqualificationLevel = 6;
  setFouls(Side::Visitor, 6, 6);
  p.teamSlots.PlayerInactive[Side::Visitor][7] = 1;
  p.session.possession.InjuredInGame[Side::Visitor][8] = 1;
  player(Side::Visitor, 13).LastName = "Aaronson";
  ZQquickOnePlayerSub::View v = ZQquickOnePlayerSub::Activate(p, Side::Visitor, 1, RosterPlace{1});
  EXPECT_EQ(v.Caption, "Sub for Aaron Abbott at PG");
  EXPECT_EQ(v.Label1, " Double click to sub for Abbott at PG ");
  const std::int32_t roadBack = teamOf(Side::Visitor).RoadBackColor;
  EXPECT_EQ(v.Label1BackColor, roadBack);
  EXPECT_EQ(names(v), (std::vector<std::string>{"Aaronson", "Ingram", "Jessup", "Kellan", "Lowry"}));
  EXPECT_EQ(p.teamSlots.CurrentTeam, p.teamSlots.SlotTeam[Side::Visitor]);
  // Without a DQ level fouls keep nobody out; an empty slot is named by its position alone.
  p.league.LeagueRules.DisqualificationLevel = 0;
  court(Side::Visitor, 3) = 0;
  v = ZQquickOnePlayerSub::Activate(p, Side::Visitor, 3, RosterPlace{0});
  EXPECT_EQ(v.Label1, " Double click to sub at SF");
  EXPECT_EQ(names(v), (std::vector<std::string>{"Aaronson", "Carver", "Fenwick", "Ingram", "Jessup", "Kellan",
                                                "Lowry"}));
}

TEST_F(OnePlayerSubTest, ALineShowsEnergyPositionsNameMinutesAverageAndFouls) {
  struct Case {
    int games, minutes, playingTime, fouls;
    std::string tail;  // minutes this game, average, fouls
  };
  const Case cases[] = {{2, 25, 4740, 3, " 7  13  3"},
                        {100, 1249, 600, 0, " 1  12  0"},
                        {0, 0, 0, 0, " 0   0  0"},
                        {1, 38, 60000, 1, "00  38  1"}};
  for (const Case& c : cases) {
    StatLine real = player(Side::Visitor, 6).Stats[kRealSet];
    real.Games = static_cast<std::int16_t>(c.games);
    real.Minutes = static_cast<std::int16_t>(c.minutes);
    player(Side::Visitor, 6).Stats[kRealSet] = real;
    g.PlayingTime[Side::Visitor][6] = c.playingTime;
    setFouls(Side::Visitor, 6, c.fouls);
    energy(Side::Visitor, 6) = 87;
    EXPECT_EQ(ZQquickOnePlayerSub::PlayerLine(p, Side::Visitor, 6),
              " 87 SG SF PFenwick,Frank       " + c.tail);
  }
}

TEST_F(OnePlayerSubTest, APlayerOutOfPositionComesInOnlyAfterYes) {
  positions(9, 5, 5, 5);
  prompts->yesNo = {false};
  EXPECT_FALSE(subIn(1, 9));
  ASSERT_EQ(prompts->shown.size(), 1u);
  EXPECT_EQ(prompts->shown[0].text, "Use Ingram out of position?");
  EXPECT_EQ(prompts->shown[0].title, "Use Ingram out of position?");
  EXPECT_EQ(court(Side::Visitor, 1), 1);
  prompts->yesNo = {true};
  EXPECT_TRUE(subIn(1, 9));
  EXPECT_EQ(court(Side::Visitor, 1), 9);
  EXPECT_EQ(p.roster.SelectedPlayer, 9);
  // His own position needs no question; nor does a click on no line change anything.
  prompts->shown.clear();
  EXPECT_TRUE(subIn(5, 13));
  EXPECT_EQ(court(Side::Visitor, 5), 13);
  EXPECT_TRUE(prompts->shown.empty());
  const ZQquickOnePlayerSub::View v = ZQquickOnePlayerSub::Activate(p, Side::Visitor, 2, RosterPlace{2});
  EXPECT_FALSE(ZQquickOnePlayerSub::PlayerListDblClick(p, Side::Visitor, 2, v, -1, true, true));
  EXPECT_EQ(court(Side::Visitor, 2), 2);
}

TEST_F(OnePlayerSubTest, TraditionalLabelsLetGuardsAndForwardsStandInForEachOther) {
  p.league.LeagueRules.TraditionalPositions = 1;
  prompts->defaultYes = false;
  positions(6, 2, 2, 2);   // a shooting guard at point guard
  positions(11, 4, 4, 4);  // a power forward at small forward
  positions(12, 4, 3, 4);  // no center: asked at slot 5
  EXPECT_TRUE(subIn(1, 6));
  EXPECT_TRUE(subIn(3, 11));
  EXPECT_FALSE(subIn(5, 12));
  EXPECT_EQ(prompts->shown.size(), 1u);
  EXPECT_EQ(court(Side::Visitor, 1), 6);
  EXPECT_EQ(court(Side::Visitor, 3), 11);
  EXPECT_EQ(court(Side::Visitor, 5), 5);
}

TEST_F(OnePlayerSubTest, OptionsAreStoredBySubstitutionAndByOk) {
  LineupState& l = p.session.lineups;
  l.AutoSubTired[Side::Visitor] = 1;
  l.AutoSubFoulTrouble[Side::Visitor] = 0;
  ZQquickOnePlayerSub::View v = ZQquickOnePlayerSub::Activate(p, Side::Visitor, 2, RosterPlace{2});
  EXPECT_EQ(v.AutoSubWhenTiredCheck, 1);
  EXPECT_EQ(v.AutoSubWhenFoulTroubleCheck, 0);
  ZQquickOnePlayerSub::Ok(p, Side::Visitor, false, true);
  EXPECT_EQ(l.AutoSubTired[Side::Visitor], 0);
  EXPECT_EQ(l.AutoSubFoulTrouble[Side::Visitor], 1);
  EXPECT_EQ(court(Side::Visitor, 2), 2);
  EXPECT_TRUE(ZQquickOnePlayerSub::PlayerListDblClick(p, Side::Visitor, 2, v, 0, true, false));
  EXPECT_EQ(l.AutoSubTired[Side::Visitor], 1);
  EXPECT_EQ(l.AutoSubFoulTrouble[Side::Visitor], 0);
}

}  // namespace
