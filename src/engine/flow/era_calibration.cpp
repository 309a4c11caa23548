#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>

#include "base/paths.h"
#include "base/record_file.h"
#include "engine/flow/game_tools.h"
#include "program/coach_draws.h"
#include "program/league_limits.h"
#include "storage/league_journal.h"

namespace ZQGAMETOOLS {

namespace {

// Only neighbouring drawn slots share one read, so that the bytes read are the records drawn and no
// more: joining slots further apart read most of a league's player file each game.
constexpr std::int64_t kCalibrationReadGap = 1;

// The bytes of a drawn record that the sums need: the record up to its team number, which lies behind
// the statistics.
constexpr std::size_t kCalibrationBytes =
    offsetof(PlayerRecord, TeamNumber) + sizeof(PlayerRecord::TeamNumber);

double Limit(double x, double lo, double hi) {
  if (x > hi) x = hi;
  if (x < lo) x = lo;
  return x;
}

}  // namespace

void CalibrateEra(Program& p) {
  PossessionState& ps = p.session.possession;
  const TeamRecord& t1 = coach::TeamOf(p, Side::Visitor);
  const TeamRecord& t2 = coach::TeamOf(p, Side::Home);
  const int games1 = t1.Wins + t1.Losses, games2 = t2.Wins + t2.Losses;
  const int need1 = 5 + coach::Roll(p, 5);
  const int need2 = 5 + coach::Roll(p, 5);
  const bool conditions = p.league.LeagueRules.GameEra == 0 && p.session.flags.GameType == GameType::League &&
                          t1.DraftFlag.trimmed() != "D" && t2.DraftFlag.trimmed() != "D" &&
                          t1.TeamType.trimmed() != "A" && t2.TeamType.trimmed() != "A" &&
                          t1.SeasonYear == t2.SeasonYear && t1.SeasonYear >= 1945 && t1.SeasonYear <= 2050 &&
                          games1 >= need1 && games2 >= need2 &&
                          p.league.Teams.at(13).City.trimmed() != "Hawaii";
  if (!conditions) return;
  const std::string path = base::ExistingPath(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName));
  if (path.empty()) return;  // no player file: the values stay neutral
  std::int32_t twoA = 0, twoM = 0, threeA = 0, threeM = 0, pf = 0, to = 0, st = 0, blk = 0;
  // A player file that cannot be read abandons the calibration, and the game's preparation goes on.
  try {
    base::RecordFile file(path, kPlayerRecordLength, storage::LeagueFolderJournal(p));
    const auto N =
        static_cast<int>(std::floor(static_cast<double>(file.length()) / kPlayerRecordLength + 0.5));
    if (N < 50) return;
    const int K = std::min(N / 4, 50);
    // The draws do not depend on the records: all are drawn first, in order, and the records are read
    // together (nearby slots in one read), then summed in the order drawn.
    std::array<std::int64_t, 50> slots{};
    for (int i = 0; i < K; ++i) slots[static_cast<std::size_t>(i)] = coach::Roll(p, N);
    const auto count = static_cast<std::size_t>(K);
    const std::unique_ptr<char[]> drawn(new char[count * kCalibrationBytes]);
    file.readSlots(std::span<const std::int64_t>(slots.data(), count), drawn.get(), kCalibrationBytes,
                   kCalibrationReadGap);
    PlayerRecord r{};
    for (std::size_t i = 0; i < count; ++i) {
      std::memcpy(&r, drawn.get() + i * kCalibrationBytes, kCalibrationBytes);
      const int team = r.TeamNumber;
      if (team < 1 || team > kLeagueTeams || p.league.Teams.at(static_cast<std::size_t>(team)).InUse != 1)
        continue;
      const StatLine line = r.Stats[kReplaySet];
      twoA += line.FieldGoalsAttempted - line.ThreesAttempted;
      twoM += line.FieldGoalsMade - line.ThreesMade;
      threeA += line.ThreesAttempted;
      threeM += line.ThreesMade;
      pf += line.PersonalFouls;
      to += line.Turnovers;
      st += line.Steals;
      blk += line.BlockedShots;
    }
  } catch (const base::FileError&) {
    return;
  }
  if (!EraSeasons::Contains(t1.SeasonYear)) return;  // no era row: neutral
  const EraYearRecord& E = p.era.EraPro(t1.SeasonYear);
  const double eFga = E.FGA, eFgm = E.FGM, e3pa = E.ThreePA, e3pm = E.ThreePM;
  const double A = twoA + threeA;
  // A division by zero in the era row abandons the calibration there: what is set so far stays.
  if (twoA > 500 && to > 50 && pf > 30) {
    if (eFga - e3pa == 0) return;
    ps.TwoPointCorrection =
        Limit(((eFgm - e3pm) / (eFga - e3pa) - static_cast<double>(twoM) / twoA) * 5000, -50, 50);
    if (e3pa >= 1.0 && threeA > 100) {
      ps.ThreePointCorrection = Limit((e3pm / e3pa - static_cast<double>(threeM) / threeA) * 3000, -40, 40);
    }
    if (E.TO >= 10 && to >= 50) {
      if (eFga == 0) return;
      ps.EraTurnoverFactor = Limit(std::pow((E.TO / eFga) / (to / A), 3), 0.89, 1.1);
    }
    if (E.PF >= 10 && pf >= 50) {
      if (eFga == 0) return;
      ps.EraFoulFactor = Limit(std::pow((E.PF / eFga) / (pf / A), 3), 0.7, 1.3);
    }
  }
  if (twoA > 500) {
    if (E.Stl >= 10 && st >= 50) {
      if (eFga == 0) return;
      ps.EraStealFactor = Limit(std::pow((E.Stl / eFga) / (st / A), 1.5), 0.7, 1.3);
    }
    if (E.Blk >= 10 && blk >= 50) {
      if (eFga == 0) return;
      ps.BlockCorrection = Limit(std::pow((E.Blk / eFga) / (blk / A), 1.5), 0.7, 1.3);
    }
  }
}

}  // namespace ZQGAMETOOLS
