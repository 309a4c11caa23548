// The dashboard's refresh: the season aggregates of players and teams, the teams in name order, the view
// list and the program-wide factors that the refresh sets for other areas.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program/league_limits.h"

// A table of text cells by row and column, row 0 its one fixed header row. Readers sort rows 1.. by a
// column and read cells back as numbers.
struct DashboardTable {
  std::vector<std::vector<std::string>> Cells;

  int Rows() const { return static_cast<int>(Cells.size()); }
  int Cols() const { return Cells.empty() ? 0 : static_cast<int>(Cells.front().size()); }
  // Empties every cell and sets the size; rows and columns added are empty.
  void Reset(int rows, int cols) {
    Cells.assign(static_cast<std::size_t>(rows), std::vector<std::string>(cols));
  }
  void SetRows(int rows) { Cells.resize(static_cast<std::size_t>(rows), std::vector<std::string>(Cols())); }
  std::string& At(int row, int col) {
    return Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
  }
  const std::string& At(int row, int col) const {
    return Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
  }
};

struct DashboardState {
  // One row of per-game averages for each player the refresh keeps (columns "PLAYER-ID" .. "BK/G").
  DashboardTable PlayerGrid;
  // One row per team in use with its standings key and season figures, ordered by the key.
  DashboardTable TeamGrid;
  // The view chooser's entries: the seven view names, then the teams' names in name order.
  std::vector<std::string> LeaderPictureList;
  // Entries 1..ListCount (p.shell.ListCount): the teams in use in name order; the others 0.
  std::array<int, kLeagueTeams + 2> TeamsByName{};
  // The statistics line the dashboard uses: 1 real, 2 replay.
  int DashboardStatSet = 1;
  // Multiplier of the minimum-games rule of the leaders: 0.4 in a league with women, else 1. Also named
  // QualifyingGamesFactor and GamesQualifyFactor.
  double LeaderGamesFactor = 1.0;
  // Multiplier of the era's games per season for a shortened season, else 1. Also named
  // EraGamesFactor.
  double SeasonGamesFactor = 1.0;
  // The latest results, newest first (columns: box file name, date, game line), header row 0.
  DashboardTable RecentGamesGrid;
  // The next unplayed games in date order (columns: date, matchup, short spread, long spread, full
  // date), header row 0.
  DashboardTable UpcomingGamesGrid;
  // The schedule game number of each row of UpcomingGamesGrid; 0 for the header and past the list.
  std::array<std::int16_t, 1000> UpcomingGameRows{};
  // The number of records of the player file at the last refresh.
  int PlayerFileCount = 0;
};
