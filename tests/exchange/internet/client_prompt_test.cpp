#include "exchange/internet/client_prompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "engine/flow/play_box.h"
#include "exchange/internet/net_play_fixture.h"
#include "gamescreen/bench/bench_screen.h"
#include "support/recording_presentation.h"

namespace {

using net_play::NetPlayFixture;
using ZQINTERNET::Role;

bool Lists(const std::vector<std::string>& items, const std::string& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

class ClientPromptTest : public NetPlayFixture {
 protected:
  // Both computers play under the same rules, as the game start makes them.
  void SetRules(int periods, int shotClockSeconds, int threes) {
    for (Program* q : {&host, &client}) {
      q->league.LeagueRules.PeriodsPerGame = static_cast<std::uint8_t>(periods);
      q->league.LeagueRules.ShotClockSeconds = static_cast<std::uint8_t>(shotClockSeconds);
      q->league.LeagueRules.ThreePointShot = static_cast<std::uint8_t>(threes);
    }
  }
  // The host stops for a decision in `situation` of the deciding side: the update of the step before
  // brings the period and clocks, then the host fills its play box and sends it.
  void Stop(Situation situation, Side offenseSide, Side decidingSide) {
    GameState& g = host.session.game;
    g.Situation = situation;
    g.OffenseSide = offenseSide;
    g.DefenseSide = Opposite(offenseSide);
    ZQSETPLAYBOX::FillPlayBox(host);
    g.DecidingSide = decidingSide;
    ZQGAMETOOLS::ColorPlayButtons(host.session);
    ASSERT_TRUE(Deliver(client, Role::Client, "UPDATE", ZQINTSENDDATA::BuildUpdate(host)));
    ASSERT_TRUE(Deliver(client, Role::Client, "PLAYBOX", ZQINTSENDDATA::BuildPlayBox(host)));
  }
};

TEST_F(ClientPromptTest, TheClientsOffenceOptionsFollowTheClock) {
  const struct {
    int period, periods, clock, shotClock, shotClockSeconds;
    bool force3, burn, holdBall, quickShot, lastShot, lateOptions;
  } cases[] = {
      // 1:30 left in the fourth of four: Force 3, Burn, "Quick Shot", no Hold Ball.
      {4, 4, 900, 240, 24, true, true, false, true, false, true},
      // 0:20 left: Hold Ball and "Last Shot" too.
      {4, 4, 200, 240, 24, true, true, true, true, true, true},
      // 1:50 left in the second: Burn only.
      {2, 4, 1100, 240, 24, false, true, false, false, false, false},
      // 19 tenths or less on a clock: no Burn.
      {4, 4, 19, 240, 24, true, false, true, true, true, true},
      {4, 4, 900, 19, 24, true, false, false, true, false, true},
      // Without a shot clock, Hold Ball and "Last Shot" only at a game clock of 0.
      {4, 4, 0, 0, 0, true, false, true, true, true, true},
      {4, 4, 10, 0, 0, true, false, false, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.period << "/" << c.periods << " " << c.clock << " " << c.shotClock);
    SetRules(c.periods, c.shotClockSeconds, 1);
    host.session.game.Period = static_cast<std::int16_t>(c.period);
    host.session.game.GameClock = c.clock;
    host.session.game.ShotClock = c.shotClock;
    Stop(Situation::Offense, Side::Home, Side::Home);
    const GameScreenModel& m = client.session.screen;
    EXPECT_EQ(m.Force3Command.Enabled, c.force3);
    EXPECT_EQ(m.BurnCommand.Enabled, c.burn);
    EXPECT_EQ(m.HoldBallCommand.Enabled, c.holdBall);
    EXPECT_EQ(Lists(m.ChoosePlayList, "Hold Ball"), c.holdBall);
    EXPECT_EQ(m.ChoosePlayList.size(), c.holdBall ? 7u : 6u);
    EXPECT_EQ(Lists(m.PaceList, "Quick Shot"), c.quickShot);
    EXPECT_EQ(Lists(m.PaceList, "Last Shot"), c.lastShot);
    EXPECT_EQ(m.TimeoutOffenseCheckVisible, c.lateOptions);
    EXPECT_EQ(m.QuickFoulListVisible, c.lateOptions);
    EXPECT_EQ(m.QuickFoulLabelVisible, c.lateOptions);
  }
}

TEST_F(ClientPromptTest, TheClientsOffenceFrameListsItsFiveOnCourt) {
  SetRules(4, 24, 1);
  host.session.game.Period = 1;
  host.session.game.GameClock = 6000;
  host.session.game.ShotClock = 240;
  client.session.game.Pace[Side::Home] = 3;
  Stop(Situation::Offense, Side::Home, Side::Home);
  const GameScreenModel& m = client.session.screen;
  EXPECT_TRUE(m.OffenseFrameVisible);
  ASSERT_EQ(m.ChoosePlayerList.size(), 6u);
  EXPECT_EQ(m.ChoosePlayerList[0], "Computer");
  EXPECT_EQ(m.ChoosePlayerList[1], client.settings.PositionAbbrev[1] + " " +
                                       client.teamSlots.Player(Side::Home, 1).ShortName.trimmed());
  EXPECT_EQ(m.PaceList.size(), 5u);
  EXPECT_EQ(m.PaceListIndex, 3);
  EXPECT_EQ(m.PlayGridRows.size(), 5u);
}

TEST_F(ClientPromptTest, TheHostsOffenceKeepsTheClientsOffenceFrameClosed) {
  host.session.game.Period = 1;
  host.session.game.GameClock = 6000;
  host.session.game.ShotClock = 240;
  client.session.screen.ChoosePlayerList = {"as before"};
  Stop(Situation::Offense, Side::Visitor, Side::Visitor);
  const GameScreenModel& m = client.session.screen;
  EXPECT_FALSE(m.OffenseFrameVisible);
  EXPECT_EQ(m.ChoosePlayerList, std::vector<std::string>{"as before"});
  EXPECT_TRUE(m.PASSCommand.Enabled);
  EXPECT_EQ(m.PASSCommand.BackColor, m.PlayButtonBackColor);
}

TEST_F(ClientPromptTest, TheClientPaintsItsButtonsGreenOnlyForItsOwnDecision) {
  for (int deciding : {1, 2}) {
    SCOPED_TRACE(deciding);
    Stop(Situation::DeadBallOffense, Side::Home, *SideFromNumber(deciding));
    const GameScreenModel& m = client.session.screen;
    EXPECT_TRUE(m.PlayLabel.Visible);
    EXPECT_EQ(m.PlayLabel.Caption, host.session.screen.PlayLabel.Caption);
    EXPECT_TRUE(m.ContinueCommand.Enabled);
    EXPECT_EQ(m.ContinueCommand.BackColor, deciding == 2 ? GameScreenModel::kGreen : m.PlayButtonBackColor);
    const TeamRecord& t = client.league.Teams[client.teamSlots.SlotTeam[TeamSlot{deciding}]];
    const std::int32_t back = deciding == 1 ? std::int32_t{t.RoadBackColor} : std::int32_t{t.HomeBackColor};
    EXPECT_EQ(m.PlayLabel.BackColor, back);
  }
}

TEST_F(ClientPromptTest, TheDefenceCallOpensOnlyOnTheDefendersComputer) {
  for (int defence : {1, 2}) {
    SCOPED_TRACE(defence);
    client.session.screen.DefenseShapeBackColor = 0;
    host.session.game.BallHandler = 2;
    Stop(Situation::DefenseCall, Opposite(*SideFromNumber(defence)), *SideFromNumber(defence));
    const GameScreenModel& m = client.session.screen;
    const bool mine = defence == 2;
    EXPECT_EQ(m.DefenseFrameVisible, mine);
    EXPECT_FALSE(m.PlayLabel.Visible);
    EXPECT_EQ(m.DefenseListIndex, host.session.screen.DefenseListIndex);
    EXPECT_EQ(m.ShooterLabel.Caption, numtext::RTrim(host.session.screen.ShooterLabel.Caption));
    EXPECT_EQ(m.DefenseShapeBackColor, mine ? GameScreenModel::kGreen : 0);
    EXPECT_EQ(m.DefCallLabel.Caption,
              client.league.Teams[client.teamSlots.SlotTeam[TeamSlot{defence}]].City.trimmed() +
                  " select defense and click Ok");
    EXPECT_TRUE(m.DefCallLabel.Bold);
  }
}

TEST_F(ClientPromptTest, ABenchDueOnTheHostOpensTheClientsBench) {
  GameState& g = host.session.game;
  g.Situation = Situation::DeadBallOffense;
  g.DecidingSide = Side::Home;
  host.session.bench.BenchOnClient = 0;
  ZqDeadBallBenchScreen::ShowBenchScreen(host, true);  // the client's decision: handed over
  ASSERT_EQ(host.session.bench.BenchOnClient, 1);
  EXPECT_FALSE(host.session.screen.DeadBallBenchPictureVisible);
  // The client's screen is asked to open its bench panel.
  testsupport::RecordingPresentation& shown = testsupport::Record(client);
  ASSERT_TRUE(Deliver(client, Role::Client, "PLAYBOX", ZQINTSENDDATA::BuildPlayBox(host)));
  EXPECT_TRUE(Lists(shown.calls, "bench screen"));
}

}  // namespace
