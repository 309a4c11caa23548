#include "engine/possession/run_play.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/coach/find_tools.h"
#include "engine/control/lineup_calls.h"
#include "engine/flow/clock.h"
#include "engine/flow/game_tools.h"
#include "narration/field_text.h"
#include "narration/pbp_lines.h"
#include "postgame/box_files.h"
#include "program/roster_place.h"
#include "program/text_field.h"
#include "step_fixture.h"
#include "storage/builtin_phrases.h"
#include "support/play_codes.h"
#include "support/recording_presentation.h"

namespace {

using possession_test::StepTest;

TEST(FormatEventClock, ShowsTheClockAfterThePlayWithOrWithoutTenths) {
  struct Case {
    int tenths;
    const char* shown;
    const char* hidden;
  };
  const Case cases[] = {{7250, "12:05", "12:05"}, {1200, "2:00", "2:00"}, {653, "1:05.3", "1:05"},
                        {600, "1:00.0", "1:00"},  {95, "09.5", ":09"},    {4, "00.4", ":01"},
                        {0, "00.0", ":00"}};
  Program p;
  for (const Case& c : cases) {
    p.session.game.GameClock = c.tenths + 30;
    p.session.game.PlayTimeUsed = 30;
    p.league.LeagueRules.DisplayTenths = 1;
    EXPECT_EQ(ZQPLAYBYPLAY::FormatEventClock(p), c.shown);
    p.league.LeagueRules.DisplayTenths = 0;
    EXPECT_EQ(ZQPLAYBYPLAY::FormatEventClock(p), c.hidden);
  }
}

// The event log's clock is built in place; it reads as the clock's own text at every tenth.
TEST(FormatEventClock, ReadsAsTheClockText) {
  Program p;
  for (int tenths = 0; tenths <= 1; ++tenths) {
    p.league.LeagueRules.DisplayTenths = static_cast<std::uint8_t>(tenths);
    for (int clock = -1250; clock <= 12000; ++clock) {
      p.session.game.GameClock = clock + 7;
      p.session.game.PlayTimeUsed = 7;
      ASSERT_EQ(ZQPLAYBYPLAY::FormatEventClock(p), ZQclock::ClockText(clock, tenths == 1)) << clock;
    }
  }
}

// Scores of up to three digits are written straight into the field; they read as the generic text.
TEST(WriteScoreText, VisitorRightAlignedInThreeThenTheHomeScore) {
  Program p;
  p.session.log.AppendEvent();
  for (int visitor : {0, 7, 10, 99, 100, 123, 999, 1000, 1234, -1, -42, -100}) {
    for (int home : {0, 5, 88, 101, 999, 1000, 32000, -3}) {
      p.session.game.Score[Side::Visitor] = static_cast<std::int16_t>(visitor);
      p.session.game.Score[Side::Home] = static_cast<std::int16_t>(home);
      ZQPLAYBYPLAY::WriteScoreText(p);
      std::string v = std::to_string(visitor % 1000);
      if (v.size() < 3) v.insert(0, 3 - v.size(), ' ');
      FixedText<7> expected;
      expected.set(v + "-" + std::to_string(home));
      const FixedText<7>& field = p.session.log.CurrentEvent().ScoreText;
      EXPECT_EQ(std::string(field.bytes, 7), std::string(expected.bytes, 7)) << visitor << " " << home;
    }
  }
}

// Every score of up to three digits on either side reads as the generic text.
TEST(WriteScoreText, EveryThreeDigitScoreOnEitherSide) {
  Program p;
  p.session.log.AppendEvent();
  auto expect = [&p](int visitor, int home) {
    p.session.game.Score[Side::Visitor] = static_cast<std::int16_t>(visitor);
    p.session.game.Score[Side::Home] = static_cast<std::int16_t>(home);
    ZQPLAYBYPLAY::WriteScoreText(p);
    std::string v = std::to_string(visitor);
    v.insert(0, 3 - v.size(), ' ');
    FixedText<7> expected;
    expected.set(v + "-" + std::to_string(home));
    const FixedText<7>& field = p.session.log.CurrentEvent().ScoreText;
    ASSERT_EQ(std::string(field.bytes, 7), std::string(expected.bytes, 7)) << visitor << " " << home;
  };
  for (int score = 0; score <= 999; ++score) {
    expect(score, 999 - score);
    expect(score, score);
  }
}

// The result code is the play result's code stored in its field, cut or padded to six characters.
TEST(WriteResultCode, StoresThePlayResultInItsField) {
  Program p;
  p.session.log.AppendEvent();
  for (std::size_t i = 0; i < kPlayResultCodes.size(); ++i) {
    const auto result = static_cast<PlayResult>(i);
    SCOPED_TRACE(PlayResultCode(result));
    p.session.game.PlayResult = result;
    ZQPLAYBYPLAY::WriteResultCode(p);
    FixedText<6> expected;
    expected.set(PlayResultCode(result));
    const FixedText<6>& code = p.session.log.CurrentEvent().ResultCode;
    EXPECT_EQ(std::string(code.bytes, 6), std::string(expected.bytes, 6));
  }
  p.session.game.PlayResult = PlayResult::ForcedTimeout;
  ZQPLAYBYPLAY::WriteResultCode(p);
  EXPECT_EQ(std::string(p.session.log.CurrentEvent().ResultCode.bytes, 6), "FORCED");
}

// The event entry names the offense and the ball handler as their rtrimmed texts stored in its fields:
// zero bytes read as blanks, a long name is cut, a name of other characters is converted.
TEST_F(StepTest, TheEventNamesTheTeamAndTheBallHandlerAsTheirTexts) {
  const std::string abbreviations[] = {"Atl",      std::string("A\0l", 3), std::string(3, '\0'), "   ", "Ab ",
                                       "M\xfc\xdf"};
  const std::string names[] = {
      "Abbott",          "Abcdefghijklmno", std::string("Ab\0ott\0\0", 9), std::string(15, '\0'), "P\xe9rez",
      "Smith-Jones    ", "\x80\x81\x8d"};
  p.session.possession.WhatIfMode = 1;  // no pass before the play
  for (const std::string& abbreviation : abbreviations) {
    for (const std::string& name : names) {
      SCOPED_TRACE(abbreviation + "/" + name);
      FixedText<3>& team =
          p.league.Teams[static_cast<std::size_t>(p.teamSlots.SlotTeam[Side::Visitor])].Abbreviation;
      FixedText<15>& last = player(Side::Visitor, 1).LastName;
      std::memset(team.bytes, ' ', sizeof team.bytes);
      std::memcpy(team.bytes, abbreviation.data(), abbreviation.size());
      std::memset(last.bytes, ' ', sizeof last.bytes);
      std::memcpy(last.bytes, name.data(), name.size());
      p.session.game.BallHandler = 1;
      ZQPLAYBYPLAY::StartPlay(p);
      std::string text;
      FixedText<3> expectedTeam;
      narrate::AssignRtrimmed(text, team);
      engine::SetText(expectedTeam, text);
      FixedText<12> expectedName;
      narrate::AssignRtrimmed(text, last);
      engine::SetText(expectedName, text);
      const EventLogEntry& entry = p.session.log.CurrentEvent();
      EXPECT_EQ(std::string(entry.TeamAbbrev.bytes, 3), std::string(expectedTeam.bytes, 3));
      EXPECT_EQ(std::string(entry.PlayerName.bytes, 12), std::string(expectedName.bytes, 12));
      EXPECT_EQ(p.session.narration.BallHandlerName, text);
    }
  }
}

// The event's clock field holds the clock text, cut or padded with blanks to six.
TEST_F(StepTest, TheEventClockIsTheClockTextInItsField) {
  p.session.possession.WhatIfMode = 1;  // no pass before the play
  for (int tenths : {0, 1}) {
    p.league.LeagueRules.DisplayTenths = static_cast<std::uint8_t>(tenths);
    for (int clock = 0; clock <= 7300; clock += 7) {
      for (int extra : {0, 60000 - clock, 600000 - clock}) {
        p.session.game.GameClock = clock + extra;
        ZQPLAYBYPLAY::StartPlay(p);
        FixedText<6> expected;
        expected.set(ZQPLAYBYPLAY::FormatEventClock(p));
        const FixedText<6>& field = p.session.log.CurrentEvent().ClockText;
        ASSERT_EQ(std::string(field.bytes, 6), std::string(expected.bytes, 6)) << p.session.game.GameClock;
      }
    }
  }
}

// The event word is the call's code with the letters A-Z in lower case, cut or padded with blanks to
// the field, for every call.
TEST_F(StepTest, TheEventWordIsTheCallInLowerCase) {
  p.session.possession.WhatIfMode = 1;  // no pass before the play
  for (std::size_t i = 0; i < kOffenseCallCodes.size(); ++i) {
    const std::string_view code = kOffenseCallCodes[i];
    SCOPED_TRACE(code);
    p.session.game.OffenseCall = static_cast<OffenseCall>(i);
    ZQPLAYBYPLAY::StartPlay(p);
    FixedText<10> expected;
    expected.set(code);
    for (char& c : expected.bytes) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    const FixedText<10>& word = p.session.log.CurrentEvent().EventWord;
    EXPECT_EQ(std::string(word.bytes, 10), std::string(expected.bytes, 10));
  }
}

TEST_F(StepTest, TheResumeSaveNameStaysInTheLeagueFolder) {
  EXPECT_EQ(ZQPLAYBYPLAY::ResumeSaveName(p), "Atl at Bos.ZAZ");
  p.league.Teams[1].Abbreviation = "../";
  p.league.Teams[2].Abbreviation = "C:\\";
  EXPECT_EQ(ZQPLAYBYPLAY::ResumeSaveName(p), "___ at C__.ZAZ");
}

class RunPlayTest : public StepTest {
 protected:
  RunPlayTest() {
    p.session.flags.GameInProgress = true;
    p.session.flags.GameType = GameType::League;
    p.session.game.Period = 1;
    p.session.game.GameClock = 7200;
    p.session.game.ShotClock = 240;
    p.session.game.FastMode = 1;
    p.session.game.GameOver = false;
    p.session.possession.NeutralCourt = false;
    for (Side side : kSides) {
      for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place) {
        p.session.game.ShotOption[side][place] = place <= 3 ? 2 : 1;
        p.session.possession.NaturalShotOption[side][place] = place <= 3 ? 2 : 1;
      }
    }
  }
  // What the game loop does before a step: a held ball is jumped for, and the computer picks who takes
  // the play, unless free throws or a put-back are pending.
  void step() {
    if (IsJumpBall(p.session.game.Situation)) ZQGAMETOOLS::RunJumpBall(p);
    if (!IsFreeThrowCall(p.session.game.OffenseCall) &&
        p.session.game.Situation != Situation::OffensiveRebound) {
      ZQFINDTOOLS::FindShooter(p);
    }
    ZQPLAYBYPLAY::RunPlay(p);
  }
};

