#include "engine/possession/incidents.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/coach/general_manager.h"
#include "narration/pbp_lines.h"
#include "step_fixture.h"
#include "support/recording_presentation.h"

namespace {

using possession_test::StepTest;

// What the game set-up does: the general manager counts each side's roster and its active players.
void CountRosters(Program& p) {
  for (Side side : kSides) {
    p.teamSlots.SlotIndex = side;
    ZqGeneralManager::CountRosterAndPayroll(p);
  }
}

class IllegalDefenseTest : public StepTest {
 protected:
  IllegalDefenseTest() {
    p.league.LeagueRules.IllegalDefense = 1;
    p.league.LeagueRules.TechnicalFreeThrows = 1;
    p.settings.QXsetup.PbpStyle = 1;
    p.rng.seed(7);
  }
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (int i = 1; i <= pbp::ShownLineCount(p); ++i) out.push_back(pbp::Line(p, i));
    return out;
  }
};

TEST_F(IllegalDefenseTest, TheFirstIsAWarningUnderTheWarningRuleAndTheSecondATechnical) {
  p.session.game.GameClock = 150;  // below a full shot clock: the shot clock is capped
  ZQINJURY::CheckIllegalDefense(p);
  EXPECT_EQ(p.session.possession.IllegalDefenseCount[Side::Home], 1);
  EXPECT_EQ(p.session.game.Situation, Situation::DeadBallDefense);
  EXPECT_EQ(p.session.game.ShotClock, 150);
  const std::string last = lines().back();
  EXPECT_TRUE(last == "illegal defense warning issued to Boston" ||
              last == "Boston received an illegal defense warning")
      << last;

  // The offense's best free-throw shooter on court takes the technical.
  StatLine line = player(Side::Visitor, 4).Stats[kRealSet];
  line.FreeThrowsAttempted = 100;
  line.FreeThrowsMade = 99;
  player(Side::Visitor, 4).Stats[kRealSet] = line;
  p.session.game.GameClock = 7200;
  ZQINJURY::CheckIllegalDefense(p);
  EXPECT_EQ(p.session.game.Situation, Situation::FreeThrowWait);
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::Shoot1);
  EXPECT_EQ(p.session.game.BallHandler, 4);
  EXPECT_EQ(p.session.game.TechnicalFreeThrow, 1);
  EXPECT_EQ(p.session.possession.TechnicalPossessionSide, Side::Visitor);
  EXPECT_EQ(p.session.game.ShotClock, 240);
  EXPECT_EQ(lines().back(), "Dalton will shoot the technical");
}

// The possession up to the whistle is a pass, with its rolls in their order (the passer's first-name
// roll whatever his flag), after an offensive rebound passed back out as after any rebound.
TEST_F(IllegalDefenseTest, AfterAKickOutThePassIsToldWithItsRollsInOrder) {
  p.settings.QXsetup.PbpStyle = 0;  // the ball may be brought up: the shot clock is full
  p.session.narration.ReboundKickedOut = 1;
  player(Side::Visitor, 1).UseFirstName = 0;
  p.phrases.PhraseTable[34][1] = "with the ball";
  // The bring-up's roll, the passer's first name, the receiver in slot 2, the phrase, no further pass
  // line, the whistle's phrase and the warning's roll.
  script({{1, 2}, {1, 3}, {1, 4}, {1, 100}, {2, 2}, {1, 100}, {2, 3}});
  ZQINJURY::CheckIllegalDefense(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(lines().front(), player(Side::Visitor, 1).LastName.trimmed() + " with the ball");
}

TEST_F(IllegalDefenseTest, WithoutTheWarningRuleTheFirstBringsTwoShots) {
  p.league.LeagueRules.IllegalDefense = 2;
  p.league.LeagueRules.TechnicalFreeThrows = 2;
  p.league.LeagueRules.ShotClockSeconds = 0;
  ZQINJURY::CheckIllegalDefense(p);
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::Shoot2);
  EXPECT_EQ(p.session.game.ShotClock, 0);
  EXPECT_EQ(
      lines().back(),
      p.teamSlots.Player(Side::Visitor, p.session.game.BallHandler).ShortName.rtrimmed() + " will shoot two");
}

