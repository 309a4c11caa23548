// The schedule put out: the comma-separated export (four fields a game: month name, day, visitor and
// home city, as the schedule import reads them back), the whole schedule as a text report and a team's
// game list as a text report.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "storage/report_output/csv_file.h"

struct Program;

namespace ZQSCHEDULE {

// The exported games: those with status "N", "P" or "U", in game order, each as its month name, day,
// visitor's city and home city (trimmed).
std::vector<std::array<std::string, 4>> ExportRows(const Program& p);

// "Export .csv Schedule": the grid of the save-as-CSV window, which the window then saves: 4 columns of
// 1000 twips and the exported rows from row 0 on, with no heading row.
::ZqCsv::CsvGrid ExportCsvSchedule_Click(const Program& p);

// The schedule report: "Schedule", an empty line, then a line for every game with status "U" or "P":
// the month name, the day with a leading blank, and from position 16 "Visitor @ Home" or, for a played
// game, "Visitor 98 Home 102".
std::vector<std::string> ScheduleReportLines(const Program& p);

// "&View/Print Schedule": writes the schedule report to the report file and shows it.
void PRINTSCHEDULE_Click(Program& p);

// "Print": writes "Schedule", an empty line and the lines of the team's game list to the report file and
// shows it. Gives false, writing nothing, when the list is empty (the window beeps).
bool PrintCommand_Click(Program& p, const std::vector<std::string>& gameList);

}  // namespace ZQSCHEDULE
