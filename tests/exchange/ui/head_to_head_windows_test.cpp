#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPointer>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/paths.h"
#include "engine/flow/game_tools.h"
#include "exchange/internet/game_start.h"
#include "exchange/internet/message_framing.h"
#include "exchange/ui/zqinternet.h"
#include "gamescreen/ui/zqgamesetup.h"
#include "program/program.h"
#include "reports/ui/zqstatreport.h"
#include "shell/ui/main_menu_bar.h"
#include "support/fixture_league.h"
#include "support/window_checks.h"

namespace {

using base::Ix;
using window_checks::Find;

// Runs the event loop until `done` holds; false when it still does not after a few seconds.
bool RunUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 5000) return false;
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

// Runs the event loop for a moment, for bytes already sent to arrive.
void Settle() {
  QEventLoop loop;
  QTimer::singleShot(100, &loop, &QEventLoop::quit);
  loop.exec();
}

QString Text(const QWidget& w, const char* label) { return Find<QLabel>(w, label)->text(); }

// A connection that keeps what is sent through it.
class KeptMessages : public HeadToHeadLink {
 public:
  void Send(std::string_view message) override { sent.emplace_back(message); }
  void Close() override {}
  std::vector<std::string> sent;
};

// Clicks the control `name` of the modal window that the next step of the test opens.
void ClickInNextModal(const char* name) {
  QTimer::singleShot(0, [name] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    Find<QPushButton>(*modal, name)->click();
  });
}

class HeadToHeadWindowsTest : public fixture_league::FixtureLeagueTest {
 protected:
  HeadToHeadWindowsTest() {
    const std::string league = base::JoinPath(root.path(), "Client League");
    std::filesystem::create_directories(league);
    fixture_league::OpenFixtureLeague(q, OwnProgramFolder("Client Program"), league, 3, 4);
    hostBar = new ui::MainMenuBar(p, &hostMain);
    clientBar = new ui::MainMenuBar(q, &clientMain);
  }
  bool ClientMenusEnabled() const {
    for (const char* menu : {"PLAYGAME", "ReportsMenu", "ORGANIZEMENU", "UTILITIESMENU"})
      if (!clientBar->entry(menu)->isEnabled()) return false;
    return true;
  }

  Program q;  // the client's program, on its own copy of the league
  QWidget hostMain, clientMain;
  ui::MainMenuBar* hostBar = nullptr;
  ui::MainMenuBar* clientBar = nullptr;
};

TEST_F(HeadToHeadWindowsTest, EachWindowOpensFromTheInternetMenu) {
  ASSERT_TRUE(hostBar->runCommand("HOSTGAMESESSION"));
  auto* host = hostMain.findChild<ui::ZQINTERNEThost*>();
  ASSERT_NE(host, nullptr);
  EXPECT_TRUE(host->isVisible());
  EXPECT_EQ(host->windowTitle(), "Waiting For Incoming Call...");
  EXPECT_FALSE(Find<QPushButton>(*host, "ACCEPTCommand")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(*host, "DECLINECommand")->isEnabled());
  EXPECT_EQ(Find<QPushButton>(*host, "ACCEPTCommand")->text(), "&Accept Call");
  EXPECT_GT(window_checks::ColoursDrawn(*host), 3);

  ASSERT_TRUE(clientBar->runCommand("JOINGAMESESSION"));
  auto* client = clientMain.findChild<ui::ZQINTERNETclient*>();
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->windowTitle(), "Join Internet Game Session");
  EXPECT_EQ(Text(*client, "MESSAGELABEL"), "Enter IP address of host computer and select connect.");
  EXPECT_TRUE(Find<QPushButton>(*client, "CONNECTCommand")->isEnabled());
  EXPECT_EQ(Find<QPushButton>(*client, "CancelCommand")->text(), "&Cancel");
  EXPECT_GT(window_checks::ColoursDrawn(*client), 3);
  Find<QPushButton>(*client, "CancelCommand")->click();
  EXPECT_FALSE(client->isVisible());
}

