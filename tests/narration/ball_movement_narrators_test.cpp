#include "narration/ball_movement_narrators.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/booking/play_phases.h"
#include "engine/booking/result_narration.h"
#include "engine/flow/game_tools.h"
#include "narration/pbp_lines.h"
#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "support/builtin_phrase_table.h"
#include "support/draws.h"
#include "support/fixture_league.h"
#include "support/pbp_text.h"
#include "support/play_codes.h"
#include "support/recording_presentation.h"

namespace {

using testing_draws::Script;

constexpr std::pair<int, int> kPhrase{1, 100};  // the phrase-variant draw that gives the built-in wording

std::string Lines(const Program& p) { return testsupport::PbpText(p); }

// Visitors (side 1, Boston) on offense against the home side (Chicago Bulls); player n holds court slot
// n. Clark (3) shoots, Baker (2) passes. Shot options are 0, so the spot words stay as set here.
std::unique_ptr<Program> PlayProgram() {
  auto pp = std::make_unique<Program>();
  Program& p = *pp;
  ZQLOAD::FillMissPhrases(p.phrases);
  ZQLOAD::FillDefaultPhrases(p.phrases);
  testsupport::UseBuiltInPhrasesForEveryVariant(p.phrases);
  p.settings.QXsetup.DescriptionUsage = 0;
  p.teamSlots.SlotTeam = {0, 11, 12};
  p.league.Teams[11].City = "Boston";
  p.league.Teams[11].Nickname = "Boston";
  p.league.Teams[12].City = "Chicago";
  p.league.Teams[12].Nickname = "Bulls";
  p.league.LeagueRules.PeriodsPerGame = 4;
  p.league.LeagueRules.ShotClockSeconds = 24;
  static const char* kNames[3][6] = {
      {}, {"", "Adams", "Baker", "Clark", "Davis", "Evans"}, {"", "Nash", "Owens", "Price", "Quinn", "Reed"}};
  for (Side side : kSides) {
    for (int n = 1; n <= 5; ++n) {
      p.teamSlots.Player(side, n).FirstName = "Pat";
      p.teamSlots.Player(side, n).LastName = kNames[SideNumber(side)][n];
      p.session.game.OnCourt[side][n] = n;
      p.session.coach.ActiveMatchups[Side::Home][n] = n;
    }
  }
  p.session.narration.ShotLocationPhrase[Side::Visitor][1] = "up top";
  p.session.narration.ShotLocationPhrase[Side::Visitor][2] = "on the wing";
  p.session.narration.ShotLocationPhrase[Side::Visitor][3] = "in the lane";
  p.session.game.OffenseSide = Side::Visitor;
  p.session.game.DefenseSide = Side::Home;
  p.session.game.BallHandler = 3;
  p.session.game.Assister = 2;
  p.session.coach.AssisterSlot = 2;
  p.session.game.Period = 1;
  p.session.game.GameClock = 3000;
  p.session.game.ShotClock = 40;  // the on-ball defense tells nothing with under 5 seconds
  p.session.game.OffenseCall = OffenseCall::Inside;
  p.session.game.PlayResult = PlayResult::Made;
  p.session.game.Score = {10, 8};
  p.session.possession.BallHandlerSlot = 3;
  p.session.possession.BallDefender = 3;
  p.session.narration.BallHandlerName = "Clark";
  p.session.narration.FoulerName = "Reed";
  p.session.narration.SideName = {"Boston", "Chicago"};
  p.teamSlots.Player(Side::Visitor, 2).PassingRating = 5;
  return pp;
}

void ExpectAllDrawn(const Program& p) { EXPECT_EQ(p.rng.scriptedLeft(), 0u); }

// --- The pass to the shooter.

TEST(PassToShooter, GuardsWriteNothingAndDrawNothing) {
  struct Case {
    const char* call;
    int breakaway, quickFoul, awayFromBall;
  };
  for (const Case& c : {Case{"HOLD BALL", 0, 0, 0}, Case{"FASTBREAK", 1, 0, 0}, Case{"INSIDE", 0, 3, 1}}) {
    auto pp = PlayProgram();
    Program& p = *pp;
    p.session.game.OffenseCall = Call(c.call);
    p.session.possession.Breakaway = c.breakaway;
    p.session.possession.QuickFoul[Side::Home] = c.quickFoul;
    p.session.game.FoulAwayFromBall = c.awayFromBall;
    booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
    EXPECT_EQ(p.session.narration.PbpLineCount, 0) << c.call;
    EXPECT_EQ(p.rng.draws(), 0u) << c.call;
  }
}

TEST(PassToShooter, ShortStyleIsOneLineWithNoBallSlot) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.settings.QXsetup.PbpStyle = 1;
  Script(p, {{2, 15}, {2, 2}});  // the name; the court sound
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
  EXPECT_EQ(Lines(p), "Baker passes to Clark\n");
  EXPECT_EQ(pbp::BallSlot(p, 1), 0);
  EXPECT_EQ(pbp::BallSlot(p, 2), 0);
  ExpectAllDrawn(p);
}

TEST(PassToShooter, OnlyTheFirstCutSurnameOfTheTableIsCompletedInThePassersName) {
  for (auto [stored, told] : {std::pair{"Abdul-Jabba", "Abdul-Jabbar"}, std::pair{"Baker", "Baker"}}) {
    auto pp = PlayProgram();
    Program& p = *pp;
    p.session.coach.CutSurnames = {{"Abdul-Jabba", "Abdul-Jabbar"}, {"Baker", "Bakersfield"}};
    p.teamSlots.Player(Side::Visitor, 2).LastName = stored;
    p.settings.QXsetup.PbpStyle = 1;
    Script(p, {{2, 15}, {2, 2}});  // the name; the court sound
    booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
    EXPECT_EQ(Lines(p), std::string(told) + " passes to Clark\n");
    ExpectAllDrawn(p);
  }
}

