#include "storage/report_output/report_file.h"

#include "base/cp1252.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"

namespace reports {

std::string ReportFilePath(const Program& p) {
  return base::JoinPath(p.folders.LeagueFolder, kReportFileName);
}

void WriteReportFile(const Program& p, const std::vector<std::string>& lines) {
  // Inside a procedure that holds the league journal (a game's booking), the report is part of it and
  // is made durable by its commit.
  WriteTextFile(ReportFilePath(p), lines, p.journal.OpenJournal);
}

void LoadReportLines(Program& p, int cap, int padding) {
  std::vector<std::string>& lines = p.reports.ReportLines;
  lines.assign(1, std::string());
  std::string bytes;
  try {
    bytes = base::ReadWholeFile(ReportFilePath(p));
  } catch (const base::FileError&) {
    bytes.clear();
  }
  std::size_t start = 0;
  while (start < bytes.size() && static_cast<int>(lines.size()) <= cap) {
    std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
    if (end == std::string::npos) end = bytes.size();
    if (end > start && bytes[end - 1] == '\r') --end;
    lines.push_back(base::Cp1252ToUtf8(std::string_view(bytes).substr(start, end - start)) +
                    std::string(static_cast<std::size_t>(padding), ' '));
    start = next;
  }
  p.reports.ReportLineCount = static_cast<int>(lines.size()) - 1;
}

std::string TextFileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = line.find('\n', start);
      bytes += base::Utf8ToCp1252(std::string_view(line).substr(start, end - start));
      bytes += "\r\n";
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  return bytes;
}

void WriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                   base::RollbackJournal* journal) {
  WriteFileBytes(path, TextFileBytes(lines), journal);
}

void WriteFileBytes(const std::string& path, const std::string& bytes, base::RollbackJournal* journal) {
  // The whole text as one record of its own length: the file is rebuilt beside the old one and renamed.
  base::RewriteRecordFile(
      path, bytes.empty() ? 1 : bytes.size(), false,
      [&bytes](base::RecordFile& file) {
        if (!bytes.empty()) file.write(1, bytes.data(), bytes.size());
      },
      journal);
}

}  // namespace reports
