// The report file "VLT.txt" of the league folder: every text report is written there and then shown.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace base {
class RollbackJournal;
}

namespace reports {

inline constexpr const char* kReportFileName = "VLT.txt";
// The most lines of a report that are read back; the rest of a longer report file is not read.
inline constexpr int kReportLineCap = 10000;
// The most lines the report viewer holds.
inline constexpr int kViewerLineCap = 5000;

// Path of the report file in the open league's folder.
std::string ReportFilePath(const Program& p);

// Replaces the report file with `lines` (UTF-8 here; Windows-1252 with CR LF line ends on disk). A line
// holding '\n' (a tab that wrapped) is written as the lines it holds. base::FileError when it fails;
// the old file then stays as it was.
void WriteReportFile(const Program& p, const std::vector<std::string>& lines);

// Reads the report file into ReportLines (line n at index n) and ReportLineCount: at most `cap` lines,
// each followed by `padding` blanks. A missing report file reads as no lines.
void LoadReportLines(Program& p, int cap, int padding);

// Replaces the text file at `path` with `lines` the same way (Windows-1252, CR LF, rebuilt beside the
// old file and renamed; under `journal` when one is given).
// The bytes of report text lines as a report file holds them: Windows-1252, each line (and each line
// break inside one) ended by CR LF.
std::string TextFileBytes(const std::vector<std::string>& lines);
void WriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                   base::RollbackJournal* journal = nullptr);
// Replaces the file at `path` with `bytes` the same way.
void WriteFileBytes(const std::string& path, const std::string& bytes,
                    base::RollbackJournal* journal = nullptr);

}  // namespace reports