TEST_F(RunPlayTest, StepsBetweenTwoTeamsLeaveAConsistentGame) {
  p.rng.seed(2016);
  int lastClock = p.session.game.GameClock;
  int lastScore = 0;
  int shots = 0, freeThrows = 0, changes = 0, steps = 0;
  for (; steps < 200 && p.session.game.Period == 1; ++steps) {
    const Side offense = p.session.game.OffenseSide;
    const bool freeThrow = IsFreeThrowCall(p.session.game.OffenseCall);
    step();
    SCOPED_TRACE(PlayResultCode(p.session.game.PlayResult));
    if (p.session.game.Period != 1) break;  // the clock ran out: the next period starts with a full clock
    EXPECT_TRUE(SideFromNumber(SideNumber(p.session.game.OffenseSide)).has_value());
    EXPECT_EQ(p.session.game.DefenseSide, Opposite(p.session.game.OffenseSide));
    EXPECT_NE(p.session.game.Situation, Situation::None);
    EXPECT_LE(p.session.game.GameClock, lastClock);
    if (freeThrow) {
      EXPECT_EQ(p.session.game.GameClock, lastClock);  // a free throw uses no time
      ++freeThrows;
    }
    const int score = p.session.game.Score[Side::Visitor] + p.session.game.Score[Side::Home];
    EXPECT_GE(score, lastScore);
    EXPECT_LE(score - lastScore, 4);
    const PlayResult& r = p.session.game.PlayResult;
    if (r == PlayResult::Made || r == PlayResult::Made3 || r == PlayResult::Missed ||
        r == PlayResult::Missed3 || r == PlayResult::OffensiveRebound || r == PlayResult::DefensiveRebound)
      ++shots;
    if (p.session.game.OffenseSide != offense) ++changes;
    lastClock = p.session.game.GameClock;
    lastScore = score;
    // The play's lines were shown and let go; only a lineup change told after them stays in the buffer.
    if (p.session.narration.PbpLineCount != 0) {
      EXPECT_EQ(pbp::Line(p, 1), "Lineup Changes..");
    }
  }
  // A quarter of about the possessions and points of a real one.
  EXPECT_EQ(p.session.game.Period, 2);
  EXPECT_GT(steps, 30);
  EXPECT_GT(shots, 10);
  EXPECT_GT(changes, 15);
  EXPECT_GT(lastScore, 20);
  EXPECT_LT(lastScore, 90);
  EXPECT_GT(p.session.log.EventLogCount, 20);
}

