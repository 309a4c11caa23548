// The database viewer's grid: its columns by key report, the players listed by the filters, the sorts
// and the printed grid.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/database/player_database.h"
#include "storage/setup_file.h"
#include "teams/man_inside_defense.h"
#include "teams/team_left.h"

namespace ZQVIEWDATAPLAYER {

namespace {

using base::Ix;

int Scaled(int twips) { return numtext::CLng(twips * 1.05); }

std::string HeaderOf(const std::string& a, int& width) {
  const std::string u = numtext::UCase(a);
  std::string header = numtext::Right("   " + a, 4);
  width = 530;
  if (u == "D-OUT") {
    width = 540;
    header = "D-Out";
  } else if (u == "D-IN" || u == "D-TO") {
    width = 450;
  } else if (u == "OUT") {
    width = 410;
  } else if (u == "IN" || u == "3" || u == "DRV" || u == "FB") {
    width = 385;
  } else if (u == "REBO" || u == "REBD") {
    width = 550;
  } else if (u == "G" || u == "GS" || u == "BK" || u == "TO" || u == "ST" || u == "DQ" || u == "PF") {
    width = 415;
  } else if (u == "F3M" || u == "F3A") {
    width = 450;
  } else if (u == "SALARY") {
    width = 1100;
  } else if (u == "HIDDEN SALARY") {
    width = 0;
  }
  if (u == "PTS" || u == "OFF" || u == "AST" || u == "MIN" || u == "G")
    header = "    " + a;
  else if (u == "FTA" || u == "FTM" || u == "AVE" || u == "AVG")
    header = "   " + a;
  else if (u == "REB")
    header = "  " + a;
  else if (u == "FGA" || u == "FGM" || u == "FT%" || u == "F3%")
    header = "  " + a;
  else if (u == "SALARY")
    header = "          " + a;
  return header;
}

// Reads as a number: the whole cell is one.
bool Numeric(const std::string& text, double& value) {
  const std::string t = numtext::Trim(text);
  if (t.empty()) return false;
  char* end = nullptr;
  value = std::strtod(t.c_str(), &end);
  return *end == '\0';
}

void SortOn(std::vector<std::vector<std::string>>& rows, std::size_t column, bool ascending) {
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    const std::string& x = column < a.size() ? a[column] : std::string();
    const std::string& y = column < b.size() ? b[column] : std::string();
    double dx = 0, dy = 0;
    if (Numeric(x, dx) && Numeric(y, dy)) return ascending ? dx < dy : dx > dy;
    const int c = numtext::UCase(x).compare(numtext::UCase(y));
    return ascending ? c < 0 : c > 0;
  });
}

void Renumber(std::vector<std::vector<std::string>>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (!rows[r].empty()) rows[r][0] = std::to_string(r + 1);
}

bool BeginsIgnoringCase(const std::string& stored, const std::string& typed) {
  const std::string s = numtext::UCase(numtext::Trim(stored));
  const std::string t = numtext::UCase(typed);
  return s.size() >= t.size() && s.compare(0, t.size(), t) == 0;
}

}  // namespace

std::vector<Column> Columns(const Program& p, int report, const Display& display) {
  std::vector<Column> columns = {
      {"", 500},
      {p.settings.QXsetup.PlayerViewLayoutNames[std::clamp(report, 0, 100)].rtrimmed(), 1800},
      {"", 450}};
  if (display.year) columns.push_back({"", 500});
  if (display.position) columns.push_back({"", 330});
  if (display.college) columns.push_back({"College", 1500});
  if (display.age) columns.push_back({"Age", 400});
  if (report >= 0 && report <= 100) {
    for (int slot = 1; slot <= kHeaderSlots; ++slot) {
      int c = p.settings.QXsetup.PlayerViewLayoutColumns(report, slot);
      if (c > 350 || c < 0) c = 0;
      const std::string a = numtext::RTrim(p.settings.StatisticShortNames[Ix(c)]);
      if (c == 0 || a.empty()) continue;
      Column column;
      column.header = HeaderOf(a, column.width);
      if (report == 11) {
        const std::string t = numtext::Trim(a);
        if (numtext::Right(t, 3) != "al)") {
          column.width = 500;
          column.header = "  Rep";
        } else {
          column.width = 1100;
          if (t == "G(Real)" || t == "Ast(Real)")
            column.header = "       " + a;
          else if (t == "Reb(Real)")
            column.header = "    " + a;
          else if (t == "Avg(Real)")
            column.header = "     " + a;
          else
            column.header = numtext::RightField(a, 11);
        }
      }
      columns.push_back(column);
    }
  }
  if (display.salary) {
    columns.push_back({"       Salary", 1100});
    columns.push_back({"HIDDEN SALARY", 0});
  }
  for (Column& c : columns) c.width = Scaled(c.width);
  return columns;
}

