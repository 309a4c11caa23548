// The fictional name lists: cities, colleges, last and first names, read once per run from the program
// folder. Each list holds entry 0 (never used) and then entries 1..count in file order.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct FictionState {
  std::vector<std::string> FictionCities{""};
  std::int16_t FictionCityCount = 0;  // above 100 marks the lists as loaded
  std::vector<std::string> FictionColleges{""};
  std::int16_t FictionCollegeCount = 0;
  std::vector<std::string> FictionLastNames{""};
  std::int16_t FictionLastNameCount = 0;
  std::vector<std::string> FictionFirstNames{""};
  std::int16_t FictionFirstNameCount = 0;
  // Lists found unreadable and reported: the frequent reloads do not tell the user again.
  std::set<std::string> UnreadableListsReported;
};
