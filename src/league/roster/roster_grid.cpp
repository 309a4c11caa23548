#include "league/roster/roster_grid.h"

#include <cstdint>
#include <optional>

#include "base/grid_sort.h"
#include "base/index.h"
#include "base/numtext.h"
#include "engine/setup/roster_changes.h"
#include "league/roster/roster_header.h"
#include "league/roster/roster_views.h"
#include "program/program.h"
#include "program/roster_place.h"

namespace ZQROSTER {

namespace {

using base::Ix;

bool LeagueGameInProgress(const Program& p) {
  return p.session.flags.GameInProgress && p.session.flags.GameType != GameType::Exhibition;
}

bool ExhibitionInProgress(const Program& p) {
  return p.session.flags.GameInProgress && p.session.flags.GameType == GameType::Exhibition;
}

std::string PositionWord(const Program& p, int position) {
  if (position < 1 || position > 5) return "";
  return p.settings.PositionAbbrev[Ix(position)];
}

std::string UpperTrimmed(const std::string& s) { return numtext::UCase(numtext::Trim(s)); }

}  // namespace

void RosterGridModel::SetCols(int cols) {
  ColWidths.resize(Ix(cols), 0);
  for (auto& row : Cells) row.resize(Ix(cols));
}

void RosterGridModel::SetRows(int rows) { Cells.resize(Ix(rows), std::vector<std::string>(Ix(Cols()))); }

std::string& RosterGridModel::Text(int row, int col) { return Cells.at(Ix(row)).at(Ix(col)); }
const std::string& RosterGridModel::Text(int row, int col) const { return Cells.at(Ix(row)).at(Ix(col)); }

void RosterGridModel::SetWidth(int col, int twips) { ColWidths.at(Ix(col)) = twips; }

bool RosterGridModel::NoPlayerRow() const { return Rows() == 1 && Cols() > 1 && Text(0, 1) == "Status"; }

std::string PositionText(const Program& p, const PlayerRecord& player) {
  std::string text = PositionWord(p, player.PrimaryPosition);
  if (player.SecondaryPosition != 0) text += "-" + PositionWord(p, player.SecondaryPosition);
  if (player.SpotPosition != 0) text += "-" + PositionWord(p, player.SpotPosition);
  return text;
}

std::string StatusText(const Program& p, TeamSlot slot, int place) {
  const PlayerRecord& pl = p.teamSlots.Player(slot, place);
  const bool inactive = p.teamSlots.PlayerInactive[slot][Ix(place)] == 1;
  std::string text;
  if (inactive) text = "NA";
  if (inactive && pl.Availability == 99) text = "IA";
  const std::optional<Side> side = slot.GameSide();
  if (side && p.session.possession.InjuredInGame[*side][place] != 0) text = "Inj";
  if (pl.SuspensionGames >= 1) {
    text = "Susp-" + std::to_string(pl.SuspensionGames);
    if (side && p.session.possession.EjectedInGame[*side][place] == 1) text = "Susp";
  }
  if (pl.InjuryReturnMonth != 0 && !LeagueGameInProgress(p)) {
    // A month past the season's twelve has no name, as month 0 has none.
    const int month = pl.InjuryReturnMonth;
    const std::string name = month <= 12 ? p.phrases.MonthNames[Ix(month)] : std::string();
    text = numtext::Left(name, 3) + " " + std::to_string(pl.InjuryReturnDay);
    if (pl.InjuryQuestionable == 1) text += "?";
  }
  return text;
}

int UsageWarningLevel(const Program& p, const PlayerRecord& player, int playingTime) {
  const RulesRecord& rules = p.league.LeagueRules;
  if (rules.UsagePenalties != 1 || ExhibitionInProgress(p)) return 0;
  const double g1 = player.Stats[kRealSet].Games, m1 = player.Stats[kRealSet].Minutes;
  const double g2 = player.Stats[kReplaySet].Games, m2 = player.Stats[kReplaySet].Minutes;
  int level = 0;
  const int gamesExemption = rules.UsageGamesExemption;
  if ((g1 < gamesExemption || gamesExemption == 0) && g1 >= 1) {
    const double ratio = g2 / g1;
    for (int k = 1; k <= 3; ++k) {
      if ((rules.UsageGamesLevels[k] + 100) / 100.0 < ratio) level = k;
    }
  }
  const int minutesExemption = rules.UsageMinutesExemption;
  if ((m1 < 100.0 * minutesExemption || minutesExemption == 0) && m1 >= 1) {
    // Kept (e): PlayingTime is in tenths; dividing it by 60 would count a game's minutes ten times.
    const double ratio = (m2 + playingTime / 600.0) / m1;
    for (int k = 1; k <= 3; ++k) {
      if (level < k && (rules.UsageMinutesLevels[k] + 100) / 100.0 < ratio) level = k;
    }
  }
  if (rules.MinutesPerGameExemption >= 1) {
    const double mpg = g2 < 1 ? 0.0 : m2 / g2;
    if (mpg < rules.MinutesPerGameExemption) level = 0;
  }
  return level;
}

void FillRosterGrid(Program& p, TeamSlot slot, int team, RosterGridModel& grid, int tabIndex,
                    const RosterView& view, int windowWidth, bool showSeasonColumn) {
  SetupRecord& setup = p.settings.QXsetup;

  // The reset: one row, 18 columns, the common widths and titles.
  grid = RosterGridModel{};
  grid.SetRows(1);
  grid.SetCols(18);
  grid.SetWidth(0, 0);
  grid.SetWidth(1, 650);
  grid.SetWidth(2, 1700);
  grid.SetWidth(3, showSeasonColumn ? 470 : 0);
  grid.Text(0, 1) = "Status";
  grid.Text(0, 4) = "Pos";
  if (view.Titles != nullptr) view.Titles(p, grid);

  // Finishing the titles and widths.
  for (int c = 0; c < grid.Cols(); ++c) {
    const std::string t = UpperTrimmed(grid.Text(0, c));
    if (t == "FG%" || t == "FT%" || t == "3P%") {
      grid.Text(0, c) = " " + numtext::Trim(grid.Text(0, c));
      grid.SetWidth(c, 450);
    }
  }
  for (int c = 0; c < grid.Cols(); ++c) {
    grid.SetWidth(c, numtext::CInt(grid.ColWidths[Ix(c)] * static_cast<double>(windowWidth) / 14500.0));
  }
  grid.HeaderTitles = grid.Cells[0];
  if (p.league.LeagueRules.ThreePointShot == 0) {
    for (int c = 1; c < grid.Cols(); ++c) {
      const std::string t = UpperTrimmed(grid.Text(0, c));
      if (t == "F3M" || t == "F3A" || t == "3P%" || t == "3") grid.SetWidth(c, 0);
    }
  }

  // The rows.
  if (!p.session.flags.GameInProgress) setup::ClearPlayingTimes(p);
  const bool hideReal = p.league.LeagueRules.HideRealStats == 1;
  const int scheduleGames = CountTeamScheduleGames(p, p.teamSlots.SlotTeam[slot]);
  int row = -1;
  for (int r = 1; r <= p.roster.RosterRowCount && r < static_cast<int>(p.roster.RosterOrder.size()); ++r) {
    const int place = p.roster.RosterOrder[Ix(r)];
    if (place < 1 || place > 30) continue;
    PlayerRecord& pl = p.teamSlots.Player(slot, place);
    RosterRowContext ctx;
    ctx.Slot = slot;
    ctx.Place = place;
    ctx.Player = &pl;
    ctx.PositionText = PositionText(p, pl);
    ctx.TeamScheduleGames = scheduleGames;
    if (setup.RosterDisplayOption == 0 && p.teamSlots.PlayerInactive[slot][Ix(place)] == 1) continue;
    ctx.Line = hideReal ? kReplaySet : kRealSet;
    ctx.Rates = ZQFORMULAS::CalculatePlayerRates(p, slot, RosterPlace{place}, ctx.Line, team);
    ++row;
    ctx.Row = row;
    grid.SetRows(row + 1);
    // The first player takes row 0 over from the titles.
    if (row == 0) grid.Cells[0].assign(Ix(grid.Cols()), std::string());
    grid.Text(row, 0) = std::to_string(place);
    std::string status = StatusText(p, slot, place);
    const std::optional<Side> side = slot.GameSide();
    const int playingTime = side ? p.session.game.PlayingTime[*side][place] : 0;
    status += std::string(Ix(UsageWarningLevel(p, pl, playingTime)), '!');
    grid.Text(row, 1) = status;
    pl.FirstName.set(pl.FirstName.trimmed());
    pl.LastName.set(pl.LastName.trimmed());
    grid.Text(row, 2) = pl.LastName.trimmed() + ", " + pl.FirstName.trimmed();
    grid.Text(row, 3) = " " + std::to_string(pl.BaseYear) + " ";
    grid.HeaderTitles[3] = "Year";
    if (view.Cells != nullptr) view.Cells(p, grid, ctx);
  }

  // After the last row.
  if (tabIndex >= 0 && tabIndex <= 2) {
    for (auto& title : grid.HeaderTitles) title = "  " + title;
  }
  const bool tabStored = tabIndex >= 0 && tabIndex <= 15;
  int column = tabStored ? setup.RosterSortColumnA[tabIndex] : 0;
  int direction = tabStored ? setup.RosterSortColumnB[tabIndex] : 1;
  if (column > grid.Cols() - 1) column = 0;
  if (direction != 1 && direction != 2) direction = 1;
  if (tabStored) {
    setup.RosterSortColumnA[tabIndex] = static_cast<std::uint8_t>(column);
    setup.RosterSortColumnB[tabIndex] = static_cast<std::uint8_t>(direction);
  }
  grid.SortColumn = column;
  base::SortGridRows(grid.Cells, 0, Ix(column), direction == 2);
  grid.HeaderTitles[2] = "Player";
  grid.HeaderWidths = grid.ColWidths;
  for (int k = 1; k <= grid.Rows() && k < static_cast<int>(p.roster.RosterOrder.size()); ++k) {
    p.roster.RosterOrder[Ix(k)] = static_cast<std::int16_t>(numtext::CInt(numtext::Val(grid.Text(k - 1, 0))));
  }
  RewriteHeightAndSalary(p, slot, grid);
  RewriteDates(p, slot, grid);
}

}  // namespace ZQROSTER
