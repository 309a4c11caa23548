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

int UnloadSortedSchedule(Program& p) {
  const LeagueState& L = p.league;
  const int count = std::clamp(L.ScheduleCount, 0, kMaxGames);
  std::string bytes;
  int written = 0;
  // October first, September last; a game on no month 1..12 or day 1..31 is met on no date.
  for (int step = 1; step <= 12; ++step) {
    const int month = step + 9 > 12 ? step - 3 : step + 9;
    for (int day = 1; day <= 31; ++day) {
      for (int g = 1; g <= count; ++g) {
        const ScheduleGameRecord& game = L.Schedule[g];
        if (game.Month != month || game.Day != day) continue;
        if (game.Teams[1] == 0 || game.Teams[2] == 0 || game.Status.bytes[0] == 'D') continue;
        // Each record takes a 200-byte slot whose last 2 bytes are zeros; the file ends with the record.
        bytes.resize(static_cast<std::size_t>(written) * kScheduleRecordLength, '\0');
        bytes.append(reinterpret_cast<const char*>(&game), sizeof game);
        ++written;
      }
    }
  }
  const std::string copy = ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kScheduleCopyFileName);
  // Guard (b): a schedule left shorter than its copy SKED would be refilled from it or refused at its load.
  const bool copyLonger = base::FileLength(copy) > bytes.size();
  base::RewriteWholeFileKeepingImage(ZQLOAD::ScheduleFilePath(p), bytes, p.journal.OpenJournal);
  if (copyLonger) base::RewriteWholeFile(copy, std::move(bytes), p.journal.OpenJournal);
  return written;
}

}  // namespace ZQSCHEDULE
