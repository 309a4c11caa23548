#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "engine/coach/find_tools.h"
#include "engine/flow/game_loop.h"
#include "engine/flow/game_tools.h"
#include "engine/possession/run_play.h"
#include "gamescreen/aids/bench_grid.h"
#include "gamescreen/bench/bench_screen.h"
#include "gamescreen/play/custom_play_box.h"
#include "gamescreen/play/play_buttons.h"
#include "gamescreen/play/play_grid.h"
#include "gamescreen/play/play_keys.h"
#include "gamescreen/play/play_methods.h"
#include "narration/possession_flow_narrators.h"
#include "narration/scoring_narrators.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "program/coach_draws.h"
#include "program/codes.h"
#include "program/play_result.h"
#include "program/stop_point.h"
#include "support/draws.h"
#include "support/fixture_league.h"
#include "support/pbp_text.h"
#include "support/recording_presentation.h"
#include "support/user_offense.h"

namespace {

using fixture_league::FixtureLeagueTest;

constexpr const char* kTimeoutQuestion = "You May Need A Timeout To Complete This Play. Continue?";

class PlayCallingTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;
  base::ScriptedPrompts& prompts = *new base::ScriptedPrompts;
  int steps = 0;
  OffenseCall stepCall = OffenseCall::None;

  PlayCallingTest() { p.prompts.reset(&prompts); }

  // A game on screen between two user sides, side 1 on offense with the ball handler in slot 2.
  void Prepare() {
    testsupport::PrepareUserOffense(p);
    for (Side side : kSides) {
      for (int place = 1; place <= 30; ++place) g.ShotOption[side][place] = 2;
    }
    g.GameClock = 3000;
  }
  // A possession step that only records itself and ends the game, so that the loop returns at once.
  void RecordSteps() {
    p.session.flow.RunPlayStep = [this](Program& q) {
      ++steps;
      stepCall = q.session.game.OffenseCall;
      q.session.game.GameOver = true;
    };
  }
  bool Asked(const std::string& text, const std::string& title) {
    return std::any_of(prompts.shown.begin(), prompts.shown.end(),
                       [&](const auto& s) { return s.text == text && s.title == title; });
  }
};

// A shot late in a period lets the defence answer first; a moment earlier it runs at once.
TEST_F(PlayCallingTest, AShotLateInThePeriodLetsTheDefenceAnswerFirst) {
  struct Case {
    int period, clock;
    bool defenseFirst;
  } cases[] = {{4, 1800, true}, {4, 1801, false}, {5, 1800, true}, {1, 600, true}, {1, 601, false}};
  for (const Case& c : cases) {
    Prepare();
    RecordSteps();
    steps = 0;
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = c.clock;
    ZQGAMESCREEN::ShootChosen(p);
    EXPECT_EQ(steps, c.defenseFirst ? 0 : 1) << c.period << " " << c.clock;
    if (c.defenseFirst) {
      EXPECT_EQ(g.Situation, Situation::DefenseCall);
    }
    EXPECT_EQ(g.OffenseCall, OffenseCall::Outside);
  }
}

TEST_F(PlayCallingTest, ShootAsksForTheTimeoutBelowFiveSecondsAndNoEndsTheClick) {
  Prepare();
  RecordSteps();
  g.GameClock = 49;
  ZQGAMESCREEN::ShootCommand_Click(p);  // the scripted answer is No
  EXPECT_TRUE(Asked(kTimeoutQuestion, "Confirm Choice."));
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(g.DecidingSide, Side::Visitor);
  prompts.shown.clear();
  g.GameClock = 50;
  ZQGAMESCREEN::ShootCommand_Click(p);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(g.Situation, Situation::DefenseCall);  // at 5.0 seconds the defence answers the shot
  // Pass asks only below 3.0 seconds, after the turnover question when the offense leads.
  Prepare();
  RecordSteps();
  g.Score[Side::Visitor] = 51;
  g.Score[Side::Home] = 50;
  g.GameClock = 29;
  prompts.yesNo = {true, false};
  ZQGAMESCREEN::PASSCommand_Click(p);
  ASSERT_EQ(prompts.shown.size(), 2u);
  EXPECT_EQ(prompts.shown[0].text, "Selecting PASS risks a turnover. BURN may be a better choice. Continue?");
  EXPECT_EQ(prompts.shown[1].text, kTimeoutQuestion);
  EXPECT_EQ(steps, 0);
}

// A side without timeouts is told so with its club's name, trimmed of its trailing blanks only.
TEST_F(PlayCallingTest, TimeoutWithoutTimeoutsLeftNamesTheClubTrimmedOfTrailingBlanks) {
  const std::pair<const char*, const char*> names[] = {
      {"Boston", "Boston is out of timeouts!"},
      {"  New York", "  New York is out of timeouts!"},
  };
  for (const auto& [city, message] : names) {
    Prepare();
    RecordSteps();
    p.league.Teams[static_cast<std::size_t>(p.teamSlots.SlotTeam[Side::Visitor])].City.set(city);
    g.TimeoutsLeft[Side::Visitor] = 0;
    prompts.shown.clear();
    ZQGAMESCREEN::TimeoutCommand_Click(p);
    ASSERT_EQ(prompts.shown.size(), 1u) << city;
    EXPECT_EQ(prompts.shown[0].text, message);
    EXPECT_EQ(prompts.shown[0].title, message);
    EXPECT_EQ(g.TimeoutsLeft[Side::Visitor], 0);
    EXPECT_EQ(g.Situation, Situation::Offense);
  }
}

TEST_F(PlayCallingTest, BurnNeedsTwoSecondsAndAlwaysLetsTheDefenceAnswer) {
  struct Case {
    int shotClockSeconds, gameClock, shotClock;
    bool refused;
  } cases[] = {{0, 19, 450, true}, {0, 20, 450, false}, {24, 500, 19, true}, {24, 500, 20, false}};
  for (const Case& c : cases) {
    Prepare();
    RecordSteps();
    prompts.shown.clear();
    p.league.LeagueRules.ShotClockSeconds = static_cast<std::uint8_t>(c.shotClockSeconds);
    g.GameClock = c.gameClock;
    g.ShotClock = c.shotClock;
    ZQGAMESCREEN::BurnCommand_Click(p);
    EXPECT_EQ(prompts.Messages().size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_TRUE(Asked("There Is No Time Left To Burn!", "There Is No Time Left To Burn!"));
      EXPECT_EQ(g.Situation, Situation::Offense);
    } else {
      EXPECT_EQ(g.Situation, Situation::DefenseCall);
      EXPECT_EQ(g.OffenseCall, OffenseCall::Burn);
    }
    EXPECT_EQ(steps, 0);
  }
}

