// The one rule of whether a player can dress on a season date, which the team load and the usage and
// availability window both apply.
#pragma once

struct PlayerRecord;
struct DailyLineupRecord;

namespace ZQAVAIL {

// --- the availability rule (season dates: month order 1 = September .. 12 = August, code month x 100
// + day) ---
// Rule 1: the player is made inactive (InactiveFlag 99).
bool IsInactive(const PlayerRecord& player);
// Rule 2: `code` lies outside his availability window (both ends belong to it).
bool OutsideWindow(const PlayerRecord& player, int code);
// Rule 3: `code` lies in one of his five extra inactive periods; a period with a part "None" (0) or
// with its start after its stop has no effect.
bool InInactivePeriod(const PlayerRecord& player, int code);
// Rule 4: `code` is one of his daily-lineup dates (entries 1..100).
bool OnDailyList(const DailyLineupRecord& daily, int code);
// Whether he can dress on `code`: rules 1 and 4 always, rules 2 and 3 only with transaction dates on.
bool CanDress(const PlayerRecord& player, const DailyLineupRecord& daily, bool useTransactionDates, int code);

}  // namespace ZQAVAIL