// The draws of the half-court pass up to the pass itself: the passer's full name drawn or not, the
// point guard's pass to him and a pick and roll with Clark (or none).
void ScriptPassUpToTheShooter(Program& p, int fullName, bool pickAndRoll = true) {
  Script(p, {{fullName, 15}, {2, 2}, {2, 2}});   // the passer's name; court sounds
  Script(p, {{1, 3}, {60, 100}});                // the point guard's pass
  Script(p, {{2, 2}, {1, 5}, {1, 2}});           // bounce, then pass sound
  Script(p, {{1, 2}, {2, 3}, {1, 50}, {1, 9}});  // introduction: no in-control line
  Script(p, {{2, 2}});                           // court sound
  if (pickAndRoll) {
    Script(p, {{1, 2}, {1, 2}, {1, 3}, kPhrase, {2, 3}});  // pick and roll, no screen rewrite
  } else {
    Script(p, {{2, 2}, {2, 2}, {1, 3}});  // no pick and roll
  }
  Script(p, {{1, 60}});  // no drive
}
// The closing draws of a pass that tells no great pass, no fumble and no clutch note.
void ScriptPlainClosing(Program& p) {
  Script(p, {{2, 3}, {1, 5}, {2, 2}, {1, 5}, {2, 15}});  // no great pass, no fumble
  Script(p, {{1, 3000}});                                // no clutch note before the last period
}

TEST(PassToShooter, HalfCourtPassWithPickAndRollEndsInOnePassInsideLine) {
  auto pp = PlayProgram();
  Program& p = *pp;
  ScriptPassUpToTheShooter(p, 2);
  Script(p, {{2, 15}, {2, 2}, {3, 10}});          // the pass: to the shooter
  Script(p, {{2, 4}, {2, 150}, {2, 5}, {2, 4}});  // no spot first, fumble, screen, outside pass
  Script(p, {{1, 4}, {2, 7}, kPhrase});           // passed inside, not tipped
  Script(p, {{2, 10}});                           // no step back
  Script(p, {{1, 3}, {1, 6}, {1, 9}, {2, 2}});    // no lob
  ScriptPlainClosing(p);
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
  EXPECT_EQ(Lines(p), "Adams passes to Baker\npick and roll with Clark\npasses inside to Clark\n");
  EXPECT_EQ(pbp::Sound(p, 1), 5);
  EXPECT_EQ(pbp::BallSlot(p, 2), 2);  // Baker has it from line 2
  EXPECT_EQ(pbp::BallSlot(p, 4), 3);  // Clark from the line after the pass
  EXPECT_EQ(p.session.narration.PickAndRollTold, 1);
  EXPECT_EQ(p.session.narration.PickAndRollSlot, 3);
  EXPECT_EQ(p.session.narration.PasserShownWithBall, 1);
  EXPECT_EQ(p.session.narration.AlleyOop, 0);
  ExpectAllDrawn(p);
}

// The full names drawn for the passer and the shooter are the ones their pass lines print, while the
// lines that name them otherwise keep their plain names.
TEST(PassToShooter, DrawnFullNamesArePrintedInThePassLines) {
  auto pp = PlayProgram();
  Program& p = *pp;
  ScriptPassUpToTheShooter(p, 1);
  Script(p, {{1, 15}, {2, 2}, {5, 10}, kPhrase});  // the shooter's full name; the phrase pass
  Script(p, {{2, 3}, {2, 6}, {2, 10}});            // no other pass phrase
  ScriptPlainClosing(p);
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
  EXPECT_EQ(Lines(p),
            "Adams passes to Pat Baker\npick and roll with Clark\nBaker passes to Pat Clark in the lane\n");
  ExpectAllDrawn(p);
}

// The pass phrase line names the phrase the last of its draws leaves, as the table holds it (blanks
// inside the line kept, trailing ones dropped), then the shooter's spot; after a pick and roll the
// passer's name comes first.
TEST(PassToShooter, PassPhraseLineTellsTheLastPhraseDrawn) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> phraseDraws;  // after the first phrase's variant
    const char* shooter;
    bool pickAndRoll;
    const char* line;
  };
  const Case cases[] = {
      {"first phrase", {{2, 3}, {2, 6}, {2, 10}}, "Clark", false, "passes to Clark in the lane"},
      {"second phrase",
       {{1, 3}, {2, 3}, kPhrase, {2, 6}, {2, 10}},
       "Clark",
       false,
       "feeds   Clark in the lane"},
      {"pass phrase", {{2, 3}, {1, 6}, {4, 20}, {2, 10}}, "Clark", true, "Baker hits Clark in the lane"},
      {"last phrase wins",
       {{1, 3}, {2, 3}, kPhrase, {1, 6}, {4, 20}, {1, 10}, {1, 4}, kPhrase},
       "Clark",
       true,
       "Baker finds Clark in the lane"},
      {"no name", {{1, 3}, {2, 3}, kPhrase, {2, 6}, {2, 10}}, "", false, "feeds in the lane"},
      {"blank name", {{2, 3}, {2, 6}, {2, 10}}, "  ", true, "Baker passes to in the lane"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto pp = PlayProgram();
    Program& p = *pp;
    p.phrases.PhraseTable[1][1] = "passes to";
    p.phrases.PhraseTable[185][1] = "feeds  ";
    p.phrases.PhraseTable[201][1] = "finds";
    p.phrases.PassPhrases[4] = "hits";
    p.session.narration.BallHandlerName = c.shooter;
    ScriptPassUpToTheShooter(p, 2, c.pickAndRoll);
    Script(p, {{2, 15}, {2, 2}, {5, 10}, kPhrase});  // the shooter's plain name; the phrase pass
    for (auto [k, n] : c.phraseDraws) p.rng.script(testing_draws::Roll(k, n));
    ScriptPlainClosing(p);
    booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
    const int passLine = c.pickAndRoll ? 3 : 2;
    EXPECT_EQ(pbp::Line(p, passLine), c.line);
    EXPECT_EQ(pbp::CurrentLine(p), c.line);
    EXPECT_EQ(pbp::BallSlot(p, passLine + 1), 3);
    ExpectAllDrawn(p);
  }
}