// A burned clock: the offense's next play box offers neither Shoot nor Drive and gives the ball to the
// player in slot 1, until Pass, Burn or the booking of a shot or turnover ends the burn.
TEST_F(PlayCallingTest, ABurnedClockOffersNoShotUntilTheOffenseMovesOn) {
  Prepare();
  for (int period = 1; period <= 5; ++period) {
    for (int band = 1; band <= 3; ++band) p.settings.QXsetup.PlayCallPercent(period, band) = 10;
  }
  PlayResult booked = PlayResult::None;
  p.session.flow.RunPlayStep = [&](Program& q) {
    ZQPLAYBYPLAY::RunPlay(q);
    booked = q.session.game.PlayResult;
  };
  const GameScreenModel& m = p.session.screen;
  // The user burns the clock and his defence answers: true when the step was booked as a burn and the
  // offense has the next call. `burning` is whether the burn was still on while the defence answered.
  bool burning = true;
  auto burn = [&] {
    ZQGAMESCREEN::BurnCommand_Click(p);
    EXPECT_EQ(g.Situation, Situation::DefenseCall);
    burning = p.session.flow.BurnCalled == 1;
    ZQGAMESCREEN::DefensePlayCallChosen(p);
    return booked == PlayResult::Burn && g.Situation == Situation::Offense && g.DecidingSide == Side::Visitor;
  };
  // A fresh possession of the visitors, drawn from `seed`.
  auto fresh = [&](int seed) {
    Prepare();
    p.session.possession.InboundPhase = 0;  // the last seed's loop left the next pass's phase
    p.rng.seed(static_cast<std::uint32_t>(seed));
  };
  bool burned = false;
  for (int seed = 1; seed <= 20 && !burned; ++seed) {
    fresh(seed);
    burned = burn();
  }
  ASSERT_TRUE(burned);
  EXPECT_FALSE(m.ShootCommand.Enabled);
  EXPECT_FALSE(m.DriveCommand.Enabled);
  EXPECT_TRUE(m.PASSCommand.Enabled);
  EXPECT_EQ(m.PlayLabel.Caption, p.session.narration.SideName[Side::Visitor] + " Select A Play.");
  EXPECT_EQ(g.BallHandler, g.OnCourt[Side::Visitor][1]);

  // Burn again: the burn is over while the defence answers, and the new one is booked.
  if (burn()) {
    EXPECT_FALSE(burning);
    EXPECT_FALSE(m.ShootCommand.Enabled);
    // Pass ends the burn.
    g.GameClock = 3000;  // no late-game question
    ZQGAMESCREEN::PASSCommand_Click(p);
    EXPECT_EQ(p.session.flow.BurnCalled, 0);
  }

  // The computer's call after a burn: a booked shot or turnover ends it.
  int ended = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    fresh(seed);
    if (!burn()) continue;
    ZQGAMESCREEN::ComputerCommand_Click(p);
    // (The booking of a missed shot leaves "REB".)
    if (codes::OneOf(booked, PlayResult::Made, PlayResult::Made3, PlayResult::Rebound, PlayResult::Turnover,
                     PlayResult::Steal)) {
      ++ended;
      EXPECT_EQ(p.session.flow.BurnCalled, 0) << seed << " " << PlayResultCode(booked);
    }
  }
  EXPECT_GT(ended, 0);
}

// The defence's answer keeps a burnt or held clock; another call becomes the ball handler's shot.
TEST_F(PlayCallingTest, TheDefencesAnswerKeepsBurnAndHoldBall) {
  for (OffenseCall call : {OffenseCall::Burn, OffenseCall::HoldBall, OffenseCall::Drive}) {
    Prepare();
    RecordSteps();
    steps = 0;
    g.Situation = Situation::DefenseCall;
    g.OffenseCall = call;
    p.session.playCall.DefenseCallCoverage = 3;
    ZQGAMESCREEN::DefensePlayCallChosen(p);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(stepCall, call == OffenseCall::Drive ? OffenseCall::Outside : call);
  }
  // A "Foul" call covers the ball handler at level 6; "Double Team" doubles him at normal coverage.
  Prepare();
  RecordSteps();
  p.session.playCall.DefenseCallCoverage = 5;
  ZQGAMESCREEN::DefensePlayCallChosen(p);
  EXPECT_EQ(p.session.possession.BallCoverage, 6);
}

// A double team that forces the ball handler to give the ball up makes him the assister of the step the
// call runs; the loop's next pass forgets it, so a later step credits by the players' weights again.
TEST_F(PlayCallingTest, TheHandlerADoubleTeamForcesOutGetsTheAssist) {
  int forced = 0, kept = 0;
  for (int seed = 1; seed <= 30; ++seed) {
    Prepare();
    for (int place = 1; place <= 30; ++place) player(Side::Visitor, place).PassingRating = 10;
    const int handler = g.BallHandler;
    int stepHandler = 0, assister = 0;
    p.session.flow.RunPlayStep = [&](Program& q) {
      stepHandler = q.session.game.BallHandler;
      q.session.game.PlayResult = PlayResult::Made;
      q.session.log.AppendEvent();
      ZQFINDTOOLS::FindPasser(q);
      assister = q.session.game.Assister;
      q.session.game.GameOver = true;
    };
    p.rng.seed(static_cast<std::uint32_t>(seed));
    g.Situation = Situation::DefenseCall;
    p.session.playCall.DefenseCallCoverage = 6;
    ZQGAMESCREEN::DefensePlayCallChosen(p);
    ASSERT_NE(stepHandler, 0) << seed;
    if (stepHandler == handler) {
      ++kept;
      continue;
    }
    ++forced;
    EXPECT_EQ(assister, handler) << seed;
    // After the loop's pass the same shooter's assist goes by the weights: not always to the handler.
    g.BallHandler = stepHandler;
    int others = 0;
    for (int i = 0; i < 20; ++i) {
      ZQFINDTOOLS::FindPasser(p);
      if (g.Assister != handler) ++others;
    }
    EXPECT_GT(others, 0) << seed;
  }
  EXPECT_GT(forced, 5);
  EXPECT_GT(kept, 0);
}

