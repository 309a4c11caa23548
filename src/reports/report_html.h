// The HTML page of a report and the text save of the report viewer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Program;

namespace reports {

// The character set the report files and pages are written in.
inline constexpr const char* kReportCharset = "windows-1252";

// `s` with &, <, >, and both quotes written as HTML entities.
std::string HtmlEscaped(std::string_view s);

// The HTML page of report lines 1..count of `lines` (line n at index n): the frame, line 1, a rule
// before line 2, each line without its trailing blanks and with &, <, > and quotes escaped; a line
// beginning with "." is left out.
std::vector<std::string> HtmlPageLines(const std::vector<std::string>& lines, int count);

// The loaded report as the text save writes it: each line without its trailing blanks.
std::vector<std::string> ReportTextLines(const Program& p);

// Where the save dialog's chosen path is written: `path` without trailing blanks, with `extension`
// (".txt", ".htm") added unless its last four characters already are the extension in any case. The
// case the user typed is kept.
std::string SavePath(const std::string& path, const std::string& extension);

}  // namespace reports

namespace ZQSTATREPORT {

// "&Disk": asks for a file name and saves the loaded report as text. An existing file of 20 bytes or
// more is first offered for overwriting or appending (the reply is DiskChoice); appending puts two
// empty lines before the report.
void SaveReportAsText(Program& p);

// "&Html": asks for a file name and writes the loaded report's HTML page there, with the same question
// for an existing file; nothing is written when either is cancelled.
void HTMLREPORTMENU_Click(Program& p);

}  // namespace ZQSTATREPORT
