#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/booking/result_narration.h"
#include "narration/pbp_lines.h"
#include "narration/possession_flow_narrators.h"
#include "narration/scoring_narrators.h"
#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "support/builtin_phrase_table.h"
#include "support/draws.h"
#include "support/pbp_text.h"

namespace {

using testing_draws::Script;

constexpr std::pair<int, int> kP{1, 100};  // the phrase-variant draw that gives the built-in wording

std::string Lines(const Program& p) { return testsupport::PbpText(p); }

// Every scripted draw was made, and no other.
void ExpectDrawsUsed(const Program& p, std::uint64_t scripted) {
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.rng.draws(), scripted);
}

// Visitors (side 1, Boston) on offense against the home side (Chicago Bulls); player n holds court slot
// n and the defender of court slot n is the home player n.
std::unique_ptr<Program> FlowProgram() {
  auto pp = std::make_unique<Program>();
  Program& p = *pp;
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
  p.league.LeagueRules.ThreePointShot = 1;
  p.league.LeagueRules.ZoneLegal = 1;
  static const char* kNames[3][6] = {
      {}, {"", "Adams", "Baker", "Clark", "Davis", "Evans"}, {"", "Nash", "Owens", "Price", "Quinn", "Reed"}};
  for (Side side : kSides) {
    for (int n = 1; n <= 5; ++n) {
      p.teamSlots.Player(side, n).FirstName = "Pat";
      p.teamSlots.Player(side, n).LastName = kNames[SideNumber(side)][n];
      p.session.game.OnCourt[side][n] = n;
      p.session.coach.ActiveMatchups[side][n] = n;
    }
  }
  p.session.game.OffenseSide = Side::Visitor;
  p.session.game.DefenseSide = Side::Home;
  p.session.game.BallHandler = 3;
  p.session.game.Period = 1;
  p.session.game.GameClock = 3000;
  p.session.game.ShotClock = 200;
  p.session.possession.BallHandlerSlot = 3;
  p.session.possession.BallDefender = 3;
  p.session.possession.BallDefenderName = "Price";
  p.session.narration.BallHandlerName = "Clark";
  p.session.narration.SideName = {"Boston", "Chicago"};
  return pp;
}

// --- Holding the ball late ---

TEST(KillingClock, ClubLineBeforeTheLastPeriodAndTheHandlerLineInIt) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.teamSlots.Player(Side::Visitor, 3).PrimaryPosition = 5;  // a center: the club line needs only a = 1
  p.session.narration.PbpLineCount = 1;
  Script(p, {kP, {1, 10}, {2, 2}, {2, 10}});
  ZQDESCRIPTIONS::NarrateKillingClock(p);
  EXPECT_EQ(Lines(p), "Boston is killing clock\n");
  ExpectDrawsUsed(p, 4);

  auto qq = FlowProgram();
  Program& q = *qq;
  q.session.game.Period = 4;
  q.session.narration.PbpLineCount = 1;
  Script(q, {kP, {1, 10}, {1, 2}});
  ZQDESCRIPTIONS::NarrateKillingClock(q);
  EXPECT_EQ(Lines(q), "Clark is dribbling out the clock\n");
  EXPECT_EQ(q.session.narration.PbpLineCount, 1);
  ExpectDrawsUsed(q, 3);
}

TEST(CannotFoul, ToldOnceInTheLastPeriodAndTrimmedBeforeTheMark) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.phrases.PhraseTable[197][1] = "is unable to foul  ";
  p.session.narration.PbpLineCount = 1;
  Script(p, {{5, 10}, kP});
  ZQDESCRIPTIONS::NarrateCannotFoul(p);  // an early period: any number of times
  EXPECT_EQ(Lines(p), "Chicago is unable to foul!\n");
  EXPECT_EQ(p.session.narration.CannotFoulSaid, 0);

  p.session.game.Period = 4;
  p.session.narration.PbpLineCount = 2;
  Script(p, {{3, 10}});
  ZQDESCRIPTIONS::NarrateCannotFoul(p);
  EXPECT_EQ(p.session.narration.CannotFoulSaid, 1);
  p.session.narration.PbpLineCount = 3;
  p.session.narration.PbpLines[3] = "kept";
  ZQDESCRIPTIONS::NarrateCannotFoul(p);  // already told in the last period: nothing, no draw
  EXPECT_EQ(Lines(p), "Chicago is unable to foul!\nChicago can't foul!\nkept\n");
  ExpectDrawsUsed(p, 3);
}

// --- Game-flow commentary ---

TEST(GameFlow, RunLinesTakeAnBeforeEightElevenAndEighteenAndEndTheCommentary) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.Score = {20, 12};
  p.session.booking.RunSide = Side::Visitor;
  p.session.booking.RunPoints = 8;
  Script(p, {{1, 2}, {1, 3}, {2, 2}, {5, 10}, {1, 2}});
  ZQDESCRIPTIONS::NarrateGameFlow(p);
  EXPECT_EQ(Lines(p), "Boston on an 8-0 run\n");
  EXPECT_EQ(p.session.narration.GameFlowLine, 0);
  ExpectDrawsUsed(p, 5);

  // The home side with a plural nickname, on a run of 12.
  auto qq = FlowProgram();
  Program& q = *qq;
  q.session.game.OffenseSide = Side::Home;
  q.session.game.DefenseSide = Side::Visitor;
  q.session.game.Score = {20, 32};
  q.session.booking.RunSide = Side::Home;
  q.session.booking.RunPoints = 12;
  Script(q, {{2, 2}, {2, 3}, {1, 2}, {1, 10}, {1, 2}});
  ZQDESCRIPTIONS::NarrateGameFlow(q);
  EXPECT_EQ(Lines(q), "Bulls on a 12-0 run\n");
  ExpectDrawsUsed(q, 5);
}

