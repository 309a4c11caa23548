#include "teams/team_salaries.h"

#include "program/program.h"
#include "storage/records/player_record.h"
#include "teams/default_salary.h"

namespace ZQLOADTEAM {

void SetDefaultSalaries(Program& p, LoadedSlot at) {
  for (int place = 1; place <= 30; ++place) {
    PlayerRecord& r = p.teamSlots.Player(at.slot, place);
    if (r.TeamNumber != at.team) continue;
    zqratings::DefaultSALARY(p, r, zqratings::RatingSource::Player, /*storeSalary=*/true);
  }
}

}  // namespace ZQLOADTEAM
