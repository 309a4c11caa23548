// Saving the team of a slot: its game plan, its players, its team record and its players' daily
// lineups, each a single record of its file. The save runs under the league folder's rollback journal,
// so that it is all or nothing: the old bytes of every slot it writes are kept and synced before the
// first write, and a save that fails (a FileError reaches the caller) or is cut off by a crash leaves
// the files as they were before it.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "teams/team_loader.h"

namespace ZQLOADTEAM {

namespace {

// A player id names a record of the player file only when it is 1..32767. Kept (a): a damaged (negative)
// id is not written; its bad record number would fail every save of the team, and so every booking of
// its games.
bool IsRecordNumber(int playerId) { return playerId >= 1; }

// Kept (b): a place's player whose id is not its roster entry would be written over the records of that id.
bool Misnumbered(const TeamRecord& team, int place, const PlayerRecord& player) {
  return team.Roster[place] > 0 && player.PlayerId != 0 && player.PlayerId != team.Roster[place];
}

// The four files of a save, in the order they are written.
enum SaveFile { kPlans, kPlayers, kTeams, kDaily, kSaveFiles };

// One record to write: its file, its slot and its bytes (in the Program, which outlives the save).
struct SlotWrite {
  SaveFile file;
  int slot;
  const void* data;
  std::size_t size;
};

template <class R>
SlotWrite WriteOf(SaveFile file, int slot, const R& record) {
  return {file, slot, &record, sizeof(R)};
}

// The writes of saving team `team` as held in slot `slot`, in their order; none for a team or slot
// outside the tables.
void CollectSaveWrites(Program& p, TeamSlot slot, int team, std::vector<SlotWrite>& writes) {
  TeamSlots& ts = p.teamSlots;
  // Team 0 means no team. A team number or slot without a table row is refused the same way: nothing
  // is opened or written.
  if (team < 1 || team > kLeagueTeams) return;
  if (!slot.InRange()) return;
  TeamRecord& teamRecord = p.league.Teams.at(static_cast<std::size_t>(team));

  writes.push_back(WriteOf(kPlans, team, ts.GamePlans.at(static_cast<std::size_t>(team))));

  // Each roster entry in use writes the player of its place at the player's own id; a place whose
  // player is gone (id 0) empties the roster entry, which the team record below then saves.
  for (int place = 1; place <= 30; ++place) {
    if (teamRecord.Roster[place] <= 0) continue;
    const PlayerRecord& player = ts.Player(slot, place);
    if (player.PlayerId == 0) {
      teamRecord.Roster[place] = 0;
    } else if (!Misnumbered(teamRecord, place, player)) {
      writes.push_back(WriteOf(kPlayers, player.PlayerId, player));
    }
  }

  writes.push_back(WriteOf(kTeams, team, teamRecord));

  // Daily lineups only for the players still on this team: one moved away since the load keeps the
  // record his new team writes.
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& player = ts.Player(slot, place);
    if (player.TeamNumber != team || !IsRecordNumber(player.PlayerId) ||
        Misnumbered(teamRecord, place, player))
      continue;
    writes.push_back(WriteOf(
        kDaily, player.PlayerId,
        ts.DailyLineups.at(static_cast<std::size_t>(slot.Number() * TeamSlots::kPlacesPerSlot + place))));
  }
}

// A batch of a file's writes is read and written as the run of slots it spans: a write joins the batch
// before it when the run then spans no more than kBatchSlots slots and the bytes between them are few.
constexpr int kBatchSlots = 64;
constexpr std::uint64_t kBatchGapBytes = 8192;

// Makes the writes, file by file (each file opened once), all or nothing under the league journal. The
// writes of a file go out in batches of records that lie close together, in their order: each batch is
// read in one pass and only the bytes that change are written, as the writes one by one would leave them.
void MakeSaveWrites(Program& p, std::vector<SlotWrite>& writes) {
  if (writes.empty()) return;
  std::stable_sort(writes.begin(), writes.end(),
                   [](const SlotWrite& a, const SlotWrite& b) { return a.file < b.file; });
  const std::string& folder = p.folders.LeagueFolder;
  struct Target {
    std::string path;
    std::size_t slotLength;
  };
  const Target targets[kSaveFiles] = {
      {ZQLOAD::LeagueFilePath(folder, kGamePlanFileName), kGamePlanRecordLength},
      {ZQLOAD::LeagueFilePath(folder, kPlayerFileName), kPlayerRecordLength},
      {ZQLOAD::LeagueFilePath(folder, kTeamFileName), kTeamRecordLength},
      {ZQLOAD::LeagueFilePath(folder, kDailyLineupFileName), kDailyLineupRecordLength}};

  storage::LeagueJournalScope scope(p);
  // A record whose bytes the file already holds, as the journal knows them, is left out: its write
  // would change nothing. A slot that the save writes more than once keeps all its writes, the last of
  // which decides. (A booking's save finds most of a club's records as its last save left them.)
  std::vector<std::pair<SaveFile, int>> slots;
  slots.reserve(writes.size());
  for (const SlotWrite& w : writes) slots.emplace_back(w.file, w.slot);
  std::sort(slots.begin(), slots.end());
  const std::string* knownFiles[kSaveFiles];
  for (int f = 0; f < kSaveFiles; ++f) knownFiles[f] = scope.journal().KnownContents(targets[f].path);
  std::erase_if(writes, [&](const SlotWrite& w) {
    const std::string* known = knownFiles[w.file];
    if (known == nullptr) return false;
    const std::uint64_t at = static_cast<std::uint64_t>(w.slot - 1) * targets[w.file].slotLength;
    if (at + w.size > known->size() || std::memcmp(known->data() + at, w.data, w.size) != 0) return false;
    const auto [first, last] = std::equal_range(slots.begin(), slots.end(), std::pair{w.file, w.slot});
    return last - first == 1;
  });

  // The batches in their order: a write joins the batch before it when it is of the same file and lies
  // close to it.
  struct Batch {
    SaveFile file;
    int first, last;    // slots
    std::uint64_t end;  // byte offset past its last record
    std::vector<base::RecordFile::SlotBytes> records;
  };
  std::vector<Batch> batches;
  for (const SlotWrite& w : writes) {
    const std::uint64_t end = static_cast<std::uint64_t>(w.slot - 1) * targets[w.file].slotLength + w.size;
    if (!batches.empty()) {
      Batch& b = batches.back();
      const int first = std::min(b.first, w.slot), last = std::max(b.last, w.slot);
      const int gapSlots = std::max({0, b.first - w.slot - 1, w.slot - b.last - 1});
      const std::uint64_t gap = static_cast<std::uint64_t>(gapSlots) * targets[w.file].slotLength;
      if (b.file == w.file && last - first < kBatchSlots && gap <= kBatchGapBytes) {
        b.first = first;
        b.last = last;
        b.end = std::max(b.end, end);
        b.records.push_back({w.slot, w.data, w.size});
        continue;
      }
    }
    batches.push_back({w.file, w.slot, w.slot, end, {{w.slot, w.data, w.size}}});
  }

  try {
    base::RollbackJournal& journal = scope.journal();
    for (const Batch& b : batches) {
      const std::uint64_t start = static_cast<std::uint64_t>(b.first - 1) * targets[b.file].slotLength;
      journal.Protect(targets[b.file].path, start, b.end - start);
    }
    journal.Seal();

    std::unique_ptr<base::RecordFile> open;
    SaveFile openFile = kSaveFiles;
    for (const Batch& b : batches) {
      if (b.file != openFile) {
        open.reset();
        open = std::make_unique<base::RecordFile>(targets[b.file].path, targets[b.file].slotLength, &journal);
        openFile = b.file;
      }
      open->writeBatch(b.records);
    }
    open.reset();
    scope.Commit();
  } catch (const base::JournalStopped&) {
    throw;
  } catch (const std::exception& e) {
    // Inside another procedure (a game's booking) that procedure puts the files back and tells the user.
    if (scope.Joined()) throw;
    throw base::FileError("The team could not be saved: " + std::string(e.what()) + ". " +
                          scope.RollBackAndTell("the save"));
  }
}

}  // namespace