TEST(GameFlow, ANicknameChangedDuringTheGameIsToldAsItNowReads) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseSide = Side::Home;
  p.session.game.DefenseSide = Side::Visitor;
  p.session.game.Score = {20, 32};
  p.session.booking.RunSide = Side::Home;
  p.session.booking.RunPoints = 12;
  // A nickname that does not end in "s" leaves the side's own line.
  const struct {
    const char* nickname;
    const char* told;
  } cases[] = {{"Bulls", "Bulls on a 12-0 run\n"},
               {"Bulls", "Bulls on a 12-0 run\n"},
               {"  Bears  ", "Bears on a 12-0 run\n"},
               {"Fire", "Chicago has scored 12 straight\n"}};
  for (const auto& c : cases) {
    p.league.Teams[12].Nickname = c.nickname;
    pbp::ClearBuffer(p);
    Script(p, {{2, 2}, {2, 3}, {1, 2}, {1, 10}, {1, 2}});
    ZQDESCRIPTIONS::NarrateGameFlow(p);
    EXPECT_EQ(Lines(p), c.told) << c.nickname;
  }
}

TEST(GameFlow, LeadLineThenTheOtherCommentsDrawTheirChances) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.Period = 3;
  p.session.game.Score = {50, 44};
  p.session.booking.RunSide = Side::Home;
  p.session.booking.RunPoints = 7;
  p.session.booking.LeadChanges = 14;
  p.session.booking.DroughtTime[Side::Visitor] = 300;
  Script(p, {{2, 2},    {1, 3},  {1, 2},                      // the run's draws: the other side ran
             {2, 2},    {6, 10}, {2, 3},    {2, 2},            // "6 point lead for Boston"
             {1, 2},    {5, 5},  {1, 3},    {5, 5}, {5, 5},    // said: margin not above 20
             {1, 15},   {1, 5},  {1, 3},                       // 14 lead changes, told "today"
             {2, 20},   {1, 5},                                // man defense, not told
             {1, 1200}, {1, 3},  {1, 1200}, {1, 3}, {1, 2}});  // a drought of 30 seconds is no news
  booking::ApplyGameFlow(p, ZQDESCRIPTIONS::NarrateGameFlow(p));
  EXPECT_EQ(Lines(p), "6 point lead for Boston\n14 lead changes today\n");
  EXPECT_EQ(p.session.coach.ScoreMargin, 6);
  EXPECT_EQ(p.session.narration.GameFlowLine, 2);
  EXPECT_EQ(p.session.narration.DroughtLineTold, 0);
  ExpectDrawsUsed(p, 22);
}

TEST(GameFlow, TiedGameNeedsAScoreLineAndTheDefenseAndDroughtAreTold) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.Period = 2;
  p.session.game.Score = {40, 40};
  p.session.game.DefenseType[Side::Home] = 2;
  p.session.booking.DroughtTime[Side::Visitor] = 1234;
  p.session.narration.PbpLineCount = 1;  // one line already written
  p.session.narration.NarratedBallHolder = 4;
  Script(p, {{2, 2},    {1, 3}, {1, 2},                    // no run, all three drawn
             {1, 2},    kP,     {2, 3},    {2, 2},          // "tie game" (8 characters) is not said
             {2, 2},    {5, 5}, {1, 3},    {5, 5}, {5, 5},  //
             {15, 15},  {1, 5},                             // no lead changes line
             {5, 20},   {1, 5}, {1, 3},                     // the zone, worded the other way
             {1, 1200}, {1, 3}, {1, 1200}, {2, 3}, {2, 2}, {7, 10}});
  ZQDESCRIPTIONS::NarrateGameFlow(p);
  EXPECT_EQ(Lines(p), "\n2-3 zone for Chicago\n2:03 scoring drought for Boston\n");
  EXPECT_EQ(p.session.narration.DroughtLineTold, 1);
  EXPECT_EQ(p.session.narration.NarratedBallHolder, 0);
  EXPECT_EQ(p.session.narration.GameFlowLine, 3);
  ExpectDrawsUsed(p, 23);

  // The same tie told by the score line; 1236 tenths read 2:04.
  auto qq = FlowProgram();
  Program& q = *qq;
  q.session.game.Period = 2;
  q.session.game.Score = {40, 40};
  q.league.LeagueRules.ZoneLegal = 0;  // man defense is never news then
  q.session.booking.DroughtTime[Side::Visitor] = 1236;
  Script(q, {{2, 2},   {1, 3}, {1, 2},
             {2, 2},   kP,     {1, 3},  {2, 2}, {2, 2},    {5, 5}, {1, 3},    {5, 5}, {5, 5},
             {15, 15}, {1, 5}, {1, 20}, {1, 5}, {1, 1200}, {1, 3}, {1, 1200}, {2, 3}, {2, 2}, {1, 10}});
  ZQDESCRIPTIONS::NarrateGameFlow(q);
  EXPECT_EQ(Lines(q), "Boston 40 Chicago 40\nBoston hasn't scored in 2:04\n");
  ExpectDrawsUsed(q, 22);
}

