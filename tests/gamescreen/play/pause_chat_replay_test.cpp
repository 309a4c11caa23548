#include "gamescreen/play/pause_chat_replay.h"

#include <gtest/gtest.h>

#include <string>

#include "exchange/internet/head_to_head.h"
#include "program/program.h"

namespace {

// The sender lists the whole line; the 60-character message carries the code and the line's first 40
// characters, so the peer reads 36 characters of the text behind "BOS>". Trailing blanks go first.
TEST(ChatSendTest, ALongTextIsListedWholeAndSentCutAndTrailingBlanksGo) {
  Program p;
  p.league.Teams[5].Abbreviation.set("BOS");
  p.teamSlots.SlotTeam[Side::Home] = 5;
  p.session.flow.NetHostTeam = Side::Home;
  std::string text;
  for (int i = 0; i < 50; ++i) text += static_cast<char>('a' + i % 26);
  const std::string message = ZQGAMESCREEN::SendCommand_Click(p, text + "   ");
  EXPECT_EQ(p.session.screen.ChatList.back(), "BOS>" + text);
  ASSERT_EQ(message.size(), 60u);
  EXPECT_EQ(message.substr(0, 20), "CHAT" + std::string(16, ' '));
  EXPECT_EQ(ZQINTERNET::ChatLineOf(message.substr(20)), "BOS>" + text.substr(0, 36));

  const std::string shortMessage = ZQGAMESCREEN::SendCommand_Click(p, "hi  ");
  EXPECT_EQ(p.session.screen.ChatList.back(), "BOS>hi");
  EXPECT_EQ(shortMessage.substr(20), "BOS>hi" + std::string(34, ' '));
}

}  // namespace
