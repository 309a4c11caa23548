#include <gtest/gtest.h>

#include "engine/booking/book_play_result.h"
#include "engine/flow/game_loop.h"
#include "engine/flow/game_tools.h"
#include "narration/field_text.h"
#include "narration/pbp_lines.h"
#include "support/draws.h"
#include "support/fixture_league.h"
#include "support/pbp_text.h"
#include "support/recording_presentation.h"

namespace {

using fixture_league::FixtureLeagueTest;

class TimeoutsTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  void SetUp() override {
    p.session.flags.GameType = GameType::Exhibition;
    g.FastMode = 1;
    ZQGAMETOOLS::SetupGame(p);
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot) g.OnCourt[side][static_cast<std::size_t>(slot)] = slot;
    }
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.Situation = Situation::Offense;
    g.Controllers = {Controller::Computer, Controller::Human};  // only side 1 gets the computer's settings
  }
};

TEST_F(TimeoutsTest, PaceFollowsTheMarginAndTheEndOfTheGame) {
  g.Period = 2;
  g.GameClock = 5000;
  g.Score = {80, 50};
  for (int i = 0; i < 20; ++i) {
    ZQSETPLAYBOX::LateGameSettingsAndTimeouts(p);
    EXPECT_LE(g.Pace[Side::Visitor], 1);  // 0, drifting up by one at most
  }
  g.Period = 4;
  g.GameClock = 50;
  g.Score = {72, 80};
  g.ShotClock = 20;
  for (int i = 0; i < 20; ++i) {
    ZQSETPLAYBOX::LateGameSettingsAndTimeouts(p);
    EXPECT_GE(g.Pace[Side::Visitor], 3);
  }
}

TEST_F(TimeoutsTest, ALeadingComputerOffenseBurnsOrHoldsLate) {
  g.Period = 4;
  g.Score = {90, 85};
  g.ShotClock = 240;
  g.GameClock = 280;
  g.OffenseCall = OffenseCall::Inside;
  ZQSETPLAYBOX::LateGameSettingsAndTimeouts(p);
  EXPECT_EQ(g.OffenseCall, OffenseCall::Burn);
  g.GameClock = 200;
  ZQSETPLAYBOX::LateGameSettingsAndTimeouts(p);
  EXPECT_EQ(g.OffenseCall, OffenseCall::HoldBall);
}

TEST_F(TimeoutsTest, DownThreeLateEverybodyShootsThrees) {
  g.Period = 4;
  g.GameClock = 150;
  g.Score = {87, 90};
  ZQSETPLAYBOX::LateGameSettingsAndTimeouts(p);
  EXPECT_EQ(f.OffenseUsage[Side::Visitor][4], 3);
  f.OffenseUsage[Side::Visitor][4] = 0;
  g.Score = {85, 90};
  ZQSETPLAYBOX::LateGameSettingsAndTimeouts(p);
  EXPECT_EQ(f.OffenseUsage[Side::Visitor][4], 0);
}

// Against the opponent's run, counted with the game's offset, a computer side asks for its timeout after
// a score while the clock is above 1800 tenths and a draw of up to 600 more; the draw is made at every
// pass, between the threes and the mid-period timeout.
TEST_F(TimeoutsTest, ASideTrailingARunAsksForItsTimeoutAfterAScore) {
  struct Case {
    Side runSide;
    int runPoints, offset, draw, afterScore;
  };
  const Case cases[] = {
      {Side::Home, 8, 0, 100, 1},     // 2000 tenths left, above 1800 + 100
      {Side::Home, 8, 0, 300, 0},     // not above 1800 + 300
      {Side::Home, 10, 0, 100, 0},    // a run of 10
      {Side::Home, 10, 2, 100, 1},    // 10 and the offset 2 count as 12
      {Side::Home, 20, -3, 100, 0},   // 17
      {Side::Visitor, 8, 0, 100, 0},  // its own run
  };
  g.Period = 2;
  g.GameClock = 2000;
  g.Score = {40, 40};
  for (const Case& c : cases) {
    p.session.booking.RunSide = c.runSide;
    p.session.booking.RunPoints = static_cast<std::int16_t>(c.runPoints);
    f.RunTimeoutOffset = c.offset;
    testing_draws::Script(p, {{10, 10}, {1, 9}, {1, 10}, {1, 6}});  // no pace drift
    testing_draws::Script(p, {{c.draw, 600}, {2, 3}});              // the run rule; no mid-period timeout
    testing_draws::Script(p, {{1, 10}, {1, 10}, {1, 10}, {1, 10}, {1, 10}, {15, 15}, {3600, 3600}});
    ZQSETPLAYBOX::LateGameSettingsAndTimeouts(p);
    EXPECT_EQ(f.TimeoutAfterScore[Side::Visitor], c.afterScore)
        << c.runPoints << " " << c.offset << " " << c.draw;
  }
}

