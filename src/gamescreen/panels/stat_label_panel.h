// The statistics label panel: what the user sees of each side's box grid, a column of labels laid over
// the grid's place (heading, players, divider, bench, totals, shooting summary, additional lines) with
// the team's name and record closing it at the bottom.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamescreen/display/display_geometry.h"
#include "program/game_tables.h"
#include "program/side.h"

struct Program;

namespace ZqGameDisplay {

// What the window reports (twips): each side's grid place and the scoreboard's name of each side.
struct StatLabelMeasures {
  BySide<Rect> Grid{};
  BySide<std::string> ScoreLabelCaption{};
};

struct StatLabelView {
  std::string Caption;
  Rect Place;
  int FontSize = 0;
  std::int32_t ForeColor = 0, BackColor = 0;
  bool Bold = false, Centered = false, Border = false;
};

struct StatLabelPanelView {
  bool Drawn = false;  // false: the panel keeps what it shows
  // The shown labels of each side from its heading on, as many as its grid has lines; every other label
  // of the panel is hidden. StatPanelsState::StatLabelPlayer holds the player of each.
  BySide<std::vector<StatLabelView>> Lines{};
  BySide<StatLabelView> Record{};  // the team's name and record at the bottom
};

// The shooting summary of a side: "FG .456     3PT .333     FT .750", each part only with attempts.
std::string ShootingSummary(const Program& p, Side side);

// Rebuilds the panel from the box grids and their row bookkeeping (raising a grid's row count to hold
// its totals line). Draws nothing while a play is being presented.
StatLabelPanelView FillStatLabelPanel(Program& p, const StatLabelMeasures& m);

}  // namespace ZqGameDisplay