// The step a forced pass-out runs is booked as assisted whatever the assist draw: every basket made off
// it credits an assist, to the handler who gave the ball up unless the ball moved on again before the
// shot.
TEST_F(PlayCallingTest, ABasketOffAForcedPassOutIsAlwaysAssisted) {
  auto sideAssists = [&] {
    int total = 0;
    for (int place = 1; place <= 30; ++place)
      total += StatLine(player(Side::Visitor, place).Stats[kGameSet]).Assists;
    return total;
  };
  int baskets = 0;
  for (int seed = 1; seed <= 80; ++seed) {
    Prepare();
    for (int place = 1; place <= 30; ++place) player(Side::Visitor, place).PassingRating = 10;
    const int handler = g.BallHandler;
    const int handlerBefore = StatLine(player(Side::Visitor, handler).Stats[kGameSet]).Assists;
    const int sideBefore = sideAssists();
    const int scoreBefore = g.Score[Side::Visitor];
    int stepHandler = 0, movedOn = 0;
    p.session.flow.RunPlayStep = [&](Program& q) {
      stepHandler = q.session.game.BallHandler;
      ZQPLAYBYPLAY::RunPlay(q);
      movedOn = q.session.possession.PassBeforeShot;
      q.session.game.GameOver = true;
    };
    p.rng.seed(static_cast<std::uint32_t>(seed));
    g.Situation = Situation::DefenseCall;
    p.session.possession.InboundPhase = 0;  // the last seed's loop left the next pass's phase
    p.session.playCall.DefenseCallCoverage = 6;
    ZQGAMESCREEN::DefensePlayCallChosen(p);
    ASSERT_NE(stepHandler, 0) << seed;
    if (stepHandler == handler || g.Score[Side::Visitor] == scoreBefore) continue;
    ++baskets;
    EXPECT_EQ(sideAssists(), sideBefore + 1) << seed;
    if (movedOn == 0) {
      EXPECT_EQ(StatLine(player(Side::Visitor, handler).Stats[kGameSet]).Assists, handlerBefore + 1) << seed;
    }
  }
  EXPECT_GT(baskets, 5);
}

// The play the user calls with Pass is told without the game-flow commentary; once a play has been
// shown the commentary speaks again, as it does in the next game.
TEST_F(PlayCallingTest, PassSilencesTheGameFlowCommentaryOfThePlayItCalls) {
  struct Case {
    bool pass, shown, nextGame, told;
  } cases[] = {{false, false, false, true},
               {true, false, false, false},
               {true, true, false, true},
               {true, false, true, true}};
  for (const Case& c : cases) {
    Prepare();
    RecordSteps();
    if (c.shown) {
      // The steps are played and shown: the pass, or the shot the user calls after it.
      p.session.flow.RunPlayStep = [](Program& q) {
        ZQPLAYBYPLAY::RunPlay(q);
        q.session.game.GameOver = true;
      };
    }
    if (c.pass) ZQGAMESCREEN::PASSCommand_Click(p);
    if (c.shown && !g.GameOver) ZQGAMESCREEN::ShootCommand_Click(p);
    if (c.nextGame) {
      ZQGAMETOOLS::NewGameSession(p);
      Prepare();
    }
    // A tied game with a run the commentary would tell.
    g.GameOver = false;
    g.Situation = Situation::Offense;
    g.OffenseCall = OffenseCall::Outside;
    g.PlayResult = PlayResult::None;
    g.Score = {30, 30};
    p.session.booking = {};
    p.session.booking.RunSide = Side::Visitor;
    p.session.booking.RunPoints = 12;
    p.session.possession.QuickFoul = {};
    p.session.possession.QuickShot = {};
    p.session.narration.PbpLineCount = 0;
    const auto before = p.rng.draws();
    ZQDESCRIPTIONS::NarrateGameFlow(p);
    EXPECT_EQ(p.rng.draws() > before, c.told) << c.pass << c.shown << c.nextGame;
  }
}

// A shot-clock violation after a custom play is told as a play that could not be set, until a drive or
// shot call starts a play of another kind.
TEST_F(PlayCallingTest, AShotClockViolationAfterACustomPlayTellsThePlayWasNotSet) {
  struct Case {
    bool playNow, drive, told;
  } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
  for (const Case& c : cases) {
    Prepare();
    RecordSteps();
    p.rng.seed(7);
    if (c.playNow) ZQGAMESCREEN::UsePlayNowRoutine(p);
    if (c.drive) ZQGAMESCREEN::DriveChosen(p);
    p.session.narration.PbpLineCount = 0;
    ZQDESCRIPTIONS::NarrateShotClockViolation(p);
    const bool told = testsupport::PbpText(p).find("they tried to call a play\n") != std::string::npos;
    EXPECT_EQ(told, c.told) << c.playNow << c.drive;
  }
}

// When the computer makes a user-coached offense's call, the user's defence may answer it first only
// once the offense's user has picked a play type or a player in the custom play box.
TEST_F(PlayCallingTest, TheComputersCallForAUserOffenseIsAnsweredOnlyAfterAPick) {
  struct Case {
    const char* kind;
    int player;
    bool answered;
  } cases[] = {{nullptr, 0, false}, {"INSIDE", 0, true}, {nullptr, 3, true}};
  for (const Case& c : cases) {
    int answers = 0;
    for (int seed = 1; seed <= 30; ++seed) {
      Prepare();
      RecordSteps();
      steps = 0;
      p.session.flow.HumanCallPending = 0;  // the last seed's answer left the user's defence its call
      for (int period = 1; period <= 5; ++period) {
        for (int band = 1; band <= 3; ++band) p.settings.QXsetup.PlayCallPercent(period, band) = 0;
      }
      if (c.kind != nullptr) ZQGAMESCREEN::ChoosePlayList_Click(p, c.kind);
      if (c.player != 0) ZQGAMESCREEN::ChoosePlayerList_Click(p, c.player);
      p.rng.seed(static_cast<std::uint32_t>(seed));
      ZQSETPLAYBOX::RunGameLoop(p);
      const bool answered = steps == 0 && g.Situation == Situation::DefenseCall;
      EXPECT_TRUE(answered || steps == 1) << seed;
      if (answered) ++answers;
    }
    EXPECT_EQ(answers > 0, c.answered) << (c.kind ? c.kind : "") << " " << c.player;
  }
}

// While the computer plays on for the user up to a stop point, Continue first redraws the court picture;
// with no stop point set it leaves the picture to the game loop.
TEST_F(PlayCallingTest, ContinueRedrawsTheCourtWhileTheComputerPlaysToAStopPoint) {
  for (const StopPoint until : {StopPoint::None, StopPoint::EndPeriod4}) {
    Prepare();
    RecordSteps();
    testsupport::RecordingPresentation& shown = testsupport::Record(p);
    g.ComputerPlaysUntil = until;
    g.Situation = Situation::DeadBallDefense;
    ZQGAMESCREEN::ContinueChosen(p);
    const bool redrawn = !shown.calls.empty() && shown.calls.front() == "court image";
    EXPECT_EQ(redrawn, until != StopPoint::None) << StopPointCode(until);
  }
}