// The settings foul late for the side they are made for, by its own margin and only in the last
// period: down 3 with 1.5 seconds left it fouls whatever the draws (within the shot clock, and the
// clock below every bound of the switch to the poor shooter).
TEST_F(TimeoutsTest, TheComputerFoulsLateByItsOwnMarginInTheLastPeriod) {
  p.league.LeagueRules.ShotClockSeconds = 24;
  p.league.LeagueRules.PeriodsPerGame = 4;
  p.session.coach.WorstFreeThrowShooter = 0;
  struct Case {
    int period, visitor, home, quickFoul;
  };
  const Case cases[] = {{4, 87, 90, 2}, {3, 87, 90, 0}, {4, 90, 87, 0}, {4, 77, 90, 0}};
  for (const Case& c : cases) {
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = 15;
    g.Score = {static_cast<std::int16_t>(c.visitor), static_cast<std::int16_t>(c.home)};
    ZQSETPLAYBOX::LateGameSettingsAndTimeouts(p);
    EXPECT_EQ(p.session.possession.QuickFoul[Side::Visitor], c.quickFoul)
        << c.period << ": " << c.visitor << "-" << c.home;
    EXPECT_EQ(p.session.coach.ScoreMargin, c.visitor - c.home);
  }
}

TEST_F(TimeoutsTest, AMediaTimeoutAfterATurnoverIsChargedAndLogged) {
  p.league.LeagueRules.MediaTimeouts = 1;
  g.Controllers = {Controller::Human, Controller::Human};
  g.Period = 4;
  g.GameClock = 1500;
  g.ShotClock = 240;
  g.TimeoutsLeft = {3, 3};
  g.PlayResult = PlayResult::Turnover;
  ZQSETPLAYBOX::LateGameSettingsAndTimeouts(p);
  EXPECT_EQ(g.Situation, Situation::TimeoutDefense);
  EXPECT_EQ(g.TimeoutsLeft[Side::Visitor], 2);
  EXPECT_EQ(g.TimeoutCalled, 1);  // the bench offers the timeout focus
  EXPECT_EQ(p.session.narration.PbpLines[1], "Media Timeout");
  EXPECT_EQ(p.session.narration.PbpLines[2], "Charged to " + p.session.narration.SideName[Side::Visitor]);
  const EventLogEntry& e = p.session.log.CurrentEvent();
  EXPECT_EQ(e.EventWord.trimmed(), "Timeout");
  EXPECT_EQ(e.PlayerName.trimmed(), "Official's");
  EXPECT_EQ(e.ClockText.trimmed(), "2:30");
  // A made basket gives none; nor a second one in the period.
  g.Situation = Situation::Offense;
  g.PlayResult = PlayResult::Turnover;
  ZQSETPLAYBOX::LateGameSettingsAndTimeouts(p);
  EXPECT_EQ(g.Situation, Situation::Offense);
}

