#include "narration/scoring_narrators.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "base/numtext.h"
#include "engine/booking/result_narration.h"
#include "engine/possession/incidents.h"
#include "narration/pbp_lines.h"
#include "narration/shot_narrators.h"
#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "support/builtin_phrase_table.h"
#include "support/draws.h"
#include "support/pbp_text.h"
#include "support/play_codes.h"

namespace {

using testing_draws::Roll;
using testing_draws::Script;

constexpr float kPhrase = 0.0f;  // the phrase-variant draw that gives the built-in wording

std::string Lines(const Program& p) { return testsupport::PbpText(p); }

// Visitors (side 1, Boston) on offense against the home side; player n holds court slot n.
std::unique_ptr<Program> ShotProgram() {
  auto pp = std::make_unique<Program>();
  Program& p = *pp;
  ZQLOAD::FillMissPhrases(p.phrases);
  ZQLOAD::FillDefaultPhrases(p.phrases);
  testsupport::UseBuiltInPhrasesForEveryVariant(p.phrases);
  p.settings.QXsetup.DescriptionUsage = 0;
  p.teamSlots.SlotTeam = {0, 11, 12};
  p.league.Teams[11].City = "Boston";
  p.league.Teams[11].Abbreviation = "BOS";
  p.league.Teams[12].City = "Chicago";
  p.league.Teams[12].ArenaName = "Chicago Stadium";
  p.league.LeagueRules.PeriodsPerGame = 4;
  p.league.LeagueRules.ShotClockSeconds = 24;
  static const char* kNames[3][6] = {
      {}, {"", "Adams", "Baker", "Clark", "Davis", "Evans"}, {"", "Nash", "Owens", "Price", "Quinn", "Reed"}};
  for (Side side : kSides) {
    for (int n = 1; n <= 5; ++n) {
      p.teamSlots.Player(side, n).FirstName = "Pat";
      p.teamSlots.Player(side, n).LastName = kNames[SideNumber(side)][n];
      p.teamSlots.Player(side, n).TeamNumber = static_cast<std::int16_t>(10 + SideNumber(side));
      p.session.game.OnCourt[side][n] = n;
      p.session.game.Energy[side][n] = 100;
    }
  }
  p.session.game.OffenseSide = Side::Visitor;
  p.session.game.DefenseSide = Side::Home;
  p.session.game.BallHandler = 3;
  p.session.game.Period = 1;
  p.session.game.GameClock = 3000;
  p.session.possession.BallHandlerSlot = 3;
  p.session.possession.BallDefender = 1;
  p.session.possession.BallDefenderName = "Nash";
  p.session.narration.BallHandlerName = "Clark";
  p.session.narration.FoulerName = "Reed";
  p.session.narration.SideName = {"Boston", "Chicago"};
  p.phrases.MonthNames[5] = "January";
  return pp;
}

StatLine& GameLine(Program& p, Side side, int player) {
  return p.teamSlots.Player(side, player).Stats[kGameSet];
}

TEST(MadeShotFinish, FouledThreeToldWithTheFoulAndASwish) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.settings.QXsetup.GameStatsInPbp = 1;
  p.session.game.OffenseCall = OffenseCall::Three;
  p.session.game.PlayResult = PlayResult::Made3Fouled;
  p.session.narration.SwishShot = 1;
  StatLine& game = GameLine(p, Side::Visitor, 3);
  game.FieldGoalsMade = 3;
  game.FieldGoalsAttempted = 5;
  game.ThreesMade = 1;
  game.ThreesAttempted = 2;
  game.FreeThrowsMade = 3;  // 10 points before the shot
  p.session.narration.PbpLineCount = 1;
  Script(p, {{2, 2}, {2, 20}, {2, 3}, {1, 3}, {7, 10}, {3, 10}, {1, 3}, {1, 5}, {1, 2}, {1, 5}});
  p.rng.script(0.99f);  // the side's three-point fraction
  Script(p, {{1, 5}, {1, 3}});
  ZQDESCRIPTIONS::NarrateMadeShotFinish(p);
  EXPECT_EQ(Lines(p), "he's fouled by Reed..\nswish! (13)\n");
  EXPECT_EQ(pbp::Event(p, 1), 11);
  EXPECT_EQ(pbp::Event(p, 2), 3);
  EXPECT_EQ(pbp::Sound(p, 2), 9);
  EXPECT_EQ(pbp::BallSlot(p, 3), 6);
  EXPECT_EQ(p.session.narration.FoulOnShotNarrated, 1);
  EXPECT_EQ(p.session.narration.ShotFoulerNamed, 1);
  EXPECT_EQ(p.session.narration.FoulWhistleMarked, 1);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(MadeShotFinish, GoaltendingOnTheMakeStopsBeforeTheNotes) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Inside;
  p.session.game.PlayResult = PlayResult::Made;
  p.session.narration.PbpLineCount = 1;
  Script(p, {{2, 2}, {2, 20}, {2, 3}, {1, 2000}, {1, 1}, {4, 10}, {2, 2}, {2, 5}, {1, 2}, {2, 2}});
  p.rng.script(kPhrase);
  Script(p, {{5, 10}});
  ZQDESCRIPTIONS::NarrateMadeShotFinish(p);
  EXPECT_EQ(
      Lines(p),
      "off the rim\nReed trapped it against the board\nthere's a whistle\ngoaltending called on Reed\n");
  EXPECT_EQ(p.session.narration.GoaltendingCalled, 1);
  EXPECT_EQ(pbp::Sound(p, 3), 2);
  EXPECT_EQ(pbp::Event(p, 4), 2);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(MadeShotFinish, LayupMakeIsNeverASwishAndNotesFollow) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Inside;
  p.session.game.PlayResult = PlayResult::Made;
  p.session.narration.PlainShotLine = 1;
  p.session.narration.SwishShot = 1;
  GameLine(p, Side::Visitor, 3).FieldGoalsAttempted = 7;  // 0 for 7 before this one
  p.session.booking.RunSide = Side::Home;
  p.session.booking.RunPoints = 10;
  p.session.booking.DroughtTimeBefore[Side::Visitor] = 2000;  // 3:20
  p.session.narration.PbpLineCount = 1;
  Script(p, {{2, 2},   {2, 20}, {2, 3},       {2, 2000}, {1, 1}, {95, 100}, {3, 10},  // "and in"
             {2, 15},  {2, 50},                                                       // no shout, no heave
             {1, 3},   {1, 5},  {1, 2},                           // crowd: not a home three
             {1, 10},                                             // first basket
             {2, 2},   {1, 4},  {10, 10},     {2, 2},    {1, 3},  // run ended, no crowd line
             {1, 10},                                             // season high: none
             {1, 900}, {1, 2},  {1800, 1800}, {1, 10}});          // drought
  ZQDESCRIPTIONS::NarrateMadeShotFinish(p);
  EXPECT_EQ(Lines(p),
            "and in\nClark finally gets one to go (1/8)\nends a 10-0 run by Chicago\n"
            "snaps a 3:20 scoreless run for Boston\n");
  EXPECT_EQ(p.session.narration.SwishShot, 0);
  EXPECT_EQ(pbp::Event(p, 1), 2);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(MadeShotNotes, PointsThisPeriodAndLastGameOncePerGame) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Outside;
  p.session.game.PlayResult = PlayResult::Made;
  PlayerRecord& shooter = p.teamSlots.Player(Side::Visitor, 3);
  shooter.LastGamePoints = 31;
  shooter.LastGameOpponent = "Detroit";
  shooter.PeriodPoints(1, kGameSet) = 10;
  GameLine(p, Side::Visitor, 3).FieldGoalsMade = 5;
  p.session.booking.StatPeriod = 1;
  for (int pass = 0; pass < 2; ++pass) {
    p.session.narration.PbpLineCount = 0;
    Script(p, {{2, 3}, {2, 5}, {2, 2}});                   // crowd
    if (pass == 0) Script(p, {{3, 10}, {1, 3}, {4, 10}});  // last game, torched
    Script(p, {{4, 10},                                    // period points
               {2, 2},
               {4, 4},
               {10, 10},
               {900, 900},
               {2, 2},
               {1800, 1800}});  // run, high, drought
    ZQDESCRIPTIONS::NarrateMadeShotNotes(p);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
    EXPECT_EQ(Lines(p), pass == 0 ? "he torched Detroit for 31 last game\n12 points this quarter for Clark!\n"
                                  : "12 points this quarter for Clark!\n");
  }
  EXPECT_EQ(p.session.narration.LastGameNoteTold[Side::Visitor][3], 1);
  EXPECT_EQ(p.session.narration.PeriodPointsNarrated, 1);
}

