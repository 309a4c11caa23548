// A head-to-head game between two programs, each in a process of its own with its own home folder and
// league: the host accepts the call, picks an exhibition, its preferences and the opponent's team, and
// the game is played over TCP on 127.0.0.1 to its end (tests/exchange/ui/head_to_head_peer.cpp is
// the program of each side).
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/paths.h"
#include "support/build_folders.h"
#include "support/peer_box_text.h"
#include "support/temp_folder.h"

namespace {

constexpr int kPeerWaitMs = 300000;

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

// Whether `out` holds `line` as a whole line.
bool HasPeerLine(const std::string& out, const std::string& line) {
  return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

// The two programs of one game, each with its own home under `root`; `hostOptions` and `guestOptions`
// are the peers' options (tests/exchange/ui/head_to_head_peer.cpp: a leave word, the game's length, how
// each user coaches).
struct PeerRun {
  std::string hostHome, guestHome, hostOut, guestOut;
  bool ended = false;
  bool normal = false;
  int hostCode = -1, guestCode = -1;
};

PeerRun RunPeers(const std::string& root, const QStringList& hostOptions = {},
                 const QStringList& guestOptions = {}) {
  PeerRun run;
  const QString peer =
      QString::fromStdString(base::JoinPath(testsupport::TestProgramsDir(), "head_to_head_peer"));
  run.hostHome = base::JoinPath(root, "Host Home");
  run.guestHome = base::JoinPath(root, "Guest Home");
  for (const std::string& home : {run.hostHome, run.guestHome}) std::filesystem::create_directories(home);

  QProcess host, guest;
  for (QProcess* side : {&host, &guest}) side->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const QStringList hostArgs = QStringList{"host", QString::fromStdString(run.hostHome)} + hostOptions;
  host.start(peer, hostArgs);
  if (!host.waitForStarted()) {
    run.hostOut = "not started: " + peer.toStdString();
    return run;
  }
  while (PeerLine(run.hostOut, "PORT").empty() && host.waitForReadyRead(kPeerWaitMs))
    run.hostOut += host.readAll().toStdString();
  const std::string port = PeerLine(run.hostOut, "PORT");
  if (port.empty() || port == "0") {
    host.kill();
    host.waitForFinished();
    return run;
  }

  const QStringList guestArgs =
      QStringList{"guest", QString::fromStdString(run.guestHome), QString::fromStdString(port)} +
      guestOptions;
  guest.start(peer, guestArgs);
  const bool guestEnded = guest.waitForStarted() && guest.waitForFinished(kPeerWaitMs);
  const bool hostEnded = host.waitForFinished(kPeerWaitMs);
  run.hostOut += host.readAll().toStdString();
  run.guestOut = guest.readAll().toStdString();
  if (!guestEnded) guest.kill();
  if (!hostEnded) host.kill();
  guest.waitForFinished();
  host.waitForFinished();
  run.ended = guestEnded && hostEnded;
  run.normal = host.exitStatus() == QProcess::NormalExit && guest.exitStatus() == QProcess::NormalExit;
  run.hostCode = host.exitCode();
  run.guestCode = guest.exitCode();
  return run;
}

TEST(HeadToHeadProcessesTest, TwoProgramsPlayAnExhibitionOverLoopbackToEqualBoxScores) {
  testsupport::TempFolder root;
  const PeerRun run = RunPeers(root.path());
  const std::string& hostOut = run.hostOut;
  const std::string& guestOut = run.guestOut;
  const std::string& hostHome = run.hostHome;
  const std::string& guestHome = run.guestHome;
  ASSERT_NE(PeerLine(hostOut, "PORT"), "") << hostOut;
  ASSERT_NE(PeerLine(hostOut, "PORT"), "0") << "the host listens";
  ASSERT_TRUE(run.ended) << "host:\n" << hostOut << "guest:\n" << guestOut;
  EXPECT_TRUE(run.normal);
  EXPECT_EQ(run.hostCode, 0) << hostOut;
  EXPECT_EQ(run.guestCode, 0) << guestOut;

  // The same final score on both computers, and the box score each wrote at the end is the same.
  const std::string score = PeerLine(hostOut, "SCORE");
  ASSERT_FALSE(score.empty()) << hostOut;
  EXPECT_NE(score, "0 0");
  EXPECT_EQ(PeerLine(guestOut, "SCORE"), score) << guestOut;
  const std::string hostBox = PeerFileText(base::JoinPath(hostHome, "box.txt"));
  EXPECT_NE(hostBox.find("Chicago"), std::string::npos) << hostBox;
  EXPECT_NE(hostBox.find("Denver"), std::string::npos) << hostBox;
  // Each box notes the side its own user let play over the roster limit; the rest is the same.
  const std::string hostNote = " *Denver allowed to play with 13 active players.";
  const std::string guestNote = " *Chicago allowed to play with 13 active players.";
  std::string guestBox = PeerFileText(base::JoinPath(guestHome, "box.txt"));
  const std::size_t note = guestBox.find(guestNote);
  ASSERT_NE(note, std::string::npos) << guestBox;
  ASSERT_NE(hostBox.find(hostNote), std::string::npos) << hostBox;
  EXPECT_EQ(peer_box_text::WithoutTeamCounts(guestBox.replace(note, guestNote.size(), hostNote)),
            peer_box_text::WithoutTeamCounts(hostBox));
  EXPECT_EQ(guestOut.find("Invalid Lineup!"), std::string::npos) << guestOut;
  // Each court showed the ten players at its user's decisions.
  EXPECT_EQ(PeerLine(hostOut, "COURT"), "10") << hostOut;
  EXPECT_EQ(PeerLine(guestOut, "COURT"), "10") << guestOut;
  // Each user is asked about the roster of his own side, of 13 players under a limit of 12.
  EXPECT_NE(hostOut.find("MESSAGE Denver is 1 player over the roster limit! Allow?"), std::string::npos);
  EXPECT_NE(guestOut.find("MESSAGE Chicago is 1 player over the roster limit! Allow?"), std::string::npos)
      << guestOut;

  // The host's saves for resuming: the game after its latest play and before it, and the snapshot at the
  // start of the second half, named with the score at that moment (the first-half points of the box
  // score) and the clock.
  auto firstHalf = [&](const std::string& city) {
    const std::size_t at = hostBox.find("\n " + city + " ");
    if (at == std::string::npos) return std::string("?");
    std::istringstream row(hostBox.substr(at + city.size() + 2));
    int points = -1;
    row >> points;
    return " " + std::to_string(points);
  };
  std::vector<std::string> saves;
  for (const auto& e : std::filesystem::directory_iterator(base::JoinPath(hostHome, "Host League"))) {
    if (e.path().extension() == ".ZAZ") saves.push_back(e.path().filename().string());
  }
  std::sort(saves.begin(), saves.end());
  std::vector<std::string> expected{
      "Ex  Chi at Den.ZAZ", "Ex  Chi at Den Previous Play.ZAZ",
      "Ex  Chi" + firstHalf("Chicago") + " Den" + firstHalf("Denver") + " H2 100.ZAZ"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(saves, expected) << hostBox;
}

// The box score text without the lines that begin with one of `starts` (after the line's own blanks).
std::string WithoutLines(const std::string& box, const std::vector<std::string>& starts) {
  std::istringstream in(box);
  std::string kept, line;
  while (std::getline(in, line)) {
    const std::size_t text = line.find_first_not_of(' ');
    const bool dropped = text != std::string::npos &&
                         std::any_of(starts.begin(), starts.end(),
                                     [&](const auto& s) { return line.compare(text, s.size(), s) == 0; });
    if (!dropped) kept += line + "\n";
  }
  return kept;
}

// A whole game of two halves of six minutes in which the host's user has pressed "Call All Plays" and
// the guest's user calls his side's plays (Shoot, Pass, Drive), having pressed "Call All Plays" in his
// own preferences after the tip: the guest goes on presenting each play, the calls reach the host, both
// users shoot their free throws, both courts show the ten players, and both box scores are the same,
// but for the team rebounds and turnovers, which no message carries to the guest.
TEST(HeadToHeadProcessesTest, AWholeGameWithTheGuestCallingPlaysEndsInTheSameBoxScoreOnBothSides) {
  testsupport::TempFolder root;
  const PeerRun run = RunPeers(root.path(), {"minutes=6", "callall"}, {"minutes=6", "calls", "prefs"});
  ASSERT_TRUE(run.ended) << "host:\n" << run.hostOut << "guest:\n" << run.guestOut;
  EXPECT_EQ(run.hostCode, 0) << run.hostOut;
  EXPECT_EQ(run.guestCode, 0) << run.guestOut;
  EXPECT_TRUE(HasPeerLine(run.guestOut, "PREFERENCES")) << run.guestOut;
  EXPECT_GT(std::stoi("0" + PeerLine(run.guestOut, "CALLS")), 0) << run.guestOut;
  for (const std::string* out : {&run.hostOut, &run.guestOut}) {
    EXPECT_GT(std::stoi("0" + PeerLine(*out, "FREETHROWS")), 0) << *out;
    EXPECT_EQ(PeerLine(*out, "COURT"), "10") << *out;
  }
  EXPECT_FALSE(HasPeerLine(run.guestOut, "ALONE")) << run.guestOut;
  const std::string score = PeerLine(run.hostOut, "SCORE");
  ASSERT_FALSE(score.empty()) << run.hostOut;
  EXPECT_EQ(PeerLine(run.guestOut, "SCORE"), score) << run.guestOut;
  const std::vector<std::string> local{"Team Rebounds", "Team Turnovers", "*"};
  const std::string hostBox = PeerFileText(base::JoinPath(run.hostHome, "box.txt"));
  ASSERT_NE(hostBox.find("Chicago"), std::string::npos) << hostBox;
  EXPECT_EQ(WithoutLines(PeerFileText(base::JoinPath(run.guestHome, "box.txt")), local),
            WithoutLines(hostBox, local));
}

// The box score text with the teams' records blanked in its line score: the host's box of a league game
// shows each team's record after it, and no message tells the guest the kind of game or the standings.
std::string WithoutRecords(std::string box) {
  for (const std::string team : {"Chicago", "Denver"}) {
    const std::size_t line = box.find("\n " + team + " ");
    if (line == std::string::npos) continue;
    const std::size_t at = box.find_first_not_of(' ', line + 2 + team.size());
    const std::size_t end = box.find(' ', at);
    if (end == std::string::npos || box.substr(at, end - at).find('-') == std::string::npos) continue;
    std::fill(box.begin() + static_cast<std::ptrdiff_t>(at), box.begin() + static_cast<std::ptrdiff_t>(end),
              ' ');
  }
  return box;
}

// A scheduled league game, played from its panel of the auto-play window with the guest coaching the
// visitors, and an exhibition with the guest coaching the home side, whose users put a substitute in at
// each stoppage their bench shows (for the ball handler when they have the ball): each plays to its
// final buzzer, each court shows the ten players at its user's decisions, the guest's bench opens at his
// stoppages as the host's does, the host's plus-minus counts each basket for the five on court, and
// both box scores are the same but for the team rebounds and turnovers, each side's roster note and the
// league game's records.
TEST(HeadToHeadProcessesTest, AScheduledGameAndAGameWithTheGuestAtHomePlayToTheSameBoxScore) {
  const struct {
    const char* name;
    QStringList host, guest;
  } cases[] = {{"scheduled, guest visitor", {"scheduled"}, {}},
               {"exhibition, guest home, substitutions", {"guesthome", "subs"}, {"subs"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempFolder root;
    const PeerRun run = RunPeers(root.path(), c.host, c.guest);
    ASSERT_TRUE(run.ended) << "host:\n" << run.hostOut << "guest:\n" << run.guestOut;
    EXPECT_EQ(run.hostCode, 0) << run.hostOut;
    EXPECT_EQ(run.guestCode, 0) << run.guestOut;
    for (const std::string* out : {&run.hostOut, &run.guestOut}) {
      EXPECT_EQ(PeerLine(*out, "COURT"), "10") << *out;
      EXPECT_EQ(out->find("Invalid Lineup!"), std::string::npos) << *out;
    }
    if (c.host.contains("subs")) {
      EXPECT_GT(std::stoi("0" + PeerLine(run.hostOut, "SUBS")), 0) << run.hostOut;
      EXPECT_GT(std::stoi("0" + PeerLine(run.guestOut, "SUBS")), 0) << run.guestOut;
      // Every point the host booked counts for the five of each side on court when it was scored, but
      // a tip-in, which counts for no plus-minus: the visitor's players' plus-minus sums to five times
      // the margin without the tip-ins, the home side's to its opposite.
      int visitor = 0, home = 0, sumVisitor = 0, sumHome = 0, tipsVisitor = 0, tipsHome = 0;
      std::string tipins;
      std::istringstream(PeerLine(run.hostOut, "SCORE")) >> visitor >> home;
      std::istringstream(PeerLine(run.hostOut, "PLUSMINUS")) >> sumVisitor >> sumHome >> tipins >>
          tipsVisitor >> tipsHome;
      ASSERT_EQ(tipins, "TIPINS") << run.hostOut;
      const int margin = visitor - home - 2 * tipsVisitor + 2 * tipsHome;
      EXPECT_EQ(sumVisitor, 5 * margin) << run.hostOut;
      EXPECT_EQ(sumHome, -5 * margin) << run.hostOut;
    }
    const std::string score = PeerLine(run.hostOut, "SCORE");
    ASSERT_FALSE(score.empty()) << run.hostOut;
    EXPECT_EQ(PeerLine(run.guestOut, "SCORE"), score) << run.guestOut;
    const std::vector<std::string> local{"Team Rebounds", "Team Turnovers", "*"};
    const std::string hostBox = PeerFileText(base::JoinPath(run.hostHome, "box.txt"));
    ASSERT_NE(hostBox.find("Chicago"), std::string::npos) << hostBox;
    EXPECT_EQ(WithoutLines(PeerFileText(base::JoinPath(run.guestHome, "box.txt")), local),
              WithoutLines(WithoutRecords(hostBox), local));
  }
}

// The first game after both programs started on a fresh install: each user installs the season package
// the first start offers and sets his preferences in the game preferences window outside a game (which
// leaves two computer coaches unwatched, the game to run without display); the host plays the day's
// scheduled game of Dallas at Philadelphia from the auto-play window, the guest coaching the visitor.
// The guest presents each play on its screen and tells the host so: the game goes on past the opening
// tip to its final buzzer, with the same score on both sides.
TEST(HeadToHeadProcessesTest, TheFirstGameOfAFreshInstallPlaysPastTheOpeningTip) {
  testsupport::TempFolder root;
  const PeerRun run = RunPeers(root.path(), {"fresh", "scheduled"}, {"fresh"});
  ASSERT_TRUE(run.ended) << "host:\n" << run.hostOut << "guest:\n" << run.guestOut;
  EXPECT_TRUE(HasPeerLine(run.hostOut, "SCHEDULED Dallas at Philadelphia")) << run.hostOut;
  EXPECT_EQ(run.hostCode, 0) << run.hostOut;
  EXPECT_EQ(run.guestCode, 0) << run.guestOut;
  EXPECT_EQ(PeerLine(run.guestOut, "COURT"), "10") << run.guestOut;
  const std::string score = PeerLine(run.hostOut, "SCORE");
  ASSERT_FALSE(score.empty()) << run.hostOut;
  EXPECT_EQ(PeerLine(run.guestOut, "SCORE"), score) << run.guestOut;
}

// The host's league marks the visitor's last player inactive: the host counts 12 active players of
// Chicago under a limit of 12, and so does the guest, whose own league holds 13 active: neither asks
// about Chicago, while the host's user is still asked about Denver's 13.
TEST(HeadToHeadProcessesTest, BothSidesCountTheRosterTheHostSentAlike) {
  testsupport::TempFolder root;
  const PeerRun run = RunPeers(root.path(), {"minutes=3", "inactive"}, {"minutes=3"});
  ASSERT_TRUE(run.ended) << "host:\n" << run.hostOut << "guest:\n" << run.guestOut;
  EXPECT_EQ(run.guestCode, 0) << run.guestOut;
  EXPECT_TRUE(HasPeerLine(run.hostOut, "MESSAGE Denver is 1 player over the roster limit! Allow?"))
      << run.hostOut;
  EXPECT_EQ(run.guestOut.find("over the roster limit"), std::string::npos) << run.guestOut;
  EXPECT_EQ(run.hostOut.find("Chicago is"), std::string::npos) << run.hostOut;
}

// One user ends the game in progress (closes his game screen and confirms) while the other waits for
// him: before the tip-off, where the host waits for the guest's "Continue", or in the middle of the
// first period. The one left is shown no message and not left waiting: the host goes on coaching both
// sides with the commands on offer painted for him, and plays the game to its end; the guest's screen,
// whose game ran on the host, closes.
TEST(HeadToHeadProcessesTest, WhenOneSideEndsTheGameTheOtherIsNotLeftWaiting) {
  struct Case {
    const char* hostLeave;
    const char* guestLeave;
  };
  for (const Case& c : {Case{"", "tip"}, Case{"", "mid"}, Case{"mid", ""}}) {
    SCOPED_TRACE(std::string("host ") + c.hostLeave + ", guest " + c.guestLeave);
    testsupport::TempFolder root;
    auto options = [](const char* leave) { return *leave ? QStringList{leave} : QStringList{}; };
    const PeerRun run = RunPeers(root.path(), options(c.hostLeave), options(c.guestLeave));
    ASSERT_TRUE(run.ended) << "host:\n" << run.hostOut << "guest:\n" << run.guestOut;
    EXPECT_TRUE(run.normal);
    EXPECT_EQ(run.hostCode, 0) << run.hostOut;
    EXPECT_EQ(run.guestCode, 0) << run.guestOut;
    const bool hostLeft = std::string(c.hostLeave) != "";
    const std::string& leaver = hostLeft ? run.hostOut : run.guestOut;
    const std::string& left = hostLeft ? run.guestOut : run.hostOut;
    EXPECT_TRUE(HasPeerLine(leaver, "LEFT")) << leaver;
    EXPECT_EQ(left.find("MESSAGE The connection"), std::string::npos) << left;
    if (hostLeft) {
      EXPECT_TRUE(HasPeerLine(left, "ALONE")) << left;
      EXPECT_EQ(PeerLine(left, "SCORE"), "") << left;
    } else {
      EXPECT_NE(PeerLine(left, "OFFERED").find("background-color: #00ff00;"), std::string::npos) << left;
      EXPECT_NE(PeerLine(left, "SCORE"), "") << left;
    }
  }
}

}  // namespace