// The passer is told with the ball as if he had it for his three: his defender's name is told and
// stands, while the ball defender stays the shooter's (a drive tells no defense of the shooter).
TEST(PassToShooter, FixedPassersDefenderIsToldWithoutBecomingTheBallDefender) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.session.possession.PassBeforeShot = 1;
  p.session.game.OffenseCall = OffenseCall::Drive;
  p.session.game.ShotClock = 200;
  p.session.game.ShotOption[Side::Visitor][2] = 3;
  p.session.coach.ActiveMatchups[Side::Home][2] = 4;
  p.teamSlots.Player(Side::Home, 4).LastName = "Ng";  // a short name: no defense line, no draw
  p.session.possession.BallDefenderName = "Price";
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
  EXPECT_EQ(p.session.possession.BallDefender, 3);
  EXPECT_EQ(p.session.possession.BallDefenderName, "Ng");
  EXPECT_EQ(p.session.game.BallHandler, 3);
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::Drive);
}

TEST(PassToShooter, FixedPasserStepsBackIsDoubleTeamedAndGetsAShortGreatPassLine) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.session.possession.PassBeforeShot = 1;  // Baker kept the ball and passes
  p.session.game.ShotOption[Side::Visitor][2] = 3;
  p.session.possession.DoubleTeamInside[Side::Visitor][2] = 1;
  p.teamSlots.Player(Side::Visitor, 2).PassingRating = 8;
  p.session.narration.NarratedBallHolder = 1;
  pbp::NewLine(p, "Adams brings it up");
  const std::initializer_list<std::pair<int, int>> spots = {kPhrase, {2, 15}, {2, 25}, {2, 3}, {2, 2}};
  Script(p, {{2, 15}, {2, 2}, {2, 2}});  // the name; two court sounds
  Script(p, spots);                      // Baker's spot words as the ball handler: "beyond the arc"
  Script(p, {{5, 10},
             kPhrase,
             {2, 10},  // "passes to Baker beyond the arc"
             {1, 5},
             kPhrase,
             {2, 3},   // steps back from outside
             {7, 10},  // "he steps back"
             {2, 2},
             {2, 2},
             {3, 3},  // no pick and roll
             {1, 60}});
  Script(p, spots);
  Script(p, {{2, 15},  // the pass
             kPhrase,
             {2, 5},  // the double team
             {1, 2},
             {5, 10},
             kPhrase,
             {2, 3},  // the phrase pass with a pass sound
             {2, 6},
             {2, 10},  //
             {1, 3},
             {1, 5},
             {2, 2},
             {5, 5},  // a great pass
             {1, 3},
             kPhrase,  // told by the short phrase line
             {2, 15},
             {1, 3000}});
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
  EXPECT_EQ(
      Lines(p),
      "Adams brings it up\npasses to Baker outside\nhe steps back\ndouble teamed\nfantastic pass to Clark\n");
  EXPECT_EQ(pbp::Sound(p, 5), 5);
  EXPECT_EQ(pbp::BallSlot(p, 4), 2);
  EXPECT_EQ(pbp::BallSlot(p, 6), 3);
  // The section changed the ball handler, the call and the defender only for a moment.
  EXPECT_EQ(p.session.game.BallHandler, 3);
  EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::Inside);
  EXPECT_EQ(p.session.possession.BallDefender, 3);
  EXPECT_EQ(p.session.narration.NarratedBallHolder, 2);
  EXPECT_EQ(p.session.narration.DoubleTeamTold, 1);
  EXPECT_EQ(p.session.narration.GreatPassTold, 1);
  ExpectAllDrawn(p);
}

TEST(PassToShooter, FastBreakLongPassThenTheBallSwungBack) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Fastbreak;
  Script(p, {{2, 15},
             {1, 5},
             {2, 3},
             {2, 5},
             {2, 3},  // an extra pass to the player in slot 1
             {3, 10},
             {5, 10},  // "fires down court to", "to Baker"
             {5, 10},  // "Baker to Clark"
             {1, 5},
             {3, 3},
             {3, 3},
             {1, 3},  // not alone after an extra pass
             {1, 10},
             {5, 10},
             {50, 100}});  // swung back
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
  EXPECT_EQ(Lines(p), "fires down court to Adams\nto Baker\nBaker to Clark\nback to Baker\nback to Clark\n");
  EXPECT_EQ(pbp::BallSlot(p, 2), 1);
  EXPECT_EQ(pbp::BallSlot(p, 3), 2);
  EXPECT_EQ(pbp::BallSlot(p, 6), 3);
  EXPECT_EQ(p.session.narration.FastbreakBallSlot, 2);
  EXPECT_EQ(p.session.narration.ExtraBallMovementTold, 1);
  EXPECT_EQ(p.session.narration.WideOpenPass, 0);
  ExpectAllDrawn(p);
}

TEST(PassToShooter, FastBreakShooterAloneAtTheBasketOnAMadeTwoOnly) {
  for (const char* result : {"G", "M"}) {
    auto pp = PlayProgram();
    Program& p = *pp;
    p.session.game.OffenseCall = OffenseCall::Fastbreak;
    p.session.game.PlayResult = Result(result);
    Script(p, {{2, 15}, {2, 5}, {2, 10}, {1, 5}, {1, 3}, {1, 3}, {1, 3}, {50, 100}});
    if (std::string(result) == "G") Script(p, {kPhrase, {2, 10}});
    booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
    if (std::string(result) == "G") {
      EXPECT_EQ(Lines(p), "Baker with the ball\nto Clark all alone!\n");
      EXPECT_EQ(p.session.narration.WideOpenPass, 1);
    } else {
      EXPECT_EQ(Lines(p), "Baker ahead to Clark\n");
      EXPECT_EQ(p.session.narration.WideOpenPass, 0);
    }
    ExpectAllDrawn(p);
  }
}

