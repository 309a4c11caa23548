#include "reports/report_file.h"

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
  const std::string bytes = TextFileBytes(lines);
  // The whole text as one record of its own length: the file is rebuilt beside the old one and renamed.
  base::RewriteRecordFile(
      path, bytes.empty() ? 1 : bytes.size(), false,
      [&bytes](base::RecordFile& file) {
        if (!bytes.empty()) file.write(1, bytes.data(), bytes.size());
      },
      journal);
}

}  // namespace reports