TEST_F(StepTest, AnIllegalDefenseCallEndsTheStepAtAStoppage) {
  testsupport::RecordingPresentation& shown = testsupport::Record(p);
  p.league.LeagueRules.IllegalDefense = 2;
  p.session.possession.LastPlayResult =
      PlayResult::FreeThrowMade;  // after a made free throw nobody is hurt on the play
  script({{1, 50}, {1, 100}, {1, 150}});
  EXPECT_TRUE(ZQPLAYBYPLAY::CheckIncidents(p));
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::IllegalDefense);
  EXPECT_EQ(p.session.possession.PlayEventTitle, "Illegal Defense");
  EXPECT_EQ(p.session.possession.AfterStoppage, 1);
  // The lines are shown, then the lineups are chosen again (the chooser redraws the screen).
  EXPECT_EQ(shown.calls, (std::vector<std::string>{"show", "refresh"}));
  // Not while a quick foul is pending.
  p.session.game.Situation = Situation::Offense;
  p.session.game.TechnicalFreeThrow = 0;
  p.session.possession.QuickFoul[Side::Home] = 1;
  script({{1, 50}, {1, 100}, {2, 100}, {2, 6}, {2, 4}, {1, 3500}});
  EXPECT_TRUE(ZQPLAYBYPLAY::CheckIncidents(p));  // the delay still may come
  EXPECT_EQ(p.session.game.Situation, Situation::TimeoutDefense);
}

TEST_F(StepTest, APowerOutageDelaysTheGameAndRestsEveryone) {
  p.session.game.Energy[Side::Visitor][3] = 60;
  p.session.flow.StintCourtTime[Side::Home][2] = 900;
  p.league.LeagueRules.IllegalDefense = 0;
  p.session.possession.LastPlayResult = PlayResult::FreeThrowMade;
  script({{2, 100}, {2, 6}, {2, 4}, {1, 3500}, {7, 10}, {2, 3}, {2, 3}, {2, 3}, {2, 3}});
  EXPECT_TRUE(ZQPLAYBYPLAY::CheckIncidents(p));
  std::vector<std::string> shown;
  for (int i = 1; i <= pbp::ShownLineCount(p); ++i) shown.push_back(pbp::Line(p, i));
  EXPECT_EQ(shown, (std::vector<std::string>{"we have a delay", "..", "the power is out", "..", "..", "..",
                                             "..", "..", "we're ready to go!"}));
  EXPECT_EQ(p.session.possession.LightsOut, 1);
  EXPECT_EQ(p.session.possession.ScoreboardOut, 1);
  EXPECT_EQ(p.session.game.Energy[Side::Visitor][3], 100);
  EXPECT_EQ(p.session.flow.StintCourtTime[Side::Home][2], 0);
  EXPECT_EQ(p.session.game.Situation, Situation::TimeoutDefense);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// No incident stops an inbound, a free throw or a what-if run; the rolls each check makes before the
// condition that ends it are made all the same: the fight's first roll and the technical's playoff
// roll, and the illegal defense's clock rolls where only the situation stops it.
TEST_F(StepTest, NoIncidentOnAnInboundAFreeThrowOrInWhatIfModeThoughTheFirstRollsAreMade) {
  p.league.LeagueRules.IllegalDefense = 1;
  p.session.possession.InboundSpot = 2;
  script({{1, 100}, {2, 5}, {1, 6}});  // a fight's first two rolls pass
  EXPECT_FALSE(ZQPLAYBYPLAY::CheckIncidents(p));
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  p.session.possession.InboundSpot = 0;
  p.session.possession.WhatIfMode = 1;
  script({{2, 100}, {1, 6}});
  EXPECT_FALSE(ZQPLAYBYPLAY::CheckIncidents(p));
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  p.session.possession.WhatIfMode = 0;
  p.session.game.Situation = Situation::FreeThrowShoot;
  script({{1, 50}, {1, 100}, {2, 100}, {1, 6}});
  EXPECT_FALSE(ZQPLAYBYPLAY::CheckIncidents(p));
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.session.game.Situation, Situation::FreeThrowShoot);
}

