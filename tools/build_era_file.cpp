// Builds the shipped era file "Ruduvadodu-Era.dat" from the real pro league averages
// (pro-league-averages.csv: one row per season, per team and game, season_year = the first year of the
// season) and the college averages below.
//
//   build_era_file <pro-league-averages.csv> <output folder>
//
// Pro seasons: the figures of the CSV, with the per-game values in place (marker 99) and season totals
// of games x per-game value. A figure the CSV leaves empty stays 0 for the loader to complete
// (turnovers before 1973, steals, blocked shots) or stays 0 where that is the truth (no three-point
// shots before 1979), with these exceptions, because the program divides by them and the loader leaves
// them at 0:
//   - rebounds of the seasons before they were counted: the missed field goals times the rebounds per
//     missed field goal of the nearest season that counts rebounds;
//   - offensive rebounds of the seasons before they were counted: the rebounds times the offensive
//     share of the nearest season that counts them.
// Turnovers were first counted in 1970-71: a turnover figure of an earlier season is not a league
// average (the CSV holds 1.3 and 1.5 for 1968 and 1969) and is dropped for the loader's estimate.
// The seasons after the last row up to 2046 repeat the last row; 2047..2050 stay empty and the loader
// repeats 2046 into them.
//
// College seasons: our own estimates of the averages of major college play, set at anchor seasons and
// interpolated in between (games to whole numbers, the rest to one decimal), held after the last
// anchor. No three-point shot before the 1986-87 season.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "program/program.h"
#include "storage/era_file.h"
#include "storage/records/era_record.h"

namespace {

// The per-game values in record order: FGA FGM 3PA 3PM FTA FTM Reb OffReb Ast Stl Blk TO PF.
constexpr int kValues = 13;
enum Value { FGA, FGM, TPA, TPM, FTA, FTM, REB, OREB, AST, STL, BLK, TOV, PF };
using Values = std::array<double, kValues>;

struct Season {
  int games = 0;
  Values values{};
};

// The CSV's column of each value.
constexpr std::array<const char*, kValues> kCsvColumns = {"FGA",  "FGM", "3PA", "3PM", "FTA", "FTM", "REB",
                                                          "OREB", "AST", "STL", "BLK", "TO",  "PF"};

constexpr int kFirstTurnoverSeason = 1970;

double OneDecimal(double x) { return std::round(x * 10) / 10; }

std::vector<std::string> SplitCsv(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, ',')) fields.push_back(numtext::Trim(field));
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

// Reads the pro rows by season year; a field with no value reads as 0.
std::map<int, Season> ReadProCsv(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::string line;
  if (!std::getline(in, line)) throw std::runtime_error(path + " is empty");
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::vector<std::string> header = SplitCsv(line);
  const auto column = [&header, &path](const std::string& name) {
    const auto it = std::find(header.begin(), header.end(), name);
    if (it == header.end()) throw std::runtime_error(path + " has no column " + name);
    return static_cast<std::size_t>(it - header.begin());
  };
  const std::size_t yearColumn = column("season_year");
  const std::size_t gamesColumn = column("games_per_team");
  std::array<std::size_t, kValues> valueColumns{};
  for (int v = 0; v < kValues; ++v) valueColumns[static_cast<std::size_t>(v)] = column(kCsvColumns[v]);

  std::map<int, Season> seasons;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (numtext::Trim(line).empty()) continue;
    std::vector<std::string> fields = SplitCsv(line);
    fields.resize(header.size());
    const int year = static_cast<int>(numtext::Val(fields[yearColumn]));
    if (!EraSeasons::Contains(year)) throw std::runtime_error("season year out of range: " + line);
    Season s;
    s.games = static_cast<int>(numtext::Val(fields[gamesColumn]));
    for (std::size_t v = 0; v < kValues; ++v) s.values[v] = numtext::Val(fields[valueColumns[v]]);
    seasons[year] = s;
  }
  if (seasons.empty()) throw std::runtime_error(path + " holds no season");
  return seasons;
}

