#include "narration/shot_narrators.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/booking/play_phases.h"
#include "engine/booking/result_narration.h"
#include "narration/pbp_lines.h"
#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "support/builtin_phrase_table.h"
#include "support/draws.h"
#include "support/pbp_text.h"
#include "support/play_codes.h"

namespace {

using testing_draws::Roll;
using testing_draws::Script;

std::string Lines(const Program& p) { return testsupport::PbpText(p); }

// Visitors (side 1) on offense against the home side; player n holds court slot n.
std::unique_ptr<Program> ShotProgram() {
  auto pp = std::make_unique<Program>();
  Program& p = *pp;
  ZQLOAD::FillMissPhrases(p.phrases);
  ZQLOAD::FillDefaultPhrases(p.phrases);
  testsupport::UseBuiltInPhrasesForEveryVariant(p.phrases);
  p.settings.QXsetup.DescriptionUsage = 0;
  p.teamSlots.SlotTeam = {0, 11, 12};
  p.league.Teams[11].City = "Boston";
  p.league.Teams[11].TeamType = "P";
  p.league.Teams[12].City = "Chicago";
  p.league.LeagueRules.PeriodsPerGame = 4;
  static const char* kNames[3][6] = {
      {}, {"", "Adams", "Baker", "Clark", "Davis", "Evans"}, {"", "Nash", "Owens", "Price", "Quinn", "Reed"}};
  for (Side side : kSides) {
    for (int n = 1; n <= 5; ++n) {
      p.teamSlots.Player(side, n).FirstName = "Pat";
      p.teamSlots.Player(side, n).LastName = kNames[SideNumber(side)][n];
      p.session.game.OnCourt[side][n] = n;
    }
  }
  p.session.game.OffenseSide = Side::Visitor;
  p.session.game.DefenseSide = Side::Home;
  p.session.game.BallHandler = 3;
  p.session.possession.BallHandlerSlot = 3;
  p.session.narration.BallHandlerName = "Clark";
  p.session.narration.SideName = {"Boston", "Chicago"};
  p.session.game.Period = 1;
  return pp;
}

TEST(BlockedShot, ShortStyleAlleyOopAndOncePerStep) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.settings.QXsetup.PbpStyle = 1;
  p.session.possession.ShotBlocked = true;
  p.session.game.ShotBlocker = 5;
  p.session.narration.ShotBlockerName = "Reed";
  ZQDESCRIPTIONS::NarrateBlockedShot(p);
  ZQDESCRIPTIONS::NarrateBlockedShot(p);  // told once per step
  EXPECT_EQ(Lines(p), "blocked by Reed\n");
  EXPECT_EQ(p.session.narration.BlockSwatted, 0);
  EXPECT_EQ(p.session.narration.PbpLineEvent[1], 0);

  auto qq = ShotProgram();
  Program& q = *qq;
  q.session.possession.ShotBlocked = true;
  q.session.game.ShotBlocker = 5;
  q.session.narration.AlleyOop = 1;
  ZQDESCRIPTIONS::ShotFacts facts;
  facts.blockWavedOff = ZQDESCRIPTIONS::NarrateBlockedShot(q);  // the booking clears the block
  EXPECT_TRUE(q.session.possession.ShotBlocked);
  booking::ApplyShotFacts(q, facts);
  EXPECT_FALSE(q.session.possession.ShotBlocked);
  EXPECT_EQ(q.session.game.ShotBlocker, 0);
  EXPECT_EQ(q.session.narration.PbpLineCount, 0);
}

TEST(BlockedShot, TheCutLongSurnameIsToldWhole) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.settings.QXsetup.PbpStyle = 1;
  p.session.coach.CutSurnames = {{"Hollis-Jefferso", "Hollis-Jefferson"}};
  p.session.possession.ShotBlocked = true;
  p.session.game.ShotBlocker = 5;
  p.session.narration.ShotBlockerName = "Hollis-Jefferso";
  ZQDESCRIPTIONS::NarrateBlockedShot(p);
  EXPECT_EQ(Lines(p), "blocked by Hollis-Jefferson\n");
  EXPECT_EQ(p.session.narration.ShotBlockerName, "Hollis-Jefferson");
}

