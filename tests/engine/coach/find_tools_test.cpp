#include "engine/coach/find_tools.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/coach/game_ratings.h"
#include "program/coach_draws.h"
#include "support/draws.h"
#include "support/fixture_league.h"
#include "support/play_codes.h"

namespace {

using fixture_league::FixtureLeagueTest;
using testing_draws::Roll;

class FindToolsTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;
  void SetUp() override {
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.Period = 1;
    g.GameClock = 7200;
    g.ShotClock = 240;
    p.session.flags.GameType = GameType::League;
    for (Side side : kSides) {
      for (int j = 1; j <= 5; ++j) p.session.coach.ActiveMatchups[side][j] = j;
    }
  }
  // A change to a player's real line, as the program makes one: the record, then the game's view of his
  // side.
  void SetReal(Side side, int place, void (*edit)(StatLine&)) {
    StatLine line = player(side, place).Stats[kRealSet];
    edit(line);
    player(side, place).Stats[kRealSet] = line;
    coach::RenewGameRatings(p, side);
  }
  // The draws of a rebound at equal scores in an early period, up to the team-rebound roll: Off's and
  // Def's fractions (0: the court totals stand), no score roll for Off, Def's two score rolls, the side
  // roll and the team-rebound roll.
  void ScriptReboundOpening(base::ScriptedDraw sideFraction, int teamRoll) {
    p.rng.script({0.0f, 0.0f, Roll(2, 5), Roll(1, 8), Roll(1, 8), sideFraction, Roll(teamRoll, 1000)});
  }
};

// --- Stealer and shot blocker ---

TEST_F(FindToolsTest, WithoutStealsInAnExhibitionTheBallHandlersDefenderIsCredited) {
  p.session.flags.GameType = GameType::Exhibition;
  for (int k = 1; k <= 5; ++k) SetReal(Side::Home, k, [](StatLine& l) { l.Steals = 0; });
  g.BallHandler = 2;
  p.session.possession.BallHandlerSlot = 2;
  p.session.coach.ActiveMatchups[Side::Home][2] = 3;
  p.session.coach.ActiveMatchups[Side::Home][3] = 2;
  p.rng.script({Roll(1, 1), Roll(3, 3)});
  ZQFINDTOOLS::FindStealer(p);
  EXPECT_EQ(p.session.coach.BallDefenderSlot, 3);
  EXPECT_EQ(g.Stealer, 3);
  EXPECT_EQ(p.session.coach.StealerSlot, 3);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 2);
  EXPECT_EQ(p.session.narration.StealerName, "Carver");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// The surname is named without its trailing blanks only: blanks it starts with stay.
TEST_F(FindToolsTest, TheCreditedSurnameLosesOnlyItsTrailingBlanks) {
  p.session.flags.GameType = GameType::Exhibition;
  for (int k = 1; k <= 5; ++k) SetReal(Side::Home, k, [](StatLine& l) { l.Steals = 0; });
  player(Side::Home, 3).LastName.set("  Carver");
  player(Side::Home, 3).UseFirstName = 0;
  p.session.possession.BallHandlerSlot = 3;
  p.rng.script({Roll(1, 1), Roll(3, 3)});
  ZQFINDTOOLS::FindStealer(p);
  EXPECT_EQ(g.Stealer, 3);
  EXPECT_EQ(p.session.narration.StealerName, "  Carver");
}

// Both finders leave the defending side in SlotIndex, where the game screen reads it.
TEST_F(FindToolsTest, TheStealerAndTheBlockerLeaveTheDefenseInSlotIndex) {
  p.session.possession.BallHandlerSlot = 1;
  for (void (*find)(Program&) : {&ZQFINDTOOLS::FindStealer, &ZQFINDTOOLS::FindShotBlocker}) {
    p.teamSlots.SlotIndex = TeamSlot{1};
    find(p);
    EXPECT_EQ(p.teamSlots.SlotIndex.Number(), 2);
  }
}

TEST_F(FindToolsTest, ADrawPastTheUnroundedTotalCreditsCourtSlotFive) {
  p.session.flags.GameType = GameType::Exhibition;
  for (int k = 1; k <= 5; ++k) SetReal(Side::Home, k, [](StatLine& l) { l.Steals = 0; });
  // The ball's defender at slot 3 with 3 steals in 7999 minutes: 2 x 0.375 + 1 = 1.75, rounded 2.
  SetReal(Side::Home, 3, [](StatLine& l) {
    l.Steals = 3;
    l.Minutes = 7999;
  });
  p.session.possession.BallHandlerSlot = 3;
  p.rng.script({Roll(2, 2), Roll(3, 3)});
  ZQFINDTOOLS::FindStealer(p);
  EXPECT_EQ(p.session.coach.StealerSlot, 5);
  EXPECT_EQ(g.Stealer, 5);
}

TEST_F(FindToolsTest, AFastBreakStealIsRedrawnUntilADefenderWhoIsBackIsCredited) {
  g.OffenseCall = OffenseCall::Fastbreak;
  p.session.possession.BallHandlerSlot = 1;
  p.session.coach.FastbreakDefense[Side::Home][4] = 1;
  ZQFINDTOOLS::FindStealer(p);
  EXPECT_EQ(g.Stealer, 4);
  // No defender back at all: the redraws end and the last draw stands.
  p.session.coach.FastbreakDefense[Side::Home][4] = 0;
  ZQFINDTOOLS::FindStealer(p);
  EXPECT_GE(p.session.coach.StealerSlot, 1);
  EXPECT_LE(p.session.coach.StealerSlot, 5);
}