// After the play a court player who fouled out leaves his slot and a player standing in two slots
// keeps one: the fives are chosen again, five different players a side, none fouled out.
TEST_F(RunPlayTest, AfterThePlayEachFiveHoldsFiveDifferentPlayersNoneFouledOut) {
  struct Case {
    const char* what;
    Side side;
    int slot;
    bool fouledOut;  // else the slot holds the player of slot 1 too
  };
  const Case cases[] = {{"a defender fouled out", Side::Home, 3, true},
                        {"the ball handler fouled out", Side::Visitor, 1, true},
                        {"an offensive player in two slots", Side::Visitor, 4, false},
                        {"a defender in two slots", Side::Home, 5, false}};
  p.league.LeagueRules.DisqualificationLevel = 6;
  p.rng.seed(9);
  for (const Case& c : cases) {
    GameState& g = p.session.game;
    // The fouls in the player's game line alone, as a resumed game's box or a double foul leaves them.
    auto setFouls = [&](Side side, RosterPlace place, int fouls) {
      StatLine line = p.teamSlots.Player(side, place).Stats[kGameSet];
      line.PersonalFouls = static_cast<std::int16_t>(fouls);
      p.teamSlots.Player(side, place).Stats[kGameSet] = line;
    };
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot) g.OnCourt[side][slot] = slot;
      for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place)
        setFouls(side, RosterPlace{place}, 0);
    }
    if (c.fouledOut) {
      setFouls(c.side, RosterPlace{g.OnCourt[c.side][c.slot]}, 6);
    } else {
      g.OnCourt[c.side][c.slot] = g.OnCourt[c.side][1];
    }
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.OffenseCall = OffenseCall::Outside;
    g.Situation = Situation::Offense;
    g.BallHandler = 1;
    step();
    for (Side side : kSides) {
      std::set<int> five;
      for (int slot = 1; slot <= 5; ++slot) {
        const int place = g.OnCourt[side][slot];
        EXPECT_NE(place, 0) << c.what;
        const int fouls = p.teamSlots.Player(side, RosterPlace{place}).Stats[kGameSet].PersonalFouls;
        EXPECT_LT(fouls, 6) << c.what;
        five.insert(place);
      }
      EXPECT_EQ(five.size(), 5u) << c.what;
    }
  }
}

