// A head-to-head game between two programs, each in a process of its own with its own home folder and
// league: the host accepts the call, picks an exhibition, its preferences and the opponent's team, and
// the game is played over TCP on 127.0.0.1 to its end (tests/exchange/ui/head_to_head_peer.cpp is
// the program of each side).
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/paths.h"
#include "support/build_folders.h"
#include "support/temp_folder.h"

namespace {

constexpr int kPeerWaitMs = 150000;

std::string PeerFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text after `key` and a blank on the line that starts with it, or "" when no line does.
std::string PeerLine(const std::string& out, const std::string& key) {
  const std::size_t at = out.find(key + " ");
  if (at == std::string::npos) return "";
  const std::size_t end = out.find('\n', at);
  return out.substr(at + key.size() + 1,
                    end == std::string::npos ? std::string::npos : end - at - key.size() - 1);
}

TEST(HeadToHeadProcessesTest, TwoProgramsPlayAnExhibitionOverLoopbackToEqualBoxScores) {
  testsupport::TempFolder root;
  const QString peer =
      QString::fromStdString(base::JoinPath(testsupport::TestProgramsDir(), "head_to_head_peer"));
  const std::string hostHome = base::JoinPath(root.path(), "Host Home");
  const std::string guestHome = base::JoinPath(root.path(), "Guest Home");
  for (const std::string& home : {hostHome, guestHome}) std::filesystem::create_directories(home);

  QProcess host, guest;
  for (QProcess* side : {&host, &guest}) side->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  host.start(peer, {"host", QString::fromStdString(hostHome)});
  ASSERT_TRUE(host.waitForStarted()) << peer.toStdString();
  std::string hostOut;
  while (PeerLine(hostOut, "PORT").empty() && host.waitForReadyRead(kPeerWaitMs))
    hostOut += host.readAll().toStdString();
  const std::string port = PeerLine(hostOut, "PORT");
  ASSERT_FALSE(port.empty()) << hostOut;
  ASSERT_NE(port, "0") << "the host listens";

  guest.start(peer, {"guest", QString::fromStdString(guestHome), QString::fromStdString(port)});
  ASSERT_TRUE(guest.waitForStarted());
  const bool guestEnded = guest.waitForFinished(kPeerWaitMs);
  const bool hostEnded = host.waitForFinished(kPeerWaitMs);
  hostOut += host.readAll().toStdString();
  const std::string guestOut = guest.readAll().toStdString();
  if (!guestEnded) guest.kill();
  if (!hostEnded) host.kill();
  ASSERT_TRUE(guestEnded && hostEnded) << "host:\n" << hostOut << "guest:\n" << guestOut;
  EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(guest.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(host.exitCode(), 0) << hostOut;
  EXPECT_EQ(guest.exitCode(), 0) << guestOut;

  // The same final score on both computers, and the box score each wrote at the end is the same.
  const std::string score = PeerLine(hostOut, "SCORE");
  ASSERT_FALSE(score.empty()) << hostOut;
  EXPECT_NE(score, "0 0");
  EXPECT_EQ(PeerLine(guestOut, "SCORE"), score) << guestOut;
  const std::string hostBox = PeerFileText(base::JoinPath(hostHome, "box.txt"));
  EXPECT_NE(hostBox.find("Chicago"), std::string::npos) << hostBox;
  EXPECT_NE(hostBox.find("Denver"), std::string::npos) << hostBox;
  EXPECT_EQ(PeerFileText(base::JoinPath(guestHome, "box.txt")), hostBox);
  EXPECT_EQ(guestOut.find("Invalid Lineup!"), std::string::npos) << guestOut;
  // Each user is asked about the roster of his own side, of 13 players under a limit of 12.
  EXPECT_NE(hostOut.find("MESSAGE Denver is 1 player over the roster limit! Allow?"), std::string::npos);
  EXPECT_NE(guestOut.find("MESSAGE Chicago is 1 player over the roster limit! Allow?"), std::string::npos)
      << guestOut;
}

}  // namespace
