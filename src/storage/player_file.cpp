#include "storage/player_file.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/damaged_file.h"
#include "storage/league_file_path.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace ZQLOAD {
namespace {

constexpr std::size_t kPlayerIdAt = offsetof(PlayerRecord, PlayerId);

// One roster place that names a player record.
struct NamedPlayer {
  int team;
  std::int64_t record;
};

std::vector<NamedPlayer> RosterEntries(const Program& p) {
  std::vector<NamedPlayer> named;
  const auto& teams = p.league.Teams;
  for (int t = 1; t <= kLeagueTeams && t < static_cast<int>(teams.size()); ++t) {
    const TeamRecord& team = teams[static_cast<std::size_t>(t)];
    if (team.InUse != 1) continue;
    for (int place = 1; place <= 30; ++place) {
      const int entry = team.Roster[place];
      // An entry past the highest record number is no player record: the team loader clears it.
      if (entry >= 1 && entry <= kMaxPlayerRecord) named.push_back({t, entry});
    }
  }
  return named;
}

std::string TeamText(const Program& p, int team) {
  const std::string city = p.league.Teams[static_cast<std::size_t>(team)].City.trimmed();
  return "team " + std::to_string(team) + (city.empty() ? "" : " (" + city + ")");
}

// The problem and whether it is that the file is missing.
struct PlayerFileCheck {
  std::string problem;
  bool missing = false;
};

PlayerFileCheck ExaminePlayerFile(const Program& p) {
  PlayerFileCheck out;
  const std::vector<NamedPlayer> named = RosterEntries(p);
  const std::string path = LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName);
  if (!base::PathExists(path)) {
    if (!named.empty()) {
      out.missing = true;
      out.problem =
          "the rosters name " + std::to_string(named.size()) + (named.size() == 1 ? " player" : " players");
    }
    return out;
  }
  base::RecordFile file(path, kPlayerRecordLength);
  const std::uint64_t length = file.length();
  // Each record fills 1499 bytes of its 1500-byte slot. A named record must be whole: a cut behind the
  // last one, which no roster names, only shortens a record nobody plays.
  const auto whole = static_cast<std::int64_t>((length + 1) / kPlayerRecordLength);
  for (const NamedPlayer& n : named) {
    if (n.record <= whole) continue;
    if (static_cast<std::uint64_t>(n.record - 1) * kPlayerRecordLength < length) {
      out.problem = "it ends inside player record " + std::to_string(n.record) + ", which the roster of " +
                    TeamText(p, n.team) + " names";
    } else {
      out.problem = "the roster of " + TeamText(p, n.team) + " names player " + std::to_string(n.record) +
                    ", but the file holds " + std::to_string(whole) +
                    (whole == 1 ? " player record" : " player records");
    }
    return out;
  }
  // The player id of each named record, read in runs of neighbouring slots.
  std::vector<std::int64_t> slots;
  slots.reserve(named.size());
  for (const NamedPlayer& n : named) slots.push_back(n.record);
  constexpr std::size_t kRead = kPlayerIdAt + sizeof(std::int16_t);
  std::vector<unsigned char> heads(slots.size() * kRead);
  file.readSlots(slots, heads.data(), kRead, 1);
  for (std::size_t i = 0; i < named.size(); ++i) {
    std::int16_t id = 0;
    std::memcpy(&id, heads.data() + i * kRead + kPlayerIdAt, sizeof id);
    if (id != named[i].record) {
      out.problem = "its record " + std::to_string(named[i].record) + ", which the roster of " +
                    TeamText(p, named[i].team) + " names, holds player number " + std::to_string(id);
      return out;
    }
  }
  return out;
}

}  // namespace

std::string PlayerFileProblem(const Program& p) { return ExaminePlayerFile(p).problem; }

void CheckPlayerFile(Program& p) {
  const PlayerFileCheck check = ExaminePlayerFile(p);
  if (check.problem.empty()) return;
  const std::string path = base::ResolveCase(LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName));
  if (check.missing) {
    throw base::FileError("its player file \"" + path + "\" is missing, but " + check.problem +
                          " (put back a copy of the league folder made before the file was lost)");
  }
  std::string kept;
  try {
    kept = storage::KeepDamagedFileAside(path);
  } catch (const base::FileError&) {
    // A folder that takes no copy: the league is refused all the same.
  }
  throw base::FileError("its player file \"" + path + "\" is damaged: " + check.problem +
                        (kept.empty() ? "" : "; the damaged file was kept as \"" + kept + "\"") +
                        " (put back a copy of the league folder made before it was damaged)");
}

}  // namespace ZQLOAD