TEST_F(RunPlayTest, AFinishedGameOrTheGuestPlaysNothing) {
  p.session.game.GameOver = true;
  const auto log = p.session.log.EventLogCount;
  ZQPLAYBYPLAY::RunPlay(p);
  EXPECT_EQ(p.session.log.EventLogCount, log);
  EXPECT_EQ(p.session.game.GameClock, 7200);
  p.session.game.GameOver = false;
  p.exchange.NetClientSide = true;
  ZQPLAYBYPLAY::RunPlay(p);
  EXPECT_EQ(p.session.log.EventLogCount, log);
}

TEST_F(RunPlayTest, AStepPresentsItsLinesOutsideFastMode) {
  testsupport::RecordingPresentation& shown = testsupport::Record(p);
  p.session.game.FastMode = 0;
  for (int i = 0; i < 10; ++i) step();
  EXPECT_NE(std::find(shown.calls.begin(), shown.calls.end(), "show"), shown.calls.end());
  EXPECT_NE(std::find(shown.calls.begin(), shown.calls.end(), "hide replay"), shown.calls.end());
}

// A foul forced through the game screen's test field is charged to the side the play last named: the
// offense after a plain shot or turnover, the defence after a drawn foul or an and-one.
TEST_F(RunPlayTest, AFoulForcedThroughTheTestFieldIsChargedToTheSideThePlayLastNamed) {
  testsupport::Record(p);
  p.rng.seed(2016);
  p.session.game.FastMode = 0;
  p.session.screen.TestFrameVisible = true;
  p.session.screen.FakeResultsText = "F1";
  int forced = 0, byOffense = 0;
  for (int i = 0; i < 12; ++i) {
    const Side offense = p.session.game.OffenseSide;
    const bool freeThrow = IsFreeThrowCall(p.session.game.OffenseCall);
    step();
    if (freeThrow || p.session.game.Fouler == 0) continue;
    ++forced;
    if (p.session.game.FoulerSide == offense) ++byOffense;
  }
  EXPECT_GT(forced, 2);
  EXPECT_GT(byOffense, 0);
}

