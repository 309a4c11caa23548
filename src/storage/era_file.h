// The era file "Ruduvadodu-Era.dat" in the program folder: the pro and college league averages of every
// season year 1946..2050 (p.era.EraPro and p.era.EraCollege), in slots of 100 bytes. Pro season y is
// slot y - 1945, college season y slot y - 1745; slots 106..200 are never read or written.
#pragma once

#include <cstdint>

struct EraYearRecord;
struct Program;

namespace ZQLOAD {

constexpr std::int64_t EraProSlot(int seasonYear) { return seasonYear - 1945; }
constexpr std::int64_t EraCollegeSlot(int seasonYear) { return seasonYear - 1745; }

// Completes one stored record of season year `seasonYear`, each rule only for a field that is exactly
// 0, in this order: turnovers from field-goal attempts and assists for seasons before 1973 (left 0 from
// 1973 on), blocked shots as 0.11 x missed field goals, steals as 0.42 x turnovers.
void CompleteEraRecord(EraYearRecord& record, int seasonYear);

// Reads both tables from the era file (created empty when missing; slots past its end read as zeros)
// and completes them: every record by CompleteEraRecord; then, for pro records only, the per-game
// values of a record whose marker is not 99 are derived from its season totals (games 0 taken as 1)
// and the marker set to 99; a per-game value or games count of 0 in seasons 2047..2050 takes the
// value of the season before; and 82 games of pro season 2020 become 72. The file is not changed.
// File errors raise base::FileError; the tables then keep what was read so far.
void LoadEraTable(Program& p);

// Writes both tables into their slots of the era file, leaving the unused slots and the last 19 bytes
// of every slot as they were. The file is rewritten whole through a temporary copy. File errors raise
// base::FileError.
void SaveEraTable(const Program& p);

}  // namespace ZQLOAD