// The point guard (Adams) passes: no point-guard pass and no introduction, the pass goes straight to
// the shooter; these are the draws up to the lob.
void ScriptGuardPassToShooter(Program& p, std::pair<int, int> inside) {
  p.session.game.Assister = 1;
  p.session.coach.AssisterSlot = 1;
  Script(p, {{2, 15},
             {2, 2},
             {2, 2},  // names; court sounds
             {2, 2},
             {2, 2},  // no introduction; court sound
             {2, 2},
             {2, 2},
             {3, 3},
             {1, 60},  // no pick and roll, no drive
             {2, 15},
             {2, 2},
             {1, 10},  // to the shooter
             {2, 4},
             {2, 150},
             {2, 5},
             {2, 4},
             inside});
}

TEST(PassToShooter, LobOrAlleyOopToADunker) {
  struct Case {
    const char* teamType;
    int collegeDraw;
    const char* lines;
  };
  for (const Case& c : {Case{"P", 2, "Adams with the alley oop to Clark..\n"},
                        Case{"C", 1, "Adams to Clark in the lane\n"}}) {
    auto pp = PlayProgram();
    Program& p = *pp;
    p.league.Teams[11].TeamType = c.teamType;
    p.teamSlots.Player(Side::Visitor, 3).DunkRating = 10;
    ScriptGuardPassToShooter(p, {2, 4});
    Script(p, {{2, 10},  // no step back
               {1, 3},
               {1, 6},
               {1, 9},  // a lob candidate
               {1, 10},
               {1, 4},
               {1, 5},
               {1, 20},
               {1, 6},
               {1, 2},  // who can take it, on a make
               {c.collegeDraw, 2}});
    if (c.collegeDraw == 2) Script(p, {{3, 10}, {2, 2}});
    Script(p, {{2, 3}, {1, 5}, {2, 2}, {1, 5}, {2, 15}, {1, 3000}});
    booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
    EXPECT_EQ(Lines(p), c.lines) << c.teamType;
    EXPECT_EQ(p.session.narration.AlleyOop, c.collegeDraw == 2 ? 1 : 0);
    EXPECT_EQ(p.session.narration.LobNarrated, c.collegeDraw == 2 ? 1 : 0);
    ExpectAllDrawn(p);
  }
}

TEST(PassToShooter, AHeaveNamesTheShooterAndTellsNoGreatPass) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.session.possession.LastSecondShot = 1;
  p.teamSlots.Player(Side::Visitor, 1).PassingRating = 10;
  pbp::NewLine(p, "Boston sets up");
  ScriptGuardPassToShooter(p, {2, 4});
  Script(p, {{2, 10},
             {1, 3},
             {1, 6},
             {1, 9},
             {2, 2},  // no step back, no lob
             kPhrase,
             {1, 3},  // "at halfcourt"
             {1, 3},
             {1, 5},
             {2, 2},
             {1, 5},  // a great pass, dropped for the heave
             {2, 15},
             {1, 3000}});
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
  EXPECT_EQ(Lines(p), "Boston sets up\nClark at halfcourt\n");
  EXPECT_EQ(p.session.narration.GreatPassTold, 0);
  ExpectAllDrawn(p);
}

TEST(PassToShooter, TippedInsidePassGivesEachLineItsSide) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.teamSlots.Player(Side::Visitor, 3).DunkRating = 10;
  ScriptGuardPassToShooter(p, {1, 4});
  Script(p, {{1, 7},  kPhrase,                                                       // tipped
             {4, 5},  kPhrase, {2, 10}, {2, 10},                                     // by Quinn
             {5, 10},                                                                // "but right to"
             {2, 10},                                                                // no step back
             {1, 3},  {1, 6},  {1, 9},  {1, 10}, {1, 4}, {1, 5},  {1, 20},  {1, 6},  // a tipped pass: no lob
             {2, 2},  {2, 3},  {1, 5},  {2, 2},  {1, 5}, {2, 15}, {1, 3000}});
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
  EXPECT_EQ(Lines(p), "passes inside\nQuinn knocked it away\nbut right to Clark\n");
  EXPECT_EQ(pbp::Side(p, 2), 2);
  EXPECT_EQ(pbp::Side(p, 3), 1);
  EXPECT_EQ(p.session.narration.AlleyOop, 0);
  ExpectAllDrawn(p);
}

// A pass inside that is not tipped is the pass-inside phrase without its last three characters, then
// " to " and the shooter; a phrase of fewer than three characters leaves nothing before " to ".
TEST(PassToShooter, PassInsideCutsThreeCharactersFromThePhrase) {
  struct Case {
    const char* phrase;
    const char* lines;
  };
  for (const Case& c :
       {Case{"passes inside to", "Adams passes inside to Clark\n"},
        Case{"  passe dedans à ", "Adams passe dedan to Clark\n"}, Case{"à", "Adams to Clark\n"}}) {
    SCOPED_TRACE(c.phrase);
    auto pp = PlayProgram();
    Program& p = *pp;
    p.phrases.PhraseTable[36][1] = c.phrase;
    ScriptGuardPassToShooter(p, {1, 4});
    Script(p, {{2, 7}, kPhrase});                          // passed inside, not tipped
    Script(p, {{2, 10}, {1, 3}, {1, 6}, {1, 9}, {2, 2}});  // no step back, no lob
    Script(p, {{2, 3}, {1, 5}, {2, 2}, {1, 5}, {2, 15}, {1, 3000}});
    booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
    EXPECT_EQ(Lines(p), c.lines);
    ExpectAllDrawn(p);
  }
}

