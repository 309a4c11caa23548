#include "league/player_editing/roster_grids.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "base/index.h"
#include "base/numtext.h"
#include "program/program.h"
#include "storage/records/player_record.h"

// The rules the grids share, in a namespace of their own.
namespace roster_grid_rules {

using GridEditing::At;
using GridEditing::CellNumber;
using GridEditing::CountCell;
using GridEditing::Grid;
using GridEditing::GridView;
using GridEditing::RosterRows;
using GridEditing::RowPlayer;

GridView MakeView(int rows, int cols) {
  GridView v;
  v.Cells = GridEditing::EmptyGrid(rows, cols);
  v.ColWidths.assign(base::Ix(cols), 0);
  return v;
}

void Title(GridView& v, int col, const char* text, int width) {
  v.Cells[0][base::Ix(col)] = text;
  v.ColWidths[base::Ix(col)] = width;
}

// Range rule of the grids: the number in the cell, rounded, when it lies in lo..hi as read.
template <class T>
void StoreInRange(T& field, const std::string& cell, double lo, double hi) {
  static_assert(sizeof(T) == 1, "wider fields of a packed record are assigned, never bound");
  if (const auto v = GridEditing::InRange(cell, lo, hi)) field = static_cast<T>(*v);
}

// The information grid's range rule: a number below the upper end by less than a half still passes, to
// be stored rounded (an age of 255.4 is 255; 255.5 fails, as a feet of 8.5 does).
std::optional<int> InfoRange(const std::string& cell, double lo, double hi) {
  const double n = CellNumber(cell);
  if (!(n >= lo && n < hi + 0.5)) return std::nullopt;
  return numtext::CInt(n);
}
template <class T>
void StoreInfo(T& field, const std::string& cell, double lo, double hi) {
  static_assert(sizeof(T) == 1, "wider fields of a packed record are assigned, never bound");
  if (const auto v = InfoRange(cell, lo, hi)) field = static_cast<T>(*v);
}

// The salary the rules' salary choice shows and edits: 1 the hand-entered one, else the computed.
std::int32_t GridSalary(const Program& p, const PlayerRecord& player) {
  return p.league.LeagueRules.SalaryValue == 1 ? player.RealSalary : player.Salary;
}
void SetGridSalary(const Program& p, PlayerRecord& player, std::int32_t value) {
  if (p.league.LeagueRules.SalaryValue == 1)
    player.RealSalary = value;
  else
    player.Salary = value;
}

// Ratings grid columns 1..17: the byte of each.
std::uint8_t& RatingByte(PlayerRecord& r, int col) {
  switch (col) {
    case 1:
      return r.OffenseRating;
    case 2:
      return r.PassingRating;
    case 3:
      return r.InsideRating;
    case 4:
      return r.OutsideRating;
    case 5:
      return r.DriveRating;
    case 6:
      return r.ThreeRating;
    case 7:
      return r.FastbreakRating;
    case 8:
      return r.DunkRating;
    case 9:
      return r.RealInsidePct;
    case 10:
      return r.ManDefense;
    case 11:
      return r.InsideDefense;
    case 12:
      return r.ForceTurnoverRating;
    case 13:
      return r.SportsmanshipRating;
    case 14:
      return r.DurabilityRating;
    case 15:
      return r.OffReboundRating;
    case 16:
      return r.DefReboundRating;
    default:
      return r.ClutchRating;
  }
}

int ValidLine(int line) { return line >= 1 && line <= 3 ? line : kRealSet; }

}  // namespace roster_grid_rules

namespace ZQEDITROSTER {

using namespace roster_grid_rules;

GridView DisplayRoster(const Program& p, TeamSlot slot) {
  const int rows = RosterRows(p);
  GridView v = MakeView(rows + 1, 11);
  for (int c = 0; c <= 3; ++c) v.ColWidths[base::Ix(c)] = 1400;
  Title(v, 1, "First", 1400);
  Title(v, 2, "Last", 1400);
  Title(v, 3, "Short", 1400);
  Title(v, 4, "Age", 850);
  Title(v, 5, " Ft", 350);
  Title(v, 6, " In", 350);
  Title(v, 7, "        Wt", 750);
  Title(v, 8, "       $$$", 750);
  Title(v, 9, "College-Year", 1000);
  Title(v, 10, "Uniform", 750);
  for (int r = 1; r <= rows; ++r) {
    const PlayerRecord* player = RowPlayer(p, slot, r);
    if (player == nullptr) continue;
    auto& row = v.Cells[base::Ix(r)];
    row[0] = player->ShortName.str();
    row[1] = player->FirstName.rtrimmed();
    row[2] = player->LastName.rtrimmed();
    row[3] = player->ShortName.rtrimmed();
    row[4] = CountCell(player->Age);
    row[5] = CountCell(player->HeightFeet);
    row[6] = CountCell(player->HeightInches);
    row[7] = CountCell(player->Weight);
    row[8] = CountCell(GridSalary(p, *player));
    row[9] = player->CollegeYear.str();
    row[10] = player->UniformNumber.str();
  }
  return v;
}

void SAVECHANGES_Click(Program& p, TeamSlot slot, const Grid& grid) {
  for (int r = 1; r <= RosterRows(p); ++r) {
    PlayerRecord* player = RowPlayer(p, slot, r);
    if (player == nullptr) continue;
    player->FirstName.set(At(grid, r, 1));
    player->LastName.set(At(grid, r, 2));
    player->ShortName.set(At(grid, r, 3));
    if (player->ShortName.isBlank()) player->ShortName = player->LastName;
    StoreInfo(player->Age, At(grid, r, 4), 0, 255);
    StoreInfo(player->HeightFeet, At(grid, r, 5), 4, 8);
    StoreInfo(player->HeightInches, At(grid, r, 6), 0, 11);
    if (const auto weight = InfoRange(At(grid, r, 7), 0, 500))
      player->Weight = static_cast<std::int16_t>(*weight);
    if (const auto salary = InfoRange(At(grid, r, 8), 0, 32000)) SetGridSalary(p, *player, *salary);
    player->CollegeYear.set(numtext::Left(At(grid, r, 9), 2));
    player->UniformNumber.set(At(grid, r, 10));
  }
}

}  // namespace ZQEDITROSTER