// A user's timeout is in progress until play goes on: Continue out of "TIMEOUT-OFFENSE" ends it, so that
// the offense's play box offers the Timeout button again.
TEST_F(PlayCallingTest, ContinueAfterAUsersTimeoutOffersTheTimeoutAgain) {
  Prepare();
  RecordSteps();
  steps = 0;
  for (int period = 1; period <= 5; ++period) {
    for (int band = 1; band <= 3; ++band) p.settings.QXsetup.PlayCallPercent(period, band) = 10;
  }
  g.TimeoutsLeft[Side::Visitor] = 3;
  ZQGAMESCREEN::TimeoutChosen(p);
  ASSERT_EQ(g.Situation, Situation::TimeoutDefense);
  EXPECT_EQ(p.session.flow.TimeoutInProgress, 1);
  ZQGAMESCREEN::ContinueChosen(p);
  ASSERT_EQ(g.Situation, Situation::TimeoutOffense);
  // No inbound to play first: Continue moves on to the offense's call.
  p.session.possession.InboundPhase = 0;
  p.session.flow.BackcourtPhase = 0;
  ZQGAMESCREEN::ContinueChosen(p);
  ASSERT_EQ(g.Situation, Situation::Offense);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(p.session.flow.TimeoutInProgress, 0);
  EXPECT_TRUE(p.session.screen.TimeoutCommand.Enabled);
}

// At a timeout before a sideline inbound the user takes his ball handler off through the bench grid and
// presses Continue: the inbound is played at once, by a ball handler who has no court slot now, to its
// result.
TEST_F(PlayCallingTest, AnInboundAfterTheBallHandlerWasTakenOffIsPlayed) {
  int inbounds = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    Prepare();
    p.rng.seed(static_cast<std::uint32_t>(seed));
    PlayResult booked = PlayResult::None;
    p.session.flow.RunPlayStep = [&](Program& q) {
      ZQPLAYBYPLAY::RunPlay(q);
      booked = q.session.game.PlayResult;
      q.session.game.GameOver = true;
    };
    p.session.possession.InboundSpot = 2;  // the ball is out of bounds on the sideline
    g.TimeoutsLeft[Side::Visitor] = 3;
    ZQGAMESCREEN::TimeoutChosen(p);
    ZQGAMESCREEN::ContinueChosen(p);
    ASSERT_EQ(g.Situation, Situation::TimeoutOffense);
    ASSERT_EQ(p.session.possession.InboundPhase, 1);
    ASSERT_EQ(g.BallHandler, 2);
    ASSERT_TRUE(ZqDeadBallBenchScreen::ShowBenchScreen(p, true));
    ZQGAMESCREEN::DeadBallBenchGrid_Click(p, 2, 4);  // the first substitute at slot 2, the handler's
    ASSERT_NE(g.OnCourt[Side::Visitor][2], 2);
    ZQGAMESCREEN::ContinueCommand_Click(p);
    ASSERT_TRUE(g.GameOver);
    if (codes::OneOf(booked, PlayResult::InEasy, PlayResult::InFiveSeconds, PlayResult::InOutOfBounds,
                     PlayResult::InSteal))
      ++inbounds;
  }
  // The others ended before the play (an incident at the stoppage).
  EXPECT_GT(inbounds, 15);
}

// The pass's turnover condition draws its Rnd(200) and Rnd(100) whether or not the pass became a shot;
// a shot at the second pass then goes astray when the last Rnd(100) is at most 10.
TEST_F(PlayCallingTest, APassDrawsItsTurnoverConditionWhetherOrNotItBecomesAShot) {
  struct Case {
    int passCount, firstRoll, turnoverRoll;
    bool shot;
  } cases[] = {{0, 5, 0, false}, {1, 1, 10, true}, {1, 1, 11, true}};
  for (const Case& c : cases) {
    Prepare();
    RecordSteps();
    steps = 0;
    p.league.LeagueRules.ShotClockSeconds = 24;
    p.session.playCall.PassCount = c.passCount;
    p.session.possession.BadPassTurnover = 0;
    // Whether it is a shot, the shot clock's take-back (24 < 10 + 25: none) and the game clock's.
    testing_draws::Script(p, {{c.firstRoll, 10}, {10, 10}, {3, 3}, {2, 2}, {120, 120}});
    // The turnover condition: the game clock (3000) is above Rnd(200) + 200.
    testing_draws::Script(p, {{200, 200}, {100, 100}});
    if (c.shot) testing_draws::Script(p, {{c.turnoverRoll, 100}});
    EXPECT_NO_THROW(ZQGAMESCREEN::PassChosen(p)) << c.passCount;
    EXPECT_EQ(p.rng.scriptedLeft(), 0u) << c.passCount;
    EXPECT_EQ(steps, c.shot ? 1 : 0) << c.passCount;
    EXPECT_EQ(p.session.possession.BadPassTurnover, c.shot && c.turnoverRoll <= 10 ? 1 : 0) << c.passCount;
  }
}

// A completed pass keeps the next call with the user whatever the play-calling share.
TEST_F(PlayCallingTest, ACompletedPassKeepsTheNextCallWithTheUser) {
  for (int seed = 1; seed <= 5; ++seed) {
    Prepare();
    RecordSteps();
    steps = 0;
    p.session.possession.InboundPhase = 0;  // the last seed's loop left the next pass's phase
    // The share gives the computer every call of the user's side.
    for (int period = 1; period <= 5; ++period) {
      for (int band = 1; band <= 3; ++band) p.settings.QXsetup.PlayCallPercent(period, band) = 0;
    }
    // Less game time left than a shot clock: the pass never becomes a shot.
    p.league.LeagueRules.ShotClockSeconds = 24;
    g.GameClock = 240;
    p.rng.seed(static_cast<std::uint32_t>(seed));
    ZQGAMESCREEN::PassChosen(p);
    EXPECT_LT(g.GameClock, 240) << seed;  // the pass's time has run
    EXPECT_EQ(steps, 0) << seed;
    EXPECT_EQ(g.Situation, Situation::Offense) << seed;
    EXPECT_EQ(g.DecidingSide, Side::Visitor) << seed;
  }
}

// The computer's call for a user's side after an offensive rebound: the rebounder shoots ("SHOOT"),
// unless a Rnd(3) of 1 with a lead of more than 15 + Rnd(20), or a Rnd(30) of 1, resets the offense by a
// pass.
TEST_F(PlayCallingTest, TheComputersCallOnAnOffensiveReboundShootsOrResetsTheOffense) {
  const struct {
    int lead;
    float rnd3, rnd20, rnd30;
    bool reset;
  } cases[] = {
      {0, 0.5f, 0.5f, 0.5f, false},
      {0, 0.5f, 0.5f, 0.0f, true},  // tied: reset on a Rnd(30) of 1
      {17, 0.0f, 0.0f, 0.5f, true},
      {16, 0.0f, 0.0f, 0.5f, false},
  };
  for (const auto& c : cases) {
    Prepare();
    RecordSteps();
    steps = 0;
    stepCall = OffenseCall::None;
    p.session.playCall.PassCount = 0;
    g.Situation = Situation::OffensiveRebound;
    g.Score[Side::Visitor] = static_cast<std::int16_t>(50 + c.lead);
    g.Score[Side::Home] = 50;
    p.rng.script({{c.rnd3, 3}, {c.rnd20, 20}, {c.rnd30, 30}});
    ZQGAMESCREEN::ComputerChosen(p);
    EXPECT_EQ(p.session.playCall.PassCount, c.reset ? 1 : 0) << c.lead << " " << c.rnd30;
    if (!c.reset) {
      EXPECT_EQ(steps, 1) << c.lead;
      EXPECT_EQ(stepCall, OffenseCall::Shoot) << c.lead;
    }
  }
}