TEST(GameFlow, SilentLateInADecidedGameAndInTheGatedSituations) {
  struct Case {
    const char* what;
    void (*set)(Program&);
  };
  const Case cases[] = {
      {"last minute, margin 5",
       [](Program& p) {
         p.session.game.Period = 4;
         p.session.game.GameClock = 599;
         p.session.game.Score = {60, 55};
       }},
      {"last three minutes, margin 10",
       [](Program& p) {
         p.session.game.Period = 5;
         p.session.game.GameClock = 1799;
         p.session.game.Score = {50, 60};
       }},
      {"defense fouling", [](Program& p) { p.session.possession.QuickFoul[Side::Home] = 1; }},
      {"offense hurrying", [](Program& p) { p.session.possession.QuickShot[Side::Visitor] = 1; }},
      {"after a turnover", [](Program& p) { p.session.booking.AfterTurnover = 1; }},
      {"two lines told", [](Program& p) { p.session.narration.PbpLineCount = 2; }},
      {"short style", [](Program& p) { p.settings.QXsetup.PbpStyle = 1; }},
      {"pass played", [](Program& p) { p.session.narration.PassOnPlay = 1; }},
      {"fast break", [](Program& p) { p.session.game.OffenseCall = OffenseCall::Fastbreak; }},
      {"after an offensive rebound",
       [](Program& p) { p.session.booking.LastSituation = Situation::OffensiveRebound; }},
      {"early",
       [](Program& p) {
         p.session.game.Score = {5, 4};
       }},
      {"forced timeout", [](Program& p) { p.session.game.PlayResult = PlayResult::ForcedTimeout; }},
      {"free throws", [](Program& p) { p.session.game.Situation = Situation::FreeThrowWait; }},
  };
  for (const Case& c : cases) {
    auto pp = FlowProgram();
    Program& p = *pp;
    p.session.game.Score = {30, 30};
    p.session.booking.RunSide = Side::Visitor;
    p.session.booking.RunPoints = 12;
    c.set(p);
    const int count = p.session.narration.PbpLineCount;
    ZQDESCRIPTIONS::NarrateGameFlow(p);
    EXPECT_EQ(p.session.narration.PbpLineCount, count) << c.what;
    EXPECT_EQ(p.rng.draws(), 0u) << c.what;
  }

  // In the last minute a margin of 4 may still be told.
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.Period = 4;
  p.session.game.GameClock = 599;
  p.session.game.Score = {60, 56};
  ZQDESCRIPTIONS::NarrateGameFlow(p);
  EXPECT_GT(p.rng.draws(), 0u);
}

// --- On-ball defense ---

TEST(OnBallDefense, TightCoverageWithAToughDefenderAndTheCoverageWord) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Outside;
  p.session.game.PlayResult = PlayResult::Missed;
  p.session.possession.CoverageOutside[Side::Visitor][3] = 5;
  p.teamSlots.Player(Side::Home, 3).ManDefense = 8;
  p.session.possession.BallDefender = 0;
  p.session.possession.BallDefenderName.clear();
  Script(p, {{2, 10},
             {3, 3},
             {1, 3},
             {1, 3},
             {1, 2},
             {2, 2},
             {3, 3},
             {8, 10},  // "TIGHT"
             {7, 10},
             {2, 2},  // the line, no foul line
             {1, 3},  // a squeak
             {1, 4},
             {4, 4},
             kP,
             {2, 20},  // a tough defender
             {3, 3},
             {3, 3},
             {1, 4},     // not weak
             {2, 25}});  // no trap
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarrateOnBallDefense(p));
  EXPECT_EQ(Lines(p), "tightly guarded by Price\na tough defender\n");
  EXPECT_EQ(p.session.possession.BallDefender, 3);
  EXPECT_EQ(p.session.possession.BallDefenderName, "Price");
  EXPECT_EQ(p.session.narration.CoverageWord, "TIGHT");
  EXPECT_EQ(pbp::Sound(p, 1), 3);
  EXPECT_EQ(p.session.narration.InsideDefenseNarrated, 1);
  EXPECT_EQ(p.session.narration.CoverageNarrated, 1);
  ExpectDrawsUsed(p, 19);
}

