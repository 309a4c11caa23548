#include "teams/game_day_absences.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/loaded_slot_fixture.h"

namespace {

using loaded_slot_test::LoadedSlotTest;
using ZQLOADTEAM::DrawGameDayAbsences;

// Team 5 in slot 1 during a league game with the "Pregame" injury option; seasons of 82 games.
class GameDayAbsencesTest : public LoadedSlotTest {
 protected:
  GameDayAbsencesTest() {
    p.league.LeagueRules.InjuryMode = 2;
    p.era.EraPro.at(1986).GamesPerTeam = 82;
    startGame(GameType::League);
  }
  // A player at `place` with a full real season, or with none.
  PlayerRecord& fullSeason(int place) {
    PlayerRecord& r = addPlayer(place, "Full" + std::to_string(place));
    r.Stats[1].Games = 82;
    r.Stats[1].Minutes = 2800;
    return r;
  }
  PlayerRecord& noSeason(int place) { return addPlayer(place, "None" + std::to_string(place)); }
  // The visiting order 1, 2, .., 30.
  void scriptPlainOrder() {
    for (int place = 1; place <= 30; ++place) scriptR({{place, 30}});
  }
  int sittingOut() {
    int count = 0;
    for (int place = 1; place <= 30; ++place) count += inactive(place);
    return count;
  }
};

// 13 available: R(2) = 1 sets the target at two. Places 2 and 5 played no real games and sit out when
// their places come up; the others' draws never beat their 82 games. The pass stops after place 5.
TEST_F(GameDayAbsencesTest, SitsOutTheTargetInTheDrawnOrder) {
  for (int place = 1; place <= 13; ++place) (place == 2 || place == 5) ? noSeason(place) : fullSeason(place);
  p.session.notes.InjuryNotes = "Left over, ";
  scriptR({{1, 2}, {2, 5}});
  for (int place = 1; place <= 13; ++place) scriptF(place == 2 || place == 5 ? 0.0f : 0.99f);
  scriptR({{10, 10}, {10, 10}, {10, 10}});
  scriptPlainOrder();
  for (int place = 1; place <= 5; ++place) {
    scriptF(0.5f);
    scriptR({{82, 82}});
  }

  DrawGameDayAbsences(p, loaded());

  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.rng.draws(), 2u + 13u + 3u + 30u + 10u);
  EXPECT_EQ(inactive(2), 1);
  EXPECT_EQ(inactive(5), 1);
  EXPECT_EQ(sittingOut(), 2);
  EXPECT_EQ(p.session.notes.InjuryNotes, "None2, None5, ");
}

// A short real season in step 3 raises the target; a player of another team is never counted or
// visited; slot 2 appends to the notes.
TEST_F(GameDayAbsencesTest, ShortSeasonsRaiseTheTargetAndSlotTwoAppends) {
  useSlot(TeamSlot{2});
  for (int place = 1; place <= 12; ++place) fullSeason(place);
  noSeason(13);
  addPlayer(14).TeamNumber = 9;
  p.session.notes.InjuryNotes = "Visitor, ";
  // n = 13, h = 13 - 12 = 1; then 1 + 1 for place 13's short season.
  scriptR({{2, 2}, {2, 5}});
  for (int place = 1; place <= 13; ++place) scriptF(place == 13 ? 0.5f : 0.0f);
  scriptR({{10, 10}, {10, 10}, {10, 10}});
  // Visit 13 first, then the places of no player of the team, then 12 down to 1.
  for (int place = 30; place >= 1; --place) scriptR({{place == 13 ? 30 : (place == 30 ? 13 : place), 30}});
  scriptF(0.5f);
  scriptR({{1, 82}});  // place 13: 1 > 0 games
  scriptF(0.5f);
  scriptR({{82, 82}});  // place 12 stays
  scriptF(0.5f);
  scriptR({{1, 82}});  // place 11 stays: 1 is not above 82

  DrawGameDayAbsences(p, loaded());

  EXPECT_EQ(inactive(13), 1);
  EXPECT_EQ(inactive(14), 0);
  EXPECT_EQ(sittingOut(), 1);
  EXPECT_EQ(p.session.notes.InjuryNotes, "Visitor, None13, ");
}

