// The maker's "Import RPM From ESPN": every player's two base defence ratings, the man rating from a
// real plus-minus table of the program folder, the inside rating from his blocked shots against the
// era's and his height, and the man and inside defence derived from them. Players of a team whom the
// table does not name are listed in "RPM-Missing-Or-Look-At.txt" in the program folder.
#pragma once

#include <string>

struct PlayerRecord;
struct Program;

namespace ZqMakersToolForm {

inline constexpr const char* kRpmMissingFileName = "RPM-Missing-Or-Look-At.txt";

// "RPM-<season year of team 1>.csv".
std::string RpmFileName(const Program& p);

// The man base rating of a table value, after the minutes and force corrections: 1..10.
int RpmManRating(double value, const PlayerRecord& r);
// The inside base rating from blocked shots per minute against `eraBlocks` (the era's blocked shots per
// team game; 0 when unknown) and the height: 1..10.
int RpmInsideRating(const PlayerRecord& r, double eraBlocks);

// The whole run: asks "Import RPM?"; reads the table (one that cannot be read or holds more than 700
// rows stops it with nothing written); rates every player the table names, writes every record back
// and the list of players not found under the league journal, and tells the number of rows. Returns
// that number, -1 when stopped.
int ImportRPMCommand_Click(Program& p);

}  // namespace ZqMakersToolForm
