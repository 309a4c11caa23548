// The game screen's layout for its size and its three display settings (court size, court column,
// play-box side): the regions (scoreboard, court, play box, play-by-play box, tab panel, the two box
// grids, the bench screen) and the controls inside them, in twips relative to their containers.
#pragma once

#include <array>

#include "gamescreen/display/display_geometry.h"

struct Program;

namespace ZQGAMESCREEN {

using ZqGameDisplay::Rect;

// The window's size and the current sizes of the controls the layout reads but does not set.
struct LayoutInput {
  double Width = 0, Height = 0;  // the window
  bool WindowVisible = false;
  Rect PlayPicture{0, 0, 8828, 3690};
  double PbpWidth = 5595, TabWidth = 3195;
  Rect Bench{0, 0, 8790, 6060};  // DeadBallBenchPicture
  double OffenseFrameHeight = 2625;
  Rect Ovg{0, 945, 0, 975};  // OvgImage: its left, top and height (its width follows)
  double PauseWidth = 1500, BenchCommandHeight = 420;
  double TimeLabel2Top = 0, TimeLabel2Height = 330;
  double ShotClockLabel2Width = 525, CustomPlayerPictureWidth = 7035;
  Rect DeadballLabel{0, 0, 3975, 0};
  double ZoomWidth = 2130, ZoomHeight = 240;
  std::array<double, 3> ScoreLabelLeft{0, 1035, 4230}, ScoreLabelTop{0, 0, 0};  // by side
  double PlayerLabelLeft = 810, PlayerLabelWidth = 7410;
  Rect Court;  // CourtPicture before this layout, kept where a size comes out negative
  // The places before this layout of the scoreboard, the play-by-play box and the tab panel, kept where
  // a court-column or play-box setting of another value than 0 or 1 places nothing.
  Rect ScoreBoard;
  double PbpLeft = 0, TabLeft = 0;
  std::array<Rect, 3> GameGrid{};  // by side, before this layout
};

// The twelve play buttons, in the order of the layout's table: upper row Shoot, Drive, Pass, Continue,
// Defense, Box; lower row Fastbreak, FreeThrow, Computer, Replay, Timeout, Pbp.
enum PlayButton {
  kShoot,
  kDrive,
  kPass,
  kContinue,
  kDefense,
  kBox,
  kFastbreak,
  kFreeThrow,
  kComputer,
  kReplay,
  kTimeout,
  kPbp,
  kPlayButtons
};

struct LayoutResult {
  Rect ScoreBoardPicture;
  std::array<Rect, 3> ScoreLabel{}, PointsLabel{}, ThirdColorShape{};  // by side
  int ScoreFontSize = 0, ShotclockFontSize = 0;
  double ShotclockLabelHeight = 0;
  Rect CourtPicture, CourtImage;
  bool CourtVisible = false;
  Rect PlayPicture, PbpPicture, GamescreenTab;
  std::array<Rect, 3> GameGrid{};  // by side
  Rect OvgImage, DeadballLabel, PauseCommand, OffenseFrame, DefenseFrame, CustomPlayerPicture,
      ShotClockLabel2, PlayerLabel, DefCallLabel, PlayLabel, BenchCommand;
  Rect ZoomLabel, Ball;  // ZOOMLabel and ZqBall, in the court
  std::array<Rect, kPlayButtons> Buttons{};
  Rect DeadBallBenchPicture;  // placed after the bench screen procedure ran
};

// Lays the screen out and sets GameFontSize, ScoreboardHeight and ScoreboardWidth. The window then
// runs the scoreboard (with the court and scoreboard in place) and the bench screen procedure, and
// places the bench screen as the result says.
LayoutResult CourtLayout(Program& p, const LayoutInput& in);

// The bench screen's place over the court once the bench screen procedure has sized it.
Rect PlaceBenchScreen(const Rect& court, const Rect& bench, int courtSize);

// The play buttons of a play box `width` by `height`, placed by the layout's table.
std::array<Rect, kPlayButtons> PlayButtons(double width, double height);

}  // namespace ZQGAMESCREEN