TEST(OnBallDefense, DoubleTeamInsideCollapsesAndSomeoneIsOpen) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Inside;
  p.session.game.PlayResult = PlayResult::Missed;
  p.session.possession.DoubleTeamInside[Side::Visitor][3] = 1;
  p.teamSlots.Player(Side::Visitor, 3).PassingRating = 9;
  p.teamSlots.Player(Side::Home, 3).InsideDefense = 9;
  pbp::NewLine(p, "Clark posts up");
  Script(p, {{2, 10}, {3, 3},  {3, 3},  {3, 3}, {2, 2},   {2, 2}, {3, 3}, {8, 10},  // "N": doubled
             kP,      {2, 3},                                                       // "double teamed"
             {1, 3},  {2, 10},                                                      // collapsing
             {1, 8},  {2, 30}, {1, 20}, {5, 5}, {20, 20},                           // someone open
             {2, 3},                                                                // no squeak
             {1, 4},  {4, 4},                                                       // no tough line: doubled
             {1, 3},  {1, 3},  {4, 4},                                              // no weak line: doubled
             {1, 25}});                                                             // a trap
  p.rng.script(testing_draws::Roll(3, 10));                                         // "he's trapped"
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarrateOnBallDefense(p));
  EXPECT_EQ(Lines(p), "Clark posts up\nChicago is collapsing on him\nsomeone must be open\nhe's trapped\n");
  EXPECT_EQ(p.session.narration.DoubleTeamTold, 1);
  EXPECT_EQ(p.session.narration.CoverageWord, "N");
  EXPECT_EQ(p.session.narration.CoverageNarrated, 0);
  ExpectDrawsUsed(p, 25);

  // A second call on the same play tells no second double team.
  auto qq = FlowProgram();
  Program& q = *qq;
  q.session.game.OffenseCall = OffenseCall::Inside;
  q.session.game.PlayResult = PlayResult::Missed;
  q.session.possession.DoubleTeamInside[Side::Visitor][3] = 1;
  q.session.narration.DoubleTeamTold = 1;
  q.session.possession.CoverageInside[Side::Visitor][3] = 4;
  q.teamSlots.Player(Side::Home, 3).InsideDefense = 2;
  Script(q, {{1, 10}, {3, 3}, {3, 3}, {3, 3}, {2, 2}, {2, 2}, {3, 3}, {8, 10}});
  booking::ApplyBallDefender(q, ZQDESCRIPTIONS::NarrateOnBallDefense(q));
  EXPECT_EQ(q.session.narration.CoverageWord, "N");
  EXPECT_EQ(q.session.narration.PbpLineCount, 0);
  ExpectDrawsUsed(q, 8);
}

TEST(OnBallDefense, MismatchReplacesTheLastLineAndShortNamesTellNothing) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Inside;
  p.session.game.PlayResult = PlayResult::Made;
  p.session.possession.PlayerHeights[Side::Visitor][3] = 84;
  p.session.possession.PlayerHeights[Side::Home][3] = 78;
  p.teamSlots.Player(Side::Home, 3).InsideDefense = 5;
  p.teamSlots.Player(Side::Home, 3).ManDefense = 5;
  Script(p, {{1, 10}, {1, 3}, {1, 3}, {1, 3}, {2, 2}, {2, 2}, {3, 3}, {8, 10},  // "GUARD"
             {3, 10},                                                           // "defended by Price"
             {2, 3},  {4, 4}, {2, 2}, {4, 4},                                   // not tough (5 < 10)
             {3, 3},  {3, 3}, {4, 4},                                           // not weak
             {1, 3},  kP,     {1, 2},                                           // the mismatch, towering
             {2, 50}});
  booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarrateOnBallDefense(p));
  EXPECT_EQ(Lines(p), "Clark towering over Price\n");
  EXPECT_EQ(p.session.narration.CoverageWord, "GUARD");
  ExpectDrawsUsed(p, 20);

  auto qq = FlowProgram();
  Program& q = *qq;
  q.session.game.OffenseCall = OffenseCall::Outside;
  q.teamSlots.Player(Side::Home, 4).LastName = "Ng";
  q.session.coach.ActiveMatchups[Side::Home][3] = 4;  // a switch puts Ng on the ball handler
  booking::ApplyBallDefender(q, ZQDESCRIPTIONS::NarrateOnBallDefense(q));
  EXPECT_EQ(q.session.possession.BallDefender, 4);
  EXPECT_EQ(q.session.possession.BallDefenderName, "Ng");
  EXPECT_EQ(q.session.narration.PbpLineCount, 0);
  EXPECT_EQ(q.rng.draws(), 0u);
}

