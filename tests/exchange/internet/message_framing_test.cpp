#include "exchange/internet/message_framing.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using namespace ZQINTERNET;

// A connected pair of local stream sockets: bytes written to one arrive at the other, in order.
class SocketPair {
 public:
  SocketPair() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds_), 0); }
  ~SocketPair() {
    ::close(fds_[0]);
    ::close(fds_[1]);
  }
  void Send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      const ssize_t n = ::write(fds_[0], bytes.data() + sent, bytes.size() - sent);
      ASSERT_GT(n, 0);
      sent += static_cast<std::size_t>(n);
    }
  }
  // Reads what the reader wants of what has arrived, handing each whole message on, as a socket's
  // arrival handler does.
  std::vector<Message> Arrive(MessageReader& reader, std::size_t available) {
    std::vector<Message> out;
    while (available > 0 && reader.Wanted() > 0) {
      std::string chunk(std::min(reader.Wanted(), available), '\0');
      const ssize_t n = ::read(fds_[1], chunk.data(), chunk.size());
      if (n <= 0) break;
      available -= static_cast<std::size_t>(n);
      EXPECT_EQ(reader.Feed(std::string_view(chunk.data(), static_cast<std::size_t>(n))),
                static_cast<std::size_t>(n));
      EXPECT_LE(reader.Held(), kLargestMessage);
      if (auto m = reader.Take()) out.push_back(std::move(*m));
    }
    return out;
  }

 private:
  int fds_[2] = {-1, -1};
};

TEST(MessageFraming, EveryMessageIsItsCodePaddedToTwentyThenItsPayload) {
  EXPECT_EQ(FrameMessage("CALLACCEPTED"), "CALLACCEPTED        ");
  const std::string chat = FrameMessage("CHAT", std::string(40, 'x'));
  EXPECT_EQ(chat.size(), 60u);
  EXPECT_EQ(chat.substr(0, 20), "CHAT                ");
  const std::pair<const char*, std::size_t> totals[] = {
      {"GAMEDATA", 1020},        {"TEAMGAMEDATA", 3020},
      {"TEAMCOACHDATA", 30020},  {"PLAYERGAMEDATA", 90020},
      {"STRATEGY", 550},         {"PLAYBYPLAY", 7020},
      {"UPDATE", 2720},          {"PLAYBOX", 1520},
      {"LINEUP", 120},           {"GAMEDONE", 20},
      {"PLAYCALL", 121},         {"ROTATION", 3520},
      {"CLIENT-LINEUP", 1020},   {"CLIENT-RECEIVED-PBP", 20},
      {"CLIENT-VIEWED-PBP", 20}, {"CLIENT-DONE-STARPLAY", 20}};
  for (const auto& [code, total] : totals) {
    const MessageKind* kind = FindMessage(code);
    ASSERT_NE(kind, nullptr) << code;
    EXPECT_EQ(kCodeLength + kind->PayloadLength, total) << code;
  }
  EXPECT_THROW(FrameMessage("CHAT", "short"), std::invalid_argument);
  EXPECT_THROW(FrameMessage("HELLO"), std::invalid_argument);
  EXPECT_NE(FindMessage("CLIENT-VIEWED-PBP   "), nullptr);
}

TEST(MessageFraming, TwoMessagesInOneArrivalAreBothReadInOrder) {
  SocketPair pair;
  MessageReader client(Role::Client);
  const std::string box(1500, 'b');
  pair.Send(FrameMessage("PLAYBOX", box) + FrameMessage("GAMEDONE"));
  const std::vector<Message> got = pair.Arrive(client, 1540);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_STREQ(got[0].Kind->Code, "PLAYBOX");
  EXPECT_EQ(got[0].Payload, box);
  EXPECT_STREQ(got[1].Kind->Code, "GAMEDONE");
  EXPECT_EQ(client.Held(), 0u);
}

TEST(MessageFraming, AMessageInPiecesIsReadWithItsLastPieceAndAPartialOneWaits) {
  SocketPair pair;
  MessageReader host(Role::Host);
  const std::string call = FrameMessage("PLAYCALL", std::string(101, 'c'));
  pair.Send(call.substr(0, 10));
  EXPECT_TRUE(pair.Arrive(host, 10).empty());
  pair.Send(call.substr(10, 50));
  EXPECT_TRUE(pair.Arrive(host, 50).empty());
  pair.Send(call.substr(60) + FrameMessage("CLIENT-VIEWED-PBP").substr(0, 7));
  const std::vector<Message> got = pair.Arrive(host, call.size() - 60 + 7);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_STREQ(got[0].Kind->Code, "PLAYCALL");
  EXPECT_EQ(host.Held(), 7u);  // the next message's start waits for the rest
  EXPECT_EQ(host.Wanted(), 13u);
}

TEST(MessageFraming, ACodeThisSideDoesNotReceiveFailsTheReader) {
  const std::pair<Role, std::string> cases[] = {
      {Role::Host, FrameMessage("PLAYBOX", std::string(1500, ' '))},
      {Role::Client, FrameMessage("PLAYCALL", std::string(101, ' '))},
      {Role::Client, "NOSUCHCODE          and more"}};
  for (const auto& [role, bytes] : cases) {
    MessageReader reader(role);
    reader.Feed(bytes);
    EXPECT_TRUE(reader.Failed());
    EXPECT_FALSE(reader.Take().has_value());
    EXPECT_EQ(reader.Feed("more"), 0u);
  }
}

}  // namespace
