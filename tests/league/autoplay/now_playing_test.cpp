#include "league/autoplay/now_playing.h"

#include <gtest/gtest.h>

#include <fstream>

#include "league/autoplay/autoplay_run.h"
#include "support/fixture_league.h"

namespace {

using ZqNowPlayingFrame::CheckKeyPlayPause;
using ZqNowPlayingFrame::ClockText;
using ZqNowPlayingFrame::KeyPlayCheck;

TEST(NowPlayingClock, ShowsMinutesOrSecondsWithAndWithoutTenths) {
  struct Case {
    int tenths;
    const char* withTenths;
    const char* without;
  };
  for (const Case& c : {Case{6000, "10:00", "10:00"}, Case{605, "1:00", "1:01"}, Case{599, "59.9", ":59"},
                        Case{45, "04.5", ":04"}, Case{3, "00.3", ":01"}, Case{0, "00.0", ":00"},
                        Case{6650, "11:05", "11:05"}}) {
    EXPECT_EQ(ClockText(c.tenths, true), c.withTenths) << c.tenths;
    EXPECT_EQ(ClockText(c.tenths, false), c.without) << c.tenths;
  }
}

class KeyPlayTest : public fixture_league::FixtureLeagueTest {
 protected:
  KeyPlayTest() {
    RulesRecord& r = p.league.LeagueRules;
    for (int t = 1; t <= 720; ++t) r.PauseTeams[t] = 255;
    r.SkipPausesInBlowouts = 0;
    r.PauseEndOfGame = 0;
    r.PauseEndOfPeriod = 0;
    r.KeyPlayPauseTime = 0;
    r.PeriodsPerGame = 4;
    GameState& g = p.session.game;
    g.Period = 2;
    g.GameClock = 3000;
    g.PlayTimeUsed = 100;
    p.session.booking.PlayOffenseSide = Side::Visitor;
    p.session.booking.PlayDefenseSide = Side::Home;
    g.ReboundSide = std::nullopt;
  }

  StatLine& line(Side side, int place) { return player(side, place).Stats[kGameSet]; }

  KeyPlayCheck check(bool gameScreen = false) { return CheckKeyPlayPause(p, gameScreen); }

  // Player 1 of the visitor scores: his game line goes from `before` to before + the play's points.
  void score(PlayResult result, int points, int before) {
    GameState& g = p.session.game;
    g.PlayResult = result;
    g.BallHandler = 1;
    line(Side::Visitor, 1).FieldGoalsMade = 0;
    line(Side::Visitor, 1).ThreesMade = 0;
    line(Side::Visitor, 1).FreeThrowsMade = static_cast<std::int16_t>(before + points);
  }
  // Player 2 of the home side gets a defensive rebound; his rebounds become `total`.
  void rebound(int total) {
    GameState& g = p.session.game;
    g.PlayResult = PlayResult::None;
    g.ReboundSide = Side::Home;
    g.Rebounder = 2;
    line(Side::Home, 2).Rebounds = static_cast<std::int16_t>(total);
  }

