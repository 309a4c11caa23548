#include "storage/report_output/report_html.h"

#include <cctype>

#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/report_output/file_choice.h"
#include "storage/report_output/report_file.h"

namespace reports {

namespace {

std::string RTrim(const std::string& s) {
  const std::size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Writes `lines` to `path` as DiskChoice says: replacing it, or after its old content and two empty
// lines. A file that cannot be written is reported.
void WriteSave(Program& p, const std::string& path, const std::vector<std::string>& lines) {
  try {
    if (p.exportFile.ExportWriteMode == WriteModeChoice::Output) {
      WriteTextFile(path, lines);
    } else if (p.exportFile.ExportWriteMode == WriteModeChoice::Append) {
      WriteFileBytes(path, base::ReadWholeFile(path) + "\r\n\r\n" + TextFileBytes(lines));
    }
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what());
  }
}

}  // namespace

std::string HtmlEscaped(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

namespace {

// Kept (d): a "<" in a name from a league file would open mark-up or script in the browser; it alone
// is written as "&lt;".
std::string WithoutMarkup(const std::string& line) {
  std::string out;
  out.reserve(line.size());
  for (char c : line) {
    if (c == '<')
      out += "&lt;";
    else
      out += c;
  }
  return out;
}

}  // namespace

std::vector<std::string> HtmlPageLines(const std::vector<std::string>& lines, int count) {
  std::vector<std::string> page = {"<HTML>", "<BASEFONT FACE=COURIER NEW>", "<BODY>", "<PRE>"};
  const int n = std::min<int>(count, static_cast<int>(lines.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    if (i == 2) page.emplace_back("<HR>");
    if (!lines[i].starts_with(".")) page.push_back(WithoutMarkup(RTrim(lines[i])));
  }
  page.insert(page.end(), {"</PRE>", "</BODY>", "</HTML>"});
  return page;
}

std::vector<std::string> ReportTextLines(const Program& p) {
  std::vector<std::string> out;
  const std::vector<std::string>& lines = p.reports.ReportLines;
  const int n = std::min<int>(p.reports.ReportLineCount, static_cast<int>(lines.size()) - 1);
  for (int i = 1; i <= n; ++i) out.push_back(RTrim(lines[i]));
  return out;
}

std::string SavePath(const std::string& path, const std::string& extension) {
  std::string out = Upper(RTrim(path));
  // The text save adds its extension in upper case, the HTML save in lower case.
  const std::string added = Upper(extension) == ".HTM" ? ".htm" : Upper(extension);
  if (out.size() < 4 || out.substr(out.size() - 4) != Upper(extension)) out += added;
  return out;
}

}  // namespace reports

namespace ZQSTATREPORT {

std::string ChosenSavePath(Program& p, const std::string& extension, bool& ask) {
  ask = false;
  const std::string chosen = ZqMakerSaveFile::ChosenPath(p);
  if (chosen.empty()) return {};
  // The folders as they exist and an existing file whatever the case of its name; a new file takes the
  // name in upper case.
  const std::string path = base::ResolveCase(reports::SavePath(chosen, extension));
  p.exportFile.ExportWriteMode = WriteModeChoice::Output;
  ask = ZQDISKCHOICE::MustAsk(path);
  return path;
}

void SaveReportAsText(Program& p, const std::string& path) {
  reports::WriteSave(p, path, reports::ReportTextLines(p));
}

void SaveReportAsHtml(Program& p, const std::string& path) {
  reports::WriteSave(p, path, reports::HtmlPageLines(p.reports.ReportLines, p.reports.ReportLineCount));
}

}  // namespace ZQSTATREPORT