// A watched or coached game is saved for resuming with every step: before the play (" Previous Play"),
// at the first play of a period after the first also under the score and the clock, and after the play.
TEST_F(RunPlayTest, AWatchedGamesStepLeavesTheResumeFilesUnderTheirLabels) {
  ZQLOAD::FillMonthNames(p.phrases);
  p.session.game.CurrentMonthOrder = 5;  // January
  p.session.game.CurrentDay = 12;
  p.session.game.Period = 2;  // and the clock at the period's full length
  p.session.game.FastMode = 0;
  p.rng.seed(5);
  step();
  std::set<std::string> saved;
  for (const auto& entry : std::filesystem::directory_iterator(p.folders.LeagueFolder)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".Ha2" || ext == ".Ha3" || ext == ".ZAZ") saved.insert(entry.path().filename().string());
  }
  std::set<std::string> expected;
  for (const char* name : {"Atl at Bos Previous Play", "Atl 0 Bos 0 Q2 1200", "Atl at Bos"}) {
    for (const char* ext : {".Ha2", ".Ha3", ".ZAZ"}) {
      expected.insert(postgame::ComputerDateText() + " Jan-12 " + name + ext);
    }
  }
  EXPECT_EQ(saved, expected);
  EXPECT_EQ(p.session.possession.SaveGameKind, "");
}

TEST_F(RunPlayTest, APlayOnScreenPutsTheDefencesCoverageBackFromItsCopies) {
  // The defence's standing settings, and a one-play call that doubles and denies player 2.
  p.session.flow.CoverageOutsideCopy[Side::Visitor][2] = 3;
  p.session.flow.DoubleTeamOutsideCopy[Side::Visitor][2] = 0;
  p.session.flow.CoverageThreeCopy[Side::Home][5] = 4;
  auto oneCall = [&] {
    p.session.possession.CoverageOutside[Side::Visitor][2] = 5;
    p.session.possession.DoubleTeamOutside[Side::Visitor][2] = 1;
    p.session.possession.CoverageThree[Side::Home][5] = 1;
  };
  oneCall();
  p.session.game.FastMode = 0;
  step();
  EXPECT_EQ(p.session.possession.CoverageOutside[Side::Visitor][2], 3);
  EXPECT_EQ(p.session.possession.DoubleTeamOutside[Side::Visitor][2], 0);
  EXPECT_EQ(p.session.possession.CoverageThree[Side::Home][5], 4);
  // In fast mode the settings stay as they were set.
  oneCall();
  p.session.game.FastMode = 1;
  step();
  EXPECT_EQ(p.session.possession.CoverageOutside[Side::Visitor][2], 5);
  EXPECT_EQ(p.session.possession.DoubleTeamOutside[Side::Visitor][2], 1);
}

