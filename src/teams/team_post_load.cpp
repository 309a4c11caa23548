// The team loader's stages after the roster loop: the daily lineups, then the passes over the loaded
// slot and team that prepare it for a game.
#include <cstddef>

#include "base/record_file.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/records/player_record.h"
#include "teams/depth_chart_refresh.h"
#include "teams/game_day_absences.h"
#include "teams/game_variation.h"
#include "teams/historical_facts_on_load.h"
#include "teams/late_record_upkeep.h"
#include "teams/player_availability.h"
#include "teams/post_load_slot.h"
#include "teams/team_loader.h"
#include "teams/team_salaries.h"
#include "teams/usage_preferences.h"

namespace ZQLOADTEAM {

namespace {

// The most slots the run of a team's daily lineup records may span to be read in one pass.
constexpr int kDailyRunSlots = 60;

}  // namespace

void LoadDailyLineups(Program& p, LoadedSlot at) {
  TeamSlots& ts = p.teamSlots;
  base::RecordFile daily(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kDailyLineupFileName),
                         kDailyLineupRecordLength, storage::LeagueFolderJournal(p));
  // Opening the file makes it, empty, when it is missing.
  // Kept (a): where it cannot be made (a folder the user may not write) it reads as empty; the refusal
  // would end the load.
  try {
    if (daily.length() == 0) daily.writeStart({});
  } catch (const base::WriteRefused&) {
  }
  // Kept (a): a negative id names no record, whose read would end the load; its place is skipped as id 0.
  const auto wanted = [&](const PlayerRecord& r) { return r.TeamNumber == at.team && r.PlayerId >= 1; };
  // The records of the team's players, from the lowest number to the highest, in one read when they lie
  // close together (a team's players are numbered in a run).
  int lowest = 0, highest = 0;
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& r = ts.Player(at.slot, place);
    if (!wanted(r)) continue;
    const int id = r.PlayerId;
    if (lowest == 0 || id < lowest) lowest = id;
    if (id > highest) highest = id;
  }
  base::SlotRun run;
  run.load(daily, lowest, highest, kDailyRunSlots);
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& r = ts.Player(at.slot, place);
    // Places of other teams and players without a record number keep what the table held.
    if (!wanted(r)) continue;
    DailyLineupRecord& lineup =
        ts.DailyLineups.at(static_cast<std::size_t>(at.slot.Number() * TeamSlots::kPlacesPerSlot + place));
    base::ReadSlot(daily, run, r.PlayerId, &lineup, sizeof lineup);
    if (lineup.DailyVersion != kDailyLineupVersion) {
      lineup.DailyVersion = kDailyLineupVersion;
      for (int k = 1; k <= 100; ++k) lineup.InactiveDates[k] = 0;
    }
  }
}

void RunPostLoadPasses(Program& p, LoadedSlot at) {
  CheckPlayerAvailability(p, at);
  ApplyPositionCorrections(p, at, BuiltInPositionCorrections());
  SetHistoricalFactsAndColleges(p, at);
  DrawGameDayAbsences(p, at);
  // The shot shares work on slot 1 for a slot above 2; every later pass works on the loaded slot.
  CalculateShotShares(p, at.slot);
  RefreshDepthChartAndGamePlan(p, at);
  FillRealOffensiveRebounds(p, at);
  SetDefaultSalaries(p, at);
  CorrectRatingScale(p, at);
  SetUsagePreferences(p, at);
  CalculatePlayingTimeTargets(p, at);
  CheckYearsAndRealTeamStatistics(p, at);
  RegenerateSpecialLineupsOnce(p, at);
  KeepTalliesAndOriginalTeam(p, at);
  DrawGameVariation(p, at);
  SetCollegeDurability(p, at);
}

}  // namespace ZQLOADTEAM
