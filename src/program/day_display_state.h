// The auto-play window's day display: the current date's counts, which game each day-grid row and each
// game panel shows, the hover box's game and the now-playing frame's per-game flags.
#pragma once

#include <vector>

struct DayDisplayState {
  int DayUnplayedCount = 0;  // the current date's games with status "U" or "N"
  int DayPlayedCount = 0;    // the current date's games with status "P"
  // 1 while the date's results are hidden: the hide-scores option is on and the date has played and
  // unplayed games. (The driver calls it TickerOn.)
  int HideScores = 0;
  // The schedule game of each day-grid row (index = row, row 0 the header); row r shows panel r - 1.
  // Sized to the rows of the date. (The driver calls it RowGameNumber.)
  std::vector<int> RowGame;
  // The schedule game of each panel (index = panel). (The driver calls it PanelGameNumber.)
  std::vector<int> GameOfPanel;
  // The panel of each schedule game (index = game number, -1 = none on the date), sized to the
  // schedule. (The driver calls it GamePanelIndex.)
  std::vector<int> PanelOfGame;
  int HoverGame = 0;  // the game whose hover box is shown; nothing reads it (the box is given the game)

  // The now-playing frame had its first refresh in the current game (the driver clears it when it
  // loads a game). (The driver calls it NowPlayingFilled.)
  int NowPlayingFrameReady = 0;
  // The close-game hold of the last period was taken in this game; cleared at the first refresh of
  // each game.
  int LateGamePauseTaken = 0;
};