TEST(OnBallDefense, GuardedLoosePhrasesAndTightPhrasesAreTrimmedAtBothEnds) {
  struct Case {
    int coverage;
    std::vector<std::pair<int, int>> word;  // the draws of the coverage word and the line's wording
    int slot;
    const char* line;
  };
  const std::vector<Case> cases = {
      {3,
       {{1, 10}, {3, 3}, {1, 3}, {1, 3}, {1, 2}, {2, 2}, {3, 3}, {8, 10}, {9, 10}},
       77,
       "shadowed by Price\n"},
      {1,
       {{2, 10}, {3, 3}, {1, 3}, {1, 3}, {1, 2}, {2, 2}, {3, 3}, {8, 10}, {1, 10}},
       78,
       "sagging off Price\n"},
      {5,
       {{2, 10}, {3, 3}, {1, 3}, {1, 3}, {1, 2}, {2, 2}, {3, 3}, {8, 10}, {1, 10}},
       79,
       "hounded by Price\n"},
  };
  const std::map<int, std::string> stored = {
      {77, "  shadowed by"}, {78, " sagging off"}, {79, "   hounded by"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    auto pp = FlowProgram();
    Program& p = *pp;
    p.session.game.OffenseCall = OffenseCall::Outside;
    p.session.game.PlayResult = PlayResult::Missed;
    p.session.possession.CoverageOutside[Side::Visitor][3] = static_cast<std::int16_t>(c.coverage);
    p.teamSlots.Player(Side::Home, 3).ManDefense = 5;
    for (auto& variant : p.phrases.PhraseTable[static_cast<std::size_t>(c.slot)]) variant = stored.at(c.slot);
    for (auto [k, n] : c.word) p.rng.script(testing_draws::Roll(k, n));
    p.rng.script(testing_draws::Roll(kP.first, kP.second));                // the phrase's variant
    if (c.slot == 79) Script(p, {{2, 2}});                                 // no foul line
    Script(p, {{2, 3}, {1, 4}, {4, 4}, {3, 3}, {3, 3}, {1, 4}, {2, 25}});  // no squeak, tough, weak or trap
    booking::ApplyBallDefender(p, ZQDESCRIPTIONS::NarrateOnBallDefense(p));
    EXPECT_EQ(Lines(p), c.line);
    ExpectDrawsUsed(p, c.word.size() + (c.slot == 79 ? 9u : 8u));
  }
}

// --- Drive ---

TEST(Drive, PickAndRollDriveAndTheDefenderFalls) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Drive;
  p.session.game.PlayResult = PlayResult::Made;
  p.session.game.BallHandler = 1;
  p.session.possession.BallHandlerSlot = 1;
  p.session.narration.BallHandlerName = "Adams";
  Script(p, {{1, 3},
             {1, 2},
             {1, 3},
             kP,       // pick and roll with Clark
             {2, 50},  // no spin move
             {2, 3},
             {3, 10},  // the named drive line
             {1, 10},
             {3, 3},
             {1, 3},  // too few lines for the second screen
             {2, 2},  // no court sound
             {1, 50},
             {9, 9},
             {20, 20},
             {4, 4},
             {3, 10}});  // the defender trips
  ZQDESCRIPTIONS::NarrateDrive(p);
  EXPECT_EQ(Lines(p), "pick and roll with Clark\nAdams drives to the basket\nPrice tripped and fell\n");
  EXPECT_EQ(p.session.narration.PickAndRollTold, 1);
  EXPECT_EQ(p.session.narration.PickAndRollSlot, 3);
  EXPECT_EQ(pbp::BallSlot(p, 1), 1);
  EXPECT_EQ(p.session.narration.DefenderFell, 1);
  EXPECT_EQ(p.session.narration.DefenderContactNarrated, 0);
  ExpectDrawsUsed(p, 16);
}

TEST(Drive, ChargeWithAFlopAndTheShotAfterTheWhistleFromTheBaseline) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Drive;
  p.session.game.PlayResult = PlayResult::OffensiveFoul;
  p.session.game.CourtSpot[Side::Visitor][3] = 101;  // the baseline
  Script(p, {{2, 3},  {2, 50},                     // no pick and roll, no spin
             {1, 3},  {6, 10}, kP,      {5, 10},   // bare drive line, again along the baseline
             {2, 10}, {1, 3},  {1, 3},  {2, 2},    // no second screen, no court sound
             {1, 4},  {3, 10}, {1, 6},  {4, 10},   // contact and a flop
             {1, 2},  kP,      {5, 10},            // the layup after the whistle goes in
             {1, 50}, {9, 9},  {1, 20}, {1, 4}});  // no fall after contact
  ZQDESCRIPTIONS::NarrateDrive(p);
  EXPECT_EQ(Lines(p),
            "drives to the basket\nhe ran over Price\nPrice with a little flop\nlays it up\nand in\n");
  EXPECT_EQ(pbp::Sound(p, 2), 51);
  EXPECT_EQ(pbp::Event(p, 5), 2);
  EXPECT_EQ(p.session.narration.DefenderContactNarrated, 1);
  EXPECT_EQ(p.session.narration.DefenderFell, 0);
  ExpectDrawsUsed(p, 21);
}

TEST(Drive, SecondScreenReplacesTheDriveLineAndShortStyleTellsNothing) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Drive;
  p.session.game.PlayResult = PlayResult::Missed;
  p.session.game.ShotAssisted = true;
  p.session.game.BallHandler = 1;
  p.session.possession.BallHandlerSlot = 1;
  p.session.narration.BallHandlerName = "Adams";
  pbp::NewLine(p, "one");
  pbp::NewLine(p, "two");
  Script(p, {{1, 3},
             {2, 50},
             {1, 3},
             {1, 10},  // bare "drives"
             {1, 10},
             {2, 3},
             {1, 3},
             {2, 2},
             kP,  // Evans sets a screen
             {1, 2},
             {3, 4},  // a pass sound on the line
             {2, 50},
             {9, 9},
             {2, 20},
             {1, 4}});
  ZQDESCRIPTIONS::NarrateDrive(p);
  EXPECT_EQ(Lines(p), "one\ntwo\nEvans sets a screen for Adams\n");
  EXPECT_EQ(pbp::Sound(p, 3), 5);
  EXPECT_EQ(p.session.narration.PickAndRollSlot, 5);
  EXPECT_EQ(p.session.narration.PickAndRollTold, 0);
  ExpectDrawsUsed(p, 15);

  for (int style : {1, 0}) {
    auto qq = FlowProgram();
    Program& q = *qq;
    q.settings.QXsetup.PbpStyle = style;
    q.session.narration.WideOpenPass = style == 0 ? 1 : 0;
    q.session.narration.DefenderContactNarrated = 1;
    q.session.narration.DefenderFell = 1;
    ZQDESCRIPTIONS::NarrateDrive(q);
    EXPECT_EQ(q.session.narration.PbpLineCount, 0);
    EXPECT_EQ(q.session.narration.DefenderContactNarrated, 1);
    EXPECT_EQ(q.session.narration.DefenderFell, 1);
    EXPECT_EQ(q.rng.draws(), 0u);
  }
}

