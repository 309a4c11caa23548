// The web site's standings: every division's teams in the order of their winning fractions, as the
// fixed-column text lines that the home page copies into its preformatted block.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZQCREATEWEBSITE {

// The standings lines of the teams in memory (p.league.Teams and TeamDivision as the team load left
// them): the league name's title, an empty line, then for every division that has a team an empty line,
// its heading and one line per team. Teams are in the order of an exchange sort on their fractions, which
// does not keep tied teams in team-number order; a team after a tied one with more wins stands a
// negative number of games behind.
std::vector<std::string> WebStandingsLines(const Program& p);

// BuildWebStandings: loads all teams, then each team in use into slot 1 (SlotIndex 1, CurrentTeam left
// at 721, slot 1 holding the last team in use), writes their standings as the report file and gives its
// lines; ReportType becomes "STANDINGS". base::FileError when the teams cannot be read or the report file
// cannot be written.
std::vector<std::string> BuildWebStandings(Program& p);

}  // namespace ZQCREATEWEBSITE
