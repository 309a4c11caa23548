// The open head-to-head connection as the rest of the program sees it: whole messages go out through
// it, and any part of the program may end it. The connection windows set Program::headToHead while
// a connection is open and clear it when it ends.
#pragma once

#include <string_view>

class HeadToHeadLink {
 public:
  virtual ~HeadToHeadLink() = default;
  // Sends one whole message, code and payload, in one write.
  virtual void Send(std::string_view message) = 0;
  // Ends the connection on this side.
  virtual void Close() = 0;
  // Ends the connection on this side at the user's Disconnect, after which the host's window stays.
  virtual void Disconnect() { Close(); }
};