TEST_F(TimeoutsTest, AnAfterScoreTimeoutIsTakenOnceAndRestsThePlayers) {
  g.Controllers = {Controller::Human, Controller::Human};
  f.TimeoutAfterScore[Side::Home] = 1;
  g.TimeoutsLeft = {3, 3};
  g.PlayResult = PlayResult::Made;
  g.GameClock = 3000;
  f.StintCourtTime[Side::Home][1] = 1000;
  ZQSETPLAYBOX::LateGameSettingsAndTimeouts(p);
  EXPECT_EQ(g.Situation, Situation::TimeoutDefense);
  EXPECT_EQ(g.TimeoutsLeft[Side::Home], 2);
  EXPECT_EQ(f.TimeoutAfterScore[Side::Home], 0);
  EXPECT_EQ(f.AdvanceAfterTimeout, 1);
  EXPECT_EQ(g.TimeoutCalled, 1);  // the bench offers the timeout focus
  EXPECT_EQ(f.StintCourtTime[Side::Home][1], 850);
  EXPECT_EQ(p.session.log.CurrentEvent().ClockText.trimmed(), "5:00");
}

// A side's timeout after its own basket makes it the timeout side at once; one after the opponent's
// possession does so only when the timeout is shown (not while the computer plays ahead).
TEST_F(TimeoutsTest, OnlyAShownTimeoutAfterAPossessionNamesTheTimeoutSide) {
  g.Controllers = {Controller::Human, Controller::Human};
  g.ComputerPlaysUntil = StopPoint::EndPeriod4;
  g.TimeoutsLeft = {3, 3};
  g.GameClock = 3000;
  f.TimeoutSide = Side::Home;
  f.TimeoutAfterOppPossession[Side::Visitor] = 1;
  g.PlayResult = PlayResult::Turnover;
  ZQSETPLAYBOX::LateGameSettingsAndTimeouts(p);
  EXPECT_EQ(g.Situation, Situation::TimeoutDefense);
  EXPECT_EQ(g.TimeoutsLeft[Side::Visitor], 2);
  EXPECT_EQ(f.TimeoutSide, Side::Home);
  // Shown, it names the side.
  g.ComputerPlaysUntil = StopPoint::None;
  g.Situation = Situation::Offense;
  g.PlayResult = PlayResult::Turnover;
  ZQSETPLAYBOX::LateGameSettingsAndTimeouts(p);
  EXPECT_EQ(f.TimeoutSide, Side::Visitor);
  // After its own basket the side is named even when the timeout is not shown.
  f.TimeoutAfterOppPossession[Side::Visitor] = 0;
  g.ComputerPlaysUntil = StopPoint::EndPeriod4;
  f.TimeoutAfterScore[Side::Home] = 1;
  g.Situation = Situation::Offense;
  g.PlayResult = PlayResult::Made;
  ZQSETPLAYBOX::LateGameSettingsAndTimeouts(p);
  EXPECT_EQ(f.TimeoutSide, Side::Home);
}

// A pressing defence presses a possession that begins with a full shot clock, but not the one after a
// side's timeout late in a half: the loop's timeout marks the step, and the booking reads the mark.
TEST_F(TimeoutsTest, NoPressIsToldRightAfterALateTimeout) {
  p.settings.QXsetup.PbpStyle = 0;  // the long play-by-play, which tells the press
  auto pressTold = [this](bool timeout, int clock) {
    SetUp();
    g.Controllers = {Controller::Human, Controller::Human};
    g.Period = 4;
    g.GameClock = clock;
    g.TimeoutsLeft = {3, 3};
    f.TimeoutAfterScore[Side::Home] = timeout ? 1 : 0;
    g.PlayResult = PlayResult::Made;
    ZQSETPLAYBOX::LateGameSettingsAndTimeouts(p);
    EXPECT_EQ(g.Situation, timeout ? Situation::TimeoutDefense : Situation::Offense);
    // The next possession: the ball handler's inside shot against a full-court press.
    g.Situation = Situation::Offense;
    g.OffenseCall = OffenseCall::Inside;
    g.PlayResult = PlayResult::Made;
    g.ShotClock = 240;
    g.BallHandler = g.OnCourt[Side::Visitor][3];
    g.DefensePressure[Side::Home] = 4;
    pbp::RestartCount(p);
    ZQGAMETOOLS::BookPlayResult(p);
    const std::string press = p.session.narration.SideName[Side::Home] + " " + pbp::Phrase(p, 133);
    return testsupport::PbpText(p).find(press) != std::string::npos;
  };
  EXPECT_TRUE(pressTold(false, 1000));
  EXPECT_FALSE(pressTold(true, 1000));
  EXPECT_TRUE(pressTold(true, 1300));  // earlier than the last two minutes
}