// --- Travelling ---

TEST(Travelling, ShuffleOnAPostUpWritesTwoLinesAndNoCall) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Inside;
  Script(p, {{2, 2}, {1, 5}, {1, 2}, {3, 10}});
  ZQDESCRIPTIONS::NarrateTravelling(p);
  EXPECT_EQ(Lines(p), "up and down\ntraveling violation\n");
  EXPECT_EQ(pbp::Sound(p, 1), 3);
  EXPECT_EQ(pbp::BallEvent(p, 2), 0);
  EXPECT_EQ(p.session.narration.ReactionToCall, 0);
  ExpectDrawsUsed(p, 4);
}

TEST(Travelling, JumpShooterTiedUpWalksAndAWhistleNeverTiesUp) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Outside;
  p.teamSlots.Player(Side::Home, 3).ManDefense = 10;
  pbp::NewLine(p, "Clark with the ball");
  Script(p, {{2, 2}, {2, 3}, kP, {2, 2}, {2, 3}, {1, 2}, {10, 10}, {3, 3}});
  ZQDESCRIPTIONS::NarrateTravelling(p);
  EXPECT_EQ(Lines(p),
            "Clark with the ball\nClark with the jump shot\nbut he's tied up by Price\n"
            "and he can't get the shot off\nhe's called for a travel\n");
  EXPECT_EQ(pbp::Sound(p, 1), 2);
  EXPECT_EQ(pbp::Sound(p, 2), 3);
  EXPECT_EQ(pbp::Sound(p, 5), 2);
  EXPECT_EQ(pbp::BallEvent(p, 5), 91);
  EXPECT_EQ(p.session.narration.ReactionToCall, 1);
  ExpectDrawsUsed(p, 8);

  auto qq = FlowProgram();
  Program& q = *qq;
  q.session.game.OffenseCall = OffenseCall::Three;
  q.teamSlots.Player(Side::Home, 3).ManDefense = 10;
  Script(q, {{2, 2}, {1, 3}, kP, kP, {2, 2}, {2, 3}, {1, 2}, {10, 10}, {1, 3}, {1, 10}, {5, 10}});
  ZQDESCRIPTIONS::NarrateTravelling(q);
  EXPECT_EQ(Lines(q), "there's a whistle\nhe walked with it\n");
  EXPECT_EQ(pbp::BallEvent(q, 2), 91);
  ExpectDrawsUsed(q, 11);
}

// --- Turnover ---

TEST(Turnover, ShortStyleMovesTheSpotAndWritesOneLine) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.settings.QXsetup.PbpStyle = 1;
  Script(p, {{2, 2}});
  booking::ApplyTurnover(p, ZQDESCRIPTIONS::NarrateTurnover(p));
  EXPECT_EQ(Lines(p), "Clark with a turnover\n");
  EXPECT_EQ(p.session.possession.InboundSpot, 4);
  EXPECT_EQ(pbp::Event(p, 1), 0);
  ExpectDrawsUsed(p, 1);
}

TEST(Turnover, InboundSpotMovesToTheOtherEnd) {
  const int kBefore[] = {1, 2, 3, 4, 1, 2, 3, 4, 7};
  const int kDraw[] = {2, 2, 2, 2, 1, 1, 1, 1, 0};
  const int kAfter[] = {4, 3, 2, 1, 3, 4, 3, 2, 7};
  for (int i = 0; i < 9; ++i) {
    auto pp = FlowProgram();
    Program& p = *pp;
    p.settings.QXsetup.PbpStyle = 1;
    p.session.possession.InboundSpot = kBefore[i];
    if (kDraw[i] > 0) Script(p, {{kDraw[i], 4}});
    booking::ApplyTurnover(p, ZQDESCRIPTIONS::NarrateTurnover(p));
    EXPECT_EQ(p.session.possession.InboundSpot, kAfter[i]) << kBefore[i];
    EXPECT_EQ(p.rng.draws(), kDraw[i] > 0 ? 1u : 0u);
  }
}

TEST(Turnover, BackcourtViolationIsTheWholeNarration) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Three;
  p.session.game.FastMode = 1;
  p.session.possession.InboundSpot = 2;
  Script(p, {{1, 4}, {1, 4}, {1, 20}, {1, 2}, {5, 10}});
  booking::ApplyTurnover(p, ZQDESCRIPTIONS::NarrateTurnover(p));
  EXPECT_EQ(Lines(p), "backcourt violation\n");
  EXPECT_EQ(pbp::Event(p, 1), 23);
  EXPECT_EQ(p.session.possession.InboundSpot, 4);
  ExpectDrawsUsed(p, 5);

  // Without a three-point line only an "OUTSIDE" call from deep can be over and back.
  auto qq = FlowProgram();
  Program& q = *qq;
  q.league.LeagueRules.ThreePointShot = 0;
  q.session.game.OffenseCall = OffenseCall::Outside;
  q.session.offenseSet.SlotRow[3] = 4;
  q.session.possession.InboundSpot = 3;
  Script(q, {{2, 4}, {1, 4}, {1, 20}, {1, 2}, {2, 3}, {1, 10}});
  booking::ApplyTurnover(q, ZQDESCRIPTIONS::NarrateTurnover(q));
  EXPECT_EQ(Lines(q), "over and back\n");
  ExpectDrawsUsed(q, 6);
}

