#include "storage/report_output/csv_file.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/report_output/file_choice.h"
#include "storage/report_output/report_file.h"

namespace ZqCsv {
namespace {

// A plain decimal number: an optional sign, digits with at most one point (at least one digit), and an
// optional exponent.
std::optional<double> PlainNumber(const std::string& text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  int digits = 0;
  bool point = false;
  for (; i < n; ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    if (std::isdigit(ch) != 0) {
      ++digits;
    } else if (ch == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t first = j;
    while (j < n && std::isdigit(static_cast<unsigned char>(text[j])) != 0) ++j;
    if (j == first) return std::nullopt;
    i = j;
  }
  if (i != n) return std::nullopt;
  return std::strtod(text.c_str(), nullptr);
}

// An amount as a money column holds it: a plain number once a dollar sign, blanks and thousands
// separators are taken out.
std::optional<double> Amount(const std::string& text) {
  std::string bare;
  for (const char ch : text) {
    if (ch != '$' && ch != ',' && ch != ' ') bare += ch;
  }
  return PlainNumber(bare);
}

bool MoneyHeading(const std::string& heading) {
  std::string bare;
  for (const char ch : heading) {
    if (ch != ' ') bare += ch;
  }
  const std::string upper = numtext::UCase(bare);
  return upper.rfind("VAL", 0) == 0 || upper.rfind("SAL", 0) == 0;
}

}  // namespace

// A cell is written trimmed and bare: commas and quotes inside it are written as they are.
std::string CsvField(const std::string& text) {
  std::string field = numtext::Trim(text);
  // Kept (d): a cell from a league file that starts like a formula would run in a spreadsheet; it gets a
  // leading apostrophe.
  if (!field.empty()) {
    const char first = field.front();
    const bool formulaStart =
        first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' || first == '\r';
    if (formulaStart && !PlainNumber(field)) field.insert(0, 1, '\'');
  }
  return field;
}

std::vector<std::string> CsvLines(const CsvGrid& grid) {
  std::vector<std::string> lines;
  const std::vector<std::string> none;
  const std::vector<std::string>& headings = grid.cells.empty() ? none : grid.cells.front();
  const std::size_t columns = grid.widths.size();
  for (std::size_t r = 0; r < grid.cells.size(); ++r) {
    const std::vector<std::string>& row = grid.cells[r];
    std::string line;
    for (std::size_t c = 0; c < columns; ++c) {
      if (grid.widths[c] <= 0) continue;
      std::string cell = c < row.size() ? row[c] : "";
      if (r > 0 && c < headings.size() && MoneyHeading(headings[c])) {
        if (const std::optional<double> amount = Amount(cell)) cell = numtext::Format(*amount, "########0");
      }
      line += CsvField(cell);
      if (c + 1 < columns) line += ',';
      // The heading line gets an empty field for each of its first five columns whose row 1 cell holds
      // a comma, as that cell makes one field more in its line.
      if (r == 0 && c <= 4 && grid.cells.size() > 1 && c < grid.cells[1].size() &&
          grid.cells[1][c].find(',') != std::string::npos)
        line += ',';
    }
    lines.push_back(line);
  }
  return lines;
}

std::string CsvBytes(const CsvGrid& grid) {
  std::string bytes;
  for (const std::string& line : CsvLines(grid)) {
    bytes += base::Utf8ToCp1252(line);
    bytes += "\r\n";
  }
  return bytes;
}

void Activate(Program& p) { p.exportFile.ExportExtension = ".csv"; }

std::vector<std::string> ListFiles(const std::string& folder) {
  return ::ZqMakerSaveFile::ListFiles(folder, ".csv");
}

void WriteCsvFile(const std::string& path, const CsvGrid& grid) {
  reports::WriteFileBytes(path, CsvBytes(grid));
}

bool SaveCommand_Click(Program& p, const std::string& folder, const std::string& typedName,
                       const CsvGrid& grid) {
  const std::string name = numtext::Trim(typedName);
  p.exportFile.ExportFolder = folder;
  p.exportFile.ExportFileName = name + ".csv";
  if (name.empty()) {
    const char* text = "Please select a valid file name!";
    p.prompts->Message(text, text);
    return false;
  }
  const std::string path = base::ResolveCase(base::JoinPath(folder, p.exportFile.ExportFileName));
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > 0) {
    const std::string question = path + " Already Exists. Overwrite?";
    if (!p.prompts->AskYesNo(question, question)) return false;
  }
  try {
    WriteCsvFile(path, grid);
  } catch (const base::FileError& e) {
    const std::string text = std::string("The file could not be written: ") + e.what();
    p.prompts->Message(text, text);
    return false;
  }
  return true;
}

}  // namespace ZqCsv
