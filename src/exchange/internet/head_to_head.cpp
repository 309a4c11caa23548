#include "exchange/internet/head_to_head.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "base/paths.h"
#include "base/record_file.h"
#include "engine/control/exchange_calls.h"
#include "engine/control/setup_calls.h"
#include "exchange/internet/game_start.h"
#include "exchange/internet/net_messages.h"
#include "gamescreen/play/pause_chat_replay.h"
#include "gamescreen/screen/screen_commands.h"
#include "postgame/box_tools.h"
#include "program/presentation.h"
#include "program/program.h"
#include "storage/rules_file.h"
#include "storage/team_file.h"

namespace ZQINTERNET {

namespace {

// The record file of the program folder through which the records of a message pass, on both sides.
constexpr const char* kRecordPassageFileName = "TEMPVLT";

// A payload of records on its way out: each record is written into its slot of the file, and the slot
// read back is what is sent.
std::string PassOut(const Program& p, const MessageKind& kind, std::string_view payload) {
  const std::size_t slot = kind.SlotLength;
  std::string out(payload);
  try {
    base::RecordFile temp(base::JoinPath(p.folders.ProgramFolder, kRecordPassageFileName), slot);
    for (std::size_t k = 0; (k + 1) * slot <= payload.size(); ++k) {
      const auto n = static_cast<std::int64_t>(k + 1);
      temp.write(n, payload.data() + k * slot, slot);
      temp.flush();
      temp.read(n, out.data() + k * slot, slot);
    }
  } catch (const base::FileError&) {
    // Kept (a): a file that cannot be written would stop the program; the message goes on as built.
    out.assign(payload);
  }
  return out;
}

// A payload of records that arrived: the file becomes the payload as one line, and its slots are read
// back as the records the receiver takes.
std::string PassIn(const Program& p, const MessageKind& kind, std::string_view payload) {
  const std::size_t slot = kind.SlotLength;
  std::string in(payload);
  try {
    const std::string path = base::JoinPath(p.folders.ProgramFolder, kRecordPassageFileName);
    base::RewriteWholeFile(path, std::string(payload) + "\r\n");
    base::RecordFile temp(path, slot);
    for (std::size_t k = 0; (k + 1) * slot <= payload.size(); ++k)
      temp.read(static_cast<std::int64_t>(k + 1), in.data() + k * slot, slot);
  } catch (const base::FileError&) {
    // Kept (a): a file that cannot be written or read would stop the program; the bytes that arrived go on.
    in.assign(payload);
  }
  return in;
}

}  // namespace

bool HandPlayMessage(Program& p, Role role, const Message& message) {
  if (!HandleMessage(p, role, message)) return false;
  if (std::string_view(message.Kind->Code) == "PLAYBYPLAY") {
    // The client acknowledges the play at once, then presents it; its presentation ends by telling
    // the host that the play was viewed.
    SendCode(p, "CLIENT-RECEIVED-PBP");
    p.presentation->ShowPlayByPlay(p);
  }
  return true;
}

void SendCode(Program& p, std::string_view code) {
  if (p.headToHead != nullptr) p.headToHead->Send(FrameMessage(code));
}

void SendFramed(Program& p, std::string_view message) {
  if (p.headToHead != nullptr) p.headToHead->Send(message);
}

void SendPlayMessage(Program& p, std::string_view code) {
  if (p.headToHead == nullptr) return;
  if (std::optional<std::string> payload = ZQINTSENDDATA::BuildPlayPayload(p, code))
    p.headToHead->Send(FrameMessage(code, *payload));
}

void SendGameDone(Program& p) {
  // Kept (e): the state at the final buzzer goes first; the update after the last play comes behind the
  // game-done message, and the guest's box score would miss that play.
  SendPlayMessage(p, "UPDATE");
  SendCode(p, "GAMEDONE");
}

std::string ChatLineOf(std::string_view payload) {
  if (payload.size() > 40) payload.remove_prefix(payload.size() - 40);
  while (!payload.empty() && payload.front() == ' ') payload.remove_prefix(1);
  while (!payload.empty() && payload.back() == ' ') payload.remove_suffix(1);
  return std::string(payload);
}

void ResetConnectionValues(Program& p) {
  ZQGAMECALLS::ForgetInternetSides(p);
  p.exchange.ClearNetSides();
}

void ReloadOwnLeague(Program& p) {
  try {
    ZQLOAD::LoadRules(p);
    ZQLOAD::LoadAllTeams(p);
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what(), "Ruduvadodu");
  }
}

void FinishClientGame(Program& p) {
  p.session.postgame.GameDoneShown = false;
  ZQGAMECALLS::SetGameUnderway(p, false);
  ZQGAMECALLS::SetGameOver(p, false);
  ReloadOwnLeague(p);
}

Connection::Connection(Program& p, Role role, ByteChannel& channel, ConnectionEvents& events)
    : p_(p), role_(role), channel_(channel), events_(events), reader_(role) {}

Connection::~Connection() {
  *alive_ = false;
  if (p_.headToHead == this) p_.headToHead = nullptr;
}

void Connection::Attach() {
  if (open_) p_.headToHead = this;
}