// The pass is told with "he" when the line before starts with the same characters as the pass line,
// as many as the passer's name has: "Noé" has three characters (four bytes), so "to " is compared.
TEST(PassToShooter, PronounFormComparesAsManyCharactersAsThePassersName) {
  for (const char* passer : {"Ngo", "Noé"}) {
    SCOPED_TRACE(passer);
    auto pp = PlayProgram();
    Program& p = *pp;
    p.teamSlots.Player(Side::Visitor, 1).LastName = passer;
    p.session.game.Assister = 1;
    p.session.coach.AssisterSlot = 1;
    pbp::NewLine(p, std::string("to ") + passer + " up top");
    Script(p, {{2, 15}, {2, 2}, {2, 2}, {2, 2}, {2, 2}});  // names; court sounds; no introduction
    Script(p, {{2, 2}, {2, 2}, {3, 3}, {1, 60}});          // no pick and roll, no drive
    Script(p, {{2, 15}, {2, 2}, {1, 10}, {2, 4}, {2, 150}, {2, 5}, {2, 4}});  // "to Clark in the lane"
    Script(p, {kPhrase, {2, 3}, {2, 3}});                                     // "he passes inside to Clark"
    Script(p, {{2, 4}, {2, 10}, {1, 3}, {1, 6}, {1, 9}, {2, 2}});  // not inside, no step back, no lob
    Script(p, {{2, 3}, {1, 5}, {2, 2}, {1, 5}, {2, 15}, {1, 3000}});
    booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
    EXPECT_EQ(Lines(p), std::string("to ") + passer + " up top\nhe passes inside to Clark\n");
    ExpectAllDrawn(p);
  }
}

// The passer drives when the play call has him drive, or in a watched game when the game screen's
// test frame is shown with its drive switch on.
TEST(PassToShooter, DriveAndKickCutOffByTheBestInsideDefender) {
  for (const bool byTestFrame : {false, true}) {
    SCOPED_TRACE(byTestFrame);
    auto pp = PlayProgram();
    Program& p = *pp;
    p.session.game.Assister = 1;
    p.session.coach.AssisterSlot = 1;
    p.session.game.OffenseCall = OffenseCall::Outside;
    if (byTestFrame) {
      p.session.screen.TestFrameVisible = true;
      p.session.screen.FakeDriveNowCheck = true;
      p.session.possession.TestToolsFrameVisible = false;  // the maker's engine panel has no say
    } else {
      p.session.narration.DriveAndKick = 1;  // the play call has the passer drive
    }
    p.session.game.ShotOption[Side::Visitor][5] = 1;  // Evans plays inside
    p.teamSlots.Player(Side::Home, 5).InsideDefense = 9;
    const std::initializer_list<std::pair<int, int>> insideSpot = {{2, 3}, {2, 4}, {2, 3}, {2, 3}};
    Script(p, {{2, 15},
               {2, 2},
               {2, 2},  // names; court sounds
               {2, 2},
               {2, 2},  // no introduction; court sound
               {2, 2},
               {2, 2},
               {3, 3},
               {1, 60},
               kPhrase,
               {2, 10},
               {2, 30},  // "drives to the basket"
               {3, 3},
               {2, 2},
               {8, 10},
               {1, 10},
               {1, 10},  // cut off
               {1, 2},
               {1, 5}});
    for (int i = 0; i < 10; ++i) Script(p, {{1, 5}, {1, 5}});  // no inside player but Evans in slot 5
    Script(p, {{5, 10}, {1, 3}, {1, 2}, {1, 10}});             // "cut off by", a tough defender
    Script(p, insideSpot);
    Script(p, {{2, 15},
               {2, 2},
               {5, 10},
               kPhrase,
               {2, 3},
               {2, 6},
               {2, 10},
               {1, 2},
               kPhrase,  // kick-out
               {2, 3},
               {1, 5},
               {2, 2},
               {1, 5},
               {2, 15},
               {1, 3000}});
    booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
    EXPECT_EQ(Lines(p),
              "Adams drives to the basket\ncut off by Reed\nReed is tough to drive on\n"
              "kicks it out to Clark in the lane\n");
    EXPECT_EQ(p.session.narration.PbpLineDrive[1], 1);
    EXPECT_EQ(p.session.narration.PbpLineCutOffSlot[1], 5);
    EXPECT_EQ(p.session.narration.DriveCutOff, 1);
    EXPECT_EQ(pbp::BallSlot(p, 2), 1);
    ExpectAllDrawn(p);
  }
}

TEST(PassToShooter, AFullBufferTakesNoLinePastTheLast) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Fastbreak;
  p.session.narration.PbpLineCount = NarrationState::kLines;
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
  EXPECT_GT(p.session.narration.PbpLineCount, NarrationState::kLines);
  EXPECT_EQ(pbp::ShownLineCount(p), NarrationState::kLines);
}

TEST(PassToShooter, AShooterHoldingTheBallGetsOnlyHisSpot) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.session.narration.ShooterHasBall = 1;
  Script(p, {{2, 15}, {2, 2}, {2, 2}});
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
  EXPECT_EQ(Lines(p), "Clark in the lane\n");
  EXPECT_EQ(pbp::BallSlot(p, 2), 3);
  ExpectAllDrawn(p);
}

TEST(PassToShooter, FastBreakAfterAnOutletPassHasNoExtraPassDownCourt) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Fastbreak;
  p.session.narration.FastbreakTrailer = 1;  // the outlet pass went to Adams
  Script(p, {{2, 15}, {1, 5}, {9, 10}, {2, 5}, {2, 3}, {2, 3}, {2, 3}, {2, 10}, {5, 10}, {50, 100}});
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarratePassToShooter(p));
  EXPECT_EQ(Lines(p), "Baker to Clark\n");
  EXPECT_EQ(p.session.narration.FastbreakBallSlot, 2);
  ExpectAllDrawn(p);
}

