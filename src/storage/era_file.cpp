#include "storage/era_file.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/records/era_record.h"

namespace ZQLOAD {
namespace {

// The thirteen per-game values and the season totals they are derived from, in field order, by their
// offsets in the packed record (read and written through memcpy: the fields are not aligned).
struct EraField {
  std::size_t total;
  std::size_t perGame;
};
#define RDD_ERA_FIELD(total, perGame) \
  { offsetof(EraYearRecord, total), offsetof(EraYearRecord, perGame) }
constexpr EraField kEraFields[] = {
    RDD_ERA_FIELD(TotalFGA, FGA),     RDD_ERA_FIELD(TotalFGM, FGM),       RDD_ERA_FIELD(Total3PA, ThreePA),
    RDD_ERA_FIELD(Total3PM, ThreePM), RDD_ERA_FIELD(TotalFTA, FTA),       RDD_ERA_FIELD(TotalFTM, FTM),
    RDD_ERA_FIELD(TotalReb, Reb),     RDD_ERA_FIELD(TotalOffReb, OffReb), RDD_ERA_FIELD(TotalAst, Ast),
    RDD_ERA_FIELD(TotalStl, Stl),     RDD_ERA_FIELD(TotalBlk, Blk),       RDD_ERA_FIELD(TotalTO, TO),
    RDD_ERA_FIELD(TotalPF, PF),
};
#undef RDD_ERA_FIELD

float PerGame(const EraYearRecord& r, const EraField& f) {
  float v;
  std::memcpy(&v, reinterpret_cast<const char*>(&r) + f.perGame, sizeof v);
  return v;
}
void SetPerGame(EraYearRecord& r, const EraField& f, float v) {
  std::memcpy(reinterpret_cast<char*>(&r) + f.perGame, &v, sizeof v);
}
std::int16_t Total(const EraYearRecord& r, const EraField& f) {
  std::int16_t v;
  std::memcpy(&v, reinterpret_cast<const char*>(&r) + f.total, sizeof v);
  return v;
}

std::string EraFilePath(const Program& p) { return base::JoinPath(p.folders.ProgramFolder, kEraFileName); }

// Per-game values from the season totals, for a pro record whose values are not yet in place.
void DeriveFromTotals(EraYearRecord& record) {
  record.AveragesMarker = kEraAveragesInPlace;
  const double games = record.GamesPerTeam == 0 ? 1.0 : static_cast<double>(record.GamesPerTeam);
  for (const EraField& f : kEraFields) SetPerGame(record, f, static_cast<float>(Total(record, f) / games));
}

// An empty value of a late season repeats the season before.
void FillFromSeasonBefore(EraYearRecord& record, const EraYearRecord& before) {
  for (const EraField& f : kEraFields) {
    if (PerGame(record, f) == 0) SetPerGame(record, f, PerGame(before, f));
  }
  if (record.GamesPerTeam == 0) record.GamesPerTeam = before.GamesPerTeam;
}

}  // namespace

void CompleteEraRecord(EraYearRecord& r, int seasonYear) {
  if (r.TO == 0) {
    const double fga = r.FGA;
    const double ast = r.Ast;
    if (seasonYear >= 1970 && seasonYear <= 1972) {
      r.TO = static_cast<float>(0.14 * fga + 0.29 * ast);
    } else if (seasonYear >= 1965 && seasonYear <= 1969) {
      r.TO = static_cast<float>(0.15 * fga + 0.30 * ast);
    } else if (seasonYear >= 1960 && seasonYear <= 1964) {
      r.TO = static_cast<float>(0.16 * fga + 0.31 * ast);
    } else if (seasonYear < 1960) {
      r.TO = static_cast<float>(0.17 * fga + 0.33 * ast);
    }
  }
  if (r.Blk == 0)
    r.Blk = static_cast<float>(0.11 * (static_cast<double>(r.FGA) - static_cast<double>(r.FGM)));
  if (r.Stl == 0) r.Stl = static_cast<float>(0.42 * static_cast<double>(r.TO));
}

void LoadEraTable(Program& p) {
  EraSeasons& pro = p.era.EraPro;
  EraSeasons& college = p.era.EraCollege;
  {
    // A missing file is created empty, without a message; its slots then read as zeros.
    const std::string path = EraFilePath(p);
    base::CreateIfMissing(path);
    base::RecordFile file(path, kEraRecordLength);
    for (int y = EraSeasons::kFirstYear; y <= EraSeasons::kLastYear; ++y) {
      file.readRecord(EraProSlot(y), pro(y));
      CompleteEraRecord(pro(y), y);
      file.readRecord(EraCollegeSlot(y), college(y));
      CompleteEraRecord(college(y), y);
    }
  }
  // College records keep their stored per-game values whatever their marker holds.
  for (int y = EraSeasons::kFirstYear; y <= EraSeasons::kLastYear; ++y) {
    if (pro(y).AveragesMarker != kEraAveragesInPlace) DeriveFromTotals(pro(y));
  }
  for (int y = 2047; y <= EraSeasons::kLastYear; ++y) FillFromSeasonBefore(pro(y), pro(y - 1));
  if (pro(2020).GamesPerTeam == 82) pro(2020).GamesPerTeam = 72;
}

void SaveEraTable(const Program& p) {
  base::RewriteRecordFile(EraFilePath(p), kEraRecordLength, true, [&p](base::RecordFile& file) {
    for (int y = EraSeasons::kFirstYear; y <= EraSeasons::kLastYear; ++y) {
      file.writeRecord(EraProSlot(y), p.era.EraPro(y));
      file.writeRecord(EraCollegeSlot(y), p.era.EraCollege(y));
    }
  });
}

}  // namespace ZQLOAD