// Free throw, burn and pass first redraw the court picture; a completed pass that keeps the possession
// going ends with the scoreboard redrawn.
TEST_F(PlayCallingTest, FreeThrowBurnAndPassRedrawTheCourtPictureFirst) {
  const struct {
    const char* name;
    void (*method)(Program&);
  } cases[] = {{"free throw", ZQGAMESCREEN::FreeThrowChosen},
               {"burn", ZQGAMESCREEN::BurnChosen},
               {"pass", ZQGAMESCREEN::PassChosen}};
  for (const auto& c : cases) {
    Prepare();
    RecordSteps();
    testsupport::RecordingPresentation& shown = testsupport::Record(p);
    p.league.LeagueRules.ShotClockSeconds = 24;
    g.GameClock = 240;  // less than a shot clock: the pass never becomes a shot
    c.method(p);
    ASSERT_FALSE(shown.calls.empty()) << c.name;
    EXPECT_EQ(shown.calls.front(), "court image") << c.name;
    if (std::string(c.name) == "pass") {
      EXPECT_EQ(shown.calls.back(), "scoreboard");
    }
  }
}

// F presses the offered Free Throw button with the "Intentionally Miss FT" box, as a click does.
TEST_F(PlayCallingTest, TheFKeyShootsTheFreeThrowAsTheMissBoxSays) {
  for (const bool checked : {true, false}) {
    Prepare();
    RecordSteps();
    steps = 0;
    g.Situation = Situation::FreeThrowShoot;
    ScreenButton& button = p.session.screen.FreeThrowCommand;
    button.Enabled = true;
    button.BackColor = GameScreenModel::kGreen;
    p.session.possession.ForceFreeThrowMiss = !checked;
    ZQGAMESCREEN::MasterPlayCallList_KeyPress(p, 'f', checked);
    EXPECT_EQ(steps, 1) << checked;
    EXPECT_EQ(p.session.possession.ForceFreeThrowMiss, checked);
  }
}

// Graying the buttons closes both play boxes, leaves no side deciding and gives the play buttons their
// normal colour in every situation; the buttons are repainted at once only where someone watches.
TEST_F(PlayCallingTest, GrayButtonsClosesThePlayBoxesAndRepaintsOnlyAWatchedGame) {
  struct CountingPresentation : NullPresentation {
    int repaints = 0;
    void RepaintPlayButtons(Program&) override { ++repaints; }
  };
  const struct {
    Controller visitor, home;
    int watch;
    int repaints;
  } cases[] = {{Controller::Human, Controller::Computer, 0, 1},
               {Controller::Computer, Controller::Human, 0, 1},
               {Controller::Computer, Controller::Computer, 1, 1},
               {Controller::Computer, Controller::Computer, 0, 0}};
  for (const auto& c : cases) {
    for (const Situation s : {Situation::Offense, Situation::DefenseCall, Situation::FreeThrowWait}) {
      Prepare();
      auto owned = std::make_unique<CountingPresentation>();
      CountingPresentation& shown = *owned;
      p.presentation = std::move(owned);
      g.Controllers = {c.visitor, c.home};
      p.settings.QXsetup.WatchComputerGames = static_cast<std::uint8_t>(c.watch);
      g.Situation = s;
      GameScreenModel& m = p.session.screen;
      m.OffenseFrameVisible = m.DefenseFrameVisible = m.CustomPlayerPictureVisible = true;
      ScreenButton* buttons[] = {&m.PASSCommand,      &m.ComputerCommand,  &m.ShootCommand,   &m.DriveCommand,
                                 &m.FreeThrowCommand, &m.FastbreakCommand, &m.ContinueCommand};
      for (ScreenButton* b : buttons) b->BackColor = GameScreenModel::kGreen;
      ZQGAMESCREEN::GrayButtons(p);
      EXPECT_FALSE(g.DecidingSide.has_value());
      EXPECT_FALSE(m.OffenseFrameVisible);
      EXPECT_FALSE(m.DefenseFrameVisible);
      EXPECT_FALSE(m.CustomPlayerPictureVisible);
      for (ScreenButton* b : buttons) EXPECT_EQ(b->BackColor, m.PlayButtonBackColor);
      EXPECT_EQ(shown.repaints, c.repaints) << c.watch;
    }
  }
}

// A refused Free Throw press shows one message (its text also the title) and shoots nothing; the
// shooter's and the jump-ball player's refusals then open the bench panel. With no side deciding there
// is no lineup on court, so the press is refused as an invalid lineup.
TEST_F(PlayCallingTest, AFreeThrowPressIsRefusedUntilTheLineupAndItsShootersStandOnCourt) {
  enum class Fault { EmptySlot, ShooterOut, JumperOut, NoDecidingSide };
  const struct {
    Fault fault;
    const char* ending;  // after the player's name, or the whole message
    bool bench;
  } cases[] = {{Fault::EmptySlot, "Invalid Lineup!", false},
               {Fault::ShooterOut, " must be in the game!", true},
               {Fault::JumperOut, " must be in the game for the jump ball!", true},
               {Fault::NoDecidingSide, "Invalid Lineup!", false}};
  for (const auto& c : cases) {
    Prepare();
    RecordSteps();
    steps = 0;
    prompts.shown.clear();
    g.Situation = Situation::FreeThrowShoot;
    g.OffenseCall = OffenseCall::None;
    g.BallHandler = 2;
    p.session.screen.DeadBallBenchPictureVisible = false;
    p.session.playCall.PbpLinesShown = 3;
    const PlayerRecord& bench = p.teamSlots.Player(Side::Visitor, 7);
    std::string text = c.ending;
    if (c.fault == Fault::EmptySlot) g.OnCourt[Side::Visitor][3] = 0;
    if (c.fault == Fault::NoDecidingSide) g.DecidingSide.reset();
    if (c.fault == Fault::ShooterOut) g.BallHandler = 7;
    if (c.fault == Fault::JumperOut) p.session.flow.JumpBallPlayer[Side::Visitor] = 7;  // at any clock
    if (c.fault == Fault::ShooterOut || c.fault == Fault::JumperOut)
      text = bench.FirstName.trimmed() + " " + bench.LastName.trimmed() + c.ending;
    ZQGAMESCREEN::FreeThrowCommand_Click(p, false);
    const int i = static_cast<int>(c.fault);
    ASSERT_EQ(prompts.shown.size(), 1u) << i;
    EXPECT_EQ(prompts.shown.back().text, text) << i;
    EXPECT_EQ(prompts.shown.back().title, text) << i;
    EXPECT_EQ(p.session.screen.DeadBallBenchPictureVisible, c.bench) << i;
    EXPECT_EQ(steps, 0) << i;
    EXPECT_EQ(p.session.playCall.PbpLinesShown, 0) << i;
  }
}

