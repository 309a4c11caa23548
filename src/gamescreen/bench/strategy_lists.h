// The strategy lists the bench panel and the quick strategy window offer for a game side, with the code
// each item stores, and the side's setting each list reads and writes. Type and pace come from the
// defense window's lists (their items depend on the rules and the clock).
#pragma once

#include <vector>

#include "gamescreen/strategy/defense_settings.h"
#include "program/bench_state.h"

struct Program;

namespace bench {

enum class SideList { Type, Pressure, Help, Pace, InsideOffense, CrashBoardsOffense };

// The items the list offers as the game stands now.
std::vector<ZQDEFENSE::ListItem> Items(const Program& p, SideList list);
// The side's stored code of the list's setting (0 outside sides 1 and 2).
int StoredCode(const Program& p, int side, SideList list);
// Stores `code` into the side's setting of the list (nothing outside sides 1 and 2).
void StoreChoice(Program& p, int side, SideList list, int code);
// The list as shown: its items, their codes and the row of the side's stored code (-1 when the list as
// built lacks it; the stored code stays).
BenchListView ListView(const Program& p, int side, SideList list);

}  // namespace bench