TEST(BlockedShot, RejectionWithTheBlockersGameBlocks) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.settings.QXsetup.GameStatsInPbp = 1;
  p.session.possession.ShotBlocked = true;
  p.session.game.ShotBlocker = 5;
  p.session.game.OffenseCall = OffenseCall::Inside;
  p.session.narration.ShotBlockerName = "Reed";
  p.teamSlots.Player(Side::Home, 5).Stats[kGameSet].BlockedShots = 3;
  p.session.narration.PbpLineCount = 1;
  p.rng.script({Roll(2, 10), Roll(2, 5), Roll(8, 10), 0.0f, Roll(2, 10), Roll(1, 10), Roll(2, 10), Roll(2, 2),
                Roll(1, 4), Roll(1, 3), Roll(2, 10), Roll(1, 5), Roll(2, 3), Roll(1, 3), Roll(1, 100),
                Roll(2, 1000)});
  ZQDESCRIPTIONS::NarrateBlockedShot(p);
  EXPECT_EQ(Lines(p), "Reed with the rejection! (3)\n");
  EXPECT_EQ(p.session.narration.BlockSwatted, 1);
  EXPECT_EQ(p.session.narration.PbpLineEvent[1], 22);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// The count in brackets is the blocker's blocks of the game as they stand when the block is told; the
// booking that follows the narration then counts a missed shot's block, not a fouled shot's.
TEST(BlockedShot, TheCountShownIsTheBlockersCountBeforeTheBooking) {
  struct Case {
    const char* result;
    const char* line;
    int booked;
  } cases[] = {{"M", "Reed with the rejection! (3)\n", 4}, {"MF", "Reed with the rejection! (3)\n", 3}};
  for (const Case& c : cases) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.settings.QXsetup.GameStatsInPbp = 1;
    p.session.game.PlayResult = Result(c.result);
    p.session.possession.ShotBlocked = true;
    p.session.game.ShotBlocker = 5;
    p.session.game.OffenseCall = OffenseCall::Inside;
    p.session.narration.ShotBlockerName = "Reed";
    p.teamSlots.Player(Side::Home, 5).Stats[kGameSet].BlockedShots = 3;
    p.session.narration.PbpLineCount = 1;
    p.rng.script({Roll(2, 10), Roll(2, 5), Roll(8, 10), 0.0f, Roll(2, 10), Roll(1, 10), Roll(2, 10),
                  Roll(2, 2), Roll(1, 4), Roll(1, 3), Roll(2, 10), Roll(1, 5), Roll(2, 3), Roll(1, 3),
                  Roll(1, 100), Roll(2, 1000)});
    ZQDESCRIPTIONS::NarrateBlockedShot(p);
    booking::BookBlock(p);
    EXPECT_EQ(Lines(p), c.line) << c.result;
    const int blocks = p.teamSlots.Player(Side::Home, 5).Stats[kGameSet].BlockedShots;
    EXPECT_EQ(blocks, c.booked) << c.result;
  }
}

TEST(BlockedShot, ChaseDownBlockOnAFastBreak) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.possession.ShotBlocked = true;
  p.session.game.ShotBlocker = 2;
  p.session.game.OffenseCall = OffenseCall::Fastbreak;
  p.session.narration.ShotBlockerName = "Owens";
  p.session.narration.PbpLineCount = 1;
  p.rng.script({Roll(2, 10), Roll(2, 5), Roll(1, 10), 0.0f, Roll(5, 10), Roll(1, 2), Roll(5, 10), Roll(2, 2),
                Roll(5, 10), Roll(2, 5), Roll(2, 3), Roll(1, 3), Roll(1, 100), Roll(2, 1000)});
  ZQDESCRIPTIONS::NarrateBlockedShot(p);
  EXPECT_EQ(Lines(p), "blocked from behind by Owens!\n");
  EXPECT_EQ(p.session.narration.BlockSwatted, 0);
}