TeamChoices TeamListItems(const Program& p) {
  TeamChoices choices;
  choices.items.push_back("All Teams");
  for (int d = 1; d <= 36; ++d) choices.items.push_back(p.league.LeagueRules.DivisionNames[d].rtrimmed());
  // The teams in use, by an exchange sort of their names by character codes (UTF-8 text compares
  // in the order of its code points): each later name that sorts first is swapped into place.
  std::vector<int>& teams = choices.teams;
  for (int t = 1; t <= kLeagueTeams && Ix(t) < p.league.Teams.size(); ++t)
    if (p.league.Teams[Ix(t)].InUse == 1) teams.push_back(t);
  std::vector<std::string> names;
  for (int t : teams) names.push_back(p.league.Teams[Ix(t)].City.str());
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      if (names[j] < names[i]) {
        std::swap(names[i], names[j]);
        std::swap(teams[i], teams[j]);
      }
    }
  }
  for (const std::string& name : names) choices.items.push_back(name);
  choices.items.push_back("Free Agents Only");
  return choices;
}

std::vector<bool> TeamIncluded(const Program&, int choice, const TeamChoices& choices) {
  std::vector<bool> included(1721, false);
  const int last = static_cast<int>(choices.items.size()) - 1;
  if (choice <= 0) {
    for (int t = 1; t <= kLeagueTeams; ++t) included[Ix(t)] = true;
  } else if (choice == last) {
    included[999] = true;
  } else if (choice <= 36) {
    // A division covers twelve consecutive team numbers.
    for (int t = 12 * choice - 11; t <= 12 * choice; ++t) included[Ix(t)] = true;
  } else if (Ix(choice - 37) < choices.teams.size()) {
    included[Ix(choices.teams[Ix(choice - 37)])] = true;
  }
  return included;
}

