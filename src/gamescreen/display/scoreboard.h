// The scoreboard at the top of the game screen: each side's nickname in its colours, logo, points,
// timeouts and team fouls and bonus, the period, the game clock and the shot clock, and the ball marker
// beside the side with the ball; built from the game state into a view the window draws.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gamescreen/display/display_geometry.h"

struct Program;

namespace ZqGameDisplay {

// The game clock in tenths as the scoreboard shows it: "12:00", "5:01" (a fraction of a second counts
// as a full one unless tenths are displayed), "59.9" / ":59" in the last minute.
std::string ScoreboardClockText(int tenths, bool displayTenths);
// The shot clock in tenths: ":24", ":10", ":09", ":00".
std::string ShotClockText(int tenths);
// The bonus shown under the opponent's points for `fouls` team fouls against the limits: "" (hidden)
// below the first, then " BONUS ", " BONUS+ " past the second, " BONUS++ " past the third.
std::string BonusText(int fouls, int limit1, int limit2, int limit3);

// Sizes the window reports for the scoreboard's controls at the time of the redraw (twips).
struct ScoreboardMeasures {
  double WindowWidth = 0, WindowHeight = 0;
  double PictureWidth = 0, PictureHeight = 0;  // ScoreBoardPicture
  std::array<double, 3> ScoreLabelWidth{};     // by side
  std::array<double, 3> PointsLabelWidth{};    // by side
  std::array<double, 3> PfToLabelWidth{};      // by side
  double PfToLabelHeight = 0;                  // PfToLabel(1)
  std::array<Rect, 3> PreviousTeamImage{};     // the logos' places before this redraw, by side
  double QuarterLabelWidth = 0, TimeLabelWidth = 0, ShotclockLabelWidth = 0;
};

struct ScoreboardSide {
  std::string Name;  // ScoreLabel
  std::int32_t ForeColor = 0, BackColor = 0;
  std::int32_t ThirdColor = 0;  // ThirdColorShape's border
  std::string Points;           // POINTSLabel
  std::string LogoFile;         // TeamImage; empty = hidden
  std::string PfTo;             // PfToLabel
  std::string Bonus;            // BonusLabel; empty = hidden
  Rect ScoreLabel, PointsLabel, TeamImage, PfToLabel, BonusLabel;
};

struct ScoreboardView {
  bool Drawn = false;  // false: the scoreboard keeps its last picture
  bool ZoomLabelShown = false;
  Rect Picture;                                                     // ScoreBoardPicture
  double ScoreFontSize = 0, PointsFontSize = 0, BonusFontSize = 0;  // TIMELabel takes PointsFontSize
  std::array<ScoreboardSide, 3> Side{};
  std::string Clock;  // TIMELabel and TimeLabel2
  std::int32_t ClockColor = 0;
  std::string ShotClock;  // ShotclockLabel; ShotClockLabel2 adds one blank
  std::string ShotClock2;
  std::string Quarter;  // QUARTERLabel
  Rect QuarterLabel, TimeLabel, ShotclockLabel, Ball;
  bool BallVisible = false;       // BasketballShape
  bool JumpBallPictures = false;  // the jump-ball pictures follow the statistics panels
};

// Rebuilds the scoreboard. Returns an undrawn view in fast mode, while a play is being presented and
// (with ZoomLabelShown) while the computer plays ahead. Sets ScoreboardWidth (half court) or
// ScoreboardHeight (full court), stores both teams' logo names and nicknames trimmed, and gives a team
// whose road colours are equal its home colours as road colours.
ScoreboardView UpdateScoreboard(Program& p, const ScoreboardMeasures& m);

// The scoreboard as UpdateScoreboard builds it, in every state of the game: the board that a new
// layout of the screen puts its labels back on while the refresh draws nothing.
ScoreboardView ScoreboardFor(Program& p, const ScoreboardMeasures& m);

}  // namespace ZqGameDisplay
