#include "exchange/internet/message_framing.h"

#include <algorithm>
#include <stdexcept>

namespace ZQINTERNET {

namespace {

constexpr MessageKind kMessages[] = {
    {"CALLACCEPTED", 0, Direction::HostToClient},
    {"CHAT", 40, Direction::Either},
    {"GAMEDATA", 1000, Direction::HostToClient, 1000},
    {"TEAMGAMEDATA", 3000, Direction::HostToClient, 1500},
    {"TEAMCOACHDATA", 30000, Direction::HostToClient, 15000},
    {"PLAYERGAMEDATA", 90000, Direction::HostToClient, 1500},
    {"STRATEGY", 530, Direction::Either, 530},
    {"PLAYBYPLAY", 7000, Direction::HostToClient, 7000},
    {"UPDATE", 2700, Direction::HostToClient, 2700},
    {"PLAYBOX", 1500, Direction::HostToClient, 1500},
    {"LINEUP", 100, Direction::HostToClient, 100},
    {"GAMEDONE", 0, Direction::HostToClient},
    {"PLAYCALL", 101, Direction::ClientToHost, 101},
    {"ROTATION", 3500, Direction::ClientToHost, 3500},
    {"CLIENT-LINEUP", 1000, Direction::ClientToHost, 1000},
    {"CLIENT-RECEIVED-PBP", 0, Direction::ClientToHost},
    {"CLIENT-VIEWED-PBP", 0, Direction::ClientToHost},
    {"CLIENT-DONE-STARPLAY", 0, Direction::ClientToHost},
};

std::string_view WithoutTrailingBlanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

const MessageKind* FindMessage(std::string_view code) {
  code = WithoutTrailingBlanks(code);
  for (const MessageKind& kind : kMessages) {
    if (code == kind.Code) return &kind;
  }
  return nullptr;
}

bool Receives(Role role, const MessageKind& kind) {
  if (kind.Sent == Direction::Either) return true;
  return role == Role::Host ? kind.Sent == Direction::ClientToHost : kind.Sent == Direction::HostToClient;
}

std::string FrameMessage(std::string_view code, std::string_view payload) {
  const MessageKind* kind = FindMessage(code);
  if (kind == nullptr) throw std::invalid_argument("no message has the code " + std::string(code));
  if (payload.size() != kind->PayloadLength)
    throw std::invalid_argument(std::string(kind->Code) + " carries " + std::to_string(kind->PayloadLength) +
                                " bytes, not " + std::to_string(payload.size()));
  std::string out(kind->Code);
  out.resize(kCodeLength, ' ');
  out.append(payload);
  return out;
}

std::size_t MessageReader::Wanted() const {
  if (failed_) return 0;
  if (kind_ == nullptr) return kCodeLength - buffer_.size();
  return kCodeLength + kind_->PayloadLength - buffer_.size();
}

std::size_t MessageReader::Feed(std::string_view bytes) {
  std::size_t taken = 0;
  while (taken < bytes.size() && Wanted() > 0) {
    const std::size_t n = std::min(Wanted(), bytes.size() - taken);
    buffer_.append(bytes.substr(taken, n));
    taken += n;
    if (kind_ == nullptr && buffer_.size() == kCodeLength) {
      kind_ = FindMessage(buffer_);
      if (kind_ == nullptr || !Receives(role_, *kind_)) {
        kind_ = nullptr;
        failed_ = true;
      }
    }
  }
  return taken;
}

std::optional<Message> MessageReader::Take() {
  if (failed_ || kind_ == nullptr || buffer_.size() != kCodeLength + kind_->PayloadLength)
    return std::nullopt;
  Message message{kind_, buffer_.substr(kCodeLength)};
  buffer_.clear();
  kind_ = nullptr;
  return message;
}

}  // namespace ZQINTERNET