// --- Jump ball ---

class JumpBallTest : public TimeoutsTest {};

TEST_F(JumpBallTest, EqualHeightsLeaveTheCoinFlipAndTheWinnerGetsTheBall) {
  player(Side::Visitor, 5).HeightFeet = player(Side::Home, 5).HeightFeet = 7;
  player(Side::Visitor, 5).HeightInches = player(Side::Home, 5).HeightInches = 0;
  int side2 = 0;
  for (int i = 0; i < 200; ++i) {
    g.GameClock = 7200;
    g.Situation = Situation::JumpBall;
    ZQGAMETOOLS::RunJumpBall(p);
    EXPECT_EQ(g.Situation, Situation::Offense);
    EXPECT_EQ(p.session.flow.TipWinnerSide, g.OffenseSide);
    EXPECT_EQ(g.NextPeriodDefenseSide, g.DefenseSide);
    EXPECT_NE(g.OnCourt[g.OffenseSide][static_cast<std::size_t>(p.session.flow.TipReceiverSlot)], 5);
    side2 += g.OffenseSide == Side::Home;
  }
  EXPECT_GT(side2, 60);
  EXPECT_LT(side2, 140);
}

// A held ball with a tenth left: the tip uses that tenth only, the period ends at 0:00 and each of the
// ten on court has played the tenth.
TEST_F(JumpBallTest, ATipWithTheClockAlmostOutUsesOnlyWhatIsLeft) {
  g.Period = 1;
  g.GameClock = 1;
  g.Situation = Situation::JumpBall;
  ZQGAMETOOLS::RunJumpBall(p);
  EXPECT_EQ(g.PlayTimeUsed, 1);
  EXPECT_EQ(g.Period, 2);
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(g.PlayingTime[side][static_cast<std::size_t>(slot)], 1);
  }
}

