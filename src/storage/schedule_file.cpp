#include "storage/schedule_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/schedule_record.h"
#include "storage/rules_file.h"

namespace ZQLOAD {
namespace {

// The bytes behind each record in its slot, zeros as the save writes them.
constexpr std::size_t kScheduleGapBytes = kScheduleRecordLength - sizeof(ScheduleGameRecord);

// Replaces `to` by a byte-for-byte copy of `from`, through a new file renamed over the old one.
void CopyWholeFile(const std::string& from, const std::string& to) {
  base::RewriteWholeFile(to, base::ReadWholeFile(base::ResolveCase(from)));
}

// Opening a league file for its records creates it empty when it is missing (and no open journal holds
// writes that make it).
void CreateWhenMissing(const std::string& path) {
  std::uint64_t held = 0;
  if (base::PathExists(path) || base::RollbackJournal::PendingLength(path, held)) return;
  base::RewriteWholeFile(path, std::string());
}

// A slot counts once `present` of its 200 bytes are in the file; at most the table's games.
int RecordCount(std::uint64_t length, std::uint64_t present) {
  std::uint64_t n = (length + (kScheduleRecordLength - present)) / kScheduleRecordLength;
  return static_cast<int>(std::min<std::uint64_t>(n, kMaxGames));
}

// A count kept in memory, bounded by the table.
int Bounded(int count) { return std::clamp(count, 0, kMaxGames); }

// Team t is a team of the league: a number of the team table whose team is in use and named.
bool InLeague(const Program& p, int t) {
  if (t <= 0 || t >= static_cast<int>(p.league.Teams.size())) return false;
  const TeamRecord& team = p.league.Teams[static_cast<std::size_t>(t)];
  return team.InUse == 1 && !team.City.isBlank();
}

// Which games the schedule save keeps: those whose two teams are teams of the league. Each team number
// is looked up in the team table once per save (a save passes over every game of the season).
class QualifyingGames {
 public:
  explicit QualifyingGames(const Program& p) : p_(p) { known_.fill(kUnknown); }
  bool operator()(const ScheduleGameRecord& game) {
    return inLeague(game.Teams[1]) && inLeague(game.Teams[2]);
  }
  // InLeague.
  bool inLeague(int t) {
    if (t < 0 || t >= kTeamNumbers) return InLeague(p_, t);
    std::int8_t& in = known_[static_cast<std::size_t>(t)];
    if (in == kUnknown) in = InLeague(p_, t) ? 1 : 0;
    return in == 1;
  }