TEST_F(StepTest, APlayerHurtOnThePlayOwesTheGamesHeMissedInReality) {
  CountRosters(p);
  p.session.possession.InjuryCandidateSide = Side::Visitor;
  p.session.possession.InjuryCandidatePlayer = 2;
  p.session.game.PlayingTime[Side::Visitor][2] = 3000;
  p.session.game.CurrentMonthOrder = 3;
  p.session.game.CurrentDay = 10;
  p.rng.seed(11);
  ZQINJURY::CheckPlayInjury(p);
  ASSERT_TRUE(p.session.possession.InjuryOnPlay);
  // 82 games in 2016 against 78 played: 4 owed, x 2.2 = 9 games, from November 10 to 19.
  EXPECT_EQ(p.session.possession.InjuryGames, 9);
  const int month = player(Side::Visitor, 2).InjuryReturnMonth,
            day = player(Side::Visitor, 2).InjuryReturnDay;
  EXPECT_EQ(month, 3);
  EXPECT_EQ(day, 19);
  EXPECT_EQ(p.session.game.OnCourt[Side::Visitor][2], 0);
  EXPECT_EQ(p.teamSlots.PlayerInactive[Side::Visitor][2], 1);
  EXPECT_EQ(p.session.notes.InjuryNotes.rfind("Barker-", 0), 0u);
  EXPECT_GE(p.session.possession.InjuryCode, 1);
}

// A return date past the season's last month loses 12 months, as every return month does.
TEST_F(StepTest, AnInjuryLateInTheSeasonReturnsTwelveMonthsEarlier) {
  CountRosters(p);
  p.session.possession.InjuryCandidateSide = Side::Visitor;
  p.session.possession.InjuryCandidatePlayer = 2;
  p.session.game.PlayingTime[Side::Visitor][2] = 3000;
  p.session.game.CurrentMonthOrder = 7;
  p.session.game.CurrentDay = 28;
  StatLine real = player(Side::Visitor, 2).Stats[kRealSet];
  real.Games = 10;  // 72 games owed: half a season
  player(Side::Visitor, 2).Stats[kRealSet] = real;
  int wrapped = 0;
  for (int seed = 1; seed < 40; ++seed) {
    p.rng.seed(static_cast<std::uint32_t>(seed));
    player(Side::Visitor, 2).InjuryCheckCount = 0;
    p.teamSlots.PlayerInactive[Side::Visitor][2] = 0;
    p.session.game.OnCourt[Side::Visitor][2] = 2;
    p.session.possession.InjuryOnPlay = false;
    ZQINJURY::CheckPlayInjury(p);
    if (!p.session.possession.InjuryOnPlay) continue;
    const int games = p.session.possession.InjuryGames;
    int wantMonth = 7 + games / 30, wantDay = 28 + games % 30;
    if (wantDay > 28) {
      ++wantMonth;
      wantDay = 1;
    }
    if (wantMonth > 12) {
      wantMonth -= 12;
      ++wrapped;
    }
    const int month = player(Side::Visitor, 2).InjuryReturnMonth,
              day = player(Side::Visitor, 2).InjuryReturnDay;
    EXPECT_EQ(month, wantMonth) << games;
    if (wantDay == 1) {
      EXPECT_TRUE(day >= 1 && day <= 3) << games << " " << day;
    } else {
      EXPECT_EQ(day, wantDay) << games;
    }
  }
  EXPECT_GT(wrapped, 0);
}

// A hurt candidate with few real games: every roll the check names is drawn, in its order, whatever
// the terms before it give (the re-injury rolls at his first check, the length's last fraction when
// his real games pass 10 + R(20)).
class PlayInjuryDrawsTest : public StepTest {
 protected:
  PlayInjuryDrawsTest() {
    CountRosters(p);
    PossessionState& s = p.session.possession;
    s.InjuryCandidateSide = Side::Visitor;
    s.InjuryCandidatePlayer = 2;
    p.session.game.PlayingTime[Side::Visitor][2] = 3000;
    p.session.game.CurrentMonthOrder = 3;
    p.session.game.CurrentDay = 10;
    PlayerRecord& hurt = player(Side::Visitor, 2);
    hurt.DurabilityRating = 5;
    p.league.LeagueRules.UniversalDurability = 0;
    p.session.flags.PlayoffMode = false;
    StatLine real = hurt.Stats[kRealSet], replay = hurt.Stats[kReplaySet];
    real.Games = 25;
    replay.Games = 30;
    hurt.Stats[kRealSet] = real;
    hurt.Stats[kReplaySet] = replay;
    teamOf(Side::Visitor).Wins = 20;
    teamOf(Side::Visitor).Losses = 10;
  }
  // The side, the short bench and the court slot of the pick.
  void scriptPick() { script({{1, 2}, {3, 3}, {1, 5}}); }
};

