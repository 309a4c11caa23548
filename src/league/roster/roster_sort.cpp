#include "league/roster/roster_sort.h"

#include <cstdint>
#include <string>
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

// A season month's name and a day ("October 15"); a month past the season's twelve has no name.
std::string SortDateText(const Program& p, int month, int day) {
  const std::string name = month >= 0 && month <= 12 ? p.phrases.MonthNames[Ix(month)] : std::string();
  return name + " " + std::to_string(day);
}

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

std::string RosterSortText(const Program& p, TeamSlot slot, int place, const std::string& title,
                           const std::string& cell) {
  if (place < 1 || place > 30 || !slot.InRange()) return cell;
  const PlayerRecord& pl = p.teamSlots.Player(slot, place);
  if (title == "Ht")
    return pl.HeightFeet == 0 ? std::string()
                              : std::to_string(pl.HeightFeet) + "-" + std::to_string(pl.HeightInches);
  if (title == "Salary") {
    const std::int64_t thousands = p.league.LeagueRules.SalaryValue == 1 ? pl.RealSalary : pl.Salary;
    return numtext::Format(static_cast<double>(thousands) * 1000.0, "###,###,000");
  }
  if (title == "Start") return SortDateText(p, pl.AvailableStartMonth, pl.AvailableStartDay);
  if (title == "End") return SortDateText(p, pl.AvailableEndMonth, pl.AvailableEndDay);
  if (title == "Inj Return") {
    if (pl.InjuryReturnMonth == 0) return std::string();
    return SortDateText(p, pl.InjuryReturnMonth, pl.InjuryReturnDay) + (pl.InjuryQuestionable == 1 ? "?" : "");
  }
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
  // Each row sorted by its key, kept in a column past the shown ones.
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
  // The sorted column's cells written anew from each row's player.
  for (auto& row : grid.Cells) {
    const int place = numtext::CInt(numtext::Val(row[0]));
    row[Ix(col)] = RosterSortText(p, slot, place, title, row[Ix(col)]);
  }
  return true;
}

}  // namespace ZQROSTER