  // The driver's run flags the check reads and sets.
  int& wait = p.autoplay.NowPlayingWait;
  int& countdown = p.autoplay.CountdownActive;
  int& next = p.autoplay.NextPlayRequested;
  int& finish = p.autoplay.AutoPlayFinish;
};

TEST_F(KeyPlayTest, APlayerReachingHisPointsHoldsOnlyWhenThePlayCrossesTheMark) {
  p.league.LeagueRules.PausePlayerReaches[0] = 20;
  struct Case {
    PlayResult result;
    int points, before;
    bool holds;
  };
  for (const Case& c : {Case{PlayResult::Made3, 3, 18, true}, Case{PlayResult::FreeThrowMade, 1, 20, false},
                        Case{PlayResult::Made, 2, 20, false}, Case{PlayResult::Made, 2, 19, true}}) {
    score(c.result, c.points, c.before);
    const KeyPlayCheck k = check();
    EXPECT_EQ(k.Hold, c.holds) << c.before << " + " << c.points;
    EXPECT_EQ(wait, c.holds ? 1 : 0);
  }
  // Three holds in a row: each of them stops the game again.
  for (int i = 0; i < 3; ++i) {
    score(PlayResult::Made3, 3, 18);
    EXPECT_TRUE(check().Hold);
  }
}

TEST_F(KeyPlayTest, TheTenthReboundHoldsAndTheEleventhDoesNot) {
  p.league.LeagueRules.PausePlayerReaches[1] = 10;
  rebound(10);
  EXPECT_TRUE(check().Hold);
  rebound(11);
  EXPECT_FALSE(check().Hold);
  rebound(10);
  p.session.game.ReboundSide = std::nullopt;  // the ball stuck on the rim: nobody's rebound
  p.session.game.NoReboundFollows = true;
  EXPECT_FALSE(check().Hold);
}

TEST_F(KeyPlayTest, ADoubleDoubleHoldsOnThePlayThatCompletesIt) {
  p.league.LeagueRules.PauseDoubleDouble = 1;
  line(Side::Visitor, 1).Rebounds = 10;
  score(PlayResult::Made, 2, 9);
  EXPECT_TRUE(check().Hold);
  score(PlayResult::Made, 2, 11);
  EXPECT_FALSE(check().Hold);

  line(Side::Home, 2).FreeThrowsMade = 10;
  rebound(9);
  EXPECT_FALSE(check().Hold);
  rebound(10);
  EXPECT_TRUE(check().Hold);
}

TEST_F(KeyPlayTest, ATripleDoubleNeedsThreeCategories) {
  p.league.LeagueRules.PauseTripleDouble = 1;
  line(Side::Home, 2).FreeThrowsMade = 10;
  rebound(10);
  EXPECT_FALSE(check().Hold);
  line(Side::Home, 2).Assists = 12;
  EXPECT_TRUE(check().Hold);
}

TEST_F(KeyPlayTest, InABlowoutAnInjuryDoesNotHoldButTheEndOfTheGameDoes) {
  RulesRecord& r = p.league.LeagueRules;
  r.PauseInjury = 1;
  r.SkipPausesInBlowouts = 1;
  r.PauseEndOfGame = 1;
  p.session.lineups.Blowout = 1;
  p.session.possession.InjuryOnPlay = true;
  EXPECT_FALSE(check().Hold);

  GameState& g = p.session.game;
  g.Period = 4;
  g.GameClock = 50;
  g.PlayTimeUsed = 50;
  g.Score[Side::Visitor] = 120;
  g.Score[Side::Home] = 80;
  const KeyPlayCheck k = check();
  EXPECT_TRUE(k.Hold);
  EXPECT_FALSE(k.GameEnded);  // the period has not ended on this play yet
  p.session.narration.PeriodEnded = 1;
  EXPECT_TRUE(check().GameEnded);
}

// In the last half minute of a decided game, a play whose last line, trimmed, is one of the end-of-game
// phrases holds; an emptied phrase is one of them, so a blank last line holds while any phrase is empty.
TEST_F(KeyPlayTest, ALastLineEqualToAnEndOfGamePhraseHoldsAnEmptiedPhraseMatchingABlankLine) {
  struct Case {
    const char* line;
    bool emptiedPhrase, hold;
  };
  const Case cases[] = {
      {"  That's the game!", true, true},
      {"  That's the game!", false, true},
      {"   ", true, true},
      {"", true, true},
      {"   ", false, false},
      {"Jones scores.", true, false},
  };
  p.league.LeagueRules.PauseEndOfGame = 1;
  GameState& g = p.session.game;
  g.Period = 4;
  g.GameClock = 250;
  g.PlayTimeUsed = 50;
  g.Score[Side::Visitor] = 90;
  g.Score[Side::Home] = 88;
  NarrationState& n = p.session.narration;
  n.PbpLineCount = 2;
  n.PbpLines[1] = "Smith dribbles.";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.line + "\"" + (c.emptiedPhrase ? " with an emptied phrase" : ""));
    auto& endings = p.phrases.PhraseTable.at(98);
    for (int v = 1; v <= PhraseState::kVariants; ++v) endings[static_cast<std::size_t>(v)] = "Game Over";
    endings[2] = "That's the game!  ";
    if (c.emptiedPhrase) endings[7] = "";
    n.PbpLines[2] = c.line;
    EXPECT_EQ(check().Hold, c.hold);
  }
}

