// The maker's uniform numbers and colleges import for a new season: from the season's information file
// of the program folder, else from the player of the same name in the previous season's league, else in
// the season's projection league (both in the seasons folder, only read).
#pragma once

#include <string>

struct Program;

namespace ZqMakersToolForm {

inline constexpr int kNumbersSeason = 2018;  // the season the tool prepares

// A college name of the information file in the program's short form ("University of Kansas" ->
// "Kansas", "Lakeside Universit" -> "Lakeside").
std::string CleanCollege(const std::string& text);

// The whole run; rows of the file that match no player are passed over. Writes the player file under the
// league journal and tells "DONE! <rows>"; returns the rows read, -1 when the file cannot be read or holds
// more than 3000 rows (nothing written).
int ImportNumbersCommand_Click(Program& p);

}  // namespace ZqMakersToolForm
