// The record books' player and team game records: each game's figures that beat the fifth entry of a
// category enter the book in memory (season book 2, single-game book 3).
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/numtext.h"
#include "postgame/game_records.h"
#include "program/program.h"
#include "storage/record_book_file.h"

namespace ZQGAMEDONEMODULE {
namespace {

constexpr int kSeasonBook = kRecordBookSeasonColumn;
constexpr int kGameBook = kRecordBookGameColumn;

const TeamRecord& TeamOfSide(const Program& p, Side side) {
  return p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side]));
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The sixteen box-score names, upper case; a category's figure is its index here.
constexpr std::array<const char*, 16> kFigureNames = {"MINUTES",
                                                      "FIELD GOALS MADE",
                                                      "FIELD GOAL ATTEMPTS",
                                                      "FREE THROWS MADE",
                                                      "FREE THROW ATTEMPTS",
                                                      "THREE POINTERS MADE",
                                                      "THREE POINT ATTEMPTS",
                                                      "REBOUNDS",
                                                      "OFFENSIVE REBOUNDS",
                                                      "DEFENSIVE REBOUNDS",
                                                      "ASSISTS",
                                                      "STEALS",
                                                      "BLOCKED SHOTS",
                                                      "TURNOVERS",
                                                      "PERSONAL FOULS",
                                                      "POINTS"};
constexpr int kMinutesFigure = 0;

int FigureIndex(const std::string& name) {
  for (std::size_t i = 0; i < kFigureNames.size(); ++i) {
    if (name == kFigureNames[i]) return static_cast<int>(i);
  }
  return -1;
}

// Figure `index` of a player's or a team's statistic line; points and defensive rebounds are derived.
template <class Line>
int Figure(const Line& l, int index) {
  switch (index) {
    case 0:
      return l.Minutes;
    case 1:
      return l.FieldGoalsMade;
    case 2:
      return l.FieldGoalsAttempted;
    case 3:
      return l.FreeThrowsMade;
    case 4:
      return l.FreeThrowsAttempted;
    case 5:
      return l.ThreesMade;
    case 6:
      return l.ThreesAttempted;
    case 7:
      return l.Rebounds;
    case 8:
      return l.OffensiveRebounds;
    case 9:
      return l.Rebounds - l.OffensiveRebounds;
    case 10:
      return l.Assists;
    case 11:
      return l.Steals;
    case 12:
      return l.BlockedShots;
    case 13:
      return l.Turnovers;
    case 14:
      return l.PersonalFouls;
    case 15:
      return 2 * l.FieldGoalsMade + l.FreeThrowsMade + l.ThreesMade;
    default:
      return 0;
  }
}

// The difference of two team lines, figure by figure, for the season's road games.
TeamStatLine Difference(const TeamStatLine& a, const TeamStatLine& b) {
  TeamStatLine d = a;
  // Packed fields are read by value and assigned directly, never bound to a reference.
  auto diff = [](int x, int y) { return static_cast<std::int16_t>(x - y); };
  d.Minutes = diff(a.Minutes, b.Minutes);
  d.FieldGoalsAttempted = diff(a.FieldGoalsAttempted, b.FieldGoalsAttempted);
  d.FieldGoalsMade = diff(a.FieldGoalsMade, b.FieldGoalsMade);
  d.ThreesAttempted = diff(a.ThreesAttempted, b.ThreesAttempted);
  d.ThreesMade = diff(a.ThreesMade, b.ThreesMade);
  d.FreeThrowsAttempted = diff(a.FreeThrowsAttempted, b.FreeThrowsAttempted);
  d.FreeThrowsMade = diff(a.FreeThrowsMade, b.FreeThrowsMade);
  d.Rebounds = diff(a.Rebounds, b.Rebounds);
  d.OffensiveRebounds = diff(a.OffensiveRebounds, b.OffensiveRebounds);
  d.Assists = diff(a.Assists, b.Assists);
  d.Steals = diff(a.Steals, b.Steals);
  d.BlockedShots = diff(a.BlockedShots, b.BlockedShots);
  d.Turnovers = diff(a.Turnovers, b.Turnovers);
  d.PersonalFouls = diff(a.PersonalFouls, b.PersonalFouls);
  return d;
}

