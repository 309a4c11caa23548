#include "league/transactions/injury_editor.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "program/program.h"
#include "storage/records/player_record.h"

namespace ZqEditInjuryStatus {

namespace {

// The longest day of a season month: February (6) 29; September, November, April, June (1, 3, 8, 10) 30.
int MonthLength(int monthOrder) {
  switch (monthOrder) {
    case 6:
      return 29;
    case 1:
    case 3:
    case 8:
    case 10:
      return 30;
    default:
      return 31;
  }
}

int Entry(int value, int last) { return value >= 0 && value <= last ? value : -1; }

}  // namespace

std::vector<std::string> ReturnMonthEntries(const Program& p) {
  std::vector<std::string> entries{"No Injury"};
  for (int m = 1; m <= 12; ++m) entries.push_back(p.phrases.MonthNames[static_cast<std::size_t>(m)]);
  return entries;
}

std::vector<std::string> ReturnDayEntries() {
  std::vector<std::string> entries{"No Injury"};
  for (int d = 1; d <= 31; ++d) entries.push_back(std::to_string(d));
  return entries;
}

View Activate(const PlayerRecord& player) {
  View v;
  v.Caption = "Edit Injury Status For " + player.FirstName.trimmed() + " " + player.LastName.trimmed();
  v.SuspensionText = std::to_string(player.SuspensionGames);
  v.ReturnMonth = Entry(player.InjuryReturnMonth, 12);
  v.ReturnDay = Entry(player.InjuryReturnDay, 31);
  return v;
}

void Ok(PlayerRecord& player, const std::string& suspensionText, int monthEntry, int dayEntry) {
  const double games = numtext::Val(suspensionText);
  if (games >= 0 && games <= 99) player.SuspensionGames = static_cast<std::uint8_t>(numtext::CInt(games));
  const int month = monthEntry >= 1 && monthEntry <= 12 ? monthEntry : 0;
  int day = dayEntry >= 1 && dayEntry <= 31 ? dayEntry : 0;
  if (month != 0 && day > MonthLength(month)) day = MonthLength(month);
  if (month == 0 || day == 0) {
    player.InjuryReturnMonth = 0;
    player.InjuryReturnDay = 0;
    player.InjuryType = 0;  // InjuryCode
    return;
  }
  player.InjuryReturnMonth = static_cast<std::uint8_t>(month);
  player.InjuryReturnDay = static_cast<std::uint8_t>(day);
}

}  // namespace ZqEditInjuryStatus
