#include "gamescreen/sound/sound_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "gamescreen/sound/sound_fakes.h"
#include "program/program.h"
#include "support/draws.h"

namespace {

using testing_draws::Fraction;
using testing_draws::Roll;
using testsupport::RecordingPlayers;

class SoundEffectsTest : public ::testing::Test {
 protected:
  SoundEffectsTest() {
    p.folders.SoundsFolder = "/sounds/";
    SetupRecord& s = p.settings.QXsetup;
    s.VolumeAction = s.VolumeWhistle = s.VolumeHorn = 100;
    s.VolumeCrowd = 50;
    s.SoundEffects = 1;
    p.league.LeagueRules.PeriodsPerGame = 4;
    p.league.LeagueRules.MinutesPerPeriod = 12;
    p.session.game.Period = 4;
    p.session.game.GameClock = 1000;
  }
  void Effect(int code) {
    p.session.narration.PlayStep = 3;
    p.session.narration.PlayStepEvent[3] = static_cast<std::int16_t>(code);
    ZqSoundEffects::PlayEffectSound(p, players);
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  Program p;
  RecordingPlayers players;
};

TEST_F(SoundEffectsTest, EachCodeStartsItsFileAtItsVolumeOnTheEffectsPlayer) {
  struct Case {
    const char* what;
    int code;
    OffenseCall call;
    std::vector<base::ScriptedDraw> draws;
    const char* file;
    int volume;
  } cases[] = {
      {"whistle",
       2,
       OffenseCall::None,
       {Fraction(0.5f), Roll(2, 10), Roll(5, 100)},
       "VLT Referee Whistle 3.mp3",
       60},
      {"rare whistle",
       2,
       OffenseCall::None,
       {Fraction(0.0f), Roll(9, 10), Roll(1, 100)},
       "VLT Referee Whistle 4.mp3",
       40},
      {"squeak", 3, OffenseCall::None, {Fraction(0.0f), Roll(1, 50)}, "VLT Squeek 2.mp3", 20},
      {"bounce", 4, OffenseCall::None, {Roll(10, 10)}, "VLT Bounce 2.mp3", 50},
      {"pass", 5, OffenseCall::None, {Roll(4, 5)}, "VLT Pass 4.mp3", 60},
      {"dribble", 6, OffenseCall::None, {Roll(7, 10)}, "VLT Dribble 1.mp3", 50},
      // The rim's last draw is made on every call, so that later draws are the same as on a three.
      {"soft rim", 7, OffenseCall::Inside, {Roll(2, 10), Roll(2, 2), Roll(1, 10)}, "VLT Rim 2.mp3", 30},
      {"rim bounce",
       7,
       OffenseCall::Inside,
       {Roll(9, 10), Roll(1, 2), Roll(2, 2), Roll(5, 10)},
       "VLT Bounce 2.mp3",
       70},
      {"three off the rim",
       7,
       OffenseCall::Three,
       {Roll(2, 10), Roll(1, 2), Roll(1, 2), Roll(1, 10)},
       "VLT Rim 1.mp3",
       30},
      {"dunk", 8, OffenseCall::None, {Roll(5, 10)}, "VLT Dunk 3.mp3", 70},
      {"swish", 9, OffenseCall::None, {Roll(8, 10)}, "VLT Swish 4.mp3", 80},
      {"horn", 22, OffenseCall::None, {}, "VLT Buzzer.mp3", 100},
      {"half horn", 23, OffenseCall::None, {}, "VLT Buzzer.mp3", 50},
      {"block", 31, OffenseCall::None, {Fraction(0.5f), Roll(2, 2)}, "VLT Blocked Shot 2.mp3", 85},
      {"board", 41, OffenseCall::None, {Fraction(0.0f), Roll(4, 4)}, "VLT Board 5.mp3", 70},
      {"made", 43, OffenseCall::None, {Fraction(0.0f), Roll(1, 4)}, "VLT Made 1.mp3", 70},
      {"contact", 51, OffenseCall::None, {Fraction(0.5f), Roll(5, 5)}, "VLT Hard Contact 5.mp3", 40},
      {"anthem", 82, OffenseCall::None, {}, "CAN_anthem_short 3.mp3", 100},
  };
  for (const Case& c : cases) {
    p.session.game.OffenseCall = c.call;
    for (const base::ScriptedDraw& d : c.draws) p.rng.script(d);
    Effect(c.code);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u) << c.what;
    ASSERT_FALSE(players.starts.empty()) << c.what;
    EXPECT_EQ(players.starts.back().player, ZqSoundEffects::kEffectPlayer) << c.what;
    EXPECT_EQ(players.starts.back().path, std::string("/sounds/") + c.file) << c.what;
    EXPECT_EQ(players.starts.back().volume, c.volume) << c.what;
    EXPECT_EQ(p.sound.SoundFileName, c.file) << c.what;
  }
}

TEST_F(SoundEffectsTest, CodesWithoutASoundOrAVolumeLeaveThePlayerAlone) {
  Effect(22);
  ASSERT_EQ(players.starts.size(), 1u);
  for (int code : {0, 1, 10, 21, 24, 99}) {
    Effect(code);
    EXPECT_EQ(p.sound.SoundFileName, "") << code;
  }
  p.settings.QXsetup.VolumeAction = 0;
  p.rng.script(Roll(1, 10));
  Effect(4);
  EXPECT_EQ(p.sound.SoundFileName, "VLT Bounce 1.mp3");
  p.settings.QXsetup.VolumeHorn = 1;
  Effect(23);  // half of 1 passes the test and is sent as 0 (halves to even)
  EXPECT_EQ(players.starts.size(), 2u);
  EXPECT_EQ(players.starts.back().volume, 0);
  p.settings.QXsetup.VolumeWhistle = p.settings.QXsetup.VolumeHorn = 0;
  Effect(81);  // the anthem ignores every volume
  EXPECT_EQ(players.starts.back().path, "/sounds/USA_anthem_short 3.mp3");
  EXPECT_EQ(players.starts.back().volume, 100);
}

TEST_F(SoundEffectsTest, EveryFileASoundMayChooseIsShipped) {
  const std::vector<std::string> names = ZqSoundEffects::SoundFileNames();
  const std::set<std::string> shipped(names.begin(), names.end());
  EXPECT_EQ(shipped.size(), names.size());
  std::set<std::string> chosen;
  p.rng.seed(11);
  for (int round = 0; round < 400; ++round) {
    p.session.game.OffenseCall = round % 2 == 0 ? OffenseCall::Three : OffenseCall::Inside;
    for (int code : {2, 3, 4, 5, 6, 7, 8, 9, 22, 23, 31, 41, 43, 51, 81, 82}) {
      Effect(code);
      chosen.insert(p.sound.SoundFileName);
    }
    for (int code : {40, 50, 55, 60, 61, 66, 70, 80, 90}) {
      p.session.narration.PbpLineCrowdSound[3] = static_cast<std::int16_t>(code);
      ZqSoundEffects::PlayCrowdSound(p, players);
      chosen.insert(p.sound.SoundFileName);
    }
  }
  EXPECT_EQ(chosen, shipped);
}

// --- the crowd ---------------------------------------------------------------------------------------

class CrowdTest : public SoundEffectsTest {
 protected:
  void Line(int line) { p.session.narration.PbpLineCount = static_cast<std::int16_t>(line); }
  std::int16_t Code(int line) const {
    return p.session.narration.PbpLineCrowdSound[static_cast<std::size_t>(line)];
  }
  float Intensity(int line) const { return p.sound.PbpLineCrowdIntensity[static_cast<std::size_t>(line)]; }
  // The situation's draws with nothing damped: the clock draw, then the three margin draws.
  void CalmSituation() { testing_draws::Script(p, {{1, 1000}, {5, 5}, {5, 5}, {5, 5}}); }
};

TEST_F(CrowdTest, AHomeThreeWithAFoulLateInACloseGame) {
  GameState& g = p.session.game;
  g.OffenseSide = Side::Home;
  g.PlayResult = PlayResult::Made3Fouled;
  Line(4);
  p.rng.script(Fraction(0.0f));
  CalmSituation();
  ZqSoundEffects::SetCrowdForShotResult(p);
  EXPECT_EQ(Code(4), 60);
  EXPECT_FLOAT_EQ(Intensity(4), 0.3f);  // 0.2 + 0.1 for the three; "G3F" gets neither bonus
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST_F(CrowdTest, TheShotResultsOfBothSides) {
  struct Case {
    Side side;
    PlayResult result;
    bool blocked;
    int code;
    double intensity;  // with the fraction 0.5 and nothing damped
  } cases[] = {
      {Side::Visitor, PlayResult::Missed, false, 60, 0.03},
      {Side::Visitor, PlayResult::Missed3, true, 60, 0.03 + 0.15 + 0.15},
      {Side::Visitor, PlayResult::Made, false, 70, 0.045},
      {Side::Visitor, PlayResult::MissedFouled, false, 70, 0.045 + 0.1},
      {Side::Home, PlayResult::FreeThrowMissed, false, 70, 0.045 * 0.3},
      {Side::Home, PlayResult::Made3, false, 60, 0.275 + 0.1 + 0.15},
      {Side::Home, PlayResult::FreeThrowMade, false, 60, 0.275 * 0.3},
  };
  for (const Case& c : cases) {
    p.session.game.OffenseSide = c.side;
    p.session.game.PlayResult = c.result;
    p.session.possession.ShotBlocked = c.blocked;
    Line(2);
    p.rng.script(Fraction(0.5f));
    CalmSituation();
    ZqSoundEffects::SetCrowdForShotResult(p);
    EXPECT_EQ(Code(2), c.code) << PlayResultCode(c.result);
    EXPECT_NEAR(Intensity(2), c.intensity, 1e-6) << PlayResultCode(c.result);
  }
}

TEST_F(CrowdTest, TheClockThePeriodAndTheMarginDampTheReaction) {
  GameState& g = p.session.game;
  struct Case {
    int period, clock, visitors, home;
    std::vector<std::pair<int, int>> draws;
    double factor;
  } cases[] = {
      {4, 3700, 80, 80, {{100, 1000}, {5, 5}, {5, 5}, {5, 5}}, 1.0},   // 3700 is not above 3700
      {4, 3701, 80, 80, {{100, 1000}, {5, 5}, {5, 5}, {5, 5}}, 0.5},   // the last 6:10 of the game only
      {3, 100, 80, 80, {{100, 1000}, {5, 5}, {5, 5}, {5, 5}}, 0.5},    // not the last period
      {5, 9000, 80, 80, {{1000, 1000}, {5, 5}, {5, 5}, {5, 5}}, 0.5},  // an overtime's first minute
      {4, 100, 100, 80, {{1, 1000}, {5, 5}, {5, 5}, {5, 5}}, 0.125},   // 20 >= 12, 15 and 18
      {1, 7000, 100, 80, {{1, 1000}, {5, 5}, {5, 5}, {5, 5}}, 0.0625},
      {4, 100, 88, 80, {{1, 1000}, {1, 5}, {1, 5}, {1, 5}}, 0.5},  // 8 >= 8 only
  };
  for (const Case& c : cases) {
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = c.clock;
    g.Score[Side::Visitor] = static_cast<std::int16_t>(c.visitors);
    g.Score[Side::Home] = static_cast<std::int16_t>(c.home);
    g.FoulerSide = Side::Visitor;
    Line(1);
    p.rng.script(Fraction(0.0f));  // the foul's intensity 0.1
    for (auto [k, n] : c.draws) p.rng.script(Roll(k, n));
    ZqSoundEffects::SetCrowdForFoul(p);
    EXPECT_EQ(Code(1), 60);
    EXPECT_NEAR(Intensity(1), 0.1 * c.factor, 1e-7) << c.period << " " << c.clock;
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  }
}

TEST_F(CrowdTest, TurnoversFoulsAndRebounds) {
  GameState& g = p.session.game;
  struct Case {
    const char* what;
    void (*setter)(Program&);
    Side offense;
    int fouler, rebound;
    PlayResult result;
    int codeBefore, code;
    double intensity;
  } cases[] = {
      {"visitors lose the ball", ZqSoundEffects::SetCrowdForTurnover, Side::Visitor, 0, 0,
       PlayResult::Turnover, 0, 60, 0.2},
      {"home team loses it", ZqSoundEffects::SetCrowdForTurnover, Side::Home, 0, 0, PlayResult::Steal, 0, 70,
       0.075},
      {"home foul", ZqSoundEffects::SetCrowdForFoul, Side::Visitor, 2, 0, PlayResult::Foul2, 0, 70, 0.075},
      {"visiting offensive rebound", ZqSoundEffects::SetCrowdForRebound, Side::Visitor, 0, 1,
       PlayResult::OffensiveRebound, 0, 70, 0.045},
      {"home offensive rebound", ZqSoundEffects::SetCrowdForRebound, Side::Home, 0, 2,
       PlayResult::OffensiveRebound, 0, 60, 0.125},
      {"defensive rebound", ZqSoundEffects::SetCrowdForRebound, Side::Visitor, 0, 2,
       PlayResult::DefensiveRebound, 40, 40, 1},
      {"loose ball", ZqSoundEffects::SetCrowdForRebound, Side::Home, 0, 2, PlayResult::LooseDefense, 40, 0,
       0},
  };
  for (const Case& c : cases) {
    g.OffenseSide = c.offense;
    g.FoulerSide = SideFromNumber(c.fouler);
    g.ReboundSide = SideFromNumber(c.rebound);
    g.PlayResult = c.result;
    Line(5);
    p.session.narration.PbpLineCrowdSound[5] = static_cast<std::int16_t>(c.codeBefore);
    if (c.code != 40) p.rng.script(Fraction(0.5f));
    CalmSituation();
    c.setter(p);
    EXPECT_EQ(Code(5), c.code) << c.what;
    EXPECT_NEAR(Intensity(5), c.intensity, 1e-6) << c.what;
    EXPECT_EQ(p.rng.scriptedLeft(), 0u) << c.what;
  }
}

TEST_F(CrowdTest, NoReactionIsSetInFastMode) {
  p.session.game.FastMode = 1;
  Line(1);
  ZqSoundEffects::SetCrowdForTurnover(p);
  ZqSoundEffects::SetCrowdForShotResult(p);
  EXPECT_EQ(Code(1), 0);
  EXPECT_EQ(p.rng.draws(), 0u);
}

TEST_F(CrowdTest, TheShownLinePlaysOnAFreeCrowdPlayerAndHoldsWhileItPlays) {
  NarrationState& n = p.session.narration;
  n.PlayStep = 2;
  n.PbpLineCrowdSound[2] = 50;
  ZqSoundEffects::PlayCrowdSound(p, players);
  ASSERT_EQ(players.starts.size(), 1u);
  EXPECT_EQ(players.starts[0].player, 1);
  EXPECT_EQ(players.starts[0].path, "/sounds/VLT Defense.mp3");
  EXPECT_EQ(players.starts[0].volume, 25);  // 50 x 50 / 100
  // The chant still plays: the wait ran out at its limit, then the chant's hold.
  EXPECT_EQ(prompts().sleptMs, ZqSoundEffects::kCrowdWaitLimitMs + 1500);

  // The next reaction stops the chant, the last sound started, on both players.
  n.PlayStep = 3;
  n.PbpLineCrowdSound[3] = 60;
  p.sound.PbpLineCrowdIntensity[3] = 1.5f;  // counts as 1
  p.rng.script(Roll(4, 5));
  players.playing[1] = true;
  players.alwaysPlaying = false;
  ZqSoundEffects::PlayCrowdSound(p, players);
  EXPECT_EQ(players.stops, (std::vector<int>{1, 2}));
  EXPECT_EQ(players.starts.back().path, "/sounds/VLT Short Cheer 4.mp3");
  EXPECT_EQ(players.starts.back().volume, 50);

  // While player 1 is busy the reaction goes to player 2.
  p.sound.PbpLineCrowdIntensity[3] = 0.5f;
  p.rng.script(Roll(1, 5));
  players.playing[1] = true;
  ZqSoundEffects::PlayCrowdSound(p, players);
  EXPECT_EQ(players.starts.back().player, 2);
  EXPECT_EQ(players.starts.back().volume, 25);
}

TEST_F(CrowdTest, ACrowdSoundThatNeverEndsHoldsThePresentationOnlyUpToTheLimit) {
  players.alwaysPlaying = true;
  p.session.narration.PlayStep = 1;
  p.session.narration.PbpLineCrowdSound[1] = 80;
  p.sound.PbpLineCrowdIntensity[1] = 0.5f;
  p.rng.script(Roll(3, 5));
  ZqSoundEffects::PlayCrowdSound(p, players);
  EXPECT_EQ(players.starts.back().path, "/sounds/VLT Applause 3.mp3");
  EXPECT_EQ(players.starts.back().player, 2);  // player 1 reports busy
  EXPECT_EQ(prompts().sleptMs, ZqSoundEffects::kCrowdWaitLimitMs);
}

TEST_F(CrowdTest, NoCrowdBeforeTheGamesClockStarts) {
  p.session.game.Period = 1;
  p.session.game.GameClock = 12 * 600;
  p.session.narration.PlayStep = 1;
  p.session.narration.PbpLineCrowdSound[1] = 61;
  ZqSoundEffects::PlayCrowdSound(p, players);
  ZqSoundEffects::PlayCrowdCode(p, players, 55);
  EXPECT_TRUE(players.starts.empty());
  p.session.game.GameClock -= 1;
  ZqSoundEffects::PlayCrowdCode(p, players, 55);
  ASSERT_EQ(players.starts.size(), 1u);
  EXPECT_EQ(players.starts[0].path, "/sounds/VLT Organ Charge.mp3");
}

}  // namespace
