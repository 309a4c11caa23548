// The receivers of the messages of play, by code, with what the receiving side does next.
#include <optional>
#include <string>
#include <string_view>

#include "engine/control/exchange_calls.h"
#include "engine/control/setup_calls.h"
#include "engine/lineups/lineups.h"
#include "exchange/internet/net_messages.h"
#include "gamescreen/play/play_methods.h"
#include "program/program.h"

namespace ZQINTSENDDATA {

std::optional<std::string> BuildPlayPayload(Program& p, std::string_view code) {
  if ((code == "PLAYBOX" || code == "UPDATE") && !SendsPlayState(p)) return std::nullopt;
  if (code == "PLAYBOX") {
    std::string payload = BuildPlayBox(p);
    HideClientFramesOnHost(p);
    return payload;
  }
  if (code == "PLAYBYPLAY") CapPlayLines(p);
  static constexpr struct {
    std::string_view code;
    std::string (*build)(const Program&);
  } kBuilders[] = {{"UPDATE", BuildUpdate},
                   {"PLAYBYPLAY", BuildPlayByPlay},
                   {"STRATEGY", BuildStrategy},
                   {"LINEUP", BuildLineup},
                   {"PLAYCALL", BuildPlayCall},
                   {"ROTATION", BuildRotation},
                   {"CLIENT-LINEUP", BuildClientLineup}};
  for (const auto& b : kBuilders) {
    if (b.code == code) return b.build(p);
  }
  return std::nullopt;
}

}  // namespace ZQINTSENDDATA

namespace ZQINTERNET {

namespace {

// A rotation received at a stoppage: the client's side's lineup is chosen anew, once by its rotation
// grid and once by its own switch, and the host's lineups go back to the client.
void ChooseLineupsAfterRotation(Program& p) {
  if (!p.session.flow.NetOpponentSide) return;
  const Side side = *p.session.flow.NetOpponentSide;
  ZQLOADLINEUPS::SavePreviousLineups(p);
  const int kept = p.session.lineups.UseRotationGrid[side];
  ZQGAMECALLS::SetUseRotationGrid(p, side, 1);
  ZQLOADLINEUPS::SetCourtLineups(p);
  ZQGAMECALLS::SetUseRotationGrid(p, side, kept);
  ZQLOADLINEUPS::SetCourtLineups(p);
  p.presentation->SendLineup(p);
}

}  // namespace

bool HandleMessage(Program& p, Role role, const Message& message) {
  if (message.Kind == nullptr || !Receives(role, *message.Kind)) return false;
  const std::string_view code = message.Kind->Code;
  const std::string_view payload = message.Payload;
  if (code == "PLAYCALL") {
    if (!ZQINTGETDATA::ReceivePlayCall(p, payload)) return false;
    ZQGAMESCREEN::RunRemotePlayCall(p);
    // The call ends by painting the commands on offer; the screen shows them as a click's end does.
    p.presentation->RefreshGameScreen(p);
    return true;
  }
  if (code == "ROTATION") {
    if (!ZQINTGETDATA::ReceiveRotation(p, payload)) return false;
    // The client's side is the one that the next choice of the lineups sets alone, whether this
    // rotation asks for new lineups or not.
    ZQGAMECALLS::SetLineupUpdateSide(p, p.session.flow.NetOpponentSide);
    if (p.session.bench.LineupChangeNow == 1) ChooseLineupsAfterRotation(p);
    return true;
  }
  if (code == "PLAYBOX") return ZQINTGETDATA::ReceivePlayBox(p, payload);
  // The play is stored; the session acknowledges it and presents it.
  if (code == "PLAYBYPLAY") return ZQINTGETDATA::ReceivePlayByPlay(p, payload);
  bool stored = false;
  if (code == "CLIENT-LINEUP") {
    stored = ZQINTGETDATA::ReceiveClientLineup(p, payload);
  } else if (code == "LINEUP") {
    stored = ZQINTGETDATA::ReceiveLineup(p, payload);
  } else if (code == "STRATEGY") {
    stored = ZQINTGETDATA::ReceiveStrategy(p, payload);
  } else if (code == "UPDATE") {
    stored = ZQINTGETDATA::ReceiveUpdate(p, payload);
  } else {
    return false;
  }
  if (stored) p.presentation->RefreshGameScreen(p);
  return stored;
}

}  // namespace ZQINTERNET
