#include "engine/flow/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "base/fixed_text.h"
#include "base/numtext.h"
#include "base/scripted_prompts.h"
#include "engine/flow/game_loop.h"
#include "engine/flow/game_tools.h"
#include "storage/report_output/report_file.h"
#include "support/fixture_league.h"
#include "support/recording_presentation.h"

namespace {

using fixture_league::FixtureLeagueTest;

class ClockTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  void SetUp() override {
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.Period = 1;
    g.GameClock = 7200;
    g.ShotClock = 240;
    g.Situation = Situation::Offense;
    p.session.log.AppendEvent();
  }
  void RunOff(int tenths) {
    g.PlayTimeUsed = tenths;
    ZQclock::AdvanceClock(p);
  }
};

TEST_F(ClockTest, TheClocksRunDownAndTheTimeIsBookedOnCourtAndOnTheBench) {
  g.Score = {12, 9};
  g.DefensePressure[Side::Home] = 2;
  RunOff(150);
  EXPECT_EQ(g.GameClock, 7050);
  EXPECT_EQ(g.ShotClock, 90);
  EXPECT_EQ(p.session.log.CurrentEvent().ScoreText.trimmed(), "12-9");
  EXPECT_EQ(g.PlayingTime[Side::Visitor][3], 150);
  EXPECT_EQ(f.StintCourtTime[Side::Visitor][3], 150);
  EXPECT_EQ(f.StintCourtTime[Side::Home][3], 225);  // pressure: half again
  EXPECT_EQ(f.PeriodPlayingTime[3][Side::Visitor][3], 150);
  EXPECT_EQ(f.StintBenchTime[Side::Visitor][8], 150);
  RunOff(150);
  EXPECT_EQ(g.ShotClock, 10);  // never below 10 here
}

// A pressing defense's court stints run on by a quarter (pressures 1 and 3) or a half (2 and 4) of the
// time used, rounded to the nearest tenth with halves to even; the offense's stints by the time alone.
TEST_F(ClockTest, APressingDefensesStintsRunOnByItsPressure) {
  const struct {
    int pressure;
    int defenseStint;
  } cases[] = {{0, 150}, {1, 188}, {2, 225}, {3, 188}, {4, 225}};
  for (const auto& c : cases) {
    f.StintCourtTime = {};
    g.GameClock = 7200;
    g.ShotClock = 240;
    g.DefensePressure[Side::Home] = c.pressure;
    RunOff(150);
    EXPECT_EQ(f.StintCourtTime[Side::Home][3], c.defenseStint) << c.pressure;
    EXPECT_EQ(f.StintCourtTime[Side::Visitor][3], 150) << c.pressure;
  }
}

TEST_F(ClockTest, TwoMinuteRuleAndLateTimeoutLimitActOnTheClockBeforeThePlay) {
  p.league.LeagueRules.PenaltyUnderTwoMinutes = 1;
  p.league.LeagueRules.TeamFoulLimits[1] = 5;
  // The last period's cap is the end-of-period narration's; the clock keeps the last three minutes'.
  p.league.LeagueRules.TimeoutsLastPeriod = 4;
  p.league.LeagueRules.TimeoutsLastThreeMinutes = 2;
  g.Period = 4;
  p.session.possession.PersonalFouls[Side::Visitor][0] = 1;
  p.session.possession.PersonalFouls[Side::Home][0] = 4;
  g.TimeoutsLeft = {5, 1};
  g.GameClock = 1201;
  RunOff(10);
  EXPECT_EQ(p.session.possession.PersonalFouls[Side::Visitor][0], 1);
  EXPECT_EQ(g.TimeoutsLeft[Side::Visitor], 2);
  g.GameClock = 1190;
  RunOff(10);
  EXPECT_EQ(p.session.possession.PersonalFouls[Side::Visitor][0], 3);
  EXPECT_EQ(p.session.possession.PersonalFouls[Side::Home][0], 4);
  EXPECT_EQ(g.TimeoutsLeft[Side::Home], 1);
}

TEST_F(ClockTest, NoLastThreeMinutesLimitLeavesTheTimeoutsAlone) {
  p.league.LeagueRules.TimeoutsLastPeriod = 3;
  p.league.LeagueRules.TimeoutsLastThreeMinutes = 0;
  g.Period = 4;
  g.TimeoutsLeft = {5, 4};
  g.GameClock = 1201;
  RunOff(10);
  EXPECT_EQ(g.TimeoutsLeft[Side::Visitor], 5);
  EXPECT_EQ(g.TimeoutsLeft[Side::Home], 4);
}

