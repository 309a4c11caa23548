// One side of a head-to-head connection, without sockets: the receive loop that cuts the arriving
// bytes into whole messages and hands each to its handler, the sending of whole messages, and the end
// of the connection. The windows put a TCP socket under it as its ByteChannel; tests put buffers.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "exchange/internet/message_framing.h"
#include "program/head_to_head_link.h"
#include "program/presentation.h"

struct Program;

namespace ZQINTERNET {

// The bytes of the connection.
class ByteChannel {
 public:
  virtual ~ByteChannel() = default;
  virtual std::size_t Available() const = 0;
  // Up to `most` of the bytes that arrived, removed from the channel.
  virtual std::string Read(std::size_t most) = 0;
  virtual void Write(std::string_view bytes) = 0;
  virtual void Close() = 0;
};

// What the connection asks of the windows around it (every call has a no-op default).
class ConnectionEvents {
 public:
  virtual ~ConnectionEvents() = default;
  // Client: the host accepted the call (NetClientSide is set).
  virtual void CallAccepted(Program&) {}
  // Client: a new game arrives; the report viewer and the game-finished window give way.
  virtual void HideGameWindows(Program&) {}
  // Chat lines of one arrival were added to the game screen's chat list.
  virtual void ChatShown(Program&) {}
  // Client: the first play box of a game arrived; the game screen is to be shown.
  virtual void ShowGameScreen(Program&) {}
  // Client: the game is over and its box score text written; the game screen is to be hidden and the
  // game-finished window shown, after which FinishClientGame runs.
  virtual void GameDone(Program&) {}
  // The connection ended (the values of the connection are reset).
  virtual void Ended(Program&) {}
  // The user's Disconnect is closing the connection on this side.
  virtual void Disconnecting(Program&) {}
};

// The messages of the plays (calls, rotation and lineups, strategy, the play, the update, the play
// box): handed to their receivers; false ends the connection. A play received by the client is
// acknowledged with "CLIENT-RECEIVED-PBP" and then presented.
bool HandPlayMessage(Program& p, Role role, const Message& message);

// The sends of the game: each goes out whole through the open connection, nothing while none is open.
// A message without payload ("GAMEDONE", "CLIENT-VIEWED-PBP", ...).
void SendCode(Program& p, std::string_view code);
// A whole message already framed ("CHAT").
void SendFramed(Program& p, std::string_view message);
// A play message with the payload its builder gives now (nothing when it gives none).
void SendPlayMessage(Program& p, std::string_view code);
// The end of the game, on the host: the final state ("UPDATE"), then "GAMEDONE"; the guest then writes
// the finished game's box score.
void SendGameDone(Program& p);

// The sends of a game's presentation, to the peer of the open connection: the same whether the game
// screen is shown or not, for the host's game start sends its first lineups and prompt before its
// screen opens, and the guest's screen opens on that prompt.
template <class Base>
class SendsToPeer : public Base {
 public:
  void SendUpdate(Program& p) override { SendPlayMessage(p, "UPDATE"); }
  void SendPlayBox(Program& p) override { SendPlayMessage(p, "PLAYBOX"); }
  void SendGameDone(Program& p) override { ZQINTERNET::SendGameDone(p); }
  void SendPlayCall(Program& p) override { SendPlayMessage(p, "PLAYCALL"); }
  void SendStrategy(Program& p) override { SendPlayMessage(p, "STRATEGY"); }
  void SendLineup(Program& p) override { SendPlayMessage(p, "LINEUP"); }
  void SendClientLineup(Program& p) override { SendPlayMessage(p, "CLIENT-LINEUP"); }
  void SendChat(Program& p, const std::string& message) override { SendFramed(p, message); }
};

// The chat line of a "CHAT" payload: its last 40 characters without leading and trailing blanks.
std::string ChatLineOf(std::string_view payload);

// The end of a connection on this computer: the values of the connection are reset and a scheduled
// game is no longer one.
void ResetConnectionValues(Program& p);
// After a head-to-head game or connection the client opens its own league's rules and teams again,
// which the host's game had replaced in memory (errors are told to the user).
void ReloadOwnLeague(Program& p);
// The client, once its game-finished window has closed: the game is no longer under way or over, and
// its own league is back.
void FinishClientGame(Program& p);

class Connection final : public HeadToHeadLink {
 public:
  Connection(Program& p, Role role, ByteChannel& channel, ConnectionEvents& events);
  ~Connection() override;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  Role role() const { return role_; }
  bool open() const { return open_; }
  // The program sends through this connection from here on.
  void Attach();

  void Send(std::string_view message) override;
  // Ends the connection from this side: the channel is closed and nothing is sent or read after.
  void Close() override;
  // Close at the user's Disconnect: the windows hear of it first.
  void Disconnect() override;

  // The receive loop of one arrival: whole messages, in order, each to its handler. A message that is
  // not complete waits for the next arrival; an unknown code, a payload its handler refuses and an
  // exception out of its handling end the connection. A handler may yield, so that further arrivals
  // run nested loops.
  void DataArrived();
  // The peer closed the connection: the values of the connection are reset, the game screen reacts and
  // its user is told (once accepted), the client's league is opened again and the windows told, once.
  void PeerClosed();

 private:
  bool Handle(const Message& message);
  void EndOfArrival(const std::string& lastCode);
  void End();

  Program& p_;
  Role role_;
  ByteChannel& channel_;
  ConnectionEvents& events_;
  MessageReader reader_;
  bool open_ = true;
  bool ended_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ZQINTERNET
