#include "exchange/internet/head_to_head.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "exchange/internet/net_messages.h"
#include "program/program.h"
#include "support/temp_folder.h"

namespace {

using namespace ZQINTERNET;

// Bytes that arrived, read as a socket gives them; what is written is kept.
class ArrivedBytes : public ByteChannel {
 public:
  std::size_t Available() const override { return in.size(); }
  std::string Read(std::size_t most) override {
    std::string taken = in.substr(0, most);
    in.erase(0, taken.size());
    return taken;
  }
  void Write(std::string_view bytes) override { out.append(bytes); }
  void Close() override { closed = true; }
  std::string in, out;
  bool closed = false;
};

class CountedEvents : public ConnectionEvents {
 public:
  void CallAccepted(Program&) override { ++accepted; }
  void ChatShown(Program&) override { ++chatsShown; }
  void Ended(Program&) override { ++ended; }
  void GameDone(Program&) override { ++gamesDone; }
  int accepted = 0, chatsShown = 0, ended = 0, gamesDone = 0;
};

std::string Chat(const std::string& line) {
  std::string payload = line;
  payload.resize(40, ' ');
  return FrameMessage("CHAT", payload);
}

class HeadToHeadTest : public ::testing::Test {
 protected:
  HeadToHeadTest() { p.folders.ProgramFolder = programFolder.path(); }
  std::string RecordPassage() const { return base::JoinPath(programFolder.path(), "TEMPVLT"); }
  void Arrive(const std::string& bytes) {
    wire.in += bytes;
    link.DataArrived();
  }
  testsupport::TempFolder programFolder;
  Program p;
  ArrivedBytes wire;
  CountedEvents events;
  Connection link{p, Role::Host, wire, events};
};

TEST_F(HeadToHeadTest, TwoWholeMessagesInOneArrivalAreBothHandledInOrder) {
  Arrive(Chat("BOS>first") + Chat("BOS>second"));
  ASSERT_EQ(p.session.screen.ChatList.size(), 2u);
  EXPECT_EQ(p.session.screen.ChatList[0], "BOS>first");
  EXPECT_EQ(p.session.screen.ChatList[1], "BOS>second");
  EXPECT_TRUE(p.session.screen.ChatFrameVisible);
}

// A peer that floods the chat: the list keeps the newest lines, is shown once for the arrival, and stays
// when the connection ends.
TEST_F(HeadToHeadTest, TheChatKeepsItsNewestLinesShowsThemOncePerArrivalAndStaysAfterTheConnection) {
  std::string flood;
  for (int i = 1; i <= 2000; ++i) flood += Chat("BOS>line " + std::to_string(i));
  Arrive(flood);
  const std::vector<std::string>& list = p.session.screen.ChatList;
  ASSERT_EQ(list.size(), GameScreenModel::kChatLines);
  EXPECT_EQ(list.front(), "BOS>line 1501");
  EXPECT_EQ(list.back(), "BOS>line 2000");
  EXPECT_EQ(events.chatsShown, 1);
  Arrive(Chat("BOS>one more"));
  EXPECT_EQ(list.size(), GameScreenModel::kChatLines);
  EXPECT_EQ(list.back(), "BOS>one more");
  EXPECT_EQ(events.chatsShown, 2);
  Arrive(FrameMessage("CLIENT-VIEWED-PBP"));
  EXPECT_EQ(events.chatsShown, 2) << "an arrival without chat shows none";
  link.PeerClosed();
  EXPECT_EQ(list.size(), GameScreenModel::kChatLines);
  EXPECT_EQ(list.back(), "BOS>one more");

  // This side's own end of the connection leaves it too.
  Program q;
  ArrivedBytes bytes;
  CountedEvents told;
  Connection client(q, Role::Client, bytes, told);
  bytes.in = Chat("NYK>hi");
  client.DataArrived();
  ASSERT_EQ(q.session.screen.ChatList.size(), 1u);
  client.Close();
  ASSERT_EQ(q.session.screen.ChatList.size(), 1u);
  EXPECT_EQ(q.session.screen.ChatList[0], "NYK>hi");
}

TEST_F(HeadToHeadTest, AMessageInThreePiecesIsHandledAtTheThird) {
  const std::string whole = Chat("NYK>hello");
  Arrive(whole.substr(0, 7));
  Arrive(whole.substr(7, 30));
  EXPECT_TRUE(p.session.screen.ChatList.empty());
  Arrive(whole.substr(37));
  ASSERT_EQ(p.session.screen.ChatList.size(), 1u);
  EXPECT_EQ(p.session.screen.ChatList[0], "NYK>hello");
}

TEST_F(HeadToHeadTest, TheAcknowledgementsOfAPlayAreTakenWithTheirOwnTrailingBlanks) {
  Arrive("CLIENT-RECEIVED-PBP " + std::string("CLIENT-VIEWED-PBP   ") + "CLIENT-DONE-STARPLAY");
  EXPECT_EQ(p.pbp.NetPbpReceived, 1);
  EXPECT_EQ(p.pbp.NetPbpViewed, 1);
  EXPECT_TRUE(link.open());
}

TEST_F(HeadToHeadTest, AnUnknownCodeOrACodeForTheOtherSideEndsTheConnection) {
  for (const std::string code : {"NOSUCHCODE          ", "CALLACCEPTED        "}) {
    Program q;
    q.exchange.NetHostSide = true;
    q.session.flow.NetOpponentSide = Side::Home;
    q.session.flow.ScheduledGame = 1;
    ArrivedBytes bytes;
    CountedEvents told;
    Connection host(q, Role::Host, bytes, told);
    host.Attach();
    bytes.in = code + Chat("late");
    host.DataArrived();
    EXPECT_FALSE(host.open()) << code;
    EXPECT_TRUE(bytes.closed) << code;
    EXPECT_EQ(q.headToHead, nullptr) << code;
    EXPECT_TRUE(q.session.screen.ChatList.empty()) << code;
    EXPECT_FALSE(q.exchange.NetHostSide) << code;
    EXPECT_EQ(q.session.flow.NetOpponentSide, std::nullopt) << code;
    EXPECT_EQ(q.session.flow.ScheduledGame, 0) << code;
    EXPECT_EQ(told.ended, 1) << code;
  }
}

TEST_F(HeadToHeadTest, TheClientMarksItsSideWhenTheCallIsAccepted) {
  ArrivedBytes bytes;
  CountedEvents told;
  Connection client(p, Role::Client, bytes, told);
  bytes.in = FrameMessage("CALLACCEPTED");
  client.DataArrived();
  EXPECT_TRUE(p.exchange.NetClientSide);
  EXPECT_EQ(told.accepted, 1);
}

// The host's update after the play that ended the game comes behind its game-done message, in the same
// arrival: the guest still ends its game, once, with the update taken.
TEST_F(HeadToHeadTest, TheGuestEndsItsGameWhenAnUpdateFollowsTheGameDoneInOneArrival) {
  testsupport::TempFolder league;
  p.folders.LeagueFolder = league.path();
  ArrivedBytes bytes;
  CountedEvents told;
  Connection client(p, Role::Client, bytes, told);
  bytes.in = FrameMessage("CALLACCEPTED");
  client.DataArrived();
  Program host;
  host.session.game.Score = {61, 58};
  bytes.in = FrameMessage("GAMEDONE") + FrameMessage("UPDATE", ZQINTSENDDATA::BuildUpdate(host));
  client.DataArrived();
  ASSERT_TRUE(client.open());
  EXPECT_EQ(told.gamesDone, 1);
  EXPECT_TRUE(p.session.game.GameOver);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 61);
}

