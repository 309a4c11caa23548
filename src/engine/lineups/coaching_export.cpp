// The coaching export of the roster screen.
#include "engine/lineups/coaching_export.h"

#include <string>

#include "base/paths.h"
#include "base/record_file.h"
#include "engine/lineups/roster_grids.h"
#include "program/program.h"

namespace ZQROSTER {

void BuildExportCoach(Program& p, TeamSlot slot, int team) {
  TeamSlots& ts = p.teamSlots;
  GamePlanRecord& plan = ts.GamePlans.at(static_cast<std::size_t>(team));
  plan.PlanTeam = static_cast<std::int16_t>(team);
  for (int q = 1; q <= 5; ++q) {
    for (int d = 1; d <= 6; ++d) plan.Reserved556(q, d) = 0;
    for (int k = 1; k <= 5; ++k) {
      for (int r = 1; r <= 20; ++r) plan.RotationByPosition(k, r, q) = 0;
    }
  }
  for (int pl = 1; pl <= 30; ++pl) {
    const PlayerRecord& rec = ts.Player(slot, pl);
    if (rec.TeamNumber != ts.SlotTeam[slot]) continue;
    for (int q = 1; q <= 5; ++q) plan.RosterPreferredPositions(pl, q) = rec.PreferredPositions[q];
    plan.RosterOnlyBlowouts[pl] = rec.OnlyPlayInBlowouts;
    plan.RosterNeverBlowouts[pl] = rec.NeverPlayInBlowouts;
    plan.RosterUsageMinutes[pl] = rec.UsageMinutes;
    plan.RosterNeverBlowouts2[pl] = rec.NeverPlayInBlowouts;
    plan.RosterDontPlayCrunchTime[pl] = rec.DontPlayCrunchTime;
    plan.RosterDontPlayWhenTired[pl] = rec.DontPlayWhenTired;
    for (int m = 1; m <= 5; ++m) plan.RosterShotSelection(pl, m) = rec.ShotSelection[m];
    for (int s = 1; s <= 10; ++s) plan.RosterSpecialLineups(pl, s) = rec.SpecialLineups[s];
    for (int k = 1; k <= 5; ++k) {
      for (int r = 1; r <= 20; ++r) {
        const int v = rec.Rotation(k, r);
        // Only court positions 1..5 have a cell; a damaged entry above 5 is left out.
        if (v > 0 && v <= 5) plan.RotationByPosition(k, r, v) = static_cast<std::uint8_t>(pl);
      }
    }
    for (int q = 1; q <= 5; ++q) {
      const int d = rec.DepthRank[q];
      if (d > 0 && d <= 6) plan.Reserved556(q, d) = static_cast<std::uint8_t>(pl);
    }
  }
  for (int pl = 1; pl <= 30; ++pl) {
    plan.RosterAvailability[pl] = ts.Player(slot, pl).Availability;
    const DailyLineupRecord& daily =
        ts.DailyLineups.at(static_cast<std::size_t>(slot.Number() * TeamSlots::kPlacesPerSlot + pl));
    for (int k = 1; k <= 100; ++k) plan.RosterInactiveDates(pl, k) = daily.InactiveDates[k];
  }
  // Its loop over the places ends past the last one, where the roster screen's highlighted player is
  // left: none is highlighted afterwards.
  LeaveNoPlayerHighlighted(p, 31);
}

namespace {

// The coaching file's name: the team name without trailing blanks.
std::string CoachingFileStem(const Program& p, int team) {
  const std::string name = p.league.Teams.at(static_cast<std::size_t>(team)).City.str();
  std::string trimmed = name.substr(0, name.find_last_not_of(' ') + 1);
  // Kept (d): a folder separator or drive colon in the team name would write the file outside the
  // league folder.
  for (char& c : trimmed) {
    if (c == '/' || c == '\\' || c == ':') c = '_';
  }
  return trimmed;
}

}  // namespace

std::string WriteGamePlanFile(Program& p, TeamSlot slot, int team) {
  BuildExportCoach(p, slot, team);
  const std::string path = base::JoinPath(p.folders.LeagueFolder, CoachingFileStem(p, team) + ".coa");
  base::RecordFile file(path, kGamePlanRecordLength);
  file.writeRecord(1, p.teamSlots.GamePlans.at(static_cast<std::size_t>(team)));
  return path;
}

std::string ExportGamePlan(Program& p, TeamSlot slot, int team) {
  const std::string path = WriteGamePlanFile(p, slot, team);
  p.prompts->Message(
      "The file " + CoachingFileStem(p, team) + ".coa has been saved in the folder " + p.folders.LeagueFolder,
      "Export Complete!");
  return path;
}

}  // namespace ZQROSTER
