// The maker's "Fiction - Calculate League Averages": the real season of the league's players summed by
// primary position and by age, set beside the era averages of the league's season, with each position's
// lowest and highest single-player ratios, written to the report file and shown as a "DATA" report.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Program;

namespace ZqMakersToolForm {

inline constexpr int kRatioSlots = 14;

// One group of players: their count, sums of age, weight and height parts, sums of the real-season
// counts, and (positions 1..5 only) the lowest and highest single-player ratio to the league per slot.
struct AverageTotals {
  std::int32_t Players = 0, AgeSum = 0, WeightSum = 0, FeetSum = 0, InchesSum = 0;
  std::int32_t G = 0, Min = 0, FGA = 0, FGM = 0, ThreePA = 0, ThreePM = 0, FTA = 0, FTM = 0;
  std::int32_t Reb = 0, Ast = 0, St = 0, Blk = 0, TO = 0, PF = 0;
  std::array<double, kRatioSlots> LowRatio{}, HighRatio{};
};

struct FictionAverages {
  std::array<AverageTotals, 6> PositionTotals{};  // 0 every counted player, 1..5 by primary position
  std::array<AverageTotals, 46> AgeTotals{};      // 21 (or younger) .. 36 (or older)
  int LeagueYear = 0;
};

// The pass over AllPlayers: players of a league team with at least 10 real games and 7 minutes a game
// are summed; those with at least 50 games, 10 minutes a game and a position also give the ratios.
FictionAverages GatherFictionAverages(const Program& p);

// The report's lines, from the title to the closing note (the age rows' zero replacements change
// `totals`' age groups). A figure whose divisor is 0 prints as 0.
std::vector<std::string> WriteFictionAveragesReport(const Program& p, FictionAverages& totals);

// The button: gathers, writes the report file, tells "Important: Formulas Based on <year>" and shows
// the report as "DATA".
void FictionLeagueAveragesCommand_Click(Program& p);

}  // namespace ZqMakersToolForm