TEST_F(RunPlayTest, AStepThatEndsAPeriodLeavesTheNewPeriodsFirstCallToTheLoop) {
  p.rng.seed(99);
  p.league.LeagueRules.PeriodsPerGame = 4;
  p.league.LeagueRules.PeriodJump = 0;
  p.session.flow.TipWinnerSide = Side::Visitor;  // side 2 starts the second period
  for (int i = 0; i < 50 && p.session.game.Period == 1; ++i) {
    p.session.game.GameClock = std::min(p.session.game.GameClock, 5);
    step();
  }
  ASSERT_EQ(p.session.game.Period, 2);
  EXPECT_EQ(p.session.game.Situation, Situation::QuarterDefense);
  EXPECT_EQ(p.session.game.OffenseSide, Side::Home);
  EXPECT_EQ(p.session.game.DefenseSide, Side::Visitor);
  EXPECT_EQ(p.session.game.GameClock, 7200);
}

// The rebound finder of the computer coach reads the result the step opening kept from the step
// before: after a missed first free throw, the players in court slot 1 (here the shooter, and the
// defence's guard) hardly ever rebound the missed second one; after a lone miss they take their share.
TEST_F(RunPlayTest, TheReboundFinderSeesThePreviousStepsMissedFreeThrow) {
  p.rng.seed(11);
  p.session.possession.ForceFreeThrowMiss = true;
  auto trip = [&](const char* call) {
    p.session.game.OffenseSide = Side::Visitor;
    p.session.game.DefenseSide = Side::Home;
    p.session.game.BallHandler = p.session.game.OnCourt[Side::Visitor][1];
    p.session.game.Situation = Situation::FreeThrowWait;
    p.session.game.OffenseCall = Call(call);
    for (int i = 0; i < 2 && IsFreeThrowCall(p.session.game.OffenseCall); ++i) step();
    return p.session.coach.RebounderSlot == 1 && p.session.game.Rebounder > 0;
  };
  int afterMiss = 0, alone = 0;
  for (int i = 0; i < 160; ++i) {
    if (trip("SHOOT2")) ++afterMiss;
    EXPECT_EQ(p.session.possession.LastPlayResult, PlayResult::FreeThrowMissed);
    if (trip("SHOOT1")) ++alone;
  }
  EXPECT_EQ(afterMiss, 0);
  EXPECT_GT(alone, 3);
}