TEST_F(FindToolsTest, TheShotBlockerDrawsOneFractionAndOneSlotRollPerDefender) {
  p.session.possession.BallHandlerSlot = 1;
  g.Situation = Situation::Defense;
  for (int k = 1; k <= 5; ++k) {
    SetReal(Side::Home, k, [](StatLine& l) {
      l.BlockedShots = 0;
      l.Minutes = 1000;
    });
  }
  // Weights: slot 1 (ball defender) 1 x 10 = 10, slots 2..5: 1 + 1 (slot 2 over a roll of 1), 1 (slot 3
  // not over a roll of 3), 1.1 + 1, 1.6 + 1.
  for (int k = 1; k <= 5; ++k) p.rng.script({0.9f, Roll(k == 2 ? 1 : 3, 3)});
  p.rng.script(Roll(17, 18));  // 10 + 2 + 1 + 2.1 + 2.6 = 17.7, rounded 18; 17 lands in slot 5 (sum 15.1)
  ZQFINDTOOLS::FindShotBlocker(p);
  EXPECT_EQ(p.session.coach.ShotBlockerSlot, 5);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// Matchups that name no defender for the ball handler leave every defender at half his steal rate:
// weights 0, 0.5, 0, 0, 0 make a bound of 0, RandomNumber(0) is 1, no running sum reaches it, and court
// slot 5 is credited.
TEST_F(FindToolsTest, AStealTotalBelowOneCreditsCourtSlotFive) {
  p.session.flags.GameType = GameType::Exhibition;
  for (int k = 1; k <= 5; ++k) {
    SetReal(Side::Home, k, [](StatLine& l) {
      l.Steals = 0;
      l.Minutes = 999;
    });
  }
  SetReal(Side::Home, 2, [](StatLine& l) { l.Steals = 1; });
  p.session.possession.BallHandlerSlot = 1;
  p.session.coach.ActiveMatchups[Side::Home][1] = 0;
  p.rng.script({0.99f, Roll(3, 3)});
  ZQFINDTOOLS::FindStealer(p);
  EXPECT_EQ(p.session.coach.BallDefenderSlot, 0);
  EXPECT_EQ(p.session.coach.StealerSlot, 5);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// Every defender without real blocks weighs 1, the ball's defender 10, slots 4 and 5 x 1.1 and x 1.6
// with their +1. With the ball at spot 305 in the half-court offense, the defender whose man stands at
// 204, 205 or 206 weighs three times as much. An exhibition never reads the replay season; in a league
// game a replay rate far above the real one halves each weight first.
TEST_F(FindToolsTest, TheShotBlockerWeightsFollowTheBallsSpotAndTheReplaySeason) {
  g.BallHandler = 1;
  p.session.possession.BallHandlerSlot = 1;
  const int spots[] = {0, 305, 0, 101, 102, 103};
  for (int k = 1; k <= 5; ++k) {
    g.CourtSpot[Side::Visitor][static_cast<std::size_t>(k)] = spots[k];
    SetReal(Side::Home, k, [](StatLine& l) {
      l.BlockedShots = 0;
      l.Minutes = 1000;
    });
    StatLine replay{};
    replay.BlockedShots = 100;
    replay.Minutes = 500;
    player(Side::Home, k).Stats[kReplaySet] = replay;
  }
  struct Case {
    GameType gameType;
    Situation situation;
    int guardedSpot;  // of the man that court slot 2 guards
    int total, roll, slot;
  };
  const Case cases[] = {
      // 10, 3, 1, 2.1, 2.6: slot 2 takes the rolls 11 to 13.
      {GameType::Exhibition, Situation::Offense, 205, 19, 13, 2},
      {GameType::Exhibition, Situation::Offense, 205, 19, 14, 3},
      {GameType::Exhibition, Situation::Offense, 204, 19, 13, 2},
      {GameType::Exhibition, Situation::Offense, 206, 19, 13, 2},
      // 10, 1, 1, 2.1, 2.6: slot 2 takes the roll 11 alone.
      {GameType::Exhibition, Situation::Offense, 207, 17, 11, 2},
      {GameType::Exhibition, Situation::Offense, 207, 17, 12, 3},
      {GameType::Exhibition, Situation::Defense, 205, 17, 12, 3},
      // Halved first: 5, 1.5, 0.5, 1.55, 1.8.
      {GameType::League, Situation::Offense, 205, 10, 6, 2},
      {GameType::League, Situation::Offense, 205, 10, 7, 3},
  };
  for (const Case& c : cases) {
    p.session.flags.GameType = c.gameType;
    g.Situation = c.situation;
    g.CourtSpot[Side::Visitor][2] = c.guardedSpot;
    const bool league = c.gameType == GameType::League;
    for (int j = 1; j <= 5; ++j) {
      p.rng.script(0.0f);              // the real rate's roll
      if (league) p.rng.script(0.0f);  // the replay ratio's roll: halved
      p.rng.script(Roll(3, 3));        // no +1 for slots 1 to 3
    }
    p.rng.script({Roll(c.roll, c.total), Roll(3, 3)});
    ZQFINDTOOLS::FindShotBlocker(p);
    EXPECT_EQ(p.session.coach.ShotBlockerSlot, c.slot)
        << GameTypeCode(c.gameType) << " " << SituationCode(c.situation) << " " << c.guardedSpot << " "
        << c.roll;
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  }
}

// --- Ball handler ---

TEST_F(FindToolsTest, AFastBreakWithoutParticipantsGoesToSlotFiveAndABreakawayToTheStealer) {
  g.Situation = Situation::Fastbreak;
  p.rng.script(Roll(1, 0));  // every weight 0
  ZQFINDTOOLS::FindShooter(p);
  EXPECT_EQ(g.BallHandler, 5);
  EXPECT_EQ(p.session.possession.BallHandlerSlot, 5);
  EXPECT_EQ(g.OffenseCall, OffenseCall::Fastbreak);

  g.OnCourt[Side::Visitor][5] = 0;
  p.rng.script(Roll(1, 0));
  ZQFINDTOOLS::FindShooter(p);
  EXPECT_EQ(g.BallHandler, 4);

  p.session.possession.Breakaway = 1;
  g.Stealer = 9;
  p.session.possession.BallHandlerSlot = 2;
  ZQFINDTOOLS::FindShooter(p);
  EXPECT_EQ(g.BallHandler, 9);
  EXPECT_EQ(p.session.possession.BallHandlerSlot, 2);
}

// One player of the 1961 season weighs double as the ball handler on 2 March: the same draws give his
// slot twice the weight.
TEST_F(FindToolsTest, TheHistoricalPlayerWeighsDoubleOnHisDate) {
  struct Case {
    const char* name;
    int year, month, day;
    bool doubled;
  };
  const Case cases[] = {{"Chamberlain", 1961, 3, 2, true},
                        {"Chamberlain", 1960, 3, 2, false},
                        {"Russell", 1961, 3, 2, false},
                        {"Chamberlain", 1961, 4, 2, false},
                        {"Chamberlain", 1961, 3, 1, false}};
  g.Situation = Situation::Offense;
  g.CurrentMonthOrder = 0;  // the rule reads the calendar month
  const int place = g.OnCourt[Side::Visitor][2];
  const auto weightOfSlot2 = [&] {
    for (int k = 1; k <= 13; ++k) g.ShotOption[Side::Visitor][static_cast<std::size_t>(k)] = 2;
    p.rng.seed(7);
    ZQFINDTOOLS::FindShooter(p);
    const auto& sums = p.session.coach.SlotWeightSums;
    return sums[2] - sums[1] - 1;
  };
  const int plain = weightOfSlot2();
  ASSERT_GT(plain, 0);
  for (const Case& c : cases) {
    player(Side::Visitor, place).LastName = c.name;
    player(Side::Visitor, place).BaseYear = static_cast<std::int16_t>(c.year);
    coach::RenewGameRatings(p, Side::Visitor);
    g.CurrentMonth = static_cast<std::int16_t>(c.month);
    g.CurrentDay = static_cast<std::int16_t>(c.day);
    EXPECT_EQ(weightOfSlot2(), c.doubled ? 2 * plain : plain) << c.name << c.year << c.month << c.day;
  }
}

TEST_F(FindToolsTest, PoorShooterQuickFoulHandsTheBallToTheLowestFreeThrowShooter) {
  g.Situation = Situation::Offense;
  p.session.possession.QuickFoul[Side::Home] = 2;
  SetReal(Side::Visitor, 4, [](StatLine& l) {
    l.FreeThrowsAttempted = 0;
    l.FreeThrowsMade = 0;
  });
  for (int attempt = 0; attempt < 5; ++attempt) {
    ZQFINDTOOLS::FindShooter(p);
    if (g.BallHandler == 4) break;
  }
  EXPECT_EQ(g.BallHandler, 4);
  EXPECT_EQ(p.session.possession.BallHandlerSlot, 4);
}

TEST_F(FindToolsTest, TheChosenPlayerGetsAShotOptionACallAndOpenSlotMark) {
  g.Situation = Situation::Offense;
  for (int round = 0; round < 40; ++round) {
    for (int k = 1; k <= 13; ++k) g.ShotOption[Side::Visitor][static_cast<std::size_t>(k)] = 0;
    ZQFINDTOOLS::FindShooter(p);
    ASSERT_GE(p.session.possession.BallHandlerSlot, 1);
    EXPECT_EQ(g.OnCourt[Side::Visitor][static_cast<std::size_t>(p.session.possession.BallHandlerSlot)],
              g.BallHandler);
    const int option = g.ShotOption[Side::Visitor][static_cast<std::size_t>(g.BallHandler)];
    EXPECT_TRUE(option == 1 || option == 2);
    EXPECT_TRUE(g.OffenseCall == OffenseCall::Inside || g.OffenseCall == OffenseCall::Outside ||
                g.OffenseCall == OffenseCall::Drive);
    EXPECT_EQ(
        p.session.possession.SlotOpenStatus[static_cast<std::size_t>(p.session.possession.BallHandlerSlot)],
        3);
    EXPECT_EQ(p.session.possession.BallDefender, p.session.possession.BallHandlerSlot);
  }
}

TEST_F(FindToolsTest, AnOffenseWithoutPositionsStillEndsWithAPlayerOnCourt) {
  g.Situation = Situation::Offense;
  for (int k = 1; k <= 5; ++k) {
    player(Side::Visitor, k).PrimaryPosition = player(Side::Visitor, k).SecondaryPosition =
        player(Side::Visitor, k).SpotPosition = 0;
  }
  ZQFINDTOOLS::FindShooter(p);
  EXPECT_GE(p.session.possession.BallHandlerSlot, 1);
  EXPECT_LE(p.session.possession.BallHandlerSlot, 5);
}

// --- Assist ---

TEST_F(FindToolsTest, WithoutRealAssistsSlotFiveIsCreditedAndOnlyMadeShotsGetTheNote) {
  for (int k = 1; k <= 5; ++k) SetReal(Side::Visitor, k, [](StatLine& l) { l.Assists = 0; });
  g.BallHandler = 2;
  g.PlayResult = PlayResult::Made3;
  p.session.log.AppendEvent();
  ZQFINDTOOLS::FindPasser(p);
  EXPECT_EQ(g.Assister, 5);
  EXPECT_EQ(p.session.coach.AssisterSlot, 5);
  EXPECT_EQ(p.session.log.CurrentEvent().Detail.trimmed(), "A:" + p.session.narration.AssisterName);

  g.PlayResult = PlayResult::Missed;
  p.session.log.AppendEvent();
  ZQFINDTOOLS::FindPasser(p);
  EXPECT_EQ(p.session.log.CurrentEvent().Detail.trimmed(), "");
}

// The passer is named by his surname with its trailing blanks cut, and only those.
TEST_F(FindToolsTest, TheAssistersSurnameKeepsItsLeadingBlanks) {
  for (int k = 1; k <= 5; ++k) SetReal(Side::Visitor, k, [](StatLine& l) { l.Assists = 0; });
  player(Side::Visitor, 5).LastName = " Lee";
  player(Side::Visitor, 5).UseFirstName = 0;
  g.BallHandler = 2;
  g.PlayResult = PlayResult::Made;
  p.session.log.AppendEvent();
  ZQFINDTOOLS::FindPasser(p);
  ASSERT_EQ(g.Assister, 5);
  EXPECT_EQ(p.session.narration.AssisterName, " Lee");
  EXPECT_EQ(p.session.log.CurrentEvent().Detail.trimmed(), "A: Lee");
}

// A season whose era row holds no assists keeps its passer's weight unscaled: the passer of that season
// and one of 2005 with the same line share the credits.
TEST_F(FindToolsTest, ASeasonWithoutEraAssistsKeepsThePassersWeight) {
  p.era.EraPro(2005).Ast = 20;
  p.era.EraPro(1990).Ast = 0;
  for (int k = 1; k <= 5; ++k) {
    SetReal(Side::Visitor, k, [](StatLine& l) { l.Assists = 0; });
    player(Side::Visitor, k).PrimaryPosition = static_cast<std::uint8_t>(k);
  }
  for (int k : {2, 3}) {
    SetReal(Side::Visitor, k, [](StatLine& l) {
      l.Assists = 400;
      l.Minutes = 1000;
    });
  }
  player(Side::Visitor, 2).BaseYear = 1990;
  player(Side::Visitor, 3).BaseYear = 2005;
  coach::RenewGameRatings(p, Side::Visitor);
  g.BallHandler = 1;
  int credits[6] = {};
  for (int i = 0; i < 200; ++i) {
    ZQFINDTOOLS::FindPasser(p);
    ++credits[g.Assister];
  }
  EXPECT_GT(credits[2], 0);
  EXPECT_GT(credits[3], 0);
}

TEST_F(FindToolsTest, APassAlreadyMadeIsCreditedAndTheHandlerNeverAssistsHimself) {
  g.BallHandler = 3;
  p.session.playCall.ForcedPassOut = 1;
  p.session.playCall.PassOutPlayer = 1;
  p.session.possession.PassBeforeShot = 1;
  p.session.possession.PassingPlayer = 2;
  ZQFINDTOOLS::FindPasser(p);
  EXPECT_EQ(g.Assister, 2);
  // Forced onto the ball handler: nine in ten redraw, else slot 1 (slot 2 when slot 1 holds the ball).
  p.session.playCall.ForcedPassOut = 0;
  p.session.possession.PassingPlayer = 1;
  g.BallHandler = 1;
  for (int i = 0; i < 20; ++i) {
    ZQFINDTOOLS::FindPasser(p);
    EXPECT_EQ(g.Assister, 2);
  }
}

TEST_F(FindToolsTest, TheAssistWeightFollowsARealAssistRateChangedBetweenCalls) {
  // Only one player with real assists weighs anything: he is credited. Once his assists are gone,
  // nobody weighs anything and slot five is credited: a weight kept from the first call would credit
  // him again.
  g.BallHandler = 1;
  for (int k = 1; k <= 5; ++k) SetReal(Side::Visitor, k, [](StatLine& l) { l.Assists = 0; });
  SetReal(Side::Visitor, 2, [](StatLine& l) {
    l.Assists = 400;
    l.Minutes = 1000;
  });
  ZQFINDTOOLS::FindPasser(p);
  EXPECT_EQ(g.Assister, 2);
  SetReal(Side::Visitor, 2, [](StatLine& l) { l.Assists = 0; });
  ZQFINDTOOLS::FindPasser(p);
  EXPECT_EQ(g.Assister, 5);
}

// --- Rebound ---

TEST_F(FindToolsTest, InterferenceAndAStuckBallGiveNoRebound) {
  p.session.booking.BasketInterference = 1;
  ZQFINDTOOLS::FindRebounder(p);
  EXPECT_EQ(g.ReboundSide, std::nullopt);
  EXPECT_TRUE(g.NoReboundFollows);
  EXPECT_EQ(g.PlayResult, PlayResult::OffenseBasketInterference);
  p.session.booking.BasketInterference = 0;
  p.session.booking.ShotStuck = 1;
  ZQFINDTOOLS::FindRebounder(p);
  EXPECT_EQ(g.ReboundSide, std::nullopt);
  EXPECT_TRUE(g.NoReboundFollows);
  EXPECT_EQ(g.PlayResult, PlayResult::ShotStuck);
  EXPECT_EQ(p.session.coach.ReboundAnimationCode, 103);
}

TEST_F(FindToolsTest, ReboundsGoWhereTheRulesSendThem) {
  p.session.flow.CourtOffReboundTotal = {100, 100};
  p.session.flow.CourtDefReboundTotal = {100, 100};
  g.OffenseCall = OffenseCall::Outside;
  g.Situation = Situation::Offense;
  g.BallHandler = 2;
  int teamAfterBlock = 0, airBallToOffense = 0;
  for (int i = 0; i < 200; ++i) {
    p.session.log.AppendEvent();
    p.session.possession.ShotBlocked = true;
    p.session.narration.AirBall = 0;
    ZQFINDTOOLS::FindRebounder(p);
    ASSERT_TRUE(g.ReboundSide.has_value());
    if (p.session.coach.TeamRebound == 1) {
      ++teamAfterBlock;
      EXPECT_EQ(g.ReboundSide, Side::Visitor);
      EXPECT_EQ(g.Rebounder, 0);
      EXPECT_EQ(p.session.coach.ReboundAnimationCode, 102);
    } else {
      EXPECT_EQ(g.OnCourt[*g.ReboundSide][p.session.coach.RebounderSlot], g.Rebounder);
      EXPECT_EQ(p.session.log.CurrentEvent().Detail.trimmed().substr(0, 2), "R:");
      if (g.ReboundSide == Side::Home) {
        EXPECT_EQ(p.session.coach.OutletPasser, g.Rebounder);
      }
    }
    p.session.possession.ShotBlocked = false;
    p.session.narration.AirBall = 1;
    g.ShotClock = 19;
    ZQFINDTOOLS::FindRebounder(p);
    if (g.ReboundSide == Side::Visitor) ++airBallToOffense;
    g.ShotClock = 240;
  }
  EXPECT_GT(teamAfterBlock, 0);
  EXPECT_EQ(airBallToOffense, 0);
}

// The note and the outlet passer take the surname with every correction but the cut-surname table's
// last entry, which completes only the name the narration is left with; only trailing blanks are cut.
TEST_F(FindToolsTest, TheReboundNoteKeepsTheTablesLastCutSurname) {
  p.session.flow.CourtOffReboundTotal = {0, 0};
  p.session.flow.CourtDefReboundTotal = {200, 200};
  g.OffenseCall = OffenseCall::Outside;
  g.Situation = Situation::Offense;
  p.session.coach.CutSurnames = {{"Reed", "Reedy"}, {"Abdul-Jabba", "Abdul-Jabbar"}};
  // Only the home slot-3 player has defensive rebounds.
  for (int k = 1; k <= 5; ++k)
    SetReal(Side::Home, k, [](StatLine& l) { l.Rebounds = l.OffensiveRebounds = 0; });
  SetReal(Side::Home, 3, [](StatLine& l) {
    l.Rebounds = 300;
    l.Minutes = 1000;
  });
  player(Side::Home, 3).UseFirstName = 0;
  struct Case {
    const char* last;
    const char* noted;   // in the note and the outlet passer's name
    const char* called;  // the narration's name
  };
  for (const Case& c : {Case{"Abdul-Jabba", "Abdul-Jabba", "Abdul-Jabbar"}, Case{"Reed", "Reedy", "Reedy"},
                        Case{" Lee", " Lee", " Lee"}}) {
    SCOPED_TRACE(c.last);
    player(Side::Home, 3).LastName = c.last;
    do {
      p.session.log.AppendEvent();
      ZQFINDTOOLS::FindRebounder(p);
    } while (p.session.coach.TeamRebound == 1);
    ASSERT_EQ(g.Rebounder, 3);
    EXPECT_EQ(p.session.log.CurrentEvent().Detail.trimmed(), std::string("R:") + c.noted);
    EXPECT_EQ(p.session.coach.OutletPasserName, c.noted);
    EXPECT_EQ(p.session.coach.RebounderName, c.called);
  }
}

// Equal court totals, equal scores and no other factor: Off is its total x 1.03 for the home side (0.97
// for the visitors) and x 1.03 for every call, with x 1.39 on a drive and x 0.52 on a free throw; Def is
// its total x 0.97 for the visitors (1.03 at home). The side roll goes to the offense up to Off.
TEST_F(FindToolsTest, TheReboundingSideIsDrawnFromTheHomeAndCallFactors) {
  p.session.flow.CourtOffReboundTotal = {100, 100};
  p.session.flow.CourtDefReboundTotal = {100, 100};
  struct Case {
    Side offense;
    const char* call;
    int total, lastToOffense;
  };
  const Case cases[] = {
      {Side::Home, "PASS", 203, 106},      // 106.09 against 97
      {Side::Home, "DRIVE", 244, 147},     // 147.47 against 97
      {Side::Home, "SHOOT1", 152, 55},     // 55.17 against 97
      {Side::Visitor, "PASS", 203, 99},    // 99.91 against 103
      {Side::Visitor, "DRIVE", 242, 138},  // 138.87 against 103
  };
  for (const Case& c : cases) {
    g.OffenseSide = c.offense;
    g.DefenseSide = Opposite(c.offense);
    g.OffenseCall = Call(c.call);
    for (int r : {c.lastToOffense, c.lastToOffense + 1}) {
      p.session.log.AppendEvent();
      ScriptReboundOpening(Roll(r, c.total), 1000);
      ZQFINDTOOLS::FindRebounder(p);
      EXPECT_EQ(p.session.coach.TeamRebound, 0);
      EXPECT_EQ(g.ReboundSide, r == c.lastToOffense ? c.offense : Opposite(c.offense)) << c.call << " " << r;
    }
  }
  // An air ball with under two seconds on the shot clock goes to the defense whatever the roll.
  p.session.narration.AirBall = 1;
  g.ShotClock = 19;
  p.session.log.AppendEvent();
  ScriptReboundOpening(0.0f, 1000);
  ZQFINDTOOLS::FindRebounder(p);
  EXPECT_EQ(g.ReboundSide, g.DefenseSide);
}

// In an alternate-reality league a drawn court player of each side moves its value by his rebounding
// modifier (the fourth form value, 10 = neutral): the offense's by a fifth of the steps, the defense's by
// the steps / 2.5. Home offense on a pass: Off 106.09 + (20 - 10) / 5 = 108.09 with the player at slot 4
// (2 + 1, then no redraw twice); Def 97 + (0 - 10) / 2.5 = 93 with the player at slot 3 (the slot 2 + 3
// redrawn as 1 + 2); the side roll goes to the offense up to 108 of 201.
TEST_F(FindToolsTest, AlternateRealityMovesTheReboundingValuesByTheDrawnPlayers) {
  p.league.LeagueRules.AlternateReality = 1;
  p.session.flow.CourtOffReboundTotal = {100, 100};
  p.session.flow.CourtDefReboundTotal = {100, 100};
  g.OffenseSide = Side::Home;
  g.DefenseSide = Side::Visitor;
  g.OffenseCall = Call("PASS");
  for (Side side : kSides) {
    for (int j = 1; j <= 5; ++j) player(side, coach::OnCourt(p, side, j)).FormModifier4 = 10;
  }
  player(Side::Home, coach::OnCourt(p, Side::Home, 4)).FormModifier4 = 20;
  player(Side::Visitor, coach::OnCourt(p, Side::Visitor, 3)).FormModifier4 = 0;
  for (int r : {108, 109}) {
    p.session.log.AppendEvent();
    p.rng.script({0.0f, 0.0f, Roll(2, 5), Roll(1, 8), Roll(1, 8),  // values and scores
                  Roll(1, 2), Roll(2, 4), Roll(2, 4),              // offense: slot 4
                  Roll(2, 2), Roll(1, 4), Roll(1, 3), Roll(2, 4),  // defense: slot 3
                  Roll(r, 201), Roll(1000, 1000)});
    ZQFINDTOOLS::FindRebounder(p);
    EXPECT_EQ(g.ReboundSide, r == 108 ? Side::Home : Side::Visitor) << r;
  }
}

// The chance per thousand that no player is credited: 65, by the call 10 on a drive, 40 inside or on a
// fast break, 70 outside, 90 on a three; 200 after a block, 800 after an air ball; on a free throw 20,
// or 1000 after an air ball. Then x 0.87, and x 0.1 on a drive, x 0.4 inside, x 1.3 outside or on a
// three, each rounded. The team-rebound roll credits the team up to that chance.
TEST_F(FindToolsTest, TheTeamReboundChanceFollowsTheCallAndTheMiss) {
  p.session.flow.CourtOffReboundTotal = {100, 100};
  p.session.flow.CourtDefReboundTotal = {100, 100};
  g.BallHandler = 2;
  struct Case {
    const char* call;
    Situation situation;
    bool blocked;
    int airBall, chance;
    Side side;
    int code;
  };
  const Case cases[] = {
      {"PASS", Situation::Offense, false, 0, 57, Side::Home, 102},       // 56.55
      {"DRIVE", Situation::Offense, false, 0, 1, Side::Home, 102},       // 8.7 -> 9, x 0.1 = 0.9
      {"INSIDE", Situation::Offense, false, 0, 14, Side::Home, 102},     // 34.8 -> 35, x 0.4
      {"FASTBREAK", Situation::Offense, false, 0, 35, Side::Home, 102},  // 34.8
      {"OUTSIDE", Situation::Offense, false, 0, 79, Side::Home, 102},    // 60.9 -> 61, x 1.3 = 79.3
      {"THREE", Situation::Offense, false, 0, 101, Side::Home, 102},     // 78.3 -> 78, x 1.3 = 101.4
      {"PASS", Situation::Offense, true, 0, 174, Side::Visitor, 102},    // after a block the offense keeps it
      {"PASS", Situation::Offense, false, 1, 696, Side::Home, 101},      // air ball
      {"SHOOT1", Situation::FreeThrowShoot, false, 0, 17, Side::Home, 102},   // 17.4
      {"SHOOT1", Situation::FreeThrowShoot, false, 1, 870, Side::Home, 101},  // air ball on a free throw
  };
  for (const Case& c : cases) {
    g.OffenseCall = Call(c.call);
    g.Situation = c.situation;
    p.session.possession.ShotBlocked = c.blocked;
    p.session.narration.AirBall = c.airBall;
    for (int roll : {c.chance, c.chance + 1}) {
      p.session.log.AppendEvent();
      ScriptReboundOpening(0.0f, roll);
      ZQFINDTOOLS::FindRebounder(p);
      const bool team = roll == c.chance;
      EXPECT_EQ(p.session.coach.TeamRebound, team ? 1 : 0)
          << c.call << " " << SituationCode(c.situation) << " " << roll;
      if (team) {
        EXPECT_EQ(g.ReboundSide, c.side) << c.call;
        EXPECT_EQ(g.Rebounder, 0);
        EXPECT_EQ(p.session.coach.ReboundAnimationCode, c.code);
      }
    }
  }
}

// A rebounder weighs his rebounds per minute x 1000 (offensive ones for the offense, the others for the
// defense), x 1.05 in court slot 4 and x 1.2 in slot 5. In the half court: x 1.1, 0.9 or 0.5 by his own
// shot option on offense, x 1.3, 0.9 or 0.5 by that of the man he guards on defense. After a missed free
// throw the shooter and court slot 1 take x 0.001 and slots 4 and 5 x 1.5. The running sums are rounded
// to whole numbers and the rebounder roll takes the first slot whose sum reaches it.
TEST_F(FindToolsTest, RebounderWeightsTakeTheSlotShotOptionAndFreeThrowFactors) {
  p.session.flow.CourtOffReboundTotal = {100, 100};
  p.session.flow.CourtDefReboundTotal = {100, 100};
  g.OffenseCall = OffenseCall::Pass;
  g.BallHandler = 3;
  for (Side side : kSides) {
    for (int k = 1; k <= 5; ++k) {
      SetReal(side, k, [](StatLine& l) {
        l.Rebounds = 200;
        l.OffensiveRebounds = 100;
        l.Minutes = 999;
      });
      player(side, k).Stats[kReplaySet] = StatLine{};
      player(side, k).BaseYear = 2005;  // the era's own season: no era factor
      player(side, k).DefReboundRating = 5;
      g.ShotOption[side][k] = side == Side::Visitor && k <= 3 ? k : 0;
    }
  }
  struct Case {
    Situation situation;
    const char* lastPlay;
    bool offense;
    std::array<int, 5> sums;
    int roll, slot;
  };
  const Case cases[] = {
      {Situation::DeadBallOffense, "M", false, {100, 200, 300, 405, 525}, 405, 4},
      {Situation::Offense, "M", false, {130, 220, 270, 375, 495}, 131, 2},        // guarding options 1, 2, 3
      {Situation::Offense, "M", true, {110, 200, 250, 355, 475}, 110, 1},         // options 1, 2, 3
      {Situation::FreeThrowShoot, "FTM", false, {0, 100, 200, 358, 538}, 1, 2},   // 0.1, 100, 100, 157.5, 180
      {Situation::FreeThrowShoot, "FTM", true, {0, 100, 100, 258, 438}, 101, 4},  // and the shooter in slot 3
  };
  for (const Case& c : cases) {
    g.Situation = c.situation;
    p.session.possession.LastPlayResult = Result(c.lastPlay);
    p.session.log.AppendEvent();
    ScriptReboundOpening(c.offense ? 0.0f : 0.9999f, 1000);
    for (int j = 1; j <= 5; ++j) p.rng.script(Roll(1, 2));
    p.rng.script(Roll(c.roll, c.sums[4]));
    ZQFINDTOOLS::FindRebounder(p);
    ASSERT_EQ(g.ReboundSide, c.offense ? g.OffenseSide : g.DefenseSide);
    for (int j = 1; j <= 5; ++j) {
      EXPECT_EQ(p.session.coach.SlotWeightSums[static_cast<std::size_t>(j)],
                c.sums[static_cast<std::size_t>(j - 1)])
          << SituationCode(c.situation) << " " << c.offense << " " << j;
    }
    EXPECT_EQ(p.session.coach.RebounderSlot, c.slot) << SituationCode(c.situation) << " " << c.offense;
  }
}

// A rebounder's weight is scaled by the 2005 pro rebounds over those of his season: not for a season
// without rebounds nor outside 1950..2050.
TEST_F(FindToolsTest, RebounderWeightsTakeTheirSeasonsEraScale) {
  p.session.flow.CourtOffReboundTotal = {100, 100};
  p.session.flow.CourtDefReboundTotal = {100, 100};
  g.OffenseCall = OffenseCall::Pass;
  g.Situation = Situation::DeadBallOffense;
  p.era.EraPro(2005).Reb = 40;
  p.era.EraPro(1960).Reb = 80;
  p.era.EraPro(1990).Reb = 0;
  const int seasons[] = {1960, 1990, 1949, 2005, 1960};
  for (int k = 1; k <= 5; ++k) {
    SetReal(Side::Home, k, [](StatLine& l) {
      l.Rebounds = 200;
      l.OffensiveRebounds = 100;
      l.Minutes = 999;
    });
    player(Side::Home, k).Stats[kReplaySet] = StatLine{};
    player(Side::Home, k).BaseYear = static_cast<std::int16_t>(seasons[k - 1]);
    player(Side::Home, k).DefReboundRating = 5;
  }
  coach::RenewGameRatings(p, Side::Home);
  // 100 a slot: x 0.5, none, none, x 1.05 for slot 4, x 0.5 x 1.2 for slot 5.
  const std::array<int, 5> sums{50, 150, 250, 355, 415};
  p.session.log.AppendEvent();
  ScriptReboundOpening(0.9999f, 1000);
  for (int j = 1; j <= 5; ++j) p.rng.script(Roll(1, 2));
  p.rng.script(Roll(251, sums[4]));
  ZQFINDTOOLS::FindRebounder(p);
  ASSERT_EQ(g.ReboundSide, Side::Home);
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(p.session.coach.SlotWeightSums[static_cast<std::size_t>(j)],
              sums[static_cast<std::size_t>(j - 1)])
        << j;
  }
  EXPECT_EQ(p.session.coach.RebounderSlot, 4);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST_F(FindToolsTest, AnOffensiveReboundStateIsAlwaysOneToThreeAndNeverThreeWithoutTheLine) {
  g.Rebounder = 3;
  g.ShotOption[Side::Visitor][3] = 3;
  player(Side::Visitor, 3).ThreeRating = 10;
  g.CourtSpot[Side::Visitor][3] = 305;  // beyond the line: a three one time in ten in the half court
  for (int line = 0; line <= 1; ++line) {
    p.league.LeagueRules.ThreePointShot = static_cast<std::uint8_t>(line);
    bool sawThree = false;
    for (int i = 0; i < 400; ++i) {
      g.Situation = i % 2 ? Situation::Offense : Situation::Defense;
      ZQFINDTOOLS::SetOffensiveReboundState(p);
      EXPECT_GE(p.session.possession.ReboundState, 1);
      EXPECT_LE(p.session.possession.ReboundState, 3);
      sawThree = sawThree || p.session.possession.ReboundState == 3;
      EXPECT_EQ(p.session.booking.OffensiveRebound, 1);
    }
    EXPECT_EQ(sawThree, line == 1);
  }
}

}  // namespace

namespace {

TEST_F(FindToolsTest, FastBreakRedrawsEndEvenWhenNobodyCanBeCredited) {
  // The assist forced onto a passer who does not run, and a rebound with nobody marked: both end.
  g.OffenseCall = OffenseCall::Fastbreak;
  g.Situation = Situation::Fastbreak;
  g.BallHandler = 1;
  p.session.possession.PassBeforeShot = 1;
  p.session.possession.PassingPlayer = 2;
  ZQFINDTOOLS::FindPasser(p);
  EXPECT_EQ(g.Assister, 2);
  p.session.flow.CourtOffReboundTotal = {50, 50};
  p.session.flow.CourtDefReboundTotal = {50, 50};
  p.session.log.AppendEvent();
  ZQFINDTOOLS::FindRebounder(p);
  EXPECT_TRUE(g.ReboundSide.has_value());
}

}  // namespace

namespace {

TEST_F(FindToolsTest, TheBlockerTheNarrationSwattedGetsNoDefensiveRebound) {
  p.session.flow.CourtOffReboundTotal = {10, 10};
  p.session.flow.CourtDefReboundTotal = {200, 200};
  g.OffenseCall = OffenseCall::Inside;
  g.Situation = Situation::Offense;
  p.session.possession.ShotBlocked = true;
  g.ShotBlocker = 5;
  int blockerRebounds = 0;
  for (int swatted = 1; swatted >= 0; --swatted) {
    p.session.narration.BlockSwatted = swatted;
    blockerRebounds = 0;
    for (int i = 0; i < 300; ++i) {
      p.session.log.AppendEvent();
      ZQFINDTOOLS::FindRebounder(p);
      if (g.ReboundSide == Side::Home && p.session.coach.TeamRebound == 0 && g.Rebounder == 5)
        ++blockerRebounds;
    }
    if (swatted == 1) {
      EXPECT_EQ(blockerRebounds, 0);
    }
  }
  EXPECT_GT(blockerRebounds, 0);
}

}  // namespace
