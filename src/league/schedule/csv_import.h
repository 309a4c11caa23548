// The schedule import from a comma-separated file: four fields a game (month, day, visitor, home), every
// game checked before the schedule table and the schedule file are replaced as a whole.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Program;

namespace ZqImportCSVSchedule {

// At most this many games in one file.
inline constexpr int kMostGames = 9999;

// The fields of a text: separated by commas and by line ends, blanks around a field dropped, a field in
// double quotes taken without them (it may hold commas); an empty line is one empty field, and a single
// line end closing the text adds none. Bytes are Windows-1252.
std::vector<std::string> ReadFields(const std::string& bytes);

// The season month 1 (September) .. 12 (August) that a month field names: its full name, its first
// three letters or more, or the number of the season month; nullopt when none.
std::optional<int> SeasonMonth(const Program& p, const std::string& field);

// Replaces the schedule by the games of the file `file` in `folder`, as the user chose it, after asking.
// Every game is checked first; a file that fails a check changes nothing. The schedule file and its copy
// SKED are written under the league journal; when that fails both files and the schedule table are as
// they were, and the user is told. Returns true when the schedule was replaced.
bool ImportSchedule(Program& p, const std::string& folder, const std::string& file);

}  // namespace ZqImportCSVSchedule
