#include "exchange/import/statistics_import.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "base/cp1252.h"
#include "base/delimited_text.h"
#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"

namespace ZqImportSpreadsheet {
namespace {

constexpr std::size_t kNameLength = 15;
constexpr const char* kTitle = "Import Ruduvadodu Spreadsheet";

// A name grows one character at a time: the name so far without its outer blanks, then the character,
// kept within the field's 15 characters.
void AppendToName(std::string& name, char c) {
  name = numtext::Trim(name);
  name.push_back(c);
  if (name.size() > kNameLength) name.resize(kNameLength);
}

// The numeric value of a text, rounded to a whole number (halves to even), kept within 16 bits.
std::int16_t WholeValue(std::string_view text) { return numtext::ToInt16(numtext::Val(text)); }

// Whether a statistic's text is a number: empty, or a sign, digits and a decimal part, with blanks
// around it only.
bool IsNumberText(std::string_view text) {
  const std::string s = numtext::Trim(text);
  std::size_t i = 0;
  if (s.empty()) return true;
  if (s[i] == '+' || s[i] == '-') ++i;
  bool digits = false;
  const auto skipDigits = [&] {
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) digits = true;
  };
  skipDigits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    skipDigits();
  }
  return digits && i == s.size();
}

// Whether the line or row read into `r` gives a name.
bool GivesName(const PlayerRecord& r) {
  return !(r.FirstName.trimmed().empty() && r.LastName.trimmed().empty());
}

// Reads the statistics of one row and notes whether each stored one was a number.
class Statistics {
 public:
  void Check(std::string_view text) {
    if (!IsNumberText(text)) notNumber_ = true;
  }
  std::int16_t operator()(std::string_view text) {
    Check(text);
    return WholeValue(text);
  }
  // Whether the row read into `r` makes a player: it gives a name, and a number for every statistic it
  // stores.
  bool MakesPlayer(const PlayerRecord& r) const { return GivesName(r) && !notNumber_; }

 private:
  bool notNumber_ = false;
};

// Columns first..last (1-based) of a line, blanks where the line is short.
std::string Columns(const std::string& line, std::size_t first, std::size_t last) {
  std::string s;
  for (std::size_t i = first; i <= last; ++i) s.push_back(i <= line.size() ? line[i - 1] : ' ');
  return s;
}

void SetNames(PlayerRecord& r, const std::string& first, const std::string& last) {
  r.FirstName.set(base::Cp1252ToUtf8(first));
  r.LastName.set(base::Cp1252ToUtf8(last));
  r.ShortName.set(base::Cp1252ToUtf8(last));
}

// A file of the league folder: its bytes, or nullopt when it is missing or unreadable (never created).
std::optional<std::string> LeagueFileBytes(const Program& p, const std::string& fileName) {
  if (!base::IsBareFileName(fileName)) return std::nullopt;
  const std::string path = base::ExistingPath(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, fileName));
  if (path.empty()) return std::nullopt;
  return base::ReadOrCreateFile(path);
}

std::vector<std::string> TextLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

void Tell(Program& p, const std::string& text) { p.prompts->Message(text, kTitle); }

}  // namespace

int PlayerRecordCount(const Program& p) {
  const std::string path = ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName);
  const std::string existing = base::ExistingPath(path);
  if (existing.empty()) return 0;
  base::RecordFile players(existing, kPlayerRecordLength);
  return static_cast<int>(std::floor(static_cast<double>(players.length()) / kPlayerRecordLength + 0.5));
}

void NewPlayerAtPlace(Program& p, TeamSlot slot, int team, int baseNumber, RosterPlace place) {
  PlayerRecord& r = p.teamSlots.Player(slot, place);
  r.TeamNumber = static_cast<std::int16_t>(team);
  r.PlayerId = static_cast<std::int16_t>(baseNumber + place.Number());
  p.league.Teams.at(base::Ix(team)).Roster[place.Number()] =
      static_cast<std::int16_t>(baseNumber + place.Number());
  r.FirstName.set("");
  r.LastName.set("");
  r.ShortName.set("");
}