TEST(FastbreakShot, ShortStyleLines) {
  struct Case {
    const char* result;
    bool blocked;
    const char* lines;
  } cases[] = {{"G", false, "Clark scores on a fastbreak\n"},
               {"GF", false, "Clark scores on a fastbreak\nand he's fouled by Reed\n"},
               {"M", true, "Quinn blocks fastbreak shot by Clark\n"},
               {"MF", true, "Clark misses on a fastbreak\nbut he's fouled by Reed\n"}};
  for (const Case& c : cases) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.settings.QXsetup.PbpStyle = 1;
    p.session.game.PlayResult = Result(c.result);
    p.session.possession.ShotBlocked = c.blocked;
    p.session.narration.FoulerName = "Reed";
    p.session.narration.ShotBlockerName = "Quinn";
    booking::ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateFastbreakShot(p));
    EXPECT_EQ(Lines(p), c.lines) << c.result;
  }
}

TEST(FastbreakShot, AMissedBreakawayEndsWithTheBlownLayup) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Missed;
  p.session.game.OffenseCall = OffenseCall::Fastbreak;
  p.teamSlots.Player(Side::Visitor, 3).FastbreakRating = 8;
  pbp::NewLine(p, "Clark leads the break");
  p.rng.script({Roll(5, 10), Roll(5, 20), Roll(1, 1000), Roll(1, 4),  // breakaway
                Roll(9, 10), Roll(9, 10), Roll(9, 10), Roll(2, 3), Roll(2, 3), Roll(9, 10), Roll(9, 10),
                Roll(8, 8), Roll(3, 3), Roll(50, 100),  // no dunk
                0.0f, Roll(2, 3)});                     // phrase variant, layup check
  p.rng.script(0.0f);
  booking::ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateFastbreakShot(p));
  EXPECT_EQ(p.session.narration.FastbreakBreakaway, 1);
  EXPECT_EQ(Lines(p), "Clark leads the break\nlays it up\nno good\nblows the layup!\n");
  EXPECT_EQ(p.session.narration.PlainShotLine, 1);
  EXPECT_EQ(pbp::BallSlot(p, 1), 3);
  EXPECT_EQ(pbp::BallSlot(p, 2), 6);
}

// The make after a plain drive line fetches its "good" phrase (a variant draw) and then reads "good".
TEST(FastbreakShot, APlainDriveMakeDrawsTheGoodPhraseBeforeSayingGood) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Made;
  p.session.game.OffenseCall = OffenseCall::Fastbreak;
  p.teamSlots.Player(Side::Visitor, 3).FastbreakRating = 1;
  p.teamSlots.Player(Side::Visitor, 3).DunkRating = 1;
  const base::ScriptedDraw phrase = Roll(1, 100);
  p.rng.script({Roll(5, 10), Roll(20, 20), Roll(5, 1000), Roll(1, 4)});  // no breakaway
  p.rng.script({Roll(9, 10), Roll(9, 10), Roll(9, 10), Roll(3, 3), Roll(3, 3), Roll(9, 10), Roll(9, 10),
                Roll(8, 8), Roll(3, 3)});                                // no dunk
  p.rng.script({Roll(2, 15), Roll(2, 10), phrase, phrase, Roll(2, 3)});  // drive, lay-up, no rewrite
  p.rng.script({Roll(4, 4), Roll(2, 3), Roll(2, 2)});                    // the shot line stays, no sounds
  p.rng.script({Roll(60, 100), phrase, Roll(2, 2)});                     // "good"
  p.rng.script(Roll(2, 50));                                             // no reaction
  booking::ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateFastbreakShot(p));
  EXPECT_EQ(Lines(p), "drives\nlays it up\ngood\n");
  EXPECT_EQ(p.session.narration.PbpLineEvent[3], 2);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

