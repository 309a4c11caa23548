// EraYearRecord: one season's league averages of an average team, pro or college play. The record holds
// the season totals and the per-game values derived from them, packed into 81 bytes in a slot of 100
// bytes of the era file; the last 19 bytes of a slot are never written.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr const char* kEraFileName = "Ruduvadodu-Era.dat";
constexpr std::size_t kEraRecordLength = 100;
// AveragesMarker value that says the per-game values are in place.
constexpr std::uint8_t kEraAveragesInPlace = 99;

#pragma pack(push, 1)

struct EraYearRecord {
  std::int16_t GamesPerTeam;  // 0 = not set
  // Season totals per team.
  std::int16_t TotalFGA;
  std::int16_t TotalFGM;
  std::int16_t Total3PA;
  std::int16_t Total3PM;
  std::int16_t TotalFTA;
  std::int16_t TotalFTM;
  std::int16_t TotalReb;
  std::int16_t TotalOffReb;
  std::int16_t TotalAst;
  std::int16_t TotalStl;
  std::int16_t TotalBlk;
  std::int16_t TotalTO;
  std::int16_t TotalPF;
  std::uint8_t AveragesMarker;  // 99 = the per-game values are in place
  // Per team and game.
  float FGA;
  float FGM;
  float ThreePA;
  float ThreePM;
  float FTA;
  float FTM;
  float Reb;
  float OffReb;
  float Ast;
  float Stl;
  float Blk;
  float TO;
  float PF;
};

#pragma pack(pop)

static_assert(sizeof(EraYearRecord) == 81);
static_assert(std::is_trivially_copyable_v<EraYearRecord> && std::is_standard_layout_v<EraYearRecord>);
static_assert(offsetof(EraYearRecord, GamesPerTeam) == 0);
static_assert(offsetof(EraYearRecord, TotalFGA) == 2);
static_assert(offsetof(EraYearRecord, TotalFGM) == 4);
static_assert(offsetof(EraYearRecord, Total3PA) == 6);
static_assert(offsetof(EraYearRecord, Total3PM) == 8);
static_assert(offsetof(EraYearRecord, TotalFTA) == 10);
static_assert(offsetof(EraYearRecord, TotalFTM) == 12);
static_assert(offsetof(EraYearRecord, TotalReb) == 14);
static_assert(offsetof(EraYearRecord, TotalOffReb) == 16);
static_assert(offsetof(EraYearRecord, TotalAst) == 18);
static_assert(offsetof(EraYearRecord, TotalStl) == 20);
static_assert(offsetof(EraYearRecord, TotalBlk) == 22);
static_assert(offsetof(EraYearRecord, TotalTO) == 24);
static_assert(offsetof(EraYearRecord, TotalPF) == 26);
static_assert(offsetof(EraYearRecord, AveragesMarker) == 28);
static_assert(offsetof(EraYearRecord, FGA) == 29);
static_assert(offsetof(EraYearRecord, FGM) == 33);
static_assert(offsetof(EraYearRecord, ThreePA) == 37);
static_assert(offsetof(EraYearRecord, ThreePM) == 41);
static_assert(offsetof(EraYearRecord, FTA) == 45);
static_assert(offsetof(EraYearRecord, FTM) == 49);
static_assert(offsetof(EraYearRecord, Reb) == 53);
static_assert(offsetof(EraYearRecord, OffReb) == 57);
static_assert(offsetof(EraYearRecord, Ast) == 61);
static_assert(offsetof(EraYearRecord, Stl) == 65);
static_assert(offsetof(EraYearRecord, Blk) == 69);
static_assert(offsetof(EraYearRecord, TO) == 73);
static_assert(offsetof(EraYearRecord, PF) == 77);