namespace {

// Reads one line of a text layout into `r`: names, base season year and statistics, each the numeric
// value of its text (a heading's texts read 0). Returns whether the line makes a player: it gives a name.
bool ReadTextInto(PlayerRecord& r, std::int16_t seasonYear, int layout, const std::string& line) {
  // The name field: "Last,First", 20 characters (box text) or 19 (PDF text) after the number column.
  const std::size_t nameLength = layout == kBoxText ? 20 : 19;
  const std::string field = Columns(line, 4, 3 + nameLength);
  std::string first, last;
  bool lastMode = true;
  for (std::size_t i = 0; i < field.size(); ++i) {
    char c = field[i];
    if (lastMode) {
      if (c == ',') {
        lastMode = false;
        continue;
      }
      if (layout == kPdfText) {
        c = static_cast<char>(i == 0 ? std::toupper(static_cast<unsigned char>(c))
                                     : std::tolower(static_cast<unsigned char>(c)));
      }
      AppendToName(last, c);
    } else if (c != ' ' && c != '.') {
      AppendToName(first, c);
    }
  }
  SetNames(r, first, last);
  r.BaseYear = seasonYear;

  StatLine s = r.Stats[kRealSet];
  if (layout == kBoxText) {
    auto col = [&](std::size_t a, std::size_t b) { return WholeValue(Columns(line, a, b)); };
    s.Games = col(24, 26);
    s.GamesStarted = col(27, 29);
    s.Minutes = col(30, 33);
    s.FieldGoalsMade = col(40, 43);
    s.FieldGoalsAttempted = col(44, 47);
    s.ThreesMade = col(55, 57);
    s.ThreesAttempted = col(58, 60);
    s.FreeThrowsMade = col(68, 70);
    s.FreeThrowsAttempted = col(72, 74);
    s.OffensiveRebounds = col(82, 85);
    s.Rebounds = numtext::ToInt16(col(86, 89) + s.OffensiveRebounds);
    s.PersonalFouls = col(101, 103);
    s.Disqualifications = col(104, 106);
    s.Assists = col(107, 110);
    s.Turnovers = col(111, 114);
    s.BlockedShots = col(115, 118);
    s.Steals = col(119, 122);
  } else {
    // Values after the name field, each ended by its separator (which is consumed); a line that ends
    // early leaves the later values empty (0).
    std::size_t pos = 3 + nameLength;
    auto collect = [&](char separator) {
      std::string collected;
      while (pos < line.size() && line[pos] != separator) collected.push_back(line[pos++]);
      if (pos < line.size()) ++pos;
      return collected;
    };
    auto next = [&](char separator) { return WholeValue(collect(separator)); };
    auto skip = [&](char separator) { collect(separator); };
    s.Games = next('-');
    s.GamesStarted = next(' ');
    s.Minutes = next(' ');
    skip(' ');
    s.FieldGoalsMade = next('-');
    s.FieldGoalsAttempted = next(' ');
    skip(' ');
    s.ThreesMade = next('-');
    s.ThreesAttempted = next(' ');
    skip(' ');
    s.FreeThrowsMade = next('-');
    s.FreeThrowsAttempted = next(' ');
    skip(' ');
    s.OffensiveRebounds = next(' ');
    skip(' ');
    s.Rebounds = next(' ');
    skip(' ');
    s.PersonalFouls = next(' ');
    s.Disqualifications = next(' ');
    s.Assists = next(' ');
    s.Turnovers = next(' ');
    s.BlockedShots = next(' ');
    s.Steals = next(' ');
  }
  r.Stats[kRealSet] = s;
  return GivesName(r);
}

// Reads one row of a comma-separated layout into `r`, as ReadTextInto reads a line.
bool ReadCsvInto(PlayerRecord& r, int layout, const std::vector<std::string>& row) {
  // Field n (1-based) of the row.
  auto item = [&](std::size_t n) -> const std::string& { return row.at(n - 1); };
  Statistics number;
  auto value = [&](std::size_t n) { return number(item(n)); };

  // "First Last\id": a blank starts the last name, a backslash in it ends the name.
  const std::string name = base::Utf8ToCp1252(item(2));
  std::string first, last;
  bool lastMode = false;
  for (char c : name) {
    if (!lastMode) {
      if (c == ' ') {
        lastMode = true;
        continue;
      }
      AppendToName(first, c);
    } else {
      if (c == '\\') break;
      AppendToName(last, c);
    }
  }
  SetNames(r, first, last);

  StatLine s = r.Stats[kRealSet];
  // The PRO layout adds the age at 3, and lists threes before twos.
  const bool pro = layout == kBkRefPro;
  const std::size_t o = pro ? 1 : 0;
  if (pro) {
    number.Check(item(3));
    r.Age = numtext::ToByte(numtext::Val(item(3)));
  }
  s.Games = value(3 + o);
  s.GamesStarted = value(4 + o);
  s.Minutes = value(5 + o);
  s.FieldGoalsMade = value(6 + o);
  s.FieldGoalsAttempted = value(7 + o);
  s.ThreesMade = value(pro ? 10 : 12);
  s.ThreesAttempted = value(pro ? 11 : 13);
  s.FreeThrowsMade = value(15 + 2 * o);
  s.FreeThrowsAttempted = value(16 + 2 * o);
  s.OffensiveRebounds = value(18 + 2 * o);
  s.Rebounds = value(20 + 2 * o);
  s.Assists = value(21 + 2 * o);
  s.Steals = value(22 + 2 * o);
  s.BlockedShots = value(23 + 2 * o);
  s.Turnovers = value(24 + 2 * o);
  s.PersonalFouls = value(25 + 2 * o);
  r.Stats[kRealSet] = s;

  r.AvailableStartMonth = 1;
  r.AvailableStartDay = 1;
  r.AvailableEndMonth = 12;
  r.AvailableEndDay = 31;
  r.UsageMinutes = numtext::ToByte(numtext::Int(s.Minutes / (s.Games + 0.1) + 0.5));
  return number.MakesPlayer(r);
}

}  // namespace