// The ratio numerator / denominator of the season nearest to `year` (the later one on a tie) that
// holds both values.
std::optional<double> NearestRatio(const std::map<int, Season>& seasons, int year,
                                   double (*numerator)(const Values&), double (*denominator)(const Values&)) {
  std::optional<double> best;
  int bestDistance = 0;
  for (const auto& [y, s] : seasons) {
    const double n = numerator(s.values), d = denominator(s.values);
    if (n <= 0 || d <= 0) continue;
    const int distance = std::abs(y - year);
    if (!best || distance <= bestDistance) {
      best = n / d;
      bestDistance = distance;
    }
  }
  return best;
}

// Fills the figures the program divides by and the loader does not complete; drops the turnover
// figures of seasons before turnovers were counted.
void EstimateMissingPro(std::map<int, Season>& seasons) {
  const std::map<int, Season> source = seasons;
  for (auto& [year, s] : seasons) {
    Values& v = s.values;
    if (year < kFirstTurnoverSeason) v[TOV] = 0;
    if (v[REB] == 0) {
      const auto perMiss = NearestRatio(
          source, year, [](const Values& x) { return x[REB]; },
          [](const Values& x) { return x[FGA] - x[FGM]; });
      if (perMiss) v[REB] = OneDecimal((v[FGA] - v[FGM]) * *perMiss);
    }
    if (v[OREB] == 0) {
      const auto share = NearestRatio(
          source, year, [](const Values& x) { return x[OREB]; }, [](const Values& x) { return x[REB]; });
      if (share) v[OREB] = OneDecimal(v[REB] * *share);
    }
  }
}

// College anchors: season year, games, then the per-game values in record order.
struct Anchor {
  int year;
  int games;
  Values values;
};
// clang-format off
constexpr Anchor kCollegeAnchors[] = {
    //       G     FGA   FGM   3PA   3PM   FTA   FTM   Reb   OReb  Ast   Stl  Blk  TO    PF
    {1946, 22, {66.0, 21.0, 0,    0,    20.0, 12.5, 50.0, 16.5, 10.0, 8.5, 2.0, 22.0, 19.5}},
    {1955, 25, {72.0, 26.5, 0,    0,    28.0, 18.5, 55.0, 18.0, 11.0, 8.5, 2.5, 20.0, 21.5}},
    {1965, 25, {70.0, 29.5, 0,    0,    24.0, 16.0, 50.0, 16.0, 13.0, 8.0, 3.0, 18.5, 19.5}},
    {1975, 26, {68.0, 31.5, 0,    0,    20.0, 13.5, 42.0, 13.5, 15.0, 8.0, 3.0, 18.0, 19.0}},
    {1985, 28, {58.0, 28.0, 0,    0,    20.0, 14.0, 36.0, 11.5, 15.0, 7.5, 3.0, 17.0, 19.0}},
    {1986, 29, {59.0, 27.3, 9.2,  3.5,  20.0, 13.9, 36.5, 11.8, 15.5, 7.5, 3.1, 16.5, 19.0}},
    {1990, 29, {62.0, 28.2, 13.5, 4.9,  21.5, 14.7, 38.5, 12.8, 15.8, 8.1, 3.4, 16.5, 19.5}},
    {2000, 30, {58.5, 25.5, 17.5, 6.1,  22.0, 15.2, 37.0, 12.5, 14.0, 7.5, 3.6, 15.5, 19.5}},
    {2010, 32, {57.5, 25.0, 19.0, 6.6,  20.5, 14.0, 35.8, 11.6, 13.3, 7.0, 3.5, 13.5, 18.0}},
    {2015, 32, {57.5, 25.6, 20.5, 7.1,  21.0, 14.9, 36.0, 10.8, 13.5, 6.4, 3.5, 12.5, 18.5}},
    {2019, 31, {57.5, 25.2, 21.8, 7.3,  19.5, 13.5, 35.5, 10.2, 13.2, 6.3, 3.4, 12.6, 17.5}},
    {2023, 32, {58.0, 25.3, 22.3, 7.5,  19.8, 13.9, 35.3, 10.0, 13.3, 6.3, 3.4, 12.1, 17.2}},
};
// clang-format on

