// Helpers of the box score's files: paths in the league folder for names that code or data give, and
// the report file written row by row.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"

struct Program;

namespace postgame {

using base::Ix;

// The path of `name` in the league folder. A name that is not one bare file name (a separator, a drive,
// "..") is refused with base::FileError, so that a name built from data never leaves the folder.
std::string LeagueFile(const Program& p, const std::string& name);
// The same path checked but not yet matched against the folder's names without regard to case (for a
// caller whose record file does that).
std::string LeagueFilePathOf(const Program& p, const std::string& name);

// A report file built row by row: each row ends in CR LF; a row that a Tab wrapped holds several.
class ReportRows {
 public:
  void row(const numtext::PrintLine& line) { row(line.str()); }
  void row(const std::string& text);
  void blank() { row(std::string()); }
  // Writes the rows to the file, replacing what it held, as Windows-1252 text.
  void save(const std::string& path) const;
  // Writes the rows as the league's report file "VLT.txt".
  void saveReport(const Program& p) const;
  // The bytes that save and saveReport write: each line of a row in Windows-1252, ending in CR LF.
  std::string fileBytes() const;

 private:
  std::vector<std::string> rows_;  // UTF-8; a row that a Tab wrapped holds '\n'
};

// Calls `line` with each line of a text file's bytes, without its ending (CR, LF or CR LF); a last line
// without an ending counts when it is not empty.
template <class Line>
void ForEachTextLine(std::string_view raw, Line line) {
  // A line ends at the nearer of the next CR and the next LF, each found with one search that is made
  // again only once the lines have passed it.
  const std::size_t size = raw.size();
  auto next = [raw, size](char c, std::size_t from) {
    const void* at = from < size ? std::memchr(raw.data() + from, c, size - from) : nullptr;
    return at ? static_cast<std::size_t>(static_cast<const char*>(at) - raw.data()) : size;
  };
  std::size_t cr = next('\r', 0), lf = next('\n', 0);
  std::size_t start = 0;
  for (std::size_t i = std::min(cr, lf); i < size; i = std::min(cr, lf)) {
    line(raw.substr(start, i - start));
    start = i + 1;
    if (i == cr && start < size && raw[start] == '\n') ++start;
    if (cr < start) cr = next('\r', start);
    if (lf < start) lf = next('\n', start);
  }
  if (start < size) line(raw.substr(start));
}

// The lines of a text file (Windows-1252, rows ending in CR LF or LF) as UTF-8; none when the file is
// missing or longer than a file of the program can be.
std::vector<std::string> ReadTextLines(const std::string& path);
// The same for the bytes of such a file.
std::vector<std::string> TextLinesOf(const std::string& bytes);

// numtext::RightField(numtext::Str(value), w): the count in its Str form (" 7", "-7") right-aligned in w
// columns, or its last w characters when longer; made in a small buffer, as the text is plain ASCII.
std::string CountField(int value, std::size_t w);

// The computer's date as "mm-dd-yyyy".
std::string ComputerDateText();

}  // namespace postgame
