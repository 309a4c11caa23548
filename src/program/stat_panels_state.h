// The game screen's statistics panels: the two hidden box grids with the row bookkeeping their fill
// leaves for the statistics label panel and the players behind that panel's labels.
//
// Sides are 1 (visitor) and 2 (home); players are roster places 1..30 of a side. The player shown in
// each box-grid row (GridRowPlayer) is PlayAidsState::GameGridRowPlayer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program/game_tables.h"

// One side's box grid (GameGrid): one text line a row, kept hidden; the label panel shows its lines.
struct BoxGridLines {
  std::vector<std::string> Rows;  // cell (row, 0) of rows 0..row count - 1
  // The player (1..30) whose line each row shows, 0 = none. (GameGridRowPlayer files a bench player one
  // row below his line and holds rows 0..30 only; this follows the rows, however many bench lines.)
  std::vector<int> LinePlayer;
  std::int32_t FixedForeColor = 0, FixedBackColor = 0;  // the header row: the team's road colours
  std::int32_t ForeColor = 0, BackColor = 0;            // the player lines
  std::int32_t OutsideColor = 0;  // the area outside the cells; nothing reads it (the grid stays hidden)
  int FontSize = 0;
  double ColumnWidth = 0;  // column 0, twips; nothing reads it (the grid stays hidden)
};

struct StatPanelsState {
  // (The play presentation's hold on the panels, SkipStatPanels, is PbpState's: it writes it.)

  BySide<BoxGridLines> GameGrid{};
  // Rows of each side's grid: the first bench line (GridBenchFirstRow), one past the last bench line,
  // the totals line, and the first and last line of the additional statistics; 0 when there is none.
  BySide<int> GridFirstBenchRow{}, GridBenchEndRow{}, GridTotalsRow{}, GridExtraFirstRow{},
      GridExtraLastRow{};
  // The game figures of the players whose lines were built for the side filled last: field goals
  // attempted and made, threes attempted and made, free throws attempted and made, rebounds, assists,
  // personal fouls, steals, turnovers, blocks.
  std::array<std::int32_t, 12> GridTeamTotals{};
  // The character positions at which the totals of the columns 3..12 start (index k - 3).
  std::array<int, 10> GridColumnStart{};
  int UsageLevel = 0;  // the season-usage warning level 0..3 of the player formatted last

  // The player (1..30) whose line each statistics label of a side shows, 0 = none; one entry a label,
  // in the order of the side's labels from its heading on.
  BySide<std::vector<int>> StatLabelPlayer{};
};
