#include "storage/era_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "program/program.h"
#include "storage/era_lookup.h"
#include "storage/records/era_record.h"
#include "support/build_folders.h"
#include "support/record_bytes.h"
#include "support/temp_folder.h"

namespace {

using record_bytes::Bytes;
using record_bytes::kFill;

float F32(const Bytes& b, std::size_t at) {
  const auto bits = static_cast<std::uint32_t>(record_bytes::I32(b, at));
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}
bool SameRecord(const EraYearRecord& a, const EraYearRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class EraFileTest : public ::testing::Test {
 protected:
  EraFileTest() { p->folders.ProgramFolder = dir.path(); }

  std::string path() const { return dir.file(kEraFileName); }
  void WriteSlot(std::int64_t slot, const EraYearRecord& r) const {
    base::RecordFile file(path(), kEraRecordLength);
    file.writeRecord(slot, r);
  }
  void Prefill(std::size_t size) const {
    std::ofstream out(path(), std::ios::binary);
    const Bytes fill(size, kFill);
    out.write(reinterpret_cast<const char*>(fill.data()), static_cast<std::streamsize>(fill.size()));
  }
  Bytes FileBytes() const {
    std::ifstream in(path(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const base::ScriptedPrompts& prompts() const {
    return static_cast<const base::ScriptedPrompts&>(*p->prompts);
  }

  testsupport::TempFolder dir;
  std::unique_ptr<Program> p = std::make_unique<Program>();
};

// A record with every field distinct, to find each at its offset.
EraYearRecord DistinctRecord() {
  EraYearRecord r{};
  r.GamesPerTeam = 82;
  r.TotalFGA = 7000, r.TotalFGM = 3200, r.Total3PA = 2200, r.Total3PM = 800, r.TotalFTA = 1900;
  r.TotalFTM = 1450, r.TotalReb = 3600, r.TotalOffReb = 850, r.TotalAst = 1850, r.TotalStl = 630;
  r.TotalBlk = 390, r.TotalTO = 1150, r.TotalPF = -1630;
  r.AveragesMarker = 99;
  r.FGA = 85.4f, r.FGM = 39.0f, r.ThreePA = 27.0f, r.ThreePM = 9.7f, r.FTA = 23.1f, r.FTM = 17.8f;
  r.Reb = 43.5f, r.OffReb = 10.1f, r.Ast = 22.6f, r.Stl = 7.7f, r.Blk = 4.7f, r.TO = 14.0f, r.PF = 19.9f;
  return r;
}

TEST(EraRecordLayout, ValueInitialisedRecordIsAllZero) {
  EXPECT_TRUE(record_bytes::ValueInitialisedIsZero<EraYearRecord>());
}

// The save writes the 81 bytes of each record at the start of its slot: pro season y in slot y - 1945,
// college season y in slot y - 1745; the unused slots and the tail of every slot keep their bytes.
TEST_F(EraFileTest, SaveWritesEachFieldAtItsOffsetAndOnlyTheUsedSlots) {
  Prefill(305 * kEraRecordLength);
  p->era.EraPro(1946) = DistinctRecord();
  p->era.EraCollege(2050) = DistinctRecord();
  ZQLOAD::SaveEraTable(*p);

  const Bytes b = FileBytes();
  ASSERT_EQ(b.size(), 305u * 100u);
  for (const std::size_t at : {std::size_t{0}, std::size_t{304 * 100}}) {
    EXPECT_EQ(record_bytes::I16(b, at + 0), 82);
    EXPECT_EQ(record_bytes::I16(b, at + 2), 7000);
    EXPECT_EQ(record_bytes::I16(b, at + 4), 3200);
    EXPECT_EQ(record_bytes::I16(b, at + 6), 2200);
    EXPECT_EQ(record_bytes::I16(b, at + 8), 800);
    EXPECT_EQ(record_bytes::I16(b, at + 10), 1900);
    EXPECT_EQ(record_bytes::I16(b, at + 12), 1450);
    EXPECT_EQ(record_bytes::I16(b, at + 14), 3600);
    EXPECT_EQ(record_bytes::I16(b, at + 16), 850);
    EXPECT_EQ(record_bytes::I16(b, at + 18), 1850);
    EXPECT_EQ(record_bytes::I16(b, at + 20), 630);
    EXPECT_EQ(record_bytes::I16(b, at + 22), 390);
    EXPECT_EQ(record_bytes::I16(b, at + 24), 1150);
    EXPECT_EQ(record_bytes::I16(b, at + 26), -1630);
    EXPECT_EQ(b[at + 28], 99);
    EXPECT_EQ(F32(b, at + 29), 85.4f);
    EXPECT_EQ(F32(b, at + 33), 39.0f);
    EXPECT_EQ(F32(b, at + 37), 27.0f);
    EXPECT_EQ(F32(b, at + 41), 9.7f);
    EXPECT_EQ(F32(b, at + 45), 23.1f);
    EXPECT_EQ(F32(b, at + 49), 17.8f);
    EXPECT_EQ(F32(b, at + 53), 43.5f);
    EXPECT_EQ(F32(b, at + 57), 10.1f);
    EXPECT_EQ(F32(b, at + 61), 22.6f);
    EXPECT_EQ(F32(b, at + 65), 7.7f);
    EXPECT_EQ(F32(b, at + 69), 4.7f);
    EXPECT_EQ(F32(b, at + 73), 14.0f);
    EXPECT_EQ(F32(b, at + 77), 19.9f);
  }
  for (std::size_t slot = 1; slot <= 305; ++slot) {
    const std::size_t at = (slot - 1) * 100;
    if (slot >= 106 && slot <= 200) {
      EXPECT_TRUE(record_bytes::Untouched(b, at, at + 100)) << "slot " << slot;
    } else {
      EXPECT_FALSE(record_bytes::Untouched(b, at, at + 81)) << "slot " << slot;
      EXPECT_TRUE(record_bytes::Untouched(b, at + 81, at + 100)) << "slot " << slot;
    }
  }
}

TEST(EraCompletion, EachRuleOnlyFillsAZeroField) {
  struct Case {
    int year;
    double toFactorFga, toFactorAst;  // 0, 0: turnovers stay 0
  };
  const Case cases[] = {{1946, 0.17, 0.33}, {1959, 0.17, 0.33}, {1960, 0.16, 0.31}, {1964, 0.16, 0.31},
                        {1965, 0.15, 0.30}, {1969, 0.15, 0.30}, {1970, 0.14, 0.29}, {1971, 0.14, 0.29},
                        {1972, 0.14, 0.29}, {1973, 0, 0},       {2016, 0, 0}};
  for (const Case& c : cases) {
    EraYearRecord r{};
    r.FGA = 100, r.FGM = 45, r.Ast = 20;
    ZQLOAD::CompleteEraRecord(r, c.year);
    const float to = static_cast<float>(c.toFactorFga * 100 + c.toFactorAst * 20);
    EXPECT_EQ(+r.TO, to) << c.year;
    EXPECT_EQ(+r.Stl, static_cast<float>(0.42 * static_cast<double>(to))) << c.year;
    EXPECT_EQ(+r.Blk, static_cast<float>(0.11 * 55)) << c.year;
  }
  // The worked example: 0.14 x 100 + 0.29 x 20 = 19.8, steals 0.42 x 19.8.
  EraYearRecord r{};
  r.FGA = 100, r.FGM = 40, r.Ast = 20;
  ZQLOAD::CompleteEraRecord(r, 1971);
  EXPECT_FLOAT_EQ(r.TO, 19.8f);
  EXPECT_FLOAT_EQ(r.Stl, 8.316f);
  EXPECT_FLOAT_EQ(r.Blk, 6.6f);

  // Stored values stay.
  EraYearRecord kept{};
  kept.FGA = 100, kept.FGM = 45, kept.Ast = 20, kept.TO = 3, kept.Blk = 2, kept.Stl = 1;
  ZQLOAD::CompleteEraRecord(kept, 1950);
  EXPECT_EQ(+kept.TO, 3);
  EXPECT_EQ(+kept.Blk, 2);
  EXPECT_EQ(+kept.Stl, 1);
}

TEST_F(EraFileTest, LoadCompletesBothTablesAndDerivesOnlyProRecords) {
  EraYearRecord stored{};
  stored.AveragesMarker = 99;
  stored.FGA = 100, stored.FGM = 45, stored.Ast = 20;
  WriteSlot(ZQLOAD::EraProSlot(1971), stored);
  WriteSlot(ZQLOAD::EraCollegeSlot(1971), stored);

  // Pro, marker 0: per-game values from the totals over 82 games; a completed TO is replaced.
  EraYearRecord totals{};
  totals.GamesPerTeam = 82;
  totals.TotalFGA = 7000, totals.TotalFGM = 3198, totals.TotalAst = 1853, totals.TotalPF = 1;
  totals.FGA = 90;  // replaced
  WriteSlot(ZQLOAD::EraProSlot(1960), totals);
  // Games 0 is taken as 1.
  EraYearRecord noGames = totals;
  noGames.GamesPerTeam = 0;
  WriteSlot(ZQLOAD::EraProSlot(1961), noGames);
  // A college record with marker 0 keeps its values and marker.
  EraYearRecord college{};
  college.GamesPerTeam = 30, college.TotalFGA = 2000, college.FGA = 60, college.FGM = 27, college.TO = 14;
  college.Stl = 7, college.Blk = 3;
  WriteSlot(ZQLOAD::EraCollegeSlot(1960), college);

  ZQLOAD::LoadEraTable(*p);
  EXPECT_TRUE(prompts().shown.empty());

  const EraYearRecord& pro71 = p->era.EraPro(1971);
  EXPECT_FLOAT_EQ(pro71.TO, 19.8f);
  EXPECT_FLOAT_EQ(pro71.Stl, 8.316f);
  EXPECT_FLOAT_EQ(pro71.Blk, 6.05f);
  EXPECT_TRUE(SameRecord(p->era.EraCollege(1971), pro71));

  const EraYearRecord& pro60 = p->era.EraPro(1960);
  EXPECT_EQ(pro60.AveragesMarker, 99);
  EXPECT_EQ(+pro60.FGA, static_cast<float>(7000 / 82.0));
  EXPECT_EQ(+pro60.FGM, static_cast<float>(3198 / 82.0));
  EXPECT_EQ(+pro60.Ast, static_cast<float>(1853 / 82.0));
  EXPECT_EQ(+pro60.PF, static_cast<float>(1 / 82.0));
  EXPECT_EQ(+pro60.TO, 0);
  EXPECT_EQ(+pro60.Stl, 0);
  EXPECT_EQ(pro60.TotalFGA, 7000);
  EXPECT_EQ(p->era.EraPro(1961).FGA, 7000);
  EXPECT_EQ(+p->era.EraPro(1961).GamesPerTeam, 0);

  const EraYearRecord& col60 = p->era.EraCollege(1960);
  EXPECT_EQ(col60.AveragesMarker, 0);
  EXPECT_EQ(col60.FGA, 60);
  EXPECT_EQ(col60.TO, 14);

  // A season of nothing: the pro record's marker is set, its values stay 0.
  EXPECT_EQ(p->era.EraPro(1990).AveragesMarker, 99);
  EXPECT_EQ(+p->era.EraPro(1990).FGA, 0);
  EXPECT_EQ(p->era.EraCollege(1990).AveragesMarker, 0);
}

TEST_F(EraFileTest, EmptyLateSeasonsRepeatTheSeasonBefore) {
  EraYearRecord y2046 = DistinctRecord();
  EraYearRecord y2047{};
  y2047.AveragesMarker = 99;
  y2047.FGA = 99.5f;  // kept; the other values come from 2046
  WriteSlot(ZQLOAD::EraProSlot(2046), y2046);
  WriteSlot(ZQLOAD::EraProSlot(2047), y2047);
  ZQLOAD::LoadEraTable(*p);

  for (int y = 2047; y <= 2050; ++y) {
    const EraYearRecord& r = p->era.EraPro(y);
    EXPECT_EQ(+r.GamesPerTeam, 82) << y;
    EXPECT_EQ(+r.FGA, 99.5f) << y;
    EXPECT_EQ(+r.ThreePA, 27.0f) << y;
    EXPECT_EQ(+r.PF, 19.9f) << y;
    EXPECT_EQ(+r.TotalFGA, 0) << y;
  }
  // College seasons are never filled this way.
  EXPECT_EQ(+p->era.EraCollege(2050).FGA, 0);
}

TEST_F(EraFileTest, Pro2020With82GamesLoadsWith72) {
  struct Case {
    std::int16_t stored, pro, college;
  };
  for (const Case& c : {Case{82, 72, 82}, Case{81, 81, 81}}) {
    EraYearRecord r{};
    r.AveragesMarker = 99;
    r.GamesPerTeam = c.stored;
    WriteSlot(ZQLOAD::EraProSlot(2020), r);
    WriteSlot(ZQLOAD::EraCollegeSlot(2020), r);
    ZQLOAD::LoadEraTable(*p);
    EXPECT_EQ(p->era.EraPro(2020).GamesPerTeam, c.pro);
    EXPECT_EQ(+p->era.EraCollege(2020).GamesPerTeam, c.college);
    EXPECT_EQ(+p->era.EraPro(2019).GamesPerTeam, 0);
  }
}

TEST_F(EraFileTest, MissingFileIsCreatedEmptyAndLoadsQuietly) {
  ZQLOAD::LoadEraTable(*p);
  ASSERT_TRUE(std::filesystem::exists(path()));
  EXPECT_TRUE(FileBytes().empty());
  EXPECT_TRUE(prompts().shown.empty());
  EXPECT_EQ(p->era.EraPro(2000).AveragesMarker, 99);
  EXPECT_EQ(+p->era.EraPro(2000).FGA, 0);
}

// Loading, saving and loading again gives the same tables; the loader never writes the file.
TEST_F(EraFileTest, SaveOfLoadedTablesRoundTrips) {
  EraYearRecord totals{};
  totals.GamesPerTeam = 82, totals.TotalFGA = 7000, totals.TotalFGM = 3200, totals.TotalAst = 1800;
  totals.TotalTO = 1500, totals.TotalStl = 600, totals.TotalBlk = 400;
  WriteSlot(ZQLOAD::EraProSlot(1955), totals);
  // Derived with no turnover or block totals: 0 after the first load, and as the saved marker is 99,
  // completed by the next one.
  EraYearRecord noTurnovers = totals;
  noTurnovers.TotalTO = 0, noTurnovers.TotalStl = 0, noTurnovers.TotalBlk = 0;
  WriteSlot(ZQLOAD::EraProSlot(1956), noTurnovers);
  EraYearRecord early{};
  early.AveragesMarker = 99, early.FGA = 90, early.FGM = 35, early.Ast = 20;
  WriteSlot(ZQLOAD::EraProSlot(1950), early);
  WriteSlot(ZQLOAD::EraCollegeSlot(1950), early);
  EraYearRecord y2020 = DistinctRecord();
  WriteSlot(ZQLOAD::EraProSlot(2020), y2020);
  WriteSlot(ZQLOAD::EraProSlot(2046), y2020);
  const Bytes before = FileBytes();

  ZQLOAD::LoadEraTable(*p);
  EXPECT_EQ(FileBytes(), before);
  const EraState first = p->era;
  ZQLOAD::SaveEraTable(*p);
  p->era = EraState{};
  ZQLOAD::LoadEraTable(*p);
  EXPECT_EQ(+first.EraPro(1956).TO, 0);
  EXPECT_EQ(+p->era.EraPro(1956).TO, static_cast<float>(0.17 * double(first.EraPro(1956).FGA) +
                                                        0.33 * double(first.EraPro(1956).Ast)));
  EXPECT_GT(+p->era.EraPro(1956).Blk, 0);
  EXPECT_GT(+p->era.EraPro(1956).Stl, 0);
  for (int y = EraSeasons::kFirstYear; y <= EraSeasons::kLastYear; ++y) {
    if (y == 1956) continue;
    EXPECT_TRUE(SameRecord(p->era.EraPro(y), first.EraPro(y))) << y;
    EXPECT_TRUE(SameRecord(p->era.EraCollege(y), first.EraCollege(y))) << y;
  }
  EXPECT_EQ(p->era.EraPro(2020).GamesPerTeam, 72);
}

TEST_F(EraFileTest, ShippedEraFileLoadsWithoutZeroDivisors) {
  std::filesystem::copy_file(std::string(testsupport::DataDir()) + "/" + kEraFileName, path());
  {
    // As shipped, before the loader's completions.
    base::RecordFile file(path(), kEraRecordLength);
    EraYearRecord r{};
    file.readRecord(ZQLOAD::EraProSlot(2016), r);
    EXPECT_EQ(+r.FGA, 85.4f);
    EXPECT_EQ(+r.ThreePA, 27.0f);
    EXPECT_EQ(r.AveragesMarker, 99);
    EXPECT_EQ(r.GamesPerTeam, 82);
  }
  ZQLOAD::LoadEraTable(*p);
  const EraSeasons& pro = p->era.EraPro;
  const EraSeasons& college = p->era.EraCollege;
  EXPECT_EQ(+pro(2016).FGA, 85.4f);
  EXPECT_EQ(+pro(2016).ThreePA, 27.0f);
  EXPECT_EQ(+pro(2016).TO, 14.0f);
  // Seasons without turnover, steal and block counts are completed by the loader.
  EXPECT_EQ(+pro(1950).TO, static_cast<float>(0.17 * double(83.6f) + 0.33 * double(21.0f)));
  EXPECT_EQ(+pro(1950).Stl, static_cast<float>(0.42 * double(pro(1950).TO)));
  EXPECT_EQ(+pro(1950).Blk, static_cast<float>(0.11 * (double(83.6f) - double(29.8f))));
  EXPECT_EQ(+pro(1972).Stl, static_cast<float>(0.42 * double(pro(1972).TO)));
  EXPECT_EQ(pro(2020).GamesPerTeam, 72);

  for (const EraSeasons* table : {&pro, &college}) {
    const char* name = table == &pro ? "pro " : "college ";
    for (int y = EraSeasons::kFirstYear; y <= EraSeasons::kLastYear; ++y) {
      const EraYearRecord& r = (*table)(y);
      EXPECT_GT(+r.GamesPerTeam, 0) << name << y;
      for (const float v : {r.FGA, r.FGM, r.FTA, r.FTM, r.Reb, r.OffReb, r.Ast, r.Stl, r.Blk, r.TO, r.PF})
        EXPECT_GT(v, 0) << name << y;
      EXPECT_GT(r.FGA - r.ThreePA, 0) << name << y;
      EXPECT_GT(+r.FGA, +r.FGM) << name << y;
      EXPECT_GT(+r.FTA, +r.FTM) << name << y;
      EXPECT_GT(+r.Reb, +r.OffReb) << name << y;
      EXPECT_GE(+r.ThreePA, +r.ThreePM) << name << y;
    }
  }
  // Three-point shots exist from 1979 in pro play and from 1986 in college play.
  EXPECT_EQ(+pro(1978).ThreePA, 0);
  EXPECT_GT(+pro(1979).ThreePA, 0);
  EXPECT_EQ(+college(1985).ThreePA, 0);
  EXPECT_GT(+college(1986).ThreePA, 0);
  // The seasons after the last row repeat it.
  for (int y = 2024; y <= 2050; ++y) {
    EXPECT_EQ(+pro(y).FGA, +pro(2023).FGA) << y;
    EXPECT_EQ(+pro(y).GamesPerTeam, 82) << y;
  }
}

TEST_F(EraFileTest, EraRowReadsTheLoadedTablesWithinTheirSeasons) {
  p->era.EraPro(1946).FGA = 92.9f;
  p->era.EraPro(2050).FGA = 89.6f;
  p->era.EraCollege(2000).GamesPerTeam = 30;
  p->era.EraCollege(2000).TO = 15.5f;
  EXPECT_EQ(ZQLOAD::EraRow(*p, ZQLOAD::EraTable::Pro, 1946).FGA, 92.9f);
  EXPECT_EQ(ZQLOAD::EraRow(*p, ZQLOAD::EraTable::Pro, 1900).FGA, 92.9f);
  EXPECT_EQ(ZQLOAD::EraRow(*p, ZQLOAD::EraTable::Pro, 3000).FGA, 89.6f);
  const ZQLOAD::EraFigures college = ZQLOAD::EraRow(*p, ZQLOAD::EraTable::College, 2000);
  EXPECT_EQ(college.GamesPerTeam, 30);
  EXPECT_EQ(college.TO, 15.5f);
  EXPECT_THROW(p->era.EraPro(1945), std::out_of_range);
}

}  // namespace
