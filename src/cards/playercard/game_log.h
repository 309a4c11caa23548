// The card's "Game Logs" tab: the player's line in every played game of his team, read from the saved
// box records, its report and the box score of one game.
#pragma once

#include <string>
#include <vector>

#include "cards/playercard/player_card.h"

struct Program;

namespace ZQPLAYERCARD {

// DisplayLogGrid: row 0 the headings, then one row per listed game (column 0 the result number, width
// 0). The results are read anew; a game whose box file fails to load adds no row. The settings'
// GameLogSortOrder 0 lists the newest game first.
GridView DisplayLogGrid(Program& p, TeamSlot slot, RosterPlace place, bool regularSeason, bool playoffs);

// The log's date cell of a game: "P-" for a playoff game, else three blanks, the month's first three
// letters (calendar month 1..12, shown in season order) and the day after one blank.
std::string LogDate(const Program& p, int calendarMonth, int day, bool playoff);

// HeaderGrid_MouseDown: column 1 rebuilds the log; a column above 1 sorts the game rows by it, left
// button descending, right ascending. True when the grid changed.
bool SortLogGrid(GridView& log, int column, bool leftButton);

// Command3: the game-log report's lines (the first from column 15: the name, " - " and the team line),
// one per grid row, the heading first.
std::vector<std::string> GameLogReportLines(const Program& p, const GridView& log, TeamSlot slot, int place,
                                            const std::string& cityLabel);
// Writes and routes it; "No games played!" when the log holds no game; a report file that cannot be
// written is told. True when routed.
bool ViewPrintGameLogs(Program& p, const GridView& log, TeamSlot slot, int place,
                       const std::string& cityLabel);

// LogGrid_DblClick on `row`: the box score of that game, read for its figures only (the report names the
// box's teams and final points; the game state, the slots' teams and points come back afterwards), its
// scoring summary unless a game is in progress; the card's next display is skipped. Outside a game the
// row's result becomes CurrentGame, and slot 1 and its team are then left current. Nothing for a row
// without a game. True when a report was routed.
bool ShowLogBox(Program& p, Card& card, const GridView& log, int row);

}  // namespace ZQPLAYERCARD