// A held ball in mid-period: every draw that a condition of the tip names is made, also where the
// condition is already decided without it (the jumpers line, the winner's " for" and the game's start).
TEST_F(JumpBallTest, AHeldBallTipMakesEveryDrawItsConditionsName) {
  p.settings.QXsetup.DescriptionUsage = 4;  // a phrase variant is one draw of 20
  player(Side::Visitor, 5).HeightFeet = player(Side::Home, 5).HeightFeet = 7;
  player(Side::Visitor, 5).HeightInches = player(Side::Home, 5).HeightInches = 0;
  g.Period = 2;
  g.GameClock = 3000;
  g.Situation = Situation::JumpBall;
  testing_draws::Script(p, {{1, 2}, {2, 2}, {2, 2}, {10, 10}});  // the coin flip; height does not count
  testing_draws::Script(p, {{1, 2}, {1, 10}, {2, 2}, {1, 4}});   // the jumpers line, no mismatch line
  testing_draws::Script(p, {{1, 20}, {2, 200}, {1, 20}, {2, 2}, {2, 2}});  // toss, tip line, no " for"
  testing_draws::Script(p, {{2, 3}, {2, 3}, {1, 5}, {2, 3}, {1, 10}});     // receiver, no easy tip
  testing_draws::Script(p, {{1, 5}, {1, 20}, {1, 20}});  // the game's start (not now), the tip's time
  ZQGAMETOOLS::RunJumpBall(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(g.OffenseSide, Side::Visitor);
  const std::string jumpers = narrate::Rtrimmed(player(Side::Home, 5).LastName) + " and " +
                              narrate::Rtrimmed(player(Side::Visitor, 5).LastName) + " will jump";
  EXPECT_NE(testsupport::PbpText(p).find(jumpers), std::string::npos);
  EXPECT_EQ(g.PlayTimeUsed, 2);
}

// An easy tip is never deflected, but the deflection's draw is made all the same.
TEST_F(JumpBallTest, AnEasyTipStillMakesTheDeflectionsDraw) {
  p.settings.QXsetup.DescriptionUsage = 4;  // a phrase variant is one draw of 20
  player(Side::Visitor, 5).HeightFeet = 7;
  player(Side::Visitor, 5).HeightInches = 6;
  player(Side::Home, 5).HeightFeet = 6;
  player(Side::Home, 5).HeightInches = 6;
  g.Period = 2;
  g.GameClock = 3000;
  g.Situation = Situation::JumpBall;
  testing_draws::Script(p, {{2, 2}, {1, 2}, {2, 2}, {10, 10}, {9, 9}});    // height counts: the visitor wins
  testing_draws::Script(p, {{2, 2}, {1, 10}, {2, 2}, {1, 4}});             // the jumpers line
  testing_draws::Script(p, {{1, 20}, {2, 200}, {1, 20}, {2, 2}, {2, 2}});  // toss, tip line, no " for"
  testing_draws::Script(p, {{2, 3}, {1, 3}, {1, 5}, {4, 10}});             // receiver slot 1; an easy tip
  testing_draws::Script(p, {{1, 3}, {1, 10}, {1, 5}, {1, 20}, {1, 20}});   // deflection, start, time
  ZQGAMETOOLS::RunJumpBall(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.session.flow.EasyTip, 1);
  EXPECT_EQ(p.session.flow.TipDeflectSide, std::nullopt);
  EXPECT_EQ(g.PlayTimeUsed, 2);
}

// A side with nobody on court: the jumper is nobody, so is every court slot, and the receiver is drawn
// a bounded number of times instead of for good.
TEST_F(JumpBallTest, ATipToASideWithNobodyOnCourtEnds) {
  g.OnCourt = {};
  g.Period = 2;
  g.GameClock = 3000;
  g.Situation = Situation::JumpBall;
  ZQGAMETOOLS::RunJumpBall(p);
  EXPECT_EQ(g.Situation, Situation::Offense);
}

// The tip line trims its phrase after the jumper's name only: after the side's name the phrase keeps its
// blanks.
TEST_F(JumpBallTest, TheTipLineKeepsThePhrasesBlanksAfterTheSideName) {
  for (auto& variant : p.phrases.PhraseTable[94]) variant = " controls the jump";
  int bySide = 0, byName = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    p.rng.seed(seed);
    g.Period = 1;
    g.GameClock = 7200;
    g.Situation = Situation::JumpBall;
    ZQGAMETOOLS::RunJumpBall(p);
    const std::string& side = p.session.narration.SideName[g.OffenseSide];
    const std::string jumper = narrate::Rtrimmed(player(g.OffenseSide, 5).LastName);
    for (const std::string& line : p.session.narration.PbpLines) {
      EXPECT_NE(line, side + " controls the jump");
      bySide += line == side + "  controls the jump";
      byName += line == jumper + " controls the jump for " + side;
    }
  }
  EXPECT_GT(bySide, 0);
  EXPECT_GT(byName, 0);
}

TEST_F(JumpBallTest, AMuchTallerJumperWinsWheneverHeightCounts) {
  player(Side::Visitor, 5).HeightFeet = 7;
  player(Side::Visitor, 5).HeightInches = 6;
  player(Side::Home, 5).HeightFeet = 6;
  player(Side::Home, 5).HeightInches = 6;
  g.GameClock = 7000;
  // coin 2; height counts (r1 = 1); d = 12 >= RandomNumber(9).
  p.rng.script({0.9f, 0.1f, 0.1f, 0.1f, 0.99f});
  ZQGAMETOOLS::RunJumpBall(p);
  EXPECT_EQ(g.OffenseSide, Side::Visitor);
  EXPECT_EQ(g.ShotClock, 240);  // a tip in the period: a full shot clock
}

