// The dead-ball bench panel's own clicks and pointer: a substitution by a click on the grid, the card
// of the player under the pointer, the three automatic-substitution switches, and the close, which
// checks the five on court first. Everything works for the deciding side. What needs a window (the
// one-player substitution window, the panel's redraw, the card, a send to the internet peer) is
// returned for the window to do.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "program/side.h"

struct Program;

namespace ZQGAMESCREEN {

// What the window does after a click on the bench grid.
enum class BenchGridAct {
  None,          // nothing
  RedrawBench,   // the panel is built and drawn again (ShowBenchScreen)
  OnePlayerSub,  // the one-player substitution window for Side and Slot, then the panel's redraw
};
struct BenchGridClick {
  BenchGridAct Act = BenchGridAct::None;
  // For OnePlayerSub: the side, the court slot and its player.
  ::Side Side = ::Side::Visitor;
  int Slot = 0, Player = 0;
};

// A click on cell (row, col): a substitute's name column (4, 6, .., 12) puts him into the row's court
// slot; columns 0 to 3 open the one-player substitution for the row's player; the energy columns do
// nothing. The header row does nothing.
BenchGridClick DeadBallBenchGrid_Click(Program& p, int row, int col);

// The grid and panel as the window has them, in twips: row 0's height, the column widths, the panel's
// and the card's sizes.
struct BenchGridGeometry {
  int RowHeight = 0;
  std::array<int, 13> ColumnWidth{};
  int PanelWidth = 0, PanelHeight = 0;
  int CardWidth = 0, CardHeight = 0;
};

// The player card of the bench panel (MouseOverGridPicture).
struct BenchCardView {
  int Left = 0, Top = 0;
  std::string NameCaption;                               // BenchMouseOverGridLabel
  std::int32_t NameBackColor = 0, NameForeColor = 0;     // the label and BenchGridAbbrev
  std::int32_t CardBackColor = 0, CardForeColor = 0;     // MouseOverGridPicture
  std::int32_t StatForeColor = 0;                        // BenchStatLabel and BenchPlayingTimeLabel
  std::int32_t AccentColor = 0;                          // BenchGridAccentLine: the team's third colour
  std::array<std::string, 13> StatCaptions{};            // BenchStatLabel 1..12
  std::string PlayingTimeCaption;                        // BenchPlayingTimeLabel
  std::string AbbrevCaption;                             // BenchGridAbbrev, which stays hidden
  std::string PhotoPath;                                 // BenchGridImage; empty = hidden
  static constexpr double kImageWidthPerHeight = 0.666;  // BenchGridImage's width to its height
};

enum class BenchCardChange { Unchanged, Hide, Show };
struct BenchGridMove {
  bool HideBoxPanel = false;  // MouseOverBoxPicture is hidden
  BenchCardChange Card = BenchCardChange::Unchanged;
  BenchCardView View;  // for Show
};

// The pointer at (x, y), in twips, over the grid. Nothing while the computer calls the user's plays.
// The card is filled only when the player under the pointer or his side changes (BenchHoverPlayer).
BenchGridMove DeadBallBenchGrid_MouseMove(Program& p, const BenchGridGeometry& geometry, int x, int y);

// The card of player `player` of `side`, placed on the panel.
BenchCardView BenchCard(const Program& p, Side side, int player, const BenchGridGeometry& geometry);

// The pointer over the panel's background: the window hides the card and the box-score panel; no
// player is shown.
void DeadBallBenchPicture_MouseMove(Program& p);

// The three switches: the check box's new value for the deciding side, at once.
void DeadBallAutoSubWhenTiredCheck_Click(Program& p, bool checked);
void DeadballAutoSubWhenFoulTroubleCheck_Click(Program& p, bool checked);
void DeadballUseRotationGridCheck_Click(Program& p, bool checked);

// What the window does after a click on the closing label.
enum class LineupSend { None, ClientLineup, HostLineup };
struct BenchCloseResult {
  bool Closed = false;                 // the lineup was accepted and the panel hidden
  bool Redraw = false;                 // the panel stays open and is built and drawn again
  LineupSend Send = LineupSend::None;  // on an internet game, the lineup to send
};

// The close: refuses a lineup with an empty slot or a player twice ("Invalid Lineup!"), one without the
// player at the line of the side's own free throw, or without the side's jump-ball player; otherwise
// hides the panel and, when it was visible on an internet game, names the lineup to send.
BenchCloseResult DeadballBenchXlabel_Click(Program& p, bool panelVisible);

}  // namespace ZQGAMESCREEN
