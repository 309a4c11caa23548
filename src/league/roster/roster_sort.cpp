#include "league/roster/roster_sort.h"

#include <cstdint>
#include <vector>

#include "base/grid_sort.h"
#include "base/index.h"
#include "base/numtext.h"
#include "program/program.h"
#include "storage/setup_file.h"

namespace ZQROSTER {

namespace {

using base::Ix;

std::string KeyDigits(std::int64_t v) { return std::to_string(v); }

}  // namespace

std::string RosterSortKey(const Program& p, TeamSlot slot, int place, const std::string& title,
                          const std::string& cell) {
  if (place < 1 || place > 30 || !slot.InRange()) return cell;
  const PlayerRecord& pl = p.teamSlots.Player(slot, place);
  if (title == "Ht") {
    const int inches = pl.HeightFeet * 12 + pl.HeightInches;
    return inches == 0 ? std::string() : KeyDigits(inches);
  }
  if (title == "Salary") {
    const std::int64_t thousands = p.league.LeagueRules.SalaryValue == 1 ? pl.RealSalary : pl.Salary;
    return KeyDigits(thousands);
  }
  if (title == "Start") return KeyDigits(pl.AvailableStartMonth * 100 + pl.AvailableStartDay);
  if (title == "End") return KeyDigits(pl.AvailableEndMonth * 100 + pl.AvailableEndDay);
  if (title == "Inj Return")
    return pl.InjuryReturnMonth == 0 ? std::string()
                                     : KeyDigits(pl.InjuryReturnMonth * 100 + pl.InjuryReturnDay);
  return cell;
}

bool RosterGridHeader_Click(Program& p, TeamSlot slot, RosterGridModel& grid, int tab, int col) {
  p.roster.SelectedPlayer = 0;
  p.roster.HighlightedPlayer = 0;
  if (grid.Rows() == 1 || col < 0 || col >= grid.Cols() || tab < 0 || tab > 15) return false;
  const std::string title =
      col < static_cast<int>(grid.HeaderTitles.size()) ? numtext::Trim(grid.HeaderTitles[Ix(col)]) : "";
  SetupRecord& setup = p.settings.QXsetup;
  if (setup.RosterSortColumnA[tab] == col) {
    std::uint8_t& direction = setup.RosterSortColumnB[tab];
    if (direction == 1) {
      direction = 2;
    } else if (direction == 2) {
      direction = 1;
    }
  } else {
    setup.RosterSortColumnA[tab] = static_cast<std::uint8_t>(col);
    setup.RosterSortColumnB[tab] = 1;
  }
  // Each row sorted by its key, kept in a column past the shown ones; the shown texts stay, so that a
  // suspension or an injury's name the view wrote is not replaced by a bare return date.
  const std::size_t keyColumn = Ix(grid.Cols());
  for (auto& row : grid.Cells) {
    row.resize(keyColumn + 1);
    const int place = numtext::CInt(numtext::Val(row[0]));
    row[keyColumn] = RosterSortKey(p, slot, place, title, row[Ix(col)]);
  }
  base::SortGridRows(grid.Cells, 0, keyColumn, setup.RosterSortColumnB[tab] == 2);
  for (auto& row : grid.Cells) row.resize(keyColumn);
  grid.SortColumn = col;
  for (int r = 0; r < grid.Rows() && r + 1 < static_cast<int>(p.roster.RosterOrder.size()); ++r)
    p.roster.RosterOrder[Ix(r + 1)] = static_cast<std::int16_t>(numtext::CInt(numtext::Val(grid.Text(r, 0))));
  ZQLOAD::SaveSetup(p);
  return true;
}

}  // namespace ZQROSTER
