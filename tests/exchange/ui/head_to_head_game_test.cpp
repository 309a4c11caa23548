// A whole head-to-head game on this computer: the host's game screen runs the game, the client's user
// clicks its calls on its own game screen, over TCP on 127.0.0.1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "base/index.h"
#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "engine/flow/game_tools.h"
#include "exchange/internet/game_start.h"
#include "exchange/ui/zqinternet.h"
#include "gamescreen/ui/game_screen_window.h"
#include "postgame/ui/zqgamedone.h"
#include "program/program.h"
#include "shell/ui/main_menu_bar.h"
#include "support/fixture_league.h"
#include "support/peer_box_text.h"
#include "support/window_checks.h"

namespace {

using base::Ix;
using window_checks::Find;

// Runs the event loop until `done` holds; false when it still does not after `ms`.
bool NetGameRunUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QEventLoop loop;
    QTimer::singleShot(2, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

std::string NetGameFileText(const std::string& path) {
  std::ifstream in(base::ExistingPath(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Clicks `button` from the event loop (a click may run the game on for a while), when it is on offer.
void ClickSoon(QPushButton* button, bool& pending) {
  if (pending || button == nullptr || !button->isEnabled() || !button->isVisible()) return;
  pending = true;
  QTimer::singleShot(0, button, [button, &pending] {
    pending = false;
    if (button->isEnabled()) button->click();
  });
}

class HeadToHeadGameTest : public fixture_league::FixtureLeagueTest {
 protected:
  HeadToHeadGameTest() {
    const std::string league = base::JoinPath(root.path(), "Client League");
    std::filesystem::create_directories(league);
    fixture_league::OpenFixtureLeague(q, testsupport::DataDir(), league);
    for (Program* r : {&p, &q}) {
      r->prompts = std::make_unique<base::ScriptedPrompts>();
      const std::string program = base::JoinPath(root.path(), r == &p ? "Host Program" : "Client Program");
      std::filesystem::create_directories(program);
      r->folders.ProgramFolder = program;
      r->settings.QXsetup.CourtSize = 0;
      r->settings.QXsetup.NotablesPause = 0;
      r->settings.QXsetup.NarratorOn = 0;
      r->settings.QXsetup.SoundEffects = 0;
      // Short games: two periods of one minute.
      r->league.LeagueRules.MinutesPerPeriod = 1;
      r->league.LeagueRules.PeriodsPerGame = 2;
    }
    hostBar = new ui::MainMenuBar(p, &hostMain);
    clientBar = new ui::MainMenuBar(q, &clientMain);
  }

  Program q;  // the client's program, on its own copy of the league
  QWidget hostMain, clientMain;
  ui::MainMenuBar* hostBar = nullptr;
  ui::MainMenuBar* clientBar = nullptr;
};

TEST_F(HeadToHeadGameTest, TheClientClicksItsCallsThroughAWholeGameAndBothBoxScoresMatch) {
  // The call, accepted.
  auto* host = new ui::ZQINTERNEThost(p, hostBar, &hostMain, 0);
  ASSERT_GT(host->ListeningPort(), 0);
  QPointer<ui::ZQINTERNETclient> client =
      new ui::ZQINTERNETclient(q, clientBar, &clientMain, host->ListeningPort());
  client->show();
  Find<QLineEdit>(*client, "IPText")->setText("127.0.0.1");
  Find<QPushButton>(*client, "CONNECTCommand")->click();
  ASSERT_TRUE(NetGameRunUntil([&] { return Find<QPushButton>(*host, "ACCEPTCommand")->isEnabled(); }, 5000));
  Find<QPushButton>(*host, "ACCEPTCommand")->click();
  ASSERT_TRUE(NetGameRunUntil([&] { return q.exchange.NetClientSide; }, 5000));

  // The host's game: the computer coaches the home side, the opponent the visitor.
  GameState& g = p.session.game;
  p.session.flags.GameType = GameType::Exhibition;
  g.Controllers = {Controller::Human, Controller::Computer};
  ZQGAMETOOLS::SetupGame(p);
  ui::ZQINTCHOOSETEAM choose(p, &hostMain);
  choose.show();
  Find<QPushButton>(choose, "TeamCommand_1")->click();
  ASSERT_EQ(p.session.flow.NetHostTeam, Side::Home);
  ZQINTSENDDATA::SendGameStart(p);
  ASSERT_TRUE(NetGameRunUntil([&] { return q.session.flow.NetHostTeam == Side::Visitor; }, 5000));

  ui::ZQGAMESCREEN hostScreen(p, &hostMain);
  hostScreen.SetPacingScale(0.02);  // its waits for the guest still last a moment
  hostScreen.ShowGameDone = [](Program&, QWidget*) {};
  std::set<int> clientCallPeriods;  // the periods in which the client's user made a call
  bool hostPending = false, clientPending = false, boxesCompared = false;
  QPointer<ui::ZQGAMESCREEN> clientScreen;
  // The users: the host's starts the game once the opponent is ready; the client's answers each of
  // its decisions with the first command offered.
  QTimer users;
  QObject::connect(&users, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* done = qobject_cast<ui::ZQGAMEDONE*>(w); done != nullptr && done->isVisible()) {
        if (!boxesCompared) {
          boxesCompared = true;
          for (Side side : kSides) EXPECT_EQ(q.session.game.Score[side], g.Score[side]) << SideNumber(side);
          // Each side's box score text, as its own computer wrote it at the end of the game.
          const std::string hostBox = NetGameFileText(base::JoinPath(p.folders.LeagueFolder, "VLT.txt"));
          const std::string clientBox = NetGameFileText(base::JoinPath(q.folders.LeagueFolder, "VLT.txt"));
          EXPECT_NE(hostBox.find(" DNP "), std::string::npos);
          EXPECT_EQ(peer_box_text::WithoutTeamCounts(clientBox), peer_box_text::WithoutTeamCounts(hostBox));
        }
        done->close();
      }
      auto* screen = qobject_cast<ui::ZQGAMESCREEN*>(w);
      if (screen != nullptr && screen != &hostScreen && screen->isVisible() && clientScreen.isNull()) {
        clientScreen = screen;
        screen->SetPacingScale(0);
      }
    }
    if (!g.GameOver && !p.session.flow.GameUnderway && g.DecidingSide == Side::Home)
      ClickSoon(hostScreen.ContinueCommand, hostPending);
    if (clientScreen.isNull() || q.session.game.DecidingSide != Side::Visitor) return;
    for (QPushButton* b : {clientScreen->ContinueCommand, clientScreen->FreeThrowCommand,
                           clientScreen->ComputerCommand, clientScreen->DefenseShape}) {
      if (b->isEnabled() && b->isVisible()) {
        if (!clientPending) clientCallPeriods.insert(q.session.game.Period);
        ClickSoon(b, clientPending);
        break;
      }
    }
  });
  users.start(5);
  QTimer::singleShot(0, &hostScreen, [&] { ZQGAMETOOLS::StartGame(p); });
  QTimer::singleShot(20000, &hostScreen, [&] {
    if (!clientScreen.isNull()) clientScreen->close();
    hostScreen.close();
  });  // a stuck game fails below
  hostScreen.ShowModal();
  ASSERT_TRUE(NetGameRunUntil([&] { return boxesCompared && !q.session.game.GameOver; }, 5000));
  users.stop();
  EXPECT_TRUE(g.GameOver);
  // The client's user made calls in every period the game had, overtime included.
  std::set<int> periods;
  for (int period = 1; period <= g.Period; ++period) periods.insert(period);
  EXPECT_GE(g.Period, 2);
  EXPECT_EQ(clientCallPeriods, periods);
  EXPECT_GT(g.Score[Side::Visitor] + g.Score[Side::Home], 0);
}

// The guest's screen opens on the host's first prompt: titled as the host's screen is, with the teams'
// names and records, and showing the host's prompt line; at each later decision of the guest's user
// it shows the prompt line the host's screen shows.
TEST_F(HeadToHeadGameTest, TheGuestsScreenShowsTheHostsTitleAndPrompts) {
  auto* host = new ui::ZQINTERNEThost(p, hostBar, &hostMain, 0);
  QPointer<ui::ZQINTERNETclient> client =
      new ui::ZQINTERNETclient(q, clientBar, &clientMain, host->ListeningPort());
  client->show();
  Find<QLineEdit>(*client, "IPText")->setText("127.0.0.1");
  Find<QPushButton>(*client, "CONNECTCommand")->click();
  ASSERT_TRUE(NetGameRunUntil([&] { return Find<QPushButton>(*host, "ACCEPTCommand")->isEnabled(); }, 5000));
  Find<QPushButton>(*host, "ACCEPTCommand")->click();
  ASSERT_TRUE(NetGameRunUntil([&] { return q.exchange.NetClientSide; }, 5000));

  GameState& g = p.session.game;
  p.session.flags.GameType = GameType::Exhibition;
  g.Controllers = {Controller::Human, Controller::Computer};
  g.CurrentMonthOrder = 3;
  g.CurrentDay = 5;
  g.CurrentYear = 2019;
  teamOf(Side::Visitor).Wins = 1;
  teamOf(Side::Visitor).Losses = 3;
  teamOf(Side::Home).Wins = 4;
  ZQGAMETOOLS::SetupGame(p);
  ui::ZQINTCHOOSETEAM choose(p, &hostMain);
  choose.show();
  Find<QPushButton>(choose, "TeamCommand_1")->click();
  ZQINTSENDDATA::SendGameStart(p);
  ASSERT_TRUE(NetGameRunUntil([&] { return q.session.flow.NetHostTeam == Side::Visitor; }, 5000));

  ui::ZQGAMESCREEN hostScreen(p, &hostMain);
  hostScreen.SetPacingScale(0.02);
  hostScreen.ShowGameDone = [](Program&, QWidget*) {};
  QPointer<ui::ZQGAMESCREEN> clientScreen;
  bool hostPending = false, clientPending = false;
  int promptsCompared = 0;
  QTimer users;
  QObject::connect(&users, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* done = qobject_cast<ui::ZQGAMEDONE*>(w); done != nullptr && done->isVisible()) done->close();
      auto* screen = qobject_cast<ui::ZQGAMESCREEN*>(w);
      if (screen == nullptr || screen == &hostScreen || !screen->isVisible() || !clientScreen.isNull())
        continue;
      clientScreen = screen;
      screen->SetPacingScale(0);
      // As it first shows.
      const std::string title = screen->windowTitle().toStdString();
      EXPECT_EQ(title, hostScreen.windowTitle().toStdString());
      for (Side side : kSides) EXPECT_NE(title.find(teamOf(side).City.trimmed()), std::string::npos) << title;
      EXPECT_NE(title.find(" (1-3) vs "), std::string::npos) << title;
      EXPECT_EQ(screen->PlayLabel->text().toStdString(), hostScreen.PlayLabel->text().toStdString());
      EXPECT_NE(screen->PlayLabel->text().toStdString().find(" Press 'Continue' When Ready."),
                std::string::npos);
    }
    if (!g.GameOver && !p.session.flow.GameUnderway && g.DecidingSide == Side::Home)
      ClickSoon(hostScreen.ContinueCommand, hostPending);
    if (clientScreen.isNull() || q.session.game.DecidingSide != Side::Visitor || clientPending) return;
    for (QPushButton* b : {clientScreen->ContinueCommand, clientScreen->FreeThrowCommand,
                           clientScreen->ComputerCommand, clientScreen->DefenseShape}) {
      if (!b->isEnabled() || !b->isVisible()) continue;
      if (clientScreen->PlayLabel->isVisible()) {
        EXPECT_EQ(clientScreen->PlayLabel->text().toStdString(), hostScreen.PlayLabel->text().toStdString());
        EXPECT_EQ(clientScreen->windowTitle().toStdString(), hostScreen.windowTitle().toStdString());
        ++promptsCompared;
      }
      ClickSoon(b, clientPending);
      break;
    }
  });
  users.start(5);
  QTimer::singleShot(0, &hostScreen, [&] { ZQGAMETOOLS::StartGame(p); });
  QTimer::singleShot(20000, &hostScreen, [&] {
    if (!clientScreen.isNull()) clientScreen->close();
    hostScreen.close();
  });
  hostScreen.ShowModal();
  ASSERT_TRUE(NetGameRunUntil([&] { return !q.session.game.GameOver; }, 5000));
  users.stop();
  EXPECT_TRUE(g.GameOver);
  EXPECT_GE(promptsCompared, 2);
}

}  // namespace