void SaveTeam(Program& p, TeamSlot slot, int team) {
  std::vector<SlotWrite> writes;
  CollectSaveWrites(p, slot, team, writes);
  MakeSaveWrites(p, writes);
}

void SaveTeams(Program& p, const std::vector<std::pair<TeamSlot, int>>& slotsAndTeams) {
  std::vector<SlotWrite> writes;
  for (const auto& [slot, team] : slotsAndTeams) CollectSaveWrites(p, slot, team, writes);
  MakeSaveWrites(p, writes);
}

void ProtectTeamFiles(Program& p, base::RollbackJournal& journal) {
  // The slots a save of a team in use can write: its game plan and team record, and the player and daily
  // lineup records of its roster's players; each run of neighbouring slots is kept as one range.
  std::vector<int> teams, players;
  for (int t = 1; t <= kLeagueTeams && t < static_cast<int>(p.league.Teams.size()); ++t) {
    const TeamRecord& team = p.league.Teams[static_cast<std::size_t>(t)];
    if (team.InUse != 1) continue;
    teams.push_back(t);
    for (int place = 1; place <= 30; ++place) {
      const int id = team.Roster[place];
      if (IsRecordNumber(id) && id <= kMaxPlayerRecord) players.push_back(id);
    }
  }
  std::sort(players.begin(), players.end());
  const std::string& folder = p.folders.LeagueFolder;
  auto protectRuns = [&](const char* name, const std::vector<int>& slots, std::uint64_t slotLength) {
    const std::string path = ZQLOAD::LeagueFilePath(folder, name);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> runs;  // offset and length
    std::uint64_t kept = 0;
    for (std::size_t i = 0; i < slots.size();) {
      std::size_t j = i + 1;
      while (j < slots.size() && slots[j] <= slots[j - 1] + 1) ++j;
      const auto first = static_cast<std::uint64_t>(slots[i] - 1);
      const auto last = static_cast<std::uint64_t>(slots[j - 1]);
      runs.emplace_back(first * slotLength, (last - first) * slotLength);
      kept += (last - first) * slotLength;
      i = j;
    }
    // A file whose kept runs make up most of it, or that is small, is read whole once and known to the
    // journal: the runs are kept from those bytes, and the day's team loads and saves read it from them
    // instead of the file. Under a journal that holds back its writes, the file's writes then wait for
    // the commit, and nothing is kept at the start. (The team file of every team slot is 1.08 MB, of
    // which a league of 30 teams uses 45 KB: read whole, its day's loads and saves open no file.)
    constexpr std::uint64_t kSmallFile = std::uint64_t{2} << 20;
    const std::uint64_t length = base::FileLength(path);
    if (kept >= length / 2 || length <= kSmallFile) journal.KnowWholeFile(path);
    for (const auto& [offset, length] : runs) journal.Protect(path, offset, length);
  };
  protectRuns(kGamePlanFileName, teams, kGamePlanRecordLength);
  protectRuns(kPlayerFileName, players, kPlayerRecordLength);
  protectRuns(kTeamFileName, teams, kTeamRecordLength);
  protectRuns(kDailyLineupFileName, players, kDailyLineupRecordLength);
  journal.Seal();
}

}  // namespace ZQLOADTEAM