// Nine players without real games push the target to 7; the floors, each with its draw, decide how many
// may sit out. With h <= 0 no order is drawn.
TEST_F(GameDayAbsencesTest, Floors) {
  struct Case {
    int d1, d2, d3;
    int sitting;
  };
  for (const Case c : {Case{7, 10, 10, 0}, Case{8, 8, 10, 0}, Case{10, 10, 9, 0}, Case{10, 10, 10, 1}}) {
    SCOPED_TRACE(testing::Message() << c.d1 << " " << c.d2 << " " << c.d3);
    p.rng = base::Rng();
    for (int place = 1; place <= 30; ++place) inactive(place) = 0;
    for (int place = 1; place <= 9; ++place) noSeason(place);
    scriptR({{1, 2}, {2, 5}});                               // h = 9 - 11 = -2
    for (int place = 1; place <= 9; ++place) scriptF(0.9f);  // h = 7
    scriptR({{c.d1, 10}, {c.d2, 10}, {c.d3, 10}});
    if (c.sitting > 0) {
      scriptPlainOrder();
      scriptF(0.5f);
      scriptR({{1, 82}});
    }
    DrawGameDayAbsences(p, loaded());
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
    EXPECT_EQ(sittingOut(), c.sitting);
  }
}

// A base year before 1946 draws from the range of 1946's season; w is half again as many games for a
// player of few minutes a game.
TEST_F(GameDayAbsencesTest, DrawRangeAndShortStints) {
  p.era.EraPro.at(1946).GamesPerTeam = 100;
  for (int place = 1; place <= 13; ++place) fullSeason(place);
  PlayerRecord& old = at(1);
  old.BaseYear = 1900;
  old.Stats[1].Games = 90;
  old.Stats[1].Minutes = 900;  // 9.9 a game
  PlayerRecord& bench = at(2);
  bench.Stats[1].Games = 60;
  bench.Stats[1].Minutes = 120;  // under 3 a game: counts as 90 games
  scriptR({{1, 2}, {2, 5}});
  for (int place = 1; place <= 13; ++place) scriptF(0.0f);
  scriptR({{10, 10}, {10, 10}, {10, 10}});  // h = 2
  scriptPlainOrder();
  scriptF(0.99f);         // 7.95 is not above 9.9
  scriptR({{100, 100}});  // 100 > 90: sits out
  scriptF(0.0f);          // 3 > 1.97: w = 90
  scriptR({{82, 82}});    // 82 is not above 90
  for (int place = 3; place <= 13; ++place) {
    scriptF(0.0f);
    scriptR({{1, 82}});
  }

  DrawGameDayAbsences(p, loaded());

  EXPECT_EQ(inactive(1), 1);
  EXPECT_EQ(inactive(2), 0);
  EXPECT_EQ(sittingOut(), 1);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// A real line of -1 games (no minutes a game) and a season past the era table's last draw as any other:
// -1 games never count half again, the season's games are those of the table's last season.
TEST_F(GameDayAbsencesTest, DamagedLineAndLateSeasonStillDraw) {
  p.era.EraPro.at(2050).GamesPerTeam = 70;
  for (int place = 1; place <= 13; ++place) fullSeason(place);
  PlayerRecord& damaged = at(1);
  damaged.BaseYear = 2060;
  damaged.Stats[1].Games = -1;
  damaged.Stats[1].Minutes = 50;
  scriptR({{1, 2}, {2, 5}});
  for (int place = 1; place <= 13; ++place) scriptF(0.0f);  // 0 > -1 raises h once: h = 3
  scriptR({{10, 10}, {10, 10}, {10, 10}});
  scriptPlainOrder();
  scriptF(0.0f);
  scriptR({{1, 70}});  // 1 > -1: sits out
  for (int place = 2; place <= 13; ++place) {
    scriptF(0.5f);
    scriptR({{82, 82}});
  }

  DrawGameDayAbsences(p, loaded());

  EXPECT_EQ(inactive(1), 1);
  EXPECT_EQ(sittingOut(), 1);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST_F(GameDayAbsencesTest, ExhibitionDrawsButNobodySitsOut) {
  startGame(GameType::Exhibition);
  for (int place = 1; place <= 13; ++place) noSeason(place);
  p.session.notes.InjuryNotes = "Earlier, ";
  scriptR({{1, 2}, {2, 5}});
  for (int place = 1; place <= 13; ++place) scriptF(0.0f);
  scriptR({{10, 10}, {10, 10}, {10, 10}});
  scriptPlainOrder();

  DrawGameDayAbsences(p, loaded());

  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.rng.draws(), 2u + 13u + 3u + 30u);
  EXPECT_EQ(sittingOut(), 0);
  EXPECT_EQ(p.session.notes.InjuryNotes, "");
}

TEST_F(GameDayAbsencesTest, OnlyWithPregameInjuriesDuringAGame) {
  for (int place = 1; place <= 13; ++place) noSeason(place);
  p.league.LeagueRules.InjuryMode = 1;
  DrawGameDayAbsences(p, loaded());
  p.league.LeagueRules.InjuryMode = 2;
  p.session.flags.GameInProgress = false;
  DrawGameDayAbsences(p, loaded());
  EXPECT_EQ(p.rng.draws(), 0u);
  EXPECT_EQ(sittingOut(), 0);
}

}  // namespace
