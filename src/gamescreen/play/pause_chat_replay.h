// The game screen's pause button, the chat of an internet game and the replay frame.
#pragma once

#include <string>

struct Program;

namespace ZQGAMESCREEN {

// The Start/Pause/Continue button: "Pause" holds the game ("Continue" on green), "Continue" releases
// it (hidden, "Pause"), "Start" releases a watched computer game (hidden, no caption).
void PauseCommand_Click(Program& p);

// Adds a line to the chat list, which keeps its newest lines (GameScreenModel::kChatLines).
void AddChatLine(Program& p, std::string line);

// "Send": lists the chat line (the team abbreviation of this computer's side, ">" and the text without
// trailing blanks) and, in an internet game, sends it. Returns the 60-character message ("CHAT"
// padded to 20, the line padded or cut to 40).
std::string SendCommand_Click(Program& p, const std::string& text);
void HideCommand_Click(Program& p);
// The chat panel's "Clear".
void ClearCommand_Click(Program& p);

// "Replay": the replay frame over the play-by-play area, in twips.
struct ReplayLayout {
  int FrameLeft = 0, FrameTop = 0, FrameWidth = 0, FrameHeight = 0;
  int ListLeft = 0, ListTop = 0, ListWidth = 0, ListHeight = 0;
  int HideLeft = 0, HideTop = 0;
  int SelectedEntry = -1;  // the newest entry of the list, -1 = none
};
ReplayLayout ReplayCommand_Click(Program& p, int pbpWidth, int pbpHeight, int hideWidth, int hideHeight,
                                 int replayEntries);
void HideReplayCommand_Click(Program& p);

}  // namespace ZQGAMESCREEN
