// The maker's "College Era Data Import": the college league averages of the era table from two
// comma-separated files of the maker's folder, the seasons they leave out completed from the nearest
// season they give, then the era file saved.
#pragma once

struct Program;

namespace ZqMakersToolForm {

inline constexpr const char* kCollegeEraShootingFile = "CollegeEraDataA.csv";
inline constexpr const char* kCollegeEraOtherFile = "CollegeEraDataB.csv";

// The whole run: loads the era table, reads both files (a file that cannot be read, a row whose season
// lies outside the era table, or a 1992 season without the shooting figures the early seasons are
// scaled from refuses the import: the user is told and the era file is not written), stores their rows,
// completes 1946, 1947..1991 and 2013..2050, saves the era table and tells "Done Importing Era Data!".
// Returns whether it saved.
bool CollegeEraDataImportCommand_Click(Program& p);

}  // namespace ZqMakersToolForm