// A hold ends the game (Join, Next and Exit disabled) when the fourth period, or a later one, ended on
// the play with a winner, whatever the league's number of periods. Exit is closed as well where the play
// ends the game otherwise: a game of halves, or the clock run out before the period's end is marked.
TEST_F(KeyPlayTest, TheGameEndsWhenTheFourthPeriodOrALaterOneEndedWithAWinner) {
  struct Case {
    int periods, period, ended, clockLeft, visitor, home;
    bool gameEnded, exitClosed;
  };
  const Case cases[] = {
      {4, 3, 1, 0, 50, 48, false, false},  {4, 4, 1, 0, 50, 48, true, true},
      {4, 5, 1, 0, 60, 58, true, true},    {4, 4, 1, 0, 50, 50, false, false},
      {2, 2, 1, 0, 50, 48, false, true},   {4, 4, 0, 0, 50, 48, false, true},
      {4, 4, 0, 30, 50, 48, false, false},
  };
  GameState& g = p.session.game;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.period) + " of " + std::to_string(c.periods) + ", ended " +
                 std::to_string(c.ended) + ", " + std::to_string(c.clockLeft) + " left");
    p.league.LeagueRules.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = c.clockLeft + 40;
    g.PlayTimeUsed = 40;
    p.session.narration.PeriodEnded = c.ended;
    g.Score[Side::Visitor] = static_cast<std::int16_t>(c.visitor);
    g.Score[Side::Home] = static_cast<std::int16_t>(c.home);
    next = 1;
    const KeyPlayCheck k = check();
    ASSERT_TRUE(k.Hold);
    EXPECT_EQ(k.GameEnded, c.gameEnded);
    EXPECT_EQ(k.ExitClosed, c.exitClosed);
  }
}

// A lineup change between two steps uses no time: the frame shows the clock as the last play left it,
// and after the play that ran the clock out of a decided game it holds with Exit closed.
TEST_F(KeyPlayTest, ALineupChangeAfterAPlayShowsTheClockAsThePlayLeftIt) {
  RulesRecord& r = p.league.LeagueRules;
  r.PauseEndOfGame = 1;
  r.DisplayTenths = 1;
  GameState& g = p.session.game;
  NarrationState& n = p.session.narration;
  g.Period = 4;
  g.Score[Side::Visitor] = 90;
  g.Score[Side::Home] = 88;
  g.GameClock = 0;  // the last play ran the clock out; its 4 seconds are still held
  g.PlayTimeUsed = 40;
  n.PbpLines[1] = "Lineup Changes..";
  n.PbpLines[2] = "..";
  n.PbpLineCount = 2;
  const KeyPlayCheck k = check();
  EXPECT_TRUE(k.Hold);
  EXPECT_TRUE(k.ExitClosed);
  EXPECT_EQ(k.Frame->ClockText, "00.0");

  g.Period = 2;
  g.GameClock = 300;
  EXPECT_EQ(check().Frame->ClockText, "30.0");
  n.PbpLines[1] = "Clark shoots";  // a play's own lines: its time is taken off
  EXPECT_EQ(check().Frame->ClockText, "26.0");
}

TEST_F(KeyPlayTest, WithoutAChosenTeamNothingHoldsNotEvenNext) {
  RulesRecord& r = p.league.LeagueRules;
  for (int t = 1; t <= 720; ++t) r.PauseTeams[t] = 0;
  next = 1;
  r.PausePlayerReaches[1] = 10;
  rebound(10);
  EXPECT_FALSE(check().Hold);
  EXPECT_EQ(next, 0);
  r.PauseTeams[p.teamSlots.SlotTeam[Side::Home]] = 255;
  EXPECT_TRUE(check().Hold);
}

TEST_F(KeyPlayTest, NextHoldsAfterTheNextPlayOnly) {
  next = 1;
  EXPECT_TRUE(check().Hold);
  EXPECT_EQ(next, 0);
  EXPECT_FALSE(check().Hold);
}

TEST_F(KeyPlayTest, AfterFinishNothingHoldsButTheFrameIsStillRefreshed) {
  p.league.LeagueRules.PausePlayerReaches[1] = 10;
  p.league.LeagueRules.PauseEndOfGame = 1;
  finish = 1;
  next = 1;
  rebound(10);
  p.session.game.Score[Side::Visitor] = 33;
  KeyPlayCheck k = check();
  EXPECT_FALSE(k.Hold);
  ASSERT_TRUE(k.Frame.has_value());
  EXPECT_EQ(k.Frame->ScoreText[1], "33 ");
  EXPECT_EQ(next, 1);  // the check returned before it looked at Next

  GameState& g = p.session.game;  // the last play of the game holds no more
  g.GameOver = true;
  g.Period = 4;
  g.GameClock = 0;
  g.Score[Side::Home] = 30;
  k = check();
  EXPECT_FALSE(k.Hold);
  EXPECT_TRUE(k.Frame.has_value());
}