Grid RefreshReport(Program& p, const Filter& f, const TeamChoices& choices) {
  Grid grid;
  int set = f.statSet == 2 ? 2 : 1;
  if (p.league.LeagueRules.HideRealStats == 1) set = 2;
  if (set == 1 && f.report >= 5 && f.report <= 8) {
    grid.message = grid.title = "This report is not available for real statistics";
    return grid;
  }
  grid.columns = Columns(p, f.report, f.display);
  std::vector<bool> included = TeamIncluded(p, f.teamChoice, choices);
  included[999] = f.freeAgents;
  const std::string minimum = numtext::UCase(f.minimum);
  const int minimumValue = static_cast<int>(numtext::Val(minimum));
  const double firstYear = numtext::Val(f.firstYear), lastYear = numtext::Val(f.lastYear);
  const int count =
      std::min({p.league.AllPlayersCount, kMaxScanned, static_cast<int>(p.league.AllPlayers.size()) - 1});
  const int salaryDisplay = p.league.LeagueRules.SalaryValue;
  for (int i = 1; i <= count; ++i) {
    PlayerRecord& r = p.league.AllPlayers[Ix(i)];
    const int t = r.TeamNumber;
    if (t < 1 || t > 999 || !included[Ix(t)] || r.PlayerId < 1) continue;
    if (r.BaseYear < 1800 || r.BaseYear > 2050) continue;
    if (r.FirstName.rtrimmed().empty() && r.LastName.rtrimmed().empty()) continue;
    if (f.position >= 1 && r.PrimaryPosition != f.position) continue;
    const StatLine s = r.Stats[set];
    if (minimum.ends_with(" GAMES") && s.Games < minimumValue) continue;
    if (minimum.ends_with(" MINUTES") && s.Minutes < minimumValue) continue;
    if (minimum.ends_with(" FGA") && s.FieldGoalsAttempted < minimumValue) continue;
    if (minimum.ends_with(" F3A") && s.ThreesAttempted < minimumValue) continue;
    if (minimum.ends_with(" FTA") && s.FreeThrowsAttempted < minimumValue) continue;
    if (!numtext::Trim(f.firstName).empty() && !BeginsIgnoringCase(r.FirstName.str(), f.firstName)) continue;
    if (!numtext::Trim(f.lastName).empty() && !BeginsIgnoringCase(r.LastName.str(), f.lastName)) continue;
    if (!numtext::Trim(f.college).empty() && !BeginsIgnoringCase(r.College.str(), f.college)) continue;
    if (firstYear >= 1870 && firstYear <= 2100 && r.BaseYear < firstYear) continue;
    if (lastYear >= 1870 && lastYear <= 2100 && r.BaseYear > lastYear) continue;

    std::vector<std::string> row = {std::to_string(grid.rows.size() + 1),
                                    r.LastName.rtrimmed() + "," + r.FirstName.rtrimmed()};
    if (t == 999) {
      const std::string original = numtext::Trim(r.OriginalTeam.str());
      row.push_back(numtext::CharCount(original) >= 2 ? original : "FA");
    } else {
      row.push_back(p.league.Teams[Ix(t)].Abbreviation.str());
    }
    if (f.display.year) row.push_back(std::to_string(r.BaseYear));
    if (f.display.position)
      row.push_back(r.PrimaryPosition <= 5 ? p.settings.PositionAbbrev[r.PrimaryPosition] : std::string());
    if (f.display.college) row.push_back(r.College.str());
    if (f.display.age) row.push_back(std::to_string(r.Age));
    if (!(r.DefenseMarker == 99 && (r.ManDefense != 0 || r.InsideDefense != 0 ||
                                    (r.BaseManDefense == 0 && r.BaseInsideDefense == 0)))) {
      // The base ratings stand in for the derived ones; the marker stays, so that a team load still
      // weighs them by the player's positions.
      ZQLOADTEAM::CopyBaseDefense(r);
    }
    for (std::string& cell : CategoryCells(p, r, f.report, set)) row.push_back(std::move(cell));
    row.resize(grid.columns.size());
    if (f.display.salary && row.size() >= 2) {
      const int salary = salaryDisplay == 1 ? r.RealSalary : r.Salary;
      const long long dollars = static_cast<long long>(salary) * 1000;
      // A salary whose dollars pass a 32-bit count leaves its cell empty.
      const bool fits = dollars >= INT32_MIN && dollars <= INT32_MAX;
      row[row.size() - 2] =
          dollars == 0 || !fits ? std::string() : numtext::Format(static_cast<double>(dollars), "##,###,###");
      row[row.size() - 1] = std::to_string(salary);
    }
    // The row's own player travels with it, past its shown cells.
    row.push_back(std::to_string(i));
    grid.rows.push_back(std::move(row));
  }
  // The report's saved sort: while its remembered column is within the grid, the rows are sorted on the
  // last column (the hidden salary when salaries are shown) in the saved direction.
  const SetupRecord& setup = p.settings.QXsetup;
  const int position = std::clamp(f.report - 1, 0, 100);
  if (setup.PlayerViewSortColumn[position] < grid.columns.size()) {
    const int direction = setup.PlayerViewSortOrder[position];
    if (direction == 1 || direction == 2) SortOn(grid.rows, grid.columns.size() - 1, direction == 1);
  }
  Renumber(grid.rows);
  return grid;
}