TEST_F(PlayCallingTest, BurnFromTheGuestRunsBurnOnTheHost) {
  Prepare();
  RecordSteps();
  p.exchange.NetHostSide = true;
  p.session.flow.NetHostTeam = Side::Home;
  p.session.playCall.NetPlayCode = "BURN";
  ZQGAMESCREEN::RunRemotePlayCall(p);
  EXPECT_EQ(g.OffenseCall, OffenseCall::Burn);
  EXPECT_EQ(g.Situation, Situation::DefenseCall);
}

// A call the guest sends leaves its Timeout button as it was, and the guest's timeout keeps it disabled
// while the host runs it: no second "TIMEOUT" can follow the first.
TEST_F(PlayCallingTest, AGuestsCallLeavesItsTimeoutButtonAsItWas) {
  struct Case {
    const char* code;
    bool enabledBefore, enabledAfter;
  } cases[] = {{"TIMEOUT", true, false}, {"PASS", false, false}, {"PASS", true, true}};
  for (const Case& c : cases) {
    Prepare();
    RecordSteps();
    prompts.defaultYes = true;
    p.exchange.NetClientSide = true;
    p.session.flow.NetHostTeam = Side::Visitor;
    g.TimeoutsLeft[Side::Visitor] = 3;
    p.session.screen.TimeoutCommand.Enabled = c.enabledBefore;
    p.session.playCall.NetPlayCode.clear();
    if (std::string(c.code) == "TIMEOUT") {
      ZQGAMESCREEN::TimeoutCommand_Click(p);
    } else {
      ZQGAMESCREEN::PASSCommand_Click(p);
    }
    EXPECT_EQ(p.session.playCall.NetPlayCode, c.code);
    EXPECT_EQ(p.session.screen.TimeoutCommand.Enabled, c.enabledAfter) << c.code << " " << c.enabledBefore;
  }
}

TEST_F(PlayCallingTest, ReadyFromTheGuestBeforeTheTipHandsTheStartToTheHostsUser) {
  Prepare();
  RecordSteps();
  steps = 0;
  p.exchange.NetHostSide = true;
  p.session.flow.NetHostTeam = Side::Home;
  p.session.flow.GameUnderway = false;
  g.DecidingSide = Side::Visitor;
  p.session.screen.ContinueCommand.Enabled = false;
  p.session.screen.DefenseCommand.Enabled = false;
  p.session.playCall.NetPlayCode = "READY";
  ZQGAMESCREEN::RunRemotePlayCall(p);
  EXPECT_EQ(g.DecidingSide, Side::Home);
  EXPECT_TRUE(p.session.screen.ContinueCommand.Enabled);
  EXPECT_TRUE(p.session.screen.DefenseCommand.Enabled);
  EXPECT_EQ(steps, 0);
}

// After the opening tip Continue ends where the game loop stopped: a user's defence still decides.
TEST_F(PlayCallingTest, ContinueAfterTheTipStopsAtTheDefencesDecision) {
  Prepare();
  g.Controllers = {Controller::Human, Controller::Computer};
  p.settings.QXsetup.ComputerCoachBothOffenses = 1;
  p.session.flow.GameUnderway = false;
  g.GameClock = p.league.LeagueRules.MinutesPerPeriod * 600;
  g.Situation = Situation::JumpBall2;
  p.session.flow.RunPlayStep = [this](Program& q) {
    ++steps;
    q.session.game.OffenseSide = Side::Home;
    q.session.game.DefenseSide = Side::Visitor;
    q.session.game.Situation = Situation::Defense;
  };
  ZQGAMESCREEN::ContinueChosen(p);
  EXPECT_TRUE(p.session.flow.GameUnderway);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(g.Situation, Situation::Defense);
  EXPECT_EQ(g.DecidingSide, Side::Visitor);
}

// The grid keeps the ball handler's court slot as the shooter finder set it, and a pro player of a
// season before the three-point line shows his outside rating on his own line.
TEST_F(PlayCallingTest, ThePlayGridKeepsTheBallHandlersSlotAndRatesEachLineByItsOwnPlayer) {
  Prepare();
  p.settings.QXsetup.PlayCallHelp = 1;
  teamOf(Side::Visitor).TeamType.set("P");
  for (int place = 1; place <= 5; ++place) player(Side::Visitor, place).BaseYear = 2010;
  g.ShotOption[Side::Visitor][4] = 3;
  player(Side::Visitor, 4).BaseYear = 1975;
  player(Side::Visitor, 4).OutsideRating = 7;
  player(Side::Visitor, 4).ThreeRating = 2;
  player(Side::Visitor, 4).DriveRating = 5;
  g.ShotOption[Side::Visitor][5] = 3;
  player(Side::Visitor, 5).ThreeRating = 8;
  player(Side::Visitor, 5).DriveRating = 3;
  ZqSetOffensePlayGrid::ShowOffensePlayGrid(p);
  const PossessionState& s = p.session.possession;
  ASSERT_GT(g.BallHandler, 0);
  EXPECT_EQ(s.BallHandlerSlot, coach::CourtSlotOf(p, Side::Visitor, g.BallHandler));
  ASSERT_EQ(p.session.screen.PlayGridRows.size(), 5u);
  EXPECT_NE(p.session.screen.PlayGridRows[3].find("Three"), std::string::npos);
  EXPECT_NE(p.session.screen.PlayGridRows[3].find("  7/5"), std::string::npos);
  EXPECT_NE(p.session.screen.PlayGridRows[4].find("  8/3"), std::string::npos);
  EXPECT_EQ(p.session.screen.PlayGridRows[0].substr(0, 5), "1 PG ");
}