// The passer's last-game note names a passer whose stored surname is cut by its field in full.
TEST(MadeShotNotes, ThePassersLastGameByHisFullSurname) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Outside;
  p.session.game.PlayResult = PlayResult::Made;
  p.session.game.ShotAssisted = true;
  p.session.game.Assister = 2;
  p.session.coach.CutSurnames = {{"Abdul-Jabba", "Abdul-Jabbar"}};
  PlayerRecord& passer = p.teamSlots.Player(Side::Visitor, 2);
  passer.LastName = "Abdul-Jabba";
  passer.LastGameAssists = 8;
  passer.LastGameOpponent = "Detroit";
  GameLine(p, Side::Visitor, 2).Assists = 3;
  GameLine(p, Side::Visitor, 3).FieldGoalsMade = 5;
  Script(p, {{2, 3}, {2, 5}, {2, 2}});                                      // crowd
  Script(p, {{3, 3}, {1, 5}, {1, 3}, {6, 10}});                             // the passer's last game
  Script(p, {{2, 2}, {4, 4}, {10, 10}, {900, 900}, {2, 2}, {1800, 1800}});  // run, high, drought
  ZQDESCRIPTIONS::NarrateMadeShotNotes(p);
  EXPECT_EQ(Lines(p), "Abdul-Jabbar had 8 assists last game against Detroit\n");
  EXPECT_EQ(p.session.narration.AssisterName, "Abdul-Jabbar");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// The side's threes count its players at roster places 1..30 alone: not place 31, not a player of
// another team.
TEST(MadeShotNotes, TheSidesThreesCountItsRosterPlaces) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Three;
  p.session.game.PlayResult = PlayResult::Made3Fouled;  // no notes after the threes
  GameLine(p, Side::Visitor, 1).ThreesMade = 2;
  GameLine(p, Side::Visitor, 1).ThreesAttempted = 4;
  for (int place : {6, 30, 31}) {
    p.teamSlots.Player(Side::Visitor, place).TeamNumber = place == 6 ? 12 : 11;
    GameLine(p, Side::Visitor, place).ThreesMade = place == 30 ? 3 : 10;
    GameLine(p, Side::Visitor, place).ThreesAttempted = place == 30 ? 5 : 10;
  }
  Script(p, {{1, 3}, {1, 5}, {1, 2}});  // crowd
  Script(p, {{5, 5}});                  // the shooter's threes
  p.rng.script(testing_draws::Fraction(0.0f));
  Script(p, {{5, 5}, {1, 3}, {10, 10}});
  ZQDESCRIPTIONS::NarrateMadeShotNotes(p);
  EXPECT_EQ(Lines(p), "Boston is 6 for 10 from three\n");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(MissedShotFinish, FouledThreeToldWithTheFoul) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Three;
  p.session.game.PlayResult = PlayResult::Missed3Fouled;
  p.session.narration.PbpLineCount = 1;
  Script(p, {{1, 4}, {3, 3}, {1, 10}, {2, 2}, {8, 10}});
  ZQDESCRIPTIONS::NarrateMissedShotFinish(p);
  EXPECT_EQ(Lines(p), "Reed fouled him on the shot..\nthe shot doesn't fall\n");
  EXPECT_EQ(pbp::Event(p, 1), 11);
  EXPECT_EQ(pbp::Sound(p, 2), 7);
  EXPECT_EQ(pbp::BallSlot(p, 3), 6);
  EXPECT_EQ(p.session.narration.FoulOnShotNarrated, 1);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(MissedShotFinish, AirBallWithoutRimSoundAndGoodDefense) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Outside;
  p.session.game.PlayResult = PlayResult::Missed;
  p.teamSlots.Player(Side::Visitor, 3).OutsideRating = 3;
  p.teamSlots.Player(Side::Visitor, 3).SportsmanshipRating = 9;
  p.teamSlots.Player(Side::Home, 1).ManDefense = 9;
  p.session.narration.PbpLineCount = 1;
  Script(p, {{2, 2},
             {1, 20},  // spacer
             {5, 10},
             {7, 10},  // "no good"
             {1, 5},
             {5, 10},
             {10, 10},
             {10, 10},
             {29, 29},
             {3, 3},
             {10, 10}});  // air ball
  p.rng.script(kPhrase);
  Script(p, {{1, 10}, {6, 6}});
  p.rng.script(kPhrase);
  Script(p, {{29, 29}, {2, 5}, {3, 3}, {2, 5}, {3, 3}, {1, 5}, {2, 4}, {6, 7}, {1, 5}, {1, 20}});
  ZQDESCRIPTIONS::NarrateMissedShotFinish(p);
  EXPECT_EQ(Lines(p), "..\nair ball\nthat was an ugly looking shot\ntough D by Nash\n");
  EXPECT_EQ(p.session.narration.AirBall, 1);
  EXPECT_EQ(pbp::Sound(p, 2), 0);
  EXPECT_EQ(pbp::BallSlot(p, 4), 6);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(ShortShotPhrases, GoAheadTyingSpinAndStuckBall) {
  struct Case {
    int clock;
    std::string lines;
  };
  for (const Case& c : {Case{15, "for the lead\n..\n"}, Case{14, "for the win\n"}}) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.session.game.GameClock = c.clock;
    if (c.clock >= 15) {
      p.rng.script(kPhrase);
    } else {
      Script(p, {{1, 10}});
    }
    ZQDESCRIPTIONS::NarrateGoAheadShot(p);
    EXPECT_EQ(Lines(p), c.lines);
  }
  auto pp = ShotProgram();
  Program& p = *pp;
  Script(p, {{2, 10}, {3, 10}, {1, 20}, {5, 10}});
  ZQDESCRIPTIONS::NarrateTyingShot(p);
  ZQDESCRIPTIONS::NarrateSpinMove(p);
  ZQDESCRIPTIONS::NarrateSpinMove(p);  // once per step
  pbp::NextLine(p);
  ZQDESCRIPTIONS::NarrateBallStuckOnRim(p);
  EXPECT_EQ(Lines(p),
            "to tie it up\n..\npivots\nno rebound on that shot\n"
            "it's pinned between the rim and backboard!\n");
  EXPECT_EQ(pbp::Sound(p, 5), 2);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(ShortShotPhrases, ToughShotAndLayup) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.possession.TwoPointChance = 350;
  p.session.possession.BallCoverage = 3;
  Script(p, {{351, 400}, {1, 3}});
  p.rng.script(kPhrase);
  ZQDESCRIPTIONS::NarrateToughShot(p);
  EXPECT_EQ(Lines(p), "tough shot\n");
  p.settings.QXsetup.PbpStyle = 1;
  ZQDESCRIPTIONS::NarrateToughShot(p);  // short style: nothing, flag kept
  EXPECT_EQ(p.session.narration.ToughShotNarrated, 1);
  EXPECT_EQ(p.session.narration.PbpLineCount, 1);

  p.teamSlots.Player(Side::Visitor, 3).HeightFeet = 5;
  p.teamSlots.Player(Side::Visitor, 3).HeightInches = 9;
  p.session.narration.AlleyOop = 1;
  Script(p, {{2, 10}, {1, 5}, {5, 5}, {1, 30}});
  ZQDESCRIPTIONS::NarrateLayup(p);  // no scoop after an alley-oop
  EXPECT_EQ(pbp::CurrentLine(p), "Clark lays it up");
  p.session.narration.AlleyOop = 0;
  Script(p, {{2, 10}, {1, 5}, {5, 5}, {2, 30}, {4, 10}});
  ZQDESCRIPTIONS::NarrateLayup(p);
  EXPECT_EQ(pbp::CurrentLine(p), "Clark underhands it");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(BuzzerBeater, HighlightOnlyWhenTheBasketPutsTheOffenseAhead) {
  struct Case {
    int period, offense, defense;
    std::string result;
    bool highlight;
  };
  for (const Case& c : {Case{4, 80, 80, "G", true}, Case{4, 82, 80, "G", false}, Case{4, 77, 80, "G3", false},
                        Case{5, 78, 80, "G3F", true}, Case{3, 80, 80, "G", false}}) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.session.game.Period = static_cast<std::int16_t>(c.period);
    p.session.game.Score = {static_cast<std::int16_t>(c.offense), static_cast<std::int16_t>(c.defense)};
    p.session.game.PlayResult = Result(c.result);
    p.session.game.OffenseCall = OffenseCall::Inside;
    p.session.game.CurrentMonthOrder = 5;
    p.session.game.CurrentDay = 5;
    Script(p, {{4, 10}});
    ZQDESCRIPTIONS::NarrateBuzzerBeater(p, 4);
    EXPECT_EQ(Lines(p), "at the buzzer\n");
    EXPECT_EQ(p.session.narration.BuzzerNarrated, 1);
    EXPECT_EQ(pbp::Sound(p, 1), 22);
    EXPECT_EQ(p.session.postgame.PlayHighlightText, c.highlight ? " Buzzer Beater!" : "") << c.offense;
    if (c.highlight) {
      EXPECT_EQ(p.session.postgame.HighlightDate, "Jan  5 ");
      EXPECT_EQ(p.session.postgame.HighlightSubject, "BOS Pat Davis");
    }
  }
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::OffensiveRebound;
  ZQDESCRIPTIONS::NarrateBuzzerBeater(p, 3);
  EXPECT_EQ(p.session.narration.PbpLineCount, 0);
  EXPECT_EQ(p.session.narration.BuzzerNarrated, 0);
}