void ReadTextLine(Program& p, TeamSlot slot, int team, int layout, const std::string& line,
                  RosterPlace place) {
  ReadTextInto(p.teamSlots.Player(slot, place), p.league.Teams.at(base::Ix(team)).SeasonYear, layout, line);
}

void ReadCsvRow(Program& p, TeamSlot slot, int layout, const std::vector<std::string>& row,
                RosterPlace place) {
  ReadCsvInto(p.teamSlots.Player(slot, place), layout, row);
}

bool ImportStatistics(Program& p, TeamSlot slot, int team, int layout, const std::string& fileName) {
  const TeamSlots& t = p.teamSlots;
  if (team < 1 || team > kLeagueTeams) return true;
  const std::optional<std::string> bytes = LeagueFileBytes(p, fileName);
  if (!bytes) {
    Tell(p, fileName + " cannot be read!");
    return false;
  }
  // The rows: whole lines of a text layout, groups of 26 or 28 items after as many heading items.
  const bool text = layout == kBoxText || layout == kPdfText;
  std::vector<std::string> lines;
  std::vector<std::vector<std::string>> rows;
  if (text) {
    lines = TextLines(*bytes);
    // Blank lines at the end make no player.
    while (!lines.empty() && numtext::Trim(lines.back()).empty()) lines.pop_back();
  } else {
    const std::size_t fields = layout == kBkRef ? 26 : 28;
    base::DelimitedReader reader(*bytes);
    std::vector<std::string> row;
    std::string item;
    std::size_t heading = 0;
    while (reader.next(item)) {
      if (heading < fields) {
        ++heading;
        continue;
      }
      row.push_back(item);
      if (row.size() == fields) rows.push_back(std::move(row)), row.clear();
    }
    // Items left over after the last whole row (a blank line at the end) make no player.
  }
  // Each line or row is first read into a copy of a player: a line that gives no name (a blank line), or
  // a row that gives no name or holds a text where a stored statistic belongs (a heading, garbage), makes
  // no player and is passed over; the others, a text layout's heading line among them, fill the places
  // from 1 on, in file order.
  const std::size_t read = text ? lines.size() : rows.size();
  const std::int16_t seasonYear = p.league.Teams.at(base::Ix(team)).SeasonYear;
  std::vector<std::size_t> players;
  for (std::size_t i = 0; i < read; ++i) {
    PlayerRecord trial = t.Player(slot, 1);
    if (text ? ReadTextInto(trial, seasonYear, layout, lines[i]) : ReadCsvInto(trial, layout, rows[i]))
      players.push_back(i);
  }
  const std::size_t count = players.size();
  const std::size_t skipped = read - count;
  if (count > static_cast<std::size_t>(kMaxImportRows)) {
    Tell(p, "The file holds more than 30 players: nothing was imported!");
    return false;
  }
  // A file without a player line imports nothing and says so; an empty one still hides the window.
  if (count == 0) {
    Tell(p, std::string("The file holds no player ") + (text ? "line" : "row") + ": nothing was imported!");
    return skipped == 0;
  }
  const int baseNumber = PlayerRecordCount(p);
  if (baseNumber + static_cast<int>(count) > kMaxPlayerRecord) {
    Tell(p, "Data base is full!");
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const RosterPlace place{static_cast<int>(i) + 1};
    NewPlayerAtPlace(p, slot, team, baseNumber, place);
    if (text) {
      ReadTextLine(p, slot, team, layout, lines[players[i]], place);
    } else {
      ReadCsvRow(p, slot, layout, rows[players[i]], place);
    }
  }
  if (skipped > 0) {
    const std::string unit = text ? "line" : "row";
    Tell(p, std::to_string(count) + (count == 1 ? " player" : " players") + " imported, " +
                std::to_string(skipped) + " " + unit + (skipped == 1 ? "" : "s") +
                (text ? " skipped (no player name)."
                      : " skipped (no player name, or a text where a number belongs)."));
  }
  return true;
}

