// The league leader lists ZqLeaders: eight categories of ten, brought up to date for the players of
// the two teams of each league game.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "base/numtext.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "postgame/game_records.h"
#include "program/program.h"
#include "storage/league_file_path.h"

namespace ZQGAMEDONEMODULE {
namespace {

std::string LeadersPath(const Program& p) {
  return ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kLeadersFileName);
}

void SwapCells(LeadersRecord& r, int c, int a, int b) {
  const std::int16_t value = r.LeaderValue(c, a), id = r.LeaderPlayerId(c, a);
  r.LeaderValue(c, a) = r.LeaderValue(c, b).get();
  r.LeaderValue(c, b) = value;
  r.LeaderPlayerId(c, a) = r.LeaderPlayerId(c, b).get();
  r.LeaderPlayerId(c, b) = id;
  std::swap(r.LeaderName(c, a), r.LeaderName(c, b));
  std::swap(r.LeaderTeam(c, a), r.LeaderTeam(c, b));
}

// The player's value in category c (1..8) from his season line `s`, by the category's qualification
// rule. G is his games, T his team's games; a college player qualifies for the shooting categories with
// fewer makes.
int LeaderValueOf(const StatLine& s, bool college, int c, int games, int teamGames) {
  const double t = teamGames;
  if (c <= 5) {
    if (games < 0.7 * t) return -99;
    const int totals[] = {s.Points(), s.Rebounds, s.Assists, s.Steals, s.BlockedShots};
    const int divisor = games == 0 ? 1 : games;
    return numtext::ToInt16(100.0 * totals[c - 1] / divisor);
  }
  int made = 0, attempts = 0;
  bool qualifies = false;
  if (c == 6) {
    made = s.FieldGoalsMade;
    attempts = s.FieldGoalsAttempted;
    qualifies = attempts >= 5 * teamGames && made >= (college ? 1.825 : 3.65) * t;
  } else if (c == 7) {
    made = s.FreeThrowsMade;
    attempts = s.FreeThrowsAttempted;
    qualifies = attempts >= 3 * teamGames && made >= (college ? 0.76 : 1.52) * t;
  } else {
    made = s.ThreesMade;
    attempts = s.ThreesAttempted;
    qualifies = attempts >= teamGames && (college ? made >= 0.5 * t : made >= teamGames);
  }
  if (!qualifies || attempts == 0) return 0;
  return numtext::ToInt16(1000.0 * made / attempts);
}

}  // namespace

LeadersRecord ReadLeaders(Program& p) {
  LeadersRecord lists{};
  base::RecordFile file(LeadersPath(p), kLeadersRecordLength);
  file.readRecord(1, lists);
  return lists;
}

void WriteLeaders(Program& p, const LeadersRecord& lists) {
  base::RecordFile file(LeadersPath(p), kLeadersRecordLength, p.journal.OpenJournal);
  file.writeRecord(1, lists);
}

void SortLeaderCategory(LeadersRecord& lists, int category) {
  for (int a = 1; a <= kLeaderRanks; ++a) {
    for (int b = a; b <= kLeaderRanks; ++b) {
      if (lists.LeaderValue(category, b) > lists.LeaderValue(category, a)) SwapCells(lists, category, a, b);
    }
  }
}

ListsAsRead::ListsAsRead(const base::RecordFile& file, const base::RollbackJournal* journal,
                         const void* lists, std::size_t size) {
  const std::string* known = journal ? journal->KnownContents(file.path()) : nullptr;
  if (known && known->size() >= size) {
    bytes_ = known->data();
    return;
  }
  copy_.assign(static_cast<const char*>(lists), size);
  bytes_ = copy_.data();
}