TEST(BasketInterference, WavedOffWithTheDefensesBall) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.settings.QXsetup.GameStatsInPbp = 1;
  p.session.game.PlayResult = PlayResult::MissedFouled;
  GameLine(p, Side::Visitor, 3).FieldGoalsMade = 5;
  p.session.game.ShotClock = 30;
  p.session.narration.PbpLineCount = 1;
  Script(p, {{7, 10}, {5, 10}});
  p.rng.script(kPhrase);
  Script(p, {{1, 2}, {1, 5}, {1, 3}, {4, 10}, {2, 10}});
  ZQDESCRIPTIONS::NarrateBasketInterferenceCall(p);
  EXPECT_EQ(Lines(p),
            "off the rim\nand in (12)\nthere's a whistle\nClark is called for basket interference\n"
            "no basket\nChicago ball\n");
  EXPECT_EQ(pbp::Event(p, 2), 2);
  EXPECT_EQ(pbp::Sound(p, 3), 2);
  EXPECT_EQ(pbp::Side(p, 6), 2);
  EXPECT_EQ(p.session.game.ShotClock, 30);  // the shot's narrator returns the full shot clock
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// Every shot narrator that calls basket interference returns the full shot clock, which the booking
// sets; the narration itself leaves the clock alone.
TEST(BasketInterference, TheShotsNarratorReturnsTheFullShotClock) {
  struct Case {
    OffenseCall call;
    PlayResult result;
  };
  for (const Case& c :
       {Case{OffenseCall::Three, PlayResult::Missed3}, Case{OffenseCall::Inside, PlayResult::Missed},
        Case{OffenseCall::Outside, PlayResult::Missed}, Case{OffenseCall::Drive, PlayResult::Missed}}) {
    int calls = 0;
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      auto pp = ShotProgram();
      Program& p = *pp;
      p.rng.seed(seed);
      p.session.game.OffenseCall = c.call;
      p.session.game.PlayResult = c.result;
      p.session.game.GameClock = 3000;
      p.session.game.ShotClock = 30;
      p.session.booking.BasketInterference = 1;
      ZQDESCRIPTIONS::ShotFacts facts;
      if (c.call == OffenseCall::Three) facts = ZQDESCRIPTIONS::NarrateThreePointShot(p);
      if (c.call == OffenseCall::Inside) facts = ZQDESCRIPTIONS::NarrateInsideShot(p);
      if (c.call == OffenseCall::Outside) facts = ZQDESCRIPTIONS::NarrateOutsideShot(p);
      if (c.call == OffenseCall::Drive) facts = ZQDESCRIPTIONS::NarrateDriveShot(p);
      const bool called = Lines(p).find("basket interference") != std::string::npos;
      EXPECT_EQ(facts.shotClockRefill, called) << seed;
      EXPECT_EQ(p.session.game.ShotClock, 30);
      booking::ApplyShotFacts(p, facts);
      EXPECT_EQ(p.session.game.ShotClock, called ? 240 : 30) << seed;
      calls += called ? 1 : 0;
    }
    EXPECT_GE(calls, 1) << OffenseCallCode(c.call);
  }
}

TEST(ThreePointShot, ShortStyle) {
  struct Case {
    std::string result;
    bool blocked;
    std::string lines;
  };
  for (const Case& c : {Case{"G3F", false, "Clark scores a three\nand he's fouled by Reed\n"},
                        Case{"M3", true, "Owens blocks three by Clark\n"},
                        Case{"M3F", false, "Clark misses a three\nbut he's fouled by Reed\n"}}) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.settings.QXsetup.PbpStyle = 1;
    p.session.game.PlayResult = Result(c.result);
    p.session.possession.ShotBlocked = c.blocked;
    p.session.narration.ShotBlockerName = "Owens";
    p.session.narration.DeepThreeCalled = 1;
    booking::ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateThreePointShot(p));
    EXPECT_EQ(Lines(p), c.lines);
    EXPECT_EQ(p.session.narration.DeepThreeCalled, 0);
    EXPECT_EQ(pbp::Event(p, 1), 0);
  }
}

// The shooting line of a three names the shooter, except where an unassisted shot follows two lines
// or the shot comes on the line the ball was brought up on to the shooter: there the phrase is drawn
// again and told alone. The draws of the shot's lines are scripted; the rest come from the generator.
TEST(ThreePointShot, ShootingLineNamesTheShooterUnlessItFollowsOtherLines) {
  struct Case {
    const char* what;
    int assister;
    int linesBefore;
    bool broughtUpToHim;
    int phraseDraws;
    const char* line;
  };
  const Case cases[] = {
      {"assisted after two lines", 2, 2, false, 1, "Clark fires a three"},
      {"unassisted after one line", 0, 1, false, 1, "Clark fires a three"},
      {"unassisted after two lines", 0, 2, false, 2, "fires a three"},
      {"on the bring-up line", 2, 0, true, 2, "fires a three"},
      {"unassisted after two lines, on the bring-up line", 0, 2, true, 3, "fires a three"},
  };
  for (const Case& c : cases) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.rng.seed(7);
    p.session.game.OffenseCall = OffenseCall::Three;
    p.session.game.PlayResult = PlayResult::Missed3;
    p.session.booking.ShotStuck = 1;
    p.session.game.Assister = c.assister;
    for (int i = 0; i < c.linesBefore; ++i) pbp::NewLine(p, "before");
    if (c.broughtUpToHim) {
      p.session.narration.BringUpLine = c.linesBefore + 1;
      pbp::SetBallSlot(p, c.linesBefore + 2, 3);
    }
    for (int i = 0; i < c.phraseDraws; ++i) p.rng.script(Roll(1, 100));  // the built-in wording
    Script(p, {{2, 20}, {1, 4}, {1, 5}, {2, 2}, {1, 3}, {1, 200}, {2, 20}, {2, 7}});
    ZQDESCRIPTIONS::NarrateThreePointShot(p);
    EXPECT_EQ(pbp::Line(p, c.linesBefore + 1), c.line) << c.what;
    EXPECT_EQ(p.rng.scriptedLeft(), 0u) << c.what;
  }
}