// --- The rebound.

TEST(Rebound, BallStuckOnTheRimTellsNothing) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.session.booking.ShotStuck = 1;
  p.session.game.ReboundSide = Side::Visitor;
  booking::ApplyRebound(p, ZQDESCRIPTIONS::NarrateRebound(p));
  EXPECT_EQ(p.session.narration.PbpLineCount, 0);
  EXPECT_EQ(p.session.narration.ReboundLineIndex, 0);
}

// The home side's Reed (5) takes the rebound, told in the short style.
void ShortStyleRebound(Program& p) {
  p.settings.QXsetup.PbpStyle = 1;
  p.session.game.PlayResult = PlayResult::Rebound;
  p.session.game.ReboundSide = Side::Home;
  p.session.game.Rebounder = 5;
}

TEST(Rebound, ShortStyleIsOneMarkedUncodedLine) {
  auto pp = PlayProgram();
  Program& p = *pp;
  ShortStyleRebound(p);
  booking::ApplyRebound(p, ZQDESCRIPTIONS::NarrateRebound(p));
  EXPECT_EQ(Lines(p), "rebounded by Reed\n");
  EXPECT_EQ(pbp::Event(p, 1), 33);
  EXPECT_EQ(pbp::Side(p, 1), 0);
  EXPECT_EQ(p.session.narration.ReboundLineIndex, 1);
  EXPECT_EQ(p.rng.draws(), 0u);
}

// The rebounder's cut surname is completed from the coach's table, and the completed name once
// more: a table entry that completes the first completion is followed too.
TEST(Rebound, ACutSurnameIsToldCompletedTwice) {
  auto pp = PlayProgram();
  Program& p = *pp;
  ShortStyleRebound(p);
  p.session.coach.CutSurnames = {{"Reed", "Reedy"}, {"Reedy", "Reedington"}};
  booking::ApplyRebound(p, ZQDESCRIPTIONS::NarrateRebound(p));
  EXPECT_EQ(Lines(p), "rebounded by Reedington\n");
}

TEST(Rebound, OwnMissBackWithTheGameCountAndTheCrowd) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.settings.QXsetup.GameStatsInPbp = 1;
  p.settings.QXsetup.SoundEffects = 1;
  p.settings.QXsetup.VolumeCrowd = 50;
  p.session.game.PlayResult = PlayResult::Rebound;
  p.session.game.ReboundSide = Side::Visitor;
  p.session.game.Rebounder = 3;
  p.session.possession.ReboundState = 1;
  p.teamSlots.Player(Side::Visitor, 3).Stats[kGameSet].Rebounds = 2;  // this one booked
  Script(p, {{1, 3}, {2, 2}, {2, 4}, {2, 20}, {2, 3}, kPhrase});
  booking::ApplyRebound(p, ZQDESCRIPTIONS::NarrateRebound(p));
  EXPECT_EQ(Lines(p), "Clark got his own rebound (2)\n");
  EXPECT_EQ(pbp::Event(p, 1), 33);
  EXPECT_EQ(p.session.narration.PbpLineCrowdSound[1], 70);  // the home crowd groans
  ExpectAllDrawn(p);
}

// An air ball out of bounds goes to the defense. A computer game in fast mode tells the same lines with
// the same draws; nothing speaks the possession call there, so it is not built.
TEST(Rebound, AirBallOutOfBoundsGoesToTheDefense) {
  for (const int fast : {0, 1}) {
    auto pp = PlayProgram();
    Program& p = *pp;
    p.session.game.FastMode = static_cast<std::int16_t>(fast);
    p.session.game.PlayResult = PlayResult::Rebound;
    p.session.game.ReboundSide = Side::Visitor;
    p.session.coach.TeamRebound = 1;
    p.session.narration.AirBall = 1;
    p.league.LeagueRules.ReplayReviews = 1;
    p.session.game.Period = 4;
    p.session.game.GameClock = 100;
    Script(p, {kPhrase, {2, 3}, {2, 2}});
    booking::ApplyRebound(p, ZQDESCRIPTIONS::NarrateRebound(p));
    EXPECT_EQ(Lines(p), "out of bounds\nChicago ball\n") << fast;
    EXPECT_EQ(p.session.game.ReboundSide, Side::Home) << fast;
    EXPECT_EQ(p.session.narration.PossessionCallText, fast ? "" : "Chicago ball, ");
    if (!fast) {
      EXPECT_EQ(pbp::Sound(p, 1), 2);
      EXPECT_EQ(pbp::Side(p, 2), 2);
      EXPECT_EQ(p.session.narration.ReplayReviewDue, 0);
    }
    ExpectAllDrawn(p);
  }
}

TEST(Rebound, WildMissOnAThreeRewritesTheLineBefore) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Three;
  p.session.game.PlayResult = PlayResult::Rebound;
  p.session.game.ReboundSide = Side::Home;
  p.session.coach.TeamRebound = 1;
  pbp::NewLine(p, "Clark fires a three");
  Script(p, {kPhrase,
             {1, 10},
             {1, 3},
             {5, 10},
             {1, 6},  // a wild miss by a three-point rating of 0
             {5, 10},
             {2, 10},  // off the rim, not off the shot clock
             {2, 3},
             {1, 2}});  // not into the stands; the nickname's ball
  booking::ApplyRebound(p, ZQDESCRIPTIONS::NarrateRebound(p));
  EXPECT_EQ(Lines(p), "off the rim\noff the top of the board\nout of bounds\nBulls ball\n");
  EXPECT_EQ(p.session.narration.ReboundLineIndex, 2);
  EXPECT_EQ(pbp::Side(p, 4), 2);
  ExpectAllDrawn(p);
}

