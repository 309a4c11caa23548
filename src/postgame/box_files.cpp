#include "postgame/box_files.h"

#include <charconv>
#include <ctime>

#include "base/cp1252.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/report_output/report_file.h"

namespace postgame {

std::string LeagueFilePathOf(const Program& p, const std::string& name) {
  if (!base::IsBareFileName(name)) throw base::FileError("not a file name of the league folder: " + name);
  return ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, name);
}

std::string LeagueFile(const Program& p, const std::string& name) {
  // While a procedure holds the league's journal, the folder is its own: the name is matched against the
  // journal's listing of the folder, read once for the procedure, instead of reading the folder again.
  if (base::RollbackJournal* journal = p.journal.OpenJournal)
    return journal->Resolve(LeagueFilePathOf(p, name));
  return base::ResolveCase(LeagueFilePathOf(p, name));
}

void ReportRows::row(const std::string& text) { rows_.push_back(text); }

void ReportRows::save(const std::string& path) const { reports::WriteTextFile(path, rows_); }

void ReportRows::saveReport(const Program& p) const { reports::WriteReportFile(p, rows_); }

std::string ReportRows::fileBytes() const { return reports::TextFileBytes(rows_); }

std::vector<std::string> ReadTextLines(const std::string& path) {
  // A missing file, or one longer than any file of the program can be, gives no lines.
  try {
    return TextLinesOf(base::ReadWholeFile(path));
  } catch (const base::FileError&) {
    return {};
  }
}

std::vector<std::string> TextLinesOf(const std::string& raw) {
  std::vector<std::string> lines;
  ForEachTextLine(
      raw, [&lines](std::string_view line) { lines.push_back(base::Cp1252ToUtf8(std::string(line))); });
  return lines;
}

std::string CountField(int value, std::size_t w) {
  char digits[16];
  char* begin = digits + 1;
  char* const end = std::to_chars(begin, digits + sizeof digits, value).ptr;
  if (value >= 0) *--begin = ' ';  // Str's blank before a number that is not negative
  const auto n = static_cast<std::size_t>(end - begin);
  if (n >= w) return std::string(end - w, w);
  std::string field(w - n, ' ');
  field.append(begin, n);
  return field;
}

std::string ComputerDateText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[40];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
  return text;
}

}  // namespace postgame
