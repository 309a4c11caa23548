// The biography import "Player Bio Import" as logic: a comma-separated file of the league folder gives
// every player of the league's player file whose name matches a line his uniform number, position,
// height, weight, first season and college (PRO layout), or only counts the matches (COLLEGE layout).
#pragma once

#include <string>

struct Program;

namespace ZqImportPlayerBioData {

inline constexpr int kProLayout = 1;      // "No.,Player,Pos,Ht,Wt,Birth Date,,Exp,College": 9 items
inline constexpr int kCollegeLayout = 2;  // "Player,#,Class,Pos,Height,Weight,...": 10 items
inline constexpr int kMaxBioRecords = 2000;

// Imports file `fileName` of the league folder in `layout`; writes the matched players back to the player
// file (under the league journal) and shows "Done <n> Matches!". A file of more than 2000 records is
// refused, nothing written. The league-wide player table then holds every record of the player file.
// Returns the match count, or -1 when refused.
int ImportBio(Program& p, int layout, const std::string& fileName);

}  // namespace ZqImportPlayerBioData