// A buzzer-beating three after a pass: the highlight names the shooter, not the passer.
TEST(ThreePointShot, BuzzerBeaterAfterAPassNamesTheShooter) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Three;
  p.session.game.PlayResult = PlayResult::Made3;
  p.session.game.Period = 4;
  p.session.game.Score = {80, 82};
  p.session.game.GameClock = 8;
  p.session.game.PlayTimeUsed = 8;
  p.session.game.Assister = 2;
  p.session.game.ShotAssisted = true;
  p.session.game.CurrentMonthOrder = 5;
  p.session.game.CurrentDay = 5;
  p.teamSlots.Player(Side::Visitor, 3).ThreeRating = 5;
  GameLine(p, Side::Visitor, 3).FieldGoalsMade = 1;
  p.session.narration.PbpLineCount = 1;
  p.rng.script(kPhrase);
  Script(p, {{2, 20}, {2, 4},   {1, 5}, {2, 2},    {1, 3}, {1, 200},   {2, 20}, {2, 7},  // shot lines
             {4, 10},                                                                    // buzzer
             {2, 2},  {3, 3},   {5, 5}, {2, 10},                                         // prayer
             {9, 9},  {10, 10}, {2, 2}, {3, 3},    {2, 2}, {5, 5},     {2, 2},  {3, 3},  // swish, hot
             {2, 2},  {2, 20},  {2, 3}, {2, 2000}, {1, 1}, {100, 100}, {4, 10},          // "good"
             {2, 15}, {2, 50},                                                           // shout, heave
             {1, 3},  {1, 5},   {1, 2}, {5, 5}});                                        // crowd, threes
  p.rng.script(0.99f);
  Script(p, {{5, 5},
             {3, 3},  // side's threes
             {3, 3},
             {5, 5},
             {3, 3},  // passer's last game
             {2, 2},
             {4, 4},
             {10, 10},
             {900, 900},
             {2, 2},
             {1800, 1800},  // run, high, drought
             {3, 3},
             {3, 3},  // hot game
             {5, 5},
             {2, 20},
             {2, 30},
             {4, 4},
             {4, 4}});  // begging, veteran
  booking::ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateThreePointShot(p));
  EXPECT_EQ(Lines(p), "\nClark fires a three\nat the buzzer\n..\ngood\n");
  EXPECT_EQ(pbp::BallSlot(p, 1), 3);
  EXPECT_EQ(pbp::BallSlot(p, 3), 6);
  EXPECT_EQ(pbp::Event(p, 5), 3);
  EXPECT_EQ(p.session.postgame.HighlightSubject, "BOS Pat Clark");
  EXPECT_EQ(p.session.postgame.PlayHighlightText, " Buzzer Beater!");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(Dunk, BlockedDunkIsPlainAndMissedDunkLines) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Missed;
  p.session.possession.ShotBlocked = true;
  Script(p, {{3, 5}, {2, 10}});
  ZQDESCRIPTIONS::NarrateDunk(p);
  EXPECT_EQ(Lines(p), "Clark goes up for the dunk\n");
  EXPECT_EQ(p.session.narration.DunkLine, 0);
  p.session.possession.ShotBlocked = false;
  Script(p, {{3, 20}, {1, 100}});
  ZQDESCRIPTIONS::NarrateMissedDunk(p);
  EXPECT_EQ(Lines(p), "Clark goes up for the dunk\nhe blew the dunk!\nhigh off the rim\n");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(Dunk, HomeNicknameSlamAndAlleyOopFinish) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.OffenseSide = Side::Home;
  p.session.game.DefenseSide = Side::Visitor;
  p.session.narration.BallHandlerName = "Price";
  p.teamSlots.PlayerNicknames[Side::Home][3] = "The Rocket";
  p.session.game.PlayResult = PlayResult::Made;
  p.session.narration.LobNarrated = 1;
  Script(p, {{2, 5}});
  p.rng.script(kPhrase);
  Script(p, {{2, 10},
             {1, 10},
             {2, 10},
             {2, 4},
             {1, 5},  // slams it down; nickname
             {2, 3},
             {10, 20},
             {2, 3},  // " jams it through! "
             {1, 3},  // favourite: none
             {1, 3},
             {3, 15}});  // alley-oop finish
  ZQDESCRIPTIONS::NarrateDunk(p);
  EXPECT_EQ(Lines(p), "The Rocket with a rim rattler!\n");
  EXPECT_EQ(p.session.narration.DunkLine, 1);
  EXPECT_EQ(pbp::BallSlot(p, 2), 6);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(Assist, LineWithTheGameCountAndWhenNoneIsTold) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.narration.ShooterHasBall = 1;
  p.settings.QXsetup.GameStatsInPbp = 1;
  p.session.game.OffenseCall = OffenseCall::Outside;
  p.session.game.Assister = 2;
  GameLine(p, Side::Visitor, 2).Assists = 4;
  p.teamSlots.Player(Side::Visitor, 2).PassingRating = 5;
  Script(p, {{3, 3}, {3, 3}, {2, 10}});
  p.rng.script(kPhrase);
  Script(p, {{1, 3}, {1, 7}});
  ZQDESCRIPTIONS::NarrateAssist(p);
  EXPECT_EQ(Lines(p), "assisted by Baker (5)\n");
  EXPECT_EQ(pbp::Event(p, 1), 4);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);

  // No assister, the shooter himself, or a play call that did not leave the shooter with the ball.
  struct Case {
    int assister, shooterHasBall;
  };
  for (const Case& c : {Case{0, 1}, Case{3, 1}, Case{2, 0}}) {
    auto qq = ShotProgram();
    Program& q = *qq;
    q.session.game.Assister = c.assister;
    q.session.narration.ShooterHasBall = c.shooterHasBall;
    ZQDESCRIPTIONS::NarrateAssist(q);
    EXPECT_EQ(q.session.narration.PbpLineCount, 0) << c.assister << " " << c.shooterHasBall;
    EXPECT_EQ(q.rng.draws(), 0u);
  }
  auto qq = ShotProgram();
  Program& q = *qq;
  q.session.narration.ShooterHasBall = 1;
  q.settings.QXsetup.PbpStyle = 1;
  q.session.game.Assister = 2;
  q.teamSlots.Player(Side::Visitor, 2).UseFirstName = 1;
  Script(q, {{2, 3}});
  ZQDESCRIPTIONS::NarrateAssist(q);
  EXPECT_EQ(Lines(q), "assisted by Pat\n");
  EXPECT_EQ(pbp::Event(q, 1), 0);
}

// A passer whose stored surname is cut by its field is named by the full surname.
TEST(Assist, ACutSurnameIsToldInFull) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.narration.ShooterHasBall = 1;
  p.session.game.OffenseCall = OffenseCall::Outside;
  p.session.game.Assister = 2;
  p.session.coach.CutSurnames = {{"Abdul-Jabba", "Abdul-Jabbar"}};
  p.teamSlots.Player(Side::Visitor, 2).LastName = "Abdul-Jabba";
  p.teamSlots.Player(Side::Visitor, 2).PassingRating = 5;
  Script(p, {{3, 3}, {3, 3}, {5, 10}});
  p.rng.script(kPhrase);
  Script(p, {{1, 3}, {1, 7}});
  ZQDESCRIPTIONS::NarrateAssist(p);
  EXPECT_EQ(Lines(p), "Abdul-Jabbar gets the assist\n");
  EXPECT_EQ(p.session.narration.AssisterName, "Abdul-Jabbar");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

}  // namespace

namespace {

// Seeded two-point and three-point shots of every kind: each line the narration leaves is told.
TEST(ShotNarration, SeededShotsLeaveNoEmptyLine) {
  static constexpr OffenseCall kCalls[] = {OffenseCall::Inside, OffenseCall::Outside, OffenseCall::Drive,
                                           OffenseCall::Fastbreak};
  static const char* kResults[] = {"G", "M", "GF", "MF"};
  int shots = 0;
  for (int seed = 1; seed <= 400; ++seed) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.rng.seed(static_cast<std::uint32_t>(seed));
    for (int n = 1; n <= 5; ++n) {
      PlayerRecord& player = p.teamSlots.Player(Side::Visitor, n);
      player.OutsideRating = 6;
      player.ThreeRating = 6;
      player.DunkRating = 8;
      player.HeightFeet = 6;
      player.HeightInches = 8;
      player.BaseYear = 2016;
    }
    p.session.game.OffenseCall = kCalls[seed % 4];
    p.session.game.PlayResult = Result(kResults[(seed / 4) % 4]);
    if (seed % 10 == 0) {
      p.session.game.OffenseCall = OffenseCall::Three;
      p.session.game.PlayResult = seed % 20 == 0    ? PlayResult::Made3
                                  : seed % 30 == 0  ? PlayResult::Made3Fouled
                                  : seed % 40 == 10 ? PlayResult::Missed3Fouled
                                                    : PlayResult::Missed3;
    }
    p.session.game.GameClock = 3000;
    p.session.possession.TwoPointChance = 450;
    p.session.game.ShotClock = 100;
    ZQDESCRIPTIONS::ShotFacts facts;
    if (p.session.game.OffenseCall == OffenseCall::Three) {
      facts = ZQDESCRIPTIONS::NarrateThreePointShot(p);
    } else {
      if (p.session.game.OffenseCall == OffenseCall::Inside) facts = ZQDESCRIPTIONS::NarrateInsideShot(p);
      if (p.session.game.OffenseCall == OffenseCall::Outside) facts = ZQDESCRIPTIONS::NarrateOutsideShot(p);
      if (p.session.game.OffenseCall == OffenseCall::Drive) facts = ZQDESCRIPTIONS::NarrateDriveShot(p);
      if (p.session.game.OffenseCall == OffenseCall::Fastbreak)
        facts = ZQDESCRIPTIONS::NarrateFastbreakShot(p);
    }
    // The narration decides the dunk and leaves the game to the booking.
    EXPECT_FALSE(p.session.booking.DunkShot);
    EXPECT_EQ(p.session.game.ShotClock, 100);
    booking::ApplyShotFacts(p, facts);
    EXPECT_EQ(p.session.booking.DunkShot, facts.dunk.value_or(false));
    ++shots;
    const int count = pbp::ShownLineCount(p);
    ASSERT_GE(count, 1);
    for (int line = 1; line <= count; ++line) {
      EXPECT_FALSE(numtext::Trim(pbp::Line(p, line)).empty())
          << "seed " << seed << " " << OffenseCallCode(p.session.game.OffenseCall) << " "
          << PlayResultCode(p.session.game.PlayResult) << " line " << line << "\n"
          << Lines(p);
    }
  }
  EXPECT_EQ(shots, 400);
}

}  // namespace

