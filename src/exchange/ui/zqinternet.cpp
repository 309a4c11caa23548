#include "exchange/ui/zqinternet.h"

#include <QAbstractSocket>
#include <QApplication>
#include <QHideEvent>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <string>

#include "exchange/internet/game_start.h"
#include "exchange/ui/internet_host_send.h"
#include "gamescreen/ui/game_screen_window.h"
#include "platform/wait_cursor.h"
#include "postgame/ui/zqgamedone.h"
#include "program/program.h"
#include "reports/ui/zqstatreport.h"
#include "shell/command_names.h"
#include "shell/ui/command_registry.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

constexpr ::ZQMAINMENU::CommandName kConnectionMenus[] = {
    ::ZQMAINMENU::menu::PLAYGAME, ::ZQMAINMENU::menu::ReportsMenu, ::ZQMAINMENU::menu::ORGANIZEMENU,
    ::ZQMAINMENU::menu::UTILITIESMENU};

// The client's acceptance: the four menus are disabled and the main window's connection line reads
// "Connected To Internet Opponent", repainted at once. The end of the connection leaves both as they are.
void ShowCallAccepted(CommandHost* host) {
  if (host == nullptr) return;
  for (::ZQMAINMENU::CommandName menu : kConnectionMenus) host->setEntryEnabled(menu, false);
  QLabel* line = host->owner() != nullptr ? host->owner()->findChild<QLabel*>("WinsockLabel") : nullptr;
  if (line == nullptr) return;
  line->setText("Connected To Internet Opponent");
  line->setVisible(true);
  line->repaint();
}

QLabel* NewInternetLabel(QWidget* parent, const char* name, const QRect& at) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setGeometry(at);
  return label;
}

QPushButton* NewInternetButton(QWidget* parent, const char* name, const QString& caption, const QRect& at) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(at);
  return button;
}

}  // namespace

// The TCP socket under a connection. It keeps no more than the largest message in its own buffer: the
// connection reads no more than completes the message at the head.
class SocketConnection final : public ZQINTERNET::ByteChannel, public ZQINTERNET::ConnectionEvents {
 public:
  SocketConnection(Program& p, ZQINTERNET::Role role, QTcpSocket* socket, QObject* context)
      : socket_(socket), context_(context), connection_(p, role, *this, *this) {
    socket_->setReadBufferSize(static_cast<qint64>(ZQINTERNET::kLargestMessage));
    // Each arrival is read from the event loop rather than inside the socket's signal, which the socket
    // does not raise again while a slot of it runs: a handler that waits for the peer's answer (a play's
    // acknowledgement) yields, and the answer's arrival then runs a nested receive loop.
    QObject::connect(
        socket_, &QTcpSocket::readyRead, context,
        [this, alive = alive_] {
          if (*alive) connection_.DataArrived();
        },
        Qt::QueuedConnection);
    QObject::connect(socket_, &QTcpSocket::disconnected, context, [this] {
      if (connection_.open()) {
        connection_.PeerClosed();
      } else if (closedHere) {
        closedHere();
      }
    });
  }
  // The socket is closed without a word to the windows, and goes when the event loop next runs.
  ~SocketConnection() override {
    *alive_ = false;
    if (socket_ == nullptr) return;
    QObject::disconnect(socket_, nullptr, context_, nullptr);
    connection_.Close();
    socket_->deleteLater();
  }

  ZQINTERNET::Connection& connection() { return connection_; }

