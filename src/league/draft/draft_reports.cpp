#include "league/draft/draft_reports.h"

#include <algorithm>
#include <set>

#include "base/numtext.h"
#include "league/draft/agent_grid.h"
#include "league/draft/draft_order.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQDRAFTFORM {

namespace {

constexpr TeamSlot kSnapshotSlot{3};  // the slot a team's snapshot loads it into

std::string PlayerText(const Program& p, int id) {
  const PlayerRecord player = ZQDRAFTORDER::FiledPlayer(p, id);
  const int position = player.PrimaryPosition;
  const std::string abbrev =
      position >= 1 && position <= 5 ? p.settings.PositionAbbrev[static_cast<std::size_t>(position)] : "";
  return player.FirstName.trimmed() + " " + player.LastName.trimmed() + " - " + abbrev;
}

std::string Cell(const AgentGrid& grid, int row, int col) {
  const auto& cells = row == 0 ? grid.headings : grid.rows[static_cast<std::size_t>(row - 1)];
  return col < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(col)] : "";
}

}  // namespace

std::vector<std::string> FreeAgentListLines(const AgentGrid& grid, const std::vector<int>& widths) {
  const int cols = static_cast<int>(std::min(grid.headings.size(), widths.size()));
  auto w = [&](int c) -> std::size_t {
    if (widths[static_cast<std::size_t>(c)] == 0) return 0;
    if (c == grid.SalaryColumn && c > 0) return 13;
    if (c == grid.CollegeColumn && c > 0) return 25;
    return static_cast<std::size_t>(std::max(0, numtext::CInt(widths[static_cast<std::size_t>(c)] / 100.0)));
  };
  std::vector<std::string> lines;
  const int rows = static_cast<int>(grid.rows.size());
  for (int r = 0; r <= rows; ++r) {
    numtext::PrintLine line;
    const bool heading = r == 0;
    line << numtext::Left(Cell(grid, r, 1), heading ? 13 : 16);
    line.tab(heading ? 20 : 18);
    for (int c = 2; c < cols; ++c) {
      const std::size_t width = w(c);
      if (width == 0) continue;
      const std::string text = heading ? Cell(grid, r, c) : numtext::Trim(Cell(grid, r, c));
      if (heading && c == 2) {
        line << "   ";
      } else if (heading && c == 3) {
        line << "  Pos    ";
      } else if (c == 3) {
        line << "  " << numtext::LeftField(text, 7);
      } else {
        line << numtext::Right(std::string(heading ? 12 : 17, ' ') + text, width);
      }
    }
    lines.push_back(line.str());
  }
  return lines;
}

std::vector<std::string> DraftReportLines(const Program& p, int team) {
  std::vector<std::string> lines;
  if (team < 1 || team > kLeagueTeams) return lines;
  lines.push_back(p.league.Teams.at(static_cast<std::size_t>(team)).City.trimmed() + " Draft Report");
  std::set<int> printed;
  const int rounds = std::min<int>(p.sideFiles.DraftSettings.at(1).Rounds, kDraftRegisterRounds);
  for (int r = 1; r <= rounds; ++r) {
    const DraftRegisterRow& row = p.sideFiles.DraftRegister.at(static_cast<std::size_t>(r));
    for (int pick = 1; pick <= kLeagueTeams; ++pick) {
      if (row.PickTeams[pick] != team) continue;
      numtext::PrintLine line;
      line << numtext::RightField(std::to_string(r), 2) << "-" << std::to_string(pick);
      line.tab(8);
      const int id = row.PickPlayers[pick];
      if (id > 0) {
        line << PlayerText(p, id);
        printed.insert(id);
      }
      lines.push_back(line.str());
    }
  }
  const DraftLogRecord& log = p.sideFiles.DraftPicksLog.at(1);
  for (int k = 1; k <= 8000; ++k) {
    const int id = log.Players[k];
    if (log.Teams[k] != team || id <= 0 || printed.count(id) > 0) continue;
    numtext::PrintLine line;
    line << " FA";
    line.tab(8);
    line << PlayerText(p, id);
    lines.push_back(line.str());
  }
  return lines;
}

std::vector<std::string> TeamSnapshotLines(Program& p, int team) {
  std::vector<std::string> lines;
  if (team < 1 || team > kLeagueTeams) return lines;
  TeamSlots& ts = p.teamSlots;
  ZQLOADTEAM::LeaveSlotCurrent(p, kSnapshotSlot);
  ts.SlotTeam[kSnapshotSlot] = static_cast<std::int16_t>(team);
  ZQLOADTEAM::LoadTeam(p, kSnapshotSlot, team);
  auto perGame = [](int total, int games) {
    return numtext::RightField(numtext::Format(static_cast<double>(total) / games, "#0.0"), 6);
  };
  for (int position = 1; position <= 5; ++position) {
    bool listed = false;
    for (int g = 199; g >= 1; --g) {
      for (int place = 1; place <= 30; ++place) {
        const PlayerRecord& player = ts.Player(kSnapshotSlot, place);
        const StatLine& s = player.Stats[kRealSet];
        if (player.TeamNumber != team || player.PrimaryPosition != position || s.Games != g) continue;
        listed = true;
        lines.push_back(
            numtext::RightField(p.settings.PositionAbbrev[static_cast<std::size_t>(position)], 2) + " " +
            player.LastName.str() + " " + numtext::RightField(std::to_string(g), 3) + perGame(s.Minutes, g) +
            perGame(s.Assists, g) + perGame(s.Rebounds, g) + perGame(s.Points(), g));
      }
    }
    if (listed && position < 5) lines.push_back(std::string(99, '-'));
  }
  return lines;
}

}  // namespace ZQDRAFTFORM
