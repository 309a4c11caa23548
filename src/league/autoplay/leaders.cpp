#include "league/autoplay/leaders.h"

#include <fstream>
#include <memory>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/player_record.h"

namespace ZQAUTOPLAY {

namespace {

using base::Ix;

// The season total of a per-game category 1..5 of a statistic line.
int CategoryTotal(int category, const StatLine& s) {
  switch (category) {
    case 1:
      return 2 * s.FieldGoalsMade + s.FreeThrowsMade + s.ThreesMade;
    case 2:
      return s.Rebounds;
    case 3:
      return s.Assists;
    case 4:
      return s.Steals;
    default:
      return s.BlockedShots;
  }
}

}  // namespace

std::array<int, 3> LeaderColumnWidths(double width) {
  return {numtext::CLng(width * 0.52), numtext::CLng(width * 0.21), numtext::CLng(width * 0.25)};
}

LeadersView DisplayLeaders(Program& p) {
  LeadersView view;
  const std::string folder = p.folders.LeagueFolder;
  {
    const std::string path = base::ResolveCase(ZQLOAD::LeagueFilePath(folder, kLeadersFileName));
    // A missing file is created empty, so that every list reads without entries.
    if (!base::PathExists(path)) std::ofstream(path, std::ios::app);
    base::RecordFile(path, kLeadersRecordLength).readRecord(1, view.Lists);
  }
  const LeadersRecord& lists = view.Lists;
  const bool hidden = p.dayDisplay.HideScores == 1;
  std::unique_ptr<base::RecordFile> players;
  for (int k = 1; k <= kLeaderGrids; ++k) {
    auto& cells = view.Grids[Ix(k)].Cells;
    cells[0][0] = kLeaderHeadings[Ix(k)];
    for (int r = 1; r <= 5; ++r) {
      if (lists.LeaderValue(k, r) <= 0) continue;
      auto& row = cells[Ix(r)];
      if (hidden) {
        row.fill(std::string(19, '*'));
        continue;
      }
      row[0] = lists.LeaderName(k, r).str();
      row[1] = lists.LeaderTeam(k, r).str();
      if (k >= 6) {
        row[2] = numtext::Format(lists.LeaderValue(k, r) / 1000.0, "#.000");
        continue;
      }
      const int id = lists.LeaderPlayerId(k, r);
      if (id < 1) continue;
      if (!players) {
        players = std::make_unique<base::RecordFile>(
            base::ResolveCase(ZQLOAD::LeagueFilePath(folder, kPlayerFileName)), kPlayerRecordLength);
      }
      // The figure follows the player file at the moment of display.
      PlayerRecord fresh{};
      players->readRecord(id, fresh);
      if (Ix(id) < p.league.AllPlayers.size()) p.league.AllPlayers[Ix(id)] = fresh;
      const StatLine& season = fresh.Stats[kReplaySet];
      const int games = season.Games < 1 ? 1 : season.Games;
      row[2] = numtext::Format(static_cast<double>(CategoryTotal(k, season)) / games, "#0.0");
    }
  }
  return view;
}

}  // namespace ZQAUTOPLAY
