// The strategy lists the bench panel and the quick strategy window offer for a game side: the defense
// window's lists, with the code each item stores and the side's setting each list reads and writes.
#pragma once

#include <vector>

#include "gamescreen/strategy/defense_settings.h"
#include "program/bench_state.h"
#include "program/side.h"

struct Program;

namespace bench {

// The lists are the defense window's.
using SideList = ZQDEFENSE::StrategyList;

// The list as shown: its items, their codes and the row of the side's stored code (-1 when the list as
// built lacks it; the stored code stays).
BenchListView ListView(const Program& p, Side side, SideList list);

}  // namespace bench