TEST_F(HeadToHeadTest, NothingIsSentAfterThisSideClosed) {
  link.Attach();
  EXPECT_EQ(p.headToHead, &link);
  p.headToHead->Send(FrameMessage("GAMEDONE"));
  link.Close();
  link.Send(FrameMessage("GAMEDONE"));
  EXPECT_EQ(wire.out, FrameMessage("GAMEDONE"));
  EXPECT_EQ(p.headToHead, nullptr);
  EXPECT_EQ(events.ended, 0);
}

// A message of records goes out through the program folder's TEMPVLT, written slot by slot over what it
// held; one that arrives rewrites the file as its payload's one line, and the record is taken from it.
TEST_F(HeadToHeadTest, RecordsPassThroughTheProgramFoldersRecordFileOnBothSides) {
  base::RewriteWholeFile(RecordPassage(), std::string(300, 'x'));
  std::string lineup(100, '\0');
  lineup[0] = 3;
  link.Send(FrameMessage("LINEUP", lineup));
  EXPECT_EQ(wire.out, FrameMessage("LINEUP", lineup));
  EXPECT_EQ(base::ReadWholeFile(RecordPassage()), lineup + std::string(200, 'x'));

  Program host;
  host.session.game.Score = {61, 58};
  const std::string update = ZQINTSENDDATA::BuildUpdate(host);
  ArrivedBytes bytes;
  CountedEvents told;
  Connection client(p, Role::Client, bytes, told);
  bytes.in = FrameMessage("CALLACCEPTED") + FrameMessage("UPDATE", update);
  client.DataArrived();
  EXPECT_EQ(base::ReadWholeFile(RecordPassage()), update + "\r\n");
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 61);
}

// A program folder where the file cannot be written: the messages go on from the bytes in hand.
TEST_F(HeadToHeadTest, ARecordFileThatCannotBeWrittenLeavesTheMessagesAsTheyAre) {
  p.folders.ProgramFolder = base::JoinPath(programFolder.path(), "missing");
  std::string lineup(100, '\0');
  lineup[0] = 3;
  link.Send(FrameMessage("LINEUP", lineup));
  EXPECT_EQ(wire.out, FrameMessage("LINEUP", lineup));

  Program host;
  host.session.game.Score = {61, 58};
  ArrivedBytes bytes;
  CountedEvents told;
  Connection client(p, Role::Client, bytes, told);
  bytes.in = FrameMessage("CALLACCEPTED") + FrameMessage("UPDATE", ZQINTSENDDATA::BuildUpdate(host));
  client.DataArrived();
  EXPECT_TRUE(client.open());
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 61);
  EXPECT_FALSE(std::filesystem::exists(p.folders.ProgramFolder));
}

}  // namespace
