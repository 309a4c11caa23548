// The second table of built-in corrections of real players' data: ratings, real-season statistics,
// positions, an age and the written form of names of particular players of particular seasons. The
// entries are product data; the product ships none, and the applying code takes the table as an
// argument so that it can be tried on a table of one's own.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct PlayerRecord;

namespace ZQLOADTEAM {

// The player fields a row may test or set. The three names can only be set; the real-season games can
// only be tested. "Real" fields are the real-season line of the overall statistics.
enum class SecondCorrectionField {
  FirstName,
  LastName,
  ShortName,
  RealGames,
  RealMinutes,
  RealThreesMade,
  RealFreeThrowsAttempted,
  RealFreeThrowsMade,
  RealRebounds,
  RealSteals,
  Age,
  SecondaryPosition,
  SpotPosition,
  PassingRating,
  OffenseRating,
  InsideRating,
  OutsideRating,
  FastbreakRating,
  RealInsidePct,
  DefReboundRating,
  ManDefense,
  InsideDefense,
};

// How a row names its player. Names are taken without leading and trailing blanks and compared exactly.
enum class SecondCorrectionKey {
  FullName,       // Name = "first last", one blank between
  JoinedName,     // Name = "firstlast", no blank
  ShortName,      // Name = the short name alone
  SplitName,      // FirstName and LastName, each against its own field
  NameFragments,  // FirstName = the last three characters of the first name, LastName = the first five
                  // characters of the last name as stored (leading blanks included)
};

enum class SecondCorrectionSeason { Any, Equal, AtLeast, Below };  // a test of the base year

// A test of a field's value at the moment it is made, on the stored width (bytes unsigned, integers
// signed). A test of a name never holds.
struct SecondCorrectionGuard {
  enum class Test { LessThan, Equal, GreaterThan };
  SecondCorrectionField Field = SecondCorrectionField::PassingRating;
  Test Comparison = Test::Equal;
  std::int32_t Value = 0;
};

struct SecondCorrectionAssignment {
  SecondCorrectionField Field = SecondCorrectionField::PassingRating;
  std::int32_t Value = 0;                      // numbers: kept within the field's range when stored
  std::string Text;                            // names: stored left-aligned, cut or padded to 15 characters
  std::optional<SecondCorrectionGuard> Guard;  // applied only when it holds
};

struct SecondCorrectionRow {
  SecondCorrectionKey Key = SecondCorrectionKey::FullName;
  std::string Name;
  std::string FirstName;
  std::string LastName;
  SecondCorrectionSeason Season = SecondCorrectionSeason::Any;
  std::int16_t Year = 0;
  std::optional<SecondCorrectionGuard> Guard;
  std::vector<SecondCorrectionAssignment> Assignments;  // applied in order
};

// The product's table: none of its entries are shipped.
std::span<const SecondCorrectionRow> BuiltInSecondCorrectionTable();

// Tests every row in order against the player as the earlier rows left him, and applies the
// assignments of each row that matches.
void ApplySecondCorrectionTable(PlayerRecord& r, std::span<const SecondCorrectionRow> rows);

}  // namespace ZQLOADTEAM