namespace {

TEST(CallCommentary, QuestionableCallAndItsSilences) {
  auto pp = ShotProgram();
  Program& p = *pp;
  Script(p, {{2, 10}, {1, 20}});
  ZQDESCRIPTIONS::NarrateQuestionableCall(p);
  EXPECT_EQ(Lines(p), "very weak call\nlet them play ref!\n");
  EXPECT_EQ(p.session.narration.ReactionToCall, 1);
  for (int c = 0; c < 3; ++c) {
    auto qq = ShotProgram();
    Program& q = *qq;
    if (c == 0) q.session.narration.PumpFake = 1;
    if (c == 1) q.session.possession.BallCoverage = 6;
    if (c == 2) q.settings.QXsetup.PbpStyle = 1;
    ZQDESCRIPTIONS::NarrateQuestionableCall(q);
    EXPECT_EQ(q.session.narration.PbpLineCount, 0);
    EXPECT_EQ(q.session.narration.ReactionToCall, 0);
  }
}

TEST(CallCommentary, FoulerReactsAndMayDrawTheTechnical) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.Period = 4;
  p.session.game.PlayResult = PlayResult::MissedFouled;
  p.session.game.Fouler = 5;
  p.teamSlots.Player(Side::Home, 5).SportsmanshipRating = 0;
  Script(p, {{5, 10},
             {4, 4},  // no damping in the fourth period
             {2, 3},  // the player, not the coach
             {1, 5},
             {1, 10},
             {1, 10}});  // he reacts
  p.rng.script(kPhrase);
  Script(p, {{2, 10}, {1, 10}, {2, 10}, {1, 3}, {1, 2}});
  p.rng.script(kPhrase);
  Script(p, {{1, 10}, {2, 10}});
  ZQDESCRIPTIONS::NarrateReactionToCall(p);
  EXPECT_EQ(Lines(p), "Reed throws his arm up in disgust\nbig surprise there!\n");
  EXPECT_EQ(p.session.narration.TechnicalSide, Side::Home);
  EXPECT_EQ(p.session.narration.TechnicalPlayer, 5);
  EXPECT_EQ(p.session.narration.TechnicalOnCoach, 0);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);

  // Early in the game most reactions are damped; a held ball never gets one.
  auto qq = ShotProgram();
  Program& q = *qq;
  q.session.game.PlayResult = PlayResult::Missed;
  Script(q, {{9, 10}, {2, 4}});
  ZQDESCRIPTIONS::NarrateReactionToCall(q);
  EXPECT_EQ(q.session.narration.TechnicalSide, std::nullopt);
  EXPECT_EQ(q.rng.scriptedLeft(), 0u);
}

// A reaction may send the technical to the coach only while he has drawn at most one in this game: the
// two the technical-foul check charged him with are seen by the next reaction.
TEST(CallCommentary, ACoachWithTwoTechnicalsDrawsNoMore) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.league.Teams[12].Coach = "Jackson";
  p.session.game.Period = 4;
  p.session.game.PlayResult = PlayResult::MissedFouled;
  p.session.game.Fouler = 5;
  const int tries[] = {1, 1, 0};  // the coach draws the first two and is then done
  for (int expected : tries) {
    // No damping, the coach's draw, and no reaction of the player.
    Script(p, {{5, 10}, {4, 4}, {1, 3}, {2, 5}, {1, 10}, {1, 10}});
    ZQDESCRIPTIONS::NarrateReactionToCall(p);
    ASSERT_EQ(p.rng.scriptedLeft(), 0u);
    EXPECT_EQ(p.session.narration.TechnicalOnCoach, expected);
    ZQINJURY::CheckTechnicalFoul(p);
    p.session.game.OffenseSide = Side::Visitor;
    p.session.game.DefenseSide = Side::Home;
  }
  EXPECT_EQ(p.session.possession.CoachTechnicals[Side::Home], 2);
  EXPECT_EQ(+GameLine(p, Side::Home, 5).Technicals, 1);
}

TEST(CallCommentary, BeggingForACall) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Missed;
  p.teamSlots.Player(Side::Visitor, 3).SportsmanshipRating = 1;
  p.session.narration.PbpLineCount = 1;
  Script(p, {{3, 10}, {1, 5}, {3, 3}, {1, 3}, {2, 5}, {2, 10}, {1, 100}});
  ZQDESCRIPTIONS::NarrateBeggingForCall(p);
  // The plea rewrites the current line, which the surprise line has moved on.
  EXPECT_EQ(Lines(p), "Clark wants a whistle\nClark is whining for a call\nthe ref told him to zip it!\n");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

}  // namespace

namespace {

TEST(ShootingFoul, ToldOnceAndTheShortAndOneForm) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::MadeFouled;
  p.session.narration.FoulOnShotNarrated = 1;
  p.session.narration.HardFoul = 1;
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarrateShootingFoul(p));  // a finish already told the foul
  EXPECT_EQ(p.session.narration.PbpLineCount, 0);
  EXPECT_EQ(p.session.narration.HardFoul, 1);

  auto qq = ShotProgram();
  Program& q = *qq;
  q.settings.QXsetup.GameStatsInPbp = 1;
  q.session.game.PlayResult = PlayResult::Made3Fouled;
  StatLine& game = GameLine(q, Side::Visitor, 3);
  game.FieldGoalsMade = 7;
  game.ThreesMade = 1;
  game.FreeThrowsMade = 4;
  q.session.narration.PbpLineCount = 1;
  Script(q, {{31, 100},
             {10, 10},  // no hard-foul tests
             {1, 10},
             {9, 10}});  // the short form
  booking::ApplyBallDefender(q, ZQDESCRIPTIONS::NarrateShootingFoul(q));
  EXPECT_EQ(Lines(q), "count it and he's fouled by Reed! (22)\n");
  EXPECT_EQ(pbp::Event(q, 1), 0);
  EXPECT_EQ(q.session.narration.FoulWhistleMarked, 0);
  EXPECT_EQ(q.rng.scriptedLeft(), 0u);
}

TEST(ShootingFoul, HardFoulOnAMissWithTheWhistleAndTheHomeCrowd) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::MissedFouled;
  p.session.game.OffenseCall = OffenseCall::Outside;
  p.session.game.Fouler = 5;
  p.session.coach.ActiveMatchups[Side::Home][3] = 5;  // Reed guards the shooter's court slot
  p.teamSlots.Player(Side::Home, 5).SportsmanshipRating = 9;
  Script(p, {{1, 100}, {1, 50}, {8, 8}, {8, 8}, {2, 3}});
  p.rng.script(0.0f);
  p.rng.script(0.0f);
  Script(p, {{2, 50}, {5, 10}});
  p.rng.script(kPhrase);
  Script(p, {{2, 3}, {2, 20}, {2, 5}, {3, 10}, {2, 10}, {2, 100}, {2, 7}});
  // A hard foul gets no questionable-call line nor crowd line; their draws are made all the same.
  Script(p, {{1, 100}, {1, 10}, {1, 10}, {1, 5}, {1, 2}});
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarrateShootingFoul(p));
  EXPECT_EQ(Lines(p), "Reed hammered Clark\n");
  EXPECT_EQ(p.session.narration.HardFoul, 1);
  EXPECT_EQ(p.session.possession.BallDefender, 5);
  EXPECT_EQ(p.session.possession.BallDefenderName, "Reed");
  EXPECT_EQ(pbp::Event(p, 1), 11);
  EXPECT_EQ(pbp::Sound(p, 1), 2);
  EXPECT_EQ(p.session.narration.FoulWhistleMarked, 1);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// A fouled shot of every kind: when the hard-foul decision looks for the shooter's defender, the
