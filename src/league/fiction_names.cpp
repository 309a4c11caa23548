#include "league/fiction_names.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "base/paths.h"
#include "program/program.h"
#include "storage/random_number.h"

namespace ZqFictionTools {
namespace {

constexpr std::size_t kCityCapacity = 1000;
constexpr std::size_t kCollegesKept = 10000;
constexpr std::size_t kLastNameCapacity = 30000;
constexpr std::size_t kFirstNameCapacity = 20000;

// The whole file as bytes; a missing file is created empty first (a failure to create it only leaves
// the list empty).
std::string ReadListFile(const Program& p, const char* name) {
  std::string path = base::ResolveCase(base::JoinPath(p.folders.ProgramFolder, name));
  if (!base::PathExists(path)) {
    std::ofstream create(path, std::ios::binary | std::ios::app);
  }
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Consumes one line end (CR LF, CR or LF) at pos.
void SkipLineEnd(const std::string& s, std::size_t& pos) {
  if (pos < s.size() && s[pos] == '\r') ++pos;
  if (pos < s.size() && s[pos] == '\n') ++pos;
}

// Reads the next comma-separated field: blanks before it are skipped; a field in double quotes is
// taken without the quotes and may hold commas; a comma or a line end ends it and is consumed.
std::string NextField(const std::string& s, std::size_t& pos) {
  while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
  std::string field;
  if (pos < s.size() && s[pos] == '"') {
    ++pos;
    while (pos < s.size() && s[pos] != '"' && !IsLineEnd(s[pos])) field.push_back(s[pos++]);
    if (pos < s.size() && s[pos] == '"') ++pos;
    // Anything between the closing quote and the delimiter is dropped.
    while (pos < s.size() && s[pos] != ',' && !IsLineEnd(s[pos])) ++pos;
  } else {
    while (pos < s.size() && s[pos] != ',' && !IsLineEnd(s[pos])) field.push_back(s[pos++]);
  }
  if (pos < s.size() && s[pos] == ',') {
    ++pos;
  } else {
    SkipLineEnd(s, pos);
  }
  return base::Cp1252ToUtf8(field);
}

// Reads the next whole line, without its line end and its leading and trailing blanks.
std::string NextLine(const std::string& s, std::size_t& pos) {
  std::size_t start = pos;
  while (pos < s.size() && !IsLineEnd(s[pos])) ++pos;
  std::string line = s.substr(start, pos - start);
  SkipLineEnd(s, pos);
  std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  std::size_t last = line.find_last_not_of(" \t");
  return base::Cp1252ToUtf8(line.substr(first, last - first + 1));
}

// Fills list entries 1.. from the fields of the file, keeping at most `limit` of them.
void ReadFields(const std::string& text, std::size_t limit, std::vector<std::string>& list,
                std::int16_t& count) {
  list.assign(1, "");
  std::size_t pos = 0;
  while (pos < text.size() && list.size() <= limit) list.push_back(NextField(text, pos));
  count = static_cast<std::int16_t>(list.size() - 1);
}

}  // namespace

void LoadFictionNameLists(Program& p) {
  FictionState& f = p.fiction;
  if (f.FictionCityCount > 100) return;

  // Cities and colleges: the fields past the capacity are ignored.
  ReadFields(ReadListFile(p, "VLT-Fiction-City.txt"), kCityCapacity, f.FictionCities, f.FictionCityCount);
  ReadFields(ReadListFile(p, "VLT-Fiction-College.txt"), kCollegesKept, f.FictionColleges,
             f.FictionCollegeCount);

  // Last names, one a line; lines past the capacity are ignored.
  {
    std::string text = ReadListFile(p, "VLT-Fiction-Last.txt");
    f.FictionLastNames.assign(1, "");
    std::size_t pos = 0;
    while (pos < text.size() && f.FictionLastNames.size() <= kLastNameCapacity) {
      std::string name = NextLine(text, pos);
      if (name.compare(0, 3, "Mcc") == 0) name[2] = 'C';
      f.FictionLastNames.push_back(std::move(name));
    }
    f.FictionLastNameCount = static_cast<std::int16_t>(f.FictionLastNames.size() - 1);
  }

  // First names: once the list is full, each further name replaces an entry from a randomly drawn
  // place onward, so that a long file is sampled over its whole length. The count stays at the
  // capacity: every entry holds a name.
  {
    std::string text = ReadListFile(p, "VLT-Fiction-First.txt");
    f.FictionFirstNames.assign(1, "");
    std::size_t pos = 0;
    std::size_t writeAt = kFirstNameCapacity;  // the entry written last once the list is full
    while (pos < text.size()) {
      std::string name = NextField(text, pos);
      if (f.FictionFirstNames.size() <= kFirstNameCapacity) {
        f.FictionFirstNames.push_back(std::move(name));
        continue;
      }
      if (writeAt >= kFirstNameCapacity) {
        float drawn = ZQLOAD::RandomNumber(p, static_cast<std::int16_t>(kFirstNameCapacity));
        writeAt = drawn < 1                    ? 1
                  : drawn > kFirstNameCapacity ? kFirstNameCapacity
                                               : static_cast<std::size_t>(drawn);
      } else {
        ++writeAt;
      }
      f.FictionFirstNames[writeAt] = std::move(name);
    }
    f.FictionFirstNameCount = static_cast<std::int16_t>(f.FictionFirstNames.size() - 1);
  }
}

}  // namespace ZqFictionTools