// The lob told before an alley-oop dunk names the passer by his surname, a cut one completed.
TEST(FastbreakShot, TheLobNamesThePasserByHisCompletedSurname) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Made;
  p.session.game.OffenseCall = OffenseCall::Fastbreak;
  p.session.game.Assister = 2;
  p.session.narration.AlleyOop = 1;
  p.session.coach.CutSurnames = {{"Abdul-Jabba", "Abdul-Jabbar"}};
  p.teamSlots.Player(Side::Visitor, 2).LastName = "Abdul-Jabba";
  p.teamSlots.Player(Side::Visitor, 3).FastbreakRating = 1;
  p.teamSlots.Player(Side::Visitor, 3).DunkRating = 8;
  pbp::NewLine(p, "Baker leads the break");
  pbp::NewLine(p, "he throws it up");
  p.rng.script({Roll(5, 10), Roll(20, 20), Roll(5, 1000), Roll(1, 4)});  // no breakaway
  p.rng.script({Roll(9, 10), Roll(9, 10), Roll(9, 10), Roll(3, 3), Roll(3, 3), Roll(9, 10), Roll(9, 10),
                Roll(8, 8), Roll(3, 3)});                          // the alley-oop is dunked
  p.rng.script({Roll(1, 2), Roll(1, 5), Roll(2, 2), Roll(4, 4)});  // the lob is told
  p.rng.script({Roll(3, 3), Roll(1, 10)});                         // by the surname, "with the lob"
  booking::ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateFastbreakShot(p));
  EXPECT_EQ(pbp::Line(p, 1), "Abdul-Jabbar with the lob to Clark");
  EXPECT_EQ(p.session.narration.AssisterName, "Abdul-Jabbar");
}

TEST(NoShotAtHorn, LinesByPeriodAndMargin) {
  struct Case {
    int period, offense, defense, r, t;
    const char* lines;
  } cases[] = {
      {2, 50, 60, 5, 0, "they can't get a shot off\n"},
      {4, 78, 80, 2, 0, "..\nthey won't get a shot off!\n"},
      {4, 70, 80, 1, 9, "..\nBoston won't take a shot\n..\n"},
      {4, 70, 80, 1, 3, "..\nBoston won't get a shot off\n..\n"},
  };
  for (const Case& c : cases) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.session.game.PlayResult = PlayResult::NoShot;
    p.session.game.Period = static_cast<std::int16_t>(c.period);
    p.session.game.Score = {static_cast<std::int16_t>(c.offense), static_cast<std::int16_t>(c.defense)};
    pbp::NextLine(p);
    Script(p, {{c.r, 10}});
    if (c.offense + 6 < c.defense) Script(p, {{c.t, 10}});
    Script(p, {{1, 10}, {1, 10}});  // a horn shot is never told for "NOSHOT"
    ZQDESCRIPTIONS::NarrateNoShotAtHorn(p);
    EXPECT_EQ(Lines(p), c.lines) << c.period << " " << c.offense;
    EXPECT_EQ(p.session.narration.NoShotToldAtEnd, c.period >= 4 ? 1 : 0);
  }
}

TEST(NoShotAtHorn, AWavedOffHornThreeAfterAReview) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::MoveUp;
  p.session.game.OffenseCall = OffenseCall::Three;
  p.session.game.Period = 4;
  p.session.game.Score = {77, 80};
  p.session.narration.NoShotCalledByClock = 1;
  p.league.LeagueRules.ReplayReviews = 1;
  p.settings.QXsetup.GameStatsInPbp = 1;
  p.teamSlots.Player(Side::Visitor, 3).Stats[kGameSet].FieldGoalsMade = 5;
  pbp::NextLine(p);
  Script(p, {{1, 10}, {4, 10}, {1, 10}, {3, 10}, {2, 2}});
  p.rng.script(0.0f);  // phrase variant of "good"
  ZQDESCRIPTIONS::NarrateNoShotAtHorn(p);
  EXPECT_EQ(Lines(p),
            "..\nClark shoots\nat the buzzer\n..\ngood (13)\n..\nthis one will be reviewed\n..\n..\n"
            "and it will be waved off\n");
  EXPECT_EQ(p.session.narration.PbpLineEvent[5], 3);
  EXPECT_EQ(p.session.narration.PlayStepEvent[3], 22);
  EXPECT_EQ(p.session.narration.WavedOffShotGood, 1);
  EXPECT_EQ(p.session.narration.NoLastShotLine, 1);
  EXPECT_EQ(p.session.narration.BuzzerNarrated, 1);  // later horn lines stay silent
}

