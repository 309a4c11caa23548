// The figures of one season of the era tables (pro or college play) that the rating routines read.
#pragma once

#include <cstdint>

struct Program;

namespace ZQLOAD {

enum class EraTable { Pro, College };

// Games per team of the season and the per-game averages of an average team, named as the era record
// names them.
struct EraFigures {
  std::int16_t GamesPerTeam = 0;
  float FGA = 0, FGM = 0, ThreePA = 0, ThreePM = 0, FTA = 0, FTM = 0, Reb = 0, OffReb = 0, Ast = 0, Stl = 0,
        Blk = 0, TO = 0, PF = 0;
};

// The row of season year `seasonYear` of the pro or the college table (p.era.EraPro or
// p.era.EraCollege, as loaded from the era file). A year outside 1946..2050 reads the nearest season of
// the table.
EraFigures EraRow(const Program& p, EraTable table, int seasonYear);

// The era year of a season year for a caller that reads one row: a year before 1946 reads 1946, a year
// after 2050 reads `lateYear`, the row each caller chooses for seasons past the table.
constexpr int EraYear(int seasonYear, int lateYear) {
  if (seasonYear < 1946) return 1946;
  if (seasonYear > 2050) return lateYear;
  return seasonYear;
}

}  // namespace ZQLOAD
