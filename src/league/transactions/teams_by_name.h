// The league's teams in use in the order of a team list sorted by name, as the transaction windows
// list them.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZqTransactions {

// The team numbers 1..720 in use (TeamListOrder), sorted by the stored 20-character name in
// character-code order with the exchange sort the lists use: for i, for j = i on, entries i and j
// swap when the name at i sorts after the name at j.
std::vector<int> TeamsByName(const Program& p);

// The team's name without trailing blanks, as a list row shows it.
std::string ListName(const Program& p, int team);

}  // namespace ZqTransactions