TEST(NoShotAtHorn, ALeadingOffenseKillsTheClockAndAFoulingDefenseCannotFoul) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::NoShot;
  p.session.game.Period = 4;
  p.session.game.Score = {80, 78};
  p.session.possession.QuickFoul[Side::Home] = 1;
  pbp::NextLine(p);
  p.rng.script(0.0f);                      // the clock-killing phrase
  Script(p, {{2, 10}, {2, 2}});            // the ball handler's line
  Script(p, {{1, 10}, {1, 10}, {1, 10}});  // "can't foul"; never a horn shot for "NOSHOT"
  ZQDESCRIPTIONS::NarrateNoShotAtHorn(p);
  EXPECT_EQ(Lines(p), "..\nClark is dribbling out the clock\nChicago can't foul!\n");
  EXPECT_EQ(p.session.narration.CannotFoulSaid, 1);
  EXPECT_EQ(p.session.narration.BuzzerNarrated, 0);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.rng.draws(), 6u);
}

}  // namespace

namespace {

TEST(DriveShot, ShortForm) {
  struct Case {
    const char* result;
    bool blocked;
    const char* lines;
  } cases[] = {{"GF", false, "Clark scores on a drive\nand he's fouled by Reed\n"},
               {"M", true, "Quinn blocks drive shot by Clark\n"},
               {"MF", false, "Clark misses on a drive\nbut he's fouled by Reed\n"}};
  for (const Case& c : cases) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.settings.QXsetup.PbpStyle = 1;
    p.session.game.PlayResult = Result(c.result);
    p.session.possession.ShotBlocked = c.blocked;
    p.session.narration.FoulerName = "Reed";
    p.session.narration.ShotBlockerName = "Quinn";
    booking::ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateDriveShot(p));
    EXPECT_EQ(Lines(p), c.lines) << c.result;
  }
}

// Many seeded drives: the rules that hold whatever the draws.
TEST(DriveShot, RulesThatHoldOverManyDrives) {
  for (int seed = 1; seed <= 120; ++seed) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.rng.seed(static_cast<std::uint32_t>(seed));
    static const char* kResults[] = {"G", "GF", "M", "MF"};
    p.session.game.PlayResult = Result(kResults[seed % 4]);
    p.session.game.OffenseCall = OffenseCall::Drive;
    p.session.possession.ShotBlocked = seed % 5 == 0 && IsMissedFieldGoal(p.session.game.PlayResult);
    p.session.game.ShotBlocker = 4;
    p.session.narration.ShotBlockerName = "Quinn";
    p.session.narration.FoulerName = "Reed";
    p.session.possession.BallDefender = 3;
    p.session.possession.BallDefenderName = "Price";
    p.teamSlots.Player(Side::Visitor, 3).DunkRating = 1;  // never dunks
    p.teamSlots.Player(Side::Visitor, 3).HeightFeet = 6;
    p.teamSlots.Player(Side::Visitor, 3).HeightInches = 9;  // 81 inches: never the runner
    booking::ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateDriveShot(p));
    const std::string text = Lines(p);
    EXPECT_FALSE(p.session.booking.DunkShot) << seed;
    EXPECT_EQ(text.find("shoots the runner"), std::string::npos) << seed << text;
    // Nobody on offense shoots inside: never cut off.
    EXPECT_EQ(p.session.narration.DriveCutOff, 0) << seed;
    if (p.session.possession.ShotBlocked) {
      EXPECT_EQ(p.session.narration.CollisionNarrated, 0) << seed;
    }
    if (p.session.narration.CollisionNarrated == 1) {
      const bool fouled = p.session.game.PlayResult == PlayResult::MadeFouled ||
                          p.session.game.PlayResult == PlayResult::MissedFouled;
      EXPECT_NE(text.find(fouled ? "Reed" : "Price"), std::string::npos) << seed << text;
      EXPECT_EQ(text.find("no call") != std::string::npos || text.find("no foul") != std::string::npos ||
                    text.find("no call?") != std::string::npos,
                !fouled || text.find("no call") != std::string::npos)
          << seed;
    }
  }
}

