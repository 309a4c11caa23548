#include "storage/player_file.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace ZQLOAD {
namespace {

constexpr std::size_t kPlayerIdAt = offsetof(PlayerRecord, PlayerId);
constexpr std::size_t kTeamNumberAt = offsetof(PlayerRecord, TeamNumber);
static_assert(kTeamNumberAt == kPlayerIdAt + sizeof(std::int16_t), "the two numbers are read in one run");

// One roster place that names a player record.
struct NamedPlayer {
  int team;
  int place;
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
      if (entry >= 1 && entry <= kMaxPlayerRecord) named.push_back({t, place, entry});
    }
  }
  return named;
}

std::string TeamText(const Program& p, int team) {
  const auto& teams = p.league.Teams;
  const std::string city = team >= 0 && team < static_cast<int>(teams.size())
                               ? teams[static_cast<std::size_t>(team)].City.trimmed()
                               : "";
  return "team " + std::to_string(team) + (city.empty() ? "" : " (" + city + ")");
}

// "the roster of team 4 (City)" and, after `names`, " at place 7".
std::string RosterText(const Program& p, const NamedPlayer& n) {
  return "the roster of " + TeamText(p, n.team);
}
std::string PlaceText(const NamedPlayer& n) { return " at place " + std::to_string(n.place); }

// A named record that the file ends inside.
std::string EndsInsideText(const Program& p, const NamedPlayer& n) {
  return "it ends inside player record " + std::to_string(n.record) + ", which " + RosterText(p, n) +
         " names" + PlaceText(n);
}

// The team whose player (or, 1000 higher, former player) a record's team number makes him, when that is
// a league team other than `team`, the one whose roster names him; 0 otherwise. A free agent or a
// deleted record (999, 0) is no other team's player.
int OtherTeamOf(int teamNumber, int team) {
  const int club = teamNumber > 1000 ? teamNumber - 1000 : teamNumber;
  if (club < 1 || club > kLeagueTeams || club == team) return 0;
  return club;
}

RosterProblem ExaminePlayerFile(const Program& p) {
  RosterProblem out;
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
      out.problem = EndsInsideText(p, n);
    } else {
      out.problem = RosterText(p, n) + " names player " + std::to_string(n.record) + PlaceText(n) +
                    ", but the file holds " + std::to_string(whole) +
                    (whole == 1 ? " player record" : " player records");
    }
    return out;
  }
  // The player id and team number of each named record, read in runs of neighbouring slots.
  std::vector<std::int64_t> slots;
  slots.reserve(named.size());
  for (const NamedPlayer& n : named) slots.push_back(n.record);
  constexpr std::size_t kRead = kTeamNumberAt + sizeof(std::int16_t);
  std::vector<unsigned char> heads(slots.size() * kRead);
  file.readSlots(slots, heads.data(), kRead, 1);
  // A record is one player: a team save writes each roster's players at their ids, so a record that two
  // places name would be written by both, and one player would play on both sides of a game.
  std::unordered_map<std::int64_t, std::size_t> firstNamed;
  firstNamed.reserve(named.size());
  for (std::size_t i = 0; i < named.size(); ++i) {
    const NamedPlayer& n = named[i];
    std::int16_t id = 0, teamNumber = 0;
    std::memcpy(&id, heads.data() + i * kRead + kPlayerIdAt, sizeof id);
    std::memcpy(&teamNumber, heads.data() + i * kRead + kTeamNumberAt, sizeof teamNumber);
    if (id != n.record) {
      out.problem = "its record " + std::to_string(n.record) + ", which " + RosterText(p, n) + " names" +
                    PlaceText(n) + ", holds player number " + std::to_string(id);
      return out;
    }
    // The roster word is what is out of place here: the record is whole and numbered as its slot.
    if (const int other = OtherTeamOf(teamNumber, n.team); other != 0) {
      out.problem = RosterText(p, n) + " names player " + std::to_string(n.record) + PlaceText(n) + ", " +
                    (teamNumber > 1000 ? "a former player" : "a player") + " of " + TeamText(p, other);
      out.teamFile = true;
      return out;
    }
    const auto [first, isFirst] = firstNamed.emplace(n.record, i);
    if (!isFirst) {
      const NamedPlayer& before = named[first->second];
      out.problem = "player " + std::to_string(n.record) + " is named by " + RosterText(p, before) +
                    PlaceText(before) + " and by " + RosterText(p, n) + PlaceText(n);
      out.teamFile = true;
      return out;
    }
  }
  return out;
}

}  // namespace

RosterProblem PlayerFileProblem(const Program& p) { return ExaminePlayerFile(p); }

std::string CutRosterRecordText(const Program& p, int team, int place, const std::string& folder) {
  const std::string path = LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName);
  if (team < 1 || team >= static_cast<int>(p.league.Teams.size()) || !base::PathExists(path)) return "";
  const std::uint64_t length = base::RecordFile(path, kPlayerRecordLength).length();
  const auto whole = static_cast<std::int64_t>((length + 1) / kPlayerRecordLength);
  const TeamRecord& roster = p.league.Teams[static_cast<std::size_t>(team)];
  for (int at = 1; at <= 30; ++at) {
    if (place >= 1 && place <= 30 && at != place) continue;
    const NamedPlayer n{team, at, roster.Roster[at]};
    if (n.record <= whole || n.record > kMaxPlayerRecord ||
        static_cast<std::uint64_t>(n.record - 1) * kPlayerRecordLength >= length)
      continue;
    RosterProblem cut;
    cut.problem = EndsInsideText(p, n);
    return RosterProblemText(cut, folder);
  }
  return "";
}

std::string RosterProblemText(const RosterProblem& r, const std::string& folder) {
  if (r.problem.empty()) return "";
  auto shown = [&folder](const char* name) {
    if (folder.empty()) return std::string(name);
    const std::string path = LeagueFilePath(folder, name);
    const std::string existing = base::ExistingPath(path);
    return "\"" + (existing.empty() ? path : existing) + "\"";
  };
  if (r.missing) return "its player file " + shown(kPlayerFileName) + " is missing, but " + r.problem;
  return std::string(r.teamFile ? "its team file " + shown(kTeamFileName)
                                : "its player file " + shown(kPlayerFileName)) +
         " is damaged: " + r.problem;
}

}  // namespace ZQLOAD