// A free-throw step shoots its one free throw and then passes the burn override, whose roll comes right
// after the free throw's: the ticker's roll, the fight's and the technical's first rolls, the free
// throw, the burn.
TEST_F(RunPlayTest, AFreeThrowStepDrawsTheBurnRollAfterTheFreeThrow) {
  p.rng.seed(4);
  p.league.LeagueRules.IllegalDefense = 0;
  p.session.game.BallHandler = p.session.game.OnCourt[Side::Visitor][1];
  p.session.game.Situation = Situation::FreeThrowShoot;
  p.session.game.OffenseCall = OffenseCall::Shoot1;
  testing_draws::Script(p, {{2, 4}, {2, 100}, {2, 6}, {1, 1000}, {50, 100}});
  ZQPLAYBYPLAY::RunPlay(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(+player(Side::Visitor, p.session.game.OnCourt[Side::Visitor][1]).Stats[kGameSet].FreeThrowsMade,
            1);
}

// After the play the step stores the score margin before its booking, for the game loop's crunch time.
TEST_F(RunPlayTest, AfterThePlayTheScoreMarginIsStored) {
  p.rng.seed(4);
  p.league.LeagueRules.IllegalDefense = 0;
  p.session.game.Score = {60, 40};
  p.session.coach.ScoreMargin = 99;  // left by an earlier store
  p.session.game.BallHandler = p.session.game.OnCourt[Side::Visitor][1];
  p.session.game.Situation = Situation::FreeThrowShoot;
  p.session.game.OffenseCall = OffenseCall::Shoot1;
  ZQPLAYBYPLAY::RunPlay(p);
  EXPECT_EQ(p.session.coach.ScoreMargin, 20);
}

// The free-throw narration's lane violation reaches the hand-over through the booking: a miss with the
// defence in the lane is not booked, the event says "LANE" and the same free throw is taken again.
TEST_F(RunPlayTest, ALaneViolationOnAMissHasTheSameFreeThrowTakenAgain) {
  p.rng.seed(3);
  StatLine real{};
  real.FreeThrowsAttempted = 100;  // a poor shooter: most of his free throws miss
  real.FreeThrowsMade = 20;
  int violations = 0;
  for (int i = 0; i < 1500 && violations == 0; ++i) {
    p.session.game.OffenseSide = Side::Visitor;
    p.session.game.DefenseSide = Side::Home;
    p.session.game.BallHandler = p.session.game.OnCourt[Side::Visitor][1];
    player(Side::Visitor, p.session.game.BallHandler).Stats[kRealSet] = real;
    p.session.game.Situation = Situation::FreeThrowWait;
    p.session.game.OffenseCall = OffenseCall::Shoot2;
    const int attempts =
        player(Side::Visitor, p.session.game.BallHandler).Stats[kGameSet].FreeThrowsAttempted;
    step();
    if (p.session.log.CurrentEvent().ResultCode.trimmed() != "LANE" ||
        p.session.game.PlayResult != PlayResult::FreeThrowMissed)
      continue;
    ++violations;
    EXPECT_EQ(p.session.game.Situation, Situation::FreeThrowWait);
    EXPECT_EQ(p.session.game.OffenseCall, OffenseCall::Shoot2);
    EXPECT_EQ(p.session.game.OffenseSide, Side::Visitor);
    EXPECT_EQ(+player(Side::Visitor, p.session.game.BallHandler).Stats[kGameSet].FreeThrowsAttempted,
              attempts);
  }
  EXPECT_EQ(violations, 1);
}

// The substitute the user chose for the shooter goes in at a made last free throw: a missed one leaves
// him chosen (the bench screen clears the choice when it shows), and the side's next made last free
// throw puts him in.
TEST_F(RunPlayTest, AShootersSubstituteStaysChosenPastAMissedLastFreeThrow) {
  p.rng.seed(5);
  StatLine sure{};
  sure.FreeThrowsAttempted = 100;
  sure.FreeThrowsMade = 100;
  GameState& g = p.session.game;
  auto atTheLine = [&](Side side) {
    g.OffenseSide = side;
    g.DefenseSide = Opposite(side);
    g.BallHandler = g.OnCourt[side][2];
    player(side, g.BallHandler).Stats[kRealSet] = sure;
    g.Situation = Situation::FreeThrowShoot;
    g.OffenseCall = OffenseCall::Shoot1;
  };
  atTheLine(Side::Visitor);
  ZQGAMECALLS::SetFreeThrowSub(p, 9);
  p.session.possession.ForceFreeThrowMiss = true;
  step();
  ASSERT_TRUE(g.PlayResult == PlayResult::DefensiveRebound || g.PlayResult == PlayResult::OffensiveRebound);
  EXPECT_EQ(p.session.possession.FreeThrowSub, 9);
  EXPECT_NE(g.OnCourt[Side::Visitor][2], 9);

  p.session.possession.ForceFreeThrowMiss = false;
  for (int tries = 0; tries < 10 && g.PlayResult != PlayResult::FreeThrowMade; ++tries) {
    atTheLine(Side::Visitor);
    step();
  }
  ASSERT_EQ(g.PlayResult, PlayResult::FreeThrowMade);
  EXPECT_EQ(p.session.possession.FreeThrowSub, 0);
  bool in = false;
  for (int slot = 1; slot <= 5; ++slot) in = in || g.OnCourt[Side::Visitor][slot] == 9;
  EXPECT_TRUE(in);
  EXPECT_EQ(p.session.narration.PendingEntryLine,
            narrate::Trimmed(player(Side::Visitor, 9).LastName) + " has entered the game");
}

// A rebound the finder gives to a side without a player is inbounded from a dead ball by that side;
// an offensive rebound that a player took leaves him the ball.
TEST_F(RunPlayTest, ATeamReboundIsInboundedFromADeadBall) {
  p.rng.seed(21);
  int teamRebounds = 0;
  for (int i = 0; i < 400 && teamRebounds < 3; ++i) {
    p.session.game.GameClock = 7200;
    step();
    const PlayResult& r = p.session.game.PlayResult;
    if ((r == PlayResult::OffensiveRebound || r == PlayResult::DefensiveRebound) &&
        p.session.coach.TeamRebound == 1) {
      ++teamRebounds;
      EXPECT_EQ(p.session.game.Situation, Situation::DeadBallDefense);
      EXPECT_EQ(p.session.game.OffenseSide, p.session.game.ReboundSide);
    }
    if (p.session.game.Situation == Situation::OffensiveRebound) {
      EXPECT_GT(p.session.game.BallHandler, 0);
    }
  }
  EXPECT_GT(teamRebounds, 0);
}

// When the ball moves to a teammate before the play, the assist of a shot off the pass goes to the
// player who gave it up.
TEST_F(RunPlayTest, ThePlayerWhoMovedTheBallGetsTheAssist) {
  p.rng.seed(17);
  int credited = 0;
  for (int i = 0; i < 1000 && credited < 3; ++i) {
    p.session.game.GameClock = 7200;
    step();
    if (p.session.possession.PassBeforeShot != 1 || p.session.game.Assister == 0) continue;
    ++credited;
    EXPECT_EQ(p.session.game.Assister, p.session.possession.PassingPlayer);
  }
  EXPECT_EQ(credited, 3);
}

}  // namespace

