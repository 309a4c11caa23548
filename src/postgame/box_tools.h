// Module ZQBOXTOOLS: the box score of a game. The box record and its file (the save fills the record
// from the game state and the text box score, the load reads it back in three modes), the sides' game
// totals, the text box score in the report file "VLT.txt" with its statistic rows, and the play log
// listing.
//
// Box files are named by the caller in p.session.possession.BoxFileName: one bare file name in the league
// folder ("BOX12.BOX", "TempBox", "Temp.box", a resume snapshot ending ".ZAZ").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/field_array.h"
#include "base/numtext.h"
#include "program/side.h"
#include "storage/report_output/report_file.h"

struct BoxScoreRecord;
struct PlayerRecord;
struct Program;

namespace ZQBOXTOOLS {

// Writes the text box score of the game held in sides 1 and 2 to "VLT.txt" in the league folder and
// sets the report type "BOXSCORE". Before the game is booked it tallies the sides' game totals (which
// books a finished game into the clubs' season lines once); it works out the bench, paint and
// second-chance points and the game MVP, whose game-MVP counts a finished game raises once. Gives the
// bytes written.
std::string WriteBoxScoreText(Program& p);

// Fills the box record p.session.box.BoxScores from the game state and the first 65 lines of "VLT.txt" (the
// record is cleared first) and writes it as record 1 of the box file p.session.possession.BoxFileName in the
// league folder. Changes the game state as the box needs: the calendar month, position times above
// 32000 tenths, and each player's game minutes, games count and limited shot-type counters. A file name
// that is not one bare name is refused (base::FileError).
void SaveBoxScore(Program& p);
// The same with the text lines taken from `reportBytes`, the bytes of "VLT.txt" as WriteBoxScoreText
// has just written them, instead of read back from the file.
void SaveBoxScore(Program& p, const std::string& reportBytes);

// Reads the box file p.session.possession.BoxFileName into p.session.box.BoxScores and restores the game it
// describes: figures only with p.session.box.BoxStatsOnly or p.session.box.KeepGameState (the record and, for
// a game no longer in progress, its scoring plays); the game state for a resumed game
// (p.gameStart.ResumedGame), which starts with no scoring plays; else the game state of a played game being
// viewed, with its game lines merged into the replay lines of the players the slots hold (in memory only). A
// missing file is created empty, and bytes past a file's end read as zeros; values from the file that index
// tables are kept within them. A name that is not one of the league folder, or a file that cannot be read, is
// reported, changes nothing and returns false.
bool LoadBoxScore(Program& p);

// Why the stored bytes of a box record, decoded as `box`, fail the checks every box save meets ("" when
// they pass): whole, two team numbers of the league's team table, the counts of text lines and scoring
// plays within their tables, each side's points by period no more than its final score.
std::string BoxProblem(const Program& p, const std::vector<std::uint8_t>& bytes, const BoxScoreRecord& box);

// Restores the game that p.session.box.BoxScores describes into the game state, as LoadBoxScore does
// after reading the record (by the same modes).
void RestoreBoxGame(Program& p);

// The sixteen shot-type counters of a player record in the box's order (attempts inside, outside,
// half-court three, drive, fastbreak two, offensive-rebound two, fastbreak three, offensive-rebound
// three, then the makes in that order).
FieldArray<std::int16_t, 2, 3>& ShotTypeCounter(PlayerRecord& r, int j);

// Reads the box file `name` of the league folder into `out`, for its figures only, when it passes the
// checks LoadBoxScore makes; false, telling nobody and leaving `out` as it was, when the name is not one
// bare file name or the file is missing, damaged or unreadable. Changes nothing in the program.
bool ReadBoxRecord(const Program& p, const std::string& name, BoxScoreRecord& out);

// The game figures of one player that a box record holds beside his statistics line: shots defended
// and allowed into his game line, and this game's on-court figures (plus-minus, shots, assists and
// misses with him on court) into the booking's game tables.
void LoadPlayerOnCourtFigures(Program& p, const BoxScoreRecord& box, Side side, int player);

// Whether the box of the game held in sides 1 and 2 may be written as the box file `name` of the league
// folder: the file is missing or empty, or it holds this same game (its teams, date and schedule game).
// The booking writes a new game's box over a file that holds another game, or that fails the box checks,
// only where no game the league has played names it. A name that is not one bare file name, or a file
// that cannot be read, is refused (base::FileError).
bool BoxFileTakesGame(const Program& p, const std::string& name);

// Sums each side's players' game lines into p.session.box.TeamGameTotals (the minutes from their time on
// court: 240 for a game of 48 minutes); once the game is over it books them into both clubs' season lines
// (and the home club's home-games line) and sets SeasonTotalsAdded.
void TallyTeamGameTotals(Program& p);

// The statistics rows of the box text, continuing the row in `line`: the column header (from Tab(17)),
// the row of one player (from column 15) and the totals with the percentages row of a side.
void WriteBoxColumnHeader(const Program& p, numtext::PrintLine& line);
void WriteBoxPlayerLine(const Program& p, Side side, int place, numtext::PrintLine& line);
void WriteBoxTotalsLine(const Program& p, Side side, numtext::PrintLine& line);

// Lists the game's event log into "VLT.txt": a heading row, then one row per event with a dashed rule
// where the period changes. Expands the stored result codes it writes.
void WritePlayLogText(Program& p);

// Brings the box state to the start of a new game: the game totals, the booking and MVP flags, the
// won-lost records shown and the box text flag. The game set-up must call it before each game, or the
// next finished game is not booked into the clubs (its totals count as already added).
void ClearForNewGame(Program& p);

}  // namespace ZQBOXTOOLS
