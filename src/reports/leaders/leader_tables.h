// What the leader boards know of each player of the league while they are open: the label a leader
// list prints and whether he qualifies by games, minutes, field goals, free throws and threes, for the
// real and for the replay statistics, with his minutes expressed in full games.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Program;
struct PlayerRecord;

namespace leaders {

// By place 1..AllPlayersCount of p.shell.AllPlayers (entry 0 never a player) and, for the flags and
// the full games, by statistics set 1 (real) or 2 (replay); element 0 of the sets is unused.
struct LeaderTables {
  using BySet = std::array<std::int16_t, 3>;
  std::vector<std::int32_t> LeaderRecordNumber;  // the player's record number in the player file
  // The first 12 characters of the last name (blanks kept), a blank and the team's abbreviation, or
  // "FA " for a free agent. Also named LeaderPlayerLabels.
  std::vector<std::string> LeaderNameText;
  std::vector<BySet> QualifiesGames;       // also named GamesQualified
  std::vector<BySet> QualifiesMinutes;     // at least 15 minutes a game; also named MinutesQualified
  std::vector<BySet> QualifiesFieldGoals;  // also named FgmQualified
  std::vector<BySet> QualifiesFreeThrows;  // also named FtmQualified
  std::vector<BySet> QualifiesThrees;      // also named ThreesQualified
  // The set's minutes divided by the game length in minutes; 9999 where there is no such figure (no
  // games in the real set, or no minutes).
  std::vector<std::array<double, 3>> FullGamesPlayed;

  int Count() const { return static_cast<int>(LeaderNameText.size()) - 1; }
  // Empty tables for `count` players: flags 0, full games 9999.
  void Reset(int count);
};

// The game length in minutes: periods per game times minutes per period, kept to its low 8 bits.
int GameMinutes(const Program& p);

// The leader label of a player.
std::string LeaderNameText(const Program& p, const PlayerRecord& player);

// Fills the tables' entries of place `place` for `player` (p.league.Teams and the era tables read).
void QualifyLeader(const Program& p, const PlayerRecord& player, int place, LeaderTables& tables);

// The "Leader Boards" command's load: all teams loaded (the division table with them), the dashboard
// asked to recompute, every player of the player file whose team is 1..720 or 999 and whose real
// statistics are plausible (games 0..199, field goals made 0..3000, home field goals made at most
// 3000) put into p.shell.AllPlayers in file order, and the tables filled for them.
LeaderTables LoadLeaderBoards(Program& p);

// After the leader boards close: the player table is emptied again.
void CloseLeaderBoards(Program& p);

}  // namespace leaders