TEST_F(HeadToHeadWindowsTest, ACallIsAnnouncedBeforeAnythingIsReadAndADeclinedCallStaysOpenAndWaiting) {
  ui::ZQINTERNEThost host(p, hostBar, &hostMain, 0);
  const quint16 port = host.ListeningPort();
  ASSERT_GT(port, 0);
  QTcpSocket caller;
  caller.connectToHost(QHostAddress::LocalHost, port);
  std::string chat = "BOS>early";
  chat.resize(40, ' ');
  ASSERT_TRUE(RunUntil([&] { return caller.state() == QAbstractSocket::ConnectedState; }));
  caller.write(QByteArray::fromStdString(ZQINTERNET::FrameMessage("CHAT", chat)));
  ASSERT_TRUE(RunUntil([&] { return Find<QPushButton>(host, "ACCEPTCommand")->isEnabled(); }));
  EXPECT_TRUE(host.isVisible());
  EXPECT_EQ(Text(host, "MESSAGELABEL"), "Call has arrived, accept or decline?");
  // The window's one line of text is its status line.
  for (const QLabel* label : host.findChildren<QLabel*>()) {
    if (label->objectName() != "MESSAGELABEL") {
      EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
    }
  }
  Settle();
  EXPECT_TRUE(p.session.screen.ChatList.empty());
  EXPECT_EQ(caller.bytesAvailable(), 0);

  // Declined: nothing is sent and the call stays open; a second caller is not taken meanwhile.
  Find<QPushButton>(host, "DECLINECommand")->click();
  EXPECT_FALSE(host.isVisible());
  EXPECT_FALSE(p.exchange.NetHostSide);
  QTcpSocket second;
  second.connectToHost(QHostAddress::LocalHost, port);
  Settle();
  EXPECT_EQ(caller.state(), QAbstractSocket::ConnectedState);
  EXPECT_EQ(caller.bytesAvailable(), 0);
  EXPECT_NE(second.state(), QAbstractSocket::ConnectedState);
  EXPECT_TRUE(p.session.screen.ChatList.empty());

  // Shown again, the window still offers the waiting call; accepted, it reads what the caller sent.
  host.show();
  EXPECT_EQ(Text(host, "MESSAGELABEL"), "Call has arrived, accept or decline?");
  Find<QPushButton>(host, "ACCEPTCommand")->click();
  EXPECT_TRUE(p.exchange.NetHostSide);
  ASSERT_TRUE(RunUntil([&] { return caller.bytesAvailable() >= 20; }));
  EXPECT_EQ(caller.read(20).toStdString(), ZQINTERNET::FrameMessage("CALLACCEPTED"));
  EXPECT_EQ(p.session.screen.ChatList.size(), 1u);
}

