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
// before line 2, each line without its trailing blanks, written as it stands but for "<" (as "&lt;");
// a line beginning with "." is left out.
std::vector<std::string> HtmlPageLines(const std::vector<std::string>& lines, int count);

// The loaded report as the text save writes it: each line without its trailing blanks.
std::vector<std::string> ReportTextLines(const Program& p);

// Where the save dialog's chosen path is written: `path` without trailing blanks in upper case, with
// ".TXT" (`extension` ".txt") or ".htm" (".htm") added unless its last four characters already are the
// extension.
std::string SavePath(const std::string& path, const std::string& extension);

}  // namespace reports

namespace ZQSTATREPORT {

// The file a save goes to, once the save dialog (ZqMakerSaveFile, shown with ExportExtension
// `extension`) was answered: its folder and name without trailing blanks, `extension` added unless
// there, found whatever the case of an existing file's name; "" when the dialog was cancelled (then
// nothing is written). DiskChoice becomes "OUTPUT"; `ask` tells whether the file exists with 20 bytes or
// more, so that the overwrite dialog (ZQDISKCHOICE) is shown before writing.
std::string ChosenSavePath(Program& p, const std::string& extension, bool& ask);

// "&Disk" and "&Html" after the dialogs: the loaded report as text, or its HTML page, written to `path`
// as DiskChoice says: replacing the file, after its old content and two empty lines, or not at all
// ("CANCEL"). A file that cannot be written is reported.
void SaveReportAsText(Program& p, const std::string& path);
void SaveReportAsHtml(Program& p, const std::string& path);

}  // namespace ZQSTATREPORT
