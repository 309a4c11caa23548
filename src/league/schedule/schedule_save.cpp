#include "league/schedule/schedule_save.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/record_file.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/schedule_record.h"
#include "storage/schedule_file.h"

namespace ZQSCHEDULE {
namespace {

bool InLeague(const Program& p, int t) {
  if (t <= 0 || t >= static_cast<int>(p.league.Teams.size())) return false;
  const TeamRecord& team = p.league.Teams[static_cast<std::size_t>(t)];
  return team.InUse == 1 && !team.City.isBlank();
}

}  // namespace

int UnloadSortedSchedule(Program& p) {
  const LeagueState& L = p.league;
  const int count = std::clamp(L.ScheduleCount, 0, kMaxGames);
  std::string bytes;
  int written = 0;
  auto write = [&](const ScheduleGameRecord& game) {
    // Each record takes a 200-byte slot whose last 2 bytes are zeros; the file ends with the record.
    bytes.resize(static_cast<std::size_t>(written) * kScheduleRecordLength, '\0');
    bytes.append(reinterpret_cast<const char*>(&game), sizeof game);
    ++written;
  };
  auto kept = [&](const ScheduleGameRecord& game) {
    return game.Status.bytes[0] != 'D' && InLeague(p, game.Teams[1]) && InLeague(p, game.Teams[2]);
  };
  // October first, September last.
  for (int step = 1; step <= 12; ++step) {
    const int month = step + 9 > 12 ? step - 3 : step + 9;
    for (int day = 1; day <= 31; ++day) {
      for (int g = 1; g <= count; ++g) {
        const ScheduleGameRecord& game = L.Schedule[g];
        if (game.Month == month && game.Day == day && kept(game)) write(game);
      }
    }
  }
  // A game on a date the order cannot place (a damaged month or day) is not lost: it follows the others.
  for (int g = 1; g <= count; ++g) {
    const ScheduleGameRecord& game = L.Schedule[g];
    const bool placed = game.Month >= 1 && game.Month <= 12 && game.Day >= 1 && game.Day <= 31;
    if (!placed && kept(game)) write(game);
  }
  base::RewriteWholeFileKeepingImage(ZQLOAD::ScheduleFilePath(p), bytes, p.journal.OpenJournal);
  base::RewriteWholeFile(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kScheduleCopyFileName),
                         std::move(bytes), p.journal.OpenJournal);
  return written;
}

}  // namespace ZQSCHEDULE
