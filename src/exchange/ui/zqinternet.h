// The windows of head-to-head play: the host's "Incoming Call!" window, which listens on every address
// of this computer and shows who calls before anything is read or sent; the client's "Join Internet Game
// Session" window, which calls the host; and the host's choice of the side its internet opponent
// coaches. The first two hold the socket and the connection on it for as long as it stays open.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>

#include "exchange/internet/head_to_head.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTcpServer;
class QTcpSocket;
class QTimer;
struct Program;

namespace ui {

class CommandHost;
class SocketConnection;

class ZQINTERNEThost : public QDialog {
  Q_OBJECT
 public:
  // Listens on `port` (0: any free port) of every IPv4 address of this computer, from the start, so
  // that a caller on another computer reaches it.
  ZQINTERNEThost(Program& p, CommandHost* host, QWidget* parent = nullptr,
                 std::uint16_t port = ZQINTERNET::kHeadToHeadPort);
  ~ZQINTERNEThost() override;

  // The port listened on now; 0 when not listening.
  std::uint16_t ListeningPort() const;

  QLabel* MESSAGELABEL = nullptr;
  QPushButton* ACCEPTCommand = nullptr;
  QPushButton* DECLINECommand = nullptr;

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void Listen();
  void ConnectionRequest();
  void AcceptCall();
  void DeclineCall();

  Program& p_;
  CommandHost* host_;
  std::uint16_t port_;
  QTcpServer* SERVERsock = nullptr;
  QPointer<QTcpSocket> caller_;  // a call not yet answered
  std::unique_ptr<SocketConnection> connection_;
};

class ZQINTERNETclient : public QDialog {
  Q_OBJECT
 public:
  ZQINTERNETclient(Program& p, CommandHost* host, QWidget* parent = nullptr,
                   std::uint16_t port = ZQINTERNET::kHeadToHeadPort);
  ~ZQINTERNETclient() override;

  // How long a call waits for the host's computer to answer.
  static constexpr int kConnectWaitMs = 15000;

  QLineEdit* IPText = nullptr;
  QPushButton* CONNECTCommand = nullptr;
  QPushButton* CancelCommand = nullptr;
  QLabel* MESSAGELABEL = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Connect();
  void Cancel();
  // The call did not lead to a connection: it may be made again.
  void GiveUpCall(const QString& why);

  Program& p_;
  CommandHost* host_;
  std::uint16_t port_;
  std::unique_ptr<SocketConnection> connection_;
};

// "Choose Team For Internet Opponent", shown modally on the host before a game is sent.
class ZQINTCHOOSETEAM : public QDialog {
  Q_OBJECT
 public:
  explicit ZQINTCHOOSETEAM(Program& p, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  std::array<QPushButton*, 3> TeamCommand{};  // 1 and 2
  QPushButton* Command1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& p_;
};

}  // namespace ui