TEST_F(JumpBallTest, TheOpeningWelcomesToTheArenaWithRecordsAndStreaks) {
  teamOf(Side::Home).ArenaName = "Boston Garden";
  teamOf(Side::Visitor).Wins = 12;
  teamOf(Side::Visitor).Losses = 7;
  teamOf(Side::Visitor).Streak = 10;
  p.session.flags.GameType = GameType::League;
  g.GameClock = 7200;
  ZQGAMETOOLS::RunJumpBall(p);
  EXPECT_EQ(p.session.narration.PbpLines[1], "Welcome to Boston Garden");
  EXPECT_EQ(p.session.narration.PbpLines[2], "for today's game between..");
  const std::string& teams = p.session.narration.PbpLines[3];
  EXPECT_NE(teams.find(" (12 - 7) and "), std::string::npos);
  EXPECT_EQ(teams.back(),
            p.session.narration.SideName[Side::Home].back());  // no record for a team without games
  EXPECT_EQ(p.session.narration.PbpLines[4].back(), '!');
  p.session.possession.NeutralCourt = true;
  g.GameClock = 7200;
  ZQGAMETOOLS::RunJumpBall(p);
  EXPECT_NE(p.session.narration.PbpLines[1], "Welcome to Boston Garden");
}

TEST_F(JumpBallTest, APlayoffOpeningNamesTheGameOfTheSeriesAndWhoLeadsIt) {
  teamOf(Side::Home).ArenaName = "Boston Garden";
  teamOf(Side::Visitor).Wins = 12;
  teamOf(Side::Visitor).Losses = 7;
  p.session.flags.GameType = GameType::League;
  p.session.flags.PlayoffMode = true;
  p.session.game.PlayoffSeries = 9;
  p.sideFiles.PlayoffGame = 2;
  p.sideFiles.PlayoffRounds = 2;
  PlayoffRecord& r = p.sideFiles.Playoffs.at(1);
  r.HomeTeams(2, 9) = 5;
  r.AwayTeams(2, 9) = 6;
  p.league.Teams.at(5).City = "Denver";
  p.league.Teams.at(6).City = "Utah";
  struct Case {
    int length, homeWins, awayWins;
    const char* occasion;
    const char* series;  // nullptr: no series line
  };
  const Case cases[] = {
      {1, 0, 0, "for today's tournament game between..", nullptr},
      {4, 0, 0, "For game 1 between..", nullptr},
      {4, 1, 1, "For game 3 between..", "the series is tied at one game apiece"},
      {4, 2, 2, "For game 5 between..", "the series is tied at 2"},
      {4, 3, 1, "For game 5 between..", "Denver leads the series 3 to 1"},
      {3, 0, 2, "For game 3 between..", "Utah leads the series 2 to 0"},
  };
  for (const Case& c : cases) {
    r.SeriesLength[2] = static_cast<std::uint8_t>(c.length);
    r.HomeWins(2, 9) = static_cast<std::uint8_t>(c.homeWins);
    r.AwayWins(2, 9) = static_cast<std::uint8_t>(c.awayWins);
    g.GameClock = 7200;
    ZQGAMETOOLS::RunJumpBall(p);
    const auto& lines = p.session.narration.PbpLines;
    EXPECT_EQ(lines[2], c.occasion) << c.length << c.homeWins << c.awayWins;
    EXPECT_EQ(lines[3].find('('), std::string::npos) << "no records in the playoffs";
    if (c.series != nullptr) {
      EXPECT_EQ(lines[4], c.series);
    } else {
      EXPECT_EQ(lines[4].find("series"), std::string::npos) << lines[4];
    }
  }
}

TEST_F(JumpBallTest, TheFullNarratorLeavesTheRecordsOutOfAFastGame) {
  teamOf(Side::Home).ArenaName = "Boston Garden";
  teamOf(Side::Visitor).Wins = 12;
  teamOf(Side::Visitor).Losses = 7;
  p.session.flags.GameType = GameType::League;
  p.settings.QXsetup.NarratorFullPbp = 1;
  g.FastMode = 1;
  g.GameClock = 7200;
  ZQGAMETOOLS::RunJumpBall(p);
  EXPECT_EQ(p.session.narration.PbpLines[3].find(" (12 - 7)"), std::string::npos);
  g.FastMode = 0;
  g.GameClock = 7200;
  ZQGAMETOOLS::RunJumpBall(p);
  EXPECT_NE(p.session.narration.PbpLines[3].find(" (12 - 7)"), std::string::npos);
}

}  // namespace