TEST(Rebound, TallDefensiveReboundCountAndDoubleDouble) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.settings.QXsetup.GameStatsInPbp = 1;
  p.session.game.PlayResult = PlayResult::Rebound;
  p.session.game.ReboundSide = Side::Home;
  p.session.game.Rebounder = 5;
  p.session.possession.PlayerHeights[Side::Home][5] = 84;
  StatLine& game = p.teamSlots.Player(Side::Home, 5).Stats[kGameSet];
  game.Rebounds = 10;  // this one booked
  game.Assists = 10;
  Script(p, {{1, 3},
             {2, 2},
             {2, 4},  // the opponent
             {3, 20},
             kPhrase,
             {3, 3},
             kPhrase,  // an easy rebound for a seven-footer
             {2, 2},   //
             {1, 3},
             {2, 5},
             {2, 3},
             {1, 5},     // no notes
             kPhrase});  // the double-double
  booking::ApplyRebound(p, ZQDESCRIPTIONS::NarrateRebound(p));
  EXPECT_EQ(Lines(p), "easy rebound for Reed (10)\nthat's a double-double for Reed\n");
  EXPECT_EQ(pbp::Event(p, 1), 33);
  EXPECT_EQ(pbp::Side(p, 1), 2);
  EXPECT_EQ(pbp::Side(p, 2), 2);
  ExpectAllDrawn(p);
}

TEST(Rebound, OffensiveReboundBeyondTheArcCarriesOneCount) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.settings.QXsetup.GameStatsInPbp = 1;
  p.session.game.PlayResult = PlayResult::Rebound;
  p.session.game.ReboundSide = Side::Visitor;
  p.session.game.Rebounder = 4;
  p.session.possession.ReboundState = 3;
  p.teamSlots.Player(Side::Visitor, 4).Stats[kGameSet].Rebounds = 3;
  Script(p, {{1, 3}, {2, 2}, {2, 4}, kPhrase, {1, 3}, {2, 5}, {2, 3}, {1, 5}});
  booking::ApplyRebound(p, ZQDESCRIPTIONS::NarrateRebound(p));
  EXPECT_EQ(Lines(p), "rebounded beyond the arc by Davis (3)\n");
  EXPECT_EQ(pbp::Side(p, 1), 1);
  ExpectAllDrawn(p);
}

TEST(Rebound, LateOutOfBoundsIsReviewedWithTheCallOnTheFloor) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Rebound;
  p.session.game.ReboundSide = Side::Visitor;
  p.session.coach.TeamRebound = 1;
  p.league.LeagueRules.ReplayReviews = 1;
  p.session.game.Period = 4;
  p.session.game.GameClock = 1000;
  Script(p, {kPhrase,
             {5, 10},
             {2, 3},  // not a wild miss
             {2, 3},  // not into the stands
             {1, 2},
             {1, 10},
             {2, 2},
             {1, 3},  // reviewed; the floor call gives the defense the ball
             kPhrase,
             {1, 3},
             {2, 5},
             {1, 7},  // the review
             {2, 2}});
  booking::ApplyRebound(p, ZQDESCRIPTIONS::NarrateRebound(p));
  EXPECT_EQ(Lines(p), "it bounces out of bounds\nBulls ball\nthe play is under review\n..\nBoston ball\n");
  EXPECT_EQ(pbp::Side(p, 2), 2);
  EXPECT_EQ(pbp::Side(p, 5), 1);
  EXPECT_EQ(p.session.narration.ReplayReviewDue, 1);
  EXPECT_EQ(p.session.game.ReboundSide, Side::Visitor);
  ExpectAllDrawn(p);
}

TEST(Rebound, LooseBallFoulAddsItsLinesAndAReaction) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::LooseDefense;
  p.session.game.ReboundSide = Side::Visitor;
  p.session.game.Rebounder = 5;
  p.session.possession.ReboundState = 1;
  Script(p, {{1, 3},
             {2, 2},
             {2, 4},  // the opponent
             {5, 20},
             {5, 10},  // "Evans with the rebound"
             {2, 20},
             {2, 30},  //
             {1, 3},
             {2, 5},  // no note; the last-game note is not told on a loose ball
             {3, 10},
             {2, 10},
             {3, 10}});
  booking::ApplyRebound(p, ZQDESCRIPTIONS::NarrateRebound(p));
  EXPECT_EQ(Lines(p), "Evans with the rebound\nloose ball foul\nReed over the top\n");
  EXPECT_EQ(pbp::Event(p, 3), 11);
  EXPECT_EQ(pbp::Side(p, 2), 1);
  EXPECT_EQ(p.session.narration.ReactionToCall, 1);
  ExpectAllDrawn(p);
}

TEST(Rebound, AnOffensiveReboundLastToldLetsTheTipInFollow) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.settings.QXsetup.PbpStyle = 1;
  p.session.game.PlayResult = PlayResult::Rebound;
  p.session.game.ReboundSide = Side::Visitor;
  p.session.game.Rebounder = 4;
  p.session.possession.ReboundState = 1;
  p.session.booking.PlayOffenseSide = Side::Visitor;
  p.session.game.OffenseCall = OffenseCall::Inside;
  booking::ApplyRebound(p, ZQDESCRIPTIONS::NarrateRebound(p));
  ASSERT_EQ(p.session.narration.ReboundLineIndex, p.session.narration.PbpLineCount);
  Script(p, {{1, 6}});  // the tip is tried; the rest of its draws are the generator's
  booking::TipIn(p);
  EXPECT_GT(p.session.narration.PbpLineCount, 1);
}

// --- The steal.

