#include "gamescreen/bench/strategy_lists.h"

#include <cstddef>

#include "program/program.h"

namespace bench {

using ZQDEFENSE::ListItem;

std::vector<ListItem> Items(const Program& p, SideList list) {
  switch (list) {
    case SideList::Type:
      return ZQDEFENSE::TypeItems(p);
    case SideList::Pace:
      return ZQDEFENSE::PaceItems(p);
    case SideList::Pressure:
      return {{"None", 0},
              {"Halfcourt Trap", 1},
              {"Halfcourt Pressure", 2},
              {"Fullcourt Trap", 3},
              {"Fullcourt Pressure", 4}};
    case SideList::Help:
      return {{"Normal", 0}, {"Inside", 1}, {"Outside", 2}, {"Strong Inside", 3}, {"Strong Outside", 4}};
    case SideList::InsideOffense:
      return {{"0 Players", 0}, {"0-1 Players", 1}, {"1 Player", 2}, {"1-2 Players", 3}, {"2 Players", 4}};
    case SideList::CrashBoardsOffense:
      return {{"Normal", 0}, {"Strong", 1}, {"Light", 2}};
  }
  return {};
}

namespace {

template <class P>
auto& Setting(P& p, std::size_t s, SideList list) {
  switch (list) {
    case SideList::Type:
      return p.session.game.DefenseType[s];
    case SideList::Pressure:
      return p.session.game.DefensePressure[s];
    case SideList::Help:
      return p.session.game.DefenseHelp[s];
    case SideList::Pace:
      return p.session.game.Pace[s];
    case SideList::CrashBoardsOffense:
      return p.session.coach.CrashBoardsOffense[s];
    case SideList::InsideOffense:
      break;
  }
  return p.session.offenseSet.InsideOffense[s];
}

bool GameSide(int side) { return side == 1 || side == 2; }

}  // namespace

int StoredCode(const Program& p, int side, SideList list) {
  return GameSide(side) ? Setting(p, static_cast<std::size_t>(side), list) : 0;
}

void StoreChoice(Program& p, int side, SideList list, int code) {
  if (GameSide(side)) Setting(p, static_cast<std::size_t>(side), list) = code;
}

BenchListView ListView(const Program& p, int side, SideList list) {
  BenchListView v;
  const std::vector<ListItem> items = Items(p, list);
  for (const ListItem& item : items) {
    v.Items.push_back(item.Text);
    v.Codes.push_back(item.Code);
  }
  v.Row = ZQDEFENSE::RowOf(items, StoredCode(p, side, list));
  return v;
}

}  // namespace bench
