// The draft pool: the free agents (team 999) of the league's player file, loaded so that entry i of the
// league-wide player table is record i of the file, with each free agent's draft value, and the
// percentages and per-48-minute rates of one pool player.
#pragma once

#include "engine/booking/player_rates.h"

struct Program;
struct PlayerRecord;

namespace ZQDRAFTFORM {

struct DraftRoom;

// Base years a pool player may have to be valued or listed.
inline constexpr int kFirstPoolYear = 1850;
inline constexpr int kLastPoolYear = 2050;

// Reloads the player file into p.league.AllPlayers (entry i = record i for i = 1..AllPlayersCount, the
// count Int(length / 1500 + 0.5) but at most kMaxPlayerRecord; entry 0 empty) with the pool's built-in
// corrections applied (in the table only; the file is not written), marks the pool loaded
// and fills room.DraftValues for every free agent of base year 1850..2050 (0 for all others), leaving
// room.CurrentPosition at the primary position 1..5 of the last valued player that has one. A missing
// player file is created empty and gives an empty pool. Errors reach the caller (base::FileError).
void LoadAgents(Program& p, DraftRoom& room);

// The age factor that the draft value applies twice: (26 / age + 3) / 4 above 15 years, else 1.
double AgeFactor(int age);

// The draft value of one player from his real statistics line: his contributions per 48 minutes (an
// undivided total below 48 minutes), times his playing time (minutes a game over 36, 0.3 to 1), his
// share of the season (games over the season's games less 12, 0.2 to 1; 1 when that divisor is
// 0; a base year outside the era table reads its nearest season) and the age factor squared.
double DraftValue(const Program& p, const PlayerRecord& player);

// The percentages and per-48-minute rates of statistic line `line` (1..3) of a pool player, always per
// 48 minutes.
ZQFORMULAS::PlayerRates AgentAverages(const PlayerRecord& player, int line);

// True when the player is a pool free agent (team 999) of base year 1850..2050.
bool InPool(const PlayerRecord& player);

}  // namespace ZQDRAFTFORM
