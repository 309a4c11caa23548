#include "league/transactions/website_players.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "base/record_file.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/player_record.h"
#include "storage/setup_file.h"

namespace ZQMAINMENU {

void LoadWebsitePlayers(Program& p) {
  ZQLOAD::LoadSetup(p);
  LeagueState& league = p.league;
  std::fill(league.AllPlayers.begin(), league.AllPlayers.end(), PlayerRecord{});
  league.AllPlayersCount = 0;
  const std::string path = ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName);
  const double records = static_cast<double>(base::FileLength(path)) / kPlayerRecordLength;
  const int count = std::min(static_cast<int>(std::floor(records + 0.5)), kWebsitePlayerLimit);
  league.AllPlayersCount = count;
  if (league.AllPlayers.size() < static_cast<std::size_t>(count) + 1)
    league.AllPlayers.resize(static_cast<std::size_t>(count) + 1);
  base::RecordFile file(path, kPlayerRecordLength);
  for (int r = 1; r <= count; ++r) file.readRecord(r, league.AllPlayers[static_cast<std::size_t>(r)]);
}

}  // namespace ZQMAINMENU