// booking puts him and his name into the game (seeded plays; some of them look).
TEST(ShootingFoul, TheDefenderTheHardFoulDecisionFindsReachesTheGame) {
  const std::pair<OffenseCall, PlayResult> shots[] = {
      {OffenseCall::Inside, PlayResult::MissedFouled}, {OffenseCall::Outside, PlayResult::MadeFouled},
      {OffenseCall::Drive, PlayResult::MissedFouled},  {OffenseCall::Fastbreak, PlayResult::MissedFouled},
      {OffenseCall::Three, PlayResult::Missed3Fouled},
  };
  for (const auto& [call, result] : shots) {
    int found = 0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      auto pp = ShotProgram();
      Program& p = *pp;
      p.rng.seed(seed);
      p.session.game.OffenseCall = call;
      p.session.game.PlayResult = result;
      p.session.game.ShotClock = 100;
      p.session.game.Fouler = 5;
      p.session.coach.ActiveMatchups[Side::Home][3] = 4;  // Quinn guards the shooter's court slot
      ZQDESCRIPTIONS::ShotFacts facts;
      if (call == OffenseCall::Inside) facts = ZQDESCRIPTIONS::NarrateInsideShot(p);
      if (call == OffenseCall::Outside) facts = ZQDESCRIPTIONS::NarrateOutsideShot(p);
      if (call == OffenseCall::Drive) facts = ZQDESCRIPTIONS::NarrateDriveShot(p);
      if (call == OffenseCall::Fastbreak) facts = ZQDESCRIPTIONS::NarrateFastbreakShot(p);
      if (call == OffenseCall::Three) facts = ZQDESCRIPTIONS::NarrateThreePointShot(p);
      booking::ApplyShotFacts(p, facts);
      const PossessionState& s = p.session.possession;
      if (s.BallDefender == 1) {
        EXPECT_EQ(s.BallDefenderName, "Nash");
        continue;
      }
      ++found;
      EXPECT_EQ(s.BallDefender, 4) << seed;
      EXPECT_EQ(s.BallDefenderName, "Quinn") << seed;
    }
    EXPECT_GT(found, 0) << OffenseCallCode(call);
  }
}

TEST(ShootingFoul, AvoidingFoulsKeepsAHardFoulOnlyOnATen) {
  for (int last : {9, 10}) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.session.game.Fouler = 5;
    p.session.coach.ActiveMatchups[Side::Home][3] = 5;
    p.session.possession.NoFouls[Side::Home] = 1;
    p.teamSlots.Player(Side::Home, 5).SportsmanshipRating = 9;
    Script(p, {{1, 100}, {1, 50}, {8, 8}, {8, 8}, {2, 3}});
    p.rng.script(0.0f);
    p.rng.script(0.0f);
    Script(p, {{2, 50}, {last, 10}});
    booking::ApplyBallDefender(p, ZQDESCRIPTIONS::DecideHardFoul(p));
    EXPECT_EQ(p.session.narration.HardFoul, last == 10 ? 1 : 0);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  }
}

}  // namespace

namespace {

TEST(FreeThrow, ShortStyleOneLinePerShot) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.settings.QXsetup.PbpStyle = 1;
  p.session.game.PlayResult = PlayResult::FreeThrowMade;
  p.session.booking.FreeThrowsAwarded = 2;
  Script(p, {{1, 0}, {600, 600}, {4, 4}, {1, 2}});  // no season attempts: RandomNumber(0); swish by the last
  p.session.booking.FreeThrowsTaken = ZQDESCRIPTIONS::NarrateFreeThrow(p);
  EXPECT_EQ(Lines(p), "Clark makes the free throw\n");
  EXPECT_EQ(pbp::Sound(p, 1), 9);
  EXPECT_EQ(pbp::BallSlot(p, 2), 6);
  EXPECT_EQ(p.session.booking.FreeThrowsTaken, 0);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(FreeThrow, FirstOfTwoWithTheSeasonMarkAndTheGamePoints) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.settings.QXsetup.GameStatsInPbp = 1;
  p.session.game.PlayResult = PlayResult::FreeThrowMade;
  p.session.game.OffenseCall = OffenseCall::Shoot2;
  p.session.booking.FreeThrowsAwarded = 2;
  PlayerRecord& shooter = p.teamSlots.Player(Side::Visitor, 3);
  shooter.Stats[kReplaySet].FreeThrowsAttempted = 40;
  shooter.Stats[kReplaySet].FreeThrowsMade = 30;
  GameLine(p, Side::Visitor, 3).FieldGoalsMade = 3;
  GameLine(p, Side::Visitor, 3).FreeThrowsMade = 1;  // 7 points
  GameLine(p, Side::Visitor, 3).FreeThrowsAttempted = 2;
  Script(p, {{1, 750},
             {600, 600},
             {1, 4},
             {2, 2},    // no swish
             {2, 2}});  // no approach
  p.rng.script(0.99f);  // no teammate at the line
  Script(p, {{1, 500},  //
             {1, 3},
             {1, 20},
             {3, 10}});  // the season mark
  p.rng.script(kPhrase);
  Script(p, {{1, 2},
             {4, 10},   // "shoots the first"
             {1, 3},    // the underhanded draw, made for a shooter off the list too
             {5, 10},   // the draw of an intentional miss, made on every attempt
             {19, 50},  // "good"
             {2, 200},
             {1, 10}});  // no lane violation, no streak
  const int taken = ZQDESCRIPTIONS::NarrateFreeThrow(p);
  EXPECT_EQ(p.session.booking.FreeThrowsTaken, 0);  // the booking keeps the count the narration returns
  p.session.booking.FreeThrowsTaken = taken;
  EXPECT_EQ(Lines(p), "shooting .750 on the season\nClark shoots the first\ngood (8)\n");
  EXPECT_EQ(pbp::Event(p, 3), 1);
  EXPECT_EQ(pbp::Sound(p, 2), 7);
  EXPECT_EQ(pbp::BallSlot(p, 3), 6);
  EXPECT_EQ(pbp::BallSlot(p, 2), 3);
  EXPECT_EQ(p.session.booking.FreeThrowsTaken, 1);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(FreeThrow, MissFoldedIntoTheShotLineThenALaneViolationByTheDefense) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::FreeThrowMissed;
  p.session.game.OffenseCall = OffenseCall::Shoot2;
  p.session.booking.FreeThrowsAwarded = 2;
  p.session.booking.FreeThrowsTaken = 1;
  Script(p, {{2, 2}});
  p.rng.script(0.99f);
  Script(p, {{1, 500}, {2, 3}, {1, 20}});
  p.rng.script(kPhrase);
  Script(p, {{8, 10},   // no ordinal
             {1, 3},    // the underhanded draw
             {10, 10},  // the draw of an intentional miss, made on every attempt
             {2, 3},    // the first shot's fold: the trip's count is 2 now
             {1, 3},
             {4, 10},  // the second shot's fold
             {1, 200},
             {2, 2}});  // the defense's lane violation
  p.rng.script(kPhrase);
  Script(p, {{1, 2}, {5, 10}});
  p.session.booking.FreeThrowsTaken = ZQDESCRIPTIONS::NarrateFreeThrow(p);
  EXPECT_EQ(Lines(p),
            "Clark can't hit the second\nthere's a whistle\n..\n"
            "a lane violation is called on Quinn\nClark will get another chance\n");
  EXPECT_EQ(p.session.narration.LaneViolationDefense, 1);
  EXPECT_EQ(p.session.booking.FreeThrowsTaken, 1);
  EXPECT_EQ(pbp::Side(p, 4), 2);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(FreeThrow, IntentionalMissAndTheUnderhandedShooter) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::FreeThrowMissed;
  p.session.game.OffenseCall = OffenseCall::Shoot1;
  p.session.booking.FreeThrowsAwarded = 1;
  p.session.possession.ForceFreeThrowMiss = true;
  p.session.narration.UnderhandedShooters = {"Pat Clark"};
  Script(p, {{2, 2}});
  p.rng.script(0.99f);
  Script(p, {{1, 500}, {2, 3}, {1, 20}});
  p.rng.script(kPhrase);
  Script(p, {{2, 2},  // no ordinal
             {1, 3},
             {2, 10},
             {2, 100},  // "  underhandeds it"
             {9, 10},
             {3, 10},  // "hard off the front of the rim"
             {1, 200},
             {10, 10}});  // never a lane violation on an intentional miss
  p.session.booking.FreeThrowsTaken = ZQDESCRIPTIONS::NarrateFreeThrow(p);
  EXPECT_EQ(Lines(p), "Clark  underhandeds it\nhard off the front of the rim\n");
  EXPECT_EQ(p.session.narration.LaneViolationDefense + p.session.narration.LaneViolationOffense, 0);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

}  // namespace

