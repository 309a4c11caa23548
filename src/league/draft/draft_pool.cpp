#include "league/draft/draft_pool.h"

#include <algorithm>
#include <cstdint>

#include "base/record_file.h"
#include "league/draft/draft_room.h"
#include "league/draft/pool_corrections.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/era_lookup.h"
#include "storage/league_file_path.h"

namespace ZQDRAFTFORM {

void LoadAgents(Program& p, DraftRoom& room) {
  LeagueState& league = p.league;
  base::RecordFile file(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength);
  const double whole = static_cast<double>(file.length()) / static_cast<double>(kPlayerRecordLength) + 0.5;
  // Kept (b): a record past kMaxPlayerRecord, once drafted, would be taken off his roster again by the
  // team load's id check; the pool stops at that record.
  const int count = static_cast<int>(std::min<double>(whole, kMaxPlayerRecord));
  league.AllPlayers.assign(static_cast<std::size_t>(count) + 1, PlayerRecord{});
  for (int i = 1; i <= count; ++i) {
    PlayerRecord& player = league.AllPlayers[static_cast<std::size_t>(i)];
    file.readRecord(i, player);
    ApplyPoolCorrections(player, BuiltInPoolCorrections());
  }
  league.AllPlayersCount = count;
  p.draft.DraftPoolLoaded = true;

  std::fill(room.DraftValues.begin(), room.DraftValues.end(), 0.0);
  for (int i = 1; i <= count; ++i) {
    const PlayerRecord& player = league.AllPlayers[static_cast<std::size_t>(i)];
    if (!InPool(player)) continue;
    if (player.PrimaryPosition >= 1 && player.PrimaryPosition <= 5)
      room.CurrentPosition = player.PrimaryPosition;
    room.DraftValues[static_cast<std::size_t>(i)] = DraftValue(p, player);
  }
}

bool InPool(const PlayerRecord& player) {
  return player.TeamNumber == kFreeAgentTeam && player.BaseYear >= kFirstPoolYear &&
         player.BaseYear <= kLastPoolYear;
}

double AgeFactor(int age) { return age > 15 ? (26.0 / age + 3.0) / 4.0 : 1.0; }

double DraftValue(const Program& p, const PlayerRecord& player) {
  const StatLine& s = player.Stats[kRealSet];
  // The sums of the first steps are 16-bit, as stored.
  auto i16 = [](int v) { return static_cast<double>(static_cast<std::int16_t>(v)); };
  double v = i16(2 * s.FieldGoalsMade + s.ThreesMade + s.FreeThrowsMade);
  v -= i16(s.FieldGoalsAttempted - s.FieldGoalsMade);
  v -= i16(s.FreeThrowsAttempted - s.FreeThrowsMade) / 2.0;
  v += 1.25 * s.Assists;
  v -= 1.25 * s.Turnovers;
  v += s.Rebounds + s.BlockedShots + 1.25 * s.Steals;
  v -= s.PersonalFouls / 2.0;
  const double d = std::max(1.0, s.Minutes / 48.0);
  v /= d;
  const double m = std::min(36.0, static_cast<double>(s.Minutes) / (s.Games + 1));
  v *= std::max(0.3, m / 36.0);
  const int season = ZQLOAD::EraRow(p, ZQLOAD::EraTable::Pro, player.BaseYear).GamesPerTeam - 12;
  const double share = season != 0 ? std::clamp(static_cast<double>(s.Games) / season, 0.2, 1.0) : 1.0;
  v *= share;
  const double a = AgeFactor(player.Age);
  return v * a * a;
}

ZQFORMULAS::PlayerRates AgentAverages(const PlayerRecord& player, int line) {
  return ZQFORMULAS::CalculatePlayerRates(player.Stats[line], false);
}

}  // namespace ZQDRAFTFORM
