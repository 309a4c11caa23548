#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "engine/flow/play_box.h"
#include "exchange/internet/head_to_head.h"
#include "exchange/internet/net_play_fixture.h"
#include "support/recording_presentation.h"

namespace {

using net_play::NetPlayFixture;
using ZQINTERNET::Connection;
using ZQINTERNET::Role;

// One direction of a connection in memory: what one side writes, the other reads.
class MemoryPipe : public ZQINTERNET::ByteChannel {
 public:
  std::size_t Available() const override { return in.size(); }
  std::string Read(std::size_t most) override {
    std::string taken = in.substr(0, most);
    in.erase(0, taken.size());
    return taken;
  }
  void Write(std::string_view bytes) override { out.append(bytes); }
  void Close() override {}
  std::string in, out;
};

class ScreenCount : public ZQINTERNET::ConnectionEvents {
 public:
  void ShowGameScreen(Program&) override { ++screens; }
  int screens = 0;
};

class PlaySessionTest : public NetPlayFixture {
 protected:
  PlaySessionTest() {
    hostLink.Attach();
    clientLink.Attach();
  }
  // Hands what one side wrote to the other side's receive loop.
  static void Carry(MemoryPipe& from, MemoryPipe& to, Connection& receiver) {
    to.in += from.out;
    from.out.clear();
    receiver.DataArrived();
  }
  MemoryPipe hostWire, clientWire;
  ZQINTERNET::ConnectionEvents hostEvents;
  ScreenCount clientEvents;
  Connection hostLink{host, Role::Host, hostWire, hostEvents};
  Connection clientLink{client, Role::Client, clientWire, clientEvents};
};

TEST_F(PlaySessionTest, TheClientAcknowledgesAPlayAndPresentsIt) {
  testsupport::RecordingPresentation& shown = testsupport::Record(client);
  host.session.narration.PbpLineCount = 1;
  host.session.narration.PbpLines[1] = "Harris hits the jumper";
  ZQINTERNET::SendPlayMessage(host, "PLAYBYPLAY");
  ASSERT_EQ(hostWire.out.size(), 7020u);
  Carry(hostWire, clientWire, clientLink);
  EXPECT_EQ(client.session.narration.PbpLines[1], "Harris hits the jumper");
  EXPECT_EQ(clientWire.out, ZQINTERNET::FrameMessage("CLIENT-RECEIVED-PBP"));
  EXPECT_EQ(shown.calls.back(), "show");
  Carry(clientWire, hostWire, hostLink);
  EXPECT_EQ(host.pbp.NetPbpReceived, 1);
  EXPECT_TRUE(hostLink.open());
}

TEST_F(PlaySessionTest, APlayOfMoreThanFiftyLinesSendsFiftyAndLowersTheHostsOwnCount) {
  host.session.narration.PbpLineCount = 60;
  host.session.narration.PbpLines[50] = "the last line that travels";
  ZQINTERNET::SendPlayMessage(host, "PLAYBYPLAY");
  ASSERT_EQ(hostWire.out.size(), 7020u);
  EXPECT_EQ(static_cast<unsigned char>(hostWire.out[20]), 50);
  EXPECT_EQ(hostWire.out.substr(20 + 1 + 60 * 49, 26), "the last line that travels");
  EXPECT_EQ(host.session.narration.PbpLineCount, 50);
}

TEST_F(PlaySessionTest, TheFirstPlayBoxShowsTheClientsScreenEvenWithPartOfTheNextMessageBehindIt) {
  host.session.game.Situation = Situation::Offense;
  ZQSETPLAYBOX::FillPlayBox(host);
  const std::string box = ZQINTERNET::FrameMessage("PLAYBOX", ZQINTSENDDATA::BuildPlayBox(host));
  clientWire.in = box + box.substr(0, 700);
  clientLink.DataArrived();
  EXPECT_EQ(clientEvents.screens, 1);
  EXPECT_TRUE(client.session.flow.GameUnderway);
  EXPECT_EQ(client.gameStart.GameScreenShown, 1);
  clientWire.in += box.substr(700);
  clientLink.DataArrived();
  EXPECT_EQ(clientEvents.screens, 1);  // shown once while the game is under way
  EXPECT_TRUE(clientLink.open());
}

TEST_F(PlaySessionTest, EachSendOfTheGameCarriesItsBuiltPayload) {
  const struct {
    Program* from;
    const char* code;
    std::size_t length;
  } cases[] = {{&host, "UPDATE", 2720},     {&host, "PLAYBOX", 1520},        {&host, "LINEUP", 120},
               {&host, "STRATEGY", 550},    {&client, "STRATEGY", 550},      {&client, "PLAYCALL", 121},
               {&client, "ROTATION", 3520}, {&client, "CLIENT-LINEUP", 1020}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    MemoryPipe& wire = c.from == &host ? hostWire : clientWire;
    wire.out.clear();
    ZQINTERNET::SendPlayMessage(*c.from, c.code);
    ASSERT_EQ(wire.out.size(), c.length);
    std::string code = c.code;
    code.resize(20, ' ');
    EXPECT_EQ(wire.out.substr(0, 20), code);
  }
}

// The guest's "READY" before the tip-off offers the host's user Continue; the host's screen is drawn
// after the call, so that the command shows painted as on offer and not as it was before the call.
TEST_F(PlaySessionTest, AReceivedCallEndsWithTheHostsScreenDrawnWithTheCommandsOnOffer) {
  testsupport::RecordingPresentation& shown = testsupport::Record(host);
  host.session.game.FastMode = 0;
  client.session.playCall.NetPlayCode = "READY";
  ZQINTERNET::SendPlayMessage(client, "PLAYCALL");
  Carry(clientWire, hostWire, hostLink);
  const GameScreenModel& m = host.session.screen;
  EXPECT_TRUE(m.ContinueCommand.Enabled);
  EXPECT_EQ(m.ContinueCommand.BackColor, GameScreenModel::kGreen);
  ASSERT_FALSE(shown.calls.empty());
  EXPECT_EQ(shown.calls.back(), "refresh");
}

// The guest's defence answers the host's shot with a strategy whose matchup names no court slot (0) and
// its defence call: the host refuses the strategy, and the connection ends there, as at any damaged
// message, before the call behind it would run the play; the host's user coaches both sides on, with no
// message.
TEST_F(PlaySessionTest, AStrategyWithAMatchupOfNoCourtSlotEndsTheConnectionBeforeTheCallBehindIt) {
  GameState& g = host.session.game;
  host.session.flags.GameInProgress = true;
  host.session.flow.GameUnderway = true;
  g.Controllers = {Controller::Human, Controller::Human};
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.Situation = Situation::DefenseCall;
  g.DecidingSide = Side::Home;
  g.BallHandler = 2;
  g.OffenseCall = OffenseCall::Outside;
  for (int place = 1; place <= 30; ++place) g.ShotOption[Side::Visitor][place] = 2;
  const auto matchups = g.DefenseMatchups;

  client.session.game.DefenseMatchups[Side::Home][3] = 0;
  ZQINTERNET::SendPlayMessage(client, "STRATEGY");
  client.session.playCall.NetPlayCode = "DEFENSE-CALL";
  ZQINTERNET::SendPlayMessage(client, "PLAYCALL");
  Carry(clientWire, hostWire, hostLink);
  EXPECT_FALSE(hostLink.open());
  EXPECT_EQ(g.DefenseMatchups, matchups);
  EXPECT_EQ(g.Situation, Situation::DefenseCall);  // no play ran
  EXPECT_FALSE(host.exchange.NetHostSide);
  EXPECT_TRUE(host.session.flags.GameInProgress);
  EXPECT_TRUE(static_cast<base::ScriptedPrompts&>(*host.prompts).Messages().empty());
}

// A message whose handling throws (a value some table has no room for) ends the connection in the same
// way, and the program goes on.
class ThrowingRefresh final : public NullPresentation {
 public:
  void RefreshGameScreen(Program&) override {
    if (!thrown_) {
      thrown_ = true;
      throw std::out_of_range("table index 0 outside 1..5");
    }
  }

