#include "league/player_editing/real_team_grid.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <exception>
#include <utility>

#include "base/index.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/records/team_record.h"
#include "storage/team_file.h"

namespace ZQREALTEAM {

namespace {

constexpr const char* kTeamTitles[14] = {"",    "FGA", "FGM", "F3A", "F3M", "FTA", "FTM",
                                         "Reb", "Off", "Ast", " St", " Bk", " To", " Pf"};

// Counts 0..15 of a real-totals line, copied out of and back into the stored line; the window uses 1..13
// (field goals attempted .. personal fouls).
using TeamCounts = std::array<std::int16_t, 16>;
TeamCounts CountsOf(const RealTeamLine& line) {
  TeamCounts counts{};
  static_assert(offsetof(RealTeamLine, Reserved32) == sizeof(TeamCounts));
  std::memcpy(counts.data(), &line, sizeof(counts));
  return counts;
}
void SetCounts(RealTeamLine& line, const TeamCounts& counts) {
  std::memcpy(&line, counts.data(), sizeof(counts));
}

// Names compare by character code over all 20 stored characters.
bool NameBefore(const TeamRecord& a, const TeamRecord& b) {
  return std::memcmp(a.City.bytes, b.City.bytes, sizeof(a.City.bytes)) < 0;
}

}  // namespace

const GridEditing::GridView& Window::Form_Activate() {
  if (realTeamStatType_ != "O" && realTeamStatType_ != "D") realTeamStatType_ = "O";
  DisplayTeams();
  return view_;
}

const GridEditing::GridView& Window::Option_Click(bool defense, const GridEditing::Grid& grid) {
  SAVESTATS(grid);
  realTeamStatType_ = defense ? "D" : "O";
  DisplayTeams();
  return view_;
}

std::optional<std::string> Window::SaveCommand_Click(const GridEditing::Grid& grid) {
  SAVESTATS(grid);
  try {
    ZQLOAD::SaveAllTeams(p_);
  } catch (const std::exception& e) {
    return std::string("The real team statistics could not be saved: ") + e.what();
  }
  return std::nullopt;
}

void Window::DisplayTeams() {
  // Every team in use is listed, however many the league holds.
  teams_.clear();
  for (int t = 1; t <= kLeagueTeams; ++t)
    if (p_.league.Teams.at(base::Ix(t)).InUse == 1) teams_.push_back(t);
  // The list's exchange sort: for i, for j over the whole list, entries i and j swap when i's name
  // sorts before j's, which leaves the names ascending.
  const std::size_t n = teams_.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      if (NameBefore(p_.league.Teams.at(base::Ix(teams_[i])), p_.league.Teams.at(base::Ix(teams_[j]))))
        std::swap(teams_[i], teams_[j]);

  view_.Cells = GridEditing::EmptyGrid(static_cast<int>(n) + 1, 14);
  view_.ColWidths.assign(14, 500);
  view_.ColWidths[0] = 1200;
  for (int c = 1; c <= 13; ++c) view_.Cells[0][base::Ix(c)] = kTeamTitles[c];
  const int line = Line();
  for (std::size_t r = 1; r <= n; ++r) {
    const TeamRecord& team = p_.league.Teams.at(base::Ix(teams_[r - 1]));
    auto& row = view_.Cells[r];
    row[0] = team.City.rtrimmed();
    const TeamCounts counts = CountsOf(team.RealTotals[line]);
    for (int c = 1; c <= 13; ++c) row[base::Ix(c)] = GridEditing::CountCell(counts[base::Ix(c)]);
  }
}

void Window::SAVESTATS(const GridEditing::Grid& grid) {
  const int line = Line();
  for (std::size_t r = 1; r <= teams_.size(); ++r) {
    TeamRecord& team = p_.league.Teams.at(base::Ix(teams_[r - 1]));
    RealTeamLine stored = team.RealTotals[line];
    TeamCounts counts = CountsOf(stored);
    for (int c = 1; c <= 13; ++c) {
      const double n = GridEditing::CellNumber(GridEditing::At(grid, static_cast<int>(r), c));
      std::int16_t& count = counts[base::Ix(c)];
      const bool made = c == 2 || c == 4 || c == 6 || c == 8;
      if (!made) {
        if (const auto fit = GridEditing::Fit16(n)) count = *fit;
        continue;
      }
      const std::int16_t attempts = counts[base::Ix(c - 1)];
      if (n < attempts) {
        if (const auto fit = GridEditing::Fit16(n)) count = *fit;
      }
    }
    SetCounts(stored, counts);
    team.RealTotals[line] = stored;
  }
}

}  // namespace ZQREALTEAM