Season CollegeSeason(int year) {
  // The anchors around the year; before the first and after the last anchor, that anchor alone.
  const Anchor* before = &kCollegeAnchors[0];
  const Anchor* after = &kCollegeAnchors[std::size(kCollegeAnchors) - 1];
  for (const Anchor& a : kCollegeAnchors) {
    if (a.year <= year) before = &a;
  }
  for (const Anchor& a : kCollegeAnchors) {
    if (a.year >= year) {
      after = &a;
      break;
    }
  }
  if (year < before->year) after = before;
  if (year > after->year) before = after;
  const double t =
      after->year == before->year ? 0 : double(year - before->year) / (after->year - before->year);
  Season s;
  s.games = static_cast<int>(std::lround(before->games + t * (after->games - before->games)));
  for (std::size_t v = 0; v < kValues; ++v)
    s.values[v] = OneDecimal(before->values[v] + t * (after->values[v] - before->values[v]));
  return s;
}

EraYearRecord ToRecord(const Season& s) {
  EraYearRecord r{};
  r.GamesPerTeam = numtext::ToInt16(s.games);
  r.AveragesMarker = kEraAveragesInPlace;
  const Values& v = s.values;
  const auto total = [&s](double perGame) { return numtext::ToInt16(perGame * s.games); };
  r.FGA = static_cast<float>(v[FGA]), r.TotalFGA = total(v[FGA]);
  r.FGM = static_cast<float>(v[FGM]), r.TotalFGM = total(v[FGM]);
  r.ThreePA = static_cast<float>(v[TPA]), r.Total3PA = total(v[TPA]);
  r.ThreePM = static_cast<float>(v[TPM]), r.Total3PM = total(v[TPM]);
  r.FTA = static_cast<float>(v[FTA]), r.TotalFTA = total(v[FTA]);
  r.FTM = static_cast<float>(v[FTM]), r.TotalFTM = total(v[FTM]);
  r.Reb = static_cast<float>(v[REB]), r.TotalReb = total(v[REB]);
  r.OffReb = static_cast<float>(v[OREB]), r.TotalOffReb = total(v[OREB]);
  r.Ast = static_cast<float>(v[AST]), r.TotalAst = total(v[AST]);
  r.Stl = static_cast<float>(v[STL]), r.TotalStl = total(v[STL]);
  r.Blk = static_cast<float>(v[BLK]), r.TotalBlk = total(v[BLK]);
  r.TO = static_cast<float>(v[TOV]), r.TotalTO = total(v[TOV]);
  r.PF = static_cast<float>(v[PF]), r.TotalPF = total(v[PF]);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <pro-league-averages.csv> <output folder>\n", argv[0]);
    return 2;
  }
  try {
    std::map<int, Season> pro = ReadProCsv(argv[1]);
    EstimateMissingPro(pro);

    auto p = std::make_unique<Program>();
    p->folders.ProgramFolder = argv[2];
    std::filesystem::create_directories(p->folders.ProgramFolder);
    // A fresh file: nothing of an earlier build survives in the slots the writer leaves alone.
    std::filesystem::remove(std::filesystem::path(argv[2]) / kEraFileName);

    const int lastRow = pro.rbegin()->first;
    for (int y = EraSeasons::kFirstYear; y <= lastRow; ++y) {
      if (!pro.count(y)) throw std::runtime_error("no row for season " + std::to_string(y));
    }
    for (int y = EraSeasons::kFirstYear; y <= EraSeasons::kLastYear; ++y) {
      const auto it = pro.find(y);
      if (it != pro.end()) {
        p->era.EraPro(y) = ToRecord(it->second);
      } else if (y > lastRow && y <= 2046) {
        p->era.EraPro(y) = ToRecord(pro.at(lastRow));
      }
      p->era.EraCollege(y) = ToRecord(CollegeSeason(y));
    }
    ZQLOAD::SaveEraTable(*p);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "build_era_file: %s\n", e.what());
    return 1;
  }
  return 0;
}
