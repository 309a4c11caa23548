// The team details import "Import Team Colors, Nicknames and Logos" as logic: every team of the open
// league whose name a team of another league (inside the seasons folder) shares takes that team's
// nickname, abbreviation, five colours and logo file name.
#pragma once

#include <string>

struct Program;

namespace ZqImportTeamColorsNicknamesLogos {

// " <league folder> ": CurrentLeagueLabel.
std::string CurrentLeagueCaption(const Program& p);

// "Import from <folder>": the question asked before the import.
std::string ImportQuestion(const std::string& folder);

// Imports from `folder` into the open league, each named team loaded and saved again; returns the number
// of teams that matched. A folder that is not a league's in the seasons folder is refused (no team is
// touched, -1); the open league's own folder is taken like any other. A logo name that is not a bare
// file name is not copied.
int ImportTeamDetails(Program& p, const std::string& folder);

// The message that ends an import in which `matched` teams matched.
std::string ImportedMessage(int matched);

}  // namespace ZqImportTeamColorsNicknamesLogos