TEST_F(ClockTest, AnOffensiveReboundResetsTheShotClockUnlessTheShotMissedTheRim) {
  g.OffenseCall = OffenseCall::OffensiveRebound;
  g.ShotClock = 100;
  RunOff(20);
  EXPECT_EQ(g.ShotClock, 240);
  p.session.narration.AirBall = 1;
  g.ShotClock = 100;
  RunOff(20);
  EXPECT_EQ(g.ShotClock, 80);
}

TEST_F(ClockTest, ThePeriodEndsIntoTheNextWithTheBallByTheTipAndTeamFoulsCleared) {
  p.league.LeagueRules.PeriodJump = 0;
  f.TipWinnerSide = Side::Home;
  p.session.possession.PersonalFouls[Side::Visitor][0] = 4;
  p.session.booking.PeriodPoints[Side::Visitor][2] = 9;
  g.GameClock = 30;
  RunOff(30);
  EXPECT_EQ(g.Period, 2);
  EXPECT_EQ(g.GameClock, 7200);
  EXPECT_EQ(f.LastLineupClock, 7200);
  EXPECT_EQ(g.Situation, Situation::QuarterDefense);
  EXPECT_EQ(g.OffenseSide, Side::Visitor);  // periods 2 and 3 to the side that lost the tip
  EXPECT_EQ(g.DefenseSide, Side::Home);
  EXPECT_EQ(p.session.possession.PersonalFouls[Side::Visitor][0], 0);
  EXPECT_EQ(f.BestQuarterStats[0][Side::Visitor][2], 9);
  EXPECT_EQ(p.session.booking.PeriodPoints[Side::Visitor][2], 0);
  EXPECT_EQ(g.ShotClock, 240);
}

TEST_F(ClockTest, ShortPeriodsKeepTeamFoulsAfterTheFirstAndAJumpRuleStartsWithATip) {
  p.league.LeagueRules.MinutesPerPeriod = 8;
  p.league.LeagueRules.PeriodJump = 1;
  g.Period = 2;
  p.session.possession.PersonalFouls[Side::Home][0] = 3;
  g.Score = {40, 38};
  f.JumpBallPlayer = {4, 5};
  g.GameClock = 5;
  RunOff(5);
  EXPECT_EQ(p.session.possession.PersonalFouls[Side::Home][0], 3);
  EXPECT_EQ(f.HalftimeScore[Side::Visitor], 40);
  EXPECT_EQ(f.HalftimeScore[Side::Home], 38);
  EXPECT_EQ(g.Situation, Situation::JumpBall1);
  EXPECT_EQ(f.JumpBallPlayer[Side::Visitor], 0);
  EXPECT_EQ(g.Period, 3);
}

TEST_F(ClockTest, ALevelScoreAfterRegulationStartsAnOvertimeRestedAfterItsLoopAndFreeThrowsComeFirst) {
  p.league.LeagueRules.OvertimeMinutes = 0;
  g.Period = 4;
  g.Score = {99, 99};
  g.Situation = Situation::FreeThrowWait;
  g.GameClock = 5;
  RunOff(5);
  EXPECT_EQ(g.Period, 4);
  EXPECT_FALSE(g.GameOver);
  g.Situation = Situation::Offense;
  g.Energy[Side::Visitor][2] = 60;
  f.StintCourtTime[Side::Visitor][2] = 2000;
  RunOff(0);
  EXPECT_EQ(g.Period, 5);
  EXPECT_EQ(g.GameClock, 600);  // an overtime of 0 minutes lasts a minute
  EXPECT_EQ(g.Situation, Situation::JumpBall1);
  // The main loop plays the overtime; the sides rest once it returns, not before.
  EXPECT_LT(g.Energy[Side::Visitor][2], 100);
  EXPECT_EQ(f.StintCourtTime[Side::Visitor][2], 2000);
  f.AutoPlayExit = 1;  // the loop returns at once
  ZQSETPLAYBOX::RunGameLoop(p);
  EXPECT_EQ(g.Energy[Side::Visitor][2], 100);
  EXPECT_EQ(f.StintCourtTime[Side::Visitor][2], 0);
}