  std::size_t Available() const override {
    return socket_ == nullptr ? 0 : static_cast<std::size_t>(socket_->bytesAvailable());
  }
  std::string Read(std::size_t most) override {
    if (socket_ == nullptr) return {};
    const QByteArray bytes = socket_->read(static_cast<qint64>(most));
    return bytes.toStdString();
  }
  void Write(std::string_view bytes) override {
    if (socket_ != nullptr && socket_->state() == QAbstractSocket::ConnectedState)
      socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  void Close() override {
    if (socket_ == nullptr) return;
    socket_->flush();
    socket_->disconnectFromHost();
  }

  void CallAccepted(Program& p) override {
    if (callAccepted) callAccepted(p);
  }
  void ChatShown(Program& p) override { p.presentation->RefreshGameScreen(p); }
  // The report viewer and the game-finished window give way to the new game (a modal one returns).
  void HideGameWindows(Program&) override {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() &&
          (qobject_cast<ZQSTATREPORT*>(window) != nullptr || qobject_cast<ZQGAMEDONE*>(window) != nullptr))
        window->hide();
    }
  }
  void ShowGameScreen(Program& p) override {
    if (showGameScreen) showGameScreen(p);
  }
  void GameDone(Program& p) override {
    if (gameDone) gameDone(p);
  }
  void Ended(Program& p) override {
    if (ended) ended(p);
  }
  void Disconnecting(Program& p) override {
    if (disconnecting) disconnecting(p);
  }

  std::function<void(Program&)> callAccepted, showGameScreen, gameDone, ended, disconnecting;
  // The socket closed after this side ended the connection (Disconnect, the end of a game).
  std::function<void()> closedHere;

 private:
  QPointer<QTcpSocket> socket_;
  QObject* context_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  ZQINTERNET::Connection connection_;
};

// --- The host.

ZQINTERNEThost::ZQINTERNEThost(Program& p, CommandHost* host, QWidget* parent, std::uint16_t port)
    : QDialog(parent), p_(p), host_(host), port_(port) {
  setObjectName("ZQINTERNEThost");
  setWindowTitle("Incoming Call!");
  setFixedSize(420, 230);
  MESSAGELABEL = NewInternetLabel(this, "MESSAGELABEL", QRect(10, 46, 400, 40));
  ACCEPTCommand = NewInternetButton(this, "ACCEPTCommand", "&Accept Call", QRect(10, 180, 190, 36));
  DECLINECommand = NewInternetButton(this, "DECLINECommand", "&Decline Call", QRect(220, 180, 190, 36));
  SERVERsock = new QTcpServer(this);
  connect(SERVERsock, &QTcpServer::newConnection, this, [this] { ConnectionRequest(); });
  connect(ACCEPTCommand, &QPushButton::clicked, this, [this] { AcceptCall(); });
  connect(DECLINECommand, &QPushButton::clicked, this, [this] { DeclineCall(); });
  SetWindowTexture(*this, p_);
  TakeOwnerIcon(*this);

  setWindowTitle("Waiting For Incoming Call...");
  MESSAGELABEL->setText("Waiting For Incoming Call...");
  ACCEPTCommand->setEnabled(false);
  DECLINECommand->setEnabled(false);
  Listen();
}

// A call still waiting for an answer is hung up on, without a word to the window that is going.
ZQINTERNEThost::~ZQINTERNEThost() {
  if (caller_ == nullptr) return;
  caller_->disconnect(this);
  caller_->abort();
}

std::uint16_t ZQINTERNEThost::ListeningPort() const {
  return SERVERsock->isListening() ? SERVERsock->serverPort() : 0;
}

void ZQINTERNEThost::Listen() {
  SERVERsock->close();
  if (connection_ != nullptr) return;  // a connection is open: no further call is taken
  if (!SERVERsock->listen(QHostAddress::AnyIPv4, port_)) {
    MESSAGELABEL->setText("Port " + QString::number(port_) +
                          " can not be opened: " + SERVERsock->errorString());
  } else {
    MESSAGELABEL->setText("Waiting For Incoming Call...");
  }
}

