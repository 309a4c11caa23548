// The star-player pop-up after a milestone play: the player's name and photo in his team's colours and
// the milestone line, its saved position, and its close by Ok or by itself after the preferences'
// pause, counted in one-second ticks that the window's timer drives.
#pragma once

#include <cstdint>
#include <string>

struct Program;

namespace ZqStarPlayer {

// "Click": the pop-up closes only by its Ok button.
inline constexpr int kCloseByClick = 11;

// Whether the play presentation opens the pop-up: a pause set (1 or more), a human-coached side, and a
// milestone player and side.
bool ShouldOpen(const Program& p);

struct StarPlayerView {
  std::string Caption;  // the window's caption and NameLabel
  std::int32_t NameForeColor = 0, NameBackColor = 0;
  std::string Text;  // TextLabel: a carriage return and the milestone line
  std::int32_t TextForeColor = 0, TextBackColor = 0;
  std::int32_t ShapeBorderColor = 0, ShapeFillColor = 0;
  std::string Photo;         // StarPlayerImage's file; empty = no photo
  int GenericPosition = 0;   // with no photo, or one that does not load: the generic picture of
                             // position 1..5; 0 = none
  double Left = 0, Top = 0;  // the window's place (twips)
  bool OkEnabled = true;
  bool PleaseWaitVisible = false;
};

// The pop-up's close count: each activation starts it again.
class PopupTimer {
 public:
  void Start() { ticks_ = 0; }
  // One timer tick while the pop-up shows; true when the pop-up closes now.
  bool Tick(int pause) {
    if (pause == kCloseByClick) return false;
    ++ticks_;
    return ticks_ >= pause;
  }
  int PopupTicks() const { return ticks_; }

 private:
  int ticks_ = 0;
};

// The activation: the view of the milestone in MilestonePlayer and MilestoneSide (the line is stored
// back trimmed), placed at the saved position, which falls back to 0 where the window of `width` by
// `height` would pass the screen's edge.
StarPlayerView Activate(Program& p, double width, double height, double screenWidth, double screenHeight);

// Ok or the timer: the window's place is saved in the settings file. Nothing is sent to the host: a
// host skips codes it does not know, and the pop-up's close is no message of the protocol.
void ClickOkButton(Program& p, double left, double top);

// The close box: refused (the window beeps) in an internet game.
bool MayCloseByCloseBox(const Program& p);

}  // namespace ZqStarPlayer