// The end of the last period sends the internet peer the game's state whether it starts an overtime
// or waits at 0:00 for the free throws still to be taken.
TEST_F(ClockTest, TheLastPeriodsEndUpdatesThePeerAlsoWhenFreeThrowsComeFirst) {
  for (const Situation s : {Situation::FreeThrowWait, Situation::FreeThrowShoot, Situation::Offense}) {
    testsupport::RecordingPresentation& shown = testsupport::Record(p);
    p.exchange.NetHostSide = true;
    g.Period = 4;
    g.Score = {99, 99};
    g.Situation = s;
    g.GameClock = 5;
    RunOff(5);
    EXPECT_EQ(g.Period, s == Situation::Offense ? 5 : 4) << SituationCode(s);
    EXPECT_FALSE(g.GameOver) << SituationCode(s);
    EXPECT_EQ(std::count(shown.calls.begin(), shown.calls.end(), "update"), 1) << SituationCode(s);
  }
}

TEST_F(ClockTest, TheFinalBuzzerEndsTheGameAndTheEndRunsOnce) {
  testsupport::RecordingPresentation& shown = testsupport::Record(p);
  g.Period = 4;
  g.Score = {100, 98};
  g.GameClock = 20;
  g.FastMode = 1;
  p.session.flags.GameType = GameType::Exhibition;
  RunOff(20);
  EXPECT_TRUE(g.GameOver);
  EXPECT_TRUE(g.PostGameDone);
  EXPECT_TRUE(f.EndShown);  // an exhibition in fast mode shows its end
  EXPECT_EQ(g.FastMode, 0);
  const auto calls = shown.calls.size();
  RunOff(0);
  EXPECT_EQ(shown.calls.size(), calls);
}

TEST_F(ClockTest, AShownEndGivesTheBoxScoreWithItsScoringPlaysOrTheGameFinishedWindow) {
  p.session.flags.GameType = GameType::Exhibition;
  ZQGAMETOOLS::SetupGame(p);
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) g.OnCourt[side][static_cast<std::size_t>(slot)] = slot;
  }
  auto finish = [&] {
    g.GameOver = false;
    g.PostGameDone = false;
    g.Period = 4;
    g.Score = {100, 98};
    g.GameClock = 20;
    g.FastMode = 1;
    g.Situation = Situation::Offense;
    RunOff(20);
  };
  ScoringPlayEntry& e = p.session.log.AppendScoringPlay();
  e.Quarter = 4;
  e.ScoringSide = 1;
  e.Scorer = 1;
  e.VisitorScore = 100;
  e.HomeScore = 98;
  e.ShotCode.set("3");
  e.ScorerPoints = 30;
  testsupport::RecordingPresentation& shown = testsupport::Record(p);
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  p.settings.QXsetup.AutoBoxAfterGame = 1;
  p.settings.QXsetup.BoxScoringPlays = 1;
  p.exchange.NetHostSide = true;
  p.settings.QXsetup.BoxViewTab = 5;
  finish();
  EXPECT_TRUE(f.EndShown);
  EXPECT_EQ(p.settings.QXsetup.BoxViewTab, 1);  // the graphical box opens on its first page
  EXPECT_EQ(p.session.possession.BoxFileName, "TempBox");
  EXPECT_EQ(p.session.box.BoxTextSaved, 1);
  ASSERT_FALSE(prompts.shown.empty());
  EXPECT_EQ(prompts.shown.back().kind, "textfile");
  std::ifstream in(reports::ReportFilePath(p));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  const int boxLines = p.session.box.BoxScores.TextLineCount;
  ASSERT_GT(boxLines, 5);
  ASSERT_EQ(static_cast<int>(lines.size()), boxLines + 2);  // the box, the summary's header and its play
  EXPECT_EQ(lines[1], p.session.box.BoxScores.TextLines[2].rtrimmed());
  EXPECT_EQ(lines[static_cast<std::size_t>(boxLines)].rfind(" Q   Time ", 0), 0u);
  EXPECT_EQ(shown.calls.front(), "send game done");
  EXPECT_EQ(shown.calls.back(), "hide game screen");
  EXPECT_EQ(std::count(shown.calls.begin(), shown.calls.end(), "game done window"), 0);
  // Without the automatic box the game-finished window shows the end.
  p.settings.QXsetup.AutoBoxAfterGame = 0;
  p.exchange.NetHostSide = false;
  shown.calls.clear();
  finish();
  EXPECT_EQ(shown.calls,
            (std::vector<std::string>{"scoreboard", "box grid", "game done window", "hide game screen"}));
}