TEST(Turnover, BadPassByTheHandlerWithThePossessionCallAndPressure) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Inside;
  p.session.game.DefensePressure[Side::Home] = 2;
  p.session.possession.InboundSpot = 1;
  Script(p, {{2, 4},
             {3, 4},     // spot 4; the receiver is in slot 5
             {2, 20}});  // no backcourt
  p.rng.script(0.5f);    // the wild-shot fraction
  Script(p,
         {{2, 100}, {2, 50},                           // no wild shot
          {1, 5},   {1, 5},  {1, 3}, {1, 10}, {2, 2},  // no backing in
          {1, 10},  kP,                                // the pass
          {2, 3},   {2, 10}, {1, 2}, kP,      {2, 2}, {2, 10}, kP, {2, 1000}, {1, 2}, {2, 2},  // the nickname
          {1, 2},   {1, 4},  {2, 3},                                                           // pressure
          {5, 5}});
  booking::ApplyTurnover(p, ZQDESCRIPTIONS::NarrateTurnover(p));
  EXPECT_EQ(Lines(p),
            "Clark passes to Evans\nbad pass\nout of bounds\nBulls ball\npressure caused that turnover\n");
  EXPECT_EQ(pbp::BallEvent(p, 3), 90);
  EXPECT_EQ(pbp::Event(p, 4), 23);
  EXPECT_EQ(pbp::Side(p, 4), 2);
  EXPECT_EQ(p.session.narration.PossessionCallText, "Bulls ball, ");
  EXPECT_EQ(p.session.possession.InboundSpot, 4);
  ExpectDrawsUsed(p, 27);
}

TEST(Turnover, WildThreeFliesOutAndGetsNoPressureLine) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Three;
  p.session.game.DefensePressure[Side::Home] = 4;
  StatLine& real = p.teamSlots.Player(Side::Visitor, 3).Stats[kRealSet];
  real.FieldGoalsAttempted = 100;
  real.FieldGoalsMade = 45;  // a better shooter than 0.399 + 0.101 u: only b = 1 sends it out
  Script(p, {{2, 2}, {1, 4}, {2, 20}});
  p.rng.script(0.0f);
  Script(p, {{1, 100}, {1, 50}, {7, 10}, {1, 2}, kP, {1, 2}, {1, 4}, {5, 5}});
  booking::ApplyTurnover(p, ZQDESCRIPTIONS::NarrateTurnover(p));
  EXPECT_EQ(Lines(p), "Clark fires a three\noff the rim\nover the backboard\nand out of bounds\n");
  EXPECT_EQ(pbp::BallEvent(p, 4), 90);
  EXPECT_EQ(pbp::Event(p, 4), 23);
  ExpectDrawsUsed(p, 12);
}

TEST(Turnover, AssistedTravelGivesBackTheLineAndDrawsTheReaction) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Outside;
  p.session.game.PlayResult = PlayResult::Turnover;
  p.session.game.ShotAssisted = true;
  pbp::NewLine(p, "Adams passes to Clark");
  Script(p, {{1, 2}, {1, 4}, {2, 20}});
  p.rng.script(0.9f);
  Script(p, {{2, 100}, {2, 50}, {1, 5}, {1, 5}, {1, 3}, {1, 10}, {2, 2},  // no backing in
             {4, 10},                                                     // travel
             {2, 2},   {2, 3},  kP,     {2, 2}, {1, 3}, {2, 2},  {2, 10},
             {1, 3},   {2, 10}, {2, 2}, {1, 4}, {5, 5},  // no pressure
             {1, 10},  {2, 4}});                         // the reaction passes
  booking::ApplyTurnover(p, ZQDESCRIPTIONS::NarrateTurnover(p));
  EXPECT_EQ(Lines(p), "Adams passes to Clark\nhe traveled\n");
  EXPECT_EQ(pbp::Sound(p, 1), 2);
  EXPECT_EQ(pbp::BallEvent(p, 2), 91);
  EXPECT_EQ(pbp::Event(p, 2), 23);
  EXPECT_EQ(p.session.narration.ReactionToCall, 1);
  EXPECT_EQ(p.session.possession.InboundSpot, 3);
  ExpectDrawsUsed(p, 26);
}