TEST_F(KeyPlayTest, TheCloseGameHoldOfTheLastPeriodIsTakenOnce) {
  RulesRecord& r = p.league.LeagueRules;
  r.PauseLastPeriodTime = 2;
  r.PauseLastPeriodScore = 0;
  GameState& g = p.session.game;
  g.Period = 4;
  g.Score[Side::Visitor] = g.Score[Side::Home] = 90;
  g.GameClock = 1800;  // 3:00
  EXPECT_FALSE(check().Hold);
  g.GameClock = 1790;
  EXPECT_TRUE(check().Hold);
  g.GameClock = 1500;
  EXPECT_FALSE(check().Hold);
  // The next game's first refresh takes the hold back.
  p.dayDisplay.NowPlayingFrameReady = 0;
  EXPECT_TRUE(check().Hold);
}

TEST_F(KeyPlayTest, WhileTheGameScreenIsShownNothingChanges) {
  next = 1;
  wait = 1;
  const KeyPlayCheck k = check(true);
  EXPECT_FALSE(k.Checked);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(wait, 1);
  EXPECT_EQ(p.dayDisplay.NowPlayingFrameReady, 0);
}

TEST_F(KeyPlayTest, ATimedHoldCountsDownToZeroAndReleases) {
  p.league.LeagueRules.KeyPlayPauseTime = 3;
  next = 1;
  const KeyPlayCheck k = check();
  ASSERT_TRUE(k.Hold);
  EXPECT_EQ(k.CountdownText, ":03");
  EXPECT_EQ(countdown, 1);
  EXPECT_EQ(wait, 1);
  std::string label = k.CountdownText;
  for (const char* expected : {":02", ":01", ":00"}) {
    EXPECT_EQ(wait, 1);
    const auto tick = ZQAUTOPLAY::NowPlayingTimer_Timer(p, label);
    EXPECT_EQ(tick.caption, expected);
    EXPECT_EQ(tick.stopTimer, std::string(expected) == ":00");
    label = tick.caption;
  }
  EXPECT_EQ(wait, 0);
  // A label at :00, or a count-down switched off, only hides the label.
  EXPECT_TRUE(ZQAUTOPLAY::NowPlayingTimer_Timer(p, label).hideLabel);
  countdown = 0;
  EXPECT_TRUE(ZQAUTOPLAY::NowPlayingTimer_Timer(p, ":05").hideLabel);
}

TEST_F(KeyPlayTest, AHoldWithoutPauseTimeWaitsForAButton) {
  next = 1;
  const KeyPlayCheck k = check();
  EXPECT_TRUE(k.Hold);
  EXPECT_EQ(k.CountdownText, "");
  EXPECT_EQ(countdown, 0);
}

TEST_F(KeyPlayTest, TheFrameShowsNamesScoresPeriodAndPossession) {
  GameState& g = p.session.game;
  g.Score[Side::Visitor] = 87;
  g.OffenseSide = Side::Home;
  KeyPlayCheck k = check();
  ASSERT_TRUE(k.Frame.has_value());
  EXPECT_TRUE(k.Frame->FirstRefresh);
  EXPECT_EQ(p.dayDisplay.NowPlayingFrameReady, 1);
  EXPECT_EQ(k.Frame->TeamText[1], " " + teamOf(Side::Visitor).City.trimmed());
  EXPECT_EQ(k.Frame->ScoreText[1], "87 ");
  EXPECT_EQ(k.Frame->QuarterText, " 2 ");
  EXPECT_EQ(k.Frame->ClockText, "4:50");
  EXPECT_EQ(k.Frame->MarkerSide, Side::Home);
  g.Period = 4;
  k = check();
  EXPECT_FALSE(k.Frame->FirstRefresh);
  EXPECT_FALSE(k.Frame->TeamText[1].has_value());
  g.Period = 5;
  EXPECT_EQ(check().Frame->QuarterText, "F");
}

TEST_F(KeyPlayTest, ALogoShowsOnlyFromAPictureFileOfFiftyBytesOrMore) {
  p.folders.LogoFolder = root.path() + "/";
  auto write = [this](const std::string& name, std::size_t bytes) {
    std::ofstream(root.path() + "/" + name, std::ios::binary) << std::string(bytes, 'x');
  };
  write("logo1.jpg", 40);
  write("logo2.jpg", 50);
  write("x.gif", 80);
  struct Case {
    const char* name;
    std::optional<std::string> logo;
  };
  for (const Case& c :
       {Case{"logo1.jpg", ""}, Case{"logo2.jpg", root.path() + "/logo2.jpg"}, Case{"x.gif", ""},
        Case{"logo.png", std::nullopt}, Case{"", std::nullopt}, Case{"../logo2.jpg", ""}}) {
    teamOf(Side::Visitor).LogoFile = c.name;
    EXPECT_EQ(ZqNowPlayingFrame::FrameLogo(p, p.teamSlots.SlotTeam[Side::Visitor]), c.logo) << c.name;
  }
}

}  // namespace
