#include "gamescreen/play/pause_chat_replay.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "base/numtext.h"
#include "gamescreen/play/play_common.h"
#include "program/pbp_state.h"

namespace ZQGAMESCREEN {

using namespace play;

void PauseCommand_Click(Program& p) {
  ScreenButton& b = p.session.screen.PauseCommand;
  if (b.Caption == "Pause") {
    b.Caption = "Continue";
    b.BackColor = GameScreenModel::kGreen;
  } else if (b.Caption == "Continue") {
    b.Visible = false;
    b.Caption = "Pause";
  } else if (b.Caption == "Start") {
    b.Visible = false;
    b.Caption.clear();
  }
}

void AddChatLine(Program& p, std::string line) {
  std::vector<std::string>& list = p.session.screen.ChatList;
  // Kept (d): a peer that floods the chat would grow the list without end; it keeps its newest lines.
  if (list.size() >= GameScreenModel::kChatLines)
    list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(GameScreenModel::kChatLines - 1));
  list.push_back(std::move(line));
}

std::string SendCommand_Click(Program& p, const std::string& text) {
  const std::optional<Side> side = p.session.flow.NetHostTeam;
  std::string abbreviation = "   ";
  if (side) abbreviation = coach::TeamOf(p, *side).Abbreviation.str();
  const std::string line = abbreviation + ">" + numtext::RTrim(text);
  AddChatLine(p, line);
  std::string message = "CHAT" + std::string(16, ' ') + line + std::string(40, ' ');
  message.resize(60);
  if (p.exchange.NetHostSide || p.exchange.NetClientSide) p.presentation->SendChat(p, message);
  return message;
}

void HideCommand_Click(Program& p) { p.session.screen.ChatFrameVisible = false; }
void ClearCommand_Click(Program& p) { p.session.screen.ChatList.clear(); }

ReplayLayout ReplayCommand_Click(Program& p, int pbpWidth, int pbpHeight, int hideWidth, int hideHeight,
                                 int replayEntries) {
  ReplayLayout r;
  r.FrameWidth = pbpWidth;
  r.FrameHeight = pbpHeight;
  r.ListLeft = 100;
  r.ListTop = 350;
  r.ListWidth = pbpWidth - 250;
  r.ListHeight = static_cast<int>(pbpHeight - 2.5 * hideHeight);
  r.HideLeft = pbpWidth / 2 - hideWidth / 2 - 150;
  r.HideTop = pbpHeight - hideHeight - 400;
  r.SelectedEntry = replayEntries > 0 ? replayEntries - 1 : -1;
  p.session.screen.ReplayFrameVisible = true;
  for (int k = 1; k <= PbpState::kBoxLabels; ++k) p.pbp.Box[static_cast<std::size_t>(k)].IconVisible = false;
  return r;
}

void HideReplayCommand_Click(Program& p) { p.session.screen.ReplayFrameVisible = false; }

}  // namespace ZQGAMESCREEN