// What a category name asks for, worked out once per check from the names of the book.
struct Category {
  enum Kind { None, Overall, Road, Home, Shot, Quarter, Half, Margin, OwnPeriod, OppPeriod } kind = None;
  int index = 0;  // the figure, the shot counter, the statistic or the period
};

constexpr std::array<const char*, 10> kShotNames = {
    "INSIDE ATTEMPTS",  "INSIDE SHOTS MADE", "OUTSIDE ATTEMPTS",   "OUTSIDE SHOTS MADE",
    "DRIVE ATTEMPTS",   "DRIVE SHOTS MADE",  "FASTBREAK ATTEMPTS", "FASTBREAK SHOTS MADE",
    "OFF-REB ATTEMPTS", "OFF-REB SHOTS MADE"};
constexpr std::array<const char*, 6> kSpanNames = {"POINTS", "REBOUNDS", "ASSISTS",
                                                   "STEALS", "BLOCKS",   "TURNOVERS"};

Category ParseCategory(const std::string& name) {
  static const std::string kRoad = " ON ROAD", kHome = " AT HOME";
  if (int f = FigureIndex(name); f >= 0) return {Category::Overall, f};
  if (EndsWith(name, kRoad)) {
    const int f = FigureIndex(name.substr(0, name.size() - kRoad.size()));
    return f >= 0 ? Category{Category::Road, f} : Category{};
  }
  if (EndsWith(name, kHome)) {
    const int f = FigureIndex(name.substr(0, name.size() - kHome.size()));
    return f >= 0 ? Category{Category::Home, f} : Category{};
  }
  for (int i = 0; i < 10; ++i) {
    if (name == kShotNames[static_cast<std::size_t>(i)]) return {Category::Shot, i};
  }
  for (int i = 0; i < 6; ++i) {
    if (name == std::string(kSpanNames[static_cast<std::size_t>(i)]) + " IN A QUARTER")
      return {Category::Quarter, i};
    if (name == std::string(kSpanNames[static_cast<std::size_t>(i)]) + " IN A HALF")
      return {Category::Half, i};
  }
  if (name == "MARGIN OF VICTORY") return {Category::Margin, 0};
  for (int q = 1; q <= 7; ++q) {
    if (name == "POINTS BY QUARTER: " + std::to_string(q)) return {Category::OwnPeriod, q};
    if (name == "OPP POINTS BY QUARTER: " + std::to_string(q)) return {Category::OppPeriod, q};
  }
  return {};
}

// Every name that asks for something, upper case, with what it asks for: a name not listed asks for
// nothing. Worked out once, so that each check looks its names up instead of parsing them.
const std::unordered_map<std::string, Category>& KnownCategories() {
  static const std::unordered_map<std::string, Category> known = [] {
    std::vector<std::string> names;
    for (const char* figure : kFigureNames) {
      names.push_back(figure);
      names.push_back(std::string(figure) + " ON ROAD");
      names.push_back(std::string(figure) + " AT HOME");
    }
    for (const char* shot : kShotNames) names.push_back(shot);
    for (const char* span : kSpanNames) {
      names.push_back(std::string(span) + " IN A QUARTER");
      names.push_back(std::string(span) + " IN A HALF");
    }
    names.push_back("MARGIN OF VICTORY");
    for (int q = 1; q <= 7; ++q) {
      names.push_back("POINTS BY QUARTER: " + std::to_string(q));
      names.push_back("OPP POINTS BY QUARTER: " + std::to_string(q));
    }
    std::unordered_map<std::string, Category> map;
    for (const std::string& name : names) map.emplace(name, ParseCategory(name));
    return map;
  }();
  return known;
}