void ImportRosterData(Program& p, TeamSlot slot, int team, const std::string& fileName) {
  if (fileName.size() < 4) {
    p.prompts->Message("Highlight A Text File!", "Highlight A Text File!");
    return;
  }
  const std::optional<std::string> bytes = LeagueFileBytes(p, fileName);
  if (!bytes) {
    Tell(p, fileName + " cannot be read!");
    return;
  }
  base::DelimitedReader reader(*bytes);
  std::string item;
  for (int i = 0; i < 9 && reader.next(item); ++i) {
  }
  // Fields 1 to 6 of each line, cut at commas; a field counts only when a comma follows it.
  std::vector<std::vector<std::string>> lines;
  while (!reader.atEnd()) {
    const std::string line = base::Utf8ToCp1252(reader.nextLine());
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma = line.find(','); comma != std::string::npos && fields.size() < 6;
         comma = line.find(',', start)) {
      fields.push_back(line.substr(start, comma - start));
      start = comma + 1;
    }
    fields.resize(6);
    lines.push_back(std::move(fields));
    if (lines.size() > static_cast<std::size_t>(kMaxRosterDataLines)) {
      Tell(p, "The file holds more than 999 players: nothing was imported!");
      return;
    }
  }

  TeamSlots& t = p.teamSlots;
  int matches = 0;
  for (int place = 1; place <= 30; ++place) {
    PlayerRecord& r = t.Player(slot, place);
    if (r.TeamNumber != team) continue;
    const std::string key =
        numtext::UCase(r.FirstName.trimmed()) + " " + numtext::UCase(r.LastName.trimmed());
    for (const auto& f : lines) {
      if (numtext::UCase(numtext::Trim(base::Cp1252ToUtf8(f[0]))) != key) continue;
      ++matches;
      r.UniformNumber.set(numtext::Left(numtext::CStr(numtext::Val(f[1])), 2));
      r.CollegeYear.set(base::Cp1252ToUtf8(numtext::Left(f[2], 2)));
      if (f[3] == "G") {
        r.PrimaryPosition = 1;
        r.SecondaryPosition = 2;
      } else if (f[3] == "F") {
        r.PrimaryPosition = 3;
        r.SecondaryPosition = 4;
      } else if (f[3] == "C") {
        r.PrimaryPosition = 5;
      }
      r.HeightFeet = numtext::ToByte(numtext::Val(numtext::Left(f[4], 1)));
      r.HeightInches = numtext::ToByte(std::fabs(numtext::Val(numtext::Right(f[4], 2))));
      r.Weight = WholeValue(f[5]);
    }
  }
  p.prompts->Message("Player Matches: " + std::to_string(matches) + " of " + std::to_string(lines.size()));
}

}  // namespace ZqImportSpreadsheet
