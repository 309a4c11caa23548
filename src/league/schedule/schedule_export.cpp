#include "league/schedule/schedule_export.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_router.h"

namespace ZQSCHEDULE {
namespace {

// The month name of a stored calendar month; "" for a month outside 1..12.
std::string MonthName(const Program& p, int month) {
  if (month < 1 || month > 12) return "";
  return p.phrases.MonthNames[static_cast<std::size_t>(month + 4 > 12 ? month - 8 : month + 4)];
}

std::string City(const Program& p, int t) {
  if (t < 0 || t >= static_cast<int>(p.league.Teams.size())) return "";
  return p.league.Teams[static_cast<std::size_t>(t)].City.trimmed();
}

int Games(const Program& p) { return std::clamp(p.league.ScheduleCount, 0, kMaxGames); }

// Writes the report file and shows it; a file that cannot be written is told instead.
bool ShowReport(Program& p, const std::vector<std::string>& lines) {
  try {
    reports::WriteReportFile(p, lines);
  } catch (const base::FileError& e) {
    const std::string text = std::string("The report could not be written: ") + e.what();
    p.prompts->Message(text, text);
    return false;
  }
  ZQMAINMENU::StatReportXXX(p);
  return true;
}

}  // namespace

std::vector<std::array<std::string, 4>> ExportRows(const Program& p) {
  std::vector<std::array<std::string, 4>> rows;
  for (int g = 1; g <= Games(p); ++g) {
    const ScheduleGameRecord& game = p.league.Schedule[g];
    const char status = game.Status.bytes[0];
    if (status != 'N' && status != 'P' && status != 'U') continue;
    rows.push_back(
        {MonthName(p, game.Month), std::to_string(game.Day), City(p, game.Teams[1]), City(p, game.Teams[2])});
  }
  return rows;
}

::ZqCsv::CsvGrid ExportCsvSchedule_Click(const Program& p) {
  ::ZqCsv::CsvGrid grid;
  grid.widths.assign(4, 1000);
  for (const auto& row : ExportRows(p)) grid.cells.emplace_back(row.begin(), row.end());
  return grid;
}

std::vector<std::string> ScheduleReportLines(const Program& p) {
  std::vector<std::string> lines = {"Schedule", ""};
  for (int g = 1; g <= Games(p); ++g) {
    const ScheduleGameRecord& game = p.league.Schedule[g];
    const char status = game.Status.bytes[0];
    if (status != 'U' && status != 'P') continue;
    numtext::PrintLine line;
    line << MonthName(p, game.Month) + " " + numtext::Str(static_cast<int>(game.Day));
    line.tab(16);
    const std::string visitor = City(p, game.Teams[1]), home = City(p, game.Teams[2]);
    if (status == 'U') {
      line << visitor + " @ " + home;
    } else {
      line << visitor + numtext::Str(static_cast<int>(game.Scores[1])) + " " + home +
                  numtext::Str(static_cast<int>(game.Scores[2]));
    }
    lines.push_back(line.str());
  }
  return lines;
}

void PRINTSCHEDULE_Click(Program& p) { ShowReport(p, ScheduleReportLines(p)); }

bool PrintCommand_Click(Program& p, const std::vector<std::string>& gameList) {
  if (gameList.empty()) return false;
  std::vector<std::string> lines = {"Schedule", ""};
  lines.insert(lines.end(), gameList.begin(), gameList.end());
  return ShowReport(p, lines);
}

}  // namespace ZQSCHEDULE
