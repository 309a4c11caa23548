#include "teams/player_availability.h"

#include <cstddef>

#include "program/program.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/records/player_record.h"
#include "teams/availability_rule.h"
#include "teams/post_load_slot.h"

namespace ZQLOADTEAM {
namespace {

// Whether month/day `a` lies before month/day `b` (season months).
bool Before(int aMonth, int aDay, int bMonth, int bDay) {
  return aMonth < bMonth || (aMonth == bMonth && aDay < bDay);
}

}  // namespace

void CheckPlayerAvailability(Program& p, LoadedSlot at) {
  const TeamSlot slot = at.slot;
  TeamSlots& ts = p.teamSlots;
  const RulesRecord& rules = p.league.LeagueRules;
  const GameFlags& flags = p.session.flags;
  const bool inProgress = flags.GameInProgress;
  const bool leagueGame = inProgress && flags.GameType == GameType::League;
  const bool useDailyLineups = ts.GamePlans[static_cast<std::size_t>(at.team)].UseDailyLineups == 1 &&
                               inProgress && flags.GameType != GameType::Exhibition;
  const int month = p.session.game.CurrentMonthOrder;
  const int day = p.session.game.CurrentDay;
  const int today = DailyDateCode(month, day);

  for (int place = 1; place <= 30; ++place) {
    PlayerRecord& r = ts.Player(slot, place);
    const auto i = static_cast<std::size_t>(place);
    int& inactive = ts.PlayerInactive[slot][i];
    int& dateInactive = ts.PlayerDateInactive[slot][i];

    // A return date that has passed: he is back. Today's date still holds him.
    if (inProgress && r.InjuryReturnMonth != 0 &&
        Before(r.InjuryReturnMonth, r.InjuryReturnDay, month, day)) {
      r.InjuryReturnMonth = 0;
      r.InjuryReturnDay = 0;
      r.Availability = 0;
    }
    if (r.InjuryReturnMonth > 12) {
      r.InjuryReturnMonth = 0;
      r.InjuryReturnDay = 0;
    }
    inactive = 0;
    dateInactive = 0;
    if (r.Availability == 99) inactive = 1;

    bool available = true;
    if (leagueGame) {
      // A suspension sits him out but is not a missed game.
      if (r.SuspensionGames != 0) inactive = 1;
      const bool outsideWindow = Before(month, day, r.AvailableStartMonth, r.AvailableStartDay) ||
                                 Before(r.AvailableEndMonth, r.AvailableEndDay, month, day);
      if (rules.UseTransactionDates == 1 && outsideWindow) {
        available = false;
        dateInactive = 1;
      }
      if (rules.InjuryMode == 1 && Before(month, day, r.InjuryReturnMonth, r.InjuryReturnDay)) {
        available = false;
      }
      if (rules.UseTransactionDates == 1 && available && ZQAVAIL::InInactivePeriod(r, today)) {
        available = false;
        dateInactive = 1;
      }
      if (useDailyLineups &&
          ZQAVAIL::OnDailyList(ts.DailyLineups.at(slot.Index() * TeamSlots::kPlacesPerSlot + i), today)) {
        inactive = 1;
        available = false;
      }
      if (!available) inactive = 1;
    }

    if (r.GamesMissed > 99) r.GamesMissed = 0;
    if (leagueGame && !available) ++r.GamesMissed;
  }
}

void MarkPlayersInactiveAsStored(Program& p, TeamSlot slot) {
  TeamSlots& ts = p.teamSlots;
  for (int place = 1; place <= 30; ++place) {
    ts.PlayerInactive[slot][static_cast<std::size_t>(place)] =
        ts.Player(slot, place).Availability == 99 ? 1 : 0;
  }
}

}  // namespace ZQLOADTEAM