TEST(DriveShot, AMadeDriveOnThePlaysFirstLineNamesTheDriver) {
  for (int seed = 1; seed <= 80; ++seed) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.rng.seed(static_cast<std::uint32_t>(seed));
    p.session.game.PlayResult = PlayResult::Made;
    p.session.game.OffenseCall = OffenseCall::Drive;
    p.session.possession.BallDefenderName = "Price";
    p.teamSlots.Player(Side::Visitor, 3).DunkRating = 1;
    booking::ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateDriveShot(p));
    if (p.session.narration.PbpLineCount >= 1 && p.session.narration.CollisionNarrated == 0 &&
        p.session.narration.InsideDefenseNarrated == 0) {
      const std::string& first = p.session.narration.PbpLines[1];
      EXPECT_TRUE(first.rfind("Clark", 0) == 0 || first.find("easy layup") != std::string::npos)
          << seed << first;
    }
  }
}

}  // namespace

namespace {

TEST(InsideShot, ShortStyle) {
  struct Case {
    const char* result;
    bool blocked;
    const char* lines;
  } cases[] = {{"GF", false, "Clark scores from inside\nand he's fouled by Reed\n"},
               {"M", true, "Quinn blocks inside shot by Clark\n"},
               {"F2", false, "\n"}};
  for (const Case& c : cases) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.settings.QXsetup.PbpStyle = 1;
    p.session.game.PlayResult = Result(c.result);
    p.session.possession.ShotBlocked = c.blocked;
    p.session.narration.FoulerName = "Reed";
    p.session.narration.ShotBlockerName = "Quinn";
    booking::ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateInsideShot(p));
    EXPECT_EQ(Lines(p), c.lines) << c.result;
  }
}

TEST(InsideShot, RulesThatHoldOverManyShots) {
  for (int seed = 1; seed <= 120; ++seed) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.rng.seed(static_cast<std::uint32_t>(seed));
    static const char* kResults[] = {"G", "GF", "M", "MF"};
    p.session.game.PlayResult = Result(kResults[seed % 4]);
    p.session.game.OffenseCall = OffenseCall::Inside;
    p.session.narration.AlleyOop = seed % 3 == 0 ? 1 : 0;
    p.session.possession.BallDefender = 3;
    p.session.possession.BallDefenderName = "Price";
    PlayerRecord& shooter = p.teamSlots.Player(Side::Visitor, 3);
    shooter.DunkRating = 10;
    shooter.HeightFeet = 6;
    shooter.HeightInches = 3;  // 75 inches: never backs in, never a hook
    p.league.Teams[11].TeamType = "C";
    p.league.Teams[11].SeasonYear = 1970;  // a college team of those seasons never dunks
    booking::ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateInsideShot(p));
    const std::string text = Lines(p);
    EXPECT_FALSE(p.session.booking.DunkShot) << seed;
    EXPECT_EQ(text.find("backs in"), std::string::npos) << seed;
    EXPECT_EQ(text.find("hook"), std::string::npos) << seed;
    if (p.session.narration.AlleyOop == 1) {
      EXPECT_EQ(p.session.narration.PumpFake, 0) << seed;
    }
    if (text.find("pump fakes") != std::string::npos && p.session.narration.PbpLines[1] == "pump fakes") {
      ADD_FAILURE() << "the first line names the shooter: " << seed;
    }
    std::int16_t dunks = shooter.Stats[kGameSet].Dunks;
    EXPECT_EQ(dunks, 0) << seed;
  }
}

