// The result steps of the post-game booking: the winner and the clubs' result counters, the record
// books, the clubs' saves, the schedule entry, the results row of SCORES, the leader lists, and the
// playoff record's entry for a playoff game. Each step is one call, in the order the booking makes them.
//
// The two sides of the finished game are in team slots 1 (visitor) and 2 (home); SlotTeam holds their
// team numbers and p.session.game.Score their points.
#pragma once

#include <array>
#include <string>

#include "program/side.h"

struct PlayerRecord;
struct Program;
struct StatLine;

namespace ZQGAMEDONEMODULE {

// The twelve game totals of each side for the results row, by side 1..2 and GameStat 1..12 (the order
// of storage/records/schedule_record.h): field goals made and attempted, three-pointers, free throws,
// rebounds (team rebounds included), assists, turnovers (team turnovers included), steals, blocked
// shots, personal fouls.
using ResultTotals = std::array<std::array<int, 13>, 3>;

// Copies every game player's rotation bytes into p.session.game.RotationAtStart (the game set-up does this).
void CaptureRotationAtStart(Program& p);

// League games: WinSide and LoseSide (a level score counts as a visitors' win), and the clubs' won-lost
// records, streaks, last ten and split counters in Teams (in memory).
void BookWinnerAndLoser(Program& p);
// How a game's result counts in the clubs' splits beyond its score: it went to overtime, it was
// played on a neutral court, its two teams count as one division's.
struct ResultSplits {
  bool Overtime = false;
  bool Neutral = false;
  bool SameDivision = false;
};
// The clubs' won-lost records, streaks, last ten and split counters (in memory) for the game that the
// side `winSide` won, its points and half-time points read from the game state: overtime, leading or
// trailing at the half, 100 points scored and allowed, three points or fewer, ten or more, against
// opponents at or above .500 and below (their records before the game), the won-lost records, the
// last ten, the neutral court or else the home side's home record, the division, the conference.
void BookResult(Program& p, Side winSide, const ResultSplits& splits);
// League games: loads the league's record book, enters the game's records and saves it; again for the
// all-time book of the data root when the rules keep one. A playoff game reads and writes both back
// unchanged.
void UpdateRecordBooks(Program& p);
// League games: puts every game player's rotation bytes back as they were at the game set-up and saves
// both clubs.
void RestoreRotationsAndSaveTeams(Program& p);
// Scheduled games (any type): marks the schedule entry CurrentGame played with its score, leaders,
// records and box file name; after a game a user coached or watched clears the marks of the other games;
// saves the schedule.
void UpdateScheduleEntry(Program& p);
// The same with `resultRows` the count of SCORES's rows (ScoresRowCount), for a caller that counted them
// since the file last changed.
void UpdateScheduleEntry(Program& p, int resultRows);
// The schedule entry's update also turns every game marked "N" back to "U": a game with a human side, or
// computer games that are watched.
bool ScheduleUpdateUnmarksGames(const Program& p);
// League games: appends the game's row to SCORES (and to p.league.Results) and sets the game's
// SideRecordText and BoxFileName ("BOX<n>.BOX" for row n). The caller saves the box record under
// BoxFileName after it. A box file of that name that holds another game which a SCORES row or a played
// schedule entry names (as a SCORES cut short gives) refuses the row before anything is written
// (base::FileError); one that no played game names (another season's) is written over.
void WriteResultsRow(Program& p, const ResultTotals& totals);
// The same with `resultRows` the count of SCORES's rows (ScoresRowCount), for a caller that counted them
// since the file last changed.
void WriteResultsRow(Program& p, const ResultTotals& totals, int resultRows);
// League games: the leader lists, then the top-40 lists.
void UpdateLeaderLists(Program& p);
// Playoff games (PlayoffSeries above 0, bracket 1..5): the series score, wins, result text and box
// file of the game, and a decided series' winner placed in its next series; saves the playoff record.
void UpdatePlayoffRecord(Program& p);

// The leader of a game figure: the first player of both sides (visitor first, places 1 to 30) whose
// last-game line gives the highest `value` above 0, with that value; no player when nobody has one.
struct GameLeader {
  const PlayerRecord* Player = nullptr;
  int Value = 0;
};
GameLeader FindGameLeader(const Program& p, int (*value)(const StatLine&));
// The figures of the schedule's game leaders: points, rebounds, assists, steals, blocked shots.
int GamePoints(const StatLine& l);
int GameRebounds(const StatLine& l);
int GameAssists(const StatLine& l);
int GameSteals(const StatLine& l);
int GameBlocks(const StatLine& l);

// "  5-12 ": the schedule form of a won-lost record (wins right-aligned in three, losses left-aligned).
std::string ScheduleRecordText(int wins, int losses);
// "45-3": the results form.
std::string ResultRecordText(int wins, int losses);
// The count of 200-byte rows in SCORES, from its length: a tail of 100 bytes or more counts as a row.
int ScoresRowCount(const Program& p);
// The box file of results row n: "BOX<n>.BOX".
std::string BoxFileNameFor(int row);

}  // namespace ZQGAMEDONEMODULE
