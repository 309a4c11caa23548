#include "gamescreen/panels/box_grid.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/numtext.h"
#include "gamescreen/panels/panel_text.h"
#include "program/program.h"
#include "program/roster_place.h"

namespace ZqGameDisplay {

namespace {

using panels::Ix;
using panels::L;
using panels::PadTo;
using panels::R;
using panels::Ratio;

constexpr int kWhite = 16777215;
// No grid is taller than this many rows: a side's lines never need more than about forty.
constexpr int kMostGridRows = 200;
const std::string kSeparator(99, '-');

// The columns whose switch can be on, in their order.
enum Column {
  kPosition,
  kFatigue,
  kMinutes,
  kFG,
  k3P,
  kFT,
  kReb,
  kAst,
  kStl,
  kBlk,
  kTO,
  kPF,
  kPts,
  kColumns
};

int CourtSize(const Program& p) { return p.settings.QXsetup.CourtSize == 1 ? 1 : 0; }

// Which columns the line shows: the switches of the court size in force; three-pointers also need the
// league's three-point line.
std::array<bool, kColumns> ColumnsShown(const Program& p) {
  const SetupRecord& s = p.settings.QXsetup;
  const int m = CourtSize(p);
  std::array<bool, kColumns> on{
      s.RosterGridPosition[m] == 1,   s.RosterGridFatigue[m] == 1,   s.RosterGridMinutes[m] == 1,
      s.RosterGridFieldGoals[m] == 1, s.RosterGridThrees[m] == 1,    s.RosterGridFreeThrows[m] == 1,
      s.RosterGridRebounds[m] == 1,   s.RosterGridAssists[m] == 1,   s.RosterGridSteals[m] == 1,
      s.RosterGridBlocks[m] == 1,     s.RosterGridTurnovers[m] == 1, s.RosterGridFouls[m] == 1,
      s.RosterGridPoints[m] == 1};
  if (p.league.LeagueRules.ThreePointShot != 1) on[k3P] = false;
  return on;
}

std::size_t NameLength(const Program& p) {
  return static_cast<std::size_t>(std::clamp<int>(p.settings.QXsetup.NameLength[CourtSize(p)], 0, 15));
}

int Minutes(std::int32_t tenths) { return static_cast<int>(numtext::Int(tenths / 600.0 + 0.5)); }

// The season-usage warning level 0..3 of a player in the game.
int UsageWarning(const Program& p, Side side, int i) {
  const RulesRecord& rules = p.league.LeagueRules;
  if (rules.UsagePenalties != 1) return 0;
  const PlayerRecord& r = p.teamSlots.Player(side, i);
  const StatLine& real = r.Stats[kRealSet];
  const StatLine& replay = r.Stats[kReplaySet];
  int level = 0;
  if ((rules.UsageGamesExemption == 0 || real.Games < rules.UsageGamesExemption) &&
      p.session.flags.GameType != GameType::Exhibition && real.Games >= 1) {
    const double ratio = static_cast<double>(replay.Games) / real.Games;
    for (int k = 1; k <= 3; ++k)
      if (ratio > (rules.UsageGamesLevels[k] + 100) / 100.0) level = k;
  }
  if ((rules.UsageMinutesExemption == 0 || real.Minutes < 100 * rules.UsageMinutesExemption) &&
      real.Minutes >= 1) {
    const double ratio = (p.session.game.PlayingTime[side][i] / 600.0 + replay.Minutes) / real.Minutes;
    for (int k = 1; k <= 3; ++k)
      if (ratio > (rules.UsageMinutesLevels[k] + 100) / 100.0 && level < k) level = k;
  }
  if (rules.MinutesPerGameExemption >= 1) {
    const double average = replay.Games != 0 ? static_cast<double>(replay.Minutes) / replay.Games : 0;
    if (average < rules.MinutesPerGameExemption) level = 0;
  }
  return level;
}

// The fatigue mark: energy (with "*" when tired), "Inj" or " Ej"; "!" added for a usage warning.
std::string FatigueMark(Program& p, Side side, int i) {
  const int inactive = p.teamSlots.PlayerInactive[side][Ix(i)];
  const PossessionState& ps = p.session.possession;
  std::string mark;
  if (inactive == 0) {
    const int energy = numtext::CInt(p.session.game.Energy[side][i]);
    mark = std::to_string(energy);
    if (energy <= 79) mark += "*";
    if (ps.InjuredInGame[side][i] >= 1) mark = "Inj";
  } else if (inactive == 1) {
    mark = ps.EjectedInGame[side][i] == 1 ? " Ej" : "Inj";
  }
  p.statPanels.UsageLevel = UsageWarning(p, side, i);
  if (p.statPanels.UsageLevel > 0) mark += "!";
  return mark;
}

std::string MadeAttempted(int made, std::size_t madeWidth, int attempted, std::size_t attemptedWidth) {
  return R(made, madeWidth) + "-" + L(attempted, attemptedWidth);
}

// The header: position and fatigue blanks, the team name, then each column's heading; records where
// the totals of the columns 3..12 start.
std::string HeaderLine(Program& p, const TeamRecord& team, const std::array<bool, kColumns>& on) {
  static constexpr std::array<const char*, kColumns> kHeads{"   ",    "     ", "  M", "   FG  ", "   3P  ",
                                                            "   FT ", "   R",  "  A", " ST",     " BK",
                                                            " TO",    "  F",   " Pts"};
  static constexpr std::array<int, kColumns> kTotalsOffset{0, 0, 0, 0, 0, 1, 2, 1, 1, 1, 1, 1, 1};
  std::string line;
  if (on[kPosition]) line += kHeads[kPosition];
  if (on[kFatigue]) line += kHeads[kFatigue];
  line += numtext::LeftField(team.City.str(), NameLength(p));
  p.statPanels.GridColumnStart.fill(0);
  for (int k = kMinutes; k < kColumns; ++k) {
    if (!on[Ix(k)]) continue;
    if (k >= kFG)
      p.statPanels.GridColumnStart[Ix(k - kFG)] =
          static_cast<int>(numtext::CharCount(line)) + kTotalsOffset[Ix(k)];
    line += kHeads[Ix(k)];
  }
  return line;
}

// Totals line: each column's team figure from its start; the points are the side's score.
std::string TotalsLine(const Program& p, Side side, const std::array<bool, kColumns>& on) {
  const auto& t = p.statPanels.GridTeamTotals;
  const auto& start = p.statPanels.GridColumnStart;
  // GridTeamTotals order: FGA, FGM, 3PA, 3PM, FTA, FTM, Reb, Ast, PF, Stl, TO, Blk.
  std::string line;
  for (int k = kFG; k < kColumns; ++k) {
    if (!on[Ix(k)]) continue;
    PadTo(line, start[Ix(k - kFG)]);
    switch (k) {
      case kFG:
        line += MadeAttempted(t[1], 3, t[0], 3);
        break;
      case k3P:
        line += MadeAttempted(t[3], 3, t[2], 3);
        break;
      case kFT:
        line += MadeAttempted(t[5], 2, t[4], 3);
        break;
      case kReb:
        line += R(t[6], 2);
        break;
      case kAst:
        line += R(t[7], 2);
        break;
      case kStl:
        line += R(t[9], 2);
        break;
      case kBlk:
        line += R(t[11], 2);
        break;
      case kTO:
        line += R(t[10], 2);
        break;
      case kPF:
        line += R(t[8], 2);
        break;
      case kPts:
        line += R(p.session.game.Score[side], 3);
        break;
      default:
        break;
    }
  }
  return line;
}

std::string PercentageLine(const Program& p, const std::array<bool, kColumns>& on) {
  const auto& t = p.statPanels.GridTeamTotals;
  const auto& start = p.statPanels.GridColumnStart;
  std::string line;
  if (on[kFG]) {
    PadTo(line, start[0]);
    line += numtext::RightField(Ratio(t[1], t[0]), 5);
  }
  if (on[k3P]) line += "  " + numtext::RightField(Ratio(t[3], t[2]), 5) + " ";
  if (on[kFT]) {
    PadTo(line, start[kFT - kFG] - 1);
    line += numtext::RightField(Ratio(t[5], t[4]), 5);
  }
  return line;
}

bool OnCourt(const GameState& g, Side side, int i) {
  for (int j = 1; j <= 5; ++j)
    if (g.OnCourt[side][j] == i) return true;
  return false;
}

void SetCell(BoxGridLines& grid, int row, const std::string& text) {
  if (row >= 0 && static_cast<std::size_t>(row) < grid.Rows.size()) grid.Rows[Ix(row)] = text;
}

std::string Cell(const BoxGridLines& grid, int row) {
  return row >= 0 && static_cast<std::size_t>(row) < grid.Rows.size() ? grid.Rows[Ix(row)] : std::string();
}

// The player of a row for the grid's clicks and the label panel; rows past the table are not kept.
void SetRowPlayer(Program& p, Side side, int row, RosterPlace player) {
  auto& rows = p.playAids.GameGridRowPlayer[Ix(SideNumber(side))];
  if (row >= 0 && static_cast<std::size_t>(row) < rows.size()) rows[Ix(row)] = player.Number();
}

}  // namespace

void FormatGridPlayerLine(Program& p, Side side, int i, std::string& line) {
  const std::array<bool, kColumns> on = ColumnsShown(p);
  const PlayerRecord& player = p.teamSlots.Player(side, i);
  const StatLine& s = player.Stats[kGameSet];
  if (on[kFatigue]) line += numtext::RightField(FatigueMark(p, side, i), 4) + " ";
  line += numtext::LeftField(player.ShortName.str(), NameLength(p));
  if (on[kMinutes]) line += R(Minutes(p.session.game.PlayingTime[side][i]), 3);
  if (on[kFG]) line += " " + MadeAttempted(s.FieldGoalsMade, 2, s.FieldGoalsAttempted, 3);
  if (on[k3P]) line += " " + MadeAttempted(s.ThreesMade, 2, s.ThreesAttempted, 3);
  if (on[kFT]) line += " " + MadeAttempted(s.FreeThrowsMade, 2, s.FreeThrowsAttempted, 2);
  if (on[kReb]) line += R(s.Rebounds, 4);
  if (on[kAst]) line += R(s.Assists, 3);
  if (on[kStl]) line += R(s.Steals, 3);
  if (on[kBlk]) line += R(s.BlockedShots, 3);
  if (on[kTO]) line += R(s.Turnovers, 3);
  if (on[kPF]) line += R(s.PersonalFouls, 3);
  if (on[kPts]) line += R(s.Points(), 4);
  const std::array<int, 12> figures{
      s.FieldGoalsAttempted, s.FieldGoalsMade, s.ThreesAttempted, s.ThreesMade,
      s.FreeThrowsAttempted, s.FreeThrowsMade, s.Rebounds,        s.Assists,
      s.PersonalFouls,       s.Steals,         s.Turnovers,       s.BlockedShots};
  for (std::size_t k = 0; k < figures.size(); ++k) p.statPanels.GridTeamTotals[k] += figures[k];
}

void FillGameGrid(Program& p, const BoxGridMeasures& m) {
  if (p.gameDisplay.PbpPresenting == 1) return;
  for (auto& rows : p.playAids.GameGridRowPlayer) rows.fill(0);
  StatPanelsState& st = p.statPanels;
  const GameState& g = p.session.game;
  const std::array<bool, kColumns> on = ColumnsShown(p);
  const SetupRecord& setup = p.settings.QXsetup;
  for (Side s : kSides) {
    const int t = p.teamSlots.SlotTeam[s];
    const TeamRecord& team = p.league.Teams.at(Ix(t));
    st.GridTeamTotals.fill(0);

    BoxGridLines& grid = st.GameGrid[s];
    grid.FixedForeColor = team.RoadForeColor;
    grid.FixedBackColor = team.RoadBackColor;
    if (setup.RosterDisplayColors == 0) {
      grid.BackColor = kWhite;
      grid.ForeColor = 0;
    } else {
      grid.BackColor = team.HomeBackColor;
      grid.ForeColor = team.HomeForeColor;
    }
    if (grid.FixedBackColor == kWhite) std::swap(grid.FixedBackColor, grid.FixedForeColor);
    grid.OutsideColor = grid.FixedBackColor;

    const double rows = m.FirstRowHeight > 0 ? m.Height[s] / m.FirstRowHeight * 0.9 : 0;
    const int rowCount = std::clamp(numtext::CInt(std::min<double>(rows, kMostGridRows)), 0, kMostGridRows);
    grid.Rows.assign(Ix(rowCount), std::string());
    grid.LinePlayer.assign(Ix(rowCount), 0);
    for (Side side : kSides) st.GameGrid[side].ColumnWidth = numtext::CInt(m.Width[side]);
    const int fontSize =
        std::max(2, numtext::CInt(m.Width[Side::Visitor] / 624) + setup.RosterGridFontSize[CourtSize(p)] - 1);
    for (Side side : kSides) st.GameGrid[side].FontSize = fontSize;

    SetCell(grid, 0, HeaderLine(p, team, on));

    for (int j = 1; j <= 5; ++j) {
      const int player = g.OnCourt[s][j];
      std::string line;
      if (player != 0) {
        SetRowPlayer(p, s, j, RosterPlace{player});
        if (on[kPosition]) line = numtext::RightField(p.settings.PositionAbbrev[Ix(j)], 2) + " ";
        FormatGridPlayerLine(p, s, player, line);
      }
      if (j < rowCount - 1) {
        SetCell(grid, j, line);
        grid.LinePlayer[Ix(j)] = player;
      }
    }

    st.GridFirstBenchRow[s] = 0;
    st.GridBenchEndRow[s] = 0;
    SetCell(grid, 6, kSeparator);
    int r = 6;
    for (int minutes = 80; minutes >= 0; --minutes) {
      for (int i = 1; i <= 30; ++i) {
        if (p.teamSlots.Player(s, i).TeamNumber != t || OnCourt(g, s, i)) continue;
        const std::int32_t time = g.PlayingTime[s][i];
        if (time == 0 || Minutes(time) != minutes) continue;
        std::string line = on[kPosition] ? "   " : "";
        FormatGridPlayerLine(p, s, i, line);
        ++r;
        // A bench player is filed one row below his line.
        SetRowPlayer(p, s, r + 1, RosterPlace{i});
        if (r < rowCount) {
          SetCell(grid, r, line);
          grid.LinePlayer[Ix(r)] = i;
          if (st.GridFirstBenchRow[s] == 0) st.GridFirstBenchRow[s] = r;
          st.GridBenchEndRow[s] = r + 1;
        }
      }
    }

    if (r < rowCount - 1 && numtext::LeftField(Cell(grid, r), 3) != "---") {
      ++r;
      if (r < rowCount - 1) SetCell(grid, r, kSeparator);
    }
    ++r;
    if (r < rowCount - 1) SetCell(grid, r, TotalsLine(p, s, on));
    st.GridTotalsRow[s] = r;
    ++r;
    if (r < rowCount - 1) SetCell(grid, r, PercentageLine(p, on));

    AppendExtraStatistics(p, s);
  }
}

}  // namespace ZqGameDisplay
