// The team details import "Import Team Colors, Nicknames and Logos" as logic: every team of the open
// league whose name a team of another league shares takes that team's nickname, abbreviation, five
// colours and logo file name.
#pragma once

#include <string>

struct Program;

namespace ZqImportTeamColorsNicknamesLogos {

// " <league folder> ": CurrentLeagueLabel.
std::string CurrentLeagueCaption(const Program& p);

// "Import from <folder>": the question asked before the import.
std::string ImportQuestion(const std::string& folder);

// Imports from the team file of `folder` (any folder: one without a team file matches no team) into the
// open league, each named team loaded and saved again; returns the number of teams that matched.
int ImportTeamDetails(Program& p, const std::string& folder);

}  // namespace ZqImportTeamColorsNicknamesLogos