void WriteListChanges(base::RecordFile& file, const void* before, const void* after, std::size_t size) {
  const auto* old = static_cast<const char*>(before);
  const auto* now = static_cast<const char*>(after);
  if (file.length() < size) {
    file.write(1, now, size);
    return;
  }
  // The stretches are all found before the first is written: `before` may be the bytes the journal
  // knows of the file, which the writes change.
  // The blocks are looked at in chunks of 16 first: a game changes a few places of the lists, and a
  // chunk found alike passes over its blocks at once.
  constexpr std::size_t kBlock = 64, kChunk = 16 * kBlock, kJoin = 4096;
  constexpr std::size_t kMostRuns = 16;
  std::array<std::pair<std::size_t, std::size_t>, kMostRuns> runs{};  // [start, end)
  std::size_t count = 0;
  for (std::size_t at = 0; at < size;) {
    if (at % kChunk == 0) {
      const std::size_t chunkEnd = std::min(at + kChunk, size);
      if (std::memcmp(old + at, now + at, chunkEnd - at) == 0) {
        at = chunkEnd;
        continue;
      }
    }
    const std::size_t stop = std::min(at + kBlock, size);
    if (std::memcmp(old + at, now + at, stop - at) != 0) {
      // A stretch close enough to the last one joins it; with no room for another, the rest is one.
      if (count > 0 && (at - runs[count - 1].second <= kJoin || count == kMostRuns)) {
        runs[count - 1].second = stop;
      } else {
        runs[count++] = {at, stop};
      }
    }
    at = stop;
  }
  for (std::size_t k = 0; k < count; ++k) {
    const auto [from, to] = runs[k];
    file.write(static_cast<std::int64_t>(from) + 1, now + from, to - from);
  }
}

void UpdateLeagueLeaders(Program& p) {
  if (p.session.flags.PlayoffMode) return;
  // Read and written through one opening of the file, with one-byte slots so that the stretches that
  // change are written at their own offsets (record 1 starts the file).
  base::RecordFile file(LeadersPath(p), 1, p.journal.OpenJournal);
  LeadersRecord lists;  // every byte read (zeros past the file's end)
  file.readRecord(1, lists);
  const ListsAsRead read(file, p.journal.OpenJournal, &lists, sizeof lists);
  if (lists.LeadersMarker != kLeadersMarker) {
    lists.LeadersMarker = kLeadersMarker;
    for (int c = 1; c <= 30; ++c) {
      for (int r = 1; r <= kLeaderRanks; ++r) {
        lists.LeaderTeam(c, r) = "0";
        lists.LeaderName(c, r).clear();
        lists.LeaderValue(c, r) = 0;
        lists.LeaderPlayerId(c, r) = 0;
      }
    }
  }
  for (Side side : kSides) {
    const int teamNumber = p.teamSlots.SlotTeam[side];
    const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(teamNumber));
    const int teamGames = team.Wins + team.Losses;
    // Which of entries 0 to 9 of each category the side's team holds, worked out once for the side and
    // again for a category after an entry changes it: the team rules out most entries before the name
    // is compared.
    std::array<std::array<bool, 10>, kLeaderCategories + 1> teamHolds{};
    auto markTeam = [&](int c) {
      for (int j = 0; j <= 9; ++j)
        teamHolds[static_cast<std::size_t>(c)][static_cast<std::size_t>(j)] =
            lists.LeaderTeam(c, j).sameTrimmed(team.Abbreviation);
    };
    for (int c = 1; c <= kLeaderCategories; ++c) markTeam(c);
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& player = p.teamSlots.Player(side, place);
      if (player.TeamNumber != teamNumber) continue;
      const StatLine& season = player.Stats[kReplaySet];
      const bool college = player.PlayerType.bytes[0] == 'C';
      for (int c = 1; c <= kLeaderCategories; ++c) {
        int rank = kLeaderRanks;
        const auto& held = teamHolds[static_cast<std::size_t>(c)];
        for (int j = 0; j <= 9; ++j) {
          if (held[static_cast<std::size_t>(j)] && lists.LeaderName(c, j).sameTrimmed(player.ShortName))
            rank = j;
        }
        const int value = LeaderValueOf(season, college, c, season.Games, teamGames);
        lists.LeaderValue(c, rank) = static_cast<std::int16_t>(value);
        lists.LeaderTeam(c, rank) = team.Abbreviation.str();
        lists.LeaderName(c, rank) = player.ShortName.trimmed();
        lists.LeaderPlayerId(c, rank) = player.PlayerId;
        SortLeaderCategory(lists, c);
        markTeam(c);
      }
    }
  }
  WriteListChanges(file, read.bytes(), &lists, sizeof lists);
}

}  // namespace ZQGAMEDONEMODULE