void HeaderClick(Program& p, Grid& grid, int report, int column, int currentRow, int& sortToggle) {
  if (column < 0 || Ix(column) >= grid.columns.size()) return;
  std::size_t sortColumn = Ix(column);
  // From the top rows a salary heading sorts on the hidden amount beside it.
  if ((currentRow == 0 || currentRow == 1) && numtext::Trim(grid.columns[sortColumn].header) == "Salary" &&
      sortColumn + 1 < grid.columns.size())
    ++sortColumn;
  const int direction = sortToggle == 2 ? 1 : 2;
  sortToggle = direction;
  SortOn(grid.rows, sortColumn, direction == 1);
  const int position = std::clamp(report - 1, 0, 100);
  p.settings.QXsetup.PlayerViewSortColumn[position] = static_cast<std::uint8_t>(column);
  p.settings.QXsetup.PlayerViewSortOrder[position] = static_cast<std::uint8_t>(direction);
  ZQLOAD::SaveSetup(p);
  Renumber(grid.rows);
}

std::vector<std::string> PrintLines(const Grid& grid, const std::string& reportName, int printMax) {
  auto width = [&](std::size_t j) {
    int w = numtext::CLng(grid.columns[j].width / 100.0);
    if (j > 2 && w > 7) ++w;
    const std::string h = numtext::Trim(grid.columns[j].header);
    if (h == "DQ" || h == "G") w = 3;
    return static_cast<std::size_t>(std::max(0, w));
  };
  auto skipped = [&](std::size_t j) {
    return numtext::UCase(numtext::Trim(grid.columns[j].header)) == "LARY";
  };
  auto field = [](const std::string& text, std::size_t w) {
    return numtext::Right(std::string(28, ' ') + text, w);
  };
  // Print positions count characters: blanks up to column 20.
  auto toColumn20 = [](std::string& text) {
    const std::size_t chars = numtext::CharCount(text);
    if (chars < 19) text.append(19 - chars, ' ');
  };
  std::vector<std::string> lines;
  std::string title(5, ' ');
  title += numtext::Left(reportName, 15);
  if (numtext::CharCount(title) >= 20) {
    lines.push_back(title);
    title = std::string(19, ' ');
  } else {
    toColumn20(title);
  }
  for (std::size_t j = 2; j < grid.columns.size(); ++j)
    if (!skipped(j)) title += field(grid.columns[j].header, width(j));
  lines.push_back(title);
  std::size_t n =
      printMax <= 0 ? grid.rows.size() : std::min(grid.rows.size(), static_cast<std::size_t>(printMax));
  for (std::size_t r = 0; r < n; ++r) {
    const auto& row = grid.rows[r];
    auto cell = [&](std::size_t j) { return j < row.size() ? numtext::Trim(row[j]) : std::string(); };
    std::string line = numtext::RightField(cell(0), 4) + " ";
    line += numtext::Left(cell(1), 14);
    toColumn20(line);
    for (std::size_t j = 2; j < grid.columns.size(); ++j)
      if (!skipped(j)) line += field(cell(j), width(j));
    lines.push_back(line);
  }
  return lines;
}

int RowEntry(const Grid& grid, int row) {
  if (row < 0 || Ix(row) >= grid.rows.size()) return 0;
  const auto& cells = grid.rows[Ix(row)];
  return cells.size() > grid.columns.size() ? std::atoi(cells.back().c_str()) : 0;
}

int RowPlayer(const Program& p, const std::string& name) {
  std::string wanted = numtext::Trim(name);
  if (!wanted.empty() && (wanted.back() == '*' || wanted.back() == '#')) wanted.pop_back();
  const int count = std::min(p.league.AllPlayersCount, static_cast<int>(p.league.AllPlayers.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const PlayerRecord& r = p.league.AllPlayers[Ix(i)];
    if (r.LastName.trimmed() + "," + r.FirstName.trimmed() == wanted) return i;
  }
  return 0;
}

void LoadRowPlayer(Program& p, int entry) {
  constexpr TeamSlot slot{1};
  const PlayerRecord& player = p.league.AllPlayers.at(Ix(entry));
  const int team = player.TeamNumber;
  ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p, team);
  p.teamSlots.SlotTeam[slot] = static_cast<std::int16_t>(team);
  p.teamSlots.Player(slot, 1) = player;
  p.roster.RosterRowCount = 1;
  p.roster.RosterOrder[1] = 1;
  p.roster.SelectedPlayer = 1;
}

}  // namespace ZQVIEWDATAPLAYER