TEST_F(PlayInjuryDrawsTest, EveryRollOfTheLengthIsDrawn) {
  player(Side::Visitor, 2).InjuryCheckCount = 0;
  scriptPick();
  script({{20, 20}, {30, 30}});  // the re-injury rolls at his first check
  // 82 - 25 games missed in reality, none so far: 57 owed, x 2.2 = 125.
  script({{5, 30}});
  p.rng.script(testing_draws::Fraction(0.5f));  // x 1.2 = 150
  script({{1, 10}});
  p.rng.script(testing_draws::Fraction(0.5f));  // 22.5 <= 30 replay games: x 1.5 = 225
  script({{1, 20}});
  p.rng.script(testing_draws::Fraction(0.5f));  // drawn though 25 > 10 + 1
  p.rng.script(testing_draws::Fraction(0.9f));  // no 3 more
  // 180 at most: six months on, March 10 to September 10; the return's and the kind's rolls.
  script({{2, 5}, {1, 15}, {2, 3}, {7, 21}, {2, 3}, {2, 10}, {1, 20}, {1, 22}});
  ZQINJURY::CheckPlayInjury(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  ASSERT_TRUE(p.session.possession.InjuryOnPlay);
  EXPECT_EQ(p.session.possession.InjuryGames, 180);
  EXPECT_EQ(player(Side::Visitor, 2).InjuryReturnMonth, 9);
  EXPECT_EQ(player(Side::Visitor, 2).InjuryReturnDay, 10);
  EXPECT_EQ(p.session.possession.InjuryCode, 80);
  EXPECT_EQ(player(Side::Visitor, 2).InjuryCheckCount, 1);
}

TEST_F(PlayInjuryDrawsTest, ARareReinjuryDrawsBothRollsUntilOneSparesHim) {
  struct Case {
    int countBefore;
    std::vector<std::pair<int, int>> rolls;  // after the pick's
  };
  for (const Case& c : {Case{3, {{5, 20}}}, Case{4, {{20, 20}, {5, 30}}}, Case{10, {{1, 20}, {29, 30}}}}) {
    player(Side::Visitor, 2).InjuryCheckCount = static_cast<std::uint8_t>(c.countBefore);
    scriptPick();
    for (auto [k, n] : c.rolls) script({{k, n}});
    ZQINJURY::CheckPlayInjury(p);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u) << c.countBefore;
    EXPECT_FALSE(p.session.possession.InjuryOnPlay) << c.countBefore;
    EXPECT_EQ(player(Side::Visitor, 2).InjuryCheckCount, c.countBefore + 1);
  }
}

TEST_F(StepTest, AShakenUpPlayerStaysAndTheSameUnitIsPlayedAgain) {
  p.league.LeagueRules.TemporaryInjuries = 1;
  // The knock on the offense's slot 1 (35 minutes a game), and none of the four tests spares him.
  script({{1, 30}, {1, 5}});
  p.rng.script(0.9f);
  script({{1, 2}});
  p.rng.script(0.9f);
  script({{1, 2}});
  p.rng.script(0.5f);
  script({{1, 10}, {1, 10}});
  EXPECT_TRUE(ZQPLAYBYPLAY::CheckIncidents(p));
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::ShakenUp);
  EXPECT_EQ(p.session.game.Situation, Situation::Offense);
  EXPECT_EQ(p.session.game.OnCourt[Side::Visitor][1], 1);
  EXPECT_EQ(pbp::Line(p, 1).rfind("Aaron Abbott", 0), 0u);
  EXPECT_EQ(pbp::Side(p, 1), 1);
}

TEST_F(StepTest, AShakenUpPlayerWhoLeavesIsOutForAtLeastThree) {
  p.league.LeagueRules.TemporaryInjuries = 1;
  script({{2, 30}, {1, 50}, {1, 2}, {1, 2}, {2, 2}, {3, 5}, {1, 2}});
  for (int i = 0; i < 2; ++i) {
    p.rng.script(0.9f);
    script({{2, 2}});
  }
  p.rng.script(0.9f);
  script({{10, 10}, {10, 10}, {1, 25}, {2, 3}});
  for (int i = 0; i < 5; ++i) {
    p.rng.script(0.99f);
    script({{2, 3}});
  }
  EXPECT_TRUE(ZQPLAYBYPLAY::CheckIncidents(p));
  EXPECT_EQ(p.session.possession.InjuredInGame[Side::Home][3], 3);
  // He is hurt on the play: the play is shown with his injury, and the auto-play may pause for it.
  EXPECT_TRUE(p.session.possession.InjuryOnPlay);
  // He left the court and the lineup chooser filled his slot.
  for (int slot = 1; slot <= 5; ++slot)
    EXPECT_NE(p.session.game.OnCourt[Side::Home][static_cast<std::size_t>(slot)], 3);
  EXPECT_NE(p.session.game.OnCourt[Side::Home][3], 0);
  EXPECT_EQ(p.session.game.Situation, Situation::TimeoutDefense);
  EXPECT_EQ(p.session.possession.AfterStoppage, 1);
  EXPECT_EQ(p.session.game.PlayResult, PlayResult::None);
}

