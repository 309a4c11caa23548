#include "teams/availability_rule.h"

#include <cstdint>

#include "storage/records/daily_lineup_record.h"
#include "storage/records/player_record.h"

namespace ZQAVAIL {

namespace {

constexpr std::uint8_t kInactiveFlag = 99;

}  // namespace

bool IsInactive(const PlayerRecord& player) { return player.Availability == kInactiveFlag; }

bool OutsideWindow(const PlayerRecord& player, int code) {
  const int from = DailyDateCode(player.AvailableStartMonth, player.AvailableStartDay);
  const int to = DailyDateCode(player.AvailableEndMonth, player.AvailableEndDay);
  return code < from || code > to;
}

bool InInactivePeriod(const PlayerRecord& player, int code) {
  for (int k = 1; k <= 5; ++k) {
    const int startMonth = player.InactiveStartMonth[k], startDay = player.InactiveStartDay[k];
    const int stopMonth = player.InactiveStopMonth[k], stopDay = player.InactiveStopDay[k];
    if (startMonth == 0 || startDay == 0 || stopMonth == 0 || stopDay == 0) continue;
    const int from = DailyDateCode(startMonth, startDay), to = DailyDateCode(stopMonth, stopDay);
    if (from <= to && from <= code && code <= to) return true;
  }
  return false;
}

bool OnDailyList(const DailyLineupRecord& daily, int code) {
  for (int k = 1; k <= 100; ++k)
    if (daily.InactiveDates[k] == code) return true;
  return false;
}

bool CanDress(const PlayerRecord& player, const DailyLineupRecord& daily, bool useTransactionDates,
              int code) {
  if (IsInactive(player) || OnDailyList(daily, code)) return false;
  return !(useTransactionDates && (OutsideWindow(player, code) || InInactivePeriod(player, code)));
}

}  // namespace ZQAVAIL
