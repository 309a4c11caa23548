// The messages of head-to-head play over TCP: a 20-character code, blank-padded, followed by a payload
// whose length the code alone fixes. The reader cuts the byte stream into whole messages, holding at
// most one message's bytes, and refuses a code this side does not receive.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ZQINTERNET {

inline constexpr int kHeadToHeadPort = 1452;
inline constexpr std::size_t kCodeLength = 20;
// The largest message: "PLAYERGAMEDATA", 60 player records of 1500 bytes behind its code.
inline constexpr std::size_t kLargestMessage = 90020;

enum class Direction { HostToClient, ClientToHost, Either };
enum class Role { Host, Client };

struct MessageKind {
  const char* Code;
  std::size_t PayloadLength;
  Direction Sent;
  // The length of each record's slot of a payload of records; 0 for a message that carries none.
  std::size_t SlotLength = 0;
};

// The kind of `code` (trailing blanks ignored), or null for a code of no message.
const MessageKind* FindMessage(std::string_view code);
// Whether `role` receives messages of `kind`.
bool Receives(Role role, const MessageKind& kind);

// The whole message: the code padded to 20 characters, then the payload, which must have the code's
// length (std::invalid_argument otherwise, and for an unknown code).
std::string FrameMessage(std::string_view code, std::string_view payload = {});

struct Message {
  const MessageKind* Kind = nullptr;
  std::string Payload;
};

class MessageReader {
 public:
  explicit MessageReader(Role role) : role_(role) {}

  // How many more bytes complete the message at the head (its code first): a caller reads no more than
  // this from the socket, so that the reader never holds more than one message.
  std::size_t Wanted() const;
  // Takes in up to Wanted() of the bytes that arrived and gives how many it took. A code this side does
  // not receive fails the reader (it then takes nothing more): the connection must end.
  std::size_t Feed(std::string_view bytes);
  // The message at the head once it is whole (the reader then starts on the next one).
  std::optional<Message> Take();
  bool Failed() const { return failed_; }
  std::size_t Held() const { return buffer_.size(); }

 private:
  Role role_;
  std::string buffer_;
  const MessageKind* kind_ = nullptr;
  bool failed_ = false;
};

}  // namespace ZQINTERNET