 private:
  static constexpr std::int8_t kUnknown = -1;
  const Program& p_;
  std::array<std::int8_t, kTeamNumbers> known_;
};

// Moves a record's old-layout team bytes, where it holds them, into its team numbers.
void TakeOldLayoutTeams(ScheduleGameRecord& game) {
  for (Side side : kSides) {
    if (game.OldTeams[SideNumber(side)] != 0) {
      game.Teams[SideNumber(side)] = game.OldTeams[SideNumber(side)];
      game.OldTeams[SideNumber(side)] = 0;
    }
  }
}

// The records of a schedule file as they are read, old-layout team bytes moved into the team numbers.
struct ScheduleRecords {
  std::vector<ScheduleGameRecord> records;  // record g at index g - 1
};

// Reads the schedule file at `path`: a slot counts once 50 of its 200 bytes are in the file, and the
// bytes of a partial slot past the end read as zeros. At most the table's games are read.
ScheduleRecords ReadRecords(const std::string& path) {
  ScheduleRecords out;
  base::RecordFile file(path, kScheduleRecordLength);
  const std::uint64_t length = file.length();
  const int count = RecordCount(length, 50);
  out.records.resize(static_cast<std::size_t>(count));
  for (int g = 1; g <= count; ++g) {
    ScheduleGameRecord& game = out.records[static_cast<std::size_t>(g - 1)];
    file.readRecord(g, game);
    TakeOldLayoutTeams(game);
  }
  return out;
}

// Whether a game's team numbers lie in the team table and its month in the calendar, as every table
// indexed by them needs.
bool IndexesItsTables(const ScheduleGameRecord& game) {
  for (Side side : kSides) {
    const int team = game.Teams[SideNumber(side)];
    if (team < 0 || team >= kTeamNumbers) return false;
  }
  return game.Month >= 1 && game.Month <= 12;
}

// A game and the offset of its slot in the schedule file.
using GameSlot = std::pair<int, std::size_t>;

// Where the journal holds back the writes of both files (a day of games), each slot with the gap before
// it goes into the bytes it holds, without copying the files: the same bytes as the rewrite of the
// changed ranges below, one write a file. False, nothing written, otherwise, or when a slot lies past
// the end of either file.
bool WriteHeldBackSlots(Program& p, base::RollbackJournal& journal, const std::string& schedulePath,
                        const std::string& copyPath, const std::vector<GameSlot>& differing) {
  for (const std::string* path : {&schedulePath, &copyPath}) {
    journal.AcceptResolvedPath(*path);
    if (!journal.HoldsBack(*path)) return false;
    const std::string* known = journal.KnownContents(*path);
    for (const auto& [g, slot] : differing) {
      if (!known || slot + sizeof(ScheduleGameRecord) > known->size()) return false;
    }
  }
  char run[kScheduleGapBytes + sizeof(ScheduleGameRecord)];
  for (const std::string* path : {&schedulePath, &copyPath}) {
    for (const auto& [g, slot] : differing) {
      const std::size_t from = slot == 0 ? 0 : slot - kScheduleGapBytes;
      std::memset(run, 0, slot - from);
      std::memcpy(run + (slot - from), &p.league.Schedule[g], sizeof(ScheduleGameRecord));
      journal.WriteHeldBack(*path, from, run, slot - from + sizeof(ScheduleGameRecord));
    }
    journal.AfterWrite();
  }
  return true;
}

// Brings the games `differing` (in the order of their slots) into the bytes the journal knows of the
// schedule file and its copy, and writes their slots in each file, each slot with the gap before it,
// slots that touch in one write.
void WriteSlots(Program& p, base::RollbackJournal& journal, const std::string& schedulePath,
                const std::string& copyPath, const std::vector<GameSlot>& differing) {
  if (WriteHeldBackSlots(p, journal, schedulePath, copyPath, differing)) return;
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  std::string images[2];
  journal.TakeContents(schedulePath, images[0]);
  journal.TakeContents(copyPath, images[1]);
  for (const auto& [g, slot] : differing) {
    const std::size_t from = slot == 0 ? 0 : slot - kScheduleGapBytes;
    const std::size_t to = slot + sizeof(ScheduleGameRecord);
    for (std::string& image : images) {
      std::memset(image.data() + from, 0, slot - from);
      std::memcpy(image.data() + slot, &p.league.Schedule[g], sizeof(ScheduleGameRecord));
    }
    if (!ranges.empty() && ranges.back().second == from) {
      ranges.back().second = to;
    } else {
      ranges.emplace_back(from, to);
    }
  }
  base::RewriteChangedRangesInPlace(schedulePath, std::move(images[0]), ranges, journal);
  base::RewriteChangedRangesInPlace(copyPath, std::move(images[1]), ranges, journal);
}

// The team numbers of games 1..count, each once, with whether it is a team of the league.
std::vector<std::pair<int, bool>> GameTeams(const LeagueState& L, int count, QualifyingGames& qualifies) {
  std::vector<std::pair<int, bool>> teams;
  std::array<bool, kTeamNumbers> seen{};
  for (int g = 1; g <= count; ++g) {
    for (Side side : kSides) {
      const int t = L.Schedule[g].Teams[SideNumber(side)];
      if (t >= 0 && t < kTeamNumbers) {
        if (seen[static_cast<std::size_t>(t)]) continue;
        seen[static_cast<std::size_t>(t)] = true;
      } else if (std::find_if(teams.begin(), teams.end(), [t](const auto& e) { return e.first == t; }) !=
                 teams.end()) {
        continue;
      }
      teams.emplace_back(t, qualifies.inLeague(t));
    }
  }
  return teams;
}

// The save from the schedule as the last save under a journal left it (LeagueState::ScheduleSaved), while
// that still stands: the games that differ from its games are found by comparing the table in blocks, each
// one written goes to its slot, and what is kept is brought up to date. Gives the number of games written,
// or -1 (nothing written) when what is kept does not stand or a change moves slots (a game deleted or put
// back, or whose teams now qualify otherwise): the games are then compared slot by slot.
int SaveFromSavedSchedule(Program& p, base::RollbackJournal& journal, const std::string& schedulePath,
                          const std::string& copyPath, const std::string& known) {
  LeagueState& L = p.league;
  SavedSchedule& saved = L.ScheduleSaved;
  const int count = Bounded(L.ScheduleCount);
  if (saved.games.size() != static_cast<std::size_t>(count) || count == 0 ||
      saved.seasonYear != L.SeasonYear || saved.schedulePath != schedulePath || saved.copyPath != copyPath ||
      saved.scheduleVersion == 0 || journal.ContentsVersion(schedulePath) != saved.scheduleVersion ||
      journal.ContentsVersion(copyPath) != saved.copyVersion)
    return -1;
  QualifyingGames qualifies(p);
  for (const auto& [t, in] : saved.teams) {
    if (qualifies.inLeague(t) != in) return -1;
  }
  // The games that differ from those kept, in blocks of games compared at once.
  constexpr int kBlock = 32;
  std::vector<int> changed;
  for (int first = 1; first <= count; first += kBlock) {
    const int n = std::min(kBlock, count - first + 1);
    const ScheduleGameRecord* held = &L.Schedule[first];
    const ScheduleGameRecord* kept = &saved.games[static_cast<std::size_t>(first - 1)];
    if (std::memcmp(held, kept, static_cast<std::size_t>(n) * sizeof(ScheduleGameRecord)) == 0) continue;
    for (int i = 0; i < n; ++i) {
      if (std::memcmp(held + i, kept + i, sizeof(ScheduleGameRecord)) != 0) changed.push_back(first + i);
    }
  }
  // As the whole save's pass does for them: the season year goes into each changed game that qualifies.
  const std::int16_t year = numtext::ToInt16(L.SeasonYear);
  std::vector<GameSlot> differing;
  for (const int g : changed) {
    ScheduleGameRecord& game = L.Schedule[g];
    const bool qualified = qualifies(game);
    if (qualified) game.SeasonYear = year;
    const bool written = qualified && game.Status.bytes[0] != 'D';
    const std::int64_t slot = saved.slotOffsets[static_cast<std::size_t>(g - 1)];
    if (written != (slot >= 0)) return -1;
    if (written && static_cast<std::size_t>(slot) + sizeof game > known.size()) return -1;
    if (written && std::memcmp(known.data() + slot, &game, sizeof game) != 0)
      differing.emplace_back(g, static_cast<std::size_t>(slot));
  }
  WriteSlots(p, journal, schedulePath, copyPath, differing);
  saved.scheduleVersion = journal.ContentsVersion(schedulePath);
  saved.copyVersion = journal.ContentsVersion(copyPath);
  for (const int g : changed) {
    const ScheduleGameRecord& game = L.Schedule[g];
    saved.games[static_cast<std::size_t>(g - 1)] = game;
    for (Side side : kSides) {
      const int t = game.Teams[SideNumber(side)];
      if (std::find_if(saved.teams.begin(), saved.teams.end(), [t](const auto& e) { return e.first == t; }) ==
          saved.teams.end())
        saved.teams.emplace_back(t, qualifies.inLeague(t));
    }
  }
  return saved.written;
}

// The save under a journal that knows what the schedule file and its copy hold, the same bytes (a save of
// this procedure wrote them): the games are compared with their slots of the bytes known, and only the
// slots that differ are written, in each file, which then holds the bytes that the whole save writes.
// What this save leaves is kept for the next one (SaveFromSavedSchedule). Gives the number of games
// written, or -1 (nothing written, the files' bytes still known) when the files are not known alike or
// the save would give them another length.
int SaveChangedSlots(Program& p, base::RollbackJournal& journal) {
  LeagueState& L = p.league;
  const std::string schedulePath = journal.Resolve(ScheduleFilePath(p));
  const std::string copyPath = journal.Resolve(LeagueFilePath(p.folders.LeagueFolder, kScheduleCopyFileName));
  if (numtext::UCase(schedulePath) == numtext::UCase(copyPath)) return -1;
  const std::string* schedule = journal.KnownContents(schedulePath);
  const std::string* copy = journal.KnownContents(copyPath);
  if (!schedule || !copy || schedule->size() != copy->size()) return -1;
  if (const int written = SaveFromSavedSchedule(p, journal, schedulePath, copyPath, *schedule); written >= 0)
    return written;
  L.ScheduleSaved = SavedSchedule{};
  // One pass, as the whole save's: the season year goes into every game that qualifies, and each game
  // written is compared with its slot (and the 2 zeros before it) as known.
  const std::string& known = *schedule;
  const int count = Bounded(L.ScheduleCount);
  const std::int16_t year = numtext::ToInt16(L.SeasonYear);
  QualifyingGames qualifies(p);
  // The zeros between a slot's record and the next, looked at byte by byte (they are two).
  auto gapIsZero = [&known](std::size_t slot) {
    for (std::size_t i = slot - kScheduleGapBytes; i < slot; ++i) {
      if (known[i] != '\0') return false;
    }
    return true;
  };
  std::vector<GameSlot> differing;
  std::vector<std::int64_t> offsets(static_cast<std::size_t>(count), -1);
  int written = 0;
  std::size_t at = 0;
  for (int g = 1; g <= count; ++g) {
    ScheduleGameRecord& game = L.Schedule[g];
    if (!qualifies(game)) continue;
    game.SeasonYear = year;
    if (game.Status.bytes[0] == 'D') continue;
    const bool same = at + sizeof game <= known.size() &&
                      std::memcmp(known.data() + at, &game, sizeof game) == 0 && (at == 0 || gapIsZero(at));
    if (!same) differing.emplace_back(g, at);
    offsets[static_cast<std::size_t>(g - 1)] = static_cast<std::int64_t>(at);
    ++written;
    at += kScheduleRecordLength;
  }
  const std::size_t length = written == 0 ? 0 : at - kScheduleGapBytes;
  if (known.size() != length || *copy != known) return -1;
  SavedSchedule saved;
  WriteSlots(p, journal, schedulePath, copyPath, differing);
  saved.scheduleVersion = journal.ContentsVersion(schedulePath);
  saved.copyVersion = journal.ContentsVersion(copyPath);
  saved.schedulePath = schedulePath;
  saved.copyPath = copyPath;
  saved.games.assign(L.Schedule.begin() + 1, L.Schedule.begin() + 1 + count);
  saved.slotOffsets = std::move(offsets);
  saved.teams = GameTeams(L, count, qualifies);
  saved.seasonYear = L.SeasonYear;
  saved.written = written;
  L.ScheduleSaved = std::move(saved);
  return written;
}

}  // namespace

std::string ScheduleFilePath(const Program& p) {
  return LeagueFilePath(p.folders.LeagueFolder, ScheduleFileNameOf(p.league.LeagueRules));
}

void ReadSchedule(Program& p) {
  LeagueState& L = p.league;
  const std::string name = ScheduleFileNameOf(L.LeagueRules);
  const std::string path = LeagueFilePath(p.folders.LeagueFolder, name);

  // Opening the file for its records creates it empty when it is missing.
  CreateWhenMissing(path);
  const std::uint64_t length = base::FileLength(path);
  const std::string copy = LeagueFilePath(p.folders.LeagueFolder, kScheduleCopyFileName);
  if (numtext::UCase(name) == "SKED.SKD" && length < 50) {
    // Opening the copy for its length creates it empty when it is missing.
    CreateWhenMissing(copy);
    if (base::FileLength(copy) > 50) CopyWholeFile(copy, path);
  }

  const ScheduleRecords read = ReadRecords(path);
  const int firstYear = read.records.empty() ? 0 : read.records.front().SeasonYear;
  int count = 0;
  for (const ScheduleGameRecord& game : read.records) {
    // Guard (a): a team outside 0..999 or a month outside 1..12 would index past the readers' tables.
    if (!IndexesItsTables(game)) continue;
    L.Schedule[++count] = game;
  }
  L.ScheduleCount = count;
  L.SeasonYear = (firstYear >= 1900 && firstYear <= 2100) ? firstYear : 2000;

  L.ScheduleHasAugust = 0;
  L.ScheduleHasSeptember = 0;
  for (int g = 1; g <= count; ++g) {
    if (L.Schedule[g].Month == 8) L.ScheduleHasAugust = 1;
    if (L.Schedule[g].Month == 9) L.ScheduleHasSeptember = 1;
  }
}

// The team slot the schedule load leaves current.
constexpr TeamSlot kScheduleLoadSlot{3};

void LeaveScheduleLoadSlot(Program& p) {
  if (p.league.ScheduleCount >= 1) p.teamSlots.SlotIndex = kScheduleLoadSlot;
}

void LoadSchedule(Program& p) {
  ReadSchedule(p);
  LeaveScheduleLoadSlot(p);
}

std::string ResultsFilePath(const Program& p) {
  return base::ResolveCase(LeagueFilePath(p.folders.LeagueFolder, kResultsFileName));
}

int ResultsRowCount(std::uint64_t length) {
  return static_cast<int>(std::min<std::uint64_t>(
      (length + kScheduleRecordLength / 2) / kScheduleRecordLength, std::numeric_limits<int>::max()));
}

std::uint64_t ResultsFileLength(const Program& p) {
  // The length looks for the name without regard to case only when it is not found as given.
  return base::FileLength(LeagueFilePath(p.folders.LeagueFolder, kResultsFileName));
}

int SaveSchedule(Program& p) {
  LeagueState& L = p.league;
  if (p.journal.OpenJournal) {
    const int written = SaveChangedSlots(p, *p.journal.OpenJournal);
    if (written >= 0) return written;
  }
  const int count = Bounded(L.ScheduleCount);
  // The records are laid out in one buffer (the 2 bytes after each record are zeros, and the file ends
  // with the last record), written as the schedule file and as its copy.
  int written = 0;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(count) * kScheduleRecordLength);
  const std::int16_t year = numtext::ToInt16(L.SeasonYear);
  QualifyingGames qualifies(p);
  for (int g = 1; g <= count; ++g) {
    ScheduleGameRecord& game = L.Schedule[g];
    if (!qualifies(game)) continue;
    game.SeasonYear = year;
    if (game.Status.bytes[0] == 'D') continue;
    bytes.resize(static_cast<std::size_t>(written) * kScheduleRecordLength, '\0');
    bytes.append(reinterpret_cast<const char*>(&game), sizeof game);
    ++written;
  }
  L.ScheduleSaved = SavedSchedule{};  // the files are written whole
  base::RewriteWholeFileKeepingImage(ScheduleFilePath(p), bytes, p.journal.OpenJournal);
  base::RewriteWholeFile(LeagueFilePath(p.folders.LeagueFolder, kScheduleCopyFileName), std::move(bytes),
                         p.journal.OpenJournal);
  return written;
}

void LoadScores(Program& p) {
  LeagueState& L = p.league;
  const std::string path = LeagueFilePath(p.folders.LeagueFolder, kResultsFileName);
  CreateWhenMissing(path);
  base::RecordFile file(path, kScheduleRecordLength);
  const int count = RecordCount(file.length(), 100);
  for (int r = 1; r <= count; ++r) file.readRecord(r, L.Results[r]);
  L.ResultCount = count;
}

void SaveScores(Program& p) {
  LeagueState& L = p.league;
  const int count = Bounded(L.ResultCount);
  base::RewriteRecordFile(
      LeagueFilePath(p.folders.LeagueFolder, kResultsFileName), kScheduleRecordLength, true,
      [&](base::RecordFile& file) {
        for (int r = 1; r <= count; ++r) file.writeRecord(r, L.Results[r]);
      },
      p.journal.OpenJournal);
}

}  // namespace ZQLOAD
