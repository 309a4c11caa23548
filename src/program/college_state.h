// The colleges list in memory: a player's full name, his debut seasons and his college code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CollegeState {
  // Room for entries 1..50,000 (the 16-bit count stops a load at 32,767 first).
  static constexpr int kCapacity = 50000;

  std::int16_t CollegeListCount = 0;  // entries read by the last load
  // Entries 1..CollegeListCount; index 0 is not used. The tables grow as loads need them and never
  // shrink, so an entry beyond the count keeps what an earlier load read into it.
  std::vector<std::string> CollegeListPlayers;  // full name: first name, one blank, last name
  std::vector<std::string> CollegeListDebuts;   // debut season, for players whose type is not "A"
  std::vector<std::string> CollegeListDebutsA;  // debut season as counted for players of type "A"
  std::vector<std::string> CollegeListCodes;    // college code, or "NULL" for none
};