// A made inside shot that is not tipped draws the plea's two numbers after the made-shot finish and
// before the closing steps; a goaltending call at the finish ends the narration there.
TEST(InsideShot, MadeShotDrawsThePleaAfterTheFinish) {
  using Draws = std::vector<std::pair<int, int>>;  // {k, n}: RandomNumber(n) gives k
  auto highest = [](std::initializer_list<int> bounds) {
    Draws d;
    for (int n : bounds) d.push_back({n, n});
    return d;
  };
  // Pump fake, spin and shuffle, the dunk decision, the layup line and the tough shot, then t.
  const Draws shotLine = highest({20, 250, 20, 10,  50, 10, 10, 10, 30, 7,   7, 10,  40, 30, 7,
                                  7,  10,  10, 100, 10, 4,  3,  3,  5,  400, 3, 100, 10, 100});
  struct Case {
    const char* name;
    Draws rest;
  } cases[] = {
      {"made",
       [&] {
         Draws d = highest({2,  20, 3, 2000, 1, 100, 10, 100, 10,  5, 50,
                            15, 50, 3, 5,    2, 2,   4,  10,  900, 2, 1800});  // the made-shot finish
         for (auto roll : highest({5, 20, 10, 4, 4, 75})) d.push_back(roll);   // the plea, the closing steps
         return d;
       }()},
      {"goaltending",
       [&] {
         Draws d = highest({2, 20, 3});
         d.push_back({1, 2000});  // the made shot is pinned: goaltending
         for (auto roll : highest({1, 10, 2, 5, 2, 2, 100, 10, 10, 100, 10})) d.push_back(roll);
         return d;
       }()},
  };
  for (const Case& c : cases) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.session.game.PlayResult = PlayResult::Made;
    p.session.game.OffenseCall = OffenseCall::Inside;
    p.session.game.GameClock = 3000;
    std::size_t scripted = 0;
    for (const Draws* part : {&shotLine, &c.rest}) {
      for (auto [k, n] : *part) p.rng.script(Roll(k, n));
      scripted += part->size();
    }
    booking::ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateInsideShot(p));
    EXPECT_EQ(p.rng.scriptedLeft(), 0u) << c.name;
    EXPECT_EQ(p.rng.draws(), scripted) << c.name;  // nothing drawn past the script
  }
}

TEST(InsideShot, PumpFakeOnTheFirstLineNamesTheShooter) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::MadeFouled;
  p.session.game.OffenseCall = OffenseCall::Inside;
  p.rng.script({Roll(1, 3), Roll(2, 250), Roll(2, 20), 0.0f, Roll(2, 50), Roll(2, 10), Roll(2, 50)});
  booking::ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateInsideShot(p));
  EXPECT_EQ(p.session.narration.PbpLines[1], "Clark pump fakes");
  EXPECT_EQ(p.session.narration.PumpFake, 1);
}

}  // namespace

namespace {

TEST(OutsideShot, ShortStyle) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.settings.QXsetup.PbpStyle = 1;
  p.session.game.PlayResult = PlayResult::Missed;
  p.session.possession.ShotBlocked = true;
  p.session.narration.ShotBlockerName = "Quinn";
  booking::ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateOutsideShot(p));
  EXPECT_EQ(Lines(p), "Quinn blocks outside shot by Clark\n");
}

