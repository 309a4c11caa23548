// The auto-play window's now-playing frame: the running computer game's teams, scores, period, clock and
// possession after every play, and the key plays at which the league's rules hold the game. Here only the
// decisions and texts: the window paints the frame and holds the game in a nested event loop until the
// driver's buttons or the count-down release it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "program/side.h"

struct Program;

namespace ZqNowPlayingFrame {

// The clock after the play, from tenths of a second left: "11:05", "1:00"; under a minute "05.3" with
// tenths shown, else ":05" (a clock with tenths left but no whole second shows ":01").
std::string ClockText(std::int32_t tenths, bool showTenths);

// The logo of a team in the frame: the path to load, or nothing to hide it; std::nullopt keeps the picture
// the image shows (a name that is not of a picture type). A logo shows when its name is one file name of
// at least 6 characters ending in ".JPG", ".BMP", ".GIF", ".WMF" or "JPEG" and its file in the logo folder
// holds at least 50 bytes.
std::optional<std::string> FrameLogo(const Program& p, int team);

struct NowPlayingView {
  // The game's first refresh: the window clears the play-by-play list, colours the team and score labels,
  // shows the logos and the frame, and disables Continue, Join and Exit.
  bool FirstRefresh = false;
  std::array<std::int32_t, 3> TeamBackColor{};  // by side 1..2
  std::array<std::int32_t, 3> TeamForeColor{};
  std::array<std::optional<std::string>, 3> Logo{};  // FrameLogo of each side (first refresh only)
  // The team label texts; from the fourth period on the labels keep what they show (nullopt).
  std::array<std::optional<std::string>, 3> TeamText{};
  std::array<std::string, 3> ScoreText{};
  std::string QuarterText;
  std::string ClockText;
  Side MarkerSide = Side::Visitor;  // the possession marker stands beside this side's team label
};

// The frame refresh after a play (the first of a game sets NowPlayingFrameReady).
NowPlayingView DisplayNowPlaying(Program& p);

struct KeyPlayCheck {
  bool Checked = false;                 // false: the game screen is shown and nothing changed
  std::optional<NowPlayingView> Frame;  // the refresh, when checked
  bool Hold = false;                    // the game holds at this play
  std::string CountdownText;            // ":05" when the hold counts down; "" = until a button
  bool GameEnded = false;               // the hold ends the game: Join, Next and Exit stay disabled
  bool ExitClosed = false;              // Exit stays disabled too: the game is over or ends on the play
};

// The check after each play of a computer game shown in the frame: refreshes the frame and decides whether
// the play holds the game (the league rules' key plays, "Next", the teams chosen for holds, "Finish").
// It reads and sets the driver's run flags (p.autoplay): the hold, the count-down, "Next" and "Finish";
// the count-down itself is ticked by the driver (ZQAUTOPLAY::NowPlayingTimer_Timer).
KeyPlayCheck CheckKeyPlayPause(Program& p, bool gameScreenVisible);

}  // namespace ZqNowPlayingFrame
