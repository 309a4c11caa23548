#include "league/schedule/csv_import.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/delimited_text.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "league/transactions/all_or_nothing.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/schedule_file.h"

namespace ZqImportCSVSchedule {

namespace {

// A file of the most games, each on a line of generous length, fits well within this.
constexpr std::uint64_t kLargestFile = 16u << 20;

// True when the text, blanks aside, is one decimal number.
bool IsNumber(std::string_view text) {
  text = numtext::TrimView(text);
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

// Days of a calendar month; February counts its leap day.
int MonthLength(int month) {
  switch (month) {
    case 2:
      return 29;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

struct Game {
  std::string month, day, visitor, home;  // the texts as read
  int calendarMonth = 0;
  double dayValue = 0;
  int visitorTeam = 0;
  int homeTeam = 0;
};

// The city names of teams 1..720, trimmed and in lower case (entry 0 unused), to find teams by name.
std::vector<std::string> CityNames(const Program& p) {
  std::vector<std::string> names(kLeagueTeams + 1);
  for (int t = 1; t <= kLeagueTeams; ++t)
    names[static_cast<std::size_t>(t)] =
        numtext::LCase(p.league.Teams[static_cast<std::size_t>(t)].City.trimmed());
  return names;
}

// The highest team number 1..720 whose city name is `name`, blanks and case aside; 0 when none.
int TeamByName(const std::vector<std::string>& cities, const std::string& name) {
  const std::string wanted = numtext::LCase(numtext::Trim(name));
  for (int t = kLeagueTeams; t >= 1; --t)
    if (cities[static_cast<std::size_t>(t)] == wanted) return t;
  return 0;
}

}  // namespace

std::vector<std::string> ReadFields(const std::string& bytes) {
  std::vector<std::string> fields;
  base::DelimitedReader reader(bytes);
  std::string field;
  while (reader.next(field)) fields.push_back(field);
  return fields;
}

std::optional<int> SeasonMonth(const Program& p, const std::string& field) {
  const std::string text = numtext::LCase(numtext::Trim(field));
  const double value = numtext::Val(text);
  std::optional<int> found;
  for (int m = 1; m <= 12; ++m) {
    const std::string name = numtext::LCase(p.phrases.MonthNames[static_cast<std::size_t>(m)]);
    const bool full = text == name;
    const bool start = text.size() >= 3 && text.compare(0, 3, name, 0, 3) == 0;
    const bool number = value == m;
    if (full || start || number) found = m;
  }
  return found;
}

bool ImportSchedule(Program& p, const std::string& folder, const std::string& file) {
  auto& prompts = *p.prompts;
  const std::string question = "Import " + file + " from " + folder + "?";
  if (!prompts.AskYesNo(question, question)) return false;

  const std::string path = base::JoinPath(folder, file);
  std::vector<std::string> fields;
  try {
    fields = ReadFields(base::ReadWholeFile(path, kLargestFile));
  } catch (const base::FileError& e) {
    prompts.Message(std::string("The file cannot be read: ") + e.what(), "Import CSV Schedule");
    return false;
  }
  if (fields.size() % 4 != 0) {
    const std::string text = "This file is not in the proper format!";
    prompts.Message(text, text);
    return false;
  }
  const std::size_t count = fields.size() / 4;
  if (count > static_cast<std::size_t>(kMostGames)) {
    const std::string text = "This file holds more than" + numtext::Str(kMostGames) + " games!";
    prompts.Message(text, text);
    return false;
  }

  std::vector<Game> games(count);
  for (std::size_t g = 0; g < count; ++g) {
    games[g].month = fields[4 * g];
    games[g].day = fields[4 * g + 1];
    games[g].visitor = fields[4 * g + 2];
    games[g].home = fields[4 * g + 3];
  }
  // The first game's month shows in its message as its first three characters, unless it is a number.
  if (count > 0) {
    std::string& first = games[0].month;
    first = numtext::Trim(first);
    if (!IsNumber(first) && first.size() >= 3) first = first.substr(0, 3);
  }

  for (std::size_t g = 0; g < count; ++g) {
    Game& game = games[g];
    const std::optional<int> season = SeasonMonth(p, game.month);
    if (!season) {
      prompts.Message("Invalid month: " + game.month + " Game:" + numtext::Str(static_cast<int>(g + 1)));
      return false;
    }
    game.calendarMonth = *season + 8 > 12 ? *season + 8 - 12 : *season + 8;
    game.dayValue = numtext::Val(game.day);
    if (game.dayValue < 1 || game.dayValue > MonthLength(game.calendarMonth)) {
      prompts.Message("Invalid Day For " + p.phrases.MonthNames[static_cast<std::size_t>(*season)] + " : " +
                      game.day);
      return false;
    }
  }
  const std::vector<std::string> cities = CityNames(p);
  for (std::size_t g = 0; g < count; ++g) {
    Game& game = games[g];
    game.visitorTeam = TeamByName(cities, game.visitor);
    if (game.visitorTeam == 0) {
      prompts.Message("Invalid Team: " + game.visitor);
      return false;
    }
    game.homeTeam = TeamByName(cities, game.home);
    if (game.homeTeam == 0) {
      prompts.Message("Invalid Team: " + game.home);
      return false;
    }
  }

  // The schedule as it was, put back when the new one cannot be saved.
  auto& schedule = p.league.Schedule;
  const std::vector<ScheduleGameRecord> before = schedule;
  const int countBefore = p.league.ScheduleCount;
  std::fill(schedule.begin(), schedule.end(), ScheduleGameRecord{});
  p.league.ScheduleCount = static_cast<int>(count);
  for (std::size_t g = 0; g < count; ++g) {
    ScheduleGameRecord& record = schedule[g + 1];
    record.Coaches[1].set("C");
    record.Coaches[2].set("C");
    record.Month = static_cast<std::uint8_t>(games[g].calendarMonth);
    record.Day = static_cast<std::uint8_t>(numtext::CInt(games[g].dayValue));
    record.SeasonYear = p.league.Teams[1].SeasonYear;
    record.Status.set("U");
    record.Neutral = 0;
    record.Teams[1] = static_cast<std::int16_t>(games[g].visitorTeam);
    record.Teams[2] = static_cast<std::int16_t>(games[g].homeTeam);
  }
  // The save rewrites the whole file, so no game of the old schedule survives behind the new ones. It
  // writes the schedule file and its copy SKED under the league journal: both or neither.
  const std::optional<std::string> failure = ZqTransactions::WriteAllOrNothing(
      p, "The schedule could not be saved", "the import",
      [&p](base::RollbackJournal&) { ZQLOAD::SaveSchedule(p); });
  if (failure) {
    schedule = before;
    p.league.ScheduleCount = countBefore;
    prompts.Message(*failure, "Import CSV Schedule");
    return false;
  }
  prompts.Message("Imported" + numtext::Str(static_cast<int>(count)) + " games!");
  return true;
}

}  // namespace ZqImportCSVSchedule