// A call: while another is waiting for an answer or a connection is open it is refused at once;
// otherwise nothing is read from it or sent to it until the user answers.
void ZQINTERNEThost::ConnectionRequest() {
  while (QTcpSocket* socket = SERVERsock->nextPendingConnection()) {
    if (caller_ != nullptr || connection_ != nullptr || p_.exchange.NetHostSide) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    caller_ = socket;
    socket->setParent(this);
    socket->setReadBufferSize(static_cast<qint64>(ZQINTERNET::kLargestMessage));
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      if (caller_ != socket) return;
      caller_ = nullptr;
      socket->deleteLater();
      ACCEPTCommand->setEnabled(false);
      DECLINECommand->setEnabled(false);
      MESSAGELABEL->setText("Waiting For Incoming Call...");
    });
    ACCEPTCommand->setEnabled(true);
    DECLINECommand->setEnabled(true);
    MESSAGELABEL->setText("Call has arrived, accept or decline?");
    show();
    QApplication::beep();
    QApplication::beep();
  }
}

void ZQINTERNEThost::AcceptCall() {
  if (caller_ == nullptr) return;
  QTcpSocket* socket = caller_;
  caller_ = nullptr;
  socket->disconnect(this);
  SERVERsock->close();
  connection_ = std::make_unique<SocketConnection>(p_, ZQINTERNET::Role::Host, socket, this);
  connection_->ended = [this](Program&) { deleteLater(); };
  connection_->closedHere = [this] { deleteLater(); };
  // Disconnect closes the connection and the window stays.
  connection_->disconnecting = [this](Program&) { connection_->closedHere = nullptr; };
  connection_->connection().Attach();
  p_.exchange.NetHostSide = true;
  p_.exchange.NetClientSide = false;
  connection_->connection().Send(ZQINTERNET::FrameMessage("CALLACCEPTED"));
  ACCEPTCommand->setEnabled(false);
  DECLINECommand->setEnabled(false);
  hide();
  // Whatever the caller sent before the answer is read now.
  if (connection_->Available() > 0) connection_->connection().DataArrived();
}

// Decline: the window goes out of sight and nothing is sent; the call stays open and waiting, so that
// the caller keeps waiting until its user cancels, and the call may still be accepted when the window
// is shown again.
void ZQINTERNEThost::DeclineCall() { hide(); }

// The window kept after Disconnect goes when the user closes it, so that the next "Host Game Session"
// listens afresh.
void ZQINTERNEThost::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  if (connection_ != nullptr && !connection_->connection().open()) deleteLater();
}

// --- The client.

ZQINTERNETclient::ZQINTERNETclient(Program& p, CommandHost* host, QWidget* parent, std::uint16_t port)
    : QDialog(parent), p_(p), host_(host), port_(port) {
  setObjectName("ZQINTERNETclient");
  setWindowTitle("Join Internet Game Session");
  setFixedSize(420, 200);
  IPText = new QLineEdit(this);
  IPText->setObjectName("IPText");
  IPText->setGeometry(10, 10, 400, 26);
  MESSAGELABEL = NewInternetLabel(this, "MESSAGELABEL", QRect(10, 46, 400, 60));
  CONNECTCommand = NewInternetButton(this, "CONNECTCommand", "&Connect", QRect(10, 150, 190, 36));
  CancelCommand = NewInternetButton(this, "CancelCommand", "&Cancel", QRect(220, 150, 190, 36));
  connect(CONNECTCommand, &QPushButton::clicked, this, [this] { Connect(); });
  connect(CancelCommand, &QPushButton::clicked, this, [this] { Cancel(); });
  SetWindowTexture(*this, p_);
}

ZQINTERNETclient::~ZQINTERNETclient() = default;

void ZQINTERNETclient::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  if (connection_ != nullptr) return;
  CONNECTCommand->setEnabled(true);
  IPText->clear();
  MESSAGELABEL->setText("Enter IP address of host computer and select connect.");
}

