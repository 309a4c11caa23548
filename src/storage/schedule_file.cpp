#include "storage/schedule_file.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/numtext.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/schedule_record.h"
#include "storage/rules_file.h"

namespace ZQLOAD {
namespace {

// Replaces `to` by a byte-for-byte copy of `from`, through a new file renamed over the old one.
void CopyWholeFile(const std::string& from, const std::string& to) {
  base::RewriteWholeFile(to, base::ReadWholeFile(base::ResolveCase(from)));
}

// A slot counts once `present` of its 200 bytes are in the file; at most the table's games.
int RecordCount(std::uint64_t length, std::uint64_t present) {
  std::uint64_t n = (length + (kScheduleRecordLength - present)) / kScheduleRecordLength;
  return static_cast<int>(std::min<std::uint64_t>(n, kMaxGames));
}

// A count kept in memory, bounded by the table.
int Bounded(int count) { return std::clamp(count, 0, kMaxGames); }

// A game is kept by the schedule save when both its teams are league teams in use with a name.
bool Qualifies(const Program& p, const ScheduleGameRecord& game) {
  for (int side = 1; side <= 2; ++side) {
    const int t = game.Teams[side];
    if (t <= 0 || t >= static_cast<int>(p.league.Teams.size())) return false;
    const TeamRecord& team = p.league.Teams[static_cast<std::size_t>(t)];
    if (team.InUse != 1 || team.City.isBlank()) return false;
  }
  return true;
}

}  // namespace

std::string ScheduleFilePath(const Program& p) {
  return LeagueFilePath(p.folders.LeagueFolder, ScheduleFileNameOf(p.league.LeagueRules));
}

void ReadSchedule(Program& p) {
  LeagueState& L = p.league;
  const std::string name = ScheduleFileNameOf(L.LeagueRules);
  const std::string path = LeagueFilePath(p.folders.LeagueFolder, name);

  // An empty default schedule file is restored from its copy.
  std::uint64_t length;
  {
    base::RecordFile file(path, kScheduleRecordLength);
    length = file.length();
  }
  if (numtext::UCase(name) == "SKED.SKD" && length < 50) {
    const std::string copy = LeagueFilePath(p.folders.LeagueFolder, kScheduleCopyFileName);
    if (base::FileLength(copy) > 50) CopyWholeFile(copy, path);
  }

  base::RecordFile file(path, kScheduleRecordLength);
  const int count = RecordCount(file.length(), 50);
  for (int g = 1; g <= count; ++g) file.readRecord(g, L.Schedule[g]);
  L.ScheduleCount = count;

  const int firstYear = count >= 1 ? L.Schedule[1].SeasonYear : 0;
  L.SeasonYear = (firstYear >= 1900 && firstYear <= 2100) ? firstYear : 2000;

  for (int g = 1; g <= count; ++g) {
    ScheduleGameRecord& game = L.Schedule[g];
    for (int side = 1; side <= 2; ++side) {
      if (game.OldTeams[side] != 0) {
        game.Teams[side] = game.OldTeams[side];
        game.OldTeams[side] = 0;
      }
    }
  }

  L.ScheduleHasAugust = 0;
  L.ScheduleHasSeptember = 0;
  for (int g = 1; g <= count; ++g) {
    if (L.Schedule[g].Month == 8) L.ScheduleHasAugust = 1;
    if (L.Schedule[g].Month == 9) L.ScheduleHasSeptember = 1;
  }
}

void LoadSchedule(Program& p) {
  ReadSchedule(p);
  // Callers find the team slot left at 3 after a schedule with games was read.
  if (p.league.ScheduleCount >= 1) p.teamSlots.SlotIndex = 3;
}

int SaveSchedule(Program& p) {
  LeagueState& L = p.league;
  const int count = Bounded(L.ScheduleCount);
  // The records are laid out in one buffer (the 2 bytes after each record are zeros, and the file ends
  // with the last record), written as the schedule file and as its copy.
  int written = 0;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(count) * kScheduleRecordLength);
  for (int g = 1; g <= count; ++g) {
    ScheduleGameRecord& game = L.Schedule[g];
    if (!Qualifies(p, game)) continue;
    game.SeasonYear = numtext::ToInt16(L.SeasonYear);
    if (game.Status.bytes[0] == 'D') continue;
    bytes.resize(static_cast<std::size_t>(written) * kScheduleRecordLength, '\0');
    bytes.append(reinterpret_cast<const char*>(&game), sizeof game);
    ++written;
  }
  base::RewriteWholeFileKeepingImage(ScheduleFilePath(p), bytes, p.journal.OpenJournal);
  base::RewriteWholeFile(LeagueFilePath(p.folders.LeagueFolder, kScheduleCopyFileName), std::move(bytes),
                         p.journal.OpenJournal);
  return written;
}

void LoadScores(Program& p) {
  LeagueState& L = p.league;
  base::RecordFile file(LeagueFilePath(p.folders.LeagueFolder, kResultsFileName), kScheduleRecordLength);
  const int count = RecordCount(file.length(), 100);
  for (int r = 1; r <= count; ++r) file.readRecord(r, L.Results[r]);
  L.ResultCount = count;
}

void SaveScores(Program& p) {
  LeagueState& L = p.league;
  const int count = Bounded(L.ResultCount);
  base::RewriteRecordFile(LeagueFilePath(p.folders.LeagueFolder, kResultsFileName), kScheduleRecordLength,
                          true, [&](base::RecordFile& file) {
                            for (int r = 1; r <= count; ++r) file.writeRecord(r, L.Results[r]);
                          });
}

}  // namespace ZQLOAD