namespace ZQEDITSTATS {

using namespace roster_grid_rules;

namespace {

constexpr const char* kStatTitles[18] = {"",     "   G", "  GS", " Min", "FGA",  "FGM",
                                         "3PA",  "3PM",  "FTA",  "FTM",  " Reb", " Off",
                                         " Ast", "  To", "  St", "  Bk", "  Pf", " Dq"};

// Bound rule: the number, rounded, when it is at most the bound as now stored; otherwise the bound. A
// number that no count can hold leaves the count as it was.
void StoreBounded(std::int16_t& count, const std::string& cell, std::int16_t bound) {
  const double n = CellNumber(cell);
  if (n > bound) {
    count = bound;
    return;
  }
  if (const auto fit = GridEditing::Fit16(n)) count = *fit;
}

}  // namespace

GridView DisplayRoster(const Program& p, TeamSlot slot, int line) {
  const int rows = RosterRows(p);
  GridView v = MakeView(rows + 1, 18);
  for (int c = 1; c <= 17; ++c) Title(v, c, kStatTitles[c], c == 17 ? 385 : 450);
  v.ColWidths[0] = 1650;
  for (int r = 1; r <= rows; ++r) {
    const PlayerRecord* player = RowPlayer(p, slot, r);
    if (player == nullptr) continue;
    const GridEditing::LineCounts counts = GridEditing::CountsOf(player->Stats[ValidLine(line)]);
    auto& row = v.Cells[base::Ix(r)];
    row[0] = player->ShortName.str();
    for (int c = 1; c <= 17; ++c)
      row[base::Ix(c)] = CountCell(counts[base::Ix(GridEditing::kBoxToLine[base::Ix(c - 1)])]);
  }
  return v;
}

void SaveCommand_Click(Program& p, TeamSlot slot, int line, const Grid& grid) {
  enum { G, GS, Min, FGA, FGM, TPA, TPM, FTA, FTM, Reb, Off, Ast, St, Blk, TO, PF, DQ };
  for (int r = 1; r <= RosterRows(p); ++r) {
    PlayerRecord* player = RowPlayer(p, slot, r);
    if (player == nullptr) continue;
    StatLine s = player->Stats[ValidLine(line)];
    GridEditing::LineCounts n = GridEditing::CountsOf(s);
    // Each column's count, from the cell of column c.
    auto cell = [&](int c) -> const std::string& { return At(grid, r, c); };
    auto range = [&](int count, int c, double hi) {
      if (const auto v = GridEditing::InRange(cell(c), 0, hi))
        n[base::Ix(count)] = static_cast<std::int16_t>(*v);
    };
    auto bounded = [&](int count, int c, int bound) {
      StoreBounded(n[base::Ix(count)], cell(c), n[base::Ix(bound)]);
    };
    range(G, 1, 255);
    range(GS, 2, 255);
    range(Min, 3, 5000);
    range(FGA, 4, 5000);
    bounded(FGM, 5, FGA);
    bounded(TPA, 6, FGA);
    bounded(TPM, 7, TPA);
    range(FTA, 8, 5000);
    bounded(FTM, 9, FTA);
    range(Reb, 10, 5000);
    const double off = CellNumber(cell(11));
    if (off <= n[Reb]) {
      if (const auto fit = GridEditing::Fit16(off)) n[Off] = *fit;
    } else {
      n[Off] = static_cast<std::int16_t>(std::floor(n[Reb] * 0.333));
    }
    range(Ast, 12, 5000);
    range(TO, 13, 5000);
    range(St, 14, 5000);
    range(Blk, 15, 5000);
    range(PF, 16, 5000);
    range(DQ, 17, 255);
    GridEditing::SetCounts(s, n);
    player->Stats[ValidLine(line)] = s;
  }
}

}  // namespace ZQEDITSTATS