 private:
  bool thrown_ = false;
};

TEST_F(PlaySessionTest, AnExceptionOutOfAMessagesHandlingEndsTheConnection) {
  host.session.flags.GameInProgress = true;
  host.presentation = std::make_unique<ThrowingRefresh>();
  ZQINTERNET::SendPlayMessage(client, "STRATEGY");
  EXPECT_NO_THROW(Carry(clientWire, hostWire, hostLink));
  EXPECT_FALSE(hostLink.open());
  EXPECT_FALSE(host.exchange.NetHostSide);
  EXPECT_TRUE(host.session.flags.GameInProgress);
  EXPECT_TRUE(static_cast<base::ScriptedPrompts&>(*host.prompts).Messages().empty());
}

// The guest leaves while the host waits for its decision: the host's user, shown no message, coaches both
// sides from here on, so that the buttons on offer and the defence's Ok are painted for him and the
// screen drawn again; the host's leaving ends the guest's game, which runs on the host.
TEST_F(PlaySessionTest, WhenThePeerLeavesAGameInProgressTheHostPlaysOnAndTheGuestLeavesIt) {
  for (Situation situation : {Situation::DeadBallOffense, Situation::DefenseCall}) {
    SCOPED_TRACE(static_cast<int>(situation));
    Program& p = host;
    GameState& g = p.session.game;
    GameScreenModel& m = p.session.screen;
    p.exchange.NetHostSide = true;
    p.session.flow.NetHostTeam = Side::Visitor;
    p.session.flow.NetOpponentSide = Side::Home;
    p.session.flags.GameInProgress = true;
    g.OffenseSide = Side::Home;
    g.DefenseSide = Side::Visitor;
    g.BallHandler = 1;
    g.Situation = situation;
    g.DecidingSide = Side::Home;
    ZQSETPLAYBOX::ResetPlayButtons(p.session);
    ZQSETPLAYBOX::FillPlayBox(p);
    const bool deadBall = situation == Situation::DeadBallOffense;
    ASSERT_EQ(m.ContinueCommand.Enabled, deadBall);
    EXPECT_EQ(m.ContinueCommand.BackColor, m.PlayButtonBackColor);
    EXPECT_EQ(m.DefenseShapeBackColor, deadBall ? 0 : GameScreenModel::kRed);
    testsupport::RecordingPresentation& shown = testsupport::Record(p);

    MemoryPipe wire;
    ZQINTERNET::ConnectionEvents events;
    Connection link{p, Role::Host, wire, events};
    link.PeerClosed();
    EXPECT_FALSE(p.exchange.NetHostSide);
    EXPECT_TRUE(p.session.flags.GameInProgress);
    EXPECT_EQ(m.ContinueCommand.BackColor, deadBall ? GameScreenModel::kGreen : m.PlayButtonBackColor);
    EXPECT_EQ(m.DefenseShapeBackColor, deadBall ? 0 : GameScreenModel::kGreen);
    EXPECT_EQ(shown.calls, std::vector<std::string>{"refresh"});
    EXPECT_TRUE(static_cast<base::ScriptedPrompts&>(*p.prompts).Messages().empty());
  }

  client.session.flags.GameInProgress = true;
  client.session.flow.GameUnderway = true;
  client.gameStart.GameScreenShown = 1;
  testsupport::RecordingPresentation& shown = testsupport::Record(client);
  clientLink.PeerClosed();
  EXPECT_FALSE(client.exchange.NetClientSide);
  EXPECT_FALSE(client.session.flags.GameInProgress);
  EXPECT_FALSE(client.session.flow.GameUnderway);
  EXPECT_EQ(client.gameStart.GameScreenShown, 0);
  EXPECT_EQ(shown.calls, std::vector<std::string>{"hide game screen"});
  EXPECT_TRUE(static_cast<base::ScriptedPrompts&>(*client.prompts).Messages().empty());
}

}  // namespace