// Kept (e): the knock that would take a player off picks an empty court slot; nobody without a name is
// narrated leaving hurt and the empty place 0 is not marked out.
TEST_F(StepTest, AKnockOnAnEmptyCourtSlotHurtsNobody) {
  p.league.LeagueRules.TemporaryInjuries = 1;
  p.session.game.OnCourt[Side::Home][3] = 0;
  script({{2, 30}, {1, 50}, {1, 2}, {1, 2}, {2, 2}, {3, 5}, {1, 2}});
  ZQPLAYBYPLAY::CheckIncidents(p);
  EXPECT_EQ(p.session.possession.InjuredInGame[Side::Home][0], 0);
  EXPECT_NE(p.session.possession.InjurySide, std::optional<Side>(Side::Home));
}

TEST_F(StepTest, ThePreCheckNamesAPlayerPlayingFarMoreThanInRealityButNeverTheBallHandler) {
  StatLine real = player(Side::Visitor, 2).Stats[kRealSet];
  real.Games = 5;
  player(Side::Visitor, 2).Stats[kRealSet] = real;
  StatLine replay{};
  replay.Games = 30;
  player(Side::Visitor, 2).Stats[kReplaySet] = replay;
  p.session.game.PlayingTime[Side::Visitor][2] = 6000;
  p.rng.seed(3);
  ZQPLAYBYPLAY::CheckIncidents(p);
  EXPECT_EQ(p.session.possession.InjuryCandidateSide, Side::Visitor);
  EXPECT_EQ(p.session.possession.InjuryCandidatePlayer, 2);
  p.session.game.BallHandler = 2;
  p.session.game.Situation = Situation::Offense;
  ZQPLAYBYPLAY::CheckIncidents(p);
  EXPECT_EQ(p.session.possession.InjuryCandidatePlayer, 0);
  // Under eight seconds on the shot clock there is no pre-check.
  p.session.game.BallHandler = 1;
  p.session.game.ShotClock = 79;
  p.session.possession.InjuryCandidatePlayer = 9;
  ZQPLAYBYPLAY::CheckIncidents(p);
  EXPECT_EQ(p.session.possession.InjuryCandidatePlayer, 0);
}

class FightTest : public StepTest {
 protected:
  FightTest() {
    p.session.possession.AltercationPlayer = {2, 3};
    p.session.possession.AltercationSlot = {2, 3};
    p.league.LeagueRules.Suspensions = 1;
    p.rng.seed(9);
  }
};

TEST_F(FightTest, AFightEjectsOnePlayerAndTheOtherSideShootsATechnical) {
  // No suspension, a fight rather than a brawl, side 1's picked player.
  script({{2, 6}, {2, 30}, {1, 10}, {1, 2}});
  ZQINJURY::CheckFight(p);
  EXPECT_EQ(p.session.possession.EjectedInGame[Side::Visitor][2], 1);
  EXPECT_EQ(p.teamSlots.PlayerInactive[Side::Visitor][2], 1);
  EXPECT_EQ(p.session.game.OnCourt[Side::Visitor][2], 0);
  const int technicals = player(Side::Visitor, 2).Stats[kGameSet].Technicals;
  EXPECT_EQ(technicals, 1);
  EXPECT_TRUE(p.session.possession.FightOnPlay);
  EXPECT_EQ(p.calibration.EjectionCount, 1);
  EXPECT_EQ(p.session.game.Situation, Situation::FreeThrowWait);
  EXPECT_EQ(p.session.game.OffenseSide, Side::Home);
  EXPECT_EQ(p.session.possession.TechnicalPossessionSide, Side::Home);
  EXPECT_GT(p.session.game.BallHandler, 0);
  const std::string& notes = p.session.narration.EjectionNotes;
  EXPECT_EQ(notes.substr(notes.size() - 2), " ,");
}