TEST(Turnover, PostUpLossAndTheReviewedLoss) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Inside;
  p.session.game.Situation = Situation::Offense;
  p.session.game.ShotAssisted = true;
  p.session.game.ShotClock = 100;
  Script(p, {{1, 2}, {1, 4}, {2, 20}});
  p.rng.script(0.9f);
  Script(p, {{2, 100},
             {2, 50},
             {1, 5},
             {1, 5},
             {1, 3},
             {1, 10},
             {2, 2},  // no backing in
             {5, 10},
             kP,
             {2, 10},  // lost; not on the line
             kP,
             {1, 3},
             kP,
             {2, 10},
             kP,  // post-up, pump fake, dribble
             {2, 2},
             {1, 4},
             {5, 5}});
  booking::ApplyTurnover(p, ZQDESCRIPTIONS::NarrateTurnover(p));
  EXPECT_EQ(Lines(p), "posting up against Price\npump fakes\ndouble dribbled\nChicago ball\n");
  EXPECT_EQ(pbp::Sound(p, 3), 6);
  EXPECT_EQ(pbp::BallEvent(p, 3), 92);
  EXPECT_EQ(pbp::Side(p, 4), 2);
  EXPECT_EQ(pbp::Event(p, 4), 23);
  EXPECT_EQ(p.session.narration.PostUpNarrated, 1);
  EXPECT_EQ(p.session.narration.PumpFake, 1);
  ExpectDrawsUsed(p, 22);

  auto qq = FlowProgram();
  Program& q = *qq;
  q.session.game.OffenseCall = OffenseCall::Outside;
  q.session.game.ShotAssisted = true;
  q.session.game.Period = 4;
  q.session.game.GameClock = 1200;
  q.league.LeagueRules.ReplayReviews = 1;
  Script(q, {{1, 2}, {1, 4}, {2, 20}});
  q.rng.script(0.9f);
  Script(q, {{2, 100},
             {2, 50},
             {1, 5},
             {1, 5},
             {1, 3},
             {1, 10},
             {2, 2},
             {6, 10},
             kP,
             {1, 10},  // lost, reviewed
             kP,
             {1, 3},
             {2, 5},
             {1, 7},  // the review: one pause
             {2, 2},
             {1, 4},
             {5, 5}});
  booking::ApplyTurnover(q, ZQDESCRIPTIONS::NarrateTurnover(q));
  EXPECT_EQ(Lines(q), "lost it out of bounds\nChicago ball\nthe play is under review\n..\nChicago ball\n");
  EXPECT_EQ(q.session.narration.ReplayReviewDue, 1);
  EXPECT_EQ(pbp::Event(q, 5), 23);
  ExpectDrawsUsed(q, 21);
}

TEST(Turnover, BallHandlingViolationTagsLineNAndHotDogLinesAreRare) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Outside;
  p.session.game.ShotAssisted = true;
  Script(p, {{1, 2}, {1, 4}, {2, 20}});
  p.rng.script(0.9f);
  Script(p, {{2, 100},
             {2, 50},
             {1, 5},
             {1, 5},
             {1, 3},
             {1, 10},
             {2, 2},
             {9, 10},
             {1, 10},  // "he double dribbled"
             {2, 2},
             {1, 4},
             {5, 5},
             {1, 10},
             {2, 4}});  // the reaction passes
  booking::ApplyTurnover(p, ZQDESCRIPTIONS::NarrateTurnover(p));
  EXPECT_EQ(Lines(p), "he double dribbled\n");
  EXPECT_EQ(pbp::Sound(p, 1), 6);
  EXPECT_EQ(pbp::BallEvent(p, 1), 92);
  EXPECT_EQ(pbp::Event(p, 1), 23);
  EXPECT_EQ(p.session.narration.ReactionToCall, 1);
  ExpectDrawsUsed(p, 18);
}

TEST(Turnover, ADoubleDribbleCallDrawsTheHandlersReaction) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Outside;
  p.session.game.PlayResult = PlayResult::Turnover;
  p.session.game.ShotAssisted = true;
  p.session.game.Period = 4;  // no early-game damping
  Script(p, {{1, 2}, {1, 4}, {2, 20}});
  p.rng.script(0.9f);
  Script(p, {{2, 100},
             {2, 50},
             {1, 5},
             {1, 5},
             {1, 3},
             {1, 10},
             {2, 2},
             {9, 10},
             {1, 10},
             {2, 2},
             {1, 4},
             {5, 5},
             {1, 10},
             {4, 4},
             {2, 3},
             {1, 5},
             {10, 10},
             {10, 10},  // the handler (sportsmanship
                        // 0) reacts
             kP,
             {2, 5},
             {2, 5},
             {1, 10}});  // no sarcasm: the reaction is not "told"
  booking::ApplyTurnover(p, ZQDESCRIPTIONS::NarrateTurnover(p));
  EXPECT_EQ(Lines(p), "he double dribbled\nClark didn't like that call\n");
  EXPECT_EQ(p.session.narration.TechnicalSide, Side::Visitor);
  EXPECT_EQ(p.session.narration.TechnicalPlayer, 3);
  ExpectDrawsUsed(p, 26);
}

TEST(Drive, AChargeAfterADriveToldByTheOffensiveFoulNarration) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.OffenseCall = OffenseCall::Inside;
  p.session.game.PlayResult = PlayResult::OffensiveFoul;
  Script(p, {{1, 2},                                                              // the drive is told
             {2, 3}, {2, 50}, {2, 3}, {1, 10}, {2, 10}, {3, 3}, {3, 3},  {2, 2},  // "Clark drives"
             {1, 4}, {5, 10}, {2, 6}, {2, 2},  {2, 50}, {9, 9}, {2, 20}, {1, 4},
             {1, 3}, kP,      {2, 3}, {5, 10}, kP,      {1, 10}});
  booking::ApplyOffensiveFoul(p, ZQDESCRIPTIONS::NarrateOffensiveFoul(p));
  EXPECT_EQ(
      Lines(p),
      "Clark drives\nhe ran into Price\nPrice is knocked to the floor\nClark is called for the foul!\n");
  EXPECT_EQ(p.session.narration.DriveAndKick, 1);
  EXPECT_EQ(p.session.narration.DefenderContactNarrated, 1);
  EXPECT_EQ(pbp::BallEvent(p, 4), 93);
  ExpectDrawsUsed(p, 23);
}

}  // namespace
