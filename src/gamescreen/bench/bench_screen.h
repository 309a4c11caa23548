// The dead-ball bench panel of the game screen: whether it may open in the current situation, and its
// contents (lineup and substitutes per position, strategy lists, options, fatigue warning, free-throw
// shooter substitute) built from the game state into the game session's bench view.
#pragma once

#include <array>

#include "program/side.h"

struct Program;

namespace ZqDeadBallBenchScreen {

// Whether player `player` (1..30) of side `side` may come in: on the side's team, not disqualified, not
// inactive (a record marked inactive is marked inactive for the game here), not hurt in this game and
// not on court.
bool MayComeIn(Program& p, Side side, int player);

// Builds the panel for the deciding side. Does nothing after a once-skip, while the ball is live or
// before a free throw that is not the last of its trip; on the internet host it hands the panel to the
// client when the decision is the client's. Shows the panel (DeadBallBenchPictureVisible) when the game
// screen is visible. True when the panel was built.
bool ShowBenchScreen(Program& p, bool gameScreenVisible);

// Panel geometry in twips. The inputs are the court picture's place and the design sizes of the controls
// whose place follows from others; the result places the panel and its controls.
struct Rect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const Rect&) const = default;
};
struct LayoutInput {
  Rect Court;         // CourtPicture
  Rect Panel;         // the panel's place before this layout (kept for an unknown court display setting)
  int CourtSize = 0;  // the court display setting: 0 half court, 1 full court
  Rect Frame3, Label4, FreeThrowList, XLabel, Button;  // design sizes (a button is 1545 by 420)
};
struct PanelLayout {
  Rect Panel, TeamLabel, Grid, Frame3, Frame4, Label4, FreeThrowList, TimeoutFocusLabel, TimeoutFocusList,
      XLabel, Shape;
  int AccentLineX1 = 0, AccentLineX2 = 0;
  std::array<int, 8> ButtonLeft{};  // QuickLineup 0..7
  int ChecksLeft = 0;               // the three option check boxes
  std::array<int, 13> ColumnWidth{};
  int RowHeight = 0;  // rows 0..5
};
PanelLayout Layout(const LayoutInput& in, int gridHeight);

}  // namespace ZqDeadBallBenchScreen
