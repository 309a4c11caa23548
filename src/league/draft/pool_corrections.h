// Fixed corrections of single players' data that the draft pool applies to every record it reads: the
// keys name the players, the rows' conditions and values are the pool's own. The built-in keys are
// empty (a row with an empty key is not used): the program ships no corrections of real players' data.
#pragma once

#include <array>
#include <string>
#include <utility>

struct PlayerRecord;

namespace ZQDRAFTFORM {

struct PoolCorrectionKeys {
  // Rows 1..6: a full name ("First Last", trimmed names joined by one blank).
  std::array<std::string, 7> fullName;  // [1]..[6]; [0] unused
  // Row 7: a trimmed first name, and the first name and college it is given.
  std::string firstName, newFirstName, newCollege;
  // Rows 8..11: a trimmed first name and last name.
  std::array<std::pair<std::string, std::string>, 12> firstAndLast;  // [8]..[11]
};

const PoolCorrectionKeys& BuiltInPoolCorrections();

// Applies rows 1..11 in order: 1 real inside 6 (2019); 2, 3 man defence 5 and inside defence 3 (2019);
// 4 real inside 5 when below 30 (2019); 5 real FGA 683 when FGM is 375 (2018); 6 defensive rebounding 11,
// 12 with 50 games (2018); 7 the first name and college; 8 offence 30 when 0 (2001); 9 defensive
// rebounding 10 when 0 (2011); 10 offence 45 and 11 offence 52 when 0.
void ApplyPoolCorrections(PlayerRecord& player, const PoolCorrectionKeys& keys);

}  // namespace ZQDRAFTFORM
