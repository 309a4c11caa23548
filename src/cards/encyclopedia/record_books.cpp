#include "cards/encyclopedia/record_books.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/grid_sort.h"
#include "base/numtext.h"
#include "cards/encyclopedia/encyclopedia_files.h"
#include "program/program.h"
#include "storage/era_lookup.h"

namespace ZQENCYCLOPEDIA {
namespace {

constexpr const char* kPlaceholder = "999999";

std::string Hyphens(const std::string& caption) { return caption + " " + std::string(99, '-'); }

bool BoxBlank(const std::string& box) { return numtext::Trim(box).empty(); }

// The name test of the record books: the trimmed name, in upper case, begins with the trimmed box text.
bool BeginsWith(const std::string& box, const std::string& name) {
  if (BoxBlank(box)) return true;
  return numtext::UCase(name).rfind(numtext::UCase(numtext::Trim(box)), 0) == 0;
}

// The abbreviation test of the record books: with any box filled, the trimmed abbreviation equals the
// text of a filled box as typed (a box's blanks count), without regard to case.
bool AbbrevMatches(const std::array<std::string, 4>& boxes, const std::string& abbrev) {
  bool any = false;
  for (const std::string& box : boxes) {
    if (BoxBlank(box)) continue;
    any = true;
    if (numtext::UCase(box) == numtext::UCase(abbrev)) return true;
  }
  return !any;
}

bool YearsHold(const SearchFilter& f, int year) {
  if (!BoxBlank(f.startYear) && numtext::Val(f.startYear) > year) return false;
  return BoxBlank(f.lastYear) || !(numtext::Val(f.lastYear) < year);
}

std::string Shown(double value, char kind) {
  if (kind == 'p') return numtext::Format(value, "#.000");
  if (kind == 'a') return numtext::Format(value, "#0.0");
  return std::to_string(static_cast<long long>(value));
}

// A category: its caption, how its value shows ('c' count, 'a' average, 'p' percentage) and its keeper.
struct Category {
  std::string caption;
  char kind;
  BookKeeper keeper;
};

void Lay(std::vector<std::vector<std::string>>& grid, const Category& c, bool teamColumns) {
  const std::vector<BookEntry> entries = c.keeper.Entries();
  if (entries.empty()) return;
  if (grid.size() > 1) grid.emplace_back(5);
  grid.push_back({"------", Hyphens(c.caption), "", "", ""});
  for (const BookEntry& e : entries) {
    if (teamColumns)
      grid.push_back({e.value, e.name, e.year, "", ""});
    else
      grid.push_back({e.value, e.name, e.abbrev, e.year, ""});
  }
}

// ---- The player book.

const std::array<const char*, 23> kPlayerCategories = {"Points",
                                                       "Minutes",
                                                       "Field Goal Pct",
                                                       "Field Goals Made",
                                                       "Field Goal Attempts",
                                                       "Three Point Goal Pct",
                                                       "Three Pointers Made",
                                                       "Three Point Attempts",
                                                       "Free Throw Pct",
                                                       "Free Throws Made",
                                                       "Free Throw Attempts",
                                                       "Rebounds",
                                                       "Offensive Rebounds",
                                                       "Defensive Rebounds",
                                                       "Assists",
                                                       "Steals",
                                                       "Blocked Shots",
                                                       "Turnovers",
                                                       "Personal Fouls",
                                                       "Disqualifications",
                                                       "Technical Fouls",
                                                       "Double-Double",
                                                       "Triple-Double"};

// The season value of category k (0..22) of a line, or nothing where it does not qualify.
std::optional<double> SeasonValue(int k, const StatLine& l, const PlayerRecord& r, int seasonLength) {
  const auto pct = [&](int made, int tried) -> std::optional<double> {
    if (!(tried > 3 * seasonLength) || tried <= 0) return std::nullopt;
    return static_cast<double>(made) / tried;
  };
  switch (k) {
    case 0:
      return 2.0 * l.FieldGoalsMade + l.FreeThrowsMade + l.ThreesMade;
    case 1:
      return l.Minutes;
    case 2:
      return pct(l.FieldGoalsMade, l.FieldGoalsAttempted);
    case 3:
      return l.FieldGoalsMade;
    case 4:
      return l.FieldGoalsAttempted;
    case 5:
      return pct(l.ThreesMade, l.ThreesAttempted);
    case 6:
      return l.ThreesMade;
    case 7:
      return l.ThreesAttempted;
    case 8:
      return pct(l.FreeThrowsMade, l.FreeThrowsAttempted);
    case 9:
      return l.FreeThrowsMade;
    case 10:
      return l.FreeThrowsAttempted;
    case 11:
      return l.Rebounds;
    case 12:
      return l.OffensiveRebounds;
    case 13:
      return l.Rebounds - l.OffensiveRebounds;
    case 14:
      return l.Assists;
    case 15:
      return l.Steals;
    case 16:
      return l.BlockedShots;
    case 17:
      return l.Turnovers;
    case 18:
      return l.PersonalFouls;
    case 19:
      return l.Disqualifications;
    case 20:
      return l.Technicals;
    case 21:
      return r.DoubleDoubles;
    default:
      return r.TripleDoubles;
  }
}

bool HasGameAverage(int k) { return k != 2 && k != 5 && k != 8 && k < 19; }

bool PlayerPasses(const PlayerRecord& r, const StatLine& l, const SearchFilter& f) {
  if (!BeginsWith(f.last, r.LastName.trimmed()) || !BeginsWith(f.first, r.FirstName.trimmed())) return false;
  if (!AbbrevMatches(f.abbrevs, r.SeasonTeamAbbrev.trimmed())) return false;
  if (!YearsHold(f, r.BaseYear)) return false;
  if (f.position > 0 && r.PrimaryPosition != f.position && r.SecondaryPosition != f.position &&
      r.SpotPosition != f.position)
    return false;
  const auto atLeast = [](const std::string& box, int count) {
    const double v = numtext::Val(box);
    return !(v > 0 && v > count);
  };
  if (!atLeast(f.games, l.Games) || !atLeast(f.minutes, l.Minutes) || !atLeast(f.rebounds, l.Rebounds) ||
      !atLeast(f.assists, l.Assists) || !atLeast(f.turnovers, l.Turnovers) || !atLeast(f.steals, l.Steals) ||
      !atLeast(f.blocks, l.BlockedShots))
    return false;
  const int points = l.Points();
  const double minPoints = numtext::Val(f.points);
  if (minPoints > 0 && points < minPoints) return false;
  // A season without games has no points per game: it reads as 0.
  const double average = l.Games > 0 ? static_cast<double>(points) / l.Games : 0.0;
  return !(numtext::Val(f.average) > average);
}

// ---- The team book.

struct TeamCategory {
  int number;
  const char* caption;
  char kind;
  std::function<std::optional<double>(const TeamStatLine&, int games)> value;
};

std::optional<double> PerGame(double v, int games) { return v / games; }
std::optional<double> Pct(int made, int tried) {
  if (tried < 1) return std::nullopt;
  return static_cast<double>(made) / tried;
}

const std::vector<TeamCategory>& LineCategories() {
  using L = const TeamStatLine&;
  static const std::vector<TeamCategory> table = {
      {51, "Points/Game", 'a', [](L l, int g) { return PerGame(l.Points(), g); }},
      {52, "Field Goal Pct", 'p', [](L l, int) { return Pct(l.FieldGoalsMade, l.FieldGoalsAttempted); }},
      {53, "Field Goals Made/Game", 'a', [](L l, int g) { return PerGame(l.FieldGoalsMade, g); }},
      {54, "Field Goal Attempts/Game", 'a', [](L l, int g) { return PerGame(l.FieldGoalsAttempted, g); }},
      {55, "Three Point Goal Pct", 'p', [](L l, int) { return Pct(l.ThreesMade, l.ThreesAttempted); }},
      {56, "Three Pointers Made/Game", 'a', [](L l, int g) { return PerGame(l.ThreesMade, g); }},
      {57, "Three Point Attempts/Game", 'a', [](L l, int g) { return PerGame(l.ThreesAttempted, g); }},
      {58, "Free Throw Pct", 'p', [](L l, int) { return Pct(l.FreeThrowsMade, l.FreeThrowsAttempted); }},
      {59, "Free Throws Made/Game", 'a', [](L l, int g) { return PerGame(l.FreeThrowsMade, g); }},
      {60, "Free Throw Attempts/Game", 'a', [](L l, int g) { return PerGame(l.FreeThrowsAttempted, g); }},
      {61, "Rebounds/Game", 'a', [](L l, int g) { return PerGame(l.Rebounds, g); }},
      {62, "Offensive Rebounds/Game", 'a', [](L l, int g) { return PerGame(l.OffensiveRebounds, g); }},
      {63, "Defensive Rebounds/Game", 'a',
       [](L l, int g) { return PerGame(l.Rebounds - l.OffensiveRebounds, g); }},
      {64, "Assists/Game", 'a', [](L l, int g) { return PerGame(l.Assists, g); }},
      {65, "Steals/Game", 'a', [](L l, int g) { return PerGame(l.Steals, g); }},
      {66, "Blocked Shots/Game", 'a', [](L l, int g) { return PerGame(l.BlockedShots, g); }},
      {67, "Turnovers/Game", 'a', [](L l, int g) { return PerGame(l.Turnovers, g); }},
      {68, "Personal Fouls/Game", 'a', [](L l, int g) { return PerGame(l.PersonalFouls, g); }},
      {71, "Points", 'c', [](L l, int) { return std::optional<double>(l.Points()); }},
      {72, "Field Goals Made", 'c', [](L l, int) { return std::optional<double>(l.FieldGoalsMade); }},
      {73, "Field Goal Attempts", 'c', [](L l, int) { return std::optional<double>(l.FieldGoalsAttempted); }},
      {74, "Three Pointers Made", 'c', [](L l, int) { return std::optional<double>(l.ThreesMade); }},
      {75, "Three Point Attempts", 'c', [](L l, int) { return std::optional<double>(l.ThreesAttempted); }},
      {76, "Free Throws Made", 'c', [](L l, int) { return std::optional<double>(l.FreeThrowsMade); }},
      {77, "Free Throw Attempts", 'c', [](L l, int) { return std::optional<double>(l.FreeThrowsAttempted); }},
      {78, "Rebounds", 'c', [](L l, int) { return std::optional<double>(l.Rebounds); }},
      {79, "Offensive Rebounds", 'c', [](L l, int) { return std::optional<double>(l.OffensiveRebounds); }},
      {80, "Defensive Rebounds", 'c',
       [](L l, int) { return std::optional<double>(l.Rebounds - l.OffensiveRebounds); }},
      {81, "Assists", 'c', [](L l, int) { return std::optional<double>(l.Assists); }},
      {82, "Steals", 'c', [](L l, int) { return std::optional<double>(l.Steals); }},
      {83, "Blocked Shots", 'c', [](L l, int) { return std::optional<double>(l.BlockedShots); }},
      {84, "Turnovers", 'c', [](L l, int) { return std::optional<double>(l.Turnovers); }},
      {85, "Personal Fouls", 'c', [](L l, int) { return std::optional<double>(l.PersonalFouls); }},
      {91, "Disqualifications", 'c', [](L l, int) { return std::optional<double>(l.Disqualifications); }},
      {92, "Technical Fouls", 'c', [](L l, int) { return std::optional<double>(l.Technicals); }},
  };
  return table;
}

bool TeamPassesBook(const TeamRecord& t, const SearchFilter& f) {
  if (t.City.trimmed().empty() || t.SeasonYear < 1880 || t.InUse == 0) return false;
  if (!BeginsWith(f.first, t.City.trimmed())) return false;
  if (!AbbrevMatches(f.abbrevs, t.Abbreviation.trimmed())) return false;
  if (!YearsHold(f, t.SeasonYear)) return false;
  return t.Wins + t.Losses != 0;
}

}  // namespace

BookKeeper::BookKeeper(int n, bool lowestFirst)
    : rows_(static_cast<std::size_t>(std::clamp(n, 1, 20))), lowestFirst_(lowestFirst) {
  if (lowestFirst_)
    for (BookEntry& e : rows_) e.value = kPlaceholder;
}

void BookKeeper::Offer(double value, const std::string& text, const std::string& name,
                       const std::string& abbrev, const std::string& year) {
  if (!(value > 0)) return;
  const double weakest = numtext::Val(rows_.back().value);
  if (lowestFirst_ ? !(value <= weakest) : !(value >= weakest)) return;
  rows_.back() = {text, name, abbrev, year};
  // Best first; an empty value (no season yet) counts 0 and stays last. The sort keeps the order of
  // equal values.
  std::stable_sort(rows_.begin(), rows_.end(), [this](const BookEntry& a, const BookEntry& b) {
    const double x = numtext::Val(a.value), y = numtext::Val(b.value);
    if (lowestFirst_) return x < y;
    if (a.value.empty() != b.value.empty()) return b.value.empty();
    return x > y;
  });
}

std::vector<BookEntry> BookKeeper::Entries() const {
  std::vector<BookEntry> out;
  for (const BookEntry& e : rows_) {
    const double v = numtext::Val(e.value);
    if (v > 0 && v < 999999) out.push_back(e);
  }
  return out;
}

RecordGrids DisplayPlayerRecords(const Program& p, const SearchFilter& f, int n) {
  std::vector<Category> seasons, averages, misc;
  for (int k = 0; k < 23; ++k) {
    const std::string name = kPlayerCategories[static_cast<std::size_t>(k)];
    const bool pct = k == 2 || k == 5 || k == 8;
    seasons.push_back({name, pct ? 'p' : 'c', BookKeeper(n, false)});
    averages.push_back({name + "/Game", 'a', BookKeeper(n, false)});
  }
  const std::array<const char*, 5> kinds = {"Inside", "Outside", "Drive", "Fastbreak", "Off-Reb"};
  for (const char* kind : kinds) {
    const std::string k = kind;
    misc.push_back({k + " Points/Game", 'a', BookKeeper(n, false)});
    misc.push_back({k + " Points", 'c', BookKeeper(n, false)});
    misc.push_back({k + " Shooting Pct", 'p', BookKeeper(n, false)});
    misc.push_back({k + " Attempts", 'c', BookKeeper(n, false)});
    misc.push_back({k + " Made", 'c', BookKeeper(n, false)});
  }
  const int line = std::clamp(f.statLine, 1, 3);
  // Kept (b): each season is read apart, not into slot 1's first player, whom a later save of that team
  // would write over with the season.
  for (const PlayerRecord& r : ReadPlayerFile(PlayerFilePath(p))) {
    if (r.LastName.trimmed().empty() || r.TeamNumber == 0 || r.TeamNumber == 999) continue;
    if (r.BaseYear < 1920 || r.BaseYear > 2100) continue;
    const StatLine l = r.Stats[line];
    if (!PlayerPasses(r, l, f)) continue;
    // The season length: the pro era's games per team, the nearest era year outside the table.
    const int length = ZQLOAD::EraRow(p, ZQLOAD::EraTable::Pro, r.BaseYear).GamesPerTeam;
    const std::string name = r.FirstName.trimmed() + " " + r.LastName.trimmed();
    const std::string abbrev(r.SeasonTeamAbbrev.bytes, r.SeasonTeamAbbrev.bytes + 3);
    const std::string year = std::to_string(r.BaseYear);
    const auto offer = [&](Category& c, std::optional<double> v) {
      if (v) c.keeper.Offer(*v, Shown(*v, c.kind), name, abbrev, year);
    };
    for (int k = 0; k < 23; ++k) offer(seasons[static_cast<std::size_t>(k)], SeasonValue(k, l, r, length));
    const bool fullSeason = l.Games >= 0.75 * length && l.Games >= 1;
    if (fullSeason)
      for (int k = 0; k < 23; ++k)
        if (HasGameAverage(k))
          offer(averages[static_cast<std::size_t>(k)], *SeasonValue(k, l, r, 0) / l.Games);
    if (line != 2) continue;
    const std::array<std::pair<int, int>, 5> shots = {{{r.InsideAttempts[2], r.InsideMade[2]},
                                                       {r.OutsideAttempts[2], r.OutsideMade[2]},
                                                       {r.DriveAttempts[2], r.DriveMade[2]},
                                                       {r.FastbreakAttempts[2], r.FastbreakMade[2]},
                                                       {r.PutbackAttempts[2], r.PutbackMade[2]}}};
    for (std::size_t s = 0; s < shots.size(); ++s) {
      const auto [tried, made] = shots[s];
      Category* c = &misc[5 * s];
      if (fullSeason) offer(c[0], 2.0 * made / l.Games);
      offer(c[1], 2.0 * made);
      if (tried >= 3 * length && tried >= 1) offer(c[2], static_cast<double>(made) / tried);
      offer(c[3], tried);
      offer(c[4], made);
    }
  }
  RecordGrids grids;
  const std::array<const char*, 3> headings = {"Season Records", "Game Averages", "Misc Player Records"};
  const std::array<const std::vector<Category>*, 3> groups = {&seasons, &averages, &misc};
  for (std::size_t g = 0; g < 3; ++g) {
    grids[g].push_back({headings[g], "", "", "", ""});
    for (const Category& c : *groups[g]) Lay(grids[g], c, false);
  }
  return grids;
}

RecordGrids DisplayTeamRecords(const Program& p, const SearchFilter& f, int n) {
  std::vector<Category> general = {{"Winning Percentage", 'p', BookKeeper(n, false)},
                                   {"Wins", 'c', BookKeeper(n, false)},
                                   {"Losses", 'c', BookKeeper(n, false)},
                                   {"Point Difference", 'a', BookKeeper(n, false)}};
  std::vector<Category> offense, defense;
  for (const TeamCategory& c : LineCategories()) {
    offense.push_back({c.caption, c.kind, BookKeeper(n, false)});
    defense.push_back({std::string("Opp ") + c.caption, c.kind, BookKeeper(n, true)});
  }
  for (const TeamRecord& t : ReadTeamFile(TeamFilePath(p))) {
    if (!TeamPassesBook(t, f)) continue;
    const int games = t.Wins + t.Losses;
    const TeamStatLine own = t.SeasonTotals[1], opp = t.SeasonTotals[2];
    const std::string name = t.City.trimmed();
    const std::string abbrev(t.Abbreviation.bytes, t.Abbreviation.bytes + 3);
    const std::string year = std::to_string(t.SeasonYear);
    const auto offer = [&](Category& c, std::optional<double> v) {
      if (v) c.keeper.Offer(*v, Shown(*v, c.kind), name, abbrev, year);
    };
    offer(general[0], static_cast<double>(t.Wins) / games);
    offer(general[1], t.Wins);
    offer(general[2], t.Losses);
    offer(general[3], static_cast<double>(own.Points() - opp.Points()) / games);
    for (std::size_t k = 0; k < LineCategories().size(); ++k) {
      offer(offense[k], LineCategories()[k].value(own, games));
      offer(defense[k], LineCategories()[k].value(opp, games));
    }
  }
  RecordGrids grids;
  const std::array<const char*, 3> headings = {"General Team Records", "Offensive Team Records",
                                               "Defensive Team Records"};
  const std::array<const std::vector<Category>*, 3> groups = {&general, &offense, &defense};
  for (std::size_t g = 0; g < 3; ++g) {
    grids[g].push_back({"", headings[g], "", "", ""});
    for (const Category& c : *groups[g]) Lay(grids[g], c, true);
  }
  return grids;
}

}  // namespace ZQENCYCLOPEDIA