namespace {

TEST(OutOfBounds, TheBallGoesToTheOtherSideWithTheTurnover) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.league.Teams[12].Nickname = "Bulls";
  p.session.booking.PlayOffenseSide = Side::Visitor;
  p.session.possession.InboundSpot = 0;
  p.session.game.ShotClock = 50;
  p.session.narration.PbpLineCount = 1;
  Script(p, {{2, 4},
             {3, 5},  // the defender guarding the ball: Nash (slot 1); an offensive player
             {2, 2},
             {9, 10},    // side 2 inbounds
             {1, 10}});  // a defender knocked it away
  p.rng.script(kPhrase);
  Script(p, {{2, 10}, {2, 10}});
  p.rng.script(kPhrase);
  Script(p, {{2, 3}});  // no "can't come up with it"
  p.rng.script(kPhrase);
  Script(p, {{1, 2},  // no review: the league has none
             {2, 3},  // no spacer
             {1, 2},
             {1, 3},
             {5, 10},   // "Bulls ball"
             {2, 2}});  // spot 3 or 4
  const ZQDESCRIPTIONS::OutOfBoundsFacts facts = ZQDESCRIPTIONS::NarrateOutOfBounds(p);
  EXPECT_EQ(p.session.game.OffenseSide,
            Side::Visitor);  // the narration decides the side; the booking applies it
  EXPECT_EQ(p.session.game.ShotClock, 50);
  booking::ApplyOutOfBounds(p, facts);
  EXPECT_EQ(Lines(p), "\nNash knocked it away\noff the hands of Clark\nout of bounds\nBulls ball\n");
  EXPECT_EQ(p.session.game.OffenseSide, Side::Home);
  EXPECT_EQ(p.session.game.DefenseSide, Side::Visitor);
  EXPECT_EQ(p.session.booking.OutOfBoundsShotClockReset, 1);
  EXPECT_EQ(p.session.game.ShotClock, 240);
  const int turnovers = GameLine(p, Side::Visitor, 3).Turnovers;
  EXPECT_EQ(turnovers, 1);
  EXPECT_EQ(p.session.booking.SideTurnovers[Side::Visitor], 1);
  EXPECT_EQ(pbp::Event(p, 4), 23);
  EXPECT_EQ(pbp::BallEvent(p, 4), 90);
  EXPECT_EQ(pbp::Sound(p, 4), 2);
  EXPECT_EQ(pbp::Side(p, 5), 2);
  EXPECT_EQ(p.session.narration.PossessionCallText, "Bulls ball");
  EXPECT_EQ(p.session.narration.LastTouchSide, Side::Visitor);  // the side on defense after the change
  EXPECT_EQ(p.session.possession.InboundSpot, 4);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(OutOfBounds, KeptByTheOffenseWithoutATurnover) {
  struct Case {
    int before, spot4, after;
  };
  for (const Case& c : {Case{1, 2, 1}, Case{1, 1, 2}, Case{3, 2, 3}, Case{4, 1, 3}}) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.session.booking.PlayOffenseSide = Side::Visitor;
    p.session.possession.InboundSpot = c.before;
    p.session.game.ShotClock = 50;
    Script(p, {{1, 4},
               {1, 5},
               {1, 5},
               {2, 2},
               {8, 10},    // the offense keeps it
               {5, 10}});  // knocked out
    p.rng.script(kPhrase);
    Script(p, {{2, 3}, {2, 3}, {2, 2}, {1, 3}, {2, 2}, {2, 3}, {1, 10}, {c.spot4, 4}});
    booking::ApplyOutOfBounds(p, ZQDESCRIPTIONS::NarrateOutOfBounds(p));
    EXPECT_EQ(Lines(p), "it's knocked out of bounds\n..\nBoston ball\n");
    EXPECT_EQ(p.session.game.OffenseSide, Side::Visitor);
    EXPECT_EQ(p.session.booking.OutOfBoundsShotClockReset, 0);
    EXPECT_EQ(p.session.game.ShotClock, 50);
    const int turnovers = GameLine(p, Side::Visitor, 3).Turnovers;
    EXPECT_EQ(turnovers, 0);
    EXPECT_EQ(pbp::Event(p, 1), 0);
    EXPECT_EQ(p.session.possession.InboundSpot, c.after) << c.before;
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  }
}

TEST(ShotClockViolation, TheLeaguesLengthAndThePlayCall) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.playCall.CustomPlayActive = 1;
  Script(p, {{4, 10}, {1, 10}});
  ZQDESCRIPTIONS::NarrateShotClockViolation(p);
  EXPECT_EQ(Lines(p), "24 second violation\nthey tried to call a play\nand couldn't get it set\n");
  EXPECT_EQ(pbp::Event(p, 1), 23);
  EXPECT_EQ(pbp::Sound(p, 1), 22);
  EXPECT_EQ(pbp::BallEvent(p, 1), 94);
}

}  // namespace

namespace {

TEST(NonShootingFoul, ShortStyleAndHeldBall) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.settings.QXsetup.PbpStyle = 1;
  p.league.LeagueRules.BackcourtTwoShots = 1;
  p.session.possession.BackcourtFoul = 1;
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarrateNonShootingFoul(p));
  EXPECT_EQ(Lines(p), "Reed fouls Clark\nbackcourt foul\n");
  EXPECT_EQ(p.session.narration.FoulOnShotNarrated, 0);

  auto qq = ShotProgram();
  Program& q = *qq;
  q.session.game.OffenseCall = OffenseCall::HoldBall;
  booking::ApplyBallDefender(q, ZQDESCRIPTIONS::NarrateNonShootingFoul(q));
  EXPECT_EQ(q.session.narration.PbpLineCount, 0);
}

TEST(NonShootingFoul, FoulOnPurposeAwayFromTheBallHasNoMarker) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.possession.QuickFoul[Side::Home] = 3;
  p.session.game.FoulAwayFromBall = 1;
  Script(p, {{9, 10}});
  p.rng.script(kPhrase);
  Script(p, {{1, 5}});
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarrateNonShootingFoul(p));
  EXPECT_EQ(Lines(p), "away from the ball\nClark is fouled by Reed\na little hack-a-Clark by Chicago\n");
  EXPECT_EQ(pbp::Sound(p, 1), 2);
  EXPECT_EQ(pbp::Event(p, 2), 0);
  EXPECT_EQ(p.session.narration.FoulOnShotNarrated, 1);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(NonShootingFoul, BackcourtFoulRightAfterTheNameIsReworded) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.league.LeagueRules.BackcourtTwoShots = 1;
  p.session.possession.BackcourtFoul = 1;
  p.session.game.Fouler = 5;
  p.session.narration.PbpLineCount = 1;
  p.session.narration.PbpLines[1] = "Adams passes to Clark";
  Script(p, {{2, 20},
             {2, 3},  // no knock-down, no whistle
             {5, 10},
             {3, 10},  // "Clark is fouled in the backcourt by Reed"
             {31, 100},
             {10, 10}});  // no hard foul
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarrateNonShootingFoul(p));
  EXPECT_EQ(Lines(p), "Adams passes to Clark\nhe's fouled in the backcourt by Reed\n");
  EXPECT_EQ(pbp::Event(p, 2), 11);
  EXPECT_EQ(pbp::Sound(p, 2), 2);
  EXPECT_EQ(p.session.narration.FoulWhistleMarked, 1);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// The name is compared by its characters: one written with a letter of two bytes is recognised too.
TEST(NonShootingFoul, BackcourtFoulRightAfterANameWithAnAccent) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.league.LeagueRules.BackcourtTwoShots = 1;
  p.session.possession.BackcourtFoul = 1;
  p.session.game.Fouler = 5;
  p.session.narration.BallHandlerName = "Peña";
  p.session.narration.PbpLineCount = 1;
  p.session.narration.PbpLines[1] = "Adams passes to Peña";
  Script(p, {{2, 20}, {2, 3}, {5, 10}, {3, 10}, {31, 100}, {10, 10}});
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarrateNonShootingFoul(p));
  EXPECT_EQ(Lines(p), "Adams passes to Peña\nhe's fouled in the backcourt by Reed\n");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// A ball handler the defense was told to foul in the last two minutes is first shown at his spot,
// whose words are drawn afresh for the offense's five.
TEST(NonShootingFoul, TheLateCoverageFoulDrawsTheHandlersSpotFirst) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.GameClock = 1000;
  p.session.possession.BallCoverage = 6;
  p.session.game.ShotOption[Side::Visitor][3] = 2;
  p.session.narration.ShotLocationPhrase[Side::Visitor][3] = "at the old spot";
  Script(p, {{2, 20}, {2, 3}});         // no knock-down, no whistle
  Script(p, {{1, 5}, {2, 3}, {2, 3}});  // "on the perimeter"
  Script(p, {{4, 10}});                 // "Reed grabs him for the foul"
  Script(p, {{31, 100}, {10, 10}});     // no hard foul
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarrateNonShootingFoul(p));
  EXPECT_EQ(Lines(p), "Clark on the perimeter\nReed grabs him for the foul\n");
  EXPECT_EQ(pbp::Event(p, 2), 11);
  EXPECT_EQ(pbp::Sound(p, 2), 2);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

}  // namespace

