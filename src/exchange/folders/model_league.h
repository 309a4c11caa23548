// The model league: a new league folder with the teams and rules of a team league and the players
// of a source league, each source player joining the team on whose roster in the team league a player of the
// same name stood, the others free agents.
#pragma once

#include <string>

struct Program;

namespace ZQMODEL {

// The three folders as the window's text boxes hold them.
struct ModelFolders {
  std::string teamLeague;  // "Original League Folder": its teams and rules
  std::string source;      // "Use New Data From": its players
  std::string target;      // "New League Folder"
};

// The most source players a model takes.
inline constexpr int kMaxSourcePlayers = 5000;

// The number of players in a player file of `length` bytes: its whole records, a trailing part of
// three quarters of a record or more counted as one.
int SourcePlayerCount(unsigned long long length);

// The key that matches a player to another: first and last name, each trimmed, joined.
std::string NameKey(const std::string& firstName, const std::string& lastName);

// "&Begin Model". Checks the three folders (none empty, the new one neither the seasons folder itself nor
// the team league nor the source,
// at most kMaxSourcePlayers source players) and asks before writing into a new folder that holds files.
// Writes the new folder's ZQTEAMS (the team league's teams in use at their slots, empty rosters, draft
// teams; every other slot free), ZQRULES (the team league's rules) and ZQPLAYER (the source players
// renumbered 1..n in file order, free agents or on the team of their namesake, with empty depth charts
// and rotations); a team takes its matched players in ascending number into its 30 roster places, and
// a player past them stays a free agent. Then the new folder is opened as the league and the settings
// keep it. A folder or file that cannot be read or written is reported. Returns true when the model was
// written (the window then hides). Once the three folders are named, `newText` (when given) takes the new
// folder's text with a separator added where it lacks one, for the window's box.
bool BeginModel(Program& p, const ModelFolders& folders, std::string* newText = nullptr);

}  // namespace ZQMODEL
