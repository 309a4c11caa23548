#include "storage/era_lookup.h"

#include <algorithm>

#include "program/program.h"

namespace ZQLOAD {

EraFigures EraRow(const Program& p, EraTable table, int seasonYear) {
  const int year = std::clamp(seasonYear, EraSeasons::kFirstYear, EraSeasons::kLastYear);
  const EraYearRecord& r = table == EraTable::College ? p.era.EraCollege(year) : p.era.EraPro(year);
  EraFigures row;
  row.GamesPerTeam = r.GamesPerTeam;
  row.FGA = r.FGA;
  row.FGM = r.FGM;
  row.ThreePA = r.ThreePA;
  row.ThreePM = r.ThreePM;
  row.FTA = r.FTA;
  row.FTM = r.FTM;
  row.Reb = r.Reb;
  row.OffReb = r.OffReb;
  row.Ast = r.Ast;
  row.Stl = r.Stl;
  row.Blk = r.Blk;
  row.TO = r.TO;
  row.PF = r.PF;
  return row;
}

}  // namespace ZQLOAD