namespace ZQEDITRATINGS {

using namespace roster_grid_rules;

namespace {

constexpr const char* kRatingTitles[18] = {"",        "Offense", "Pass",  "O-In",    "O-Out",  "O-Drive",
                                           "O-Three", "O-Fast",  "Dunk",  "Real In", "D-Man",  "D-In",
                                           "D-Force", "Sports",  "Durab", "OffReb",  "DefReb", "Clutch"};

}  // namespace

GridView DisplayRoster(const Program& p, TeamSlot slot) {
  const int rows = RosterRows(p);
  GridView v = MakeView(rows + 1, 18);
  v.ColWidths[0] = 1100;
  for (int c = 1; c <= 17; ++c) Title(v, c, kRatingTitles[c], 700);
  for (int r = 1; r <= rows; ++r) {
    const PlayerRecord* player = RowPlayer(p, slot, r);
    if (player == nullptr) continue;
    PlayerRecord copy = *player;
    auto& row = v.Cells[base::Ix(r)];
    row[0] = player->ShortName.str();
    for (int c = 1; c <= 17; ++c) {
      const int byte = RatingByte(copy, c);
      row[base::Ix(c)] = byte == 0 ? std::string() : std::to_string(c == 1 ? byte / 10 : byte);
    }
  }
  return v;
}

void SAVECHANGES_Click(Program& p, TeamSlot slot, const Grid& grid) {
  for (int r = 1; r <= RosterRows(p); ++r) {
    PlayerRecord* player = RowPlayer(p, slot, r);
    if (player == nullptr) continue;
    const std::uint8_t manDefense = player->ManDefense, insideDefense = player->InsideDefense;
    for (int c = 1; c <= 17; ++c) {
      const std::string& cell = At(grid, r, c);
      std::uint8_t& byte = RatingByte(*player, c);
      const double n = CellNumber(cell);
      if (c == 1 || c == 9) {
        if (c == 1 && n >= 0 && n <= 10) byte = static_cast<std::uint8_t>(numtext::CInt(n * 10));
        if (c == 9 && n >= 0 && n <= 100) byte = static_cast<std::uint8_t>(10 * std::floor(n / 10 + 0.5));
        continue;
      }
      StoreInRange(byte, cell, 0, c == 2 ? 15 : 10);
    }
    // Guard (b): a D-Man or D-In changed here on an unmarked record would be derived anew, and lost, at
    // the team's next load.
    if (player->ManDefense != manDefense || player->InsideDefense != insideDefense)
      player->DefenseMarker = 99;
  }
}

}  // namespace ZQEDITRATINGS

namespace ZQPOSITIONS {

using namespace roster_grid_rules;

namespace {

std::string PositionText(const Program& p, int position) {
  if (position < 0 || position > 5) return std::string();
  return p.settings.PositionNames[base::Ix(position)];
}

}  // namespace

GridView DisplayGrid(const Program& p, TeamSlot slot) {
  const int rows = RosterRows(p);
  GridView v = MakeView(rows + 1, 4);
  for (int c = 0; c < 4; ++c) v.ColWidths[base::Ix(c)] = 1500;
  v.Cells[0][1] = "Primary";
  v.Cells[0][2] = "Secondary";
  v.Cells[0][3] = "Spot";
  for (int r = 1; r <= rows; ++r) {
    const PlayerRecord* player = RowPlayer(p, slot, r);
    if (player == nullptr) continue;
    auto& row = v.Cells[base::Ix(r)];
    row[0] = player->LastName.rtrimmed() + "," + player->FirstName.rtrimmed();
    row[1] = PositionText(p, player->PrimaryPosition);
    row[2] = PositionText(p, player->SecondaryPosition);
    row[3] = PositionText(p, player->SpotPosition);
  }
  return v;
}

bool PlayerList_Click(Program& p, TeamSlot slot, int row, int col) {
  PlayerRecord* player = row >= 1 && col >= 1 && col <= 3 ? RowPlayer(p, slot, row) : nullptr;
  if (player == nullptr) {
    p.prompts->Beep();
    return false;
  }
  std::uint8_t& position =
      col == 1 ? player->PrimaryPosition : (col == 2 ? player->SecondaryPosition : player->SpotPosition);
  position = static_cast<std::uint8_t>(position + 1 > 5 ? 0 : position + 1);
  return true;
}

void Command1_Click(Program& p, TeamSlot slot) {
  const std::string question = "Clear all positions?";
  if (!p.prompts->AskYesNoStop(question, question)) return;
  if (!slot.InRange()) return;
  for (int place = 1; place <= 30; ++place) {
    PlayerRecord& player = p.teamSlots.Player(slot, place);
    player.PrimaryPosition = player.SecondaryPosition = player.SpotPosition = 0;
  }
}

}  // namespace ZQPOSITIONS