// The event word is the call in lower case, cut to its field; only the letters A-Z change, also in a
// call that is not plain ASCII.
TEST_F(RunPlayTest, ThePlayStartLogsTheCallInLowerCase) {
  p.rng.seed(7);
  p.session.possession.WhatIfMode = 1;  // no move of the ball before the play
  struct Case {
    const char* call;
    const char* word;
  };
  const Case cases[] = {{"HOLD BALL", "hold ball "}, {"FASTBREAK", "fastbreak "}, {"SHOOT2-1", "shoot2-1  "},
                        {"ENDPERIOD", "endperiod "}, {"OFFENSE", "offense   "},   {"", "          "}};
  for (const Case& c : cases) {
    p.session.game.OffenseCall = Call(c.call);
    ZQPLAYBYPLAY::StartPlay(p);
    const FixedText<10>& word = p.session.log.CurrentEvent().EventWord;
    EXPECT_EQ(std::string(word.bytes, 10), c.word) << c.call;
  }
}

// Late in a close game the crowd reacts with the play's first line, which the presentation plays: the
// defence chant when side 1 has the ball, the charge call when side 2 has it, nothing once the game is
// decided or when the booking tells the play in fewer than six lines.
TEST_F(RunPlayTest, ACloseGamesCrowdReactsWithThePlaysFirstLine) {
  struct AtShow final : NullPresentation {
    int crowd = -1, lines = 0;
    void ShowPlayByPlay(Program& q) override {
      crowd = q.session.narration.PbpLineCrowdSound[1];
      lines = q.session.narration.PbpLineCount;
    }
  };
  struct Case {
    Side offense;
    int decided;
    int sound;
  };
  GameState& g = p.session.game;
  g.FastMode = 0;
  p.session.possession.UnsavableGame = true;
  for (const Case c : {Case{Side::Visitor, 0, 50}, Case{Side::Home, 0, 55}, Case{Side::Home, 1, 0}}) {
    int toldInSix = 0;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(seed);
      auto owned = std::make_unique<AtShow>();
      AtShow& shown = *owned;
      p.presentation = std::move(owned);
      p.rng.seed(seed);
      // A margin of 5 with 29.9 seconds left: the crowd reacts, and no basket takes the margin past 10.
      g.GameClock = 299;
      g.Score[Side::Visitor] = 55;
      g.Score[Side::Home] = 50;
      g.OffenseSide = c.offense;
      g.DefenseSide = Opposite(c.offense);
      g.Situation = Situation::Offense;
      g.OffenseCall = OffenseCall::Outside;
      g.BallHandler = 1;
      p.session.lineups.Blowout = c.decided;
      step();
      if (shown.lines >= 6) ++toldInSix;
      EXPECT_EQ(shown.crowd, shown.lines >= 6 ? c.sound : 0) << shown.lines;
    }
    EXPECT_GT(toldInSix, 0);
  }
}