void ZQINTERNETclient::Connect() {
  // An address or a computer's name, which the socket looks up.
  const QString address = IPText->text().trimmed().toUpper();
  connection_.reset();
  auto* socket = new QTcpSocket(this);
  connection_ = std::make_unique<SocketConnection>(p_, ZQINTERNET::Role::Client, socket, this);
  connection_->callAccepted = [this](Program&) {
    MESSAGELABEL->setText("Call Accepted!");
    ShowCallAccepted(host_);
    hide();
  };
  // The game screen and the game-finished window are modal: each is shown once this arrival's
  // messages are handled.
  connection_->showGameScreen = [this](Program& p) {
    QTimer::singleShot(0, this, [&p, owner = parentWidget()] {
      // A connection that ended meanwhile took the game with it.
      if (p.exchange.NetClientSide) ZQGAMESCREEN::ShowFor(p, owner);
    });
  };
  connection_->gameDone = [this](Program& p) {
    p.presentation->HideGameScreen(p);
    QTimer::singleShot(0, this, [&p, owner = parentWidget()] {
      ZQGAMEDONE::ShowFor(p, owner);
      ZQINTERNET::FinishClientGame(p);
    });
  };
  // The end of the connection discards the window, accepted or not (a later command makes it anew).
  connection_->ended = [this](Program&) { deleteLater(); };
  connection_->closedHere = [this] { deleteLater(); };
  // A host that does not answer in time: the call is given up and may be made again.
  auto* wait = new QTimer(socket);
  wait->setSingleShot(true);
  connect(wait, &QTimer::timeout, this, [this, socket] {
    if (socket->state() != QAbstractSocket::ConnectedState) GiveUpCall("The host computer did not answer.");
  });
  connect(socket, &QTcpSocket::connected, this, [this, wait] {
    wait->stop();
    connection_->connection().Attach();
  });
  connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket, wait](QAbstractSocket::SocketError) {
    if (!wait->isActive()) return;  // the call was made: its end is the connection's
    wait->stop();
    QTimer::singleShot(0, this, [this] { GiveUpCall("The host computer did not answer."); });
  });
  socket->connectToHost(address, port_);
  wait->start(kConnectWaitMs);
  CONNECTCommand->setEnabled(false);
  MESSAGELABEL->setText("Locating host computer...");
}

void ZQINTERNETclient::GiveUpCall(const QString& why) {
  connection_.reset();
  CONNECTCommand->setEnabled(true);
  MESSAGELABEL->setText(why);
}

void ZQINTERNETclient::Cancel() {
  connection_.reset();
  hide();
}

// --- The choice of the opponent's side.

ZQINTCHOOSETEAM::ZQINTCHOOSETEAM(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQINTCHOOSETEAM");
  setWindowTitle("Choose Team For Internet Opponent");
  setFixedSize(420, 200);
  Label1 = NewInternetLabel(this, "Label1", QRect(10, 10, 400, 24));
  Label1->setText(" Choose team for internet opponent");
  for (Side side : kSides) {
    TeamCommand[static_cast<std::size_t>(side)] =
        NewInternetButton(this, side == Side::Visitor ? "TeamCommand_1" : "TeamCommand_2", "",
                          QRect(10, 44 * SideNumber(side), 400, 36));
    connect(TeamCommand[static_cast<std::size_t>(side)], &QPushButton::clicked, this, [this, side] {
      ::ZQINTCHOOSETEAM::TeamCommand_Click(p_, side);
      accept();
    });
  }
  Command1 = NewInternetButton(this, "Command1", "&Cancel", QRect(220, 150, 190, 36));
  connect(Command1, &QPushButton::clicked, this, [this] { reject(); });
  SetWindowTexture(*this, p_);
}

void ZQINTCHOOSETEAM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  const std::array<std::string, 3> captions = ::ZQINTCHOOSETEAM::Form_Activate(p_);
  for (Side side : kSides)
    TeamCommand[static_cast<std::size_t>(side)]->setText(
        QString::fromStdString(captions[static_cast<std::size_t>(side)]));
}

::ZQGAMEsetup::HostSend InternetHostSend(QWidget* owner) {
  ::ZQGAMEsetup::HostSend send;
  send.chooseOpponentSide = [owner](Program& p) {
    ZQINTCHOOSETEAM window(p, owner);
    window.exec();
  };
  send.sendGame = [](Program& p) {
    platform::WaitCursor hourglass;
    ZQINTSENDDATA::SendGameStart(p);
  };
  return send;
}

}  // namespace ui