// The line that tells the fighter is chosen first; the punch's phrase is drawn for the line that tells
// it, and only then.
TEST_F(FightTest, TheFightersLineIsChosenBeforeThePunchsPhraseIsDrawn) {
  const std::string name = player(Side::Visitor, 2).ShortName.trimmed();
  // The punch at once: its phrase (variant 1), neither of the two further lines, then the ejection.
  p.phrases.PhraseTable[235][1] = "threw a punch!";
  p.phrases.PhraseTable[172][1] = "is ejected";
  script({{2, 6}, {2, 30}, {1, 10}, {1, 2}, {7, 10}, {1, 100}, {2, 3}, {2, 3}, {1, 100}});
  ZQINJURY::CheckFight(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(pbp::Line(p, 1), name + " threw a punch!");
  EXPECT_EQ(pbp::Line(p, 2), name + " is ejected");
}

// The punch's and the ejection's phrases follow the name and a blank as the phrase file holds them,
// a leading blank of theirs kept, in the fight as in the brawl.
TEST_F(FightTest, ThePunchAndEjectionPhrasesAreToldAsTheyStand) {
  p.phrases.PhraseTable[235][1] = " threw a punch!";
  p.phrases.PhraseTable[172][1] = " is ejected";
  auto shortName = [&](Side side, int place) { return player(side, place).ShortName.trimmed(); };
  auto lastName = [&](Side side, int place) { return player(side, place).LastName.trimmed(); };

  // The fight: the punch at once, neither further line, the ejection.
  script({{2, 6}, {2, 30}, {1, 10}, {1, 2}, {7, 10}, {1, 100}, {2, 3}, {2, 3}, {1, 100}});
  ZQINJURY::CheckFight(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(pbp::Line(p, 1), shortName(Side::Visitor, 2) + "  threw a punch!");
  EXPECT_EQ(pbp::Line(p, 2), shortName(Side::Visitor, 2) + "  is ejected");

  // The brawl: each side's player picked by the one-in-1000 rule (slots 1 and 3), the punch told of
  // both, both ejected with the phrase, and no bench player of the teams drawn.
  pbp::ClearBuffer(p);
  script({{2, 6}, {2, 30}, {5, 10}});
  for (int slot : {1, 3}) script({{slot, 5}, {2, 5}, {1, 10}, {1, 10}, {1, 3}, {2, 5}, {1, 1000}});
  script({{1, 100}, {1, 100}});                                    // the words' and the fight's phrases
  script({{6, 10}, {1, 100}, {6, 10}, {1, 100}});                  // the punches
  script({{1, 100}});                                              // order restored
  script({{1, 10}, {1, 100}, {2, 4}, {1, 10}, {1, 100}, {2, 4}});  // the ejections and their notes
  for (int attempt = 0; attempt < 7; ++attempt) script({{1, 2}, {20, 30}});
  ZQINJURY::CheckFight(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(pbp::Line(p, 4), lastName(Side::Visitor, 1) + "  threw a punch!");
  EXPECT_EQ(pbp::Line(p, 5), lastName(Side::Home, 3) + "  threw a punch!");
  EXPECT_EQ(pbp::Line(p, 7), shortName(Side::Visitor, 1) + "  is ejected");
  EXPECT_EQ(pbp::Line(p, 8), shortName(Side::Home, 3) + "  is ejected");
  EXPECT_EQ(pbp::ShownLineCount(p), 8);
}

TEST_F(FightTest, ABrawlEjectsBothPickedPlayersAndTooFewPlayersStopIt) {
  script({{2, 6}, {2, 30}, {5, 10}});
  ZQINJURY::CheckFight(p);
  EXPECT_EQ(p.session.possession.WordsExchangedCount, 0);
  const int one = p.session.possession.AltercationPlayer[Side::Visitor],
            two = p.session.possession.AltercationPlayer[Side::Home];
  EXPECT_EQ(p.session.possession.EjectedInGame[Side::Visitor][static_cast<std::size_t>(one)], 1);
  EXPECT_EQ(p.session.possession.EjectedInGame[Side::Home][static_cast<std::size_t>(two)], 1);
  EXPECT_GE(p.session.possession.FightCount, 2);
  EXPECT_EQ(p.calibration.EjectionCount, p.session.possession.FightCount);

  Program& q = p;
  for (int place = 3; place <= 13; ++place)
    q.teamSlots.PlayerInactive[Side::Visitor][static_cast<std::size_t>(place)] = 1;
  const int count = q.session.possession.FightCount;
  const auto before = draws();
  ZQINJURY::CheckFight(q);
  EXPECT_EQ(q.session.possession.FightCount, count);
  EXPECT_EQ(q.calibration.EjectionCount, count);
  EXPECT_EQ(draws(), before);
}

class TechnicalTest : public StepTest {
 protected:
  TechnicalTest() {
    p.session.narration.TechnicalSide = Side::Home;
    p.session.narration.TechnicalPlayer = 3;
    p.league.LeagueRules.TechnicalFreeThrows = 1;
    p.rng.seed(5);
    StatLine line = player(Side::Visitor, 5).Stats[kRealSet];
    line.FreeThrowsAttempted = 10;
    line.FreeThrowsMade = 10;
    player(Side::Visitor, 5).Stats[kRealSet] = line;
  }
  std::string lastLine() const { return pbp::Line(p, p.session.narration.PbpLineCount); }
};

TEST_F(TechnicalTest, TheOtherSideShootsAndTheSideWithTheBallKeepsIt) {
  ZQINJURY::CheckTechnicalFoul(p);
  const int technicals = player(Side::Home, 3).Stats[kGameSet].Technicals;
  EXPECT_EQ(technicals, 1);
  EXPECT_EQ(p.session.game.Situation, Situation::FreeThrowWait);
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::Shoot1);
  EXPECT_EQ(p.session.game.OffenseSide, Side::Visitor);
  EXPECT_EQ(p.session.game.DefenseSide, Side::Home);
  EXPECT_EQ(p.session.game.BallHandler, 5);
  EXPECT_EQ(p.session.possession.TechnicalPossessionSide, Side::Visitor);
  EXPECT_EQ(lastLine(), "Ellery will shoot the technical");
  EXPECT_EQ(p.session.possession.TechnicalNotes, " Carver, ");
}

TEST_F(TechnicalTest, TheTechnicalLimitEjectsAndACoachGoesAfterTwo) {
  p.league.LeagueRules.TechEjections = 2;
  ZQINJURY::CheckTechnicalFoul(p);
  EXPECT_EQ(p.session.possession.EjectedInGame[Side::Home][3], 0);
  ZQINJURY::CheckTechnicalFoul(p);
  EXPECT_EQ(p.session.possession.EjectedInGame[Side::Home][3], 1);
  EXPECT_EQ(p.teamSlots.PlayerInactive[Side::Home][3], 1);
  EXPECT_EQ(p.session.game.OnCourt[Side::Home][3], 0);
  const int disqualified = player(Side::Home, 3).Stats[kReplaySet].Disqualifications;
  EXPECT_EQ(disqualified, 1);

  p.session.narration.TechnicalOnCoach = 1;
  p.session.narration.TechnicalPlayer = 4;
  ZQINJURY::CheckTechnicalFoul(p);
  ZQINJURY::CheckTechnicalFoul(p);
  EXPECT_EQ(p.session.possession.CoachTechnicals[Side::Home], 2);
  bool gone = false;
  for (int i = 1; i <= p.session.narration.PbpLineCount; ++i) {
    const std::string& l = pbp::Line(p, i);
    if (l == "and he is done for the day!" || l == "and he's gone!") gone = true;
  }
  EXPECT_TRUE(gone);
  const int playerTechnicals = player(Side::Home, 4).Stats[kGameSet].Technicals;
  EXPECT_EQ(playerTechnicals, 0);
  // A third falls to the player.
  ZQINJURY::CheckTechnicalFoul(p);
  const int after = player(Side::Home, 4).Stats[kGameSet].Technicals;
  EXPECT_EQ(after, 1);
}

TEST_F(TechnicalTest, TheSixteenthSeasonTechnicalSuspends) {
  StatLine replay = player(Side::Home, 3).Stats[kReplaySet];
  replay.Technicals = 16;
  player(Side::Home, 3).Stats[kReplaySet] = replay;
  ZQINJURY::CheckTechnicalFoul(p);
  const int games = player(Side::Home, 3).SuspensionGames;
  EXPECT_EQ(games, 2);
  EXPECT_EQ(p.teamSlots.PlayerInactive[Side::Home][3], 1);
  EXPECT_EQ(p.session.game.OnCourt[Side::Home][3], 3);  // left for the lineups to fill
}

}  // namespace