// A scheduled computer game in fast mode shows nothing, unless it is a watched game or the game screen
// is on show; a watched game's mark is cleared once its end is shown.
TEST_F(ClockTest, AScheduledComputerGameInFastModeShowsNothing) {
  const struct {
    bool onShow, watched;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    const bool show = c.onShow || c.watched;
    SCOPED_TRACE(testing::Message() << c.onShow << c.watched);
    testsupport::RecordingPresentation& shown = testsupport::Record(p);
    shown.screenVisible = c.onShow;
    p.gameStart.WatchedGame = c.watched ? 1 : 0;
    g.GameOver = false;
    g.PostGameDone = false;
    g.Period = 4;
    g.Score = {100, 98};
    g.GameClock = 20;
    g.FastMode = 1;
    f.ScheduledGame = 1;
    p.session.flags.GameType = GameType::League;
    RunOff(20);
    EXPECT_TRUE(g.PostGameDone);
    EXPECT_EQ(f.EndShown, show);
    EXPECT_EQ(g.FastMode, show ? 0 : 1);
    EXPECT_EQ(std::count(shown.calls.begin(), shown.calls.end(), "game done window"), show ? 1 : 0);
    EXPECT_EQ(p.gameStart.WatchedGame, 0);
  }
}

// The game screen takes input again once, when the point is reached.
TEST_F(ClockTest, ComputerPlayHandsBackAtItsPoint) {
  testsupport::RecordingPresentation& shown = testsupport::Record(p);
  const auto enabled = [&] {
    return std::count(shown.calls.begin(), shown.calls.end(), "enable game screen");
  };
  g.ComputerPlaysUntil = StopPoint::Period1TwoMinutes;
  g.GameClock = 1250;
  RunOff(40);
  EXPECT_EQ(g.ComputerPlaysUntil, StopPoint::Period1TwoMinutes);
  EXPECT_EQ(enabled(), 0);
  RunOff(20);
  EXPECT_EQ(g.ComputerPlaysUntil, StopPoint::None);
  EXPECT_EQ(enabled(), 1);
  RunOff(20);
  EXPECT_EQ(enabled(), 1);
  g.ComputerPlaysUntil = StopPoint::EndPeriod4;
  g.Period = 3;
  g.GameClock = 10;
  RunOff(10);
  EXPECT_EQ(g.ComputerPlaysUntil, StopPoint::EndPeriod4);
  EXPECT_EQ(enabled(), 1);
}

TEST_F(ClockTest, ScoringSummaryInFixedColumns) {
  auto add = [&](int quarter, int clock, int side, int scorer, int v, int h, char code, int points) {
    ScoringPlayEntry& e = p.session.log.AppendScoringPlay();
    e.Quarter = static_cast<std::uint8_t>(quarter);
    e.ClockTenths = static_cast<std::int16_t>(clock);
    e.ScoringSide = static_cast<std::uint8_t>(side);
    e.Scorer = static_cast<std::uint8_t>(scorer);
    e.VisitorScore = static_cast<std::uint8_t>(v);
    e.HomeScore = static_cast<std::uint8_t>(h);
    e.ShotCode.set(std::string(1, code));
    e.ScorerPoints = static_cast<std::uint8_t>(points);
  };
  add(1, 653, 1, 1, 2, 0, 'O', 2);
  add(4, 4, 2, 5, 101, 103, '+', 31);
  add(5, 2999, 2, 3, 110, 112, 'Z', 7);
  const std::vector<std::string> expected{
      " Q   Time Atl-Bos Scoring",
      " 1   1:05   2-0   Atl Abbott 2           Outside     ",
      " 4    :01 101-103 Bos Ellery 31          Fastbreak(3)",
      " 5   4:59 110-112 Bos Carver 7           Z",
  };
  EXPECT_EQ(ZQclock::ScoringSummary(p), expected);
  p.league.LeagueRules.DisplayTenths = 1;
  EXPECT_EQ(ZQclock::ScoringSummary(p)[2], " 4   00.4 101-103 Bos Ellery 31          Fastbreak(3)");
}

}  // namespace

// The event-log score is the visitor's score right-aligned in three, "-", the home score, as the
// text-layout helper would build it, for scores of every width and sign.
TEST(ScoreTextTest, VisitorRightAlignedInThreeThenTheHomeScore) {
  for (int visitor : {0, 7, 10, 99, 100, 123, 999, 1000, 12345, -1, -42, -100}) {
    for (int home : {0, 5, 88, 101, 1000, 123456, -3}) {
      FixedText<7> field;
      ZQclock::SetScoreText(field, visitor, home);
      FixedText<7> expected;
      expected.set(numtext::RightField(std::to_string(visitor), 3) + "-" + std::to_string(home));
      EXPECT_EQ(std::string(field.bytes, 7), std::string(expected.bytes, 7)) << visitor << " " << home;
    }
  }
  FixedText<7> field;
  ZQclock::SetScoreText(field, 98, 101);
  EXPECT_EQ(std::string(field.bytes, 7), " 98-101");
}
