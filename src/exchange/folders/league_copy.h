// Copying the open league folder's files into another league folder, and deleting a league folder of
// the seasons folder.
#pragma once

#include <string>

struct Program;

namespace ZQCOPYDATABASE {

// The target the copy window offers: the open league folder with "b" added, a sibling folder.
std::string DefaultTarget(const Program& p);

// The copy. `targetText` is the target as typed: a folder name, or a path whose folder is the seasons
// folder, ending with a separator or not. Refuses a target holding a file under the path as typed, and
// asks before copying into a folder that holds files; copies every file of the open league folder (not
// its subfolders), replacing files of the same names. A target that is not one folder name of the
// seasons folder, and a folder or file that cannot be made or copied, are reported. Returns true when
// the window is done (the copy ran); false keeps it open. Once the target passes the check for a file
// under it, `shownTarget` (when given) takes the target as typed with a trailing separator, for the
// window's text box.
bool CopyDatabase(Program& p, const std::string& targetText, std::string* shownTarget = nullptr);

}  // namespace ZQCOPYDATABASE

namespace ZqDeleteLeagueFolders {

// The folder the delete window opens at: the seasons folder.
std::string StartFolder(const Program& p);

// Deletes the league folder `chosen` after two confirmations: only a folder directly inside the seasons
// folder (compared by canonical path) that is not the open league's. Removes the files directly inside
// it, then the folder; a file or folder that cannot be removed (a subfolder keeps the folder) is
// reported, and what was deleted stays deleted. Returns true when the folder is gone.
bool DeleteLeagueFolder(Program& p, const std::string& chosen);

}  // namespace ZqDeleteLeagueFolders