TEST(Steal, ShortStyleIsOneCodedLine) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.settings.QXsetup.PbpStyle = 1;
  p.session.game.Stealer = 2;
  booking::ApplySteal(p, ZQDESCRIPTIONS::NarrateSteal(p));
  EXPECT_EQ(Lines(p), "Owens steals it from Clark\n");
  EXPECT_EQ(pbp::Side(p, 1), 2);
  EXPECT_EQ(pbp::Event(p, 1), 0);
  EXPECT_EQ(p.rng.draws(), 0u);
}

TEST(Steal, ACutSurnameIsToldCompleted) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.settings.QXsetup.PbpStyle = 1;
  p.session.game.Stealer = 2;
  p.session.coach.CutSurnames = {{"Owen", "Owenson"}, {"Owens", "Owensby"}};
  booking::ApplySteal(p, ZQDESCRIPTIONS::NarrateSteal(p));
  EXPECT_EQ(Lines(p), "Owensby steals it from Clark\n");
}

TEST(Steal, AStealerAwayFromTheBallPicksOffThePass) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.settings.QXsetup.GameStatsInPbp = 1;
  p.session.game.Stealer = 2;
  p.session.coach.StealerSlot = 2;
  p.teamSlots.Player(Side::Home, 2).Stats[kGameSet].Steals = 2;
  Script(p, {{1, 4},
             {2, 10},
             {2, 5},
             {2, 3},
             {2, 2},  // Adams the receiver; intercepted
             {1, 3},
             kPhrase,
             {2, 3},
             {2, 3},
             {2, 10},
             kPhrase,
             kPhrase,
             {1, 2},
             {1, 3},
             kPhrase,
             {3, 5}});
  booking::ApplySteal(p, ZQDESCRIPTIONS::NarrateSteal(p));
  EXPECT_EQ(Lines(p), "passes to Adams\nbad pass\nstolen by Owens\ntelegraphed that pass (3)\n");
  EXPECT_EQ(p.session.coach.BallDefenderSlot, 3);
  EXPECT_EQ(pbp::BallEvent(p, 4), 102);
  EXPECT_EQ(pbp::Event(p, 4), 21);
  EXPECT_EQ(pbp::Side(p, 3), 2);
  ExpectAllDrawn(p);
}

TEST(Steal, AHomeStealerIsCalledByHisNickname) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.session.game.Stealer = 3;
  p.session.coach.StealerSlot = 3;
  p.teamSlots.PlayerNicknames[Side::Home][3] = "The Glove";
  Script(p, {{1, 4}, {2, 10}, {1, 5}, {2, 3}, {2, 2}, {5, 10}, kPhrase, {1, 5}});
  booking::ApplySteal(p, ZQDESCRIPTIONS::NarrateSteal(p));
  EXPECT_EQ(Lines(p), "stolen by The Glove\n");
  ExpectAllDrawn(p);
}

TEST(Steal, TakenFromTheBallHandlerNamesHisGuard) {
  auto pp = PlayProgram();
  Program& p = *pp;
  p.session.game.Stealer = 3;
  p.session.coach.StealerSlot = 3;
  p.session.possession.BallDefender = 4;
  Script(p, {{1, 4}, {2, 10}, {2, 5}, {2, 3}, {1, 2}, {3, 10}, kPhrase, kPhrase, {1, 5}});
  booking::ApplySteal(p, ZQDESCRIPTIONS::NarrateSteal(p));
  EXPECT_EQ(Lines(p), "Quinn knocked it away\nsteals it!\n");
  EXPECT_EQ(pbp::BallEvent(p, 2), 103);
  EXPECT_EQ(pbp::Event(p, 2), 21);
  ExpectAllDrawn(p);
}

}  // namespace

namespace {

using fixture_league::FixtureLeagueTest;

// Keeps every line the game presents.
class LineCollector final : public GamePresentation {
 public:
  std::vector<std::string> lines;
  void ShowPlayByPlay(Program& p) override {
    for (int i = 1; i <= pbp::ShownLineCount(p); ++i) lines.push_back(pbp::Line(p, i));
  }
  void RefreshGameScreen(Program&) override {}
  void PlaceCourtMarkers(Program&) override {}
  void PlayCrowdSound(Program&, int) override {}
  void SpeakText(Program&, std::string_view) override {}
  void SendUpdate(Program&) override {}
  void HideReplayFrame(Program&) override {}
};

int CountContaining(const std::vector<std::string>& lines, const std::string& part) {
  int count = 0;
  for (const std::string& line : lines) {
    if (line.find(part) != std::string::npos) ++count;
  }
  return count;
}

TEST_F(FixtureLeagueTest, ASeededComputerGameTellsPassesReboundsStealsAndTipIns) {
  auto owned = std::make_unique<LineCollector>();
  LineCollector& shown = *owned;
  p.presentation = std::move(owned);
  // The phrase tables the program loads at start, so that the wordings taken from them are told too.
  ZQLOAD::FillOrdinalWords(p.phrases);
  ZQLOAD::FillPassPhrases(p.phrases);
  ZQLOAD::FillMissPhrases(p.phrases);
  ZQLOAD::FillDefaultPhrases(p.phrases);
  testsupport::UseBuiltInPhrasesForEveryVariant(p.phrases);
  p.rng.seed(20161);
  p.session.flags.GameType = GameType::Exhibition;
  fixture_league::PlayLoadedComputerGame(p);
  ASSERT_TRUE(p.session.game.GameOver);
  EXPECT_GT(CountContaining(shown.lines, "rebound"), 20);
  EXPECT_GT(CountContaining(shown.lines, " ball"), 5);  // possession calls after balls out of bounds
  EXPECT_GT(CountContaining(shown.lines, "stolen by") + CountContaining(shown.lines, "steal"), 3);
  EXPECT_GT(CountContaining(shown.lines, " to "), 30);  // passes to the shooter
  EXPECT_GT(CountContaining(shown.lines, "with the tip") + CountContaining(shown.lines, "tapped it in") +
                CountContaining(shown.lines, "tipped by"),
            0);
}

}  // namespace