// With the real figures hidden a line with the coverage help ends with the defender's name and the
// blank after it. Short names lose only their trailing blanks in the ball handler's name and in the
// custom player list.
TEST_F(PlayCallingTest, ThePlayGridsLinesWithHiddenFiguresEndWithTheDefendersNameAndABlank) {
  Prepare();
  p.settings.QXsetup.PlayCallHelp = 1;
  p.league.LeagueRules.HideRealStats = 1;
  const char* names[6] = {"", " Ames", " Bo", " Cy", " Di", " Ed"};
  const char* guards[6] = {"", "Vance", "Wu", "Xi", "Yoo", "Zed"};
  for (int j = 1; j <= 5; ++j) {
    player(Side::Visitor, j).ShortName.set(names[j]);
    player(Side::Home, j).ShortName.set(guards[j]);
    p.session.coach.ActiveMatchups[Side::Home][j] = g.DefenseMatchups[Side::Home][j] = j;
    p.session.possession.CoverageOutside[Side::Visitor][j] = 3;
  }
  p.settings.PositionAbbrev = {"", " PG", " SG", " SF", " PF", "  C"};
  p.league.LeagueRules.ShotClockSeconds = 24;
  p.session.playCall.BallMovedUp = 0;
  ZqSetOffensePlayGrid::ShowOffensePlayGrid(p);
  const int handler = coach::CourtSlotOf(p, Side::Visitor, g.BallHandler);
  ASSERT_GE(handler, 1);
  const char* labels[6] = {"", "1 PG", "2  G", "3  F", "4 PF", "5  C"};
  const std::vector<std::string>& rows = p.session.screen.PlayGridRows;
  ASSERT_EQ(rows.size(), 5u);
  for (int j = 1; j <= 5; ++j) {
    const std::string name = player(Side::Visitor, j).ShortName.str();
    const int open = p.session.possession.SlotOpenStatus[j];
    std::string mark = open == 1 ? "*  " : open == 2 ? "** " : open == 3 ? "***" : "-  ";
    if (j == handler) mark = "B  ";
    EXPECT_EQ(rows[j - 1],
              std::string(labels[j]) + " " + name + " Out   " + mark + std::string(8, ' ') + guards[j] + " ")
        << j;
  }
  EXPECT_EQ(p.session.narration.BallHandlerName, names[handler]);
  EXPECT_EQ(p.session.screen.ChoosePlayerList,
            (std::vector<std::string>{"Computer", "PG  Ames", "SG  Bo", "SF  Cy", "PF  Di", "C  Ed"}));
}

// A call from the play grid or the play-now routine reaches the possession step as a grid call, which
// keeps the ball with the chosen player more often than a shot called with the Shoot button.
TEST_F(PlayCallingTest, AGridOrPlayNowCallKeepsTheBallWithThePlayerMoreOften) {
  struct Case {
    const char* call;
    int gridCall;
  } cases[] = {{"shoot", 0}, {"grid", 1}, {"play now", 1}};
  int moves[3] = {};
  for (int k = 0; k < 3; ++k) {
    for (int seed = 1; seed <= 60; ++seed) {
      Prepare();
      p.session.possession.InboundPhase = 0;  // the last seed's loop left the next pass's phase
      for (int place = 1; place <= 30; ++place) player(Side::Visitor, place).PassingRating = 10;
      int gridCall = -1;
      p.session.flow.RunPlayStep = [&](Program& q) {
        gridCall = q.session.game.PlayGridCall;
        ZQPLAYBYPLAY::RunPlay(q);
        moves[k] += q.session.possession.PassBeforeShot;
        q.session.game.GameOver = true;
      };
      p.rng.seed(static_cast<std::uint32_t>(seed));
      const std::string call = cases[k].call;
      if (call == "shoot") ZQGAMESCREEN::ShootChosen(p);
      if (call == "grid") {
        p.session.playCall.ChosenPlayerSlot = coach::CourtSlotOf(p, Side::Visitor, g.BallHandler);
        ZQGAMESCREEN::PlayGridChosen(p);
      }
      if (call == "play now") {
        ZQGAMESCREEN::UsePlayNowRoutine(p);  // the defence answers first
        ASSERT_EQ(g.Situation, Situation::DefenseCall);
        ZQGAMESCREEN::DefensePlayCallChosen(p);
      }
      ASSERT_NE(gridCall, -1) << call << " " << seed;
      EXPECT_EQ(gridCall, cases[k].gridCall) << call << " " << seed;
    }
  }
  EXPECT_GT(moves[0], 2 * moves[1]);
}

// Whatever kind a custom play with a chosen player asks for, only shot kinds become shot options.
TEST_F(PlayCallingTest, ThePlayNowRoutineLeavesOnlyShotKindsAsShotOptions) {
  for (int kind : {4, 5, 7}) {
    for (int seed = 1; seed <= 40; ++seed) {
      Prepare();
      RecordSteps();
      p.rng.seed(static_cast<std::uint32_t>(seed));
      p.session.playCall.CustomPlayType = kind;
      p.session.playCall.CustomPlayPlayer = 3;
      ZQGAMESCREEN::UsePlayNowRoutine(p);
      EXPECT_EQ(g.Situation, Situation::DefenseCall);
      EXPECT_EQ(steps, 0);
      for (int slot = 1; slot <= 5; ++slot) {
        const int option = g.ShotOption[Side::Visitor][g.OnCourt[Side::Visitor][slot]];
        EXPECT_TRUE(option >= 1 && option <= 3) << kind << " " << seed << " slot " << slot << ": " << option;
      }
      if (kind == 7) {
        EXPECT_EQ(g.OffenseCall, OffenseCall::HoldBall);
      }
    }
  }
}

// The play-now routine marks a three from Force 3 only when its first call, from the ball handler's
// shot option after the court spots are given, is a three: 1 for the kind Force 3, 0 for another; a
// first call of another shot leaves the mark as it was.
TEST_F(PlayCallingTest, ThePlayNowRoutineSetsTheForceThreeMarkOnlyWithAThreeCall) {
  struct Case {
    int kind, option, before;
  } cases[] = {{1, 1, 1}, {2, 2, 1}, {6, 3, 0}, {3, 3, 1}};
  int threes = 0, others = 0;
  for (const Case& c : cases) {
    for (int seed = 1; seed <= 5; ++seed) {
      Prepare();
      RecordSteps();
      for (int place = 1; place <= 30; ++place) g.ShotOption[Side::Visitor][place] = c.option;
      p.rng.seed(static_cast<std::uint32_t>(seed));
      p.session.possession.ForceThreeCall = c.before;
      p.session.playCall.CustomPlayType = c.kind;
      p.session.playCall.CustomPlayPlayer = 0;
      ZQGAMESCREEN::UsePlayNowRoutine(p);
      ASSERT_EQ(g.Situation, Situation::DefenseCall);
      // The player who had the ball at the first call: the one forced out, if any.
      const PlayCallState& call = p.session.playCall;
      const int first = call.ForcedPassOut == 1 ? call.PassOutPlayer : g.BallHandler;
      const bool three = g.ShotOption[Side::Visitor][first] == 3;
      (three ? threes : others) += 1;
      EXPECT_EQ(p.session.possession.ForceThreeCall, three ? (c.kind == 6 ? 1 : 0) : c.before)
          << c.kind << " " << seed;
    }
  }
  EXPECT_GT(threes, 0);
  EXPECT_GT(others, 0);
}