TEST(OutsideShot, ALooseShooterIsOpenAndTheFlightIsOnTheShotLine) {
  auto pp = ShotProgram();
  Program& p = *pp;
  p.session.game.PlayResult = PlayResult::Made;
  p.session.game.OffenseCall = OffenseCall::Outside;
  p.session.narration.CoverageWord = "LOOSE";
  p.teamSlots.Player(Side::Visitor, 3).BaseYear = 2016;
  p.session.game.GameClock = 3000;            // not at the buzzer
  p.rng.script({Roll(2, 5000), Roll(2, 100),  // no spin
                Roll(2, 10), 0.0f,            // shot line value 2: slot 69
                Roll(2, 5), Roll(2, 2),       // no set shot
                Roll(2, 20),                  // no setting up
                Roll(200, 200),               // the chance draw; the loose coverage decides
                0.0f, Roll(1, 4), 0.0f, Roll(2, 5), 0.0f});
  booking::ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateOutsideShot(p));
  EXPECT_EQ(p.session.narration.PbpLines[1], "Clark shoots the wide open jumper");
  EXPECT_EQ(p.session.narration.OpenJumperLine, 1);
  EXPECT_EQ(p.session.narration.OpenShotNarrated, 1);
  EXPECT_EQ(pbp::BallSlot(p, 1), 6);
  // The result line is opened and told by the made-shot finish.
  EXPECT_GE(p.session.narration.PbpLineCount, 2);
  EXPECT_FALSE(p.session.narration.PbpLines[2].empty());
}

// Past its first test, the short jumper is told on a made "G", on k = 1, or when the shooter's Real In
// reaches 50 + m, whatever the result.
TEST(OutsideShot, ShortJumperOnAMakeOrADrawOrRealIn) {
  struct Case {
    const char* result;
    int k, m;
    bool told;
  } cases[] = {{"M", 1, 50, true}, {"GF", 2, 10, true}, {"MF", 2, 11, false}, {"G", 2, 50, true}};
  for (const Case& c : cases) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.session.game.PlayResult = Result(c.result);
    p.session.game.OffenseCall = OffenseCall::Outside;
    p.session.game.GameClock = 3000;
    p.session.narration.PbpLineCount = 1;
    PlayerRecord& shooter = p.teamSlots.Player(Side::Visitor, 3);
    shooter.BaseYear = 2016;
    shooter.RealInsidePct = 60;
    p.rng.script({Roll(2, 5000), Roll(2, 100),                // no spin
                  Roll(7, 10), 0.0f, Roll(2, 3), Roll(2, 3),  // the jump shot
                  Roll(2, 50), Roll(2, 3),                    // not wild
                  Roll(2, 10), Roll(1, 100), Roll(2, 10),     // not deep
                  Roll(1, 5), Roll(100, 100), Roll(1, 10),    // h = 1, j = 1
                  Roll(c.k, 2), Roll(c.m, 50)});
    if (c.told) p.rng.script({0.0f, Roll(2, 2)});                     // slot 70, not named
    p.rng.script({Roll(2, 3), Roll(2, 5), Roll(2, 2), Roll(2, 20)});  // no favourite, set shot, setting up
    booking::ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateOutsideShot(p));
    EXPECT_EQ(p.session.narration.PbpLines[2], c.told ? "shoots the short jumper" : "shoots the jump shot")
        << c.result;
    EXPECT_EQ(p.rng.scriptedLeft(), 0u) << c.result;
  }
}

TEST(OutsideShot, AVisitorsAirBallSetsTheCrowdSound) {
  for (Side side : kSides) {
    auto pp = ShotProgram();
    Program& p = *pp;
    p.session.game.OffenseSide = side;
    p.session.game.DefenseSide = Opposite(side);
    p.session.game.PlayResult = PlayResult::Missed;
    p.session.game.OffenseCall = OffenseCall::Outside;
    p.session.narration.AirBall = 1;
    p.session.narration.PlayStep = 4;
    p.session.possession.ShotBlocked = true;  // no open shot, no setting up
    booking::ApplyShotFacts(p, ZQDESCRIPTIONS::NarrateOutsideShot(p));
    EXPECT_EQ(p.session.narration.PbpLineCrowdSound[4], side == Side::Visitor ? 40 : 0);
  }
}

}  // namespace
