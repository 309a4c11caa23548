#include "storage/college_list.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/delimited_text.h"
#include "base/numtext.h"
#include "program/program.h"
#include "storage/college_codes.h"
#include "storage/list_file.h"
#include "storage/records/player_record.h"

namespace ZQLOAD {

namespace {

// Players whose records hold another form of the name than the list. Product data: the entries name
// real people, so the table ships empty.
constexpr std::array<CollegeNameAlias, 0> kNameAliases{};

// The most entries a load keeps: the 16-bit count stops before the room in the tables runs out.
constexpr int kMaxEntries = std::numeric_limits<std::int16_t>::max() < CollegeState::kCapacity
                                ? std::numeric_limits<std::int16_t>::max()
                                : CollegeState::kCapacity;

void MakeRoom(CollegeState& list, std::size_t entry) {
  if (list.CollegeListPlayers.size() > entry) return;
  list.CollegeListPlayers.resize(entry + 1);
  list.CollegeListDebuts.resize(entry + 1);
  list.CollegeListDebutsA.resize(entry + 1);
  list.CollegeListCodes.resize(entry + 1);
}

// Entries that every table holds: the count, unless the tables are shorter.
int UsableEntries(const CollegeState& list) {
  std::size_t rows = std::min({list.CollegeListPlayers.size(), list.CollegeListDebuts.size(),
                               list.CollegeListDebutsA.size(), list.CollegeListCodes.size()});
  int available = rows == 0 ? 0 : static_cast<int>(rows - 1);
  return std::min<int>(list.CollegeListCount, available);
}

}  // namespace

void LoadCollegeList(Program& p) {
  CollegeState& list = p.colleges;
  list.CollegeListCount = 0;
  // A list that cannot be read ends the loading quietly, with no entries.
  base::DelimitedReader reader(
      storage::ReadProgramListFile(p, kCollegeListFileName, /*tellUser=*/false).value_or(""));
  while (!reader.atEnd() && list.CollegeListCount < kMaxEntries) {
    ++list.CollegeListCount;
    auto entry = static_cast<std::size_t>(list.CollegeListCount);
    MakeRoom(list, entry);
    if (!reader.next(list.CollegeListPlayers[entry])) return;
    if (!reader.next(list.CollegeListDebuts[entry])) return;
    if (!reader.next(list.CollegeListDebutsA[entry])) return;
    if (!reader.next(list.CollegeListCodes[entry])) return;
  }
}

void AssignPlayerCollege(const CollegeState& list, std::span<const CollegeNameAlias> aliases,
                         PlayerRecord& player) {
  std::string key = numtext::UCase(player.FirstName.trimmed() + " " + player.LastName.trimmed());
  for (const CollegeNameAlias& alias : aliases) {
    if (key == alias.from) key = std::string(alias.to);
  }

  const bool typeA = player.PlayerType.str() == "A";
  const int base = player.BaseYear;
  const int age = player.Age;
  std::string college;
  double debut = 0.0;
  const int entries = UsableEntries(list);
  for (int j = 1; j <= entries; ++j) {
    auto e = static_cast<std::size_t>(j);
    if (numtext::UCase(list.CollegeListPlayers[e]) != key) continue;
    debut = numtext::Val(numtext::Left(typeA ? list.CollegeListDebutsA[e] : list.CollegeListDebuts[e], 4));
    // He must have been at least 16 in his debut season; otherwise a later entry of the name may fit.
    if (debut >= 1940 && debut <= 2100 && debut <= base && debut + age - 16 >= base) {
      college = list.CollegeListCodes[e];
      player.DebutYear = numtext::ToInt16(debut);
      break;
    }
  }

  if (college == "NULL") college.clear();
  if (!college.empty()) {
    std::string_view name = CollegeNameForCode(college);
    if (!name.empty()) college = std::string(name);
  }
  // A young player without a fitting entry is taken to be in his first season.
  if (debut == 0.0 && base > 1940 && base < 2050 && age >= 17 && age <= 24)
    player.DebutYear = player.BaseYear;
  if (numtext::CharCount(numtext::Trim(college)) >= 3) player.College.set(college);
}

void AssignPlayerCollege(Program& p, TeamSlot slot, int place) {
  if (!slot.InRange() || place < 0 || place >= TeamSlots::kPlacesPerSlot) return;
  AssignPlayerCollege(p.colleges, kNameAliases, p.teamSlots.Player(slot, place));
}

}  // namespace ZQLOAD