int Points(const StatLine& l) { return 2 * l.FieldGoalsMade + l.ThreesMade + l.FreeThrowsMade; }

// A user coaches side 1 through a whole game by the screen's controls alone, against the computer.
TEST_F(PlayCallingTest, AUserCoachesAWholeGameThroughTheScreensControls) {
  p.session.flags.GameType = GameType::Exhibition;
  ZQGAMETOOLS::SetupGame(p);
  g.Controllers = {Controller::Human, Controller::Computer};
  prompts.defaultYes = true;
  ZQGAMETOOLS::StartGame(p);
  GameScreenModel& m = p.session.screen;
  int clicks = 0;
  for (; !g.GameOver && clicks < 20000; ++clicks) {
    if (m.DefenseFrameVisible) {
      ZQGAMESCREEN::DefenseShape_Click(p, clicks % 6, 0);
    } else if (m.FreeThrowCommand.Enabled) {
      ZQGAMESCREEN::FreeThrowCommand_Click(p, false);
    } else if (m.ContinueCommand.Enabled) {
      ZQGAMESCREEN::ContinueCommand_Click(p);
    } else if (m.FastbreakCommand.Enabled) {
      ZQGAMESCREEN::FastbreakCommand_Click(p);
    } else if (m.ShootCommand.Enabled && clicks % 4 != 0) {
      ZQGAMESCREEN::ShootCommand_Click(p);
    } else if (m.PASSCommand.Enabled && clicks % 8 == 0) {
      ZQGAMESCREEN::PASSCommand_Click(p);
    } else if (!m.PlayGridRows.empty() && clicks % 4 == 0) {
      ZQGAMESCREEN::PlayerChoiceList_Click(p, clicks % 5);
    } else {
      ZQGAMESCREEN::ComputerCommand_Click(p);
    }
  }
  ASSERT_TRUE(g.GameOver) << clicks << " clicks, situation " << SituationCode(g.Situation);
  EXPECT_GT(clicks, 50);
  for (Side side : kSides) {
    int points = 0;
    for (int place = 1; place <= 30; ++place) points += Points(player(side, place).Stats[kGameSet]);
    EXPECT_EQ(points, g.Score[side]) << SideNumber(side);
    int periods = 0;
    for (int period = 1; period <= g.Period; ++period) periods += g.PeriodScores[side][period];
    EXPECT_EQ(periods, g.Score[side]) << SideNumber(side);
  }
  EXPECT_NE(g.Score[Side::Visitor], g.Score[Side::Home]);
}

// The roster question comes at every Continue at the opening (the anthems take presses of their own),
// whether the side was allowed before or not. The questions of Continue and Timeout carry the stop icon.
TEST_F(PlayCallingTest, TheRosterLimitIsAskedAtEveryPressAtTheOpening) {
  for (const bool allow : {true, false}) {
    Prepare();
    p.session.playCall = {};  // as a new game's session starts
    prompts.shown.clear();
    g.DecidingSide = Side::Home;  // the home side's presses run the opening ceremony
    g.GameClock = p.league.LeagueRules.MinutesPerPeriod * 600;
    g.Situation = Situation::JumpBall1;
    p.session.flow.GameUnderway = false;
    RecordSteps();
    p.settings.QXsetup.NationalAnthem = 1;
    p.league.LeagueRules.RosterLimit = 12;
    p.session.lineups.ActivePlayerCount[Side::Home] = 13;
    prompts.yesNo.assign(3, allow);
    for (int press = 1; press <= 3; ++press) ZQGAMESCREEN::ContinueCommand_Click(p);
    const std::string question = numtext::Trim(coach::TeamOf(p, Side::Home).City.trimmed()) +
                                 " is 1 player over the roster limit! Allow?";
    const auto asked = std::count_if(prompts.shown.begin(), prompts.shown.end(), [&](const auto& s) {
      return s.text == question && s.title == question;
    });
    EXPECT_EQ(asked, 3) << allow;
    EXPECT_EQ(prompts.shown.at(0).kind, "yesnostop");
    EXPECT_EQ(p.session.playCall.RosterLimitAllowed[Side::Home], allow ? 1 : 0);
  }

  Prepare();
  g.TimeoutsLeft[Side::Visitor] = 3;
  prompts.shown.clear();
  prompts.yesNo.assign(1, false);
  ZQGAMESCREEN::TimeoutCommand_Click(p);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].kind, "yesnostop");
  EXPECT_EQ(prompts.shown[0].text, "Call Time?");
}

// A side allowed over the roster limit at the opening is noted in the text box score, with its count of
// active players; a side refused is not.
TEST_F(PlayCallingTest, ASideAllowedOverTheRosterLimitIsNotedInTheBoxScore) {
  for (const bool allow : {true, false}) {
    Prepare();
    p.session.playCall = {};
    g.DecidingSide = Side::Home;
    g.GameClock = p.league.LeagueRules.MinutesPerPeriod * 600;
    g.Situation = Situation::JumpBall1;
    p.session.flow.GameUnderway = false;
    RecordSteps();
    p.league.LeagueRules.RosterLimit = 12;
    p.session.lineups.ActivePlayerCount[Side::Home] = 13;
    prompts.yesNo.assign(1, allow);
    ZQGAMESCREEN::ContinueCommand_Click(p);
    ZQBOXTOOLS::WriteBoxScoreText(p);
    const std::vector<std::string> rows =
        postgame::ReadTextLines(base::JoinPath(p.folders.LeagueFolder, "VLT.txt"));
    const std::string note =
        " *" + coach::TeamOf(p, Side::Home).City.trimmed() + " allowed to play with 13 active players.";
    EXPECT_EQ(std::count(rows.begin(), rows.end(), note), allow ? 1 : 0) << allow;
  }
}

// At the second stop before the tip between two users, the anthem plays for the home side's press only:
// the side is the press's, whatever another call left in the team slot.
TEST_F(PlayCallingTest, AtTheSecondStopBeforeTheTipTheAnthemPlaysForTheHomeSidesPressOnly) {
  for (const Side pressing : kSides) {
    Prepare();
    p.session.playCall = {};
    g.Controllers = {Controller::Human, Controller::Human};
    g.GameClock = p.league.LeagueRules.MinutesPerPeriod * 600;
    g.Situation = Situation::JumpBall2;
    p.session.flow.GameUnderway = false;
    RecordSteps();
    p.settings.QXsetup.NationalAnthem = 1;
    p.teamSlots.SlotIndex = Opposite(pressing);
    ZQGAMESCREEN::ContinueChosen(p, pressing);
    EXPECT_EQ(p.session.playCall.AnthemPlayed[Side::Home], pressing == Side::Home ? 1 : 0)
        << SideNumber(pressing);
  }
}

}  // namespace