TEST_F(HeadToHeadWindowsTest, AHostWindowThatGoesWhileACallWaitsHangsTheCallUp) {
  auto host = std::make_unique<ui::ZQINTERNEThost>(p, hostBar, &hostMain, 0);
  QTcpSocket caller;
  caller.connectToHost(QHostAddress::LocalHost, host->ListeningPort());
  ASSERT_TRUE(RunUntil([&] { return Find<QPushButton>(*host, "ACCEPTCommand")->isEnabled(); }));
  host.reset();
  ASSERT_TRUE(RunUntil([&] { return caller.state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_FALSE(p.exchange.NetHostSide);
}

// The end of a call that the host had not yet answered ends it on the caller's side too: the values of
// the connection are reset and the client window is discarded.
TEST_F(HeadToHeadWindowsTest, ACallThatEndsBeforeItIsAnsweredDiscardsTheClientWindow) {
  auto host = std::make_unique<ui::ZQINTERNEThost>(p, hostBar, &hostMain, 0);
  QPointer<ui::ZQINTERNETclient> client =
      new ui::ZQINTERNETclient(q, clientBar, &clientMain, host->ListeningPort());
  client->show();
  q.session.flow.ScheduledGame = 1;
  Find<QLineEdit>(*client, "IPText")->setText("127.0.0.1");
  Find<QPushButton>(*client, "CONNECTCommand")->click();
  ASSERT_TRUE(RunUntil([&] { return Find<QPushButton>(*host, "ACCEPTCommand")->isEnabled(); }));
  EXPECT_EQ(Text(*client, "MESSAGELABEL"), "Locating host computer...");
  host.reset();
  EXPECT_TRUE(RunUntil([&] { return client.isNull(); }));
  EXPECT_FALSE(q.exchange.NetClientSide);
  EXPECT_EQ(q.session.flow.ScheduledGame, 0);
  delete client.data();
}

// The host listens on the network addresses of its computer too: a caller elsewhere reaches it as it
// opens.
TEST_F(HeadToHeadWindowsTest, ACallerFromTheNetworkReachesTheHostAsItOpens) {
  QHostAddress network;
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) network = address;
  }
  if (network.isNull()) GTEST_SKIP() << "this computer has no network address";
  ui::ZQINTERNEThost host(p, hostBar, &hostMain, 0);
  ASSERT_GT(host.ListeningPort(), 0);
  QTcpSocket caller;
  caller.connectToHost(network, host.ListeningPort());
  ASSERT_TRUE(RunUntil([&] { return Find<QPushButton>(host, "ACCEPTCommand")->isEnabled(); }));
  EXPECT_EQ(Text(host, "MESSAGELABEL"), "Call has arrived, accept or decline?");
}

// The host's address may be typed as its name: the client calls the computer the name gives.
TEST_F(HeadToHeadWindowsTest, TheClientCallsAHostGivenByItsName) {
  ui::ZQINTERNEThost host(p, hostBar, &hostMain, 0);
  ASSERT_GT(host.ListeningPort(), 0);
  ui::ZQINTERNETclient client(q, clientBar, &clientMain, host.ListeningPort());
  client.show();
  Find<QLineEdit>(client, "IPText")->setText("  localhost ");
  Find<QPushButton>(client, "CONNECTCommand")->click();
  EXPECT_EQ(Text(client, "MESSAGELABEL"), "Locating host computer...");
  EXPECT_FALSE(Find<QPushButton>(client, "CONNECTCommand")->isEnabled());
  ASSERT_TRUE(RunUntil([&] { return Find<QPushButton>(host, "ACCEPTCommand")->isEnabled(); }));
  EXPECT_EQ(Text(host, "MESSAGELABEL"), "Call has arrived, accept or decline?");
}

TEST_F(HeadToHeadWindowsTest, HostAndClientOnThisComputerExchangeTheGameStartAndTheClientGetsItsLeagueBack) {
  auto* line = new QLabel(&clientMain);  // the main window's connection line
  line->setObjectName("WinsockLabel");
  QPointer<ui::ZQINTERNEThost> host = new ui::ZQINTERNEThost(p, hostBar, &hostMain, 0);
  ASSERT_GT(host->ListeningPort(), 0);
  QPointer<ui::ZQINTERNETclient> client =
      new ui::ZQINTERNETclient(q, clientBar, &clientMain, host->ListeningPort());
  client->show();
  Find<QLineEdit>(*client, "IPText")->setText(" 127.0.0.1 ");
  Find<QPushButton>(*client, "CONNECTCommand")->click();
  EXPECT_EQ(Text(*client, "MESSAGELABEL"), "Locating host computer...");
  EXPECT_FALSE(Find<QPushButton>(*client, "CONNECTCommand")->isEnabled());
  ASSERT_TRUE(RunUntil([&] { return Find<QPushButton>(*host, "ACCEPTCommand")->isEnabled(); }));
  EXPECT_EQ(Text(*client, "MESSAGELABEL"), "Locating host computer...");

  // The host's main window shows its connection line at its next activation, not at the acceptance.
  int hostLineShown = 0;
  QObject::connect(hostBar, &ui::MainMenuBar::connectionClosed, [&hostLineShown] { ++hostLineShown; });
  Find<QPushButton>(*host, "ACCEPTCommand")->click();
  EXPECT_TRUE(p.exchange.NetHostSide);
  EXPECT_FALSE(host->isVisible());
  EXPECT_EQ(hostLineShown, 0);
  ASSERT_TRUE(RunUntil([&] { return q.exchange.NetClientSide; }));
  EXPECT_EQ(Text(*client, "MESSAGELABEL"), "Call Accepted!");
  EXPECT_FALSE(client->isVisible());
  EXPECT_FALSE(ClientMenusEnabled());
  EXPECT_EQ(line->text(), QString("Connected To Internet Opponent"));

  // The host's user gives the visitor to the opponent; the game start follows.
  ui::ZQINTCHOOSETEAM choose(p, &hostMain);
  choose.show();
  EXPECT_EQ(choose.windowTitle(), "Choose Team For Internet Opponent");
  EXPECT_EQ(Find<QPushButton>(choose, "TeamCommand_1")->text(),
            QString::fromStdString("Opponent coach " + teamOf(Side::Visitor).City.trimmed()));
  Find<QPushButton>(choose, "TeamCommand_1")->click();
  EXPECT_EQ(p.session.flow.NetHostTeam, Side::Home);
  const int visitor = p.teamSlots.SlotTeam[Side::Visitor];
  const std::int16_t filedWins = teamOf(Side::Visitor).Wins;
  teamOf(Side::Visitor).Wins = static_cast<std::int16_t>(filedWins + 17);  // in the host's memory only
  ui::ZQSTATREPORT viewer(q, &clientMain);
  viewer.show();
  ZQINTSENDDATA::SendGameStart(p);
  ASSERT_TRUE(RunUntil([&] {
    return std::memcmp(&q.teamSlots.GamePlans[Ix(visitor)], &p.teamSlots.GamePlans[Ix(visitor)],
                       sizeof(GamePlanRecord)) == 0 &&
           q.teamSlots.SlotTeam[Side::Visitor] == visitor;
  }));
  EXPECT_EQ(q.session.flow.NetHostTeam, Side::Visitor);
  EXPECT_EQ(q.session.flow.NetOpponentSide, Side::Visitor);
  EXPECT_EQ(q.session.flow.NetLocalSide, Side::Home);
  EXPECT_EQ(q.league.Teams[Ix(visitor)].Wins, filedWins + 17);
  EXPECT_FALSE(viewer.isVisible());  // the report viewer gave way to the game
  for (Side side : kSides)
    EXPECT_EQ(std::memcmp(&q.teamSlots.Player(side, 1), &p.teamSlots.Player(side, 1), sizeof(PlayerRecord)),
              0);

  // The host disconnects: its window stays; the client's connection ends and its league comes back;
  // its menus and its connection line stay as they are.
  ASSERT_TRUE(hostBar->runCommand("InternetDisconnect"));
  EXPECT_FALSE(p.exchange.NetHostSide);  // the host's next activation shows no connection line
  ASSERT_TRUE(RunUntil([&] { return !q.exchange.NetClientSide && client.isNull(); }));
  Settle();
  ASSERT_FALSE(host.isNull());
  // Shown again and closed by the user, it goes: the next host window listens afresh.
  host->show();
  host->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(host.isNull());
  EXPECT_FALSE(ClientMenusEnabled());
  EXPECT_EQ(line->text(), QString("Connected To Internet Opponent"));
  EXPECT_EQ(q.session.flow.NetHostTeam, std::nullopt);
  EXPECT_EQ(q.session.flow.NetOpponentSide, std::nullopt);
  EXPECT_EQ(q.league.Teams[Ix(visitor)].Wins, filedWins);
  EXPECT_EQ(q.headToHead, nullptr);
  EXPECT_EQ(p.headToHead, nullptr);
}

TEST_F(HeadToHeadWindowsTest, TheHostsPreferencesAskForTheOpponentsSideAndThenSendTheFourStartMessages) {
  p.folders.ProgramFolder = base::JoinPath(root.path(), "program");
  std::filesystem::create_directories(p.folders.ProgramFolder);
  ZQGAMETOOLS::NewGameSession(p);
  p.session.flags.GameInProgress = true;
  p.exchange.NetHostSide = true;
  KeptMessages link;
  p.headToHead = &link;
  ui::ZQGAMEsetup window(p);
  window.show();

  // Cancelled: nothing goes, and the preferences stay open.
  ClickInNextModal("Command1");
  window.Command1->click();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(link.sent.empty());
  EXPECT_EQ(p.session.flow.NetOpponentSide, std::nullopt);

  ClickInNextModal("TeamCommand_1");
  window.Command1->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(p.session.flow.NetHostTeam, Side::Home);
  const struct {
    const char* code;
    std::size_t length;
  } kStart[] = {
      {"GAMEDATA", 1020}, {"TEAMGAMEDATA", 3020}, {"PLAYERGAMEDATA", 90020}, {"TEAMCOACHDATA", 30020}};
  ASSERT_EQ(link.sent.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(ZQINTERNET::FindMessage(link.sent[i].substr(0, 20)), ZQINTERNET::FindMessage(kStart[i].code));
    EXPECT_EQ(link.sent[i].size(), kStart[i].length);
  }
  EXPECT_EQ(link.sent[0][20 + 4], 1);  // the opponent coaches the visitor
  p.headToHead = nullptr;
}

}  // namespace
