#include <gtest/gtest.h>

#include <string>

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

}  // namespace
