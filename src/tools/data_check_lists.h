// The maker's data-check lists: the teams with a player lacking a height or a position, the players
// missing from the colleges list, and the debut players who need a college and a debut year. Each list
// goes to the league's report file and is shown as a "DATA" report; no league data changes.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZqMakersToolForm {

// The lines of each list, every team in use loaded into slot 1 in turn.
std::vector<std::string> TeamsMissingPositionsOrHeights(Program& p);
std::vector<std::string> PlayersMissingFromCollegeList(Program& p);
std::vector<std::string> DebutPlayersNeedingCollegeAndDebutYear(Program& p);

// The three buttons: the list written to the report file and shown; the debut list also tells its count.
void PelanMissingPositionsOrHeightsCommand_Click(Program& p);
void Command3_Click(Program& p);
void CreateListOfPlayersThatNeedDebutYearAndCollegeCommand_Click(Program& p);

}  // namespace ZqMakersToolForm
