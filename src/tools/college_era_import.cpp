#include "tools/college_era_import.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/era_file.h"
#include "tools/maker_input.h"

namespace ZqMakersToolForm {
namespace {

// A row's season: the number its first field begins with, less one.
int EraRowSeason(const std::vector<std::string>& row) {
  return static_cast<int>(std::floor(numtext::Val(row[0]))) - 1;
}

float EraField(const std::string& field) { return static_cast<float>(numtext::Val(field)); }

// The rows of one file, each season checked against the era table; none when one is outside it.
std::optional<std::vector<std::vector<std::string>>> EraSeasonRows(Program& p, const char* name,
                                                                   std::size_t fields) {
  const std::optional<std::string> bytes = ReadMakerInput(p, name);
  if (!bytes) return std::nullopt;
  auto rows = MakerRows(*bytes, fields, fields);
  for (const auto& row : rows) {
    if (!EraSeasons::Contains(EraRowSeason(row))) {
      p.prompts->Message(std::string(name) + ": the season \"" + row[0] +
                         "\" is not in the era table, nothing was imported!");
      return std::nullopt;
    }
  }
  return rows;
}

void CopyEraAverages(EraYearRecord& to, const EraYearRecord& from) {
  to.GamesPerTeam = from.GamesPerTeam;
  to.FGA = from.FGA;
  to.FGM = from.FGM;
  to.ThreePA = from.ThreePA;
  to.ThreePM = from.ThreePM;
  to.FTA = from.FTA;
  to.FTM = from.FTM;
  to.Reb = from.Reb;
  to.OffReb = from.OffReb;
  to.Ast = from.Ast;
  to.Stl = from.Stl;
  to.Blk = from.Blk;
  to.TO = from.TO;
  to.PF = from.PF;
}

}  // namespace

bool CollegeEraDataImportCommand_Click(Program& p) {
  try {
    ZQLOAD::LoadEraTable(p);
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what());
    return false;
  }
  const auto shooting = EraSeasonRows(p, kCollegeEraShootingFile, 14);
  if (!shooting) return false;
  const auto other = EraSeasonRows(p, kCollegeEraOtherFile, 8);
  if (!other) return false;

  EraSeasons college = p.era.EraCollege;
  for (const auto& row : *shooting) {
    EraYearRecord& e = college(EraRowSeason(row));
    e.GamesPerTeam = static_cast<std::int16_t>(std::floor(numtext::Val(row[2]) + 0.5));
    e.FGM = EraField(row[3]);
    e.FGA = EraField(row[4]);
    e.ThreePM = EraField(row[6]);
    e.ThreePA = EraField(row[7]);
    e.FTM = EraField(row[9]);
    e.FTA = EraField(row[10]);
    e.PF = EraField(row[12]);
  }
  for (const auto& row : *other) {
    EraYearRecord& e = college(EraRowSeason(row));
    e.Reb = EraField(row[3]);
    e.OffReb = static_cast<float>(static_cast<double>(e.Reb) * 0.33);
    e.Ast = EraField(row[4]);
    e.Blk = EraField(row[5]);
    e.Stl = EraField(row[6]);
    e.TO = EraField(row[7]);
  }

  // The early seasons' rebounds, assists, blocks, steals and turnovers scale with 1992's.
  const EraYearRecord base = college(1992);
  const double missed = static_cast<double>(base.FGA) - base.FGM;
  if (missed <= 0 || base.FGM == 0 || base.FGA == 0) {
    p.prompts->Message("Season 1992 has no field goals to scale the early seasons by, nothing was imported!");
    return false;
  }
  for (int y = 1947; y <= 1991; ++y) {
    EraYearRecord& e = college(y);
    const double q = static_cast<double>(e.FGA) / base.FGA;
    e.Reb = static_cast<float>((static_cast<double>(e.FGA) - e.FGM) * base.Reb / missed);
    e.OffReb = static_cast<float>(static_cast<double>(e.Reb) * 0.33);
    e.Ast = static_cast<float>(static_cast<double>(e.FGM) * base.Ast / base.FGM);
    e.Blk = static_cast<float>(base.Blk * q);
    e.Stl = static_cast<float>(base.Stl * q);
    e.TO = static_cast<float>(base.TO * q);
  }
  CopyEraAverages(college(1946), college(1947));
  for (int y = 2013; y <= 2050; ++y) CopyEraAverages(college(y), college(2012));

  const EraSeasons before = p.era.EraCollege;
  p.era.EraCollege = college;
  try {
    ZQLOAD::SaveEraTable(p);
  } catch (const base::FileError& e) {
    p.era.EraCollege = before;
    p.prompts->Message(e.what());
    return false;
  }
  p.prompts->Message("Done Importing Era Data!");
  return true;
}

}  // namespace ZqMakersToolForm