// The categories of names 1 to 300.
std::array<Category, 301> ParseNames(const std::array<std::string, 301>& names) {
  const std::unordered_map<std::string, Category>& known = KnownCategories();
  std::array<Category, 301> categories{};
  // Each name is put in upper case (ASCII letters, as numtext::UCase does) in one buffer, not a new string.
  std::string upper;
  for (std::size_t c = 1; c < categories.size(); ++c) {
    const std::string& name = names[c];
    if (name.empty()) continue;
    upper.assign(name);
    for (char& ch : upper) {
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    const auto found = known.find(upper);
    if (found != known.end()) categories[c] = found->second;
  }
  return categories;
}

// The categories of the loaded book's names: those a load gives are parsed once.
std::array<Category, 301> ParseCategories(const Program& p) {
  static const std::array<Category, 301> loaded = ParseNames(ZQLOAD::RecordCategoryNames());
  if (p.sideFiles.RecordCategories == ZQLOAD::RecordCategoryNames()) return loaded;
  return ParseNames(p.sideFiles.RecordCategories);
}

int ShotCounter(const PlayerRecord& player, int index, int set) {
  switch (index) {
    case 0:
      return player.InsideAttempts[set];
    case 1:
      return player.InsideMade[set];
    case 2:
      return player.OutsideAttempts[set];
    case 3:
      return player.OutsideMade[set];
    case 4:
      return player.DriveAttempts[set];
    case 5:
      return player.DriveMade[set];
    case 6:
      return player.FastbreakAttempts[set];
    case 7:
      return player.FastbreakMade[set];
    case 8:
      return player.PutbackAttempts[set];
    case 9:
      return player.PutbackMade[set];
    default:
      return 0;
  }
}

// A player's values for the categories of one book, worked out once per player and book from his
// lines of the set that the book reads: the figures of his overall, road and home lines, his shot
// counters and his best quarter and half, each at its place (PlayerValuePlace); the last place holds the
// 0 of the categories without a player's value.
constexpr int kRoadValues = 16, kHomeValues = 32, kShotValues = 48, kQuarterValues = 58, kHalfValues = 64;
constexpr int kNoPlayerValue = 70;
using PlayerValues = std::array<int, kNoPlayerValue + 1>;

int PlayerValuePlace(const Category& c) {
  switch (c.kind) {
    case Category::Overall:
      return c.index;
    case Category::Road:
      return kRoadValues + c.index;
    case Category::Home:
      return kHomeValues + c.index;
    case Category::Shot:
      return kShotValues + c.index;
    case Category::Quarter:
      return kQuarterValues + c.index;
    case Category::Half:
      return kHalfValues + c.index;
    default:
      return kNoPlayerValue;
  }
}

// The sixteen figures of a line at their indices (Figure).
void PutFigures(const StatLine& l, int* out) {
  out[0] = l.Minutes;
  out[1] = l.FieldGoalsMade;
  out[2] = l.FieldGoalsAttempted;
  out[3] = l.FreeThrowsMade;
  out[4] = l.FreeThrowsAttempted;
  out[5] = l.ThreesMade;
  out[6] = l.ThreesAttempted;
  out[7] = l.Rebounds;
  out[8] = l.OffensiveRebounds;
  out[9] = l.Rebounds - l.OffensiveRebounds;
  out[10] = l.Assists;
  out[11] = l.Steals;
  out[12] = l.BlockedShots;
  out[13] = l.Turnovers;
  out[14] = l.PersonalFouls;
  out[15] = 2 * l.FieldGoalsMade + l.FreeThrowsMade + l.ThreesMade;
}

// The values of the player at `place` of `side` in book `book`. This game's road line is the visitor's
// only and its home line the home side's (the other side's holds an earlier game); the quarter and half
// are the single-game book's.
void FillPlayerValues(const Program& p, Side side, RosterPlace place, int book, PlayerValues& values) {
  const std::size_t at = place.Index();
  const PlayerRecord& player = p.teamSlots.Player(side, place);
  const int set = book == kSeasonBook ? kReplaySet : kGameSet;
  values.fill(0);
  PutFigures(player.Stats[set], values.data());
  // Kept (e): the other group's game line holds an earlier game, which would enter again under this date.
  if (book != kGameBook || side == Side::Visitor)
    PutFigures(player.RoadStats[set], values.data() + kRoadValues);
  if (book != kGameBook || side == Side::Home) PutFigures(player.HomeStats[set], values.data() + kHomeValues);
  for (int i = 0; i < 10; ++i)
    values[static_cast<std::size_t>(kShotValues + i)] = ShotCounter(player, i, set);
  if (book == kGameBook) {
    for (std::size_t i = 0; i < 6; ++i) {
      values[kQuarterValues + i] = p.session.flow.BestQuarterStats[i][side][at];
      values[kHalfValues + i] = p.session.flow.BestHalfStats[i][side][at];
    }
  }
}

// A team's value for a category in book `book`, with `game` the side's line of this game; 0 for
// categories without one.
int TeamValue(const Program& p, Side side, const StatLine& game, const Category& c, int book) {
  const Side other = Opposite(side);
  const TeamRecord& team = TeamOfSide(p, side);
  const bool season = book == kSeasonBook;
  switch (c.kind) {
    case Category::Margin:
      if (season) return 0;
      return p.session.game.Score[side] > p.session.game.Score[other]
                 ? p.session.game.Score[side] - p.session.game.Score[other]
                 : 0;
    case Category::OwnPeriod:
    case Category::OppPeriod: {
      const Side at = c.kind == Category::OwnPeriod ? side : other;
      if (season) return team.PeriodPoints(c.index, SideNumber(at));
      return p.session.game.PeriodScores[at][static_cast<std::size_t>(c.index)];
    }
    case Category::Road:
      if (side != Side::Visitor) return 0;
      return season ? Figure(Difference(team.SeasonTotals[1], team.HomeTotals[1]), c.index)
                    : Figure(game, c.index);
    case Category::Home:
      if (side != Side::Home) return 0;
      return season ? Figure(team.HomeTotals[1], c.index) : Figure(game, c.index);
    case Category::Overall:
      if (c.index == kMinutesFigure) {
        // The game's length: the players' minutes shared by five.
        return season ? 0 : numtext::CInt(game.Minutes / 5.0);
      }
      return season ? Figure(team.SeasonTotals[1], c.index) : Figure(game, c.index);
    default:
      return 0;
  }
}

std::string GameDateText(const Program& p, bool twoDigitYear) {
  std::string year = std::to_string(p.session.game.CurrentYear);
  if (twoDigitYear) year = numtext::Right(year, 2);
  return std::to_string(GameCalendarMonth(p)) + "/" + std::to_string(p.session.game.CurrentDay) + "/" + year;
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Whether field.rtrimmed() == text, found on the stored bytes when the text is plain ASCII (each such
// character is its own byte in both encodings, and a zero byte reads as a blank).
template <std::size_t N>
bool SameRTrimmed(const FixedText<N>& field, std::string_view text, bool ascii) {
  if (!ascii) return field.rtrimmed() == text;
  std::size_t end = N;
  while (end > 0 && (field.bytes[end - 1] == ' ' || field.bytes[end - 1] == '\0')) --end;
  if (end != text.size()) return false;
  for (std::size_t i = 0; i < end; ++i) {
    const char c = field.bytes[i] == '\0' ? ' ' : field.bytes[i];
    if (c != text[i]) return false;
  }
  return true;
}

void SwapEntries(RecordBookRow& row, int a, int b) {
  const std::int16_t v = row.Values[a];
  row.Values[a] = row.Values[b].get();
  row.Values[b] = v;
  std::swap(row.Names[a], row.Names[b]);
  std::swap(row.Teams[a], row.Teams[b]);
  std::swap(row.Opponents[a], row.Opponents[b]);
  std::swap(row.Dates[a], row.Dates[b]);
}

// The texts of a holder's entry but his name: his team's, the opponent's and the game date.
struct EntryTexts {
  std::string team, opponent, gameDate;
};

// Enters a holder's value. Season book: the holder's entry (same name and team, the last match) is
// raised in place, or entry 5 is written when he holds none (or holds entry 5), and the row is sorted.
// Single-game book: entry 5 is written and moved up past every entry it strictly beats.
void EnterRecord(Program& p, int category, int book, const std::string& name, const EntryTexts& texts,
                 int value, RecordBookCells* entered = nullptr) {
  RecordBookRow& row = p.sideFiles.RecordBookAt(category, book);
  if (entered) entered->push_back({category, book});
  const std::int16_t v = numtext::ToInt16(value);
  if (book == kSeasonBook) {
    int k = 5;
    const std::string_view trimmedTeam = numtext::RTrimView(texts.team);
    const bool asciiName = IsAscii(name), asciiTeam = IsAscii(trimmedTeam);
    for (int j = 1; j <= 5; ++j) {
      if (SameRTrimmed(row.Names[j], name, asciiName) && SameRTrimmed(row.Teams[j], trimmedTeam, asciiTeam)) {
        row.Values[j] = v;
        k = j;
      }
    }
    if (k == 5) {
      row.Values[5] = v;
      row.Names[5] = name;
      row.Dates[5] = std::to_string(p.session.game.CurrentYear);
      row.Teams[5] = texts.team;
      row.Opponents[5] = texts.opponent;
    }
    for (int a = 1; a <= 5; ++a) {
      for (int d = a; d <= 5; ++d) {
        if (row.Values[d] > row.Values[a]) SwapEntries(row, a, d);
      }
    }
  } else {
    row.Values[5] = v;
    row.Names[5] = name;
    row.Dates[5] = texts.gameDate;
    row.Teams[5] = texts.team;
    row.Opponents[5] = texts.opponent;
    for (int k = 5; k >= 2; --k) {
      if (row.Values[k] > row.Values[k - 1]) SwapEntries(row, k, k - 1);
    }
  }
}

// The texts of a player's entries for `side`.
EntryTexts PlayerEntryTexts(const Program& p, Side side) {
  return {TeamOfSide(p, side).Abbreviation.str(), TeamOfSide(p, Opposite(side)).Abbreviation.str(),
          GameDateText(p, false)};
}

// A team's entries for `side`: its identity text (season year, a blank and the name, cut to the 20
// characters of the field) and the texts of book `book` (the abbreviation in the season book only).
// A cut that ends in a blank is held without it, as the stored name is read back without it: the
// team's season entry is found again at its next game.
struct TeamEntry {
  std::string identity;
  EntryTexts texts;
};

TeamEntry TeamEntryOf(const Program& p, Side side, int book) {
  const TeamRecord& team = TeamOfSide(p, side);
  return {numtext::RTrim(numtext::Left(std::to_string(team.SeasonYear) + " " + team.City.rtrimmed(), 20)),
          {book == kSeasonBook ? team.Abbreviation.str() : std::string(),
           TeamOfSide(p, Opposite(side)).Abbreviation.str(), GameDateText(p, true)}};
}

}  // namespace

void EnterPlayerRecord(Program& p, int category, int book, Side side, RosterPlace place, int value) {
  EnterRecord(p, category, book, p.teamSlots.Player(side, place).ShortName.rtrimmed(),
              PlayerEntryTexts(p, side), value);
}

namespace {

// The named categories of the book, in their order, with where a player's value for each lies and the
// fifth entry of each in both books (kept up to date as entries go in): the player check passes over the
// rest.
struct NamedCategories {
  std::array<int, 300> rows{};
  std::array<int, 300> places{};                // PlayerValuePlace
  std::array<std::array<int, 300>, 2> fifth{};  // by book: season, game
  std::size_t count = 0;
};

void CheckPlayerRecordsIn(Program& p, const std::array<Category, 301>& categories, RecordBookCells* entered) {
  NamedCategories named;
  for (int c = 1; c <= 300; ++c) {
    if (p.sideFiles.RecordCategories[static_cast<std::size_t>(c)].empty()) continue;
    named.rows[named.count] = c;
    named.places[named.count] = PlayerValuePlace(categories[static_cast<std::size_t>(c)]);
    for (int book = kSeasonBook; book <= kGameBook; ++book)
      named.fifth[static_cast<std::size_t>(book - kSeasonBook)][named.count] =
          p.sideFiles.RecordBookAt(c, book).Values[5];
    ++named.count;
  }
  // By book, the least value of the rows of the categories at each value place: a player whose values
  // beat none of them enters no record in the book. An entry goes in only above its row's fifth value,
  // so no row's least value falls while the check runs: the least values of the start stay a bound.
  std::array<PlayerValues, 2> least;
  for (int book = kSeasonBook; book <= kGameBook; ++book) {
    PlayerValues& bound = least[static_cast<std::size_t>(book - kSeasonBook)];
    bound.fill(std::numeric_limits<int>::max());
    for (std::size_t i = 0; i < named.count; ++i) {
      const RecordBookRow& row = p.sideFiles.RecordBookAt(named.rows[i], book);
      int& at = bound[static_cast<std::size_t>(named.places[i])];
      for (int k = 1; k <= 5; ++k) at = std::min(at, static_cast<int>(row.Values[k]));
    }
  }
  PlayerValues values{};
  for (Side side : kSides) {
    std::optional<EntryTexts> texts;  // made at the side's first entry
    for (int place = 1; place <= 30; ++place) {
      if (p.session.game.PlayingTime[side][static_cast<std::size_t>(place)] == 0) continue;
      std::optional<std::string> name;
      for (int book = kSeasonBook; book <= kGameBook; ++book) {
        // Entering a record changes the book only: the player's values stay as read.
        FillPlayerValues(p, side, RosterPlace{place}, book, values);
        const PlayerValues& bound = least[static_cast<std::size_t>(book - kSeasonBook)];
        bool beats = false;
        for (std::size_t v = 0; v < values.size(); ++v) beats |= values[v] > bound[v];
        if (!beats) continue;
        std::array<int, 300>& fifth = named.fifth[static_cast<std::size_t>(book - kSeasonBook)];
        for (std::size_t i = 0; i < named.count; ++i) {
          const int v = values[static_cast<std::size_t>(named.places[i])];
          if (v <= fifth[i]) continue;
          const int c = named.rows[i];
          if (!texts) texts = PlayerEntryTexts(p, side);
          if (!name) name = p.teamSlots.Player(side, place).ShortName.rtrimmed();
          EnterRecord(p, c, book, *name, *texts, v, entered);
          fifth[i] = p.sideFiles.RecordBookAt(c, book).Values[5];
        }
      }
    }
  }
}

}  // namespace

void CheckPlayerRecords(Program& p) {
  if (p.session.flags.PlayoffMode) return;
  CheckPlayerRecordsIn(p, ParseCategories(p), nullptr);
}

void EnterTeamRecord(Program& p, int category, int book, Side side, int value) {
  const TeamEntry entry = TeamEntryOf(p, side, book);
  EnterRecord(p, category, book, entry.identity, entry.texts, value);
}

namespace {

void CheckTeamRecordsIn(Program& p, const std::array<Category, 301>& categories, RecordBookCells* entered) {
  // The named categories, in their order: the checks pass over the rest.
  std::array<int, 200> named{};
  std::size_t count = 0;
  for (int c = 201; c <= 400; ++c) {
    if (!p.sideFiles.RecordCategories[static_cast<std::size_t>(c - 200)].empty()) named[count++] = c;
  }
  for (Side side : kSides) {
    // The side's line of this game as the box tallied it (minutes: the players' minutes together).
    const StatLine game = p.session.box.TeamGameTotals[side];
    for (int book = kSeasonBook; book <= kGameBook; ++book) {
      std::optional<TeamEntry> entry;  // made at the side's first entry in the book
      for (std::size_t i = 0; i < count; ++i) {
        const int c = named[i];
        const int v = TeamValue(p, side, game, categories[static_cast<std::size_t>(c - 200)], book);
        if (v <= p.sideFiles.RecordBookAt(c, book).Values[5]) continue;
        if (!entry) entry = TeamEntryOf(p, side, book);
        EnterRecord(p, c, book, entry->identity, entry->texts, v, entered);
      }
    }
  }
}

}  // namespace

void CheckTeamRecords(Program& p) {
  if (p.session.flags.PlayoffMode) return;
  CheckTeamRecordsIn(p, ParseCategories(p), nullptr);
}

RecordBookCells CheckGameRecordRows(Program& p) {
  RecordBookCells entered;
  if (p.session.flags.PlayoffMode) return entered;
  entered.reserve(64);  // a game enters some fifty records
  // The book's names are worked out once for both checks.
  const std::array<Category, 301> categories = ParseCategories(p);
  CheckPlayerRecordsIn(p, categories, &entered);
  CheckTeamRecordsIn(p, categories, &entered);
  return entered;
}

void CheckGameRecords(Program& p) { CheckGameRecordRows(p); }

}  // namespace ZQGAMEDONEMODULE
