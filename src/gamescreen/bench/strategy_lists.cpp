#include "gamescreen/bench/strategy_lists.h"

#include "program/program.h"

namespace bench {

using ZQDEFENSE::ListItem;

BenchListView ListView(const Program& p, Side side, SideList list) {
  BenchListView v;
  const std::vector<ListItem> items = ZQDEFENSE::Items(p, list);
  for (const ListItem& item : items) {
    v.Items.push_back(item.Text);
    v.Codes.push_back(item.Code);
  }
  v.Row = ZQDEFENSE::RowOf(items, ZQDEFENSE::StoredCode(p, side, list));
  return v;
}

}  // namespace bench