namespace {

TEST(DoubleFoul, BothFoulsAreChargedAndTold) {
  auto pp = ShotProgram();
  Program& p = *pp;
  for (int i = 0; i < 5; ++i) p.phrases.OrdinalWords[static_cast<std::size_t>(i)] = std::to_string(i) + "th";
  p.phrases.OrdinalWords[3] = "3rd";
  p.session.possession.DoubleFoulPlayers = {2, 4};
  GameLine(p, Side::Visitor, 2).PersonalFouls = 2;
  p.session.narration.PbpLineCount = 1;
  p.rng.script(kPhrase);
  p.rng.script(kPhrase);
  Script(p, {{5, 10}, {1, 10}, {3, 10}});
  ZQDESCRIPTIONS::NarrateDoubleFoul(p);
  EXPECT_EQ(p.session.possession.PersonalFouls[Side::Visitor][0],
            0);  // the narration tells, the booking charges
  booking::ChargeDoubleFoul(p);
  EXPECT_EQ(Lines(p),
            "there's a whistle\naway from the ball\na double foul has been called\n"
            "Baker gets his 3rd for Boston\nand Quinn with his 1th for Chicago\n");
  const int baker = GameLine(p, Side::Visitor, 2).PersonalFouls,
            quinn = GameLine(p, Side::Home, 4).PersonalFouls;
  EXPECT_EQ(baker, 3);
  EXPECT_EQ(quinn, 1);
  EXPECT_EQ(p.session.possession.PersonalFouls[Side::Visitor][0], 1);
  EXPECT_EQ(p.session.possession.PersonalFouls[Side::Home][0], 1);
  EXPECT_EQ(pbp::Event(p, 5), 11);
  EXPECT_EQ(pbp::Side(p, 5), 2);
  EXPECT_EQ(pbp::Sound(p, 1), 2);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(FlagrantFoul, AFlagrantTwoReviewWithAllItsPauses) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.booking.FlagrantLevel = 2;
  Script(p, {{2, 100}, {2, 6}, {1, 2}, {5, 10}});
  p.rng.script(kPhrase);
  Script(p, {{1, 3}, {1, 3}, {4, 4}, {2, 2}, {1, 6}, {8, 8}, {2, 2}});
  p.rng.script(kPhrase);
  ZQDESCRIPTIONS::NarrateFlagrantFoul(p);
  EXPECT_EQ(Lines(p),
            "that one has to be a flagrant foul\nthey'll review that hard foul\n..\n..\n..\n..\n"
            "Reed is called for a flagrant 2!\n");
  EXPECT_EQ(p.session.narration.FlagrantAnnounced, 1);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(ReplayReview, ALongLookOnlyInACloseGame) {
  for (int margin : {7, 8}) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.session.game.Score = {static_cast<std::int16_t>(80 + margin), 80};
    p.rng.script(kPhrase);
    Script(p, {{1, 3}, {1, 5}, {7, 7}});
    if (margin == 7) Script(p, {{3, 10}, {2, 3}});
    ZQDESCRIPTIONS::NarrateReplayReview(p);
    EXPECT_EQ(Lines(p), margin == 7 ? "the play is under review\n..\ntaking their time\n..\n..\n"
                                    : "the play is under review\n..\n");
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  }
}

}  // namespace

namespace {

TEST(OffensiveFoul, AnIllegalScreenAwayFromTheBallChargesTheScreener) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::OffensiveFoul;
  p.session.game.FoulAwayFromBall = 1;
  p.rng.script(kPhrase);
  p.rng.script(kPhrase);
  Script(p, {{2, 10}});
  p.rng.script(kPhrase);
  Script(p, {{1, 3},    // slot 3 holds the ball handler: drawn again
             {3, 3}});  // slot 5: Evans
  p.rng.script(kPhrase);
  Script(p, {{2, 50}, {1, 2}});
  p.rng.script(kPhrase);
  booking::ApplyOffensiveFoul(p, ZQDESCRIPTIONS::NarrateOffensiveFoul(p));
  EXPECT_EQ(Lines(p), "there's a whistle\naway from the ball\nEvans is called for an illegal screen\n");
  EXPECT_EQ(p.session.game.BallHandler, 5);
  EXPECT_EQ(p.session.booking.PlayBallHandler, 3);
  EXPECT_EQ(p.session.narration.BallHandlerName, "Evans");
  EXPECT_EQ(pbp::Event(p, 3), 11);
  EXPECT_EQ(pbp::BallEvent(p, 3), 93);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// An empty court slot drawn for the screener is drawn again, as the ball handler's own slot is: the
// search ends only at another player of court slots 3..5.
TEST(OffensiveFoul, AnEmptyCourtSlotIsDrawnAgainForTheScreener) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::OffensiveFoul;
  p.session.game.FoulAwayFromBall = 1;
  p.session.game.OnCourt[Side::Visitor][4] = 0;
  p.rng.script(kPhrase);
  p.rng.script(kPhrase);
  Script(p, {{2, 10}});
  p.rng.script(kPhrase);
  Script(p, {{2, 3},    // slot 4 is empty: drawn again
             {1, 3},    // slot 3 holds the ball handler: drawn again
             {3, 3}});  // slot 5: Evans
  p.rng.script(kPhrase);
  Script(p, {{2, 50}, {2, 2}});
  booking::ApplyOffensiveFoul(p, ZQDESCRIPTIONS::NarrateOffensiveFoul(p));
  EXPECT_EQ(Lines(p), "there's a whistle\naway from the ball\nillegal screen called on Evans\n");
  EXPECT_EQ(p.session.game.BallHandler, 5);
  EXPECT_EQ(p.session.booking.PlayBallHandler, 3);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);

  // With no other player in slots 3..5 the draw would never end: no screener is drawn.
  auto qq = ShotProgram();
  Program& q = *qq;
  q.session.game.PlayResult = PlayResult::OffensiveFoul;
  q.session.game.FoulAwayFromBall = 1;
  q.session.game.OnCourt[Side::Visitor][4] = 0;
  q.session.game.OnCourt[Side::Visitor][5] = 0;
  q.rng.script(kPhrase);
  q.rng.script(kPhrase);
  Script(q, {{2, 10}});
  q.rng.script(kPhrase);
  q.rng.script(kPhrase);
  Script(q, {{2, 50}, {2, 2}});
  EXPECT_EQ(ZQDESCRIPTIONS::NarrateOffensiveFoul(q).screener, 0);
  EXPECT_EQ(q.rng.scriptedLeft(), 0u);
}

// The screener charged with an illegal screen is named by his full surname when his stored one is cut.
TEST(OffensiveFoul, TheScreenerIsNamedByHisFullSurname) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::OffensiveFoul;
  p.session.game.FoulAwayFromBall = 1;
  p.session.coach.CutSurnames = {{"Abdul-Jabba", "Abdul-Jabbar"}};
  p.teamSlots.Player(Side::Visitor, 5).LastName = "Abdul-Jabba";
  p.rng.script(kPhrase);
  p.rng.script(kPhrase);
  Script(p, {{2, 10}});
  p.rng.script(kPhrase);
  Script(p, {{3, 3}});  // slot 5
  p.rng.script(kPhrase);
  Script(p, {{2, 50}, {2, 2}});
  booking::ApplyOffensiveFoul(p, ZQDESCRIPTIONS::NarrateOffensiveFoul(p));
  EXPECT_EQ(Lines(p), "there's a whistle\naway from the ball\nillegal screen called on Abdul-Jabbar\n");
  EXPECT_EQ(p.session.narration.BallHandlerName, "Abdul-Jabbar");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(OffensiveFoul, TheOnlyLineNamesTheBallHandler) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::OffensiveFoul;
  p.session.game.OffenseCall = OffenseCall::Drive;
  Script(p, {{1, 2}, {1, 3}, {2, 3}, {1, 10}});
  p.rng.script(kPhrase);
  booking::ApplyOffensiveFoul(p, ZQDESCRIPTIONS::NarrateOffensiveFoul(p));
  EXPECT_EQ(Lines(p), "Clark is called for an offensive foul\n");
  EXPECT_EQ(p.session.narration.DriveAndKick, 0);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

}  // namespace
