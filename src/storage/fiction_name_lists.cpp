#include "storage/fiction_name_lists.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/delimited_text.h"
#include "program/program.h"
#include "storage/list_file.h"
#include "storage/random_number.h"

namespace ZqFictionTools {
namespace {

constexpr std::size_t kCityCapacity = 1000;
constexpr std::size_t kCollegesKept = 10000;
constexpr std::size_t kLastNameCapacity = 30000;
constexpr std::size_t kFirstNameCapacity = 20000;

// The whole list file of the program folder, created empty when it is missing; empty when it cannot be
// read, which the first load of the run tells the user.
std::string ReadListFile(Program& p, const char* name) {
  std::set<std::string>& reported = p.fiction.UnreadableListsReported;
  std::optional<std::string> bytes = storage::ReadProgramListFile(p, name, !reported.contains(name));
  if (!bytes) reported.insert(name);
  return bytes.value_or("");
}

// Fills list entries 1.. from the fields of the file, keeping at most `limit` of them.
void ReadFields(const std::string& text, std::size_t limit, std::vector<std::string>& list,
                std::int16_t& count) {
  list.assign(1, "");
  base::DelimitedReader reader(text, false);
  std::string field;
  while (list.size() <= limit && reader.next(field)) list.push_back(field);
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
    base::DelimitedReader reader(ReadListFile(p, "VLT-Fiction-Last.txt"), false);
    f.FictionLastNames.assign(1, "");
    while (!reader.atEnd() && f.FictionLastNames.size() <= kLastNameCapacity) {
      std::string name = reader.nextLine();
      if (name.compare(0, 3, "Mcc") == 0) name[2] = 'C';
      f.FictionLastNames.push_back(std::move(name));
    }
    f.FictionLastNameCount = static_cast<std::int16_t>(f.FictionLastNames.size() - 1);
  }

  // First names: once the list is full, each further name replaces an entry from a randomly drawn
  // place onward, so that a long file is sampled over its whole length. The count stays at the
  // capacity: every entry holds a name.
  {
    base::DelimitedReader reader(ReadListFile(p, "VLT-Fiction-First.txt"), false);
    f.FictionFirstNames.assign(1, "");
    std::size_t writeAt = kFirstNameCapacity;  // the entry written last once the list is full
    std::string name;
    while (reader.next(name)) {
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
