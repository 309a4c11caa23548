// The roster screen's three grids.
#include "engine/lineups/roster_grids.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/numtext.h"
#include "engine/depth_chart.h"
#include "program/program.h"

namespace ZQROSTER {
namespace {

constexpr int kPlaces = 30;
constexpr int kRows = 20;

PlayerRecord& PlayerAt(Program& p, TeamSlot slot, int place) { return p.teamSlots.Player(slot, place); }

int PlayerInactive(const Program& p, TeamSlot slot, int place) {
  return p.teamSlots.PlayerInactive.at(slot).at(static_cast<std::size_t>(place));
}

void Clear(RosterScreenState::GridTexts& texts) {
  for (auto& row : texts)
    for (auto& cell : row) cell.clear();
}

int Shown(Program& p) {
  if (p.roster.ShownPeriod < 1) p.roster.ShownPeriod = 1;
  return p.roster.ShownPeriod;
}

// The lineup grids' prefix: "IA-" for a player marked inactive (99) and out of games, "NA-" for one
// only out of games.
std::string LineupPrefix(const Program& p, TeamSlot slot, int place, const PlayerRecord& rec) {
  if (PlayerInactive(p, slot, place) == 0) return "";
  return rec.Availability == 99 ? "IA-" : "NA-";
}

const char* const kPositionNames[] = {"Point Guard", "Shooting Guard", "Small Forward", "Power Forward",
                                      "Center"};

}  // namespace

void DisplayRotation(Program& p, TeamSlot slot, int team) {
  const int period = Shown(p);
  auto& t = p.roster.RotationTexts;
  Clear(t);
  t[0] = {" M", "  PG", "   G", "   F", "  PF", "   C"};
  for (int r = 1; r <= kRows; ++r) t[static_cast<std::size_t>(r)][0] = std::to_string(r);
  for (int place = 1; place <= kPlaces; ++place) {
    const PlayerRecord& rec = PlayerAt(p, slot, place);
    if (rec.TeamNumber != team) continue;
    const std::string prefix = PlayerInactive(p, slot, place) != 0 ? "NA-" : "";
    for (int r = 1; r <= kRows; ++r) {
      const int v = rec.Rotation(period, r);
      if (v >= 1 && v <= 5)
        t[static_cast<std::size_t>(r)][static_cast<std::size_t>(v)] =
            prefix + numtext::RTrim(rec.ShortName.str());
    }
  }
  LeaveNoPlayerHighlighted(p, kPlaces + 1);
}

void DisplaySubGrid(Program& p, TeamSlot slot, int team) {
  auto& special = p.roster.SpecialTexts;
  Clear(special);
  special[0] = {"", "Blowout", "Offense", "Three Point", "Free Throw", "Fastbreak", "Defense", "Press"};
  for (int q = 1; q <= 5; ++q) special[static_cast<std::size_t>(q)][0] = kPositionNames[q - 1];
  for (int place = 1; place <= kPlaces; ++place) {
    const PlayerRecord& rec = PlayerAt(p, slot, place);
    if (rec.TeamNumber != team) continue;
    for (int j = 1; j <= 7; ++j) {
      const int v = rec.SpecialLineups[j];
      if (v >= 1 && v <= 5)
        special[static_cast<std::size_t>(v)][static_cast<std::size_t>(j)] =
            LineupPrefix(p, slot, place, rec) + rec.ShortName.str();
    }
  }

  auto& depth = p.roster.DepthTexts;
  Clear(depth);
  depth[0] = {"", "Starters", "Sub-1", "Sub-2", "Sub-3", "Sub-4", "Sub-5"};
  for (int q = 1; q <= 5; ++q) depth[static_cast<std::size_t>(q)][0] = kPositionNames[q - 1];
  const int slotTeam = p.teamSlots.SlotTeam.at(slot);
  for (int place = 1; place <= kPlaces; ++place) {
    const PlayerRecord& rec = PlayerAt(p, slot, place);
    if (rec.TeamNumber != slotTeam) continue;
    for (int k = 1; k <= 5; ++k) {
      const int d = rec.DepthRank[k];
      // Ranks run 1..6; a damaged rank outside them has no column.
      if (d >= 1 && d <= 6)
        depth[static_cast<std::size_t>(k)][static_cast<std::size_t>(7 - d)] =
            LineupPrefix(p, slot, place, rec) + rec.ShortName.str();
    }
  }
}

void QUARTERtab_Click(Program& p, TeamSlot slot, int team, int tabIndex) {
  p.roster.ShownPeriod = static_cast<std::int16_t>(tabIndex + 1);
  DisplayRotation(p, slot, team);
}

void ROTgrid_MouseDown(Program& p, TeamSlot slot, int team, int row, int column) {
  const int first = row;
  const int last = std::min(row + p.roster.CycleIndex, kRows);
  const int selected = p.roster.SelectedPlayer;
  if (selected <= 0) return;
  const int period = Shown(p);
  // The heading row has no rotation row, and a selection outside the roster has no player.
  if (selected <= kPlaces && column >= 0 && column <= 5 && first >= 1) {
    for (int r = first; r <= last; ++r) {
      for (int place = 1; place <= kPlaces; ++place) {
        if (PlayerAt(p, slot, place).Rotation(period, r) == column)
          PlayerAt(p, slot, place).Rotation(period, r) = 0;
      }
      PlayerAt(p, slot, selected).Rotation(period, r) = static_cast<std::uint8_t>(column);
    }
  }
  DisplayRotation(p, slot, team);
  if (p.session.flags.GameInProgress)
    p.prompts->Message("Rotation changes made during a game are not saved.");
}

void OptionList_Click(Program& p, TeamSlot slot, int team, int listIndex, int currentColumn) {
  if (listIndex == 0) {
    ClearRotationGridAndRepaint(p, slot, team);
    return;
  }
  if (listIndex >= 1 && listIndex <= 5) {
    const int period = Shown(p);
    for (int place = 1; place <= kPlaces; ++place) {
      PlayerRecord& rec = PlayerAt(p, slot, place);
      for (int r = 1; r <= kRows; ++r) rec.Rotation(period, r) = rec.Rotation(listIndex, r);
    }
    DisplayRotation(p, slot, team);
    return;
  }
  if (listIndex == 6) {
    const int period = Shown(p);
    if (currentColumn < 1 || currentColumn > 5) {
      p.prompts->Message("You must highlight a specific position!");
      return;
    }
    for (int place = 1; place <= kPlaces; ++place) {
      PlayerRecord& rec = PlayerAt(p, slot, place);
      for (int r = 1; r <= kRows; ++r)
        if (rec.Rotation(period, r) == currentColumn) rec.Rotation(period, r) = 0;
    }
    DisplayRotation(p, slot, team);
    return;
  }
  if (listIndex == 7) {
    const int period = Shown(p);
    for (int place = 1; place <= kPlaces; ++place) {
      PlayerRecord& rec = PlayerAt(p, slot, place);
      for (int r = 1; r <= kRows; ++r) rec.Rotation(period, r) = 0;
    }
    DisplayRotation(p, slot, team);
  }
}

void ClearRotationGridAndRepaint(Program& p, TeamSlot slot, int team) {
  ClearRotationGrid(p, slot, team);
  Clear(p.roster.RotationTexts);
  DisplayRotation(p, slot, team);
  DisplaySubGrid(p, slot, team);
}

void SubGrid_Click(Program& p, TeamSlot slot, int team, int row, int column) {
  const int k = row;
  const int d = 7 - column;
  // The headings (row 0, column 0) are no depth cell.
  if (k >= 1 && k <= 5 && d >= 1 && d <= 6) {
    for (int place = 1; place <= kPlaces; ++place) {
      if (PlayerAt(p, slot, place).DepthRank[k] == d) PlayerAt(p, slot, place).DepthRank[k] = 0;
    }
  }
  LeaveNoPlayerHighlighted(p, kPlaces + 1);
  DisplaySubGrid(p, slot, team);
}

void SubGrid_DblClick(Program& p, TeamSlot slot, int team, int row, int column) {
  const int k = row;
  const int d = 7 - column;
  const int selected = p.roster.SelectedPlayer;
  if (k >= 1 && k <= 5 && d >= 1 && d <= 6) {
    for (int place = 1; place <= kPlaces; ++place) {
      if (PlayerAt(p, slot, place).DepthRank[k] == d) PlayerAt(p, slot, place).DepthRank[k] = 0;
    }
    if (selected >= 1 && selected <= kPlaces)
      PlayerAt(p, slot, selected).DepthRank[k] = static_cast<std::uint8_t>(d);
  }
  LeaveNoPlayerHighlighted(p, kPlaces + 1);
  DisplaySubGrid(p, slot, team);
}

void Command1_Click(Program& p, TeamSlot slot, int team) {
  p.roster.HighlightedPlayer = static_cast<std::int16_t>(ClearDepthChart(p, slot, team));
}

void ComputerCommand_Click(Program& p, TeamSlot slot, int team) {
  GenerateDepth(p, slot, team);
  DisplaySubGrid(p, slot, team);
  p.roster.HighlightedPlayer = static_cast<std::int16_t>(kPlaces + 1);
}

void Command3_Click(Program& p, TeamSlot slot, int team) {
  GenerateSpecials(p, slot, team);
  DisplaySubGrid(p, slot, team);
  p.roster.HighlightedPlayer = static_cast<std::int16_t>(kPlaces + 1);
}

void Command2_Click(Program& p, TeamSlot slot, int team) {
  for (int place = 1; place <= kPlaces; ++place) PlayerAt(p, slot, place).SpecialLineups.fill(0);
  DisplaySubGrid(p, slot, team);
}

namespace {

// A lineup cell of the situational lineups grid: position `row` 1..5 of situation `column` 1..7.
bool SpecialCell(int row, int column) { return row >= 1 && row <= 5 && column >= 1 && column <= 7; }

void EmptySpecialCell(Program& p, TeamSlot slot, int row, int column) {
  for (int place = 1; place <= kPlaces; ++place) {
    std::uint8_t& entry = PlayerAt(p, slot, place).SpecialLineups[column];
    if (entry == row) entry = 0;
  }
}

}  // namespace

void SpecialGrid_Click(Program& p, TeamSlot slot, int team, int row, int column) {
  if (SpecialCell(row, column)) EmptySpecialCell(p, slot, row, column);
  DisplaySubGrid(p, slot, team);
}

void SpecialGrid_DblClick(Program& p, TeamSlot slot, int team, int row, int column) {
  if (!SpecialCell(row, column)) return;
  // The double click's first press has emptied the cell already.
  EmptySpecialCell(p, slot, row, column);
  const int place = p.roster.HighlightedPlayer;
  if (place < 1 || place > kPlaces) {
    DisplaySubGrid(p, slot, team);
    p.prompts->Message("Please highlight a player to enter!", "Please highlight a player to enter!");
    return;
  }
  PlayerAt(p, slot, place).SpecialLineups[column] = static_cast<std::uint8_t>(row);
  DisplaySubGrid(p, slot, team);
}

void ActivateRosterGrids(Program& p, TeamSlot slot, int team) {
  p.roster.CycleIndex = 5;
  Clear(p.roster.RotationTexts);
  Clear(p.roster.DepthTexts);
  Clear(p.roster.SpecialTexts);
  if (p.session.flags.GameInProgress)
    QUARTERtab_Click(p, slot, team, std::min<int>(p.session.game.Period, 5) - 1);
  DisplayRotation(p, slot, team);
  DisplaySubGrid(p, slot, team);
}

void LeaveNoPlayerHighlighted(Program& p, int past) {
  p.roster.HighlightedPlayer = static_cast<std::int16_t>(past);
}

std::vector<int> RotationColumnWidths(int gridWidth) {
  std::vector<int> widths(6, numtext::CInt((gridWidth - 280) / 5.0));
  widths[0] = 280;
  return widths;
}

std::vector<int> LineupGridColumnWidths(int gridWidth, int columns) {
  const int first = numtext::CInt(gridWidth * 0.15);
  std::vector<int> widths(static_cast<std::size_t>(columns),
                          numtext::CInt((gridWidth - first) / double(columns - 1)));
  widths[0] = first;
  return widths;
}

}  // namespace ZQROSTER
