// The quick strategy window of a game side: its team caption, the six strategy lists with the side's
// stored choices, and the three substitution options. A list choice is stored at once; the options
// only by Ok.
#pragma once

#include <cstdint>
#include <string>

#include "gamescreen/bench/strategy_lists.h"
#include "program/bench_state.h"
#include "program/side.h"

struct Program;

namespace ZQQUICKSTRATEGY {

struct View {
  std::string Label1;  // the team's name and " Strategy"
  std::int32_t Label1ForeColor = 0, Label1BackColor = 0;
  BenchListView TypeList, PressureList, HelpList, PaceList, InsideOffenseList, CrashBoardsList;
  int AutoSubWhenTiredCheck = 0, AutoSubWhenFoulTroubleCheck = 0, UseRotationGridCheck = 0;
};

// What the window shows when it opens for side `side` (1 or 2).
View Activate(const Program& p, Side side);

// The user chose the item with `code` in a list: stored at once into the side's setting.
void ListClick(Program& p, Side side, bench::SideList list, int code);

// Ok: stores the three options (1 ticked, 0 clear).
void Ok(Program& p, Side side, bool autoSubTired, bool autoSubFoulTrouble, bool useRotationGrid);

}  // namespace ZQQUICKSTRATEGY