void Connection::Send(std::string_view message) {
  if (!open_) return;
  const MessageKind* kind = FindMessage(message.substr(0, kCodeLength));
  if (kind == nullptr || kind->SlotLength == 0 || message.size() != kCodeLength + kind->PayloadLength) {
    channel_.Write(message);
    return;
  }
  channel_.Write(std::string(message.substr(0, kCodeLength)) + PassOut(p_, *kind, message.substr(kCodeLength)));
}

void Connection::Close() {
  if (!open_) return;
  open_ = false;
  if (p_.headToHead == this) p_.headToHead = nullptr;
  channel_.Close();
}

void Connection::Disconnect() {
  if (!open_) return;
  events_.Disconnecting(p_);
  Close();
}

void Connection::End() {
  if (ended_) return;
  ended_ = true;
  Close();
  const bool client = role_ == Role::Client && p_.exchange.NetClientSide;
  const bool accepted = role_ == Role::Host ? p_.exchange.NetHostSide : p_.exchange.NetClientSide;
  ResetConnectionValues(p_);
  // The game screen reacts while the host's game is still in memory on the client.
  if (accepted) ZQGAMESCREEN::ConnectionEnded(p_, client);
  if (client) ReloadOwnLeague(p_);
  events_.Ended(p_);
}

void Connection::PeerClosed() { End(); }

void Connection::DataArrived() {
  const std::shared_ptr<bool> alive = alive_;
  std::string lastCode;
  bool chatArrived = false, gameDoneArrived = false;
  while (open_) {
    const std::size_t available = channel_.Available();
    if (available == 0) break;
    const std::size_t wanted = reader_.Wanted();
    reader_.Feed(channel_.Read(std::min(wanted, available)));
    if (reader_.Failed()) {
      End();
      return;
    }
    std::optional<Message> message = reader_.Take();
    if (!message) continue;
    if (message->Kind->SlotLength != 0) message->Payload = PassIn(p_, *message->Kind, message->Payload);
    lastCode = message->Kind->Code;
    bool handled = false;
    try {
      handled = Handle(*message);
    } catch (const std::exception&) {
      // A message that its handling could not carry through (a value that some table has no room for)
      // ends the connection as a refused one does, and never the program.
      handled = false;
    }
    if (!*alive) return;
    if (!handled) {
      End();
      return;
    }
    if (lastCode == "CHAT") chatArrived = true;
    if (lastCode == "GAMEDONE") gameDoneArrived = true;
  }
  // The chat lines of the arrival are shown together.
  if (open_ && chatArrived) events_.ChatShown(p_);
  // Kept (a): the step runs also when the run stopped at an incomplete message; left for a later play box,
  // a first play box awaiting this side's call would never show the screen to make it on.
  // Kept (a): the host's update after the play that ended the game arrives behind its game-done message,
  // and the end of the arrival by its last message alone would never end the guest's game.
  if (open_ && role_ == Role::Client) EndOfArrival(gameDoneArrived ? std::string("GAMEDONE") : lastCode);
}

bool Connection::Handle(const Message& message) {
  const std::string_view code = message.Kind->Code;
  if (code == "CHAT") {
    p_.session.screen.ChatFrameVisible = true;
    ZQGAMESCREEN::AddChatLine(p_, ChatLineOf(message.Payload));
    return true;
  }
  if (role_ == Role::Host) {
    if (code == "CLIENT-RECEIVED-PBP") {
      p_.pbp.NetPbpReceived = 1;
      return true;
    }
    if (code == "CLIENT-VIEWED-PBP") {
      p_.pbp.NetPbpViewed = 1;
      return true;
    }
    if (code == "CLIENT-DONE-STARPLAY") return true;  // the guest closed its star-player pop-up
    return HandPlayMessage(p_, role_, message);
  }
  if (code == "CALLACCEPTED") {
    p_.exchange.NetClientSide = true;
    events_.CallAccepted(p_);
    return true;
  }
  // A game is taken whether or not the acceptance came first: its receiver marks the client's side.
  if (code == "GAMEDATA") {
    events_.HideGameWindows(p_);
    return ZQINTGETDATA::ReceiveGameData(p_, message.Payload);
  }
  if (code == "TEAMGAMEDATA") return ZQINTGETDATA::ReceiveTeamGameData(p_, message.Payload);
  if (code == "PLAYERGAMEDATA") return ZQINTGETDATA::ReceivePlayerGameData(p_, message.Payload);
  if (code == "TEAMCOACHDATA") return ZQINTGETDATA::ReceiveTeamCoachData(p_, message.Payload);
  if (code == "GAMEDONE") return true;
  return HandPlayMessage(p_, role_, message);
}

void Connection::EndOfArrival(const std::string& lastCode) {
  if (lastCode == "PLAYBOX" && !p_.session.flow.GameUnderway) {
    ZQGAMECALLS::SetGameUnderway(p_, true);
    p_.gameStart.GameScreenShown = 1;
    p_.gameStart.WatchedGame = 1;
    events_.ShowGameScreen(p_);
  } else if (lastCode == "GAMEDONE") {
    p_.gameStart.GameScreenShown = 0;
    ZQGAMECALLS::SetGameOver(p_, true);
    ZQBOXTOOLS::WriteBoxScoreText(p_);
    events_.GameDone(p_);
  }
}

}  // namespace ZQINTERNET
